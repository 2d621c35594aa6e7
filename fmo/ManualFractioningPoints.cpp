/*
 * Defines, removes and reverses fractioning points from two atom serials given as text. A defined
 * pair carries "A" on the BDA and "B" on its partner in FP_Mark. Bonded pairs are also kept in
 * Paired1 and Paired2, while non-bonded ones are kept as formatted lines in FMOBND_List and
 * NonBondedFPList. ManualDefineFP hands a pair that is already marked to ManualUndefineFP, and
 * ExchangeFP runs the two in the opposite order; both removal paths go through ClearPair. Marks
 * and lists must change together, since later checks read the marks and removal searches the
 * lists.
 */
#include "fmo/ManualFractioningPoints.h"

#include <algorithm>
#include <cstdio>

#include "fmo/PartnerTable.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr const char* kInvalidHead = "WARNING: Specified fractioning points are invalid.\r\n";
constexpr const char* kContiguousHint =
    "If you want to set contiguous fractioning point,\r\nplease check the box \"Allow Contiguous FP\"";

// For writing: grows the vector as needed. The serial must be at least 1, because 0 would wrap to
// a huge index, so callers test InRange first. The reference is good until the same vector grows
// again.
std::string& MarkOf(std::vector<std::string>& marks, int32_t s) {
    const auto i = static_cast<size_t>(s - 1);
    if (i >= marks.size()) marks.resize(i + 1);
    return marks[i];
}

// For reading: an atom beyond the end of the vector counts as unmarked, and the shared empty
// string gives the returned reference something lasting to point to.
const std::string& Get(const std::vector<std::string>& marks, int32_t s) {
    static const std::string kNone;
    const auto i = static_cast<size_t>(s - 1);
    return s >= 1 && i < marks.size() ? marks[i] : kNone;
}

bool InRange(const Molecule& mol, int32_t p1, int32_t p2) {
    return p1 != p2 && p1 >= 1 && p1 <= mol.MaxAtmNum && p2 >= 1 && p2 <= mol.MaxAtmNum;
}

// Looks through the first `rows` partner entries of p1. Each operation passes its own limit from
// env.Rows, so the same two atoms can count as bonded for one operation and not for another.
bool Bonded(const PartnerTable& t, int32_t p1, int32_t p2, int rows) {
    for (int row = 1; row <= rows; ++row)
        if (t.At(p1, row) == p2) return true;
    return false;
}

// Lenient reading of Undefine and Exchange: anything but two integers is an invalid pair.
bool ReadPair(const std::string& a, const std::string& b, int32_t& p1, int32_t& p2) {
    return TryStrToInt(a, p1) && TryStrToInt(b, p2);
}

// Outside expert mode no new point may touch an atom bonded to an atom that is already marked.
bool NextToMarked(const Molecule& mol, const PartnerTable& t, int32_t p1, int32_t p2, int rows) {
    // Searches outwards from the marked atoms. In a chain 1-2-3-4-5-6 with 2 and 3 marked, the
    // pair 4-5 is refused because 4 is a partner of 3, while 5-6 is accepted. Empty partner
    // entries are 0 and are skipped.
    for (int32_t s = 1; s <= mol.MaxAtmNum; ++s) {
        if (Get(mol.FP_Mark, s).empty()) continue;
        for (int row = 1; row <= rows; ++row) {
            const int32_t q = t.At(s, row);
            if (q != 0 && (q == p1 || q == p2)) return true;
        }
    }
    return false;
}

bool IsPair(const Molecule& mol, int32_t p1, int32_t p2) {
    const std::string &a = Get(mol.FP_Mark, p1), &b = Get(mol.FP_Mark, p2);
    return (a == "A" && b == "B") || (a == "B" && b == "A");
}

// Keeps the symbols of both atoms but lists the BDA alone; ClearPair takes all of this back when
// the pair is undefined.
void RecordUnsupportedElement(ManualPointEnv& env, int32_t p1, int32_t p2) {
    Molecule& mol = env.f.mol;
    MarkOf(mol.FP_Element, p1) = SymbolOf(mol, p1);
    MarkOf(mol.FP_Element, p2) = SymbolOf(mol, p2);
    env.work.UnsupportedBDAList.Add(std::to_string(p1));
}

// The clearing of a pair (bda, baa) as marked "A", "B".
void ClearPair(ManualPointEnv& env, int32_t bda, int32_t baa) {
    // The first serial must be the atom marked "A", because Paired1 holds the BDAs and Paired2
    // their partners. Callers put a pair typed in reverse into this order first.
    Molecule& mol = env.f.mol;
    env.f.fmo.preFMO_Charge.clear();
    env.f.fmo.preFMO_FragName.clear();
    MarkOf(mol.FP_Mark, bda).clear();
    MarkOf(mol.FP_Mark, baa).clear();
    // The one pair (bda, baa) at one index: two separate searches could delete the halves of
    // two different pairs and join the rest across unbonded atoms.
    const std::string a = std::to_string(bda), b = std::to_string(baa);
    // The smaller count bounds the search in both lists. A non-bonded pair was not entered here,
    // so for it the loop finds nothing and the lists stay as they are.
    const int pairs = std::min(env.work.Paired1.Count(), env.work.Paired2.Count());
    for (int i = 0; i < pairs; ++i)
        if (env.work.Paired1[i] == a && env.work.Paired2[i] == b) {
            // Both entries go at the same index, which keeps the remaining pairs aligned.
            env.work.Paired1.Delete(i);
            env.work.Paired2.Delete(i);
            break;
        }
    MarkOf(mol.FP_Element, bda).clear();
    MarkOf(mol.FP_Element, baa).clear();
    const int u = env.work.UnsupportedBDAList.IndexOf(std::to_string(bda));
    if (u >= 0) env.work.UnsupportedBDAList.Delete(u);
}

void NotAPair(ManualPointEnv& env, int32_t p1, int32_t p2) {
    env.log.Add("Specified atoms are not a pair of fractioning points : " + std::to_string(p1) + " - " +
                std::to_string(p2) + " (nothing was undefined)");
}

void Redraw(ManualPointEnv& env) {
    if (env.Paint) env.Paint();
}

}  // namespace

// Right-aligns each serial in ten columns, so 12 and 345 become "        12       345". The text
// also serves as the search key when a non-bonded pair is removed, so a change of format or atom
// order must be made for both uses. Two 32-bit numbers take at most 22 characters and fit the
// buffer.
std::string FmoBondLine(int32_t bda, int32_t baa) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%10d%10d", bda, baa);
    return buf;
}

ManualPointOutcome ManualDefineFP(ManualPointEnv& env, const std::string& bda, const std::string& baa) {
    ManualPointOutcome out;
    Molecule& mol = env.f.mol;
    const PartnerTable t(mol);
    int32_t p1 = 0, p2 = 0;
    // If either text is empty both serials stay 0, and InRange then refuses the pair with code 3.
    if (!bda.empty() && !baa.empty()) {
        p1 = StrToInt(bda);
        p2 = StrToInt(baa);
    }
    // The verdict, which later rules may overwrite: 3 bad serials, 0 not bonded, 1 next to a
    // marked atom, 2 too few partners on the BDA, A already a pair.
    char code = 'P';  // passed
    if (!InRange(mol, p1, p2)) {
        code = '3';
    } else if (!Bonded(t, p1, p2, env.Rows.Define)) {
        code = '0';
    } else {
        const std::string& sym = SymbolOf(mol, p1);
        // Contiguous points need both the elongation mode and the check box; together they lift
        // the neighbour rule and relax the partner count.
        const bool contiguous = env.Elongation && env.AllowContiguousFP;
        // An element other than C or S is recorded and in most settings reported, but it leaves
        // the code alone, so the pair can still be defined.
        if (sym != "C" && sym != "S" && env.Elongation) {
            RecordUnsupportedElement(env, p1, p2);
            if (!env.AllowContiguousFP) {
                env.log.Add("### Unsupported element for BDA ###");
                env.prompts.Message(kContiguousHint);
            }
        } else if (sym != "C" && sym != "S" && env.Hop) {
            RecordUnsupportedElement(env, p1, p2);
            if (env.ExpertMode && !env.ExpertLiftsNeighbourRuleOnly) {
                env.prompts.Message(
                    "In expert mode, other than carbon atom is allowed as BDA.\r\nbut be sure to provide $FMOHYB for "
                    "your BDA.");
            } else {
                env.log.Add("### Unsupported element for BDA ###");
                // The 4.1 panel's own wording, kept.
                env.prompts.Message("Atom #" + std::to_string(p1) + "(" + sym +
                                    (env.ExpertLiftsNeighbourRuleOnly ? ") is nsupported" : ") is unsupported") +
                                    " element for BDA.\r\n\r\n$FMOHYB for carbon will be used "
                                    "instead,\r\nbut you should exchange BDA for BAA or provide $FMOHYB for your BDA.");
            }
        }
        const bool neighbour = !env.ExpertMode && !contiguous && NextToMarked(mol, t, p1, p2, env.Rows.Neighbour);
        if (neighbour) code = '1';
        if (neighbour && !env.Elongation && !env.LaterRefusalReplaces) {
            // The 5.5 panel reports the first rule that refuses the pair; the elongation window
            // and the older panels go on to the BDA's hybridisation, whose reason then stands.
        } else if (contiguous) {
            // Here the BDA needs just a second partner; an end atom with a single bond is refused.
            if (t.At(p1, 2) == 0) code = '2';
        } else if (env.ExpertMode && env.Hop && !env.ExpertLiftsNeighbourRuleOnly) {
            // Expert mode warns rather than refuses as long as the BDA has a second partner.
            // Sp2BDAUsed records that such a warning was given.
            if (t.At(p1, 3) != 0 && (sym == "C" || sym == "Si")) {
                env.prompts.Message(
                    "Warning :\r\nIn expert mode, sp2 carbon/silicon is allowed as BDA (Bond Detached Atom),\r\nBut, "
                    "please be sure to provide suitable $FMOHYB for sp2-BDA.");
                env.work.Sp2BDAUsed = true;
            } else if (t.At(p1, 2) != 0) {
                env.prompts.Message(
                    "Warning :\r\nIn expert mode, sp2 atom is allowed as BDA (Bond Detached Atom),\r\nwhich is not "
                    "restricted to carbon atom.\r\nBut, please be sure to provide suitable $FMOHYB for sp2-BDA.");
                env.work.Sp2BDAUsed = true;
            } else {
                code = '2';
            }
        } else if (sym == "C" && t.At(p1, 4) == 0) {
            code = '2';
        }
        // Must stay the last rule. The two atoms of a defined pair are bonded to each other, so
        // the neighbour rule may already have set code 1, and this turns it into a request to
        // undefine.
        if (IsPair(mol, p1, p2)) code = 'A';
    }
    // Refusals below are explained in a message when atoms are being picked; otherwise the outcome
    // alone tells the caller.
    const bool pickAtoms = env.f.FPPickAtoms;
    if (code == 'P') {
        env.f.fmo.preFMO_Charge.clear();
        env.f.fmo.preFMO_FragName.clear();
        const bool initial = Get(mol.IFP_Mark, p1) == "C" || Get(mol.IFP_Mark, p2) == "C";
        // A pair that passed can still meet a mark on its own atoms, for instance in expert mode,
        // where the neighbour rule is off. Overwriting it would break the pair that atom belongs
        // to.
        if (!Get(mol.IFP_Mark, p1).empty() || !Get(mol.IFP_Mark, p2).empty() || !Get(mol.FP_Mark, p1).empty() ||
            !Get(mol.FP_Mark, p2).empty()) {
            if (pickAtoms)
                env.prompts.Message(std::string(kInvalidHead) +
                                    (initial ? "One of the two atoms is initial fractioning point."
                                             : "One of the two atoms is already defined as fractioning point."));
        } else {
            MarkOf(mol.FP_Mark, p1) = "A";
            MarkOf(mol.FP_Mark, p2) = "B";
            env.work.Paired1.Add(std::to_string(p1));
            env.work.Paired2.Add(std::to_string(p2));
            env.log.Add("New Fractioning Points : " + std::to_string(p1) + " - " + std::to_string(p2));
            out.Defined = true;
        }
    } else if (code == 'A') {
        // Defining a defined pair therefore switches it off, whichever order the atoms were typed
        // in.
        out = ManualUndefineFP(env, bda, baa);
    } else if (pickAtoms) {
        std::string reason;
        if (code == '1' && env.Elongation)
            reason = kContiguousHint;
        else if (code == '1')
            reason =
                "There should not be a bond between already defined point.\r\n\r\nExpert Mode will allow you to make "
                "unusual definition, \r\nlike (A)-B-(C)-D, where (A) and (C) are BDA.";
        else if (code == '2')
            reason = "Bond Detached Atom should be sp3 carbon.";
        else if (code == '3')
            reason =
                "For fractioning points, p1 and p2,\r\np1 <> p2, 0< p1, 0 < p2, p1 < MaxAtomNumber and p2 < "
                "MaxAtomNumber";
        env.prompts.Message(std::string(kInvalidHead) + reason);
    }
    Redraw(env);
    return out;
}

ManualPointOutcome ManualUndefineFP(ManualPointEnv& env, const std::string& bda, const std::string& baa) {
    ManualPointOutcome out;
    Molecule& mol = env.f.mol;
    const PartnerTable t(mol);
    int32_t p1 = 0, p2 = 0;
    // ReadPair comes first because InRange needs the two numbers it fills in.
    if (!ReadPair(bda, baa, p1, p2) || !InRange(mol, p1, p2)) {
        env.prompts.Message("Invalid fractioning points were specified.");
    } else if (!Bonded(t, p1, p2, env.Rows.Undefine)) {
        // A non-bonded pair stops here even when its marks are right; UndefineNonBondedFP is the
        // way to remove it.
        env.prompts.Message("Specified atoms are NOT connected each other.");
    } else if (Get(mol.FP_Mark, p1) == "A" && Get(mol.FP_Mark, p2) == "B") {
        ClearPair(env, p1, p2);
        env.log.Add("Undefined Fractioning Points : " + std::to_string(p1) + " - " + std::to_string(p2));
        out.Undefined = true;
    } else if (Get(mol.FP_Mark, p1) == "B" && Get(mol.FP_Mark, p2) == "A") {
        // With 5 marked "A" and 8 marked "B", typing 8 and 5 ends in ClearPair for 5 and 8.
        ClearPair(env, p2, p1);  // typed in reverse order
        out.Undefined = true;
    } else {
        NotAPair(env, p1, p2);
    }
    Redraw(env);
    return out;
}

ManualPointOutcome ExchangeFP(ManualPointEnv& env, std::string& bda, std::string& baa) {
    ManualPointOutcome out;
    const Molecule& mol = env.f.mol;
    int32_t p1 = 0, p2 = 0;
    if (!ReadPair(bda, baa, p1, p2) || !InRange(mol, p1, p2)) return out;
    const std::string a = Get(mol.FP_Mark, p1), b = Get(mol.FP_Mark, p2);
    if (a == "A" && b == "B") {
        // The pair has to be undefined first, since ManualDefineFP would take the marked atoms as
        // a request to undefine. With 5 as "A" and 8 as "B", success leaves the texts as 8 and 5,
        // with 8 now "A".
        out = ManualUndefineFP(env, bda, baa);
        std::swap(bda, baa);
        const ManualPointOutcome again = ManualDefineFP(env, bda, baa);
        // The new BDA must pass all the rules itself. If it is refused, for example a carbon with
        // three partners outside expert mode, the result has Undefined true and Defined false, and
        // the bond stays undefined.
        out.Defined = again.Defined;
    } else if ((a == "B" && b == "A") || (a.empty() && b.empty())) {
        // Already marked the other way round, or not marked at all: swapping the caller's texts is
        // enough and no mark changes.
        std::swap(bda, baa);
    } else if (a.empty() != b.empty()) {
        // One marked atom still gets its text swapped, with a warning. Two atoms with the same
        // mark match no branch and are left as typed.
        std::swap(bda, baa);
        env.prompts.Message("Warning: One of the two atoms is already set to fractioning point.");
    }
    return out;
}

ManualPointOutcome DefineNonBondedFP(ManualPointEnv& env, const std::string& bda, const std::string& baa) {
    ManualPointOutcome out;
    Molecule& mol = env.f.mol;
    if (bda.empty() || baa.empty()) return out;
    const int32_t p1 = StrToInt(bda), p2 = StrToInt(baa);
    if (!InRange(mol, p1, p2)) return out;
    // Set once the serials are valid, so the refusals that follow return it as well.
    out.DisableDefinitionRun = true;
    const PartnerTable t(mol);
    // The reverse of ManualDefineFP: a bond between the atoms is the reason to refuse.
    if (Bonded(t, p1, p2, env.Rows.NonBonded)) return out;
    if (!env.ExpertMode && NextToMarked(mol, t, p1, p2, env.Rows.Neighbour)) return out;
    // Repeating a defined pair leaves it in place here instead of undefining it.
    if (IsPair(mol, p1, p2)) return out;
    const std::string& sym = SymbolOf(mol, p1);
    if (sym != "C" && sym != "S" && env.Hop) {
        RecordUnsupportedElement(env, p1, p2);
        env.log.Add("### Unsupported element for BDA ###");
    }
    MarkOf(mol.FP_Mark, p1) = "A";
    MarkOf(mol.FP_Mark, p2) = "B";
    const std::string line = FmoBondLine(p1, p2);
    // The same line goes into both lists, so removal can find it in each by its text.
    env.f.fmo.FMOBND_List.Add(line);
    env.work.NonBondedFPList.Add(line);
    out.Defined = true;
    Redraw(env);
    return out;
}

ManualPointOutcome UndefineNonBondedFP(ManualPointEnv& env, const std::string& bda, const std::string& baa) {
    ManualPointOutcome out;
    Molecule& mol = env.f.mol;
    int32_t p1 = 0, p2 = 0;
    if (!ReadPair(bda, baa, p1, p2) || !InRange(mol, p1, p2)) {
        env.prompts.Message("Invalid fractioning points were specified.");
        return out;
    }
    // There is no bond test, so the marks decide, in either order.
    if (!IsPair(mol, p1, p2)) {
        NotAPair(env, p1, p2);
        Redraw(env);
        return out;
    }
    const bool inOrder = Get(mol.FP_Mark, p1) == "A";
    // The stored line has the "A" atom first. If 7 is "A" and the user typed 20 and 7, the search
    // must use 7 and 20 or it would miss the entry.
    const int32_t a = inOrder ? p1 : p2, b = inOrder ? p2 : p1;
    ClearPair(env, a, b);
    const std::string line = FmoBondLine(a, b);
    for (TStringList* l : {&env.f.fmo.FMOBND_List, &env.work.NonBondedFPList}) {
        const int i = l->IndexOf(line);
        // Each list is searched separately, so a line absent from one is still removed from the
        // other.
        if (i >= 0) l->Delete(i);
    }
    out.Undefined = true;
    Redraw(env);
    return out;
}

}  // namespace vexel
