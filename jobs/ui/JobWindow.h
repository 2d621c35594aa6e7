#pragma once
// What the MOPAC, UTChem and Gaussian utility windows share: the main window's step runner, the
// way a user's action reaches the core and the closing of the window, and the small builders of
// their widgets.
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <string>

namespace vexel {

class ControlModelWidgets;

// What the windows need of the main window: a step run with the menu mirrors and the exception
// handler, and the note that the window has closed.
struct JobWindowContext {
    std::function<void(const std::function<void()>&)> RunStep;
    std::function<void()> Closed;
};

class JobWindow : public QWidget {
public:
    JobWindow(JobWindowContext context, QWidget* owner);
    bool Done() const { return done_; }
    // Runs what the user did on the core through the main window, then shows the outcome, or
    // closes the window when the core has closed itself.
    void Handle(const std::function<void()>& action);

protected:
    virtual bool CoreClosed() const = 0;
    virtual void CoreClose() = 0;  // the core's own close steps
    virtual void SyncAll() = 0;
    // False while the window must stay (a job it waits for).
    virtual bool MayClose() const { return true; }
    void closeEvent(QCloseEvent* event) override;

private:
    JobWindowContext context_;
    bool done_ = false;
};

namespace jobwidgets {

inline constexpr Qt::WindowFlags kToolWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

template <class W>
W* Make(QWidget* parent, const std::string& name, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromStdString(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

inline QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(x, y, w, 18);
    return l;
}

// An editable list box, as the core's lists take typed text.
inline QComboBox* Combo(QWidget* parent, const std::string& name, int x, int y, int w) {
    auto* c = Make<QComboBox>(parent, name, x, y, w, 22);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

}  // namespace jobwidgets

}  // namespace vexel
