/*
 * Hands the context by move to TForm156, whose constructor builds everything.
 */
#include "fmo/ui/ControlPanel41.h"

namespace vexel {

TForm140::TForm140(ControlPanel55Context context, QWidget* parent) : TForm156(std::move(context), parent) {}

}  // namespace vexel
