#include "fmo/ui/PiedaMapFamily.h"

#include <QCheckBox>
#include <QTimer>

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "fmo/FmoChartColors.h"
#include "fmo/ui/ExtractedMapWindow.h"
#include "fmo/ui/LevelsEditorWindow.h"
#include "fmo/ui/PiedaChartWindow.h"
#include "fmo/ui/PiedaMapWindow.h"

namespace vexel {

PiedaMapFamily::PiedaMapFamily(TForm110& chart, TMainForm& main, TForm117* colors)
    : QObject(&chart), chart_(chart), main_(main), ws_(main.workspace()), colors_(colors) {
    // The map's start-up: the reference colour and the whole level table, read afresh.
    if (ws_.ini.FMOColumnChartIni) LoadMapColors(*ws_.ini.FMOColumnChartIni, ws_.fmoChartColors);
    if (ws_.ini.FMO2DMapIni) ReadLevelTable(*ws_.ini.FMO2DMapIni, LevelsFamily::Pieda, ws_.fmoLevels);
    PiedaMapCreate(map, chart.chart(), ws_.fmoChartColors);
    ExtractedMapCreate(extracted, chart.chart().Count());
    SetLevelValues(editor, ws_.fmoLevels, kLvTot);
    editedSlot = EditorFollowsChoice(editor, ws_.fmoLevels, map, chart.chart(), kLvTot);
    Form118 = new TForm118(*this, &chart);
    Form126 = new TForm126(ws_, editor, LevelsEditorFamily{}, [this] { return EditedLevelSlot(this->chart(), map.Boxes); },
                           [this] { LevelsChanged(); }, &chart);
    Form127 = new TForm127(*this, &chart);
    lastRef_ = chart.chart().RefFrag, lastCursor_ = chart.chart().Cursor;
    lastFrom_ = chart.chart().FromF, lastTo_ = chart.chart().ToF;
}

PiedaMapFamily::~PiedaMapFamily() {
    delete Form127.data();
    delete Form126.data();
    delete Form118.data();
}

PiedaChart& PiedaMapFamily::chart() { return chart_.chart(); }

void PiedaMapFamily::ChartChanged() {
    const PiedaChart& c = chart();
    if (c.FromF != lastFrom_ || c.ToF != lastTo_) {
        FollowChartRange(map, c);
        lastFrom_ = c.FromF, lastTo_ = c.ToF;
    }
    // The chart's sliders write the map's row and column only when they moved.
    if (c.RefFrag != lastRef_ || c.Cursor != lastCursor_) {
        FollowChartSliders(map, c);
        lastRef_ = c.RefFrag, lastCursor_ = c.Cursor;
    }
    editedSlot = EditorFollowsChoice(editor, ws_.fmoLevels, map, c, editedSlot);
    if (Form118) Form118->Sync();
    if (Form126) Form126->Sync();
    if (Form127 && Form127->isVisible()) Form127->Sync();
}

void PiedaMapFamily::TermChecked() { ChartTermChecked(map, chart()); }

void PiedaMapFamily::ShowMap(bool shown) {
    if (!Form118) return;
    if (!shown) {
        Form118->close();
        return;
    }
    // Showing the map brings the stored reference colour back into its sliders.
    map.Reference = {map.rf_R, map.rf_G, map.rf_B};
    Form118->show();
    Form118->raise();
    Form118->Sync();
}

void PiedaMapFamily::MapChanged() {
    // A map box may have cleared the chart's charge transfer: the chart shows it, and its Sync
    // brings every window of the family up to date.
    chart_.Sync();
}

void PiedaMapFamily::LevelsChanged() {
    if (Form118) Form118->Sync();
    if (Form127 && Form127->isVisible()) Form127->Sync();
}

void PiedaMapFamily::QueueViewUpdate() {
    if (viewQueued_) return;
    viewQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        viewQueued_ = false;
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
}

}  // namespace vexel
