#pragma once
// "Location of Molekel" (Form38): opened by "Invoke Molekel" when the Molekel executable is
// missing; stores the executable and then starts Molekel.
#include <QWidget>

#include <functional>

#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

class QLineEdit;
class QPushButton;

namespace vexel {

struct MolekelLocationContext {
    Settings& settings;
    MenuState& menu;  // InvokeMolekel1
    TIniFile& ini;  // "Vexel.ini"
    Log& log;
    Prompts& prompts;
    std::function<void()> InvokeMolekel;  // writes the model for Molekel and starts it
    std::function<void()> MenuChanged;    // the main window copies menu into its real menu
};

class TForm38 : public QWidget {
    Q_OBJECT
public:
    explicit TForm38(MolekelLocationContext context, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;  // Browse
    QPushButton* Button2 = nullptr;  // Apply and save to Vexel.ini
    QPushButton* Button3 = nullptr;  // Close
    QPushButton* Button4 = nullptr;  // Invoke Molekel

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MolekelLocationContext ctx_;
};

}  // namespace vexel
