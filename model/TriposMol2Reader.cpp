#include "model/TriposMol2Reader.h"

#include <unordered_map>
#include <vector>

#include "model/Elements.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "model/StructureText.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

bool StartsWith(const std::string& line, std::string_view prefix) {
    return line.size() >= prefix.size() && std::string_view(line).substr(0, prefix.size()) == prefix;
}

bool IsSectionLine(const std::string& line) { return StartsWith(line, "@<TRIPOS>"); }

// Every character that trimming removes (blank, tab, other control characters) separates
// tokens.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
        const size_t start = i;
        while (i < line.size() && static_cast<unsigned char>(line[i]) > ' ') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

struct Section {
    int First = 0, End = 0;  // lines [First, End) after the section line
};

// The lines after the section line at index marker, up to the next section line.
Section SectionAfter(const TStringList& lines, int marker) {
    Section s;
    s.First = marker + 1;
    s.End = s.First;
    while (s.End < lines.Count() && !IsSectionLine(lines[s.End])) ++s.End;
    return s;
}

int FindMarker(const TStringList& lines, std::string_view marker, int from, int to) {
    for (int i = from; i < to; ++i)
        if (StartsWith(lines[i], marker)) return i;
    return -1;
}

struct Mol2Atom {
    std::string Element;
    double X = 0, Y = 0, Z = 0;
};

struct Mol2Bond {
    int A = 0, B = 0;  // atom ids as written
};

// Reads one ATOM line by its own fields: id, name, x, y, z and, when present, the type. False
// when a field does not convert or the atom does not fit the structure text.
bool ReadAtom(const std::string& line, int serial, Mol2Atom& a, int32_t& id, bool& hasId, Log& log) {
    const std::vector<std::string> t = Tokens(line);
    if (t.size() < 5) return false;
    if (!TryStrToFloat(t[2], a.X) || !TryStrToFloat(t[3], a.Y) || !TryStrToFloat(t[4], a.Z)) return false;
    if (!FitsShortAtomLine(serial, a.X, a.Y, a.Z)) {
        log.Add(Format("Warning: Atom %d of the Tripos Mol2 File does not fit the structure text "
                       "(at most %d atoms, coordinates from -999.999 to 9999.999).",
                       serial, kMaxShortLineAtoms));
        return false;
    }
    a.Element = Mol2AtomElement(t[1], t.size() > 5 ? t[5] : std::string());
    hasId = TryStrToInt(t[0], id);
    return true;
}

bool ReadBond(const std::string& line, Mol2Bond& b) {
    const std::vector<std::string> t = Tokens(line);
    return t.size() >= 3 && TryStrToInt(t[1], b.A) && TryStrToInt(t[2], b.B);
}

// The line at which the conversion ended, for the Worksheet.
void ReportUnconvertedLine(ModelContext& ctx, const std::string& line) {
    ctx.prompts.Message(kInvalidFormatMessage);
    ctx.log.Add("Warning: The conversion of the Tripos Mol2 File ended at a line that does not convert: " +
                Trim(line));
}

}  // namespace

bool IsTriposMol2File(const TStringList& lines) {
    for (const std::string& line : lines)
        if (StartsWith(line, "@<TRIPOS>MOLECULE")) return true;
    return false;
}

std::string Mol2AtomElement(const std::string& name, const std::string& type) {
    std::string base = type.substr(0, type.find('.'));
    // Tripos types begin with a capital; the lowercase types of force fields ("ca", "os", "ho")
    // are no element symbols and would read as calcium, osmium, holmium.
    const bool triposType = !base.empty() && base[0] >= 'A' && base[0] <= 'Z';
    if (triposType && base.size() <= 2) {
        base = UpperCase(base.substr(0, 1)) + LowerCase(base.substr(1));
        if (base == "Du" || AtomNameToAtomicNumber(base) > 0) return base;
    }
    if (name.size() < 2) return name;
    if (name[1] >= '1' && name[1] <= '9') return name.substr(0, 1);
    return name.substr(0, 2);
}

void ConvertTriposMOL2toPDB(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const TStringList& lines = mol.PdbBuffer;
    // 1
    ClearConverterLists(mol);
    mol.FileBuffer.Clear();
    mol.SequentialResidues = false;
    mol.TerSerial.clear();
    mol.TerBondIndex.clear();

    // 2: the sections of the first molecule that has atoms; a BOND section of a later molecule
    // is not taken for this one's.
    Section atomSection, bondSection;
    const int atomMarker = FindMarker(lines, "@<TRIPOS>ATOM", 0, lines.Count());
    if (atomMarker >= 0) {
        int moleculeStart = 0;
        for (int i = atomMarker - 1; i >= 0; --i)
            if (StartsWith(lines[i], "@<TRIPOS>MOLECULE")) {
                moleculeStart = i;
                break;
            }
        int moleculeEnd = FindMarker(lines, "@<TRIPOS>MOLECULE", atomMarker + 1, lines.Count());
        if (moleculeEnd < 0) moleculeEnd = lines.Count();
        atomSection = SectionAfter(lines, atomMarker);
        const int bondMarker = FindMarker(lines, "@<TRIPOS>BOND", moleculeStart, moleculeEnd);
        if (bondMarker >= 0) bondSection = SectionAfter(lines, bondMarker);
    }

    // 3 to 6, line by line: a line that does not convert ends the conversion there, and what
    // was written before it stays, so a bad BOND line keeps the atoms and the earlier bonds.
    // The counts always describe the atom lines written.
    std::unordered_map<int32_t, int> serialOfId;
    bool ended = false;
    mol.NumATOM = 0;
    mol.NumTER = 0;
    mol.NumHETATM = 0;
    for (int i = atomSection.First; i < atomSection.End; ++i) {
        Mol2Atom a;
        int32_t id = 0;
        bool hasId = false;
        const int serial = mol.NumHETATM + 1;
        if (!ReadAtom(lines[i], serial, a, id, hasId, ctx.log)) {
            ReportUnconvertedLine(ctx, lines[i]);
            ended = true;
            break;
        }
        if (hasId) serialOfId.emplace(id, serial);  // the first atom of an id wins
        mol.ExtractedPdb.Add(ShortAtomLine(serial, a.Element, a.X, a.Y, a.Z));
        ++mol.NumHETATM;
    }
    mol.MaxAtmNum = mol.NumATOM + mol.NumHETATM + mol.NumTER;
    mol.MaxBond = 4 * mol.MaxAtmNum;
    if (mol.MaxAtmNum == 0) mol.BondCount = 0;

    // Bonds name atoms by their ids, which need not run from 1.
    for (int i = bondSection.First; !ended && i < bondSection.End; ++i) {
        Mol2Bond b;
        if (!ReadBond(lines[i], b)) {
            ReportUnconvertedLine(ctx, lines[i]);
            ended = true;
            break;
        }
        const auto a = serialOfId.find(b.A);
        const auto c = serialOfId.find(b.B);
        if (a == serialOfId.end() || c == serialOfId.end() || a->second == c->second) {
            ctx.log.Add(Format("Warning: Bond %d - %d of the Tripos Mol2 File names no atom pair; it is ignored.", b.A, b.B));
            continue;
        }
        mol.ExtractedPdb.Add(ConectLine(a->second, {c->second}));
        mol.ExtractedPdb.Add(ConectLine(c->second, {a->second}));
    }
    // 7, 8
    if (ctx.menu.Verbose1.Checked) SaveVerboseText(ctx, mol.ExtractedPdb, "TriposMol2toPDB.pdb");
}

void LoadNewTriposMol2Filemol21Click(ModelContext& ctx) {
    ctx.mol.CurrentFileName = AskLoadFileName(ctx, "Load new Tripos Mol2 file", "Tripos_Mol2", kOpenDialog1Filter,
                                              kOpenFilterTriposMol2);
    LoadTriposMol2(ctx);
}

void LoadTriposMol2(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    std::string previousName;
    TStringList lines;
    static const ReaderOpenTexts texts{"Tripos Mol2 File: ", "Warning: File does not exist. : New Tripos Mol2 File",
                                       "Warning: File cannot be read. : New Tripos Mol2 File",
                                       "---------------------New Tripos Mol2 File-----------------------"};
    if (!OpenReaderFile(ctx, texts, previousName, lines)) return;
    mol.PdbBuffer.Clear();
    for (std::string& line : lines)
        if (!Trim(line).empty()) mol.PdbBuffer.Add(std::move(line));
    mol.FileBuffer.Clear();

    // 6
    if (!IsTriposMol2File(mol.PdbBuffer)) {
        ctx.log.Add("Warning: Loaded file is not a Tripos Mol2 File!");
        CaptionBackTo(ctx, previousName);
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        mol.HasInputCoords = false;
        FinishReaderLoad(ctx);
        return;
    }
    // 7, 8, 9
    ResetForNewStructure(ctx);
    ConvertTriposMOL2toPDB(ctx);
    BuildReaderStructure(ctx);
    FinishReaderLoad(ctx);
}

}  // namespace vexel
