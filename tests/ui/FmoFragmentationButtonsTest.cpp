// Every fragmentation command of the FMO 5.5 panel from its widgets on a real protein: the
// initial points and domains by hand, the automatic cuts, the manual and non-bonded points, and
// the definition, non-bonded point and residue sequence files.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "fmo/ResidueSequenceFile.h"
#include "fmo/ui/ControlPanel55.h"
#include "platform/Text.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class FmoFragmentationButtons : public StartedMainWindow {
protected:
    TForm156* w = nullptr;

    void OpenCrambin() {
        VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
        const std::string withoutTer = WithoutTerLines(pdb);
        form->CommandLineWakeUp(WriteTempFile("1crn-noTER.pdb", withoutTer));
        ASSERT_EQ(ws().mol.MaxAtmNum, 643);
        Item("FMOInput1")->trigger();
        w = Window<TForm156>("Form156");
        ASSERT_NE(w, nullptr);
        w->show();
        PumpEvents();
    }
    // What the user types into a box.
    static void Type(QLineEdit* e, const std::string& text) {
        e->setText(QString::fromStdString(text));
        emit e->textEdited(e->text());
    }
    static void Choose(QComboBox* c, const std::string& item) {
        const int i = c->findText(QString::fromStdString(item));
        ASSERT_GE(i, 0) << item;
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void Press(QPushButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
        PumpEvents();
    }
    bool Logged(const std::string& line) { return ws().log.Contains(line); }
    // The serial of the first atom with this name in the residue of this number.
    int32_t Atom(const char* name, const char* residue) {
        const Molecule& mol = ws().mol;
        for (int32_t i = 0; i < mol.MaxAtmNum; ++i)
            if (Trim(mol.PDB_AtomName[static_cast<size_t>(i)]) == name &&
                Trim(mol.PDB_ResSeq[static_cast<size_t>(i)]) == residue)
                return i + 1;
        return 0;
    }
    std::string Path(const char* name) const { return (std::filesystem::current_path() / name).string(); }
};

TEST_F(FmoFragmentationButtons, EveryCommandRunsFromTheWidgets) {
    OpenCrambin();
    if (HasFatalFailure() || IsSkipped()) return;
    const size_t startMessages = prompts.Messages().size();
    Press(w->Button7);

    // Initial points and domains by hand, in expert mode.
    w->CheckBox10->click();
    PumpEvents();
    ASSERT_TRUE(w->Button23->isEnabled());
    Choose(w->ComboBox19, "100");
    Press(w->Button24);
    EXPECT_EQ(ws().mol.IFP_Mark[99], "C");
    Press(w->Button22);
    EXPECT_EQ(ws().mol.IFP_Mark[99], "");
    Press(w->Button24);
    Press(w->Button23);
    EXPECT_TRUE(Logged("### Atoms 101 - 643 after the last initial fractioning point form the last domain."));
    EXPECT_TRUE(Logged("NumDom : 2"));
    w->CheckBox10->click();
    PumpEvents();
    EXPECT_FALSE(w->Button23->isEnabled());

    // The automatic cuts that find nothing in a protein, and Skip.
    Press(w->Button7);
    Press(w->Button1);
    EXPECT_TRUE(Logged("Automatic Definition of Fractioning Points for Polynucleotide"));
    Press(w->Button13);
    EXPECT_TRUE(Logged("Automatic Definition of Fractioning Points for Polysaccharide"));
    Press(w->Button14);
    EXPECT_TRUE(w->Button3->isEnabled());

    // A manual pair by serials: Define, Undefine, Exchange of two unmarked atoms.
    const int32_t ca = Atom("CA", "2"), c = Atom("C", "2");
    ASSERT_TRUE(ca > 0 && c > 0);
    Type(w->Edit3, std::to_string(ca));
    Type(w->Edit4, std::to_string(c));
    Press(w->Button10);
    EXPECT_TRUE(Logged("New Fractioning Points : " + std::to_string(ca) + " - " + std::to_string(c)));
    EXPECT_FALSE(w->Button6->isEnabled());
    Press(w->Button11);
    EXPECT_TRUE(Logged("Undefined Fractioning Points : " + std::to_string(ca) + " - " + std::to_string(c)));
    Press(w->Button15);
    EXPECT_EQ(w->Edit3->text().toStdString(), std::to_string(c));
    EXPECT_EQ(w->Edit4->text().toStdString(), std::to_string(ca));

    // The peptide cut and the definition run; the definition saved.
    Press(w->Button7);
    Press(w->Button4);
    Press(w->Button3);
    ASSERT_EQ(ws().session.NumFrag, 43);
    const std::vector<std::vector<int32_t>> frags(ws().mol.FMO_Frag.begin(), ws().mol.FMO_Frag.begin() + 43);
    for (const auto& members : frags) ASSERT_FALSE(members.empty());
    prompts.AnswerSave(Path("crambin.def"));
    Press(w->Button6);
    ASSERT_TRUE(std::filesystem::exists(Path("crambin.def")));

    // A non-bonded point: Define, Save As NBF File, Undefine.
    const int32_t a = Atom("CB", "10"), b = Atom("CB", "30");
    w->CheckBox10->click();
    Type(w->Edit3, std::to_string(a));
    Type(w->Edit4, std::to_string(b));
    Press(w->Button16);
    EXPECT_EQ(ws().fmo.FMOBND_List.Count(), 46);
    prompts.AnswerSave(Path("crambin.nbf"));
    Press(w->Button19);
    ASSERT_TRUE(std::filesystem::exists(Path("crambin.nbf")));
    Press(w->Button17);
    EXPECT_EQ(ws().fmo.FMOBND_List.Count(), 45);
    w->CheckBox10->click();

    // Reset, the definition loaded and run again, the non-bonded point loaded back.
    Press(w->Button7);
    prompts.AnswerOpen(Path("crambin.def"));
    Press(w->Button5);
    Press(w->Button3);
    ASSERT_EQ(ws().session.NumFrag, 43);
    EXPECT_TRUE(std::equal(frags.begin(), frags.end(), ws().mol.FMO_Frag.begin()));
    prompts.AnswerOpen(Path("crambin.nbf"));
    Press(w->Button18);
    EXPECT_EQ(ws().fmo.FMOBND_List.Count(), 46);

    // A residue sequence file names the fragments of the next run.
    {
        std::ofstream rsq(Path("crambin.rsq"), std::ios::binary);
        for (size_t f = 0; f < frags.size(); ++f)
            rsq << ResidueSequenceLine(std::to_string(f + 1), "Seg", std::to_string(frags[f][0])) << "\r\n";
    }
    Press(w->Button7);
    prompts.AnswerOpen(Path("crambin.rsq"));
    Press(w->Button20);
    EXPECT_EQ(w->Label31->text().toStdString(), "crambin.rsq");
    Press(w->Button4);
    Press(w->Button3);
    ASSERT_EQ(ws().session.NumFrag, 43);
    EXPECT_EQ(ws().fmo.FMO_FragName[0], "Seg-1");
    EXPECT_EQ(ws().fmo.FMO_FragName[42], "Seg-43");
    // No message box on the way (the start-up notice about the missing INI file aside).
    for (size_t i = startMessages; i < prompts.Messages().size(); ++i) ADD_FAILURE() << prompts.Messages()[i];
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
    w->close();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel::test
