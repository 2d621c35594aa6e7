#pragma once
// A window over a core form's control model: its widgets are registered by control name, shown
// from the model (with the visible flag and background colour, which the shared binding leaves
// to the window) and forward what the user does to the model's rules.
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ControlModel.h"

class QGroupBox;
class QRadioButton;

namespace vexel {

class ControlModelWidgets;

class CoreFormWindow : public QWidget {
public:
    CoreFormWindow(QWidget* owner, const char* objectName, const char* caption);

    template <class W>
    W* Named(const char* name, W* widget) {
        widget->setObjectName(name);
        named_.emplace_back(name, widget);
        return widget;
    }
    // A radio group: its buttons, one per item of the control, and the box that shows its title.
    void NamedGroup(const char* name, std::vector<QRadioButton*> buttons, QGroupBox* box = nullptr);

    // Binds every registered widget. handle runs the user's action on the model.
    void BindWidgets(std::function<ControlModel*()> model,
                     std::function<void(const std::function<void(ControlModel&)>&)> handle);
    // Shows the model in every widget.
    void SyncWidgets();

private:
    std::function<ControlModel*()> model_;
    ControlModelWidgets* widgets_ = nullptr;
    std::vector<std::pair<std::string, QWidget*>> named_;
    struct Group {
        std::string name;
        std::vector<QRadioButton*> buttons;
        QGroupBox* box;
    };
    std::vector<Group> groups_;
};

}  // namespace vexel
