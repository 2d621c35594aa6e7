#pragma once
// "Gaussian Cube MO List " (TForm85): up to twenty cube files dropped from the desktop, merged in
// list order into one orbital set by "Load All". A refused entry stays highlighted with its
// message box and the window stays open; a merge without refusal closes the window.
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace vexel {

struct Workspace;

class TForm85 : public QWidget {
    Q_OBJECT
public:
    // `runStep` runs a core step with the main menu's mirrors up to date (the main window's
    // RunStep).
    TForm85(Workspace& ws, std::function<void(const std::function<void()>&)> runStep, QWidget* owner);
    ~TForm85() override;

    QListWidget* ListBox1 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Button2 = nullptr;  // "Delete Selected Item(s)"
    QPushButton* Button1 = nullptr;  // "Load All"

    bool CubeMergeFailed = false;

    // WMDropFiles: the paths of one drop, in the platform's order.
    void DropFiles(const std::vector<std::string>& paths);
    void Button2Click();
    void Button1Click();
    // The listed paths, in order.
    const std::vector<std::string>& Entries() const { return entries_; }

    // Run once when the window closes (the launcher enables its menu item again).
    std::function<void()> OnClose;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowEntries();
    std::vector<bool> Selection() const;
    void Select(const std::vector<bool>& selected);

    Workspace& ws_;
    std::function<void(const std::function<void()>&)> runStep_;
    std::vector<std::string> entries_;
    bool merging_ = false;
};

}  // namespace vexel
