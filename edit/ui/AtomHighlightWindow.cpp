/*
 * Shows the coordinates of one chosen atom and marks that atom in the view. The handlers for the
 * atom list, the digits box and the coordinate sources all end in ShowCoordinates, which checks
 * the index, stores it for the view, fills the three labels and repaints. Closing takes the mark
 * away again and tells the opener through ctx_.Closed.
 */
#include "edit/ui/AtomHighlightWindow.h"
#include "platform/ui/FormPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vexel {

TForm49::TForm49(ToolWindowContext context, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(std::move(context)) {
    // An accepted close also destroys the window, so a pointer kept by the opener is of no use
    // after ctx_.Closed has been called.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form49");
    setWindowTitle("Highlight Specified Atom");
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(new QLabel("Green Box is placed", this));
    auto* atomRow = new QHBoxLayout;
    atomRow->addWidget(new QLabel("Atom # :", this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    // Typed text is looked up but does not become a new entry, so the list keeps the items it was
    // filled with.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setMinimumWidth(90);
    atomRow->addWidget(ComboBox1);
    atomRow->addWidget(new QLabel("at the specified atom.", this));
    atomRow->addStretch();
    root->addLayout(atomRow);

    auto* coords = new QGridLayout;
    const char* names[3] = {"X :", "Y :", "Z :"};
    // Addresses of the label members, so that one loop can create the three labels and store them.
    QLabel** values[3] = {&Label7, &Label8, &Label9};
    for (int k = 0; k < 3; ++k) {
        coords->addWidget(new QLabel(names[k], this), k, 0);
        *values[k] = new QLabel("0.000", this);
        (*values[k])->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (*values[k])->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));  // keeps the columns
        (*values[k])->setMinimumWidth(140);
        coords->addWidget(*values[k], k, 1);
    }
    root->addLayout(coords);

    CheckBox1 = new QCheckBox("10 digits after the decimal point", this);
    root->addWidget(CheckBox1);
    RadioButton1 = new QRadioButton("Usual Coordinate ( format 8.3f )", this);
    RadioButton2 = new QRadioButton("Coordinate in Long Format", this);
    RadioButton3 = new QRadioButton("Coordinate of Stationary Point", this);
    // Set before the signals are connected, so building the window does not run ShowCoordinates.
    RadioButton1->setChecked(true);
    // While this button and the next are disabled the user cannot choose them, and Source()
    // answers Usual.
    RadioButton2->setEnabled(false);
    RadioButton3->setEnabled(false);
    root->addWidget(RadioButton1);
    root->addWidget(RadioButton2);
    root->addWidget(RadioButton3);

    NameControls({{ComboBox1, "ComboBox1"}, {Label7, "Label7"}, {Label8, "Label8"}, {Label9, "Label9"},
                  {CheckBox1, "CheckBox1"}, {RadioButton1, "RadioButton1"}, {RadioButton2, "RadioButton2"},
                  {RadioButton3, "RadioButton3"}});
    // Only the user's choice or typing changes the atom; filling the list from code runs nothing.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // One change of source toggles two buttons, the one left and the one chosen. Reacting only to
    // the one switched on refreshes the labels once.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton3Click(); });
}

// Searches by text, since the combo box's current index need not follow what is being typed. Text
// that matches no item gives -1. With items "1" to "20", typing 12 yields index 0 after the first
// key and 11 after the second.
int TForm49::ItemIndex() const {
    return ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

HighlightSource TForm49::Source() const {
    if (RadioButton2->isChecked()) return HighlightSource::Input;
    if (RadioButton3->isChecked()) return HighlightSource::GamessPrecise;
    return HighlightSource::Usual;
}

void TForm49::ShowCoordinates() {
    Workspace& ws = ctx_.ws;
    // The list was filled for the model of the opening; the index is checked against the model
    // as it is now, so a stale or typed entry never reads outside the arrays.
    const int i = CheckedAtomIndex(ItemIndex(), ws.mol.MaxAtmNum);
    // Stored before the repaint at the end, so the view draws the mark at the new atom.
    ws.viewState.HighlightAtomIndex = i;
    const auto texts = HighlightCoordinateTexts(ws.mol, ws.session, i, CheckBox1->isChecked(), Source());
    Label7->setText(QString::fromStdString(texts[0]));
    Label8->setText(QString::fromStdString(texts[1]));
    Label9->setText(QString::fromStdString(texts[2]));
    // The view may have no paint callback set, and calling an empty std::function would throw.
    if (ws.view.FormPaint) ws.view.FormPaint();
}

void TForm49::ComboBox1Change() { ShowCoordinates(); }
void TForm49::CheckBox1Click() { ShowCoordinates(); }
void TForm49::RadioButton1Click() { ShowCoordinates(); }
void TForm49::RadioButton2Click() { ShowCoordinates(); }
void TForm49::RadioButton3Click() { ShowCoordinates(); }

void TForm49::closeEvent(QCloseEvent* event) {
    // A second close event can arrive before Qt deletes the window; the flag keeps the reset and
    // the callback to a single run.
    if (!closed_) {
        closed_ = true;
        ctx_.ws.session.HighlightSpecifiedAtoms = false;
        // The mark is cleared before the callback, so a repaint made by the opener no longer shows
        // it.
        ctx_.ws.viewState.HighlightAtomIndex = -1;
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
}

}  // namespace vexel
