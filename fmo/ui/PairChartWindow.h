#pragma once
// "PA (Partition Analysis)" (Form159) and "FA (Fluctuation Analysis)" (Form175): one window
// class for both pair-chart families, configured by the core's PairFamily. The state and rules
// are the core's PairFamilyChart; the window mirrors them. The chart owns its 2-D map and levels
// editor (PairMapWindow).
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

#include "fmo/PairFamily.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

class TMainForm;
class TForm117;
class PairMapWindow;
struct Workspace;

class PairChartWindow : public QWidget {
    Q_OBJECT
public:
    PairChartWindow(const PairFamily& family, TMainForm& main, TForm117* colors, QWidget* owner);
    ~PairChartWindow() override;

    PairFamilyChart& chart() { return chart_; }
    const PairFamily& family() const { return family_; }
    PairMapWindow* map() { return map_; }
    QImage Grab() const;  // the paint box's picture, rendered off-screen
    void Sync();

    QWidget* PaintBox1 = nullptr;
    std::vector<QCheckBox*> TermBox;   // CheckBox1 ..
    std::vector<QLineEdit*> ValueBox;  // Edit5 ..
    std::vector<QPushButton*> ColorPanel;  // positive, negative of each term
    QCheckBox *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox10 = nullptr, *CheckBox11 = nullptr,
              *CheckBox12 = nullptr, *CheckBox13 = nullptr, *CheckBox14 = nullptr, *CheckBox16 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr, *ScrollBar6 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

    void PaintBox1MouseDown(int x);
    void Button1Click();  // "Save As Graphics"
    void Button3Click();  // "Save As PDB" (FA only: once a term box is checked, when the pair table fits)
    void PanelClick(int term, bool positive);
    // Called by the map: the family's quantity or levels changed.
    void MapChanged();

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void Build();
    void Changed(const std::function<void()>& rule);
    void SyncViewers(int viewer, int number);
    bool PdbEnabled() const;
    bool SlidersDriveViewers() const;

    const PairFamily& family_;
    TMainForm& main_;
    Workspace& ws_;
    QPointer<TForm117> colors_;
    PairFamilyChart chart_;
    bool syncing_ = false;
    PairMapWindow* map_ = nullptr;
};

}  // namespace vexel
