#pragma once
// The whole state of the program as a load may change it, taken by value: every struct the
// workspace holds for the model and its results (compared as wholes, through their members, so a
// member added later is compared without anyone naming it), the caption, the menu items, the
// Worksheet and the visible windows with what each of them shows.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel::test {

struct WholeState {
    Molecule mol;
    SessionState session;
    MenuState menu;
    ResultsState results;
    FmoResultSet fmoResults;
    FmoState fmo;
    FmoResultWindows fmoResultWindows;
    ElgUnits elgUnits;
    ViewState viewState;
    EditState edit;
    GeometryState geometry;
    MainMenuModel menuItems;
    std::string caption;
    std::vector<std::string> items;    // every menu item: name, enabled, checked, visible, caption
    std::string worksheet;             // the log's lines
    std::string worksheetShown;        // the lines the Worksheet window shows
    std::vector<std::string> windows;  // every visible top-level window and what it shows

    bool operator==(const WholeState&) const = default;
};

// What a widget shows, as text: its kind and name, and its caption, text, value, check mark or
// items.
inline std::string WidgetShows(const QWidget* w) {
    std::string s = std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() +
                    (w->isEnabled() ? "" : " (disabled)");
    if (const auto* l = qobject_cast<const QLabel*>(w)) s += ": " + l->text().toStdString();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        s += ": " + b->text().toStdString() + (b->isCheckable() ? (b->isChecked() ? " [x]" : " [ ]") : "");
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) s += ": " + e->text().toStdString();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) s += ": " + e->toPlainText().toStdString();
    if (const auto* e = qobject_cast<const QTextEdit*>(w)) s += ": " + e->toPlainText().toStdString();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        s += ": " + c->currentText().toStdString() + " of " + IntToStr(c->count());
    if (const auto* sl = qobject_cast<const QAbstractSlider*>(w))
        s += Format(": %d in %d..%d", sl->value(), sl->minimum(), sl->maximum());
    if (const auto* sp = qobject_cast<const QAbstractSpinBox*>(w)) s += ": " + sp->text().toStdString();
    if (const auto* list = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) s += " | " + list->item(i)->text().toStdString();
    if (const auto* table = qobject_cast<const QTableWidget*>(w))
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem* item = table->item(r, c)) s += " | " + item->text().toStdString();
    return s;
}

// Every visible top-level window with what its visible widgets show; the Worksheet's lines are
// taken apart into worksheetShown, since a refused load adds its refusal there.
inline std::vector<std::string> VisibleWindows(std::string& worksheetShown) {
    std::vector<std::string> windows;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        std::string shows = WidgetShows(top) + " \"" + top->windowTitle().toStdString() + "\"";
        const QPlainTextEdit* memo = top->inherits("vexel::TForm2") ? top->findChild<QPlainTextEdit*>() : nullptr;
        if (memo) worksheetShown = memo->toPlainText().toStdString();
        for (const QWidget* child : top->findChildren<QWidget*>())
            if (child->isVisibleTo(top) && child != memo && !(memo && memo->isAncestorOf(child)))
                shows += "\n  " + WidgetShows(child);
        windows.push_back(std::move(shows));
    }
    return windows;
}

inline WholeState WholeStateOf(TMainForm& form) {
    Workspace& ws = form.workspace();
    WholeState s{ws.mol,     ws.session,         ws.menu,     ws.results,   ws.fmoResults,
                 ws.fmo,     ws.fmoResultWindows, ws.elgUnits, ws.viewState, ws.edit,
                 ws.geometry, ws.menuItems,       form.windowTitle().toStdString(), {}, {}, {}, {}};
    s.worksheet = ws.log.Text();
    s.windows = VisibleWindows(s.worksheetShown);
    for (const QAction* a : form.findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            s.items.push_back(a->objectName().toStdString() + (a->isEnabled() ? " enabled" : " disabled") +
                              (a->isChecked() ? " checked" : "") + (a->isVisible() ? "" : " hidden") + " " +
                              a->text().toStdString());
    return s;
}

// The parts of two states that differ, for the message of a failed comparison.
inline std::string PartsThatDiffer(const WholeState& a, const WholeState& b) {
    std::string parts;
    const auto differs = [&parts](bool same, const char* name) {
        if (!same) parts += std::string(parts.empty() ? "" : ", ") + name;
    };
    differs(a.mol == b.mol, "model");
    differs(a.session == b.session, "session");
    differs(a.menu == b.menu, "menu state");
    differs(a.results == b.results, "result sets");
    differs(a.fmoResults == b.fmoResults, "FMO results");
    differs(a.fmo == b.fmo, "FMO fragmentation");
    differs(a.fmoResultWindows == b.fmoResultWindows, "FMO result windows");
    differs(a.elgUnits == b.elgUnits, "elongation units");
    differs(a.viewState == b.viewState, "view");
    differs(a.edit == b.edit, "edit state");
    differs(a.geometry == b.geometry, "geometry state");
    differs(a.menuItems == b.menuItems, "menu model");
    differs(a.caption == b.caption, "caption");
    differs(a.items == b.items, "menu items");
    differs(a.worksheet == b.worksheet, "Worksheet");
    differs(a.worksheetShown == b.worksheetShown, "Worksheet window");
    differs(a.windows == b.windows, "windows");
    if (!(a.mol == b.mol)) {
        differs(a.mol.CurrentFileName == b.mol.CurrentFileName, "(current file name)");
        differs(a.mol.PdbBuffer == b.mol.PdbBuffer, "(structure text)");
        differs(a.mol.InputX == b.mol.InputX && a.mol.InputY == b.mol.InputY && a.mol.InputZ == b.mol.InputZ,
                "(input coordinates)");
    }
    if (!(a.session == b.session))
        differs(a.session.GaussPreciseX == b.session.GaussPreciseX && a.session.GaussPreciseY == b.session.GaussPreciseY &&
                    a.session.GaussPreciseZ == b.session.GaussPreciseZ && a.session.GamessPreciseX == b.session.GamessPreciseX &&
                    a.session.GamessPreciseY == b.session.GamessPreciseY && a.session.GamessPreciseZ == b.session.GamessPreciseZ,
                "(precise coordinates)");
    if (!(a.results == b.results)) {
        differs(a.results.orbitals == b.results.orbitals, "(orbitals)");
        differs(a.results.vib == b.results.vib, "(normal modes)");
        differs(a.results.gamess == b.results.gamess, "(GAMESS lists)");
        differs(a.results.gaussian == b.results.gaussian, "(Gaussian results)");
        differs(a.results.levels == b.results.levels, "(levels)");
        differs(a.results.nmr == b.results.nmr, "(NMR)");
        differs(a.results.cube == b.results.cube, "(grids)");
    }
    if (!(a.windows == b.windows))
        for (size_t i = 0; i < std::max(a.windows.size(), b.windows.size()); ++i)
            if (i >= a.windows.size() || i >= b.windows.size() || a.windows[i] != b.windows[i]) {
                parts += "\nwindow before: " + (i < a.windows.size() ? a.windows[i].substr(0, 2000) : "(none)");
                parts += "\nwindow after: " + (i < b.windows.size() ? b.windows[i].substr(0, 2000) : "(none)");
                break;
            }
    return parts;
}

}  // namespace vexel::test
