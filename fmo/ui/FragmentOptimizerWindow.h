#pragma once
// "Simple Optimization of FMO Fragment" (TForm150): the widgets over the panel's control model.
// It belongs to the definer: made hidden with it, shown by "Show Simple Optimization Panel".
#include <QWidget>

#include <functional>

#include "fmo/FragmentOptimizer.h"

namespace vexel {

class ControlModelWidgets;

class TForm150 : public QWidget {
public:
    // execute runs "Execute" on the definer; closed tells the definer that the panel was hidden.
    TForm150(FragmentOptimizer& core, QWidget* owner, std::function<void()> execute, std::function<void()> closed,
             std::function<void(int, int)> savePlace);
    void Sync();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    FragmentOptimizer& core_;
    ControlModelWidgets* widgets_ = nullptr;
    std::function<void()> execute_, closed_;
    std::function<void(int, int)> savePlace_;
};

}  // namespace vexel
