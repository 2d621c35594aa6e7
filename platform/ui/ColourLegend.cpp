/*
 * Arranges ready-made panels and captions in a grid that has no parent yet, so the caller has to
 * install it in a widget or layout.
 */
#include "platform/ui/ColourLegend.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace vexel {

QGridLayout* LegendRows(const std::vector<QWidget*>& panels, int firstColumn, const std::vector<LegendLabel>& labels) {
    auto* legend = new QGridLayout;
    legend->setHorizontalSpacing(0);
    legend->setVerticalSpacing(0);
    for (size_t k = 0; k < panels.size(); ++k) legend->addWidget(panels[k], 0, firstColumn + static_cast<int>(k));
    for (const LegendLabel& l : labels) legend->addWidget(l.Label, 1, l.First, 1, l.Count, l.Align);
    // Three panels from column 2 fill columns 2 to 4, and column 5 takes the spare width.
    legend->setColumnStretch(firstColumn + static_cast<int>(panels.size()), 1);
    return legend;
}

}  // namespace vexel
