/*
 * Offers the anomer and the sugar as radio buttons and leaves their effect to the edit rules. An
 * anomer click runs Form30RadioGroup1Click as a step, while a sugar click runs nothing: the choice
 * is read on demand through CheckedButton, which the CheckedGlycosylButton hook calls. Closing
 * runs Form30FormClose as a step before the window goes.
 */
#include "edit/ui/GlycosylSetWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "edit/SubstituentAttachment.h"
#include "edit/ui/ToolWindowSetup.h"

namespace vexel {

namespace {

// The order is part of the interface, because CheckedButton returns the index plus 1:
// "Glucopyranosyl" at index 2 is reported as 3. The eight pyranosyl names come first and fill the
// left column, the furanosyl names the right one.
constexpr const char* kSugars[16] = {"Allopyranosyl",   "Altropyranosyl",  "Glucopyranosyl",  "Mannopyranosyl",
                                     "Gulopyranosyl",   "Idopyranosyl",    "Galactopyranosyl", "Talopyranosyl",
                                     "Psicofuranosyl",  "Fructofuranosyl", "Sorbofuranosyl",  "Tagatofuranosyl",
                                     "Ribofuranosyl",   "Arabinofuranosyl", "Xylofuranosyl",  "Lyxofuranosyl"};

// CustomizeWindowHint turns off the default title bar hints, so just the ones listed here appear,
// without minimize or maximize buttons.
constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                   Qt::WindowStaysOnTopHint;

}  // namespace

TForm30::TForm30(Workspace& ws, std::function<void(const std::function<void()>&)> runStep, QWidget* owner)
    : QWidget(owner, kFlags), ws_(ws), runStep_(std::move(runStep)) {
    SetUpToolWindow(this, "Form30", "Glycosyl Set");
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* anomer = new QGroupBox(this);
    anomer->setObjectName("RadioGroup1");
    auto* row = new QHBoxLayout(anomer);
    RadioGroup1 = new QButtonGroup(this);
    const char* items[2] = {"Alpha-D-", "Beta-D-"};
    for (int k = 0; k < 2; ++k) {
        auto* b = new QRadioButton(items[k], anomer);
        // The id, 0 or 1, is what RadioGroup1Click receives as itemIndex.
        RadioGroup1->addButton(b, k);
        row->addWidget(b);
        AnomerButtons[static_cast<size_t>(k)] = b;
    }
    // Checking from code emits no idClicked, so opening the window runs no anomer step.
    AnomerButtons[0]->setChecked(true);
    root->addWidget(anomer);
    // The sixteen sugars lie on the window itself, so exactly one of them is checked.
    auto* grid = new QGridLayout;
    // A group of its own keeps the sugars' exclusive choice apart from the anomer's.
    auto* sugars = new QButtonGroup(this);
    for (int k = 0; k < 16; ++k) {
        auto* b = new QRadioButton(kSugars[k], this);
        b->setObjectName(QString("RadioButton%1").arg(k + 1));
        sugars->addButton(b, k + 1);
        grid->addWidget(b, k % 8, k / 8);
        RadioButton[static_cast<size_t>(k)] = b;
    }
    // The start choice is "Glucopyranosyl", number 3 for CheckedButton.
    RadioButton[2]->setChecked(true);
    root->addLayout(grid);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup1Click(id); });
}

// Scans in index order and turns the first checked button into its number from 1, which leaves 0
// free for no choice.
int TForm30::CheckedButton() const {
    for (size_t k = 0; k < RadioButton.size(); ++k)
        if (RadioButton[k]->isChecked()) return static_cast<int>(k) + 1;
    return 0;
}

void TForm30::RadioGroup1Click(int itemIndex) {
    RunToEnd(runStep_, [this, itemIndex] {
        EditContext ctx = ws_.EditCtx();
        Form30RadioGroup1Click(ctx, itemIndex);
    });
}

void TForm30::closeEvent(QCloseEvent* event) {
    RunToEnd(runStep_, [this] {
        EditContext ctx = ws_.EditCtx();
        Form30FormClose(ctx);
    });
    // Accepted whatever the step's outcome, so a failing rule cannot keep the window open.
    event->accept();
}

}  // namespace vexel
