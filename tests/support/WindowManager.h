#pragma once
// A window manager on the tests' X display, so that windows get the frames and title bars a user
// sees: openbox (Debian's `openbox`), started by CTest before the windowed tests and stopped after
// them (`vexel_window_manager start|stop PIDFILE`), or by a test program of its own when it runs
// alone. Without openbox the tests still run, and the checks of frames skip with a message.
#include <initializer_list>
#include <string>
#include <vector>

namespace vexel::test {

// Whether this is a CI run (CI=true): it installs openbox, so a display without a window manager
// is a fault there, not a reason to skip.
bool InCiRun();

// Whether a window manager manages the display ($DISPLAY when empty): it names its check window on
// the root window (_NET_SUPPORTING_WM_CHECK), and that window names itself.
bool WindowManagerRunning(const std::string& display = "");

// Starts openbox on $DISPLAY and waits until it manages the display. The process id, or 0 with
// the reason in why (openbox not installed, no display, it did not come up).
int StartWindowManager(const std::string& log, std::string& why);

// Ends a window manager that StartWindowManager started.
void StopWindowManager(int pid);

// Whether the top-level window that holds the X window upper (its window manager's frame) is
// stacked above the one that holds lower, on $DISPLAY.
bool StackedAbove(unsigned long upper, unsigned long lower);

// The client area the X server holds for the X window on $DISPLAY, on the screen's coordinates:
// false when the window or the display cannot be asked.
bool ServerGeometry(unsigned long window, int& x, int& y, int& width, int& height);

// The frame the window manager put round the X window on $DISPLAY, on the screen's coordinates,
// as the X server holds it now: false when the window has no frame (yet) or cannot be asked.
bool ServerFrameGeometry(unsigned long window, int& x, int& y, int& width, int& height);

// A window's area on the screen's coordinates.
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The areas of the windows shown above the X window on $DISPLAY, stacked above the top-level
// window that holds it (its window manager's frame): those of every program on the display, which
// cover it on the screen as the program's own windows do. Empty when the display cannot be asked.
std::vector<ScreenArea> WindowsAbove(unsigned long window);

// The frame extents the window manager set on the X window on $DISPLAY (_NET_FRAME_EXTENTS): its
// answer to a window it frames, false while it has given none (or the window cannot be asked).
bool FrameExtents(unsigned long window, int& left, int& right, int& top, int& bottom);

// Asks the window manager to move the X window's frame, title bar included, to x, y on the screen,
// as a user's drag or a pager does (_NET_MOVERESIZE_WINDOW): the program hears of it only as the
// window manager's answer comes. False when the display cannot be asked.
bool MoveFrame(unsigned long window, int x, int y);

// Asks the window manager to close the X window, as a click on its frame's close button or a
// pager does (_NET_CLOSE_WINDOW): the window manager then asks the program (WM_DELETE_WINDOW),
// which hears of it only as that request comes. False when the display cannot be asked.
bool CloseFrame(unsigned long window);

// The X window the window manager holds active on $DISPLAY (_NET_ACTIVE_WINDOW): the one its key
// bindings act on. 0 when there is none or the display cannot be asked.
unsigned long ActiveWindow();

// Presses the keys named by their X key names ("Alt_L", "F4") together on $DISPLAY's keyboard, as
// the user's hands do, then lets them go in the reverse order: the window manager's key bindings
// see them, which a sent event never reaches. False when the display or a key is not there.
bool PressKeys(std::initializer_list<const char*> keys);

// Gives the X window the keyboard focus itself, as `xdotool windowfocus` does (asked through the
// window manager, the focus of a window with a modal dialog goes to the dialog), waits until the
// window manager names it the active window, and presses the keys as PressKeys does: the window
// manager's key bindings then act on that window. Called from the program's own thread, it
// presses them before the program has seen the focus come, as a user's quick key does. False when
// the display or a key is not there, or the window manager did not take the window for active.
bool FocusAndPressKeys(unsigned long window, std::initializer_list<const char*> keys);

// What another X client does to the X window on $DISPLAY, from a connection of its own, as
// `xdotool windowclose` and `xdotool windowunmap` do: destroys it, or unmaps it. False when the
// display cannot be asked or the window is not there.
bool DestroyWindowFromOutside(unsigned long window);
bool UnmapWindowFromOutside(unsigned long window);

// The number of desktops the window manager keeps (_NET_NUMBER_OF_DESKTOPS), 0 when it names none.
int DesktopCount();

// Asks the window manager to show desktop n (from 0), as a pager does (_NET_CURRENT_DESKTOP), and
// waits until it names that desktop the current one. False when the display cannot be asked or the
// window manager did not switch.
bool SwitchToDesktop(int desktop);

// Clicks the first pointer button at x, y on the screen, as the user's hand does, when the
// top-level window that holds the X window stands there uppermost; false (and no click) when
// another window covers the point, or the display cannot be asked.
bool ClickOn(unsigned long window, int x, int y);

}  // namespace vexel::test
