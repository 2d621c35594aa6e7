// The captions the window system shows for the main window and the Worksheet, read back from
// the X server.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <string>

#include "app/ui/Application.h"
#include "app/ui/MainForm.h"
#include "app/ui/Worksheet.h"
#include "tests/ui/MainWindowFixture.h"

// Xlib's macros clash with Qt's names: its headers come last.
#include <X11/Xlib.h>

namespace vexel {
namespace {

using test::PumpEvents;

// The window's _NET_WM_NAME, the caption a window manager shows.
std::string ShownCaption(QWidget& w) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return "(not on X)";
    Display* d = x11->display();
    const Atom name = XInternAtom(d, "_NET_WM_NAME", 0);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", 0);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string caption;
    if (XGetWindowProperty(d, Window(w.winId()), name, 0, 1024, 0, utf8, &type, &format, &count, &after, &data) ==
            0 &&
        data != nullptr) {
        caption.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return caption;
}

class WindowTitle : public test::MainWindowFixture {};

TEST_F(WindowTitle, CaptionsAreShownExactlyAsTheProgramGivesThem) {
    SetApplicationIdentity();
    Start();
    form->show();
    PumpEvents();
    EXPECT_EQ(ShownCaption(*form), "Vexel 27.6.1.64");
    ASSERT_NE(form->Form2, nullptr);
    EXPECT_EQ(ShownCaption(*form->Form2), "Vexel's Worksheet");
    // A loaded file's name follows the version, and nothing follows the name.
    ws().view.SetCaption("Vexel 27.6.1.64     water.pdb");
    PumpEvents();
    EXPECT_EQ(ShownCaption(*form), "Vexel 27.6.1.64     water.pdb");
}

}  // namespace
}  // namespace vexel
