#pragma once
// The SIMOMM layer window (Form101, where the user sets the SIMOMM layers): the core layer
// window (jobs/SimommLayers.h) in widgets. Owned by the main window; while it is open the click dispatcher hands it the atoms
// clicked in the main view.
#include <QWidget>

#include <functional>
#include <memory>

#include "jobs/SimommLayers.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vexel {

class ControlModelWidgets;

class TForm101 : public QWidget {
    Q_OBJECT
public:
    // closed: the window is gone (the pick receiver is to be dropped, the menu shown again).
    TForm101(std::unique_ptr<SimommLayersForm> core, std::function<void()> closed, QWidget* owner);
    ~TForm101() override;
    SimommLayersForm& Core() { return *core_; }

    // The model was rebuilt: the window is cancelled and closes.
    void ModelRebuilt();

    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<SimommLayersForm> core_;
    std::function<void()> closed_;
    ControlModelWidgets* widgets_ = nullptr;
    bool done_ = false;
};

}  // namespace vexel
