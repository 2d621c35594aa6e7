#pragma once
// What the Gaussian road keeps while the program runs: the stored molecule blocks of a
// synchronous-transit job, the text of the multi-step editor, the charges and multiplicities of
// the ONIOM layers and the job file last written; and, apart from it, the remote-server
// settings, which live in memory only.
#include <string>

#include "platform/StringList.h"

namespace vexel {

struct GaussianJobState {
    // One complete molecule block each (title, empty line, charge line, coordinates, empty
    // line) once "Reactant", "Product" or "Initial_TS" stored it; kept until "Reset All".
    TStringList ReactantGeometry, ProductGeometry, InitialTSGeometry;
    // The text the multi-step editor applied; every job file write appends it and empties it.
    TStringList AdditionalKeywords;
    // Charges and multiplicities of the real system (1), the intermediate model (2) and the
    // small model (3).
    std::string GaussCharge1 = "0", GaussCharge2 = "0", GaussCharge3 = "0";
    std::string GaussMult1 = "1", GaussMult2 = "1", GaussMult3 = "1";
    bool IsONIOM3Layer = false;
    // The job file last written and its ".out" twin.
    std::string GaussianJobFileName, GaussianOutFileName;
    bool GaussianInputOpen = false;  // the "Gaussian Input" window is open
};

// The connection to a remote Gaussian server. Never written to an INI file and never logged:
// only the settings window and the two labels of the "Gaussian Input" window show it.
struct RemoteServerSettings {
    std::string SshServer, SshPort, SshUserName, SshPrivateKeyFile;
    std::string BatchJobScript;  // a file name of the program folder, without folder
    bool SSH_v1 = false, SSH_v2 = false, SFTP_v2 = false, SFTP_v3 = false, SFTP_v4 = false;
};

}  // namespace vexel
