// The window manager of the windowed tests, as CTest's fixture: "start PIDFILE" starts openbox on
// $DISPLAY unless a window manager already runs there, waits until it manages the display and
// writes its process id; "stop PIDFILE" ends it. Without openbox, start says so and succeeds: the
// tests then skip their checks of frames.
#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexel_window_manager start|stop PIDFILE\n";
        return 2;
    }
    const std::string command = argv[1], pidFile = argv[2];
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
            return why == "openbox is not installed" ? 0 : 1;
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
        return 0;
    }
    std::cerr << "vexel_window_manager: unknown command " << command << "\n";
    return 2;
}
