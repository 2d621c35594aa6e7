/*
 * Helpers that turn eigenvector blocks already located in a MOPAC output into a finished orbital
 * set. The upper functions only scan text or size arrays: they find the alpha and beta headings,
 * tell labelled rows from numeric ones, and pull charge and method out of one job's lines.
 * AcceptMopacOrbitals ties them together: it takes the last job, completes the caller's set from
 * it and from the current model, then moves the set into the shared results. NoMopacOrbitals is
 * the other ending, and a bad charge leads there as well.
 */
#include "results/MopacOrbitalSetup.h"

#include <algorithm>

#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/MopacAtomNames.h"

namespace vexel {

bool IsMopacUhfOutput(const TStringList& lines, int from) {
    for (int i = std::max(from, 0); i < lines.Count(); ++i)
        if (ContainsNoCase(lines[i], "ALPHA EIGENVECTORS")) return true;
    return false;
}

bool FindUhfSections(const TStringList& lines, int& alpha, int& beta, Log& log) {
    alpha = beta = -1;
    // Searching from the end makes the last heading win, and the index test in the loop condition
    // stops at that hit. The logged positions are these 0-based indices.
    for (int i = lines.Count() - 1; i >= 0 && alpha < 0; --i)
        if (ContainsNoCase(lines[i], "ALPHA EIGENVECTORS")) alpha = i;
    for (int i = lines.Count() - 1; i >= 0 && beta < 0; --i)
        if (ContainsNoCase(lines[i], "BETA EIGENVECTORS")) beta = i;
    // The outputs may already hold one index when this returns false, so callers must go by the
    // result.
    if (beta < 0 || alpha < 0 || alpha > beta) return false;
    log.Add("Alpha Eigenvectors : Line " + IntToStr(alpha));
    log.Add(" Beta Eigenvectors : Line " + IntToStr(beta));
    return true;
}

void SizeOrbitalRows(OrbitalSet& set, int aos, const std::string& label) {
    // NumMO and IsUHF must be set before the call: 6 orbitals give 6 rows, or 12 for UHF.
    const size_t rows = static_cast<size_t>(set.IsUHF ? 2 * set.NumMO : set.NumMO);
    set.MOCoef.assign(rows, std::vector<double>(static_cast<size_t>(aos), 0.0));
    set.MOEnergy.assign(rows, 0.0);
    set.MOSymmetry.assign(rows, label);
}

bool HasAoLabel(std::string_view row) {
    size_t i = 0;
    while (i < row.size() && row[i] == ' ') ++i;
    // An empty or all-blank row carries no label; leaving here also keeps row[i] below within
    // bounds.
    if (i == row.size()) return false;
    const char c = row[i];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool ReadMopacCharge(const TStringList& lines, const MopacJob& job, int32_t& charge) {
    charge = 0;
    for (int i = std::max(job.Begin, 0); i < job.End && i < lines.Count(); ++i) {
        const std::string& l = lines[i];
        const int p = Pos("CHARGE=", UpperCase(l));
        if (p == 0) continue;
        // Pos counts from 1, and the keyword has 7 characters. For " CHARGE=-1 PM6" p is 2, k is
        // 8, and e stops at 10, which leaves "-1".
        size_t k = static_cast<size_t>(p - 1) + 7, e = k;
        if (e < l.size() && (l[e] == '+' || l[e] == '-')) ++e;
        while (e < l.size() && l[e] >= '0' && l[e] <= '9') ++e;
        // The first keyword decides, even when its number is unusable; later lines are not tried.
        return TryStrToInt(std::string_view(l).substr(k, e - k), charge);
    }
    return true;
}

std::string MopacMethodOf(const TStringList& lines, const MopacJob& job) {
    for (int i = std::max(job.Begin, 0); i < job.End && i < lines.Count(); ++i) {
        const std::string& l = lines[i];
        // "PM7 CALCULATION RESULTS", or "AM1 CALCULATION" above the final results.
        const std::string t = UpperCase(Trim(l));
        const size_t blank = t.find(' ');
        if (blank == std::string::npos) continue;
        const std::string rest = t.substr(blank + 1);
        if (rest != "CALCULATION" && rest != "CALCULATION RESULTS") continue;
        // "PM6-D3H4" is cut at the hyphen to "PM6". Without a hyphen find gives npos, so min falls
        // back to the blank.
        const std::string method = t.substr(0, std::min(blank, t.find('-')));
        for (const char* known : {"AM1", "MNDO", "PM3", "PM6"})
            if (method == known) return method;
        // A heading such as "PM7 CALCULATION RESULTS" ends the search here with the substitute.
        return "PM3";
    }
    return "PM3";
}

TStringList MopacBasisAtoms(const Molecule& mol) {
    std::vector<std::string> symbols;
    for (int i = 0; i < mol.MaxAtmNum && i < static_cast<int>(mol.AtomSymbol.size()); ++i) {
        const std::string& s = mol.AtomSymbol[static_cast<size_t>(i)];
        if (std::none_of(symbols.begin(), symbols.end(), [&](const std::string& t) { return SameText(s, t); }))
            symbols.push_back(s);
    }
    std::stable_sort(symbols.begin(), symbols.end(),
                     [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    TStringList list;
    for (std::string& s : symbols) list.Add(std::move(s));
    return list;
}

void AcceptMopacOrbitals(ResultsContext& rc, OrbitalSet set) {
    ModelContext& ctx = rc.model;
    MopacResults& mr = rc.results.mopac;
    Log& log = ctx.log;
    // The orbitals are the last job's: so are the charge and method that complete them.
    const MopacJob job = MopacLastJob(mr.MopacOutLines);
    int32_t charge = 0;
    // Tested before the charge, the scratch list or the orbital set is changed, so a failure
    // leaves all three as they were.
    if (!ReadMopacCharge(mr.MopacOutLines, job, charge)) {
        NoMopacOrbitals(rc, "### The charge after \"CHARGE=\" is no integer.");
        return;
    }
    log.Add("");
    log.Add("Molecular Orbitals from #" + IntToStr(set.MopacFirstMO) + " to #" + IntToStr(set.MopacLastMO) +
            " have been found.");
    if (set.IsUHF) log.Add("Beta orbitals of UHF calculation have also been read.");
    log.Add("Use $VEC/Molecular Orbital Viewer to visualize them.");
    mr.MopacCharge = charge;
    if (charge != 0) log.Add("CHARGE= " + IntToStr(charge));
    // The symbols of the model, one per atom, as the readers leave them for the scratch list.
    ctx.mol.FileBuffer2.Clear();
    for (int i = 0; i < ctx.mol.MaxAtmNum && i < static_cast<int>(ctx.mol.AtomSymbol.size()); ++i)
        ctx.mol.FileBuffer2.Add(ctx.mol.AtomSymbol[static_cast<size_t>(i)]);
    set.BasisAtomList = MopacBasisAtoms(ctx.mol);
    set.NumElectron = RecognizeMopacAtomName(ctx.mol, charge, mr.MopacUnrecognizedAtom, log);
    set.BasisSet = MopacMethodOf(mr.MopacOutLines, job);
    set.MopacMOSet = true;
    set.NaturalOrbitals = false;
    RecordOrbitalMolecule(set, ctx.mol);
    rc.results.orbitals = std::move(set);
    // An unrecognised atom leaves the item in its present state; the set has been stored either
    // way.
    if (!mr.MopacUnrecognizedAtom) ctx.menu.MolecularOrbitalViewer1.Enabled = true;
}

void NoMopacOrbitals(ResultsContext& rc, const std::string& problem) {
    Log& log = rc.log();
    if (!problem.empty()) log.Add(problem);
    log.Add("");
    log.Add("*** No Molecular Orbital or Fail to Read ***");
    log.Add("*** In the latter case, try to load the MOPAC output.");
    rc.model.menu.MolecularOrbitalViewer1.Enabled = false;
}

}  // namespace vexel
