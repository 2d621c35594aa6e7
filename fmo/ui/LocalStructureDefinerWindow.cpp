/*
 * Builds the window that defines four local structures by atom, segment or fragment, sets fragment
 * properties and display options, and edits the molecule by atom number. The named controls are
 * bound to the core's control model. A user's action passes through Handle, which runs it as a
 * step of the tools and then calls Sync to show what changed. Closing is refused while a job runs;
 * otherwise it saves the place, sets closed_ and tells the tools. From then on Sync and Handle do
 * nothing, so the core is no longer touched from here.
 */
#include "fmo/ui/LocalStructureDefinerWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/ui/MainForm.h"
#include "app/ui/ToolWindowPlacer.h"
#include "edit/ExecEdit.h"
#include "fmo/LocalStructurePdb.h"
#include "fmo/ui/LocalStructureTools.h"
#include "platform/Text.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

// Editable by default, so that a number can be typed as well as picked from the list.
QComboBox* Combo(QWidget* parent, const std::string& name, bool editable = true) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromStdString(name));
    c->setEditable(editable);
    c->setMinimumWidth(70);
    return c;
}

template <class W>
W* Named(W* w, const std::string& name) {
    w->setObjectName(QString::fromStdString(name));
    return w;
}

}  // namespace

TForm105::TForm105(LocalStructureTools& tools, LocalStructureDefiner& core, QWidget* owner)
    : QWidget(owner, Qt::Window), tools_(tools), core_(core) {
    SetUpFormWindow(this, "Form105", "Local Structure Definer");
    // An accepted close frees the window, so closeEvent must finish everything that needs it
    // before accepting.
    setAttribute(Qt::WA_DeleteOnClose);
    // After closing, the widgets are given no model, which keeps a late event away from the core's
    // controls.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return closed_ ? nullptr : &core_.Controls; },
        [this](const std::function<void(ControlModel&)>& action) { Handle(action); });
    auto bind = [this](const std::string& name, QWidget* w) {
        widgets_->Bind(name, Named(w, name));
        return w;
    };
    auto* root = new QVBoxLayout(this);

    // Define mode.
    auto* modeBox = new QGroupBox(" Define Local Structure ", this);
    modeBox->setObjectName("RadioGroup1");
    auto* modeLayout = new QVBoxLayout(modeBox);
    std::vector<QRadioButton*> modes;
    // BindGroup receives the buttons in this order, so it has to match the order of the model's
    // choices.
    for (const char* caption : {"by Atom Number", "by Partition Analysis Segment", "by FMO Fragment / ELG Unit"}) {
        auto* r = new QRadioButton(caption, modeBox);
        modeLayout->addWidget(r);
        modes.push_back(r);
    }
    widgets_->BindGroup("RadioGroup1", modes, modeBox);
    root->addWidget(modeBox);

    // The ranges of the four local structures.
    auto* ranges = new QGridLayout;
    // Headings with fixed wording are plain labels without a name. Label8 and Label9 are bound and
    // left blank here, because their text belongs to the model.
    ranges->addWidget(new QLabel("From Atom #", this), 0, 1);
    ranges->addWidget(new QLabel("To Atom #", this), 0, 2);
    ranges->addWidget(bind("Label8", new QLabel(this)), 0, 3);
    ranges->addWidget(bind("Label9", new QLabel(this)), 0, 4);
    static const char* const colours[4] = {"red", "lime", "yellow", "fuchsia"};
    // n counts from 1 because it is also the grid row, with the headings in row 0, and the number
    // given to the name helpers. The colours count from 0, so structure 1 is red and structure 4
    // fuchsia.
    for (int n = 1; n <= 4; ++n) {
        auto* tag = new QLabel(QString("[ %1 ]").arg(n), this);
        tag->setStyleSheet(QString("QLabel { background: %1; }").arg(colours[n - 1]));
        ranges->addWidget(tag, n, 0);
        // The helper is called twice for each box, once for the object name and once for the
        // binding; both must yield the same name.
        ranges->addWidget(bind(AtomFromBox(n), Combo(this, AtomFromBox(n))), n, 1);
        ranges->addWidget(bind(AtomToBox(n), Combo(this, AtomToBox(n))), n, 2);
        ranges->addWidget(bind(FragFromBox(n), Combo(this, FragFromBox(n))), n, 3);
        ranges->addWidget(bind(FragToBox(n), Combo(this, FragToBox(n))), n, 4);
        ranges->addWidget(bind(SyncBox(n), new QCheckBox(this)), n, 5);
    }
    root->addLayout(ranges);

    // Fragment properties.
    auto* props = new QGridLayout;
    props->addWidget(new QLabel("Estimated Fragment Charge", this), 0, 0);
    props->addWidget(bind("Edit1", new QLineEdit(this)), 0, 1);
    props->addWidget(bind("Button1", new QPushButton(this)), 0, 2);
    props->addWidget(bind("Label13", new QLabel(this)), 1, 0);
    auto* name = new QLineEdit(this);
    name->setToolTip("Up to 8 characters long");
    props->addWidget(bind("Edit2", name), 1, 1);
    props->addWidget(bind("Button2", new QPushButton(this)), 1, 2);
    props->addWidget(new QLabel("Fragment Layer ( 1: Low, 2: High )", this), 2, 0);
    props->addWidget(bind("Edit7", new QLineEdit(this)), 2, 1);
    props->addWidget(bind("Button6", new QPushButton(this)), 2, 2);
    props->addWidget(new QLabel("Fragment Subsystem in SA (1, 2, etc )", this), 3, 0);
    props->addWidget(bind("Edit12", new QLineEdit(this)), 3, 1);
    props->addWidget(bind("Button4", new QPushButton(this)), 3, 2);
    root->addLayout(props);

    // FMO / FDD.
    auto* fdd = new QGroupBox(" FMO / FDD ", this);
    auto* fddLayout = new QGridLayout(fdd);
    fddLayout->addWidget(new QLabel("Active Fragment ( 1: Active, 0:Frozen )", fdd), 0, 0);
    fddLayout->addWidget(bind("Edit9", new QLineEdit(fdd)), 0, 1);
    fddLayout->addWidget(bind("Button8", new QPushButton(fdd)), 0, 2);
    fddLayout->addWidget(bind("Button9", new QPushButton(fdd)), 1, 0, 1, 3);
    fddLayout->addWidget(new QLabel("Min Dist.", fdd), 2, 0);
    fddLayout->addWidget(bind("ScrollBar2", new QScrollBar(Qt::Horizontal, fdd)), 2, 1);
    fddLayout->addWidget(bind("Edit10", new QLineEdit(fdd)), 2, 2);
    fddLayout->addWidget(new QLabel("Max Dist.", fdd), 3, 0);
    fddLayout->addWidget(bind("ScrollBar3", new QScrollBar(Qt::Horizontal, fdd)), 3, 1);
    fddLayout->addWidget(bind("Edit11", new QLineEdit(fdd)), 3, 2);
    fddLayout->addWidget(bind("Button10", new QPushButton(fdd)), 4, 0, 1, 3);
    fddLayout->addWidget(bind("CheckBox13", new QCheckBox(fdd)), 5, 0);
    fddLayout->addWidget(bind("CheckBox14", new QCheckBox(fdd)), 5, 1, 1, 2);
    root->addWidget(fdd);
    root->addWidget(bind("CheckBox15", new QCheckBox(this)));

    // Display options.
    auto* display = new QGridLayout;
    int row = 0;
    // Listed in the order shown, not by number. The seven boxes take rows 0 to 6; after that the
    // last widget of a row advances the counter, which puts the alpha value on row 7, the
    // shrinkage factor on row 8 and CheckBox11 with its list on row 9.
    for (const char* box : {"CheckBox1", "CheckBox3", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox7", "CheckBox12"})
        display->addWidget(bind(box, new QCheckBox(this)), row++, 0, 1, 2);
    display->addWidget(new QLabel("Alpha Value", this), row, 0);
    auto* alpha = new QScrollBar(Qt::Horizontal, this);
    display->addWidget(bind("ScrollBar1", alpha), row, 1);
    display->addWidget(bind("Edit8", new QLineEdit(this)), row++, 2);
    display->addWidget(new QLabel("Bond Shrinkage Factor", this), row, 0);
    display->addWidget(bind("ComboBox17", Combo(this, "ComboBox17")), row++, 1);
    display->addWidget(bind("CheckBox11", new QCheckBox(this)), row, 0);
    display->addWidget(bind("ComboBox20", Combo(this, "ComboBox20")), row++, 1);
    root->addLayout(display);

    // Edit and measure by atom number.
    auto* editBox = new QGroupBox(" Edit and Measure Molecule ", this);
    auto* editLayout = new QGridLayout(editBox);
    editLayout->addWidget(bind("Label18", new QLabel(editBox)), 0, 0, 1, 5);
    // Edit3 to Edit6 stand for atoms 1 to 4, one per column, with Button3 in the fifth.
    // Button3Click reads them in the same order.
    const char* atoms[4] = {"Edit3", "Edit4", "Edit5", "Edit6"};
    for (int k = 0; k < 4; ++k) {
        editLayout->addWidget(new QLabel(QString("Atom%1").arg(k + 1), editBox), 1, k);
        editLayout->addWidget(bind(atoms[k], new QLineEdit(editBox)), 2, k);
    }
    editLayout->addWidget(bind("Button3", new QPushButton(editBox)), 2, 4);
    editLayout->addWidget(new QLabel("--- Editable only when local structures are defined by atom number. ---", editBox),
                          3, 0, 1, 5);
    root->addWidget(editBox);
    root->addWidget(bind("Button7", new QPushButton(this)));

    // The rows close together, so that the whole definer, "Save LS as PDB" at its foot, fits a
    // screen 1024 pixels tall.
    root->setContentsMargins(6, 4, 6, 4);
    // The search is recursive and also finds the layouts inside the group boxes. It must come
    // after the last addLayout, since a layout without a parent would be missed. The root gets the
    // spacing too but keeps the margins set just above.
    for (QLayout* l : findChildren<QLayout*>()) {
        if (auto* grid = qobject_cast<QGridLayout*>(l)) grid->setVerticalSpacing(1);
        else l->setSpacing(2);
        if (l != root) l->setContentsMargins(6, 2, 6, 2);
    }

    // These handlers are stored in the core's model yet capture this window, so they must not be
    // run once it is gone.
    core_.Controls.OnClick("Button3", [this] { Button3Click(); });
    core_.Controls.OnClick("Button7", [this] { SaveLocalStructuresAsPdb(core_); });
    core_.Controls.OnClick("CheckBox12", [this] { CheckBox12Click(core_, tools_.ws().settings); });
    // Viewer 1 reads these two boxes as it draws.
    core_.Controls.OnClick("CheckBox13", [this] { tools_.FormPaint(); });
    core_.Controls.OnClick("CheckBox14", [this] { tools_.FormPaint(); });
    Sync();
}

void TForm105::Sync() {
    if (!closed_) widgets_->Sync();
}

void TForm105::Handle(const std::function<void(ControlModel&)>& action) {
    if (closed_) return;
    // The action may change other controls besides the one used, hence the full Sync after the
    // step.
    tools_.RunStep([&] { action(core_.Controls); });
    Sync();
}

// Runs the edit on the four atom boxes. The hooks let it reset the range boxes and refresh the
// local structures, and the repaint comes last, when both molecule and controls are settled.
void TForm105::Button3Click() {
    ControlModel& m = core_.Controls;
    Workspace& ws = tools_.ws();
    // Off while the edit runs, so that it cannot be started a second time before it has ended.
    m.SetEnabled("Button3", false);
    // Copied before the edit, so the check further down judges what was typed and not what the
    // hooks may have left in the boxes.
    const std::array<std::string, 4> boxes{m.Text("Edit3"), m.Text("Edit4"), m.Text("Edit5"), m.Text("Edit6")};
    Form105Hooks hooks{[this] { ResetComboBox1_8(core_); }, [this] { tools_.RefreshLSV(); }};
    EditContext ctx = ws.EditCtx();
    Form105Execute(ctx, boxes, hooks);
    m.SetEnabled("Button3", true);
    // A box that held no number keeps its text for the user to mend; otherwise they empty.
    bool numbers = true;
    for (const std::string& b : boxes) {
        int32_t v = 0;
        // A blank box counts as valid, and the parsed value itself is not used. With "12", "",
        // "7", "" all four are emptied; with "12", "x", "", "" all four keep their text, the valid
        // 12 included.
        numbers = numbers && (Trim(b).empty() || TryStrToInt(Trim(b), v));
    }
    if (numbers)
        for (const char* e : {"Edit3", "Edit4", "Edit5", "Edit6"}) m.SetText(e, "");
    tools_.FormPaint();
}

void TForm105::closeEvent(QCloseEvent* e) {
    // A fragment job reads the definer when it ends: the window stays until it has.
    if (!closed_ && tools_.JobRunning()) {
        e->ignore();
        return;
    }
    // A second close event skips this block, so the place is written and the tools are told only
    // once.
    if (!closed_) {
        Workspace& ws = tools_.ws();
        try {
            if (ws.ini.MultiDispIni) {
                const QRect frame = FramePlace(this);
                ws.ini.MultiDispIni->WriteInteger("LSDefiner", "LSDefiner_T", frame.y());
                ws.ini.MultiDispIni->WriteInteger("LSDefiner", "LSDefiner_L", frame.x());
            }
        } catch (const std::exception&) {
            // A read-only file keeps the old position; the window still closes.
        }
        // Set before the tools are told, so that a Sync or an action arriving during that call
        // already finds the window closed.
        closed_ = true;
        tools_.DefinerClosed();
    }
    e->accept();
}

}  // namespace vexel
