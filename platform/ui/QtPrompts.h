#pragma once
// The window layer's answer to Prompts: real message boxes and file dialogs.
#include <memory>
#include <string>

#include <QPointer>
#include <QWidget>

#include "platform/Prompts.h"

namespace vexel {

class TOKBottomDlg2;
class TOKBottomDlg3;
class TOKBottomDlg4;

// One filter in Qt's form, "Description (*.pdb *.ent)". A "(...)" already ending the
// description is dropped so the patterns do not show twice, and "*.*" becomes "*", which is
// what it meant on Windows.
std::string QtNameFilter(const FileFilter& filter);

class QtPrompts : public Prompts {
public:
    // The dialogs are modal over the active window of the program, or parent (which may be null)
    // when none is active.
    // The three "Confirmation" dialogs are made here, once.
    explicit QtPrompts(QWidget* parent = nullptr);
    ~QtPrompts() override;
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Message(const std::string& text) override;
    bool YesNo(const std::string& text) override;
    // One of the "Confirmation" dialogs (ConfirmationDialogFor) with the two captions; Esc and
    // closing it answer with the second. A line break (CR LF) divides the two lines.
    bool Question(const std::string& text, const std::string& yesCaption, const std::string& noCaption) override;
    FileDialogResult OpenFile(const FileDialogOptions& options) override;
    FileDialogResult SaveFile(const FileDialogOptions& options) override;
    std::string SelectFolder(const std::string& caption, const std::string& initialDir) override;

    // The window a dialog stands over.
    QWidget* Owner();

private:
    FileDialogResult FileDialog(const FileDialogOptions& options, bool save);

    QWidget* parent_;
    QPointer<QWidget> lastOwner_;
    std::unique_ptr<TOKBottomDlg2> dlg2_;
    std::unique_ptr<TOKBottomDlg3> dlg3_;
    std::unique_ptr<TOKBottomDlg4> dlg4_;
};

}  // namespace vexel
