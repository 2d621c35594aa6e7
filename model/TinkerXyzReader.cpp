#include "model/TinkerXyzReader.h"

#include <algorithm>
#include <utility>

#include "model/LoadServices.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbExtraction.h"
#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "model/StructureText.h"
#include "model/UndoAndReset.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The atom type and the bonded serials that a normalised line keeps after z.
constexpr size_t kFieldsAfterZ = 12;

// Names of force-field atom types that the polypeptide and polynucleotide builders write in
// place of element symbols.
const char* const kBuilderTypeNames[] = {"OH", "CT", "N3", "O2", "HA", "HB", "HC", "H1"};

std::vector<std::string> SplitAtBlanks(const std::string& line) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// The outcome of the normalisation of the file's lines into TinkerXyzLines.
struct Normalised {
    bool Clean = true;
    std::string Stop;  // why reading stopped early at a line that could not keep its columns
};

// Steps 5 and 6: the count line and the atom lines, up to the first line that has no five
// leading fields. Throws EConvertError for a count, serial or coordinate that does not convert.
Normalised NormaliseLines(const TStringList& lines, TStringList& out) {
    Normalised result;
    out.Clear();
    if (lines.Empty()) {
        result.Clean = false;
        return result;
    }
    const std::string& first = lines[0];
    const size_t blank = first.find(' ');
    std::string countText = first, title;
    if (blank == std::string::npos) {
        result.Clean = false;
    } else {
        countText = first.substr(0, blank);
        title = Trim(first.substr(blank));
    }
    out.Add(Format("%6d", StrToInt(countText)) + "  " + title);

    for (int i = 1; i < lines.Count(); ++i) {
        // An unbonded atom (an ion, a lone water oxygen) has a short line, so the length of a
        // line says nothing; its five leading fields do.
        const std::vector<std::string> tokens = SplitAtBlanks(lines[i]);
        if (tokens.size() < 5) {
            result.Clean = false;
            break;
        }
        if (tokens.size() == 5) result.Clean = false;  // the line ends inside z
        const int serial = StrToInt(tokens[0]);
        const double x = StrToFloat(tokens[2]), y = StrToFloat(tokens[3]), z = StrToFloat(tokens[4]);
        const size_t last = std::min(tokens.size(), 5 + kFieldsAfterZ);
        const std::vector<std::string> fields(tokens.begin() + 5, tokens.begin() + static_cast<long>(last));
        const std::string line = TinkerAtomLine(serial, tokens[1], x, y, z, fields);
        // A value wider than its columns would move every later field: reading stops there.
        bool fits = Format("%6d", serial).size() == 6;
        for (double v : {x, y, z}) fits = fits && Format("%12.6f", v).size() == 12;
        for (const std::string& f : fields) fits = fits && f.size() <= 6;
        if (!fits) {
            result.Clean = false;
            result.Stop = "Warning: Line " + IntToStr(i + 1) +
                          " of the Tinker XYZ File has a value wider than its columns; reading stopped there.";
            break;
        }
        out.Add(line);
    }
    return result;
}

bool Accepted(const TStringList& tinkerLines, bool clean, Log& log) {
    std::string test;
    if (tinkerLines.Count() < 2) log.Add("Warning: There is no data.");
    else test = tinkerLines[1];
    const bool columnsInPlace =
        !test.empty() && Copy(test, 6, 1) == "1" && Copy(test, 17, 1) == "." && Copy(test, 29, 1) == "." &&
        Copy(test, 41, 1) == ".";
    return columnsInPlace || clean;
}

std::string TinkerElement(const std::string& line, bool builderNames) {
    if (builderNames) {
        std::string element = Copy(line, 8, 1);
        if (element.empty() || element == " ") element = Copy(line, 9, 1);
        return element;
    }
    std::string element = Trim(Copy(line, 7, 4));
    if (element == "N+") return "N";
    if (element == "S+") return "S";
    if (element == "OW") return "O";
    if (element == "HW") return "H";
    // Longer texts would push the coordinates of the structure text out of their columns.
    if (element.size() > 3) element.resize(3);
    return element;
}

// The load ending of this reader: no secondary structure, no message box around the builder,
// Save disabled, no distance check.
void RunTinkerLoadEnding(ModelContext& ctx, TinkerXyzRoad road) {
    Molecule& mol = ctx.mol;
    ResetForNewStructure(ctx);
    if (road == TinkerXyzRoad::OpenedFile && ctx.menu.AutoCentering.Checked) {
        ctx.menu.AutoCentering.Checked = false;
        ctx.log.Add("*** Auto Centering : OFF ***");
    }
    ExtractPDBdata(ctx);
    if (mol.MaxAtmNum == 0) {
        ctx.log.Add("MaxAtmNum = 0 : There is no atom");
        return;
    }
    CloseLSV(ctx);
    ResetArrays(mol, ctx.menu);
    try {
        BuildStructureFromText(ctx);
    } catch (...) {
        // Not left half built: the caller reports the error.
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        throw;
    }
    ResetProperties(ctx);
    ResetEditButtons(ctx);
    ctx.menu.AlignFourAtoms1.Checked = false;
    ctx.menu.Save.Enabled = false;
    ResetEarlierResults(ctx);
}

}  // namespace

std::string TinkerAtomLine(int serial, const std::string& name, double x, double y, double z,
                           const std::vector<std::string>& fields) {
    std::string line;
    if (name.size() == 3) line = Format("%6d%5s%12.6f%12.6f%12.6f", serial, name, x, y, z);
    else if (name.size() > 3) line = Format("%6d%5s%12.6f%12.6f%12.6f", serial, name.substr(0, 5), x, y, z);
    else line = Format("%6d%3s%2s%12.6f%12.6f%12.6f", serial, name, "  ", x, y, z);
    for (const std::string& f : fields) line += Format("%6s", f);
    return line;
}

void LoadTinkerOutput(ModelContext& ctx) {
    const TStringList& lines = ctx.session.TinkerXyzLines;
    if (ctx.session.ParsingBulkModel) {
        ctx.log.Add("parsing BulkModel in WinGamess/SIMOMM ...");
        ctx.session.ParsingBulkModel = false;
    } else {
        ctx.log.Add("parsing Tinker XYZ ...");
    }
    const int atoms = std::max(lines.Count() - 1, 0);
    if (atoms > kMaxShortLineAtoms)
        throw Exception("The Tinker XYZ data has more than " + IntToStr(kMaxShortLineAtoms) + " atoms.");

    bool builderNames = false;
    if (!ctx.session.TinkerJobStarted) {
        for (int i = 1; i < lines.Count() && !builderNames; ++i) {
            const std::string name = Trim(Copy(lines[i], 7, 5));
            for (const char* typeName : kBuilderTypeNames)
                if (name.find(typeName) != std::string::npos) builderNames = true;
        }
        if (builderNames) {
            ctx.log.Add("*** Tinker XYZ for polypeptide and polynucleotide ***");
            ctx.log.Add("");
        }
    }

    TStringList text;
    for (int i = 1; i < lines.Count(); ++i) {
        const std::string& line = lines[i];
        const double x = StrToFloat(Trim(Copy(line, 12, 12)));
        const double y = StrToFloat(Trim(Copy(line, 24, 12)));
        const double z = StrToFloat(Trim(Copy(line, 36, 12)));
        if (!FitsShortAtomLine(i, x, y, z))
            throw Exception("Atom #" + IntToStr(i) + " of the Tinker XYZ data lies beyond the range of the structure text.");
        std::string element = TinkerElement(line, builderNames);
        if (element.empty()) element = "X";
        text.Add(ShortAtomLine(i, element, x, y, z));
    }
    int ignored = 0;
    for (int i = 1; i < lines.Count(); ++i) {
        const std::string& line = lines[i];
        std::vector<int> partners;
        for (size_t column = 54; column <= line.size(); column += 6) {
            const std::string field = Trim(Copy(line, static_cast<int64_t>(column), 6));
            if (field.empty()) continue;
            const int partner = StrToInt(field);
            // A serial taken from the file must name one of the atom lines.
            if (partner < 1 || partner > atoms) {
                ++ignored;
                continue;
            }
            partners.push_back(partner);
        }
        text.Add(ConectLine(i, partners));
    }
    if (ignored > 0)
        ctx.log.Add("Warning: " + IntToStr(ignored) + " bonded-atom serials of the Tinker XYZ data name no atom and were ignored.");
    ctx.mol.PdbBuffer.AddStrings(text);
}

void LoadNewTinkerXYZClick(ModelContext& ctx) {
    ctx.mol.CurrentFileName = AskOpenFileName(ctx, "Load new Tinker (*.xyz) File", ctx.settings.TinkerBase,
                                              kOpenDialog1Filter, kOpenFilterTinkerXyz);
    LoadTinker(ctx);
}

void LoadTinker(ModelContext& ctx) { LoadTinkerFile(ctx); }

bool LoadTinkerFile(ModelContext& ctx, TinkerXyzRoad road) {
    Molecule& mol = ctx.mol;
    bool replaced = false;
    SessionState& s = ctx.session;
    const std::string previousName = mol.CaptionFileName;
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("Tinker XYZ File: " + name);

    if (FileExists(name)) {
        // Save would write the model over this file: a load that fails must not leave it enabled
        // (a successful one disables it too).
        ctx.menu.Save.Enabled = false;
        SetCaptionFromFileName(ctx, name);
        ctx.log.Add("--------------------New Tinker XYZ File-------------------");
        bool reachedEnding = false;
        try {
            mol.FileBuffer.Clear();
            mol.FileBuffer.LoadFromFile(name);
            for (std::string& line : mol.FileBuffer) line = Trim(line);
            const Normalised normalised = NormaliseLines(mol.FileBuffer, s.TinkerXyzLines);
            mol.FileBuffer.Clear();
            if (!normalised.Stop.empty()) ctx.log.Add(normalised.Stop);
            if (Accepted(s.TinkerXyzLines, normalised.Clean, ctx.log)) {
                // The structure text is made whole before the old one is dropped.
                TStringList oldText;
                std::swap(oldText, mol.PdbBuffer);
                try {
                    LoadTinkerOutput(ctx);
                } catch (...) {
                    std::swap(oldText, mol.PdbBuffer);
                    throw;
                }
                s.TinkerJobStarted = false;
                reachedEnding = true;
                RunTinkerLoadEnding(ctx, road);
                replaced = mol.MaxAtmNum > 0;
            } else {
                ctx.log.Add("Warning: Loaded file is not a Tinker XYZ File!");
                CaptionBackTo(ctx, previousName);
                if (road == TinkerXyzRoad::OpenedFile) {
                    mol.MaxAtmNum = 0;
                    mol.BondCount = 0;
                }
            }
        } catch (const std::exception& e) {
            // The load ends here; before the ending the model stays as it was.
            mol.FileBuffer.Clear();
            ctx.log.Add(std::string("Warning: Tinker XYZ File could not be loaded: ") + e.what());
            if (!reachedEnding) CaptionBackTo(ctx, previousName);
        }
    } else if (!name.empty()) {
        ctx.log.Add("Warning: File does not exist : Tinker XYZ");
        CaptionBackTo(ctx, previousName);
    }
    s.DialogDirChanged = true;
    CheckExternalPrograms(ctx);
    return replaced;
}

}  // namespace vexel
