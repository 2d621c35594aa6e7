/*
 * Works out colour, radius and blending for the atoms and bonds of the standard model from the
 * molecule, session and settings; nothing is drawn here. The helpers answer membership questions
 * and read an atom index outside an array as a no. StandardAtomLook and StandardBondLook run the
 * same sequence: base colour, residue highlight, shown local structures, two-molecule colours,
 * each step overwriting the one before. Blending is set last because it depends on the alpha of
 * the final colour. Atoms come as 0-based indices and bonds as 1-based serials, so a serial loses
 * one before it indexes an array.
 */
#include "app/SolidModelRules.h"

#include <vector>

#include "model/ConRecColumns.h"

namespace vexel {

namespace {

constexpr RGBA kYellow{1, 1, 0, 1};
constexpr RGBA kFirstMolecule{1, 0, 0, 1};
constexpr RGBA kSecondMolecule{0, 1, 0, 1};

// Both ends count, and a range whose start lies above its end holds nothing.
bool InRange(const SessionState& ss, int k, long serial) {
    return serial >= ss.LSFromAtom[k] && serial <= ss.LSToAtom[k];
}

bool Marked(const std::vector<int>& members, long index) {
    return index >= 0 && size_t(index) < members.size() && members[size_t(index)] != 0;
}

bool IsHydrogen(const Molecule& mol, long index) {
    return index >= 0 && size_t(index) < mol.AtomSymbol.size() && mol.AtomSymbol[size_t(index)] == "H";
}

// The first bonded partner of atom i (0-based): row 1 of its own ConRec column, found by its
// number (an unbonded atom before it has no column); 0 for an unbonded atom.
long FirstPartner(const Molecule& mol, size_t i) { return OwnConRecEntry(mol, static_cast<int32_t>(i + 1), 1); }

bool Shown(const SessionState& ss, int k) {
    const bool shown[4] = {ss.LSV1Shown, ss.LSV2Shown, ss.LSV3Shown, ss.LSV4Shown};
    return shown[k];
}

// Anything but fragment mode falls to the segment lists, so callers first make sure that one of
// the two modes is on.
const std::vector<int>& GroupMembers(const Molecule& mol, const SessionState& ss, int k) {
    return ss.LSByFragment ? mol.FragMem[size_t(k)] : ss.SegMem[size_t(k)];
}

const std::string* ResSeq(const Molecule& mol, long index) {
    return index >= 0 && size_t(index) < mol.PDB_ResSeq.size() ? &mol.PDB_ResSeq[size_t(index)] : nullptr;
}

bool HighlightedResidue(const StandardModelInputs& in, long index) {
    const std::string* r = ResSeq(in.mol, index);
    return r && *r == in.highlightResSeq;
}

}  // namespace

RGBA LocalStructureColour(int k) {
    static const RGBA colours[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {0.9f, 0, 0.8f, 1}};
    return colours[k & 3];
}

// The first mode that is on decides, so attached hydrogens win over fragments, and fragments over
// segments. With range 5 to 8, a hydrogen of serial 20 whose first partner is 6 belongs; a carbon
// there does not.
bool AtomInLocalStructure(const Molecule& mol, const SessionState& ss, int k, size_t i) {
    const long serial = long(i) + 1;
    if (ss.LSShowAttachedH) return InRange(ss, k, serial) || (InRange(ss, k, FirstPartner(mol, i)) && IsHydrogen(mol, long(i)));
    if (ss.LSByFragment) return Marked(mol.FragMem[size_t(k)], long(i));
    if (ss.LSBySegment) return Marked(ss.SegMem[size_t(k)], long(i));
    return InRange(ss, k, serial);
}

// In attached-hydrogen mode one end may lie outside the range, but just a2, and then it must be
// hydrogen: with range 5 to 8, bond 6-20 counts if atom 20 is "H".
bool BondInLocalStructure(const Molecule& mol, const SessionState& ss, int k, int a1, int a2) {
    if (ss.LSShowAttachedH)
        return (InRange(ss, k, a1) && InRange(ss, k, a2)) || (InRange(ss, k, a1) && IsHydrogen(mol, long(a2) - 1));
    if (ss.LSByFragment) return Marked(mol.FragMem[size_t(k)], long(a1) - 1) && Marked(mol.FragMem[size_t(k)], long(a2) - 1);
    if (ss.LSBySegment) return Marked(ss.SegMem[size_t(k)], long(a1) - 1) && Marked(ss.SegMem[size_t(k)], long(a2) - 1);
    return InRange(ss, k, a1) && InRange(ss, k, a2);
}

SolidLook StandardAtomLook(const StandardModelInputs& in, size_t i) {
    const Molecule& mol = in.mol;
    const SessionState& ss = in.session;
    SolidLook look;
    if (ss.LSTransparentUnselected)
        look.colour = in.transparentColor;
    else if (i < mol.AtomColor.size() && mol.AtomColor[i])
        look.colour = *mol.AtomColor[i];
    if (in.highlightResidue && HighlightedResidue(in, long(i))) look.colour = kYellow;
    // No early exit: where shown structures overlap, the one with the highest k gives the colour.
    for (int k = 0; k < 4; ++k)
        if (Shown(ss, k) && AtomInLocalStructure(mol, ss, k, i)) look.colour = LocalStructureColour(k);
    // The index is 0-based here: with FirstMaxAtmNum 10, index 9 is the first molecule's last atom
    // and index 10 starts the second. The bond rule compares serials, hence its ">".
    if (in.differentColours && mol.FirstMaxAtmNum > 0)
        look.colour = long(i) < mol.FirstMaxAtmNum ? kFirstMolecule : kSecondMolecule;

    const double r = i < mol.AtomRadius.size() ? mol.AtomRadius[i] : 0;
    if (!ss.LSTransparentUnselected) {
        look.radius = r;
    } else if (ss.LSByFragment || ss.LSBySegment) {
        // The atom shows only while a shown structure holds it.
        for (int k = 0; k < 4; ++k)
            if (Shown(ss, k) && Marked(GroupMembers(mol, ss, k), long(i))) look.radius = r;
    }  // by serial range the atoms show no sphere at all
    // Blending with an opaque colour changes nothing: only see-through colours are blended.
    look.blended = ss.LSTransparentUnselected && look.colour[3] < 1;
    return look;
}

SolidLook StandardBondLook(const StandardModelInputs& in, int a1, int a2) {
    const Molecule& mol = in.mol;
    const SessionState& ss = in.session;
    const double br = in.settings.BondRadius;
    SolidLook look;
    look.colour = ss.LSTransparentUnselected ? in.transparentColor : in.settings.Bond_Color;
    if (in.highlightResidue && HighlightedResidue(in, long(a1) - 1) && HighlightedResidue(in, long(a2) - 1))
        look.colour = kYellow;
    for (int k = 0; k < 4; ++k)
        if (Shown(ss, k) && BondInLocalStructure(mol, ss, k, a1, a2)) look.colour = LocalStructureColour(k);
    if (in.differentColours && mol.FirstMaxAtmNum > 0)
        look.colour = a1 > mol.FirstMaxAtmNum || a2 > mol.FirstMaxAtmNum ? kSecondMolecule : kFirstMolecule;

    // Unlike atoms, bonds keep their full radius when membership goes by serial range.
    look.radius = br;
    if (ss.LSTransparentUnselected && (ss.LSByFragment || ss.LSBySegment)) {
        // Full radius while a shown structure holds both ends, else the thinner bond.
        look.radius = br * ss.LSBondShrinkageFactor;
        for (int k = 0; k < 4; ++k) {
            const std::vector<int>& members = GroupMembers(mol, ss, k);
            if (Shown(ss, k) && Marked(members, long(a1) - 1) && Marked(members, long(a2) - 1)) look.radius = br;
        }
    }
    look.blended = ss.LSTransparentUnselected && look.colour[3] < 1;
    return look;
}

}  // namespace vexel
