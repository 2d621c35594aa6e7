#pragma once
// "$CUBE/Molecular Orbital Viewer" (Form31): one orbital of the loaded cube as lobes in the main
// view, or a batch run of up to twenty orbitals into the multi-display windows with a picture
// of each; the lobe style the main view and those windows share; the places of those windows in
// "MultiMO.ini". Modeless, owned by the main window, released when closed.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

#include "app/Workspace.h"
#include "results/CubeOrbitalViewer.h"
#include "results/ViewerLaunchers.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vexel {

struct CubeViewerHooks {
    std::function<void()> MenuChanged;                       // after the window changed menu mirrors
    std::function<void(const std::string&)> ReportException;  // the application's exception handler
    std::function<QImage()> GrabMainView;                     // the main view's framebuffer
};

class TForm31 : public QWidget {
    Q_OBJECT
public:
    TForm31(Workspace& ws, CubeViewerHooks hooks, QWidget* owner);
    ~TForm31() override;

    // The opener's values (CUBEMOViewer1Click).
    void Fill(const CubeViewerPreset& preset);
    // A new orbital load replaced CubeMOList: the list follows, the position kept when it fits;
    // with no orbital left the two calculations wait for the next cube.
    void RefreshOrbitalList();
    // A new model took the cube's orbitals: the lobes and the multi-display windows go, and
    // the list follows once the load has ended (the window stays open for the next cube).
    void ModelReplaced();

    // A calculation or a batch run is in progress (it lets messages run).
    bool Running() const { return running_; }
    const MultiMoPlaces& Places() const { return places_; }

    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ComboBox1Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // One extraction into the current set and slot `slot`; false when it was refused or failed
    // (reported).
    bool Extract(int32_t slot);
    void FormClose();
    void SavePositionSize();
    void UpdatePositionSize();
    void CloseMultiDisplay();
    // The multi-display window k as the window layer made it ("Form64" to "Form83"), or null.
    QWidget* MultiDisplayWindow(int k) const;
    void SetButtons(bool enabled);
    void Redraw();
    void MenuChanged();
    void Report(const std::string& message);

    Workspace& ws_;
    CubeViewerHooks hooks_;
    MultiMoPlaces places_;
    bool running_ = false;
    // A close asked for while a run lets messages run waits for the run's end; "Close" also
    // clears the display flags first.
    bool closeAfterRun_ = false, button2AfterRun_ = false;
    bool closed_ = false;
};

}  // namespace vexel
