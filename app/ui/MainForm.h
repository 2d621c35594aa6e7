#pragma once
// The main window (MainForm): the main menu built from its table, the 3-D view in the client
// area, the Worksheet, start-up and shut-down, the command line and dropped files.
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Workspace.h"

class QAction;
class QActionGroup;
class QMenu;

namespace vexel {

class MainViewPanel;
class QtPrompts;
class TForm2;
class TForm38;
class TForm9;

struct MainFormOptions {
    Prompts* prompts = nullptr;  // null: real dialogs
    std::string ExePath;         // this program's executable
    std::string ProgramDir;      // "": the program folder of the platform layer
    size_t PhraseIndex = std::numeric_limits<size_t>::max();  // the banner's phrase; max: random
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    using Options = MainFormOptions;

    // Runs FormCreate: settings, menu, view, Worksheet and the first frame.
    explicit TMainForm(MainFormOptions options, QWidget* parent = nullptr);
    TMainForm() : TMainForm(MainFormOptions{}) {}
    ~TMainForm() override;

    Workspace& workspace() { return ws_; }

    TForm2* Form2 = nullptr;
    MainViewPanel* View = nullptr;

    // The menu widget of an item (a submenu's own action for a submenu); nullptr when unknown.
    QAction* Item(std::string_view name) const;
    QMenu* Submenu(std::string_view name) const;

    // Gives an item its command; the item then follows its enabled state. For the parts of the
    // program that bring their commands later.
    void Bind(const std::string& name, std::function<void()> command);

    // Whether the item has a command in this build.
    bool HasCommand(const std::string& name) const;

    // A click on a menu item, as the menu delivers it.
    void ItemClicked(const std::string& name);

    // Runs a core step with the menu mirrors up to date and the menu shown afterwards; an
    // exception goes to the exception handler.
    void RunStep(const std::function<void()>& step);
    void RunModelStep(const std::function<void(ModelContext&)>& step);

    // After a window changed the mirrors: mirrors into the items, items into the menu.
    void MenuChanged();

    // ExceptionHandler.
    void ExceptionHandler(const std::string& message);

    // The command line's file, and files dropped on the window.
    // Returns the Worksheet line of a file whose kind no reader takes, "" otherwise.
    std::string CommandLineWakeUp(const std::string& parameter);
    void DropFiles(const std::vector<std::string>& files);

    // Handlers of the items whose command lives here.
    void Quit1Click();
    void LoadDefaultPreferences1Click();
    void SavePositionandSize1Click();
    void LinuxMode1Click();
    void ShowOnlySymmetryUniqueforGAMESS1Click();
    void LocationofExternalPrograms1Click();
    void InvokeMolekel1Click();

signals:
    // The main window has closed (FormClose has run): the program ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenu();
    void InstallReaders();
    void BindCommands();
    // The view's own commands (zoom, view axes, spin, projection, labels).
    void BindViewCommands();
    void RenderItem(const std::string& name);
    void RenderMenu();

    Workspace ws_;
    Options options_;
    std::unique_ptr<QtPrompts> ownPrompts_;
    std::unordered_map<std::string, QAction*> actions_;
    std::unordered_map<std::string, QMenu*> menus_;
    std::unordered_map<std::string, QActionGroup*> groups_;
    std::unordered_map<std::string, std::function<void()>> commands_;
    QPointer<TForm9> form9_;
    QPointer<TForm38> form38_;
    bool closed_ = false;
};

}  // namespace vexel
