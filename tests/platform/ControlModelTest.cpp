/*
 * Pins down when a change to a named control runs the rule attached to it. Each test adds
 * controls, attaches change or click rules that record what they see, drives the controls through
 * the Set calls (code) or the User calls (a person), and compares the record with what is
 * expected. Which path runs a rule depends on the kind of control: a list stays silent when code
 * changes it, while check boxes, radio groups and scroll bars answer real changes from either
 * side. A rule that is already running is not entered again, so rules may change their own
 * control.
 */
#include "platform/ControlModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vexel {
namespace {

// Sets no Text: the tests rely on the model deriving it from the index.
ControlState List(std::vector<std::string> items, int index) {
    ControlState c;
    c.Kind = ControlKind::List;
    c.Items = std::move(items);
    c.ItemIndex = index;
    return c;
}

ControlState Box(bool checked = false) {
    ControlState c;
    c.Kind = ControlKind::CheckBox;
    c.Checked = checked;
    return c;
}

// A list that starts on A and two clear boxes. Other has no recording rule, so it can change
// without leaving an entry in runs.
class ControlModelRules : public ::testing::Test {
protected:
    void SetUp() override {
        m.Add("List", List({"A", "B", "C"}, 0));
        m.Add("Box", Box());
        m.Add("Other", Box());
        m.OnChange("List", [this] { runs.push_back("List"); });
        // Reads the mark back from the model while the rule runs, so "Box:on" also proves that the
        // mark changes before its rule is called.
        m.OnClick("Box", [this] { runs.push_back("Box:" + std::string(m.Checked("Box") ? "on" : "off")); });
    }
    ControlModel m;
    std::vector<std::string> runs;
};

TEST_F(ControlModelRules, AListTakesTheTextOfItsSelectedItem) {
    EXPECT_EQ(m.Text("List"), "A");
    m.SetItemIndex("List", 2);
    EXPECT_EQ(m.Text("List"), "C");
    m.SetItemIndex("List", 7);  // outside the list: no selection, no text
    EXPECT_EQ(m.ItemIndex("List"), -1);
    EXPECT_EQ(m.Text("List"), "");
    m.SetText("List", "B");  // a text equal to an item selects it
    EXPECT_EQ(m.ItemIndex("List"), 1);
    m.SetText("List", "typed");  // the text counts: it stays as typed, with no item selected
    EXPECT_EQ(m.Text("List"), "typed");
    EXPECT_EQ(m.ItemIndex("List"), -1);
    // A failed selection drops the typed text as well, where SetText kept it.
    EXPECT_FALSE(m.SelectItem("List", "Z"));
    EXPECT_EQ(m.Text("List"), "");
    m.SetItems("List", {"X"});  // an emptied and refilled list has no selection
    EXPECT_EQ(m.ItemIndex("List"), -1);
    EXPECT_EQ(m.Text("List"), "");
}

TEST_F(ControlModelRules, CodeRunsOnlyTheClickRuleOfAChangedMarkAndTheUserRunsBoth) {
    m.SetItemIndex("List", 1);
    m.SetText("List", "C");
    EXPECT_TRUE(runs.empty());  // an item index or text set from code runs nothing
    m.SetChecked("Box", true);
    m.SetChecked("Box", true);  // the same mark again runs nothing
    m.SetChecked("Box", false);
    EXPECT_EQ(runs, (std::vector<std::string>{"Box:on", "Box:off"}));
    runs.clear();
    m.UserSelectItem("List", 0);
    m.UserSetText("List", "typed");
    m.UserClick("Box");
    // The click just before left the box on, so this is a real change and gives the final
    // "Box:off".
    m.UserSetChecked("Box", false);
    EXPECT_EQ(runs, (std::vector<std::string>{"List", "List", "Box:on", "Box:off"}));
}

TEST_F(ControlModelRules, ARuleThatClearsItsOwnBoxDoesNotRunAgainButOtherBoxesRuleRun) {
    int boxRuns = 0, otherRuns = 0;
    m.OnClick("Box", [&] {
        ++boxRuns;
        m.SetChecked("Other", m.Checked("Box"));
        m.SetChecked("Box", false);  // a failed check clears the box that asked for it
    });
    m.OnClick("Other", [&] {
        ++otherRuns;
        m.SetChecked("Box", !m.Checked("Box"));  // a coupled box changes it back: its rule is running
    });
    // The click sets Box and runs its rule, which sets Other; the rule of Other then turns Box off
    // without entering the rule of Box a second time. Back in the first rule, clearing Box changes
    // nothing. Each counter ends at 1, with Box off and Other on.
    m.UserClick("Box");
    EXPECT_EQ(boxRuns, 1);
    EXPECT_EQ(otherRuns, 1);
    EXPECT_FALSE(m.Checked("Box"));
    EXPECT_TRUE(m.Checked("Other"));
}

TEST(ControlModel, RadioButtonsOfAGroupClearEachOtherAndButtonsRunTheirRuleOnEveryPress) {
    ControlModel m;
    ControlState r;
    r.Kind = ControlKind::RadioButton;
    r.Group = "G";
    r.Checked = true;
    m.Add("R1", r);
    r.Checked = false;
    m.Add("R2", r);
    ControlState b;
    b.Kind = ControlKind::Button;
    m.Add("B", b);
    int presses = 0;
    m.OnClick("B", [&] { ++presses; });
    // Only R2 is clicked; R1 loses its mark because both carry the group "G".
    m.UserClick("R2");
    EXPECT_FALSE(m.Checked("R1"));
    EXPECT_TRUE(m.Checked("R2"));
    m.SetChecked("R2", false);  // clearing one from code leaves the group with none
    EXPECT_FALSE(m.Checked("R1"));
    m.UserClick("B");
    m.UserClick("B");
    EXPECT_EQ(presses, 2);
    // A button keeps no mark, so the second press counts like the first.
    EXPECT_FALSE(m.Checked("B"));
}

TEST(ControlModel, ARadioGroupRunsItsClickRuleWhenItsItemChangesFromCodeOrByTheUser) {
    ControlModel m;
    ControlState g;
    g.Kind = ControlKind::RadioGroup;
    g.Items = {"2", "3"};
    g.ItemIndex = 0;
    m.Add("Group", g);
    EXPECT_EQ(m.Text("Group"), "2");
    std::vector<std::string> seen;
    m.OnClick("Group", [&] {
        seen.push_back(m.Text("Group"));
        m.SetItemIndex("Group", 0);  // a rule that turns its own group back is not re-entered
    });
    m.SetItemIndex("Group", 0);  // no change: nothing runs
    EXPECT_TRUE(seen.empty());
    m.SetItemIndex("Group", 1);
    // The rule has already put the group back on item 0, so choosing item 1 is a change again and
    // records the second "3".
    m.UserSelectItem("Group", 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "3"}));
    EXPECT_EQ(m.Text("Group"), "2");
    // "3" is also the text of item 1, yet no item becomes selected; SetText on a list would have
    // selected the match.
    m.ShowText("Group", "3");  // shown, not chosen: nothing runs
    EXPECT_EQ(m.ItemIndex("Group"), -1);
    EXPECT_EQ(m.Text("Group"), "3");
    EXPECT_EQ(seen.size(), 2u);
    m.SetColor("Group", 0xFFFFFF);
    EXPECT_EQ(m["Group"].Color, 0xFFFFFF);
}

// A group made with its title keeps it apart from its chosen item, however the item changes.
TEST(ControlModel, ARadioGroupKeepsItsTitleWhileItsTextFollowsTheChosenItem) {
    ControlModel m;
    ControlState g = ControlOf(ControlKind::RadioGroup, " Which to be minimized? ");
    g.Items = {"Single Fragment", "A Range Of Fragments"};
    g.ItemIndex = 0;
    m.Add("Group", g);
    EXPECT_EQ(m["Group"].Caption, " Which to be minimized? ");
    EXPECT_EQ(m.Text("Group"), "Single Fragment");
    m.SetItemIndex("Group", 1);
    m.UserSelectItem("Group", 0);
    m.SetItems("Group", {"x", "y"});
    // With the items replaced, "y" can come only from index 1 of the new list.
    m.SetItemIndex("Group", 1);
    EXPECT_EQ(m["Group"].Caption, " Which to be minimized? ");
    EXPECT_EQ(m.Text("Group"), "y");
    // Every other kind takes the text as its caption.
    EXPECT_EQ(ControlOf(ControlKind::CheckBox, "MP2").Text, "MP2");
    EXPECT_TRUE(ControlOf(ControlKind::CheckBox, "MP2").Caption.empty());
}

TEST(ControlModel, AScrollBarRunsItsChangeRuleOnEveryChangeOfPositionWithinItsRange) {
    ControlModel m;
    ControlState bar;
    bar.Kind = ControlKind::ScrollBar;
    bar.Min = 2;
    bar.Max = 200;
    bar.Position = 7;
    m.Add("Bar", bar);
    std::vector<int> seen;
    // Records the position read from the model, so the value seen is the one after limiting to the
    // range.
    m.OnChange("Bar", [&] { seen.push_back(m.Position("Bar")); });
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<int> runs;
    };
    // The order matters: each case starts from the position the one before left. It goes 7, 9, 2;
    // -5 is limited to 2, which is no change; 500 becomes 200; the range 1 to 300 keeps 200; 1 to
    // 3 pulls it down to 3; and 5 to 1 moves it up to 5.
    const Case cases[] = {
        {"same position from code", [&] { m.SetPosition("Bar", 7); }, {}},
        {"new position from code", [&] { m.SetPosition("Bar", 9); }, {9}},
        {"by the user", [&] { m.UserSetPosition("Bar", 2); }, {2}},
        {"below the range", [&] { m.SetPosition("Bar", -5); }, {}},
        {"above the range", [&] { m.SetPosition("Bar", 500); }, {200}},
        {"a range that leaves the position", [&] { m.SetRange("Bar", 1, 300); }, {}},
        {"a range below the position", [&] { m.SetRange("Bar", 1, 3); }, {3}},
        {"an inverted range", [&] { m.SetRange("Bar", 5, 1); }, {5}},
    };
    for (const Case& c : cases) {
        seen.clear();
        c.act();
        EXPECT_EQ(seen, c.runs) << c.what;
    }
    // For an inverted range the minimum wins and the maximum is raised to it, leaving 5 as the one
    // position.
    EXPECT_EQ(m["Bar"].Max, 5);
}

// A numbered list holds "1" ... its count without strings; its items read and select as text.
TEST(ControlModel, ANumberedListIsItsCountAlone) {
    ControlModel m;
    m.Add("Atoms");
    int changes = 0;
    m.OnChange("Atoms", [&changes] { ++changes; });
    m.SetNumberedItems("Atoms", 100000);
    EXPECT_EQ(m.ItemCount("Atoms"), 100000);
    EXPECT_TRUE(m["Atoms"].Items.empty());
    // Indexes count from 0 and texts from 1, so the last index, 99999, reads "100000" and the next
    // one reads as empty.
    EXPECT_EQ(m.ItemText("Atoms", 99999), "100000");
    EXPECT_EQ(m.ItemText("Atoms", 100000), "");
    struct Case {
        const char* text;
        int index;
    };
    // A text matches only if written exactly as the item reads: "07" is refused though item 6 is
    // "7", and a number too large for a 32-bit int gives -1 instead of wrapping round to some
    // item.
    for (const Case& c : {Case{"1", 0}, Case{"100000", 99999}, Case{"100001", -1}, Case{"0", -1}, Case{"07", -1},
                          Case{"-3", -1}, Case{"3a", -1}, Case{"", -1}, Case{"99999999999", -1}})
        EXPECT_EQ(m.IndexOfItem("Atoms", c.text), c.index) << c.text;
    m.SetItemIndex("Atoms", 41);
    EXPECT_EQ(m.Text("Atoms"), "42");
    EXPECT_EQ(changes, 0);  // from code: no rule
    m.UserSetText("Atoms", "7");
    EXPECT_EQ(m.ItemIndex("Atoms"), 6);
    EXPECT_EQ(changes, 1);
    // A negative count acts as zero, and the selection at index 6 goes with the items.
    m.SetNumberedItems("Atoms", -2);
    EXPECT_EQ(m.ItemCount("Atoms"), 0);
    EXPECT_EQ(m.ItemIndex("Atoms"), -1);
}

TEST(ControlModel, UnknownAndTwiceAddedNamesAreRefused) {
    ControlModel m;
    m.Add("A");
    EXPECT_THROW(m.Add("A"), std::logic_error);
    EXPECT_THROW(m.SetText("B", "x"), std::out_of_range);
    // The lookup must throw, not create an entry as operator[] of std::map would; the list of
    // names below confirms that nothing was added.
    EXPECT_THROW((void)m["B"], std::out_of_range);
    EXPECT_TRUE(m.Has("A"));
    EXPECT_EQ(m.Names(), std::vector<std::string>{"A"});
}

TEST(ControlModel, TheObserverHearsOfEveryChange) {
    ControlModel m;
    m.Add("A", Box());
    std::vector<std::string> changed;
    // Set after the control is added, so the record holds the three later changes alone. The
    // observer gets just the name and must ask the model what changed.
    m.SetObserver([&](const std::string& name) { changed.push_back(name); });
    m.SetChecked("A", true);
    m.SetEnabled("A", false);
    m.SetText("A", "caption");
    EXPECT_EQ(changed, (std::vector<std::string>{"A", "A", "A"}));
}

}  // namespace
}  // namespace vexel
