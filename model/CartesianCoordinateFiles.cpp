/*
 * Reads and writes Cartesian coordinate files with fixed columns. Loading checks the lines, then
 * rewrites them as structure text in ExtractedPdb, atom lines first and CONECT lines after them.
 * Saving goes the other way: it picks the atoms to keep, numbers them without gaps and translates
 * their bonds to the new numbers. Both directions pass their own part as a function to shared
 * steps, LoadCoordinateFile and SaveCoordinatesAs.
 */
#include "model/CartesianCoordinateFiles.h"

#include <algorithm>

#include "model/CoordinateFileSteps.h"
#include "model/Elements.h"
#include "model/OpenDialogFilter.h"
#include "model/ReaderLoadEnding.h"
#include "model/SaveDialogFilter.h"
#include "model/StructureText.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The most partner fields an atom line carries.
constexpr int kMostPartners = 8;
// The count line holds three characters.
constexpr size_t kMostAtoms = 999;

// Columns count from 1, as in the file format. A line that ends before the column does not count
// as blank there.
bool BlankAt(const std::string& line, size_t column) { return line.size() >= column && line[column - 1] == ' '; }

}  // namespace

void LoadNewCartesianCoordinateFilecc1cc21Click(ModelContext& ctx) {
    ctx.mol.CurrentFileName = AskLoadFileName(ctx, "Load new Cartesian Coordinate 1/2 File", "CC", kOpenDialog1Filter,
                                              kOpenFilterCartesianCoordinate);
    LoadCC12(ctx);
}

bool IsCartesianCoordinateFile(const TStringList& lines) {
    // A file too short to have a count line and a first atom line is not one (rather than an
    // out-of-range read).
    if (lines.Count() < 2) return false;
    if (lines[0].size() != 3) return false;
    int32_t n = 0;
    // A count of "  3" needs exactly four lines, so one extra line at the end, even an empty one,
    // makes the test fail.
    if (!TryStrToInt(Trim(lines[0]), n) || n < 0 || static_cast<int64_t>(lines.Count()) != int64_t{n} + 1)
        return false;
    // Only the first atom line is examined. Without partners it is 3 + 5 + 36 + 5 = 49 characters
    // long, and two partners make it 59.
    const std::string& first = lines[1];
    // These are the first columns of the serial, x, y, z and type code fields, which must be blank
    // because the numbers stand at the right of their fields.
    for (size_t column : {4, 9, 21, 33, 45})
        if (!BlankAt(first, column)) return false;
    // Every length the writer gives a first atom line: 0 to 8 partners.
    for (int k = 0; k <= kMostPartners; ++k)
        if (first.size() == static_cast<size_t>(49 + 5 * k)) return true;
    return false;
}

bool ConvertCCtoPDB(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    ClearConverterLists(mol);
    mol.FileBuffer.Clear();
    mol.SequentialResidues = false;
    mol.NumATOM = 0;

    const TStringList& lines = mol.PdbBuffer;
    // The acceptance test has matched the count with the number of lines.
    const int n = lines.Empty() ? 0 : std::clamp(StrToIntDef(Trim(Copy(lines[0], 1, 3)), 0), 0, lines.Count() - 1);
    // Every atom becomes a HETATM, so MaxAtmNum equals n and the ATOM and TER counts stay zero.
    mol.NumHETATM = n;
    mol.NumTER = 0;
    mol.MaxAtmNum = mol.NumATOM + mol.NumHETATM + mol.NumTER;
    mol.MaxBond = 4 * mol.MaxAtmNum;
    mol.InputX.assign(static_cast<size_t>(n), 0.0);
    mol.InputY.assign(static_cast<size_t>(n), 0.0);
    mol.InputZ.assign(static_cast<size_t>(n), 0.0);

    // A rejected field clears this flag, which skips the CONECT lines. The TER data are reset in
    // either case, and the function still returns true.
    bool converted = true;
    try {
        for (int i = 0; i < n; ++i) {
            const std::string& line = lines[i + 1];
            // Copy takes a start column counted from 1 and a length. All five fields are converted
            // and checked before the line is added, so a bad line adds nothing of its own.
            const double x = StrToFloat(Trim(Copy(line, 9, 12)));
            const double y = StrToFloat(Trim(Copy(line, 21, 12)));
            const double z = StrToFloat(Trim(Copy(line, 33, 12)));
            const int serial = StrToInt(Trim(Copy(line, 5, 4)));
            const std::string name = Trim(Copy(line, 1, 3));
            CheckShortAtomLineFields(i + 1, serial, x, y, z);
            mol.ExtractedPdb.Add(ShortAtomLine(serial, name, x, y, z));
            const size_t a = static_cast<size_t>(i);
            mol.InputX[a] = x;
            mol.InputY[a] = y;
            mol.InputZ[a] = z;
        }
    } catch (const EConvertError&) {
        RejectInvalidFormat(ctx);
        converted = false;
    } catch (const FieldRejected& rejected) {
        RejectInvalidFormat(ctx, rejected.Message);
        converted = false;
    }

    if (converted) {
        // The partner fields land on the partner columns of the CONECT line as they stand.
        for (int i = 0; i < n; ++i) {
            const std::string& line = lines[i + 1];
            // Partners begin in column 50, so a longer line has at least one, and 40 characters
            // hold eight fields of five. The first atom with partners 2 and 3 gives "CONECT    1
            // 2    3". The leading number is the place in the file, which agrees with the atom
            // line when the file numbers its atoms from 1 in order.
            if (line.size() > 50) mol.ExtractedPdb.Add("CONECT" + Format("%5d", i + 1) + Copy(line, 50, 40));
        }
        if (ctx.menu.Verbose1.Checked) {
            SaveVerboseText(ctx, mol.ExtractedPdb, "CCtoPDB.pdb");
        }
    }
    mol.TerSerial.clear();
    mol.TerBondIndex.clear();
    mol.ModelRecordFound = false;
    return true;
}

void LoadCC12(ModelContext& ctx) {
    static const CoordinateFileTexts texts{
        "Cartesian Coordinate File: ",
        "---------------------New Cartesian Coordinate File-----------------------",
        "Warning: Loaded file is not a Cartesian coordinate file!",
        "Warning: File does not exist. : New Cartesian Coordinate File",
        "Warning: File cannot be read. : New Cartesian Coordinate File",
    };
    LoadCoordinateFile(
        ctx, texts,
        [](const TStringList& lines) {
            return IsCartesianCoordinateFile(lines) ? Acceptance::Accepted : Acceptance::NotAccepted;
        },
        ConvertCCtoPDB);
}

// A refusal can come after some lines were added, so the caller may use the lines only when the
// result is true.
bool MakeCC2Text(const ModelContext& ctx, TStringList& lines, std::string& refusal) {
    const Molecule& mol = ctx.mol;
    lines.Clear();
    const size_t n = UsableAtomCount(mol);
    const CoordinateSource source = PreciseCoordinateSource(ctx);
    // GAMESS' coordinates cover every atom; the other sources leave the dummy atoms out.
    const bool keepDummies = source == CoordinateSource::GamessPrecise;

    // The serial each written atom gets: its place among the written atoms.
    std::vector<int> written;
    // Indexed by old serial, with 0 for an atom that is left out. For C, Du, O without dummies the
    // new serials are 1, 0 and 2.
    std::vector<int> newSerial(n + 1, 0);
    for (size_t g = 0; g < n; ++g) {
        if (!keepDummies && mol.AtomSymbol[g] == "Du") continue;
        written.push_back(static_cast<int>(g));
        newSerial[g + 1] = static_cast<int>(written.size());
    }
    if (written.empty()) {
        refusal = "There is no atom to save.";
        return false;
    }
    if (written.size() > kMostAtoms) {
        refusal = "A Cartesian Coordinate 2 file holds at most 999 atoms, and this model has " +
                  IntToStr(static_cast<int64_t>(written.size())) +
                  ". Please save it as Vexel Cartesian Coordinate ( *.vcc ).";
        return false;
    }

    const std::vector<int> columnOfSerial = ConRecColumnOfSerial(mol);
    lines.Add(Format("%3d", static_cast<int>(written.size())));
    for (int g : written) {
        const size_t a = static_cast<size_t>(g);
        const std::string& symbol = mol.AtomSymbol[a];
        if (symbol.size() > 3) {
            refusal = "The element \"" + symbol + "\" of atom #" + IntToStr(g + 1) +
                      " does not fit the three columns of a Cartesian Coordinate 2 file.";
            return false;
        }
        double x, y, z;
        SourceCoordinates(ctx, source, a, x, y, z);
        const std::string coordinates = Format("%12.6f%12.6f%12.6f", x, y, z);
        // A format width is a minimum and cuts nothing: 123456.5 comes out as "123456.500000", 13
        // characters, and the three fields together exceed 36.
        if (!FitsWidth(coordinates, 36)) {
            refusal = "The coordinates of atom #" + IntToStr(g + 1) +
                      " do not fit the columns of a Cartesian Coordinate 2 file.";
            return false;
        }
        std::string partners;
        int k = 0;
        const size_t serial = a + 1;
        const int column = serial < columnOfSerial.size() ? columnOfSerial[serial] : -1;
        for (int p : ConRecPartners(mol, column)) {
            // Partners that are out of range or left out are passed over here, so that k counts
            // just the fields written.
            if (p < 1 || static_cast<size_t>(p) > n || newSerial[static_cast<size_t>(p)] == 0) continue;
            partners += Format("%5d", newSerial[static_cast<size_t>(p)]);
            ++k;
        }
        // The type code is ten times the atomic number plus the number of partners: carbon with
        // four partners gives 64, oxygen with one gives 81.
        lines.Add(Format("%3s%5d", symbol, newSerial[serial]) + coordinates +
                  Format("%5d", 10 * AtomNameToAtomicNumber(symbol) + k) + partners);
    }
    return true;
}

void SaveAsCC2Click(ModelContext& ctx) {
    SaveCoordinatesAs(ctx, "Save As Cartesian Coordinate 2", kSaveDialog1Filter, kSaveFilterCC2, MakeCC2Text);
}

}  // namespace vexel
