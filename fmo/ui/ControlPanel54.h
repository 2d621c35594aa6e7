#pragma once
// The FMO 5.4 control panel (Form154): the 5.5 panel's window over a core panel made from the
// 5.4 version row, navy with white text, its options column from the row and without the
// controls FMO 5.4 lacks.
#include "fmo/ui/ControlPanel55.h"

namespace vexel {

class TForm154 : public TForm156 {
    Q_OBJECT
public:
    TForm154(ControlPanel55Context context, QWidget* parent);
};

}  // namespace vexel
