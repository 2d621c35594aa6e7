#pragma once
// "Screenshot Capture" (Form47): chooses the picture format and starts a capture: the whole
// normal-mode cycle, the PIEDA chart's pictures, a rotation of the spinning view, or one
// screenshot of the main view.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

#include "app/ui/FrameCaptures.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexel {

struct Workspace;
class MainViewPanel;

struct CaptureWindowHooks {
    std::function<void()> MenuChanged;
    std::function<void(const std::string&)> ExceptionHandler;
    // Set by the windows that open the capture in their own mode; may be empty.
    std::string PIEDA;                      // the PIEDA chart's file name
    ChartCaptureSource PIEDAChart;          // the chart the PIEDA capture steps
    std::function<void()> VibCaptureClosed;   // the normal-mode viewer's buttons back
    std::function<void()> PIEDACaptureClosed; // the chart's "Save As Graphics" back
    std::string PAFA;                       // the PA or FA chart's file name
    ChartCaptureSource PAFAChart;           // the PA or FA chart the capture steps
    std::function<void()> PAFACaptureClosed;  // that chart's flag and "Save As Graphics" back
};

class TForm47 : public QWidget {
    Q_OBJECT
public:
    TForm47(Workspace& ws, MainViewPanel* view, CaptureWindowHooks hooks, QWidget* owner);

    // ShowCaptureScreenButton1Click: the open window when there is one (raised), else a new one
    // with the format of asPNG checked, shown modeless with its menu item disabled.
    static TForm47* ShowCaptureScreenButton1Click(Workspace& ws, MainViewPanel* view, CaptureWindowHooks hooks,
                                                 QWidget* owner);

    QPushButton* Button1 = nullptr;      // "Capture and Save"
    QRadioButton* RadioButton1 = nullptr;  // "as PNG"
    QRadioButton* RadioButton2 = nullptr;  // "as Bitmap"
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;      // frames of a rotation capture
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;          // folder of the normal-mode and PIEDA frames

    void Button1Click();
    void RadioButton1Click();
    void RadioButton2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void Report(const std::string& message);
    // CaptureFolder := folder, created one level deep; false (reported) when it is empty.
    bool UseCaptureFolder(const std::string& folder);

    Workspace& ws_;
    QPointer<MainViewPanel> view_;
    CaptureWindowHooks hooks_;
};

}  // namespace vexel
