#pragma once
// Widgets over a core control model, for the option windows (the GAMESS options, its companions,
// the FMO panel): each widget shows its control's state (items, text, check mark, enabled flag)
// and forwards what the user does to the model, where the control's own rule runs. A label may
// follow the enabled state of the control it names.
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ControlModel.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace vexel {

// Shows a control's items, text, check mark or position in its widget (a list, edit, memo,
// check box, radio button, button, label or scroll bar); false for a widget of another kind. The
// enabled and visible states are the caller's.
bool ShowControlState(const ControlState& c, QWidget* widget);

class ControlModelWidgets : public QObject {
public:
    // handle runs what the user did on the model and then shows the outcome; it is given the
    // action and may refuse it (a closed window).
    ControlModelWidgets(QObject* parent, std::function<ControlModel*()> model,
                        std::function<void(const std::function<void(ControlModel&)>&)> handle);

    // Lists (editable QComboBox), edits, memos (QPlainTextEdit), check boxes, radio buttons,
    // buttons, labels and scroll bars.
    void Bind(const std::string& name, QWidget* widget);
    // A radio group: its buttons in item order, each showing its item as caption, and the box
    // that frames them, which shows the group's title when the control has one.
    void BindGroup(const std::string& name, std::vector<QRadioButton*> buttons, QGroupBox* box = nullptr);
    // The label is enabled exactly when the control is.
    void Follow(QLabel* label, const std::string& control);

    // Shows the model's state in every widget, without running anything.
    void Sync();
    // The caption the model gives a widget bound here (its control's text, its item in a radio
    // group, or the title of a group's box); nullopt for a widget that is not bound here, or
    // that takes no caption.
    std::optional<std::string> CaptionOf(const QWidget* widget) const;
    bool Syncing() const { return syncing_; }

private:
    void SyncOne(const std::string& name, QWidget* widget);
    std::function<ControlModel*()> model_;
    std::function<void(const std::function<void(ControlModel&)>&)> handle_;
    std::vector<std::pair<std::string, QWidget*>> widgets_;
    struct Group {
        std::string name;
        std::vector<QRadioButton*> buttons;
        QGroupBox* box;
    };
    std::vector<Group> groups_;
    std::vector<std::pair<QLabel*, std::string>> labels_;
    bool syncing_ = false;
};

// A form window's name, caption and the form font (Arial, 12 pixels).
void SetUpFormWindow(QWidget* window, const char* objectName, const char* caption);

// The widgets of a window whose core closes itself (Apply, Cancel, Close): after what the user
// did, the window closes when closed() says so, else it shows the outcome. model() is null once
// the window is done.
ControlModelWidgets* ClosingWindowWidgets(QWidget* window, std::function<ControlModel*()> model,
                                          std::function<bool()> closed);

}  // namespace vexel
