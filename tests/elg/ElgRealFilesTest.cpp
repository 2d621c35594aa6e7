// The elongation input on real structures: crambin cut at the bonds of an independent FMO
// input, water clusters of real FMO inputs and formaldehyde in water, one unit per molecule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "elg/ElgDefinitionFile.h"
#include "elg/ElgFragmentationEngine.h"
#include "elg/ElgInputWriter.h"
#include "fmo/FragmentDefinitionFile.h"
#include "model/GamessInputReader.h"
#include "platform/FileIO.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "tests/elg/ElgWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The lines of a key of $FMO ("indat(1)=", "icharg(1)="): from the key's line (text after "=")
// to the line before the next key or group end.
std::vector<std::string> KeyLines(const std::vector<std::string>& lines, const std::string& key) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& raw : lines) {
        const std::string l = Lower(raw);
        if (in && (l.find('=') != std::string::npos || l.find("$end") != std::string::npos || l.empty())) break;
        if (in) out.push_back(l);
        if (const size_t k = l.find(key); k != std::string::npos) {
            in = true;
            out.push_back(l.substr(k + key.size()));
        }
    }
    return out;
}

// The $FMOBND pairs (BDA, BAA) of an FMO input.
std::set<std::pair<int32_t, int32_t>> FmoBonds(const std::vector<std::string>& lines) {
    std::set<std::pair<int32_t, int32_t>> pairs;
    bool in = false;
    for (const std::string& raw : lines) {
        const std::string l = Lower(raw);
        if (in && l.find("$end") != std::string::npos) break;
        if (in) {
            std::istringstream s(l);
            int32_t a = 0, b = 0;
            if (s >> a >> b) pairs.insert({-a, b});
        }
        if (l.find("$fmobnd") != std::string::npos) in = true;
    }
    return pairs;
}

class ElgRealFiles : public ElgWorld {
protected:
    static std::string WithoutTer(const std::string& path) {
        std::string text;
        for (const std::string& l : ReadLines(path))
            if (l.rfind("TER", 0) != 0) text += l + "\n";
        return text;
    }
    // The units against the fragments of 1crn-fmo.inp: the same atom sets, and per set the
    // reference charge (+1 on fragments 10 and 17, -1 on 43).
    void ExpectCrambinReference(const std::vector<std::string>& reference) {
        const std::vector<std::set<int32_t>> ordered = IndatList(KeyLines(reference, "indat(1)="));
        ASSERT_EQ(ordered.size(), 43u);
        EXPECT_EQ(Units(), std::multiset<std::set<int32_t>>(ordered.begin(), ordered.end()));
        std::vector<int> charges;
        for (const std::string& l : KeyLines(reference, "icharg(1)=")) {
            std::string t = l;
            std::replace(t.begin(), t.end(), ',', ' ');
            std::istringstream s(t);
            for (int q = 0; s >> q;) charges.push_back(q);
        }
        ASSERT_EQ(charges.size(), 43u);
        std::map<std::set<int32_t>, int> expectedCharge;
        for (size_t i = 0; i < 43; ++i) expectedCharge[ordered[i]] = charges[i];
        ASSERT_EQ(fmo.FMO_Charge.size(), static_cast<size_t>(w.session.NumFrag));
        for (int i = 0; i < w.session.NumFrag; ++i) {
            const auto& m = w.mol.FMO_Frag[static_cast<size_t>(i)];
            EXPECT_EQ(fmo.FMO_Charge[static_cast<size_t>(i)], expectedCharge[std::set<int32_t>(m.begin(), m.end())])
                << i;
        }
    }
    // Crambin as the road gives it: loaded without TER, the window open and reset.
    void OpenCrambin(const std::string& pdb) {
        LoadText(WithoutTer(pdb), "1crn-addH.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 643);
        Open();
        Click("Button1");
    }
    std::vector<std::string> WriteInput(const std::string& name) {
        const std::string path = TempDir() + "/" + name;
        w.prompts.AnswerSave(path);
        Click("Button6");
        return ReadLines(path);
    }
};

TEST_F(ElgRealFiles, CrambinCutAtTheBondsOfAnIndependentFmoInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/1crn-fmo.inp");
    OpenCrambin(pdb);
    const std::vector<std::string> reference = ReadLines(inp);
    const auto bonds = FmoBonds(reference);
    ASSERT_FALSE(bonds.empty());
    for (auto [bda, baa] : bonds) {
        Type(std::to_string(bda), std::to_string(baa));
        Click("Button2");
        ASSERT_EQ(Mark(bda), "A") << bda;
    }
    Click("Button5");
    EXPECT_TRUE(Logged("*** Number of Fragment :  43"));
    EXPECT_FALSE(w.log.Contains("is missing in FMO_Frag."));
    ExpectCrambinReference(reference);
    const auto sets = IndatSets(KeyLines(reference, "indat(1)="));
    ASSERT_TRUE(M().Enabled("Button6"));
    const auto input = WriteInput("crambin-elg.inp");
    EXPECT_EQ(InuntSets(input), sets);
    EXPECT_EQ(ElgbndPairs(input), bonds);
}

TEST_F(ElgRealFiles, WaterClustersOfRealFmoInputsGiveOneUnitPerWater) {
    for (const char* name : {"water_2.fixture", "water_3.fixture", "water_4.fixture", "water_5.fixture"}) {
        SCOPED_TRACE(name);
        VEXEL_REQUIRE_REAL_OUTPUT(path, std::string("fmo-inputs/") + name);
        windows = ElgWindows{};
        panelOpen = false;
        w.mol = Molecule{};
        w.mol.CurrentFileName = path;
        ModelContext ctx = w.Context();
        LoadGamessInput(ctx);
        ASSERT_EQ(w.mol.MaxAtmNum, 12);
        Open();
        Click("Button1");
        Click("Button10");
        Click("Button5");
        EXPECT_EQ(Units(), IndatSets(KeyLines(ReadLines(path), "indat(1)=")));
        EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"HOH1", "HOH2", "HOH3", "HOH4"}));
    }
}

TEST_F(ElgRealFiles, FormaldehydeInWaterGivesTenUnitsNamedHoh) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/2form8wat.pdb");
    LoadFile(pdb);
    ASSERT_EQ(w.mol.MaxAtmNum, 32);
    Open();
    Click("Button1");
    Click("Button10");
    Click("Button5");
    EXPECT_TRUE(Logged("*** Number of Fragment :  10"));
    std::vector<std::string> names;
    for (int i = 1; i <= 10; ++i) names.push_back("HOH" + std::to_string(i));
    EXPECT_EQ(fmo.FMO_FragName, names);
    const auto input = WriteInput("2form8wat.inp");
    EXPECT_EQ(InuntSets(input).size(), 10u);
    EXPECT_TRUE(ElgbndPairs(input).empty());
    EXPECT_EQ(w.log.Entries().back(), "Make FMO Input : Done");
}

// "Peptide" with the window's defaults (those of the FMO panel), then "Find Unit Member".
TEST_F(ElgRealFiles, CrambinStandardCutGivesTheUnitsOfAnIndependentFmoInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/1crn-fmo.inp");
    OpenCrambin(pdb);
    ASSERT_TRUE(M().Enabled("Button7"));
    Click("Button7");
    EXPECT_TRUE(Logged("*** 45 Fractioning Points : Found"));
    ASSERT_TRUE(M().Enabled("Button5"));
    Click("Button5");
    EXPECT_TRUE(Logged("*** Number of Fragment :  43"));
    ExpectCrambinReference(ReadLines(inp));
    EXPECT_TRUE(M().Enabled("Button12"));
    EXPECT_FALSE(M().Enabled("Button11"));
}

// Saved, reset and loaded: the same pairs marked, the charges back, the same units again. A
// file of the FMO panel's writer loads its pairs and charges the same way.
TEST_F(ElgRealFiles, CrambinCutSurvivesSaveResetAndLoad) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/1crn-fmo.inp");
    OpenCrambin(pdb);
    Click("Button7");
    Click("Button5");
    const std::vector<std::string> marks = w.mol.FP_Mark;
    const std::vector<int32_t> charges = fmo.FMO_Charge;
    std::set<std::pair<std::string, std::string>> bonds;
    for (const std::string& l : fmo.FMOBND_List) bonds.insert({Trim(l.substr(0, 10)), Trim(l.substr(10))});
    ASSERT_EQ(bonds.size(), 45u);
    w.prompts.AnswerSave("1crn-addH.def");
    Click("Button12");
    const std::string panelText = FragmentDefinitionText(fmo, TStringList{}, w.log);
    ASSERT_TRUE(WriteFileAtomically("1crn-panel.def", panelText));
    for (const char* file : {"1crn-addH.def", "1crn-panel.def"}) {
        SCOPED_TRACE(file);
        Click("Button1");
        ASSERT_TRUE(M().Enabled("Button11"));
        w.prompts.AnswerOpen(file);
        Click("Button11");
        EXPECT_EQ(w.mol.FP_Mark, marks);
        const FragmentationLists& work = windows.Form166->Lists.Work;
        std::set<std::pair<std::string, std::string>> loaded;
        for (int i = 0; i < work.Paired1.Count(); ++i) loaded.insert({work.Paired1[i], work.Paired2[i]});
        EXPECT_EQ(loaded, bonds);
        EXPECT_EQ(fmo.preFMO_Charge, charges);
        EXPECT_FALSE(M().Enabled("Button12"));
        Click("Button5");
        EXPECT_TRUE(Logged("*** Number of Fragment :  43"));
        ExpectCrambinReference(ReadLines(inp));
    }
}

// The conventional cut: every unit whole residues of the file's numbering, each bridged
// cysteine pair in one unit.
TEST_F(ElgRealFiles, CrambinConventionalCutGivesWholeResidues) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    OpenCrambin(pdb);
    M().UserClick("CheckBox12");
    Click("Button7");
    EXPECT_TRUE(Logged("for Conventional Polypeptide"));
    Click("Button5");
    EXPECT_TRUE(Logged("*** Number of Fragment :  43"));
    ASSERT_EQ(w.session.NumFrag, 43);
    std::map<std::string, std::set<int32_t>> residues;  // residue number -> atoms
    for (int32_t s = 1; s <= w.mol.MaxAtmNum; ++s) residues[Trim(w.mol.PDB_ResSeq[static_cast<size_t>(s - 1)])].insert(s);
    EXPECT_EQ(residues.size(), 46u);
    std::map<int32_t, int> unitOf;
    for (int i = 0; i < w.session.NumFrag; ++i)
        for (int32_t s : w.mol.FMO_Frag[static_cast<size_t>(i)]) unitOf[s] = i;
    EXPECT_EQ(unitOf.size(), 643u);
    for (const auto& [seq, atoms] : residues) {
        std::set<int> units;
        for (int32_t s : atoms) units.insert(unitOf[s]);
        EXPECT_EQ(units.size(), 1u) << "residue " << seq;
    }
    // The three disulphides join six cysteines in pairs: 46 residues, 43 units.
    int bridges = 0;
    for (int32_t s = 1; s <= w.mol.MaxAtmNum; ++s) {
        if (w.mol.AtomSymbol[static_cast<size_t>(s - 1)] != "S") continue;
        for (int32_t t = s + 1; t <= w.mol.MaxAtmNum; ++t) {
            if (w.mol.AtomSymbol[static_cast<size_t>(t - 1)] != "S") continue;
            const double dx = w.mol.AtomX[static_cast<size_t>(s - 1)] - w.mol.AtomX[static_cast<size_t>(t - 1)];
            const double dy = w.mol.AtomY[static_cast<size_t>(s - 1)] - w.mol.AtomY[static_cast<size_t>(t - 1)];
            const double dz = w.mol.AtomZ[static_cast<size_t>(s - 1)] - w.mol.AtomZ[static_cast<size_t>(t - 1)];
            if (dx * dx + dy * dy + dz * dz < 2.3 * 2.3) {
                ++bridges;
                EXPECT_EQ(unitOf[s], unitOf[t]) << s << "-" << t;
            }
        }
    }
    EXPECT_EQ(bridges, 3);
    int sum = 0;
    for (int32_t q : fmo.FMO_Charge) sum += q;
    EXPECT_EQ(sum, 1);
}

// The capped decapeptide with its waters from its GAMESS input (distance bonds): the units of
// its INDAT with +1, -1, -1, -1 on units 1, 3, 5, 10, but for one difference of bond perception.
// The first water's hydrogen lies 1.25 to 1.30 Angstrom from the Glu 5 carboxylate (within the
// default HX_Max), so that water is bonded to Glu 5 and joins its unit, and the carboxylate
// oxygen is no longer terminal, so the estimate gives that unit 0 where the input says -1.
TEST_F(ElgRealFiles, DecapeptideFromItsGamessInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/5awl-addH.inp");
    w.mol = Molecule{};
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadGamessInput(ctx);
    ASSERT_EQ(w.mol.MaxAtmNum, 190);
    Open();
    Click("Button1");
    Click("Button7");
    EXPECT_TRUE(Logged("*** 9 Fractioning Points : Found"));
    Click("Button5");
    const std::vector<std::string> reference = ReadLines(path);
    const std::vector<std::set<int32_t>> ref = IndatList(KeyLines(reference, "indat(1)="));
    ASSERT_EQ(ref.size(), 18u);
    std::vector<std::set<int32_t>> expected(ref.begin(), ref.end());
    expected[4].insert(ref[10].begin(), ref[10].end());
    expected.erase(expected.begin() + 10);
    std::vector<std::set<int32_t>> units;
    for (int i = 0; i < w.session.NumFrag; ++i)
        units.emplace_back(w.mol.FMO_Frag[static_cast<size_t>(i)].begin(), w.mol.FMO_Frag[static_cast<size_t>(i)].end());
    EXPECT_EQ(units, expected);
    std::vector<int32_t> charges(17, 0);
    charges[0] = 1;
    charges[2] = charges[9] = -1;  // and -1 on unit 5 but for the joined water
    EXPECT_EQ(fmo.FMO_Charge, charges);
}

}  // namespace
}  // namespace vexel::test
