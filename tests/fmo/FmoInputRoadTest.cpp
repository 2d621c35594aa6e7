// Proteins from the PDB file to the FMO input, through the panel's buttons as the user presses
// them, held against FMO inputs of the same structures written by other tools: the same
// fragments (atom sets and charges) and the same fractioned bonds must reach GAMESS.
//
// What differs on purpose: fragment names and the order of fragments and bond lines (compared
// as sets here), and the MINI column the other tools add to their bond lines (the panel's
// bond lines name one hybrid set per layer).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "fmo/FmoCommands.h"
#include "fmo/FmoInputWriter.h"
#include "model/PdbLoader.h"
#include "platform/Text.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/FmoReferenceInput.h"

namespace vexel::test {
namespace {

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// The lines of a group (without its opening and closing lines), letter case ignored.
std::vector<std::string> Group(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<std::string> g;
    bool in = false;
    for (const std::string& l : lines) {
        const std::string t = LowerCase(Trim(l));
        if (!in) {
            in = t == name;
            continue;
        }
        if (t == "$end") break;
        g.push_back(l);
    }
    return g;
}

// The keywords of $FMO with their values (continuation lines appended), by lower-case name.
std::map<std::string, std::vector<std::string>> Keywords(const std::vector<std::string>& fmo) {
    std::map<std::string, std::vector<std::string>> k;
    std::string current;
    for (const std::string& line : fmo) {
        std::string rest = line;
        const size_t eq = line.find('=');
        if (eq != std::string::npos) {
            current = LowerCase(Trim(line.substr(0, eq)));
            rest = line.substr(eq + 1);
        }
        if (current.empty()) continue;
        for (char& ch : rest)
            if (ch == ',') ch = ' ';
        std::stringstream s(rest);
        for (std::string v; s >> v;) k[current].push_back(v);
    }
    return k;
}

struct Fragment {
    std::set<int> Atoms;
    int Charge = 0;
    bool operator<(const Fragment& o) const { return std::tie(Atoms, Charge) < std::tie(o.Atoms, o.Charge); }
    bool operator==(const Fragment& o) const { return Atoms == o.Atoms && Charge == o.Charge; }
};

// The fragments by their member atoms and charges, in any order.
std::vector<Fragment> Fragments(const std::vector<std::string>& lines) {
    auto k = Keywords(Group(lines, "$fmo"));
    const std::vector<std::string>& indat = k["indat(1)"];
    const std::vector<std::string>& charges = k["icharg(1)"];
    std::vector<Fragment> f;
    Fragment cur;
    int previous = 0;
    for (size_t i = 1; i < indat.size(); ++i) {  // the leading 0 says "lists of atoms"
        const int v = StrToInt(indat[i]);
        if (v == 0) {
            f.push_back(cur);
            cur = Fragment{};
        } else if (v < 0) {
            for (int a = previous + 1; a <= -v; ++a) cur.Atoms.insert(a);
        } else {
            cur.Atoms.insert(v);
        }
        previous = v;
    }
    for (size_t i = 0; i < f.size() && i < charges.size(); ++i) f[i].Charge = StrToInt(charges[i]);
    std::sort(f.begin(), f.end());
    return f;
}

// The fractioned bonds as (minus BDA, BAA), in any order.
std::set<std::pair<int, int>> Bonds(const std::vector<std::string>& lines) {
    std::set<std::pair<int, int>> b;
    for (const std::string& l : Group(lines, "$fmobnd")) {
        std::stringstream s(l);
        int bda = 0, baa = 0;
        if (s >> bda >> baa) b.insert({bda, baa});
    }
    return b;
}

// The atom types of $DATA: (type name, nuclear charge, basis line), letter case ignored.
std::set<std::tuple<std::string, int, std::string>> AtomTypes(const std::vector<std::string>& lines) {
    const std::vector<std::string> data = Group(lines, "$data");
    std::set<std::tuple<std::string, int, std::string>> types;
    for (size_t i = 2; i + 1 < data.size(); ++i) {
        std::stringstream s(data[i]);
        std::string name;
        int z = 0;
        if (s >> name >> z && name.find('.') != std::string::npos)
            types.insert({UpperCase(name), z, UpperCase(Trim(data[i + 1]))});
    }
    return types;
}

class FmoInputRoad : public FmoWorld {
protected:
    FmoWindows windows;

    FmoPanel* LoadAndOpen(const std::string& text) {
        w.mol = Molecule{};
        std::ofstream("protein.pdb") << text;
        w.mol.CurrentFileName = "protein.pdb";
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        FmoPanelEnv env = Env();
        env.picks = &picks;
        env.ShowFragments = [] {};
        ModelContext open = w.Context();
        return FMOInput1Click(open, windows, std::move(env));
    }
    // Peptide fragmentation from the buttons, then "Make FMO Input" with the basis set.
    std::vector<std::string> Input(FmoPanel& p, const char* basis) {
        p.Controls.UserClick("Button7");
        p.Controls.UserClick("Button4");
        p.Controls.UserClick("Button3");
        p.Controls.SetItemIndex("ComboBox5", p.Controls.IndexOfItem("ComboBox5", basis));
        const std::string path = (std::filesystem::current_path() / "fmo.inp").string();
        w.prompts.AnswerSave(path);
        EXPECT_TRUE(MakeFmoInput(p, w.settings));
        return FileLines(path);
    }
};

TEST_F(FmoInputRoad, CrambinAgreesWithTheReferenceInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(reference, "gamess-fmo-5.5/1crn-fmo.inp");
    FmoPanel* p = LoadAndOpen(WithoutTer(pdb));
    ASSERT_NE(p, nullptr);
    const std::vector<std::string> ours = Input(*p, "6-31G");
    const std::vector<std::string> theirs = FileLines(reference);
    EXPECT_EQ(Keywords(Group(ours, "$fmo"))["nfrag"], Keywords(Group(theirs, "$fmo"))["nfrag"]);
    EXPECT_EQ(Fragments(theirs).size(), 43u);
    EXPECT_EQ(Bonds(theirs).size(), 45u);
    EXPECT_EQ(Fragments(ours), Fragments(theirs));
    EXPECT_EQ(Bonds(ours), Bonds(theirs));
    EXPECT_EQ(AtomTypes(ours), AtomTypes(theirs));
    EXPECT_EQ(AtomTypes(theirs).size(), 5u);
    // The hybrid set GAMESS is given for the carbon BDAs is the one of the reference.
    const std::vector<std::string> hyb = Group(ours, "$fmohyb");
    ASSERT_FALSE(hyb.empty());
    EXPECT_EQ(Trim(hyb[0]).substr(0, 5), "6-31G");
    EXPECT_EQ(w.log.Entries().back(), "Make FMO Input : Done");
}

// 5awl with its waters. The other tools' mmCIF-based inputs number the atoms in another order,
// so the input written from the same PDB file (5awl-fmo.inp) is the one to hold against. One
// difference is the structure's, not the writer's: the first water's oxygen lies 1.44 A from an
// added hydrogen of Glu5, so the model bonds them and the water joins that fragment (21
// fragments against 22).
TEST_F(FmoInputRoad, CappedPeptideAgreesWithTheReferenceInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/5awl-addH.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(reference, "gamess-fmo-5.5/5awl-fmo.inp");
    FmoPanel* p = LoadAndOpen(WithoutTer(pdb));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(w.mol.MaxAtmNum, 203);
    const std::vector<std::string> ours = Input(*p, "6-31G");
    const std::vector<std::string> theirs = FileLines(reference);
    EXPECT_EQ(Keywords(Group(theirs, "$fmo"))["nfrag"], std::vector<std::string>{"22"});
    EXPECT_EQ(Keywords(Group(ours, "$fmo"))["nfrag"], std::vector<std::string>{"21"});
    std::vector<Fragment> expected = Fragments(theirs);
    const std::set<int> water = {168, 169, 170};
    auto w101 = std::find_if(expected.begin(), expected.end(), [&](const Fragment& f) { return f.Atoms == water; });
    auto glu = std::find_if(expected.begin(), expected.end(), [](const Fragment& f) { return f.Atoms.count(79) > 0; });
    ASSERT_NE(w101, expected.end());
    ASSERT_NE(glu, expected.end());
    glu->Atoms.insert(water.begin(), water.end());
    expected.erase(w101);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Fragments(ours), expected);
    EXPECT_EQ(Bonds(ours), Bonds(theirs));
    EXPECT_EQ(Bonds(theirs).size(), 9u);
}

}  // namespace
}  // namespace vexel::test
