#pragma once
// The state a reader of calculation outputs works on, owned by the test.
#include <string>

#include "results/ResultsContext.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {

struct ResultsWorld : ModelWorld {
    ResultsState results;
    std::string caption;

    ResultsWorld() {
        view.SetCaption = [this](const std::string& c) { caption = c; };
    }
    ResultsContext Rc() { return ResultsContext{Context(), results}; }
};

inline int CountEntries(const Log& log, const std::string& line) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e == line;
    return n;
}

}  // namespace vexel::test
