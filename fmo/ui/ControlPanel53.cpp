/*
 * Adds no behaviour: TForm156 builds the window from the context's panel.
 */
#include "fmo/ui/ControlPanel53.h"

namespace vexel {

TForm103::TForm103(ControlPanel55Context context, QWidget* parent) : TForm156(std::move(context), parent) {}

}  // namespace vexel
