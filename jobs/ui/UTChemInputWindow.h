#pragma once
// "UTChem Input" (Form54): the core window of jobs/UTChemInput.h in widgets.
#include <functional>
#include <memory>

#include "jobs/UTChemInput.h"
#include "jobs/ui/JobWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vexel {

class ControlModelWidgets;

class TForm54 : public JobWindow {
    Q_OBJECT
public:
    TForm54(std::unique_ptr<UTChemInputForm> core, JobWindowContext context, QWidget* owner);
    ~TForm54() override;
    UTChemInputForm& Core() { return *core_; }

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit6 = nullptr;
    QComboBox* ComboBox[16] = {};  // ComboBox1 ... ComboBox15 at their numbers
    QCheckBox* CheckBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

protected:
    bool CoreClosed() const override { return core_->Closed; }
    void CoreClose() override { core_->FormClose(); }
    void SyncAll() override;

private:
    std::unique_ptr<UTChemInputForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
};

}  // namespace vexel
