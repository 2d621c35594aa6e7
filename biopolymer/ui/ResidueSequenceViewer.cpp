/*
 * Shows the residues of the model in three combo boxes that run in parallel: the same index gives
 * the number, name and chain of one residue. Fill copies the lists from the model, and
 * ComboBox1Change moves all three together and passes the number to the shared view state for
 * highlighting. Saving reads the numbers and names back from the boxes. ModelRebuilt keeps the
 * copies in step with the model, and closing the window switches the highlight off.
 */
#include "biopolymer/ui/ResidueSequenceViewer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

#include "biopolymer/ResidueSequenceFile.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Paths.h"

namespace vexel {

namespace {

std::string Latin1(const QString& s) { return s.toLatin1().toStdString(); }

QLabel* Caption(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Replaces the whole content. Neither clear nor addItems emits activated, so a refill does not run
// ComboBox1Change.
void FillBox(QComboBox* box, const TStringList& items) {
    box->clear();
    QStringList list;
    for (const std::string& s : items) list << Latin1Text(s);
    box->addItems(list);
}

// Reads the items, not the edit line, so half-typed text in ComboBox1 never gets into the saved
// file.
TStringList ItemsOf(const QComboBox* box) {
    TStringList l;
    for (int i = 0; i < box->count(); ++i) l.Add(Latin1(box->itemText(i)));
    return l;
}

}  // namespace

TForm102::TForm102(LoaderWindowContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      ctx_(std::move(context)) {
    setObjectName("Form102");
    setWindowTitle("Residue Sequence Viewer");
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    // Without this, Enter would add the typed text as a new item, and ComboBox1 would no longer
    // match the two hidden lists index by index.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(20);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    grid->addWidget(Caption(this, "Label1", "Residue Sequence #"), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(Caption(this, "Label4", "Chain ID"), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Caption(this, "Label3", "Res Name"), 2, 0);
    grid->addWidget(Edit1, 2, 1);
    root->addLayout(grid);
    Button1 = new QPushButton("Save Residue Sequence As RSQ File", this);
    Button1->setObjectName("Button1");
    Button1->setEnabled(false);
    root->addWidget(Button1);
    auto* name = new QHBoxLayout;
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    name->addWidget(Caption(this, "Label2", "File Name"));
    name->addWidget(Edit3);
    name->addWidget(Caption(this, "Label5", ".rsq "));
    root->addLayout(name);
    for (const auto& [label, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Label6", "RSQ File can be used for FMO fragment naming."},
             {"Label9", "Format : Resisue Sequence # ( 5 cols )"},
             {"Label10", "Residue Name ( 5 cols )"},
             {"Label11", "Serial # of Alpha Carbon or"},
             {"Label12", "the 1st atom of non-amino acid residues ( 5 cols )"}})
        root->addWidget(Caption(this, label, text));
    // The parallel lists lie outside the visible area.
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->hide();
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName("ComboBox3");
    ComboBox3->hide();
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ComboBox1Change(index); });
    // textEdited comes from typing only, not from text set by the program. lineEdit() exists only
    // because the box was made editable above.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Relies on the three lists of the model having the same length and order.
void TForm102::Fill() {
    const Molecule& mol = ctx_.ws.mol;
    FillBox(ComboBox1, mol.ResSeqPDB);
    FillBox(ComboBox2, mol.ResNamePDB);
    FillBox(ComboBox3, mol.ChainIDPBD);
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(0);
    Edit1->setText(ComboBox2->currentText());
    Edit2->setText(ComboBox3->currentText());
    // Folder and extension are dropped: "1abc.pdb" proposes "1abc", and the label beside the field
    // shows the ".rsq".
    Edit3->setText(Latin1Text(ChangeFileExt(ExtractFileName(mol.CurrentFileName), "")));
    // A list with a single residue leaves saving disabled.
    Button1->setEnabled(ComboBox1->count() > 1);
    Highlight(Latin1(ComboBox1->currentText()));
}

// Only the number is stored, not the chain. The new highlight becomes visible with the next paint;
// ComboBox1Change asks for one itself, Fill does not.
void TForm102::Highlight(const std::string& resSeq) {
    ctx_.ws.viewState.HighlightResidue = true;
    ctx_.ws.viewState.HighlightResSeq = resSeq;
}

// An index from the list is used as it is; -1 or one out of range leads to a search, which finds
// the first match. With numbers 1, 2, 1, 2 in chains A, A, B, B, choosing the third item shows
// chain B, while typing "1" finds index 0 and shows chain A.
void TForm102::ComboBox1Change(int chosen) {
    const QString text = ComboBox1->currentText();
    // Typed text that names no residue: nothing to show beside it, and nothing matches it.
    const int index =
        chosen >= 0 && chosen < ComboBox1->count() ? chosen : ComboBox1->findText(text, Qt::MatchExactly);
    if (index >= 0) {
        ComboBox2->setCurrentIndex(index);
        ComboBox3->setCurrentIndex(index);
        Edit1->setText(ComboBox2->currentText());
        Edit2->setText(ComboBox3->currentText());
    } else {
        Edit1->clear();
        Edit2->clear();
    }
    // Done for unmatched text too, so the previous residue does not stay highlighted while the
    // fields are empty.
    Highlight(Latin1(text));
    if (ctx_.ws.view.FormPaint) ctx_.ws.view.FormPaint();
}

void TForm102::Button1Click() {
    Button1->setEnabled(false);
    // Taken before the step starts, so they hold what the window showed at the click. The lambda
    // refers to these locals, which is why RunToEnd must not return before the step is done.
    const TStringList resSeq = ItemsOf(ComboBox1), resName = ItemsOf(ComboBox2);
    const std::string proposed = Latin1(Edit3->text());
    RunToEnd(ctx_.RunStep, [&] {
        Workspace& ws = ctx_.ws;
        SaveResidueSequence(resSeq, resName, ws.mol.CAPDB, ws.mol.CurrentFileName, proposed, *ws.prompts, ws.log);
    });
    Button1->setEnabled(true);
}

void TForm102::ModelRebuilt() {
    // deleteLater leaves the object alive until control returns to the event loop. A rebuild in
    // that interval must not refill the lists or turn the highlight on again.
    if (closed_) return;
    if (ctx_.ws.mol.ResSeqPDB.Empty()) {
        // close() runs closeEvent, which schedules the deletion, so nothing may be filled after
        // it.
        close();
        return;
    }
    Fill();
}

void TForm102::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        // Cleared before the callback, so the owner already finds the highlight off. closed_ makes
        // sure that both happen once, even if a second close event arrives.
        ctx_.ws.viewState.HighlightResidue = false;
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
    deleteLater();
}

}  // namespace vexel
