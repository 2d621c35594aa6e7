#pragma once
// The state of an options window's controls, kept without widgets so that its rules run and are
// tested on their own. Each control has its list items (a memo's lines), item index, text (a
// caption for labels, buttons and boxes), check mark, enabled and visible flags and font colour.
// The rules are plain functions bound to the controls with the event semantics of the class
// library the windows were designed on:
//  - setting an item index or a text from code runs nothing;
//  - setting a check mark from code runs the box's click rule when the mark changes;
//  - a user's choice or typing runs the control's change rule, a user's click its click rule;
//  - a scroll bar runs its change rule whenever its position changes, from code or by the user;
//  - a rule never runs again while it is running (a box that clears itself is not re-entered).
// The window only mirrors this model and forwards what the user does.
//
// It knows nothing of chemistry: the forms of every area (the GAMESS options, the MCSCF window,
// the FMO control panels) run their rules over it.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexel {

// A radio group is one control whose items are its buttons and whose item index is the chosen
// one; choosing another item, by the user or from code, runs its click rule. Its text is the
// chosen item, as a list's is; its title stays apart, in Caption.
// A numbered list is a list whose items are "1" ... its count, held as the count alone, so that a
// list of every atom of a large model costs no strings.
enum class ControlKind { List, Edit, Memo, CheckBox, RadioButton, Button, Label, RadioGroup, ScrollBar, NumberedList };

struct ControlState {
    ControlKind Kind = ControlKind::Edit;
    std::vector<std::string> Items;  // list items, or a memo's lines
    int ItemIndex = -1;              // -1: no item selected
    std::string Text;                // a list's or edit's text; a label's, button's or box's caption
    std::string Caption;             // a radio group's title (" Which to be minimized? ")
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    int FontColor = -1;  // 0xRRGGBB, -1 for the window's own
    int Color = -1;      // background 0xRRGGBB, -1 for the control's own
    std::string Group;   // radio buttons of one group: checking one clears the others
    int Position = 0, Min = 0, Max = 100;  // a scroll bar's position and range
    int LargeChange = 1;                   // a scroll bar's page step
    int NumberedCount = 0;                 // a numbered list's items: "1" ... NumberedCount
};

// A control of a kind with its text (a caption for labels, buttons and boxes, the title of a
// radio group) and enabled state.
inline ControlState ControlOf(ControlKind kind, std::string text = {}, bool enabled = true) {
    ControlState c;
    c.Kind = kind;
    (kind == ControlKind::RadioGroup ? c.Caption : c.Text) = std::move(text);
    c.Enabled = enabled;
    return c;
}
// A scroll bar with its range, position and page step.
inline ControlState ScrollBarOf(int min, int max, int position, int largeChange = 1) {
    ControlState c = ControlOf(ControlKind::ScrollBar);
    c.Min = min;
    c.Max = max;
    c.Position = position;
    c.LargeChange = largeChange;
    return c;
}

class ControlModel {
public:
    using Rule = std::function<void()>;

    ControlModel() = default;
    ControlModel(const ControlModel&) = delete;
    ControlModel& operator=(const ControlModel&) = delete;

    // Adds a control; a name given twice throws std::logic_error. A list control takes the text
    // of its selected item.
    ControlState& Add(const std::string& name, ControlState initial = {});
    bool Has(std::string_view name) const;
    // The control of that name; an unknown name throws std::out_of_range.
    const ControlState& operator[](std::string_view name) const;
    // Names in the order they were added.
    const std::vector<std::string>& Names() const { return order_; }

    // Shorthands for reading.
    const std::string& Text(std::string_view name) const { return (*this)[name].Text; }
    bool Checked(std::string_view name) const { return (*this)[name].Checked; }
    bool Enabled(std::string_view name) const { return (*this)[name].Enabled; }
    int ItemIndex(std::string_view name) const { return (*this)[name].ItemIndex; }
    int ItemCount(std::string_view name) const;
    // The text of item i (0-based); "" outside the list.
    std::string ItemText(std::string_view name, int i) const;
    // Index of the first item equal to text (exactly), -1 when none.
    int IndexOfItem(std::string_view name, std::string_view text) const;

    // ---- Changes made by code: nothing runs, except the click rule of a changed check mark ----
    // The text; a list selects the first item equal to it, or none.
    void SetText(std::string_view name, std::string text);
    // Selects an item and takes its text; an index outside the list selects none and empties
    // the text. A radio group that changes its item runs its click rule.
    void SetItemIndex(std::string_view name, int index);
    // Shows a text with no item selected (a list whose text matches none of its items, or
    // keeps a text its new items do not hold).
    void ShowText(std::string_view name, std::string text);
    // Selects the item equal to text, or none (empty text); returns whether one was found.
    bool SelectItem(std::string_view name, std::string_view text);
    // Replaces the items (a list loses its selection and its text, as an emptied list does).
    void SetItems(std::string_view name, std::vector<std::string> items);
    void AddItem(std::string_view name, std::string item);
    // Makes the control a numbered list of `count` items, "1" ... count (negative: none), with
    // no selection and an empty text, as SetItems does.
    void SetNumberedItems(std::string_view name, int count);
    // A radio button that becomes checked clears the others of its group (their rules do not run).
    void SetChecked(std::string_view name, bool checked);
    void SetEnabled(std::string_view name, bool enabled);
    void SetEnabled(std::initializer_list<std::string_view> names, bool enabled);
    void SetVisible(std::string_view name, bool visible);
    void SetFontColor(std::string_view name, int color);
    void SetColor(std::string_view name, int color);
    // A scroll bar's position, clamped to its range; a change of position runs its change rule.
    void SetPosition(std::string_view name, int position);
    // A scroll bar's range (max below min is taken as min); a position outside it moves inside,
    // which counts as a change of position.
    void SetRange(std::string_view name, int min, int max);
    int Position(std::string_view name) const { return (*this)[name].Position; }

    // ---- What the user does: the control's own rule runs ----
    void UserSelectItem(std::string_view name, int index);
    void UserSetText(std::string_view name, std::string text);
    // A check box toggles its mark, a radio button becomes checked, a button is pressed; other
    // controls take no clicks.
    void UserClick(std::string_view name);
    // A box or radio button given a mark by the user (the window reports the new mark).
    void UserSetChecked(std::string_view name, bool checked);
    // The user moved a scroll bar: as SetPosition.
    void UserSetPosition(std::string_view name, int position) { SetPosition(name, position); }

    // ---- Rules ----
    void OnChange(std::string_view name, Rule rule);
    void OnClick(std::string_view name, Rule rule);
    // Called with the control's name after every change of its state.
    void SetObserver(std::function<void(const std::string&)> observer) { observer_ = std::move(observer); }

private:
    struct Entry {
        ControlState state;
        Rule change, click;
        bool changeRunning = false, clickRunning = false;
    };
    Entry& Get(std::string_view name);
    const Entry& Get(std::string_view name) const;
    void Changed(std::string_view name);
    static void Run(Entry& e, Rule Entry::*rule, bool Entry::*running);

    std::unordered_map<std::string, Entry> controls_;
    std::vector<std::string> order_;
    std::function<void(const std::string&)> observer_;
};

}  // namespace vexel
