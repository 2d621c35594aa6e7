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

#include "elg/ElgFragmentationEngine.h"
#include "elg/ElgInputWriter.h"
#include "model/GamessInputReader.h"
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
    LoadText(WithoutTer(pdb), "1crn-addH.pdb");
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    Open();
    Click("Button1");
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
    const auto sets = IndatSets(KeyLines(reference, "indat(1)="));
    ASSERT_EQ(sets.size(), 43u);
    EXPECT_EQ(Units(), sets);
    // The charges by members: +1 on the sets of fragments 10 and 17, -1 on 43.
    std::vector<int> charges;
    for (const std::string& l : KeyLines(reference, "icharg(1)=")) {
        std::string t = l;
        std::replace(t.begin(), t.end(), ',', ' ');
        std::istringstream s(t);
        for (int q = 0; s >> q;) charges.push_back(q);
    }
    ASSERT_EQ(charges.size(), 43u);
    const std::vector<std::set<int32_t>> ordered = IndatList(KeyLines(reference, "indat(1)="));
    ASSERT_EQ(ordered.size(), 43u);
    std::map<std::set<int32_t>, int> expectedCharge;
    for (size_t i = 0; i < 43; ++i) expectedCharge[ordered[i]] = charges[i];
    for (int i = 0; i < w.session.NumFrag; ++i) {
        const auto& m = w.mol.FMO_Frag[static_cast<size_t>(i)];
        EXPECT_EQ(fmo.FMO_Charge[static_cast<size_t>(i)], expectedCharge[std::set<int32_t>(m.begin(), m.end())]) << i;
    }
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

}  // namespace
}  // namespace vexel::test
