// GAMESS files whose $DATA names the atoms in full ("CARBON", "HYDROGEN"): every reader that
// builds the model from their atom rows takes each atom's element from its nuclear charge.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "results/GamessNmrReader.h"
#include "results/GamessScanReaders.h"
#include "results/IrcReader.h"
#include "results/PunchNormalModes.h"
#include "results/PunchOrbitals.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

const std::map<std::string, std::string> kFullNames = {
    {"C", "CARBON"}, {"H", "HYDROGEN"}, {"N", "NITROGEN"}, {"O", "OXYGEN"}};

// A real file as GAMESS prints it when the atoms are named in full: each atom row of the
// coordinate blocks (and of a punched $DATA group) carries the name in the label's field, the
// basis set lists the atoms by name, and the orbital rows by its first two letters.
std::string NamedInFullText(const std::string& path) {
    TStringList lines;
    lines.LoadFromFile(path);
    static const std::regex row(R"(^( ?)([A-Z]{1,2})( +)(\d+\.\d) (.*)$)");
    static const std::regex basisAtom(R"(^ ([A-Z]{1,2}) +$)");
    static const std::regex orbitalRow(R"(^( *\d+  )([A-Z])( )(.*)$)");
    std::string text;
    for (const std::string& l : lines) {
        std::smatch m;
        std::string out = l;
        if (std::regex_match(l, m, row) && kFullNames.count(m[2])) {
            const std::string& name = kFullNames.at(m[2]);
            const size_t width = m[2].length() + m[3].length();
            if (name.size() < width) out = m[1].str() + name + std::string(width - name.size(), ' ') + m[4].str() + " " + m[5].str();
        } else if (l.size() == 11 && std::regex_match(l, m, basisAtom) && kFullNames.count(m[1])) {
            out = " " + kFullNames.at(m[1]);
            out.resize(11, ' ');
        } else if (std::regex_match(l, m, orbitalRow) && kFullNames.count(m[2])) {
            out = m[1].str() + kFullNames.at(m[2]).substr(0, 2) + m[4].str();
        }
        text += out + "\n";
    }
    return text;
}

int BondedHydrogenPairs(const Molecule& mol) {
    int pairs = 0;
    for (int k = 0; k < mol.BondCount; ++k) {
        const int a = mol.BondList[0][static_cast<size_t>(k)] - 1, b = mol.BondList[1][static_cast<size_t>(k)] - 1;
        pairs += mol.AtomSymbol[static_cast<size_t>(a)] == "H" && mol.AtomSymbol[static_cast<size_t>(b)] == "H";
    }
    return pairs;
}

// The elements of the model, each once, in order of first appearance.
std::vector<std::string> ModelElements(const Molecule& mol) {
    std::vector<std::string> seen;
    for (int i = 0; i < mol.MaxAtmNum; ++i) {
        const std::string& s = mol.AtomSymbol[static_cast<size_t>(i)];
        if (std::find(seen.begin(), seen.end(), s) == seen.end()) seen.push_back(s);
    }
    return seen;
}

void OpenByMenu(ResultsWorld& w, const std::string& path, void (*command)(ResultsContext&)) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    command(rc);
}

class NamedInFullRoads : public test::InOwnFolder {};

// Each reader on a real file and on the same file named in full: the same model.
TEST_F(NamedInFullRoads, EveryGamessReaderGivesTheElementsOfTheChargesAndTheirBonds) {
    struct Road {
        const char* what;
        const char* file;       // the file opened
        const char* companion;  // the output beside a punch file, read by its reader
        std::function<void(ResultsWorld&, const std::string&)> open;
        std::vector<std::string> elements;
    };
    const std::vector<Road> roads = {
        {"optimisation output", "gamess-us-2017/dvb_gopt_a.out", nullptr,
         [](ResultsWorld& w, const std::string& p) { test::LoadGamessOutput(w, p); }, {"C", "H"}},
        {"single point output (Bohr)", "gamess-us-2017/dvb_sp.out", nullptr,
         [](ResultsWorld& w, const std::string& p) { test::LoadGamessOutput(w, p); }, {"C", "H"}},
        {"Firefly optimisation output", "firefly-8.0/dvb_gopt_a.out", nullptr,
         [](ResultsWorld& w, const std::string& p) { test::LoadGamessOutput(w, p); }, {"C", "H"}},
        {"$VEC punch with its output", "gamess-us-2017/dvb_gopt_a.dat", "gamess-us-2017/dvb_gopt_a.out",
         [](ResultsWorld& w, const std::string& p) { OpenByMenu(w, p, LoadNewGAMESSPunchpunforMolecularOrbitals1Click); },
         {"C", "H"}},
        {"$VEC punch of a single point with its output (Bohr)", "gamess-us-2017/dvb_sp.dat",
         "gamess-us-2017/dvb_sp.out",
         [](ResultsWorld& w, const std::string& p) { OpenByMenu(w, p, LoadNewGAMESSPunchpunforMolecularOrbitals1Click); },
         {"C", "H"}},
        {"$VEC punch alone (its result block)", "gamess-us-2017/dvb_gopt_a.dat", nullptr,
         [](ResultsWorld& w, const std::string& p) { OpenByMenu(w, p, LoadNewGAMESSPunchpunforMolecularOrbitals1Click); },
         {"C", "H"}},
        {"$VEC punch alone ($DATA atoms)", "gamess-us-2017/nh3_ts_ir.dat", nullptr,
         [](ResultsWorld& w, const std::string& p) { OpenByMenu(w, p, LoadNewGAMESSPunchpunforMolecularOrbitals1Click); },
         {"N", "H"}},
        {"normal-mode punch", "gamess-us-2017/nh3_ts_ir.dat", "gamess-us-2017/nh3_ts_ir.out",
         [](ResultsWorld& w, const std::string& p) { OpenByMenu(w, p, LoadNewGAMESSPunchClick); }, {"N", "H"}},
        {"normal-mode punch of a symmetric run (its output's atoms)", "gamess-us-2017/dvb_ir.dat",
         "gamess-us-2017/dvb_ir.out",
         [](ResultsWorld& w, const std::string& p) { OpenByMenu(w, p, LoadNewGAMESSPunchClick); }, {"C", "H"}},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.what);
        VEXEL_REQUIRE_REAL_OUTPUT(path, r.file);
        // The file as it is and named in full, each in a folder of its own with its companion
        // (or alone).
        auto copy = [&](const char* kind, const std::function<std::string(const std::string&)>& text) {
            const std::string dir = test::TempDir() + "/" + kind + std::to_string(&r - roads.data()) + "/";
            ForceDirectories(dir);
            if (r.companion) {
                const std::string companion = test::RealOutput(r.companion);
                test::WriteTempFile(dir + ExtractFileName(companion), text(companion));
            }
            return test::WriteTempFile(dir + ExtractFileName(path), text(path));
        };
        ResultsWorld plain;
        r.open(plain, copy("plain", [](const std::string& p) {
            TStringList lines;
            lines.LoadFromFile(p);
            return lines.Text();
        }));
        ASSERT_GT(plain.mol.MaxAtmNum, 0) << plain.log.Text();
        ResultsWorld w;
        r.open(w, copy("named", NamedInFullText));
        EXPECT_EQ(ModelElements(w.mol), r.elements) << w.log.Text();
        EXPECT_EQ(w.mol.AtomSymbol, plain.mol.AtomSymbol);
        EXPECT_EQ(w.mol.BondCount, plain.mol.BondCount);
        EXPECT_EQ(BondedHydrogenPairs(w.mol), 0);
    }
}

// A $VEC punch file lists the elements of its basis from its $DATA atoms.
TEST_F(NamedInFullRoads, ThePunchedBasisListsTheElements) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/nh3_ts_ir.dat");
    const std::string named = test::WriteTempFile("nh3.dat", NamedInFullText(path));
    ResultsWorld w;
    OpenByMenu(w, named, LoadNewGAMESSPunchpunforMolecularOrbitals1Click);
    EXPECT_EQ(w.results.orbitals.BasisAtomList, (TStringList{"H", "N"}));
    EXPECT_EQ(w.results.orbitals.NumMO, 7);
}

// Our own optimisation of a cadmium complex, every atom named in full except a carbon ("C"),
// a chlorine ("CL") and a ghost atom of charge 0 ("BQ").
TEST_F(NamedInFullRoads, OptimisationOfACadmiumComplex) {
    ResultsWorld w;
    test::LoadGamessOutput(w, test::OwnFixture("results/cadmium_named_in_full_opt.out"));
    const Molecule& mol = w.mol;
    ASSERT_EQ(mol.MaxAtmNum, 18) << w.log.Text();
    EXPECT_EQ(mol.AtomSymbol, (std::vector<std::string>{"Cd", "S", "C", "H", "H", "H", "SI", "H", "H", "H", "O", "C",
                                                        "N", "H", "H", "H", "CL", "BQ"}));
    // Cd-S, Cd-Si, Cd-O, Cd-Cl, S-C, three C-H, three Si-H, C=O, C-N, C-H, two N-H.
    EXPECT_EQ(mol.BondCount, 16);
    EXPECT_EQ(BondedHydrogenPairs(mol), 0);
    EXPECT_EQ(w.results.gamess.FinalEnergyList.Count(), 2);
    // The step files carry the same atom lines.
    TStringList last;
    last.LoadFromFile(ProgramDir() + "PDB/OptResults/cadmium_named_in_full_opt_Opt_2.pdb");
    ASSERT_GE(last.Count(), 18);
    EXPECT_EQ(last[0].substr(0, 14), "HETATM    1 Cd");
    EXPECT_EQ(last[3].substr(0, 14), "HETATM    4  H");
}

// The relaxed scan, GIAO and IRC readers take the same atom rows.
TEST_F(NamedInFullRoads, ScanShieldingAndIrcOutputs) {
    {
        const std::string named = test::WriteTempFile("scan.out", NamedInFullText(test::OwnFixture("results/water_scan.out")));
        ResultsWorld w;
        OpenByMenu(w, named, LoadNewPCGAMESSOutputoutforPESScan1Click);
        ASSERT_EQ(w.mol.MaxAtmNum, 3) << w.log.Text();
        EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"O", "H", "H"}));
        EXPECT_EQ(BondedHydrogenPairs(w.mol), 0);
    }
    {
        const std::string named =
            test::WriteTempFile("methane.out", NamedInFullText(test::SourceFile("fuzz/seeds/methane_nmr_gamess.out")));
        ResultsWorld w;
        OpenByMenu(w, named, LoadGamessNmr);
        ASSERT_EQ(w.mol.MaxAtmNum, 5) << w.log.Text();
        EXPECT_EQ(ModelElements(w.mol), (std::vector<std::string>{"C", "H"}));
        EXPECT_EQ(BondedHydrogenPairs(w.mol), 0);
        EXPECT_EQ(w.mol.BondCount, 4);
    }
    {
        // Our own IRC packets, each atom named in full with its charge before the coordinates.
        TStringList lines;
        lines.LoadFromFile(test::OwnFixture("results/water_path.irc"));
        int named = 0;
        for (std::string& l : lines) {
            if (l.rfind("O   ", 0) == 0) l.replace(0, 15, "OXYGEN      8.0"), ++named;
            if (l.rfind("H   ", 0) == 0) l.replace(0, 15, "HYDROGEN    1.0"), ++named;
        }
        ASSERT_GT(named, 0);
        ResultsWorld w;
        OpenByMenu(w, test::WriteTempFile("path.irc", lines.Text()), LoadNewGAMESSIRCdatairc1Click);
        ASSERT_EQ(w.mol.MaxAtmNum, 3) << w.log.Text();
        EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"O", "H", "H"}));
        EXPECT_EQ(BondedHydrogenPairs(w.mol), 0);
    }
}

}  // namespace
}  // namespace vexel
