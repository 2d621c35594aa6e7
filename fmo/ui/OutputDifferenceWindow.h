#pragma once
// "Make FMO Output Difference " (Form120): the two outputs, the fragment range Output 2 lacks,
// and the button that reads both and shows the difference.
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace vexel {

struct Workspace;

class TForm120 : public QWidget {
    Q_OBJECT
public:
    // step runs a core step the way the main window does (menu mirrors, exception handler).
    TForm120(Workspace& ws, std::function<void(const std::function<void()>&)> step, QWidget* parent);

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

    void Button1Click();  // "Create Output Difference and Show"

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void Browse(QLineEdit* edit, const char* title);
    void FollowPaths();
    Workspace& ws_;
    std::function<void(const std::function<void()>&)> step_;
};

}  // namespace vexel
