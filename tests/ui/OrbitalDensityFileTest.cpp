// The density of a semi-empirical orbital set from the orbital viewer: shown through the menu's
// "ElDens & ElPot Viewer", and saved by "Save calculated ElDens to 'CalcElDens.txt'" only while
// it is the density of the orbitals on show (a new set's lobes do not offer the old density).
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ui/MainForm.h"
#include "mogrid/ui/OrbitalViewerForm.h"
#include "results/ui/ElDensViewerWindow.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class OrbitalDensityFile : public test::StartedMainWindow {
protected:
    // A MOPAC output through the menu, and the $VEC viewer opened on its orbitals.
    TForm22* LoadAndOpen(const std::string& path) {
        prompts.AnswerOpen(path);
        form->ItemClicked("LoadMOPACOutputforOptimizedGeometry1");
        form->ItemClicked("MolecularOrbitalViewer1");
        return Window<TForm22>("Form22");
    }
    // The atom lines of the saved file start at its eighth line: the nuclear charge of each.
    static std::string ChargesOfSavedAtoms(int atoms) {
        TStringList lines;
        lines.LoadFromFile("CalcElDens.txt");
        std::string charges;
        for (int n = 7; n < 7 + atoms && n < lines.Count(); ++n) charges += Trim(lines[n].substr(0, 4)) + " ";
        return charges;
    }
};

// The density run's grid reaches the density viewer of the main menu on the engine's own frame:
// its isosurface lies around the molecule.
TEST_F(OrbitalDensityFile, DensityIsShownThroughTheDensityViewer) {
    VEXEL_REQUIRE_REAL_OUTPUT(cation, "mopac-22/h2co_pm6_uhf_cation.out");
    TForm22* v = LoadAndOpen(cation);
    ASSERT_NE(v, nullptr);
    v->Button1->click();
    v->Button3->click();
    const CubeGrid& cube = ws().results.cube;
    ASSERT_TRUE(cube.ElDensReady) << ws().log.Text();
    ASSERT_TRUE(ItemEnabled("ElDensandElPot1"));
    Item("ElDensandElPot1")->trigger();
    auto* f25 = Window<TForm25>("Form25");
    ASSERT_NE(f25, nullptr);
    const std::string iso = FloatToStr(0.05 * cube.ElDensMax);
    f25->Edit1->setText(QString::fromStdString(iso));
    emit f25->Edit1->textEdited(QString::fromStdString(iso));
    f25->Edit2->setText("0.5");
    emit f25->Edit2->textEdited("0.5");
    f25->Button1->click();
    ASSERT_TRUE(ws().globals.IsoDensShown) << ws().log.Text();
    const MainWindowGlobals& g = ws().globals;
    ASSERT_FALSE(g.IsoDensX.empty());
    // Every point lies within the grid limit (2 Angstrom) of the atoms' box, on each axis.
    const Molecule& m = ws().mol;
    struct Axis {
        const std::vector<double>& points;
        const std::vector<double>& atoms;
    };
    for (const Axis& a : {Axis{g.IsoDensX, m.AtomX}, Axis{g.IsoDensY, m.AtomY}, Axis{g.IsoDensZ, m.AtomZ}}) {
        const auto [lo, hi] = std::minmax_element(a.atoms.begin(), a.atoms.begin() + m.MaxAtmNum);
        for (double p : a.points) {
            EXPECT_GE(p, *lo - 2.0);
            EXPECT_LE(p, *hi + 2.0);
        }
    }
}

TEST_F(OrbitalDensityFile, SaveOffersOnlyTheDensityOfTheOrbitalsOnShow) {
    VEXEL_REQUIRE_REAL_OUTPUT(cation, "mopac-22/h2co_pm6_uhf_cation.out");
    VEXEL_REQUIRE_REAL_OUTPUT(sicl4, "mopac-22/sicl4_pm6_vectors.out");
    TForm22* v = LoadAndOpen(cation);
    ASSERT_NE(v, nullptr);
    v->Button1->click();
    v->Button3->click();
    ASSERT_TRUE(v->Button4->isEnabled()) << ws().log.Text();
    v->Button2->click();
    test::ProcessDeletes();

    // Another molecule: its lobes, but no density of it. Its window of orbitals 8 to 23 gives
    // none (its density run is refused), and the cation's is not offered in its place.
    v = LoadAndOpen(sicl4);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ws().mol.MaxAtmNum, 5);
    v->Button1->click();
    ASSERT_TRUE(ws().session.MOLobesReady) << ws().log.Text();
    EXPECT_TRUE(v->Button3->isEnabled());
    EXPECT_FALSE(v->Button4->isEnabled());
    v->Button3->click();
    EXPECT_FALSE(v->Button4->isEnabled());
    v->Button4Click();  // nor does the handler itself write it
    EXPECT_FALSE(FileExists("CalcElDens.txt"));
    EXPECT_FALSE(ws().log.Contains("Calculated ElDens has been saved to 'CalcElDens.txt'"));
    v->Button2->click();
    test::ProcessDeletes();

    // The cation's orbitals again: their density is offered, and the file holds their atoms.
    v = LoadAndOpen(cation);
    ASSERT_NE(v, nullptr);
    v->Button1->click();
    ASSERT_TRUE(v->Button4->isEnabled());
    v->Button4->click();
    ASSERT_TRUE(FileExists("CalcElDens.txt"));
    EXPECT_EQ(ChargesOfSavedAtoms(4), "6 8 1 1 ");
}

}  // namespace
}  // namespace vexel
