#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "results/ViewerLaunchers.h"
#include "results/ui/NmrDataViewerWindow.h"
#include "tests/results/NmrFixtures.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class NmrDataViewerWindow : public test::StartedMainWindow {};

QStringList MemoLines(const QPlainTextEdit* m) { return m->toPlainText().split('\n', Qt::SkipEmptyParts); }

// The menu road: Tools > "NMR Shielding Tensor" > "Gaussian" on divinylbenzene (or, without the
// shared outputs, methane), the viewer against Custom1 and then HF/3-21G, a typed reference,
// "Save As", the close, and the van der Waals volume of the model.
TEST_F(NmrDataViewerWindow, GaussianOutputThroughTheViewer) {
    const std::string real = test::RealOutput("gaussian-09/dvb_nmr.log");
    const std::string path = real.empty() ? test::WriteTempFile("methane.log", test::GaussianNmrText(test::Methane())) : real;
    Workspace& w = ws();
    EXPECT_FALSE(ItemEnabled("NMRDataViewer1"));
    prompts.AnswerOpen(path);
    Item("LoadGaussianOutputforNMRShieldingTensor1")->trigger();
    const NmrResults& nmr = w.results.nmr;
    const int carbons = static_cast<int>(nmr.NmrShieldC.size()), hydrogens = static_cast<int>(nmr.NmrShieldH.size());
    const int pairs = hydrogens * (hydrogens - 1) / 2;
    if (!real.empty()) {
        EXPECT_EQ(w.mol.MaxAtmNum, 20);
        EXPECT_EQ(carbons, 10);
        EXPECT_EQ(hydrogens, 10);
    }
    ASSERT_GT(carbons, 0);
    ASSERT_EQ(nmr.NMRCouplingList.Count(), pairs);
    ASSERT_TRUE(ItemEnabled("NMRDataViewer1"));

    Item("NMRDataViewer1")->trigger();
    TForm53* f = Window<TForm53>("Form53");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "NMR Data Viewer");
    EXPECT_EQ(f->ComboBox1->currentText(), "Custom1");
    EXPECT_EQ(f->ComboBox1->count(), 20);
    EXPECT_EQ(f->Edit1->text(), "199.9853");
    EXPECT_EQ(f->Edit3->text(), "-----");
    QStringList c = MemoLines(f->Memo1);
    ASSERT_EQ(c.size(), carbons);
    EXPECT_EQ(c[0].toStdString(), NmrShiftLine(nmr.NmrAtomC[0], 199.9853, nmr.NmrShieldC[0]));
    EXPECT_EQ(MemoLines(f->Memo2).size(), hydrogens);
    EXPECT_FALSE(ItemEnabled("NMRDataViewer1"));
    EXPECT_FALSE(ItemEnabled("LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1"));
    EXPECT_FALSE(ItemEnabled("LoadGaussianOutputforNMRShieldingTensor1"));

    // "HF/3-21G", chosen by the user.
    f->ComboBox1->setCurrentIndex(3);
    emit f->ComboBox1->activated(3);
    EXPECT_EQ(f->Edit1->text(), "213.5527");
    EXPECT_EQ(f->Edit2->text(), "33.5426");
    EXPECT_EQ(f->Edit3->text(), "  ");
    c = MemoLines(f->Memo1);
    EXPECT_EQ(c[0].toStdString(), NmrShiftLine(nmr.NmrAtomC[0], 213.5527, nmr.NmrShieldC[0]));
    EXPECT_EQ(MemoLines(f->Memo2)[0].toStdString(), NmrShiftLine(nmr.NmrAtomH[0], 33.5426, nmr.NmrShieldH[0]));
    EXPECT_DOUBLE_EQ(nmr.NmrRefC, 213.5527);

    // A typed reference waits for the next change of the combo box's text.
    f->Edit1->setText("200");
    EXPECT_EQ(MemoLines(f->Memo1)[0].toStdString(), NmrShiftLine(nmr.NmrAtomC[0], 213.5527, nmr.NmrShieldC[0]));
    f->ComboBox1->lineEdit()->setText("my level");
    emit f->ComboBox1->lineEdit()->textEdited("my level");
    EXPECT_EQ(f->Edit1->text(), "200");
    EXPECT_EQ(MemoLines(f->Memo1)[0].toStdString(), NmrShiftLine(nmr.NmrAtomC[0], 200, nmr.NmrShieldC[0]));

    // "Save As": the shifts against the boxes as they stand and every H-H coupling line.
    const std::string saved = test::TempDir() + "/dvb_shifts.txt";
    prompts.AnswerSave(saved);
    f->Button1->click();
    TStringList text;
    ASSERT_TRUE(text.TryLoadFromFile(saved));
    EXPECT_EQ(text.Count(), 5 + carbons + 1 + 5 + hydrogens + 1 + 2 + pairs);
    EXPECT_EQ(text[1], "Absolute Shielding Value of TMS : 200");
    EXPECT_EQ(text[5], Format("%5d%20.4f%20.4f", nmr.NmrAtomC[0], nmr.NmrShieldC[0], 200 - nmr.NmrShieldC[0]));
    EXPECT_EQ(text[text.Count() - 1], nmr.NMRCouplingList[pairs - 1]);
    EXPECT_EQ(w.mol.CurrentFileName, saved);

    f->close();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm53>("Form53"), nullptr);
    EXPECT_TRUE(ItemEnabled("NMRDataViewer1"));
    EXPECT_TRUE(ItemEnabled("LoadGaussianOutputforNMRShieldingTensor1"));
    EXPECT_TRUE(ItemEnabled("LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1"));

    // Calculations > "Van der Waals Volume" on the model just loaded.
    ASSERT_TRUE(ItemEnabled("VanderWaalsVolume1"));
    Item("VanderWaalsVolume1")->trigger();
    EXPECT_TRUE(w.log.Contains("Van der Waals Volume :  "));
    EXPECT_TRUE(w.log.Contains("Ang**3"));
}

// The GAMESS (US) side: Tools > "NMR Shielding Tensor" > "WinGamess" on divinylbenzene's real
// output with a shielding table of its twenty atoms after it; the viewer lists the ten carbons
// and ten hydrogens against the reference shown.
TEST_F(NmrDataViewerWindow, GamessOutputThroughTheViewer) {
    VEXEL_REQUIRE_REAL_OUTPUT(real, "gamess-us-2017/dvb_sp.out");
    size_t rows = 0;
    const std::string text = test::GamessOutputWithShieldingTable(real, rows);
    ASSERT_EQ(rows, 20u);
    prompts.AnswerOpen(test::WriteTempFile("dvb_nmr.out", text));
    ASSERT_TRUE(ItemEnabled("LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1"));
    Item("LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1")->trigger();
    const NmrResults& nmr = ws().results.nmr;
    EXPECT_EQ(ws().mol.MaxAtmNum, 20) << ws().log.Text();
    ASSERT_EQ(nmr.NmrShieldC.size(), 10u);
    ASSERT_EQ(nmr.NmrShieldH.size(), 10u);
    ASSERT_TRUE(ItemEnabled("NMRDataViewer1"));
    Item("NMRDataViewer1")->trigger();
    TForm53* f = Window<TForm53>("Form53");
    ASSERT_NE(f, nullptr);
    const double reference = f->Edit1->text().toDouble();
    const QStringList c = MemoLines(f->Memo1);
    ASSERT_EQ(c.size(), 10);
    EXPECT_EQ(c[0].toStdString(), NmrShiftLine(nmr.NmrAtomC[0], reference, nmr.NmrShieldC[0]));
    EXPECT_EQ(MemoLines(f->Memo2).size(), 10);
    f->close();
    test::ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("NMRDataViewer1"));
}

// Another molecule after divinylbenzene's shieldings (crambin, or without the shared files a
// butane chain): the shieldings go with their molecule and "NMR Data Viewer" is disabled; with
// the viewer open, the load closes it and gives the two readers' items back.
TEST_F(NmrDataViewerWindow, AnotherMoleculeTakesTheShieldingsAndTheViewer) {
    const std::string real = test::RealOutput("gaussian-09/dvb_nmr.log");
    const std::string nmrPath =
        real.empty() ? test::WriteTempFile("methane.log", test::GaussianNmrText(test::Methane())) : real;
    const std::string crambin = test::RealOutput("gamess-fmo-5.5/1crn.pdb");
    const std::string pdb =
        !crambin.empty() ? crambin
                         : test::WriteTempFile("butane.pdb", "HETATM    1  C1  BUT A   1      -0.500   1.400   0.000\n"
                                                             "HETATM    2  C2  BUT A   1       0.000   0.000   0.000\n"
                                                             "HETATM    3  C3  BUT A   1       1.500   0.000   0.000\n"
                                                             "HETATM    4  C4  BUT A   1       2.000   0.400   1.300\nEND\n");
    Workspace& w = ws();
    const NmrResults& nmr = w.results.nmr;
    for (const bool viewerOpen : {false, true}) {
        SCOPED_TRACE(viewerOpen ? "viewer open" : "viewer closed");
        prompts.AnswerOpen(nmrPath);
        Item("LoadGaussianOutputforNMRShieldingTensor1")->trigger();
        ASSERT_FALSE(nmr.NmrShieldC.empty()) << w.log.Text();
        ASSERT_TRUE(ItemEnabled("NMRDataViewer1"));
        if (viewerOpen) {
            Item("NMRDataViewer1")->trigger();
            ASSERT_NE(Window<TForm53>("Form53"), nullptr);
            ASSERT_FALSE(ItemEnabled("LoadGaussianOutputforNMRShieldingTensor1"));
        }
        const int before = w.mol.MaxAtmNum;
        prompts.AnswerOpen(pdb);
        Item("New1")->trigger();
        ASSERT_NE(w.mol.MaxAtmNum, before) << w.log.Text();
        test::ProcessDeletes();
        EXPECT_EQ(Window<TForm53>("Form53"), nullptr);
        EXPECT_TRUE(nmr.NmrShieldC.empty());
        EXPECT_TRUE(nmr.NmrShieldH.empty());
        EXPECT_TRUE(nmr.NMRCouplingList.Empty());
        EXPECT_FALSE(ItemEnabled("NMRDataViewer1"));
        EXPECT_TRUE(ItemEnabled("LoadGaussianOutputforNMRShieldingTensor1"));
        EXPECT_TRUE(ItemEnabled("LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1"));
    }
}

}  // namespace
}  // namespace vexel
