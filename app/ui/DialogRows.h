#pragma once
// Rows that several setting dialogs build alike: a scroll bar with the box that shows its value,
// placed beside its label, and the "Apply" / "Cancel" pair at the foot.
#include <utility>

class QBoxLayout;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace vexel {

// Bar n of a numbered set ("ScrollBar<n>"): horizontal, one step per arrow click and per click
// on the track.
QScrollBar* MakeNumberedBar(QWidget* parent, int number, int min, int max);
// The box beside bar n ("Edit<n>").
QLineEdit* MakeNumberedBox(QWidget* parent, int number);

// A bar of a tool window: a page step of 10, at position.
QScrollBar* MakeToolBar(QWidget* parent, int min, int max, int position, int minWidth);
// A box that only shows a bar's value; it is never read back.
QLineEdit* MakeReadOnlyBox(QWidget* parent, int maxWidth);

// The label, the bar and its box in columns 0, 1 and 2 of one grid row.
void AddBarRow(QGridLayout* grid, int row, QWidget* label, QScrollBar* bar, QLineEdit* box);

// "Apply" and "Cancel" side by side, appended to layout; returns (Apply, Cancel). Each dialog
// connects them itself, in its own order.
std::pair<QPushButton*, QPushButton*> AddApplyCancelRow(QWidget* parent, QBoxLayout* layout);

}  // namespace vexel
