/*
 * Converts an MDL Molfile into PDB-style text and passes the result on to the shared structure
 * building. LoadMDLMol puts the file's lines into PdbBuffer, and ConvertMDLMOLtoPDB reads them
 * from there and fills ExtractedPdb with atom lines, then CONECT lines. The format check comes
 * before the reset for a new structure, and the conversion must come after it and before
 * BuildReaderStructure. A file that fails the format check has its atom count set to 0 and still
 * goes through FinishReaderLoad.
 */
#include "model/MdlMolReader.h"

#include <vector>

#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "model/StructureText.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

struct MolAtom {
    std::string Symbol;
    double X = 0, Y = 0, Z = 0;
};

// Gives an empty string outside the file, so the format tests fail on a short file instead of
// reading past its end.
std::string LineAt(const TStringList& lines, int i) { return i >= 0 && i < lines.Count() ? lines[i] : std::string(); }

// The atom block, or false when the counts line or an atom line does not convert or the file
// ends inside the block.
bool ReadAtomBlock(const TStringList& lines, std::vector<MolAtom>& atoms, Log& log) {
    int32_t n = 0;
    // The atom count stands in the first three columns of the fourth line, which is index 3.
    if (!TryStrToInt(Trim(Copy(LineAt(lines, 3), 1, 3)), n) || n < 0) return false;
    // Four lines precede the atoms, so a file with 3 atoms needs at least 7 lines. Checking here
    // lets the loop index lines directly.
    if (static_cast<int64_t>(n) + 4 > lines.Count()) return false;
    atoms.reserve(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const std::string& line = lines[k + 3];
        MolAtom a;
        // Fields are cut by column, not by blanks, because full ten-column numbers may touch: x is
        // in columns 1-10, y in 11-20, z in 21-30 and the symbol in 32-34.
        if (!TryStrToFloat(Trim(Copy(line, 1, 10)), a.X) || !TryStrToFloat(Trim(Copy(line, 11, 10)), a.Y) ||
            !TryStrToFloat(Trim(Copy(line, 21, 10)), a.Z))
            return false;
        // One atom that does not fit rejects the file. Leaving it out would shift the numbers by
        // which the bonds name their atoms.
        if (!FitsShortAtomLine(k, a.X, a.Y, a.Z)) {
            log.Add(Format("Warning: Atom %d of the MDL Molfile does not fit the structure text "
                           "(coordinates from -999.999 to 9999.999).",
                           k));
            return false;
        }
        a.Symbol = Trim(Copy(line, 32, 3));
        atoms.push_back(std::move(a));
    }
    return true;
}

}  // namespace

// Either sign is enough: the version mark in columns 35-39 of the counts line, or a first atom
// line of exactly 69 characters.
bool IsMdlMolfile(const TStringList& lines) {
    return Copy(LineAt(lines, 3), 35, 5) == "V2000" || LineAt(lines, 4).size() == 69;
}

void ConvertMDLMOLtoPDB(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const TStringList& lines = mol.PdbBuffer;
    ClearConverterLists(mol);
    mol.FileBuffer.Clear();
    mol.SequentialResidues = false;
    mol.NumATOM = 0;
    // The model has no TER records; a previous PDB's chain ends must not survive.
    mol.TerSerial.clear();
    mol.TerBondIndex.clear();

    std::vector<MolAtom> atoms;
    if (!ReadAtomBlock(lines, atoms, ctx.log)) {
        ctx.prompts.Message(kInvalidFormatMessage);
        // The counts are cleared so that those of the previous model do not stay beside the
        // emptied lists.
        mol.NumHETATM = mol.NumTER = 0;
        mol.MaxAtmNum = mol.MaxBond = 0;
        mol.BondCount = 0;
        return;
    }
    const int n = static_cast<int>(atoms.size());
    mol.NumHETATM = n;
    mol.NumTER = 0;
    mol.MaxAtmNum = mol.NumATOM + mol.NumHETATM + mol.NumTER;
    // Allows four bonds per atom, so 3 atoms give 12.
    mol.MaxBond = 4 * mol.MaxAtmNum;
    if (n == 0) mol.BondCount = 0;

    for (int k = 1; k <= n; ++k) {
        const MolAtom& a = atoms[static_cast<size_t>(k - 1)];
        mol.ExtractedPdb.Add(ShortAtomLine(k, a.Symbol, a.X, a.Y, a.Z));
    }
    // Through the last line: a file without its end line keeps its last bond. The first line
    // that is not a bond ("M  END", "M  CHG", ...) ends the block.
    for (int i = n + 4; i < lines.Count(); ++i) {
        int32_t a = 0, b = 0;
        if (!TryStrToInt(Trim(Copy(lines[i], 1, 3)), a) || !TryStrToInt(Trim(Copy(lines[i], 4, 3)), b)) break;
        // Such a bond is skipped rather than ending the block, so the valid bonds after it are
        // still read.
        if (a < 1 || a > n || b < 1 || b > n || a == b) {
            ctx.log.Add(Format("Warning: Bond %d - %d of the MDL Molfile names no atom pair; it is ignored.", a, b));
            continue;
        }
        // Each bond is written from both ends, so both atoms get a record. The bond order is not
        // read: a line for atoms 1 and 2 gives the same two records whether the bond is single or
        // double.
        mol.ExtractedPdb.Add(ConectLine(a, {b}));
        mol.ExtractedPdb.Add(ConectLine(b, {a}));
    }
    if (ctx.menu.Verbose1.Checked) SaveVerboseText(ctx, mol.ExtractedPdb, "MDLMOLtoPDB.pdb");
}

void LoadNewMDLMOLFilemol1Click(ModelContext& ctx) {
    ctx.mol.CurrentFileName =
        AskLoadFileName(ctx, "Load new MDL Molfile", "MDL_Mol", kOpenDialog1Filter, kOpenFilterMdlMolfile);
    LoadMDLMol(ctx);
}

void LoadMDLMol(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    std::string previousName;
    TStringList lines;
    static const ReaderOpenTexts texts{"MDL Molfile: ", "Warning: File does not exist. : New MDL Molfile",
                                       "Warning: File cannot be read. : New MDL Molfile",
                                       "---------------------New MDL Molfile-----------------------"};
    // Nothing in the model is replaced here until the file has been read; previousName is kept for
    // restoring the caption if the format check fails.
    if (!OpenReaderFile(ctx, texts, previousName, lines)) return;
    mol.PdbBuffer = std::move(lines);

    // 6
    if (!IsMdlMolfile(mol.PdbBuffer)) {
        ctx.log.Add("Warning: Loaded file is not a MDL Molfile!");
        CaptionBackTo(ctx, previousName);
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        mol.HasInputCoords = false;
        FinishReaderLoad(ctx);
        return;
    }
    // 7, 8, 9
    ResetForNewStructure(ctx);
    ConvertMDLMOLtoPDB(ctx);
    BuildReaderStructure(ctx);
    FinishReaderLoad(ctx);
}

}  // namespace vexel
