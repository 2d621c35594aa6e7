#pragma once
// The three "Confirmation" dialogs (TOKBottomDlg2, 3 and 4): yellow, a framed question, OK
// ("Yes", modal result 1) and Cancel ("No", 2); Enter answers OK, Esc and closing the window
// answer Cancel. They are made once and shown modally whenever a caller asks.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <string>

namespace vexel {

class TOKBottomDlg : public QDialog {
public:
    TOKBottomDlg(QWidget* parent, const char* name, const char* line1, const char* line2, bool systemMenu);
    // Shows the question modally, centred on the screen: 1 for OK, 2 for anything else. The
    // question is cancelled when owner, the window that asked (may be null), goes meanwhile.
    int Ask(const std::string& line1, const std::string& line2, const std::string& yes, const std::string& no,
            QWidget* owner);

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

class TOKBottomDlg2 : public TOKBottomDlg {
public:
    explicit TOKBottomDlg2(QWidget* parent = nullptr);
};
class TOKBottomDlg3 : public TOKBottomDlg {
public:
    explicit TOKBottomDlg3(QWidget* parent = nullptr);
};
class TOKBottomDlg4 : public TOKBottomDlg {
public:
    explicit TOKBottomDlg4(QWidget* parent = nullptr);
};

// The dialog a question goes to: the MXATM question to 2, the isolated-atom question to 4,
// every other (the hydrogen adders') to 3.
int ConfirmationDialogFor(const std::string& text);

}  // namespace vexel
