#pragma once
// "Molecular Surface Calculation Options" (Form14): the MSMS run. The rules live in
// MsmsCalculationForm; this window mirrors its controls and cannot be closed during a run.
#include <memory>

#include "app/MsmsCalculation.h"
#include "jobs/ui/CoreFormWindow.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

class TMainForm;

class TForm14 : public CoreFormWindow {
    Q_OBJECT
public:
    explicit TForm14(TMainForm& mainForm);
    ~TForm14() override;
    MsmsCalculationForm& Core() { return *core_; }

    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr, *ScrollBar6 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TMainForm& main_;
    std::unique_ptr<MsmsCalculationForm> core_;
};

}  // namespace vexel
