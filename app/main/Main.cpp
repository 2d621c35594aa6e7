// The program's main block: the application titled with the version, the main window with its
// start-up, the file named on the command line, then the message loop.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include <QCoreApplication>

#include "app/ui/Application.h"
#include "app/ui/MainForm.h"
#include "platform/Allocator.h"
#include "platform/Process.h"
#include "platform/Version.h"

int main(int argc, char** argv) {
    vexel::TuneAllocator();
    vexel::IgnoreFileSizeSignal();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", vexel::ProgramVersion);
            return 0;
        }
    }
    // The many small OpenGL windows (the orbital multi-display windows above all) share one
    // context group, so one mesh of the model serves them all; Qt takes this only before the
    // application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    vexel::VexelApplication app(argc, argv);
    vexel::SetApplicationIdentity();
    // Qt takes the user's locale; every number the program reads or writes uses ".".
    std::setlocale(LC_NUMERIC, "C");
    // The Worksheet and the tool windows do not keep the program alive, nor does a message box of
    // the start-up: it ends with the main window (EndWithMainWindow).
    app.setQuitOnLastWindowClosed(false);

    vexel::TMainForm::Options options;
    options.ExePath = QCoreApplication::applicationFilePath().toStdString();
    vexel::TMainForm mainForm(options);
    app.OnException = [&mainForm](const std::string& message) { mainForm.ExceptionHandler(message); };
    vexel::EndWithMainWindow(app, mainForm);
    if (argc > 1) {
        const std::string unknown = mainForm.CommandLineWakeUp(argv[1]);
        if (!unknown.empty()) std::fprintf(stderr, "%s\n", unknown.c_str());
    }
    mainForm.show();
    const int rc = app.exec();
    app.OnException = nullptr;
    return rc;
}
