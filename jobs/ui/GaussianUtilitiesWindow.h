/*
 * Declares the widget side of the Gaussian utilities: the window owns its core and supplies the
 * three hooks through which JobWindow drives it. After an action the base asks CoreClosed, then
 * either calls SyncAll or closes the window, which leads to CoreClose.
 */
#pragma once
// "Gaussian Utilities" (Form37): the core window of jobs/GaussianUtilities.h in widgets.
#include <functional>
#include <memory>

#include "jobs/GaussianUtilities.h"
#include "jobs/ui/JobWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexel {

class ControlModelWidgets;

class TForm37 : public JobWindow {
    Q_OBJECT
public:
    TForm37(std::unique_ptr<GaussianUtilitiesForm> core, JobWindowContext context, QWidget* owner);
    ~TForm37() override;
    // Valid only while the window lives, and the window deletes itself on closing.
    GaussianUtilitiesForm& Core() { return *core_; }

    // Set in the constructor and owned by their Qt parents, so they are not to be deleted through
    // these pointers.
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr;
    QCheckBox *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QPushButton *Button1 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

protected:
    bool CoreClosed() const override { return core_->Closed; }
    // Runs once per window, and also when the core has already closed itself, since that path ends
    // in closeEvent too.
    void CoreClose() override { core_->FormClose(); }
    void SyncAll() override;

private:
    std::unique_ptr<GaussianUtilitiesForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
};

}  // namespace vexel
