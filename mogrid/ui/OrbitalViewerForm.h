#pragma once
// The molecular orbital viewers: pick one orbital of the loaded set, the isosurface, grid and
// mesh parameters, run the viewer's MO grid engine and switch the drawing styles of the lobes in
// the main view. Modeless, owned by the main window, released when closed. The two viewers
// differ only in caption, size, colours and their engine (whose configuration names the menu
// item and open flag).
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "app/Workspace.h"
#include "results/ViewerLaunchers.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vexel {

class MOGridEngine;

// What the window is given besides the workspace and its engine.
struct OrbitalViewerHooks {
    std::function<void()> MenuChanged;                       // after the window changed menu mirrors
    std::function<void(const std::string&)> ReportException;  // the application's exception handler
};

// How one viewer looks.
struct OrbitalViewerLook {
    const char* objectName;  // "Form167", "Form22"
    const char* caption;
    int width, height;       // client area
    QColor background;
    bool brightLabels;       // the $VEC viewer's label colours (white, lime) on grey
};

class OrbitalViewerForm : public QWidget {
    Q_OBJECT
public:
    ~OrbitalViewerForm() override;

    // The opener's values: orbital range and position, HOMO texts, isosurface and thickness.
    void Fill(const OrbitalViewerPreset& preset);

    // Whether "Calculate MO Lobe and Show" is running (it pumps messages, so handlers run meanwhile).
    bool Running() const { return running_; }

    void ScrollBar1Change();
    // Enter in Edit1, and the start of every orbital run: the number typed becomes the scroll
    // bar's orbital, held to the orbitals of the set with a Worksheet line; text that is no
    // number gives the box the bar's number back.
    void Edit1Enter();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

protected:
    OrbitalViewerForm(const OrbitalViewerLook& look, Workspace& ws, MOGridEngine& engine, OrbitalViewerHooks hooks,
                        QWidget* owner);
    void closeEvent(QCloseEvent* event) override;

private:
    // FormClose: the lobes leave the main view and the menu opens the viewer again.
    void FormClose();
    void Redraw();
    void MenuChanged();
    // The engine's density is of the orbital set on show (a new load may have replaced it).
    bool DensityOnShow() const;

    Workspace& ws_;
    MOGridEngine& engine_;
    OrbitalViewerHooks hooks_;
    bool running_ = false;
    // A close asked for while a run pumps messages waits for the run's end; "Close" also clears
    // the display flags first.
    bool closeAfterRun_ = false, button2AfterRun_ = false;
    bool closed_ = false;
};

// "GAMESS Molecular Orbital Viewer".
class TForm167 : public OrbitalViewerForm {
    Q_OBJECT
public:
    TForm167(Workspace& ws, MOGridEngine& engine, OrbitalViewerHooks hooks, QWidget* owner);
};

// "$VEC/Molecular Orbital Viewer".
class TForm22 : public OrbitalViewerForm {
    Q_OBJECT
public:
    TForm22(Workspace& ws, MOGridEngine& engine, OrbitalViewerHooks hooks, QWidget* owner);
};

}  // namespace vexel
