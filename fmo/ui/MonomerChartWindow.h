#pragma once
// "Monomer Surface Areas, Charges and Solute-Solvent Energies " (Form142): the monomer solvation
// chart and its controls. The state and rules are the core's MonomerChart; the window mirrors
// them.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

#include "fmo/MonomerChart.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

class TMainForm;
class TForm117;
struct Workspace;

class TForm142 : public QWidget {
    Q_OBJECT
public:
    TForm142(TMainForm& main, TForm117* colors, QWidget* owner);
    ~TForm142() override;

    MonomerChart& chart() { return chart_; }
    QImage Grab() const;
    void Sync();

    QWidget* PaintBox1 = nullptr;
    std::array<QCheckBox*, kMonoSeries> SeriesBox{};  // CheckBox1 .. CheckBox11
    std::array<QLineEdit*, kMonoSeries> ValueBox{};   // Edit1 .. Edit11
    std::array<QPushButton*, 2 * kMonoSeries> ColorPanel{};
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;  // cursor, width, magnification
    QLineEdit *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr;               // their values
    // "Show Cursor Box", "Use Bitmap Pattern", "Auto Normalize"
    QCheckBox *CheckBox12 = nullptr, *CheckBox13 = nullptr, *CheckBox14 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;  // "Normalize", "Save As Graphics"
    // The threshold group (Panel24): "Threshold", "Hide Frag.", the sliders "P" and "M" and their values.
    QCheckBox *CheckBox15 = nullptr, *CheckBox16 = nullptr;
    QScrollBar *ScrollBar4 = nullptr, *ScrollBar5 = nullptr;
    QLineEdit *Edit15 = nullptr, *Edit16 = nullptr;

    void RangeTyped();  // ComboBox1Change / ComboBox2Change, also for typed text

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void Build();
    void Changed(const std::function<void()>& rule);
    TMainForm& main_;
    Workspace& ws_;
    QPointer<TForm117> colors_;
    MonomerChart chart_;
    bool syncing_ = false;
};

}  // namespace vexel
