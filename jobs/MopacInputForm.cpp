/*
 * Runs the window in which a MOPAC input is edited as a grid of texts, in Cartesian or Z-matrix
 * form, and saved. The grid is what gets written; ZMatrix holds values computed from the molecule,
 * which FillZMatrixRows copies into the cells. CheckBox1Click refills the coordinate and reference
 * cells from the molecule, so edits made there before a switch are lost. An edited reference
 * changes the lengths and angles only through Button6Click. While open, the window also sets
 * display state shared through env, which FormClose resets.
 */
#include "jobs/MopacInputForm.h"

#include <algorithm>

#include "jobs/CalculationLaunchers.h"
#include "jobs/CompanionControls.h"
#include "model/SaveDialogFilter.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "settings/ProgramLocations.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

// Fills cells that have no value; Reference trims it away, so such a cell counts as no reference.
constexpr const char* kBlank = " ";

// A reference cell as an atom number; false for a blank cell or one that is no whole number.
bool Reference(const std::string& cell, int& value) {
    int32_t v = 0;
    if (!TryStrToInt(Trim(cell), v)) return false;
    value = v;
    return true;
}

// Gives the numbered settings an index: 0 is MOPAC_Custom1 and 19 is MOPAC_Custom20. The index is
// not checked, and the returned reference lives only as long as the settings object.
const std::string& Preset(const Settings& s, int i) {
    const std::string* presets[20] = {
        &s.MOPAC_Custom1,  &s.MOPAC_Custom2,  &s.MOPAC_Custom3,  &s.MOPAC_Custom4,  &s.MOPAC_Custom5,
        &s.MOPAC_Custom6,  &s.MOPAC_Custom7,  &s.MOPAC_Custom8,  &s.MOPAC_Custom9,  &s.MOPAC_Custom10,
        &s.MOPAC_Custom11, &s.MOPAC_Custom12, &s.MOPAC_Custom13, &s.MOPAC_Custom14, &s.MOPAC_Custom15,
        &s.MOPAC_Custom16, &s.MOPAC_Custom17, &s.MOPAC_Custom18, &s.MOPAC_Custom19, &s.MOPAC_Custom20};
    return *presets[i];
}

// The references of rows 2 ... n (index r - 1), read and checked by the rules of each row.
bool ReadConnectivity(const MopacGrid& grid, int n, std::vector<std::array<int, 3>>& refs) {
    // Entry 0 belongs to row 1, which has no references, and stays at zeros. After a false return
    // the list may be partly filled and must not be used.
    refs.assign(static_cast<size_t>(std::max(n, 0)), {0, 0, 0});
    for (int r = 2; r <= n; ++r) {
        const MopacGridRow& row = grid.Rows[static_cast<size_t>(r)];
        // Row 2 needs one reference, row 3 two and later rows three.
        const int wanted = std::min(r - 1, 3);
        std::array<int, 3>& ref = refs[static_cast<size_t>(r - 1)];
        for (int k = 0; k < wanted; ++k) {
            if (!Reference(row[static_cast<size_t>(8 + k)], ref[static_cast<size_t>(k)])) return false;
            const int v = ref[static_cast<size_t>(k)];
            // An atom may refer only to atoms above it: row 5 accepts 1 to 4, but not itself or a
            // later row.
            if (v < 1 || v > std::min(r - 1, n)) return false;
        }
        // The references of one row must differ, since an angle or dihedral over a repeated atom
        // is not defined.
        if (wanted >= 2 && ref[0] == ref[1]) return false;
        if (wanted == 3 && (ref[0] == ref[2] || ref[1] == ref[2])) return false;
    }
    return true;
}

}  // namespace

// ---- TForm62 ----

MopacCustomKeywordsForm::MopacCustomKeywordsForm(MopacInputForm& o) : owner(o) {
    std::vector<std::string> items;
    for (int i = 0; i < 20; ++i) items.push_back(Preset(o.env.settings, i));
    Controls.Add("RadioGroup1", controls::RadioGroup(std::move(items), -1));
    Controls.OnClick("RadioGroup1", [this] { RadioGroup1Click(); });
}

void MopacCustomKeywordsForm::RadioGroup1Click() {
    const int i = Controls.ItemIndex("RadioGroup1");
    // The group starts at -1, which stands for no choice.
    if (i < 0 || i >= Controls.ItemCount("RadioGroup1")) return;
    // The preset replaces the whole text of Edit1; it reaches the input when InputOptions next
    // reads that box.
    owner.Controls.SetText("Edit1", Controls["RadioGroup1"].Items[static_cast<size_t>(i)]);
}

void MopacCustomKeywordsForm::FormClose() {
    // Later calls do nothing. Closing only marks the window and lets Button3 open another; the
    // object itself stays until Button3Click replaces it or the owner is destroyed.
    if (Closed) return;
    Closed = true;
    owner.Controls.SetEnabled("Button3", true);
}

// ---- TForm61 ----

MopacInputForm::MopacInputForm(MopacInputEnv e) : env(e) {
    using namespace controls;
    const MopacInputPresets p = MOPACPresets(env.mol, env.settings);
    Controls.Add("Edit1", Edit(p.Edit1));
    Controls.Add("Edit2", Edit(p.Edit2));
    Controls.Add("Edit3", Edit(p.Edit3));
    Controls.Add("Edit4", Edit(p.Edit4));
    Controls.Add("CheckBox1", Box("Z-Matrix"));
    Controls.Add("Memo1", Memo({}));
    Controls.Add("Memo2", Memo({}));
    Controls.Add("RadioGroup1", RadioGroup({"As Vexel's Child Process", "As An Independent Process"}, 0));
    Controls.Add("Button1", Button("Execute Calculation"));
    Controls.Add("Button2", Button("Close"));
    Controls.Add("Button3", Button("Custom Keywords"));
    Controls.Add("Button4", Button("Save As MOPAC Input"));
    // Starts disabled; StringGrid1SetEditText enables it once a reference has been edited in
    // Z-matrix form.
    Controls.Add("Button6", Button("Redefine Connectivity", false));
    // The handlers hold a raw pointer to this form, so it must stay at its address while they can
    // be called.
    Controls.OnClick("CheckBox1", [this] { CheckBox1Click(); });
    Controls.OnClick("Button1", [this] { Button1Click(); });
    Controls.OnClick("Button2", [this] { Button2Click(); });
    Controls.OnClick("Button3", [this] { Button3Click(); });
    Controls.OnClick("Button4", [this] { Button4Click(); });
    Controls.OnClick("Button6", [this] { Button6Click(); });

    Caption = p.Caption;
    Grid.Rows.reserve(p.StringGrid1.size());
    for (const auto& src : p.StringGrid1) {
        MopacGridRow row{};
        // A source row may have at most eleven cells, the size of MopacGridRow; a shorter one
        // leaves the rest empty.
        std::copy(src.begin(), src.end(), row.begin());
        Grid.Rows.push_back(std::move(row));
    }
    // FormCreate
    Controls.SetEnabled("Button1", ExecuteAllowed());
    // MOPACClick: the numeric labels show which row is which atom.
    env.ShowAtomNumber1.Checked = true;
    // The menu item's check mark and the flag are separate, so both are set here and both are
    // cleared in FormClose.
    env.ShowAtomNumber = true;
    if (env.view.FormPaint) env.view.FormPaint();
}

MopacInputForm::~MopacInputForm() = default;

// Counts the atoms that have a grid row and an entry in each array, so that for r from 1 to this
// count Rows[r] and atom r - 1 both exist. Five atoms with four grid rows give 4.
int MopacInputForm::AtomRows() const {
    const Molecule& m = env.mol;
    return std::min({std::max(m.MaxAtmNum, 0), Grid.AtomRows(), static_cast<int>(m.AtomSymbol.size()),
                     static_cast<int>(m.AtomX.size()), static_cast<int>(m.AtomY.size()),
                     static_cast<int>(m.AtomZ.size())});
}

bool MopacInputForm::ExecuteAllowed() const {
    const Settings& s = env.settings;
    return !MopacExecutable(s).empty() && env.mol.MaxAtmNum > 0;
}

MopacInputOptions MopacInputForm::InputOptions() const {
    MopacInputOptions o;
    o.Keywords = Controls.Text("Edit1");
    o.Title = Controls.Text("Edit2");
    o.OtherInfo = Controls.Text("Edit3");
    o.ZMatrix = Controls.Checked("CheckBox1");
    o.Symmetry = Controls["Memo1"].Items;
    o.ReactionPath = Controls["Memo2"].Items;
    return o;
}

bool MopacInputForm::MakeMOPACInput() {
    std::string problem;
    // The qualifier selects the free function; the bare name would find this member, which takes
    // no arguments. The lines go into the member s, which Button4Click then saves.
    if (vexel::MakeMOPACInput(InputOptions(), Grid, AtomRows(), s, problem)) return true;
    env.prompts.Message(problem);
    return false;
}

void MopacInputForm::FillCartesianRows() {
    const Molecule& m = env.mol;
    const int n = AtomRows();
    for (int r = 1; r <= n; ++r) {
        MopacGridRow& row = Grid.Rows[static_cast<size_t>(r)];
        const size_t k = static_cast<size_t>(r - 1);
        // Replaces the entire row, so edited symbols, coordinates and flags are lost: each flag
        // returns to 1 and the references become blank.
        row = {IntToStr(r),
               m.AtomSymbol[k],
               Format("%10.5f", m.AtomX[k]),
               "1",
               Format("%10.5f", m.AtomY[k]),
               "1",
               Format("%10.5f", m.AtomZ[k]),
               "1",
               kBlank,
               kBlank,
               kBlank};
    }
}

// Step 1.5 of the switch: the values of rows from ... n, a blank where a row has none.
void MopacInputForm::FillZMatrixRows(int from) {
    // Only the length of ZM_NABC is checked, so ZM_B, ZM_A and ZM_T must be at least as long.
    const int n = std::min(AtomRows(), static_cast<int>(ZMatrix.ZM_NABC.size()));
    for (int r = from; r <= n; ++r) {
        MopacGridRow& row = Grid.Rows[static_cast<size_t>(r)];
        const size_t k = static_cast<size_t>(r - 1);
        const auto& ref = ZMatrix.ZM_NABC[k];
        // Each row has one value more than the row before until row 4: row 2 gets a length and NA,
        // row 3 also an angle and NB, row 4 also a dihedral and NC. ZM_NABC counts atoms from 1,
        // so its numbers go into the cells unchanged.
        row[2] = r >= 2 ? ZMatrix.ZM_B[k] : kBlank;
        row[4] = r >= 3 ? ZMatrix.ZM_A[k] : kBlank;
        row[6] = r >= 4 ? ZMatrix.ZM_T[k] : kBlank;
        row[8] = r >= 2 ? IntToStr(ref[0]) : kBlank;
        row[9] = r >= 3 ? IntToStr(ref[1]) : kBlank;
        row[10] = r >= 4 ? IntToStr(ref[2]) : kBlank;
    }
}

void MopacInputForm::CheckBox1Click() {
    // Row 0 is used without a check, so the grid must already hold its headers.
    MopacGridRow& header = Grid.Rows[0];
    const int n = AtomRows();
    if (Controls.Checked("CheckBox1")) {
        // 1.1
        Controls.SetEnabled({"Button1", "Button2", "Button4"}, false);
        // 1.2
        header[2] = "B. Length";
        header[4] = "B. Angle";
        header[6] = "Twist Ang.";
        header[8] = " NA";
        header[9] = " NB";
        header[10] = " NC";
        // 1.3: only the rows there are.
        static constexpr const char* kFlags[3][3] = {{kBlank, kBlank, kBlank}, {"1", kBlank, kBlank}, {"1", "1", kBlank}};
        // The flags sit in columns 3, 5 and 7, hence 3 + 2 * c. Row 2 keeps a flag for its length
        // only and row 3 for length and angle; rows from 4 on keep the flags they had.
        for (int r = 1; r <= std::min(n, 3); ++r)
            for (int c = 0; c < 3; ++c) Grid.Rows[static_cast<size_t>(r)][static_cast<size_t>(3 + 2 * c)] = kFlags[r - 1][c];
        // 1.4, 1.5: the same references as the GAMESS Z-matrix, found on a cell grid.
        ZMatrix = MakeScanZMatrix(env.mol);
        FillZMatrixRows(1);
        // 1.6
        Controls.SetEnabled({"Button2", "Button4"}, true);
        // Button1 is not simply switched back on: it also needs an executable and at least one
        // atom.
        Controls.SetEnabled("Button1", ExecuteAllowed());
    } else {
        header[2] = "       X";
        header[4] = "       Y";
        header[6] = "       Z";
        header[8] = header[9] = header[10] = "";
        // Takes the molecule's own coordinates; edited lengths and angles are not converted back.
        FillCartesianRows();
    }
    // ZMatrixApplied belongs to the GAMESS Z-matrix scan window and is left alone here.
    env.session.ZMatrixMode = Controls.Checked("CheckBox1");
    if (env.view.FormPaint) env.view.FormPaint();
}

void MopacInputForm::StringGrid1SelectCell(int /*col*/, int row) {
    // A click on the header row leaves the earlier marks in place.
    if (row < 1 || row > Grid.AtomRows()) return;
    env.ZMatrixCellSelected = true;
    const int atoms = std::max(env.mol.MaxAtmNum, 0);
    // ZMatSelAtom holds atom indices from 0, with -1 for none: first the row's own atom, then NA,
    // NB and NC. Row 4 with references 3, 2, 1 gives 3, 2, 1, 0.
    env.ZMatSelAtom[0] = row - 1 < atoms ? row - 1 : -1;
    const MopacGridRow& r = Grid.Rows[static_cast<size_t>(row)];
    for (size_t k = 0; k < 3; ++k) {
        int v = 0;
        // A blank, a text that is no whole number and an atom that does not exist mark nothing.
        env.ZMatSelAtom[k + 1] = Reference(r[8 + k], v) && v >= 1 && v <= atoms ? v - 1 : -1;
    }
    if (env.view.FormPaint) env.view.FormPaint();
}

void MopacInputForm::StringGrid1SetEditText(int col, int row, const std::string& text) {
    // The headers and the atom numbers in column 0 cannot be edited.
    if (row < 1 || row > Grid.AtomRows() || col < 1 || col > 10) return;
    // The text is stored as typed; it is checked only when the input is built or the connectivity
    // is read.
    Grid.Rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
    // The lengths and angles still belong to the old references at this point, so recomputing them
    // is now offered.
    if (col >= 8 && Controls.Checked("CheckBox1")) Controls.SetEnabled("Button6", true);
}

void MopacInputForm::Button6Click() {
    // 1
    env.ZMatrixCellSelected = false;
    // 2, 3
    const int n = AtomRows();
    std::vector<std::array<int, 3>> refs;
    // The references are read into a separate list first, so a bad one leaves ZMatrix and the
    // cells as they were. Button6 is switched off in either case, until a reference is edited
    // again.
    if (!ReadConnectivity(Grid, n, refs)) {
        env.prompts.Message(kInvalidConnectivity);
    } else {
        // 4
        ZMatrix.ZM_B.assign(static_cast<size_t>(n), "");
        ZMatrix.ZM_A.assign(static_cast<size_t>(n), "");
        ZMatrix.ZM_T.assign(static_cast<size_t>(n), "");
        ZMatrix.ZM_NABC = refs;
        // Values are measured on the molecule, so lengths and angles typed into the cells are
        // replaced. The index i counts from 0 and the references from 1, hence the - 1: row 4 with
        // references 3, 2, 1 measures the dihedral of atoms 3, 2, 1, 0.
        for (int i = 1; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            const auto& r = refs[k];
            ZMatrix.ZM_B[k] = Format("%10.5f", ZBond(env.mol, i, r[0] - 1));
            if (i >= 2) ZMatrix.ZM_A[k] = Format("%12.5f", ZAngle(env.mol, i, r[0] - 1, r[1] - 1));
            if (i >= 3) ZMatrix.ZM_T[k] = Format("%12.5f", ZDihedral(env.mol, i, r[0] - 1, r[1] - 1, r[2] - 1));
        }
        FillZMatrixRows(2);
    }
    // 5
    Controls.SetEnabled("Button6", false);
    if (env.view.FormPaint) env.view.FormPaint();
}

MopacCustomKeywordsForm& MopacInputForm::Button3Click() {
    // Stays disabled while the keyword window is open, so there is one at a time.
    Controls.SetEnabled("Button3", false);
    // Destroys the previous keyword window, if there was one, so a reference returned by an
    // earlier click is no longer valid.
    Form62 = std::make_unique<MopacCustomKeywordsForm>(*this);
    return *Form62;
}

bool MopacInputForm::Button4Click() {
    const Settings& st = env.settings;
    FileDialogOptions d;
    d.FileName = Controls.Text("Edit4");
    d.Filter = kSaveDialog1Filter;
    d.FilterIndex = kSaveFilterMopacInput;
    d.Title = "Save As MOPAC input file";
    d.InitialDir = st.MOPACBase;
    d.DefaultExt = "dat";
    const FileDialogResult r = env.prompts.SaveFile(d);
    if (!r.Accepted || r.FileName.empty()) return false;
    std::string name = r.FileName;
    // Done before the existence test, so that the overwrite question concerns the file that will
    // really be written.
    if (ExtractFileExt(name).empty()) name += ".dat";
    if (FileExists(name) && !env.prompts.YesNo(ExtractFileName(name) + " already exists. Overwrite?")) return false;
    // The input is built before the file is touched, so a bad cell leaves an existing file
    // unchanged.
    if (!MakeMOPACInput()) return false;
    try {
        s.SaveToFile(name, st.Linux ? LineBreak::LF : LineBreak::CRLF);
    } catch (const std::exception& ex) {
        env.prompts.Message(name + " cannot be written.\r\n" + ex.what());
        return false;
    }
    return true;
}

void MopacInputForm::Button2Click() { FormClose(); }

void MopacInputForm::FormClose() {
    // Keeps a second call from resetting the shared state and calling Released again.
    if (Closed) return;
    Closed = true;
    // Marked directly, because its own FormClose would enable Button3 in a window that is itself
    // closing.
    if (Form62) Form62->Closed = true;  // destroyed with this window
    env.ZMatrixCellSelected = false;
    env.session.ZMatrixMode = false;
    env.ShowAtomNumber1.Checked = false;
    env.ShowAtomNumber = false;
    // Called after the shared flags are cleared, so the receiver already finds them reset.
    if (env.Released) env.Released();
    if (env.view.FormPaint) env.view.FormPaint();
}

}  // namespace vexel
