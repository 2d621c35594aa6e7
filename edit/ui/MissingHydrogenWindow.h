#pragma once
// "Completion of Missing Hydrogen" (Form114): the window of Utilities > Complete > Missing
// Hydrogen Atoms. Its Execute button runs the completion, for every atom or only for the atoms
// of HETATM records, and closes the window; closing it enables the menu item again.
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vexel {

struct Workspace;

struct MissingHydrogenWindowContext {
    Workspace& ws;
    // Runs a step with the menu mirrors up to date and the menu shown after it; an exception
    // goes to the exception handler. Empty: the step runs as it is.
    std::function<void(const std::function<void()>&)> RunStep;
};

class TForm114 : public QWidget {
    Q_OBJECT
public:
    explicit TForm114(MissingHydrogenWindowContext context, QWidget* owner = nullptr);

    QPushButton* Button1 = nullptr;  // "Execute"
    QCheckBox* CheckBox1 = nullptr;  // "Add hydrogen only to atom in HETATM record."
    QLabel* Label1 = nullptr;        // "( Atoms in ATOM record are kept intact.)"
    QLabel* Label4 = nullptr;        // "Number of atoms in HETATM record : "
    QLabel* Label5 = nullptr;        // the count

    void Button1Click();

protected:
    // FormClose: the menu item is enabled again.
    void closeEvent(QCloseEvent* event) override;

private:
    MissingHydrogenWindowContext ctx_;
};

// TMainForm.CompleteMissingH1Click: nothing without atoms; otherwise disables the menu item and
// opens the window, its check box enabled only when the structure has HETATM records.
TForm114* OpenMissingHydrogenWindow(MissingHydrogenWindowContext context, QWidget* owner);

}  // namespace vexel
