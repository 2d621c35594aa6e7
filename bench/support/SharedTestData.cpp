/*
 * Prefixes the build's shared test data folder, checking nothing on disk.
 */
#include "bench/support/SharedTestData.h"

namespace vexel::bench {

std::string SharedTestData(const std::string& relative) { return std::string(VEXEL_SHARED_TESTDATA) + "/" + relative; }

}  // namespace vexel::bench
