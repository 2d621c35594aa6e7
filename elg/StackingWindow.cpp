/*
 * Runs the window that takes up to four capped units from the current molecule and stacks them
 * into one model. Choosing RemH opens the first unit button, each unit that passes its cap check
 * opens the next, and choosing the number of stacks fills the order grid. MakeModel then validates
 * the inputs, hands StackUnits pointers into the shared unit stores, and writes the coordinate
 * list and the two input files. The Running flag keeps units from being replaced and the window
 * from closing during a build. The functions at the end open the window from its menu item and
 * keep that item disabled meanwhile.
 */
#include "elg/StackingWindow.h"

#include <chrono>
#include <filesystem>

#include "elg/StackedModelFiles.h"
#include "fmo/FragmentFileCommands.h"
#include "model/OpenDialogFilter.h"
#include "model/SaveDialogFilter.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

namespace {

// Both arrays are indexed by unit number minus one, so Unit-3 uses Button3 and Edit3 at index 2.
// SetUnitButton relies on this when it takes kSetButtons[n] as the button of the following unit.
constexpr const char* kSetButtons[] = {"Button1", "Button2", "Button3", "Button4"};
constexpr const char* kNameBoxes[] = {"Edit1", "Edit2", "Edit3", "Edit4"};

// Both ends are included: Numbers(0, 200, 2) gives the 101 items "0", "2" .. "200", and Numbers(2,
// 1000) puts "2" at index 0.
std::vector<std::string> Numbers(int from, int to, int step = 1) {
    std::vector<std::string> items;
    for (int v = from; v <= to; v += step) items.push_back(IntToStr(v));
    return items;
}

// The error_code overload makes an unreadable or malformed path count as absent instead of
// throwing.
bool FileThere(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// A build marks itself running and gives the buttons back however it ends.
class RunningMark {
public:
    RunningMark(bool& running, ControlModel& c, std::vector<std::string> buttons, std::function<void()> after)
        : running_(running), c_(c), buttons_(std::move(buttons)), after_(std::move(after)) {
        running_ = true;
        for (const std::string& b : buttons_) c_.SetEnabled(b, false);
    }
    // The flag has to fall before after_ runs: the callback is CheckParams, which would otherwise
    // still see Running and leave Button5 disabled. It also has to come after the buttons are
    // enabled, because it may disable Button5 again when an input is missing.
    ~RunningMark() {
        running_ = false;
        for (const std::string& b : buttons_) c_.SetEnabled(b, true);
        after_();
    }
    // A copy would run the destructor a second time and release the buttons while the build is
    // still going on.
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    // Held by reference, so the flag and the controls must outlive the mark; in MakeModel both are
    // members of the window.
    bool& running_;
    ControlModel& c_;
    std::vector<std::string> buttons_;
    std::function<void()> after_;
};

std::string NotANumber(const std::string& text, const std::string& field) {
    return "'" + text + "' is not a valid number (" + field + ").";
}

}  // namespace

// Either pointer may be null, and the one that is present is still set. The window turns the
// labels on when it is built and off in FormClose.
void SetNumericLabels(StackingEnv& env, bool on) {
    if (env.ShowAtomNumber) *env.ShowAtomNumber = on;
    if (env.ShowAtomNumber1) env.ShowAtomNumber1->Checked = on;
}

// An index outside the list is stored as given but leaves Text empty, so the control starts with
// nothing chosen.
ControlState ListControl(std::vector<std::string> items, int index) {
    ControlState c = ControlOf(ControlKind::List);
    c.Items = std::move(items);
    c.ItemIndex = index;
    if (index >= 0 && static_cast<size_t>(index) < c.Items.size()) c.Text = c.Items[static_cast<size_t>(index)];
    return c;
}

// ---------------------------------------------------------------------------------------------
// Make Model by Unit Stacking
// ---------------------------------------------------------------------------------------------

StackingWindow::StackingWindow(StackingEnv e, UnitStackingStores& s) : env(std::move(e)), stores(s) {
    ControlModel& c = Controls;
    c.Add("ComboBox2", ListControl(Numbers(0, 200, 2)));
    // The order matters: the item index itself goes into the ELG title as the bond type, 0 for
    // None up to 3 for Triple.
    c.Add("ComboBox3", ListControl({"None", "Single", "Double", "Triple"}));
    c.Add("CheckBox4", ControlOf(ControlKind::CheckBox, "Save U0, UM, UL as  XYZ file."));
    for (int n = 0; n < 4; ++n) {
        c.Add(kSetButtons[n], ControlOf(ControlKind::Button, "Set Unit-" + IntToStr(n + 1), false));
        c.Add(kNameBoxes[n], ControlOf(ControlKind::Edit));
    }
    c.Add("Edit5", ControlOf(ControlKind::Edit));
    // The bar counts tenths of a degree, so -1800 .. 1800 covers -180 to 180 degrees.
    c.Add("ScrollBar1", ScrollBarOf(-1800, 1800, 0, 100));
    c.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "Fine Adjustment"));
    c.Add("Edit6", ControlOf(ControlKind::Edit, "0"));
    c.Add("ComboBox1", ListControl(Numbers(2, 1000)));
    c.Add("Edit7", ControlOf(ControlKind::Edit));
    c.Add("Button8", ControlOf(ControlKind::Button, "Arrange in Order", false));
    c.Add("Button7", ControlOf(ControlKind::Button, "Randomize", false));
    c.Add("Button9", ControlOf(ControlKind::Button, "Save Order", false));
    c.Add("Button10", ControlOf(ControlKind::Button, "Load Order", false));
    c.Add("Button5", ControlOf(ControlKind::Button, "Make Model by Unit Stacking", false));
    c.Add("Button6", ControlOf(ControlKind::Button, "Close"));
    // Blank cells stand in the grid until a number of stacks is chosen; StacksChange then replaces
    // both columns.
    GridParts.assign(24, "");
    GridUnits.assign(24, "");
    BindRules();
    SetNumericLabels(env, true);
}

// The handlers capture this, so the window must stay at one address for as long as its controls
// can fire; StackingWindows holds it through a unique_ptr.
void StackingWindow::BindRules() {
    ControlModel& c = Controls;
    c.OnChange("ComboBox2", [this] { RemHChange(); });
    c.OnChange("ComboBox1", [this] { StacksChange(); });
    c.OnChange("Edit5", [this] { CheckParams(); });
    c.OnChange("ScrollBar1", [this] {
        // Position 125 becomes the text "12.5". MakeModel reads the angle from Edit6, not from the
        // bar.
        Controls.SetText("Edit6", FloatToStr(Controls.Position("ScrollBar1") / 10.0));
        CheckParams();
    });
    c.OnClick("CheckBox1", [this] {
        const bool fine = Controls.Checked("CheckBox1");
        // In bar units of 0.1 degree, fine steps are 0.1 and 1 degree, coarse ones 1 and 10
        // degrees.
        SmallChange = fine ? 1 : 10;
        LargeChange = fine ? 10 : 100;
    });
    // n is captured by value, as the loop variable is gone by the time a button is clicked.
    for (int n = 1; n <= 4; ++n) c.OnClick(kSetButtons[n - 1], [this, n] { SetUnitButton(n); });
    c.OnClick("Button8", [this] { ArrangeInOrder(); });
    c.OnClick("Button7", [this] { Randomize(); });
    c.OnClick("Button9", [this] { SaveOrder(); });
    c.OnClick("Button10", [this] { LoadOrder(); });
    c.OnClick("Button5", [this] { MakeModel(); });
    c.OnClick("Button6", [this] {
        if (env.Paint) env.Paint();
        FormClose();
    });
}

// Tests only that the inputs are present: Unit-1's name, the translation and a choice in all three
// lists. Units 2 to 4 are optional, and whether the texts are valid numbers is left to MakeModel.
void StackingWindow::CheckParams() {
    const ControlModel& c = Controls;
    const bool ok = !c.Text("Edit1").empty() && !c.Text("Edit5").empty() && c.ItemIndex("ComboBox1") >= 0 &&
                    c.ItemIndex("ComboBox2") >= 0 && c.ItemIndex("ComboBox3") >= 0;
    Controls.SetEnabled("Button5", ok && !Running);
}

// Returns false so that a bool caller can show the message and leave in one statement.
bool StackingWindow::RefuseWith(const std::string& message) {
    env.prompts.Message(message);
    return false;
}

void StackingWindow::RemHChange() {
    const std::string text = Controls.Text("ComboBox2");
    if (text.empty()) return;
    int32_t v = 0;
    if (!TryStrToInt(text, v)) {
        RefuseWith("'" + text + "' is not a valid integer value");
        return;
    }
    if (v < 0 || v > 200 || v % 2 != 0) {
        RefuseWith("### RemH should be 0, 2, 4, ..., 200. ###");
        return;
    }
    // Assigned only after all checks, so a refused text leaves the earlier RemH in force. Units
    // already stored keep the RemH they were set with, and MakeModel refuses those that differ.
    RemH = v;
    // Without caps there is no bond between units, so the bond type goes to None; any other RemH
    // preselects Single, and the user may still change it.
    Controls.SetItemIndex("ComboBox3", text == "0" ? 0 : 1);
    Controls.SetEnabled("Button1", true);
    CheckParams();
}

void StackingWindow::StacksChange() {
    const std::string text = Controls.Text("ComboBox1");
    int32_t v = 0;
    if (!TryStrToInt(text, v)) {
        RefuseWith("'" + text + "' is not a valid integer value");
        return;
    }
    if (v < 2 || v > 1000) {
        RefuseWith("### The Number of Stacks should be 2 to 1000. ###");
        return;
    }
    NumStack = v;
    // Units are recounted here, so a unit set after this choice enters the arranged order only
    // when the number of stacks is chosen again. Button8 rearranges with the stored count.
    NumUnit = UnitsInUse(U2Exists, U3Exists, U4Exists);
    GridUnits = ArrangedOrder(NumStack, NumUnit);
    GridParts = PartLabels(NumStack);
    Controls.SetEnabled({"Button7", "Button8", "Button9", "Button10"}, true);
    CheckParams();
}

std::string StackingWindow::BaseNameOfModel() const { return ChangeFileExt(ExtractFileName(env.mol.CurrentFileName), ""); }

void StackingWindow::SetUnitButton(int n) {
    if (n < 1 || n > 4 || Running) return;
    // A refusal returns before anything is stored, so the unit set earlier under this number stays
    // as it was.
    SetUnitResult r = SetUnit(env.mol, RemH);
    if (!r.Refusal.empty()) {
        RefuseWith(r.Refusal);
        return;
    }
    UnitIsOK = r.UnitIsOK;
    for (const std::string& line : r.CapCheckLines) env.log.Add(line);
    if (!UnitIsOK) env.prompts.Message(CapCheckWarning(RemH));
    // Copied, not moved, because the same parts are still needed for the files below and for the
    // store.
    stores.CurUnitParts = r.Unit.Parts;
    stores.CurUnitAtmNum = r.Unit.AtmNum;
    const UnitParts& parts = r.Unit.Parts;
    if (env.menu.Verbose1.Checked) {
        env.log.Add("*** U0, UM and UL are saved as XYZ");
        env.log.Add("### Be sure to check these stacking parts. ###");
        SaveWholeText("U0.xyz", PartListText(parts.U0AtmName, parts.U0X, parts.U0Y, parts.U0Z));
        SaveWholeText("UM.xyz", PartListText(parts.UMAtmName, parts.UMX, parts.UMY, parts.UMZ));
        SaveWholeText("UL.xyz", PartListText(parts.ULAtmName, parts.ULX, parts.ULY, parts.ULZ));
    }
    const char* nameBox = kNameBoxes[n - 1];
    Controls.SetText(nameBox, BaseNameOfModel());
    // Unit-1 starts the model name afresh and later units append to it: units from "A" and "B"
    // give "A+B". This name becomes the base of the output file names.
    Controls.SetText("Edit7", n == 1 ? Controls.Text("Edit1") : Controls.Text("Edit7") + "+" + Controls.Text(nameBox));
    if (env.menu.Verbose1.Checked)
        for (const std::string& line : BasePointLines(n - 1, r.Unit.BasePoints)) env.log.Add(line);
    // The move empties r.Unit, and parts refers into it, so everything read through r.Unit or
    // parts has to come before this line. The code below reads the store instead.
    stores.Units[n - 1] = std::move(r.Unit);
    if (n == 2) U2Exists = true;
    if (n == 3) U3Exists = true;
    if (n == 4) U4Exists = true;
    if (Controls.Checked("CheckBox4")) {
        const std::string tag = "_Unit-" + IntToStr(n) + ".xyz";
        const UnitParts& p = stores.Units[n - 1].Parts;
        SaveWholeText("U0" + tag, PartListText(p.U0AtmName, p.U0X, p.U0Y, p.U0Z));
        SaveWholeText("UM" + tag, PartListText(p.UMAtmName, p.UMX, p.UMY, p.UMZ));
        SaveWholeText("UL" + tag, PartListText(p.ULAtmName, p.ULX, p.ULY, p.ULZ));
    }
    if (UnitIsOK) {
        // kSetButtons[n] is the button of unit n + 1; after Unit-4 there is none to open.
        if (n < 4) Controls.SetEnabled(kSetButtons[n], true);
        CheckParams();
    } else {
        Controls.SetText(nameBox, "");
        Controls.SetText("Edit7", "");
    }
}

void StackingWindow::ArrangeInOrder() {
    if (NumStack > 0) GridUnits = ArrangedOrder(NumStack, NumUnit);
}

void StackingWindow::Randomize() {
    const int k = UnitsInUse(U2Exists, U3Exists, U4Exists);
    // A single unit has only one possible order, and without a number of stacks there is no grid
    // to fill.
    if (k == 1 || NumStack <= 0) return;
    // With SeedFromClock off, the generator goes on from its present state, so a fixed seed gives
    // a repeatable order.
    if (SeedFromClock) Random.seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    GridUnits = RandomOrder(NumStack, k, Random);
}

void StackingWindow::SaveOrder() {
    FileDialogOptions o;
    o.Title = "Save As ELG Stacking Order File";
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = 14;
    o.InitialDir = ExtractFilePath(env.mol.CurrentFileName);
    o.FileName = BaseNameOfModel() + "_stack_" + IntToStr(NumStack);
    const FileDialogResult r = env.prompts.SaveFile(o);
    if (!r.Accepted || r.FileName.empty()) return;
    if (!MayOverwrite(env.prompts, r.FileName)) return;
    // Only the cells in use are saved, and the min keeps the end iterator inside the grid if it is
    // shorter than NumStack.
    const std::vector<std::string> cells(GridUnits.begin(),
                                         GridUnits.begin() + std::min<ptrdiff_t>(NumStack, static_cast<ptrdiff_t>(GridUnits.size())));
    SaveWholeText(r.FileName, OrderFileText(ProgramVersion, cells));
}

void StackingWindow::LoadOrder() {
    FileDialogOptions o;
    o.Title = "Load ELG Stacking Order Definition File";
    o.Filter = kOpenDialog1Filter;
    o.FilterIndex = kOpenFilterFragmentDefinition;
    const FileDialogResult r = env.prompts.OpenFile(o);
    if (!r.Accepted || !FileThere(r.FileName)) {
        env.prompts.Message("Warning: Specify ELG Stacking Order Definition File.");
        return;
    }
    TStringList lines;
    lines.LoadFromFile(r.FileName);
    const auto entries = ReadOrderFile(lines);
    if (!entries) {
        env.prompts.Message("Warning : Invalid format was found. Please check the loaded file.");
        return;
    }
    // The shorter of file and grid decides: surplus entries are dropped, and cells past the end of
    // the file keep their old unit. The cells are matched to units only in MakeModel.
    for (size_t i = 0; i < entries->size() && i < GridUnits.size(); ++i) GridUnits[i] = (*entries)[i];
}

bool StackingWindow::MakeModel() {
    if (Running) return false;
    // Set before the first check, so every early return below also gives the buttons back.
    RunningMark mark(Running, Controls, {"Button5", "Button6"}, [this] { CheckParams(); });
    const ControlModel& c = Controls;
    // Every number and name first: nothing is written before all of them are good.
    double trans = 0, angle = 0;
    if (!TryStrToFloat(c.Text("Edit5"), trans)) return RefuseWith(NotANumber(c.Text("Edit5"), "Translation in Z direction"));
    if (!TryStrToFloat(c.Text("Edit6"), angle)) return RefuseWith(NotANumber(c.Text("Edit6"), "Rotation Angle"));
    int32_t stacks = 0;
    // The grid was built for NumStack, so a list text that no longer agrees with it is refused
    // rather than stacked with the wrong order.
    if (!TryStrToInt(c.Text("ComboBox1"), stacks) || stacks != NumStack || NumStack < 2)
        return RefuseWith("### Choose the Number of Stacks again. ###");
    const std::string base = c.Text("Edit7");
    if (const std::string why = BaseNameRefusal(base); !why.empty()) return RefuseWith(why);
    // A unit cut with another RemH has a different number of base points, so it could not be
    // bonded to its neighbours; both values are named in the message.
    auto checkUnit = [&](int u) {
        const UnitStore& s = stores.Units[u - 1];
        const std::string name = "Unit-" + IntToStr(u);
        if (!s.Set()) return RefuseWith("### " + name + " has not been set. ###");
        if (s.RemH != RemH)
            return RefuseWith("### " + name + " was set with RemH = " + IntToStr(s.RemH) + ", not " + IntToStr(RemH) +
                              ". ###\r\nSet " + name + " again.");
        return true;
    };
    // A name in the second box selects the mixed build, which follows the grid. Otherwise Unit-1
    // is repeated at every position and the grid is not read.
    const bool mixed = !c.Text("Edit2").empty();
    StackParams p;
    p.RemH = RemH;
    p.TransVec = trans;
    // Degrees to radians: 30 becomes about 0.5236 per position. The position at index 3 is then
    // turned about Z by -90 degrees in the mixed build.
    p.RotAng_rad = angle * 3.141592653589793 / 180;
    p.ZTurnSense = mixed ? -1 : 1;
    p.TurnAboutBonds = !mixed;
    p.TextRoundTrip = mixed;
    // Unit-1 must be valid even when a mixed order never uses it.
    if (!checkUnit(1)) return false;
    for (int k = 0; k < NumStack; ++k) {
        int u = 1;
        if (mixed) {
            std::string why;
            const auto cell = OrderCellUnit(static_cast<size_t>(k) < GridUnits.size() ? GridUnits[static_cast<size_t>(k)] : "",
                                            k + 1, stores, why);
            if (!cell) return RefuseWith(why);
            u = *cell;
            if (!checkUnit(u)) return false;
        }
        // Pointers into the stores, not copies, so the stores must stay unchanged until the build
        // and its log are done. LogBuildTables also identifies units by these addresses.
        p.Order.push_back(&stores.Units[u - 1]);
    }
    StackResult built = StackUnits(p);
    if (!built.Refusal.empty()) return RefuseWith(built.Refusal);
    // Replaced only on success; after a refusal the previous model remains.
    Model = std::move(built.Model);
    if (env.menu.Verbose1.Checked) LogBuildTables(mixed, p);
    const std::string stackText = c.Text("ComboBox1");
    SaveWholeText(StackedListName(base, stackText),
                  CoordinateListText(Model, mixed ? CoordinateListLayout::Mixed : CoordinateListLayout::Plain));
    // The result is not used: atoms that are too close are reported, but the input files are still
    // written.
    CheckStackedDistances(Model, env.settings.NearMissLength, env.log, env.prompts);
    // MakeInputs
    const StackedElgTitle title{ProgramVersion, std::max(c.ItemIndex("ComboBox3"), 0), base, stackText,
                                c.Text("Edit5"), c.Text("Edit6")};
    SaveWholeText(StackedElgName(base, stackText), StackedElgInputText(Model, title, {}));
    SaveWholeText(StackedGjfName(base, stackText), GaussianCheckInputText(Model));
    env.log.Add("*** Make GAMESS/ELG input and Gaussian input : Finished ***");
    return true;
}

void StackingWindow::LogBuildTables(bool mixed, const StackParams& p) {
    const size_t m = Model.InuntTable.size();
    const int half = RemH / 2;
    // Turns a base point, counted from 1 within its part, into a model atom number. For a position
    // whose first atom is 8, base point 4 gives 8 - 1 + 4 = 11. Each cap pair h owns two
    // neighbouring entries, 2h and 2h + 1.
    auto link = [&](size_t k, int h, bool second) {
        return Model.InuntTable[k].first - 1 + p.Order[k]->BasePoints[static_cast<size_t>(2 * h + (second ? 1 : 0))];
    };
    if (!mixed) {
        // The homopolymer build lists its link atoms for four and six caps only.
        if (RemH != 4 && RemH != 6) return;
        // With RemH = 4 each position logs two lines, one with a1 and a2, the other with b1 and
        // b2.
        for (size_t k = 0; k < m; ++k) {
            std::string a, b;
            for (int h = 0; h < half; ++h) {
                const std::string n = IntToStr(h + 1);
                a += (h ? "  a" : "a") + n + " : " + IntToStr(link(k, h, false));
                b += (h ? "  b" : "b") + n + " : " + IntToStr(link(k, h, true));
            }
            env.log.Add(a);
            env.log.Add(b);
        }
        return;
    }
    env.log.Add("*** inunt ***");
    for (const auto& [first, last] : Model.InuntTable) env.log.Add(IntToStr(first) + "   " + IntToStr(last));
    env.log.Add("*************");
    // Walks the four unit stores and, beside them, the first four positions of the model. The
    // index i means a unit for the base points but a position for StackOrder and StackAtoms.
    for (size_t i = 0; i < 4; ++i) {
        const std::vector<int32_t>& bp = stores.Units[i].BasePoints;
        for (size_t k = 0; k < static_cast<size_t>(RemH); ++k)
            env.log.Add("bp[" + IntToStr(static_cast<int64_t>(i)) + "] : " + IntToStr(k < bp.size() ? bp[k] : 0));
        // A model may have only two or three positions, fewer than the four units listed.
        if (i < m) {
            int u = 1;
            // Order holds only pointers, so the unit number is recovered by comparing addresses
            // with the stores.
            for (int n = 0; n < 4; ++n)
                if (p.Order[i] == &stores.Units[n]) u = n + 1;
            env.log.Add("StackOrder[" + IntToStr(static_cast<int64_t>(i)) + "] :" + IntToStr(u));
            env.log.Add("StackAtoms[" + IntToStr(static_cast<int64_t>(i)) + "] :" +
                        IntToStr(Model.InuntTable[i].second - Model.InuntTable[i].first + 1));
        }
        env.log.Add("-------------");
    }
    if (RemH == 2)
        for (size_t k = 0; k < m; ++k)
            env.log.Add("a[0, " + IntToStr(static_cast<int64_t>(k)) + "] : " + IntToStr(link(k, 0, false)) + "   b[0, " +
                        IntToStr(static_cast<int64_t>(k)) + "] : " + IntToStr(link(k, 0, true)));
}

bool StackingWindow::FormClose() {
    // Refused during a build, which is still using this window's controls and model.
    if (Running) return false;
    // A second close reports success without repeating the menu, paint and label steps.
    if (Closed) return true;
    env.menu.MakeModelbyUnitStacking1.Enabled = true;
    if (env.Paint) env.Paint();
    Closed = true;
    SetNumericLabels(env, false);
    return true;
}

StackingWindow* MakeModelbyUnitStacking1Click(StackingWindows& windows, StackingEnv env, UnitStackingStores& stores) {
    if (windows.StackingOpen()) return nullptr;
    // Reached only when no stacking window is open, so the assignment can discard one that was
    // closed earlier.
    windows.Form170 = std::make_unique<StackingWindow>(std::move(env), stores);
    // env has been moved into the window, so the menu has to be reached through the window's own
    // copy.
    windows.Form170->env.menu.MakeModelbyUnitStacking1.Enabled = false;
    return windows.Form170.get();
}

// Only ever disables, so it can be called after other code has updated the menu; enabling the
// stacking item again is left to FormClose.
void KeepStackingItemsDisabled(const StackingWindows& windows, MenuState& menu) {
    if (windows.StackingOpen()) menu.MakeModelbyUnitStacking1.Enabled = false;
    if (windows.ClipOpen()) menu.ModelStacking1.Enabled = false;
}

}  // namespace vexel
