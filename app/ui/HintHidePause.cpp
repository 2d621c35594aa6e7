#include "app/ui/HintHidePause.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace vexel {

bool HintHidePause::eventFilter(QObject* watched, QEvent* event) {
    // Menus show their items' hints themselves; only a widget's own hint is shown here.
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const QString text = widget->toolTip();
        if (!text.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, widget, QRect(), kHintHidePause);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vexel
