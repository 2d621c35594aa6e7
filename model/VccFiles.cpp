/*
 * Reads and writes Vexel Cartesian Coordinate text: a header line, an atom count, then one
 * fixed-column line per atom with symbol, serial, x, y, z and up to eight partner serials. On
 * loading, LoadCoordinateFile receives an acceptance test and a converter, which turns PdbBuffer
 * into atom and CONECT lines in ExtractedPdb and keeps the coordinates as read in InputX, InputY
 * and InputZ. On saving, MakeVccText builds the lines from the model. Both directions rely on the
 * same columns, so a changed width has to be changed in both.
 */
#include "model/VccFiles.h"

#include <algorithm>

#include "model/CoordinateFileSteps.h"
#include "model/OpenDialogFilter.h"
#include "model/ReaderLoadEnding.h"
#include "model/SaveDialogFilter.h"
#include "model/StructureText.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The acceptance test and the converter use this limit; MakeVccText has its own literal 8 for the
// partner rows of ConRec, so the two must change together.
constexpr int kMostPartners = 8;
// The structure text numbers atoms in five columns.
constexpr int64_t kMostAtoms = 99999;

// Must keep the phrase that IsVccFile looks for in the first line, or saved files would no longer
// be accepted.
const char* const kHeaderWords = "Vexel Cartesian Coordinate : ";

// Columns count from 1, as in Copy. A line that ends before the column gives false.
bool BlankAt(const std::string& line, size_t column) { return line.size() >= column && line[column - 1] == ' '; }

// IsVccFile throws when the count line is not a number; that becomes InvalidFormat here, distinct
// from a file of another kind.
Acceptance VccAcceptance(const TStringList& lines) {
    try {
        return IsVccFile(lines) ? Acceptance::Accepted : Acceptance::NotAccepted;
    } catch (const EConvertError&) {
        return Acceptance::InvalidFormat;
    }
}

}  // namespace

void LoadNewVCC1Click(ModelContext& ctx) {
    ctx.mol.CurrentFileName = AskLoadFileName(ctx, "Load new Vexel Cartesian Coordinate File", "VCC", kOpenDialog1Filter,
                                              kOpenFilterVcc);
    LoadVCC(ctx);
}

bool IsVccFile(const TStringList& lines) {
    if (lines.Empty()) return false;
    if (Pos("VEXEL CARTESIAN COORDINATE", UpperCase(lines[0])) == 0) return false;
    if (lines.Count() < 2) return false;
    // A count that is not a number is a format error of a file of this kind.
    const int64_t n = StrToInt64(Trim(lines[1]));
    // The match is exact: a count of 3 needs 5 lines, so one extra or lost line refuses the file.
    if (n < 0 || static_cast<int64_t>(lines.Count()) != n + 2) return false;
    // A count of 0 leaves no first atom line to test.
    if (lines.Count() < 3) return false;
    const std::string& first = lines[2];
    // These are the first columns of the serial, x, y and z fields, which right-aligned numbers
    // leave blank.
    for (size_t column : {4, 11, 28, 45})
        if (!BlankAt(first, column)) return false;
    // Every length the writer gives a first atom line: 0 to 8 partners.
    for (int k = 0; k <= kMostPartners; ++k)
        if (first.size() == static_cast<size_t>(61 + 7 * k)) return true;
    return false;
}

bool ConvertVCCtoPDB(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    ClearConverterLists(mol);
    mol.FileBuffer.Clear();
    mol.SequentialResidues = false;
    mol.NumATOM = 0;
    mol.NumTER = 0;

    const TStringList& lines = mol.PdbBuffer;
    bool converted = true;
    try {
        // The acceptance test has matched the count with the number of lines.
        const int64_t count = lines.Count() < 2 ? 0 : StrToInt64(Trim(lines[1]));
        // Tested while the count is still 64 bits wide, before it is narrowed to int.
        if (count > kMostAtoms)
            throw FieldRejected{"Warning : A structure of more than 99999 atoms cannot be loaded. (" +
                                IntToStr(count) + " atoms)"};
        // The clamp keeps lines[i + 2] inside the buffer whatever the count says; fewer than two
        // lines give no atoms.
        const int n = static_cast<int>(std::clamp<int64_t>(count, 0, std::max(lines.Count() - 2, 0)));
        mol.NumHETATM = n;
        mol.MaxAtmNum = mol.NumATOM + mol.NumHETATM + mol.NumTER;
        mol.MaxBond = 4 * mol.MaxAtmNum;
        mol.InputX.assign(static_cast<size_t>(n), 0.0);
        mol.InputY.assign(static_cast<size_t>(n), 0.0);
        mol.InputZ.assign(static_cast<size_t>(n), 0.0);

        for (int i = 0; i < n; ++i) {
            const std::string& line = lines[i + 2];
            // Copy takes a start column and a length: x fills columns 11-27, y 28-44 and z 45-61.
            const double x = StrToFloat(Trim(Copy(line, 11, 17)));
            const double y = StrToFloat(Trim(Copy(line, 28, 17)));
            const double z = StrToFloat(Trim(Copy(line, 45, 17)));
            const int serial = StrToInt(Trim(Copy(line, 4, 7)));
            const std::string name = Trim(Copy(line, 1, 3));
            CheckShortAtomLineFields(i + 1, serial, x, y, z);
            mol.ExtractedPdb.Add(ShortAtomLine(serial, name, x, y, z));
            const size_t a = static_cast<size_t>(i);
            mol.InputX[a] = x;
            mol.InputY[a] = y;
            mol.InputZ[a] = z;
        }

        // A second pass, so that every atom line precedes the first CONECT line.
        for (int i = 0; i < n; ++i) {
            const std::string& line = lines[i + 2];
            // Partners start at column 62, so the 61-character line of an atom without partners
            // gets no CONECT line.
            if (line.size() <= 62) continue;
            std::string conect = "CONECT" + Format("%5d", i + 1);
            for (int j = 0; j < kMostPartners; ++j) {
                // Partner j starts at column 62 + 7j: the first fills 62-68, the eighth 111-117.
                // The first blank field ends the list.
                const std::string field = Trim(Copy(line, 62 + 7 * j, 7));
                if (field.empty()) break;
                // A wider partner would push the later ones off their columns.
                if (field.size() > 5)
                    throw FieldRejected{"Warning : The partner " + field + " of atom line " + IntToStr(i + 1) +
                                        " does not fit five columns. Please check the loaded file."};
                conect += Format("%5s", field);
            }
            mol.ExtractedPdb.Add(std::move(conect));
        }
    } catch (const EConvertError&) {
        RejectInvalidFormat(ctx);
        converted = false;
    } catch (const FieldRejected& rejected) {
        RejectInvalidFormat(ctx, rejected.Message);
        converted = false;
    }

    // Reached after a rejected conversion too, as are the resets below.
    if (ctx.menu.Verbose1.Checked) {
        SaveVerboseText(ctx, mol.ExtractedPdb, "VCCtoPDB.pdb");
    }
    mol.TerSerial.clear();
    mol.TerBondIndex.clear();
    mol.ModelRecordFound = false;
    return converted;
}

void LoadVCC(ModelContext& ctx) {
    static const CoordinateFileTexts texts{
        "Vexel Cartesian Coordinate File: ",
        "---------------------New Vexel Cartesian Coordinate File-----------------------",
        "Warning: Loaded file is not a Vexel Cartesian coordinate file!",
        "Warning: File does not exist. : New Vexel Cartesian Coordinate File",
        "Warning: File cannot be read. : New Vexel Cartesian Coordinate File",
    };
    LoadCoordinateFile(ctx, texts, VccAcceptance, ConvertVCCtoPDB);
}

// On false, refusal holds the message, and lines may already contain the header and earlier atoms,
// so callers must go by the result.
bool MakeVccText(const ModelContext& ctx, const std::string& headerPath, TStringList& lines, std::string& refusal) {
    const Molecule& mol = ctx.mol;
    lines.Clear();
    const size_t n = UsableAtomCount(mol);
    if (n == 0) {
        refusal = "There is no atom to save.";
        return false;
    }
    if (static_cast<int64_t>(n) > kMostAtoms) {
        refusal = "A model of more than 99999 atoms cannot be saved as Vexel Cartesian Coordinate.";
        return false;
    }
    // Chosen once, so all atoms of a file take their coordinates from the same source.
    const CoordinateSource source = PreciseCoordinateSource(ctx);

    // The partners of the atom with serial g + 1 go to column g, whatever column of ConRec holds
    // them; a serial outside 1 to n has no column here.
    std::vector<std::vector<int>> table(9, std::vector<int>(n, 0));
    if (mol.ConRec.size() >= 9) {
        const size_t columns = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.ConRec[0].size());
        for (size_t e = 0; e < columns; ++e) {
            // A column without a first partner is skipped, so it cannot overwrite partners already
            // gathered for the same serial.
            if (e >= mol.ConRec[1].size() || mol.ConRec[1][e] == 0) continue;
            const int serial = mol.ConRec[0][e];
            if (serial < 1 || static_cast<size_t>(serial) > n) continue;
            // Row 0 is the serial and rows 1 to 8 the partners. A row too short for this column
            // yields 0, which ends the partner list.
            for (size_t row = 0; row <= 8; ++row)
                table[row][static_cast<size_t>(serial - 1)] = e < mol.ConRec[row].size() ? mol.ConRec[row][e] : 0;
        }
    }
    for (size_t g = 0; g < n; ++g)
        if (table[0][g] == 0) table[0][g] = static_cast<int>(g + 1);

    lines.Add(kHeaderWords + BlankControlCharacters(headerPath));
    lines.Add(IntToStr(static_cast<int64_t>(n)));
    for (size_t g = 0; g < n; ++g) {
        const std::string& symbol = mol.AtomSymbol[g];
        // "%3s" pads but does not cut, so a longer symbol would shift every later column.
        if (symbol.size() > 3) {
            refusal = "The element \"" + symbol + "\" of atom #" + IntToStr(static_cast<int64_t>(g + 1)) +
                      " does not fit the three columns of a Vexel Cartesian Coordinate file.";
            return false;
        }
        double x, y, z;
        SourceCoordinates(ctx, source, g, x, y, z);
        const std::string coordinates = Format("%17.10f%17.10f%17.10f", x, y, z);
        // Three fields of 17 make 51. Ten decimals and the point leave six characters for sign and
        // whole digits, so 1000000 would need 18.
        if (!FitsWidth(coordinates, 51)) {
            refusal = "The coordinates of atom #" + IntToStr(static_cast<int64_t>(g + 1)) +
                      " do not fit the columns of a Vexel Cartesian Coordinate file.";
            return false;
        }
        std::string line = Format("%3s%7d", symbol, static_cast<int>(g + 1)) + coordinates;
        for (size_t row = 1; row <= 8; ++row) {
            const int p = table[row][g];
            // 0 marks the end of the partners, while an unusable serial is merely skipped and
            // later ones move up without a gap.
            if (p == 0) break;
            // A partner that names no atom of the model would not read back.
            if (p < 1 || static_cast<size_t>(p) > n) continue;
            line += Format("%7d", p);
        }
        lines.Add(std::move(line));
    }
    return true;
}

void SaveAsVCCClick(ModelContext& ctx) {
    std::string headerPath = ctx.mol.CurrentFileName;
    // Keeps the end of the path, which holds the file name: a path of 60 characters loses its
    // first 15.
    if (headerPath.size() > 45) headerPath = headerPath.substr(headerPath.size() - 45);
    SaveCoordinatesAs(ctx, "Save As Vexel Cartesian Coordinate", kSaveDialog1Filter, kSaveFilterVcc,
                      [&headerPath](const ModelContext& c, TStringList& lines, std::string& refusal) {
                          // headerPath is captured by reference, so this callback must run before
                          // SaveAsVCCClick returns.
                          return MakeVccText(c, headerPath, lines, refusal);
                      });
}

}  // namespace vexel
