#pragma once
// "2D Map of FMO Fragment Interaction" (Form118): the map of every fragment pair of the chart's
// range, its legend and controls. The map is a canvas in a scroll area that paints only the
// cells exposed; the state and rules are the core's PiedaMap, held by the family.
#include <QWidget>

#include <array>
#include <functional>

#include "fmo/ui/MapControls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace vexel {

class PiedaMapFamily;

class TForm118 : public QWidget, public MapControls {
    Q_OBJECT
public:
    TForm118(PiedaMapFamily& family, QWidget* owner);
    ~TForm118() override;

    void Sync();           // mirrors the state into the controls, repaints the canvas
    void PaintBox1MouseDown(int x, int y);
    void PanelClick(int level);  // 0 .. 12: Over Level +5 .. Under Level -5

    QWidget* PaintBox1 = nullptr;  // the canvas, CW x CW
    QScrollArea* ScrollBox = nullptr;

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
