// The FMO menu's result commands: "Load GAMESS/FMO Output", "Make FMO Output Difference" and
// "Save PIEDA in Gamess Output Format", and the GAMESS output loader's hand-over of FMO and
// elongation outputs.
#include <QObject>
#include <QPointer>

#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "fmo/FmoOutputDifference.h"
#include "fmo/FmoOutputStages.h"
#include "fmo/PiedaWriter.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "fmo/ui/MonomerChartWindow.h"
#include "fmo/ui/OutputDifferenceWindow.h"
#include "fmo/ui/PairChartWindow.h"
#include "fmo/ui/PiedaChartWindow.h"
#include "model/PendingLoad.h"
#include "results/ElgUnitReader.h"

namespace vexel {

namespace {

class FmoOutputWindows : public QObject {
public:
    explicit FmoOutputWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm120> Form120;
    QPointer<TForm110> Form110;
    QPointer<TForm117> Form117;
    QPointer<PairChartWindow> Form159, Form175;
    QPointer<TForm142> Form142;                  // the monomer solvation chart  // the partition- and fluctuation-analysis charts
};

const char* ChartTitle(FmoChart chart) {
    switch (chart) {
        case FmoChart::Pieda: return "PIEDA chart";
        case FmoChart::Monomer: return "monomer solvation chart";
        case FmoChart::Partition: return "partition-analysis chart";
        case FmoChart::Fluctuation: return "fluctuation-analysis chart";
    }
    return "chart";
}

// After a read: a chart the reader marked open but that did not open (it had nothing to show)
// counts as closed at once, so that the menu items come back; the PIEDA chart takes what the
// reader's later stages decided.
void AfterRead(TMainForm& form, FmoOutputWindows& windows) {
    Workspace& ws = form.workspace();
    FmoReaderContext c = ws.FmoReaderCtx();
    if (ws.fmoResults.Form142IsOpen && !windows.Form142) ChartClosed(c, FmoChart::Monomer);
    if (ws.fmoResults.Form159IsOpen && !windows.Form159) ChartClosed(c, FmoChart::Partition);
    if (ws.fmoResults.Form175IsOpen && !windows.Form175) ChartClosed(c, FmoChart::Fluctuation);
    if (ws.fmoResults.Form110IsOpen && !windows.Form110) ChartClosed(c, FmoChart::Pieda);
    if (windows.Form110) windows.Form110->Sync();
    ws.menuItems["LoadFMOoutputout1"].Enabled = ws.fmoResultWindows.LoadFMOoutputout1Enabled;
    ws.menuItems["MakeFMODifferenceFile1"].Enabled = ws.fmoResultWindows.MakeFMODifferenceFile1Enabled;
    form.MenuChanged();
}

}  // namespace

void BindFmoOutputCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto* windows = new FmoOutputWindows(&form);
    if (ws.ini.FMOColumnChartIni) LoadFmoChartColors(*ws.ini.FMOColumnChartIni, ws.fmoChartColors);
    windows->Form117 = new TForm117(ws, [windows] {
        if (windows->Form110) windows->Form110->Sync();
        if (windows->Form159) windows->Form159->Sync();
        if (windows->Form175) windows->Form175->Sync();
        if (windows->Form142) windows->Form142->Sync();
    }, &form);
    ws.fmoResultWindows.Show = [&form, &ws, windows](FmoChart chart) {
        if (chart == FmoChart::Partition || chart == FmoChart::Fluctuation) {
            const bool pa = chart == FmoChart::Partition;
            QPointer<PairChartWindow>& slot = pa ? windows->Form159 : windows->Form175;
            if (slot) slot->close();
            const PairFamily& family = pa ? PartitionFamily() : FluctuationFamily();
            // A family of no segment or fragment has nothing to show; its sliders need one.
            if (PairFamilyCount(family.Kind, ws.fmoResults, ws.session.PA_NumSeg) < 1) {
                ws.log.Add(std::string("*** The ") + ChartTitle(chart) + " has no " +
                           (pa ? "segment" : "fragment") + " to show; it is not opened. ***");
                return;
            }
            auto* w = new PairChartWindow(family, form, windows->Form117, &form);
            slot = w;
            w->show();
            return;
        }
        if (chart == FmoChart::Monomer) {
            if (windows->Form142) windows->Form142->close();
            auto* w = new TForm142(form, windows->Form117, &form);
            windows->Form142 = w;
            w->show();
            return;
        }
        if (windows->Form110) windows->Form110->close();
        auto* w = new TForm110(form, windows->Form117, &form);
        windows->Form110 = w;
        w->show();
    };
    ws.fmoResultWindows.Close = [windows](FmoChart chart) {
        if (chart == FmoChart::Pieda && windows->Form110) windows->Form110->close();
        if (chart == FmoChart::Partition && windows->Form159) windows->Form159->close();
        if (chart == FmoChart::Fluctuation && windows->Form175) windows->Form175->close();
        if (chart == FmoChart::Monomer && windows->Form142) windows->Form142->close();
    };
    ws.fmoResultWindows.ResetEnergyTerm = [windows] {
        if (windows->Form110) windows->Form110->ResetEnergyTerm();
    };
    ws.results.hooks.FmoOutputMarkers = &FmoMarkers();
    ws.results.hooks.LoadGamessOutput4FMO = [&form, &ws, windows] {
        FmoReaderContext c = ws.FmoReaderCtx();
        // Joins the load of the GAMESS output road, which closes it: a refused output changed
        // nothing that the windows and the menu show.
        PendingLoad load(c.model());
        LoadGamessOutput4FMO(c);
        if (!load.Refused()) AfterRead(form, *windows);
    };
    ws.results.hooks.ParseGamessOutput4ELGUnit = [&ws] {
        ResultsContext rc = ws.ResultsCtx();
        ParseGamessOutput4ELGUnit(rc, ws.elgUnits);
    };
    form.Bind("LoadFMOoutputout1", [&form, &ws, windows] {
        form.RunStep([&] {
            FmoReaderContext c = ws.FmoReaderCtx();
            LoadFMOoutputout1Click(c);
        });
        AfterRead(form, *windows);
    });
    form.Bind("SavePIEDA1", [&form, &ws] {
        form.RunStep([&] {
            ModelContext ctx = ws.Context();
            SavePIEDA1Click(ctx, ws.fmoResults);
        });
    });
    form.Bind("MakeFMODifferenceFile1", [&form, &ws, windows] {
        if (windows->Form120) {
            windows->Form120->raise();
            return;
        }
        form.RunStep([&] {
            FmoReaderContext c = ws.FmoReaderCtx();
            MakeFMODifferenceFile1Click(c);
        });
        auto* w = new TForm120(ws, [&form, windows](const std::function<void()>& step) {
            form.RunStep(step);
            AfterRead(form, *windows);
        }, &form);
        windows->Form120 = w;
        w->show();
        AfterRead(form, *windows);
    });
}

}  // namespace vexel
