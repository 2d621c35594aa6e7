// "Calculations > TINKER-MM3", "Molecular Box" and the other small tools of the Calculations menu.
#include "app/ui/CommandGroups.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

#include "app/ui/MainForm.h"
#include "jobs/MolecularBox.h"
#include "jobs/TinkerMm3.h"

namespace vexel {

namespace {

// While an outside program runs, the window keeps painting but takes no input, and it cannot
// be closed under the run.
class RunningJob : public QObject {
public:
    explicit RunningJob(QObject* parent) : QObject(parent) {}
    bool Running = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (Running && event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class RunScope {
public:
    explicit RunScope(RunningJob& job) : job_(job) { job_.Running = true; }
    ~RunScope() { job_.Running = false; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    RunningJob& job_;
};

void KeepPainting() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

void BindCalculationCommands(TMainForm& form) {
    auto* job = new RunningJob(&form);
    form.installEventFilter(job);
    Workspace& ws = form.workspace();
    // The SIMOMM input carries the TINKER coordinate lines of the model.
    ws.gamess.MakeMM3Input = [&ws] {
        ModelContext ctx = ws.Context();
        MakeMM3Input(ctx, ws.mm3);
        return ws.mm3.MM3InputLines;
    };
    form.Bind("Tinker1", [&form, &ws, job] {
        if (job->Running) return;
        form.RunModelStep([&ws, job](ModelContext& ctx) {
            const RunScope scope(*job);
            Tinker1Click(ctx, ws.mm3, KeepPainting);
        });
    });
    // The item has toggled its mark when this runs.
    form.Bind("MolecularBox", [&form, &ws] {
        form.RunStep([&ws] {
            if (!ws.menu.MolecularBox.Checked) return;
            KeepPainting();
            const std::optional<MolecularBoxFaces> box =
                MolecularBoxClick(true, ws.mol, ws.settings, ws.log);
            if (box) {
                const MolecularBoxFaces& b = *box;
                double* v = ws.viewState.MolBox;
                v[0] = b.MolBoxMaxX;
                v[1] = b.MolBoxMinX;
                v[2] = b.MolBoxMaxY;
                v[3] = b.MolBoxMinY;
                v[4] = b.MolBoxMaxZ;
                v[5] = b.MolBoxMinZ;
            } else {
                // No extents: no box of an earlier model is drawn either.
                ws.menu.MolecularBox.Checked = false;
            }
            if (ws.view.FormPaint) ws.view.FormPaint();
        });
    });
}

}  // namespace vexel
