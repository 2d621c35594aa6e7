#pragma once
// "Column Chart Color" (Form117): mixes one chart or map colour from three sliders, applies it
// ("Temporarily Apply"), writes every editable colour to "FMOColumnChart.ini" ("Apply and
// Save"), or restores them all ("Cancel"). One instance serves every chart.
#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vexel {

struct Workspace;

class TForm117 : public QWidget {
    Q_OBJECT
public:
    // changed runs after every Apply and Cancel (the charts recolour their panels and repaint).
    TForm117(Workspace& ws, std::function<void()> changed, QWidget* owner);

    // The opening protocol: the caption, the colour being edited, its code; shown modeless.
    void Open(const std::string& caption, const std::string& label, const std::string& code);

    QLabel* Label1 = nullptr;
    QWidget* Panel1 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    std::string curr;

    void Button1Click();
    void Button2Click();

private:
    void Mixed();
    Workspace& ws_;
    std::function<void()> changed_;
};

}  // namespace vexel
