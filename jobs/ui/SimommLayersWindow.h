#pragma once
// The SIMOMM layer window (Form101, where the user sets the SIMOMM layers): the core layer
// window (jobs/SimommLayers.h) in widgets. Owned by the main window; while it is open the click dispatcher hands it the atoms
// clicked in the main view.
#include <functional>
#include <memory>

#include "jobs/SimommLayers.h"
#include "jobs/ui/LayerWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vexel {

class ControlModelWidgets;

class TForm101 : public LayerWindow {
    Q_OBJECT
public:
    // closed: the window is gone (the pick receiver is to be dropped, the menu shown again).
    TForm101(std::unique_ptr<SimommLayersForm> core, std::function<void()> closed, QWidget* owner);
    ~TForm101() override;
    SimommLayersForm& Core() { return *core_; }

    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

private:
    std::unique_ptr<SimommLayersForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
};

}  // namespace vexel
