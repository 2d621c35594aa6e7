#pragma once
// What the fixed-size tool windows that drive the main view set up alike: their frame, their name
// and caption, the texts they show, and the steps they run through the main window.
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

namespace vexel {

// A single fixed border with the system menu, the minimise and the close box.
constexpr Qt::WindowFlags kFixedToolWindowFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                  Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

// The window's object name and caption; it is freed when it closes.
void SetUpToolWindow(QWidget* window, const char* objectName, const char* caption);

// A text of the core code (single-byte code page) for a control.
QString Latin1Text(const std::string& s);

// Runs step through runStep (directly when runStep is empty). True when the step ran to its
// end; false when it threw and runStep handled the exception.
bool RunToEnd(const std::function<void(const std::function<void()>&)>& runStep, const std::function<void()>& step);

}  // namespace vexel
