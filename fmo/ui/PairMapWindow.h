#pragma once
// "2D Map of FMO Partition Analysis" (Form160) and "2D Map of FMO Fluctuation Analysis"
// (Form176): one window class for both families, on the PIEDA map's state, classifier, cell
// renderer and coloured model; it also holds the family's levels editor (Form161 / Form177, the
// one editor window class configured by family).
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

#include "fmo/LevelsEditor.h"
#include "fmo/PairFamily.h"
#include "fmo/PiedaMap.h"
#include "fmo/ui/MapControls.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace vexel {

class PairChartWindow;
class TForm117;
class TForm126;
class TForm127;
class TMainForm;
struct Workspace;

class PairMapWindow : public QWidget, public MapControls {
    Q_OBJECT
public:
    PairMapWindow(PairChartWindow& chart, TMainForm& main, TForm117* colors);
    ~PairMapWindow() override;

    PiedaMap map;
    LevelsEditor editor;
    ExtractedMap extracted;
    int editedSlot = -1;

    PairFamilyChart& chart();
    Workspace& ws() { return ws_; }
    TForm126* levelsEditor();
    TForm127* extractedMap();
    // The quantity and classifier of the current boxes, as the paint uses them.
    MapQuantity Quantity();
    MapSource Source(const MapQuantity& q);

    // ---- Called by the chart ----
    void ChartChanged();
    void TermChecked();  // a chart term became checked: "Interfragment Distance" is cleared
    void ShowMap(bool shown);

    void Sync();
    void PickAt(int x, int y);
    void SetDistance(bool on);
    void SetPredefined(bool on);
    void SetColouredModel(bool on);
    void QueueViewUpdate();

    QWidget* PaintBox1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void Build();
    void Changed(const std::function<void()>& rule);
    PairChartWindow& chart_;
    TMainForm& main_;
    Workspace& ws_;
    QPointer<TForm117> colors_;
    QPointer<TForm126> Form161_;
    QPointer<TForm127> Form162_;  // the partially extracted map (Form162 / Form178)
    // The level panels keep the colours the map was created with: the colour dialog recolours
    // the PIEDA map's panels only, while the cells take a new colour at their next paint.
    std::array<int, 13> panelColours_{};
    bool syncing_ = false, viewQueued_ = false;
    int lastCursor_ = -1;
};

}  // namespace vexel
