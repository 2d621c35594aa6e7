/*
 * Lets the user collect sets of four atoms in a table and draws each set as a tetrahedron in the
 * main view. Button1Click adds a row, Button2Click builds the whole list from the table and shows
 * it, and Button4Click empties both. Row 0 is the header, so tetrahedron r sits in row r and
 * TetrahedronCount in the view state must match the filled rows. The bars write colour, opacity
 * and line width straight into the settings and repaint, and closeEvent stores them once more and
 * hides the drawing.
 */
#include "edit/ui/TetrahedronDrawer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

#include "app/ui/DialogRows.h"
#include "platform/Text.h"
#include "settings/ExceptionReport.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {

QScrollBar* Bar(QWidget* parent, int min, int max, int position) {
    return MakeToolBar(parent, min, max, position, 160);
}

QLineEdit* Box(QWidget* parent) { return MakeReadOnlyBox(parent, 60); }

}  // namespace

TForm155::TForm155(ToolWindowContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint), ctx_(std::move(context)) {
    // Qt deletes the window after an accepted close, so a pointer to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form155");
    setWindowTitle("Tetrahedron Drawer");
    auto* root = new QVBoxLayout(this);

    auto* atoms = new QGridLayout;
    // Addresses of the members, so that the loop can create each list and store it in its own
    // field.
    QComboBox** lists[4] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4};
    for (int k = 0; k < 4; ++k) {
        atoms->addWidget(new QLabel(QString("Atom %1").arg(k + 1), this), 0, k);
        *lists[k] = new QComboBox(this);
        (*lists[k])->setEditable(true);
        (*lists[k])->setInsertPolicy(QComboBox::NoInsert);
        atoms->addWidget(*lists[k], 1, k);
    }
    root->addLayout(atoms);
    Button1 = new QPushButton("Set Tetrahedron Vertex", this);
    root->addWidget(Button1);

    StringGrid1 = new QTableWidget(1, 5, this);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(66);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setMinimumHeight(120);
    root->addWidget(StringGrid1);

    auto* buttons = new QHBoxLayout;
    Button2 = new QPushButton("Draw Tetrahedron", this);
    // There is nothing to draw until Button1Click has added a first row.
    Button2->setEnabled(false);
    Button4 = new QPushButton("Reset", this);
    buttons->addWidget(Button2);
    buttons->addWidget(Button4);
    root->addLayout(buttons);

    auto* bars = new QGridLayout;
    ScrollBar1 = Bar(this, 0, 100, 50);
    ScrollBar2 = Bar(this, 0, 100, 90);
    ScrollBar3 = Bar(this, 0, 100, 90);
    ScrollBar4 = Bar(this, 0, 100, 40);
    ScrollBar5 = Bar(this, 1, 5, 1);
    // The bar has only five positions; a click beside the handle should move it by one width, not
    // from end to end.
    ScrollBar5->setPageStep(1);
    Edit5 = Box(this), Edit6 = Box(this), Edit7 = Box(this), Edit8 = Box(this), Edit9 = Box(this);
    const char* captions[5] = {"Red", "Green", "Blue", "Transparancy", "Line Width of Edge"};
    // captions, barList and boxList run in parallel: index 3 is the transparency caption with
    // ScrollBar4 and Edit8.
    QScrollBar* barList[5] = {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5};
    QLineEdit* boxList[5] = {Edit5, Edit6, Edit7, Edit8, Edit9};
    for (int k = 0; k < 5; ++k) AddBarRow(bars, k, new QLabel(captions[k], this), barList[k], boxList[k]);
    root->addLayout(bars);
    CheckBox1 = new QCheckBox("Draw Edge", this);
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox("Show Numeric Labels", this);
    root->addWidget(CheckBox1);
    root->addWidget(CheckBox2);

    NameControls({{ComboBox1, "ComboBox1"}, {ComboBox2, "ComboBox2"}, {ComboBox3, "ComboBox3"},
                  {ComboBox4, "ComboBox4"}, {Button1, "Button1"}, {StringGrid1, "StringGrid1"}, {Button2, "Button2"},
                  {Button4, "Button4"}, {ScrollBar1, "ScrollBar1"}, {ScrollBar2, "ScrollBar2"},
                  {ScrollBar3, "ScrollBar3"}, {ScrollBar4, "ScrollBar4"}, {ScrollBar5, "ScrollBar5"},
                  {Edit5, "Edit5"}, {Edit6, "Edit6"}, {Edit7, "Edit7"}, {Edit8, "Edit8"}, {Edit9, "Edit9"},
                  {CheckBox1, "CheckBox1"}, {CheckBox2, "CheckBox2"}});
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    connect(ScrollBar4, &QScrollBar::valueChanged, this, [this] { ScrollBar4Change(); });
    connect(ScrollBar5, &QScrollBar::valueChanged, this, [this] { ScrollBar5Change(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    // Runs last because it needs the finished controls, and because the connected bars then pass
    // their rounded values on to the settings and boxes.
    FormCreate();
}

void TForm155::FormCreate() {
    Workspace& ws = ctx_.ws;
    Settings& s = ws.settings;
    QStringList items;
    for (const std::string& item : AtomNumberItems(ws.mol.MaxAtmNum)) items << QString::fromStdString(item);
    for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) {
        list->addItems(items);
        // Filling an empty box selects its first item. Clearing index and text makes the user name
        // each vertex, where four equal defaults would be refused anyway.
        list->setCurrentIndex(-1);
        list->setEditText("");
    }
    const char* header[5] = {"TH #", "Atom 1", "Atom 2", "Atom 3", "Atom 4"};
    for (int c = 0; c < 5; ++c) SetCell(c, 0, header[c]);
    // The boxes first: a bar that moves then writes its own (rounded) value over them.
    Edit5->setText(QString::fromStdString(FloatToStr(s.TH_red)));
    Edit6->setText(QString::fromStdString(FloatToStr(s.TH_green)));
    Edit7->setText(QString::fromStdString(FloatToStr(s.TH_blue)));
    // The setting holds opacity while the box and bar show transparency, so it is turned round: a
    // TH_al of 0.6 shows as 0.4.
    Edit8->setText(QString::fromStdString(FloatToStr(1 - s.TH_al)));
    Edit9->setText(QString::fromStdString(IntToStr(s.TH_lw)));
    // A bar already at the wanted position sends no signal. ScrollBar1 starts at 50, so for a
    // TH_red of 0.5 the text written above is what the box keeps.
    ScrollBar1->setValue(BarPosition(s.TH_red, 100, 0, 100));
    ScrollBar2->setValue(BarPosition(s.TH_green, 100, 0, 100));
    ScrollBar3->setValue(BarPosition(s.TH_blue, 100, 0, 100));
    ScrollBar4->setValue(BarPosition(1 - s.TH_al, 100, 0, 100));
    ScrollBar5->setValue(BarPosition(s.TH_lw, 1, 1, 5));
    // The table starts with its header only, so the count starts at 0 to match.
    ws.viewState.TetrahedronCount = 0;
    ws.viewState.ShowTetrahedra = false;
    // The check mark was set before its signal was connected, so the handler has not run and the
    // mirror is filled here.
    ws.viewState.TetrahedronDrawEdge = CheckBox1->isChecked();
}

// Column comes first here, while QTableWidget takes the row first. A cell that was never filled
// has no item and reads as an empty string.
std::string TForm155::Cell(int c, int r) const {
    const QTableWidgetItem* item = StringGrid1->item(r, c);
    return item ? item->text().toStdString() : std::string();
}

void TForm155::SetCell(int c, int r, const std::string& text) {
    // setItem needs an existing row, so the table grows to reach r. It never shrinks here;
    // Button4Click does that.
    if (r >= StringGrid1->rowCount()) StringGrid1->setRowCount(r + 1);
    StringGrid1->setItem(r, c, new QTableWidgetItem(QString::fromStdString(text)));
}

void TForm155::Redraw() {
    if (ctx_.ws.view.FormPaint) ctx_.ws.view.FormPaint();
}

// Only records the vertices; nothing is drawn before Button2Click. If the four texts do not pass
// the check, table and count stay as they were.
void TForm155::Button1Click() {
    const std::array<std::string, 4> texts = {ComboBox1->currentText().toStdString(),
                                              ComboBox2->currentText().toStdString(),
                                              ComboBox3->currentText().toStdString(),
                                              ComboBox4->currentText().toStdString()};
    if (!FourDifferentAtoms(texts)) {
        ctx_.ws.prompts->Message(kSetFourDifferentAtoms);
        return;
    }
    int& count = ctx_.ws.viewState.TetrahedronCount;
    // The header takes row 0: with a count of 0 the first set goes to row 1 under the number 1,
    // and the count then becomes 1.
    const int r = count + 1;
    SetCell(0, r, IntToStr(r));
    for (int c = 0; c < 4; ++c) SetCell(c + 1, r, texts[c]);
    ++count;
    Button2->setEnabled(true);
}

// Rebuilds all tetrahedra from the table each time. Both failure paths return before the view
// state is touched, so the previous drawing stays.
void TForm155::Button2Click() {
    Workspace& ws = ctx_.ws;
    std::vector<TetrahedronRow> rows;
    // Starts at 1 to skip the header and ends at the count, inclusive. Column 0 holds only the
    // number, so the atoms are in columns 1 to 4.
    for (int r = 1; r <= ws.viewState.TetrahedronCount; ++r)
        rows.push_back({Cell(1, r), Cell(2, r), Cell(3, r), Cell(4, r)});
    TetrahedronBuild built;
    try {
        built = BuildTetrahedra(rows, ws.mol);
    } catch (const std::exception& e) {
        ReportException(e.what(), ws.settings, ws.log, *ws.prompts);
        return;
    }
    if (!built.Error.empty()) {
        ws.prompts->Message(built.Error);
        return;
    }
    ws.viewState.TetrahedronList = std::move(built.List);
    ws.viewState.ShowTetrahedra = true;
    Redraw();
}

void TForm155::Button4Click() {
    ViewState& v = ctx_.ws.viewState;
    v.TetrahedronList.clear();
    // Keeps the header row. The count must drop to 0 along with it, or the next set would be
    // placed below empty rows.
    StringGrid1->setRowCount(1);
    v.TetrahedronCount = 0;
    Button2->setEnabled(false);
    Redraw();
}

// colour refers to a field of the settings, so the new value is in place before the repaint reads
// it.
void TForm155::ColourBarChange(QScrollBar* bar, QLineEdit* box, double& colour) {
    const BarText b = TetrahedronColourBar(bar->value());
    box->setText(QString::fromStdString(b.Text));
    colour = b.Value;
    Redraw();
}

void TForm155::ScrollBar1Change() { ColourBarChange(ScrollBar1, Edit5, ctx_.ws.settings.TH_red); }
void TForm155::ScrollBar2Change() { ColourBarChange(ScrollBar2, Edit6, ctx_.ws.settings.TH_green); }
void TForm155::ScrollBar3Change() { ColourBarChange(ScrollBar3, Edit7, ctx_.ws.settings.TH_blue); }

void TForm155::ScrollBar4Change() {
    const BarText b = TetrahedronTransparencyBar(ScrollBar4->value());
    Edit8->setText(QString::fromStdString(b.Text));
    ctx_.ws.settings.TH_al = b.Value;
    Redraw();
}

void TForm155::ScrollBar5Change() {
    Edit9->setText(QString::fromStdString(IntToStr(ScrollBar5->value())));
    // The line width is the bar position itself, from 1 to 5, with no scaling.
    ctx_.ws.settings.TH_lw = ScrollBar5->value();
    Redraw();
}

void TForm155::CheckBox1Click() {
    // The frame reads the check mark through this mirror.
    ctx_.ws.viewState.TetrahedronDrawEdge = CheckBox1->isChecked();
    Redraw();
}

void TForm155::CheckBox2Click() {
    Workspace& ws = ctx_.ws;
    ViewState& v = ws.viewState;
    if (CheckBox2->isChecked()) {
        // The menu's check mark and the flag are set together. Atom numbers replace the CIF site
        // labels, which are switched off here and do not come back when the box is cleared.
        v.ShowAtomNumber1.Checked = true;
        v.ShowAtomNumber = true;
        ws.mol.ShowCIFSiteLabel = false;
        ws.menu.ShowatomsitelabelofCIF1.Checked = false;
    } else {
        v.ShowAtomNumber1.Checked = false;
        v.ShowAtomNumber = false;
    }
    // An optional callback, told after both menu marks have their new values.
    if (ctx_.MenuChanged) ctx_.MenuChanged();
    Redraw();
}

void TForm155::closeEvent(QCloseEvent* event) {
    // The settings are stored and Closed is called once only, even if another close event arrives.
    if (!closed_) {
        closed_ = true;
        Settings& s = ctx_.ws.settings;
        // Also covers a bar that never sent a change: a TH_red of 0.504 leaves the bar at 50, and
        // the setting becomes 0.5 here.
        s.TH_red = ScrollBar1->value() / 100.0;
        s.TH_green = ScrollBar2->value() / 100.0;
        s.TH_blue = ScrollBar3->value() / 100.0;
        // Back from transparency to opacity: position 40 stores 0.6.
        s.TH_al = 1 - ScrollBar4->value() / 100.0;
        s.TH_lw = ScrollBar5->value();
        ctx_.ws.viewState.ShowTetrahedra = false;
        // Called last, so that the receiver finds the final settings and the tetrahedra already
        // switched off.
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
}

}  // namespace vexel
