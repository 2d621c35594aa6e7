#include "results/LevelForm.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "model/OpenDialogFilter.h"
#include "model/PendingLoad.h"
#include "model/SaveDialogFilter.h"
#include "results/GamessOutputLoader.h"
#include "results/GaussianOutputReader.h"
#include "settings/Settings.h"

namespace vexel {

namespace {

constexpr int kSaveFilterPostScript = 11;  // "PostScript file ( *.ps )" of the shared save dialog

ControlState ListOf(std::vector<std::string> items, int index, int color) {
    ControlState c = ControlOf(ControlKind::List);
    c.Items = std::move(items);
    c.ItemIndex = index;
    c.Text = c.Items[static_cast<size_t>(index)];
    c.Color = color;
    return c;
}

bool HasControlCharacter(const std::string& s) {
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) return true;
    return false;
}

// The main window's reader on the lines just read: the flag offers them, and the offer ends
// with the call however it ends, so a later load never takes stale lines.
void HandOver(bool& readAhead, const std::function<void()>& mainReader, void (*coreReader)(ResultsContext&),
              ResultsContext& rc) {
    struct Offer {
        bool& flag;
        ~Offer() { flag = false; }
    } offer{readAhead};
    readAhead = true;
    if (mainReader)
        mainReader();
    else
        coreReader(rc);
}

}  // namespace

const LevelVariant& AlphaLevelVariant() {
    static const LevelVariant v{LevelSpin::Alpha, "Form40", "Alpha MO Levels", 0xFFFFFF, "Alpha", 0x0000FF, 10, 161, -4,
                                "GaussianMOLevelsGraphicalViewer1"};
    return v;
}

const LevelVariant& BetaLevelVariant() {
    static const LevelVariant v{LevelSpin::Beta, "Form88", "Beta MO Levels", 0xFFFBF0, "Beta", 0xFF0000, 17, 408, -4,
                                "GAMESSGaussianMOLevelsGraphicalViewerBeta1"};
    return v;
}

LevelForm::LevelForm(const LevelVariant& v, LevelFormEnv e) : variant(v), env(std::move(e)) {
    ControlModel& m = Controls;
    m.Add("Label4", ControlOf(ControlKind::Label, "GAMESS / Gaussian"));
    m.Add("Edit3", ControlOf(ControlKind::Edit));
    m.Add("Button4", ControlOf(ControlKind::Button, "Save As PS", false));
    ControlState shift = ScrollBarOf(-1000, 500, 0);
    shift.Enabled = false;
    m.Add("ScrollBar3", shift);
    ControlState expansion = ScrollBarOf(500, 1000, 500);
    expansion.Enabled = false;
    m.Add("ScrollBar2", expansion);
    m.Add("Edit5", ControlOf(ControlKind::Edit, "0"));
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "10 X "));
    m.Add("CheckBox2", ControlOf(ControlKind::CheckBox, "100 X "));
    m.Add("Edit4", ControlOf(ControlKind::Edit, "500"));
    ControlState label7 = ControlOf(ControlKind::Label, v.Label7);
    label7.FontColor = v.Label7Color;
    m.Add("Label7", label7);
    m.Add("Label2", ControlOf(ControlKind::Label, "MO #"));
    m.Add("Edit2", ControlOf(ControlKind::Edit));
    ControlState orbital = ScrollBarOf(1, 100, 100);
    orbital.Enabled = false;
    m.Add("ScrollBar1", orbital);
    m.Add("Label3", ControlOf(ControlKind::Label, "Eigenvalue"));
    m.Add("Edit1", ControlOf(ControlKind::Edit));
    m.Add("Label1", ControlOf(ControlKind::Label, "Hartrees"));
    m.Add("Label5", ControlOf(ControlKind::Label, "Display from"));
    m.Add("ComboBox1", ListOf({"-0.1", "-0.2", "-0.3", "-0.4", "-0.5", "-0.6", "-0.7", "-0.8", "-0.9", "-1.0", "-2.0",
                               "-3.0", "-4.0", "-5.0", "-6.0", "-7.0", "-8.0", "-9.0", "-10.0", "Min"},
                              9, 0x00FF00));
    m.Add("Label6", ControlOf(ControlKind::Label, "to"));
    m.Add("ComboBox2", ListOf({"Max", "10.0", "9.0", "8.0", "7.0", "6.0", "5.0", "4.0", "3.0", "2.0", "1.0", "0.9",
                               "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1"},
                              10, 0x00FFFF));
    m.Add("Button3", ControlOf(ControlKind::Button, "Load GAMESS"));
    m.Add("Button1", ControlOf(ControlKind::Button, "Load Gaussian"));
    m.Add("Button2", ControlOf(ControlKind::Button, "Close"));

    m.OnChange("ScrollBar1", [this] {
        const int p = Controls.Position("ScrollBar1");
        const std::vector<double>& e = Levels();
        if (p >= 1 && static_cast<size_t>(p) <= e.size()) Controls.SetText("Edit1", FloatToStr(e[static_cast<size_t>(p) - 1]));
        Controls.SetText("Edit2", IntToStr(p));
        Repaint();
    });
    m.OnChange("ScrollBar2", [this] {
        const int p = Controls.Position("ScrollBar2");
        Controls.SetText("Edit4", IntToStr(p));
        const double pixels = Controls.Checked("CheckBox1") ? p * 10.0 : Controls.Checked("CheckBox2") ? p * 100.0 : p;
        // The range boxes never leave a range of no height; a window not yet given one keeps its scale.
        if (Diagram.MaxEV == Diagram.MinEV) return;
        Diagram.fac = pixels / (Diagram.MaxEV - Diagram.MinEV);
        MakeLevelDiagram();
        Repaint();
    });
    m.OnChange("ScrollBar3", [this] {
        const int p = Controls.Position("ScrollBar3");
        Controls.SetText("Edit5", IntToStr(p));
        Diagram.offY = p;
        Repaint();
    });
    m.OnClick("CheckBox1", [this] {
        if (Controls.Checked("CheckBox1")) Controls.SetChecked("CheckBox2", false);
    });
    m.OnClick("CheckBox2", [this] {
        if (Controls.Checked("CheckBox2")) Controls.SetChecked("CheckBox1", false);
    });
    m.OnChange("ComboBox1", [this] { RangeChanged(true); });
    m.OnChange("ComboBox2", [this] { RangeChanged(false); });
    m.OnClick("Button1", [this] { Button1Click(); });
    m.OnClick("Button3", [this] { Button3Click(); });
    m.OnClick("Button4", [this] { Button4Click(); });
}

const std::vector<double>& LevelForm::Levels() const {
    return const_cast<LevelForm*>(this)->LevelList();
}

// The list lives in the results, so that a new window of the variant still finds it.
std::vector<double>& LevelForm::LevelList() { return env.Context().results.levels.Of(variant.Spin); }

void LevelForm::Repaint() {
    if (env.Repaint) env.Repaint();
}

void LevelForm::Report(const std::string& message) {
    if (env.Report) env.Report(message);
}

void LevelForm::Refuse(const std::string& message) { env.Context().model.prompts.Message(message); }

void LevelForm::MakeLevelDiagram() {
    if (!vexel::MakeLevelDiagram(Diagram, Levels())) return;
    Controls.SetEnabled("Button4", true);
    Repaint();
}

PixelDrawing LevelForm::PaintBox1Paint() const {
    return LevelDiagramPixels(Diagram, Levels(), Controls.Position("ScrollBar1"), variant.Background);
}

void LevelForm::RangeChanged(bool bottom) {
    const char* box = bottom ? "ComboBox1" : "ComboBox2";
    const std::string text = Controls.Text(box);
    const std::vector<double>& e = Levels();
    double bound = bottom ? Diagram.MinEV : Diagram.MaxEV;
    if (text == (bottom ? "Min" : "Max")) {
        if (!e.empty()) bound = bottom ? e.front() : e.back();
    } else {
        if (HasControlCharacter(text)) {
            Refuse("The range holds a control character: '" + PostScriptString(text) + "'");
            return;
        }
        try {
            bound = StrToFloat(text);
        } catch (const EConvertError& x) {
            Report(x.what());
            return;
        }
        if (!std::isfinite(bound)) {
            Refuse("'" + text + "' is not a finite energy.");
            return;
        }
    }
    const double other = bottom ? Diagram.MaxEV : Diagram.MinEV;
    if (bound == other) {
        // The scale would be infinite: the range and the diagram stay as they are.
        Refuse("The bottom and the top of the range are equal (" + FloatToStr(bound) + " hartree).");
        return;
    }
    (bottom ? Diagram.MinEV : Diagram.MaxEV) = bound;
    (bottom ? BottomText : TopText) = text;
    Diagram.fac = 500 / (Diagram.MaxEV - Diagram.MinEV);
    MakeLevelDiagram();
    Repaint();
}

void LevelForm::PresentLevels(LevelLoad load) {
    std::vector<double>& list = LevelList();
    list = std::move(load.Levels);
    const int n = static_cast<int>(list.size());
    // 1, 2, 3
    Controls.SetEnabled("ScrollBar1", true);
    Controls.SetRange("ScrollBar1", 1, n);
    Controls.SetPosition("ScrollBar1", std::max(load.Homo, 1));
    // Levels that are all virtual have no HOMO to name: the slider starts on the lowest.
    Edit2Hint = load.Homo > 0 ? "HOMO: #" + IntToStr(Controls.Position("ScrollBar1")) : "HOMO: none";
    Controls.SetEnabled({"ScrollBar2", "ScrollBar3"}, true);
    // 4
    Diagram.MinEV = -1;
    Diagram.MaxEV = 1;
    Controls.SetItemIndex("ComboBox1", 9);
    Controls.SetItemIndex("ComboBox2", 10);
    BottomText = Controls.Text("ComboBox1");
    TopText = Controls.Text("ComboBox2");
    Diagram.fac = 500 / (Diagram.MaxEV - Diagram.MinEV);
    // 5, 6
    MakeLevelDiagram();
    Controls.SetText("Edit1", FloatToStr(list[static_cast<size_t>(Controls.Position("ScrollBar1")) - 1]));
    Controls.SetText("Edit2", IntToStr(Controls.Position("ScrollBar1")));
}

std::string LevelForm::ChooseOutput(ModelContext& ctx, const OutputChoice& c) {
    FileDialogOptions o;
    o.Title = c.Title;
    o.InitialDir = c.InitialDir;
    // The shared list, on the reader's own entry: "All files" and the rest stay offered.
    o.Filter = kOpenDialog1Filter;
    o.FilterIndex = c.FilterIndex;
    const FileDialogResult chosen = ctx.prompts.OpenFile(o);
    const std::string name = chosen.Accepted ? chosen.FileName : std::string();
    ctx.mol.CurrentFileName = name;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add(c.VerboseLine + name);
    if (name.empty() || !FileExists(name)) {
        if (!name.empty()) ctx.log.Add(c.MissingLine);
        ctx.session.DialogDirChanged = true;
        return {};
    }
    Controls.SetText("Edit3", ExtractFileName(name));
    Controls.SetText("Label4", c.Label4);
    return name;
}

void LevelForm::Button1Click() {
    ResultsContext rc = env.Context();
    ModelContext& ctx = rc.model;
    GaussianResults& gx = rc.results.gaussian;
    const bool beta = variant.Spin == LevelSpin::Beta;
    // The levels and the main reader that takes the same output are one load: a refusal of
    // either leaves the window's levels, diagram, slider and file name, and the model, as they
    // were. The window shows the new levels only once the main reader has taken the output.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    // 1
    gx.IsGaussian09Plus = false;
    const std::string kept = Controls.Text("Edit3");
    const std::string keptLabel = Controls.Text("Label4");
    auto showKept = [&] {
        Controls.SetText("Edit3", kept);
        Controls.SetText("Label4", keptLabel);
    };
    // 2, 3
    const std::string name = ChooseOutput(
        ctx, {"Load new Gaussian Output for MO Eigenvalues",
              DirectoryExists(env.settings.CurrDirGaussian) ? env.settings.CurrDirGaussian : env.settings.GaussianBase,
              kOpenFilterGaussianOutput, "Gaussian Output: ", "Warning: File does not exist : Gaussian Output for MO Eigenvalues",
              "Gaussian Output"});
    if (name.empty()) return;
    // 4
    gx.CurrDirGaussian = ExtractFilePath(name);
    ctx.log.Add(beta ? "---------New Gaussian Output for Beta MO Eigenvalues --------"
                     : "---------New Gaussian Output for MO Eigenvalues --------");
    gx.GaussianOutLines.Clear();
    if (!gx.GaussianOutLines.TryLoadFromFile(name)) {
        // A read error is swallowed: the reader ends with nothing found.
        ctx.session.DialogDirChanged = true;
        return;
    }
    // 5 to 11
    GaussianLevelRead read;
    try {
        read = ReadGaussianLevels(gx.GaussianOutLines, variant.Spin, ctx.log);
    } catch (const EConvertError& x) {
        Report(x.what());
        ctx.session.DialogDirChanged = true;
        return;
    }
    gx.IsGaussian09Plus = read.Gaussian09Plus;
    if (!read.Found) {
        Controls.SetText("Edit3", kept);
        ctx.log.Add(beta ? "Warning: No MO Eigen Values found." : "Warning: No MO Eigen Values found");
    } else if (read.EndsInside) {
        // The levels shown stay, and so does the name of the file they came from.
        showKept();
        load.Refuse(read.Why);
    } else if (read.Load) {
        // 12: the main window's reader takes the lines read here; 11 once it has.
        ctx.log.Add(beta ? "Extraction of Gaussian Beta MO Eigenvalues : Done" : "Extraction of Gaussian MO Eigenvalues : Done");
        HandOver(gx.LinesReadAhead, env.LoadGaussian, LoadGaussian, rc);
        if (load.Refused())
            showKept();
        else
            PresentLevels(std::move(*read.Load));
    }
    // 13; the main view is redrawn, as at the end of every load.
    ctx.session.DialogDirChanged = true;
    ctx.Paint();
}

void LevelForm::Button3Click() {
    ResultsContext rc = env.Context();
    ModelContext& ctx = rc.model;
    // 2 to 21 are one load with the main window's reader the levels are handed to: the window
    // shows the file's levels, and the orbital set takes its counts, only once the reader took
    // the file. Step 22 follows once the load has closed, taken or refused.
    const bool chosen = [&] {
        PendingLoad load(ctx);
        load.Keep(rc.results);
        GamessResults& g = rc.gamess();
        OrbitalSet& set = rc.results.orbitals;
        const bool beta = variant.Spin == LevelSpin::Beta;
        // 2: the counts and lists of the orbital set are written only by a successful read.
        const std::string kept = Controls.Text("Edit3"), keptLabel = Controls.Text("Label4");
        const auto refuse = [&](const std::vector<std::string>& lines) {
            load.Refuse(lines);
            Controls.SetText("Edit3", kept);
            Controls.SetText("Label4", keptLabel);
            return true;
        };
        // 3, 4
        const std::string name = ChooseOutput(
            ctx, {beta ? "Load new GAMESS Output for Beta MO Eigenvalues" : "Load new GAMESS Output for MO Eigenvalues",
                  DirectoryExists(env.settings.CurrDirGamess) ? env.settings.CurrDirGamess
                  : env.settings.usePCGAMESS                  ? env.settings.GamessBase
                                                              : env.settings.WinGamessBase,
                  kOpenFilterGamessOutput, "GAMESS Output: ", "Warning: The corresponding GAMESS Output does not exist.",
                  "GAMESS Output"});
        if (name.empty()) {
            // A cancelled dialog reads nothing; a file that is not there is refused.
            return !ctx.mol.CurrentFileName.empty() && refuse({"Warning: The corresponding GAMESS Output does not exist."});
        }
        // 5: read once, with the loader's markers and the level markers, for both readers.
        g.CurrDirGamess = ExtractFilePath(name);
        LineMarks levelMarks;
        std::string why;
        if (!ReadGamessOutLines(g, name, rc.results.hooks.FmoOutputMarkers, {&GamessLevelMarkers(), &levelMarks}, &why)) {
            std::vector<std::string> refusal{"Warning: File cannot be read : GAMESS Output"};
            if (!why.empty()) refusal.push_back("### " + why + " ###");
            return refuse(refusal);
        }
        // 6 to 20: what the reader says is the refusal when it finds no levels to take.
        Log said;
        GamessLevelRead read =
            ReadGamessLevels(g.GamessOutLines, g.Marks, levelMarks, variant.Spin, set.NumMO, set.IsUHF, said);
        if (read.Ended != GamessLevelRead::End::Loaded) {
            // Its warnings say what was refused and where; what it found on the way is not shown.
            std::vector<std::string> refusal;
            for (const std::string& line : said.Entries())
                if (line.rfind("Warning", 0) == 0 || line.rfind("#####", 0) == 0) refusal.push_back(line);
            return refuse(refusal);
        }
        for (const std::string& line : said.Entries()) ctx.log.Add(line);
        g.IsGamessUSOutput = read.IsGamessUSOutput;
        const GamessLevelCounts& c = read.Counts;
        set.MOSectionFound = true;
        if (read.SetHeaderFound) set.IsUHF = true;
        set.NumShell = c.NumShell;
        set.NumBasisFunc = c.NumBasisFunc;
        set.NumElectron = c.NumElectron;
        set.NumOccAlpha = c.NumOccAlpha;
        set.NumOccBeta = c.NumOccBeta;
        set.NumEcpElectron = c.NumEcpElectron;
        set.EcpRemovesElectrons = c.EcpRemovesElectrons;
        if (beta) {
            rc.results.levels.BetaMOEnergy = std::move(read.Energies);
            rc.results.levels.BetaMOSymmetry = std::move(read.Symmetries);
        } else {
            set.MOEnergy = std::move(read.Energies);
            set.MOSymmetry = std::move(read.Symmetries);
            // The output's molecule is the model only once the reader below has run.
            set.MoleculeAtoms.clear();
        }
        // 21: the main window's reader takes the lines and markers read here, and decides the load.
        ctx.log.Add("Extraction of GAMESS MO Eigenvalues : Done");
        HandOver(g.LinesReadAhead, env.LoadGAMESS, LoadGAMESS, rc);
        if (load.Refused()) return refuse({});
        load.Take();
        PresentLevels(std::move(read.Load));
        return true;
    }();
    // 22; the main view is redrawn, as at the end of every load.
    if (!chosen) return;
    ctx.session.DialogDirChanged = true;
    ctx.Paint();
}

void LevelForm::Button4Click() {
    ResultsContext rc = env.Context();
    ModelContext& ctx = rc.model;
    FileDialogOptions o;
    o.FileName = "MOLevels";
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = kSaveFilterPostScript;
    o.DefaultExt = "ps";
    o.Title = "Save MO Levels Diagram As PostScript File";
    const FileDialogResult chosen = ctx.prompts.SaveFile(o);
    if (!chosen.Accepted || chosen.FileName.empty()) return;
    if (FileExists(chosen.FileName) && !ctx.prompts.YesNo(ExtractFileName(chosen.FileName) + " already exists. Overwrite?"))
        return;
    const TStringList page = LevelDiagramPostScript(Diagram, Levels(), BottomText, TopText, ProgramVersion);
    try {
        page.SaveToFile(chosen.FileName, LineBreak::CRLF);
    } catch (const std::exception& x) {
        Report(x.what());
    }
}

}  // namespace vexel
