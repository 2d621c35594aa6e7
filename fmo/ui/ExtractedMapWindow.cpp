/*
 * Shows a chosen rectangle of a fragment interaction map in a window of its own and saves it as a
 * picture. A binding of callbacks and pointers ties the window to its map family, so the same code
 * serves any family that fills one in. The shared extracted map state holds ranges, magnification
 * and format; widget handlers change it through the core functions, and Sync copies it back into
 * the widgets and resizes the canvas. Screen and saved picture go through the same paint function,
 * so they match. The workspace, the extracted map and whatever the callbacks capture must outlive
 * the window.
 */
#include "fmo/ui/ExtractedMapWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QButtonGroup>
#include <QGroupBox>

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "app/ui/ToolWindowPlacer.h"
#include "fmo/ui/MapCellImage.h"
#include "fmo/ui/PiedaMapFamily.h"
#include "fmo/ui/PiedaMapWindow.h"
#include "platform/ui/FormPlacement.h"
#include "platform/ui/PictureFile.h"

namespace vexel {

namespace {

// The opaque attribute stops Qt from clearing the background first, so the paint routine has to
// cover the whole exposed rectangle itself, which its white fill does. The binding is held by
// reference and belongs to the window.
class ExtractedCanvas : public QWidget {
public:
    ExtractedCanvas(const ExtractedMapBinding& family, QWidget* parent) : QWidget(parent), family_(family) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        PaintExtractedMap(p, family_, e->rect());
    }

private:
    const ExtractedMapBinding& family_;
};

// The callbacks capture the family by reference and read it at each call, so a changed chart or
// map shows at the next paint without rebinding. Closed is tested before use, but the other
// callbacks are called untested and must be set.
ExtractedMapBinding PiedaBinding(PiedaMapFamily& f) {
    ExtractedMapBinding b;
    b.ws = &f.ws();
    b.extracted = &f.extracted;
    b.Count = [&f] { return f.chart().Count(); };
    b.Quantity = [&f] { return ExtractedQuantityOf(f.map, f.chart()); };
    b.Source = [&f](const MapQuantity& q) {
        return SourceOf(q, f.ws().fmoResults, MapClassifier(f.map, q, f.ws().fmoLevels));
    };
    b.Name = [&f] { return f.chart().PIEDA; };
    b.Changed = [&f] { f.MapChanged(); };
    b.Closed = [&f] {
        // The map window may not exist, in which case there is no box to clear.
        if (TForm118* map = f.Form118) map->CheckBox8->setChecked(false);
    };
    return b;
}

}  // namespace

void PaintExtractedMap(QPainter& p, const ExtractedMapBinding& b, const QRect& exposed) {
    const ExtractedMap& e = *b.extracted;
    Workspace& ws = *b.ws;
    const MapQuantity q = b.Quantity();
    p.fillRect(exposed, Qt::white);
    // Only the exposed part of the map is rendered, which keeps scrolling cheap at high
    // magnification. An empty map gives an empty area and leaves just the white fill.
    const QRect area = exposed & QRect(0, 0, e.CW_x, e.CW_y);
    if (!area.isEmpty()) {
        // Both ends of a range belong to it, hence the + 1: from 3 to 7 is 5 cells.
        const MapGrid g{e.FromF_x, e.FromF_y, e.ToF_x - e.FromF_x + 1, e.ToF_y - e.FromF_y + 1, e.ps};
        p.drawImage(area.topLeft(), RenderMapCells(b.Source(q), MapPalette(ws.fmoChartColors), g, area));
    }
    if (q.Case != MapCase::DeltaQ) {
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.drawLine(0, 0, 0, e.CW_y);
        p.drawLine(0, 0, e.CW_x, 0);
    }
}

TForm127::TForm127(PiedaMapFamily& family, QWidget* owner) : TForm127(PiedaBinding(family), owner) {}

// Build runs before the frame is placed so that the resize finds the scroll area, and Sync comes
// last to replace the starting values of the widgets with the shared state. Without a position
// file the defaults in the calls below apply.
TForm127::TForm127(ExtractedMapBinding binding, QWidget* owner) : QWidget(owner, Qt::Window), b_(std::move(binding)) {
    setObjectName(QString::fromStdString(b_.ObjectName));
    setWindowTitle(QString::fromStdString(b_.Caption));
    WhiteArialForm(this, 12);
    Build();
    const TIniFile* winPos = b_.ws->ini.WinPosIni.get();
    const std::string& s = b_.Section;
    const std::string& k = b_.KeyPrefix;
    PlaceFrame(this, winPos ? winPos->ReadInteger(s, k + "L", 659) : 659, winPos ? winPos->ReadInteger(s, k + "T", 310) : 310,
               winPos ? winPos->ReadInteger(s, k + "W", 536) : 536, winPos ? winPos->ReadInteger(s, k + "H", 558) : 558);
    Sync();
}

// Writes the frame under the keys the constructor reads, such as F127_L with the default prefix.
// This happens on destruction because closing only hides the window.
TForm127::~TForm127() {
    TIniFile* winPos = b_.ws->ini.WinPosIni.get();
    if (!winPos) return;
    const QRect frame = FramePlace(this);
    winPos->WriteInteger(b_.Section, b_.KeyPrefix + "T", frame.y());
    winPos->WriteInteger(b_.Section, b_.KeyPrefix + "L", frame.x());
    winPos->WriteInteger(b_.Section, b_.KeyPrefix + "W", frame.width());
    winPos->WriteInteger(b_.Section, b_.KeyPrefix + "H", frame.height());
}

void TForm127::Build() {
    // The captions over a slider or list are as tall as their text, clear of it.
    PlacedLabel(this, "Label5", "Magnification Factor", 17, 4, 130)->resize(130, 15);
    ScrollBar1 = Place(new QScrollBar(Qt::Horizontal, this), "ScrollBar1", 10, 21, 121, 17);
    ScrollBar1->setRange(2, 50);
    ScrollBar1->setValue(5);
    Edit1 = Place(new QLineEdit("5", this), "Edit1", 137, 19, 36, 23);
    Edit1->setReadOnly(true);
    Button1 = Place(new QPushButton("Save As", this), "Button1", 180, 16, 65, 25);
    auto* group = Place(new QGroupBox(this), "RadioGroup1", 247, 4, 135, 38);
    Png = Place(new QRadioButton("PNG", group), "PNG", 6, 12, 60, 20);
    Bitmap = Place(new QRadioButton("Bitmap", group), "Bitmap", 68, 12, 64, 20);
    Png->setChecked(true);
    auto* cols = PlacedLabel(this, "Label6", "Columns", 76, 54, 60);
    cols->setStyleSheet("color: green; font-weight: bold");
    PlacedLabel(this, "Label1", "From", 136, 52, 32);
    PlacedLabel(this, "Label2", "To", 239, 51, 20);
    auto* rows = PlacedLabel(this, "Label7", "Rows", 24, 81, 40);
    rows->setStyleSheet("color: maroon; font-weight: bold");
    PlacedLabel(this, "Label3", "From", 26, 98, 40)->resize(40, 15);
    PlacedLabel(this, "Label4", "To", 31, 143, 30)->resize(30, 15);
    // The order is column from, column to, row from, row to. The index plus one is the number
    // passed to SetExtractedRange, so it must not be rearranged.
    const int at[4][2] = {{169, 48}, {260, 48}, {10, 113}, {10, 158}};
    const char* const names[4] = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"};
    // At least one entry is listed, even when the family has no fragments yet.
    const int n = std::max(b_.Count(), 1);
    for (int k = 0; k < 4; ++k) {
        QComboBox* box = Place(new QComboBox(this), names[k], at[k][0], at[k][1], 60, 23);
        box->setEditable(true);
        for (int v = 1; v <= n; ++v) box->addItem(QString::number(v));
        Range[static_cast<size_t>(k)] = box;
        auto apply = [this, k](const QString& text) {
            if (syncing_) return;
            ExtractedMap& e = *b_.extracted;
            // A text that is no number leaves the range as it was.
            if (SetExtractedRange(e, b_.Count(), k + 1, text.toStdString())) b_.Changed();
            else Sync();
        };
        connect(box, &QComboBox::textActivated, this, apply);
        // Typed text is applied on Enter or when the field loses focus; picks from the list arrive
        // through textActivated above.
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [box, apply] { apply(box->currentText()); });
    }
    ScrollBox = Place(new QScrollArea(this), "ScrollBox", 79, 75, 440, 440);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No parent is given because setWidget takes ownership of the canvas.
    PaintBox1 = new ExtractedCanvas(b_, nullptr);
    PaintBox1->setObjectName("PaintBox1");
    ScrollBox->setWidget(PaintBox1);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) {
        if (syncing_) return;
        SetExtractedMagnification(*b_.extracted, p);
        // The magnification alters the pixel size of the map, so the canvas has to be resized as
        // well as repainted.
        Sync();
    });
    // Watching one button is enough: the two share a parent and exclude each other, so choosing
    // Bitmap switches Png off and stores false.
    connect(Png, &QRadioButton::toggled, this, [this](bool on) { b_.extracted->Png = on; });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Copies the shared state into the widgets. The flag keeps the range and slider handlers from
// treating these updates as user input, which would otherwise call back into Sync.
void TForm127::Sync() {
    syncing_ = true;
    const ExtractedMap& e = *b_.extracted;
    for (size_t k = 0; k < 4; ++k) Range[k]->setCurrentText(QString::fromLatin1(e.RangeText[k].c_str()));
    ScrollBar1->setValue(e.Magnification);
    Edit1->setText(QString::number(e.Magnification));
    Png->setChecked(e.Png);
    // Qt ignores unchecking the checked button of an exclusive pair, so it is this call that turns
    // Png off when the state says bitmap.
    Bitmap->setChecked(!e.Png);
    PaintBox1->setFixedSize(std::max(e.CW_x, 1), std::max(e.CW_y, 1));
    syncing_ = false;
    PaintBox1->update();
}

// Paints the full rectangle off-screen, independent of scrolling. The result is null if the size
// is refused or the image memory cannot be allocated.
QImage TForm127::Picture() const {
    const ExtractedMap& e = *b_.extracted;
    std::string why;
    if (!PictureFits(e.CW_x, e.CW_y, why)) return QImage();
    QImage img(e.CW_x, e.CW_y, QImage::Format_RGB32);
    if (img.isNull()) return img;
    QPainter p(&img);
    PaintExtractedMap(p, b_, QRect(0, 0, e.CW_x, e.CW_y));
    return img;
}

// The size is tested before the path is asked for, so the user does not choose a name for a
// picture that cannot be made. An empty path ends the save without a message.
void TForm127::Button1Click() {
    Workspace& ws = *b_.ws;
    const ExtractedMap& e = *b_.extracted;
    std::string why;
    if (!PictureFits(e.CW_x, e.CW_y, why)) {
        ws.prompts->Message(why);
        return;
    }
    const std::string path = AskExtractedPicturePath(b_.Name(), e, *ws.prompts);
    if (path.empty()) return;
    const QImage img = Picture();
    if (!SavePicture(img, path, e.Png))
        ws.prompts->Message("The picture could not be saved as " + path + ".");
}

// Ignoring the event keeps the window and its state alive for the next showing; the family is then
// told so that it can clear its own control.
void TForm127::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
    if (b_.Closed) b_.Closed();
}

void TForm127::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // 79 and 75 are the scroll area's left and top from Build, so it fills the rest of the window:
    // a client width of 536 leaves 457. The pointer is still null if a resize arrives before Build
    // has made the area.
    if (ScrollBox) ScrollBox->resize(std::max(width() - 79, 10), std::max(height() - 75, 10));
}

}  // namespace vexel
