#pragma once
// The FMO 4.1 control panel (Form140): the 5.5 panel's window over a core panel made from the
// 4.1 version row, black with white text, without the controls FMO 4.1 lacks, and with its
// non-bonded group only in expert mode.
#include "fmo/ui/ControlPanel55.h"

namespace vexel {

class TForm140 : public TForm156 {
    Q_OBJECT
public:
    TForm140(ControlPanel55Context context, QWidget* parent);
};

}  // namespace vexel
