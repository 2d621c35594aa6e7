#include "jobs/GaussianRouteEditors.h"

#include "jobs/CompanionControls.h"
#include "jobs/GaussianInput.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

constexpr const char* kGeomCheck = " Geom=Check Guess=Read";

}  // namespace

std::vector<std::string> CustomRoutes(const Settings& s) {
    return {s.CustomRoute1,  s.CustomRoute2,  s.CustomRoute3,  s.CustomRoute4,  s.CustomRoute5,  s.CustomRoute6,
            s.CustomRoute7,  s.CustomRoute8,  s.CustomRoute9,  s.CustomRoute10, s.CustomRoute11, s.CustomRoute12,
            s.CustomRoute13, s.CustomRoute14, s.CustomRoute15, s.CustomRoute16, s.CustomRoute17, s.CustomRoute18,
            s.CustomRoute19, s.CustomRoute20, s.CustomRoute21, s.CustomRoute22, s.CustomRoute23, s.CustomRoute24,
            s.CustomRoute25, s.CustomRoute26, s.CustomRoute27, s.CustomRoute28, s.CustomRoute29, s.CustomRoute30};
}

// ---- Route presets ----

RoutePresetsForm::RoutePresetsForm(GaussianInputForm& o, const Settings& settings) : owner(o) {
    using namespace controls;
    Controls.Add("RadioGroup1", RadioGroup(CustomRoutes(settings), -1));
    Controls.Add("Label1", Label("Please edit"));
    Controls.Add("Label2", Label("Vexel.ini"));
    Controls.Add("Label3", Label("to define your own Gaussian route sections."));
    Controls.Add("Label4", Label("When Multi-Step Jobs Editor is"));
    Controls.Add("Label5", Label("open, key words are added there."));
    Controls.Add("Button1", Button("Add  \" Geom=Check Guess=Read \"", false));
    Controls.OnClick("RadioGroup1", [this] { RadioGroup1Click(); });
    Controls.OnClick("Button1", [this] { Button1Click(); });
}

void RoutePresetsForm::RadioGroup1Click() {
    const ControlState& group = Controls["RadioGroup1"];
    if (group.ItemIndex < 0 || group.ItemIndex >= static_cast<int>(group.Items.size())) return;
    const std::string preset = group.Items[static_cast<size_t>(group.ItemIndex)];
    if (owner.MultiStepEditorOpen())
        owner.Form59->AddLines({preset});
    else
        owner.Controls.SetItems("Memo2", {preset});
    Controls.SetEnabled("Button1", true);
}

void RoutePresetsForm::Button1Click() {
    if (owner.MultiStepEditorOpen()) {
        MultiStepEditorForm& editor = *owner.Form59;
        std::vector<std::string> lines = editor.Controls["Memo1"].Items;
        if (!lines.empty()) {
            lines.back() += kGeomCheck;
            editor.Controls.SetItems("Memo1", lines);
            editor.Memo1Change();
        }
    } else {
        const std::vector<std::string>& route = owner.Controls["Memo2"].Items;
        owner.Controls.SetItems("Memo2", {(route.empty() ? std::string() : route.front()) + kGeomCheck});
    }
    Controls.SetEnabled("Button1", false);
}

void RoutePresetsForm::FormClose() {
    Shown = false;
    owner.Controls.SetEnabled("Button24", true);
}

// ---- Multi-step editor ----

MultiStepEditorForm::MultiStepEditorForm(GaussianInputForm& o) : owner(o) {
    using namespace controls;
    Controls.Add("Memo1", Memo({"", "--Link1--"}));
    Controls.Add("Button1", Button("Add  \"--Link1--\""));
    Controls.Add("Button2", Button("Add  \"% commands\""));
    Controls.Add("Button3", Button("Delete the last line"));
    Controls.Add("Button4", Button("Add \"Title Section, Charge, and Multiplicity\" "));
    Controls.Add("Button5", Button("Apply", false));
    Controls.OnClick("Button1", [this] { Button1Click(); });
    Controls.OnClick("Button2", [this] { Button2Click(); });
    Controls.OnClick("Button3", [this] { Button3Click(); });
    Controls.OnClick("Button4", [this] { Button4Click(); });
    Controls.OnClick("Button5", [this] { Button5Click(); });
    const TStringList& applied = owner.env.gauss.AdditionalKeywords;
    if (!applied.Empty()) AddLines(applied.Lines());
}

void MultiStepEditorForm::AddLines(const std::vector<std::string>& lines) {
    std::vector<std::string> memo = Controls["Memo1"].Items;
    memo.insert(memo.end(), lines.begin(), lines.end());
    Controls.SetItems("Memo1", memo);
    Memo1Change();
}

void MultiStepEditorForm::Button1Click() { AddLines({"", "--Link1--"}); }

void MultiStepEditorForm::Button2Click() { AddLines(owner.Controls["Memo1"].Items); }

void MultiStepEditorForm::Button3Click() {
    std::vector<std::string> memo = Controls["Memo1"].Items;
    if (memo.empty()) return;
    memo.pop_back();
    Controls.SetItems("Memo1", memo);
    Memo1Change();
}

void MultiStepEditorForm::Button4Click() {
    std::vector<std::string> lines = {""};
    const std::vector<std::string>& title = owner.Controls["Memo3"].Items;
    lines.insert(lines.end(), title.begin(), title.end());
    lines.emplace_back("");
    // The first route line decides between the ONIOM line and the plain one.
    const std::vector<std::string>& route = owner.Controls["Memo2"].Items;
    const bool asksOniom = !route.empty() && ContainsText(route.front(), "ONIOM");
    const bool oniom = asksOniom && LinkAtomsSpecified(owner.env.mol);
    if (asksOniom && !oniom) owner.env.prompts.Message(kOniomLinkWarning);
    lines.push_back(GaussianChargeLine(owner.env.gauss, oniom, owner.Controls.Text("ComboBox1"),
                                       owner.Controls.Text("ComboBox2"), "   "));
    AddLines(lines);
}

void MultiStepEditorForm::Button5Click() {
    TStringList& applied = owner.env.gauss.AdditionalKeywords;
    applied.Clear();
    for (const std::string& line : Controls["Memo1"].Items) applied.Add(line);
    Controls.SetEnabled("Button5", false);
}

void MultiStepEditorForm::Memo1Change() { Controls.SetEnabled("Button5", true); }

void MultiStepEditorForm::FormClose() {
    Shown = false;
    owner.Controls.SetEnabled("Button25", true);
}

}  // namespace vexel
