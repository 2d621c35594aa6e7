#pragma once
// The windows the PIEDA chart owns besides itself: the 2-D map (Form118), its levels editor
// (Form126) and its partially extracted map (Form127). This object holds their state (the
// core's PiedaMap, LevelsEditor and ExtractedMap) and joins them: a change on any of them
// updates the others and asks each one to repaint what it shows.
#include <QObject>
#include <QPointer>

#include "fmo/ui/ColumnChartColorDialog.h"

#include "fmo/LevelsEditor.h"
#include "fmo/PiedaMap.h"

namespace vexel {

class TForm110;
class TForm117;
class TForm118;
class TForm126;
class TForm127;
class TMainForm;
struct Workspace;

class PiedaMapFamily : public QObject {
public:
    // Creates the three windows hidden, with the chart as their owner, as the reader does after
    // a load: the map reads "FMO2DMap.ini" and the reference colour, the editor and the
    // extracted map take their places from "WinPos.ini".
    PiedaMapFamily(TForm110& chart, TMainForm& main, TForm117* colors);
    // The windows go first: their destroy handlers write their places from this state.
    ~PiedaMapFamily() override;

    PiedaMap map;
    LevelsEditor editor;
    ExtractedMap extracted;
    int editedSlot = -1;

    PiedaChart& chart();
    Workspace& ws() { return ws_; }
    TMainForm& main() { return main_; }
    TForm117* colors() { return colors_; }
    TForm110& chartWindow() { return chart_; }

    // ---- Called by the chart ----
    void ChartChanged();       // after every change of the chart's state
    void TermChecked();        // a term box became checked: the map's boxes are cleared
    void ShowMap(bool shown);  // "2D Map"

    // ---- Called by the family's windows ----
    // A rule of the map ran: the editor follows the quantity, the windows mirror the state.
    void MapChanged();
    // A level changed in the editor: the maps repaint.
    void LevelsChanged();
    // The map asked for the 3-D view: one redraw queued, however many paints asked.
    void QueueViewUpdate();

    QPointer<TForm118> Form118;
    QPointer<TForm126> Form126;
    QPointer<TForm127> Form127;

private:
    TForm110& chart_;
    TMainForm& main_;
    Workspace& ws_;
    QPointer<TForm117> colors_;
    int lastRef_ = -1, lastCursor_ = -1, lastFrom_ = -1, lastTo_ = -1;
    bool viewQueued_ = false;
};

}  // namespace vexel
