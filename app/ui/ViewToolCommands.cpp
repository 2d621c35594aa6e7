#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include <string>

#include "app/ViewToolRules.h"
#include "app/ui/AboutBox.h"
#include "app/ui/MainForm.h"
#include "app/ui/PeriodicTableWindows.h"
#include "app/ui/WinePictureWindows.h"
#include "edit/ui/AtomHighlightWindow.h"
#include "edit/ui/BoxDrawer.h"
#include "edit/ui/TetrahedronDrawer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace vexel {

namespace {

// The open windows of this group, owned by the main window. A closed window leaves its pointer
// null, so nothing reads a window that is gone.
class ViewToolWindows : public QObject {
public:
    explicit ViewToolWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm49> Form49;
    QPointer<TForm155> Form155;
    QPointer<TForm165> Form165;
    QPointer<TAboutBox> AboutBox;
    QPointer<TForm148> Form148;
    QPointer<TForm149> Form149;
    QPointer<TForm55> Form55;
    QPointer<TForm134> Form134;
};

// Sets an item's enabled state in the menu model and, for a mirrored item, in its mirror, which
// the menu takes its state from.
void SetItemEnabled(TMainForm& form, const std::string& name, bool enabled) {
    Workspace& ws = form.workspace();
    for (auto& [mirrored, state] : MenuMirrorFields(ws.menu, ws.programMenu, ws.viewState))
        if (mirrored == name) state->Enabled = enabled;
    ws.menuItems[name].Enabled = enabled;
    form.MenuChanged();
}

ToolWindowContext ContextFor(TMainForm& form, const char* item) {
    return ToolWindowContext{form.workspace(), [&form] { form.MenuChanged(); },
                             [&form, item] { SetItemEnabled(form, item, true); }};
}

// The common launcher: create the window owned by the main window, keep it, show it modeless and
// disable the item that opened it until the window closes.
template <class W, class Fill>
void Launch(TMainForm& form, QPointer<W>& slot, const char* item, Fill fill) {
    if (slot) {
        slot->raise();
        slot->activateWindow();
        return;
    }
    form.RunStep([&] {
        W* w = new W(ContextFor(form, item), &form);
        slot = w;
        fill(*w);
        w->show();
        SetItemEnabled(form, item, false);
    });
}

void Redraw(Workspace& ws) {
    if (ws.view.FormPaint) ws.view.FormPaint();
}

void PickOutSpecifiedAtom1Click(TMainForm& form, ViewToolWindows& tools) {
    Workspace& ws = form.workspace();
    Launch(form, tools.Form49, "PickOutSpecifiedAtom1", [&ws](TForm49& w) {
        QStringList items;
        for (const std::string& item : AtomNumberItems(ws.mol.MaxAtmNum)) items << QString::fromStdString(item);
        w.ComboBox1->addItems(items);
        w.ComboBox1->setCurrentIndex(items.isEmpty() ? -1 : 0);
        w.ShowCoordinates();  // atom 1 from the usual set, "%8.3f"
        if (ws.mol.HasInputCoords) {
            w.RadioButton2->setEnabled(true);
            w.CheckBox1->setChecked(true);
            w.RadioButton2->setChecked(true);
        }
        if (ws.session.HasGamessPreciseCoords) w.RadioButton3->setEnabled(true);
        ws.session.HighlightSpecifiedAtoms = true;
    });
    Redraw(ws);
}

}  // namespace

void BindViewToolCommands(TMainForm& form) {
    auto* tools = new ViewToolWindows(&form);
    Workspace& ws = form.workspace();
    // A rebuilt or newly loaded model closes the highlight window.
    ws.session.CloseForm49 = [tools] {
        if (tools->Form49) tools->Form49->close();
    };

    // ---- Tool-window launchers ----
    form.Bind("PickOutSpecifiedAtom1", [&form, tools] { PickOutSpecifiedAtom1Click(form, *tools); });
    form.Bind("TetrahedronDrawer1",
              [&form, tools] { Launch(form, tools->Form155, "TetrahedronDrawer1", [](TForm155&) {}); });
    form.Bind("BoxDrawer1", [&form, tools] { Launch(form, tools->Form165, "BoxDrawer1", [](TForm165&) {}); });

    // ---- Layer switches: the item has toggled its own check mark, which the frame reads ----
    form.Bind("ShowCoordinateAxis1", [&form, &ws] { form.RunStep([&ws] { Redraw(ws); }); });
    form.Bind("ShowGuides1", [&form, &ws] { form.RunStep([&ws] { Redraw(ws); }); });
    form.Bind("ShowDipoleMoment1", [&form, &ws] {
        form.RunStep([&ws] {
            ShowDipoleMoment1Click(ws.menu.ShowDipoleMoment1.Checked, ws.menu.GaussianOutputCoordinate2.Checked,
                                   *ws.prompts, ws.view.FormPaint);
        });
    });

    // ---- Information windows ----
    form.Bind("AboutVexel", [&form, tools] { Launch(form, tools->AboutBox, "AboutVexel", [](TAboutBox&) {}); });
    form.Bind("PronunciationofVexel1", [&form, &ws] { form.RunStep([&ws] { ws.prompts->Message(PronunciationText()); }); });
    form.Bind("WineskinApp1", [&form, tools] { Launch(form, tools->Form148, "WineskinApp1", [](TForm148&) {}); });
    form.Bind("WithWINEonUbuntu1",
              [&form, tools] { Launch(form, tools->Form149, "WithWINEonUbuntu1", [](TForm149&) {}); });
    form.Bind("ShowPeriodicTable1",
              [&form, tools] { Launch(form, tools->Form55, "ShowPeriodicTable1", [](TForm55&) {}); });
    form.Bind("ShowPeriodicTable2",
              [&form, tools] { Launch(form, tools->Form134, "ShowPeriodicTable2", [](TForm134&) {}); });
    // "bySettingSpecifiedAtomstoAxis1" opens a window of the geometry editing tools and is bound there.
}

}  // namespace vexel
