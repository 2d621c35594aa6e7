#pragma once
// "Local Structure Definer" (TForm105): the widgets over the definer's control model.
#include <QWidget>

#include "fmo/LocalStructures.h"

namespace vexel {

class ControlModelWidgets;
class LocalStructureTools;

class TForm105 : public QWidget {
public:
    TForm105(LocalStructureTools& tools, LocalStructureDefiner& core, QWidget* owner);

    // Shows the model's state in the widgets.
    void Sync();
    // Runs what the user did on the model, with the main window's exception report.
    void Handle(const std::function<void(ControlModel&)>& action);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Button3Click();
    LocalStructureTools& tools_;
    LocalStructureDefiner& core_;
    ControlModelWidgets* widgets_ = nullptr;
    bool closed_ = false;
};

}  // namespace vexel
