#pragma once
// The frame of a form whose title bar has the system menu, the minimise box and the close box,
// and no maximise box: Qt gives a plain window every box, so the window manager would offer a
// maximise the form does not have.
#include <Qt>

namespace vexel {

inline constexpr Qt::WindowFlags kMinimiseAndCloseFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                          Qt::WindowCloseButtonHint;

}  // namespace vexel
