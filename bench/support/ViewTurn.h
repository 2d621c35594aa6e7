#pragma once
// The frames of a drag for the view benchmarks: the view turned by one more degree about y.
#include "app/ViewState.h"

namespace vexel::bench {

class ViewTurn {
public:
    // Turns the view of v one degree further from where this turn began (upright).
    void Step(ViewState& v) {
        const TQuaternion step{0.9998476951563913, 0, 0.01745240643728351, 0};
        TQuaternion r;
        Qmul(r, step, q_);
        q_ = r;
        SetOrientation(v, q_);
    }

private:
    TQuaternion q_{1, 0, 0, 0};
};

}  // namespace vexel::bench
