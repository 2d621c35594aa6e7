// "FMO" > "PDB Utilities": the contacting-water windows and the residue sequence viewer;
// "Utilities": the two-molecule and geometric-information loaders; "File" > "Load and Append
// Another Molecule" > "by Drag and Drop"; and the interatomic-distance notice made at start-up.
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QScreen>

#include <string>

#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "biopolymer/ui/ContactWaterWindows.h"
#include "biopolymer/ui/MoleculeLoaderWindows.h"
#include "biopolymer/ui/ResidueSequenceViewer.h"
#include "model/SecondMolecule.h"

namespace vexel {

namespace {

// The open windows, owned by the main window; a closed one leaves its pointer null.
class LoaderWindows : public QObject {
public:
    explicit LoaderWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm131> Form131;
    QPointer<TForm132> Form132;
    QPointer<TForm102> Form102;
    QPointer<TForm111> Form111;
    QPointer<TForm133> Form133;
    QPointer<TForm123> Form123;
};

void SetItemEnabled(TMainForm& form, const std::string& name, bool enabled) {
    form.workspace().menuItems[name].Enabled = enabled;
    form.MenuChanged();
}

LoaderWindowContext ContextFor(TMainForm& form, std::function<void()> closed) {
    return LoaderWindowContext{form.workspace(), [&form](const std::function<void()>& step) { form.RunStep(step); },
                               [&form] { form.MenuChanged(); }, std::move(closed)};
}

// Shows an existing window in front, or makes one with make and shows it.
template <class W, class Make>
void ShowOne(QPointer<W>& slot, Make make) {
    if (slot) {
        slot->raise();
        slot->activateWindow();
        return;
    }
    W* w = make();
    slot = w;
    w->show();
}

void OpenResidueSequenceViewer(TMainForm& form, LoaderWindows* windows) {
    Workspace& ws = form.workspace();
    ShowOne(windows->Form102, [&] {
        auto* w = new TForm102(ContextFor(form,
                                          [&form] {
                                              Workspace& s = form.workspace();
                                              s.menu.HighlightPDBResidue.Enabled = !s.mol.ResSeqPDB.Empty();
                                              SetItemEnabled(form, "HighlightPDBResidue",
                                                             s.menu.HighlightPDBResidue.Enabled);
                                          }),
                               &form);
        w->Fill();
        return w;
    });
    ws.menu.HighlightPDBResidue.Enabled = false;
    SetItemEnabled(form, "HighlightPDBResidue", false);
    if (ws.view.FormPaint) ws.view.FormPaint();
}

void OpenGeometryLoader(TMainForm& form, LoaderWindows* windows, int nf) {
    Workspace& ws = form.workspace();
    if (nf == 2) ws.geometry.TwoFileComparison = true;
    SetItemEnabled(form, "LoadTwoFilesforGeometryComparison1", false);
    SetItemEnabled(form, "LoadOneFileforGeometricInformation1", false);
    ShowOne(windows->Form111, [&] {
        return new TForm111(ContextFor(form,
                                       [&form] {
                                           SetItemEnabled(form, "LoadTwoFilesforGeometryComparison1", true);
                                           SetItemEnabled(form, "LoadOneFileforGeometricInformation1", true);
                                       }),
                            nf, &form);
    });
    ws.geometry.OneFileGeomInfo = nf != 2;
}

void ShowAppendWindow(TMainForm& form, LoaderWindows* windows) {
    ShowOne(windows->Form133, [&] {
        return new TForm133(ContextFor(form,
                                       [&form] {
                                           Workspace& s = form.workspace();
                                           s.menu.Rendezvous.Enabled = s.menu.Rendezvous2.Enabled = true;
                                           form.MenuChanged();
                                       }),
                            &form);
    });
}

}  // namespace

void BindContactAndLoaderCommands(TMainForm& form) {
    auto* windows = new LoaderWindows(&form);
    Workspace& ws = form.workspace();

    form.Bind("FindContactingWater1", [&form, windows] {
        ShowOne(windows->Form131, [&] {
            return new TForm131(ContextFor(form, [&form] { SetItemEnabled(form, "FindContactingWater1", true); }), &form);
        });
        SetItemEnabled(form, "FindContactingWater1", false);
    });
    form.Bind("FindContactingWatersMultiJobMode1", [&form, windows] {
        ShowOne(windows->Form132, [&] {
            return new TForm132(
                ContextFor(form, [&form] { SetItemEnabled(form, "FindContactingWatersMultiJobMode1", true); }), &form);
        });
        SetItemEnabled(form, "FindContactingWatersMultiJobMode1", false);
    });

    form.Bind("HighlightPDBResidue", [&form, windows] { OpenResidueSequenceViewer(form, windows); });
    // The open viewer follows the model once the step that rebuilt it has ended (a load enables
    // the item again after its build, and may pass through an empty model on its way).
    ws.session.ModelRebuilt = [previous = ws.session.ModelRebuilt, windows, &form] {
        if (previous) previous();
        if (!windows->Form102) return;
        QMetaObject::invokeMethod(windows->Form102, [windows, &form] {
            if (!windows->Form102) return;
            windows->Form102->ModelRebuilt();
            if (!windows->Form102 || windows->Form102->isHidden()) return;
            form.workspace().menu.HighlightPDBResidue.Enabled = false;
            SetItemEnabled(form, "HighlightPDBResidue", false);
        }, Qt::QueuedConnection);
    };

    form.Bind("LoadTwoFilesforGeometryComparison1", [&form, windows] { OpenGeometryLoader(form, windows, 2); });
    form.Bind("LoadOneFileforGeometricInformation1", [&form, windows] { OpenGeometryLoader(form, windows, 10); });

    ws.session.ShowForm133 = [&form, windows] { ShowAppendWindow(form, windows); };
    form.Bind("Rendezvous", [&form] { form.RunModelStep(RendezvousClick); });

    // Made now and kept hidden until a load finds a too-close pair. The check of a PDB load runs
    // after the step that asks for the notice, so the notice is shown once the step has ended,
    // by the flag of the check that ran last.
    windows->Form123 = new TForm123(&form);
    auto showIfFound = [windows, &ws] {
        QMetaObject::invokeMethod(
            windows,
            [windows, &ws] {
                TForm123* w = windows->Form123;
                if (!w || !ws.session.SmallDistanceFound) return;
                w->adjustSize();
                if (const QScreen* screen = QGuiApplication::primaryScreen())
                    w->move(screen->availableGeometry().center() - w->rect().center());
                w->show();
                w->raise();
            },
            Qt::QueuedConnection);
    };
    ws.session.SetForm123Atoms = [windows, showIfFound](int first, int second) {
        if (windows->Form123) windows->Form123->SetAtoms(first, second);
        showIfFound();
    };
    ws.session.ShowForm123 = showIfFound;
}

}  // namespace vexel
