#include "model/FreeXyzFiles.h"

#include <algorithm>

#include <cmath>
#include <vector>

#include "model/CoordinateFileSteps.h"
#include "model/DistanceBonds.h"
#include "model/LoadServices.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "model/SaveDialogFilter.h"
#include "model/StructureText.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

const char* const kNotFreeXyz = "Warning: Loaded file is not a free format xyz file!";

// The shortest atom line: a one-letter name and three one-digit coordinates.
constexpr size_t kShortestAtomLine = 7;

enum class XyzOutcome { Accepted, NotAtomLine, NotNumber, Unloadable };

struct XyzRead {
    XyzOutcome Outcome = XyzOutcome::Accepted;
    std::vector<BondAtom> Atoms;
    std::string Detail;  // the Worksheet line that says what failed
};

bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The name, x and y run to the next blank, blanks between fields are skipped, and z is the rest;
// a field that would run past the end of the line, a rest with a blank or an empty field fail.
bool SplitAtomLine(const std::string& line, std::string fields[4]) {
    size_t p = line.find(' ');
    if (p == std::string::npos) return false;
    fields[0] = line.substr(0, p);
    for (int k = 1; k <= 2; ++k) {
        p = line.find_first_not_of(' ', p);
        if (p == std::string::npos) return false;
        const size_t end = line.find(' ', p);
        if (end == std::string::npos) return false;
        fields[k] = line.substr(p, end - p);
        p = end;
    }
    p = line.find_first_not_of(' ', p);
    if (p == std::string::npos) return false;
    fields[3] = Trim(line.substr(p));
    if (fields[3].find(' ') != std::string::npos) return false;
    for (int k = 0; k < 4; ++k)
        if (fields[k].empty()) return false;
    return true;
}

std::string LineNumberText(size_t index) { return "line " + IntToStr(static_cast<int64_t>(index) + 1); }

// The lines as read, every one trimmed; the atoms of the file, or why there are none.
XyzRead ReadFreeXyz(TStringList& lines) {
    XyzRead read;
    for (std::string& line : lines) line = Trim(line);
    if (lines.Empty()) {
        read.Outcome = XyzOutcome::NotNumber;
        read.Detail = "The file is empty.";
        return read;
    }
    // A first line shorter than an atom line is the count; so is a longer one of digits only,
    // which the writer gives for a million atoms or more.
    size_t first = 0;
    const std::string& head = lines[0];
    if (head.size() < kShortestAtomLine || AllDigits(head)) {
        int32_t n = 0;
        if (!TryStrToInt(head, n)) {
            read.Outcome = XyzOutcome::NotNumber;
            read.Detail = "The count line \"" + head + "\" is not a number.";
            return read;
        }
        const int64_t count = lines.Count();
        if (count == int64_t{n} + 2) first = 2;
        else if (count == int64_t{n} + 1) first = 1;
    }
    const size_t total = static_cast<size_t>(lines.Count());
    read.Atoms.reserve(total - first);
    std::string fields[4];
    for (size_t i = first; i < total; ++i) {
        const std::string& line = lines[static_cast<int>(i)];
        if (!SplitAtomLine(line, fields)) {
            read.Outcome = XyzOutcome::NotAtomLine;
            read.Detail = "The " + LineNumberText(i) + " is not an atom line: \"" + line + "\"";
            return read;
        }
        BondAtom atom;
        atom.Symbol = fields[0];
        if (!TryStrToFloat(fields[1], atom.X) || !TryStrToFloat(fields[2], atom.Y) ||
            !TryStrToFloat(fields[3], atom.Z)) {
            read.Outcome = XyzOutcome::NotNumber;
            read.Detail = "A coordinate of the " + LineNumberText(i) + " is not a number: \"" + line + "\"";
            return read;
        }
        read.Atoms.push_back(std::move(atom));
    }
    // Atoms the structure text cannot hold in its columns are refused, not shifted.
    if (read.Atoms.size() > static_cast<size_t>(kMaxShortLineAtoms)) {
        read.Outcome = XyzOutcome::Unloadable;
        read.Detail = "The file has more than " + IntToStr(kMaxShortLineAtoms) + " atoms.";
        return read;
    }
    for (size_t i = 0; i < read.Atoms.size(); ++i) {
        const BondAtom& a = read.Atoms[i];
        if (a.Symbol.size() > 3) {
            read.Outcome = XyzOutcome::Unloadable;
            read.Detail = "The atom name \"" + a.Symbol + "\" of the " + LineNumberText(i + first) +
                          " is longer than 3 characters.";
            return read;
        }
        if (!FitsShortAtomLine(static_cast<int>(i) + 1, a.X, a.Y, a.Z)) {
            read.Outcome = XyzOutcome::Unloadable;
            read.Detail = "A coordinate of the " + LineNumberText(i + first) +
                          " is not finite or is beyond the range -999.999 to 9999.999.";
            return read;
        }
    }
    return read;
}

// Steps 7 to 10: the new structure text straight into ExtractedPdb, then the build.
void ReplaceModel(ModelContext& ctx, const std::vector<BondAtom>& atoms) {
    Molecule& mol = ctx.mol;
    ResetForNewStructure(ctx);
    const int n = static_cast<int>(atoms.size());
    mol.NumHETATM = n;
    mol.MaxAtmNum = mol.NumATOM + mol.NumHETATM + mol.NumTER;
    mol.MaxBond = 4 * mol.MaxAtmNum;
    ClearConverterLists(mol);
    mol.InputX.assign(atoms.size(), 0.0);
    mol.InputY.assign(atoms.size(), 0.0);
    mol.InputZ.assign(atoms.size(), 0.0);
    for (int i = 0; i < n; ++i) {
        const BondAtom& a = atoms[static_cast<size_t>(i)];
        mol.ExtractedPdb.Add(ShortAtomLine(i + 1, a.Symbol, a.X, a.Y, a.Z));
        mol.InputX[static_cast<size_t>(i)] = a.X;
        mol.InputY[static_cast<size_t>(i)] = a.Y;
        mol.InputZ[static_cast<size_t>(i)] = a.Z;
    }
    // Bonds from the coordinates as read, not from the rounded ones of the atom lines.
    AppendDistanceBondConect(atoms, ctx.settings, mol.ExtractedPdb);
    mol.FileBuffer.Clear();
    BuildFromExactCoordinates(ctx);
}

// A field of the written file, kept apart from the one before it even when it is wider than
// its format, so that the reader still finds four fields.
std::string SeparatedField(const char* format, double v) {
    std::string field = Format(format, v);
    if (field.empty() || field[0] != ' ') field.insert(field.begin(), ' ');
    return field;
}

bool UsableAsXyzName(const std::string& symbol) {
    if (symbol.empty()) return false;
    for (unsigned char c : symbol)
        if (c <= ' ') return false;
    return true;
}

}  // namespace

void LoadNewFreeFormattedXYZFilexyz1Click(ModelContext& ctx) {
    ctx.mol.CurrentFileName =
        AskLoadFileName(ctx, "Load new Free Format XYZ File", "XYZ", kOpenDialog1Filter, kOpenFilterFreeXyz);
    LoadFFXYZ(ctx);
}

void LoadFFXYZ(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    ctx.session.SmallDistanceFound = false;
    const std::string previousName = mol.CaptionFileName;
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("Free Format XYZ File: " + name);

    bool saveable = true;
    if (FileExists(name)) {
        TStringList lines;
        const bool readable = lines.TryLoadFromFile(name);
        if (!readable) {
            // Treated as a missing file: the model stays.
            saveable = false;
            ctx.log.Add("Warning: File cannot be read. : New Free Format XYZ File");
            CaptionBackTo(ctx, previousName);
        } else {
            mol.CurrentFileDir = ExtractFilePath(name);
            SetCaptionFromFileName(ctx, name);
            ctx.log.Add("------------------New Free Format XYZ File--------------------");
            XyzRead read = ReadFreeXyz(lines);
            // Save writes the model over CurrentFileName: after a failed load that would put the
            // old model, or none, over the file the user tried to open.
            saveable = read.Outcome == XyzOutcome::Accepted;
            switch (read.Outcome) {
                case XyzOutcome::Accepted:
                    mol.PdbBuffer.Clear();
                    ReplaceModel(ctx, read.Atoms);
                    break;
                case XyzOutcome::NotAtomLine:
                    mol.PdbBuffer.Clear();
                    ctx.log.Add(kNotFreeXyz);
                    ctx.log.Add(read.Detail);
                    CaptionBackTo(ctx, previousName);
                    mol.MaxAtmNum = 0;
                    mol.BondCount = 0;
                    break;
                case XyzOutcome::NotNumber:
                case XyzOutcome::Unloadable:
                    // Nothing of the model has been touched yet, so it stays on show.
                    ctx.log.Add(kNotFreeXyz);
                    ctx.log.Add(read.Detail);
                    ctx.log.Add("The model on show is kept.");
                    CaptionBackTo(ctx, previousName);
                    break;
            }
        }
    } else if (!name.empty()) {
        ctx.log.Add("Warning: File does not exist. : New Cartesian Coordinate File");
        CaptionBackTo(ctx, previousName);
    }
    CheckExternalPrograms(ctx);
    ctx.session.DialogDirChanged = true;
    ctx.menu.Save.Enabled = saveable;
}

bool MakeWebLabXyzText(const ModelContext& ctx, XyzPrincipalAxes principalAxes, TStringList& lines,
                       std::string& refusal) {
    const Molecule& mol = ctx.mol;
    const SessionState& s = ctx.session;
    const size_t n = UsableAtomCount(mol);
    auto holds = [n](const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z) {
        return x.size() >= n && y.size() >= n && z.size() >= n;
    };
    enum class Source { Gamess, PrincipalAxes, Input, Atom } source = Source::Atom;
    // The principal-axes coordinates are used only while they describe this model, one per atom,
    // where its atoms still are: any later move of the atoms, by whichever tool, ends them.
    const bool principalAxesMatch = principalAxes == XyzPrincipalAxes::Used && s.PrincipalAxesDone &&
                                    s.PrincipalAxesX.size() == n && holds(s.PrincipalAxesX, s.PrincipalAxesY, s.PrincipalAxesZ) &&
                                    n == static_cast<size_t>(std::max(mol.MaxAtmNum, 0)) &&
                                    std::equal(s.PrincipalAxesX.begin(), s.PrincipalAxesX.begin() + static_cast<std::ptrdiff_t>(n), mol.AtomX.begin()) &&
                                    std::equal(s.PrincipalAxesY.begin(), s.PrincipalAxesY.begin() + static_cast<std::ptrdiff_t>(n), mol.AtomY.begin()) &&
                                    std::equal(s.PrincipalAxesZ.begin(), s.PrincipalAxesZ.begin() + static_cast<std::ptrdiff_t>(n), mol.AtomZ.begin());
    if (s.HasGamessPreciseCoords && holds(s.GamessPreciseX, s.GamessPreciseY, s.GamessPreciseZ))
        source = Source::Gamess;
    else if (principalAxesMatch)
        source = Source::PrincipalAxes;
    else if (mol.HasInputCoords && holds(mol.InputX, mol.InputY, mol.InputZ))
        source = Source::Input;
    const bool longForm = source != Source::Atom;

    TStringList atomLines;
    for (size_t i = 0; i < n; ++i) {
        const std::string& symbol = mol.AtomSymbol[i];
        if (symbol == "Du" && source != Source::PrincipalAxes) continue;
        double x = 0, y = 0, z = 0;
        switch (source) {
            case Source::Gamess: SourceCoordinates(ctx, CoordinateSource::GamessPrecise, i, x, y, z); break;
            case Source::PrincipalAxes:
                x = s.PrincipalAxesX[i];
                y = s.PrincipalAxesY[i];
                z = s.PrincipalAxesZ[i];
                break;
            case Source::Input: SourceCoordinates(ctx, CoordinateSource::Input, i, x, y, z); break;
            case Source::Atom: SourceCoordinates(ctx, CoordinateSource::Atom, i, x, y, z); break;
        }
        const std::string atomNumber = IntToStr(static_cast<int64_t>(i) + 1);
        if (!UsableAsXyzName(symbol)) {
            refusal = "Atom #" + atomNumber + " has no element symbol that an XYZ file can hold. The file is not written.";
            return false;
        }
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
            refusal = "Atom #" + atomNumber + " has a coordinate that is not a number. The file is not written.";
            return false;
        }
        const char* number = longForm ? "%17.10f" : "%12.3f";
        atomLines.Add(Format(longForm ? "%-3s%2s" : "%-3s%9s", symbol, "  ") + SeparatedField(number, x) +
                      SeparatedField(number, y) + SeparatedField(number, z));
    }
    lines.Clear();
    lines.Add(IntToStr(atomLines.Count()));
    lines.Add("");
    lines.AddStrings(atomLines);
    return true;
}

void SaveasWebLab1Click(ModelContext& ctx) {
    SaveCoordinatesAs(ctx, "Save As XYZ", kSaveDialog1Filter, kSaveFilterXyz,
                      [](const ModelContext& c, TStringList& lines, std::string& refusal) {
                          return MakeWebLabXyzText(c, XyzPrincipalAxes::Used, lines, refusal);
                      });
}

}  // namespace vexel
