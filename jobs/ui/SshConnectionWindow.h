#pragma once
// The "SSH / SFTP Connection Properties" window (Form42): the core settings window
// (jobs/SshConnectionSettings.h) in widgets. No menu item opens it while there is no transport
// to a remote server; the values it applies stay in memory.
#include <QWidget>

#include <memory>

#include "jobs/SshConnectionSettings.h"

class QPushButton;

namespace vexel {

class ControlModelWidgets;

class TForm42 : public QWidget {
    Q_OBJECT
public:
    TForm42(std::unique_ptr<SshConnectionForm> core, QWidget* owner);
    ~TForm42() override;
    SshConnectionForm& Core() { return *core_; }
    QPushButton *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

private:
    std::unique_ptr<SshConnectionForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
};

// TMainForm.SSHSFTPConnection1Click: the window over the settings in memory, shown.
TForm42* ShowSshConnectionWindow(SshConnectionEnv env, QWidget* owner);

}  // namespace vexel
