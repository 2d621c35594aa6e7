#include "tests/support/WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vexel::test {

namespace {

// The window that a window property names, or 0.
::Window WindowProperty(Display* d, ::Window w, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(d, w, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<::Window*>(data);
    if (data != nullptr) XFree(data);
    return named;
}

// A check window named by a window manager that has gone is left behind on the root window.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

bool Managed(Display* d) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const ::Window named = WindowProperty(d, DefaultRootWindow(d), check);
    if (named == 0) return false;
    XErrorHandler before = XSetErrorHandler(IgnoreErrors);
    const bool alive = WindowProperty(d, named, check) == named;
    XSync(d, False);
    XSetErrorHandler(before);
    return alive;
}

// The X server resets itself when its last client leaves (as Xvfb does): a connection asked for
// meanwhile is refused, and the next one is served.
Display* OpenDisplay(const std::string& display) {
    for (int tries = 0; tries < 50; ++tries) {
        if (Display* d = XOpenDisplay(display.empty() ? nullptr : display.c_str())) return d;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

bool OpenboxInstalled() {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= folders.size();) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string file = folders.substr(start, end - start) + "/openbox";
        if (::access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Whether the process has ended: reaped, or a zombie that its new parent has not reaped yet.
bool Ended(int pid) {
    if (::kill(pid, 0) != 0) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t name = line.rfind(')');
    return name == std::string::npos || line.compare(name + 1, 3, " Z ") == 0;
}

// The child of the root window that holds w: the window manager's frame, or w itself.
::Window TopLevelOf(Display* d, ::Window w) {
    for (;;) {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count)) return w;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == 0) return w;
        w = parent;
    }
}

}  // namespace

bool InCiRun() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

bool WindowManagerRunning(const std::string& display) {
    Display* d = OpenDisplay(display);
    if (d == nullptr) return false;
    const bool managed = Managed(d);
    XCloseDisplay(d);
    return managed;
}

int StartWindowManager(const std::string& log, std::string& why) {
    if (!OpenboxInstalled()) {
        why = "openbox is not installed";
        return 0;
    }
    Display* d = OpenDisplay("");
    if (d == nullptr) {
        why = std::string("no X display ") + XDisplayName(nullptr);
        return 0;
    }
    // Its own session, its output in the log: it outlives the program that starts it under
    // CTest, which waits for the output of a test to end.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    char program[] = "openbox", session[] = "--sm-disable";
    char* argv[] = {program, session, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &files, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        XCloseDisplay(d);
        why = "openbox could not be started";
        return 0;
    }
    // It manages the display once it has named its check window.
    for (int tries = 0; tries < 500; ++tries) {
        if (Managed(d)) {
            XCloseDisplay(d);
            return pid;
        }
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(d);
    StopWindowManager(pid);
    why = "openbox did not come up on the display (see " + log + ")";
    return 0;
}

bool StackedAbove(unsigned long upper, unsigned long lower) {
    Display* d = OpenDisplay("");
    if (d == nullptr) return false;
    const ::Window top = TopLevelOf(d, upper), bottom = TopLevelOf(d, lower);
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    int upperAt = -1, lowerAt = -1;
    // The root's children come from the bottom of the stack to its top.
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] == top) upperAt = int(i);
            if (children[i] == bottom) lowerAt = int(i);
        }
        if (children != nullptr) XFree(children);
    }
    XCloseDisplay(d);
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

namespace {

// One connection for the program's life: the checks come every few milliseconds.
Display* CheckDisplay() {
    static Display* const d = OpenDisplay("");
    return d;
}

// The window's area on the screen's coordinates, its border included when asked; false when it
// or the display cannot be asked (a window gone meanwhile is an error that would end the program).
bool GeometryOnScreen(Display* d, ::Window window, bool withBorder, int& x, int& y, int& width, int& height) {
    XErrorHandler before = XSetErrorHandler(IgnoreErrors);
    ::Window root = 0, child = 0;
    int left = 0, top = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0;
    const bool known = XGetGeometry(d, window, &root, &left, &top, &w, &h, &border, &depth) &&
                       XTranslateCoordinates(d, window, root, 0, 0, &left, &top, &child);
    XSync(d, False);
    XSetErrorHandler(before);
    if (!known) return false;
    const unsigned int edge = withBorder ? 2 * border : 0;
    x = left;
    y = top;
    width = int(w + edge);
    height = int(h + edge);
    return true;
}

}  // namespace

bool ServerGeometry(unsigned long window, int& x, int& y, int& width, int& height) {
    Display* d = CheckDisplay();
    return d != nullptr && GeometryOnScreen(d, window, false, x, y, width, height);
}

bool ServerFrameGeometry(unsigned long window, int& x, int& y, int& width, int& height) {
    Display* d = CheckDisplay();
    if (d == nullptr) return false;
    // The window manager's frame is the ancestor that is a child of the root window.
    XErrorHandler before = XSetErrorHandler(IgnoreErrors);
    const ::Window frame = TopLevelOf(d, window);
    XSync(d, False);
    XSetErrorHandler(before);
    return frame != window && GeometryOnScreen(d, frame, true, x, y, width, height);
}

std::vector<ScreenArea> WindowsAbove(unsigned long window) {
    std::vector<ScreenArea> above;
    Display* d = CheckDisplay();
    if (d == nullptr) return above;
    XErrorHandler before = XSetErrorHandler(IgnoreErrors);
    const ::Window top = TopLevelOf(d, window);
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
        // The root's children come from the bottom of the stack to its top.
        bool over = false;
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] == top) {
                over = true;
                continue;
            }
            XWindowAttributes a;
            if (!over || !XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput)
                continue;
            above.push_back({a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width});
        }
        if (children != nullptr) XFree(children);
    }
    XSync(d, False);
    XSetErrorHandler(before);
    return above;
}

bool FrameExtents(unsigned long window, int& left, int& right, int& top, int& bottom) {
    Display* d = CheckDisplay();
    if (d == nullptr) return false;
    XErrorHandler before = XSetErrorHandler(IgnoreErrors);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    const bool read = XGetWindowProperty(d, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                                         &data) == Success;
    XSync(d, False);
    XSetErrorHandler(before);
    const bool set = read && data != nullptr && type == XA_CARDINAL && format == 32 && count == 4;
    if (set) {
        // Format 32 comes as longs, in the order left, right, top, bottom.
        const auto* values = reinterpret_cast<const long*>(data);
        left = int(values[0]);
        right = int(values[1]);
        top = int(values[2]);
        bottom = int(values[3]);
    }
    if (data != nullptr) XFree(data);
    return set;
}

namespace {

// A request to the window manager about `window`, sent to the root window as the extended window
// manager hints have it: the window manager acts on it, and the caller waits for its answer.
bool AskTheWindowManager(Display* d, ::Window window, const char* message, std::initializer_list<long> data) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, message, False);
    e.xclient.format = 32;
    int i = 0;
    for (long value : data) e.xclient.data.l[i++] = value;
    const bool sent = XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
    return sent;
}

}  // namespace

bool MoveFrame(unsigned long window, int x, int y) {
    Display* d = CheckDisplay();
    if (d == nullptr) return false;
    // North-west gravity (the place is the frame's), x and y given, asked for by the user.
    return AskTheWindowManager(d, window, "_NET_MOVERESIZE_WINDOW", {NorthWestGravity | 1 << 8 | 1 << 9 | 2 << 12, x, y});
}

bool CloseFrame(unsigned long window) {
    Display* d = CheckDisplay();
    if (d == nullptr) return false;
    // No time stamp; asked for by the user (a pager's request, as the frame's button is).
    return AskTheWindowManager(d, window, "_NET_CLOSE_WINDOW", {CurrentTime, 2});
}

unsigned long ActiveWindow() {
    Display* d = CheckDisplay();
    if (d == nullptr) return 0;
    return WindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_ACTIVE_WINDOW", False));
}

namespace {

// The keys pressed together on the display's keyboard, then let go in the reverse order.
bool Press(Display* d, std::initializer_list<const char*> keys) {
    std::vector<KeyCode> codes;
    for (const char* key : keys) {
        const KeySym symbol = XStringToKeysym(key);
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(d, symbol);
        if (code == 0) return false;
        codes.push_back(code);
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d, &event, &error, &major, &minor)) return false;
    for (const KeyCode code : codes) XTestFakeKeyEvent(d, code, True, CurrentTime);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) XTestFakeKeyEvent(d, *it, False, CurrentTime);
    XSync(d, False);
    return true;
}

}  // namespace

bool PressKeys(std::initializer_list<const char*> keys) {
    Display* d = OpenDisplay("");
    if (d == nullptr) return false;
    const bool pressed = Press(d, keys);
    XCloseDisplay(d);
    return pressed;
}

bool FocusAndPressKeys(unsigned long window, std::initializer_list<const char*> keys) {
    Display* d = OpenDisplay("");
    if (d == nullptr) return false;
    XErrorHandler before = XSetErrorHandler(IgnoreErrors);
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    XSync(d, False);
    XSetErrorHandler(before);
    // The window manager follows the focus and names the window on the root window; its key
    // bindings act on the window it names.
    const Atom active = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    bool named = false;
    for (int looks = 0; looks < 5000 && !(named = WindowProperty(d, DefaultRootWindow(d), active) == window); ++looks)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const bool pressed = named && Press(d, keys);
    XCloseDisplay(d);
    return pressed;
}

namespace {

// A request of another client on a window that may be gone meanwhile: false when the server
// refused it.
int requestError = 0;
int NoteError(Display*, XErrorEvent* e) {
    requestError = e->error_code;
    return 0;
}

template <class Request>
bool FromOutside(Request request) {
    Display* d = OpenDisplay("");
    if (d == nullptr) return false;
    XErrorHandler before = XSetErrorHandler(NoteError);
    requestError = 0;
    request(d);
    XSync(d, False);
    XSetErrorHandler(before);
    const bool done = requestError == 0;
    XCloseDisplay(d);
    return done;
}

long CardinalProperty(Display* d, ::Window w, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long value = -1;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && type == XA_CARDINAL && format == 32 && count == 1)
        value = *reinterpret_cast<long*>(data);
    if (data != nullptr) XFree(data);
    return value;
}

}  // namespace

bool DestroyWindowFromOutside(unsigned long window) {
    return FromOutside([window](Display* d) { XDestroyWindow(d, window); });
}

bool UnmapWindowFromOutside(unsigned long window) {
    return FromOutside([window](Display* d) { XUnmapWindow(d, window); });
}

int DesktopCount() {
    Display* d = CheckDisplay();
    if (d == nullptr) return 0;
    const long count = CardinalProperty(d, DefaultRootWindow(d), "_NET_NUMBER_OF_DESKTOPS");
    return count > 0 ? int(count) : 0;
}

bool SwitchToDesktop(int desktop) {
    Display* d = OpenDisplay("");
    if (d == nullptr) return false;
    AskTheWindowManager(d, DefaultRootWindow(d), "_NET_CURRENT_DESKTOP", {desktop, CurrentTime});
    XSync(d, False);
    bool switched = false;
    for (int looks = 0; looks < 5000 && !(switched = CardinalProperty(d, DefaultRootWindow(d), "_NET_CURRENT_DESKTOP") == desktop);
         ++looks)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    XCloseDisplay(d);
    return switched;
}

bool ClickOn(unsigned long window, int x, int y) {
    Display* d = OpenDisplay("");
    if (d == nullptr) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    bool clicked = false;
    if (XTestQueryExtension(d, &event, &error, &major, &minor)) {
        XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
        XSync(d, False);
        // The child of the root window under the pointer is the frame of the window uppermost there.
        ::Window root = 0, child = 0;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned int mask = 0;
        XErrorHandler before = XSetErrorHandler(IgnoreErrors);
        const bool over = XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &winX, &winY, &mask) &&
                          child != 0 && child == TopLevelOf(d, window);
        XSync(d, False);
        XSetErrorHandler(before);
        if (over) {
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XTestFakeButtonEvent(d, 1, False, CurrentTime);
            XSync(d, False);
            clicked = true;
        }
    }
    XCloseDisplay(d);
    return clicked;
}

void StopWindowManager(int pid) {
    if (pid <= 0 || ::kill(pid, SIGTERM) != 0) return;
    // Our child when this program started it; else another process reaps it.
    for (int tries = 0; tries < 250; ++tries) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid || Ended(pid)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, WNOHANG);
}

}  // namespace vexel::test
