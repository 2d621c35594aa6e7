/*
 * Lets the user align two atoms with an axis and turn a third into a plane, with an AxisPlaneState
 * as the single record of what is chosen and what may be pressed. A user's choice goes from the
 * widget into the state, a rule function updates the state, and Mirror copies the result back to
 * the widgets. Steps that need the model pass through Run, which hands them to the context's
 * RunStep. Opening and closing are a pair: what OpenAxisPlaneWindow switches on in the workspace,
 * closeEvent switches off again.
 */
#include "edit/ui/AxisPlaneWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// NoInsert keeps a typed text from becoming a new item on Enter. The atom lists rely on this,
// since item index 0 must stay atom 1, index 1 atom 2 and so on.
QComboBox* Combo(QWidget* parent, const char* name, bool editable) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QLabel* Label(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The paint hook may be unset, so it is tested before the call.
void Paint(Workspace& ws) {
    if (ws.view.FormPaint) ws.view.FormPaint();
}

}  // namespace

// The widgets are built and connected first, then OpenAxisPlane prepares the state, and the lists,
// Edit1 and the enabled flags are filled from it at the end.
TForm172::TForm172(AxisPlaneWindowContext context, QWidget* owner)
    : QWidget(owner, kFixedToolWindowFlags), ctx_(std::move(context)) {
    SetUpToolWindow(this, "Form172", "Set Specified Atoms to Axis / Plane");
    ComboBox1 = Combo(this, "ComboBox1", true);
    ComboBox2 = Combo(this, "ComboBox2", true);
    ComboBox3 = Combo(this, "ComboBox3", false);
    ComboBox4 = Combo(this, "ComboBox4", true);
    ComboBox5 = Combo(this, "ComboBox5", false);
    for (const std::string& a : AxisItems()) ComboBox3->addItem(Latin1Text(a));
    // Qt selects the first item added to an empty list, so the index is put back to -1 to start
    // with no axis chosen.
    ComboBox3->setCurrentIndex(-1);
    Button1 = new QPushButton("Align atom #1 and #2 along the specified axis ", this);
    Button1->setObjectName("Button1");
    Button4 = new QPushButton("Move Midpoint of #1 and #2 to Origin", this);
    Button4->setObjectName("Button4");
    Button3 = new QPushButton("Rotate", this);
    Button3->setObjectName("Button3");
    Button2 = new QPushButton("Close", this);
    Button2->setObjectName("Button2");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QGridLayout;
    top->addWidget(Label(this, "Label1", "Atom #1"), 0, 0);
    top->addWidget(ComboBox1, 0, 1);
    top->addWidget(Label(this, "Label2", "Atom #2"), 1, 0);
    top->addWidget(ComboBox2, 1, 1);
    top->addWidget(Label(this, "Label3", "Axis"), 2, 0);
    top->addWidget(ComboBox3, 2, 1);
    root->addLayout(top);
    root->addWidget(Label(this, "Label7", "( X-axis : Yellow,  Y-axis : Red,  Z-axis : Lime )"));
    root->addWidget(Button1);
    root->addWidget(Button4);
    root->addWidget(Label(this, "Label8",
                          "Optionally the whole molecule can be rotated around the axis\nso that atom #3 is placed in "
                          "the specified plane."));
    auto* plane = new QGridLayout;
    plane->addWidget(Label(this, "Label5", "Atom #3"), 0, 0);
    plane->addWidget(ComboBox4, 0, 1);
    plane->addWidget(Label(this, "Label6", "Plane"), 1, 0);
    plane->addWidget(ComboBox5, 1, 1);
    root->addLayout(plane);
    root->addWidget(Button3);
    root->addWidget(Label(this, "Label4", "Base Name of Output ( .xyz file )"));
    root->addWidget(Edit1);
    root->addWidget(Button2);

    // The user's own choices run the rules (a list set from code runs nothing).
    connect(ComboBox1, &QComboBox::activated, this, [this] { AtomChosen(1, ComboBox1); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { AtomChosen(2, ComboBox2); });
    connect(ComboBox4, &QComboBox::activated, this, [this] { AtomChosen(3, ComboBox4); });
    // An axis or plane choice changes nothing but the state, so it calls its rule directly and
    // mirrors the result, without a model context or a RunStep.
    connect(ComboBox3, &QComboBox::activated, this, [this](int index) {
        state_.ComboBox3Index = index;
        AxisPlaneAxisChanged(state_);
        Mirror();
    });
    connect(ComboBox5, &QComboBox::activated, this, [this](int index) {
        state_.ComboBox5Index = index;
        AxisPlanePlaneChanged(state_);
        Mirror();
    });
    // textEdited fires for the user's typing but not for setText, so filling Edit1 from the state
    // does not write back into it.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) { state_.Edit1 = text.toStdString(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Paint(ctx_.ws);
        close();
    });

    Workspace& ws = ctx_.ws;
    // This must come before Edit1 and Mirror below, which both read the state it prepares.
    OpenAxisPlane(ws.Context(), state_);
    for (int32_t n = 1; n <= ws.mol.MaxAtmNum; ++n)
        for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox4}) box->addItem(QString::number(n));
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox4}) box->setCurrentIndex(-1);
    Edit1->setText(QString::fromStdString(state_.Edit1));
    Mirror();
}

// The number counts atoms, not combo boxes: atom #3 is chosen in ComboBox4, because ComboBox3
// holds the axis. Text and index are both read before the step starts, and the rule gets the text
// as well because a typed entry need not match the index.
void TForm172::AtomChosen(int which, QComboBox* box) {
    const std::string text = box->currentText().toStdString();
    const int index = box->currentIndex();
    Run([&](ModelContext& ctx) {
        if (which == 1) state_.ComboBox1Index = index;
        if (which == 2) state_.ComboBox2Index = index;
        if (which == 3) state_.ComboBox4Index = index;
        AxisPlaneAtomChanged(ctx, state_, which, text);
    });
}

// Carries out one model step for the atom lists and the three action buttons. The lambdas capture
// locals by reference, so they must have finished when RunToEnd returns; the state is mirrored
// after that, when the step's changes are in it.
void TForm172::Run(const std::function<void(ModelContext&)>& step) {
    Workspace& ws = ctx_.ws;
    state_.Edit1 = Edit1->text().toStdString();
    RunToEnd(ctx_.RunStep, [&] {
        ModelContext ctx = ws.Context();
        step(ctx);
    });
    Mirror();
}

void TForm172::Button1Click() { Run([this](ModelContext& ctx) { AlignAlongAxis(ctx, state_); }); }
void TForm172::Button3Click() { Run([this](ModelContext& ctx) { RotateIntoPlane(ctx, state_); }); }
void TForm172::Button4Click() { Run([this](ModelContext& ctx) { MidpointToOrigin(ctx, state_); }); }

// Copies one way, from state to widgets. It sends no activated signal, so the rules do not run
// again from here.
void TForm172::Mirror() {
    ComboBox4->setEnabled(state_.ComboBox4Enabled);
    ComboBox5->setEnabled(state_.ComboBox5Enabled);
    Button1->setEnabled(state_.Button1Enabled);
    Button3->setEnabled(state_.Button3Enabled);
    Button4->setEnabled(state_.Button4Enabled);
    QStringList planes;
    for (const std::string& p : state_.ComboBox5Items) planes << Latin1Text(p);
    QStringList shown;
    for (int i = 0; i < ComboBox5->count(); ++i) shown << ComboBox5->itemText(i);
    // The plane list is rebuilt just when its texts differ. Clearing it also drops the selection,
    // which is why the index is set afterwards in either case.
    if (planes != shown) {
        ComboBox5->clear();
        ComboBox5->addItems(planes);
    }
    ComboBox5->setCurrentIndex(state_.ComboBox5Index);
    // Setting -1 also empties the edit field. An index of 0 or more is not pushed, so what the
    // user typed or chose stays as it is.
    if (state_.ComboBox4Index < 0) ComboBox4->setCurrentIndex(-1);
}

void TForm172::CloseFromCore() {
    // close() delivers the close event before it returns, so the flag has to be set first for
    // closeEvent to see it.
    fromCore_ = true;
    close();
}

void TForm172::closeEvent(QCloseEvent* event) {
    Workspace& ws = ctx_.ws;
    auto closing = [&ws] {
        ws.menuItems["bySettingSpecifiedAtomstoAxis1"].Enabled = true;
        ws.viewState.ShowAtomNumber = false;
        ws.viewState.ShowAtomNumber1.Checked = false;
        ws.menu.ShowCoordinateAxis1.Checked = false;
        ws.session.AxisPlaneToolOpen = false;
        ws.session.CloseForm172 = nullptr;
        Paint(ws);
    };
    // Closed by a load: the load's own step is under way and shows the menu after it.
    if (fromCore_)
        closing();
    else
        RunToEnd(ctx_.RunStep, closing);
    event->accept();
}

TForm172* OpenAxisPlaneWindow(AxisPlaneWindowContext context, QWidget* owner) {
    Workspace& ws = context.ws;
    // The window gets a copy of the context, since RunStep is still needed here for the step that
    // follows.
    auto* form = new TForm172(context, owner);
    RunToEnd(context.RunStep, [&ws, form] {
        ws.menuItems["bySettingSpecifiedAtomstoAxis1"].Enabled = false;
        ws.viewState.ShowAtomNumber = true;
        ws.viewState.ShowAtomNumber1.Checked = true;
        ws.menu.ShowCoordinateAxis1.Checked = true;
        ws.session.AxisPlaneToolOpen = true;
        // The hook holds a bare pointer to the window, so closeEvent has to clear it before the
        // window goes away.
        ws.session.CloseForm172 = [form] { form->CloseFromCore(); };
        Paint(ws);
    });
    form->show();
    return form;
}

}  // namespace vexel
