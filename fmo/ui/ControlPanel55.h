#pragma once
// The FMO 5.5 control panel (Form156), also the base of the 5.4 one (Form154, ControlPanel54.h):
// the version row of the core panel gives the name, colours and options column, and controls
// the version lacks are not shown. Its state and rules are the core panel
// (fmo/FmoPanelModel.h); this class shows that state in widgets and hands every change the user
// makes to it, then shows the result. It opens at the width of its left column (the
// fragmentation tools); "Show FMO Input Options" widens it and shows the options column. The
// 5.4, 5.3 and 4.1 panels share the older form: its left column and a narrower options column.
#include <QGroupBox>
#include <QWidget>

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "fmo/FmoCommands.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexel {

struct FmoPanelDesign;

struct ControlPanel55Context {
    FmoWindows& windows;                 // holds the core panel
    std::function<void()> MenuChanged;   // the main window shows the menu states the panel set
    std::function<void(const std::string&)> ReportException;
};

// A radio group: one framed group of buttons, one of which is chosen, in rows of the given
// number of columns.
class RadioGroupBox : public QGroupBox {
public:
    RadioGroupBox(const std::vector<std::string>& items, int columns, QWidget* parent);
    std::vector<QRadioButton*> Buttons;
};

class TForm156 : public QWidget {
    Q_OBJECT
public:
    TForm156(ControlPanel55Context context, QWidget* parent);
    ~TForm156() override;

    // The core panel; null once the window has closed.
    FmoPanel* Core() const { return core_; }
    // Shows the core panel's state: every control, the caption and the size.
    void Sync();

    // Options column, shown while "Show FMO Input Options" is checked
    QWidget* OptionsPage = nullptr;
    QComboBox *ComboBox3 = nullptr, *ComboBox4 = nullptr, *ComboBox41 = nullptr, *ComboBox29 = nullptr,
              *ComboBox20 = nullptr, *ComboBox5 = nullptr, *ComboBox34 = nullptr, *ComboBox28 = nullptr,
              *ComboBox42 = nullptr, *ComboBox43 = nullptr, *ComboBox44 = nullptr, *ComboBox15 = nullptr,
              *ComboBox17 = nullptr, *ComboBox21 = nullptr, *ComboBox18 = nullptr, *ComboBox22 = nullptr,
              *ComboBox30 = nullptr, *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox7 = nullptr,
              *ComboBox8 = nullptr, *ComboBox9 = nullptr, *ComboBox10 = nullptr, *ComboBox36 = nullptr,
              *ComboBox11 = nullptr, *ComboBox12 = nullptr, *ComboBox32 = nullptr, *ComboBox13 = nullptr,
              *ComboBox14 = nullptr, *ComboBox33 = nullptr, *ComboBox16 = nullptr, *ComboBox23 = nullptr,
              *ComboBox24 = nullptr, *ComboBox25 = nullptr, *ComboBox26 = nullptr, *ComboBox27 = nullptr,
              *ComboBox35 = nullptr, *ComboBox31 = nullptr, *ComboBox39 = nullptr, *ComboBox40 = nullptr,
              *ComboBox38 = nullptr, *ComboBox37 = nullptr, *ComboBox6 = nullptr;
    QCheckBox *CheckBox20 = nullptr, *CheckBox24 = nullptr, *CheckBox19 = nullptr, *CheckBox8 = nullptr,
              *CheckBox9 = nullptr, *CheckBox18 = nullptr, *CheckBox11 = nullptr, *CheckBox13 = nullptr,
              *CheckBox14 = nullptr, *CheckBox12 = nullptr, *CheckBox15 = nullptr, *CheckBox21 = nullptr,
              *CheckBox3 = nullptr, *CheckBox22 = nullptr, *CheckBox28 = nullptr, *CheckBox27 = nullptr,
              *CheckBox17 = nullptr, *CheckBox23 = nullptr, *CheckBox2 = nullptr, *CheckBox26 = nullptr,
              *CheckBox30 = nullptr;
    QLineEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit12 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr,
              *Edit1 = nullptr, *Edit5 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit13 = nullptr,
              *Edit14 = nullptr, *Edit2 = nullptr;
    QLineEdit* UnitVectors[9] = {};  // Edit15 to Edit23
    RadioGroupBox *RadioGroup3 = nullptr, *RadioGroup1 = nullptr;
    QPushButton* Button21 = nullptr;
    QLabel* Label35 = nullptr;
    // Left column
    QPushButton *Button7 = nullptr, *Button20 = nullptr, *Button24 = nullptr, *Button22 = nullptr,
                *Button23 = nullptr, *Button4 = nullptr, *Button1 = nullptr, *Button13 = nullptr, *Button14 = nullptr,
                *Button10 = nullptr, *Button11 = nullptr, *Button15 = nullptr, *Button5 = nullptr, *Button6 = nullptr,
                *Button3 = nullptr, *Button16 = nullptr, *Button17 = nullptr, *Button18 = nullptr, *Button19 = nullptr,
                *Button8 = nullptr, *Button2 = nullptr;
    RadioGroupBox *RadioGroup5 = nullptr, *RadioGroup6 = nullptr, *RadioGroup2 = nullptr, *RadioGroup4 = nullptr;
    QLabel *Label9 = nullptr, *Label31 = nullptr, *Label33 = nullptr, *Label32 = nullptr;
    QComboBox* ComboBox19 = nullptr;
    QCheckBox *CheckBox29 = nullptr, *CheckBox4 = nullptr, *CheckBox25 = nullptr, *CheckBox6 = nullptr,
              *CheckBox7 = nullptr, *CheckBox5 = nullptr, *CheckBox16 = nullptr, *CheckBox10 = nullptr,
              *CheckBox1 = nullptr;
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildLeftColumn(bool older);
    // The left column of the 5.4, 5.3 and 4.1 form.
    void PlaceOlderLeftColumn();
    void PaintOlderLeftColumn(bool panels);
    void BuildOptions(const FmoPanelDesign& design);
    void Handle(const std::function<void(FmoPanel&)>& action);
    void Bind(const std::string& name, QWidget* widget);
    void SyncControl(const std::string& name, QWidget* widget);
    // A change the core made outside the window's own handling (a pick in the main view).
    void Observed();

    ControlPanel55Context ctx_;
    FmoPanel* core_ = nullptr;
    std::unordered_map<std::string, QWidget*> widgets_;
    std::unordered_set<const QWidget*> absent_;  // the controls the version lacks
    bool syncing_ = false, handling_ = false, syncPosted_ = false;
    // The non-bonded group's frame and notes.
    std::vector<QWidget*> GroupBox10;
    // The frames and captions of the left column.
    QGroupBox *ifpFrame_ = nullptr, *automaticFrame_ = nullptr, *manualFrame_ = nullptr, *predefinedFrame_ = nullptr;
    QLabel *ifpNote_ = nullptr, *sizeNote_ = nullptr, *pairNote_ = nullptr, *bdaLabel_ = nullptr, *baaLabel_ = nullptr;
    int reportedWidth_ = -1, reportedHeight_ = -1;
};

}  // namespace vexel
