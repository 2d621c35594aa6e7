#pragma once
// Runs the program itself as a process of its own, on a program folder of the test's, with the
// stand-in user of tests/support/ProgramDriver.cpp loaded into it playing the given steps. Each
// run has an X server of its own where Xvfb is installed: what the screen shows is then the
// program's alone, whatever windows other tests open at the same time.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/TestData.h"

namespace vexel::test {

// How long a run may take before the test ends it; a run that ends is over in seconds.
inline constexpr int kProgramRunBoundMs = 120000;

inline constexpr const char* kProgramAndDriverMissing =
    "the program or the stand-in user is not built (VEXEL_PROGRAM, VEXEL_PROGRAM_DRIVER); skipped";

struct ProgramRun {
    bool Started = false;
    bool Ended = false;  // within kProgramRunBoundMs
    int ExitCode = -1;
    std::string Output;  // the program's and the stand-in user's lines
};

// One step of the stand-in user: its fields, tab-separated.
inline std::string Step(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& f : fields) line += (line.empty() ? "" : "\t") + f;
    return line;
}

inline bool ProgramAndDriverThere() {
    const char* program = std::getenv("VEXEL_PROGRAM");
    const char* driver = std::getenv("VEXEL_PROGRAM_DRIVER");
    return program && driver && std::filesystem::exists(program) && std::filesystem::exists(driver);
}

// An Xvfb of the run's own, on the first free display it finds; Display() is empty when there is
// none, and the run then uses the test's display.
class ProgramRunXServer {
public:
    ProgramRunXServer() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) return;
        server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(30000)) return;
        // The server writes its display number once it takes connections.
        while (!server_.canReadLine() && server_.waitForReadyRead(30000)) {
        }
        const QString number = QString::fromLocal8Bit(server_.readLine()).trimmed();
        if (!number.isEmpty()) display_ = ":" + number;
    }
    ~ProgramRunXServer() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(10000)) server_.kill();
        server_.waitForFinished(10000);
    }
    ProgramRunXServer(const ProgramRunXServer&) = delete;
    ProgramRunXServer& operator=(const ProgramRunXServer&) = delete;
    const QString& Display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

inline ProgramRun RunProgramWithSteps(const std::vector<std::string>& steps) {
    const std::string script = TempDir() + "/steps.txt";
    {
        std::ofstream out(script);
        for (const std::string& s : steps) out << s << "\n";
    }
    const std::string home = TempDir() + "/home";
    std::filesystem::create_directories(home);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VEXEL_HOME", QString::fromStdString(home));
    env.insert("LD_PRELOAD", QString::fromLocal8Bit(std::getenv("VEXEL_PROGRAM_DRIVER")));
    env.insert("VEXEL_DRIVER_SCRIPT", QString::fromStdString(script));
    const ProgramRunXServer server;
    if (!server.Display().isEmpty()) {
        env.insert("DISPLAY", server.Display());
        env.remove("XAUTHORITY");
        env.insert("QT_QPA_PLATFORM", "xcb");
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(QString::fromStdString(TempDir()));
    program.start(QString::fromLocal8Bit(std::getenv("VEXEL_PROGRAM")), {});
    ProgramRun run;
    run.Started = program.waitForStarted(30000);
    if (!run.Started) return run;
    run.Ended = program.waitForFinished(kProgramRunBoundMs);
    if (!run.Ended) {
        program.kill();
        program.waitForFinished(10000);
    }
    run.ExitCode = run.Ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.Output = program.readAll().toStdString();
    return run;
}

}  // namespace vexel::test
