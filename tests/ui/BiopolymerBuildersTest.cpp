// The Polypeptide and Polynucleotide Builders through the main menu, with stand-ins for TINKER's
// programs in a TINKER folder of the test's own.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "biopolymer/ui/PolynucleotideBuilderWindow.h"
#include "biopolymer/ui/PolypeptideBuilderWindow.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "tests/support/CutCaptions.h"
#include "tests/support/StandInGate.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class Builders : public StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        tinker = GetCurrentDir() + "/tinker";
        std::filesystem::create_directories(tinker + "/params");
        WriteTempFile(tinker + "/params/amber99.prm", "amber\n");
        const std::string copy = "cp " + ShellQuote(OwnFixture("model/tinker_pept.xyz"));
        StandIn("Protein.exe", "[ \"$*\" = '-k Vexel.key' ] || exit 9\n" + copy + " Vexel.xyz");
        StandIn("Nucleic.exe", "[ \"$*\" = '-k Vexel.key' ] || exit 9\n" + copy + " Vexel.xyz");
        StandIn("minimize.exe", "exit 1");
        form->RunStep([this] {
            Settings& s = ws().settings;
            s.TinkerBase = tinker;
            s.TinkerPrm = tinker + "/params";
            ws().programMenu.PeptideSequencer1.Enabled = true;
            ws().programMenu.NucleotideSequencer1.Enabled = true;
        });
    }
    void StandIn(const std::string& name, const std::string& body) {
        const std::string path = WriteTempFile(tinker + "/" + name, "#!/bin/bash\n" + body + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    std::string tinker;
};

TEST_F(Builders, PolypeptideBuilderBuildsRelaxesAndRefusesAnUnsafeName) {
    form->ItemClicked("PeptideSequencer1");
    QPointer<TForm29> w = Window<TForm29>("Form29");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("PeptideSequencer1"));
    EXPECT_EQ(w->Edit5->text(), "amber99.prm");
    EXPECT_EQ(w->StringGrid1->item(0, 1)->text(), " Res ");
    // The captions of row 0 show whole as the grid draws them ("Omega", not "Ome...").
    w->show();
    PumpEvents();
    for (int c = 0; c < w->StringGrid1->columnCount(); ++c)
        EXPECT_FALSE(test::CellDrawnCut(w->StringGrid1, w->StringGrid1->model()->index(0, c)))
            << w->StringGrid1->item(0, c)->text().toStdString() << " in " << w->StringGrid1->columnWidth(c) << " pixels";
    EXPECT_FALSE(w->Buttons[22]->isEnabled());
    for (int b : {1, 6, 13, 24}) w->Buttons[static_cast<size_t>(b)]->click();
    EXPECT_EQ(w->StringGrid1->rowCount(), 5);
    EXPECT_EQ(w->StringGrid1->item(3, 1)->text(), "Pro");
    EXPECT_EQ(w->StringGrid1->item(3, 2)->text(), "-57");
    // Hand-edited cells are written as they stand; the number column stays fixed.
    EXPECT_TRUE(w->StringGrid1->item(1, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(w->StringGrid1->item(1, 0)->flags() & Qt::ItemIsEditable);
    w->StringGrid1->item(1, 2)->setText("-60");
    EXPECT_EQ(w->Core().Rows[1][2], "-60");
    ASSERT_TRUE(w->Buttons[22]->isEnabled());

    w->Buttons[22]->click();
    EXPECT_EQ(ws().mol.MaxAtmNum, 107);
    EXPECT_TRUE(w->Buttons[31]->isEnabled());
    EXPECT_TRUE(w->Buttons[30]->isEnabled());

    // A failing minimiser keeps the model and the structure it started from.
    w->Buttons[31]->click();
    EXPECT_EQ(ws().mol.MaxAtmNum, 107);
    EXPECT_TRUE(FileExists(tinker + "/Vexel.xyz"));
    EXPECT_TRUE(w->Buttons[31]->isEnabled());

    w->Edit4->setText("a/b");
    emit w->Edit4->textEdited("a/b");
    const size_t before = prompts.Messages().size();
    w->Buttons[22]->click();
    ASSERT_EQ(prompts.Messages().size(), before + 1);
    EXPECT_NE(prompts.Messages().back().find("\"a/b\" cannot be the name of the result file."), std::string::npos);

    w->Buttons[23]->click();
    ProcessDeletes();
    EXPECT_EQ(w, nullptr);
    EXPECT_TRUE(ItemEnabled("PeptideSequencer1"));
}

// A close asked for while the build is waited for takes effect when the run has ended; the
// main menu takes nothing meanwhile.
TEST_F(Builders, PolynucleotideBuilderClosesOnlyAfterItsRun) {
    StandIn("Nucleic.exe", UntilLetGo(tinker + "/go") + "cp " + ShellQuote(OwnFixture("model/tinker_pept.xyz")) +
                               " Vexel.xyz");
    form->ItemClicked("NucleotideSequencer1");
    QPointer<TForm32> w = Window<TForm32>("Form32");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Edit1->text(), "amber99.prm");
    for (int b : {5, 8, 11}) w->Buttons[static_cast<size_t>(b)]->click();
    EXPECT_EQ(w->StringGrid1->rowCount(), 4);
    EXPECT_EQ(w->StringGrid1->item(2, 1)->text(), "dT");
    EXPECT_FALSE(w->StringGrid1->item(2, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(w->RadioButton2->isEnabled());

    // At the first events while TINKER runs, the user asks; then the stand-in may end.
    bool closedDuringRun = true, askedDuringRun = false;
    QTimer during;
    during.setInterval(0);
    QObject::connect(&during, &QTimer::timeout, w, [&] {
        if (!ws().session.TinkerRunning) return;
        during.stop();
        askedDuringRun = true;
        form->ItemClicked("PeptideSequencer1");  // refused while TINKER runs
        w->Buttons[9]->click();                  // "Close"
        w->close();                              // the system menu
        closedDuringRun = !w->isVisible();
        LetGo(tinker + "/go");
    });
    during.start();
    w->Buttons[12]->click();
    during.stop();
    EXPECT_TRUE(askedDuringRun);
    EXPECT_FALSE(closedDuringRun);
    EXPECT_EQ(Window<TForm29>("Form29"), nullptr);
    EXPECT_EQ(ws().mol.MaxAtmNum, 107);
    ProcessDeletes();
    EXPECT_EQ(w, nullptr);
    EXPECT_TRUE(ItemEnabled("NucleotideSequencer1"));
}

}  // namespace
}  // namespace vexel::test
