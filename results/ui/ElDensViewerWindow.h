#pragma once
// "ElDens & ElPot Viewer" (Form25): the density or potential isosurface in the main view and the
// potential mapped onto the MSMS surface. The rules live in ElDensViewerForm; this window
// mirrors its controls. Modeless, owned by the main window, released when closed.
#include <QWidget>

#include <memory>

#include "app/ElDensViewer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vexel {

class ControlModelWidgets;
class TMainForm;

class TForm25 : public QWidget {
    Q_OBJECT
public:
    TForm25(TMainForm& mainForm, const ElDensViewerPreset& preset);
    ~TForm25() override;

    ElDensViewerForm& Core() { return *core_; }
    // The hooks of the loaders and of the MSMS run window.
    void GridsReplaced();
    void EnableMapping();

    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Handled();

    TMainForm& main_;
    std::unique_ptr<ElDensViewerForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
    bool closing_ = false;
};

}  // namespace vexel
