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
#include "fmo/ui/OutputDifferenceWindow.h"
#include "results/ElgUnitReader.h"

namespace vexel {

namespace {

class FmoOutputWindows : public QObject {
public:
    explicit FmoOutputWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm120> Form120;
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

// The charts and maps are not in this build: the results stay in the result set, and a chart
// the reader opened counts as closed at once, so that the menu items come back.
void AfterRead(TMainForm& form) {
    Workspace& ws = form.workspace();
    FmoReaderContext c = ws.FmoReaderCtx();
    const std::pair<bool, FmoChart> charts[] = {{ws.fmoResults.Form110IsOpen, FmoChart::Pieda},
                                                {ws.fmoResults.Form142IsOpen, FmoChart::Monomer},
                                                {ws.fmoResults.Form159IsOpen, FmoChart::Partition},
                                                {ws.fmoResults.Form175IsOpen, FmoChart::Fluctuation}};
    for (const auto& [open, chart] : charts)
        if (open) ChartClosed(c, chart);
    ws.menuItems["LoadFMOoutputout1"].Enabled = ws.fmoResultWindows.LoadFMOoutputout1Enabled;
    ws.menuItems["MakeFMODifferenceFile1"].Enabled = ws.fmoResultWindows.MakeFMODifferenceFile1Enabled;
    form.MenuChanged();
}

}  // namespace

void BindFmoOutputCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto* windows = new FmoOutputWindows(&form);
    ws.fmoResultWindows.Show = [&ws](FmoChart chart) {
        ws.log.Add(std::string("*** The ") + ChartTitle(chart) + " is not available in this build yet; "
                   "the results are kept. ***");
    };
    ws.results.hooks.FmoOutputMarkers = &FmoMarkers();
    ws.results.hooks.LoadGamessOutput4FMO = [&form, &ws] {
        FmoReaderContext c = ws.FmoReaderCtx();
        LoadGamessOutput4FMO(c);
        AfterRead(form);
    };
    ws.results.hooks.ParseGamessOutput4ELGUnit = [&ws] {
        ResultsContext rc = ws.ResultsCtx();
        ParseGamessOutput4ELGUnit(rc, ws.elgUnits);
    };
    form.Bind("LoadFMOoutputout1", [&form, &ws] {
        form.RunStep([&] {
            FmoReaderContext c = ws.FmoReaderCtx();
            LoadFMOoutputout1Click(c);
        });
        AfterRead(form);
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
        auto* w = new TForm120(ws, [&form](const std::function<void()>& step) {
            form.RunStep(step);
            AfterRead(form);
        }, &form);
        windows->Form120 = w;
        w->show();
        AfterRead(form);
    });
}

}  // namespace vexel
