#pragma once
// The ONIOM layers window (Form48): the core layer window (jobs/OniomLayers.h)
// in widgets. Owned by the main window; while it is open the click dispatcher hands it the
// atoms clicked in the main view.
#include <functional>
#include <memory>

#include "jobs/OniomLayers.h"
#include "jobs/ui/LayerWindow.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace vexel {

class ControlModelWidgets;

class TForm48 : public LayerWindow {
    Q_OBJECT
public:
    // closed: the window is gone (the pick receiver is to be dropped, the menu shown again).
    TForm48(std::unique_ptr<OniomLayersForm> core, std::function<void()> closed, QWidget* owner);
    ~TForm48() override;
    OniomLayersForm& Core() { return *core_; }

    QCheckBox* CheckBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

private:
    std::unique_ptr<OniomLayersForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
};

}  // namespace vexel
