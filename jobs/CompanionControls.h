/*
 * The control builders fill a fresh ControlState with its kind and the fields passed in, and
 * return it by value; fields they do not set keep the defaults of ControlState. The number helpers
 * produce item texts that List or RadioGroup can take over. No state is shared between calls.
 */
#pragma once
// Design states of controls for the option windows (the GAMESS options, its companions, the FMO
// panels), built in one expression each.
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/Text.h"

namespace vexel::controls {

// Both ends count: Numbers(1, 3) gives "1", "2", "3". When from is above to, the list is empty.
inline std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> items;
    for (int i = from; i <= to; ++i) items.push_back(IntToStr(i));
    return items;
}

// Both ends count here too, so from is the larger one: NumbersDown(3, 1) gives "3", "2", "1".
inline std::vector<std::string> NumbersDown(int from, int to) {
    std::vector<std::string> items;
    for (int i = from; i >= to; --i) items.push_back(IntToStr(i));
    return items;
}

// A list selects the item equal to its text, or none.
inline ControlState List(std::vector<std::string> items, const std::string& text, bool enabled = true) {
    ControlState c;
    c.Kind = ControlKind::List;
    c.Items = std::move(items);
    // The first match wins if items repeat. Without a match ItemIndex keeps its default.
    for (size_t i = 0; i < c.Items.size(); ++i)
        if (c.Items[i] == text) {
            c.ItemIndex = static_cast<int>(i);
            break;
        }
    // Text is kept even when no item equals it, so a value outside the list is not lost.
    c.Text = text;
    c.Enabled = enabled;
    return c;
}

inline ControlState Edit(const std::string& text, bool enabled = true) {
    ControlState c;
    c.Kind = ControlKind::Edit;
    c.Text = text;
    c.Enabled = enabled;
    return c;
}

inline ControlState Memo(std::vector<std::string> lines) {
    ControlState c;
    c.Kind = ControlKind::Memo;
    c.Items = std::move(lines);
    return c;
}

// Text carries the caption here, while Edit and List keep their value in it.
inline ControlState Box(const std::string& caption, bool checked = false, bool enabled = true) {
    ControlState c;
    c.Kind = ControlKind::CheckBox;
    c.Text = caption;
    c.Checked = checked;
    c.Enabled = enabled;
    return c;
}

inline ControlState Radio(const std::string& caption, bool checked, const std::string& group) {
    ControlState c;
    c.Kind = ControlKind::RadioButton;
    c.Text = caption;
    c.Checked = checked;
    c.Group = group;
    return c;
}

// The index counts from 0, as in List, and is stored as given; the caller keeps it in step with
// the items.
inline ControlState RadioGroup(std::vector<std::string> items, int index) {
    ControlState c;
    c.Kind = ControlKind::RadioGroup;
    c.Items = std::move(items);
    c.ItemIndex = index;
    return c;
}

inline ControlState Button(const std::string& caption, bool enabled = true) {
    ControlState c;
    c.Kind = ControlKind::Button;
    c.Text = caption;
    c.Enabled = enabled;
    return c;
}

inline ControlState Label(const std::string& caption, bool enabled = true) {
    ControlState c;
    c.Kind = ControlKind::Label;
    c.Text = caption;
    c.Enabled = enabled;
    return c;
}

}  // namespace vexel::controls
