#pragma once
// "2D Map of FMO Fragment Interaction" (Form118): the map of every fragment pair of the chart's
// range, its legend and controls. The map is a canvas in a scroll area that paints only the
// cells exposed; the state and rules are the core's PiedaMap, held by the family.
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace vexel {

class PiedaMapFamily;

class TForm118 : public QWidget {
    Q_OBJECT
public:
    TForm118(PiedaMapFamily& family, QWidget* owner);
    ~TForm118() override;

    void Sync();           // mirrors the state into the controls, repaints the canvas
    void PaintBox1MouseDown(int x, int y);
    void PanelClick(int level);  // 0 .. 12: Over Level +5 .. Under Level -5

    QWidget* PaintBox1 = nullptr;  // the canvas, CW x CW
    QScrollArea* ScrollBox = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label10 = nullptr, *Label17 = nullptr;
    std::array<QLabel*, 13> LegendLabel{};   // Label18, 19, 20, 21, 22, 29, 23, 30, 24 .. 28
    std::array<QPushButton*, 13> LevelPanel{};  // Panel13, Panel1 .. Panel5, Panel11, Panel6 .. Panel10, Panel14
    QWidget *Panel12 = nullptr, *Panel15 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr, *ScrollBar6 = nullptr, *ScrollBar7 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit12 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
              *CheckBox9 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void Build();
    void Changed(const std::function<void()>& rule);
    void ColouredModelClick(bool checked);
    PiedaMapFamily& family_;
    bool syncing_ = false;
};

}  // namespace vexel
