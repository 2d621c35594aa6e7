#pragma once
// A stand-in program that lasts until the test lets it end, so that what a test checks while a
// run is waited for (the wait's callback, a click, a close asked for) happens whatever the
// machine's load: the stand-in waits for a file that the test writes from inside that wait.
#include <string>

#include "platform/ShellQuote.h"
#include "tests/support/TestData.h"

namespace vexel::test {

// Script lines that wait for the file `gate` (as the script's folder sees it). A run that never
// lets the stand-in go ends it after a minute, with exit code 9, rather than hanging the test.
inline std::string UntilLetGo(const std::string& gate = "go") {
    const std::string g = ShellQuote(gate);
    return "for i in $(seq 6000); do [ -e " + g + " ] && break; sleep 0.01; done; [ -e " + g + " ] || exit 9\n";
}

// Lets the waiting stand-in end (a path relative to the test's folder, or an absolute one).
inline void LetGo(const std::string& gate = "go") { WriteTempFile(gate, ""); }

}  // namespace vexel::test
