#pragma once
// "MCSCF Options" (Form34): the core MCSCF window (jobs/McscfOptions.h) in widgets. Owned by the
// options window; released when it closes, by Close or by its frame.
#include <QWidget>

#include <functional>
#include <memory>

#include "jobs/McscfOptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vexel {

class ControlModelWidgets;

class TForm34 : public QWidget {
    Q_OBJECT
public:
    // The core window, opened; changed: the options window shows what the rules set there.
    TForm34(std::unique_ptr<McscfOptions> core, std::function<void()> changed,
            std::function<void(const std::string&)> reportException, QWidget* owner);
    ~TForm34() override;
    McscfOptions& Core() { return *core_; }

    // Shows the core window's state.
    void Sync();

    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr,
              *ComboBox9 = nullptr, *ComboBox10 = nullptr, *ComboBox11 = nullptr, *ComboBox13 = nullptr,
              *ComboBox14 = nullptr, *ComboBox15 = nullptr;
    std::vector<QRadioButton*> RadioGroup1, RadioGroup2;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label17 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Handle(const std::function<void(ControlModel&)>& action);

    std::unique_ptr<McscfOptions> core_;
    std::function<void()> changed_;
    std::function<void(const std::string&)> reportException_;
    ControlModelWidgets* widgets_ = nullptr;
    bool closed_ = false;
};

}  // namespace vexel
