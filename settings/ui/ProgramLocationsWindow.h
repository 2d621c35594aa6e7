#pragma once
// "Location of External Programs" (Form9): the executables of the outside programs, the TINKER
// parameter file, the GAMESS scratch folder of the Wine modes, the DFTB folders of FMO 5.3, the
// program that opens GAMESS outputs and the symmetry-unique flag.
#include <QWidget>

#include <functional>
#include <string>

#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/ProgramLocations.h"
#include "settings/Settings.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vexel {

// What the window works on, owned by the main window.
struct ProgramLocationsContext {
    Settings& settings;
    ProgramDrives& drives;
    MenuState& menu;                // ShowOnlySymmetryUniqueforGAMESS1
    ProgramMenuItems& programMenu;  // the items that follow the programs
    TIniFile& ini;  // "Vexel.ini"
    Log& log;
    Prompts& prompts;
    bool& DialogDirChanged;
    std::string ExePath;               // this program's executable
    std::function<void()> MenuChanged; // the main window copies the menu mirrors into its menu
};

class TForm9 : public QWidget {
    Q_OBJECT
public:
    // Filled from the settings as the menu command opens it.
    explicit TForm9(ProgramLocationsContext context, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;   // TINKER executable
    QLineEdit* Edit2 = nullptr;   // Firefly executable
    QLineEdit* Edit3 = nullptr;   // MSMS executable
    QLineEdit* Edit4 = nullptr;   // TINKER parameter file
    QLineEdit* Edit5 = nullptr;   // GAMESS (US) executable
    QLineEdit* Edit6 = nullptr;   // Gaussian executable
    QLineEdit* Edit7 = nullptr;   // MOPAC executable
    QLineEdit* Edit8 = nullptr;   // $USERSCR
    QLineEdit* Edit9 = nullptr;   // DFTB folders 1 to 4
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QPushButton* Button1 = nullptr;  // Apply and Save to Vexel.ini
    QPushButton* Button2 = nullptr;  // Close
    QPushButton* Button3 = nullptr;  // Browse: TINKER
    QPushButton* Button4 = nullptr;  // Browse: Firefly
    QPushButton* Button5 = nullptr;  // Browse: MSMS
    QPushButton* Button6 = nullptr;  // Browse: TINKER parameter
    QPushButton* Button7 = nullptr;  // Browse: GAMESS (US)
    QPushButton* Button8 = nullptr;  // Browse: Gaussian
    QPushButton* Button9 = nullptr;  // Browse: MOPAC
    QPushButton* Button10 = nullptr; // Browse: DFTB folders 1 to 4
    QPushButton* Button11 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button13 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;  // "Default for file opening": Firefly, Gamess
    QButtonGroup* RadioGroup1Items = nullptr;
    QCheckBox* CheckBox2 = nullptr;    // symmetry-unique atoms only
    QLabel* LabelDFTB = nullptr;       // "Absolute Paths to DFTB Parameter Sets for FMO 5.3"
    QLabel* Label15 = nullptr;         // "Absolute Paths are no longer required ..."

    // The folder last chosen in the folder dialog.
    std::string SelectFolder;

    int RadioGroup1ItemIndex() const;
    void SetRadioGroup1ItemIndex(int index);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void CheckBox2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Fill();
    ProgramLocationsFields ReadFields() const;
    void BrowseFile(QLineEdit* field, const std::string& title, const std::string& filter);
    void BrowseFolder(QLineEdit* field, std::string& setting);
    void MenuChanged();

    ProgramLocationsContext ctx_;
};

// "External Programs" of the Preferences menu: opens the window without waiting and disables
// the menu item until it closes.
TForm9* LocationofExternalPrograms1Click(ProgramLocationsContext context, QWidget* owner);

}  // namespace vexel
