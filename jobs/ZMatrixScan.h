#pragma once
// "Z-Matrix and Relaxed PES Scan Options" (TForm86) without its widgets: the Z-matrix of the
// model in a grid the user may edit, with one or two internal coordinates to scan. Apply hands
// the input writer the Z-matrix lines, NZVAR and the $SURF group, and sets the options window
// up for the scan (RSURFACE, the frozen coordinates, GDIIS). The atoms of the selected row are
// marked in the main view.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "jobs/GamessOptions.h"
#include "model/Molecule.h"

namespace vexel {

// One entry per atom (0-based): bond length "%10.5f", angle "%12.5f", dihedral "%12.5f" and
// the 1-based reference atoms; entry 0 holds nothing, entry 1 a bond, entry 2 a bond and an
// angle.
struct ScanZMatrix {
    std::vector<std::string> ZM_B, ZM_A, ZM_T;
    std::vector<std::array<int, 3>> ZM_NABC;  // 0 where the row has no such reference
};

// The references chosen by distance: atom 2 bonds to atom 1 only when that is strictly nearer
// than atom 0; every later atom bonds to its nearest earlier atom, its angle partner is the
// earlier atom nearest to that one, its dihedral partner the earlier atom nearest to the angle
// partner (a tie goes to the higher number). The searches run on a cell grid.
ScanZMatrix MakeScanZMatrix(const Molecule& mol);
// Bond length, angle and dihedral of row `atom` (0-based) for the given references (0-based);
// a zero length counts as 0.01 and a cosine is clamped, so collinear atoms give 0 or 180.
double ZBond(const Molecule& mol, int atom, int a);
double ZAngle(const Molecule& mol, int atom, int a, int b);
double ZDihedral(const Molecule& mol, int atom, int a, int b, int c);

// The number of the internal coordinate of a grid cell (row 2 column 3 is 1, row 3 columns 3
// and 5 are 2 and 3, row r >= 4 columns 3, 5, 7 are 3r - 8, 3r - 7, 3r - 6), 0 for none.
int InternalCoordinateOfCell(int col, int row);

// What the window reads and sets besides its own controls and the options window's.
struct ZMatrixScanEnv {
    GamessOptions& owner;             // Form12: RUNTYP, IFREEZ, METHOD, Execute, PES Scan; the
                                      // session's ZMatrixMode (the main view draws the marks)
    std::array<int, 4>& ZMatSelAtom;  // the atoms of the selected row, -1 for none
};

class ZMatrixScanForm {
public:
    // "PES Scan" of the options window (Firefly): RUNTYP RSURFACE, no frozen atoms, the grid from
    // the applied Z-matrix or a new one, the numeric labels on, the coordinate lists filled;
    // "PES Scan" and "Execute Calculation" disabled while the window is open.
    explicit ZMatrixScanForm(ZMatrixScanEnv env);
    ZMatrixScanForm(const ZMatrixScanForm&) = delete;
    ZMatrixScanForm& operator=(const ZMatrixScanForm&) = delete;

    void StringGrid1SelectCell(int col, int row);
    // The user typed into a cell.
    void StringGrid1SetEditText(int col, int row, const std::string& text);
    void Button1Click();   // "Redefine Connectivity"
    bool Button2Click();   // "Apply"; returns whether the scan was applied
    void CheckBox2Click(); // "Set the 2nd variable."
    void Button3Click();   // "Cancel"
    void FormClose();      // every way of closing

    ZMatrixScanEnv env;
    ControlModel Controls;
    // StringGrid1: RowCount rows of 8 cells, row 0 the captions.
    std::vector<std::array<std::string, 8>> Grid;
    ScanZMatrix Fields;
    bool Closed = false;

    static constexpr const char* kCaption = "Z-Matrix and Relaxed PES Scan Options";
    static constexpr const char* kInvalidConnectivity = "Invalid connectivity for the Z-matrix.";

private:
    void FillGrid();
    void FillGridFromLines(const TStringList& lines);
    // The references of the grid, 0-based, checked; false with the message when they are invalid.
    bool ReadConnectivity(std::vector<std::array<int, 3>>& refs);
    void Recompute(const std::vector<std::array<int, 3>>& refs);
    const Molecule& mol() const { return env.owner.env.mol; }
    int atoms() const;
    int rows() const;  // the atoms the grid shows (fewer when the model shrank under the window)
};

}  // namespace vexel
