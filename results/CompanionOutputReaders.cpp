#include "results/CompanionOutputReaders.h"

#include <algorithm>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GamessOutputLoader.h"
#include "results/GamessStepReader.h"
#include "results/MarkerScan.h"
#include "results/OutputEnd.h"

namespace vexel {

namespace {

// Common start: the ".out" name, the verbose line, the file read and marked. False when the
// file is missing. The geometry routine notes what it found for the energy routine that follows
// it on the same road: a missing output is reported once.
enum class CompanionRoutine { Geometry, Energy };

bool OpenCompanion(ResultsContext& rc, bool& gamess, CompanionRoutine routine) {
    ModelContext& ctx = rc.model;
    GamessResults& g = rc.gamess();
    ctx.mol.CurrentFileName = ChangeFileExt(ctx.mol.CurrentFileName, ".out");
    const std::string& name = ctx.mol.CurrentFileName;
    const bool told = routine == CompanionRoutine::Energy && !name.empty() && g.CompanionOutputMissing == name;
    g.CompanionOutputRead = false;
    g.CompanionOutputMissing.clear();
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("GAMESS Output: " + name);
    if (!FileExists(name)) {
        if (!name.empty() && !told) ctx.log.Add("Warning: The corresponding GAMESS Output does not exist.");
        if (routine == CompanionRoutine::Geometry) g.CompanionOutputMissing = name;
        return false;
    }
    g.CompanionOutputRead = ReadGamessOutLines(g, name);
    gamess = false;
    for (int i = 0; i < g.Marks.Count() && !gamess; ++i)
        gamess = g.Marks.Has(i, GM::ExecPcGamess) || g.Marks.Has(i, GM::ExecGamess) || g.Marks.Has(i, GM::ExecFirefly);
    return true;
}

bool IsDashes(std::string_view line) {
    const std::string t = Trim(line);
    if (t.size() < 5) return false;
    for (char c : t)
        if (c != '-') return false;
    return true;
}

// An orbital-section heading: one of the titles, with its dashed underline.
bool IsOrbitalHeading(const TextLines& lines, int i) {
    std::string_view l = lines[i];
    if (!(ContainsNoCase(l, "MOLECULAR ORBITALS") || ContainsNoCase(l, "          EIGENVECTORS") ||
          ContainsNoCase(l, "OPTIMIZED ORBITALS")))
        return false;
    return i + 1 < lines.Count() && IsDashes(lines[i + 1]);
}

bool IsLabelLine(std::string_view l) {
    if (l.size() < 22) return false;
    for (int c = 0; c < 10; ++c)
        if (l[static_cast<size_t>(c)] != ' ') return false;
    const char k = l[21];
    return k == 'A' || k == 'B' || k == 'E' || k == 'T' || k == 'F';
}

int OrbitalsOfLength(size_t length) {
    switch (length) {
        case 70: return 5;
        case 59: return 4;
        case 48: return 3;
        case 37: return 2;
        case 26: return 1;
        default: return 0;
    }
}

// The energies and labels of one set, block by block from the energy line E: each block is
// an energy line with its label line below, NumBasisFunc + 4 lines apart; a block of fewer
// than five orbitals is the last, and so is any line that names the beta set. True when the
// file ends where a further block would stand (or with its label line): the set is cut.
bool ReadOrbitalSet(const TextLines& lines, int E, int nbf, std::vector<std::string>& energies,
                    std::vector<std::string>& labels) {
    if (E < 0 || nbf <= 0) return false;
    for (int e = E;; e += nbf + 4) {
        if (e + 1 >= lines.Count() - 1) return true;
        if (ContainsNoCase(lines[e], "BETA") || !IsLabelLine(lines[e + 1])) break;
        const int count = OrbitalsOfLength(lines[e].size());
        if (count == 0) break;
        for (int c = 0; c < count; ++c) {
            energies.push_back(Trim(Copy(lines[e], 16 + 11 * c, 11)));
            labels.push_back(Trim(Copy(lines[e + 1], 16 + 11 * c, 11)));
        }
        if (count < 5) break;
    }
    return false;
}

// The heading of the section before line `before`, -1 when none.
int HeadingBefore(const TextLines& lines, int before) {
    for (int i = std::min(before, lines.Count()) - 1; i >= 0; --i)
        if (IsOrbitalHeading(lines, i)) return i;
    return -1;
}

// The line among the few above `line` (the spin-set line of an EIGENVECTORS section stands two
// or three lines above its heading) that holds the text; -1 when none.
int LineAbove(const TextLines& lines, int line, const char* text) {
    for (int i = std::min(line, lines.Count()) - 1; i >= 0 && i >= line - 5; --i)
        if (ContainsNoCase(lines[i], text)) return i;
    return -1;
}

void ReadCounts(ResultsContext& rc) {
    const TextLines& lines = rc.gamess().GamessOutLines;
    OrbitalSet& o = rc.results.orbitals;
    const bool us = rc.gamess().IsGamessUSOutput;
    for (std::string_view l : lines)
        if (ContainsNoCase(l, "THE ECP RUN REMOVES")) {
            o.EcpRemovesElectrons = true;
            o.NumEcpElectron = StrToInt(Field(l, 22, 25));
            break;
        }
    const int a = us ? 49 : 40, b = us ? 52 : 43;
    const char* shells = us ? "TOTAL NUMBER OF BASIS SET SHELLS" : "TOTAL NUMBER OF SHELLS";
    const char* functions = us ? "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS" : "TOTAL NUMBER OF BASIS FUNCTIONS";
    // A last line the file ends inside holds no whole count (" ... FUNCTIONS =   6" of 60): it is
    // taken as not printed, as by an output cut before it.
    for (int i = 0; i < lines.WholeLineCount(); ++i) {
        const std::string_view l = lines[i];
        if (ContainsNoCase(l, shells)) {
            o.NumShell = StrToInt(Field(l, a, b));
        } else if (ContainsNoCase(l, functions)) {
            o.NumBasisFunc = StrToInt(Field(l, a, b));
        } else if (ContainsNoCase(l, "NUMBER OF ELECTRONS")) {
            o.NumElectron = StrToInt(Field(l, a, b));
        } else if (ContainsNoCase(l, "NUMBER OF OCCUPIED ORBITALS (ALPHA)")) {
            o.NumOccAlpha = StrToInt(Field(l, a, b));
        } else if (ContainsNoCase(l, "NUMBER OF OCCUPIED ORBITALS (BETA )")) {
            o.NumOccBeta = StrToInt(Field(l, a, b));
            break;
        }
    }
    if (o.EcpRemovesElectrons) o.NumElectron -= o.NumEcpElectron;
}

}  // namespace

bool ParseGamessOutput4Geometry(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    GamessResults& g = rc.gamess();
    bool gamess = false;
    try {
        if (!OpenCompanion(rc, gamess, CompanionRoutine::Geometry)) return true;
        const TextLines& lines = g.GamessOutLines;
        const OutputMarks& marks = g.Marks;
        // 1
        g.GamessGeomInBohr = false;
        g.HasPolarOrDiffuse = false;
        const int b = marks.First(GM::BasisOptions);
        if (b >= 0) {
            auto flags = [&](int i) {
                if (i >= lines.Count()) return false;
                return lines[i].find_first_of("123Tt") != std::string::npos;
            };
            if (flags(b + 3) || flags(b + 4)) {
                g.HasPolarOrDiffuse = true;
                ctx.log.Add("*** There is polarization or diffuse function.");
            }
        }
        // 2
        const int failed = marks.Last(GM::FailureToLocate);
        if (failed >= 0) ctx.log.Add(std::string(lines[failed]));
        // 3
        int heading = marks.Last(GM::CoordinatesOf), start = -1;
        if (heading >= 0) {
            start = heading + 3;
        } else {
            heading = marks.First(GM::Bohr);
            if (heading >= 0) {
                start = heading + 2;
                g.GamessGeomInBohr = true;
            }
        }
        // 4, 5; a block that the output ends inside (its closing empty line missing) is a job
        // still writing it: none of its atoms are taken, as from an output without a block.
        if (gamess && heading >= 0 && failed < 0) {
            TStringList block;
            int end = start;
            for (; end < lines.Count(); ++end) {
                if (end > start && lines[end].empty()) break;
                block.Add(std::string(lines[end]));
            }
            if (end < lines.Count()) {
                // A block of every atom that stops short of the atoms the output measures it by
                // holds a damaged line: the output is refused.
                int before = -1;
                BlockLayout layout = BlockLayout::Bohr;
                if (!g.GamessGeomInBohr) {
                    before = heading > 0 ? marks.Last(GM::AllAtomsAre, heading - 1) : -1;
                    layout = BlockLayout::Angstrom;
                }
                const bool measured = g.GamessGeomInBohr || marks.Has(heading, GM::AllAtomsAre);
                const int expected =
                    measured ? GeometryBlockMeasure(lines, marks, before >= 0 ? before + 3 : -1, layout) : -1;
                // The atom rows, and the empty line where the block stops (its first row, blank,
                // is taken in with the rows below it).
                int atoms = 0, stop = end;
                for (int i = start; i < end; ++i)
                    if (Trim(lines[i]).empty())
                        stop = std::min(stop, i);
                    else
                        ++atoms;
                if (atoms < expected) {
                    ctx.log.Add("##### The geometry block of line " + IntToStr(heading + 1) +
                                " of the output stops at the empty line " + IntToStr(stop + 1) + " with " +
                                IntToStr(atoms) + " of its " + IntToStr(expected) + " atoms; the model is not changed.");
                    return false;
                }
                for (const std::string& l : block) ctx.mol.FileBuffer.Add(l);
                return true;
            }
            const int whole = block.Count() - (lines.EndsInsideALine() && !block.Empty() ? 1 : 0);
            ctx.log.Add("##### The output ends inside its geometry block of line " + IntToStr(heading + 1) + " after " +
                        IntToStr(whole) + (whole == 1 ? " atom" : " atoms") + "; the block is not read.");
            return true;
        }
        if (!gamess) ctx.log.Add("Warning: Loaded file is not a GAMESS Output!");
        if (heading < 0) {
            ctx.log.Add("Reading the corresponding GAMESS Output");
            ctx.log.Add("to get Molecular Geometry.");
            ctx.log.Add("Warning: There is no geometry data!");
        }
    } catch (const Exception&) {
        // An error ends the routine; what was set before stays.
    }
    return true;
}

void ParseGamessOutput4Energy(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    GamessResults& g = rc.gamess();
    OrbitalSet& o = rc.results.orbitals;
    o.MOEnergy.clear();
    o.MOSymmetry.clear();
    o.NumBasisFunc = o.NumElectron = o.NumOccAlpha = o.NumOccBeta = o.NumEcpElectron = 0;
    o.EcpRemovesElectrons = false;
    o.MOSectionFound = false;
    bool gamess = false;
    try {
        if (!OpenCompanion(rc, gamess, CompanionRoutine::Energy)) return;
        const TextLines& lines = g.GamessOutLines;
        // 1
        SetProgramVariant(rc);
        // 2, 3: the section, and for UHF its two sets.
        int alphaE = -1, betaE = -1;
        bool mcscf = false;
        int H = -1, section = -1;  // the last heading; that of the first set read
        for (int i = lines.Count() - 1; i >= 0 && H < 0; --i)
            if (IsOrbitalHeading(lines, i)) H = i;
        if (H >= 0) {
            o.MOSectionFound = true;
            section = H;
            if (ContainsNoCase(lines[H], "MCHF") || ContainsNoCase(lines[H], "MCSCF")) {
                mcscf = true;
                ctx.log.Add("*** MCSCF calculation ***");
            }
            // The sets of the last section only: an EIGENVECTORS section of each spin, headed by its
            // set line a few lines above (earlier SCF cycles print such pairs too), or one
            // MOLECULAR ORBITALS title with the sets under it.
            const int betaLine = LineAbove(lines, H, "----- BETA SET -----");
            const int ha = betaLine >= 0 ? HeadingBefore(lines, betaLine) : -1;
            const int alphaLine = ha >= 0 ? LineAbove(lines, ha, "----- ALPHA SET -----") : -1;
            if (o.IsUHF && alphaLine >= 0 && betaLine >= 0) {
                alphaE = ha + 4;
                betaE = H + 4;
                section = ha;
            } else if (o.IsUHF && LineAbove(lines, H + 6, "**** ALPHA SET") > H) {
                alphaE = H + 6;
                for (int i = lines.Count() - 1; i > H; --i)
                    if (ContainsNoCase(lines[i], "**** BETA SET")) {
                        betaE = i + 3;
                        break;
                    }
            } else {
                alphaE = H + 4;
            }
        }
        // 4
        if (mcscf) {
            int s = -1;
            for (int i = lines.Count() - 1; i >= 0 && s < 0; --i)
                if (ContainsNoCase(lines[i], "STATE #    1") || ContainsNoCase(lines[i], "STATE   1  ENERGY")) s = i;
            for (int i = s; s >= 0 && i < lines.Count(); ++i) {
                std::string_view l = lines[i];
                if (g.IsGamessUSOutput ? (ContainsNoCase(l, "ENERGY COMPONENTS") ||
                                          ContainsNoCase(l, "THE INITIAL GEOMETRY IS ALREADY CONVERGED"))
                                       : (ContainsNoCase(l, "properties for the MCSCF density") ||
                                          ContainsNoCase(l, "$VIB")))
                    break;
                ctx.log.Add(std::string(l));
            }
        }
        // 5; the energies are read only from a section, but an output without one (a job cut
        // before it prints its orbitals) still pads the punch orbitals' energies.
        if (gamess) {
            ReadCounts(rc);
            std::vector<std::string> energies, labels;
            if (o.MOSectionFound) {
                bool cut = ReadOrbitalSet(lines, alphaE, o.NumBasisFunc, energies, labels);
                if (o.IsUHF && betaE >= 0) cut = ReadOrbitalSet(lines, betaE, o.NumBasisFunc, energies, labels) || cut;
                if (cut)
                    ctx.log.Add("##### The orbital section of line " + IntToStr(H + 1) +
                                " of the output ends with the file after " +
                                IntToStr(static_cast<int64_t>(energies.size())) +
                                " orbital energies; the energies after them are not read.");
            }
            std::vector<double> values;
            for (const std::string& e : energies) values.push_back(StrToFloat(e));
            const size_t wanted = static_cast<size_t>(std::max(0, o.IsUHF ? 2 * o.NumMO : o.NumMO));
            if (values.size() < wanted) {
                const size_t m = wanted - values.size();
                ctx.log.Add("The number of Molecular Orbitals in output file is");
                ctx.log.Add(o.IsUHF ? "less than (Basis Functions * 2). " : "less than that of Basis Functions. ");
                ctx.log.Add(IntToStr(static_cast<int64_t>(m)) + " dummy values (0.0000) are added to MO Energy List.");
                values.resize(wanted, 0.0);
                labels.resize(wanted, "---");
            }
            // The energies of an earlier section than the punch file's orbitals, or none at all.
            NoteUnfinishedOutput(GamessOutputEnd(g.Marks),
                                 section < 0 ? std::string("no orbital section was found in it")
                                             : "the orbital energies are those of its orbital section of line " +
                                                   IntToStr(section + 1),
                                 ctx.log);
            o.MOEnergy = std::move(values);
            o.MOSymmetry = std::move(labels);
            // The punch file's molecule, which its reader has just made the model.
            o.MoleculeAtoms = ModelAtomSites(ctx.mol);
        } else {
            ctx.log.Add("Warning: Loaded file is not a GAMESS Output!");
            if (!o.MOSectionFound) {
                ctx.log.Add("Reading the corresponding GAMESS Output");
                ctx.log.Add("to get Molecular Orbital energy.");
                ctx.log.Add("Warning: There is no MO data!");
            }
        }
    } catch (const Exception&) {
        // An error ends the routine; what was set before stays.
    }
}

}  // namespace vexel
