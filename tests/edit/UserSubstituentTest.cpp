/*
 * Follows a user-defined substituent from the saving of a fragment file, through attaching it at a
 * clicked atom, to undo. Saving writes the loaded model with its first atom renamed X, the marker
 * of the place of attachment, and loads the result back. A click goes through the dispatcher to a
 * window hook, which the fixture connects to AttachUserSubstituent; the dialogs take the answers
 * queued beforehand. In the joined model the clicked hydrogen and the marker are both gone and one
 * new bond links the two parts.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>

#include "edit/ClickDispatcher.h"
#include "edit/UserSubstituent.h"
#include "model/ConRecColumns.h"
#include "model/UndoAndReset.h"
#include "platform/Paths.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

class UserSubstituentTest : public InOwnFolder {
protected:
    EditWorld w;
    std::string oldHome;

    void SetUp() override {
        InOwnFolder::SetUp();
        // Copied into a string before setenv below, since the pointer from getenv may not survive
        // a change of the variable.
        oldHome = getenv("VEXEL_HOME") ? getenv("VEXEL_HOME") : "";
        const std::string home = GetCurrentDir() + "/home";
        std::filesystem::create_directories(home);
        setenv("VEXEL_HOME", home.c_str(), 1);
        // The context is built anew at each click, so the handler works on the state of that
        // moment.
        w.edit.windows.UserDefinedSubstituentClick = [this](int32_t p) {
            EditContext ctx = w.Context();
            AttachUserSubstituent(ctx, p);
        };
    }
    void TearDown() override {
        setenv("VEXEL_HOME", oldHome.c_str(), 1);
        InOwnFolder::TearDown();
    }
    // Saves the loaded model as a substituent file and returns its path.
    std::string SaveAsSubstituent(const std::string& name) {
        // The name is joined without a separator, so the folder must come back with a trailing
        // one.
        const std::string path = UserSubstituentFolder() + name;
        // The answer has to be queued first, because the save dialog is raised inside
        // Substituent1Click.
        w.prompts.AnswerSave(path);
        ModelContext ctx = w.ModelWorld::Context();
        Substituent1Click(ctx);
        return path;
    }
    void Click(uint32_t p) {
        EditContext ctx = w.Context();
        DispatchClick(ctx, p);
    }
    // The bonds between atoms up to `first` and the atoms after it.
    std::vector<std::pair<int32_t, int32_t>> CrossBonds(int32_t first) const {
        std::vector<std::pair<int32_t, int32_t>> bonds;
        // Only the lower side is walked. Each bond is listed with both of its atoms, and walking
        // all of them would count it twice.
        for (int32_t a = 1; a <= first; ++a)
            for (int32_t b : OwnPartners(w.mol, a))
                if (b > first) bonds.emplace_back(a, b);
        return bonds;
    }
    double Distance(int32_t a, int32_t b) const {
        // Atom numbers count from 1, the coordinate arrays from 0.
        const size_t i = static_cast<size_t>(a - 1), j = static_cast<size_t>(b - 1);
        return std::hypot(w.mol.AtomX[i] - w.mol.AtomX[j], w.mol.AtomY[i] - w.mol.AtomY[j],
                          w.mol.AtomZ[i] - w.mol.AtomZ[j]);
    }
};

TEST_F(UserSubstituentTest, TheSavedFileMarksItsFirstAtomAndLeavesDummyAtomsOut) {
    w.Load({Atom(1, " H", "LIG", 'A', 1, 0, 0, 0), Atom(2, " C", "LIG", 'A', 1, 1.09, 0, 0), Ter(3, "LIG", 'A', 1),
            Atom(4, " O", "LIG", 'B', 2, 2.5, 0, 0), Conect({1, 2}), Conect({2, 1})},
           "frag.pdb");
    // The TER record takes a place as a dummy atom, so three real atoms make four.
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    const std::string path = SaveAsSubstituent("frag.pdb");
    EXPECT_EQ(w.prompts.Messages().front(), "Be sure to reassign the atom number of hydrogen to be substituted to #1.");
    TStringList file;
    file.LoadFromFile(path);
    ASSERT_GE(file.Count(), 4);
    // The hydrogen of the ATOM record comes out as a HETATM named X.
    EXPECT_EQ(file[0].substr(0, 14), "HETATM    1  X");
    // In the PDB format z ends in column 54, so nothing follows the coordinates.
    EXPECT_EQ(file[0].size(), 54u);
    EXPECT_EQ(file[2].substr(0, 14), "HETATM    4  O");  // the dummy atom of the TER record is not written
    EXPECT_EQ(file[3], "CONECT    1    2");
    EXPECT_EQ(file[file.Count() - 1], "END");
    EXPECT_EQ(CountLog(w.log, "TER record (dummy atom) was deleted during Save As procedure."), 1);
    EXPECT_EQ(w.mol.CurrentFileName, path);
    // The file keeps the serial 4 of the oxygen, with a gap at 3; loading closes the gap.
    EXPECT_EQ(w.mol.MaxAtmNum, 3);  // reloaded with consecutive serials
    EXPECT_EQ(w.mol.AtomSymbol[0], "X");
    EXPECT_TRUE(w.menu.Save.Enabled);
}

TEST_F(UserSubstituentTest, LocalStructuresByFragmentRefuseTheSave) {
    w.Load({Atom(1, " C", "LIG", 'A', 1)});
    w.session.LSByFragment = true;
    ModelContext ctx = w.ModelWorld::Context();
    Substituent1Click(ctx);
    EXPECT_EQ(w.prompts.Messages().back(), "Select \"by Atom Number\" or close Local Structure Definer/Optimizer");
}

class RealSubstituent : public UserSubstituentTest {
protected:
    std::string substituent;

    void SetUp() override {
        UserSubstituentTest::SetUp();
        const std::string pept = RealOutput("pdb/pept.pdb");
        if (pept.empty()) GTEST_SKIP() << "pdb/pept.pdb is not there";
        w.LoadFile(pept);
        ASSERT_GT(w.mol.MaxAtmNum, 100);
        substituent = SaveAsSubstituent("pept.pdb");
        // Counted after the save, which has reloaded the model from the file. These are the atoms
        // and bonds that attaching will bring in, the marker included.
        peptAtoms = w.mol.MaxAtmNum;
        peptBonds = w.mol.BondCount;
        // The length from the marker to its first bonded partner, kept because the length of the
        // new bond is derived from it.
        markerToAttach = Distance(1, OwnConRecEntry(w.mol, 1, 1));
    }
    void LoadModel(const std::string& text) {
        w.Load({text}, "model.pdb");
        w.menu.UserDefined1.Checked = true;
        // Queued for the open dialog that the next click on an atom will raise.
        w.prompts.AnswerOpen(substituent);
    }
    int32_t peptAtoms = 0, peptBonds = 0;
    double markerToAttach = 0;
};

std::string Formaldehydes(bool withIon) {
    TStringList lines;
    lines.LoadFromFile(RealOutput("pdb/2form8wat.pdb"));
    std::string text;
    // Starting as done when no ion is wanted lets the loop copy the text unchanged; otherwise the
    // flag limits the insertion to the first CONECT line.
    bool ion = !withIon;
    for (const std::string& l : lines) {
        if (!ion && l.rfind("CONECT", 0) == 0) {
            text += Hetatm(33, "NA", " NA", 'A', 11, 9, 9, 9) + "\n";  // before the first CONECT line
            ion = true;
        }
        text += l + "\n";
    }
    return text;
}

TEST_F(RealSubstituent, AttachesToAHydrogenWithOneBondAndOneUndoReturns) {
    if (RealOutput("pdb/2form8wat.pdb").empty()) GTEST_SKIP() << "pdb/2form8wat.pdb is not there";
    for (bool withIon : {false, true}) {
        SCOPED_TRACE(withIon ? "with an unbonded ion" : "waters only");
        // The log lives on between the two passes, and the counts below expect one entry from this
        // pass.
        w.log.Clear();
        LoadModel(Formaldehydes(withIon));
        // The pull along the new bond is one length, whatever the panel's fine adjustment.
        w.edit.panel.CheckBox1 = withIon;
        const int32_t atoms = w.mol.MaxAtmNum, bonds = w.mol.BondCount;
        ASSERT_EQ(atoms, withIon ? 33 : 32);
        Click(3);  // a hydrogen of the first formaldehyde, bonded to carbon 1
        EXPECT_EQ(CountLog(w.log, "Sub1 : 1"), 1);
        EXPECT_EQ(CountLog(w.log, "Sub2 : 3"), 1);
        EXPECT_EQ(CountLog(w.log, "Sub3 : " + std::to_string(atoms + 1)), 1);
        // The hydrogen and the marker are gone (and the lone ion with the first deletion).
        const int32_t first = 31;
        // With the ion, 33 atoms lose the hydrogen and the ion; without it, 32 lose the hydrogen.
        // Both leave 31, so the substituent's atoms start at 32 in either case.
        EXPECT_EQ(CountLog(w.log, "Lone atom was found."), withIon ? 1 : 0);
        EXPECT_EQ(w.mol.MaxAtmNum, first + peptAtoms - 1);
        const auto cross = CrossBonds(first);
        ASSERT_EQ(cross.size(), 1u);
        EXPECT_EQ(cross[0].first, 1);
        EXPECT_EQ(w.mol.AtomSymbol[static_cast<size_t>(cross[0].second - 1)], "C");
        // The new bond is the marker's bond lengthened by the pull of 0.5.
        EXPECT_NEAR(Distance(cross[0].first, cross[0].second), markerToAttach + 0.5, 0.01);
        // The model loses the hydrogen's bond, the substituent loses the marker's, and the link
        // adds one. The ion had no bond to lose.
        EXPECT_EQ(w.mol.BondCount, bonds - 1 + peptBonds - 1 + 1);
        EXPECT_EQ(w.menu.Undo1.Caption, "Undo Add User Defined Substituent");
        EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
        // The mode stays on after a click, so another substituent can follow.
        EXPECT_TRUE(w.menu.UserDefined1.Checked);
        EXPECT_FALSE(w.session.AddingUserSubstituent);

        ModelContext ctx = w.ModelWorld::Context();
        // Attaching adds atoms, deletes two or three and makes a bond, yet a single undo must take
        // all of it back.
        Undo1Click(ctx);
        EXPECT_EQ(w.mol.MaxAtmNum, atoms);
        EXPECT_EQ(w.mol.BondCount, bonds);
        EXPECT_EQ(w.mol.AtomSymbol[2], "H");
        EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
        EXPECT_FALSE(w.menu.Undo1.Enabled);
    }
}

TEST_F(RealSubstituent, CancelledDialogOrAnAtomWithoutPartnerChangesNothing) {
    if (RealOutput("pdb/2form8wat.pdb").empty()) GTEST_SKIP() << "pdb/2form8wat.pdb is not there";
    w.Load({Formaldehydes(true)}, "model.pdb");
    w.menu.UserDefined1.Checked = true;
    // A caption from an earlier edit, to show that a cancelled dialog leaves the undo entry alone.
    w.menu.Undo1.Caption = "Undo -- Make Bond";
    w.prompts.AnswerOpen("");
    Click(3);
    EXPECT_EQ(w.mol.MaxAtmNum, 33);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Make Bond");
    // The unbonded ion has no partner to bond the substituent to: the model comes back.
    w.prompts.AnswerOpen(substituent);
    Click(33);
    EXPECT_EQ(w.mol.MaxAtmNum, 33);
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
    // Index 32 is atom 33, the ion itself, back at its old number and place.
    EXPECT_EQ(w.mol.AtomX[32], 9.0);
    EXPECT_EQ(CountLog(w.log, "### The substituent was not attached: the clicked atom has no bonded partner ###"), 1);
}

}  // namespace
}  // namespace vexel::test
