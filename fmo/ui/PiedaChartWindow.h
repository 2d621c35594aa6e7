#pragma once
// "PIEDA (Pair Interaction Energy Decomposition Analysis)" (Form110): the column chart of one
// reference fragment's pair interactions, its controls, "Save As Graphics" and "Save As PDB".
// The state and rules are the core's PiedaChart; this window mirrors them.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

#include "fmo/PiedaChart.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

class PiedaMapFamily;
class TMainForm;
class TForm117;
struct Workspace;

class TForm110 : public QWidget {
    Q_OBJECT
public:
    TForm110(TMainForm& main, TForm117* colors, QWidget* owner);
    ~TForm110() override;

    PiedaChart& chart() { return chart_; }
    // The 2-D map, its levels editor and its partially extracted map.
    PiedaMapFamily* family() { return family_; }
    // The paint box's picture, rendered off-screen.
    QImage Grab() const;
    // The reader's later stages: the auxiliary polarization, "Save As PDB" enabled.
    void ResetEnergyTerm();
    void Sync();  // mirrors the state into the controls and repaints

    QWidget* PaintBox1 = nullptr;
    std::array<QCheckBox*, kPiedaTerms> TermBox{};  // CheckBox1 .. CheckBox5, 15, 17, 19, 9
    std::array<QLineEdit*, kPiedaTerms> ValueBox{};  // Edit5 .. Edit9, 17, 18, 19, 12
    std::array<QLabel*, kPiedaTerms> TermLabel{};
    std::array<QPushButton*, 2 * kPiedaTerms> ColorPanel{};  // positive, negative of each term
    QCheckBox *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox10 = nullptr,
              *CheckBox11 = nullptr, *CheckBox12 = nullptr, *CheckBox13 = nullptr, *CheckBox14 = nullptr,
              *CheckBox16 = nullptr, *CheckBox18 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr, *ScrollBar6 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

    void PaintBox1MouseDown(int x);
    void Button1Click();  // "Save As Graphics"
    void Button3Click();  // "Save As PDB"
    void PanelClick(int term, bool positive);

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void Build();
    void WritePlace();
    void LoadPatterns();
    void Changed(const std::function<void()>& rule);
    void SyncViewers(int viewer, int fragment);

    TMainForm& main_;
    Workspace& ws_;
    QPointer<TForm117> colors_;
    PiedaChart chart_;
    bool syncing_ = false;
    PiedaMapFamily* family_ = nullptr;
};

}  // namespace vexel
