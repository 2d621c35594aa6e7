/*
 * Runs the atom and bond edits, the element lookup and the setup of the Change Atom window on
 * small molecules written as PDB records. A test loads its records into the EditWorld, takes an
 * EditContext from it and calls the edit function directly, with no click in between. The edit
 * changes the world's shared model, log, menu and prompts, and the expectations read those same
 * objects afterwards. Edits name atoms by serials from 1 while the model's arrays start at 0, so
 * atom 4 is found at index 3.
 */
#include <gtest/gtest.h>

#include "edit/AtomBondEdits.h"
#include "edit/EditCycle.h"
#include "model/ConRecColumns.h"
#include "model/PdbWriter.h"
#include "model/UndoAndReset.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

class AtomBondEdits : public InOwnFolder {
protected:
    EditWorld w;
    EditContext Ctx() { return w.Context(); }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(w.log.Entries().begin(), w.log.Entries().end(), line));
    }
    std::vector<std::string> ConectText() const {
        std::vector<std::string> lines;
        for (const std::string& l : w.mol.ExtractedPdb)
            if (l.rfind("CONECT", 0) == 0) lines.push_back(l);
        return lines;
    }
};

std::vector<std::string> Methane() {
    return {Hetatm(1, " C", "CH4", 'A', 1, 0, 0, 0),        Hetatm(2, " H", "CH4", 'A', 1, 0.63, 0.63, 0.63),
            Hetatm(3, " H", "CH4", 'A', 1, -0.63, -0.63, 0.63), Hetatm(4, " H", "CH4", 'A', 1, -0.63, 0.63, -0.63),
            Hetatm(5, " H", "CH4", 'A', 1, 0.63, -0.63, -0.63), Conect({1, 2, 3, 4, 5}), Conect({2, 1}),
            Conect({3, 1}),                                   Conect({4, 1}), Conect({5, 1})};
}

// Atom k sits at x = 1.5 * k, so a coordinate tells which old atom a renumbered one was. Five atom
// lines come first, then five CONECT lines that list each of the four bonds from both ends.
std::vector<std::string> Chain5() {
    std::vector<std::string> lines;
    for (int k = 1; k <= 5; ++k) lines.push_back(Hetatm(k, " C", "PEN", 'A', 1, 1.5 * k, 0, 0));
    lines.push_back(Conect({1, 2}));
    for (int k = 2; k <= 4; ++k) lines.push_back(Conect({k, k - 1, k + 1}));
    lines.push_back(Conect({5, 4}));
    return lines;
}

TEST_F(AtomBondEdits, DeletingTheCentreOfMethaneEmptiesTheModelAndItsTexts) {
    w.Load(Methane());
    EditContext ctx = Ctx();
    // Leaves the four hydrogens without a partner; they go as lone atoms and log one line apiece.
    DeleteAtom(ctx, 1);
    EXPECT_EQ(Count("Lone atom was found."), 4);
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_EQ(w.mol.MaxBond, 0);
    EXPECT_EQ(w.mol.BondCount, 0);
    // No ghost of the deleted atoms for a later save or undo copy; the undo copy itself stays.
    EXPECT_TRUE(w.mol.PdbBuffer.Empty());
    EXPECT_TRUE(w.mol.ExtractedPdb.Empty());
    EXPECT_TRUE(w.mol.EditedPdbText.Empty());
    EXPECT_EQ(w.mol.UndoBuffer.Count(), 10);
    // A save of the empty model writes no atom of the old one.
    bool droppedDummy = false;
    ModelContext m = w.Context();
    for (const std::string& line : MakePdbText(m, droppedDummy)) EXPECT_NE(line.rfind("HETATM", 0), 0u) << line;
    Undo1Click(m);
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
}

TEST_F(AtomBondEdits, DeletingFromAChainRenumbersTheRest) {
    w.Load(Chain5());
    EditContext ctx = Ctx();
    // Cuts the chain into 1-2 and 4-5. Both halves keep a bond, so nothing counts as lone, and old
    // atoms 4 and 5 become 3 and 4 in the CONECT lines too.
    DeleteAtom(ctx, 3);
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(ConectText(), (std::vector<std::string>{"CONECT    1    2", "CONECT    2    1", "CONECT    3    4",
                                                      "CONECT    4    3"}));
    EXPECT_DOUBLE_EQ(w.mol.AtomX[2], 6.0);  // old atom 4
    EXPECT_EQ(Count("Lone atom was found."), 0);
}

TEST_F(AtomBondEdits, AnUnbondedIonGoesWithAnyBondedAtom) {
    std::vector<std::string> lines = Chain5();
    lines.insert(lines.begin() + 5, Hetatm(6, "NA", "NA", 'B', 2, 20, 0, 0));
    w.Load(lines);
    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    EditContext ctx = Ctx();
    DeleteAtom(ctx, 1);
    // The lone atom is the ion, since atom 2 still has atom 3 as a partner. Six atoms less atom 1
    // and the ion leave four.
    EXPECT_EQ(Count("Lone atom was found."), 1);
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    for (const std::string& s : w.mol.AtomSymbol) EXPECT_EQ(s, "C");
}

TEST_F(AtomBondEdits, WaterLosingItsOxygenKeepsTwoUnbondedHydrogens) {
    w.Load({Hetatm(1, " O", "HOH", 'A', 1, 0, 0, 0), Hetatm(2, " H", "HOH", 'A', 1, 0.96, 0, 0),
            Hetatm(3, " H", "HOH", 'A', 1, -0.24, 0.93, 0), Conect({1, 2, 3}), Conect({2, 1}), Conect({3, 1})});
    EditContext ctx = Ctx();
    // Both hydrogens lose their only partner, as those of methane do, yet here they stay and no
    // lone line is logged. The model ends with two atoms and no bond.
    DeleteAtom(ctx, 1);
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(Count("Lone atom was found."), 0);
    EXPECT_TRUE(ConectText().empty());
    EXPECT_EQ(w.mol.BondCount, 0);
}

TEST_F(AtomBondEdits, DeletingInAStructureWithoutBondsKeepsTheResidueFields) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 5, 0, 0),
            Atom(3, " C", "GLY", 'A', 1, 10, 0, 0)});
    ASSERT_EQ(w.mol.BondCount, 0);
    EditContext ctx = Ctx();
    DeleteAtom(ctx, 2);
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.PDB_ResName[1], "GLY");
    EXPECT_EQ(w.mol.AtomSerial[1], 2);  // renumbered by the rebuild
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Delete Atom");
}

TEST_F(AtomBondEdits, MakeBondToAnUnbondedAtomAddsItsLineAfterTheOthers) {
    std::vector<std::string> lines = Chain5();
    lines.erase(lines.end() - 1);  // atom 5 loses its line
    // The line of atom 4 has to lose its 5 as well, or the bond 4-5 would still be named from one
    // end and atom 5 would not be unbonded.
    lines.back() = Conect({4, 3});
    w.Load(lines);
    ASSERT_LT(OwnConRecColumn(w.mol, 5), 0);
    EditContext ctx = Ctx();
    MakeBond(ctx, 2, 5);
    EXPECT_EQ(OwnPartners(w.mol, 2), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(OwnPartners(w.mol, 5), (std::vector<int32_t>{2}));
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Make Bond");
    EXPECT_TRUE(w.menu.Undo1.Enabled);
}

TEST_F(AtomBondEdits, MakeBondOfBondedAtomsStillTakesACopyAndKeepsOneBond) {
    w.Load(Chain5());
    EditContext ctx = Ctx();
    // These two are partners already, so the count stays at the chain's four, but the edit still
    // runs through: undo is offered and the records are rewritten.
    MakeBond(ctx, 1, 2);
    EXPECT_EQ(w.mol.BondCount, 4);
    EXPECT_TRUE(w.menu.Undo1.Enabled);
    EXPECT_EQ(w.mol.ExtractedPdb[0], EditHetatmRecord(1, "C", 1.5, 0, 0));  // rewritten as edit records
}

TEST_F(AtomBondEdits, DeleteBondOfAtomsNotBondedRewritesAndRemovesNothing) {
    w.Load(Chain5());
    EditContext ctx = Ctx();
    // The two ends of the chain share no bond. All four bonds stay, though the undo caption shows
    // that the edit was carried through and not refused.
    DeleteBond(ctx, 1, 5);
    EXPECT_EQ(w.mol.BondCount, 4);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Delete Bond");
    DeleteBond(ctx, 2, 3);
    EXPECT_EQ(w.mol.BondCount, 3);
    EXPECT_EQ(OwnPartners(w.mol, 2), (std::vector<int32_t>{1}));
}

TEST_F(AtomBondEdits, BadSerialsDoNothing) {
    w.Load(Chain5());
    const TStringList before = w.mol.ExtractedPdb;
    EditContext ctx = Ctx();
    struct Case {
        const char* name;
        std::function<void()> edit;
    };
    // Valid serials here are 1 to 5, so 0, 6, 99 and -1 lie outside. The cases run one after
    // another on the same model, so a case that changed it would upset the later ones too.
    const Case cases[] = {
        {"delete 0", [&] { DeleteAtom(ctx, 0); }},        {"delete past the end", [&] { DeleteAtom(ctx, 6); }},
        {"isolated past the end", [&] { DeleteIsolatedAtom(ctx, 99); }},
        {"bond to itself", [&] { MakeBond(ctx, 2, 2); }}, {"bond to 0", [&] { MakeBond(ctx, 0, 2); }},
        {"bond past the end", [&] { MakeBond(ctx, 2, 6); }}, {"unbond negative", [&] { DeleteBond(ctx, -1, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit();
        EXPECT_EQ(w.mol.ExtractedPdb, before);
        EXPECT_FALSE(w.menu.Undo1.Enabled);
        EXPECT_EQ(w.mol.MaxAtmNum, 5);
    }
}

// A coordinate that would widen its "%8.3f" column would shift every later field of the
// rewritten record, and the rebuild would read other numbers.
TEST_F(AtomBondEdits, RecordsThatWouldNotKeepTheirColumnsAreRefusedWithTheModelUnchanged) {
    w.Load(Chain5());
    // Index 4 is atom 5. Its x would be written as 12345.500, nine characters for a column of
    // eight.
    w.mol.AtomX[4] = 12345.5;  // moved far out by a coordinate edit
    const TStringList before = w.mol.ExtractedPdb;
    EditContext ctx = Ctx();
    // Neither this edit nor the next names atom 5, yet both are refused, because an edit rewrites
    // the records of the other atoms as well. Each refusal shows its own prompt, hence two
    // messages.
    MakeBond(ctx, 1, 3);
    DeleteAtom(ctx, 1);
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_EQ(w.mol.BondCount, 4);
    EXPECT_EQ(w.mol.ExtractedPdb, before);
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    ASSERT_EQ(w.prompts.Messages().size(), 2u);
    EXPECT_EQ(w.prompts.Messages()[0].rfind("Atom #5 cannot be written as a PDB atom record", 0), 0u);
}

TEST_F(AtomBondEdits, DeleteIsolatedAtomCopiesEveryOtherLineAsItIs) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0), Ter(3, "GLY", 'A', 1),
            Hetatm(4, "NA", "NA", 'B', 2, 9, 9, 9), Conect({1, 2}), Conect({2, 1})});
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    ASSERT_EQ(w.mol.AtomSymbol[3], "NA");
    // A line whose serial columns hold no number (a TER record written without serial) is not
    // the atom's line: it is copied as it stands, and the edit goes on.
    const std::string noSerial = "TER          GLY A   1";
    // Position 3 lies between the TER record and the ion's line. Only the line behind it is
    // removed, so it is expected at 3 again.
    w.mol.ExtractedPdb.Insert(3, noSerial);
    // A marker in place of a real copy: finding it untouched afterwards shows that this edit
    // leaves the undo copy alone.
    w.mol.UndoBuffer = TStringList{"kept"};
    EditContext ctx = Ctx();
    DeleteIsolatedAtom(ctx, 4);
    EXPECT_EQ(w.mol.EditedPdbText.IndexOf(noSerial), 3);
    EXPECT_EQ(w.mol.AtomSymbol[2], "Du");
    EXPECT_EQ(w.mol.PDB_ResName[0], "GLY");  // records copied unchanged
    EXPECT_EQ(w.mol.NumHETATM, 0);
    EXPECT_EQ(w.mol.UndoBuffer, (TStringList{"kept"}));
    EXPECT_FALSE(w.menu.Undo1.Enabled);
}

TEST_F(AtomBondEdits, DeletingTheOnlyAtomWithoutBondEmptiesTheModel) {
    w.Load({Hetatm(1, "NA", "NA", 'A', 1, 0, 0, 0)});
    EditContext ctx = Ctx();
    DeleteIsolatedAtom(ctx, 1);
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_TRUE(w.mol.ExtractedPdb.Empty());
    EXPECT_TRUE(w.mol.PdbBuffer.Empty());
}

TEST(ElementEntry, FollowsTheCaseRulesOfTheSymbols) {
    struct Case {
        std::string symbol;
        int entry;
    };
    // For the real elements listed, the entry is the atomic number, such as 17 for chlorine. Its
    // second letter may be in either case, but the first must be a capital: "CL" and "Cl" give 17,
    // while "cl" falls back to kElementX. So do the empty text, a leading digit and "D".
    const Case cases[] = {{"CL", 17}, {"Cl", 17}, {"cl", kElementX}, {"D", kElementX}, {"Du", kElementDu},
                          {"CA", 20}, {"C", 6},   {"X", kElementX},  {"", kElementX},  {"1H", kElementX},
                          {"W", 74},  {"Rn", 86}, {"h", kElementX}};
    for (const Case& c : cases) EXPECT_EQ(ElementEntryOfSymbol(c.symbol), c.entry) << c.symbol;
}

TEST_F(AtomBondEdits, RadiiAndColourComeFromTheElementRecord) {
    w.Load(Chain5());
    w.mol.AtomSymbol[1] = "CL";
    w.mol.AtomSymbol[2] = "cl";
    EditContext ctx = Ctx();
    ReassignAtomRadiiAndColors(ctx);
    const AtomPropertyTable& t = w.settings.AtomProp;
    EXPECT_EQ(w.mol.AtomColor[1], &t[17].Color);  // a reference, not a copy
    EXPECT_DOUBLE_EQ(w.mol.AtomBallRadius[1], t[17].Ball);
    EXPECT_DOUBLE_EQ(w.mol.AtomRadius[1], t[17].Ball);
    EXPECT_DOUBLE_EQ(w.mol.AtomCPKRadius[1], t[17].CPK);
    EXPECT_DOUBLE_EQ(w.mol.AtomStickRadius[1], w.settings.StickRadius);
    EXPECT_EQ(w.mol.AtomColor[2], &t[kElementX].Color);
}

TEST_F(AtomBondEdits, ChangeAtomWindowShowsTheElementOrItsText) {
    w.Load(Chain5());
    struct Case {
        std::string symbol;
        int button;
        std::string box;
    };
    // Button 12 goes with a typed symbol, so the box receives the text just as the model spells
    // it. For the other buttons listed the box stays empty.
    const Case cases[] = {{"H", 1, ""}, {"Si", 5, ""}, {"I", 11, ""}, {"Na", 12, "Na"}, {"CL", 12, "CL"}};
    for (const Case& c : cases) {
        w.mol.AtomSymbol[0] = c.symbol;
        w.edit.changeAtom = ChangeAtomState{};
        EditContext ctx = Ctx();
        PrepareChangeAtom(ctx, 1);
        EXPECT_EQ(w.edit.changeAtom.CheckedRadioButton, c.button) << c.symbol;
        EXPECT_EQ(w.edit.changeAtom.Edit1, c.box) << c.symbol;
    }
}

}  // namespace
}  // namespace vexel::test
