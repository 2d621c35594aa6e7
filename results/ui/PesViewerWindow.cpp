// "PES Scan Data Viewer".
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "app/ui/MainForm.h"
#include "results/ui/PathViewerParts.h"
#include "results/ui/PathViewerWindows.h"

namespace vexel {

using namespace pathui;

// Builds the profile first, then the controls, then shows point 1. The preset is copied into
// preset_ because later slider moves still need its lowest energy, after the caller's preset has
// gone.
TForm87::TForm87(TMainForm& mainForm, const PesScanPreset& preset)
    : QWidget(&mainForm, ToolWindowFlags(true)), main_(mainForm), preset_(preset) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form87");
    setWindowTitle("PES Scan Data Viewer");
    Colour(this, Qt::white);
    Workspace& ws = main_.workspace();
    // FormCreate: the profile over the energies the list holds for the scan's points.
    TStringList energies;
    // The smaller of the two counts bounds the loop, so neither a short list nor a short scan is
    // overrun: 12 energies with a Max of 10 give 10 values.
    for (int i = 0; i < std::min(ws.results.gamess.PesEnergyList.Count(), preset.ScrollBar1.Max); ++i)
        energies.Add(ws.results.gamess.PesEnergyList[i]);
    profile_ = MakePlotSeries(PlotValues(energies), kPesPlotAxes);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The upper end is raised to 1 if need be, so that the range stays valid for an empty scan.
    ScrollBar1 = Bar(this, "ScrollBar1", 1, std::max(1, preset.ScrollBar1.Max), 1);
    Edit1 = Box(this, "Edit1");
    grid->addWidget(Caption(this, "Label1", "PES Scan Point #"), 0, 0);
    grid->addWidget(ScrollBar1, 0, 1);
    grid->addWidget(Edit1, 0, 2);
    Edit2 = Box(this, "Edit2", false);
    grid->addWidget(Caption(this, "Label2", "Energy"), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Caption(this, "Label3", "Hartree"), 1, 2);
    Edit3 = Box(this, "Edit3", false);
    grid->addWidget(Caption(this, "Label4", "Relative Energy"), 2, 0);
    grid->addWidget(Caption(this, "Label5", "( to the lowest found )"), 3, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(Caption(this, "Label6", "Hartree"), 2, 2);
    grid->addWidget(Caption(this, "Label7", "--- Normalized Energy Profile ---"), 4, 0, 1, 3);
    PaintBox1 = new PixelBox(this, "PaintBox1", 300, 240, [this] { return Drawing(); });
    grid->addWidget(PaintBox1, 5, 0, 1, 3);
    Button1 = Named(new QPushButton("Close", this), "Button1");
    grid->addWidget(Button1, 6, 1);
    // A point that cannot be shown closes the window. The closing_ test keeps a late slider signal
    // from painting a point after the clean-up.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) {
        if (!closing_ && !ScrollBar1Change(p)) close();
    });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // The slider got its value 1 before the signal was connected, so the first point has to be
    // shown by hand. On failure the close waits for the event loop, since the caller still has to
    // disable the menu item and show the window; closeEvent() then enables the item again.
    if (!ScrollBar1Change(1)) QTimer::singleShot(0, this, &QWidget::close);
}

TForm87::~TForm87() = default;

// The marked point is read from the shared view state at paint time, not kept in the window.
PixelDrawing TForm87::Drawing() const {
    return PesProfileDrawing(profile_, main_.workspace().viewState.PESPointIndex);
}

// Returns false when the point cannot be shown, and then the boxes, the shared index and the
// profile keep their former state.
bool TForm87::ScrollBar1Change(int position) {
    bool shown = false;
    std::string energy, relative;
    main_.RunStep([&] {
        Workspace& ws = main_.workspace();
        ViewState& v = ws.viewState;
        ModelContext ctx = ws.Context();
        shown = ShowPesPoint(ctx, v.PESGeomX, v.PESGeomY, v.PESGeomZ, ws.results.gamess.PesEnergyList,
                             preset_.PesEnergyMin, position, energy, relative);
        if (shown) {
            // Slider positions count from 1 and the shared index from 0, so position 3 stores 2.
            // It is stored before the paint, so the model view and the profile both work from the
            // new point.
            v.PESPointIndex = position - 1;
            v.PESViewerOn = true;
            ctx.Paint();
        }
    });
    if (!shown) return false;
    Edit1->setText(QString::number(position));
    Edit2->setText(QString::fromStdString(energy));
    Edit3->setText(QString::fromStdString(relative));
    PaintBox1->update();
    return true;
}

void TForm87::closeEvent(QCloseEvent* event) {
    // Deletion is deferred after a close, so a second close can still arrive; closing_ lets the
    // clean-up run once. The viewer flag is cleared before the paint, so the model is redrawn with
    // the viewer off.
    if (!closing_) {
        closing_ = true;
        main_.RunStep([this] {
            Workspace& ws = main_.workspace();
            ws.viewState.PESViewerOn = false;
            ws.menu.PESScanViewer1.Enabled = true;
            ws.Context().Paint();
        });
    }
    event->accept();
}

}  // namespace vexel
