// The remote-server settings window: what "Apply and Save" refuses, what it keeps in memory and
// what it writes (only the label colour).
#include "jobs/SshConnectionSettings.h"

#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Checks the server settings at two levels: RemoteServerProblem, whose empty answer means the
// values are acceptable, and the form, which takes edits from its boxes and applies them to the
// settings in memory. The form test goes through a refused Apply, then an accepted one, and reads
// the ini file back to see what reached the disk. Both tests work in a temporary folder, as the
// key file and the ini file are real files.
class SshConnectionSettingsTest : public InOwnFolder {};

TEST_F(SshConnectionSettingsTest, ValuesThatCouldBeOptionsAreRefused) {
    const std::string key = WriteTempFile(TempDir() + "/id_ed25519", "secret");
    struct Case {
        const char* name;
        std::string server, port, user, keyFile;
        bool accepted;
    };
    // A leading hyphen is refused because ssh would take the value for an option. Ports run from 1
    // to 65535, so 0 and 65536 fail while 65535 passes. Empty values are allowed, but a key file
    // that is named must exist and not be a folder.
    const std::vector<Case> cases = {
        {"all set", "hpc.example.org", "22", "me", key, true},
        {"nothing set", "", "", "", "", true},
        {"host as an option", "-oProxyCommand=x", "22", "me", "", false},
        {"host with a blank", "hpc example", "22", "me", "", false},
        {"user as an option", "hpc", "22", "-l", "", false},
        {"user with a tab", "hpc", "22", "m\te", "", false},
        {"port 0", "hpc", "0", "me", "", false},
        {"port 65536", "hpc", "65536", "me", "", false},
        {"port text", "hpc", "ssh", "me", "", false},
        {"port 65535", "hpc", "65535", "me", "", true},
        {"key is a folder", "hpc", "22", "me", TempDir(), false},
        {"key missing", "hpc", "22", "me", TempDir() + "/none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteServerSettings v;
        v.SshServer = c.server;
        v.SshPort = c.port;
        v.SshUserName = c.user;
        v.SshPrivateKeyFile = c.keyFile;
        EXPECT_EQ(RemoteServerProblem(v).empty(), c.accepted);
    }
}

TEST_F(SshConnectionSettingsTest, ApplyKeepsTheServerInMemoryAndSavesOnlyTheLabelColour) {
    RemoteServerSettings remote;
    remote.SshServer = "old.example.org";
    remote.SSH_v2 = true;
    Settings settings;
    settings.LB_Red = 0.5;
    const std::string iniPath = TempDir() + "/Vexel.ini";
    TIniFile ini(iniPath);
    ScriptedPrompts prompts;
    SshConnectionForm form(SshConnectionEnv{remote, settings, ini, prompts});
    EXPECT_EQ(form.Controls.Text("Edit1"), "old.example.org");
    EXPECT_TRUE(form.Controls.Checked("CheckBox2"));
    // A refused Apply returns false, shows one message and leaves the old server in memory.
    form.Controls.UserSetText("Edit1", "-bad");
    EXPECT_FALSE(form.Button3Click());
    EXPECT_EQ(remote.SshServer, "old.example.org");
    EXPECT_EQ(prompts.Messages().size(), 1u);
    form.Controls.UserSetText("Edit1", "hpc.example.org");
    form.Controls.UserSetText("Edit3", "me");
    form.Controls.UserSetText("Edit2", "2222");
    form.Controls.UserClick("CheckBox5");
    EXPECT_TRUE(form.Button3Click());
    EXPECT_EQ(remote.SshServer, "hpc.example.org");
    EXPECT_EQ(remote.SshUserName, "me");
    EXPECT_TRUE(remote.SFTP_v4);
    // The label colour must be in the file, while the host and port just applied must not be.
    const std::string written = ReadFileBytes(iniPath);
    EXPECT_NE(written.find("[LabelColor]"), std::string::npos);
    EXPECT_NE(written.find("LB_Red=0.5"), std::string::npos);
    EXPECT_EQ(written.find("hpc"), std::string::npos);
    EXPECT_EQ(written.find("2222"), std::string::npos);
    // The answer is queued first, because the click asks for a file and takes it at once.
    prompts.AnswerOpen(TempDir() + "/key");
    form.Controls.UserClick("Button2");
    EXPECT_EQ(form.Controls.Text("Edit4"), TempDir() + "/key");
    EXPECT_EQ(prompts.History().back().Text, "Specify Private Key File for SSH Authentication");
}

}  // namespace
}  // namespace vexel::test
