/*
 * Finds the atoms within a chosen distance of a reference atom and shows them in a table and in a
 * small OpenGL viewer. TForm121 runs the search and hands one result to both the grid model and
 * TForm122, which turns it into the spheres, bonds and labels it draws. The saves combine what
 * these two hold, so they are switched off when the reference or distance changes and come back
 * after a search that ran. The reference atom is also passed to the main view through
 * CloseAtomsRefIndex, where -1 means none. The search window can run the current edit mode as
 * well, and follows the model when that changes the number of atoms.
 */
#include "edit/ui/CloselyLocatedAtomsWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "app/Workspace.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/GlSetup.h"
#include "app/ui/OutlineFont.h"
#include "edit/ExecEdit.h"
#include "edit/ui/ToolWindowSetup.h"
#include "model/LoadServices.h"
#include "model/SaveDialogFilter.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/ui/PictureFile.h"
#include "settings/ExceptionReport.h"

namespace vexel {

namespace {

constexpr double kPi = 3.14159265358979;

}  // namespace

// ---- Viewer ----

TForm122::TForm122(Workspace& ws, QWidget* owner)
    : SteadyGLWidget(owner), ws_(ws), gl_(std::make_unique<GlPrimitives>()), font_(std::make_unique<OutlineFont>()) {
    // The widget has an owner, and without this flag it would be embedded in it instead of being a
    // window of its own.
    setWindowFlags(Qt::Window);
    setObjectName("Form122");
    setWindowTitle("Closely Located Atoms Viewer");
    setFormat(CompatibilitySurfaceFormat());
    resize(360, 360);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setRange(0, 50);
    // Button5Click cuts a strip of this width, 15, off the saved picture, so the two must be
    // changed together.
    ScrollBar1->setGeometry(0, 0, 15, 360);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) {
        CLAZoom = p;
        update();
    });
    // The matrix is derived from the quaternion, so the two agree before the first frame is drawn.
    Qrot(CLARotationMatrix, CLARotationQuaternion);
}

TForm122::~TForm122() {
    // There is no context if the viewer was never shown, and then no GL objects to free. Otherwise
    // the context must be current while the font and the primitives release theirs.
    if (context()) {
        makeCurrent();
        font_->KillFont();
        gl_->Release();
        doneCurrent();
    }
}

// Converts the search result into drawable data; update() just schedules a repaint, so several
// changes in a row can share one frame. The qualifier picks the free function over this method.
void TForm122::RefreshCLA(const CloselyLocatedAtomsResult& result) {
    Shown = vexel::RefreshCLA(ws_.mol, result);
    update();
}

void TForm122::initializeGL() {
    // This viewer's glyphs are of the face's thinnest weight, the main view's bold.
    font_->BuildFont(ws_.settings.LB_Font, false);
}

void TForm122::paintGL() {
    const Settings& s = ws_.settings;
    // Every state the frame needs is set here: whatever drew into this context before (a grab,
    // the widget's own compositing) may have changed it.
    SetUpWindowLights(s.L0Position, s.L1Position);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_COLOR_MATERIAL);
    // A minimum of 1 keeps the aspect ratio below from dividing by zero when the widget has no
    // height.
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    // Widget sizes are in logical pixels and the viewport in device pixels, hence the factor.
    glViewport(0, 0, w * devicePixelRatio(), h * devicePixelRatio());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (ws_.viewState.OrthographicProjection) {
        // The visible half extent follows the session's eye distance: an EyeZdiff of -12 gives 10,
        // so the view spans -10 to 10.
        const double z = std::fabs(ws_.session.EyeZdiff + 2);
        glOrtho(-z, z, -z, z, -500, 500);
    } else {
        gluPerspective(45, double(w) / h, 0.1, 500);
    }
    glMatrixMode(GL_MODELVIEW);
    glClearColor(float(s.BG_Red), float(s.BG_Green), float(s.BG_Blue), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    // Eye and target move together and stay 5 apart. Zoom 0 puts the eye at z = 5 and zoom 50 at z
    // = 55, so in perspective a larger value makes the atoms smaller. The rotation is multiplied
    // in afterwards and so turns the atoms about the origin, not the camera.
    gluLookAt(0, 0, CLAZoom + 5, 0, 0, CLAZoom, 0, 1, 0);
    glMultMatrixd(CLARotationMatrix.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 128);
    for (size_t i = 0; i < Shown.CLAAtomList.size(); ++i) {
        glPushMatrix();
        glTranslated(Shown.CLAAtomX[i], Shown.CLAAtomY[i], Shown.CLAAtomZ[i]);
        const RGBA grey{0.7f, 0.7f, 0.7f, 1};
        // An atom may come without a colour and is then drawn grey.
        const RGBA& c = Shown.CLAAtomColor[i] ? *Shown.CLAAtomColor[i] : grey;
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, c.data());
        gl_->Sphere(Shown.CLAAtomRadius[i], s.SphereSlices, s.SphereStacks);
        glPopMatrix();
    }
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, s.Bond_Color.data());
    for (size_t k = 0; k < Shown.CLABondList.size(); ++k) {
        // A bond names its atoms by position in the Shown lists, not by atom number, and the
        // cylinder starts at the first of the two.
        const size_t a = static_cast<size_t>(Shown.CLABondList[k][0]);
        glPushMatrix();
        glTranslated(Shown.CLAAtomX[a], Shown.CLAAtomY[a], Shown.CLAAtomZ[a]);
        // OpenGL applies the last rotation first: the cylinder is tilted about y by the first
        // angle and then turned about z by the second. Swapping the two calls would point the
        // bonds elsewhere.
        glRotated(Shown.CLABondAngles[k][1], 0, 0, 1);
        glRotated(Shown.CLABondAngles[k][0], 0, 1, 0);
        gl_->Cylinder(s.BondRadius, s.BondRadius, Shown.CLABondLength[k], s.SphereSlices, s.SphereStacks);
        glPopMatrix();
    }
    if (!CLAShowLabels) return;
    // The serial numbers as 3-D text beside each atom, turned back so that they face the viewer.
    const TQuaternion& q = CLARotationQuaternion;
    TRotmat inverse;
    // For a unit quaternion the conjugate is the inverse. Applied after the move to the atom, it
    // cancels the view rotation for the text while the position still turns with the molecule. The
    // label offset comes after it and is therefore measured along the viewer's axes.
    Qrot(inverse, TQuaternion{q.w, -q.x, -q.y, -q.z});
    const GLfloat colour[4] = {float(s.LB_Red), float(s.LB_Green), float(s.LB_Blue), 1};
    for (size_t i = 0; i < Shown.CLAAtomList.size(); ++i) {
        // CLAAtomList holds atom numbers from 1, the model's arrays start at 0. If the model has
        // no serial number for an atom, its atom number is shown instead.
        const size_t a = static_cast<size_t>(Shown.CLAAtomList[i] - 1);
        const int serial = a < ws_.mol.AtomSerial.size() ? ws_.mol.AtomSerial[a] : Shown.CLAAtomList[i];
        glPushMatrix();
        glTranslated(Shown.CLAAtomX[i], Shown.CLAAtomY[i], Shown.CLAAtomZ[i]);
        glMultMatrixd(inverse.data());
        glTranslated(s.LB_dX, s.LB_dY, s.LB_dZ);
        // With lighting on, the text would take the material colour and glColor would have no
        // effect. It is switched on again for the next frame's solids and labels.
        glDisable(GL_LIGHTING);
        glScaled(s.LB_Size, s.LB_Size, s.LB_Size);
        glColor4fv(colour);
        for (char c : IntToStr(serial)) font_->GLPrint(std::string(1, c));
        glEnable(GL_LIGHTING);
        glPopMatrix();
    }
}

// Records where a drag begins, so that the first move is measured from there.
void TForm122::mousePressEvent(QMouseEvent* event) { mousePos_ = event->position().toPoint(); }

// Turns a left drag into a rotation step and combines it with the current orientation. Moves
// without a button or with Alt rotate nothing but still update the last position.
void TForm122::mouseMoveEvent(QMouseEvent* event) {
    if (ws_.viewState.LockViewPoint) return;
    const QPoint p = event->position().toPoint();
    const bool alt = event->modifiers() & Qt::AltModifier, shift = event->modifiers() & Qt::ShiftModifier;
    if ((event->buttons() & Qt::LeftButton) && !alt) {
        const double dx = p.x() - mousePos_.x(), dy = p.y() - mousePos_.y();
        const double c = std::sqrt(dx * dx + dy * dy);
        // A move of zero length has no axis and would divide by zero below.
        if (c > 0) {
            TQuaternion step;
            if (!shift) {
                // The quaternion holds the half angle, so each pixel turns the view by two degrees
                // about an axis at right angles to the drag. Moving 3 right and 4 down gives c =
                // 5, the axis (0.8, 0.6, 0) and a turn of 10 degrees.
                const double e = c * kPi / 180;
                step = {std::cos(e), dy * std::sin(e) / c, dx * std::sin(e) / c, 0};
            } else {
                // With Shift the view rolls about the line of sight by a fixed amount per move
                // event, however long the move. The constants are the cosine and sine of 5
                // degrees, so a step is 10 degrees. Downward moves roll one way; otherwise moving
                // right or straight up rolls the other way and moving left rolls as downward does.
                const double sgn = dy > 0 ? -1 : (dx >= 0 ? 1 : -1);
                step = {0.996194698, 0, 0, sgn * 0.087155742};
            }
            TQuaternion q;
            Qmul(q, step, CLARotationQuaternion);
            // The quaternion is the kept orientation and the matrix is rebuilt from it, so both
            // must be renewed together: paintGL uses the matrix for the atoms and the quaternion
            // for the labels.
            CLARotationQuaternion = q;
            Qrot(CLARotationMatrix, q);
        }
    }
    mousePos_ = p;
    update();
}

void TForm122::wheelEvent(QWheelEvent* event) {
    if (ws_.viewState.LockViewPoint) return;
    // Going through the bar keeps the zoom within 0 to 50, and its signal stores CLAZoom and
    // repaints. Turning the wheel down moves the eye away.
    ScrollBar1->setValue(ScrollBar1->value() + (event->angleDelta().y() < 0 ? 1 : -1));
}

// ---- Result grid ----

void CloselyLocatedGridModel::Reload() {
    // The caller has already replaced Result; the reset makes the table read its row count and
    // cells anew.
    beginResetModel();
    endResetModel();
}

int CloselyLocatedGridModel::rowCount(const QModelIndex& parent) const {
    // An empty search leaves one empty row.
    return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(Result.Atoms.size()));
}
int CloselyLocatedGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant CloselyLocatedGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    // Rows are counted from 1 in CloselyLocatedRow, so view row 0 asks for row 1. That also
    // happens for the single row of an empty search, which the function has to accept.
    const auto row = CloselyLocatedRow(ws_.mol, Result, static_cast<size_t>(index.row()) + 1);
    return Latin1Text(row[static_cast<size_t>(index.column())]);
}

QVariant CloselyLocatedGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    const char* h[4] = {"", "  Atom #", " Atom", "  Distance"};
    return section >= 0 && section < 4 ? QString(h[section]) : QVariant();
}

// ---- Search window ----

TForm121::TForm121(Workspace& ws, StepRunner runStep, TForm122* viewer, QWidget* owner)
    : QWidget(owner, kFixedToolWindowFlags), ws_(ws), runStep_(std::move(runStep)), viewer_(viewer) {
    SetUpToolWindow(this, "Form121", "Closely Located Atoms");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setRange(1, 2000);
    ScrollBar1->setPageStep(10);
    // No handler is connected yet, so this does not set MaxD or Edit1. A new starting position
    // needs matching starting values there: 300 stands for 3.00.
    ScrollBar1->setValue(300);
    ScrollBar1->setMinimumWidth(200);
    Edit1 = new QLineEdit("3.00", this);
    Edit1->setObjectName("Edit1");
    Edit1->setFixedWidth(60);
    CheckBox1 = new QCheckBox("Include Bonded Atom(s)", this);
    CheckBox1->setObjectName("CheckBox1");
    Button1 = new QPushButton("Find", this);
    Button1->setObjectName("Button1");
    Button3 = new QPushButton("Open Viewer", this);
    Button3->setObjectName("Button3");
    // There is nothing to view until a search has found atoms.
    Button3->setEnabled(false);
    Grid = new CloselyLocatedGridModel(ws_, this);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(Grid);
    StringGrid1->verticalHeader()->hide();
    // Row height is 18 pixels at 96 dpi and scales with the screen: 27 at 144 dpi. At 120 dpi the
    // 22.5 becomes 22, as nearbyint by default rounds halves to even.
    StringGrid1->verticalHeader()->setDefaultSectionSize(static_cast<int>(std::nearbyint(18.0 * logicalDpiX() / 96.0)));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setMinimumSize(300, 220);
    CheckBox2 = new QCheckBox("Show Numeric Labels", this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setChecked(true);
    Button5 = new QPushButton("Save As", this);
    Button5->setObjectName("Button5");
    // The picture format is a radio group of two items.
    auto* formats = new QGroupBox(this);
    formats->setObjectName("RadioGroup1");
    formats->setFlat(true);
    // Sharing one parent makes the two radio buttons exclude each other.
    PngButton = new QRadioButton("PNG", formats);
    PngButton->setChecked(true);
    BitmapButton = new QRadioButton("Bit Map", formats);
    auto* formatItems = new QHBoxLayout(formats);
    formatItems->setContentsMargins(0, 0, 0, 0);
    formatItems->addWidget(PngButton);
    formatItems->addWidget(BitmapButton);
    Button6 = new QPushButton("Save Closely Located Atoms As PDB", this);
    Button6->setObjectName("Button6");
    EnableSaves(false);
    auto* group = new QGroupBox(" Edit and Measure Molecule ", this);
    group->setObjectName("GroupBox1");
    // The loop stores through these addresses, so the members themselves are set. Names are
    // shifted by one against the labels: Atom1 is Edit2 and Atom4 is Edit5.
    QLineEdit** boxes[4] = {&Edit2, &Edit3, &Edit4, &Edit5};
    auto* boxRow = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        QLineEdit* e = new QLineEdit(group);
        e->setObjectName(QString("Edit%1").arg(k + 2));
        e->setFixedWidth(60);
        e->setEnabled(false);
        *boxes[k] = e;
        boxRow->addWidget(new QLabel(QString("Atom%1").arg(k + 1), group), 0, k);
        boxRow->addWidget(e, 1, k);
    }
    Label8 = new QLabel("-----------", group);
    Label8->setObjectName("Label8");
    Button4 = new QPushButton("Execute", group);
    Button4->setObjectName("Button4");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(boxRow);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(Label8, 1);
    modeRow->addWidget(Button4);
    groupLayout->addLayout(modeRow);
    auto* label9 = new QLabel("Select mode from Edit menu before execution.", group);
    label9->setObjectName("Label9");
    groupLayout->addWidget(label9);

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* search = new QGridLayout;
    search->addWidget(new QLabel("Reference Atom #", this), 0, 0);
    search->addWidget(ComboBox1, 0, 1);
    search->addWidget(new QLabel("Max Distance", this), 1, 0);
    search->addWidget(ScrollBar1, 1, 1);
    search->addWidget(Edit1, 1, 2);
    search->addWidget(new QLabel("( Angstroms )", this), 1, 3);
    search->addWidget(CheckBox1, 2, 0, 1, 2);
    search->addWidget(Button1, 2, 2);
    search->addWidget(Button3, 2, 3);
    root->addLayout(search);
    root->addWidget(StringGrid1);
    root->addWidget(group);
    auto* picture = new QHBoxLayout;
    picture->addWidget(CheckBox2);
    picture->addWidget(formats);
    picture->addWidget(Button5);
    root->addLayout(picture);
    root->addWidget(Button6);

    connect(Button1, &QPushButton::clicked, this, &TForm121::FindCLA);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm121::ScrollBar1Change);
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
    // Typing and choosing both lead to the same handler. A choice from the list can run it twice,
    // which gives the same result because it just sets state from the current text.
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this](const QString&) { ComboBox1Change(); });
    connect(Button3, &QPushButton::clicked, this, &TForm121::Button3Click);
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        viewer_->CLAShowLabels = on;
        viewer_->update();
    });
    connect(Button5, &QPushButton::clicked, this, &TForm121::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm121::Button6Click);
    connect(Button4, &QPushButton::clicked, this, &TForm121::Button4Click);
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5})
        connect(e, &QLineEdit::returnPressed, this, &TForm121::Button4Click);
    ws_.viewState.Form121IsOpen = true;
    FillReferenceList();
    // A new window names no mode, whatever the last one showed when it closed.
    ws_.edit.form121 = ModeMirror{};
    // Runs after the mirror was reset, so the window starts with that empty mode's label and box
    // states.
    ShowModeMirror();
}

// The workspace's form121 record decides the mode label and which atom boxes accept input. This
// copies it to the widgets and has to be called again after the record changes.
void TForm121::ShowModeMirror() {
    const ModeMirror& m = ws_.edit.form121;
    Label8->setText(Latin1Text(m.Label));
    QLineEdit* boxes[4] = {Edit2, Edit3, Edit4, Edit5};
    for (size_t k = 0; k < 4; ++k) boxes[k]->setEnabled(m.AtomBoxEnabled[k]);
}

void TForm121::Button4Click() {
    // Enter in an atom box also arrives here, and a disabled button does not stop that signal. The
    // test keeps a second run from starting while one is under way.
    if (!Button4->isEnabled()) return;
    Button4->setEnabled(false);
    std::array<std::string, 4> texts;
    QLineEdit* boxes[4] = {Edit2, Edit3, Edit4, Edit5};
    for (size_t k = 0; k < 4; ++k) texts[k] = boxes[k]->text().toLatin1().toStdString();
    int32_t center = 0;
    // A reference that is no number counts as 0, which the check below treats as no atom to
    // reselect. The step gets the address of center, so the value read afterwards is the one it
    // left there.
    if (!TryStrToInt(Trim(ComboBox1->currentText().toLatin1().toStdString()), center)) center = 0;
    ExecEditOutcome outcome = ExecEditOutcome::NoMode;
    RunToEnd(runStep_, [&] {
        EditContext ctx = ws_.EditCtx();
        outcome = Form121Execute(ctx, texts, &center);
    });
    // The edit added or removed atoms: the list follows the model and keeps the reference atom.
    if (ComboBox1->count() != std::max(ws_.mol.MaxAtmNum, 0)) {
        // Refilling selects the first atom, so the reference is set again if it still exists:
        // center 7 is index 6. Otherwise the first atom stays selected.
        FillReferenceList();
        if (center >= 1 && center <= ComboBox1->count()) {
            ComboBox1->setCurrentIndex(center - 1);
            ComboBox1Change();
        }
    }
    // The step has settled by now and the list matches the model, so the search works on current
    // atoms.
    if (outcome == ExecEditOutcome::Searched) FindCLA();
    Button4->setEnabled(true);
    for (QLineEdit* e : boxes) e->clear();
    ShowModeMirror();
    // The main view is painted last, when the reference mark and the mode are up to date.
    RunToEnd(runStep_, [&] {
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
}

// Rebuilds the list so that item index plus 1 is the atom number, and selects atom 1, or nothing
// for an empty model.
void TForm121::FillReferenceList() {
    QStringList items;
    const int n = std::max(ws_.mol.MaxAtmNum, 0);
    items.reserve(n);
    for (int i = 1; i <= n; ++i) items << QString::number(i);
    // With signals blocked, clearing and filling do not report passing states. One explicit call
    // at the end then announces the final selection.
    ComboBox1->blockSignals(true);
    ComboBox1->clear();
    ComboBox1->addItems(items);
    ComboBox1->setCurrentIndex(n > 0 ? 0 : -1);
    ComboBox1->blockSignals(false);
    ComboBox1Change();
}

void TForm121::EnableSaves(bool enabled) {
    Button5->setEnabled(enabled);
    Button6->setEnabled(enabled);
}

// The user asked for this search, so a reference that is no number is reported; SearchAgain
// ignores the same error silently.
void TForm121::FindCLA() { Search(true); }

void TForm121::SearchAgain() { Search(false); }

// Both saves are off from the start and come back just when the search ran, so a failed one leaves
// them off while the old table and picture stay.
void TForm121::Search(bool reportConversion) {
    Button1->setEnabled(false);
    EnableSaves(false);
    // An edit elsewhere added or removed atoms: the list follows the model, keeping the typed
    // reference while it still names an atom.
    if (ComboBox1->count() != std::max(ws_.mol.MaxAtmNum, 0)) {
        const QString typed = ComboBox1->currentText();
        FillReferenceList();
        // Refilling has selected atom 1, so the typed text is put back before it is read below.
        ComboBox1->setEditText(typed);
    }
    const std::string text = ComboBox1->currentText().toLatin1().toStdString();
    CloselyLocatedAtomsResult r;
    try {
        r = FindCloselyLocatedAtoms(ws_.mol, text, MaxD, CheckBox1->isChecked());
    } catch (const EConvertError& e) {
        // The exception leaves r as it was created, without a result.
        if (reportConversion) ReportException(e.what(), ws_.settings, ws_.log, *ws_.prompts);
    }
    if (r.Ran) {
        // Grid and viewer must take the same result: the PDB save pairs the atoms in Shown with
        // the atom count held by the grid.
        Grid->Result = r;
        Grid->Reload();
        // The viewer is brought up just when there are atoms to see, but an empty result still
        // reaches it below and clears the old picture.
        if (!r.Atoms.empty()) {
            Button3->setEnabled(true);
            viewer_->show();
            viewer_->raise();
            Button3->setText("Close Viewer");
        }
        viewer_->RefreshCLA(r);
        EnableSaves(true);
    }
    // A reference that names no atom of the model (an edit removed it), or no number at all,
    // searches nothing and leaves the saves off: the last result no longer matches it.
    Button1->setEnabled(true);
}

void TForm121::ScrollBar1Change(int position) {
    // The bar counts in hundredths: 1 to 2000 stands for 0.01 to 20.00, and 250 gives 2.5. The
    // last result belongs to another distance, so the saves go off until the next search.
    MaxD = position / 100.0;
    Edit1->setText(Latin1Text(FloatToStr(MaxD)));
    EnableSaves(false);
}

// Marks the reference atom in the main view without searching. Text 7 gives index 6 if the model
// has that many atoms; blank text, 0 or a number beyond the last atom gives -1, which removes the
// mark.
void TForm121::ComboBox1Change() {
    EnableSaves(false);
    int32_t v = 0;
    const bool ok = TryStrToInt(Trim(ComboBox1->currentText().toLatin1().toStdString()), v) && v >= 1 &&
                    v <= ws_.mol.MaxAtmNum;
    RunToEnd(runStep_, [&] {
        ws_.viewState.CloseAtomsRefIndex = ok ? v - 1 : -1;
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
}

void TForm121::Button3Click() {
    // The viewer itself is asked, not the button's text, so a click acts on what is really on the
    // screen.
    if (viewer_->isVisible()) {
        viewer_->hide();
        Button3->setText("Open Viewer");
    } else {
        viewer_->show();
        Button3->setText("Close Viewer");
    }
}

void TForm121::Button5Click() {
    RunToEnd(runStep_, [&] {
        const bool png = PngButton->isChecked();
        FileDialogOptions o;
        o.FileName = CloselyLocatedPictureName(ws_.mol.CurrentFileName, ComboBox1->currentText().toLatin1().toStdString(),
                                               Edit1->text().toLatin1().toStdString());
        o.Filter = kSaveDialog1Filter;
        o.FilterIndex = png ? kSaveFilterPng : kSaveFilterBitmap;
        o.Title = png ? "Save As PNG" : "Save As Bitmap";
        o.DefaultExt = png ? "png" : "bmp";
        const FileDialogResult r = ws_.prompts->SaveFile(o);
        // Returning here leaves just the step, with nothing written.
        if (!r.Accepted || r.FileName.empty()) return;
        if (FileExists(r.FileName) && !ws_.prompts->YesNo(r.FileName + " already exists. Overwrite?")) return;
        // The client area right of the zoom bar.
        const QImage frame = viewer_->grabFramebuffer();
        // The grabbed image is in device pixels, so the bar's width is scaled too: at a ratio of
        // 1.5 the 22.5 is rounded to a strip of 23.
        const int strip = static_cast<int>(std::lround(15 * frame.devicePixelRatio()));
        const QImage picture = frame.copy(strip, 0, frame.width() - strip, frame.height());
        if (!SavePicture(picture, r.FileName, png))
            ws_.prompts->Message("The picture could not be saved as " + r.FileName);
    });
}

void TForm121::Button6Click() {
    RunToEnd(runStep_, [&] {
        Button6->setEnabled(false);
        FileDialogOptions o;
        o.FileName = CloselyLocatedPdbName(ws_.mol.CurrentFileName, ComboBox1->currentText().toLatin1().toStdString(),
                                           Edit1->text().toLatin1().toStdString());
        o.Title = "Save Closely Located Atoms As PDB";
        o.Filter = kSaveDialog1Filter;
        o.FilterIndex = kSaveFilterPdb;
        o.DefaultExt = "pdb";
        const FileDialogResult r = ws_.prompts->SaveFile(o);
        if (!r.Accepted || r.FileName.empty()) return;
        if (FileExists(r.FileName) && !ws_.prompts->YesNo(r.FileName + " already exists. Overwrite?")) return;
        TStringList lines;
        bool dummy = false;
        std::string error;
        // If the lines cannot be built, the error text is shown and no file is touched.
        if (!CloselyLocatedPdbLines(ws_.mol, viewer_->Shown, Grid->Result.Atoms.size(), lines, dummy, error)) {
            ws_.prompts->Message(error);
            return;
        }
        lines.SaveToFile(r.FileName);
        Button6->setEnabled(true);
        if (dummy) {
            // The parentheses matter: this makes 61 characters, while braces would make a string
            // of two.
            const std::string bar(61, '#');
            ws_.log.Add(bar);
            ws_.log.Add("TER record (dummy atom) was deleted during Save As procedure.");
            ws_.log.Add(bar);
        }
    });
}

void TForm121::closeEvent(QCloseEvent* event) {
    // The flag lets the teardown run once even if a second close event arrives.
    if (!closed_) {
        closed_ = true;
        RunToEnd(runStep_, [&] {
            ws_.menu.FindCloselyLocatedAtoms1.Enabled = true;
            ModelContext ctx = ws_.Context();
            ResetEditButtons(ctx);
            ws_.viewState.Form121IsOpen = false;
            // Cleared before the repaint, so that the main view is drawn without the reference
            // mark.
            ws_.viewState.CloseAtomsRefIndex = -1;
            if (ws_.view.FormPaint) ws_.view.FormPaint();
        });
        // The viewer was passed in from outside, so it is hidden with this window and not deleted
        // here.
        viewer_->hide();
    }
    event->accept();
}

}  // namespace vexel
