#pragma once
// The Z-matrix editor (TForm173) without its widgets: the grid and its hidden backup, the
// buttons' enabled states, the highlight of the selected row, and the operations of its
// buttons. The window mirrors this state; tests drive it directly.
#include <array>
#include <string>
#include <vector>

#include "edit/TableStamp.h"
#include "edit/ZMatrixCartesian.h"
#include "model/ModelContext.h"

namespace vexel {

struct ZMatrixEditorState {
    ZMatrixGrid Grid;     // StringGrid1, rows 1 .. N (entry i - 1 for row i)
    ZMatrixGrid Backup;   // StringGrid2: the Z-matrix as "Make Z-Matrix" last left it
    ZMatrixGrid Applied;  // the grid the model was last measured for or rebuilt from
    ZMatrixTable Table;   // ZMatBond, ZMatAngle, ZMatDihedral, ZMatConnect
    bool Made = false;    // "Make Z-Matrix" has run for the model of Stamp
    TableStamp Stamp;

    int selectedRow = 0;
    std::array<int, 4> prev_CellRow{0, 0, 0, 0};  // prev_CellRow, _A, _B, _C
    std::array<int, 4> ZMatSelAtom{-1, -1, -1, -1};
    bool ZMatrixCellSelected = false;
    bool undo4ModifyBondAngleDihedral = false;

    bool Button1Enabled = false;  // "Redefine Connectivity"
    bool Button5Enabled = false;  // "Undo"
    bool Button6Enabled = false;  // "Modify Bond / Angle / Dihedral"
    bool SaveEnabled = false;     // Button3 and Button4
    std::string Edit1;            // base name
    std::string Edit2;            // folder, without a trailing separator
};

// FormCreate: empty cells of five blanks, the base name and folder of CurrentFileName.
void OpenZMatrixEditor(const Molecule& mol, ZMatrixEditorState& st);

// "Make Z-Matrix": the Z-matrix of the model into the grid and its backup; the saves enabled.
void MakeZMatrixClick(const Molecule& mol, ZMatrixEditorState& st);

// A cell (column c, grid row r) selected: the row remembered, the buttons chosen by the column,
// the highlight set from the row's references.
void SelectZMatrixCell(ZMatrixEditorState& st, int c, int r);

// "Redefine Connectivity". References that break the rules show the message, put the grid back
// as it was last applied and leave the model and the Undo flag alone. Refused without a change
// too when the table belongs to another model. True when the grid was redefined.
bool RedefineConnectivity(ModelContext& ctx, ZMatrixEditorState& st);

// "Modify Bond / Angle / Dihedral": the grid's coordinates into Edit2 + "/modified_zmat.xyz",
// loaded as the new model with the editor kept open. A refused row is named and nothing is
// written. True when the model was rebuilt.
bool ModifyBondAngleDihedral(ModelContext& ctx, ZMatrixEditorState& st);

// "Undo": the backup into the grid and, after a modification, the model rebuilt from it.
void UndoZMatrix(ModelContext& ctx, ZMatrixEditorState& st);

// "Save Z-Matrix as Text ( .txt )": Edit1 + "_zmat.txt" in the current folder.
bool SaveZMatrixText(ModelContext& ctx, const ZMatrixEditorState& st);

// "Save Z-Matrix as Cartesian Coordinates ( .xyz )": Edit2 + "/" + Edit1 + ".xyz". The base name
// must be a safe one and the folder must exist; an existing file other than the work file
// "modified_zmat.xyz" (the loaded file itself, by default) is replaced only after a Yes.
bool SaveZMatrixCartesian(ModelContext& ctx, const ZMatrixEditorState& st);

// The message of a table that no longer belongs to the model.
extern const char* const kZMatrixTableOutdated;

}  // namespace vexel
