#pragma once
// The application's hint hide pause: a widget's hint stays up for 10 seconds. Qt has no
// application-wide setting for it, so an event filter on the application shows the hints itself.
#include <QObject>

namespace vexel {

constexpr int kHintHidePause = 10000;  // ms

class HintHidePause : public QObject {
    Q_OBJECT
public:
    explicit HintHidePause(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vexel
