#pragma once
// "Find Contacting Waters" (TForm131) and its multi-job twin (TForm132). Both read their files
// and the criterion when a run starts, keep the window responsive during the search, and stop
// after a close; the window is freed only once the run has returned.
#include <QWidget>

#include <string>
#include <vector>

#include "biopolymer/DroppedFileList.h"
#include "biopolymer/ui/LoaderWindowContext.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vexel {

struct ContactingWaterHooks;

// What both windows share: the stop flag, the pump, the progress label and the deferred free.
class TContactWaterForm : public QWidget {
    Q_OBJECT
public:
    QScrollBar* ScrollBar1 = nullptr;
    QLabel* Label8 = nullptr;  // progress
    bool Closed() const { return closed_; }

protected:
    TContactWaterForm(LoaderWindowContext context, QWidget* parent, const char* objectName, const char* caption);
    // The hooks of a run: the pump before each water, the stop flag, the label.
    ContactingWaterHooks RunHooks();
    // Runs the step with running_ set; frees the window afterwards when it was closed meanwhile.
    void RunGuarded(const std::function<void()>& step);
    bool Verbose() const;
    void closeEvent(QCloseEvent* event) override;

    LoaderWindowContext ctx_;

private:
    bool closed_ = false;
    bool running_ = false;
};

class TForm131 : public TContactWaterForm {
    Q_OBJECT
public:
    TForm131(LoaderWindowContext context, QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;  // PDB1
    QLineEdit* Edit2 = nullptr;  // PDB2
    QLineEdit* Edit3 = nullptr;  // criterion
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;  // "Find Contacting Waters and Save As PDB"
    QPushButton* Button4 = nullptr;  // "Close"

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ScrollBar1Change();

private:
    void Browse(const char* title, QLineEdit* edit);
};

class TForm132 : public TContactWaterForm {
    Q_OBJECT
public:
    TForm132(LoaderWindowContext context, QWidget* parent = nullptr);
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;      // criterion
    QPushButton* Button1 = nullptr;  // "Find Contacting Waters and Save As PDB"
    QPushButton* Button2 = nullptr;  // "Close"
    QPushButton* Button3 = nullptr;  // "Delete Selected Item(s) in PDB1/2"

    // WMDropFiles: the local paths of a drop go to the chosen list.
    void DropFiles(const std::vector<std::string>& paths);
    void Button1Click();
    void Button3Click();
    void RadioButtonClick();
    void ScrollBar1Change();
    const DroppedFileList& Pdb1Files() const { return pdb1_; }
    const DroppedFileList& Pdb2Files() const { return pdb2_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DroppedFileList& Chosen();
    QListWidget* ChosenBox() const;
    void ShowLists();

    DroppedFileList pdb1_{10}, pdb2_{10};
};

// Shared by the drop windows: the local files of a drop, in the order the drop lists them.
std::vector<std::string> DroppedLocalPaths(const QDropEvent* event);

}  // namespace vexel
