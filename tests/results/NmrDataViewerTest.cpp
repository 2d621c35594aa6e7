/*
 * Checks how NMR shieldings become chemical shifts, both in the viewer's lists and in the saved
 * text. A chosen reference item or the typed boxes supply the values of TMS, and a shift is that
 * reference minus the atom's shielding. ChooseNmrReference writes the reference into the results
 * it is given and returns new lists, whereas NmrSavedText takes the references as text and only
 * reads its results. Opening the viewer locks three menu items until CloseNmrViewer unlocks them.
 * The save tests queue the dialog answers in w.prompts first and then read the file back.
 */
#include "results/NmrDataViewer.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "results/GaussianNmrReader.h"
#include "results/ViewerLaunchers.h"
#include "tests/results/NmrFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

// Against the hydrogen reference 32.5976 the two hydrogens give 1.5976 and -0.4024, so a negative
// shift is covered too. CouplingLine counts atoms from zero: its 1 and 2 appear as atoms 2 and 3
// in the saved text.
NmrResults Methane() {
    NmrResults n;
    n.NmrAtomC = {1};
    n.NmrShieldC = {57.7698};
    n.NmrAtomH = {2, 3};
    n.NmrShieldH = {31.0, 33.0};
    n.NMRCouplingList.Add(CouplingLine(1, 2, 7.123456));
    return n;
}

TEST(NmrReferences, TwentyItemsWithTheirTexts) {
    Settings s;
    // Custom2 gets a carbon value and a comment here but no hydrogen value, which is why index 1
    // below expects 190.5 beside the default 32.5976.
    s.Ref_C_Custom2 = 190.5;
    s.NMRCustom2Comment = "B3LYP/cc-pVTZ";
    const auto& items = NmrReferenceItems();
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items[3], "HF/3-21G");
    EXPECT_EQ(items[19], "B3LYP/6-311++G(2d, 2p)");
    struct Case {
        int Index;
        const char *C, *H, *Comment;
    };
    for (const Case& c : {Case{0, "199.9853", "32.5976", "-----"}, Case{1, "190.5", "32.5976", "B3LYP/cc-pVTZ"},
                          Case{3, "213.5527", "33.5426", "  "}, Case{7, "201.3475", "31.9630", "  "},
                          Case{19, "182.4572", "31.6297", "  "}}) {
        NmrReferenceBoxes b;
        ASSERT_TRUE(NmrReferenceOf(s, c.Index, b));
        EXPECT_EQ(b.Edit1, c.C);
        EXPECT_EQ(b.Edit2, c.H);
        EXPECT_EQ(b.Edit3, c.Comment);
    }
    // Valid indices run from 0 to 19. Outside them the boxes must stay as they are, because
    // ChooseNmrReference takes -1 for text typed by the user, which would otherwise be lost.
    NmrReferenceBoxes typed{"1", "2", "3"};
    EXPECT_FALSE(NmrReferenceOf(s, -1, typed));
    EXPECT_FALSE(NmrReferenceOf(s, 20, typed));
    EXPECT_EQ(typed.Edit1, "1");
}

TEST(NmrViewer, OpensOnCustom1AndLocksTheReaders) {
    ResultsWorld w;
    w.results.nmr = Methane();
    ResultsContext rc = w.Rc();
    // Enabled beforehand so that the check after opening proves the viewer itself switched the
    // item off.
    w.menu.NMRDataViewer1.Enabled = true;
    const NmrViewerPreset p = OpenNmrViewer(rc);
    EXPECT_EQ(p.ComboText, "Custom1");
    EXPECT_EQ(p.Boxes.Edit1, "199.9853");
    // Four blanks, the atom, five blanks and the shift.
    EXPECT_EQ(p.Lists.Memo1, std::vector<std::string>{"    1     142.2155"});
    // 32.5976 - 31.0 = 1.5976 and 32.5976 - 33.0 = -0.4024. The gap before the shift is a fixed
    // five blanks, so a minus sign pushes the digits one place to the right.
    EXPECT_EQ(p.Lists.Memo2, (std::vector<std::string>{"    2     1.5976", "    3     -0.4024"}));
    // While the viewer is open, the menu offers neither a second viewer nor a new NMR output, so
    // the results on show are not replaced underneath it.
    EXPECT_FALSE(w.menu.NMRDataViewer1.Enabled);
    EXPECT_FALSE(w.menu.LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1.Enabled);
    EXPECT_FALSE(w.menu.LoadGaussianOutputforNMRShieldingTensor1.Enabled);
    CloseNmrViewer(w.menu);
    EXPECT_TRUE(w.menu.NMRDataViewer1.Enabled);
    EXPECT_TRUE(w.menu.LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1.Enabled);
    EXPECT_TRUE(w.menu.LoadGaussianOutputforNMRShieldingTensor1.Enabled);
}

// A chosen item fills the boxes; typed text keeps them but applies what was typed into them;
// a box that is no number changes nothing.
TEST(NmrViewer, ChoosingAReference) {
    Settings s;
    NmrResults n = Methane();
    NmrReferenceBoxes boxes;
    // Index 3 fills the empty boxes, stores its references in n and recomputes both lists; the
    // carbon shift is 213.5527 - 57.7698 = 155.7829.
    NmrShiftLists lists = ChooseNmrReference(n, s, 3, boxes);
    EXPECT_EQ(boxes.Edit3, "  ");
    EXPECT_DOUBLE_EQ(n.NmrRefC, 213.5527);
    EXPECT_EQ(lists.Memo1[0], NmrShiftLine(1, 213.5527, 57.7698));
    EXPECT_EQ(lists.Memo2[1], NmrShiftLine(3, 33.5426, 33.0));
    boxes.Edit1 = "200";
    // With -1 the carbon reference comes from the edited box, and 200 - 57.7698 gives 142.2302.
    // The hydrogen box still holds 33.5426 from item 3.
    lists = ChooseNmrReference(n, s, -1, boxes);
    EXPECT_EQ(boxes.Edit1, "200");
    EXPECT_DOUBLE_EQ(n.NmrRefC, 200);
    EXPECT_EQ(lists.Memo1[0], "    1     142.2302");
    boxes.Edit2 = "abc";
    // The conversion error reaches the caller, which has to handle it, and the carbon reference in
    // n keeps its last good value.
    EXPECT_THROW(ChooseNmrReference(n, s, -1, boxes), EConvertError);
    EXPECT_DOUBLE_EQ(n.NmrRefC, 200);
}

TEST(NmrViewer, SavedTextLayout) {
    // Eighteen lines: five of heading, one carbon, a separator, five of heading, two hydrogens, a
    // separator, two of heading and one coupling. The comparison is exact, so trailing blanks and
    // the different gaps in the carbon and hydrogen column titles count.
    const TStringList t = NmrSavedText(Methane(), "199.9853", "32.5976");
    const std::vector<std::string> expected = {
        "13C NMR Chemical Shifts  ",
        "Absolute Shielding Value of TMS : 199.9853",
        "   ",
        "Atom Number   Absolute Shielding   Chemical Shifts",
        std::string(52, '-'),
        "    1             57.7698            142.2155",
        "   ",
        "1H NMR Chemical Shifts",
        "Absolute Shielding Value of TMS : 32.5976",
        "   ",
        "Atom Number    Absolute Shielding    Chemical Shifts",
        std::string(52, '-'),
        "    2             31.0000              1.5976",
        "    3             33.0000             -0.4024",
        "   ",
        "1H NMR H-H Coupling Constants, J (Hz)",
        "   ",
        "    2 :     3        7.123456",
    };
    EXPECT_EQ(t.Lines(), expected);
    // No carbons: no carbon block, but its line of three blanks; no couplings: no J block.
    NmrResults h;
    h.NmrAtomH = {1};
    h.NmrShieldH = {30};
    // With no carbons the carbon reference is not converted, so text that is no number raises no
    // error. The hydrogen reference is printed as typed, 32 and not 32.0000, while the row shows
    // 32 - 30 = 2.0000.
    const TStringList only = NmrSavedText(h, "x-not-read", "32");
    EXPECT_EQ(only.Lines(), (std::vector<std::string>{"   ", "1H NMR Chemical Shifts", "Absolute Shielding Value of TMS : 32", "   ",
                                                      "Atom Number    Absolute Shielding    Chemical Shifts",
                                                      std::string(52, '-'), "    1             30.0000              2.0000", "   "}));
}

class NmrSave : public test::InOwnFolder {};

TEST_F(NmrSave, DialogAndOverwriteQuestion) {
    ResultsWorld w;
    ModelContext ctx = w.Context();
    const NmrResults n = Methane();
    const std::string path = test::TempDir() + "/shifts.txt";
    // An empty answer stands for a cancelled dialog: the save returns false and writes no file.
    w.prompts.AnswerSave("");
    EXPECT_FALSE(SaveNmrText(ctx, n, "199.9853", "32.5976"));
    EXPECT_FALSE(FileExists(path));
    w.prompts.AnswerSave(path);
    ASSERT_TRUE(SaveNmrText(ctx, n, "199.9853", "32.5976"));
    EXPECT_EQ(w.mol.CurrentFileName, path);
    EXPECT_EQ(w.prompts.History().back().Options.Title, "Save NMR Chemical Shifts and Coupling Constants As Text");
    EXPECT_EQ(w.prompts.History().back().Options.FilterIndex, 2);
    TStringList back;
    ASSERT_TRUE(back.TryLoadFromFile(path));
    EXPECT_EQ(back.Count(), 18);
    // Replaced only after Yes.
    w.prompts.AnswerSave(path);
    // The new reference 100 differs from the one saved before, so the second line of the file
    // tells which save wrote it: 199.9853 after No, 100 after Yes.
    w.prompts.AnswerNo();
    EXPECT_FALSE(SaveNmrText(ctx, n, "100", "32.5976"));
    ASSERT_TRUE(back.TryLoadFromFile(path));
    EXPECT_EQ(back[1], "Absolute Shielding Value of TMS : 199.9853");
    w.prompts.AnswerSave(path);
    w.prompts.AnswerYes();
    EXPECT_TRUE(SaveNmrText(ctx, n, "100", "32.5976"));
    ASSERT_TRUE(back.TryLoadFromFile(path));
    EXPECT_EQ(back[1], "Absolute Shielding Value of TMS : 100");
    // The last save added two entries, its dialog and its question, so the third from the end is
    // the question answered with No. It names the file without its folder.
    EXPECT_EQ(w.prompts.History()[w.prompts.History().size() - 3].Text, "shifts.txt already exists. Overwrite?");
}

// The real divinylbenzene log: the saved text against its own figures, line by line.
TEST_F(NmrSave, RealOutputSavedText) {
    VEXEL_REQUIRE_REAL_OUTPUT(log, "gaussian-09/dvb_nmr.log");
    ResultsWorld w;
    w.prompts.AnswerOpen(log);
    ResultsContext rc = w.Rc();
    LoadGaussianNmr(rc);
    const NmrResults& n = w.results.nmr;
    NmrReferenceBoxes boxes;
    // Index 0 fills the empty boxes from Custom1, and their texts then serve as the references of
    // the saved text.
    ChooseNmrReference(w.results.nmr, w.settings, 0, boxes);
    const TStringList t = NmrSavedText(n, boxes.Edit1, boxes.Edit2);
    // Ten hydrogens make 10 * 9 / 2 = 45 coupled pairs, for 79 lines in total. Carbon rows start
    // at index 5, hydrogen rows at 21 and couplings at 34; the indices below rest on this layout.
    ASSERT_EQ(t.Count(), 5 + 10 + 1 + 5 + 10 + 1 + 2 + 45);
    EXPECT_EQ(t[5], "    1            114.0880             85.8973");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t[5 + i], Format("%5d%20.4f%20.4f", n.NmrAtomC[i], n.NmrShieldC[i], 199.9853 - n.NmrShieldC[i]));
        EXPECT_EQ(t[21 + i], Format("%5d%20.4f%20.4f", n.NmrAtomH[i], n.NmrShieldH[i], 32.5976 - n.NmrShieldH[i]));
    }
    EXPECT_EQ(t[15], "   ");
    EXPECT_EQ(t[31], "   ");
    EXPECT_EQ(t[32], "1H NMR H-H Coupling Constants, J (Hz)");
    for (int i = 0; i < 45; ++i) EXPECT_EQ(t[34 + i], n.NMRCouplingList[i]);
}

}  // namespace
}  // namespace vexel
