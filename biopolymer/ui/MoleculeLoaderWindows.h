#pragma once
// The drop-target loaders: "Load Two Molecules for Geometry Comparison" / "Geometric
// Information" (TForm111, one class in two modes) and "Load and Append Another Molecule"
// (TForm133). Their lists of dropped paths live in core code; the drop event only adds paths.
#include <QWidget>

#include <string>
#include <vector>

#include "biopolymer/DroppedFileList.h"
#include "biopolymer/ui/LoaderWindowContext.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vexel {

class TForm111 : public QWidget {
    Q_OBJECT
public:
    // NF: 2 for the comparison, 10 for the geometric information.
    TForm111(LoaderWindowContext context, int NF, QWidget* parent = nullptr);

    int NF;
    QListWidget* ListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;  // "Load" or "Load and Dump"
    QPushButton* Button2 = nullptr;  // "Delete Selected Item(s)"
    QPushButton* Button3 = nullptr;  // "Close"
    QPushButton* Button4 = nullptr;  // "Delete All"
    std::vector<QWidget*> ColourHints;  // Panel1 to Panel4, Label5 to Label11

    void DropFiles(const std::vector<std::string>& paths);
    void Button1Click();
    void Button2Click();
    void Button4Click();
    const DroppedFileList& Files() const { return files_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowList();
    void EnableLoad();
    LoaderWindowContext ctx_;
    DroppedFileList files_;
    bool closed_ = false;
};

class TForm133 : public QWidget {
    Q_OBJECT
public:
    TForm133(LoaderWindowContext context, QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Load and Append"
    QPushButton* Button2 = nullptr;  // "Close"
    QPushButton* Button3 = nullptr;  // "Delete"

    void DropFiles(const std::vector<std::string>& paths);
    void Button1Click();
    void Button3Click();
    const DroppedFileList& Files() const { return files_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowList();
    LoaderWindowContext ctx_;
    DroppedFileList files_{1, DroppedFileList::WhenFull::ReplaceEntry};
    bool closed_ = false;
};

// "Checking Interatomic Distance" (TForm123): made hidden at start-up, shown by a load that
// finds a too-close pair, hidden by "O.K.".
class TForm123 : public QWidget {
    Q_OBJECT
public:
    explicit TForm123(QWidget* parent = nullptr);
    QLabel* Label4 = nullptr;  // first atom
    QLabel* Label5 = nullptr;  // second atom
    QPushButton* Button1 = nullptr;
    void SetAtoms(int first, int second);
};

}  // namespace vexel
