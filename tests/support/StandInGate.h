#pragma once
// A stand-in program that lasts until the test lets it end, so that what a test checks while a
// run is waited for (the wait's callback, a click, a close asked for) happens whatever the
// machine's load: the stand-in waits for a file that the test writes from inside that wait.
#include <string>

#include "platform/ShellQuote.h"
#include "tests/support/TestData.h"

namespace vexel::test {

// Script lines that wait for the file `gate` (as the script's folder sees it). A run that never
// lets the stand-in go has it give up after a minute, rather than hang the test, and do
// `otherwise`: by default end with exit code 9; "" goes on as if let go, for a test that a
// failed job would pass.
inline std::string UntilLetGo(const std::string& gate = "go", const std::string& otherwise = "exit 9") {
    const std::string g = ShellQuote(gate);
    std::string lines = "for i in $(seq 6000); do [ -e " + g + " ] && break; sleep 0.01; done\n";
    if (!otherwise.empty()) lines += "[ -e " + g + " ] || " + otherwise + "\n";
    return lines;
}

// Lets the waiting stand-in end (a path relative to the test's folder, or an absolute one).
inline void LetGo(const std::string& gate = "go") { WriteTempFile(gate, ""); }

}  // namespace vexel::test
