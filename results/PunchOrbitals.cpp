#include "results/PunchOrbitals.h"

#include <algorithm>
#include <optional>

#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/CompanionOutputReaders.h"
#include "results/GamessAtomLabel.h"
#include "results/MarkerScan.h"
#include "results/OutputOrbitals.h"
#include "results/PunchVecGroup.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

int FirstLineWith(const TStringList& lines, const char* marker, int from = 0) {
    for (int i = from < 0 ? 0 : from; i < lines.Count(); ++i)
        if (ContainsNoCase(lines[i], marker)) return i;
    return -1;
}

int LastLineWith(const TStringList& lines, const char* marker) {
    for (int i = lines.Count() - 1; i >= 0; --i)
        if (ContainsNoCase(lines[i], marker)) return i;
    return -1;
}

const std::string& LineOrEmpty(const TStringList& lines, int i) {
    static const std::string empty;
    return i >= 0 && i < lines.Count() ? lines[i] : empty;
}

// Where the atom lines come from, and so how their columns are read.
enum class AtomLayout { Result, Bohr, Data };

RoadAtom AtomOf(const std::string& l, AtomLayout layout) {
    switch (layout) {
        case AtomLayout::Result:
            return {GamessRowLabel(l, 2, 3, 16), StrToFloat(Field(l, 17, 31)), StrToFloat(Field(l, 32, 46)),
                    StrToFloat(Field(l, 47, 61))};
        case AtomLayout::Bohr:
            return {GamessRowLabel(l, 1, 3, 16), StrToFloat(Field(l, 17, 33)) * kBohrToAngstrom,
                    StrToFloat(Field(l, 37, 53)) * kBohrToAngstrom, StrToFloat(Field(l, 57, 73)) * kBohrToAngstrom};
        case AtomLayout::Data: break;
    }
    return {GamessRowLabel(l, 1, 2, 15), StrToFloat(Field(l, 16, 33)), StrToFloat(Field(l, 34, 51)), StrToFloat(Field(l, 52, 69))};
}

// The title of the $VEC group at line v: the comment lines punched right above it (they begin
// in column 1; the lines of a group and its $END begin with a blank), at most three.
std::vector<std::string> VecGroupTitle(const TStringList& punch, int v) {
    std::vector<std::string> title;
    for (int i = v - 1; i >= 0 && i >= v - 3; --i) {
        const std::string& l = punch[i];
        if (l.empty() || static_cast<unsigned char>(l[0]) <= ' ' || l.find('$') != std::string::npos) break;
        title.insert(title.begin(), Trim(l));
    }
    return title;
}

bool NamesNaturalOrbitals(const std::vector<std::string>& title) {
    for (const std::string& l : title)
        if (ContainsNoCase(l, "NATURAL ORBITALS")) return true;
    return false;
}

std::string TitleText(const std::vector<std::string>& title) {
    return title.empty() ? std::string("(no title)") : title.front();
}

// The coefficients of each orbital of the group lines [first, end), in order: an orbital starts
// where the number changes or the line count starts again, as the group reader takes them.
// The scan stops at a line that is no coefficient line (the group reader names it).
std::vector<int> OrbitalLengths(const TStringList& lines, int first, int end) {
    std::vector<int> lengths;
    int label = -1, previousLineNo = 0;
    for (int i = std::max(first, 0); i < end && i < lines.Count(); ++i) {
        const std::string t = TrimRight(lines[i]);
        if (t.empty()) continue;
        int l = 0, lineNo = 0;
        if (t.size() <= 5 || !TryStrToInt(Trim(t.substr(0, 2)), l) || !TryStrToInt(Trim(t.substr(2, 3)), lineNo)) break;
        if (lengths.empty() || l != label || lineNo <= previousLineNo) lengths.push_back(0);
        label = l;
        previousLineNo = lineNo;
        lengths.back() += static_cast<int>((t.size() - 5 + 14) / 15);
    }
    return lengths;
}

// The basis-function count of the output read beside the punch file, 0 when it gives none (a
// last line the file ends inside gives no whole count).
int CompanionBasisCount(const GamessResults& g) {
    if (!g.CompanionOutputRead) return 0;
    const TextLines& lines = g.GamessOutLines;
    for (int i = 0; i < lines.WholeLineCount(); ++i) {
        const std::string_view l = lines[i];
        if (!ContainsNoCase(l, "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS") &&
            !ContainsNoCase(l, "TOTAL NUMBER OF BASIS FUNCTIONS"))
            continue;
        const size_t eq = l.find('=');
        int n = 0;
        if (eq == std::string_view::npos) return 0;
        const std::string t = Trim(l.substr(eq + 1));
        return TryStrToInt(t.substr(0, t.find(' ')), n) && n > 0 ? n : 0;
    }
    return 0;
}

// A group is read whole: its first orbital gives the basis size, so that orbital must be whole
// too. It is measured against the output beside the punch file, and against where the next
// orbital starts (the only measure when no output lies beside it); a group that runs into the
// end of the file without its $END holds a part of the orbitals. "" when the group may be read.
std::string CutGroupProblem(const TStringList& punch, int S, int E, int basisCount) {
    const std::vector<int> lengths = OrbitalLengths(punch, S + 1, E < 0 ? punch.Count() : E);
    if (lengths.empty()) return {};
    const std::string group = "The $VEC group of line " + IntToStr(S + 1);
    if (basisCount > 0 && lengths[0] != basisCount) {
        if (E < 0 && lengths.size() == 1 && lengths[0] < basisCount)
            return group + " ends with the file inside its first orbital, after " + IntToStr(lengths[0]) + " of its " +
                   IntToStr(basisCount) + " coefficients.";
        return group + " holds " + IntToStr(lengths[0]) + " coefficients in its first orbital, but the output counts " +
               IntToStr(basisCount) + " basis functions.";
    }
    if (E >= 0) return {};
    if (basisCount <= 0 && lengths.size() == 1)
        return group + " ends with the file inside its first orbital (no $END line), after " + IntToStr(lengths[0]) +
               " coefficients.";
    const int n = basisCount > 0 ? basisCount : lengths[0];
    size_t whole = 0;
    while (whole < lengths.size() && lengths[whole] == n) ++whole;
    // The last orbital's last line may itself be cut short: it is whole only with a line after it.
    if (whole == lengths.size() && whole > 0) --whole;
    return group + " ends with the file (no $END line) after " + IntToStr(static_cast<int64_t>(whole)) +
           " whole orbitals of " + IntToStr(n) + " coefficients.";
}

bool AcceptedBasis(const std::string& basis) {
    return basis == "STO3" || basis == "PM3" || basis == "AM1" || basis == "MNDO" || basis == "MINI";
}

}  // namespace

bool PunchBasisKeyword(const TStringList& punch, bool cubeReader, std::string& basis) {
    const int D = FirstLineWith(punch, "$DATA");
    if (D < 0) return false;
    const std::string& group = LineOrEmpty(punch, D + 2);
    const bool c1 = ContainsNoCase(group, "C1") || (!cubeReader && ContainsNoCase(group, "CI"));
    const std::string& l = LineOrEmpty(punch, c1 ? D + 4 : D + 5);
    // NGAUSS stands in column 12 of the punched basis line, so the wider field is read for
    // both readers (columns 9-11 alone would always be blank).
    const std::string gauss = Field(l, 9, 16);
    basis = Field(l, 4, 7) + (gauss == "0" ? std::string() : gauss);
    return true;
}

std::string BasisSetLogLine(const std::string& basis) {
    const bool digit = basis.size() >= 4 && basis.back() >= '0' && basis.back() <= '9';
    const std::string n = digit ? std::string(1, basis.back()) : std::string();
    if (basis.size() == 4 && basis.compare(0, 3, "STO") == 0 && n >= "2" && n <= "6") return "BasisSet : STO-" + n + "G";
    if (basis == "N213" || basis == "N214" || basis == "N216") return "BasisSet : " + n + "-21G";
    if (basis == "N314" || basis == "N315" || basis == "N316") return "BasisSet : " + n + "-31G";
    if (basis.size() == 5 && basis.compare(0, 4, "N311") == 0 && n >= "2" && n <= "6") return "BasisSet : " + n + "-311G";
    return "BasisSet : " + basis;
}

TStringList PunchBasisAtomList(const TStringList& punch) {
    TStringList list;
    const int D = FirstLineWith(punch, "$DATA");
    if (D < 0) return list;
    const std::string& group = LineOrEmpty(punch, D + 2);
    const int first = ContainsNoCase(group, "C1") || ContainsNoCase(group, "CI") ? D + 3 : D + 4;
    const int end = FirstLineWith(punch, "$END", first);
    TStringList labels;
    for (int i = first; i < (end < 0 ? punch.Count() : end); ++i) {
        // Atom lines only: their basis lines and the blank lines between begin with a blank.
        if (Field(punch[i], 1, 2).empty()) continue;
        labels.Add(GamessRowLabel(punch[i], 1, 2, 15));
    }
    labels.Sort();
    for (const std::string& l : labels)
        if (list.IndexOf(l) < 0) list.Add(l);
    list.Sort();
    return list;
}

bool BuildPunchModel(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The punch and its output are one load with the road's: it is decided here, once the atoms
    // of either were read, before the model changes.
    PendingLoad load(ctx);
    Molecule& mol = ctx.mol;
    GamessResults& g = rc.gamess();
    const TStringList& punch = g.PunchLines;
    // 4
    const int R = LastLineWith(punch, "RESULTS FROM SUCCESSFUL");
    // 5: the atoms of the corresponding output, when there is one.
    mol.FileBuffer.Clear();
    if (!ParseGamessOutput4Geometry(rc)) {
        // Its last line says where the output's block stops.
        load.Refuse(ctx.log.Entries().back());
        return false;
    }
    const bool fromOutput = !mol.FileBuffer.Empty();
    // 6: the punch file's own geometry block.
    std::vector<int> block;
    if (R >= 0) {
        bool ended = false;
        for (int i = R + 5; i < punch.Count() && !ended; ++i) {
            ended = i > R + 5 && (punch[i].find('$') != std::string::npos || punch[i].find("---") != std::string::npos);
            if (!ended) block.push_back(i);
        }
        // A result block that the punch file ends inside is a run still writing it: none of its
        // atoms are taken.
        if (!ended && !fromOutput) {
            load.Refuse("##### The punch file ends inside its result block of line " + IntToStr(R + 1) +
                        "; the model is not changed.");
            return false;
        }
    } else {
        int D = -1, E = -1;
        for (int i = 0; i < punch.Count() && E < 0; ++i) {
            if (ContainsNoCase(punch[i], "$DATA"))
                D = i;
            else if (ContainsNoCase(punch[i], "$END"))
                E = i;
        }
        if (E < 0) {
            load.Refuse("Warning: Loaded file does not contain MO data!");
            return false;
        }
        for (int i = D + 3; D >= 0 && i < E; ++i)
            if (!punch[i].empty() && punch[i][0] != ' ') block.push_back(i);
    }
    // 7, 8: the output's lines are read in the layout of the block they come from (its
    // Angstrom block is written like the punch file's result block).
    std::vector<RoadAtom> atoms;
    if (fromOutput) {
        const AtomLayout layout = g.GamessGeomInBohr ? AtomLayout::Bohr : AtomLayout::Result;
        for (const std::string& l : mol.FileBuffer)
            if (!Trim(l).empty()) atoms.push_back(AtomOf(l, layout));
    } else {
        for (int i : block) {
            if (Trim(punch[i]).empty()) continue;
            mol.FileBuffer.Add(punch[i]);
            atoms.push_back(AtomOf(punch[i], R >= 0 ? AtomLayout::Result : AtomLayout::Data));
        }
    }
    if (atoms.empty()) {
        // Nothing to build: the model stays, and so does the caption that names its file.
        load.Refuse("MaxAtmNum = 0 : There is no atom.");
        return false;
    }
    std::string problem;
    if (!RoadAtomsFit(atoms, problem)) throw EConvertError(problem);
    load.Take();
    mol.PdbBuffer.Clear();
    AppendRoadStructure(atoms, ctx.settings, mol.PdbBuffer);
    // 9
    if (!BuildRoadModel(ctx, "MaxAtmNum = 0 : There is no atom.")) return false;
    ctx.session.HasGamessPreciseCoords = false;
    mol.HasInputCoords = false;
    return true;
}

bool ParseGamessPunch4MO(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    GamessResults& g = rc.gamess();
    OrbitalSet& o = rc.results.orbitals;
    const TStringList& punch = g.PunchLines;
    // 1
    std::string basis;
    if (!PunchBasisKeyword(punch, false, basis)) {
        ctx.log.Add("##### The punch file has no $DATA group; its orbitals are not read.");
        EmptyOrbitals(o);
        ctx.menu.MolecularOrbitalViewer1.Enabled = false;
        return false;
    }
    ctx.log.Add(BasisSetLogLine(basis));
    // 2
    TStringList atomList = PunchBasisAtomList(punch);
    // 3
    if (!AcceptedBasis(basis) || g.HasPolarOrDiffuse) {
        ctx.log.Add("Sorry.  MO Lobes can be calculated only for");
        ctx.log.Add("MNDO, AM1, PM3, STO-3G and MINI basis sets");
        ctx.log.Add("with no polarization or diffuse function.");
        // The orbitals held before belong to another model: the set follows the new one.
        EmptyOrbitals(o);
        o.BasisSet = basis;
        o.BasisAtomList = std::move(atomList);
        ctx.menu.MolecularOrbitalViewer1.Enabled = false;
        return false;
    }
    // 4 to 9: the last group, unless it holds natural orbitals (of an MP2 or CIS run, punched
    // after the SCF orbitals): they carry no orbital energies, and those of the output belong
    // to the SCF orbitals, so the last group of other orbitals is read where there is one.
    const int last = LastLineWith(punch, "$VEC");
    int S = last;
    bool natural = false;
    if (last >= 0 && NamesNaturalOrbitals(VecGroupTitle(punch, last))) {
        ctx.log.Add("*** The last $VEC group (line " + IntToStr(last + 1) + ", " +
                    TitleText(VecGroupTitle(punch, last)) + ") holds natural orbitals. ***");
        S = -1;
        for (int i = last - 1; i >= 0 && S < 0; --i)
            if (ContainsNoCase(punch[i], "$VEC") && !NamesNaturalOrbitals(VecGroupTitle(punch, i))) S = i;
        if (S < 0) {
            S = last;
            natural = true;
            ctx.log.Add("*** The punch file holds no other orbitals: the natural orbitals are shown, without "
                        "orbital energies and HOMO. ***");
        }
    }
    if (S >= 0)
        ctx.log.Add("$VEC group read : line " + IntToStr(S + 1) + ", " + TitleText(VecGroupTitle(punch, S)));
    const int E = S < 0 ? -1 : FirstLineWith(punch, "$END", S + 1);
    VecGroupOrbitals vec;
    std::string problem = S < 0 ? std::string("The punch file has no $VEC group.")
                                : CutGroupProblem(punch, S, E, CompanionBasisCount(g));
    if (!problem.empty() || !ReadVecGroup(punch, S + 1, E < 0 ? punch.Count() : E, vec, problem)) {
        ctx.log.Add("##### " + problem);
        // The model is the punch file's already: no orbitals of the molecule before stay with it.
        ctx.log.Add("##### The orbitals are not read; the orbital set is emptied.");
        EmptyOrbitals(o);
        ctx.menu.MolecularOrbitalViewer1.Enabled = false;
        return false;
    }
    if (vec.IsUHF) ctx.log.Add("***** UHF calculation *****");
    if (vec.Padded) ctx.log.Add("Dummy MO vectors are added to $VEC.");
    o.BasisSet = basis;
    o.BasisAtomList = std::move(atomList);
    o.NumMO = vec.NumMO;
    o.IsUHF = vec.IsUHF;
    o.MOCoef = std::move(vec.MOCoef);
    o.MopacMOSet = false;
    o.NaturalOrbitals = natural;
    KeepOrbitalGeometry(o, {});
    // Energies come only with the output read next; those held now are of another set.
    o.MoleculeAtoms.clear();
    g.PunchLines.Clear();
    // 10
    ctx.log.Add("Extraction of $VEC : Done");
    MenuState& m = ctx.menu;
    m.MolecularOrbitalViewer1.Enabled = true;
    m.NormalModeViewer1.Enabled = false;
    m.ElDensandElPot1.Enabled = false;
    m.IRCDataViewer1.Enabled = false;
    m.CUBEMOViewer1.Enabled = false;
    m.ADMPBOMDTrajectoryViewer1.Enabled = false;
    return true;
}

void LoadNewGAMESSPunchpunforMolecularOrbitals1Click(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    GamessResults& g = rc.gamess();
    // The punch and the output beside it are one load, decided once the atoms were read.
    std::optional<PendingLoad> pending(std::in_place, ctx);
    PendingLoad& load = *pending;
    load.Keep(rc.results);
    try {
        // 1
        mol.CurrentFileName = AskOpenFileName(ctx, "Load new GAMESS Punch File for Molecular Orbitals",
                                              ctx.settings.CurrDirGamess, kPunchFileFilter);
        const std::string name = mol.CurrentFileName;
        if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("GAMESS Punch: " + name);
        // 2
        if (!FileExists(name)) {
            if (!name.empty()) load.Refuse("Warning: File does not exist : GAMESS Punch for MO");
        } else {
            // 3
            SetCaptionFromFileName(ctx, name);
            ctx.log.Add("----------New GAMESS Punch for Molecular Orbitals---------");
            g.PunchLines.Clear();
            if (!g.PunchLines.TryLoadFromFile(name)) throw EFOpenError("The punch file cannot be read.");
            if (LastLineWith(g.PunchLines, "$VEC") < 0) {
                load.Refuse("Warning: Loaded file does not contain MO data!");
            } else if (BuildPunchModel(rc)) {
                ctx.session.PunchFromFile = true;
                // 10
                if (ParseGamessPunch4MO(rc)) {
                    ParseGamessOutput4Energy(rc);
                    // The output's orbital energies are those of its SCF orbitals.
                    OrbitalSet& o = rc.results.orbitals;
                    if (o.NaturalOrbitals) {
                        o.MOEnergy.clear();
                        o.MOSymmetry.clear();
                    }
                }
            }
        }
    } catch (const Exception& e) {
        load.Refuse(std::string("##### The punch file cannot be loaded: ") + e.what());
    }
    // The load closes before the closing step, which runs whether it was taken or refused.
    pending.reset();
    // 11
    FinishRoad(ctx);
}

}  // namespace vexel
