#include "platform/ui/QtPrompts.h"

#include "platform/ui/ConfirmationDialogs.h"
#include "platform/ui/DialogOwner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace vexel {

namespace {

// Texts are in the program's single-byte code page; file names are in the file system's
// encoding, so that the bytes we get back open the file the user picked.
QString FromText(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }
QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray(path.data(), qsizetype(path.size()))); }
std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string DescriptionWithoutPatterns(std::string description) {
    while (!description.empty() && description.back() == ' ') description.pop_back();
    if (!description.empty() && description.back() == ')') {
        const size_t open = description.rfind('(');
        if (open != std::string::npos) description.erase(open);
    }
    while (!description.empty() && description.back() == ' ') description.pop_back();
    return description;
}

}  // namespace

// The owner may go while its dialog is open (a job that ends closes its window): each dialog is
// made on the heap and deleted here unless its owner took it along.
QWidget* QtPrompts::Owner() {
    // Over the window the user asked from: a dialog of the main window, closing, brings the main
    // window up over the tool window that asked, which then hides behind it. Right after a
    // dialog closes no window is active yet: the next one (" already exists. Overwrite?") goes
    // over the same window.
    // A window that has closed, or whose native window has gone, has none over it.
    if (QWidget* active = QApplication::activeWindow(); StandsOnScreen(active)) lastOwner_ = active;
    if (StandsOnScreen(lastOwner_)) return lastOwner_.data();
    return StandsOnScreen(parent_) ? parent_ : nullptr;
}

std::string QtNameFilter(const FileFilter& filter) {
    std::string patterns;
    for (const std::string& pattern : filter.Patterns) {
        if (!patterns.empty()) patterns += ' ';
        patterns += pattern == "*.*" ? std::string("*") : pattern;
    }
    if (patterns.empty()) patterns = "*";
    const std::string description = DescriptionWithoutPatterns(filter.Description);
    // Qt reads a filter without a description as the bare pattern list.
    if (description.empty()) return patterns;
    return description + " (" + patterns + ")";
}

void QtPrompts::Message(const std::string& text) {
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(), FromText(text), QMessageBox::Ok, Owner());
    ExecOver(box, box->parentWidget());
    delete box.data();
}

bool QtPrompts::YesNo(const std::string& text) {
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                                FromText(text), QMessageBox::Yes | QMessageBox::No, Owner());
    box->setDefaultButton(QMessageBox::No);
    const int answer = ExecOver(box, box->parentWidget());
    delete box.data();
    return answer == QMessageBox::Yes;
}

QtPrompts::QtPrompts(QWidget* parent)
    : parent_(parent),
      dlg2_(std::make_unique<TOKBottomDlg2>()),
      dlg3_(std::make_unique<TOKBottomDlg3>()),
      dlg4_(std::make_unique<TOKBottomDlg4>()) {}

QtPrompts::~QtPrompts() = default;

bool QtPrompts::Question(const std::string& text, const std::string& yesCaption, const std::string& noCaption) {
    std::string first = text, second;
    if (const size_t br = text.find("\r\n"); br != std::string::npos) {
        first = text.substr(0, br);
        second = text.substr(br + 2);
    }
    const int which = ConfirmationDialogFor(text);
    TOKBottomDlg* dlg = which == 2 ? static_cast<TOKBottomDlg*>(dlg2_.get())
                        : which == 4 ? static_cast<TOKBottomDlg*>(dlg4_.get())
                                     : static_cast<TOKBottomDlg*>(dlg3_.get());
    return dlg->Ask(first, second, yesCaption, noCaption, Owner()) == 1;
}

FileDialogResult QtPrompts::FileDialog(const FileDialogOptions& options, bool save) {
    QPointer<QFileDialog> guard =
        new QFileDialog(Owner(), FromText(options.Title), FromPath(DialogStartFolder(options.InitialDir)));
    QFileDialog& dialog = *guard;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The program asks " already exists. Overwrite?" itself.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }

    QStringList nameFilters;
    for (const FileFilter& filter : ParseFileFilter(options.Filter)) nameFilters << FromText(QtNameFilter(filter));
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        if (options.FilterIndex >= 1 && options.FilterIndex <= nameFilters.size())
            dialog.selectNameFilter(nameFilters[options.FilterIndex - 1]);
    }
    // A saved name takes the program's own default-extension rule below: the dialog's would take
    // any dot of the name ("..._4.0A") for an extension.
    if (!save && !options.DefaultExt.empty()) dialog.setDefaultSuffix(FromText(options.DefaultExt));
    if (!options.FileName.empty()) dialog.selectFile(FromPath(options.FileName));

    FileDialogResult result;
    result.FileName = options.FileName;
    result.FilterIndex = options.FilterIndex;
    const bool accepted = ExecOver(&dialog, dialog.parentWidget()) == QDialog::Accepted && guard && !guard->selectedFiles().isEmpty();
    if (!accepted) {
        delete guard.data();
        return result;
    }
    result.Accepted = true;
    result.FileName = ToPath(guard->selectedFiles().first());
    const qsizetype chosen = nameFilters.indexOf(guard->selectedNameFilter());
    if (chosen >= 0) result.FilterIndex = int(chosen) + 1;
    delete guard.data();
    if (save) result.FileName = WithDefaultExt(result.FileName, options, result.FilterIndex);
    return result;
}

FileDialogResult QtPrompts::OpenFile(const FileDialogOptions& options) { return FileDialog(options, false); }

FileDialogResult QtPrompts::SaveFile(const FileDialogOptions& options) { return FileDialog(options, true); }

std::string QtPrompts::SelectFolder(const std::string& caption, const std::string& initialDir) {
    QPointer<QFileDialog> dialog = new QFileDialog(Owner(), FromText(caption), FromPath(DialogStartFolder(initialDir)));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    std::string chosen;
    if (ExecOver(dialog, dialog->parentWidget()) == QDialog::Accepted && dialog && !dialog->selectedFiles().isEmpty())
        chosen = ToPath(dialog->selectedFiles().first());
    delete dialog.data();
    return chosen;
}

}  // namespace vexel
