#pragma once
// The boxes a window's title bar asks the window manager for.
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace vexel::test {

// The system menu, the minimise and the close box, and no maximise box.
inline ::testing::AssertionResult HasMinimiseAndCloseOnly(const QWidget* window) {
    const Qt::WindowFlags f = window->windowFlags();
    const bool boxes = (f & Qt::WindowSystemMenuHint) && (f & Qt::WindowMinimizeButtonHint) && (f & Qt::WindowCloseButtonHint);
    if (boxes && !(f & Qt::WindowMaximizeButtonHint)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << window->objectName().toStdString() << " has the flags 0x"
                                         << QString::number(unsigned(f), 16).toStdString()
                                         << (boxes ? ", a maximise box among them" : ", not every box");
}

}  // namespace vexel::test
