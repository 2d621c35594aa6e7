#pragma once
// "Cross Section Controller" (Form33): lays a thin slab through the cube grid, moves and turns
// it while the main view shows it, and exports the grid values inside it as a GNUPLOT contour
// plot. The slab's rules are CrossSectionSlab's; the export is CrossSectionExport. The window
// cannot close while GNUPLOT runs. Modeless, owned by the main window, released when closed.
#include <QWidget>

#include "results/CrossSectionExport.h"
#include "results/CrossSectionSlab.h"
#include "results/ViewerLaunchers.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vexel {

class TMainForm;

class TForm33 : public QWidget {
    Q_OBJECT
public:
    // The opening (CrossSectionController1Click) after the slab state was set from the preset.
    TForm33(TMainForm& mainForm, const CrossSectionPreset& preset);
    ~TForm33() override;

    const CrossSectionSlab& Slab() const { return slab_; }
    const CrossSectionBars& Bars() const { return bars_; }
    bool Running() const { return running_; }

    void Button1Click();
    void Button2Click();
    void ComboBox1Change();
    void AllReset();
    // A new model came in while the window is open: it stays (a density of the same molecule
    // may follow, on the same grid), but its closing leaves the menu item disabled; the next
    // isosurface or orbital lobe calculated enables it. The coordinate axes it showed go.
    void ModelReplaced();

    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr, *ScrollBar6 = nullptr, *ScrollBar7 = nullptr, *ScrollBar8 = nullptr,
               *ScrollBar9 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void MoveBarChanged(int axis);
    void TurnBarChanged(int axis);
    void ViewAlong(int button);
    void Publish();  // the slab into the main view's state, and a redraw
    void FormClose();

    TMainForm& main_;
    CrossSectionSlab slab_;
    CrossSectionBars bars_;
    bool running_ = false;
    bool closed_ = false;
    bool modelReplaced_ = false;
};

}  // namespace vexel
