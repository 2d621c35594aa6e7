// The window manager of the windowed tests, as CTest's fixture: "start PREFIX" starts openbox on
// $DISPLAY unless a window manager already runs there, waits until it manages the display and
// writes its process id; "stop PREFIX" ends it. Without openbox, start says so and succeeds: the
// tests then skip their checks of frames (except in a CI run, which installs openbox: there start
// fails, and so do the tests that need it).
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/support/WindowManager.h"

namespace {

// Whether the process is the openbox that was started: a stale file names no other process.
bool IsOpenbox(int pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    return std::getline(comm, name) && name == "openbox";
}

// The file of this test run: two runs of one build tree, each on a display of its own, must not
// stop each other's window manager. A run's start and stop are started by the same CTest process.
std::string RunFile(const std::string& prefix) {
    const char* env = std::getenv("DISPLAY");
    std::string display = env != nullptr ? env : "";
    for (char& c : display)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return prefix + "-display" + display + "-run" + std::to_string(::getppid()) + ".pid";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexel_window_manager start|stop PREFIX\n";
        return 2;
    }
    const std::string command = argv[1], pidFile = RunFile(argv[2]);
    if (command == "start") {
        std::remove(pidFile.c_str());
        if (vexel::test::WindowManagerRunning()) {
            std::cout << "a window manager already runs on the display\n";
            return 0;
        }
        std::string why;
        const int pid = vexel::test::StartWindowManager(pidFile + ".log", why);
        if (pid == 0) {
            std::cout << "no window manager for the windowed tests: " << why << "; their frame checks skip\n";
            return why == "openbox is not installed" && !vexel::test::InCiRun() ? 0 : 1;
        }
        std::ofstream(pidFile) << pid << "\n";
        std::cout << "openbox " << pid << " manages the display\n";
        return 0;
    }
    if (command == "stop") {
        std::ifstream in(pidFile);
        int pid = 0;
        if (in >> pid && IsOpenbox(pid)) vexel::test::StopWindowManager(pid);
        std::remove(pidFile.c_str());
        std::remove((pidFile + ".log").c_str());
        return 0;
    }
    std::cerr << "vexel_window_manager: unknown command " << command << "\n";
    return 2;
}
