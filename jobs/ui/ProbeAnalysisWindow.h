#pragma once
// "NBO/NEDA/PAA (Probe Atom Analysis)" (Form145): the probe atom, its placement and preview, the
// keyword lines and the series writer. The rules live in ProbeAnalysisForm; this window mirrors
// its controls. Modeless, released when closed.
#include <memory>

#include "app/ProbeAnalysisForm.h"
#include "jobs/ui/CoreFormWindow.h"

class QComboBox;
class QPushButton;

namespace vexel {

class TMainForm;

class TForm145 : public CoreFormWindow {
    Q_OBJECT
public:
    TForm145(TMainForm& mainForm, ProbeAnalysisEnv env);
    ~TForm145() override;
    ProbeAnalysisForm& Core() { return *core_; }
    QComboBox* ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TMainForm& main_;
    std::unique_ptr<ProbeAnalysisForm> core_;
};

}  // namespace vexel
