#pragma once
// "Normal Mode of Vibration Viewer" (Form21): chooses a mode of the loaded normal modes, computes
// its frames and plays them in the main view, captures them as pictures and opens the spectrum
// window. The rules live in NormalModeViewerForm; this window mirrors its controls.
#include <QPointer>
#include <QWidget>

#include <memory>

#include "results/NormalModeViewer.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QLabel;

namespace vexel {

class ControlModelWidgets;
class TForm28;
class TForm47;
class TMainForm;

class TForm21 : public QWidget {
    Q_OBJECT
public:
    TForm21(TMainForm& mainForm, const NormalModeViewerPreset& preset);
    ~TForm21() override;

    NormalModeViewerForm& Core() { return *core_; }
    TForm28* SpectrumWindow() const;  // null while none is open
    TForm47* CaptureWindow() const;

    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QLabel *Label7 = nullptr, *Label9 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr, *Button6 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Handled();
    NormalModeViewerEnv MakeEnv();
    void OpenSpectrum();
    void OpenCapture(const std::string& folder);

    TMainForm& main_;
    std::unique_ptr<NormalModeViewerForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
    QPointer<TForm28> form28_;
    QPointer<TForm47> form47_;
    bool closing_ = false;
};

}  // namespace vexel
