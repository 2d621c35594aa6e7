/*
 * Lets the user hide and show parts of a protein through two windows of check boxes. In both, a
 * toggled box writes its state into the session and the picture is redrawn through the view's
 * paint hook. The chain window stops at the session flags, while the residue window also passes
 * all its boxes to ApplyTQSetting, which works on the molecule. Their lifetimes differ: the chain
 * window is deleted on closing and its boxes can be reloaded from the flags, whereas the residue
 * window is kept hidden with its boxes intact.
 */
#include "edit/ui/ProteinViewFilters.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/WireModelRules.h"
#include "app/Workspace.h"

namespace vexel {

namespace {

// Ties a box to its chain flag. The position in the table gives the box its number and its place
// in the grid, so reordering the rows changes all three together.
struct ChainBox {
    const char* Caption;
    // Used as the index into session.ShowChain, both when a box is read and when it is written.
    ChainFlag Flag;
};

// The boxes stand in the order in which the chains receive their colours.
constexpr std::array<ChainBox, 10> kChainBoxes = {{{"Red", ShowRedChain},
                                                   {"Yellow", ShowYellowChain},
                                                   {"Orange", ShowOrangeChain},
                                                   {"Green", ShowGreenChain},
                                                   {"Cyan", ShowCyanChain},
                                                   {"Blue", ShowBlueChain},
                                                   {"Violet", ShowVioletChain},
                                                   {"Gray", ShowGrayChain},
                                                   {"Moss", ShowMossChain},
                                                   {"White", ShowWhiteChain}}};

// The paint hook may be unset, and calling an empty std::function would throw, hence the test.
void Redraw(Workspace& ws) {
    if (ws.view.FormPaint) ws.view.FormPaint();
}

}  // namespace

// ---------------------------------------------------------------- TForm20

TForm20::TForm20(Workspace& ws, std::function<void()> menuChanged, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ws_(ws),
      menuChanged_(std::move(menuChanged)) {
    // Closing destroys the window and its boxes, so a pointer to it kept elsewhere must be cleared
    // or guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form20");
    setWindowTitle("Quaternary Structure Visibility");
    auto* root = new QVBoxLayout(this);
    // The layout dictates the window size, so the user cannot resize it.
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(new QLabel("Options are valid only for Wire Colored by Quaternary Structure.", this));
    root->addWidget(new QLabel("Check the color of the chain which you want to be visible.", this));
    auto* grid = new QGridLayout;
    for (size_t k = 0; k < kChainBoxes.size(); ++k) {
        auto* box = new QCheckBox(kChainBoxes[k].Caption, this);
        box->setObjectName(QString("CheckBox%1").arg(k + 1));
        // The mark is set before the signal is connected, so building the window neither
        // overwrites a chain flag nor redraws.
        box->setChecked(true);  // as designed; the opening command sets them from the flags
        boxes_[k] = box;
        // Fills two columns of five from top to bottom: k = 7 ("Gray") goes to row 2, column 1.
        grid->addWidget(box, int(k % 5), int(k / 5));
        connect(box, &QCheckBox::toggled, this, [this, k] { CheckBoxClick(int(k)); });
    }
    // The numbered members are second names for the widgets in boxes_; the window owns the widgets
    // as their parent.
    CheckBox1 = boxes_[0];
    CheckBox2 = boxes_[1];
    CheckBox3 = boxes_[2];
    CheckBox4 = boxes_[3];
    CheckBox5 = boxes_[4];
    CheckBox6 = boxes_[5];
    CheckBox7 = boxes_[6];
    CheckBox8 = boxes_[7];
    CheckBox9 = boxes_[8];
    CheckBox10 = boxes_[9];
    root->addLayout(grid);
    root->addWidget(new QLabel("White color  represent a chain which consists of", this));
    root->addWidget(new QLabel("non-standard residues. ( HETATM records in PDB ) ", this));
    root->addWidget(new QLabel("Other colors represents standard residue chains.", this));
    root->addWidget(new QLabel("( ATOM records in PDB )", this));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    Button1 = new QPushButton("Close", this);
    Button1->setObjectName("Button1");
    bottom->addWidget(Button1);
    root->addLayout(bottom);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// setChecked emits toggled only for a box that really changes. Such a box runs CheckBoxClick,
// which writes back the value just read and redraws, so the flags come out unchanged.
void TForm20::SetBoxesFromFlags() {
    for (size_t k = 0; k < kChainBoxes.size(); ++k) boxes_[k]->setChecked(ws_.session.ShowChain[kChainBoxes[k].Flag]);
}

// Reads the state from the box itself, so it is also right when called through the CheckBoxNClick
// methods without a toggle.
void TForm20::CheckBoxClick(int k) {
    ws_.session.ShowChain[kChainBoxes[size_t(k)].Flag] = boxes_[size_t(k)]->isChecked();
    Redraw(ws_);
}

void TForm20::Button1Click() { close(); }

// The enabled state of the menu item is held in two places, and both are set before menuChanged_
// is called so that the main menu sees the new state.
void TForm20::FormClose() {
    ws_.menu.WireColoredbyChainIDOptions1.Enabled = true;
    ws_.menuItems["WireColoredbyChainIDOptions1"].Enabled = true;
    if (menuChanged_) menuChanged_();
}

// The Close button and the title bar both arrive here, so the menu item comes back either way.
void TForm20::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// ---------------------------------------------------------------- TForm128

TForm128::TForm128(Workspace& ws, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ws_(ws) {
    // Closing only hides it: the boxes are the lasting state of the residue filter.
    setObjectName("Form128");
    setWindowTitle("Select Amino Residue(s) to Show");
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* columns = new QHBoxLayout;
    // Columns 0 to 3 hold residue groups 1 to 4, and the last column holds the boxes of group 0,
    // which have no toggle button.
    QVBoxLayout* column[5];
    for (auto*& c : column) {
        c = new QVBoxLayout;
        columns->addLayout(c);
    }
    for (size_t k = 0; k < boxes_.size(); ++k) {
        auto* box = new QCheckBox(kTQBoxCaptions[k], this);
        box->setObjectName(QString("CheckBox%1").arg(k + 1));
        // The marks come from the session before the signal is connected, so opening the window
        // does not touch the molecule.
        box->setChecked(ws_.session.TQRepresentationChecks[k]);
        boxes_[k] = box;
        const int group = kTQBoxGroup[k];
        // Group 3 goes to column 2, for example, and group 0 to column 4.
        column[group == 0 ? 4 : group - 1]->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, k] { CheckBoxClick(int(k)); });
    }
    for (size_t g = 0; g < buttons_.size(); ++g) {
        auto* button = new QPushButton("Uncheck", this);
        button->setObjectName(QString("Button%1").arg(g + 1));
        buttons_[g] = button;
        // The stretch pushes the button to the bottom, so the four buttons line up under groups of
        // different sizes.
        column[g]->addStretch();
        column[g]->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, g] { GroupToggle(int(g) + 1); });
    }
    column[4]->addStretch();
    root->addLayout(columns);
    CheckBox1 = boxes_[0];
    CheckBox2 = boxes_[1];
    CheckBox3 = boxes_[2];
    CheckBox4 = boxes_[3];
    CheckBox5 = boxes_[4];
    CheckBox6 = boxes_[5];
    CheckBox7 = boxes_[6];
    CheckBox8 = boxes_[7];
    CheckBox9 = boxes_[8];
    CheckBox10 = boxes_[9];
    CheckBox11 = boxes_[10];
    CheckBox12 = boxes_[11];
    CheckBox13 = boxes_[12];
    CheckBox14 = boxes_[13];
    CheckBox15 = boxes_[14];
    CheckBox16 = boxes_[15];
    CheckBox17 = boxes_[16];
    CheckBox18 = boxes_[17];
    CheckBox19 = boxes_[18];
    CheckBox20 = boxes_[19];
    CheckBox21 = boxes_[20];
    Button1 = buttons_[0];
    Button2 = buttons_[1];
    Button3 = buttons_[2];
    Button4 = buttons_[3];
}

// Passes the state of all 21 boxes, not just the one that changed, so a call also brings a
// molecule loaded since the last click into line with the window.
void TForm128::ApplySetting() {
    std::array<bool, 21> checks{};
    for (size_t k = 0; k < boxes_.size(); ++k) checks[k] = boxes_[k]->isChecked();
    ApplyTQSetting(ws_.mol, checks);
    Redraw(ws_);
}

// The session copy is updated first, so it already agrees with the boxes when the redraw runs.
void TForm128::CheckBoxClick(int k) {
    ws_.session.TQRepresentationChecks[size_t(k)] = boxes_[size_t(k)]->isChecked();
    ApplySetting();
}

// toggles_ holds the state the next click will give the group. It starts false, so the first click
// clears the group's boxes and changes the caption to "Check"; the second sets them and restores
// "Uncheck". Boxes clicked singly do not alter it.
void TForm128::GroupToggle(int group) {
    bool& toggle = toggles_[size_t(group - 1)];
    buttons_[size_t(group - 1)]->setText(toggle ? "Uncheck" : "Check");
    for (size_t k = 0; k < boxes_.size(); ++k)
        if (kTQBoxGroup[k] == group) boxes_[k]->setChecked(toggle);
    toggle = !toggle;
}

}  // namespace vexel
