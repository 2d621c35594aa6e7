#pragma once
// "Load New in Multi File Drag and Drop Mode" (Form89): takes up to ten dropped structure or
// output files, reads them one after the other into the model and shows each in a snapshot
// window of its own, whose places it keeps in "MultiDisp.ini".
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "app/MultiFileLoader.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vexel {

struct Workspace;
class SnapshotWindows;

class TForm89 : public QWidget {
    Q_OBJECT
public:
    // Runs a step with the menu mirrors up to date (TMainForm::RunStep).
    using StepRunner = std::function<void(const std::function<void()>&)>;

    // FormCreate: the remembered places from "MultiDisp.ini"; the list starts empty.
    TForm89(Workspace& ws, SnapshotWindows& windows, StepRunner runStep, QWidget* owner);

    QListWidget* ListBox1 = nullptr;   // the full paths of the dropped files
    QPushButton* Button1 = nullptr;    // "Load All and Show"
    QPushButton* Button2 = nullptr;    // "Delete Selected Item(s)"
    QPushButton* Button3 = nullptr;    // "Close"
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;

    // The listed paths, in the order of dropping.
    const std::vector<std::string>& Entries() const { return entries_; }
    const MultiDispPlaces& Places() const { return places_; }

    // WMDropFiles: the items of one drop (non-local addresses are refused in the Worksheet).
    void DropItems(const std::vector<DroppedItem>& items);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void UpdatePositionSize();
    void SavePositionSize();
    void CloseMultiDisplay();

    // Called when the window has closed (the menu item comes back).
    std::function<void()> OnClose;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // FormClose

private:
    void ShowEntries();
    bool ModelBusy() const;

    Workspace& ws_;
    QPointer<SnapshotWindows> windows_;
    StepRunner runStep_;
    std::vector<std::string> entries_;
    MultiDispPlaces places_;
    bool running_ = false;  // "Load All and Show" is under way
};

}  // namespace vexel
