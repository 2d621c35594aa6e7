// A stand-in user for tests that run the program itself: loaded into the program's process
// (LD_PRELOAD) it reads the steps of the file named by VEXEL_DRIVER_SCRIPT and plays them on the
// program's own windows through Qt alone, as a user at the screen would: menu items by their
// names, buttons by their names or captions, file dialogs answered with the path the script
// names, message boxes closed. Each line is one step, its fields separated by tabs:
//   trigger <menu item>             the item, once it exists and is enabled
//   click <window> <button>         a button (name or caption) of a visible window
//   open <path>                     the answer of the next file dialog
//   wait <ms>                       nothing for that long
//   windows                         the visible windows' names, one line each, to stdout
//   screen <path> [<window>]        the main window as the screen shows it now, as a PNG picture;
//                                   or the visible window of that name with its frame
//   raise <window>                  the visible window of that name brought above the others
// What it does and every message it closes go to stdout, so the test reads what happened.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QMessageBox>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

struct Driver {
    QStringList steps;
    int next = 0;
    QString openAnswer;
    int waited = 0;  // ticks the current step has waited for its target
};

Driver& TheDriver() {
    static Driver d;
    return d;
}

void Say(const QString& line) {
    std::printf("driver: %s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

QWidget* VisibleWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}

QAction* MenuItem(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(name)) return a;
    return nullptr;
}

// Dialogs come up inside a step, in a nested event loop, where the step's own timer does not
// fire again: a timer of their own answers them.
void AnswerDialogs() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Say("message: " + box->text().simplified());
        box->done(QMessageBox::Ok);
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        Driver& d = TheDriver();
        if (d.openAnswer.isEmpty()) {
            Say("file dialog cancelled");
            files->reject();
        } else {
            // As a name typed into the dialog in its folder and accepted; the dialog may not have
            // read the folder yet, which its own accept would wait for.
            const QFileInfo answer(d.openAnswer);
            d.openAnswer.clear();
            files->setDirectory(answer.absolutePath());
            // selectFile leaves a name box that has the focus alone: typed, as the user does.
            if (auto* name = files->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(answer.fileName());
            else
                files->selectFile(answer.fileName());
            Say("file dialog answered: " + files->selectedFiles().join(' '));
            static_cast<QDialog*>(files)->done(QDialog::Accepted);
        }
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        Say("dialog closed: " + dialog->windowTitle());
        dialog->reject();
    }
}

// One step; false while its target is not there yet (it is tried again at the next tick).
bool RunStep(const QStringList& f) {
    const QString& what = f.value(0);
    if (what == "trigger") {
        QAction* a = MenuItem(f.value(1));
        if (!a || !a->isEnabled()) return false;
        Say("trigger " + f.value(1));
        a->trigger();
        return true;
    }
    if (what == "click") {
        QWidget* w = VisibleWindow(f.value(1));
        if (!w) return false;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isEnabled() && (b->objectName() == f.value(2) || b->text() == f.value(2))) {
                Say("click " + f.value(1) + " " + f.value(2));
                b->click();
                return true;
            }
        return false;
    }
    if (what == "open") {
        TheDriver().openAnswer = QFileInfo(f.value(1)).absoluteFilePath();
        return true;
    }
    if (what == "screen") {
        // The main window, or the named window with its frame as the screen shows it.
        QWidget* main = VisibleWindow(f.size() > 2 ? f.value(2) : QString("MainForm"));
        if (!main || !main->screen()) return false;
        const QRect frame = main->frameGeometry();
        const bool saved =
            (f.size() > 2 ? main->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                          : main->screen()->grabWindow(main->winId()))
                .save(f.value(1), "PNG");
        Say((saved ? "screen saved " : "could not save ") + f.value(1));
        return true;
    }
    if (what == "raise") {
        QWidget* w = VisibleWindow(f.value(1));
        if (!w) return false;
        Say("raise " + f.value(1));
        w->raise();
        w->activateWindow();
        return true;
    }
    if (what == "wait") {
        // Lets the program handle what is pending (a repaint among it) before the next step.
        return TheDriver().waited >= f.value(1).toInt() / 100;
    }
    if (what == "windows") {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) Say("window " + w->objectName());
        return true;
    }
    Say("unknown step: " + f.join(' '));
    return true;
}

void NextStep() {
    Driver& d = TheDriver();
    // The user starts once the program's window is up.
    if (d.next >= d.steps.size() || !VisibleWindow("MainForm")) return;
    const QStringList fields = d.steps[d.next].split('\t');
    if (RunStep(fields)) {
        ++d.next;
        d.waited = 0;
    } else if (++d.waited == 300) {
        Say("gave up: " + fields.join(' '));
        ++d.next;
        d.waited = 0;
    }
}

void StartDriver() {
    QFile script(qEnvironmentVariable("VEXEL_DRIVER_SCRIPT"));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream in(&script);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.trimmed().isEmpty()) TheDriver().steps << line;
    }
    // The application object is being made: the timer starts with its first event loop, and then
    // runs in every event loop, a modal one's too.
    QCoreApplication* app = QCoreApplication::instance();
    QMetaObject::invokeMethod(
        app,
        [app] {
            for (void (*tick)() : {&AnswerDialogs, &NextStep}) {
                auto* timer = new QTimer(app);
                QObject::connect(timer, &QTimer::timeout, tick);
                timer->start(100);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriver)
