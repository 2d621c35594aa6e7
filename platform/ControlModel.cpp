/*
 * Holds the state of a window's controls by name and runs the rules bound to them. A setter finds
 * its control through Get, stores the new state and reports it to the observer through Changed;
 * where a rule is due, Run calls it last, so the observer and the rule both meet the finished
 * state. The User calls go through the same setters and add the rule that a change from code would
 * not run. Rules may call back into the model, because Run drops a call to a rule that is still
 * running.
 */
#include "platform/ControlModel.h"

#include <stdexcept>

namespace vexel {

ControlState& ControlModel::Add(const std::string& name, ControlState initial) {
    // Tested before anything is stored, so a refused name leaves the map and the order as they
    // were.
    if (controls_.count(name)) throw std::logic_error("control " + name + " added twice");
    if (initial.ItemIndex >= 0 && initial.ItemIndex < static_cast<int>(initial.Items.size()))
        initial.Text = initial.Items[static_cast<size_t>(initial.ItemIndex)];
    // References to elements of an unordered_map survive its growth, so the returned state stays
    // valid while further controls are added.
    Entry& e = controls_[name];
    e.state = std::move(initial);
    order_.push_back(name);
    return e.state;
}

bool ControlModel::Has(std::string_view name) const { return controls_.count(std::string(name)) > 0; }

ControlModel::Entry& ControlModel::Get(std::string_view name) {
    const auto it = controls_.find(std::string(name));
    if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name));
    return it->second;
}

const ControlModel::Entry& ControlModel::Get(std::string_view name) const {
    const auto it = controls_.find(std::string(name));
    if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name));
    return it->second;
}

const ControlState& ControlModel::operator[](std::string_view name) const { return Get(name).state; }

namespace {

// The item index of text in a numbered list: the plain decimal form of 1 ... count only.
int NumberedIndex(std::string_view text, int count) {
    // A leading zero is refused because "07" is not how item 7 is written. Ten digits are enough
    // for any int count, and the limit keeps v far from overflow.
    if (text.empty() || text.size() > 10 || text[0] == '0') return -1;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    // With a count of 20, "12" gives index 11, while "21" is past the end and gives -1.
    return v <= count ? static_cast<int>(v - 1) : -1;
}

}  // namespace

int ControlModel::ItemCount(std::string_view name) const {
    const ControlState& c = Get(name).state;
    return c.Kind == ControlKind::NumberedList ? c.NumberedCount : static_cast<int>(c.Items.size());
}

std::string ControlModel::ItemText(std::string_view name, int i) const {
    const ControlState& c = Get(name).state;
    if (i < 0 || i >= ItemCount(name)) return {};
    return c.Kind == ControlKind::NumberedList ? std::to_string(i + 1) : c.Items[static_cast<size_t>(i)];
}

int ControlModel::IndexOfItem(std::string_view name, std::string_view text) const {
    const ControlState& c = Get(name).state;
    if (c.Kind == ControlKind::NumberedList) return NumberedIndex(text, c.NumberedCount);
    const std::vector<std::string>& items = c.Items;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

void ControlModel::Changed(std::string_view name) {
    if (observer_) observer_(std::string(name));
}

void ControlModel::SetText(std::string_view name, std::string text) {
    ControlState& c = Get(name).state;
    // The index is looked up before the text is moved away. Unlike SetItemIndex, this runs no
    // click rule, even when a radio group's index changes.
    c.ItemIndex = IndexOfItem(name, text);
    c.Text = std::move(text);
    Changed(name);
}

void ControlModel::SetItemIndex(std::string_view name, int index) {
    Entry& e = Get(name);
    ControlState& c = e.state;
    // Kept to tell a real change from a repeated choice: the observer hears of both, but a radio
    // group's rule runs only for the first.
    const int before = c.ItemIndex;
    if (index >= 0 && index < ItemCount(name)) {
        c.ItemIndex = index;
        c.Text = ItemText(name, index);
    } else {
        c.ItemIndex = -1;
        c.Text.clear();
    }
    Changed(name);
    if (c.Kind == ControlKind::RadioGroup && c.ItemIndex != before) Run(e, &Entry::click, &Entry::clickRunning);
}

void ControlModel::ShowText(std::string_view name, std::string text) {
    ControlState& c = Get(name).state;
    c.ItemIndex = -1;
    c.Text = std::move(text);
    Changed(name);
}

bool ControlModel::SelectItem(std::string_view name, std::string_view text) {
    const int i = IndexOfItem(name, text);
    // A text that was not found arrives here as -1, which clears both the selection and the text.
    SetItemIndex(name, i);
    return i >= 0;
}

void ControlModel::SetItems(std::string_view name, std::vector<std::string> items) {
    ControlState& c = Get(name).state;
    c.Items = std::move(items);
    c.ItemIndex = -1;
    c.Text.clear();
    Changed(name);
}

void ControlModel::SetNumberedItems(std::string_view name, int count) {
    ControlState& c = Get(name).state;
    c.Kind = ControlKind::NumberedList;
    c.Items.clear();
    c.NumberedCount = count < 0 ? 0 : count;
    c.ItemIndex = -1;
    c.Text.clear();
    Changed(name);
}

void ControlModel::AddItem(std::string_view name, std::string item) {
    Get(name).state.Items.push_back(std::move(item));
    Changed(name);
}

// The member pointers pick the change or the click rule together with its own flag, so a control's
// click rule may still set off its change rule. A nested call of the same rule is dropped, not
// queued.
void ControlModel::Run(Entry& e, Rule Entry::*rule, bool Entry::*running) {
    if (!(e.*rule) || e.*running) return;
    e.*running = true;
    // The destructor clears the flag even when the rule throws; otherwise the rule would never run
    // again.
    struct Reset {
        Entry& e;
        bool Entry::*running;
        ~Reset() { e.*running = false; }
    } reset{e, running};
    (e.*rule)();
}

void ControlModel::SetChecked(std::string_view name, bool checked) {
    Entry& e = Get(name);
    // An unchanged mark ends here, with no notice and no rule, which also stops boxes that set
    // each other from going round forever.
    if (e.state.Checked == checked) return;
    e.state.Checked = checked;
    if (checked && e.state.Kind == ControlKind::RadioButton && !e.state.Group.empty()) {
        // The others are cleared before the click rule runs, so the rule finds a single checked
        // button in the group. A button with an empty group name clears nobody.
        for (auto& [other, entry] : controls_) {
            if (&entry == &e || entry.state.Kind != ControlKind::RadioButton || entry.state.Group != e.state.Group)
                continue;
            if (entry.state.Checked) {
                entry.state.Checked = false;
                Changed(other);
            }
        }
    }
    Changed(name);
    Run(e, &Entry::click, &Entry::clickRunning);
}

void ControlModel::SetEnabled(std::string_view name, bool enabled) {
    Get(name).state.Enabled = enabled;
    Changed(name);
}

void ControlModel::SetEnabled(std::initializer_list<std::string_view> names, bool enabled) {
    for (std::string_view name : names) SetEnabled(name, enabled);
}

void ControlModel::SetVisible(std::string_view name, bool visible) {
    Get(name).state.Visible = visible;
    Changed(name);
}

void ControlModel::SetColor(std::string_view name, int color) {
    Get(name).state.Color = color;
    Changed(name);
}

void ControlModel::SetFontColor(std::string_view name, int color) {
    Get(name).state.FontColor = color;
    Changed(name);
}

void ControlModel::SetPosition(std::string_view name, int position) {
    Entry& e = Get(name);
    ControlState& c = e.state;
    // In a range of 0 to 100, a request for 130 becomes 100; if the bar already stands there,
    // nothing runs.
    const int clamped = position < c.Min ? c.Min : position > c.Max ? c.Max : position;
    if (clamped == c.Position) return;
    c.Position = clamped;
    Changed(name);
    Run(e, &Entry::change, &Entry::changeRunning);
}

void ControlModel::SetRange(std::string_view name, int min, int max) {
    ControlState& c = Get(name).state;
    c.Min = min;
    c.Max = max < min ? min : max;
    Changed(name);
    // Comes after the new range is stored, since SetPosition clamps against it. A bar at 80 given
    // the range 0 to 50 moves to 50 and runs its change rule; one at 30 stays and runs nothing.
    SetPosition(name, c.Position);
}

void ControlModel::UserSelectItem(std::string_view name, int index) {
    SetItemIndex(name, index);
    // Runs even when the same item is chosen again. For a radio group the click rule, if the item
    // changed, has already run inside SetItemIndex.
    Run(Get(name), &Entry::change, &Entry::changeRunning);
}

void ControlModel::UserSetText(std::string_view name, std::string text) {
    SetText(name, std::move(text));
    Run(Get(name), &Entry::change, &Entry::changeRunning);
}

void ControlModel::UserClick(std::string_view name) {
    Entry& e = Get(name);
    switch (e.state.Kind) {
        case ControlKind::CheckBox: SetChecked(name, !e.state.Checked); break;
        // Clicking a button that is already checked does nothing, as SetChecked returns early.
        case ControlKind::RadioButton: SetChecked(name, true); break;
        case ControlKind::Button: Run(e, &Entry::click, &Entry::clickRunning); break;
        default: break;
    }
}

void ControlModel::UserSetChecked(std::string_view name, bool checked) { SetChecked(name, checked); }

// Replaces the rule bound before; an empty one unbinds it, since Run skips empty rules.
void ControlModel::OnChange(std::string_view name, Rule rule) { Get(name).change = std::move(rule); }

void ControlModel::OnClick(std::string_view name, Rule rule) { Get(name).click = std::move(rule); }

}  // namespace vexel
