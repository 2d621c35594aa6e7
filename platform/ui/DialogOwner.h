#pragma once
// A dialog shown modally over the window that asked for it.
class QDialog;
class QWidget;

namespace vexel {

// Whether the window stands on the screen: shown, and its native window there.
bool StandsOnScreen(const QWidget* window);

// Where a dialog opens: centred over the window that asked (as Qt places it when there is none),
// or centred on the screen that holds that window.
enum class DialogPlace { OverOwner, ScreenCentre };

// Shows the dialog modally where place puts it, and gives its result. While it is open, the
// owner's going — hidden, closed, deleted, or its native window destroyed —, the loss of the
// dialog's own native window (destroyed, here or by another X client, or unmapped by another
// client; a window manager that hides it itself, iconified or on another desktop, keeps it) and
// the user's close of the owner (the window manager's close key on it) end it as rejected (0); an
// owner whose native window went, or that the user closed, is then closed, as a close without a
// dialog closes it. An owner that no longer stands on the screen when the dialog ends gets
// rejected (0) whatever was answered.
int ExecOver(QDialog* dialog, QWidget* owner, DialogPlace place = DialogPlace::OverOwner);

}  // namespace vexel
