/*
 * Fills a window's boxes from the remote-server settings in memory and writes them back only when
 * they pass a check. Values gathers the boxes into a fresh settings object, RemoteServerProblem
 * tests it, and Button3Click then either shows the problem or replaces the whole of env.remote.
 * Browsing and typing change just the boxes, so nothing reaches the settings until that button is
 * pressed.
 */
#include "jobs/SshConnectionSettings.h"

#include <filesystem>
#include <system_error>

#include "jobs/CompanionControls.h"
#include "model/OpenDialogFilter.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// An empty value passes, and the empty test has to come before value[0] is looked at. A leading
// "-" is refused because a command-line program could read the value as an option.
bool IsPlainWord(const std::string& value) {
    return value.find(' ') == std::string::npos && !HasControlCharacter(value) && (value.empty() || value[0] != '-');
}

}  // namespace

std::string RemoteServerProblem(const RemoteServerSettings& v) {
    if (!IsPlainWord(v.SshServer))
        return "The SSH server may not start with \"-\" nor hold blanks or control characters.";
    if (!IsPlainWord(v.SshUserName))
        return "The user name may not start with \"-\" nor hold blanks or control characters.";
    if (!v.SshPort.empty()) {
        int32_t port = 0;
        // The range is looked at only once the text has converted: "22" passes, while "0", "65536"
        // and "ssh" are refused. An empty port never gets here.
        if (!TryStrToInt(Trim(v.SshPort), port) || port < 1 || port > 65535)
            return "The port must be a number from 1 to 65535.";
    }
    if (!v.SshPrivateKeyFile.empty()) {
        // With an error code the file test returns false for a missing or unreachable path instead
        // of throwing, so both end in the message below.
        std::error_code ec;
        if (HasControlCharacter(v.SshPrivateKeyFile) || !std::filesystem::is_regular_file(v.SshPrivateKeyFile, ec))
            return "The private key file must be an existing file (leave it empty for none).";
    }
    return "";
}

SshConnectionForm::SshConnectionForm(SshConnectionEnv e) : env(std::move(e)) {
    using namespace controls;
    const RemoteServerSettings& r = env.remote;
    Controls.Add("Edit1", Edit(r.SshServer));
    Controls.Add("Edit2", Edit(r.SshPort));
    Controls.Add("Edit3", Edit(r.SshUserName));
    Controls.Add("Edit4", Edit(r.SshPrivateKeyFile));
    Controls.Add("Edit5", Edit(r.BatchJobScript));
    Controls.Add("CheckBox1", Box("SSH_v1", r.SSH_v1));
    Controls.Add("CheckBox2", Box("SSH_v2", r.SSH_v2));
    Controls.Add("CheckBox3", Box("SFTP_v2", r.SFTP_v2));
    Controls.Add("CheckBox4", Box("SFTP_v3", r.SFTP_v3));
    Controls.Add("CheckBox5", Box("SFTP_v4", r.SFTP_v4));
    Controls.Add("Button2", Button("Browse"));
    Controls.Add("Button3", Button("Apply and Save"));
    Controls.Add("Button4", Button("Close"));
    Controls.OnClick("Button2", [this] { Button2Click(); });
    Controls.OnClick("Button3", [this] { Button3Click(); });
    Controls.OnClick("Button4", [this] { Button4Click(); });
}

RemoteServerSettings SshConnectionForm::Values() const {
    RemoteServerSettings v;
    v.SshServer = Controls.Text("Edit1");
    v.SshPort = Controls.Text("Edit2");
    v.SshUserName = Controls.Text("Edit3");
    v.SshPrivateKeyFile = Controls.Text("Edit4");
    v.BatchJobScript = Controls.Text("Edit5");
    v.SSH_v1 = Controls.Checked("CheckBox1");
    v.SSH_v2 = Controls.Checked("CheckBox2");
    v.SFTP_v2 = Controls.Checked("CheckBox3");
    v.SFTP_v3 = Controls.Checked("CheckBox4");
    v.SFTP_v4 = Controls.Checked("CheckBox5");
    return v;
}

bool SshConnectionForm::Button3Click() {
    const RemoteServerSettings v = Values();
    // Checked before env.remote is touched, so a refusal leaves the old settings whole. The window
    // stays open either way, as Closed is set only by Button4Click.
    if (const std::string problem = RemoteServerProblem(v); !problem.empty()) {
        env.prompts.Message(problem);
        return false;
    }
    env.remote = v;
    const Settings& s = env.settings;
    env.settingsIni.WriteFloat("LabelColor", "LB_Red", s.LB_Red);
    env.settingsIni.WriteFloat("LabelColor", "LB_Green", s.LB_Green);
    env.settingsIni.WriteFloat("LabelColor", "LB_Blue", s.LB_Blue);
    return true;
}

void SshConnectionForm::Button2Click() {
    FileDialogOptions d;
    d.Title = "Specify Private Key File for SSH Authentication";
    d.Filter = kOpenDialog1Filter;
    d.FilterIndex = kOpenFilterAllFiles;
    const FileDialogResult r = env.prompts.OpenFile(d);
    // A cancelled dialog leaves the typed path as it was.
    if (r.Accepted && !r.FileName.empty()) Controls.SetText("Edit4", r.FileName);
}

void SshConnectionForm::Button4Click() { Closed = true; }

}  // namespace vexel
