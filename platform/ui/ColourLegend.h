#pragma once
// A colour legend: its panels side by side in one row, and under them the scale captions, each
// over the panels it names.
#include <Qt>

#include <vector>

class QGridLayout;
class QLabel;
class QWidget;

namespace vexel {

// A caption under the legend, over the columns it names (first, count), aligned as given.
struct LegendLabel {
    QLabel* Label;
    int First, Count;
    Qt::Alignment Align;
};

// The panels from the given column on; the row keeps to the width of its panels, whatever the
// width of the window (the column after the last panel takes what is left).
QGridLayout* LegendRows(const std::vector<QWidget*>& panels, int firstColumn, const std::vector<LegendLabel>& labels);

}  // namespace vexel
