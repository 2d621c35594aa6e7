/*
 * Turns the window's texts and choices into lobe extractions, either one orbital into slot 0 or a
 * batch into slots 1 and up, each batch slot with its own display window. Both paths go through
 * Extract, which lets messages run while it works, so user input can arrive in the middle of a
 * run. CubeRunMark flags that time, and closing is put off until the mark has ended. The style
 * flags live in the session, where the check boxes write them before a redraw. Places of the
 * display windows are read from the live windows, so that must happen before those windows are
 * closed.
 */
#include "results/ui/CubeOrbitalViewerWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <exception>

#include "app/ui/ToolWindowPlacer.h"
#include "platform/Paths.h"
#include "platform/ui/PictureFile.h"
#include "results/CubeLobeExtraction.h"

namespace vexel {

namespace {

constexpr int kRow = 20;
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);

// Strings outside the widgets are held in the local 8-bit encoding; Q and S convert at the border.
// A character that encoding lacks does not survive S.
QString Q(const std::string& s) { return QString::fromLocal8Bit(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toLocal8Bit().toStdString(); }

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w,
                  const QColor& colour = Qt::white) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, kRow);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    auto* e = new QLineEdit(QString::fromLatin1(text), parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, kRow);
    return e;
}

// The scroll bars step by one for the arrows and the track alike.
QScrollBar* MakeBar(QWidget* parent, const char* name, int min, int max, int position, int x, int y, int w) {
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setObjectName(name);
    // The range goes first because QScrollBar clamps a value to the range in force. A position of
    // 100 set under the default range of 0 to 99 would end as 99.
    b->setRange(min, max);
    b->setValue(position);
    b->setSingleStep(1);
    b->setPageStep(1);
    b->setGeometry(x, y, w, 16);
    return b;
}

// Fits widget classes whose constructor takes a text and a parent, such as QRadioButton, QCheckBox
// and QPushButton.
template <class W>
W* Make(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h = kRow) {
    auto* widget = new W(QString::fromLatin1(text), parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Marks a run: loads, the main window's close and the other long runs wait for its end, and the
// multi-display windows it fills refuse to close.
class CubeRunMark {
public:
    // MOEngineRunning may already be set by an outer run, so its old value is kept and restored.
    // Busy and running_ are simply cleared at the end, so marks on the same window must not be
    // nested. running_ refers to a member of the window, which therefore has to outlive the mark.
    CubeRunMark(SessionState& s, LobeSlots& lobes, bool& running) : s_(s), lobes_(lobes), running_(running) {
        previous_ = s_.MOEngineRunning;
        s_.MOEngineRunning = true;
        lobes_.Busy = true;
        running_ = true;
    }
    // As a destructor this also runs when an exception leaves the block, so the flags cannot stay
    // set after a failed run.
    ~CubeRunMark() {
        s_.MOEngineRunning = previous_;
        lobes_.Busy = false;
        running_ = false;
    }
    CubeRunMark(const CubeRunMark&) = delete;
    CubeRunMark& operator=(const CubeRunMark&) = delete;

private:
    SessionState& s_;
    LobeSlots& lobes_;
    bool& running_;
    bool previous_ = false;
};

}  // namespace

TForm31::TForm31(Workspace& ws, CubeViewerHooks hooks, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      ws_(ws), hooks_(std::move(hooks)) {
    // Qt deletes the window after an accepted close, so no pointer to it may be used past that
    // point without a check such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form31");
    setWindowTitle(QStringLiteral("$CUBE/Molecular Orbital Viewer"));
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGreen);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(307, 503);
    move(96, 153);

    // Creation values are set before any handler is connected: the handlers run only on later changes.
    Label1 = MakeLabel(this, "Label1", "MO #", 8, 6, 40);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(50, 6, 80, kRow);
    Label6 = MakeLabel(this, "Label6", "cf. HOMO : #", 140, 6, 160, Qt::yellow);
    Label2 = MakeLabel(this, "Label2", "Energy", 8, 30, 45);
    Edit3 = MakeEdit(this, "Edit3", "", 55, 30, 90);
    Label3 = MakeLabel(this, "Label3", "(Hartree)", 150, 30, 60);
    Label5 = MakeLabel(this, "Label5", "Symmetry", 8, 54, 60);
    Edit4 = MakeEdit(this, "Edit4", "", 70, 54, 75);
    Label4 = MakeLabel(this, "Label4", "--- Negative MO # :   Beta orbitals in UHF calculation ---", 8, 78, 295,
                       Qt::yellow);

    Label7 = MakeLabel(this, "Label7", "Isosurface Value", 8, 102, 110);
    Edit1 = MakeEdit(this, "Edit1", "", 200, 102, 99);
    ScrollBar1 = MakeBar(this, "ScrollBar1", 0, 100, 0, 8, 126, 291);
    RadioButton3 = Make<QRadioButton>(this, "RadioButton3", "x 1", 8, 146, 80);
    RadioButton1 = Make<QRadioButton>(this, "RadioButton1", "x 1/10", 100, 146, 90);
    RadioButton2 = Make<QRadioButton>(this, "RadioButton2", "x 1/100", 200, 146, 90);
    RadioButton1->setChecked(true);

    Label8 = MakeLabel(this, "Label8", "Surface Thickness", 8, 170, 110);
    Edit2 = MakeEdit(this, "Edit2", "", 200, 170, 99);
    ScrollBar2 = MakeBar(this, "ScrollBar2", 0, 100, 0, 8, 194, 291);

    CheckBox1 = Make<QCheckBox>(this, "CheckBox1", "Point Size = 2 at Mesh Nodes", 8, 214, 291);
    CheckBox2 = Make<QCheckBox>(this, "CheckBox2", "Marbled surface ", 8, 234, 140);
    CheckBox3 = Make<QCheckBox>(this, "CheckBox3", "Mesh surface", 160, 234, 140);
    // No handler is connected yet, so this tick alone does not set ShowMOMesh in the session.
    CheckBox3->setChecked(true);

    Label9 = MakeLabel(this, "Label9", "Mesh Criterion", 8, 258, 90);
    // Position 4 and the text "0.4" below are set separately and have to agree, because
    // ScrollBar3Change does not run for the starting value.
    ScrollBar3 = MakeBar(this, "ScrollBar3", 2, 30, 4, 100, 260, 140);
    Edit5 = MakeEdit(this, "Edit5", "0.4", 245, 258, 54);
    Label10 = MakeLabel(this, "Label10", "Mesh line will be drawn between two grid points,  ", 8, 280, 295);
    Label11 = MakeLabel(this, "Label11", "where 0.17 < distance < Mesh Criteria.", 8, 296, 295);
    Label12 = MakeLabel(this, "Label12", "If mesh surface is not rendered at all,", 8, 312, 295);
    Label13 = MakeLabel(this, "Label13", "please increase the Mesh Criteria value.", 8, 328, 295);
    // Four lines of one note, each as tall as its text.
    for (QLabel* line : {Label10, Label11, Label12, Label13}) line->resize(line->width(), 16);

    Button1 = Make<QPushButton>(this, "Button1", "Calculate MO Lobe and Show", 8, 352, 210, 24);
    Button2 = Make<QPushButton>(this, "Button2", "Close", 224, 352, 75, 24);
    Button3 = Make<QPushButton>(this, "Button3", "Calculate All MO Lobes and Show in Multi Display", 8, 380, 291, 24);

    CheckBox4 = Make<QCheckBox>(this, "CheckBox4", "Save All MO Lobes", 8, 408, 140);
    // Radio buttons with the same parent exclude each other. The picture format pair needs this
    // box as its parent, or choosing a format would uncheck the isosurface scale.
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(150, 404, 149, 24);
    RadioButton4 = Make<QRadioButton>(GroupBox1, "RadioButton4", "As PNG", 4, 2, 66);
    RadioButton5 = Make<QRadioButton>(GroupBox1, "RadioButton5", "As Bitmap", 70, 2, 78);
    Label14 = MakeLabel(this, "Label14", "Base File Name ", 8, 432, 100);
    Edit6 = MakeEdit(this, "Edit6", "MO_", 110, 432, 80);
    Edit6->setToolTip(
        QStringLiteral("MO # and extention( .png or .bmp ) are automatically added to the base file name."));
    Label15 = MakeLabel(this, "Label15", "( with MO # )", 196, 432, 100);
    Label16 = MakeLabel(this, "Label16", "Folder where screenshots are saved.", 8, 456, 291);
    Edit7 = MakeEdit(this, "Edit7", "", 8, 476, 291);
    // The same six controls are switched by CheckBox4Click; a control added to one list belongs in
    // the other as well.
    for (QWidget* w : {static_cast<QWidget*>(RadioButton4), static_cast<QWidget*>(RadioButton5),
                       static_cast<QWidget*>(Label14), static_cast<QWidget*>(Edit6), static_cast<QWidget*>(Label16),
                       static_cast<QWidget*>(Edit7)})
        w->setEnabled(false);

    // FormCreate
    Edit7->setText(Q(CubePictureFolderDefault(ws_.mol.CurrentFileName)));
    // Slots count from 1 and the array from 0, so slot k has its place at index k - 1. Without an
    // ini store, each slot gets its default place.
    places_ = ws_.ini.MultiMoIni ? ReadMultiMoPlaces(*ws_.ini.MultiMoIni) : MultiMoPlaces{};
    if (!ws_.ini.MultiMoIni)
        for (int k = 1; k <= kLobeSlots; ++k) places_[static_cast<size_t>(k - 1)] = DefaultMultiMoPlace(k);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    // Choosing from the list runs its rule; setting the index from code does not.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    // Setting a check box from code runs its click rule, as the user's click does.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

TForm31::~TForm31() = default;

// Setting the index from code does not run ComboBox1Change, so energy and symmetry come from the
// preset and not from the orbital set.
void TForm31::Fill(const CubeViewerPreset& p) {
    ComboBox1->clear();
    for (const std::string& item : p.ComboBox1) ComboBox1->addItem(Q(item));
    ComboBox1->setCurrentIndex(p.CubeMOIndex);
    // A preset without a choice has a negative index; it is stored as 0, while the combo box
    // itself shows no selection.
    ws_.results.CubeMOIndex = p.CubeMOIndex < 0 ? 0 : p.CubeMOIndex;
    Edit3->setText(Q(p.Edit3));
    Edit4->setText(Q(p.Edit4));
    // Each bar is set before its text. Moving the bar runs its handler, which writes the edit
    // field, and the preset's own text must then have the last word.
    ScrollBar1->setValue(p.ScrollBar1);
    Edit1->setText(Q(p.Edit1));
    ScrollBar2->setValue(p.ScrollBar2);
    Edit2->setText(Q(p.Edit2));
    Label6->setText(Q(p.Label6));
    RadioButton4->setChecked(p.RadioButton4);
    RadioButton5->setChecked(p.RadioButton5);
}

void TForm31::RefreshOrbitalList() {
    // Read before clear(), which resets the current index to -1.
    const int old = ComboBox1->currentIndex();
    const std::vector<int>& list = ws_.results.cube.CubeMOList;
    ComboBox1->clear();
    for (int m : list) ComboBox1->addItem(QString::number(m));
    ComboBox1->setCurrentIndex(KeptCubeListIndex(old, static_cast<int>(list.size())));
    // The new cube may be of another molecule than the orbital set: its texts start afresh.
    const CubeOrbitalHead head = CubeOrbitalHeadAt(ws_.results.orbitals, ws_.results.cube, ComboBox1->currentIndex());
    Edit3->setText(Q(head.Edit3));
    Edit4->setText(Q(head.Edit4));
    Label6->setText(Q(head.Label6));
    // During a run the buttons are off on purpose, and the run turns them on again itself.
    if (!running_) SetButtons(!list.empty());
}

void TForm31::ModelReplaced() {
    // A run in progress sees the grid change and stops by itself.
    if (running_) return;
    // The windows still show lobes of the old model, so they go at once, and clearing MOLobesReady
    // withdraws the lobes in the main view.
    CloseMultiDisplay();
    ws_.session.MOLobesReady = false;
    // The list follows once the load has ended: an orbital load has then offered its own
    // orbitals and kept the choice.
    QMetaObject::invokeMethod(
        this, [this] { RefreshOrbitalList(); }, Qt::QueuedConnection);
}

// The factor is read when the bar moves. If no scale button is checked, Edit1 keeps its text.
void TForm31::ScrollBar1Change() {
    CubeIsoScale scale;
    if (RadioButton1->isChecked())
        scale = CubeIsoScale::Tenth;
    else if (RadioButton2->isChecked())
        scale = CubeIsoScale::Hundredth;
    else if (RadioButton3->isChecked())
        scale = CubeIsoScale::One;
    else
        return;
    Edit1->setText(Q(CubeIsoValueText(ScrollBar1->value(), scale)));
}

void TForm31::ScrollBar2Change() { Edit2->setText(Q(CubeThicknessText(ScrollBar2->value()))); }

void TForm31::ScrollBar3Change() { Edit5->setText(Q(CubeMeshCriterionText(ScrollBar3->value()))); }

// The index counts rows of CubeMOList, and the entry found there is the orbital number used for
// the lookup. With 8 orbitals in the cube but only 5 energies the texts are left alone for all
// rows, even the first five.
void TForm31::ComboBox1Change() {
    const OrbitalSet& set = ws_.results.orbitals;
    const std::vector<int>& list = ws_.results.cube.CubeMOList;
    const int index = ComboBox1->currentIndex();
    // Fewer energies than orbitals in the cube, or energies of another molecule: the texts stay
    // as they are.
    if (!OrbitalSetFitsCube(set, ws_.results.cube) || set.MOEnergy.size() < list.size() || index < 0 ||
        index >= static_cast<int>(list.size()))
        return;
    std::string energy, symmetry;
    CubeOrbitalTexts(set, list[static_cast<size_t>(index)], energy, symmetry);
    Edit3->setText(Q(energy));
    Edit4->setText(Q(symmetry));
}

void TForm31::CheckBox1Click() {
    ws_.session.MOPointSize2 = CheckBox1->isChecked();
    Redraw();
}

void TForm31::CheckBox2Click() {
    const bool marbles = CheckBox2->isChecked();
    ws_.session.ShowMOMarble = marbles;
    // Marbles only disable the other two style boxes. Their ticks and the session flags behind
    // them stay, so the earlier style is back when marbles are switched off.
    CheckBox1->setEnabled(!marbles);
    CheckBox3->setEnabled(!marbles);
    Redraw();
}

void TForm31::CheckBox3Click() {
    ws_.session.ShowMOMesh = CheckBox3->isChecked();
    Redraw();
}

void TForm31::CheckBox4Click() {
    const bool on = CheckBox4->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Label14), static_cast<QWidget*>(Edit6), static_cast<QWidget*>(Label16),
                       static_cast<QWidget*>(Edit7), static_cast<QWidget*>(RadioButton4),
                       static_cast<QWidget*>(RadioButton5)})
        w->setEnabled(on);
}

// The three numbers are read from the edit fields, not from the bars, so a typed value counts.
// Text that cannot be read raises an exception, which is reported here and ends as false before
// any slot is touched.
bool TForm31::Extract(int32_t slot) {
    CubeLobeRequest request;
    try {
        request = ReadCubeLobeRequest(S(Edit1->text()), S(Edit2->text()), S(Edit5->text()), ComboBox1->currentIndex(),
                                      slot);
    } catch (const std::exception& e) {
        Report(e.what());
        return false;
    }
    CubeLobeHooks hooks;
    // The box is read after the scan, which lets messages run: a window gone reads as unchecked.
    const QPointer<TForm31> self(this);
    hooks.MeshWanted = [self] { return self && self->CheckBox3->isChecked(); };
    // This is where clicks and close requests get in during a run, and why the handlers that start
    // a run or close the window test running_ first.
    hooks.Pump = [] { QCoreApplication::processEvents(); };
    const CubeLobeResult r =
        ExtractCubeMOGrid4IsoSurface(ws_.results.cube, request, hooks, ws_.session, ws_.results.lobeSlots);
    // A message is shown whatever the outcome was; only Done counts as success for the caller.
    if (!r.Message.empty() && ws_.prompts) ws_.prompts->Message(r.Message);
    return r.Outcome == CubeLobeOutcome::Done;
}

void TForm31::Button1Click() {
    if (running_) return;
    // The windows close before the run marks them as in use.
    CloseMultiDisplay();
    {
        // The mark lives in its own block so that running_ is false again before the code below
        // it. Otherwise a postponed Button2Click or close() would only be postponed once more.
        CubeRunMark mark(ws_.session, ws_.results.lobeSlots, running_);
        SetButtons(false);
        if (Extract(0)) {
            // Recorded only after a successful extraction, so a refused one leaves the earlier
            // index in place.
            ws_.results.CubeMOIndex = ComboBox1->currentIndex();
            // The cross-section controller may cut this orbital now (one controller at a time).
            if (!ws_.globals.ShowCrossSection) ws_.menuItems["CrossSectionController1"].Enabled = true;
        }
        SetButtons(true);
    }
    MenuChanged();
    Redraw();
    // Button2Click is tested first because it ends in close() itself and so covers both requests.
    if (button2AfterRun_)
        Button2Click();
    else if (closeAfterRun_)
        close();
}

void TForm31::Button3Click() {
    if (running_) return;
    // The places must be read while the windows still exist and FormIsOpen is still set;
    // CloseMultiDisplay ends both. This way a window the user moved comes back where it was left.
    UpdatePositionSize();
    CloseMultiDisplay();
    {
        CubeRunMark mark(ws_.session, ws_.results.lobeSlots, running_);
        SetButtons(false);
        std::vector<std::string> items;
        for (int i = 0; i < ComboBox1->count(); ++i) items.push_back(S(ComboBox1->itemText(i)));
        // The plan is made once from the texts as they are now, so editing the base name or folder
        // during the run does not change the remaining pictures.
        const CubeBatchPlan plan =
            MakeCubeBatchPlan(items, S(Edit6->text()), S(Edit7->text()), CheckBox4->isChecked(), RadioButton4->isChecked());
        if (!plan.Refusal.empty()) {
            if (ws_.prompts) ws_.prompts->Message(plan.Refusal);
        } else {
            if (plan.SavePictures) {
                ws_.globals.CaptureFolder = plan.Folder;
                ForceDirectories(plan.Folder);  // a folder that is there already is fine
            }
            for (const CubeBatchEntry& e : plan.Entries) {
                // Extract takes its orbital from the combo box, so the row has to be chosen first.
                // Energy and symmetry keep their texts, since a choice made by code runs no
                // handler.
                ComboBox1->setCurrentIndex(e.ItemIndex);
                // The first refusal or failure ends the whole batch; windows already filled stay
                // open.
                if (!Extract(e.k)) break;
                // The main view must be drawn with the new lobes before it is grabbed, or the
                // picture would show the orbital before.
                Redraw();
                if (plan.SavePictures) {
                    // Without the hook a null image goes to SavePicture, and a false result from
                    // it ends the batch.
                    const QImage img = hooks_.GrabMainView ? hooks_.GrabMainView() : QImage();
                    if (!SavePicture(img, e.Picture, plan.AsPNG)) {
                        Report(CubePictureFailedMessage(e.Picture));
                        break;
                    }
                }
                LobeSlots& stored = ws_.results.lobeSlots;
                const MultiMoPlace& place = places_[static_cast<size_t>(e.k - 1)];
                if (stored.ShowMultiDisplay) {
                    // Only the corner is passed here; the stored width and height are applied by
                    // PlaceFrame once the window can be found by name.
                    stored.ShowMultiDisplay(e.k, e.Caption, place.Left, place.Top);
                    // The stored place is the frame's.
                    if (QWidget* w = MultiDisplayWindow(e.k))
                        PlaceFrame(w, place.Left, place.Top, place.Width, place.Height);
                    // UpdatePositionSize and SavePositionSize skip slots without this flag, so a
                    // window left unmarked would lose its place.
                    stored.FormIsOpen[static_cast<size_t>(e.k - 1)] = true;
                }
            }
        }
        SetButtons(true);
    }
    Redraw();
    if (button2AfterRun_)
        Button2Click();
    else if (closeAfterRun_)
        close();
}

// Besides closing, this clears the three style flags. Closing by the title bar goes through
// FormClose alone, which clears MOLobesReady but leaves the style as it was.
void TForm31::Button2Click() {
    if (running_) {
        button2AfterRun_ = true;
        return;
    }
    SessionState& s = ws_.session;
    s.MOLobesReady = s.ShowMOMesh = s.MOPointSize2 = s.ShowMOMarble = false;
    ws_.menu.MOProperties.Enabled = false;
    ws_.menu.CUBEMOViewer1.Enabled = true;
    MenuChanged();
    Redraw();
    close();
}

void TForm31::closeEvent(QCloseEvent* event) {
    // The run still reads the controls and lets messages run: close once it has ended.
    if (running_) {
        closeAfterRun_ = true;
        event->ignore();
        return;
    }
    // A window can receive more than one close event, and closed_ keeps the clean-up to a single
    // pass.
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    event->accept();
}

void TForm31::FormClose() {
    // Comes first because it measures the live windows, which the next lines close and unmark.
    SavePositionSize();
    LobeSlots& stored = ws_.results.lobeSlots;
    if (stored.CloseMultiDisplays) stored.CloseMultiDisplays();
    stored.FormIsOpen.fill(false);
    ws_.session.MOLobesReady = false;
    ws_.menu.MOProperties.Enabled = false;
    ws_.menu.CUBEMOViewer1.Enabled = true;
    MenuChanged();
    Redraw();
}

void TForm31::SavePositionSize() {
    if (!ws_.ini.MultiMoIni) return;
    // Starting from places_ lets slots without an open window keep their last known place in the
    // ini store instead of being blanked.
    MultiMoPlaces now = places_;
    const LobeSlots& stored = ws_.results.lobeSlots;
    for (int k = 1; k <= kLobeSlots; ++k) {
        if (!stored.FormIsOpen[static_cast<size_t>(k - 1)]) continue;
        if (const QWidget* w = MultiDisplayWindow(k)) {
            const QRect g = FramePlace(w);
            // The order is top, left, width, height, not that of QRect. A frame at x 100, y 50
            // sized 400 by 300 is stored as {50, 100, 400, 300}.
            now[static_cast<size_t>(k - 1)] = MultiMoPlace{g.top(), g.left(), g.width(), g.height()};
        }
    }
    WriteMultiMoPlaces(*ws_.ini.MultiMoIni, now);
}

// Takes the same measurements as SavePositionSize but puts them in places_, where the next batch
// looks them up; nothing is written to the ini store here.
void TForm31::UpdatePositionSize() {
    const LobeSlots& stored = ws_.results.lobeSlots;
    for (int k = 1; k <= kLobeSlots; ++k) {
        if (!stored.FormIsOpen[static_cast<size_t>(k - 1)]) continue;
        if (const QWidget* w = MultiDisplayWindow(k)) {
            const QRect g = FramePlace(w);
            places_[static_cast<size_t>(k - 1)] = MultiMoPlace{g.top(), g.left(), g.width(), g.height()};
        }
    }
}

void TForm31::CloseMultiDisplay() {
    LobeSlots& stored = ws_.results.lobeSlots;
    if (stored.CloseMultiDisplays) stored.CloseMultiDisplays();
    // The flags are cleared even when no close hook is set, so no slot counts as open afterwards.
    stored.FormIsOpen.fill(false);
}

// Finds the window by object name among the top-level widgets, so k = 5 looks for "Form68". A slot
// can be marked open and still have no window, so callers must test for null.
QWidget* TForm31::MultiDisplayWindow(int k) const {
    const QString name = QStringLiteral("Form%1").arg(63 + k);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

// Button2 is left out so that "Close" can still be pressed during a run; the request is then
// remembered.
void TForm31::SetButtons(bool enabled) {
    Button1->setEnabled(enabled);
    Button3->setEnabled(enabled);
}

void TForm31::Redraw() {
    if (ws_.view.FormPaint) ws_.view.FormPaint();
}

void TForm31::MenuChanged() {
    if (hooks_.MenuChanged) hooks_.MenuChanged();
}

// The exception hook takes precedence and the message box is the fallback; with neither set the
// message is dropped.
void TForm31::Report(const std::string& message) {
    if (hooks_.ReportException)
        hooks_.ReportException(message);
    else if (ws_.prompts)
        ws_.prompts->Message(message);
}

}  // namespace vexel
