#pragma once
// The GAMESS / Firefly options window (Form12). Its state and rules are the core window
// (jobs/GamessOptions.h); this class shows that state in widgets and hands every change the
// user makes to it, then shows the result. It opens at 73 % of its width: the part on the
// right ($SCF, $SYSTEM, $IRC, solvent, TDDFT, MP2, SIMOMM, MCSCF and PES Scan) appears with
// "More Options".
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <unordered_map>

#include "jobs/GamessOptions.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vexel {

class TForm34;
class TForm57;
class TForm86;

struct GamessOptionsWindowContext {
    GamessJobState& jobs;                // holds the core window
    std::function<void()> MenuChanged;   // the main window shows the menu states the rules set
    std::function<void(const std::string&)> ReportException;
    std::array<int, 4>* ZMatSelAtom = nullptr;  // the atoms the Z-matrix window marks in the view
    // "Execute Calculation" over the workspace; whileWaiting keeps the windows working while a
    // job runs. "Monitor Energy Conv." likewise. Either may be empty.
    std::function<void(GamessOptions&, std::function<void()> whileWaiting)> Execute;
    std::function<void(GamessOptions&)> MonitorEnergy;
};

class TForm12 : public QWidget {
    Q_OBJECT
public:
    TForm12(GamessOptionsWindowContext context, QWidget* parent);
    ~TForm12() override;

    // The core window; null once the window has closed.
    GamessOptions* Core() const { return core_; }

    // Shows the core window's state: every control, the caption, the width and the colour.
    void Sync();

    // "Preview / Edit Input": the writer in preview mode and the preview window over it.
    void OpenPreview();
    QPointer<TForm57> Form57;
    // "MCSCF Options" (and SCFTYP MCSCF) and "PES Scan": the companion windows, one of each.
    void ShowMCSCFOptions();
    void OpenPesScan();
    // "Execute Calculation": the job, with this window shown as the run leaves it and the
    // application's events handled while it runs.
    void RunJob();
    QPointer<TForm34> Form34;
    QPointer<TForm86> Form86;

    // $CONTRL
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr, *ComboBox10 = nullptr, *ComboBox13 = nullptr, *ComboBox15 = nullptr,
              *ComboBox18 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    // $STATPT
    QComboBox *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox19 = nullptr, *ComboBox22 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QCheckBox *CheckBox5 = nullptr, *CheckBox6 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton *Button10 = nullptr, *Button7 = nullptr;
    // $BASIS
    QComboBox *ComboBox8 = nullptr, *ComboBox9 = nullptr, *ComboBox23 = nullptr, *ComboBox24 = nullptr,
              *ComboBox25 = nullptr;
    QCheckBox *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    // The right column, shown while "More Options" is checked.
    QWidget* MoreOptions = nullptr;
    // $SCF, $SYSTEM, $GUESS
    QComboBox *ComboBox11 = nullptr, *ComboBox12 = nullptr, *ComboBox26 = nullptr, *ComboBox31 = nullptr,
              *ComboBox34 = nullptr, *ComboBox14 = nullptr;
    QLabel* Label50 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    // $CUBE
    QComboBox *ComboBox17 = nullptr, *ComboBox29 = nullptr, *ComboBox30 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox8 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel *Label23 = nullptr, *Label24 = nullptr, *Label48 = nullptr, *Label49 = nullptr;
    // $IRC, $DATA
    QComboBox *ComboBox16 = nullptr, *ComboBox20 = nullptr, *ComboBox21 = nullptr, *ComboBox27 = nullptr,
              *ComboBox28 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit5 = nullptr;
    // Outside the group boxes
    QComboBox *ComboBox35 = nullptr, *ComboBox32 = nullptr, *ComboBox33 = nullptr;
    QCheckBox *CheckBox9 = nullptr, *CheckBox10 = nullptr, *CheckBox11 = nullptr, *CheckBox12 = nullptr,
              *CheckBox13 = nullptr;
    QLineEdit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QLabel *Label37 = nullptr, *Label39 = nullptr, *Label10 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr, *Button8 = nullptr, *Button9 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Build();
    // Runs what the user did on the core window, then shows the outcome (and closes when the
    // core window has closed).
    void Handle(const std::function<void(GamessOptions&)>& action);
    void Bind(const char* name, QWidget* widget);
    void SyncControl(const std::string& name, QWidget* widget);

    GamessOptionsWindowContext ctx_;
    GamessOptions* core_ = nullptr;
    std::unordered_map<std::string, QWidget*> widgets_;
    bool syncing_ = false;
    int height_ = 0;
};

}  // namespace vexel
