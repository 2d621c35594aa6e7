/*
 * Builds three Qt tool windows: two gather dropped file paths and hand them to a loader, and one
 * is a small notice naming two atoms. A drop goes from dropEvent to DropFiles, which puts the
 * paths in files_, redraws the list box from it and sets the load button to match. The load click
 * runs the loader through RunStep with its own copy of the paths, then reads closed_, because the
 * window may have been closed during the run. Closing tells the launcher once and leaves the
 * deletion to deleteLater.
 */
#include "biopolymer/ui/MoleculeLoaderWindows.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "biopolymer/MoleculeLoaders.h"
#include "biopolymer/ui/ContactWaterWindows.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Text.h"

namespace vexel {

namespace {

QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The colour comes from a style sheet on an empty label. With no text to give it a size, the label
// needs the fixed 12 by 12.
QLabel* Swatch(QWidget* parent, const char* name, const char* colour, const char* hint) {
    auto* p = NamedLabel(parent, name, "");
    p->setFixedSize(12, 12);
    p->setStyleSheet(QString("background-color: %1;").arg(colour));
    p->setToolTip(hint);
    return p;
}

// Refills the whole box, so row i shows path i afterwards; Selection relies on that match. The
// converted text is for display, and the loads take their paths from the list itself.
void ShowPaths(QListWidget* box, const DroppedFileList& files) {
    box->clear();
    for (const std::string& p : files.Paths()) box->addItem(Latin1Text(p));
}

// Gives one flag per row, in row order: three rows with the first and last selected give {true,
// false, true}. An empty box gives an empty vector.
std::vector<bool> Selection(const QListWidget* box) {
    std::vector<bool> selected(static_cast<size_t>(box->count()));
    for (int i = 0; i < box->count(); ++i) selected[static_cast<size_t>(i)] = box->item(i)->isSelected();
    return selected;
}

bool HasUrls(const QDropEvent* e) { return e->mimeData() && e->mimeData()->hasUrls(); }

}  // namespace

// ---- TForm111 ----

TForm111::TForm111(LoaderWindowContext context, int nf, QWidget* parent)
    : QWidget(parent, kFixedToolWindowFlags), NF(nf), ctx_(std::move(context)), files_(nf == 2 ? 2 : 100) {
    // Both branches on the mode further down replace this caption.
    SetUpToolWindow(this, "Form111", "Load Two Molecules for Geometry Comparison");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAcceptDrops(true);
    // The mode also sets the capacity of files_: 2 paths when NF is 2, 100 for any other value.
    const bool two = NF == 2;
    auto* root = new QVBoxLayout(this);
    // Ties the window to the layout's size hint, so the window follows the list size and the
    // hidden hints of each mode without a resize call.
    root->setSizeConstraint(QLayout::SetFixedSize);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With drops off here, a drag over the box goes to the window, whose own handlers take it.
    ListBox1->setAcceptDrops(false);
    auto* listRow = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    QLabel* panel1 = Swatch(this, "Panel1", "red", "1st Molecule's Color");
    QLabel* panel2 = Swatch(this, "Panel2", "lime", "2nd Molecule's Color");
    QLabel* panel3 = Swatch(this, "Panel3", "red", "");
    QLabel* panel4 = Swatch(this, "Panel4", "lime", "");
    left->addWidget(panel1);
    left->addWidget(panel2);
    left->addStretch();
    right->addWidget(panel3);
    right->addWidget(panel4);
    right->addStretch();
    listRow->addLayout(left);
    listRow->addWidget(ListBox1);
    listRow->addLayout(right);
    root->addLayout(listRow);
    Label1 = NamedLabel(this, "Label1", "Drag-and-drop 2 molecular structure files to the above box.");
    root->addWidget(Label1);
    root->addWidget(NamedLabel(this, "Label2", "Loadable files :  PDB, CC1, Free formatted / WebLab xyz, MDL mol,"));
    Label3 = NamedLabel(this, "Label3", "Tripos mol2, Tinker XYZ, GAMESS output, Gaussian output, CIF");
    root->addWidget(Label3);
    root->addWidget(NamedLabel(this, "Label4", "MOPAC output, and any combination of them."));
    auto* colours = new QHBoxLayout;
    QLabel* label9 = NamedLabel(this, "Label9", " 1st ");
    label9->setStyleSheet("background-color: red;");
    QLabel* label10 = NamedLabel(this, "Label10", " 2nd ");
    label10->setStyleSheet("background-color: lime;");
    QLabel* label11 = NamedLabel(this, "Label11", "and");
    QLabel* label5 = NamedLabel(this, "Label5", "molecules can be displayed in different color each other.");
    // Added in reading order, not number order: " 1st ", "and", " 2nd ", then the rest of the
    // sentence.
    for (QWidget* w : {static_cast<QWidget*>(label9), static_cast<QWidget*>(label11), static_cast<QWidget*>(label10),
                       static_cast<QWidget*>(label5)})
        colours->addWidget(w);
    colours->addStretch();
    root->addLayout(colours);
    auto* menuHint = new QHBoxLayout;
    QLabel* label6 = NamedLabel(this, "Label6", "Place a check mark on");
    QLabel* label8 = NamedLabel(this, "Label8", "\"Different Color for Each Molecule\"");
    QLabel* label7 = NamedLabel(this, "Label7", " in Models Menu. ");
    for (QWidget* w : {static_cast<QWidget*>(label6), static_cast<QWidget*>(label8), static_cast<QWidget*>(label7)})
        menuHint->addWidget(w);
    menuHint->addStretch();
    root->addLayout(menuHint);
    // A new hint about the two colours has to join this list, or it stays visible when NF is not
    // 2.
    ColourHints = {panel1, panel2, panel3, panel4, label5, label6, label7, label8, label9, label10, label11};
    auto* buttons = new QHBoxLayout;
    Button1 = NamedButton(this, "Button1", two ? "Load" : "Load and Dump");
    Button1->setEnabled(false);
    Button2 = NamedButton(this, "Button2", "Delete Selected Item(s)");
    Button4 = NamedButton(this, "Button4", "Delete All");
    Button3 = NamedButton(this, "Button3", "Close");
    for (QPushButton* b : {Button1, Button2, Button4, Button3}) buttons->addWidget(b);
    root->addLayout(buttons);
    if (two) {
        setWindowTitle("Load Two Files for Geometric Comparison");
        ListBox1->setFixedHeight(129);
    } else {
        setWindowTitle("Load File(s) for Geometric Information");
        Label1->setText("Drag-and-drop molecular structure files to the above box.");
        Label3->setText("Tripos mol2, Tinker XYZ, GAMESS output, Gaussian output, CIF.");
        // A Qt layout gives hidden widgets no room, so the rows close up.
        for (QWidget* w : ColourHints) w->hide();
        ListBox1->setFixedSize(400, 177);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { close(); });
}

void TForm111::ShowList() { ShowPaths(ListBox1, files_); }

// The comparison needs exactly two paths, so one leaves the button off. In the other mode a single
// path is enough.
void TForm111::EnableLoad() { Button1->setEnabled(NF == 2 ? files_.Count() == 2 : files_.Count() >= 1); }

// files_ decides what it keeps, so the box and the button are set from it after Add, not from the
// paths passed in.
void TForm111::DropFiles(const std::vector<std::string>& paths) {
    files_.Add(paths);
    ShowList();
    EnableLoad();
}

void TForm111::Button2Click() {
    // The selection has to be read before ShowList, which clears the rows that carry it.
    files_.DeleteSelected(Selection(ListBox1));
    ShowList();
    EnableLoad();
}

void TForm111::Button4Click() {
    files_.Clear();
    ShowList();
    Button1->setEnabled(false);
}

void TForm111::Button1Click() {
    Button1->setEnabled(false);
    // A copy, so a change to files_ during the run does not alter what is being loaded.
    const std::vector<std::string> paths = files_.Paths();
    // The lambda refers to locals of this method, so it has to finish before the method returns.
    // The geometry context is made inside it, so an exception from that takes the same way as one
    // from the load.
    RunToEnd(ctx_.RunStep, [&] {
        GeometryContext ctx = ctx_.ws.GeometryCtx();
        if (NF == 2) {
            if (paths.size() == 2) LoadTwoMoleculesForComparison(ctx, paths[0], paths[1]);
        } else {
            LoadFilesForGeometricInformation(ctx, paths);
        }
    });
    // The list may have changed during the run, so the button is worked out again from the current
    // count. After a close there is nothing to restore.
    if (!closed_) EnableLoad();
}

void TForm111::dragEnterEvent(QDragEnterEvent* e) {
    // Qt sends a drop only where the drag was accepted, so a drag without URLs, such as plain
    // text, does not reach dropEvent.
    if (HasUrls(e)) e->acceptProposedAction();
}

void TForm111::dropEvent(QDropEvent* e) {
    DropFiles(DroppedLocalPaths(e));
    e->acceptProposedAction();
}

void TForm111::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // Set before the callback, so a further close event, even one raised from inside it, does
        // not run Closed again.
        closed_ = true;
        ctx_.ws.geometry.OneFileGeomInfo = false;
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
    // The object lives on until control is back in the event loop, so a load that was running when
    // the window closed can still read closed_ when it ends.
    deleteLater();
}

// ---- TForm133 ----

TForm133::TForm133(LoaderWindowContext context, QWidget* parent)
    : QWidget(parent, kFixedToolWindowFlags), ctx_(std::move(context)) {
    SetUpToolWindow(this, "Form133", "Load and Append Another Molecule");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAcceptDrops(true);
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setAcceptDrops(false);
    ListBox1->setFixedSize(400, 40);
    root->addWidget(ListBox1);
    root->addWidget(NamedLabel(this, "Label1", "Drag-and-Drop molecular structure file to the above box. "));
    root->addWidget(NamedLabel(this, "Label2", "Loadable files :  PDB, CC1, Free formatted / WebLab xyz,"));
    root->addWidget(NamedLabel(this, "Label3", "MDL mol, Tripos mol2, Tinker XYZ, GAMESS output, "));
    root->addWidget(NamedLabel(this, "Label4", "Gaussian output, MOPAC output, and CIF."));
    auto* buttons = new QHBoxLayout;
    Button1 = NamedButton(this, "Button1", "Load and Append");
    Button1->setEnabled(false);
    Button3 = NamedButton(this, "Button3", "Delete");
    Button2 = NamedButton(this, "Button2", "Close");
    for (QPushButton* b : {Button1, Button3, Button2}) buttons->addWidget(b);
    root->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
}

void TForm133::ShowList() { ShowPaths(ListBox1, files_); }

void TForm133::DropFiles(const std::vector<std::string>& paths) {
    files_.Add(paths);
    ShowList();
    // files_ holds one entry and a later drop replaces it, so the count stays at 1 and the button
    // stays on.
    Button1->setEnabled(files_.Count() == 1);
}

void TForm133::Button3Click() {
    files_.Clear();
    ShowList();
    Button1->setEnabled(false);
}

void TForm133::Button1Click() {
    // The method is public and can be called without the button, and Paths()[0] needs an entry.
    if (files_.Count() != 1) return;
    Button1->setEnabled(false);
    const std::string path = files_.Paths()[0];
    // Stays false when the load throws and RunStep deals with the exception, so the window remains
    // open with its path for another try.
    bool appended = false;
    RunToEnd(ctx_.RunStep, [&] {
        GeometryContext ctx = ctx_.ws.GeometryCtx();
        appended = LoadAndAppendMolecule(ctx, path);
    });
    // If the window was closed during the run, closeEvent has already done its work, and a second
    // close() is not wanted.
    if (closed_) return;
    Button1->setEnabled(true);
    if (appended) close();
}

void TForm133::dragEnterEvent(QDragEnterEvent* e) {
    if (HasUrls(e)) e->acceptProposedAction();
}

void TForm133::dropEvent(QDropEvent* e) {
    DropFiles(DroppedLocalPaths(e));
    e->acceptProposedAction();
}

void TForm133::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
    deleteLater();
}

// ---- TForm123 ----

TForm123::TForm123(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    // The window flags ask for a title bar but no close button, which leaves O.K. as the window's
    // own way out.
    setObjectName("Form123");
    setWindowTitle("Checking Interatomic Distance");
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(NamedLabel(this, "Label1", "<<< Small interatomic distance encountered! >>>"));
    auto* row = new QHBoxLayout;
    Label4 = NamedLabel(this, "Label4", "");
    Label5 = NamedLabel(this, "Label5", "");
    row->addWidget(NamedLabel(this, "Label2", "Check atoms #"));
    row->addWidget(Label4);
    row->addWidget(NamedLabel(this, "Label3", "and #"));
    row->addWidget(Label5);
    row->addStretch();
    root->addLayout(row);
    Button1 = NamedButton(this, "Button1", "O.K.");
    root->addWidget(Button1);
    // Hiding keeps the object and its labels, so the same window can take new numbers through
    // SetAtoms and be shown again.
    connect(Button1, &QPushButton::clicked, this, [this] { hide(); });
}

void TForm123::SetAtoms(int first, int second) {
    Label4->setText(QString::number(first));
    Label5->setText(QString::number(second));
}

}  // namespace vexel
