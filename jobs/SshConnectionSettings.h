#pragma once
// The "SSH / SFTP Connection Properties" window (TForm42) without its widgets: the remote-server
// settings held in memory, edited and applied. "Apply and Save" refuses a value that a later
// argument vector could take for an option or that no server, port or key file can be, and
// writes the label colour, as the window always has, to "Vexel.ini".
#include <string>

#include "jobs/GaussianJobState.h"
#include "platform/ControlModel.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "settings/Settings.h"

namespace vexel {

struct SshConnectionEnv {
    RemoteServerSettings& remote;
    const Settings& settings;  // LB_Red, LB_Green, LB_Blue
    TIniFile& settingsIni;     // "Vexel.ini"
    Prompts& prompts;
};

// Why a value cannot be applied ("" when it can): a host or user name that starts with "-" or
// holds a blank or a control character, a port outside 1 to 65535, a key file that is not a
// regular file (empty means none). The key file itself is never read.
std::string RemoteServerProblem(const RemoteServerSettings& values);

class SshConnectionForm {
public:
    // TMainForm.SSHSFTPConnection1Click: the boxes filled from the settings in memory.
    explicit SshConnectionForm(SshConnectionEnv env);
    SshConnectionForm(const SshConnectionForm&) = delete;
    SshConnectionForm& operator=(const SshConnectionForm&) = delete;

    bool Button3Click();  // "Apply and Save"; false when a value was refused
    void Button2Click();  // "Browse": the private key file
    void Button4Click();  // "Close"

    RemoteServerSettings Values() const;

    SshConnectionEnv env;
    ControlModel Controls;
    bool Closed = false;
    static constexpr const char* kCaption = "SSH / SFTP Connection Properties";
};

}  // namespace vexel
