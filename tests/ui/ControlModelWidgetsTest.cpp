// The widgets of a control model show its radio groups' items as their buttons' captions, as
// they show every other control's caption.
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/ui/ControlModelWidgets.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// `items` goes into the model and `shown` is what the buttons must read after a Sync.
struct RadioCaptionCase {
    const char* what;
    std::vector<std::string> items;
    int buttons;                 // made without a caption, or with "old" when captioned
    bool captioned;
    // One entry for a button, not for an item, so it is longer than `items` when there are buttons
    // to spare.
    std::vector<std::string> shown;
};

// Items and buttons are matched by position. Two items on three buttons captioned "old" give "1",
// "2" and "old": the third button has no item and is left alone.
TEST(ControlModelWidgetsGroups, ButtonsShowTheirGroupsItems) {
    test::EnsureApp();
    const RadioCaptionCase cases[] = {
        {"buttons made without captions", {"As Vexel's Child Process", "As An Independent Process"}, 2, false,
         {"As Vexel's Child Process", "As An Independent Process"}},
        {"buttons made with other captions", {"CubeGen", "FormChk", "FreqChk"}, 3, true, {"CubeGen", "FormChk", "FreqChk"}},
        {"a button beyond the items keeps its own", {"1", "2"}, 3, true, {"1", "2", "old"}},
    };
    for (const RadioCaptionCase& c : cases) {
        SCOPED_TRACE(c.what);
        ControlModel model;
        ControlState group = ControlOf(ControlKind::RadioGroup, " Group ");
        group.Items = c.items;
        // Selects the second item, so a case needs at least two buttons for the checks at the end
        // of the loop.
        group.ItemIndex = 1;
        model.Add("RadioGroup1", group);
        // Declared after the model and so destroyed before it, which keeps the model alive for as
        // long as the window's children can refer to it.
        QWidget window;
        std::vector<QRadioButton*> buttons;
        for (int i = 0; i < c.buttons; ++i) buttons.push_back(new QRadioButton(c.captioned ? "old" : "", &window));
        // The first function hands out the model to read from, the second applies a change to it.
        // Both capture the model by reference, so it has to outlive the widgets.
        auto* widgets = new ControlModelWidgets(&window, [&model] { return &model; },
                                                [&model](const std::function<void(ControlModel&)>& a) { a(model); });
        widgets->BindGroup("RadioGroup1", buttons);
        // Binding comes first, because Sync carries the model's state over to the buttons that are
        // already bound.
        widgets->Sync();
        std::vector<std::string> shown;
        for (QRadioButton* b : buttons) shown.push_back(b->text().toStdString());
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(buttons[1]->isChecked());
        EXPECT_FALSE(buttons[0]->isChecked());
    }
}

// The first Sync puts "a" and "b" on the buttons, so the second has to replace captions that came
// from the model itself, not merely fill in blank ones.
TEST(ControlModelWidgetsGroups, NewItemsShowAtTheNextSync) {
    test::EnsureApp();
    ControlModel model;
    ControlState group = ControlOf(ControlKind::RadioGroup);
    group.Items = {"a", "b"};
    model.Add("RadioGroup1", group);
    QWidget window;
    std::vector<QRadioButton*> buttons{new QRadioButton(&window), new QRadioButton(&window)};
    auto* widgets = new ControlModelWidgets(&window, [&model] { return &model; },
                                            [&model](const std::function<void(ControlModel&)>& a) { a(model); });
    widgets->BindGroup("RadioGroup1", buttons);
    widgets->Sync();
    // Changing the model is not enough to alter the buttons; the new items are carried over by the
    // Sync that follows.
    model.SetItems("RadioGroup1", {"c", "d"});
    widgets->Sync();
    EXPECT_EQ(buttons[0]->text().toStdString(), "c");
    EXPECT_EQ(buttons[1]->text().toStdString(), "d");
}

// The box of a group shows the group's title, not its chosen item; a group without a title
// of its own leaves the box as its window made it.
TEST(ControlModelWidgetsGroups, TheBoxShowsTheGroupsTitle) {
    test::EnsureApp();
    ControlModel model;
    ControlState titled = ControlOf(ControlKind::RadioGroup, " Dangling atoms are capped with ");
    titled.Items = {"Hydrogen Atom", "CH3 and CONH2 / SCH3"};
    titled.ItemIndex = 0;
    model.Add("RadioGroup3", titled);
    ControlState untitled = ControlOf(ControlKind::RadioGroup);
    untitled.Items = {"HOP", "AFO"};
    untitled.ItemIndex = 0;
    model.Add("RadioGroup5", untitled);
    QWidget window;
    // This box starts without a title, so whatever it shows later has come from the model. The
    // other has a title of its own, which would be lost if an untitled group wrote its empty
    // caption over it.
    auto* capped = new QGroupBox("", &window);
    auto* detachment = new QGroupBox(" Bond Detachment ", &window);
    std::vector<QRadioButton*> caps{new QRadioButton(capped), new QRadioButton(capped)};
    std::vector<QRadioButton*> bonds{new QRadioButton(detachment), new QRadioButton(detachment)};
    auto* widgets = new ControlModelWidgets(&window, [&model] { return &model; },
                                            [&model](const std::function<void(ControlModel&)>& a) { a(model); });
    // The optional third argument ties the box to the group, in addition to the buttons inside it.
    widgets->BindGroup("RadioGroup3", caps, capped);
    widgets->BindGroup("RadioGroup5", bonds, detachment);
    // Both items are chosen in turn because the title must not depend on the choice: a box that
    // took the chosen item's text would read "Hydrogen Atom" in the first round and "CH3 and CONH2
    // / SCH3" in the second.
    for (int item : {0, 1}) {
        model.SetItemIndex("RadioGroup3", item);
        widgets->Sync();
        EXPECT_EQ(capped->title().toStdString(), " Dangling atoms are capped with ");
        EXPECT_EQ(widgets->CaptionOf(capped), std::optional<std::string>(" Dangling atoms are capped with "));
        EXPECT_TRUE(caps[static_cast<size_t>(item)]->isChecked());
    }
    EXPECT_EQ(caps[1]->text().toStdString(), "CH3 and CONH2 / SCH3");
    EXPECT_EQ(detachment->title().toStdString(), " Bond Detachment ");
    // No value, as opposed to an empty string, tells that the model has no caption for this box,
    // so the title set by the window stands.
    EXPECT_EQ(widgets->CaptionOf(detachment), std::nullopt);
}

}  // namespace
}  // namespace vexel
