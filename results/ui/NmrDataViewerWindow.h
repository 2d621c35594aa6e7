#pragma once
// "NMR Data Viewer" (Form53): the 13C and 1H shifts of the NMR results against a TMS reference
// chosen in ComboBox1 or typed into the boxes, and their "Save As". The rules live in
// results/NmrDataViewer.h; this class binds its controls to them.
#include <QWidget>

#include "results/NmrDataViewer.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vexel {

class TMainForm;

class TForm53 : public QWidget {
    Q_OBJECT
public:
    TForm53(TMainForm& mainForm, const NmrViewerPreset& preset);
    ~TForm53() override;

    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QPushButton* Button1 = nullptr;

    // ComboBox1's change: the item index, -1 for typed text.
    void ComboBox1Change(int index);
    void Button1Click();
    // A new model replaced the shieldings shown: the window goes without its own close rules
    // (the caller has set the menu items).
    void CloseForNewModel();

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void ShowLists(const NmrShiftLists& lists);

    TMainForm& main_;
    bool closing_ = false;
};

}  // namespace vexel
