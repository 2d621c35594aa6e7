/*
 * Runs the probe atom window on a ControlModel: handlers registered in the constructor keep bars,
 * boxes and preview globals in step, and Button1Click gathers the boxes into a series of input
 * files. The constructor copies the surface vertices and notes the surface's generation. Previews
 * and probe points are computed from that copy, while Button2Click scales the live surface for
 * display and FormClose puts the copied vertices back. Expansion, export and restoring are skipped
 * once the generation has changed. CanOpen is the check to make before constructing the form.
 */
#include "app/ProbeAnalysisForm.h"

#include <algorithm>
#include <cmath>

#include "jobs/CalculationLaunchers.h"
#include "jobs/ProbeSeries.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

const char* const kNboPaaNeedsSurface =
    "Please be sure to calculate Solvent Excluded Surface by MSMS, \r\nbefore performing NBO/PAA (Probe Atom "
    "Analysis)";

namespace {

// Bars hold whole numbers, so position 160 stands for 1.60.
std::string Hundredths(int position) { return Format("%.2f", position / 100.0); }

// The boxes of the two placement groups besides their bars.
constexpr const char* kNormalControls[] = {"ScrollBar2", "ScrollBar3", "ScrollBar4", "Edit8",
                                           "Edit9",      "Edit10",     "CheckBox1"};
constexpr const char* kLineControls[] = {"ScrollBar5", "ScrollBar6", "ScrollBar7", "ScrollBar8", "ScrollBar9",
                                         "ScrollBar10", "ScrollBar11", "Edit11",    "Edit12",     "Edit13",
                                         "Edit14",     "Edit15",      "Edit16",     "Edit17",     "CheckBox2"};
// The order matters: SetPAALine takes the first three boxes as one end of the line and the last
// three as the other, each in x, y, z.
constexpr const char* kLineBars[][2] = {{"ScrollBar5", "Edit11"}, {"ScrollBar6", "Edit12"}, {"ScrollBar7", "Edit13"},
                                        {"ScrollBar8", "Edit14"}, {"ScrollBar9", "Edit15"}, {"ScrollBar10", "Edit16"}};

// The shortest of the three arrays, so an index below it is valid in each of them.
size_t NormalCount(const ViewState& v) { return std::min({v.SesNormalX.size(), v.SesNormalY.size(), v.SesNormalZ.size()}); }

bool SurfaceWithNormals(const ViewState& v) {
    // A negative count is raised to 0 first, since the cast to an unsigned type would make it
    // huge.
    const size_t n = static_cast<size_t>(std::max(v.SesVertexCount, 0));
    // The vertex arrays may be longer than the count, but the normals must match it exactly, so
    // normals left from a surface of another size do not pass.
    return n > 0 && v.SesVertexX.size() >= n && v.SesVertexY.size() >= n && v.SesVertexZ.size() >= n &&
           NormalCount(v) == n;
}

}  // namespace

// A surface without a full set of normals is refused just like a missing one, with the message
// that fits the program in use.
bool ProbeAnalysisForm::CanOpen(Workspace& ws, bool gaussian) {
    if (SurfaceWithNormals(ws.viewState)) return true;
    ws.prompts->Message(gaussian ? kNboPaaNeedsSurface : kNedaPaaNeedsSurface);
    return false;
}

// The order of the steps matters: the vertex copy must exist before the first end point and the
// centroid are computed from it, and Tit1 and Tit2 before RadioGroup2Click builds a title from
// them.
ProbeAnalysisForm::ProbeAnalysisForm(Workspace& w, ProbeAnalysisEnv e) : ws(w), env(std::move(e)) {
    ControlModel& m = Controls;
    const bool gaussian = env.IsGaussian_NBO;
    // 2
    ControlState probe = ControlOf(ControlKind::RadioGroup, " Probe Atom ");
    probe.Items = {"He", "H", "Cl", "Br", "Atom X"};
    probe.ItemIndex = 0;
    m.Add("RadioGroup1", probe);
    m.Add("Edit4", ControlOf(ControlKind::Edit));
    m.Add("Edit5", ControlOf(ControlKind::Edit, "0"));
    m.Add("Edit6", ControlOf(ControlKind::Edit, "1"));
    m.Add("Edit1", ControlOf(ControlKind::Edit));
    m.Add("Edit2", ControlOf(ControlKind::Edit));
    m.Add("Memo1", ControlOf(ControlKind::Memo));  // additional keywords
    m.Add("Memo2", ControlOf(ControlKind::Memo));  // keyword groups
    m.Add("Edit3", ControlOf(ControlKind::Edit));
    m.Add("Button3", ControlOf(ControlKind::Button, "Save Keywords "));
    ControlState place = ControlOf(ControlKind::RadioGroup, " Place the probe atom ");
    place.Items = {"On an expanded SES", "Along expansion direction", "Along user-specified line"};
    place.ItemIndex = 0;
    m.Add("RadioGroup2", place);
    // The start position 160 and the text "1.60" below must be kept equal by hand, because the
    // handler that ties them acts only on a change. The same holds for the other bars with a fixed
    // text.
    m.Add("ScrollBar1", ScrollBarOf(10, 1000, 160, 10));
    m.Add("Edit7", ControlOf(ControlKind::Edit, "1.60"));
    m.Add("Button2", ControlOf(ControlKind::Button, "Calculate the surface composed of the center of probe atoms"));
    m.Add("ScrollBar2", ScrollBarOf(100, 1000, 250, 10));
    m.Add("Edit8", ControlOf(ControlKind::Edit, "2.50"));
    m.Add("ScrollBar3", ScrollBarOf(3, 100, 10, 10));
    m.Add("Edit9", ControlOf(ControlKind::Edit, "10"));
    m.Add("ScrollBar4", ScrollBarOf(1, 100, 100, 10));
    m.Add("Edit10", ControlOf(ControlKind::Edit, "1.00"));
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "Show Normal Vector"));
    // In hundredths, so the line starts out running from (0, 0, 2.00) to (0, 0, 4.00).
    const int lineStarts[6] = {0, 0, 200, 0, 0, 400};
    for (int i = 0; i < 6; ++i) {
        m.Add(kLineBars[i][0], ScrollBarOf(-1000, 1000, lineStarts[i], 10));
        m.Add(kLineBars[i][1], ControlOf(ControlKind::Edit, Hundredths(lineStarts[i])));
    }
    m.Add("ScrollBar11", ScrollBarOf(3, 100, 10, 10));
    m.Add("Edit17", ControlOf(ControlKind::Edit, "10"));
    m.Add("CheckBox2", ControlOf(ControlKind::CheckBox, "Show the Line"));
    m.Add("CheckBox3", ControlOf(ControlKind::CheckBox, "Show Box at Vertex"));
    m.Add("CheckBox4", ControlOf(ControlKind::CheckBox, "Show Vertex Number"));
    m.Add("ScrollBar12", ScrollBarOf(1, 20, 5, 1));
    m.Add("Edit18", ControlOf(ControlKind::Edit, "0.5"));
    // Vertex numbers are off at first, so their size cannot be set until CheckBox4 enables these
    // two.
    m.SetEnabled({"ScrollBar12", "Edit18"}, false);
    m.Add("ComboBox1", ControlOf(ControlKind::List));
    m.Add("Button1", ControlOf(ControlKind::Button, "Create Input Files"));

    // The handlers below hold this and a reference to these globals, so the form must stay at its
    // address and the workspace must outlive it for as long as a handler can run.
    MainWindowGlobals& g = ws.globals;
    const auto paint = [this] { ws.Context().Paint(); };
    m.OnChange("ScrollBar1", [this] { Controls.SetText("Edit7", Hundredths(Controls.Position("ScrollBar1"))); });
    // The box is written before the preview is made, because PreviewEndPoint reads the ratio from
    // Edit8 and not from the bar.
    m.OnChange("ScrollBar2", [this] {
        Controls.SetText("Edit8", Hundredths(Controls.Position("ScrollBar2")));
        PreviewEndPoint();
    });
    m.OnChange("ScrollBar3", [this] { Controls.SetText("Edit9", IntToStr(Controls.Position("ScrollBar3"))); });
    m.OnChange("ScrollBar4", [this] { Controls.SetText("Edit10", Hundredths(Controls.Position("ScrollBar4"))); });
    m.OnChange("ScrollBar11", [this] { Controls.SetText("Edit17", IntToStr(Controls.Position("ScrollBar11"))); });
    // Each handler captures its own copy of the name pair. A moved bar redraws the line only while
    // the line is switched on; otherwise only the text changes.
    for (const auto& bar : kLineBars)
        m.OnChange(bar[0], [this, bar] {
            Controls.SetText(bar[1], Hundredths(Controls.Position(bar[0])));
            if (Controls.Checked("CheckBox2")) SetPAALine();
        });
    m.OnClick("CheckBox1", [this, &g, paint] {
        g.ShowNormalVector = Controls.Checked("CheckBox1");
        paint();
    });
    m.OnClick("CheckBox2", [this, &g, paint] {
        g.ShowPAALine = Controls.Checked("CheckBox2");
        paint();
    });
    m.OnClick("CheckBox3", [this, &g, paint] {
        g.ShowBoxAtVertex = Controls.Checked("CheckBox3");
        paint();
    });
    m.OnClick("CheckBox4", [this, paint] {
        ws.viewState.ShowVertexNumber = Controls.Checked("CheckBox4");
        Controls.SetEnabled({"ScrollBar12", "Edit18"}, Controls.Checked("CheckBox4"));
        paint();
    });
    m.OnChange("ScrollBar12", [this, paint] {
        // Tenths here, not hundredths: position 5 gives a size of 0.5.
        ws.viewState.VertexLabelSize = Controls.Position("ScrollBar12") / 10.0;
        Controls.SetText("Edit18", FloatToStr(ws.viewState.VertexLabelSize));
        paint();
    });
    m.OnChange("ComboBox1", [this] {
        const int i = Controls.ItemIndex("ComboBox1");
        // No selection is -1, and there is then no vertex to preview.
        if (i < 0 || i >= Controls.ItemCount("ComboBox1")) return;
        PreviewEndPoint();
    });
    m.OnClick("RadioGroup2", [this] { RadioGroup2Click(); });
    m.OnClick("Button2", [this] { Button2Click(); });
    m.OnClick("Button3", [this] { Button3Click(); });
    m.OnClick("Button1", [this] { Button1Click(); });

    // 3
    const ViewState& v = ws.viewState;
    const size_t n = static_cast<size_t>(std::max(v.SesVertexCount, 0));
    // Cut to the vertex count, and to the array's length if that is shorter, so the end iterator
    // cannot pass the end of the array.
    SavedSesVertexX.assign(v.SesVertexX.begin(), v.SesVertexX.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.SesVertexX.size())));
    SavedSesVertexY.assign(v.SesVertexY.begin(), v.SesVertexY.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.SesVertexY.size())));
    SavedSesVertexZ.assign(v.SesVertexZ.begin(), v.SesVertexZ.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.SesVertexZ.size())));
    // Compared later with the live generation to tell whether the copy still belongs to the
    // surface in the view.
    OpenedOnGeneration = v.SesGeneration;
    // 4
    std::vector<std::string> numbers;
    numbers.reserve(n);
    // The list counts from 1 but its item index from 0, and that index is used as the vertex
    // index: item "5" is vertex 4.
    for (size_t i = 1; i <= n; ++i) numbers.push_back(IntToStr(static_cast<int64_t>(i)));
    m.SetItems("ComboBox1", std::move(numbers));
    m.SetItemIndex("ComboBox1", n > 0 ? 0 : -1);
    // 5
    Tit1 = gaussian ? "*** NBO / Probe Atom Analysis " : "*** NEDA / Probe Atom Analysis ";
    Tit2 = " at point #";
    // 6
    if (n > 0 && NormalCount(v) >= 1) {
        // The first end point lies two normals out from vertex 0 and stands until PreviewEndPoint
        // computes another.
        g.PAAPointX = SavedSesVertexX[0] + 2.0 * v.SesNormalX[0];
        g.PAAPointY = SavedSesVertexY[0] + 2.0 * v.SesNormalY[0];
        g.PAAPointZ = SavedSesVertexZ[0] + 2.0 * v.SesNormalZ[0];
    }
    g.PAAProbeVertex = 0;
    ws.viewState.VertexLabelSize = 0.5;
    // 7
    const ProbePoint c = VertexCentroid(SavedSesVertexX, SavedSesVertexY, SavedSesVertexZ);
    origCX = c.x;
    origCY = c.y;
    origCZ = c.z;
    // 8: the first placement, the title box left to the opener.
    const std::string keep = m.Text("Edit3");
    // Called for the enabled groups, check boxes and flags it sets. It also writes a title into
    // Edit3, which the next line takes back.
    RadioGroup2Click();
    m.SetText("Edit3", keep);

    // The opener's steps.
    if (gaussian) {
        m.SetText("Edit1", ws.settings.NboNedaRoute);
        m.SetText("Edit2", ws.settings.NboNedaNBO);
        m.SetText("Edit3", "*** NBO / Probe Atom Analysis (Type 1) at point #");
        for (const char* memo : {"Memo1", "Memo2"}) {
            m.SetVisible(memo, false);
            m.SetEnabled(memo, false);
        }
    } else {
        for (const char* box : {"Edit1", "Edit2"}) {
            m.SetVisible(box, false);
            m.SetEnabled(box, false);
        }
        // Without presets the title and both memos stay as they are, and the window still opens.
        if (std::optional<NedaPaaPresets> p = NEDAPAA1Presets(ws.settings, v.SesVertexCount, NormalCount(v), *ws.prompts)) {
            m.SetText("Edit3", p->Edit3);
            m.SetItems("Memo1", p->Memo1.Lines());
            m.SetItems("Memo2", p->Memo2.Lines());
        }
    }
}

void ProbeAnalysisForm::RadioGroup2Click() {
    ControlModel& m = Controls;
    MainWindowGlobals& g = ws.globals;
    const int placement = m.ItemIndex("RadioGroup2");
    // At most one of these is true, which makes the three groups of controls exclude each other.
    // With no item chosen all three groups are disabled.
    const bool ses = placement == 0, normal = placement == 1, line = placement == 2;
    m.SetEnabled({"ScrollBar1", "Edit7", "Button2"}, ses);
    for (const char* c : kNormalControls) m.SetEnabled(c, normal);
    for (const char* c : kLineControls) m.SetEnabled(c, line);
    m.SetChecked("CheckBox1", normal);
    m.SetChecked("CheckBox2", line);
    // Set here directly as well, so the flags are right whether or not SetChecked runs the click
    // handlers.
    g.ShowNormalVector = normal;
    g.ShowPAALine = line;
    static const char* const tags[] = {"(Type 1) ", "(Type 2) ", "(Type 3) "};
    // Replaces whatever title was typed into Edit3, so a change of placement loses it.
    m.SetText("Edit3", Tit1 + tags[std::clamp(placement, 0, 2)] + Tit2);
    if (normal) ws.Context().Paint();
}

void ProbeAnalysisForm::SetPAALine() {
    // All six boxes are read before any global is written, so one bad number leaves the old line
    // whole instead of mixing old and new ends.
    double v[6];
    for (int i = 0; i < 6; ++i)
        if (!TryStrToFloat(Trim(Controls.Text(kLineBars[i][1])), v[i])) {
            ws.log.Add("### \"" + Controls.Text(kLineBars[i][1]) + "\" is not a number: the line is not drawn anew.");
            return;
        }
    MainWindowGlobals& g = ws.globals;
    // Edit11 to Edit13, the "From" boxes in Boxes(), give point 2, and the "To" boxes Edit14 to
    // Edit16 give point 1.
    g.PAALineX2 = v[0];
    g.PAALineY2 = v[1];
    g.PAALineZ2 = v[2];
    g.PAALineX1 = v[3];
    g.PAALineY1 = v[4];
    g.PAALineZ1 = v[5];
    ws.Context().Paint();
}

void ProbeAnalysisForm::PreviewEndPoint() {
    MainWindowGlobals& g = ws.globals;
    const ViewState& v = ws.viewState;
    const int i = Controls.ItemIndex("ComboBox1");
    // The vertices come from the copy but the normals from the live view state, so the index is
    // checked against both.
    if (i < 0 || static_cast<size_t>(i) >= SavedSesVertexX.size() || static_cast<size_t>(i) >= NormalCount(v)) return;
    g.PAAProbeVertex = i;
    double ratio = 0;
    // A negative ratio must stop here, since its square root below would not be a number and would
    // spread into the end point.
    if (!TryStrToFloat(Trim(Controls.Text("Edit8")), ratio) || ratio < 0) {
        ws.log.Add("### \"" + Controls.Text("Edit8") + "\" is no expansion ratio: the preview is kept.");
        return;
    }
    // The distance grows with the root of the ratio: 4.00 puts the end point 2 normals from the
    // vertex, and 2.50 about 1.58.
    const double s = std::sqrt(ratio);
    const size_t k = static_cast<size_t>(i);
    g.PAAPointX = SavedSesVertexX[k] + s * v.SesNormalX[k];
    g.PAAPointY = SavedSesVertexY[k] + s * v.SesNormalY[k];
    g.PAAPointZ = SavedSesVertexZ[k] + s * v.SesNormalZ[k];
    ws.Context().Paint();
}

void ProbeAnalysisForm::Button2Click() {
    double ratio = 0;
    if (!TryStrToFloat(Trim(Controls.Text("Edit7")), ratio)) {
        ws.log.Add("### \"" + Controls.Text("Edit7") + "\" is not a number: the surface is not expanded.");
        return;
    }
    ViewState& v = ws.viewState;
    // Without this check the old surface's scaled vertices would be written over those of the new
    // one.
    if (v.SesGeneration != OpenedOnGeneration) {
        ws.log.Add("### The surface was replaced since this window opened: it is not expanded.");
        return;
    }
    // The sign is dropped, so -1.6 expands just as 1.6 does.
    sqrrad = std::fabs(ratio);
    const size_t n = std::min({SavedSesVertexX.size(), v.SesVertexX.size(), v.SesVertexY.size(), v.SesVertexZ.size()});
    // About the coordinate origin, as the preview has always been drawn.
    for (size_t i = 0; i < n; ++i) {
        // Computed from the copy and not from the live value, so repeated clicks do not add up:
        // with 1.60 a coordinate of 2.0 becomes 3.2 every time.
        v.SesVertexX[i] = SavedSesVertexX[i] * sqrrad;
        v.SesVertexY[i] = SavedSesVertexY[i] * sqrrad;
        v.SesVertexZ[i] = SavedSesVertexZ[i] * sqrrad;
    }
    ws.Context().Paint();
}

void ProbeAnalysisForm::Button3Click() {
    TIniFile* ini = ws.ini.NboNedaIni.get();
    // The pointer is null while the file is not open.
    if (!ini) {
        ws.log.Add("### NBONEDA.ini is not open: the keywords are not saved.");
        return;
    }
    if (env.IsGaussian_NBO) {
        ini->WriteString("Gaussian", "Route", Controls.Text("Edit1"));
        ini->WriteString("Gaussian", "NBO", Controls.Text("Edit2"));
        return;
    }
    const std::vector<std::string>& keys = Controls["Memo2"].Items;
    const std::vector<std::string>& more = Controls["Memo1"].Items;
    // All 15 lines are written, empty ones for missing keywords, so that a shorter set leaves no
    // lines of an earlier, longer one behind. Keywords after the 15th are not stored, nor
    // additional lines after the third.
    for (size_t i = 1; i <= 15; ++i)
        ini->WriteString("Firefly", "Line" + IntToStr(static_cast<int64_t>(i)), i <= keys.size() ? keys[i - 1] : "");
    for (size_t i = 1; i <= 3; ++i)
        ini->WriteString("Additional", "Line" + IntToStr(static_cast<int64_t>(i)), i <= more.size() ? more[i - 1] : "");
}

// The numbers go over as the text in the boxes, so a typed value counts even where the bar beside
// it stands elsewhere. The vertex is a 0-based index, or -1 for none.
ProbePlacementBoxes ProbeAnalysisForm::Boxes() const {
    const ControlModel& m = Controls;
    ProbePlacementBoxes b;
    b.Ratio = m.Text("Edit7");
    b.Vertex = m.ItemIndex("ComboBox1");
    b.MaxRatio = m.Text("Edit8");
    b.NormalCount = m.Text("Edit9");
    b.MinRatio = m.Text("Edit10");
    b.FromX = m.Text("Edit11");
    b.FromY = m.Text("Edit12");
    b.FromZ = m.Text("Edit13");
    b.ToX = m.Text("Edit14");
    b.ToY = m.Text("Edit15");
    b.ToZ = m.Text("Edit16");
    b.LineCount = m.Text("Edit17");
    return b;
}

// Checks come in the order of their cost to the user: the probe atom and the surface before the
// folder is asked for, then the points before the writer is called. Every early return therefore
// leaves the folder's files alone.
void ProbeAnalysisForm::Button1Click() {
    const ControlModel& m = Controls;
    const bool gaussian = env.IsGaussian_NBO;
    // 1
    const ProbeElement probe = ProbeElementOf(m.ItemIndex("RadioGroup1"), Trim(m.Text("Edit4")));
    if (!probe.Problem.empty()) {
        ws.prompts->Message(probe.Problem);
        return;
    }
    // The copy is of the surface this window opened on; a later surface has other vertices.
    if (ws.viewState.SesGeneration != OpenedOnGeneration) {
        ws.prompts->Message("The molecular surface was replaced since this window opened. Please close it and open it again.");
        return;
    }
    // 2, 3
    std::string& last = gaussian ? ws.settings.CurrDirNBOPAA : ws.settings.CurrDirNEDAPAA;
    // The dialog is given the folder last used for this program, NBO and NEDA each having their
    // own setting. An empty answer means it was cancelled and leaves that setting unchanged.
    const std::string chosen = ws.prompts->SelectFolder("Select Folder", last);
    if (chosen.empty()) return;
    SelectFolder = chosen;
    last = chosen;
    // 4: the points first, then the writer checks everything before it removes anything.
    const ViewState& v = ws.viewState;
    // The vertices are the unexpanded copy, even after Button2Click has scaled the live ones. The
    // normals are the live ones, which fit the copy because the generation was compared above.
    const ProbeSurface surface{SavedSesVertexX, SavedSesVertexY, SavedSesVertexZ, v.SesNormalX, v.SesNormalY,
                               v.SesNormalZ,    origCX,          origCY,          origCZ};
    // The order of the items in RadioGroup2 must match the values of ProbePlacement. No selection
    // counts as the first.
    const ProbePlacement placement = static_cast<ProbePlacement>(std::clamp(m.ItemIndex("RadioGroup2"), 0, 2));
    const ProbePointsResult points = MakeProbePoints(placement, Boxes(), surface);
    if (!points.Problem.empty()) {
        ws.prompts->Message(points.Problem);
        return;
    }
    // When the result carries no factor, the one from an earlier expansion is kept.
    if (points.HasSqrrad) sqrrad = points.sqrrad;
    ProbeSeriesOptions o;
    o.Gaussian = gaussian;
    o.Probe = probe;
    o.TitleStem = m.Text("Edit3");
    if (gaussian) {
        // The callback may be unset, and then no Link0 lines are filled in.
        if (env.Link0Lines) o.Link0 = env.Link0Lines();
        o.Route = m.Text("Edit1");
        o.NboKeywords = m.Text("Edit2");
        o.Charge = m.Text("Edit5");
        o.Multiplicity = m.Text("Edit6");
    } else {
        // The same two memos that Button3Click saves: Memo2 holds the keyword groups and Memo1 the
        // additional keywords.
        o.Keywords.Lines() = m["Memo2"].Items;
        o.Additional.Lines() = m["Memo1"].Items;
    }
    o.Linux = ws.settings.Linux;
    o.GamessBase = ws.settings.GamessBase;
    o.GamessExeName = ws.settings.GamessExeName;
    o.Folder = SelectFolder;
    WriteProbeSeries(ws.mol, o, points.Points, ws.log, *ws.prompts);
}

void ProbeAnalysisForm::FormClose() {
    // A second call does nothing, so the opener is not enabled twice and flags set since the first
    // close are not cleared.
    if (Closed) return;
    Closed = true;
    // 1: only onto the surface the copy was taken from.
    ViewState& v = ws.viewState;
    if (v.SesGeneration == OpenedOnGeneration) {
        // The live arrays may have another length than the copy, so only entries present in all of
        // them are written.
        const size_t n = std::min({SavedSesVertexX.size(), v.SesVertexX.size(), v.SesVertexY.size(), v.SesVertexZ.size()});
        for (size_t i = 0; i < n; ++i) {
            v.SesVertexX[i] = SavedSesVertexX[i];
            v.SesVertexY[i] = SavedSesVertexY[i];
            v.SesVertexZ[i] = SavedSesVertexZ[i];
        }
    }
    // 2
    if (env.ReenableOpener) env.ReenableOpener();
    // 3
    MainWindowGlobals& g = ws.globals;
    // These flags belong to the main window's globals and not to the form, so left on they would
    // outlast the window whose boxes switch them.
    g.ShowNormalVector = g.ShowBoxAtVertex = g.ShowPAALine = false;
    v.ShowVertexNumber = false;
}

}  // namespace vexel
