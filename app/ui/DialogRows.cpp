/*
 * Creates the widgets of a dialog row and hands them back unconnected: the makers configure one
 * widget each, AddBarRow places finished pieces in a grid, and the calling dialog wires the
 * signals. The parent passed in owns each widget, so callers use the returned pointers without
 * deleting them.
 */
#include "app/ui/DialogRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vexel {

QScrollBar* MakeNumberedBar(QWidget* parent, int number, int min, int max) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QString("ScrollBar%1").arg(number));
    // A new bar stands at 0 and the range pulls it inside: with 1 to 50 it starts at 1.
    bar->setRange(min, max);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setMinimumWidth(200);
    return bar;
}

QLineEdit* MakeNumberedBox(QWidget* parent, int number) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString("Edit%1").arg(number));
    edit->setFixedWidth(60);
    return edit;
}

QScrollBar* MakeToolBar(QWidget* parent, int min, int max, int position, int minWidth) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(min, max);
    bar->setPageStep(10);
    // Set after the range, since Qt clamps to the current one: 150 against the default 0 to 99
    // would end as 99.
    bar->setValue(position);
    bar->setMinimumWidth(minWidth);
    return bar;
}

QLineEdit* MakeReadOnlyBox(QWidget* parent, int maxWidth) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setMaximumWidth(maxWidth);
    return box;
}

void AddBarRow(QGridLayout* grid, int row, QWidget* label, QScrollBar* bar, QLineEdit* box) {
    grid->addWidget(label, row, 0);
    grid->addWidget(bar, row, 1);
    grid->addWidget(box, row, 2);
}

std::pair<QPushButton*, QPushButton*> AddApplyCancelRow(QWidget* parent, QBoxLayout* layout) {
    // Has no parent until addLayout below hands it to layout.
    auto* buttons = new QHBoxLayout;
    auto* apply = new QPushButton("Apply", parent);
    auto* cancel = new QPushButton("Cancel", parent);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    return {apply, cancel};
}

}  // namespace vexel
