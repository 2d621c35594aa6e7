// "Clip Unit and Make Model by Unit Stacking" (TForm169) without its widgets.
#include <cmath>

#include "elg/StackedModelFiles.h"
#include "elg/StackingWindow.h"
#include "model/ConRecColumns.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

namespace {

// The atom number chosen in a numbered list (1-based), 0 for none.
int32_t Chosen(const ControlModel& c, const char* name) { return c.ItemIndex(name) + 1; }

}  // namespace

// Works on its own copy of the atoms, so the molecule in env stays as it is while units are
// clipped. The copy is indexed from 0, while the lists, Ref1 to Ref3, CapH1 and CapH2 count atoms
// from 1.
ClipUnitWindow::ClipUnitWindow(StackingEnv e) : env(std::move(e)) {
    const Molecule& mol = env.mol;
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    // A column shorter than MaxAtmNum makes the window start with no atoms at all instead of
    // reading past its end.
    const bool sized = mol.AtomX.size() >= n && mol.AtomY.size() >= n && mol.AtomZ.size() >= n && mol.AtomSymbol.size() >= n;
    const size_t count = sized ? n : 0;
    // The input coordinates serve for every atom or for none, so the two sources never mix within
    // one structure.
    const bool exact = mol.HasInputCoords && mol.InputX.size() >= count && mol.InputY.size() >= count &&
                       mol.InputZ.size() >= count;
    for (size_t i = 0; i < count; ++i) {
        tmp_AtmName.push_back(mol.AtomSymbol[i]);
        tmpX.push_back(exact ? mol.InputX[i] : mol.AtomX[i]);
        tmpY.push_back(exact ? mol.InputY[i] : mol.AtomY[i]);
        tmpZ.push_back(exact ? mol.InputZ[i] : mol.AtomZ[i]);
        // Entry i belongs to atom i + 1 and holds an atom number counted from 1; a number outside
        // the list is treated as no partner.
        FirstPartner.push_back(OwnConRecEntry(mol, static_cast<int32_t>(i + 1), 1));
    }
    ControlModel& c = Controls;
    for (const char* list : {"ComboBox5", "ComboBox1", "ComboBox2", "ComboBox3"}) {
        c.Add(list, ControlOf(ControlKind::NumberedList));
        c.SetNumberedItems(list, static_cast<int>(count));
    }
    c.Add("Edit5", ControlOf(ControlKind::Edit));
    c.Add("Edit3", ControlOf(ControlKind::Edit));
    c.Add("Edit4", ControlOf(ControlKind::Edit));
    ControlState detach = ControlOf(ControlKind::CheckBox, "Detach Capping Hydrogen at the time of link ");
    detach.Checked = true;
    c.Add("CheckBox1", detach);
    std::vector<std::string> stacks;
    // Item 0 is the text 3, so the index is not the count; the rules convert the text instead.
    for (int v = 3; v <= 1000; ++v) stacks.push_back(IntToStr(v));
    c.Add("ComboBox4", ListControl(std::move(stacks)));
    c.Add("ComboBox6", ListControl({"None", "Single", "Double", "Triple"}, 1));
    // Leaves the bare name as the suggested base: unit.xyz becomes unit.
    c.Add("Edit2", ControlOf(ControlKind::Edit, ChangeFileExt(ExtractFileName(mol.CurrentFileName), "")));
    c.Add("CheckBox2", ControlOf(ControlKind::CheckBox, "Save Intermediate Working Files"));
    // Starts disabled, until CheckParams finds a choice in all five lists it looks at.
    c.Add("Button1", ControlOf(ControlKind::Button, "Clip Unit and Make Model", false));
    c.Add("Button2", ControlOf(ControlKind::Button, "Close"));
    // The bar counts tenths, so Edit1 runs from -180 to 180.
    c.Add("ScrollBar1", ScrollBarOf(-1800, 1800, 0, 100));
    c.Add("Edit1", ControlOf(ControlKind::Edit, "0"));
    c.Add("CheckBox3", ControlOf(ControlKind::CheckBox, "Fine"));
    BindRules();
    SetNumericLabels(env, true);
    if (env.Paint) env.Paint();
}

// Takes atom numbers from 1 and checks nothing: a 0 would wrap to a huge index, so callers test
// the number first.
double ClipUnitWindow::Distance(int32_t a, int32_t b) const {
    const size_t i = static_cast<size_t>(a - 1), j = static_cast<size_t>(b - 1);
    return std::sqrt((tmpX[i] - tmpX[j]) * (tmpX[i] - tmpX[j]) + (tmpY[i] - tmpY[j]) * (tmpY[i] - tmpY[j]) +
                     (tmpZ[i] - tmpZ[j]) * (tmpZ[i] - tmpZ[j]));
}

void ClipUnitWindow::BindRules() {
    ControlModel& c = Controls;
    c.OnChange("ComboBox1", [this] {
        Ref1 = Chosen(Controls, "ComboBox1");
        // With nothing chosen Ref1 becomes 0, while TransVec and Edit3 keep their last values.
        if (Ref1 < 1) return;
        // The translation is the distance from the chosen atom to atom 1. The build gets this full
        // value; Edit3 shows it with four decimals and supplies only the title text.
        TransVec = Distance(Ref1, 1);
        Controls.SetText("Edit3", Format("%3.4f", TransVec));
        CheckParams();
    });
    c.OnChange("ComboBox2", [this] {
        Ref2 = Chosen(Controls, "ComboBox2");
        CheckParams();
    });
    c.OnChange("ComboBox3", [this] {
        Ref3 = Chosen(Controls, "ComboBox3");
        if (Ref3 < 1) return;
        const int32_t q = FirstPartner[static_cast<size_t>(Ref3 - 1)];
        if (q >= 1 && static_cast<size_t>(q) <= FirstPartner.size()) {
            // Unlike TransVec, this length is read back from Edit4 for the build, so a distance of
            // 1.08953 is used as 1.0895, or as whatever was typed over it.
            HLength = Distance(Ref3, q);
            Controls.SetText("Edit4", Format("%3.4f", HLength));
        } else {
            // Ref3 stays set and Edit4 keeps its text, so the build then uses the length that
            // stands there.
            env.log.Add("### Reference Atom (3) has no bonded atom. ###");
        }
        CheckParams();
    });
    c.OnChange("ComboBox4", [this] {
        int32_t v = 0;
        // A text that is no integer leaves NumStack alone; the limits 3 and 1000 are checked in
        // MakeModel.
        if (TryStrToInt(Controls.Text("ComboBox4"), v)) NumStack = v;
        CheckParams();
    });
    c.OnChange("ComboBox5", [this] {
        int32_t v = 0;
        if (!TryStrToInt(Controls.Text("ComboBox5"), v) || v < 1 || static_cast<size_t>(v) > FirstPartner.size()) return;
        CapH1 = v;
        // The second capping atom is taken to follow the first. Among 12 atoms, choosing 11 gives
        // 12; choosing 12 gives 13, which is outside the list, so base2 becomes 0.
        CapH2 = v + 1;
        Controls.SetText("Edit5", IntToStr(CapH2));
        base1 = FirstPartner[static_cast<size_t>(CapH1 - 1)];
        base2 = static_cast<size_t>(CapH2) <= FirstPartner.size() ? FirstPartner[static_cast<size_t>(CapH2 - 1)] : 0;
        env.log.Add("base1 : " + IntToStr(base1));
        env.log.Add("base2 : " + IntToStr(base2));
        CheckParams();
    });
    c.OnClick("CheckBox1", [this] { Controls.SetEnabled("ComboBox3", Controls.Checked("CheckBox1")); });
    c.OnChange("ScrollBar1", [this] { Controls.SetText("Edit1", FloatToStr(Controls.Position("ScrollBar1") / 10.0)); });
    c.OnClick("CheckBox3", [this] {
        const bool fine = Controls.Checked("CheckBox3");
        // In the degrees of tenths that Edit1 shows, fine steps are 0.1 and 1, the others 1 and
        // 10.
        SmallChange = fine ? 1 : 10;
        LargeChange = fine ? 10 : 100;
    });
    c.OnClick("Button1", [this] { MakeModel(); });
    c.OnClick("Button2", [this] {
        if (env.Paint) env.Paint();
        FormClose();
    });
}

void ClipUnitWindow::CheckParams() {
    // Asks only that something is chosen in each list and that no build runs; the values
    // themselves are judged in MakeModel.
    bool ok = !Running;
    for (const char* list : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"})
        ok = ok && Controls.ItemIndex(list) >= 0;
    Controls.SetEnabled("Button1", ok);
}

bool ClipUnitWindow::MakeModel() {
    // A call during a build returns at once, before Restore exists, so it cannot clear the flag of
    // the build under way.
    if (Running) return false;
    Running = true;
    Controls.SetEnabled({"Button1", "Button2"}, false);
    // Its destructor runs on each way out, a refusal or an exception included. Running has to be
    // cleared before CheckParams, which would otherwise keep Button1 disabled.
    struct Restore {
        ClipUnitWindow& w;
        ~Restore() {
            w.Running = false;
            w.Controls.SetEnabled("Button2", true);
            w.CheckParams();
        }
    } restore{*this};
    // Returns false so that a failed check can show its message and leave in one statement.
    auto refuse = [this](const std::string& why) {
        env.prompts.Message(why);
        return false;
    };
    const ControlModel& c = Controls;
    // Every number first: nothing is written before all of them are good.
    int32_t stacks = 0, capH1 = 0, n = 0;
    double length = 0;
    if (!TryStrToInt(c.Text("ComboBox4"), stacks) || stacks < 3 || stacks > 1000)
        return refuse("### The Number of Stacks should be 3 to 1000. ###");
    if (!TryStrToInt(c.Text("ComboBox5"), capH1)) return refuse("'" + c.Text("ComboBox5") + "' is not a valid integer value");
    if (!TryStrToInt(c.Text("Edit5"), n)) return refuse("'" + c.Text("Edit5") + "' is not a valid integer value");
    if (!TryStrToFloat(c.Text("Edit4"), length)) return refuse("'" + c.Text("Edit4") + "' is not a valid floating point value");
    const std::string base = c.Text("Edit2");
    if (const std::string why = BaseNameRefusal(base); !why.empty()) return refuse(why);
    // The parameters are copies, so a refused build leaves tmpX, tmpY and tmpZ as they were.
    ClipParams p;
    p.Names = tmp_AtmName;
    p.X = tmpX;
    p.Y = tmpY;
    p.Z = tmpZ;
    p.FirstPartner = FirstPartner;
    p.Ref1 = Ref1;
    p.Ref2 = Ref2;
    p.Ref3 = Ref3;
    p.CapH1 = capH1;
    // The number in Edit5 does double duty: it is the unit's highest atom number here and becomes
    // CapH2 after the build.
    p.UnitMaxAtmNum = n;
    p.CapLength = length;
    p.TransVec = TransVec;
    p.NumStack = stacks;
    ClipResult r = ClipUnitModel(p);
    if (!r.Refusal.empty()) return refuse(r.Refusal);
    // The fields take the new numbers only after ClipUnitModel has accepted them.
    NumStack = stacks;
    CapH1 = capH1;
    CapH2 = n;
    // The working copy keeps the frame, as a second build expects.
    tmpX = r.FrameX;
    tmpY = r.FrameY;
    tmpZ = r.FrameZ;
    if (c.Checked("CheckBox2")) {
        // p still holds the coordinates from before this build, although tmpX, tmpY and tmpZ have
        // just been replaced by the frame.
        SaveWholeText("unit_source.xyz", PlainCoordinateLines(p.Names, p.X, p.Y, p.Z));
        SaveWholeText("unit_source-centered.xyz", PlainCoordinateLines(p.Names, r.CentredX, r.CentredY, r.CentredZ));
        SaveWholeText("unit_source-Rodrigues.xyz",
                      PlainCoordinateLines(p.Names, r.RodriguesX, r.RodriguesY, r.RodriguesZ));
        SaveWholeText("unit_source-Ref2_on_XZ-plane.pdb", PlainCoordinateLines(p.Names, r.FrameX, r.FrameY, r.FrameZ));
        // Lists the unit with the atom at index left missing; an index outside the unit would
        // leave out nothing.
        auto without = [&](size_t left) {
            std::vector<std::string> nm;
            std::vector<double> x, y, z;
            for (size_t i = 0; i < r.UnitNames.size(); ++i) {
                if (i == left) continue;
                nm.push_back(r.UnitNames[i]);
                x.push_back(r.UnitX[i]);
                y.push_back(r.UnitY[i]);
                z.push_back(r.UnitZ[i]);
            }
            return PlainCoordinateLines(nm, x, y, z);
        };
        // The capping atoms are taken as the last two of the unit: with n at 12 they have indexes
        // 10 and 11. The mid file drops the first of them, the U0 file the second.
        const size_t capH1Index = static_cast<size_t>(n - 2), capH2Index = static_cast<size_t>(n - 1);
        const UnitParts& parts = r.Unit.Parts;
        SaveWholeText(base + "_unit_st.xyz", PlainCoordinateLines(r.UnitNames, r.UnitX, r.UnitY, r.UnitZ));
        SaveWholeText(base + "_unit_mid.xyz", without(capH1Index));
        SaveWholeText("unit_U0.xyz", without(capH2Index));
        SaveWholeText("unit_UM.xyz", PlainCoordinateLines(parts.UMAtmName, parts.UMX, parts.UMY, parts.UMZ));
        SaveWholeText("unit_clipped_whole.xyz", PlainCoordinateLines(r.UnitNames, r.UnitX, r.UnitY, r.UnitZ));
        SaveWholeText("unit_UL.xyz", PlainCoordinateLines(parts.ULAtmName, parts.ULX, parts.ULY, parts.ULZ));
    }
    // r.Model is empty of use after the move, so the files below are written from Model.
    Model = std::move(r.Model);
    const std::string stackText = c.Text("ComboBox4");
    SaveWholeText(StackedListName(base, stackText), CoordinateListText(Model, CoordinateListLayout::Plain));
    // With no bond type chosen the index is -1, which max turns into 0, the entry None.
    const StackedElgTitle title{ProgramVersion, std::max(c.ItemIndex("ComboBox6"), 0), base, stackText,
                                c.Text("Edit3"), ""};
    SaveWholeText(StackedElgName(base, stackText), StackedElgInputText(Model, title, kClipElgLayout));
    SaveWholeText(StackedGjfName(base, stackText), GaussianCheckInputText(Model));
    env.log.Add("*** Clip Unit and Make Model by Unit Stacking : Finished ***");
    return true;
}

bool ClipUnitWindow::FormClose() {
    // A build still uses this window's members, so closing is refused until it ends. A repeated
    // close reports true and leaves menu and labels alone.
    if (Running) return false;
    if (Closed) return true;
    env.menu.ModelStacking1.Enabled = true;
    if (env.Paint) env.Paint();
    Closed = true;
    // Undoes the constructor's call, which switched the numeric labels on.
    SetNumericLabels(env, false);
    return true;
}

ClipUnitWindow* ModelStacking1Click(StackingWindows& windows, StackingEnv env) {
    if (windows.ClipOpen()) return nullptr;
    // The holder owns the window and the returned pointer is only borrowed; assigning here also
    // frees a window that was closed earlier.
    windows.Form169 = std::make_unique<ClipUnitWindow>(std::move(env));
    // env has been moved from, so the menu is reached through the window's own env.
    windows.Form169->env.menu.ModelStacking1.Enabled = false;
    return windows.Form169.get();
}

}  // namespace vexel
