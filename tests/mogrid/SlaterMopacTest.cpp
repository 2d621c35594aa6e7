// The Slater exponents, principal quantum numbers and d order of the engine against MOPAC 22
// itself: each real run's geometry and method rerun as "1SCF AUX", its AO_ZETA, ATOM_PQN and
// ATOM_SYMTYPE compared column by column.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "mogrid/SemiEmpirical.h"
#include "mogrid/SlaterTables.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// A path that cannot be opened gives an empty string instead of an error. ReadMopacInput then
// fails on its first line and AuxBlocks returns an empty map.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The method and the atom lines of a MOPAC input: keywords on line 1, two title lines, then one
// atom a line until a blank line or the end.
bool ReadMopacInput(const std::string& path, std::string& method, std::vector<std::string>& atoms) {
    std::istringstream in(FileText(path));
    std::string line;
    if (!std::getline(in, line)) return false;
    std::istringstream words(line);
    // Words are compared whole and in upper case, and the last match wins. A keyword line naming
    // none of the four methods leaves the caller's empty string, which the final check rejects.
    for (std::string w; words >> w;)
        if (w == "MNDO" || w == "AM1" || w == "PM3" || w == "PM6") method = w;
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line)) {
        // Binary reading keeps the CR of a CR LF file. It must go here, because the atom lines are
        // pasted into a new input that ends its lines with LF alone.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Trim(line).empty()) break;
        atoms.push_back(line);
    }
    return !method.empty() && !atoms.empty();
}

// The entries of each "NAME[count]=" block of an AUX file, by name.
std::map<std::string, std::vector<std::string>> AuxBlocks(const std::string& path) {
    std::map<std::string, std::vector<std::string>> blocks;
    std::istringstream in(FileText(path));
    std::string current;
    for (std::string line; std::getline(in, line);) {
        const size_t bracket = line.find('['), eq = line.find("]=");
        // A header needs both marks in this order. In "AO_ZETA[6]=" the bracket is at 7 and "]="
        // at 9, so the name is the first 7 characters and entries may start at 11 on the same
        // line.
        if (bracket != std::string::npos && eq != std::string::npos && eq > bracket) {
            current = Trim(line.substr(0, bracket));
            // A suffix after a colon is not part of the key: "ATOM_X:ANGSTROMS" is stored as
            // "ATOM_X".
            const size_t colon = current.find(':');
            if (colon != std::string::npos) current.resize(colon);
            // A name that occurs again starts over, so the map holds its last block and not a
            // concatenation.
            blocks[current].clear();
            line = line.substr(eq + 2);
        } else if (line.find('=') != std::string::npos || line.find('#') != std::string::npos) {
            // A plain "NAME=value" line or a line with '#' closes the open block. Otherwise its
            // words, and those of the lines after it, would be appended to the previous entries.
            current.clear();
            continue;
        }
        if (current.empty()) continue;
        std::istringstream words(line);
        for (std::string w; words >> w;) blocks[current].push_back(w);
    }
    return blocks;
}

// PM6 is the fallthrough, so the caller must pass one of the four names ReadMopacInput accepts.
BasisFamily MethodFamily(const std::string& m) {
    return m == "MNDO" ? BasisFamily::MNDO : m == "AM1" ? BasisFamily::AM1 : m == "PM3" ? BasisFamily::PM3 : BasisFamily::PM6;
}

TEST(SlaterExponents, AgreeWithMopacItself) {
    if (!ProgramAvailable("mopac")) GTEST_SKIP() << "mopac is not installed (Debian package mopac); skipped";
    // The real runs' geometries, and lone atoms of the two elements whose PM6 exponents are kept
    // as MOPAC has them (Fe 4p, I 5s).
    struct Run {
        std::string name, method, keywords;
        std::vector<std::string> atoms;
    };
    // The keywords begin with a space because they are appended directly to "1SCF AUX".
    std::vector<Run> runs = {{"fe_pm6", "PM6", " UHF GEO-OK", {"Fe 0 0 0"}}, {"i_pm6", "PM6", " UHF GEO-OK", {"I 0 0 0"}}};
    for (const char* name : {"benzene_am1_vectors", "benzene_mndo_vectors", "benzene_pm3_force", "sicl4_pm6_vectors",
                             "glycine_pm6_dipole"}) {
        const std::string input = test::RealOutput(std::string("mopac-22/") + name + ".dat");
        Run r{name, "", "", {}};
        if (input.empty() || !ReadMopacInput(input, r.method, r.atoms)) continue;
        runs.push_back(r);
    }
    for (const Run& r : runs) {
        const std::string& name = r.name;
        const std::string& method = r.method;
        const std::vector<std::string>& atoms = r.atoms;
        SCOPED_TRACE(name);
        const std::string dir = test::TempDir() + "/" + name;
        // create_directories returns false for a directory that already exists, so every run needs
        // a name of its own.
        ASSERT_TRUE(std::filesystem::create_directories(dir));
        // Three header lines come before the atoms: keywords, the run's name as title and an empty
        // second title.
        std::string text = method + " 1SCF AUX" + r.keywords + "\n" + name + "\n\n";
        for (const std::string& a : atoms) text += a + "\n";
        test::WriteTempFile(dir + "/run.mop", text);
        ProcessOptions run;
        run.Program = "mopac";
        run.Arguments = {"run.mop"};
        run.WorkingDir = dir;
        run.StdoutFile = dir + "/mopac.log";
        run.StderrToStdout = true;
        const ProcessResult result = RunProcess(run);
        ASSERT_TRUE(result.Started) << result.Error;
        ASSERT_EQ(result.ExitCode, 0);
        // The map is not const because operator[] adds an empty vector for an absent block. The
        // size checks below catch that, and the references survive later insertions.
        auto aux = AuxBlocks(dir + "/run.aux");
        const std::vector<std::string>& elements = aux["ATOM_EL"];
        const std::vector<std::string>& index = aux["AO_ATOMINDEX"];
        const std::vector<std::string>& symtype = aux["ATOM_SYMTYPE"];
        const std::vector<std::string>& zeta = aux["AO_ZETA"];
        const std::vector<std::string>& pqn = aux["ATOM_PQN"];
        ASSERT_EQ(elements.size(), atoms.size());
        ASSERT_FALSE(index.empty());
        ASSERT_EQ(symtype.size(), index.size());
        ASSERT_EQ(zeta.size(), index.size());
        ASSERT_EQ(pqn.size(), index.size());

        const BasisFamily family = MethodFamily(method);
        // Runs on across the atoms, since the AO blocks list the orbitals of the whole molecule in
        // one sequence.
        size_t ao = 0;
        for (size_t a = 0; a < elements.size(); ++a) {
            const int z = AtomNameToAtomicNumber(elements[a]);
            ASSERT_GT(z, 0) << elements[a];
            // The engine's columns of this atom, with the shell each one belongs to.
            std::vector<SlaterShell> columns;
            // A shell is repeated once per column, so S, P and D shells give 1 + 3 + 5 = 9 entries
            // and columns[c] is the shell of column c.
            for (const SlaterShell& s : SlaterShells(family, z))
                for (int32_t c = 0; c < SlaterColumnCount(s.kind); ++c) columns.push_back(s);
            ASSERT_EQ(static_cast<int32_t>(columns.size()), SemiEmpiricalColumnCount(family, z)) << elements[a];
            for (size_t c = 0; c < columns.size(); ++c, ++ao) {
                ASSERT_LT(ao, index.size());
                // MOPAC counts atoms from 1, the loop from 0.
                EXPECT_EQ(StrToInt(index[ao]), static_cast<int>(a) + 1) << elements[a];
                EXPECT_NEAR(StrToFloat(zeta[ao]), columns[c].zeta, 5e-5) << method << " " << elements[a] << " column " << c;
                EXPECT_EQ(StrToInt(pqn[ao]), columns[c].n) << method << " " << elements[a] << " column " << c;
                static const char* const kOrder[] = {"S", "PX", "PY", "PZ", "X2", "XZ", "Z2", "YZ", "XY"};
                EXPECT_EQ(symtype[ao], kOrder[c]) << method << " " << elements[a];
            }
        }
        // Catches orbitals that MOPAC lists beyond the engine's last column.
        EXPECT_EQ(ao, index.size());
    }
    // Seven is the two lone atoms plus the five named runs.
    if (runs.size() < 7)
        std::cout << "real MOPAC 22 inputs not found beside the project (../shared/testdata): lone atoms only\n";
}

}  // namespace
}  // namespace vexel
