/*
 * Builds a Z-matrix from the model's coordinates, shows it in an editable text grid and turns it,
 * with one or two chosen coordinates, into the scan settings of the options window. Opening fills
 * the grid either from the Z-matrix lines kept in the job state or from fresh measurements. Edited
 * references pass through ReadConnectivity and Recompute, which measure the values again from the
 * unchanged atom positions. Apply reads the grid text itself, not Fields, and writes fixed-width
 * lines that a later window can cut back into cells. The job state, the options window's controls
 * and the main view's marking flags are shared, so FormClose has to reset them.
 */
#include "jobs/ZMatrixScan.h"

#include <algorithm>
#include <cmath>

#include "edit/EditGeometry.h"
#include "edit/ZMatrix.h"
#include "jobs/CompanionControls.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kDegreesPerRadian = 180 / 3.141592653589793;
// Fills cells that have no value in their row. Readers trim a cell first, so it counts as empty
// there.
constexpr const char* kBlank = " ";

// Keeps the divisions below defined when two atoms coincide or a cross product vanishes.
double NonZero(double length) { return length == 0 ? 0.01 : length; }

Vec3 P(const Molecule& mol, int k) {
    const size_t i = static_cast<size_t>(k);
    return {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]};
}

// A whole number in a cell, blanks around it allowed.
bool CellInteger(const std::string& cell, int& value) {
    // On failure the caller's value is left as it was.
    int32_t v = 0;
    if (!TryStrToInt(Trim(cell), v)) return false;
    value = v;
    return true;
}

bool CellNumber(const std::string& cell, double& value) { return TryStrToFloat(Trim(cell), value); }

// Both positions are 1-based and inclusive, so 6 to 11 takes six characters.
std::string Field(const std::string& line, size_t from, size_t to) { return Trim(Copy(line, from, to - from + 1)); }

}  // namespace

double ZBond(const Molecule& mol, int atom, int a) { return Length(P(mol, atom) - P(mol, a)); }

// The angle has its vertex at a. If one of the other atoms lies exactly on a, the dot product is 0
// and the result is 90 degrees.
double ZAngle(const Molecule& mol, int atom, int a, int b) {
    const Vec3 ia = P(mol, atom) - P(mol, a), ba = P(mol, b) - P(mol, a);
    // Rounding can carry the quotient slightly past 1 or -1, where acos would return NaN.
    const double c = std::clamp(Dot(ia, ba) / (NonZero(Length(ia)) * NonZero(Length(ba))), -1.0, 1.0);
    return std::acos(c) * kDegreesPerRadian;
}

// The size comes from the angle between the normals of the planes c-b-a and b-a-atom, the sign
// from a triple product. With b at the origin, a at (0,0,1), c at (1,0,0) and the atom at (0,1,1)
// the result is +90; with the atom at (1,0,1) it is 0. If c, b and a lie exactly on one line, the
// first normal is zero and the result is +90.
double ZDihedral(const Molecule& mol, int atom, int a, int b, int c) {
    const Vec3 pi = P(mol, atom), pa = P(mol, a), pb = P(mol, b), pc = P(mol, c);
    const Vec3 u = Cross(pc - pb, pa - pb), w = Cross(pb - pa, pi - pa);
    const double cosine = std::clamp(Dot(u, w) / (NonZero(Length(u)) * NonZero(Length(w))), -1.0, 1.0);
    const double angle = std::acos(cosine) * kDegreesPerRadian;
    // acos covers only 0 to 180, so the side of the plane must be tested separately. A planar
    // arrangement has a triple product of 0 and stays positive, so trans reads 180.
    return Dot(pa - pb, Cross(pc - pb, pi - pa)) < 0 ? -angle : angle;
}

ScanZMatrix MakeScanZMatrix(const Molecule& mol) {
    // The smallest of the atom count and the three array sizes bounds every index, and a negative
    // count becomes 0.
    const int n = std::min({std::max(mol.MaxAtmNum, 0), static_cast<int>(mol.AtomX.size()),
                            static_cast<int>(mol.AtomY.size()), static_cast<int>(mol.AtomZ.size())});
    ScanZMatrix z;
    z.ZM_B.assign(static_cast<size_t>(n), "");
    z.ZM_A.assign(static_cast<size_t>(n), "");
    z.ZM_T.assign(static_cast<size_t>(n), "");
    z.ZM_NABC.assign(static_cast<size_t>(n), {0, 0, 0});
    if (n >= 2) z.ZM_NABC[1] = {1, 0, 0};
    if (n >= 3) {
        // The indices in the calls are 0-based, the stored references 1-based. In a water molecule
        // listed O, H, H the third atom is nearer to the oxygen and gets {1, 2, 0}.
        const bool toAtom1 = ZBond(mol, 2, 1) < ZBond(mol, 2, 0);
        z.ZM_NABC[2] = toAtom1 ? std::array<int, 3>{2, 1, 0} : std::array<int, 3>{1, 2, 0};
    }
    if (n >= 4) {
        // From the fourth atom on the references are those of the Z-matrix editor's search.
        ZMatrixTable table;
        MakeZMatrix(mol, table);
        for (size_t i = 3; i < static_cast<size_t>(n) && i < table.ZMatConnect.size(); ++i)
            for (size_t k = 0; k < 3; ++k) z.ZM_NABC[i][k] = StrToIntDef(Trim(table.ZMatConnect[i][k]), 0);
    }
    for (int i = 1; i < n; ++i) {
        const auto& r = z.ZM_NABC[static_cast<size_t>(i)];
        const size_t k = static_cast<size_t>(i);
        // Subtracting 1 turns a stored reference into an atom index. Row i has only as many values
        // as there are earlier atoms to refer to, up to three.
        z.ZM_B[k] = Format("%10.5f", ZBond(mol, i, r[0] - 1));
        if (i >= 2) z.ZM_A[k] = Format("%12.5f", ZAngle(mol, i, r[0] - 1, r[1] - 1));
        if (i >= 3) z.ZM_T[k] = Format("%12.5f", ZDihedral(mol, i, r[0] - 1, r[1] - 1, r[2] - 1));
    }
    return z;
}

// Row 5 gives 7, 8 and 9. The last row of n atoms therefore ends at 3n - 6, the same count that
// fills the coordinate lists.
int InternalCoordinateOfCell(int col, int row) {
    if (row == 2) return col == 3 ? 1 : 0;
    if (row == 3) return col == 3 ? 2 : col == 5 ? 3 : 0;
    if (row >= 4) return col == 3 ? 3 * row - 8 : col == 5 ? 3 * row - 7 : col == 7 ? 3 * row - 6 : 0;
    return 0;
}

ZMatrixScanForm::ZMatrixScanForm(ZMatrixScanEnv e) : env(e) {
    using namespace controls;
    const std::vector<std::string> points = Numbers(3, 30);
    Controls.Add("Edit1", Edit(""));
    Controls.Add("Button1", Button("Redefine Connectivity", false));
    Controls.Add("Button2", Button("Apply"));
    Controls.Add("Button3", Button("Cancel"));
    Controls.Add("ComboBox1", List(points, "3"));
    Controls.Add("Edit2", Edit(""));
    Controls.Add("Edit4", Edit("0"));
    Controls.Add("ComboBox3", List({}, ""));
    Controls.Add("CheckBox2", Box("Set the 2nd variable."));
    Controls.Add("ComboBox2", List(points, "3", false));
    Controls.Add("Edit3", Edit("", false));
    Controls.Add("Edit5", Edit("0", false));
    Controls.Add("ComboBox4", List({}, "", false));
    for (const char* label : {"Label8", "Label9", "Label10", "Label11"}) Controls.Add(label, Label("", false));
    Controls.Add("Label12", Label("IFREEZ and VECT1 arrays are automatically set."));
    // The handlers capture this, so the form has to stay at one address while its controls can
    // fire.
    Controls.OnClick("CheckBox2", [this] { CheckBox2Click(); });
    Controls.OnClick("Button1", [this] { Button1Click(); });
    Controls.OnClick("Button2", [this] { Button2Click(); });
    Controls.OnClick("Button3", [this] { Button3Click(); });

    GamessOptions& f = env.owner;
    // m is the options window's control set, Controls this window's own. Names such as "Button1"
    // and "ComboBox4" exist in both and mean different widgets.
    ControlModel& m = f.Controls;
    GamessJobState& jobs = f.env.jobs;
    // 1.
    m.SetEnabled("Button1", false);
    m.SetItemIndex("ComboBox4", 6);
    m.SetChecked("CheckBox6", false);
    m.SetItems("Memo1", {});
    // 3, 4.
    const int n = atoms();
    // The extra row holds the captions, so a grid row number equals the 1-based atom number.
    Grid.assign(static_cast<size_t>(n) + 1, {});
    for (auto& row : Grid) row.fill("");
    Grid[0] = {"", "", "  i1", "  Stretch", "  i2", "     Bend", "  i3", "  Torsion"};
    // 5. An applied Z-matrix of this model comes back; lines of another model do not fit.
    if (!jobs.ZMatrixLines.Empty() && jobs.ZMatrixLines.Count() == n) {
        // Only the grid is filled on this path; Fields stays empty until Recompute runs. Values
        // typed before an earlier Apply thus come back as they were written, not as measured from
        // the model.
        FillGridFromLines(jobs.ZMatrixLines);
    } else {
        Fields = MakeScanZMatrix(mol());
        FillGrid();
    }
    // 6.
    f.env.ShowAtomNumber1.Checked = true;
    f.env.ShowAtomNumber = true;
    f.env.session.ZMatrixMode = true;
    // 7.
    if (n == 2) {
        // Two atoms have a single internal coordinate, the bond. It is selected at once, and there
        // is no second one to offer.
        Controls.SetItems("ComboBox3", {"1"});
        Controls.SetItemIndex("ComboBox3", 0);
        Controls.SetEnabled("CheckBox2", false);
    } else {
        Controls.SetItems("ComboBox3", Numbers(1, 3 * n - 6));
        Controls.SetItems("ComboBox4", Numbers(1, 3 * n - 6));
    }
    // 8.
    m.SetEnabled("Button5", false);
}

int ZMatrixScanForm::atoms() const {
    const Molecule& m = mol();
    return std::min({std::max(m.MaxAtmNum, 0), static_cast<int>(m.AtomSymbol.size()), static_cast<int>(m.AtomX.size()),
                     static_cast<int>(m.AtomY.size()), static_cast<int>(m.AtomZ.size())});
}

// The grid keeps the size it got on opening, so atoms added later do not appear, and the caption
// row is not counted.
int ZMatrixScanForm::rows() const { return std::min(atoms(), static_cast<int>(Grid.size()) - 1); }

void ZMatrixScanForm::FillGrid() {
    // Fields may hold fewer entries than the grid has rows, so the smaller count decides.
    const int n = std::min(rows(), static_cast<int>(Fields.ZM_NABC.size()));
    for (int r = 1; r <= n; ++r) {
        auto& row = Grid[static_cast<size_t>(r)];
        const size_t k = static_cast<size_t>(r - 1);
        row[0] = IntToStr(r);
        row[1] = mol().AtomSymbol[k];
        for (int c = 2; c <= 7; ++c) row[static_cast<size_t>(c)] = kBlank;
        if (r >= 2) {
            row[2] = IntToStr(Fields.ZM_NABC[k][0]);
            row[3] = Fields.ZM_B[k];
        }
        if (r >= 3) {
            row[4] = IntToStr(Fields.ZM_NABC[k][1]);
            row[5] = Fields.ZM_A[k];
        }
        if (r >= 4) {
            row[6] = IntToStr(Fields.ZM_NABC[k][2]);
            row[7] = Fields.ZM_T[k];
        }
    }
}

void ZMatrixScanForm::FillGridFromLines(const TStringList& lines) {
    // The columns match the widths Button2Click writes: 5 characters for the symbol, then 6 for a
    // reference and 15 for a value, up to three times. The first reference is thus at 6 to 11 and
    // its value at 12 to 26. A change of one format needs the same change in the other.
    static constexpr size_t kFrom[8] = {0, 1, 6, 12, 27, 33, 48, 54};
    static constexpr size_t kTo[8] = {0, 5, 11, 26, 32, 47, 53, 68};
    // The first row in which each column carries data: a bond from row 2, an angle from row 3, a
    // dihedral from row 4. Cells above that get the blank.
    static constexpr int kFirstRow[8] = {0, 1, 2, 2, 3, 3, 4, 4};
    const int n = std::min(rows(), lines.Count());
    for (int r = 1; r <= n; ++r) {
        auto& row = Grid[static_cast<size_t>(r)];
        row[0] = IntToStr(r);
        const std::string& line = lines[r - 1];
        for (size_t c = 1; c < 8; ++c) row[c] = r >= kFirstRow[c] ? Field(line, kFrom[c], kTo[c]) : kBlank;
    }
}

void ZMatrixScanForm::StringGrid1SelectCell(int col, int row) {
    if (row < 1 || row >= static_cast<int>(Grid.size()) || col < 0 || col > 7) return;
    env.owner.env.ZMatrixCellSelected = true;
    // Entry 0 is the row's own atom and entries 1 to 3 its references, all 0-based. Row 4 with
    // references 2, 1 and 3 gives {3, 1, 0, 2}.
    env.ZMatSelAtom[0] = row - 1;
    const auto& cells = Grid[static_cast<size_t>(row)];
    const size_t refCols[3] = {2, 4, 6};
    for (size_t k = 0; k < 3; ++k) {
        int v = 0;
        const std::string cell = Trim(cells[refCols[k]]);
        // A reference that names no atom of the model marks nothing.
        env.ZMatSelAtom[k + 1] = !cell.empty() && CellInteger(cell, v) && v >= 1 && v <= atoms() ? v - 1 : -1;
    }
    const int number = InternalCoordinateOfCell(col, row);
    // A cell that holds no internal coordinate, such as a reference or a symbol, clears the
    // number.
    Controls.SetText("Edit1", number > 0 ? IntToStr(number) : "");
    if (env.owner.env.Paint) env.owner.env.Paint();
}

void ZMatrixScanForm::StringGrid1SetEditText(int col, int row, const std::string& text) {
    if (row < 1 || row >= static_cast<int>(Grid.size()) || col < 1 || col > 7) return;
    Grid[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
    if (col != 2 && col != 4 && col != 6) Controls.SetEnabled("Button1", true);
}

bool ZMatrixScanForm::ReadConnectivity(std::vector<std::array<int, 3>>& refs) {
    const int n = rows();
    // Unused places stay -1, which Recompute turns into 0, the mark for no reference.
    refs.assign(static_cast<size_t>(n), {-1, -1, -1});
    // With fewer than three atoms there is no choice of references, so the check fails and shows
    // the message.
    bool valid = n >= 3;
    for (int r = 2; valid && r <= n; ++r) {
        const auto& cells = Grid[static_cast<size_t>(r)];
        const int count = std::min(r - 1, 3);
        int v[3] = {0, 0, 0};
        for (int k = 0; valid && k < count; ++k)
            valid = CellInteger(cells[static_cast<size_t>(2 + 2 * k)], v[k]) && v[k] >= 1;
        if (!valid) break;
        // Row 2 can refer only to atom 1, and row 3 must use atoms 1 and 2 in either order. Later
        // rows need three different atoms above their own, so each atom can be placed from those
        // already defined.
        if (r == 2) valid = v[0] == 1;
        else if (r == 3) valid = v[0] != v[1] && v[0] < 3 && v[1] < 3;
        else valid = v[0] != v[1] && v[0] != v[2] && v[1] != v[2] && v[0] < r && v[1] < r && v[2] < r;
        for (int k = 0; k < count; ++k) refs[static_cast<size_t>(r - 1)][static_cast<size_t>(k)] = v[k] - 1;
    }
    if (!valid) env.owner.env.prompts.Message(kInvalidConnectivity);
    return valid;
}

// Measures every value again for the new references, which replaces numbers typed into the value
// cells. The model's coordinates do not change.
void ZMatrixScanForm::Recompute(const std::vector<std::array<int, 3>>& refs) {
    const int n = std::min(rows(), static_cast<int>(refs.size()));
    Fields.ZM_B.assign(static_cast<size_t>(n), "");
    Fields.ZM_A.assign(static_cast<size_t>(n), "");
    Fields.ZM_T.assign(static_cast<size_t>(n), "");
    Fields.ZM_NABC.assign(static_cast<size_t>(n), {0, 0, 0});
    for (int i = 1; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const auto& r = refs[k];
        for (size_t j = 0; j < 3; ++j) Fields.ZM_NABC[k][j] = r[j] + 1;
        Fields.ZM_B[k] = Format("%10.5f", ZBond(mol(), i, r[0]));
        if (i >= 2) Fields.ZM_A[k] = Format("%12.5f", ZAngle(mol(), i, r[0], r[1]));
        if (i >= 3) Fields.ZM_T[k] = Format("%12.5f", ZDihedral(mol(), i, r[0], r[1], r[2]));
    }
    FillGrid();
}

void ZMatrixScanForm::Button1Click() {
    env.owner.env.ZMatrixCellSelected = false;
    std::vector<std::array<int, 3>> refs;
    // Invalid references leave Fields and the grid text untouched, so the user can correct them.
    if (ReadConnectivity(refs)) Recompute(refs);
    Controls.SetEnabled("Button1", false);
}

bool ZMatrixScanForm::Button2Click() {
    GamessJobState& jobs = env.owner.env.jobs;
    Prompts& prompts = env.owner.env.prompts;
    const int n = rows();
    // 2. The lines are read first: a cell that holds no number stops Apply before anything changes.
    TStringList lines;
    // Collects into a local list, so a bad cell returns with the job state unchanged. Row r needs
    // min(r - 1, 3) pairs of reference and value, and row 1 has just the symbol.
    for (int r = 1; r <= n; ++r) {
        const auto& cells = Grid[static_cast<size_t>(r)];
        int ref[3] = {0, 0, 0};
        double value[3] = {0, 0, 0};
        const int count = std::min(r - 1, 3);
        for (int k = 0; k < count; ++k) {
            if (!CellInteger(cells[static_cast<size_t>(2 + 2 * k)], ref[k]) ||
                !CellNumber(cells[static_cast<size_t>(3 + 2 * k)], value[k])) {
                prompts.Message(kInvalidConnectivity);
                return false;
            }
        }
        const std::string symbol = Trim(cells[1]);
        std::string line = Format("  %-3s", symbol.c_str());
        // These widths are the ones FillGridFromLines cuts by.
        for (int k = 0; k < count; ++k) line += Format("%6d%15.8f", ref[k], value[k]);
        lines.Add(line);
    }
    // 1.
    jobs.ZMatrixLines = lines;
    // Emptied before the scan choices are checked, so a refusal below leaves the new Z-matrix
    // lines without a $SURF group, and a repeated Apply does not append to the old one.
    jobs.SurfGroupLines.Clear();
    // Four atoms give 3 * 4 - 6 = 6. Two atoms need their own case because the formula would give
    // 0 although there is one bond.
    jobs.ZMatrixNzvar = n == 2 ? "1" : IntToStr(3 * int64_t{lines.Count()} - 6);
    // 3.
    const bool second = Controls.Checked("CheckBox2");
    if (Controls.ItemIndex("ComboBox3") < 0) {
        prompts.Message("Set the 1st internal coordinate as variable.");
        return false;
    }
    if (second && Controls.ItemIndex("ComboBox4") < 0) {
        prompts.Message("Set the 2nd internal coordinate as variable.");
        return false;
    }
    if (second && Trim(Controls.Text("Edit3")).empty()) {
        prompts.Message("Set DISP2 (step size for the 2nd coordinate).");
        return false;
    }
    if (Trim(Controls.Text("Edit2")).empty()) {
        prompts.Message("Set DISP1 (step size for the 1st coordinate).");
        return false;
    }
    // 4.
    jobs.ZMatrixApplied = true;
    ControlModel& m = env.owner.Controls;
    m.SetItemIndex("ComboBox4", 6);
    m.SetChecked("CheckBox6", true);
    m.SetText("ComboBox19", "GDIIS");
    // The scanned coordinates are also the frozen ones. The lists contain the coordinate numbers
    // as text, so the selected text serves both here and as the VECT index.
    std::vector<std::string> frozen{Controls.Text("ComboBox3")};
    if (second) frozen.push_back(Controls.Text("ComboBox4"));
    m.SetItems("Memo1", frozen);
    // Coordinate 4 with 3 points, step 0.1 and origin 0 gives " $SURF NDISP1=3 DISP1=0.1
    // VECT1(4)=1 ORIG1=0". The typed texts go in unchanged.
    jobs.SurfGroupLines.Add(" $SURF NDISP1=" + Controls.Text("ComboBox1") + " DISP1=" + Controls.Text("Edit2") +
                            " VECT1(" + Controls.Text("ComboBox3") + ")=1 ORIG1=" + Controls.Text("Edit4"));
    if (second)
        jobs.SurfGroupLines.Add("       NDISP2=" + Controls.Text("ComboBox2") + " DISP2=" + Controls.Text("Edit3") +
                                " VECT2(" + Controls.Text("ComboBox4") + ")=1 ORIG2=" + Controls.Text("Edit5"));
    jobs.SurfGroupLines.Add(" $END");
    // Execution was blocked when this window opened and becomes available once the group is
    // complete.
    m.SetEnabled("Button1", true);
    return true;
}

void ZMatrixScanForm::CheckBox2Click() {
    const bool on = Controls.Checked("CheckBox2");
    Controls.SetEnabled({"ComboBox2", "ComboBox4", "Edit3", "Edit5", "Label8", "Label9", "Label10", "Label11"}, on);
    Controls.SetText("Label12", on ? "IFREEZ, VECT1 and VECT2 arrays are automatically set."
                                   : "IFREEZ and VECT1 arrays are automatically set.");
}

// Unlike a plain close, this also discards the stored Z-matrix lines, so the next window measures
// a new Z-matrix.
void ZMatrixScanForm::Button3Click() {
    GamessJobState& jobs = env.owner.env.jobs;
    jobs.ZMatrixLines.Clear();
    jobs.SurfGroupLines.Clear();
    jobs.ZMatrixApplied = false;
    ControlModel& m = env.owner.Controls;
    m.SetItemIndex("ComboBox4", 0);
    m.SetChecked("CheckBox6", false);
    m.SetItems("Memo1", {});
    Controls.SelectItem("ComboBox1", "3");
    Controls.SelectItem("ComboBox2", "3");
    Controls.SetItemIndex("ComboBox3", -1);
    Controls.SetItemIndex("ComboBox4", -1);
    Controls.SetText("Edit2", "");
    Controls.SetText("Edit3", "");
    Controls.SetText("Edit4", "0");
    Controls.SetText("Edit5", "0");
    FormClose();
}

void ZMatrixScanForm::FormClose() {
    // Cancel ends here too, so a second close must not reset the shared state again.
    if (Closed) return;
    Closed = true;
    GamessOptions& f = env.owner;
    // The options window may already be closed, in which case its buttons are left alone.
    if (!f.Closed) f.Controls.SetEnabled({"Button5", "Button1"}, true);
    // The Z-matrix lines and the $SURF group are kept here. The next window shows those lines
    // again if their count still equals the number of atoms.
    f.env.ZMatrixCellSelected = false;
    f.env.jobs.ZMatrixApplied = false;
    f.env.ShowAtomNumber1.Checked = false;
    f.env.ShowAtomNumber = false;
    f.env.session.ZMatrixMode = false;
    // Repaints last, after the flags are reset, so the view is drawn without the marks and labels
    // of this window.
    if (f.env.Paint) f.env.Paint();
}

}  // namespace vexel
