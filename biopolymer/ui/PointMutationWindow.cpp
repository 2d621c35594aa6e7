/*
 * Loads a PDB file as text, lets the user pick a residue, a target and the protonation, and hands
 * the lot to ExecutePointMutation. A load has to come first: Button1Click keeps the text and the
 * residue keys in members, and SetLoaded then enables the lists and "Execute". A choice in either
 * list passes through ComboBoxChange, which renews the residue text and the proposed output name.
 * Button2Click reads the widgets at the moment of the click, except for the angle, which
 * ScrollBar1Change has stored in RotNANB.
 */
#include "biopolymer/ui/PointMutationWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>

#include "biopolymer/PointMutation.h"
#include "biopolymer/PointMutationLoader.h"
#include "biopolymer/SideChainTemplates.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "settings/ExceptionReport.h"

namespace vexel {

namespace {

// The counterpart of QString::fromLatin1, used for what goes back to the core. Characters outside
// Latin-1 do not survive the conversion.
std::string Latin1(const QString& s) { return s.toLatin1().toStdString(); }

// The box is added at the end of the layout, so the order of the calls is the order on screen. The
// parent owns it; the returned pointer is only for access.
QCheckBox* Box(QWidget* parent, QVBoxLayout* layout, const char* name, const char* caption, bool checked) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    b->setChecked(checked);
    layout->addWidget(b);
    return b;
}

}  // namespace

TForm119::TForm119(ToolWindowContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(std::move(context)) {
    // An accepted close deletes the window, so pointers to it are dead afterwards. The Closed
    // callback runs earlier, inside closeEvent, while the object still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form119");
    setWindowTitle("Point Mutation");
    auto* root = new QVBoxLayout(this);
    // The window keeps to the size its layout asks for and cannot be resized by hand.
    root->setSizeConstraint(QLayout::SetFixedSize);

    Button1 = new QPushButton("Load PDB", this);
    Button1->setObjectName("Button1");
    root->addWidget(Button1);

    auto* pick = new QWidget(this);
    auto* grid = new QGridLayout(pick);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("Mutate", pick), 0, 0);
    ComboBox1 = new QComboBox(pick);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setMinimumContentsLength(10);
    ComboBox1->setEnabled(false);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(new QLabel("To", pick), 0, 2);
    ComboBox2 = new QComboBox(pick);
    ComboBox2->setObjectName("ComboBox2");
    // The targets are filled once. A reload clears ComboBox1 only, so the chosen target stays and
    // applies to the next file as well.
    for (const char* t : MutationTargets()) ComboBox2->addItem(t);
    ComboBox2->setCurrentIndex(0);
    ComboBox2->setEnabled(false);
    grid->addWidget(ComboBox2, 0, 3);
    Button2 = new QPushButton("Execute", pick);
    Button2->setObjectName("Button2");
    Button2->setEnabled(false);
    grid->addWidget(Button2, 0, 4);
    root->addWidget(pick);

    auto* name = new QWidget(this);
    auto* h = new QHBoxLayout(name);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel("Output File : ", name));
    Edit1 = new QLineEdit(name);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(200);
    h->addWidget(Edit1);
    h->addWidget(new QLabel(".pdb", name));
    root->addWidget(name);

    auto* panel = new QGroupBox(this);
    panel->setObjectName("Panel1");
    auto* boxes = new QVBoxLayout(panel);
    CheckBox3 = Box(panel, boxes, "CheckBox3", "Protonate Asp and Glu", false);
    CheckBox4 = Box(panel, boxes, "CheckBox4", "Protonate His", true);
    CheckBox5 = Box(panel, boxes, "CheckBox5", "Protonate Lys", true);
    CheckBox6 = Box(panel, boxes, "CheckBox6", "Protonate Arg", true);
    root->addWidget(panel);

    auto* turn = new QWidget(this);
    auto* t = new QHBoxLayout(turn);
    t->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QVBoxLayout;
    caption->addWidget(new QLabel("Rotate About", turn));
    caption->addWidget(new QLabel("CA-CB Bond", turn));
    t->addLayout(caption);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, turn);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setRange(-180, 180);
    ScrollBar1->setValue(0);
    ScrollBar1->setMinimumWidth(200);
    t->addWidget(ScrollBar1);
    Edit2 = new QLineEdit("0", turn);
    Edit2->setObjectName("Edit2");
    Edit2->setMaximumWidth(50);
    t->addWidget(Edit2);
    t->addWidget(new QLabel("Deg.", turn));
    root->addWidget(turn);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // activated comes only from a choice by the user, not from addItem or setCurrentIndex. Filling
    // the list in Button1Click therefore does not run ComboBoxChange, and the name proposed by the
    // loader is kept. SetLoaded has to compute TL itself for the same reason.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBoxChange(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBoxChange(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
}

// With true, ComboBox1 must be filled already, since TL is built from the current texts of both
// lists. With false, the list and TL are emptied, and the disabled lists and button keep the rest
// of the old data out of use.
void TForm119::SetLoaded(bool loaded) {
    Button2->setEnabled(loaded);
    ComboBox1->setEnabled(loaded);
    ComboBox2->setEnabled(loaded);
    if (loaded) {
        TL = MutationResidueText(Latin1(ComboBox1->currentText()), Latin1(ComboBox2->currentText()));
    } else {
        ComboBox1->clear();
        TL.clear();
    }
}

void TForm119::Button1Click() {
    Workspace& ws = ctx_.ws;
    Button1->setEnabled(false);
    // Reset before the try, so a refused load and an exception both end in SetLoaded(false) below,
    // even when an earlier file had loaded well.
    isAcceptable = false;
    ComboBox1->clear();
    try {
        PointMutationLoad l = LoadPDB4PointMutation(*ws.prompts, ws.log);
        if (l.isAcceptable) {
            // Members are replaced only after an accepted load. The text and keys are moved out of
            // l, which is not asked for them again.
            WholePDB = std::move(l.WholePDB);
            ResList = std::move(l.ResList);
            for (const std::string& k : ResList) ComboBox1->addItem(QString::fromLatin1(k.c_str()));
            ComboBox1->setCurrentIndex(0);
            basename = l.basename;
            Dir = l.Dir;
            orig = l.orig;
            Edit1->setText(QString::fromLatin1(l.Edit1.c_str()));
            isAcceptable = true;
        }
    } catch (const std::exception& e) {
        ReportException(e.what(), ws.settings, ws.log, *ws.prompts);
    }
    // Outside the try, so the button comes back after a reported exception too and another file
    // can be loaded.
    Button1->setEnabled(true);
    SetLoaded(isAcceptable);
}

// Serves both lists. The output name is proposed afresh on every choice, which overwrites a name
// typed by hand, so such a name has to be entered after the last choice.
void TForm119::ComboBoxChange() {
    const std::string key = Latin1(ComboBox1->currentText());
    const std::string target = Latin1(ComboBox2->currentText());
    // The first three characters of the key are the residue name: a key that starts with "ALA"
    // passes "ALA" on. An empty key gives an empty string here, not an exception.
    orig = Conv3to1(key.substr(0, 3));
    mut = Conv3to1(target);
    TL = MutationResidueText(key, target);
    Button2->setEnabled(true);
    Edit1->setText(QString::fromLatin1(ProposedMutationName(basename, key, target).c_str()));
}

// Whole degrees from -180 to 180, the range set in the constructor; Edit2 mirrors the bar.
void TForm119::ScrollBar1Change() {
    RotNANB = ScrollBar1->value();
    Edit2->setText(QString::number(RotNANB));
}

void TForm119::Button2Click() {
    Workspace& ws = ctx_.ws;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    try {
        PointMutationInput in;
        // A pointer to the member, not a copy. Button1 is disabled during the run, so no click on
        // it can replace the text in the meantime.
        in.WholePDB = &WholePDB;
        in.ResidueKey = Latin1(ComboBox1->currentText());
        in.Target = Latin1(ComboBox2->currentText());
        // The order counts: Asp and Glu, His, Lys, Arg.
        in.Boxes = {CheckBox3->isChecked(), CheckBox4->isChecked(), CheckBox5->isChecked(), CheckBox6->isChecked()};
        in.RotNANB = RotNANB;
        in.Verbose = ws.menu.Verbose1.Checked;
        // The current directory is read at the click; it is passed separately from Dir, which was
        // stored by the load.
        in.VerboseFolder = GetCurrentDir();
        ExecutePointMutation(in, Dir, Latin1(Edit1->text()), *ws.prompts, ws.log);
    } catch (const std::exception& e) {
        ReportException(e.what(), ws.settings, ws.log, *ws.prompts);
    }
    Button1->setEnabled(true);
    Button2->setEnabled(true);
}

void TForm119::closeEvent(QCloseEvent* event) {
    // A close event can arrive more than once, but the owner is told only the first time. Closed
    // may be unset, hence the test.
    if (!closed_) {
        closed_ = true;
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
}

}  // namespace vexel
