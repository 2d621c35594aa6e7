#pragma once
// The FMO 5.3 control panel (Form103): the 5.5 panel's window over a core panel made from the
// 5.3 version row, navy with white text, its options column from the row and without the
// controls FMO 5.3 lacks.
#include "fmo/ui/ControlPanel55.h"

namespace vexel {

class TForm103 : public TForm156 {
    Q_OBJECT
public:
    TForm103(ControlPanel55Context context, QWidget* parent);
};

}  // namespace vexel
