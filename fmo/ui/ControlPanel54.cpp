/*
 * Forwards its arguments only; TForm156 reads the panel's version row.
 */
#include "fmo/ui/ControlPanel54.h"

namespace vexel {

TForm154::TForm154(ControlPanel55Context context, QWidget* parent) : TForm156(std::move(context), parent) {}

}  // namespace vexel
