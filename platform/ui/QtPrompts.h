#pragma once
// The window layer's answer to Prompts: real message boxes and file dialogs.
#include <string>

#include "platform/Prompts.h"

class QWidget;

namespace vexel {

// One filter in Qt's form, "Description (*.pdb *.ent)". A "(...)" already ending the
// description is dropped so the patterns do not show twice, and "*.*" becomes "*", which is
// what it meant on Windows.
std::string QtNameFilter(const FileFilter& filter);

class QtPrompts : public Prompts {
public:
    // The dialogs are modal over parent (which may be null).
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Message(const std::string& text) override;
    bool YesNo(const std::string& text) override;
    // A modal "Confirmation" box with the two captions; closing it answers with the second.
    bool Question(const std::string& text, const std::string& yesCaption, const std::string& noCaption) override;
    FileDialogResult OpenFile(const FileDialogOptions& options) override;
    FileDialogResult SaveFile(const FileDialogOptions& options) override;
    std::string SelectFolder(const std::string& caption, const std::string& initialDir) override;

private:
    FileDialogResult FileDialog(const FileDialogOptions& options, bool save);

    QWidget* parent_;
};

}  // namespace vexel
