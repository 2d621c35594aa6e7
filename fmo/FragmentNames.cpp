// Fragment names: from a residue sequence file, the residues of the peptide cut, or the
// fragment's composition.
#include <string>
#include <unordered_map>

#include "fmo/FragmentDefinition.h"

namespace vexel {

namespace {

// Maps each text to its lowest index; emplace ignores later duplicates. Lookups by std::to_string
// match only serials written without blanks or leading zeros.
std::unordered_map<std::string, int> FirstIndex(const TStringList& l) {
    std::unordered_map<std::string, int> m;
    for (int i = 0; i < l.Count(); ++i) m.emplace(l[i], i);
    return m;
}

// An index outside the list gives a shared empty string, so tables of unequal length can be read
// side by side. The result is a reference and must not outlive the list.
template <class T>
const std::string& At(const T& list, int i) {
    static const std::string kNone;
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : kNone;
}

// A fragment without a slot reads as one with no members, so it ends up with a numbered fallback
// name.
const std::vector<int32_t>& Slot(const Molecule& mol, int i) {
    static const std::vector<int32_t> kNone;
    return static_cast<size_t>(i) < mol.FMO_Frag.size() ? mol.FMO_Frag[static_cast<size_t>(i)] : kNone;
}

// The names of a loaded residue sequence file. Its tables stay in the FMO state (the model's
// per-atom residue tables are not touched); too short a table is lengthened here only.
void NamesFromResidueSequence(const Molecule& mol, const FmoState& fmo, std::vector<std::string>& names,
                              const std::string& sep, Log& log) {
    std::vector<std::string> resName = fmo.RsqResName, resSeq = fmo.RsqResSeq;
    const int n = static_cast<int>(names.size());
    const int m = static_cast<int>(resName.size());
    const std::string counts = "Number of Fragments(" + std::to_string(n) + ") ";
    const std::string length = " Length(PDB_ResName)(" + std::to_string(m) + ")";
    if (n == m) {
        log.Add(counts + "=" + length);
    } else if (n < m) {
        log.Add(counts + "<" + length);
    } else {
        log.Add(counts + ">" + length);
        log.Add("filling dummy data ...");
        // The padding gives every fragment index an entry, so a key atom listed past the end of
        // the loaded names yields "XXX" and "0".
        resName.resize(static_cast<size_t>(n), "XXX");
        if (resSeq.size() < static_cast<size_t>(n)) resSeq.resize(static_cast<size_t>(n), "0");
    }
    // The index of a key atom in RsqKeyAtom selects its name and number: key 3 with "GLY" and "12"
    // gives "GLY-12" when sep is "-". If a fragment holds several key atoms, the last one in
    // member order decides.
    const auto key = FirstIndex(fmo.RsqKeyAtom);
    for (int f = 0; f < n; ++f)
        for (int32_t s : Slot(mol, f))
            if (const auto k = key.find(std::to_string(s)); k != key.end())
                names[static_cast<size_t>(f)] = At(resName, k->second) + sep + At(resSeq, k->second);
    // Counts only the fragments still unnamed, so the first of them is "Frag1" wherever it stands.
    int c = 0;
    for (std::string& name : names)
        if (name.empty()) name = "Frag" + std::to_string(++c);
}

// firstResidue: three-letter names by the first residue alone ("Gly-12"), one-letter names run
// together ("G12AS"); otherwise every residue joined by sep ("Ala-5-Gly").
void NamesFromResidues(const Molecule& mol, const FmoState& fmo, std::vector<std::string>& names,
                       const std::string& sep, bool firstResidue = false, bool oneLetter = false) {
    // An atom's index in AlphaC is also the index of its residue in ResidueList; the number shown
    // is that index plus one, not a number from the structure file.
    const auto alpha = FirstIndex(fmo.AlphaC);
    const std::vector<std::string>& residues = fmo.ResidueList.Lines();
    for (size_t f = 0; f < names.size(); ++f) {
        std::string& name = names[f];
        for (int32_t s : Slot(mol, static_cast<int>(f))) {
            const auto k = alpha.find(std::to_string(s));
            if (k == alpha.end()) continue;
            if (firstResidue) {
                // For one-letter residues G, A, S at indices 11 to 13, the first gives "G12" and
                // the others add "A" and "S", making "G12AS". With three-letter names, later
                // residues are ignored.
                if (name.empty()) name = At(residues, k->second) + (oneLetter ? "" : "-") + std::to_string(k->second + 1);
                else if (oneLetter) name += At(residues, k->second);
            } else if (name.empty()) {
                name = At(residues, k->second) + sep + std::to_string(k->second + 1);
            } else {
                // Only the first residue carries a number; later ones add their name alone.
                name += sep + At(residues, k->second);
            }
        }
    }
    // Fragments without an alpha carbon are named by composition, with separate counters so that
    // waters and other fragments are each numbered from 1.
    int water = 0, other = 0;
    for (size_t f = 0; f < names.size(); ++f) {
        if (!names[f].empty()) continue;
        int h = 0, o = 0;
        for (int32_t s : Slot(mol, static_cast<int>(f))) {
            const std::string& sym = SymbolOf(mol, s);
            h += sym == "H";
            o += sym == "O";
        }
        names[f] = (h == 2 && o == 1) ? "HOH" + std::to_string(++water) : "Frag" + std::to_string(++other);
    }
}

}  // namespace

// Elongation takes precedence over a loaded residue sequence, and that over the residues of the
// cut. Reads FMO_Frag, so the members must have been found already.
void NameFragments(FmoFragmentation& f, const FragmentationLists& work, int count, Log& log) {
    FmoState& fmo = f.fmo;
    std::vector<std::string> names(static_cast<size_t>(std::max(count, 0)));
    // A conventional peptide cut writes "Ala5" where other cuts write "Ala-5".
    const std::string sep = fmo.ConventionalPeptideCut ? "" : "-";
    if (work.Elongation)
        NamesFromResidues(f.mol, FmoState{}, names, sep);  // no residues: "HOH" + n and "Frag" + n
    else if (work.RsqLoaded)
        NamesFromResidueSequence(f.mol, fmo, names, sep, log);
    else
        NamesFromResidues(f.mol, fmo, names, sep, FmoVersionRow(work.Generation).FirstResidueNames, work.OneLetterCode);
    if (!work.Elongation && FmoVersionRow(work.Generation).LogsPresetNameCount) {
        log.Add("preFMO_FragName : " + std::to_string(fmo.preFMO_FragName.size()));
        log.Add("   FMO_FragName : " + std::to_string(names.size()));
    }
    // Preset names replace the computed ones only as a complete set; with a different count they
    // could not be matched to fragments by index. The counts above are logged before this choice.
    if (fmo.preFMO_FragName.size() == names.size()) names = fmo.preFMO_FragName;
    fmo.FMO_FragName = std::move(names);
}

}  // namespace vexel
