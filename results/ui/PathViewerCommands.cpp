// The path viewers' menu items and hooks. Every new model closes the open path viewers (their
// arrays belong to the model they opened on) except the loads of a viewer's own points.
#include <QTimer>

#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "results/ui/PathViewerWindows.h"

namespace vexel {

// The form is the parent of `windows`, so Qt deletes it with the form. The lambdas stored below
// keep bare pointers to both and must not be run after the form is gone.
void BindPathViewerCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto* windows = new PathViewerWindows(&form);
    // The earlier hook is copied out before it is replaced, and it still runs first. A viewer that
    // loads its own point holds OwnLoads above 0, so that load passes through here without closing
    // the viewer that started it.
    ws.view.CloseLSV = [previous = ws.view.CloseLSV, windows] {
        if (previous) previous();
        if (windows->OwnLoads == 0) windows->CloseAll();
    };
    ws.results.hooks.ClosePathViewers = [windows] {
        if (windows->OwnLoads == 0) windows->CloseAll();
    };

    ws.results.hooks.ShowForm100 = [&form, windows](const OptimizationSummaryPreset& preset) {
        // The old viewers are closed before the new window is stored; done later, CloseAll() would
        // close the new one too.
        windows->CloseAll();
        auto* w = new TForm100(form, *windows, preset);
        windows->Form100 = w;
        w->show();
    };
    ws.results.hooks.CloseForm100 = [windows] {
        if (windows->Form100) windows->Form100->close();
    };
    form.Bind("SummarizeEnergyChangesDuring1", [&form, &ws] {
        form.RunStep([&ws] {
            ResultsContext rc = ws.ResultsCtx();
            SummarizeEnergyChangesDuring1Click(rc, ws.ini.WinPosIni.get());
        });
    });

    form.Bind("IRCDataViewer1", [&form, &ws, windows] {
        windows->CloseAll();
        IrcViewerPreset preset;
        bool opened = false;
        const bool autoZoom = ws.settings.AutoZoom;
        form.RunStep([&] {
            // The first point loads as the later ones do, without re-fitting the zoom.
            ws.settings.AutoZoom = false;
            ResultsContext rc = ws.ResultsCtx();
            opened = OpenIrcViewer(rc, preset);
            // The user's setting comes back in the same step, whether or not the viewer opened, so
            // that one viewer's start does not change later loads.
            ws.settings.AutoZoom = autoZoom;
        });
        if (!opened) return;
        auto* w = new TForm27(form, *windows, preset);
        windows->Form27 = w;
        w->show();
        form.MenuChanged();
    });

    // Both trajectory commands share this body, and the flag picks the data, the window class and
    // the menu item. Viewers already open are closed even when the count then turns out to be 0
    // and no window appears.
    auto trajectory = [&form, &ws, windows](bool gaussian) {
        windows->CloseAll();
        const int count = gaussian ? ws.results.traj.TrajStepCount : ws.results.md.MdStepCount;
        if (count < 1) {
            form.RunStep([&ws] { ws.log.Add("##### The trajectory holds no point to show."); });
            return;
        }
        TTrajectoryViewer* w = nullptr;
        if (gaussian) {
            auto* f = new TForm50(form, *windows);
            windows->Form50 = f;
            w = f;
        } else {
            auto* f = new TForm157(form, *windows);
            windows->Form157 = f;
            int top = 423, left = 121;
            MdViewerPlace(ws.ini.WinPosIni.get(), top, left);
            // move() takes x before y, so left goes first.
            f->move(left, top);
            w = f;
        }
        // The item is disabled after CloseAll(), because an old viewer's closing enables it again.
        // The new window's closeEvent() turns it back on.
        form.RunStep([&ws, gaussian] {
            (gaussian ? ws.menu.ADMPBOMDTrajectoryViewer1 : ws.menu.GamessMDTrajectoryViewer1).Enabled = false;
        });
        w->show();
    };
    form.Bind("ADMPBOMDTrajectoryViewer1", [trajectory] { trajectory(true); });
    form.Bind("GamessMDTrajectoryViewer1", [trajectory] { trajectory(false); });

    form.Bind("PESScanViewer1", [&form, &ws, windows] {
        windows->CloseAll();
        const PesScanPreset preset = MakePesScanPreset(ws.results.gamess.PesEnergyList, ws.session.PesPointCount);
        if (ws.session.PesPointCount < 1) {
            form.RunStep([&ws] { ws.log.Add("##### The PES scan holds no point to show."); });
            return;
        }
        auto* w = new TForm87(form, preset);
        windows->Form87 = w;
        // The TForm87 constructor has already shown point 1 by now, so these flags are cleared
        // after that first point is in place.
        form.RunStep([&ws] {
            ws.menu.PESScanViewer1.Enabled = false;
            ws.session.HasGamessPreciseCoords = false;
            ws.mol.HasInputCoords = false;
        });
        w->show();
    });
}

}  // namespace vexel
