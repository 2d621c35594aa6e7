#pragma once
// A stand-in "msms" for the surface runs: it checks its argument vector and that "Vexel.xyzr"
// holds one line per sphere, then leaves the hand-made surface of tests/data/results/msms in its
// folder and prints that run's console output. A failed check prints why and exits with 3.
#include <sys/stat.h>

#include <string>

#include "platform/ShellQuote.h"
#include "tests/support/TestData.h"

namespace vexel::test {

inline void WriteStandInMsms(const std::string& folder, int spheres, const std::string& density,
                             const std::string& radius) {
    const std::string fixture = OwnFixture("results/msms");
    std::string t = "#!/bin/bash\n";
    t += "fail() { echo \"stand-in msms: $1\"; exit 3; }\n";
    t += "[ $# -eq 8 ] || fail \"$# arguments\"\n";
    t += "[ \"$1 $2 $3\" = '-if Vexel.xyzr -de' ] || fail \"$1 $2 $3\"\n";
    t += "[ \"$4\" = " + ShellQuote(density) + " ] || fail \"density $4\"\n";
    t += "[ \"$5 $6 $7 $8\" = " + ShellQuote("-prob " + radius + " -of Vexel") + " ] || fail \"$5 $6 $7 $8\"\n";
    t += "[ \"$(wc -l < Vexel.xyzr)\" -eq " + std::to_string(spheres) + " ] || fail spheres\n";
    t += "cp " + ShellQuote(fixture + "/Vexel.vert") + " " + ShellQuote(fixture + "/Vexel.face") + " .\n";
    t += "cat " + ShellQuote(fixture + "/Vexel.out") + "\n";
    const std::string path = folder + "/msms";
    WriteTempFile(path, t);
    ::chmod(path.c_str(), 0755);
}

}  // namespace vexel::test
