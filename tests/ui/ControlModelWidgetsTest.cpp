// The widgets of a control model show its radio groups' items as their buttons' captions, as
// they show every other control's caption.
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/ui/ControlModelWidgets.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

struct RadioCaptionCase {
    const char* what;
    std::vector<std::string> items;
    int buttons;                 // made without a caption, or with "old" when captioned
    bool captioned;
    std::vector<std::string> shown;
};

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
        group.ItemIndex = 1;
        model.Add("RadioGroup1", group);
        QWidget window;
        std::vector<QRadioButton*> buttons;
        for (int i = 0; i < c.buttons; ++i) buttons.push_back(new QRadioButton(c.captioned ? "old" : "", &window));
        auto* widgets = new ControlModelWidgets(&window, [&model] { return &model; },
                                                [&model](const std::function<void(ControlModel&)>& a) { a(model); });
        widgets->BindGroup("RadioGroup1", buttons);
        widgets->Sync();
        std::vector<std::string> shown;
        for (QRadioButton* b : buttons) shown.push_back(b->text().toStdString());
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(buttons[1]->isChecked());
        EXPECT_FALSE(buttons[0]->isChecked());
    }
}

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
    model.SetItems("RadioGroup1", {"c", "d"});
    widgets->Sync();
    EXPECT_EQ(buttons[0]->text().toStdString(), "c");
    EXPECT_EQ(buttons[1]->text().toStdString(), "d");
}

}  // namespace
}  // namespace vexel
