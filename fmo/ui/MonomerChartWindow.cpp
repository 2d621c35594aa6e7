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

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "fmo/FmoChartColors.h"
#include "fmo/ui/ChartControls.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "platform/ui/PixelDrawingPainter.h"

namespace vexel {

namespace {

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
    : QWidget(owner, Qt::Window), main_(main), ws_(main.workspace()), colors_(colors) {
    setObjectName("Form142");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Monomer Surface Areas, Charges and Solute-Solvent Energies ");
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    if (ws_.ini.FMOColumnChartIni) LoadMonomerChartColors(*ws_.ini.FMOColumnChartIni, ws_.fmoChartColors);
    MonomerCreate(chart_, ws_.fmoResults);
    Build();
    chart_.Patterns = LoadChartPatterns(ws_);
    move(ws_.ini.WinPosIni ? ws_.ini.WinPosIni->ReadInteger("Form142", "F142_L", 20) : 20,
         ws_.ini.WinPosIni ? ws_.ini.WinPosIni->ReadInteger("Form142", "F142_T", 3) : 3);
    Sync();
}

TForm142::~TForm142() {
    if (ws_.ini.WinPosIni) {
        ws_.ini.WinPosIni->WriteInteger("Form142", "F142_T", y());
        ws_.ini.WinPosIni->WriteInteger("Form142", "F142_L", x());
    }
}

void TForm142::Build() {
    PaintBox1 = Place(new MonomerPaintBox(this, ws_, this), "PaintBox1", 8, 8, kColumnChartWidth, 450);
    auto* panel = Place(new QWidget(this), "Panel1", 4, 463, 1007, 160);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet("QWidget#Panel1 { background-color: #C0DCC0; }");
    for (int k = 0; k < kMonoSeries; ++k) {
        const int x = 4 + (k % 6) * 140, y = k < 6 ? 10 : 68;
        SeriesBox[k] = Place(new QCheckBox(QString::fromLatin1(k < 3 ? (std::string("s ") + MonomerSeriesTable()[k].Caption).c_str()
                                                                      : MonomerSeriesTable()[k].Caption),
                                           panel),
                             qPrintable(QString("CheckBox%1").arg(k + 1)), x, y, 110, 18);
        ValueBox[k] = Place(new QLineEdit(panel), qPrintable(QString("Edit%1").arg(k + 1)), x, y + 20, 90, 18);
        ValueBox[k]->setReadOnly(true);
        for (int sign = 0; sign < 2; ++sign) {
            auto* p = Place(new QPushButton(panel), qPrintable(QString("Panel%1").arg(2 + 2 * k + sign)), x + 94, y + 20 + sign * 9, 16, 9);
            p->setFlat(true);
            ColorPanel[2 * k + sign] = p;
            connect(p, &QPushButton::clicked, this, [this, k, sign] {
                if (!colors_) return;
                const std::string name = std::string(MonomerSeriesTable()[k].Name) + (sign == 0 ? " (Positive)" : " (Negative)");
                colors_->Open("Column Chart Color", name, "s" + std::to_string(k + 1) + (sign == 0 ? "P" : "M"));
            });
        }
        connect(SeriesBox[k], &QCheckBox::toggled, this,
                [this, k](bool on) { Changed([this, k, on] { SetMonomerSeries(chart_, k, on); }); });
    }
    Place(new QLabel("from", panel), "Label1", 850, 10, 30, 16);
    ComboBox1 = Place(new QComboBox(panel), "ComboBox1", 884, 8, 70, 20);
    Place(new QLabel("to", panel), "Label2", 850, 34, 30, 16);
    ComboBox2 = Place(new QComboBox(panel), "ComboBox2", 884, 32, 70, 20);
    for (QComboBox* b : {ComboBox1, ComboBox2}) {
        b->setEditable(true);  // typed text is accepted, and checked
        for (int k = 1; k <= chart_.N; ++k) b->addItem(QString::number(k));
    }
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { RangeTyped(); });
    connect(ComboBox2, &QComboBox::currentTextChanged, this, [this] { RangeTyped(); });
    ScrollBar1 = Place(new QScrollBar(Qt::Horizontal, panel), "ScrollBar1", 850, 58, 100, 16);
    ScrollBar1->setRange(1, std::max(chart_.N, 1));
    Edit12 = Place(new QLineEdit(panel), "Edit12", 954, 57, 46, 18);
    Edit12->setReadOnly(true);
    ScrollBar2 = Place(new QScrollBar(Qt::Horizontal, panel), "ScrollBar2", 850, 80, 100, 16);
    ScrollBar2->setRange(2, 60);
    ScrollBar3 = Place(new QScrollBar(Qt::Horizontal, panel), "ScrollBar3", 850, 102, 100, 16);
    ScrollBar3->setRange(1, 100);
    CheckBox12 = Place(new QCheckBox("Show Cursor Box", panel), "CheckBox12", 850, 122, 120, 18);
    CheckBox14 = Place(new QCheckBox("Auto Normalize", panel), "CheckBox14", 4, 130, 120, 18);
    Button1 = Place(new QPushButton("Normalize", panel), "Button1", 130, 128, 90, 22);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { SetMonomerCursor(chart_, p); }); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { chart_.BarWidth = p; }); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this,
            [this](int p) { Changed([this, p] { SetMonomerMagnification(chart_, p); }); });
    connect(CheckBox12, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ShowCursorBox = on; }); });
    connect(CheckBox14, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.AutoNormalize = on; }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Changed([this] { MonomerNormalize(chart_); }); });
}

void TForm142::RangeTyped() {
    if (syncing_) return;
    // A text that names no fragment leaves the range as it was.
    if (SetMonomerRange(chart_, ComboBox1->currentText().toStdString(), ComboBox2->currentText().toStdString())) Sync();
}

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
        ChartColour(ColorPanel[2 * k], RgbOfTColor(ws_.fmoChartColors.sclP[static_cast<size_t>(k + 1)]));
        ChartColour(ColorPanel[2 * k + 1], RgbOfTColor(ws_.fmoChartColors.sclM[static_cast<size_t>(k + 1)]));
    }
    ScrollBar1->setMaximum(std::max(c.ToF - c.FromF + 1, 1));
    ScrollBar1->setValue(c.Cursor - c.FromF + 1);
    Edit12->setText(QString::number(c.Cursor + 1));
    ScrollBar2->setValue(c.BarWidth);
    ScrollBar3->setValue(c.BarHeight);
    CheckBox12->setChecked(c.ShowCursorBox);
    CheckBox14->setChecked(c.AutoNormalize);
    Button1->setEnabled(!c.AutoNormalize);
    setFixedSize(1017, 463 + 165);
    syncing_ = false;
    PaintBox1->update();
}

QImage TForm142::Grab() const {
    const PixelDrawing d = MonomerDrawing(chart_, ws_.fmoChartColors);
    QImage img(d.Width, d.Height, QImage::Format_RGB32);
    QPainter p(&img);
    PaintPixelDrawing(p, d);
    return img;
}

void TForm142::closeEvent(QCloseEvent* event) {
    FmoReaderContext c = ws_.FmoReaderCtx();
    if (ws_.fmoResults.Form142IsOpen) ChartClosed(c, FmoChart::Monomer);
    event->accept();
}

}  // namespace vexel
