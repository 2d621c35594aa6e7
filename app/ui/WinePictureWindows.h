#pragma once
// "Vexel on Mac" (Form148) and "Vexel on Linux" (Form149): a picture of the program on each
// host with a line or two about it.
#include <QWidget>

#include "app/ui/ToolWindowContext.h"

class QPushButton;

namespace vexel {

// What the two windows share: a white fixed-size window with a picture, caption lines and a
// "Close" button.
class WinePictureWindow : public QWidget {
    Q_OBJECT
public:
    QPushButton* Button1 = nullptr;  // "Close"

    void Button1Click();

protected:
    WinePictureWindow(ToolWindowContext context, QWidget* parent, const char* name, const char* caption, bool mac,
                      const QStringList& lines);
    void closeEvent(QCloseEvent* event) override;

private:
    ToolWindowContext ctx_;
    bool closed_ = false;
};

class TForm148 : public WinePictureWindow {
    Q_OBJECT
public:
    explicit TForm148(ToolWindowContext context, QWidget* parent = nullptr);
};

class TForm149 : public WinePictureWindow {
    Q_OBJECT
public:
    explicit TForm149(ToolWindowContext context, QWidget* parent = nullptr);
};

}  // namespace vexel
