#pragma once
// Where the real program outputs beside the project live (../shared/testdata).
#include <string>

namespace vexel::bench {

// The path of a file of the shared real outputs (which may be absent).
std::string SharedTestData(const std::string& relative);

}  // namespace vexel::bench
