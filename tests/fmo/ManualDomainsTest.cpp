// Initial fractioning points set by hand ("Add IFP", "Del IFP") and the domains cut at them
// ("Define Domain"), through the panel's buttons and the fragmentation engine.
#include "fmo/ManualDomains.h"

#include <algorithm>

#include "fmo/FragmentationEngine.h"
#include "platform/FileIO.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

class ManualDomainsTest : public FmoWorld {
protected:
    FmoFragmentationEngine engine;

    FmoPanel& EnginePanel() {
        FmoPanelEnv env = Env();
        env.engine = &engine;
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    void Bonds(const std::vector<std::pair<int, int>>& bonds) {
        const auto n = static_cast<size_t>(w.mol.MaxAtmNum);
        std::vector<std::vector<int32_t>> partners(n + 1);
        for (auto [a, b] : bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        w.mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= n; ++s) {
            if (partners[s].empty()) continue;
            w.mol.ConRec[0].push_back(static_cast<int32_t>(s));
            for (size_t row = 1; row <= 8; ++row)
                w.mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
    }
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The user chooses the atom in the list and presses "Add IFP" or "Del IFP".
    void Mark(const char* serial, bool add = true) {
        Pick("ComboBox19", serial);
        Click(add ? "Button24" : "Button22");
    }
    std::vector<std::vector<std::string>> Domains() const {
        std::vector<std::vector<std::string>> out;
        for (const TStringList& l : engine.Domains.DomList) out.push_back(l.Lines());
        return out;
    }
    static std::vector<std::string> Serials(int from, int to) {
        std::vector<std::string> s;
        for (int i = from; i <= to; ++i) s.push_back(std::to_string(i));
        return s;
    }
};

TEST_F(ManualDomainsTest, ExpertModeOpensTheToolsAndDomainsEndAtTheMarks) {
    Carbons(12);
    EnginePanel();
    for (const char* b : {"Button24", "Button22", "Button23", "ComboBox19"}) EXPECT_FALSE(M().Enabled(b)) << b;
    M().UserSetChecked("CheckBox10", true);
    for (const char* b : {"Button24", "Button22", "Button23", "ComboBox19"}) EXPECT_TRUE(M().Enabled(b)) << b;
    Mark("5");
    Mark("12");
    EXPECT_EQ(w.mol.IFP_Mark[4], "C");
    EXPECT_EQ(w.mol.IFP_Mark[11], "C");
    Click("Button23");
    EXPECT_TRUE(Logged("NumDom : 2"));
    EXPECT_EQ(Domains(), (std::vector<std::vector<std::string>>{Serials(1, 5), Serials(6, 12)}));
    EXPECT_EQ(engine.Domains.DomFPList.size(), 2u);
    std::vector<std::string> total = Serials(1, 5);
    total.push_back("*****");
    for (const std::string& s : Serials(6, 12)) total.push_back(s);
    total.push_back("*****");
    std::string expected;
    for (const std::string& l : total) expected += l + "\r\n";
    EXPECT_EQ(ReadFileBytes("TotalDom.txt"), expected);  // saved without Verbose
    // The cuts, the manual points and the definition file are open, as after a valid reset.
    for (const char* b : {"Button1", "Button4", "Button13", "Button14", "Button10", "Button11", "Button15", "Edit3",
                          "Edit4", "Button5", "CheckBox7"})
        EXPECT_TRUE(M().Enabled(b)) << b;
    EXPECT_TRUE(picks.FPPickEnabled);
    // The marks stay; switching expert mode off closes the tools again.
    EXPECT_EQ(w.mol.IFP_Mark[4], "C");
    M().UserSetChecked("CheckBox10", false);
    EXPECT_FALSE(M().Enabled("Button23"));
}

TEST_F(ManualDomainsTest, AddAndDelAreIdempotentAndRedraw) {
    Carbons(6);
    EnginePanel();
    M().UserSetChecked("CheckBox10", true);
    struct Step {
        const char* serial;
        bool add;
        const char* mark;  // the atom's mark after the step
    };
    for (const Step s : {Step{"3", true, "C"}, Step{"3", true, "C"}, Step{"3", false, ""}, Step{"3", false, ""},
                         Step{"4", false, ""}}) {
        const int before = paints;
        Mark(s.serial, s.add);
        EXPECT_EQ(w.mol.IFP_Mark[static_cast<size_t>(std::stoi(s.serial) - 1)], s.mark) << s.serial << s.add;
        EXPECT_EQ(paints, before + 1);
    }
}

// A list text that names no atom (typed, not chosen) marks nothing, and the Worksheet says so.
TEST_F(ManualDomainsTest, NoChosenAtomMarksNothing) {
    Carbons(4);
    EnginePanel();
    M().UserSetChecked("CheckBox10", true);
    for (const char* typed : {"", "9", "x"}) {
        M().UserSetText("ComboBox19", typed);
        ASSERT_EQ(M().ItemIndex("ComboBox19"), -1);
        w.log.Clear();
        const int before = paints;
        Click("Button24");
        EXPECT_TRUE(Logged("### Select an atom of the list for the initial fractioning point.")) << typed;
        EXPECT_EQ(std::count(w.mol.IFP_Mark.begin(), w.mol.IFP_Mark.end(), "C"), 0);
        EXPECT_EQ(paints, before);
    }
}

// Atoms after the last mark are not left out: they close a last domain, which the Worksheet
// reports; without any mark the whole model is one domain.
TEST_F(ManualDomainsTest, AtomsAfterTheLastMarkCloseALastDomain) {
    struct Case {
        std::vector<int> marks;
        std::vector<std::vector<std::string>> domains;
        const char* closing;  // the Worksheet line of the closed domain, or none
    };
    const std::vector<Case> cases = {
        {{5}, {Serials(1, 5), Serials(6, 12)},
         "### Atoms 6 - 12 after the last initial fractioning point form the last domain."},
        {{}, {Serials(1, 12)}, "### Atoms 1 - 12 after the last initial fractioning point form the last domain."},
        {{11}, {Serials(1, 11), {"12"}},
         "### Atoms 12 - 12 after the last initial fractioning point form the last domain."},
        {{3, 12}, {Serials(1, 3), Serials(4, 12)}, nullptr},
    };
    for (const Case& c : cases) {
        Carbons(12);
        w.log.Clear();
        for (int s : c.marks) w.mol.IFP_Mark[static_cast<size_t>(s - 1)] = "C";
        DomainSearch d;
        EXPECT_EQ(DefineDomain(w.mol, d, w.log), static_cast<int>(c.domains.size()));
        std::vector<std::vector<std::string>> got;
        for (const TStringList& l : d.DomList) got.push_back(l.Lines());
        EXPECT_EQ(got, c.domains);
        EXPECT_EQ(d.DomFPList.size(), c.domains.size());
        EXPECT_EQ(d.TotalDom.Lines().back(), "*****");
        EXPECT_EQ(std::count(d.TotalDom.begin(), d.TotalDom.end(), "*****"), static_cast<long>(c.domains.size()));
        const auto lines = w.log.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "NumDom : " + std::to_string(c.domains.size()));
        if (c.closing) {
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0], c.closing);
        } else {
            EXPECT_EQ(lines.size(), 1u);
        }
    }
}

// After an invalid initial point the domains are set by hand; the definition run then makes
// one fragment of each hand-made domain.
TEST_F(ManualDomainsTest, InvalidPointRepairedByHandGivesFragments) {
    Atoms({"C", "C", "C", "O", "O"});
    Bonds({{1, 2}, {2, 3}, {3, 1}, {4, 5}});
    FmoPanel& p = EnginePanel();
    Click("Button7");
    ASSERT_TRUE(p.Work.InvalidIFPFound);
    ASSERT_FALSE(M().Enabled("Button14"));
    for (int s = 1; s <= w.mol.MaxAtmNum; ++s)
        if (!w.mol.IFP_Mark[static_cast<size_t>(s - 1)].empty()) Mark(std::to_string(s).c_str(), false);
    EXPECT_EQ(std::count(w.mol.IFP_Mark.begin(), w.mol.IFP_Mark.end(), "C"), 0);
    Mark("3");
    Mark("5");
    Click("Button23");
    EXPECT_TRUE(Logged("NumDom : 2"));
    EXPECT_TRUE(p.Work.InvalidIFPFound);  // the domain definition leaves the search's verdict
    ASSERT_TRUE(M().Enabled("Button14"));
    Click("Button14");
    ASSERT_TRUE(M().Enabled("Button3"));
    Click("Button3");
    ASSERT_EQ(w.session.NumFrag, 2);
    EXPECT_EQ(w.mol.FMO_Frag[0], (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(w.mol.FMO_Frag[1], (std::vector<int32_t>{4, 5}));
}

}  // namespace
}  // namespace vexel::test
