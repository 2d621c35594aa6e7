#pragma once
// Everything the FMO output readers work on, owned by the test: the model's road, the GAMESS
// readers' lists, the FMO result set, the fragmentation state and the result windows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fmo/FmoInputParser.h"
#include "fmo/FmoOutputReader.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {

class FmoReaderWorld : public InOwnFolder {
protected:
    FmoReaderContext Ctx() {
        return FmoReaderContext{ResultsContext{w.Context(), results},
                                res,
                                FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled},
                                windows};
    }
    // Reads the output at path (the reader's own entry, as the menu command and the loader call it).
    void Read(const std::string& path) {
        w.mol.CurrentFileName = path;
        FmoReaderContext c = Ctx();
        LoadGamessOutput4FMO(c);
    }
    bool Logged(const std::string& line) const {
        for (const auto& e : w.log.Entries())
            if (e == line) return true;
        return false;
    }
    bool LoggedContaining(const std::string& part) const {
        for (const auto& e : w.log.Entries())
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    ModelWorld w;
    ResultsState results;
    FmoResultSet res;
    FmoState fmo;
    FmoResultWindows windows;
    bool panelOpen = false, pickAtoms = true, pickEnabled = false;
};

// A GAMESS (US) FMO output around the given body: the banner and the version lines.
inline std::string FmoOutput(const std::string& body, const std::string& version = "Version 5.5") {
    return " EXECUTION OF GAMESS BEGUN 16:00:02 02-MAY-2025\n"
           "                  The Fragment Molecular Orbital (FMO) method.\n"
           "                         " + version + "\n\n" + body +
           "\n EXECUTION OF GAMESS TERMINATED NORMALLY\n";
}

}  // namespace vexel::test
