/*
 * Shows one MonomerChart and lets the user edit it, with the chart as the sole source of truth and
 * the widgets as its mirror. A user action runs a rule on the chart through Changed, or RangeTyped
 * for the fragment range; Sync then writes the chart's state back into the controls and requests a
 * repaint, which builds the picture afresh. Writing the controls fires their signals again, so the
 * syncing_ flag makes those echoes fall through. The constructor must fill the chart before Build,
 * which sizes controls from it, and call Sync last. Window position and chart colours live in the
 * workspace.
 */
#include "fmo/ui/MonomerChartWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <initializer_list>
#include <utility>

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "app/ui/ToolWindowPlacer.h"
#include "fmo/FmoChartColors.h"
#include "fmo/ui/ChartControls.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "platform/ui/FormFrame.h"
#include "platform/ui/PixelDrawingPainter.h"

namespace vexel {

namespace {

// The canvas keeps no picture of its own: each paint derives the drawing from the form's current
// chart and the workspace colours. A plain update() is therefore enough to show any change in
// either.
class MonomerPaintBox : public QWidget {
public:
    MonomerPaintBox(TForm142* form, Workspace& ws, QWidget* parent) : QWidget(parent), form_(form), ws_(ws) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintPixelDrawing(p, MonomerDrawing(form_->chart(), ws_.fmoChartColors));
    }

private:
    TForm142* form_;
    Workspace& ws_;
};

}  // namespace

TForm142::TForm142(TMainForm& main, TForm117* colors, QWidget* owner)
    : QWidget(owner, kMinimiseAndCloseFrame), main_(main), ws_(main.workspace()), colors_(colors) {
    // The order below matters. The font comes before Build, which copies it for the sigma labels;
    // MonomerCreate comes before Build, which reads chart_.N; and the patterns come before Sync,
    // which enables "Use Bitmap Pattern" by whether there are any.
    setObjectName("Form142");
    // An accepted close destroys the window, so a plain pointer held elsewhere dangles after it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Monomer Surface Areas, Charges and Solute-Solvent Energies ");
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    if (ws_.ini.FMOColumnChartIni) LoadMonomerChartColors(*ws_.ini.FMOColumnChartIni, ws_.fmoChartColors);
    MonomerCreate(chart_, ws_.fmoResults);
    Build();
    chart_.Patterns = LoadChartPatterns(ws_, kMonoSeries);
    // Without a position file the window opens at x 20, y 3, the same defaults as for a missing
    // key.
    move(ws_.ini.WinPosIni ? ws_.ini.WinPosIni->ReadInteger("Form142", "F142_L", 20) : 20,
         ws_.ini.WinPosIni ? ws_.ini.WinPosIni->ReadInteger("Form142", "F142_T", 3) : 3);
    Sync();
}

// The position is saved on destruction rather than on close, so it is also kept when the owner
// deletes the window. FramePlace supplies the frame's place, and the keys ending in T and L take
// its y and x.
TForm142::~TForm142() {
    if (ws_.ini.WinPosIni) {
        const QRect frame = FramePlace(this);
        ws_.ini.WinPosIni->WriteInteger("Form142", "F142_T", frame.y());
        ws_.ini.WinPosIni->WriteInteger("Form142", "F142_L", frame.x());
    }
}

void TForm142::Build() {
    PaintBox1 = Place(new MonomerPaintBox(this, ws_, this), "PaintBox1", 8, 8, kColumnChartWidth, 450);
    // The sigma before the first three legend names, which the chart leaves blank for it.
    const QString sigma(QChar(0x03C3));
    QFont symbol = font();
    symbol.setPixelSize(16);
    for (const auto& [name, x] : {std::pair{"Label10", 69}, std::pair{"Label11", 147}, std::pair{"Label12", 229}})
        Place(new QLabel(sigma, this), name, x, 439, 12, 19)->setFont(symbol);
    // The navy panel: two rows of series, and under the second row's value boxes (which end at
    // 106) the normalisation and pattern rows beside the threshold group, whose 56 pixels end at
    // 164. The panel is 166 high to hold that group whole, so the window is 631 high.
    auto* panel = Place(new QWidget(this), "Panel1", 4, 463, 1007, 166);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet("QWidget#Panel1 { background-color: #000080; } QLabel { color: white; }");
    // Six series fill the first row and the rest the second. For example k = 7 gives x = 4 + 1 *
    // 140 = 144 and y = 68. The first three show just a sigma in the larger symbol font, with the
    // remainder of their caption in a separate label 32 pixels to the right.
    for (int k = 0; k < kMonoSeries; ++k) {
        const int x = 4 + (k % 6) * 140, y = k < 6 ? 10 : 68;
        const QString caption = k < 3 ? sigma : QString::fromLatin1(MonomerSeriesTable()[k].Caption);
        SeriesBox[k] = Place(new QCheckBox(caption, panel), qPrintable(QString("CheckBox%1").arg(k + 1)), x, y,
                             k < 3 ? 32 : 110, 18);
        if (k < 3) {
            QCheckBox* box = SeriesBox[k];
            box->setFont(symbol);
            // "(cav)", "(disp/rep)", "(es)" after the sigma, as its caption.
            PlacedLabel(panel, qPrintable(QString("Label%1").arg(7 + k)), MonomerSeriesTable()[k].Caption, x + 32, y + 1, 78);
        }
        ValueBox[k] = Place(new QLineEdit(panel), qPrintable(QString("Edit%1").arg(k + 1)), x, y + 20, 90, 18);
        ValueBox[k]->setReadOnly(true);
        // Two 9 pixel buttons, positive above negative, share the height of the 18 pixel value
        // box. For k = 3 the negative one is named Panel9 (2 + 6 + 1) and stored at index 7, the
        // same 2 * k + sign that Sync uses to colour it.
        for (int sign = 0; sign < 2; ++sign) {
            auto* p = Place(new QPushButton(panel), qPrintable(QString("Panel%1").arg(2 + 2 * k + sign)), x + 94, y + 20 + sign * 9, 16, 9);
            p->setFlat(true);
            ColorPanel[2 * k + sign] = p;
            connect(p, &QPushButton::clicked, this, [this, k, sign] {
                // colors_ is a guarded pointer that turns null when the colour dialog is
                // destroyed, so a click then does nothing.
                if (!colors_) return;
                const std::string name = std::string(MonomerSeriesTable()[k].ColorName) + (sign == 0 ? " (Positive)" : " (Negative)");
                // The last argument names the series from 1 and the sign by letter: k = 3 with
                // sign 1 gives "s4M".
                colors_->Open("Column Chart Color", name, "s" + std::to_string(k + 1) + (sign == 0 ? "P" : "M"));
            });
        }
        connect(SeriesBox[k], &QCheckBox::toggled, this,
                [this, k](bool on) { Changed([this, k, on] { SetMonomerSeries(chart_, k, on); }); });
    }
    // The range, cursor, bar width and magnification, right of the series.
    PlacedLabel(panel, "Label6", "Fragments Ranging ", 822, 2, 120)->resize(120, 15);
    PlacedLabel(panel, "Label3", "From", 822, 20, 32);
    ComboBox1 = Place(new QComboBox(panel), "ComboBox1", 856, 18, 60, 20);
    PlacedLabel(panel, "Label4", "To", 922, 20, 20);
    ComboBox2 = Place(new QComboBox(panel), "ComboBox2", 944, 18, 60, 20);
    // Both boxes are filled and preset to the full range before their signals are connected, so
    // the setup does not count as typing. With no fragments, count() - 1 is -1 and the second box
    // has no current item.
    for (QComboBox* b : {ComboBox1, ComboBox2}) {
        b->setEditable(true);  // typed text is accepted, and checked
        for (int k = 1; k <= chart_.N; ++k) b->addItem(QString::number(k));
    }
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    // currentTextChanged also fires on each keystroke in an editable box, so RangeTyped has to
    // cope with half-typed numbers.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { RangeTyped(); });
    connect(ComboBox2, &QComboBox::currentTextChanged, this, [this] { RangeTyped(); });
    PlacedLabel(panel, "Label5", "Cursor Box", 822, 42, 100)->resize(100, 15);
    ScrollBar1 = ChartBar(panel, "ScrollBar1", 822, 58, 120, 1, chart_.N);
    Edit12 = ChartBox(panel, "Edit12", 946, 57, 54);
    PlacedLabel(panel, "Label2", "Bar Width", 822, 78, 100)->resize(100, 15);
    ScrollBar2 = ChartBar(panel, "ScrollBar2", 822, 94, 120, 2, 60);
    Edit13 = ChartBox(panel, "Edit13", 946, 93, 54);
    PlacedLabel(panel, "Label1", "Magnification Factor", 822, 114, 130)->resize(130, 15);
    ScrollBar3 = ChartBar(panel, "ScrollBar3", 822, 130, 120, 1, 100);
    Edit14 = ChartBox(panel, "Edit14", 946, 129, 54);
    // Normalisation, patterns and the picture, under the series.
    CheckBox14 = Place(new QCheckBox("Auto Normalize", panel), "CheckBox14", 4, 112, 120, 18);
    Button1 = Place(new QPushButton("Normalize", panel), "Button1", 130, 110, 90, 22);
    CheckBox13 = Place(new QCheckBox("Use Bitmap Pattern", panel), "CheckBox13", 4, 138, 130, 18);
    // No picture export is bound to it.
    Button2 = Place(new QPushButton("Save As Graphics", panel), "Button2", 138, 136, 116, 22);
    CheckBox12 = Place(new QCheckBox("Show Cursor Box", panel), "CheckBox12", 524, 112, 130, 18);
    // The threshold group.
    auto* thresholds = Place(new QWidget(panel), "Panel24", 273, 108, 239, 56);
    thresholds->setAutoFillBackground(true);
    thresholds->setStyleSheet("QWidget#Panel24 { background-color: #008080; } QLabel { color: white; }");
    CheckBox15 = Place(new QCheckBox("Threshold", thresholds), "CheckBox15", 4, 4, 84, 18);
    CheckBox16 = Place(new QCheckBox("Hide Frag.", thresholds), "CheckBox16", 4, 32, 84, 18);
    PlacedLabel(thresholds, "Label13", "P", 92, 5, 12);
    ScrollBar4 = ChartBar(thresholds, "ScrollBar4", 106, 5, 80, 0, 2000);
    ScrollBar4->setPageStep(10);
    Edit15 = ChartBox(thresholds, "Edit15", 190, 4, 45);
    PlacedLabel(thresholds, "Label14", "M", 92, 33, 12);
    ScrollBar5 = ChartBar(thresholds, "ScrollBar5", 106, 33, 80, 0, 2000);
    ScrollBar5->setPageStep(10);
    Edit16 = ChartBox(thresholds, "Edit16", 190, 32, 45);

    // These connections come after all the controls exist, because any of them may lead to Sync,
    // which touches the whole set. The slider value is handed to the chart rule, and Sync then
    // shows what the chart made of it.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { SetMonomerCursor(chart_, p); }); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { chart_.BarWidth = p; }); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this,
            [this](int p) { Changed([this, p] { SetMonomerMagnification(chart_, p); }); });
    connect(ScrollBar4, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { SetMonomerThresholdP(chart_, p); }); });
    connect(ScrollBar5, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { SetMonomerThresholdM(chart_, p); }); });
    connect(CheckBox12, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ShowCursorBox = on; }); });
    connect(CheckBox13, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ubmp = on; }); });
    connect(CheckBox14, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.AutoNormalize = on; }); });
    connect(CheckBox15, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ThresholdON = on; }); });
    connect(CheckBox16, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.HideFrag = on; }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Changed([this] { MonomerNormalize(chart_); }); });
    LightCheckBoxes(panel);
}

// Both texts are judged together. This does not go through Changed because Sync must run just when
// the range was accepted. Sync leaves the two combo boxes alone, so the user's text and caret are
// not disturbed.
void TForm142::RangeTyped() {
    if (syncing_) return;
    // A text that names no fragment leaves the range as it was.
    if (SetMonomerRange(chart_, ComboBox1->currentText().toStdString(), ComboBox2->currentText().toStdString())) Sync();
}

// The common path for a control's change. While Sync is writing the widgets, their signals arrive
// here and are dropped; otherwise they would run rules on a chart that is only half mirrored and
// call Sync recursively.
void TForm142::Changed(const std::function<void()>& rule) {
    if (syncing_) return;
    rule();
    Sync();
}

void TForm142::Sync() {
    syncing_ = true;
    const MonomerChart& c = chart_;
    const std::array<std::string, kMonoSeries> values = MonomerValuesText(c);
    for (int k = 0; k < kMonoSeries; ++k) {
        SeriesBox[k]->setChecked(c.Checked[k]);
        ValueBox[k]->setText(QString::fromStdString(values[k]));
        ChartColour(ValueBox[k], c.Checked[k] ? 0xFFFF00 : 0xFFFFFF);
        // The colour tables are read from index 1 for series 0. Their entries are in TColor order,
        // with red in the low byte, and are converted before use.
        ChartPanelColour(ColorPanel[2 * k], RgbOfTColor(ws_.fmoChartColors.sclP[static_cast<size_t>(k + 1)]));
        ChartPanelColour(ColorPanel[2 * k + 1], RgbOfTColor(ws_.fmoChartColors.sclM[static_cast<size_t>(k + 1)]));
    }
    // The cursor bar counts from 1 within the shown range, while Cursor counts from 0 over all
    // fragments. With FromF = 4, ToF = 13 and Cursor = 6 the maximum is 10, the position 3 and the
    // box shows 7. The maximum is set first because Qt clamps a value to the current range, and it
    // stays at least 1.
    ScrollBar1->setMaximum(std::max(c.ToF - c.FromF + 1, 1));
    ScrollBar1->setValue(c.Cursor - c.FromF + 1);
    Edit12->setText(QString::number(c.Cursor + 1));
    ScrollBar2->setValue(c.BarWidth);
    Edit13->setText(QString::number(c.BarWidth));
    ScrollBar3->setValue(c.BarHeight);
    Edit14->setText(QString::number(c.BarHeight));
    CheckBox12->setChecked(c.ShowCursorBox);
    CheckBox13->setChecked(c.ubmp);
    CheckBox13->setEnabled(!c.Patterns.empty());
    CheckBox14->setChecked(c.AutoNormalize);
    // Manual normalisation is offered just while the automatic one is off.
    Button1->setEnabled(!c.AutoNormalize);
    // "Hide Frag." keeps its mark while the thresholds are off.
    CheckBox15->setChecked(c.ThresholdON);
    for (QWidget* w : std::initializer_list<QWidget*>{ScrollBar4, ScrollBar5, Edit15, Edit16, CheckBox16})
        w->setEnabled(c.ThresholdON);
    CheckBox16->setChecked(c.HideFrag);
    Edit15->setText(QString::fromStdString(c.TH_PText));
    Edit16->setText(QString::fromStdString(c.TH_MText));
    setFixedSize(1017, 463 + 168);  // the panel and 2 pixels under it
    // Cleared once the last control is written, so that user input is heard again. The update()
    // after it merely schedules a paint.
    syncing_ = false;
    PaintBox1->update();
}

// Renders the same drawing the canvas shows into an image of the drawing's own size, independent
// of the widget's size or visibility.
QImage TForm142::Grab() const {
    const PixelDrawing d = MonomerDrawing(chart_, ws_.fmoChartColors);
    QImage img(d.Width, d.Height, QImage::Format_RGB32);
    QPainter p(&img);
    PaintPixelDrawing(p, d);
    return img;
}

void TForm142::closeEvent(QCloseEvent* event) {
    FmoReaderContext c = ws_.FmoReaderCtx();
    // The close is reported while the workspace still counts this chart as open; if the flag is
    // already clear, the window just goes. Accepting the event then leads to deletion, and the
    // destructor stores the position.
    if (ws_.fmoResults.Form142IsOpen) ChartClosed(c, FmoChart::Monomer);
    event->accept();
}

}  // namespace vexel
