#include "model/GamessInputReader.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/DistanceBonds.h"
#include "model/Elements.h"
#include "model/LoadServices.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbExtraction.h"
#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "model/StructureText.h"
#include "model/Tokenizer.h"
#include "model/UndoAndReset.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

using Options = SessionState::GamessOptionValues;

struct Keyword {
    const char* Text;
    std::string Options::*Global;  // null: the value goes to InputDfttyp
};

// Tested in this order on every line before $DATA; a later line overrides an earlier one.
const Keyword kKeywords[] = {
    {"ICHARG=", &Options::icharg}, {"MULT=", &Options::mult},     {"SCFTYP=", &Options::scftyp},
    {"RUNTYP=", &Options::runtyp}, {"DFTTYP=", nullptr},          {"GUESS=", &Options::guess},
    {"GBASIS=", &Options::gbasis}, {"NGAUSS=", &Options::ngauss}, {"NDFUNC=", &Options::ndfunc},
    {"NPFUNC=", &Options::npfunc}, {"NFFUNC=", &Options::nffunc}, {"DIFFSP=", &Options::diffsp},
    {"DIFFS=", &Options::diffs},   {"OPTTOL=1.0E-", &Options::opttol},
};

// The GAMESS conversion of Bohr to Angstrom.
constexpr double kBohrInAngstrom = 0.52917721092;

const char* const kInternalCoordinates = "Internal Coordinate System?";

bool Contains(const std::string& upperLine, const char* upperText) {
    return upperLine.find(upperText) != std::string::npos;
}

// The text after the keyword (found without regard to case) up to the next blank.
std::string ValueAfter(const std::string& line, const std::string& upperLine, const std::string& keyword) {
    const size_t at = upperLine.find(keyword);
    if (at == std::string::npos) return {};
    const size_t start = at + keyword.size();
    const size_t end = line.find(' ', start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Steps 4 to 6: the option keywords up to the first $DATA line, which also gives the point group.
// Returns whether UNITS=BOHR was found among them.
bool ReadOptions(ModelContext& ctx) {
    SessionState& s = ctx.session;
    const TStringList& lines = s.FmoInputLines;
    s.GamessInputOptions = Options{};
    s.GamessInputOptionsRead = true;
    bool bohr = false;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& line = lines[i];
        const std::string upper = UpperCase(line);
        for (const Keyword& k : kKeywords) {
            const std::string value = ValueAfter(line, upper, k.Text);
            if (value.empty()) continue;
            if (k.Global) s.GamessInputOptions.*k.Global = value;
            else s.InputDfttyp = value;
        }
        const std::string units = ValueAfter(line, upper, "UNITS=");
        if (!units.empty()) bohr = UpperCase(units).rfind("BOHR", 0) == 0;
        if (Contains(upper, "$DATA")) {
            if (i + 2 < lines.Count()) {
                const std::string symmetry = Trim(lines[i + 2]);
                const size_t blank = symmetry.find(' ');
                const std::string group = symmetry.substr(0, blank);
                const std::string naxis = blank == std::string::npos ? std::string() : Trim(symmetry.substr(blank));
                if (!group.empty()) s.InputPointGroup = group;
                if (!naxis.empty()) s.InputNaxis = naxis;
            }
            break;
        }
    }
    return bohr;
}

enum class GroupKind { Fmo, C1, Symmetry };

struct AtomGroup {
    GroupKind Kind = GroupKind::C1;
    int First = 0, Last = -1;  // the atom lines, inclusive
};

// Step 7: the atom group and its end line; false when there is none.
bool FindAtomGroup(const TStringList& lines, AtomGroup& group) {
    int start = -1;
    for (int i = 0; i < lines.Count() && start < 0; ++i)
        if (Contains(UpperCase(lines[i]), "$FMOXYZ")) {
            start = i;
            group.Kind = GroupKind::Fmo;
        }
    if (start < 0) {
        for (int i = 0; i < lines.Count() && start < 0; ++i)
            if (Contains(UpperCase(lines[i]), "$DATA")) start = i;
        if (start < 0) return false;
        const bool c1 = start + 2 < lines.Count() && Contains(UpperCase(lines[start + 2]), "C1");
        group.Kind = c1 ? GroupKind::C1 : GroupKind::Symmetry;
    }
    if (start == 0) return false;
    int end = -1;
    for (int i = start; i < lines.Count() && end < 0; ++i)
        if (Contains(UpperCase(lines[i]), "$END")) end = i;
    if (end < 0) return false;
    group.First = start + (group.Kind == GroupKind::Fmo ? 1 : group.Kind == GroupKind::C1 ? 3 : 4);
    group.Last = end - 1;
    return true;
}

// The atom lines of the group: every line, or, for a $DATA group with its basis written in line,
// the first line of each block (the atom line before its shells; blank lines part the blocks).
std::vector<int> AtomLines(const TStringList& lines, const AtomGroup& group, bool blocks) {
    std::vector<int> atoms;
    bool blockStart = true;
    for (int i = group.First; i <= group.Last; ++i) {
        const bool blank = Trim(lines[i]).empty();
        if (!blocks || (blockStart && !blank)) atoms.push_back(i);
        if (blocks) blockStart = blank;
    }
    return atoms;
}

void TokenizeAtomLines(const TStringList& lines, const AtomGroup& group, bool blocks, TStringList& tokens) {
    tokens.Clear();
    for (int i : AtomLines(lines, group, blocks)) Tokenizer(Trim(lines[i]), tokens);
}

// Whether the tokens read as atoms of five: label, charge, and three numbers.
bool CartesianTokens(const TStringList& tokens) {
    if (tokens.Count() == 0 || tokens.Count() % 5 != 0) return false;
    double value = 0;
    for (int k = 0; k + 4 < tokens.Count(); k += 5)
        for (int c = 2; c <= 4; ++c)
            if (!TryStrToFloat(tokens[k + c], value)) return false;
    return true;
}

// The element of an atom: its nuclear charge when the second token is a number, else the token.
std::string ElementOf(const std::string& token) {
    double charge = 0;
    if (!TryStrToFloat(token, charge)) return token;
    if (!std::isfinite(charge) || std::fabs(charge) > 1000) return "X";
    return AtomicNumberToAtomName(static_cast<int>(Round(charge)));
}

// The atoms of the tokens, five per atom; false with the Worksheet line when one cannot be loaded.
bool AtomsOfTokens(const TStringList& tokens, bool bohr, std::vector<BondAtom>& atoms, std::string& problem) {
    const int n = tokens.Count() / 5;
    atoms.assign(static_cast<size_t>(n), BondAtom{});
    for (int k = 0; k < n; ++k) {
        BondAtom& a = atoms[static_cast<size_t>(k)];
        a.Symbol = ElementOf(tokens[5 * k + 1]);
        if (!TryStrToFloat(tokens[5 * k + 2], a.X) || !TryStrToFloat(tokens[5 * k + 3], a.Y) ||
            !TryStrToFloat(tokens[5 * k + 4], a.Z)) {
            problem = kInternalCoordinates;
            return false;
        }
        if (bohr) {
            a.X *= kBohrInAngstrom;
            a.Y *= kBohrInAngstrom;
            a.Z *= kBohrInAngstrom;
        }
    }
    // What the structure text cannot hold in its columns is refused, not shifted.
    if (n > kMaxShortLineAtoms) {
        problem = "Warning: The GAMESS input has more than " + IntToStr(kMaxShortLineAtoms) + " atoms.";
        return false;
    }
    for (int k = 0; k < n; ++k) {
        const BondAtom& a = atoms[static_cast<size_t>(k)];
        if (a.Symbol.size() > 3 || !FitsShortAtomLine(k + 1, a.X, a.Y, a.Z)) {
            problem = "Warning: Atom #" + IntToStr(k + 1) +
                      " of the GAMESS input has an element longer than 3 characters or a coordinate beyond -999.999 to 9999.999.";
            return false;
        }
    }
    return true;
}

void ReportNoAtoms(ModelContext& ctx, const std::string& why) {
    ctx.log.Add("Warning: No atom was loaded from the GAMESS input: " + why);
}

// Step 11: the load ending, with everything the previous model carried dropped.
void RunGamessLoadEnding(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    ctx.session.SmallDistanceFound = false;
    ResetForNewStructure(ctx);
    ExtractPDBdata(ctx);
    mol.MaxAtmNum = mol.NumATOM + mol.NumHETATM + mol.NumTER;
    mol.MaxBond = 4 * mol.MaxAtmNum;
    // Set before the build, so that the centring of phase 1 moves the exact coordinates with
    // the atoms.
    mol.HasInputCoords = true;
    if (mol.MaxAtmNum == 0) {
        ctx.log.Add("MaxAtmNum = 0 ");
        mol.HasInputCoords = false;  // exact coordinates of no atom
        return;
    }
    CloseLSV(ctx);
    ResetArrays(mol, ctx.menu);
    try {
        BuildStructureFromText(ctx);
    } catch (const EConvertError&) {
        ctx.log.Add(kInternalCoordinates);
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        mol.HasInputCoords = false;
        return;
    } catch (...) {
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        mol.HasInputCoords = false;
        throw;
    }
    ResetProperties(ctx);
    ResetEditButtons(ctx);
    ctx.menu.AlignFourAtoms1.Checked = false;
    ctx.menu.Save.Enabled = false;
    ResetEarlierResults(ctx);
    mol.HasInputCoords = true;  // the reset drops the exact coordinates of other readers
}

// Steps 3 to 11 for a file that could be read.
void LoadGamessLines(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    const bool bohr = ReadOptions(ctx);

    AtomGroup group;
    if (!FindAtomGroup(s.FmoInputLines, group)) {
        ReportNoAtoms(ctx, "there is no $DATA or $FMOXYZ group with an $END line.");
        return;
    }
    if (group.Kind == GroupKind::Fmo) ctx.log.Add("*** Gamess FMO input ***");
    else if (group.Kind == GroupKind::C1) ctx.log.Add("*** Gamess input ***");
    else ctx.log.Add("*** Gamess symmetry input ***");

    s.TokenList.Clear();
    TokenizeAtomLines(s.FmoInputLines, group, false, s.TokenList);
    // Atoms with their basis in line: the tokens of every line do not read as atoms, those of the
    // first line of each block may.
    if (group.Kind != GroupKind::Fmo && !CartesianTokens(s.TokenList)) {
        TStringList blockTokens;
        TokenizeAtomLines(s.FmoInputLines, group, true, blockTokens);
        if (CartesianTokens(blockTokens)) s.TokenList = std::move(blockTokens);
    }
    s.FmoXyzTokens.Clear();
    if (s.TokenList.Count() == 0 || s.TokenList.Count() % 5 != 0) {
        ReportNoAtoms(ctx, "its atom lines are not Cartesian (label, charge, x, y, z).");
        return;
    }

    // The atoms are made whole first, so a failure leaves the previous model and its exact
    // coordinates as they were.
    std::vector<BondAtom> atoms;
    std::string problem;
    if (!AtomsOfTokens(s.TokenList, bohr, atoms, problem)) {
        ctx.log.Add(problem);
        return;
    }
    s.FmoXyzTokens.Assign(s.TokenList);
    if (bohr) ctx.log.Add("UNITS=BOHR: coordinates converted to Angstrom.");
    mol.InputX.resize(atoms.size());
    mol.InputY.resize(atoms.size());
    mol.InputZ.resize(atoms.size());
    mol.PdbBuffer.Clear();
    for (size_t k = 0; k < atoms.size(); ++k) {
        const BondAtom& a = atoms[k];
        mol.InputX[k] = a.X;
        mol.InputY[k] = a.Y;
        mol.InputZ[k] = a.Z;
        mol.PdbBuffer.Add(ShortAtomLine(static_cast<int>(k) + 1, a.Symbol, a.X, a.Y, a.Z));
    }
    AppendDistanceBondConect(atoms, ctx.settings, mol.PdbBuffer);
    RunGamessLoadEnding(ctx);
}

}  // namespace

void LoadNewGAMESSInput1Click(ModelContext& ctx) {
    ctx.mol.CurrentFileName = AskOpenFileName(ctx, "Load GAMESS input file", ctx.settings.CurrDirGamess,
                                              kOpenDialog1Filter, kOpenFilterGamessInput);
    LoadGamessInput(ctx);
}

void LoadGamessInput(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    s.KeepGamessInputSymmetry = true;
    const std::string previousName = mol.CaptionFileName;
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("GAMESS Input: " + name);

    if (!FileExists(name)) {
        if (!name.empty()) {
            ctx.log.Add("Warning: File does not exist : GAMESS Input");
            CaptionBackTo(ctx, previousName);
        }
    } else {
        // Save would write the model over this file: it is disabled whether or not the load succeeds.
        ctx.menu.Save.Enabled = false;
        TStringList lines;
        const bool readable = lines.TryLoadFromFile(name);
        if (!readable) {
            ctx.log.Add("Warning: File cannot be read : GAMESS Input");
            CaptionBackTo(ctx, previousName);
        } else {
            SetCaptionFromFileName(ctx, name);
            ctx.log.Add("---New GAMESS Input for Cartesian Coordinate---");
            s.FmoInputLines = std::move(lines);
            LoadGamessLines(ctx);
        }
    }
    s.DialogDirChanged = true;
    CheckExternalPrograms(ctx);
}

void ApplyGamessInputOptions(SessionState& session, Settings& settings) {
    if (session.RestartDropped) {
        session.RestartDropped = false;
        settings.irest = "0";
    }
    if (!session.GamessInputOptionsRead) return;
    session.GamessInputOptionsRead = false;
    const Options& o = session.GamessInputOptions;
    settings.icharg = o.icharg;
    settings.mult = o.mult;
    settings.scftyp = o.scftyp;
    settings.runtyp = o.runtyp;
    settings.dfttyp = o.dfttyp;
    settings.guess = o.guess;
    settings.gbasis = o.gbasis;
    settings.ngauss = o.ngauss;
    settings.ndfunc = o.ndfunc;
    settings.npfunc = o.npfunc;
    settings.nffunc = o.nffunc;
    settings.diffsp = o.diffsp;
    settings.diffs = o.diffs;
    settings.opttol = o.opttol;
}

}  // namespace vexel
