#include "results/LevelReaders.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/Text.h"
#include "results/GamessOutputLoader.h"
#include "results/MarkerScan.h"
#include "results/OutputEnd.h"

namespace vexel {

namespace {

// ---- Gaussian ----

// Values on the last line of an eigenvalue block, by its length: 28 characters of label and
// 10 per value. Any other length (trailing blanks) counts as none.
int ValuesByLength(size_t length) {
    switch (length) {
        case 78: return 5;
        case 68: return 4;
        case 58: return 3;
        case 48: return 2;
        case 38: return 1;
        default: return 0;
    }
}

double EigenvalueField(const std::string& line, int j) {
    const double v = StrToFloat(Trim(Copy(line, 29 + 10 * j, 10)));
    if (!std::isfinite(v)) throw EConvertError("'" + Trim(Copy(line, 29 + 10 * j, 10)) + "' is not a valid floating point value");
    return v;
}

int FirstContaining(const TStringList& lines, int from, const char* text) {
    for (int i = std::max(from, 0); i < lines.Count(); ++i)
        if (ContainsNoCase(lines[i], text)) return i;
    return -1;
}

// The values of a block of `count` lines from `first`: 5 on each but the last, `last` on that.
void ReadBlock(const TStringList& lines, int first, int count, int last, std::vector<double>& out) {
    for (int i = 0; i < count; ++i) {
        const int n = i + 1 < count ? 5 : last;
        for (int j = 0; j < n; ++j) out.push_back(EigenvalueField(lines[first + i], j));
    }
}

// The occupied and the virtual block of one spin's summary: first lines and line counts, a
// count of 0 for a block the summary lacks.
struct SummaryBlocks {
    int occupied = -1, nO = 0, virtuals = -1, nV = 0;
};

bool IsBetaSummaryLine(const std::string& l) {
    return ContainsNoCase(l, "Beta  occ. eigenvalues") || ContainsNoCase(l, "Beta virt. eigenvalues");
}

// Whether a line is the start of a summary line of the spin, cut before its label is whole (a
// job still writing its output stops at a buffer boundary: " Alph", "  Beta vi").
bool StartsSummaryLine(const std::string& l, bool beta) {
    static constexpr std::string_view kAlpha[] = {" Alpha  occ. eigenvalues --", " Alpha virt. eigenvalues --"};
    static constexpr std::string_view kBeta[] = {"  Beta  occ. eigenvalues --", "  Beta virt. eigenvalues --"};
    if (l.empty()) return false;
    for (std::string_view whole : beta ? kBeta : kAlpha)
        if (l.size() < whole.size() && whole.substr(0, l.size()) == l) return true;
    return false;
}

// The lines from `first` on that each contain `text` (and are no beta line, for an alpha block).
int RunOf(const TStringList& lines, int first, const char* text, bool alpha) {
    int n = 0;
    while (first + n < lines.Count() && ContainsNoCase(lines[first + n], text) &&
           !(alpha && IsBetaSummaryLine(lines[first + n])))
        ++n;
    return n;
}

// The virtual block from its first line: that line and the lines directly after it that also
// hold virtual values.
void TakeVirtuals(const TStringList& lines, int first, SummaryBlocks& b) {
    b.virtuals = first;
    b.nV = 1;
    while (first + b.nV < lines.Count() && ContainsNoCase(lines[first + b.nV], "virt. eigenvalues")) ++b.nV;
}

// The alpha (or closed-shell) summary, its lines found by their labels. The search for the
// virtual line stops at a line of the other spin: a high-spin run whose alpha orbitals are all
// occupied prints the beta summary right after the alpha occupied lines, and those values are
// not alpha levels.
SummaryBlocks AlphaBlocks(const TStringList& lines, int population, const char* occupiedLabel, const char* virtualLabel) {
    SummaryBlocks b;
    const int occupied = FirstContaining(lines, population, occupiedLabel);
    if (occupied <= 0) return b;
    b.occupied = occupied;
    for (int i = occupied + 1; i < lines.Count(); ++i) {
        if (IsBetaSummaryLine(lines[i])) break;
        if (ContainsNoCase(lines[i], virtualLabel)) {
            b.nO = i - occupied;
            TakeVirtuals(lines, i, b);
            return b;
        }
    }
    // No virtual line of this spin: the occupied lines alone, with no virtual levels.
    b.nO = RunOf(lines, occupied, occupiedLabel, true);
    return b;
}

// The beta summary: its occupied block, its virtual block or both. A run without beta electrons
// prints only the virtual lines; a closed-shell output prints no beta line at all, and its
// alpha summary is read instead, saying so.
SummaryBlocks BetaBlocks(const TStringList& lines, int population, Log& log) {
    SummaryBlocks b;
    const int occupied = FirstContaining(lines, population, "Beta  occ. eigenvalues");
    const int virtuals = FirstContaining(lines, occupied >= 0 ? occupied : population, "Beta virt. eigenvalues");
    if (occupied < 0 && virtuals < 0) {
        log.Add("WARNING : No Beta MO Eigen Values found.");
        log.Add("But I try to find Alpha MO eigen values instead of Beta ones.");
        return AlphaBlocks(lines, population, "Alpha  occ. eigenvalues", "Alpha virt. eigenvalues");
    }
    if (occupied > 0) {
        b.occupied = occupied;
        b.nO = virtuals > occupied ? virtuals - occupied : RunOf(lines, occupied, "Beta  occ. eigenvalues", false);
    }
    if (virtuals > 0) TakeVirtuals(lines, virtuals, b);
    return b;
}

// The orbitals the job of the population line `population` uses, which its summary lists, one
// level each: the count of its last "NBsUse=" line above that line and after the job's
// "Entering Link 1" line; 0 when the job prints none.
int OrbitalsOfTheJob(const TStringList& lines, int population) {
    for (int i = population - 1; i >= 0; --i) {
        const std::string& l = lines[i];
        const size_t p = l.find("NBsUse=");
        if (p != std::string::npos) {
            const size_t from = l.find_first_not_of(' ', p + 7);
            const size_t to = from == std::string::npos ? from : l.find(' ', from);
            int32_t n = 0;
            return from != std::string::npos && TryStrToInt(std::string_view(l).substr(from, to - from), n) && n > 0 ? n : 0;
        }
        if (ContainsNoCase(l, "Entering Link 1")) return 0;
    }
    return 0;
}

// ---- GAMESS ----

bool Has(const LineMarks& m, int line, LM marker) { return m.Has(line, static_cast<int>(marker)); }
int Last(const LineMarks& m, LM marker) { return m.Last(static_cast<int>(marker)); }

// The integer in the 4 characters from a 1-based column.
int CountAt(std::string_view line, int column) { return StrToInt(Trim(Copy(line, column, 4))); }

std::string_view LineAt(const TextLines& lines, int i) {
    if (i < 0 || i >= lines.Count()) throw std::out_of_range("line beyond the end of the output");
    return lines[i];
}

// Step 8 with the set headers of both forms: the first energy line of the set's first block,
// -1 when the output has no orbital section.
int OrbitalSectionStart(const LineMarks& lm, LevelSpin spin, bool& setHeader, bool& mcscf,
                        Log& log) {
    const bool alpha = spin == LevelSpin::Alpha;
    const int header = std::max(Last(lm, alpha ? LM::AlphaSetStars : LM::BetaSetStars),
                                Last(lm, alpha ? LM::AlphaSetDashes : LM::BetaSetDashes));
    const auto belowHeading = [&](int heading) { return Has(lm, heading + 4, LM::Check) ? heading + 8 : heading + 4; };
    if (header >= 0) {
        setHeader = true;
        // The energies start four lines below the heading under the set header; an older
        // layout without one counts from the header itself.
        const int heading = lm.First(static_cast<int>(LM::Eigenvectors), header + 1);
        if (heading >= 0 && heading <= header + 10) return belowHeading(heading);
        if (alpha && Has(lm, header + 3, LM::Check)) return header + 7;
        return header + 3;
    }
    const int heading = std::max({Last(lm, LM::MolecularOrbitals), Last(lm, LM::Eigenvectors),
                                  Last(lm, LM::OptimizedOrbitals)});
    if (heading < 0) return -1;
    if (Has(lm, heading, LM::Mchf) || Has(lm, heading, LM::Mcscf)) {
        log.Add("*** MCSCF calculation ***");
        mcscf = true;
    }
    return belowHeading(heading);
}

// Step 9: the MCSCF state summary to the Worksheet; throws when the output ends inside it.
void EchoMcscfSummary(const TextLines& lines, const LineMarks& lm, bool gamessUS, Log& log) {
    const int first = std::max(Last(lm, LM::StateOne), Last(lm, LM::StateOneEnergy));
    if (first < 0) return;
    for (int i = first;; ++i) {
        const std::string_view l = LineAt(lines, i);
        const bool end = gamessUS ? Has(lm, i, LM::EnergyComponents) || Has(lm, i, LM::AlreadyConverged)
                                  : Has(lm, i, LM::McscfDensity) || Has(lm, i, LM::VibGroup);
        if (end) return;
        log.Add(std::string(l));
    }
}

// Step 12: the counts from the top, up to the line of the beta occupied count.
void ReadCounts(const TextLines& lines, const LineMarks& lm, bool gamessUS, GamessLevelCounts& c) {
    const int col = gamessUS ? 49 : 40;
    for (int i = 0; i < lm.Count(); ++i) {
        if (!lm.Bits(i)) continue;
        const std::string_view l = lines[i];
        if (gamessUS && Has(lm, i, LM::BasisSetShells)) {
            c.NumShell = CountAt(l, 49);
        } else if (gamessUS && Has(lm, i, LM::CartesianFunctions)) {
            c.NumBasisFunc = CountAt(l, 49);
        } else if (!gamessUS && Has(lm, i, LM::TotalShells)) {
            c.NumShell = CountAt(l, 40);
        } else if (!gamessUS && Has(lm, i, LM::TotalFunctions)) {
            c.NumBasisFunc = CountAt(l, 40);
        } else if (Has(lm, i, LM::Electrons)) {
            c.NumElectron = CountAt(l, col);
        } else if (Has(lm, i, LM::OccupiedAlpha)) {
            c.NumOccAlpha = CountAt(l, col);
        } else if (Has(lm, i, LM::OccupiedBeta)) {
            c.NumOccBeta = CountAt(l, col);
            break;
        }
    }
    if (c.EcpRemovesElectrons) c.NumElectron -= c.NumEcpElectron;
}

// A label line of a block: ten blanks, then a label starting in column 22.
bool IsLabelLine(std::string_view l) {
    if (l.size() < 22 || l.substr(0, 10).find_first_not_of(' ') != std::string_view::npos) return false;
    const char c = l[21];
    return c == 'A' || c == 'B' || c == 'E' || c == 'T' || c == 'F';
}

// Steps 13 and 14: full blocks and the size of the partial last one.
void CountBlocks(const TextLines& lines, const LineMarks& lm, int start, int& full, int& partial) {
    full = partial = 0;
    for (int i = std::max(start, 0); i < lines.Count(); ++i) {
        if (i > 0 && IsLabelLine(lines[i])) {
            switch (lines[i - 1].size()) {
                case 70: ++full; break;
                case 59: partial = 4; break;
                case 48: partial = 3; break;
                case 37: partial = 2; break;
                case 26: partial = 1; break;
                default: break;
            }
        }
        if (Has(lm, i, LM::Beta)) break;
    }
}

// The number of the first orbital printed: the first of the orbital numbers above the first
// energy line ("   14   15   16 ..." for a section that leaves out the lowest orbitals), 1 when
// that line holds no run of orbital numbers.
int FirstPrintedOrbital(const TextLines& lines, int start) {
    if (start < 1 || start > lines.Count()) return 1;
    const std::string_view l = lines[start - 1];
    int first = 0, previous = 0, count = 0;
    for (size_t i = 0; i < l.size();) {
        while (i < l.size() && l[i] == ' ') ++i;
        size_t e = i;
        while (e < l.size() && l[e] != ' ') ++e;
        if (e == i) break;
        int32_t n = 0;
        if (!TryStrToInt(l.substr(i, e - i), n) || (count > 0 && n != previous + 1)) return 1;
        if (count++ == 0) first = n;
        previous = n;
        i = e;
    }
    return count > 0 && first > 0 ? first : 1;
}

// A line of orbital numbers only (the first line of a block).
bool IsNumberLine(std::string_view l) {
    return !Trim(l).empty() && l.find_first_not_of(" 0123456789") == std::string_view::npos;
}

// Whether the file ends inside the blocks counted from the energy line `start`: the last block
// lacks its rows or the blank line that closes it, or, after blocks of five only, the file ends
// where a further block would begin or inside its first lines. A last block of fewer than five
// orbitals, or a line after the blocks that starts no block, ends the section.
bool BlocksEndWithFile(const TextLines& lines, int start, int nbf, int full, int partial) {
    const int count = lines.Count();
    const int blocks = full + (partial > 0 ? 1 : 0);
    if (blocks == 0) return start + 1 >= count;
    const int last = start + (blocks - 1) * (nbf + 4);
    if (last + nbf + 2 >= count) return true;
    if (partial > 0) return false;
    const int next = last + nbf + 3;  // the number line of a further block
    return next >= count || IsNumberLine(lines[next]) || (next == count - 1 && Trim(lines[next]).empty());
}

// Step 15: value i of a block's energy line and of its label line.
std::string Column11(std::string_view line, int i) { return Trim(Copy(line, 16 + 11 * i, 11)); }

}  // namespace

GaussianLevelRead ReadGaussianLevels(const TStringList& lines, LevelSpin spin, Log& log) {
    GaussianLevelRead r;
    // 5
    bool recognised = false;
    for (int i = 0; i < lines.Count() && !recognised; ++i) {
        const std::string& l = lines[i];
        for (const char* v : {"Gaussian 03:", "Gaussian 98:", "Gaussian 09:", "Gaussian 16:", "Gaussian 94:", "Gaussian 90:"}) {
            if (!ContainsNoCase(l, v)) continue;
            recognised = true;
            const std::string_view name = v;
            if (name == "Gaussian 09:" || name == "Gaussian 16:") r.Gaussian09Plus = true;
            if (name == "Gaussian 94:" || name == "Gaussian 90:") log.Add("### Gaussian 90 and 94 are not fully supported. ###");
            break;
        }
    }
    // 6, 7
    log.Add("parsing Gaussian output ...");
    int population = -1;
    for (int i = lines.Count() - 1; i >= 0 && population < 0; --i)
        if (ContainsNoCase(lines[i], "Population analysis using")) population = i;
    // 8
    if (!recognised || population <= 0) return r;
    r.Found = true;
    // 9, 10: the blocks of the summary.
    const SummaryBlocks b = spin == LevelSpin::Alpha ? AlphaBlocks(lines, population, "occ. eigenvalues", "virt. eigenvalues")
                                                     : BetaBlocks(lines, population, log);
    if (b.nO == 0 && b.nV == 0) {
        // A log that ends after its population heading and before any eigenvalue line, in a job
        // that did not finish, was cut there; a finished one simply prints none.
        if (!GaussianOutputEnd(lines).Normal) {
            r.Why = "##### The output ends after the population analysis of line " + IntToStr(population + 1) +
                    ", before its eigenvalues; the levels shown before are kept.";
            log.Add(r.Why);
            r.EndsInside = true;
        }
        return r;
    }
    const int lO = b.nO > 0 ? ValuesByLength(lines[b.occupied + b.nO - 1].size()) : 0;
    const int lV = b.nV > 0 ? ValuesByLength(lines[b.virtuals + b.nV - 1].size()) : 0;
    // A complete summary is followed by the rest of the population analysis: one that runs to
    // the end of the output (or to a last line cut inside the label of a further summary line)
    // was cut while it was written, and its levels are not all there.
    const int read = (b.nO > 0 ? 5 * (b.nO - 1) + lO : 0) + (b.nV > 0 ? 5 * (b.nV - 1) + lV : 0);
    const int lastLine = std::max(b.nO > 0 ? b.occupied + b.nO - 1 : -1, b.nV > 0 ? b.virtuals + b.nV - 1 : -1);
    const int first = b.nO > 0 ? b.occupied : b.virtuals;
    // (A beta window that found no beta line reads the alpha summary: a beta line cut in its
    // label is the beta summary the output ends inside.)
    const bool betaRead = IsBetaSummaryLine(lines[first]);
    if (lastLine + 1 == lines.Count() ||
        (lastLine + 2 == lines.Count() && (StartsSummaryLine(lines[lastLine + 1], betaRead) ||
                                           (spin == LevelSpin::Beta && StartsSummaryLine(lines[lastLine + 1], true))))) {
        r.Why = std::string("##### The output ends inside the ") + (betaRead ? "beta " : "") + "eigenvalue summary of line " +
                IntToStr(first + 1) + " after " + IntToStr(read) + " levels; the levels shown before are kept.";
        log.Add(r.Why);
        r.EndsInside = true;
        return r;
    }
    // A summary stopped inside the output by a line that is none of its own (a damaged or lost
    // line) lists fewer levels than the orbitals its job uses.
    const int orbitals = OrbitalsOfTheJob(lines, population);
    if (read < orbitals) {
        r.Why = std::string("##### The ") + (betaRead ? "beta " : "") + "eigenvalue summary of line " + IntToStr(first + 1) +
                " stops at line " + IntToStr(lastLine + 2) + " after " + IntToStr(read) + " of the " +
                IntToStr(orbitals) + " orbitals of its job (NBsUse); the levels shown before are kept.";
        log.Add(r.Why);
        r.EndsInside = true;
        return r;
    }
    LevelLoad load;
    load.Levels.reserve(static_cast<size_t>(5 * (b.nO + b.nV)));
    ReadBlock(lines, b.occupied, b.nO, lO, load.Levels);
    ReadBlock(lines, b.virtuals, b.nV, lV, load.Levels);
    // The described passes of neighbour exchanges give the ascending order; the values are
    // finite, so the order is total.
    std::sort(load.Levels.begin(), load.Levels.end());
    if (load.Levels.empty()) return r;
    // 11: a summary of virtual levels alone has no HOMO.
    load.Homo = b.nO > 0 ? std::clamp(5 * (b.nO - 1) + lO, 1, static_cast<int>(load.Levels.size())) : 0;
    r.Load = std::move(load);
    return r;
}

const MarkerSet& GamessLevelMarkers() {
    static const MarkerSet set({
        "**** ALPHA SET ****",
        "----- ALPHA SET -----",
        "**** BETA SET ****",
        "----- BETA SET -----",
        "          MOLECULAR ORBITALS",
        "          EIGENVECTORS",
        "OPTIMIZED ORBITALS",
        "MCHF",
        "MCSCF",
        "STATE #    1",
        "STATE   1  ENERGY",
        "ENERGY COMPONENTS",
        "THE INITIAL GEOMETRY IS ALREADY CONVERGED",
        "properties for the MCSCF density",
        "$VIB",
        "THE ECP RUN REMOVES",
        "TOTAL NUMBER OF BASIS SET SHELLS",
        "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS",
        "TOTAL NUMBER OF SHELLS",
        "TOTAL NUMBER OF BASIS FUNCTIONS",
        "NUMBER OF ELECTRONS",
        "NUMBER OF OCCUPIED ORBITALS (ALPHA)",
        "NUMBER OF OCCUPIED ORBITALS (BETA )",
        "BETA",
        "CHECK",
    });
    return set;
}

GamessLevelRead ReadGamessLevels(const TextLines& lines, const OutputMarks& marks, const LineMarks& lm, LevelSpin spin,
                                 int numMO, bool isUHF, Log& log) {
    using End = GamessLevelRead::End;
    GamessLevelRead r;
    try {
        // 6
        const bool gamess = marks.First(GM::ExecPcGamess) >= 0 || marks.First(GM::ExecGamess) >= 0 ||
                            marks.First(GM::ExecFirefly) >= 0;
        // 7: a GAMESS (US) output shorter than 37 lines is not read.
        const GamessProgram program = GamessProgramOf(lines);
        if (program == GamessProgram::GamessUS && lines.Count() < 37) return r;
        r.IsGamessUSOutput = IsGamessUSProgram(program);
        log.Add(GamessProgramLine(program, "*** Perhaps, WinGamess Output***"));
        // 8, 9
        bool mcscf = false;
        const int start = OrbitalSectionStart(lm, spin, r.SetHeaderFound, mcscf, log);
        if (mcscf) EchoMcscfSummary(lines, lm, r.IsGamessUSOutput, log);
        // 10
        if (!gamess) log.Add("Warning: Loaded file is not a GAMESS Output!");
        if (start < 0) log.Add("Warning: There is no MO data!");
        if (!gamess || start < 0) {
            r.Ended = !gamess && start < 0 ? End::NotGamessNoMOData : !gamess ? End::NotGamess : End::NoMOData;
            return r;
        }
        // 11
        GamessLevelCounts& c = r.Counts;
        const int ecp = lm.First(static_cast<int>(LM::EcpRemoves));
        if (ecp >= 0) {
            c.EcpRemovesElectrons = true;
            c.NumEcpElectron = CountAt(lines[ecp], 22);
            if (spin == LevelSpin::Alpha)
                log.Add("The ECP run removes " + IntToStr(c.NumEcpElectron) + " electrons.");
        }
        // 12
        ReadCounts(lines, lm, r.IsGamessUSOutput, c);
        // 13, 14
        int full = 0, partial = 0;
        CountBlocks(lines, lm, start, full, partial);
        log.Add("The first eigen value is found at line " + IntToStr(start + 1));
        // 15
        std::vector<std::string> energies, labels;
        const auto readBlock = [&](int b, int count) {
            const int at = start + b * (c.NumBasisFunc + 4);
            const std::string_view e = LineAt(lines, at), l = LineAt(lines, at + 1);
            for (int i = 0; i < count; ++i) {
                energies.push_back(Column11(e, i));
                labels.push_back(Column11(l, i));
            }
        };
        // A section that runs into the end of the file gives a part of the levels: the window
        // keeps the levels it shows.
        if (BlocksEndWithFile(lines, start, c.NumBasisFunc, full, partial)) {
            log.Add("##### The orbital energies from line " + IntToStr(start + 1) + " end with the file after " +
                    IntToStr(5 * full + partial) + " orbitals (the output counts " + IntToStr(c.NumBasisFunc) +
                    " basis functions); the previous levels are kept.");
            r.Ended = End::Cut;
            return r;
        }
        for (int b = 0; b < full; ++b) readBlock(b, 5);
        if (partial > 0) readBlock(full, partial);
        // 16
        const int read = static_cast<int>(energies.size());
        const bool uhf = isUHF || r.SetHeaderFound;
        int dummies = 0;
        if (uhf && read < 2 * numMO) {
            dummies = 2 * numMO - read;
            log.Add("The number of Molecular Orbitals in output file is");
            log.Add("less than (Basis Functions * 2). ");
        } else if (!uhf && read < numMO) {
            dummies = numMO - read;
            log.Add("The number of Molecular Orbitals in output file is");
            log.Add("less than that of Basis Functions. ");
        }
        if (dummies > 0) log.Add(IntToStr(dummies) + " dummy values (0.0000) are added to MO Energy List.");
        energies.insert(energies.end(), static_cast<size_t>(dummies), "0.0000");
        labels.insert(labels.end(), static_cast<size_t>(dummies), "---");
        // 17
        r.Energies.reserve(energies.size());
        for (const std::string& e : energies) r.Energies.push_back(StrToFloat(e));
        r.Symmetries = std::move(labels);
        // 18
        if (r.Energies.empty()) {
            log.Add("Warning: There is no MO data!");
            r.Ended = End::NoMOData;
            return r;
        }
        // 19
        if (read == 0) return r;
        r.Load.Levels.assign(r.Energies.begin(), r.Energies.begin() + read);
        // 20: the occupied orbitals the core potential leaves, counted from the first orbital
        // printed. A HOMO outside the printed levels gets no mark: a limit to the levels read
        // would mark another orbital as the HOMO.
        const int n = read;
        int h = spin == LevelSpin::Alpha ? c.NumOccAlpha : c.NumOccBeta;
        if (c.EcpRemovesElectrons) {
            const int e = c.NumEcpElectron;
            h -= e % 2 == 0 ? e / 2 : spin == LevelSpin::Alpha ? (e + 1) / 2 : (e - 1) / 2;
        }
        h -= FirstPrintedOrbital(lines, start) - 1;
        r.Load.Homo = h >= 1 && h <= n ? h : 0;
        r.Ended = End::Loaded;
    } catch (const std::exception&) {
        // The read ends where the error arose, without a message; nothing of it is kept.
        r = GamessLevelRead{};
    }
    return r;
}

}  // namespace vexel
