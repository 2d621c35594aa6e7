/*
 * Two windows gather PDB files and a distance criterion and pass them to the contacting-water
 * search, one for a single pair and one for lists of pairs. The search runs in the window's own
 * thread, and its Stopped hook pumps events so that the window stays usable. The flags running_
 * and closed_ keep this in order: a close during a search only marks the window, the search ends
 * at its next Stopped call, and RunGuarded then has the window deleted. Button handlers test
 * Closed() after the run before they enable anything again.
 */
#include "biopolymer/ui/ContactWaterWindows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include "biopolymer/ContactingWaters.h"
#include "edit/ui/ToolWindowSetup.h"
#include "model/OpenDialogFilter.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The way back from Latin1Text: one byte per character, for the code that works on std::string.
std::string Latin1(const QString& s) { return s.toLatin1().toStdString(); }

// The bar counts tenths of an Angstrom, so its range is 0.1 to 20 and it starts at 5. largeStep is
// in the same unit: 10 moves a whole Angstrom per page, 1 a tenth.
QScrollBar* CriterionBar(QWidget* parent, int largeStep) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName("ScrollBar1");
    bar->setRange(1, 200);
    bar->setValue(50);
    bar->setSingleStep(1);
    bar->setPageStep(largeStep);
    bar->setMinimumWidth(160);
    return bar;
}

// Dividing by 10.0 keeps the fraction: 37 gives 3.7, where whole-number division would give 3. The
// text goes one way, from bar to edit; a typed value does not move the bar, and the run reads the
// edit.
QString CriterionText(const QScrollBar* bar) { return Latin1Text(FloatToStr(bar->value() / 10.0)); }

QLabel* Named(QLabel* label, const char* name) {
    label->setObjectName(name);
    return label;
}

QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// Gives an empty list when the event carries no data. URLs that are not local files are left out,
// so the result can be shorter than what was dropped.
std::vector<std::string> DroppedLocalPaths(const QDropEvent* event) {
    std::vector<std::string> paths;
    if (!event->mimeData()) return paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

// ---- The shared frame ----

TContactWaterForm::TContactWaterForm(LoaderWindowContext context, QWidget* parent, const char* objectName,
                                     const char* caption)
    : QWidget(parent, kFixedToolWindowFlags),
      ctx_(std::move(context)) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // The selector uses the object name, so the green stays on the window itself and does not
    // spread to the edits and lists inside it.
    setStyleSheet("QWidget#" + QString(objectName) + " { background-color: green; } QLabel { color: white; }");
}

// The hooks hold a bare this. That works because closeEvent does not delete the window while
// running_ is set, so they must not be kept beyond the run.
ContactingWaterHooks TContactWaterForm::RunHooks() {
    ContactingWaterHooks hooks;
    hooks.Stopped = [this] {
        // The window stays responsive and can be closed between two waters.
        QCoreApplication::processEvents();
        return closed_;
    };
    // Label8 is made by the constructors of the derived windows, so a run can start only after
    // they have finished.
    hooks.Progress = [this](const std::string& label) { Label8->setText(Latin1Text(label)); };
    return hooks;
}

void TContactWaterForm::RunGuarded(const std::function<void()>& step) {
    // Not through the main window's step runner: the run catches its own failures, and clicks
    // handled by the pump between two waters run their own steps.
    running_ = true;
    // Events handled inside this call can close the window, so running_ has to be set before it.
    // The step must not throw, or the flag would stay set and a later close would no longer free
    // the window.
    step();
    running_ = false;
    // closeEvent left the deletion to this line. It is deferred because the button handler that
    // called is still active and reads Closed() next.
    if (closed_) deleteLater();
}

// The item in the main menu model decides when there is one. Otherwise the flag in ws.menu is
// used.
bool TContactWaterForm::Verbose() const {
    const MainMenuModel& items = ctx_.ws.menuItems;
    return items.Contains("Verbose1") ? items["Verbose1"].Checked : ctx_.ws.menu.Verbose1.Checked;
}

void TContactWaterForm::closeEvent(QCloseEvent* event) {
    // A second close event must not call Closed again, so the callback runs once per window.
    if (!closed_) {
        closed_ = true;
        if (ctx_.Closed) ctx_.Closed();
    }
    // The close is accepted even during a search: the window disappears at once and the search
    // learns of it through Stopped.
    event->accept();
    // Freed now only when no search runs under the pump; else after the run returns.
    if (!running_) deleteLater();
}

// ---- TForm131 ----

TForm131::TForm131(LoaderWindowContext context, QWidget* parent)
    : TContactWaterForm(std::move(context), parent, "Form131", "Find Contacting Waters") {
    auto* root = new QVBoxLayout(this);
    // The window follows the size its layout asks for and cannot be resized by hand.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* hint = Named(new QLabel("Before using this utility, please prepare two files, PDB1 and PDB2.", this), "Label6");
    hint->setStyleSheet("color: yellow;");
    root->addWidget(hint);
    auto* grid = new QGridLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(360);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Button1 = NamedButton(this, "Button1", "Browse");
    Button2 = NamedButton(this, "Button2", "Browse");
    // Each file's caption is a name above what the file must hold.
    auto caption = [this](const char* nameLabel, const char* name, const char* holdsLabel, const char* holds) {
        auto* box = new QVBoxLayout;
        box->setSpacing(0);
        box->addWidget(Named(new QLabel(name, this), nameLabel));
        box->addWidget(Named(new QLabel(holds, this), holdsLabel));
        return box;
    };
    grid->addLayout(caption("Label1", "PDB1", "Label4", "(Other than Water)"), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Button1, 0, 2);
    grid->addLayout(caption("Label2", "PDB2", "Label3", "(Water)"), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Button2, 1, 2);
    root->addLayout(grid);
    auto* row = new QHBoxLayout;
    row->addWidget(Named(new QLabel("Contact Distance Criterion", this), "Label5"));
    ScrollBar1 = CriterionBar(this, 10);
    row->addWidget(ScrollBar1);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    Edit3->setMaximumWidth(60);
    row->addWidget(Edit3);
    row->addWidget(Named(new QLabel("Angstroms", this), "Label7"));
    root->addLayout(row);
    // Empty until the Progress hook writes the state of the search into it.
    Label8 = Named(new QLabel(this), "Label8");
    QFont bold = Label8->font();
    bold.setBold(true);
    Label8->setFont(bold);
    root->addWidget(Label8);
    Button3 = NamedButton(this, "Button3", "Find Contacting Waters and Save As PDB");
    Button4 = NamedButton(this, "Button4", "Close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);
    root->addLayout(buttons);
    // FormCreate
    Edit3->setText(CriterionText(ScrollBar1));
    // The bar got its start value before this connection existed, so no signal filled the edit;
    // that is why the text is set by hand just above.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // Goes through close() so that closeEvent does its work, the same as with the button in the
    // title bar.
    connect(Button4, &QPushButton::clicked, this, [this] { close(); });
}

void TForm131::ScrollBar1Change() { Edit3->setText(CriterionText(ScrollBar1)); }

void TForm131::Browse(const char* title, QLineEdit* edit) {
    FileDialogOptions o;
    o.Title = title;
    o.Filter = kOpenDialog1Filter;
    o.FilterIndex = kOpenFilterPdb;
    o.DefaultExt = "pdb";
    const FileDialogResult r = ctx_.ws.prompts->OpenFile(o);
    // A cancelled dialog or an empty name leaves the path already in the edit as it was.
    if (r.Accepted && !r.FileName.empty()) edit->setText(Latin1Text(r.FileName));
}

void TForm131::Button1Click() { Browse("PDB1 (Other than Water)", Edit1); }
void TForm131::Button2Click() { Browse("PDB2 (Water)", Edit2); }

// The buttons are disabled first because events are handled during the search, and a second click
// would start another one inside it. The window can still be closed from its title bar.
void TForm131::Button3Click() {
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    // The texts are copied before the run, so typing in the edits meanwhile does not affect it.
    ContactingWaterJob job;
    job.Pdb1Path = Latin1(Edit1->text());
    job.Pdb2Path = Latin1(Edit2->text());
    job.CriterionText = Latin1(Edit3->text());
    job.Verbose = Verbose();
    RunGuarded([this, job] { RunContactingWaterJob(job, RunHooks(), *ctx_.ws.prompts, ctx_.ws.log); });
    // Closed during the run: the window is already due for deletion, so nothing is enabled again.
    if (Closed()) return;
    Button3->setEnabled(true);
    Button4->setEnabled(true);
}

// ---- TForm132 ----

TForm132::TForm132(LoaderWindowContext context, QWidget* parent)
    : TContactWaterForm(std::move(context), parent, "Form132", "Find Contacting Waters ( in Multi Job Mode )") {
    // The window takes the drops and the two lists refuse them, so the checked radio button
    // decides which list grows, not the spot where the files land.
    setAcceptDrops(true);
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* hint = Named(new QLabel("Before using this utility, please prepare two files, PDB1 and PDB2.", this), "Label1");
    hint->setStyleSheet("color: yellow; font-weight: bold;");
    root->addWidget(hint);
    RadioButton1 = new QRadioButton("PDB1   (Other than Water)", this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("PDB2   (Water)", this);
    RadioButton2->setObjectName("RadioButton2");
    auto makeList = [this](const char* name) {
        auto* list = new QListWidget(this);
        list->setObjectName(name);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setAcceptDrops(false);  // drops go to the window
        list->setMinimumWidth(420);
        list->setFixedHeight(150);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return list;
    };
    ListBox1 = makeList("ListBox1");
    ListBox2 = makeList("ListBox2");
    // A frame without caption around the two radio buttons and their lists.
    auto* group = new QGroupBox(this);
    group->setObjectName("GroupBox1");
    auto* framed = new QVBoxLayout(group);
    framed->addWidget(RadioButton1);
    framed->addWidget(ListBox1);
    framed->addWidget(RadioButton2);
    framed->addWidget(ListBox2);
    root->addWidget(group);
    Button3 = NamedButton(this, "Button3", "Delete Selected Item(s) in PDB1");
    root->addWidget(Button3);
    auto* row = new QHBoxLayout;
    row->addWidget(Named(new QLabel("Contact Distance Criterion", this), "Label6"));
    // The page step here is 1, so a click beside the slider moves a tenth of an Angstrom, as the
    // arrows do.
    ScrollBar1 = CriterionBar(this, 1);
    row->addWidget(ScrollBar1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaximumWidth(60);
    row->addWidget(Edit1);
    row->addWidget(Named(new QLabel("Angstroms", this), "Label7"));
    root->addLayout(row);
    Label8 = Named(new QLabel(this), "Label8");
    QFont bold = Label8->font();
    bold.setBold(true);
    Label8->setFont(bold);
    root->addWidget(Label8);
    Button1 = NamedButton(this, "Button1", "Find Contacting Waters and Save As PDB");
    Button2 = NamedButton(this, "Button2", "Close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    root->addLayout(buttons);
    // FormCreate
    Edit1->setText(CriterionText(ScrollBar1));
    // RadioButton1 was checked before its signal was connected, so the colours and the caption of
    // Button3 are set by this direct call.
    RadioButtonClick();
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    // One connection is enough: the two buttons exclude each other, so each switch also toggles
    // RadioButton1.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButtonClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TForm132::ScrollBar1Change() { Edit1->setText(CriterionText(ScrollBar1)); }

// Must choose by the same test as ChosenBox, because Button3Click reads the selection from one and
// deletes from the other.
DroppedFileList& TForm132::Chosen() { return RadioButton1->isChecked() ? pdb1_ : pdb2_; }

QListWidget* TForm132::ChosenBox() const { return RadioButton1->isChecked() ? ListBox1 : ListBox2; }

void TForm132::RadioButtonClick() {
    const bool first = RadioButton1->isChecked();
    ListBox1->setStyleSheet(first ? "background-color: yellow;" : "background-color: white;");
    ListBox2->setStyleSheet(first ? "background-color: white;" : "background-color: yellow;");
    Button3->setText(first ? "Delete Selected Item(s) in PDB1" : "Delete Selected Item(s) in PDB2");
}

// Rows are added in the order of Paths(), and Button3Click relies on row i being path i. Refilling
// also drops the selection in both lists.
void TForm132::ShowLists() {
    for (auto [box, list] : {std::pair{ListBox1, &pdb1_}, std::pair{ListBox2, &pdb2_}}) {
        box->clear();
        for (const std::string& p : list->Paths()) box->addItem(Latin1Text(p));
    }
}

void TForm132::DropFiles(const std::vector<std::string>& paths) {
    // A drop that adds nothing leaves the lists alone, and with them the user's selection.
    if (Chosen().Add(paths) > 0) ShowLists();
}

void TForm132::Button3Click() {
    QListWidget* box = ChosenBox();
    // One flag per row, so with three rows and the middle one selected this is false, true, false.
    // It is collected in full before the deletion, which would shift the rows.
    std::vector<bool> selected(static_cast<size_t>(box->count()));
    for (int i = 0; i < box->count(); ++i) selected[static_cast<size_t>(i)] = box->item(i)->isSelected();
    Chosen().DeleteSelected(selected);
    ShowLists();
}

void TForm132::Button1Click() {
    std::vector<ContactFilePair> pairs;
    // Lists that cannot be paired end here, before any button is disabled, so there is nothing to
    // restore.
    if (!PairContactFiles(pdb1_.Paths(), pdb2_.Paths(), pairs, *ctx_.ws.prompts)) return;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    const bool verbose = Verbose();
    // The pairs are taken now: deletions and drops during the run change later runs only.
    RunGuarded([this, pairs, verbose] {
        // The criterion is passed as a function, not as text, so the edit is read when the run
        // asks for it. Pairs and the verbose flag are fixed copies.
        RunContactingWaterJobs(
            pairs, [this] { return Latin1(Edit1->text()); }, verbose, RunHooks(), *ctx_.ws.prompts, ctx_.ws.log);
    });
    // As in the single-pair window, a window closed during the run is left untouched.
    if (Closed()) return;
    Button1->setEnabled(true);
    Button2->setEnabled(true);
}

void TForm132::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only if the enter event was accepted. Anything without URLs, such as
    // plain text, is therefore turned away here.
    if (event->mimeData() && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm132::dropEvent(QDropEvent* event) {
    // Every local path goes to the list that is chosen at the moment of the drop, even while a
    // search runs.
    DropFiles(DroppedLocalPaths(event));
    event->acceptProposedAction();
}

}  // namespace vexel
