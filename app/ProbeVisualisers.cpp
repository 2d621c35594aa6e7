/*
 * Reads a folder of finished probe-atom outputs and shows one value per point as coloured dots on
 * the surface. Both visualisers share ReadFolder, which parses the points, the list count and the
 * outputs without changing the view. Their button handlers then install the points, fill the
 * per-point arrays in ws.globals.paa, turn values into levels and levels into colours, and copy
 * the colours to PAAVertexColor before painting. Arrays are indexed from 0, while the vertex list
 * and the messages count from 1. The colour editor works on the same twelve level colours that the
 * NEDA window uses and holds a copy for Cancel.
 */
#include "app/ProbeVisualisers.h"

#include <algorithm>

#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr const char* kNoVer = "No Vexel.ver found.";

// Called once a surface exists to draw. The NBO path calls it right after installing points, the
// NEDA path only at the end of a complete read.
void EnableSurfaceItems(MenuState& m) {
    for (MenuItemState* item : {&m.SeeThrough1, &m.SeeThrough2, &m.DotSurfaceandWire1, &m.DotSurfaceProperties1})
        item->Enabled = true;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    return ExcludeTrailingPathDelimiter(folder) + "/" + name;
}

// Marks the read for its whole length, whatever ends it.
class ReadingMark {
public:
    // The flag belongs to the form and is held by reference, so the form must outlive the mark.
    // The destructor clears it on an early return or an exception too, otherwise the window could
    // never be closed or read again.
    explicit ReadingMark(bool& flag) : flag_(flag) { flag_ = true; }
    ~ReadingMark() { flag_ = false; }
    ReadingMark(const ReadingMark&) = delete;
    ReadingMark& operator=(const ReadingMark&) = delete;

private:
    bool& flag_;
};

// The Worksheet line of the points whose output gave no value.
void NameMissing(Log& log, const std::vector<int>& points, const std::string& what) {
    // Nothing is logged when no point lacks a value. At most 50 numbers are written out: 51
    // missing points give the first 50 followed by ", ... (51 in all)".
    if (points.empty()) return;
    std::string list;
    for (size_t i = 0; i < points.size() && i < 50; ++i) list += (i ? ", " : "") + IntToStr(points[i]);
    if (points.size() > 50) list += ", ... (" + IntToStr(static_cast<int64_t>(points.size())) + " in all)";
    log.Add("### No " + what + " for point(s) " + list + ": the result file lists only the values found.");
}

// A failed write is logged and reported as false instead of being thrown, so the callers can still
// colour the surface with values that could not be saved.
bool SaveResultFile(Log& log, const std::string& path, const TStringList& lines) {
    try {
        lines.SaveToFile(path, LineBreak::CRLF);
        return true;
    } catch (const std::exception& e) {
        log.Add("##### " + path + " cannot be written: " + e.what());
        return false;
    }
}

// Swaps the lowest and the third byte and leaves the middle one. The level colours keep red in the
// low byte, the panels expect it in the high one: 0x0080FF becomes 0xFF8000.
int PanelColour(int ncl) { return ((ncl & 0xFF) << 16) | (ncl & 0xFF00) | ((ncl >> 16) & 0xFF); }

}  // namespace

// Replaces the surface by the points in one go. The coordinates, the count and the per-point
// result arrays must change together, because the handlers below use one index for all of them.
void InstallProbePoints(Workspace& ws, const std::vector<ProbePoint>& points) {
    ViewState& v = ws.viewState;
    const size_t n = points.size();
    v.SesVertexX.resize(n);
    v.SesVertexY.resize(n);
    v.SesVertexZ.resize(n);
    for (size_t i = 0; i < n; ++i) {
        v.SesVertexX[i] = points[i].x;
        v.SesVertexY[i] = points[i].y;
        v.SesVertexZ[i] = points[i].z;
    }
    v.SesVertexCount = static_cast<int>(n);
    // Probe points have no normals: the probe window's openers then ask for a new MSMS run.
    v.SesNormalX.clear();
    v.SesNormalY.clear();
    v.SesNormalZ.clear();
    // Raised after the vertices are replaced, so that code which remembered the earlier generation
    // can tell that the surface is another one.
    ++v.SesGeneration;
    ws.globals.paa.ResetPoints(n);
    ws.globals.PAAVertexColor.assign(n, RGBA{0, 0, 0, 0});
    // Keeps the selection inside the new range: vertex 120 becomes 99 when 100 points are
    // installed. With no points the upper bound is held at 0, so the index never turns negative.
    ws.globals.PAASelectedVertex = std::min(std::max(ws.globals.PAASelectedVertex, 0), std::max<int>(static_cast<int>(n) - 1, 0));
}

// ---- Shared read ----

ProbeFolderRead ProbeVisualiserBase::ReadFolder() {
    // The one running mark: no model is loaded and no other job starts while the outputs are read.
    const bool wasRunning = ws.gamess.JobRunning;
    // Set before the first file is opened. Restore puts the earlier value back on each way out, so
    // a mark that was already set stays set.
    ws.gamess.JobRunning = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{ws.gamess.JobRunning, wasRunning};
    ProbeFolderRead r;
    const std::string ver = InFolder(SelectFolder, "Vexel.ver");
    // A missing point file is reported but does not end the read: Points stays empty and the
    // values are matched to the surface already held. A file that is present but unreadable does
    // end it.
    if (FileExists(ver)) {
        std::vector<ProbePoint> points;
        std::string problem;
        if (!ReadProbePointFile(ver, points, problem)) {
            ws.prompts->Message(problem + ": nothing is read.");
            r.Failed = true;
            return r;
        }
        r.Points = std::move(points);
    } else {
        ws.prompts->Message(kNoVer);
    }
    r.ListCount = ProbeListCount(InFolder(SelectFolder, gaussian_ ? "NBOPAA_List.txt" : "NEDAPAA_List.txt"));
    // Without a list file the result is not marked as failed. Points may already be filled, and
    // both callers install them before they stop.
    if (r.ListCount < 0) return r;
    const int points = PointCount(r);
    // Checked before any output is opened, since value k belongs to point k and a different count
    // would put values on the wrong points. A list of 299 inputs for 300 points is refused, and so
    // is an empty list, even when there are no points either.
    if (r.ListCount == 0 || r.ListCount != points) {
        ws.prompts->Message(std::string(gaussian_ ? "NBOPAA_List.txt" : "NEDAPAA_List.txt") + " names " +
                            IntToStr(r.ListCount) + " inputs, but there are " + IntToStr(points) +
                            " probe points: nothing is read.");
        r.Failed = true;
        return r;
    }
    // WhileReading is handed on so the window can keep working. Its handlers may therefore run in
    // the middle of a read, which is why the forms test Reading first.
    r.Series = ReadProbeSeries(SelectFolder, r.ListCount, gaussian_, ws.log, WhileReading);
    if (!r.Series.Problem.empty()) {
        ws.prompts->Message(r.Series.Problem + ": the read is stopped, nothing is changed.");
        r.Failed = true;
    }
    return r;
}

int ProbeVisualiserBase::PointCount(const ProbeFolderRead& r) const {
    // The parsed points win because they are not installed yet, so SesVertexCount still describes
    // the old surface at this time.
    return r.Points ? static_cast<int>(r.Points->size()) : std::max(ws.viewState.SesVertexCount, 0);
}

void ProbeVisualiserBase::FillVertexList(int n) {
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) items.push_back(IntToStr(i));
    Controls.SetItems("ComboBox1", std::move(items));
    // Item 0 shows "1", so an item index is also the array index of its point. An empty list gets
    // -1, which the change handlers reject.
    Controls.SetItemIndex("ComboBox1", n > 0 ? 0 : -1);
}

// ---- Gaussian NBO/PAA ----

NboVisualiserForm::NboVisualiserForm(Workspace& w) : ProbeVisualiserBase(w, true) {
    ControlModel& m = Controls;
    m.Add("Button4", ControlOf(ControlKind::Button, "Select Folder where NBO/PAA results are saved"));
    // This button and the next stay disabled until Button4Click has a folder to read from.
    m.Add("Button2", ControlOf(ControlKind::Button, "Read Total Steric Exchange Energy and Save ", false));
    m.Add("Button3", ControlOf(ControlKind::Button, "Read Overall Donor/Acceptor Interaction and Save", false));
    m.Add("Button1", ControlOf(ControlKind::Button, "Close"));
    m.Add("ComboBox1", ControlOf(ControlKind::List, "", false));
    m.Add("Edit1", ControlOf(ControlKind::Edit));
    m.Add("Edit2", ControlOf(ControlKind::Edit));
    m.Add("Label1", ControlOf(ControlKind::Label, "DA_1-2"));
    m.Add("Label2", ControlOf(ControlKind::Label, "DA_2-1"));
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "Show Box at Vertex", false));
    ControlState group = ControlOf(ControlKind::RadioGroup, " Dot Surface for ", false);
    group.Items = {"DA_1-2", "DA_2-1"};
    group.ItemIndex = 0;
    m.Add("RadioGroup1", group);
    m.Add("Label3", ControlOf(ControlKind::Label, "To visualize the results, please put a check mark to", false));
    m.Add("Label4", ControlOf(ControlKind::Label, "Models menu >> Stick >> with Marbled Molecular Surface ", false));
    m.OnClick("Button4", [this] { Button4Click(); });
    m.OnClick("Button2", [this] { Button2Click(); });
    m.OnClick("Button3", [this] { Button3Click(); });
    m.OnClick("Button1", [this] { FormClose(); });
    m.OnChange("ComboBox1", [this] { ComboBox1Change(); });
    // The box is drawn from a shared flag, so the handler only copies the check mark and repaints.
    // FormClose clears the flag again.
    m.OnClick("CheckBox1", [this] {
        ws.globals.ShowBoxAtVertex = Controls.Checked("CheckBox1");
        ws.Context().Paint();
    });
    m.OnClick("RadioGroup1", [this] { RadioGroup1Click(); });
    ws.globals.PAASelectedVertex = 0;
    // The menu item stays disabled while the window is open, and FormClose enables it again.
    ws.menuItems["NBOonSESUtilities1"].Enabled = false;
}

void NboVisualiserForm::Button4Click() {
    SelectFolder = ws.settings.CurrDirNBOPAA;
    const std::string chosen = ws.prompts->SelectFolder("Select Folder", SelectFolder);
    // An empty answer means that no folder was chosen: the read buttons and the remembered folder
    // stay as they were.
    if (chosen.empty()) return;
    SelectFolder = chosen;
    Controls.SetEnabled({"Button2", "Button3"}, true);
    ws.settings.CurrDirNBOPAA = SelectFolder;
}

bool NboVisualiserForm::Load(ProbeFolderRead& r) {
    // The order matters. A failed read returns before anything is installed, while good points are
    // installed even if there is no list file and so no values to show.
    r = ReadFolder();
    if (r.Failed) return false;
    if (r.Points) {
        InstallProbePoints(ws, *r.Points);
        EnableSurfaceItems(ws.menu);
    }
    if (r.ListCount < 0) return false;
    ProbeAnalysisResults& paa = ws.globals.paa;
    // Needed when the point file was missing and the held arrays come from another surface. The
    // callers index them up to ListCount - 1 without a further check.
    if (paa.PAAValue1.size() != static_cast<size_t>(r.ListCount)) paa.ResetPoints(static_cast<size_t>(r.ListCount));
    return true;
}

void NboVisualiserForm::Button2Click() {
    // Reading is tested because a click can arrive while an earlier read is still running. The
    // mark below covers the read and the installation, and is gone before the results are worked
    // on.
    if (Reading || SelectFolder.empty()) return;
    ProbeFolderRead r;
    {
        const ReadingMark mark(Reading);
        if (!Load(r)) return;
    }
    ProbeAnalysisResults& paa = ws.globals.paa;
    TStringList result;
    std::vector<int> without;
    for (int k = 1; k <= r.ListCount; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // Such a point is passed over entirely: its array entries are not touched, it adds no line
        // to the result file and it is not named in the Worksheet.
        if (!r.Series.Present[i]) continue;
        const NboOutputValues& v = r.Series.Nbo[i];
        // Both values are zeroed before the test, so a point whose output lacks the energy takes
        // part in the scaling as 0, and no donor-acceptor sum from an earlier read remains in the
        // second array.
        paa.PAAValue1[i] = paa.PAAValue2[i] = 0;
        if (!v.HasSteric) {
            without.push_back(k);
            continue;
        }
        result.Add(v.StericText);
        paa.PAAValue1[i] = v.Steric;
    }
    NameMissing(ws.log, without, "total steric exchange energy");
    SaveResultFile(ws.log, InFolder(SelectFolder, "StericEnergies.txt"), result);
    ControlModel& m = Controls;
    m.SetEnabled({"Label3", "Label4"}, true);
    m.SetText("Edit1", FloatToStr(paa.PAAValue1.empty() ? 0.0 : paa.PAAValue1[0]));
    m.SetEnabled("Edit2", false);
    m.SetText("Label1", "Steric E.");
    m.SetText("Label2", "");
    m.SetEnabled("CheckBox1", true);
    // The levels depend on the whole set of values, so they are computed after the loop and not
    // point by point. The flag is true here and false for the donor-acceptor sums.
    paa.PAALevel1 = NormalizeNbo(paa.PAAValue1, true);
    for (size_t i = 0; i < paa.PAALevel1.size(); ++i) paa.PAAColor1[i] = NboLevelColour(paa.PAALevel1[i]);
    ShowResult(paa.PAAColor1);
    // There is one quantity only, so the choice between two directions is closed, as is the second
    // edit field above. Button3Click opens both again.
    m.SetEnabled("RadioGroup1", false);
}

void NboVisualiserForm::Button3Click() {
    if (Reading || SelectFolder.empty()) return;
    ProbeFolderRead r;
    {
        const ReadingMark mark(Reading);
        if (!Load(r)) return;
    }
    // Load may have reset the arrays, so references into them are taken only afterwards.
    ProbeAnalysisResults& paa = ws.globals.paa;
    // Each output was read once for both directions.
    for (int direction = 0; direction < 2; ++direction) {
        // The two passes differ only in what they select: pass 0 fills the first value, level and
        // colour arrays and writes DA_1-2.txt, pass 1 fills the second ones and writes DA_2-1.txt.
        std::vector<double>& values = direction == 0 ? paa.PAAValue1 : paa.PAAValue2;
        TStringList result;
        std::vector<int> without;
        for (int k = 1; k <= r.ListCount; ++k) {
            const size_t i = static_cast<size_t>(k - 1);
            if (!r.Series.Present[i]) continue;
            const NboOutputValues& v = r.Series.Nbo[i];
            const bool has = direction == 0 ? v.HasDA12 : v.HasDA21;
            const double sum = direction == 0 ? v.DA12 : v.DA21;
            // A missing sum is stored as 0 so that each array keeps one entry per point, but it is
            // left out of the file and named in the log.
            values[i] = has ? sum : 0;
            if (has)
                result.Add(FloatToStr(sum));
            else
                without.push_back(k);
        }
        NameMissing(ws.log, without, direction == 0 ? "donor-acceptor sum from unit 1 to unit 2"
                                                    : "donor-acceptor sum from unit 2 to unit 1");
        SaveResultFile(ws.log, InFolder(SelectFolder, direction == 0 ? "DA_1-2.txt" : "DA_2-1.txt"), result);
        std::vector<double>& levels = direction == 0 ? paa.PAALevel1 : paa.PAALevel2;
        std::vector<RGBA>& colours = direction == 0 ? paa.PAAColor1 : paa.PAAColor2;
        levels = NormalizeNbo(values, false);
        for (size_t i = 0; i < levels.size(); ++i) colours[i] = NboLevelColour(levels[i]);
    }
    ControlModel& m = Controls;
    // Both colour sets are ready by now, so the dots follow the direction already chosen and
    // RadioGroup1Click can switch later without reading again.
    ShowResult(m.ItemIndex("RadioGroup1") == 1 ? paa.PAAColor2 : paa.PAAColor1);
    m.SetEnabled({"Label3", "Label4", "CheckBox1"}, true);
    m.SetText("Edit1", FloatToStr(paa.PAAValue1.empty() ? 0.0 : paa.PAAValue1[0]));
    m.SetText("Edit2", FloatToStr(paa.PAAValue2.empty() ? 0.0 : paa.PAAValue2[0]));
    m.SetEnabled("Edit2", true);
    m.SetText("Label1", "DA_1-2");
    m.SetText("Label2", "DA_2-1");
    m.SetEnabled("RadioGroup1", true);
}

void NboVisualiserForm::ShowResult(const std::vector<RGBA>& colours) {
    MainWindowGlobals& g = ws.globals;
    g.ShowPAAResult = true;
    FillVertexList(ws.viewState.SesVertexCount);
    Controls.SetEnabled("ComboBox1", true);
    const size_t n = static_cast<size_t>(std::max(ws.viewState.SesVertexCount, 0));
    // The array is first filled to one entry per vertex, then overwritten as far as colours exist.
    // With 10 vertices and 8 colours the last two keep the fill value.
    g.PAAVertexColor.assign(n, RGBA{1, 1, 1, 1});
    std::copy_n(colours.begin(), std::min(n, colours.size()), g.PAAVertexColor.begin());
    ws.Context().Paint();
}

void NboVisualiserForm::ComboBox1Change() {
    const int i = Controls.ItemIndex("ComboBox1");
    const ProbeAnalysisResults& paa = ws.globals.paa;
    // The list may be out of step with the surface if this was replaced elsewhere, so the index is
    // tested against both the vertex count and the values.
    if (i < 0 || i >= ws.viewState.SesVertexCount || static_cast<size_t>(i) >= paa.PAAValue1.size()) return;
    ws.globals.PAASelectedVertex = i;
    ws.Context().Paint();
    Controls.SetText("Edit1", FloatToStr(paa.PAAValue1[static_cast<size_t>(i)]));
    Controls.SetText("Edit2", FloatToStr(paa.PAAValue2[static_cast<size_t>(i)]));
}

void NboVisualiserForm::RadioGroup1Click() {
    MainWindowGlobals& g = ws.globals;
    const std::vector<RGBA>& c = Controls.ItemIndex("RadioGroup1") == 1 ? g.paa.PAAColor2 : g.paa.PAAColor1;
    const size_t n = std::min({static_cast<size_t>(std::max(ws.viewState.SesVertexCount, 0)), c.size()});
    // The array only ever grows here. The smaller of vertex count and colour count is copied, so
    // neither array is overrun.
    g.PAAVertexColor.resize(std::max(g.PAAVertexColor.size(), n));
    std::copy_n(c.begin(), n, g.PAAVertexColor.begin());
    ws.Context().Paint();
}

bool NboVisualiserForm::FormClose() {
    if (Reading) return false;
    // A second close reports success without repeating the steps, which could otherwise hide the
    // results of a window opened since.
    if (Closed) return true;
    Closed = true;
    ws.menuItems["NBOonSESUtilities1"].Enabled = true;
    ws.globals.ShowBoxAtVertex = false;
    ws.globals.ShowPAAResult = false;
    return true;
}

// ---- Scale Color ----

ScaleColorForm::ScaleColorForm(Workspace& w) : ws(w) {
    ControlModel& m = Controls;
    for (const char* bar : {"ScrollBar1", "ScrollBar2", "ScrollBar3"}) m.Add(bar, ScrollBarOf(0, 255, 0, 10));
    for (const char* label : {"Label1", "Label2", "Label3"}) m.Add(label, ControlOf(ControlKind::Label, "0"));
    m.Add("Label4", ControlOf(ControlKind::Label));
    m.Add("Panel1", ControlOf(ControlKind::Label));
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "Save to NBONEDA.ini"));
    m.Add("Button1", ControlOf(ControlKind::Button, "Temporarily Apply"));
    m.Add("Button2", ControlOf(ControlKind::Button, "Cancel"));
    const char* bars[3][2] = {{"ScrollBar1", "Label1"}, {"ScrollBar2", "Label2"}, {"ScrollBar3", "Label3"}};
    // Each handler captures its own copy of the name pair. The local table is gone when the
    // constructor ends, but the string literals it points to remain.
    for (const auto& b : bars)
        m.OnChange(b[0], [this, b] {
            Controls.SetText(b[1], IntToStr(Controls.Position(b[0])));
            Preview();
        });
    m.OnClick("CheckBox1", [this] {
        Controls.SetText("Button1", Controls.Checked("CheckBox1") ? "Apply and Save" : "Temporarily Apply");
    });
    m.OnClick("Button1", [this] { Button1Click(); });
    m.OnClick("Button2", [this] { Button2Click(); });
    // A starting value only: the NEDA window replaces it with the colours it has read.
    tmp = DefaultNedaColours();
}

// Builds the panel colour with red in the high byte, the reverse of the stored level colour.
// Positions 255, 128 and 0 give 0xFF8000 here, while Button1Click stores 0x0080FF.
void ScaleColorForm::Preview() {
    Controls.SetColor("Panel1", (Controls.Position("ScrollBar1") << 16) | (Controls.Position("ScrollBar2") << 8) |
                                    Controls.Position("ScrollBar3"));
}

void ScaleColorForm::Open(int n, NedaVisualiserForm* visualiser) {
    Visualiser = visualiser;
    // Levels are numbered from 1 to 12 and stored from index 0, so level 3 is entry 2. Clamping
    // keeps any other number inside the array.
    n = std::clamp(n, 1, 12);
    const int ncl = ws.globals.paa.ncl[static_cast<size_t>(n - 1)];
    Controls.SetText("Label4", NedaLevelCaption(n));
    R = ncl & 0xFF;
    G = (ncl >> 8) & 0xFF;
    B = (ncl >> 16) & 0xFF;
    Controls.SetPosition("ScrollBar1", R);
    Controls.SetPosition("ScrollBar2", G);
    Controls.SetPosition("ScrollBar3", B);
    // Labels and preview are set here directly, so they are right whether or not setting a
    // position runs the change handlers.
    for (const auto& [label, v] : {std::pair{"Label1", R}, std::pair{"Label2", G}, std::pair{"Label3", B}})
        Controls.SetText(label, IntToStr(v));
    Preview();
    curr = IntToStr(n);
    Shown = true;
}

// Writes the colour into the shared set in either mode. Without the check mark the window stays
// open and tmp keeps the earlier set, so Cancel can still undo it. With the mark the new set also
// becomes the one Cancel returns to, and the window closes.
void ScaleColorForm::Button1Click() {
    const int n = std::clamp(StrToIntDef(curr, 1), 1, 12);
    NedaColours& ncl = ws.globals.paa.ncl;
    ncl[static_cast<size_t>(n - 1)] =
        Controls.Position("ScrollBar1") | (Controls.Position("ScrollBar2") << 8) | (Controls.Position("ScrollBar3") << 16);
    if (Controls.Checked("CheckBox1")) {
        // The whole set is written, so colours applied only temporarily before are saved along
        // with the current one.
        if (ws.ini.NboNedaIni) WriteNedaColours(*ws.ini.NboNedaIni, ncl);
        tmp = ncl;
        Shown = false;
    }
    if (Visualiser) Visualiser->ShowPanels();
    ws.Context().Paint();
}

void ScaleColorForm::Button2Click() {
    // Puts back all twelve colours and not just the one on show, because several levels may have
    // been applied temporarily in turn.
    ws.globals.paa.ncl = tmp;
    if (Visualiser) Visualiser->ShowPanels();
    Shown = false;
}

// ---- Firefly NEDA/PAA ----

NedaVisualiserForm::NedaVisualiserForm(Workspace& w, ScaleColorForm& scaleColor)
    : ProbeVisualiserBase(w, false), Form147(scaleColor) {
    ControlModel& m = Controls;
    m.Add("Button1", ControlOf(ControlKind::Button, "Select Folder where NEDA/PAA results are saved"));
    m.Add("Edit3", ControlOf(ControlKind::Edit));
    m.Add("Button2", ControlOf(ControlKind::Button, "Read NEDA results", false));
    ControlState group =
        ControlOf(ControlKind::RadioGroup, " Energy component of NEDA to be visualized as dots on the surface ", false);
    group.Items.assign(NedaTermItems().begin(), NedaTermItems().end());
    // Button2Click selects the same entry after each complete read and fills the shown values from
    // NedaE.
    group.ItemIndex = 10;
    m.Add("RadioGroup1", group);
    m.Add("ComboBox1", ControlOf(ControlKind::List, "", false));
    m.Add("Edit1", ControlOf(ControlKind::Edit));
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "Show Box at Vertex", false));
    m.Add("CheckBox2", ControlOf(ControlKind::CheckBox, "Show Vertex Number", false));
    // The positions are whole numbers and the handlers divide them: 5 / 10 gives the 0.5 in Edit4,
    // and 20 / 100 gives the 0.2 in Edit2. Bar, text and the values set at the end must agree.
    m.Add("ScrollBar2", ScrollBarOf(1, 20, 5, 1));
    m.Add("Edit4", ControlOf(ControlKind::Edit, "0.5"));
    m.SetEnabled("ScrollBar2", false);
    m.Add("ScrollBar1", ScrollBarOf(0, 200, 20, 10));
    m.Add("Edit2", ControlOf(ControlKind::Edit, "0.2"));
    m.Add("Label4", ControlOf(ControlKind::Label, "-5"));
    m.Add("Label5", ControlOf(ControlKind::Label, "5"));
    for (int n = 1; n <= 12; ++n) m.Add("Panel" + IntToStr(n), ControlOf(ControlKind::Label));
    m.OnClick("Button1", [this] { Button1Click(); });
    m.OnClick("Button2", [this] { Button2Click(); });
    m.OnClick("RadioGroup1", [this] { RadioGroup1Click(); });
    m.OnChange("ComboBox1", [this] { ComboBox1Change(); });
    m.OnClick("CheckBox1", [this] {
        ws.globals.ShowBoxAtVertex = Controls.Checked("CheckBox1");
        ws.Context().Paint();
    });
    m.OnClick("CheckBox2", [this] {
        ws.viewState.ShowVertexNumber = Controls.Checked("CheckBox2");
        // The label size has an effect only while numbers are drawn, so its bar follows the check
        // mark.
        Controls.SetEnabled("ScrollBar2", Controls.Checked("CheckBox2"));
        ws.Context().Paint();
    });
    m.OnChange("ScrollBar1", [this] {
        ws.globals.PAAAdditionalDotSize = Controls.Position("ScrollBar1") / 100.0;
        Controls.SetText("Edit2", FloatToStr(ws.globals.PAAAdditionalDotSize));
        ws.Context().Paint();
    });
    m.OnChange("ScrollBar2", [this] {
        ws.viewState.VertexLabelSize = Controls.Position("ScrollBar2") / 10.0;
        Controls.SetText("Edit4", FloatToStr(ws.viewState.VertexLabelSize));
        ws.Context().Paint();
    });
    // FormCreate
    NedaColours& ncl = ws.globals.paa.ncl;
    // The colours must be in place before the panels are painted and before they are copied to the
    // colour editor as its state for Cancel.
    ncl = ws.ini.NboNedaIni ? ReadNedaColours(*ws.ini.NboNedaIni) : DefaultNedaColours();
    ShowPanels();
    Form147.tmp = ncl;
    ws.globals.PAAAdditionalDotSize = 0.2;
    ws.viewState.VertexLabelSize = 0.5;
    ws.menuItems["FireflyNEDAPAAUtility1"].Enabled = false;
}

void NedaVisualiserForm::ShowPanels() {
    for (int n = 1; n <= 12; ++n)
        Controls.SetColor("Panel" + IntToStr(n), PanelColour(ws.globals.paa.ncl[static_cast<size_t>(n - 1)]));
}

// Hands over a plain pointer to this window, which FormClose takes back.
void NedaVisualiserForm::PanelClick(int n) { Form147.Open(n, this); }

void NedaVisualiserForm::Button1Click() {
    Controls.SetText("Edit3", "");
    SelectFolder = ws.settings.CurrDirNEDAPAA;
    const std::string chosen = ws.prompts->SelectFolder("Select Folder", SelectFolder);
    if (chosen.empty()) return;
    SelectFolder = chosen;
    ws.settings.CurrDirNEDAPAA = chosen;
    Controls.SetText("Edit3", chosen);
    Controls.SetEnabled("Button2", true);
}

void NedaVisualiserForm::Button2Click() {
    if (Reading || SelectFolder.empty()) return;
    ControlModel& m = Controls;
    // 1
    m.SetEnabled("Button2", false);
    if (ShowState) ShowState();
    ProbeFolderRead r;
    {
        const ReadingMark mark(Reading);
        r = ReadFolder();
    }
    if (r.Failed) {
        // A list that does not match the points changed nothing: the folder may be read again.
        if (r.Series.Problem.empty()) m.SetEnabled("Button2", true);
        return;
    }
    // 2
    if (r.Points) {
        InstallProbePoints(ws, *r.Points);
        FillVertexList(ws.viewState.SesVertexCount);
    }
    // 3
    if (r.ListCount < 0) return;
    // 4
    ProbeAnalysisResults& paa = ws.globals.paa;
    const size_t n = static_cast<size_t>(r.ListCount);
    // All terms are zeroed first, so a point without an output or without a usable summary holds 0
    // in each term and nothing from an earlier folder.
    for (int t = 0; t < kNedaTerms; ++t) paa.NedaTerm(t).assign(n, 0.0);
    paa.UnitedProbe.assign(n, 0);
    if (paa.PAAValue1.size() != n) paa.ResetPoints(n);
    // 2 of each output: its values, and the Worksheet lines in order.
    for (size_t k = 1; k <= n; ++k) {
        const size_t i = k - 1;
        if (!r.Series.Present[i]) continue;
        const NedaOutputTerms& t = r.Series.Neda[i];
        const std::string ks = IntToStr(static_cast<int64_t>(k));
        if (t.CutShort) ws.log.Add("### The NEDA summary in " + ks + ".out is cut short: it counts as no summary.");
        // A summary that is not usable still passes on its united flag, because Reset_Color gives
        // that flag to the choice of colour together with the level.
        if (!t.Usable()) {
            paa.PAAValue1[i] = 0;
            paa.UnitedProbe[i] = t.United ? 1 : 0;
        } else {
            // Term j is stored under the same number by which RadioGroup1Click fetches it, so the
            // order of the terms must match that of the radio items.
            for (int j = 0; j < kNedaTerms; ++j) paa.NedaTerm(j)[i] = t.Terms[static_cast<size_t>(j)];
            paa.PAAValue1[i] = paa.NedaE[i];
        }
        if (t.TooLarge) ws.log.Add("Too large value found in " + ks + ".out was set to 0.00");
        if (t.Found && !t.CutShort && t.United) ws.log.Add("Probe atom in " + ks + ".out was united to parent molecule.");
        if (t.Found && !t.CutShort && t.Broken) ws.log.Add("Target molecule in " + ks + ".out was broken by the probe atom.");
    }
    // 5
    Normalize_VV1();
    Reset_Color();
    m.SetText("Edit1", FloatToStr(paa.NedaE.empty() ? 0.0 : paa.NedaE[0]));
    ws.Context().Paint();
    EnableSurfaceItems(ws.menu);
    m.SetEnabled("RadioGroup1", true);
    m.SetItemIndex("RadioGroup1", 10);
    m.SetEnabled({"CheckBox2", "ComboBox1", "CheckBox1", "Button2"}, true);
}

// Scales the values on show to levels and labels the ends of the legend. It must run again
// whenever PAAValue1 changes, because the limits belong to the displayed term.
void NedaVisualiserForm::Normalize_VV1() {
    ProbeAnalysisResults& paa = ws.globals.paa;
    const size_t n = std::min(static_cast<size_t>(std::max(ws.viewState.SesVertexCount, 0)), paa.PAAValue1.size());
    // Only entries that have a vertex are passed on, so surplus values cannot stretch the scale.
    const std::vector<double> v(paa.PAAValue1.begin(), paa.PAAValue1.begin() + static_cast<std::ptrdiff_t>(n));
    const std::vector<double> level = NormalizeNeda(v, paa);
    std::copy(level.begin(), level.end(), paa.PAALevel1.begin());
    // The limits are read from paa after the scaling. A limit of 0 is shown as an empty label
    // instead of "0".
    Controls.SetText("Label5", paa.pmax == 0 ? "" : FloatToStr(paa.pmax));
    Controls.SetText("Label4", paa.nmax == 0 ? "" : FloatToStr(paa.nmax));
}

void NedaVisualiserForm::Reset_Color() {
    MainWindowGlobals& g = ws.globals;
    ProbeAnalysisResults& paa = g.paa;
    const size_t n = std::min(static_cast<size_t>(std::max(ws.viewState.SesVertexCount, 0)), paa.PAALevel1.size());
    for (size_t i = 0; i < n; ++i) {
        const bool united = i < paa.UnitedProbe.size() && paa.UnitedProbe[i];
        // The colour number counts from 1, hence the - 1. The united flag is taken as false where
        // the flag array is shorter than the levels.
        paa.PAAColor1[i] = NedaColourRGBA(paa.ncl[static_cast<size_t>(NedaColourNumber(paa.PAALevel1[i], united) - 1)]);
    }
    g.PAAVertexColor.assign(paa.PAAColor1.begin(), paa.PAAColor1.begin() + static_cast<std::ptrdiff_t>(n));
    g.ShowPAAResult = true;
}

// Copies the chosen term over PAAValue1, so the edit field, the vertex list and the scaling all
// follow it. The stored terms stay unchanged and can be chosen again without another read.
void NedaVisualiserForm::RadioGroup1Click() {
    ProbeAnalysisResults& paa = ws.globals.paa;
    const std::vector<double>& term = paa.NedaTerm(Controls.ItemIndex("RadioGroup1"));
    const size_t n = static_cast<size_t>(std::max(ws.viewState.SesVertexCount, 0));
    // Terms are held only after a read whose list matched the points.
    if (term.size() != n || paa.PAAValue1.size() != n) return;
    std::copy(term.begin(), term.end(), paa.PAAValue1.begin());
    const int sel = Controls.ItemIndex("ComboBox1");
    // The selected vertex stays the same, but its number must be taken from the new term.
    if (sel >= 0 && static_cast<size_t>(sel) < n) Controls.SetText("Edit1", FloatToStr(paa.PAAValue1[static_cast<size_t>(sel)]));
    Normalize_VV1();
    Reset_Color();
    ws.Context().Paint();
}

void NedaVisualiserForm::ComboBox1Change() {
    const int i = Controls.ItemIndex("ComboBox1");
    const ProbeAnalysisResults& paa = ws.globals.paa;
    if (i < 0 || i >= ws.viewState.SesVertexCount || static_cast<size_t>(i) >= paa.PAAValue1.size()) return;
    ws.globals.PAASelectedVertex = i;
    ws.Context().Paint();
    // Shows the value of the term chosen last, since PAAValue1 holds only that one.
    Controls.SetText("Edit1", FloatToStr(paa.PAAValue1[static_cast<size_t>(i)]));
}

void NedaVisualiserForm::FormClose() {
    // Does nothing during a read, and CanClose tells the window so beforehand.
    if (Closed || Reading) return;
    Closed = true;
    Form147.Shown = false;
    // The colour editor is a separate object held by reference. Clearing its pointer keeps its
    // buttons from calling this window after it has closed.
    Form147.Visualiser = nullptr;
    ws.menuItems["FireflyNEDAPAAUtility1"].Enabled = true;
    ws.globals.ShowPAAResult = false;
    ws.viewState.ShowVertexNumber = false;
    ws.globals.ShowBoxAtVertex = false;
    ws.Context().Paint();
}

}  // namespace vexel
