/*
 * Carries out the commands of a Z-matrix editor on a ZMatrixEditorState and the current model.
 * MakeZMatrixClick fills the table and the grid and stamps them with the model they came from;
 * redefining, modifying and saving as Cartesian go through TableFits first, so a table made for
 * another model is refused. Redefining measures the model for new references, while modifying goes
 * the other way and rebuilds the model from the grid through a work file. Backup holds what Undo
 * returns to, Applied what a rejected redefinition returns to.
 */
#include "edit/ZMatrixEditor.h"

#include <algorithm>

#include "model/FreeXyzFiles.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"

namespace vexel {

const char* const kZMatrixTableOutdated =
    "The model has changed since the Z-matrix was made.\r\nPress \"Make Z-Matrix\" for a new table.";

namespace {

constexpr const char* kWorkFile = "modified_zmat";

// Turns an atom number counted from 1 into an index counted from 0. Text that is no whole number
// gives -1, and so does "0".
int RefOrMinus(const std::string& cell) {
    int32_t v = 0;
    return TryStrToInt(Trim(cell), v) ? v - 1 : -1;
}

// A row outside the grid leaves the earlier highlight in place. Row 4 with J = 3, K = 2 and L = 1
// gives {3, 2, 1, 0}.
void HighlightRow(ZMatrixEditorState& st, int r) {
    if (r < 1 || static_cast<size_t>(r) > st.Grid.size()) return;
    const ZMatrixGridRow& row = st.Grid[static_cast<size_t>(r - 1)];
    st.ZMatSelAtom = {r - 1, RefOrMinus(row.J), RefOrMinus(row.K), RefOrMinus(row.L)};
}

// The table belongs to the model of now: as many rows as atoms, and the same atoms (and, for a
// redefinition, which measures the model, the same places).
bool TableFits(ModelContext& ctx, const ZMatrixEditorState& st, bool placesToo) {
    const TableStamp now = StampOf(ctx.mol);
    // A change of places alone does not matter to callers that work from the grid's own values, so
    // they pass false and only the atoms are compared.
    const bool fits = st.Made && st.Grid.size() == static_cast<size_t>(std::max(ctx.mol.MaxAtmNum, 0)) &&
                      (placesToo ? SameModel(now, st.Stamp) : SameAtoms(now, st.Stamp));
    if (!fits) ctx.prompts.Message(kZMatrixTableOutdated);
    return fits;
}

bool FolderExists(ModelContext& ctx, const std::string& folder) {
    if (!folder.empty() && DirectoryExists(folder)) return true;
    ctx.prompts.Message("The folder \"" + folder + "\" does not exist.");
    return false;
}

bool SafeBase(ModelContext& ctx, const std::string& base) {
    if (IsSafeBaseName(base)) return true;
    ctx.prompts.Message("\"" + base + "\" is not a usable base file name: use letters, digits and \"._-+\" only, not starting "
                        "with a dot or a \"-\".");
    return false;
}

// The coordinates of the grid as the Cartesian file's lines; a refused row shows its reason.
bool GridLines(ModelContext& ctx, const ZMatrixEditorState& st, TStringList& lines) {
    const ZMatrixCartesian c = GenerateCartesianCoord(st.Grid);
    if (!c.Ok) {
        ctx.prompts.Message(c.Error);
        return false;
    }
    // The copy stops at the shorter of the two lists, so the end iterator cannot pass the last
    // symbol.
    std::vector<std::string> symbols(ctx.mol.AtomSymbol.begin(),
                                     ctx.mol.AtomSymbol.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                      ctx.mol.AtomSymbol.size(), st.Grid.size())));
    lines = CartesianLines(symbols, c);
    return true;
}

// Copies just the cells that have a meaning in rows 2 and 3 and leaves row 1 alone; from row 4 on,
// whole rows are taken. The shorter grid sets the limit.
void CopyBackedUpCells(const ZMatrixGrid& from, ZMatrixGrid& to) {
    const size_t n = std::min(from.size(), to.size());
    if (n >= 2) to[1].J = from[1].J, to[1].Bond = from[1].Bond;
    if (n >= 3) to[2].J = from[2].J, to[2].Bond = from[2].Bond, to[2].K = from[2].K, to[2].Angle = from[2].Angle;
    for (size_t i = 3; i < n; ++i) to[i] = from[i];
}

}  // namespace

void OpenZMatrixEditor(const Molecule& mol, ZMatrixEditorState& st) {
    st = ZMatrixEditorState{};
    st.Grid = st.Backup = EmptyZMatrixGrid(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)));
    st.Edit1 = ChangeFileExt(ExtractFileName(mol.CurrentFileName), "");
    st.Edit2 = ExtractFileDir(mol.CurrentFileName);
}

void MakeZMatrixClick(const Molecule& mol, ZMatrixEditorState& st) {
    MakeZMatrix(mol, st.Table);
    st.Grid = GridFromTable(st.Table);
    // Backup changes only here and on opening, so Undo goes back to this table however many edits
    // follow.
    st.Backup = st.Grid;
    st.Applied = st.Grid;
    st.Made = true;
    st.Stamp = StampOf(mol);
    st.SaveEnabled = true;
}

void SelectZMatrixCell(ZMatrixEditorState& st, int c, int r) {
    st.selectedRow = r;
    st.ZMatrixCellSelected = true;
    // Column 0 holds no cell of ZMatrixGridRow: the row is remembered, but buttons and highlight
    // stay as they were.
    if (c == 0) return;
    // Odd columns hold references and even ones values, so exactly one of the two buttons is on:
    // column 3 (K) enables Button1, column 4 (the angle) Button6.
    const bool reference = c == 1 || c == 3 || c == 5;
    st.Button1Enabled = reference;
    st.Button6Enabled = !reference;
    HighlightRow(st, r);
}

bool RedefineConnectivity(ModelContext& ctx, ZMatrixEditorState& st) {
    // Saved ahead of the checks, so UndoZMatrix finds the highlight from before this call even if
    // the call is refused.
    st.prev_CellRow = st.ZMatSelAtom;
    st.Button1Enabled = false;
    if (!TableFits(ctx, st, true)) return false;
    // A reference that is not a whole number stops here with its conversion error.
    const int bad = FirstInvalidReferenceRow(st.Grid);
    bool done = false;
    if (bad != 0) {
        ctx.prompts.Message(kInvalidConnectivityMessage);
        // The user's typing is dropped; the model keeps the geometry it has.
        st.Grid = st.Applied;
    } else {
        // The grid supplies only the references; its values are measured afresh, and the next line
        // replaces whatever was typed in the value cells.
        RecomputeZMatrix(ctx.mol.AtomX, ctx.mol.AtomY, ctx.mol.AtomZ, st.Grid, st.Table);
        st.Grid = GridFromTable(st.Table);
        st.Applied = st.Grid;
        // The model was not altered, so an Undo after this only copies cells back and does not
        // rebuild.
        st.undo4ModifyBondAngleDihedral = false;
        done = true;
    }
    HighlightRow(st, st.selectedRow);
    // Reached after a rejected grid as well as after a redefined one.
    st.Button5Enabled = true;
    ctx.Paint();
    return done;
}

bool ModifyBondAngleDihedral(ModelContext& ctx, ZMatrixEditorState& st) {
    if (!TableFits(ctx, st, false)) return false;
    TStringList lines;
    // The coordinates are worked out before anything is written, so a refused row leaves an
    // existing work file as it was.
    if (!GridLines(ctx, st, lines) || !FolderExists(ctx, st.Edit2)) return false;
    const std::string path = st.Edit2 + "/" + kWorkFile + ".xyz";
    lines.SaveToFile(path);
    ctx.log.Add("*** saving intermediate structure as modified_zmat.xyz");
    st.Button6Enabled = false;
    st.Button5Enabled = true;
    st.undo4ModifyBondAngleDihedral = true;

    // LoadFFXYZ takes nothing but the context, so the path is handed over in the model.
    ctx.mol.CurrentFileName = path;
    // The flag may be on only during this load. The catch block clears it before passing the
    // exception on; otherwise later loads would run with it still set.
    ctx.session.ModifyingZMatStructure = true;
    try {
        LoadFFXYZ(ctx);
    } catch (...) {
        ctx.session.ModifyingZMatStructure = false;
        throw;
    }
    ctx.session.ModifyingZMatStructure = false;
    st.Button6Enabled = true;
    // The editor rebuilt the model itself: its table describes the new one.
    if (ctx.mol.MaxAtmNum == static_cast<int32_t>(st.Grid.size())) {
        // The atoms have moved, so with the old stamp the comparison of places in
        // RedefineConnectivity would refuse the editor's own result.
        st.Stamp = StampOf(ctx.mol);
        st.Applied = st.Grid;
        return true;
    }
    // The loaded model has another number of atoms than the grid has rows. Clearing Made makes
    // TableFits refuse until a new table is made.
    st.Made = false;
    return false;
}

void UndoZMatrix(ModelContext& ctx, ZMatrixEditorState& st) {
    st.ZMatSelAtom = st.prev_CellRow;
    CopyBackedUpCells(st.Backup, st.Grid);
    st.Applied = st.Grid;
    // The rebuild reads the grid, so the backed-up cells must be in place by now.
    if (st.undo4ModifyBondAngleDihedral) ModifyBondAngleDihedral(ctx, st);
    // Must follow the rebuild, because ModifyBondAngleDihedral switches Button5 on again.
    st.Button5Enabled = false;
    ctx.Paint();
}

// Uses the grid alone, so it does not ask whether the table still fits the model.
bool SaveZMatrixText(ModelContext& ctx, const ZMatrixEditorState& st) {
    if (!SafeBase(ctx, st.Edit1)) return false;
    ZMatrixTextLines(st.Grid).SaveToFile(st.Edit1 + "_zmat.txt");
    ctx.log.Add("Z-Matrix was saved as " + st.Edit1 + "_zmat.txt");
    return true;
}

bool SaveZMatrixCartesian(ModelContext& ctx, const ZMatrixEditorState& st) {
    if (!TableFits(ctx, st, false) || !SafeBase(ctx, st.Edit1) || !FolderExists(ctx, st.Edit2)) return false;
    TStringList lines;
    // Comes before the overwrite question, so nobody is asked about a file that a refused row
    // would keep from being written.
    if (!GridLines(ctx, st, lines)) return false;
    const std::string name = st.Edit1 + ".xyz";
    const std::string path = st.Edit2 + "/" + name;
    if (st.Edit1 != kWorkFile && FileExists(path) && !ctx.prompts.YesNo(name + " already exists. Overwrite?"))
        return false;
    lines.SaveToFile(path);
    ctx.log.Add("*** Z-Matrix was saved as " + name);
    return true;
}

}  // namespace vexel
