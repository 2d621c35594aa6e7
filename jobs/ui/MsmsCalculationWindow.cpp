/*
 * Lays out the surface calculation window and ties its widgets to the controls of a core form that
 * owns the rules. A user action goes through the main window's RunStep into the core, and the
 * widgets are then refreshed from the core's controls. The core can also ask for a refresh itself,
 * and it keeps the event loop turning while it waits. Closing needs the core's consent, whether it
 * starts from the core or from the window frame.
 */
#include "jobs/ui/MsmsCalculationWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/ui/MainForm.h"

namespace vexel {

TForm14::TForm14(TMainForm& mainForm)
    : CoreFormWindow(&mainForm, "Form14", "Molecular Surface Calculation Options"), main_(mainForm) {
    core_ = std::make_unique<MsmsCalculationForm>(main_.workspace());
    // Each wait handles pending events for at most about 20 ms, so the window repaints and takes
    // clicks during a run while control soon returns to the core.
    core_->WhileWaiting = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); };
    core_->ShowState = [this] { SyncWidgets(); };
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Adds one line of caption, scroll bar, edit box and unit, and hands the two widgets back
    // through the reference parameters. It shares row with the constructor and moves it on with
    // the last label, so the order of calls is the order on screen: Dot Density gets row 0, Probe
    // Radius 1, the group box 2 and Expansion Ratio 3.
    const auto barRow = [&](const char* caption, const char* bar, QScrollBar*& b, const char* box, QLineEdit*& e,
                            const char* unit) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        b = Named(bar, new QScrollBar(Qt::Horizontal, this));
        b->setMinimumWidth(180);
        grid->addWidget(b, row, 1);
        e = Named(box, new QLineEdit(this));
        e->setMaximumWidth(70);
        grid->addWidget(e, row, 2);
        grid->addWidget(new QLabel(unit, this), row++, 3);
    };
    barRow("Dot Density", "ScrollBar1", ScrollBar1, "Edit1", Edit1, "Vertex / Angstrom ** 2");
    barRow("Probe Radius", "ScrollBar2", ScrollBar2, "Edit2", Edit2, "Angstrom");
    auto* paa = new QGroupBox(" for Probe Atom Analysis", this);
    auto* paaLayout = new QGridLayout(paa);
    Button3 = Named("Button3", new QPushButton(paa));
    paaLayout->addWidget(Button3, 0, 0);
    paaLayout->addWidget(new QLabel("( 3 is recommended value )", paa), 0, 1);
    grid->addWidget(paa, row++, 0, 1, 4);
    barRow("Expansion Ratio", "ScrollBar3", ScrollBar3, "Edit3", Edit3, "");
    barRow("Translate X", "ScrollBar4", ScrollBar4, "Edit4", Edit4, "Angstrom");
    barRow("Translate Y", "ScrollBar5", ScrollBar5, "Edit5", Edit5, "Angstrom");
    barRow("Translate Z", "ScrollBar6", ScrollBar6, "Edit6", Edit6, "Angstrom");
    Button1 = Named("Button1", new QPushButton(this));
    Button2 = Named("Button2", new QPushButton(this));
    grid->addWidget(Button1, row, 0, 1, 2);
    grid->addWidget(Button2, row++, 2, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Binding comes after the last named widget is made. The first function yields null once the
    // core is closed, so no controls are offered from then on.
    BindWidgets([this]() -> ControlModel* { return core_->Closed ? nullptr : &core_->Controls; },
                [this](const std::function<void(ControlModel&)>& action) {
                    main_.RunStep([&] { action(core_->Controls); });
                    // The action may have closed the core. The window then follows through close()
                    // and returns at once, because there are no longer controls to show.
                    if (core_->Closed) {
                        close();
                        return;
                    }
                    SyncWidgets();
                });
}

// The workspace may already be gone when the main window takes its children down: the closing
// steps run in closeEvent only.
TForm14::~TForm14() = default;

void TForm14::closeEvent(QCloseEvent* event) {
    // A refusal from the core keeps the window open. The menu is refreshed only after consent,
    // when the core has done its closing steps.
    if (!core_->FormClose()) {
        event->ignore();
        return;
    }
    main_.MenuChanged();
    event->accept();
}

}  // namespace vexel
