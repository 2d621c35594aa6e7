// The fragment definition run ("Find Group Member and Charge in Each Fragment"): members and
// INDAT texts, names, charges, layers and $FMO value lines, driven through the panel's buttons,
// and the fragmentations of independent FMO input tools reproduced from their own inputs.
#include "fmo/FragmentDefinition.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <utility>

#include "fmo/BondFractioning.h"
#include "fmo/FragmentMemberFill.h"
#include "fmo/FmoInputWriter.h"
#include "fmo/FmoVersion.h"
#include "fmo/FragmentationEngine.h"
#include "fmo/ResidueEstimation.h"
#include "model/GamessInputReader.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/PeptideChain.h"

namespace vexel::test {
namespace {

using Members = std::vector<int32_t>;

class FragmentDefinitionTest : public FmoWorld {
protected:
    FmoFragmentationEngine engine;

    FmoPanel& p() { return *panel; }
    FmoPanel& EnginePanel() {
        FmoPanelEnv env = Env();
        env.engine = &engine;
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    void Bonds(const std::vector<Pair>& bonds) {
        const auto n = static_cast<size_t>(w.mol.MaxAtmNum);
        std::vector<std::vector<int32_t>> partners(n + 1);
        for (auto [a, b] : bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        // The structure builder lists every atom's partners in ascending order.
        for (auto& p : partners) std::sort(p.begin(), p.end());
        w.mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= n; ++s) {
            if (partners[s].empty()) continue;
            w.mol.ConRec[0].push_back(static_cast<int32_t>(s));
            for (size_t row = 1; row <= 8; ++row)
                w.mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
    }
    void Model(const std::vector<std::string>& symbols, const std::vector<Pair>& bonds) {
        Atoms(symbols);
        Bonds(bonds);
    }
    void Model(const Chain& ch) { Model(ch.symbols, ch.bonds); }
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::vector<Members> Fragments() const {
        const int n = std::min<int>(w.session.NumFrag, static_cast<int>(w.mol.FMO_Frag.size()));
        return std::vector<Members>(w.mol.FMO_Frag.begin(), w.mol.FMO_Frag.begin() + std::max(n, 0));
    }
    // Reset, Peptide (with the panel's current choices) and the definition run.
    void Fragment(bool detach = false) {
        if (!panel) EnginePanel();
        Click("Button7");
        M().UserSetChecked("CheckBox7", detach);
        Click("Button4");
        Click("Button3");
    }
    void Load(const std::string& path) {
        w.mol = Molecule{};
        w.mol.CurrentFileName = path;
        ModelContext ctx = w.Context();
        LoadGamessInput(ctx);
    }
};

// ---- INDAT texts and $FMO value lines ----

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 7 <= text.size(); i += 7) {
        std::string f = text.substr(i, 7);
        out.push_back(f.substr(f.find_first_not_of(' ')));
    }
    return out;
}

TEST(IndatTextTest, RunsOfThreeOrMoreAreCompressed) {
    struct Case {
        Members members;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 7, 9, 10, 11}, {"1", "-4", "7", "9", "10", "11", "0"}},
        {{5, 6, 7}, {"5", "-7", "0"}},
        {{5, 6, 8}, {"5", "6", "8", "0"}},
        {{12}, {"12", "0"}},
        {{5, 6, 7, 9}, {"5", "-7", "9", "0"}},
        {{1, 3, 4, 5}, {"1", "3", "4", "5", "0"}},  // the member after a break at a pair is plain
        {{}, {"0"}},
    };
    for (const Case& c : cases) {
        const std::string text = IndatText(c.members);
        EXPECT_EQ(text.size() % 7, 0u);
        EXPECT_EQ(Fields(text), c.fields) << text;
    }
}

TEST(FmoValueLinesTest, ValuesPerLineWithTheLastSeparatorRemoved) {
    std::vector<std::string> twelve(12, "  0");
    twelve[2] = " -1";
    const auto charges = ValueLines(twelve, 10, ",");
    ASSERT_EQ(charges.size(), 2u);
    EXPECT_EQ(charges[0], "  0,  0, -1,  0,  0,  0,  0,  0,  0,  0,");
    EXPECT_EQ(charges[1], "  0,  0");
    EXPECT_EQ(ValueLines(std::vector<std::string>(10, "  1"), 10, ","),
              std::vector<std::string>{"  1,  1,  1,  1,  1,  1,  1,  1,  1,  1"});
    EXPECT_EQ(ValueLines({"A", "B", "C", "D", "E", "F"}, 5, ", "),
              (std::vector<std::string>{"A, B, C, D, E, ", "F"}));
    EXPECT_TRUE(ValueLines({}, 10, ",").empty());
}

TEST_F(FragmentDefinitionTest, ActiveFragmentsGiveTheirAtomsAndLines) {
    Model(Chain::Build("AAAAA"));
    EnginePanel();
    Click("Button7");
    M().UserSetChecked("CheckBox7", false);
    Click("Button4");
    fmo.preFMO_ActiveFrag = {0, 1, 0, 1};  // as a loaded definition file of the same cut leaves it
    Click("Button3");
    ASSERT_EQ(w.session.NumFrag, 4);
    EXPECT_EQ(fmo.FMO_ActiveFragNum, (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(fmo.FMO_IactfgStr, std::vector<std::string>{"    2,    4"});
    ASSERT_EQ(w.session.AtomFragIndex.size(), static_cast<size_t>(w.mol.MaxAtmNum));
    Members active;
    for (int f : {1, 3})
        active.insert(active.end(), w.mol.FMO_Frag[static_cast<size_t>(f)].begin(),
                      w.mol.FMO_Frag[static_cast<size_t>(f)].end());
    std::sort(active.begin(), active.end());
    EXPECT_EQ(fmo.FMO_ActiveAtom, active);
    EXPECT_EQ(fmo.FMO_IactatStr.size(), (active.size() + 4) / 5);
    EXPECT_EQ(fmo.FMO_LayerStr, std::vector<std::string>{"  1,  1,  1,  1"});
    EXPECT_EQ(fmo.FMO_MolfrgStr, std::vector<std::string>{"  1,  1,  1,  1"});
}

TEST_F(FragmentDefinitionTest, WithoutActiveFragmentsTheEarlierActiveLinesStay) {
    Model(Chain::Build("AAA"));
    EnginePanel();
    fmo.FMO_IactfgStr = {"    9"};
    w.session.AtomFragIndex = {7};
    Fragment();
    EXPECT_EQ(fmo.FMO_IactfgStr, std::vector<std::string>{"    9"});
    EXPECT_EQ(w.session.AtomFragIndex, std::vector<int>{7});
}

// ---- The fill ----

TEST_F(FragmentDefinitionTest, FillStopsAtCutBondsAndCrossesBdaToBda) {
    // 1-2-3-4-5-6: 2 and 3 are both BDAs (a BDA-BDA bond is crossed), 4 a BAA next to 3.
    Carbons(6);
    Bonds({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    const PartnerTable t(w.mol);
    const TStringList a{"2", "3"}, b{"4", "5"}, none;
    FragmentMemberFiller filler(t, 6, a, b, none, none);
    const FragmentFill left = filler.Fill(0, 1, w.log);
    EXPECT_EQ(left.Members, (Members{1, 2, 3}));
    const FragmentFill right = filler.Fill(3, 4, w.log);
    EXPECT_EQ(right.Members, (Members{4, 5, 6}));
    // A start atom whose only neighbour is its partner is a fragment of its own.
    EXPECT_EQ(filler.Fill(2, 1, w.log).Members, Members{1});
    EXPECT_TRUE(IsInList(TStringList{"07", "7"}, 7));
    EXPECT_FALSE(IsInList(TStringList{"07"}, 7));
}

TEST_F(FragmentDefinitionTest, BdaToBaaIsCrossedAlongAPseudoPairOnly) {
    Carbons(4);
    Bonds({{1, 2}, {2, 3}, {3, 4}});
    const PartnerTable t(w.mol);
    const TStringList a{"2"}, b{"3"};
    FragmentMemberFiller closed(t, 4, a, b, TStringList{}, TStringList{});
    EXPECT_EQ(closed.Fill(0, 1, w.log).Members, (Members{1, 2}));
    FragmentMemberFiller open(t, 4, a, b, TStringList{"2"}, TStringList{"3"});
    EXPECT_EQ(open.Fill(0, 1, w.log).Members, (Members{1, 2, 3, 4}));
}

// ---- Whole runs on built chains ----

TEST_F(FragmentDefinitionTest, PentaAlanineGivesFourFragmentsWithTerminalCharges) {
    const Chain ch = Chain::Build("AAAAA");
    Model(ch);
    Fragment();
    ASSERT_EQ(w.session.NumFrag, 4);
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{1, 0, 0, -1}));
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"Ala-1-Ala", "Ala-3", "Ala-4", "Ala-5"}));
    EXPECT_EQ(fmo.FMO_IchargStr, std::vector<std::string>{"  1,  0,  0, -1"});
    EXPECT_EQ(fmo.FMO_FrgnamStr, std::vector<std::string>{"Ala-1-Ala, Ala-3, Ala-4, Ala-5"});
    EXPECT_TRUE(Logged("Atom #" + std::to_string(ch.n[0]) + " : Ammoium N"));
    EXPECT_TRUE(Logged("Atom #" + std::to_string(ch.c[4]) + " : Carboxylate C (2)"));
    EXPECT_EQ(p().Work.Carboxylate_C.Lines(), std::vector<std::string>{std::to_string(ch.c[4])});
    EXPECT_TRUE(Logged("*** Number of Fragment :  4"));
    EXPECT_TRUE(Logged("*** Charge in Each Fragment : Estimated"));
    EXPECT_TRUE(Logged("Find Group Member and Charge in Each Fragment : Done"));
    EXPECT_FALSE(Logged("### There is discrepancy between Electrons and Charge. ###"));
    // The fragment of residue 2 and 3 ... : every atom is in exactly one fragment.
    std::vector<int> seen(static_cast<size_t>(w.mol.MaxAtmNum) + 1, 0);
    for (const Members& f : Fragments())
        for (int32_t s : f) ++seen[static_cast<size_t>(s)];
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), w.mol.MaxAtmNum);
    // The panel opens its input commands and lists the fragments.
    EXPECT_TRUE(M().Enabled("Button8"));
    EXPECT_TRUE(M().Checked("CheckBox1"));
    EXPECT_EQ(M().ItemCount("ComboBox29"), 4);
    EXPECT_EQ(M().Text("ComboBox29"), "1");
    EXPECT_TRUE(w.menu.FindNeighboringFragments1.Enabled);
    EXPECT_TRUE(picks.FPPickEnabled);
    // Lists in text order after the run.
    EXPECT_TRUE(std::is_sorted(fmo.List_A.Lines().begin(), fmo.List_A.Lines().end()));
}

TEST_F(FragmentDefinitionTest, ConventionalCutNamesWithoutSeparatorAndKeepsRdaParallel) {
    const Chain ch = Chain::Build("AAAAA");
    Model(ch);
    EnginePanel();
    M().UserSetChecked("CheckBox29", true);
    Pick("RadioGroup2", "2");
    Fragment(true);
    ASSERT_TRUE(fmo.ConventionalPeptideCut);
    // Size 2 with the N-terminus detached: cuts after residues 1, 3 (candidates 0 and 2).
    ASSERT_EQ(fmo.FMOBND_List.Count(), 2);
    ASSERT_EQ(p().Work.RDA.Count(), fmo.FMOBND_List.Count());
    for (int i = 0; i < fmo.FMOBND_List.Count(); ++i) {
        const int32_t bda = std::stoi(fmo.FMOBND_List[i].substr(0, 10));
        const auto r = std::find(ch.c.begin(), ch.c.end(), bda) - ch.c.begin();
        EXPECT_EQ(p().Work.RDA[i], std::to_string(ch.o[static_cast<size_t>(r)])) << i;
    }
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"Ala1", "Ala2Ala", "Ala4Ala"}));
}

TEST_F(FragmentDefinitionTest, NoMarksMakeOneFragmentPerMolecule) {
    Model({"O", "H", "H", "O", "H", "H", "C", "H", "H", "H", "H"},
          {{1, 2}, {1, 3}, {4, 5}, {4, 6}, {7, 8}, {7, 9}, {7, 10}, {7, 11}});
    EnginePanel();
    Click("Button7");
    Click("Button14");  // "Skip" is not built; the definition runs on the reset alone
    Click("Button3");
    EXPECT_TRUE(Logged("### No Fractioning Point Defined ###"));
    EXPECT_EQ(Fragments(), (std::vector<Members>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9, 10, 11}}));
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"HOH1", "HOH2", "Frag1"}));
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(FragmentDefinitionTest, DefinitionFileValuesApplyOnlyWithTheRightCount) {
    Model(Chain::Build("AAAAA"));
    EnginePanel();
    Click("Button7");
    M().UserSetChecked("CheckBox7", false);
    Click("Button4");
    fmo.preFMO_Charge = {0, 0, 0, 0};
    fmo.preFMO_FragName = {"a", "b", "c"};  // three names for four fragments change nothing
    fmo.preFMO_FragLayer = {2, 1, 1, 1};
    Click("Button3");
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(fmo.FMO_FragName[0], "Ala-1-Ala");
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{2, 1, 1, 1}));
    EXPECT_EQ(fmo.FMO_LayerStr, std::vector<std::string>{"  2,  1,  1,  1"});
}

TEST_F(FragmentDefinitionTest, CutInsideAFragmentIsReported) {
    // A cut bond inside a ring cannot bound a fragment: both ends land in one.
    Model({"C", "C", "C", "C", "H"}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}});
    EnginePanel();
    Click("Button7");
    w.mol.FP_Mark[1] = "A";
    w.mol.FP_Mark[2] = "B";
    Click("Button3");
    EXPECT_TRUE(Logged("### Warning ###"));
    EXPECT_TRUE(Logged("Invalid fractioning points are found in fragment #1"));
    EXPECT_TRUE(Logged("BDA: 2 --- BAA: 3"));
    EXPECT_TRUE(Logged("### Please undefin invalid BDA and BAA manually. ###"));
}

// A BDA without a marked neighbour: List_B holds a placeholder at its place, so the later seeds
// still find their own partners and the fragments do not cross their cuts.
TEST_F(FragmentDefinitionTest, BdaWithoutPartnerKeepsTheLaterSeedsOnTheirPartners) {
    // Chain 1-...-9; 2 is an "A" without a marked neighbour (3 unmarked), 5-6 and 7-8 are cuts
    // marked A-B, with one spare "B" on 9 to balance the counts.
    Carbons(9);
    Bonds({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}});
    // 7's first partner slot holds 8, so that 7 pairs with 8 (the table lists partners as given).
    std::swap(w.mol.ConRec[1][6], w.mol.ConRec[2][6]);
    EnginePanel();
    Click("Button7");
    for (auto [s, m] : std::vector<std::pair<int, const char*>>{{2, "A"}, {5, "A"}, {6, "B"}, {7, "A"}, {8, "B"}, {9, "B"}})
        w.mol.FP_Mark[static_cast<size_t>(s - 1)] = m;
    Click("Button3");
    EXPECT_TRUE(Logged("### WARNING : Invalid Bond Fractioning Point Found."));
    const std::vector<Members> frags = Fragments();
    // No fragment holds both ends of the cuts 5-6 and 7-8.
    for (const Members& f : frags) {
        const bool has5 = std::count(f.begin(), f.end(), 5) != 0, has6 = std::count(f.begin(), f.end(), 6) != 0;
        const bool has7 = std::count(f.begin(), f.end(), 7) != 0, has8 = std::count(f.begin(), f.end(), 8) != 0;
        EXPECT_FALSE(has5 && has6);
        EXPECT_FALSE(has7 && has8);
    }
    EXPECT_FALSE(Logged("### Warning ###"));
}

// A pair defined twice (a definition loaded twice) stays one cut: the fill does not cross it.
TEST_F(FragmentDefinitionTest, PairDefinedTwiceStillBoundsItsFragments) {
    Carbons(4);
    Bonds({{1, 2}, {2, 3}, {3, 4}});
    FmoPanel& p = EnginePanel();
    Click("Button7");
    w.mol.FP_Mark[1] = "A";
    w.mol.FP_Mark[2] = "B";
    for (int i = 0; i < 2; ++i) {
        p.Work.Paired1.Add("2");
        p.Work.Paired2.Add("3");
    }
    Click("Button3");
    EXPECT_TRUE(p.Work.PseudoPair1.Empty());
    EXPECT_EQ(Fragments(), (std::vector<Members>{{1, 2}, {3, 4}}));
}

// An isolated atom before the others: the neighbour table is read by serial, so the fragments
// of the later atoms are those of the same model without it.
TEST_F(FragmentDefinitionTest, IsolatedAtomFirstLeavesTheOtherFragmentsIntact) {
    Chain ch = Chain::Build("AAAAA");
    std::vector<std::string> symbols{"O"};
    symbols.insert(symbols.end(), ch.symbols.begin(), ch.symbols.end());
    std::vector<Pair> bonds;
    for (auto [a, b] : ch.bonds) bonds.push_back({a + 1, b + 1});
    Model(symbols, bonds);
    Fragment();
    EXPECT_EQ(Messages().size(), 1u);  // the note on isolated atoms
    ASSERT_EQ(w.session.NumFrag, 5);   // the oxygen is a molecule of its own
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{1, 0, 0, -1, 0}));
    EXPECT_EQ(w.mol.FMO_Frag[4], Members{1});
}

TEST_F(FragmentDefinitionTest, ResidueSequenceFileNamesTheFragmentsOfItsKeyAtoms) {
    const Chain ch = Chain::Build("AAAAA");
    Model(ch);
    FmoPanel& p = EnginePanel();
    Click("Button7");
    M().UserSetChecked("CheckBox7", false);
    Click("Button4");
    // As the residue sequence loader leaves them: two lines for four fragments.
    p.Work.RsqLoaded = true;
    fmo.RsqKeyAtom = TStringList{std::to_string(ch.ca[0]), std::to_string(ch.ca[3])};
    fmo.RsqResName = {"TYR", "ASP"};
    fmo.RsqResSeq = {"1", "4"};
    const std::vector<std::string> perAtom = w.mol.PDB_ResName;
    Click("Button3");
    EXPECT_TRUE(Logged("Number of Fragments(4) > Length(PDB_ResName)(2)"));
    EXPECT_TRUE(Logged("filling dummy data ..."));
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"TYR-1", "Frag1", "ASP-4", "Frag2"}));
    // The file's tables are lengthened for the naming only; the model's per-atom table stays.
    EXPECT_EQ(fmo.RsqResName, (std::vector<std::string>{"TYR", "ASP"}));
    EXPECT_EQ(w.mol.PDB_ResName, perAtom);
}

TEST_F(FragmentDefinitionTest, VerboseRunSavesItsLists) {
    Model(Chain::Build("AAAAA"));
    w.menu.Verbose1.Checked = true;
    Fragment();
    ASSERT_EQ(w.session.NumFrag, 4);
    for (const char* file : {"FMO_Frag.txt", "FMO_Indat.txt", "FMO_Charge.txt", "Carboxylate_C.txt", "Carboxylate_O.txt",
                             "EncounteredFP_0.txt", "EncounteredFP_3.txt", "FMOBND_List.txt", "List_A.txt"})
        EXPECT_TRUE(std::ifstream(file).good()) << file;
    std::ifstream frag("FMO_Frag.txt");
    std::string line;
    int closers = 0;
    while (std::getline(frag, line)) closers += line.rfind("**********", 0) == 0;
    EXPECT_EQ(closers, 4);
    EXPECT_TRUE(w.log.Contains("Finding Fragment Member : "));
}

// ---- Charges ----

TEST_F(FragmentDefinitionTest, IonisableGroupsGiveTheirCharges) {
    struct Case {
        const char* what;
        std::vector<std::string> symbols;
        std::vector<Pair> bonds;
        int charge;
        const char* line;  // "" for no group
    };
    const std::vector<Case> cases = {
        {"methylammonium", {"C", "N", "H", "H", "H", "H", "H", "H"},
         {{1, 2}, {2, 3}, {2, 4}, {2, 5}, {1, 6}, {1, 7}, {1, 8}}, 1, "Atom #2 : Ammoium N"},
        {"methylamine", {"C", "N", "H", "H", "H", "H", "H"}, {{1, 2}, {2, 3}, {2, 4}, {1, 5}, {1, 6}, {1, 7}}, 0, ""},
        // the carboxylate carbon's partners by serial: O, O, C (rule 1); C, O, O (2); O, C, O (3)
        {"acetate, oxygens first", {"O", "O", "C", "C", "H", "H", "H"},
         {{1, 3}, {2, 3}, {3, 4}, {4, 5}, {4, 6}, {4, 7}}, -1, "Atom #3 : Carboxylate C (1)"},
        {"acetate, methyl first", {"C", "C", "O", "O", "H", "H", "H"}, {{1, 2}, {2, 3}, {2, 4}, {1, 5}, {1, 6}, {1, 7}},
         -1, "Atom #2 : Carboxylate C (2)"},
        {"acetate, methyl between", {"O", "C", "C", "O", "H", "H", "H"},
         {{1, 3}, {2, 3}, {3, 4}, {2, 5}, {2, 6}, {2, 7}}, -1, "Atom #3 : Carboxylate C (3)"},
        {"acetic acid", {"C", "C", "O", "O", "H", "H", "H", "H"},
         {{1, 2}, {2, 3}, {2, 4}, {4, 8}, {1, 5}, {1, 6}, {1, 7}}, 0, ""},
        {"guanidinium", {"C", "N", "N", "N", "H", "H", "H", "H", "H", "H"},
         {{1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {3, 7}, {3, 8}, {4, 9}, {4, 10}}, 1, "Atom #1 : Guanidium C (1)"},
        {"phosphate monoester", {"P", "O", "O", "O", "O", "C", "H", "H", "H"},
         {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {5, 6}, {6, 7}, {6, 8}, {6, 9}}, -1, "Atom #1 : Phosphate"},
        {"sulphate", {"O", "S", "O", "O", "O"}, {{1, 2}, {2, 3}, {2, 4}, {2, 5}}, -2, "Atom #2 : Sulphate"},
        {"sulphonate", {"S", "O", "O", "O", "C", "H", "H", "H"},
         {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {5, 6}, {5, 7}, {5, 8}}, 0, ""},
    };
    for (const Case& c : cases) {
        w.log.Clear();
        Model(c.symbols, c.bonds);
        EnginePanel();
        Click("Button7");
        Click("Button3");
        ASSERT_EQ(w.session.NumFrag, 1) << c.what;
        EXPECT_EQ(fmo.FMO_Charge[0], c.charge) << c.what;
        if (*c.line) {
            EXPECT_TRUE(Logged(c.line)) << c.what;
        }
    }
}

// Imidazolium: the ring counts +1 once, at the nitrogen met first.
TEST_F(FragmentDefinitionTest, ProtonatedImidazoleCountsOnce) {
    // N1-C2-N3-C4-C5-N1 ring; C2, C4, C5 with one H each, N1 and N3 with one H each.
    Model({"N", "C", "N", "C", "C", "H", "H", "H", "H", "H"},
          {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}});
    EnginePanel();
    Click("Button7");
    Click("Button3");
    ASSERT_EQ(w.session.NumFrag, 1);
    EXPECT_EQ(fmo.FMO_Charge[0], 1);
}

// ---- Residue estimation ----

TEST_F(FragmentDefinitionTest, SideChainCountsNameTheResidue) {
    // CA(1) with N(2) in AmideN; CB(3) then the side chain.
    struct Case {
        const char* what;
        std::vector<std::string> side;  // heavy atoms after CB, a chain CB-X1-X2-...
        const char* name;
    };
    const std::vector<Case> cases = {
        {"alanine", {}, "Ala"},       {"serine", {"O"}, "Ser"},           {"cysteine", {"S"}, "Cys"},
        {"valine by its counts", {"C", "C"}, "Val"},
        {"leucine by its counts", {"C", "C", "C"}, "Leu"},  // a straight chain: CB is not branched
        {"methionine", {"C", "S", "C"}, "Met"},
        {"selenomethionine", {"C", "Se", "C"}, "Val"},  // selenium is not counted
    };
    for (const Case& c : cases) {
        std::vector<std::string> symbols{"C", "N", "C"};
        std::vector<Pair> bonds{{1, 2}, {1, 3}};
        int32_t prev = 3;
        for (const std::string& s : c.side) {
            symbols.push_back(s);
            const auto id = static_cast<int32_t>(symbols.size());
            bonds.push_back({prev, id});
            prev = id;
        }
        Model(symbols, bonds);
        const PartnerTable t(w.mol);
        EXPECT_EQ(EstimateResidue(w.mol, t, AmideSet(TStringList{"2"}), 1, 3, false, false, w.log), c.name) << c.what;
    }
}

// Side chains that branch or close a ring: CA 1, its amide nitrogen 2, CB 3.
TEST_F(FragmentDefinitionTest, BranchedAndRingSideChains) {
    struct Case {
        const char* what;
        std::vector<std::string> symbols;
        std::vector<Pair> bonds;
        const char* name;
        bool branched;
    };
    const std::vector<Case> cases = {
        // CB-CG1-CD1 and CB-CG2: four carbons, branched at CB
        {"isoleucine", {"C", "N", "C", "C", "C", "C"}, {{1, 2}, {1, 3}, {3, 4}, {3, 5}, {4, 6}}, "Ile", true},
        // CB-CG-CD1 and CG-CD2: four carbons, branched at CG only
        {"leucine", {"C", "N", "C", "C", "C", "C"}, {{1, 2}, {1, 3}, {3, 4}, {4, 5}, {4, 6}}, "Leu", false},
        // CB-CG-CD-N: the walk stops at the ring's amide nitrogen, which it counts
        {"proline", {"C", "N", "C", "C", "C"}, {{1, 2}, {1, 3}, {3, 4}, {4, 5}, {5, 2}}, "Pro", false},
        // the side chain comes back to CA through another atom: only CB counts
        {"back to CA", {"C", "N", "C", "C", "C"}, {{1, 2}, {1, 3}, {3, 4}, {4, 5}, {5, 1}}, "Ala", false},
    };
    for (const Case& c : cases) {
        Model(c.symbols, c.bonds);
        const PartnerTable t(w.mol);
        const auto amide = AmideSet(TStringList{"2"});
        EXPECT_EQ(EstimateResidue(w.mol, t, amide, 1, 3, false, false, w.log), c.name) << c.what;
        EXPECT_EQ(SearchSideChain(w.mol, t, amide, 1, 3, w.log).BetaBranched, c.branched) << c.what;
    }
    Model(cases[0].symbols, cases[0].bonds);
    const PartnerTable t(w.mol);
    EXPECT_EQ(EstimateResidue(w.mol, t, AmideSet(TStringList{"2"}), 1, 3, true, true, w.log), "I");
    EXPECT_TRUE(Logged("AlphaC = 1 ### C : 4   N : 0   O : 0   S : 0   ### I"));
}

// Inconsistent marks: no definition is built and the earlier one decides whether the input
// commands open.
TEST_F(FragmentDefinitionTest, UnbalancedMarksLeaveTheEarlierDefinition) {
    Model(Chain::Build("AAAAA"));
    Fragment();
    ASSERT_EQ(w.session.NumFrag, 4);
    const auto before = w.mol.FMO_Frag;
    w.mol.FP_Mark[0] = "A";  // one "A" more than there are "B"s
    const size_t shown = Messages().size();
    Click("Button3");
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_EQ(Messages().back(), "*** Bond Fraction was not completed. ***");
    EXPECT_EQ(w.mol.FMO_Frag, before);
    EXPECT_TRUE(M().Enabled("Button8"));
    EXPECT_TRUE(M().Enabled("Button3"));
}

// A fractioning point reached from a normal atom in a later shell is met twice: when it is
// reached and when its own neighbours are handled.
TEST_F(FragmentDefinitionTest, LaterFractioningPointIsMetTwice) {
    Carbons(5);
    Bonds({{1, 2}, {2, 3}, {3, 4}, {4, 5}});
    const PartnerTable t(w.mol);
    FragmentMemberFiller filler(t, 5, TStringList{"4"}, TStringList{"5"}, TStringList{}, TStringList{});
    const FragmentFill fill = filler.Fill(0, 1, w.log);
    EXPECT_EQ(fill.Members, (Members{1, 2, 3, 4}));
    EXPECT_EQ(fill.EncounteredFP, (Members{4, 4}));
}

// ---- Reference fragmentations of independent FMO input tools ----

// The $FMO group of a reference input: the INDAT fields of each fragment and the charges.
struct ReferenceFmo {
    std::vector<std::vector<std::string>> indat;  // per fragment, closed by "0"
    std::vector<int> charges;
    std::vector<Members> members;  // the INDAT expanded
};

ReferenceFmo ReadReference(const std::string& path) {
    std::ifstream in(path);
    std::string line, key;
    std::vector<std::string> indatTokens, chargeTokens;
    bool inFmo = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!inFmo) {
            const auto p = lower.find("$fmo");
            inFmo = p != std::string::npos && (p + 4 == lower.size() || lower[p + 4] == ' ');
            continue;
        }
        if (lower.find("$end") != std::string::npos) break;
        std::string rest = lower;
        if (const auto eq = lower.find('='); eq != std::string::npos) {
            key = lower.substr(0, eq);
            key.erase(0, key.find_first_not_of(' '));
            rest = lower.substr(eq + 1);
        }
        std::replace(rest.begin(), rest.end(), ',', ' ');
        std::istringstream fields(rest);
        std::string tok;
        while (fields >> tok) {
            if (key == "indat(1)") indatTokens.push_back(tok);
            if (key == "icharg(1)") chargeTokens.push_back(tok);
        }
    }
    ReferenceFmo r;
    for (const std::string& c : chargeTokens) r.charges.push_back(std::stoi(c));
    std::vector<std::string> current;
    Members members;
    for (size_t i = 1; i < indatTokens.size(); ++i) {  // the first field is the format flag 0
        const std::string& t = indatTokens[i];
        current.push_back(t);
        const int v = std::stoi(t);
        if (v == 0) {
            r.indat.push_back(current);
            r.members.push_back(members);
            current.clear();
            members.clear();
        } else if (v < 0) {
            for (int s = members.back() + 1; s <= -v; ++s) members.push_back(s);
        } else {
            members.push_back(v);
        }
    }
    return r;
}

class ReferenceFragmentation : public FragmentDefinitionTest {};

TEST_F(ReferenceFragmentation, CrambinAsTheReferenceInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    Load(path);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    Fragment(true);
    EXPECT_TRUE(Logged("*** 45 Fractioning Points : Found"));
    const ReferenceFmo ref = ReadReference(path);
    ASSERT_EQ(ref.indat.size(), 43u);
    ASSERT_EQ(w.session.NumFrag, 43);
    // The three disulfides stay inside their fragments: fragments 3, 4 and 17 hold two residues.
    for (int f = 0; f < 43; ++f)
        EXPECT_EQ(Fields(fmo.FMO_Indat[static_cast<size_t>(f)]), ref.indat[static_cast<size_t>(f)]) << "fragment " << f + 1;
    EXPECT_EQ(std::vector<int>(fmo.FMO_Charge.begin(), fmo.FMO_Charge.end()), ref.charges);
    EXPECT_EQ(fmo.FMO_Charge[9], 1);
    EXPECT_EQ(fmo.FMO_Charge[16], 1);
    EXPECT_EQ(fmo.FMO_Charge[42], -1);
    // The cut bonds as a set (the order of the lines differs by design).
    std::set<Pair> bonds;
    for (const std::string& l : fmo.FMOBND_List.Lines()) bonds.insert({std::stoi(l.substr(0, 10)), std::stoi(l.substr(10))});
    EXPECT_EQ(bonds.size(), 45u);
    EXPECT_FALSE(Logged("### There is discrepancy between Electrons and Charge. ###"));
    EXPECT_FALSE(Logged("### Warning ###"));
    // Names follow the estimated residues: the first fragment holds Thr 1 alone, the third
    // Cys 3 and Cys 40 of its disulfide.
    EXPECT_EQ(fmo.FMO_FragName[0], "Thr-1");
    EXPECT_EQ(fmo.FMO_FragName[2], "Cys-3-Cys");
}

// Crambin's residues, estimated from the side chains alone, against the residue names of the
// hydrogen-complete PDB file the reference input was made from.
TEST_F(ReferenceFragmentation, CrambinResiduesAreEstimatedFromTheirSideChains) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    Load(path);
    EnginePanel();
    Click("Button7");
    M().UserSetChecked("CheckBox7", true);
    Click("Button4");
    std::vector<std::string> expected;
    std::ifstream in(pdb);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("ATOM", 0) == 0 && line.size() > 20 && line.substr(12, 4) == " CA ") {
            std::string name = line.substr(17, 3);
            std::transform(name.begin() + 1, name.end(), name.begin() + 1, [](unsigned char c) { return std::tolower(c); });
            expected.push_back(name);
        }
    ASSERT_EQ(expected.size(), 46u);
    EXPECT_EQ(fmo.ResidueList.Lines(), expected);
}

// Penta-alanine, formaldehyde with waters, and water clusters: the fragments as sets of
// members (water fragments come in another order by design), the charges by fragment.
TEST_F(ReferenceFragmentation, SmallInputsAsTheReferenceTool) {
    struct Case {
        const char* file;
        bool sameOrder;  // the protein fragments come in the reference order
    };
    const std::vector<Case> cases = {
        {"fmo-inputs/5ala_1_hop.fixture", true}, {"fmo-inputs/5ala_2_afo.fixture", true},
        {"fmo-inputs/water_2.fixture", false},   {"fmo-inputs/water_3.fixture", false},
        {"fmo-inputs/water_4.fixture", false},   {"fmo-inputs/water_5.fixture", false},
        {"fmo-inputs/2form8wat_1.fixture", false}, {"fmo-inputs/2form8wat_2.fixture", false},
    };
    int ran = 0;
    for (const Case& c : cases) {
        const std::string path = RealOutput(c.file);
        if (path.empty()) continue;
        ++ran;
        w.log.Clear();
        Load(path);
        ASSERT_GT(w.mol.MaxAtmNum, 0) << c.file;
        panel.reset();
        Fragment();
        const ReferenceFmo ref = ReadReference(path);
        ASSERT_EQ(static_cast<size_t>(w.session.NumFrag), ref.members.size()) << c.file;
        if (c.sameOrder) {
            EXPECT_EQ(Fragments(), ref.members) << c.file;
            EXPECT_EQ(std::vector<int>(fmo.FMO_Charge.begin(), fmo.FMO_Charge.end()), ref.charges) << c.file;
        } else {
            const std::vector<Members> ours = Fragments();
            EXPECT_EQ(std::set<Members>(ours.begin(), ours.end()), std::set<Members>(ref.members.begin(), ref.members.end()))
                << c.file;
            EXPECT_EQ(std::multiset<int>(fmo.FMO_Charge.begin(), fmo.FMO_Charge.end()),
                      std::multiset<int>(ref.charges.begin(), ref.charges.end()))
                << c.file;
        }
    }
    if (ran == 0) GTEST_SKIP() << "reference inputs not found beside the project; skipped";
}

// The same inputs on the FMO 5.3 panel's rules: the same fragments and charges, and where the
// fragments keep the reference order, every fragment's INDAT fields (the references write runs
// of three or more as first and negated last, as 5.3 does).
TEST_F(ReferenceFragmentation, SmallInputsOnThe53Panel) {
    const std::pair<const char*, bool> cases[] = {
        {"fmo-inputs/5ala_1_hop.fixture", true},   {"fmo-inputs/5ala_2_afo.fixture", true},
        {"fmo-inputs/5ala_3_hop.fixture", true},   {"fmo-inputs/water_3.fixture", false},
        {"fmo-inputs/water_5.fixture", false},     {"fmo-inputs/2form8wat_2.fixture", false},
    };
    int ran = 0;
    // The 4.1 panel writes its own input of the same fragmentation.
    for (const FmoGeneration level : {FmoGeneration::Fmo53, FmoGeneration::Fmo41})
    for (const auto& [file, sameOrder] : cases) {
        const std::string path = RealOutput(file);
        if (path.empty()) continue;
        ++ran;
        Load(path);
        FmoPanelEnv env = Env();
        env.engine = &engine;
        env.version = &FmoVersionRow(level);
        panel = std::make_unique<FmoPanel>(std::move(env));
        Fragment();
        const ReferenceFmo ref = ReadReference(path);
        ASSERT_EQ(static_cast<size_t>(w.session.NumFrag), ref.members.size()) << file;
        const std::vector<Members> ours = Fragments();
        EXPECT_EQ(std::set<Members>(ours.begin(), ours.end()), std::set<Members>(ref.members.begin(), ref.members.end()))
            << file;
        EXPECT_EQ(std::multiset<int>(fmo.FMO_Charge.begin(), fmo.FMO_Charge.end()),
                  std::multiset<int>(ref.charges.begin(), ref.charges.end()))
            << file;
        if (!sameOrder) continue;
        EXPECT_EQ(ours, ref.members) << file;
        ASSERT_EQ(ref.indat.size(), fmo.FMO_Indat.size()) << file;
        for (size_t f = 0; f < ref.indat.size() && f < fmo.FMO_Indat.size(); ++f) {
            std::istringstream fields(fmo.FMO_Indat[f]);
            std::vector<std::string> got;
            for (std::string t; fields >> t;) got.push_back(t);
            EXPECT_EQ(got, ref.indat[f]) << file << " fragment " << f + 1;
        }
        // The 5.3 input of this fragmentation, in the reference's bond detachment: its $FMOBND
        // pairs are the reference's.
        const bool afo = std::string(file).find("afo") != std::string::npos;
        M().SetItemIndex("RadioGroup5", afo ? 1 : 0);
        const FmoInputText input = BuildFmoInput(*panel);
        ASSERT_TRUE(input.Ok) << file << ": " << input.Refusal;
        auto bondPairs = [](const std::vector<std::string>& lines) {
            std::set<std::pair<int, int>> pairs;
            bool on = false;
            for (const std::string& l : lines) {
                std::istringstream words(l);
                std::string first, second;
                words >> first;
                if (!on) {
                    on = first == "$FMOBND" || first == "$fmobnd";
                    continue;
                }
                if (first == "$END" || first == "$end") break;
                if (words >> second) pairs.insert({std::stoi(first), std::stoi(second)});
            }
            return pairs;
        };
        std::ifstream in(path);
        std::vector<std::string> theirs;
        for (std::string l; std::getline(in, l);) theirs.push_back(l);
        const auto refPairs = bondPairs(theirs);
        EXPECT_FALSE(refPairs.empty()) << file;
        EXPECT_EQ(bondPairs(input.Lines), refPairs) << file;
        EXPECT_EQ(input.Lines[0].rfind(level == FmoGeneration::Fmo41 ? "!*** FMO 4.1 (Gamess) INPUT"
                                                                     : "!*** FMO 5.3 (Gamess) INPUT",
                                       0),
                  0u);
    }
    if (ran == 0) GTEST_SKIP() << "reference inputs not found beside the project; skipped";
}

// The capped decapeptide with its waters, as each reference tool cut it (every residue a
// fragment, the N-terminus detached). One difference comes from bond perception: the first
// water's hydrogen lies 1.25 to 1.30 Angstrom from a protein atom (the Glu 5 carboxylate oxygen,
// or a hydrogen of it), within the default HX_Max, so the water is bonded to Glu 5 and joins its
// fragment (the reference tools kept it apart). In the files with a charged Glu 5 that bond also
// makes the carboxylate oxygen non-terminal, so the estimate gives the fragment 0 where the
// reference says -1.
TEST_F(ReferenceFragmentation, DecapeptideWithWatersAsTheReferenceInputs) {
    struct Case {
        const char* file;
        int gluCharge;  // fragment 5 with the joined water
    };
    const std::vector<Case> cases = {
        {"5awl-fmo.inp", 0},        {"5awl-addH.inp", 0},     {"5awl-addH-capped.inp", 0},
        {"5awl-appendHtest.inp", 0}, {"5awl-fctest.inp", 0},  {"5awl-fmokit.inp", 0},
        {"5awl-longfrgnam.inp", 0}, {"5awl-s.inp", 0},        {"5awl-ss.inp", 0},
    };
    int ran = 0;
    for (const Case& c : cases) {
        const std::string path = RealOutput(std::string("gamess-fmo-5.5/") + c.file);
        if (path.empty()) continue;
        ++ran;
        w.log.Clear();
        Load(path);
        panel.reset();
        Fragment(true);
        const ReferenceFmo ref = ReadReference(path);
        ASSERT_GT(ref.members.size(), 10u) << c.file;
        const std::vector<Members> ours = Fragments();
        ASSERT_EQ(ours.size() + 1, ref.members.size()) << c.file;
        // The protein fragments in the reference order, Glu 5 with the first water.
        std::vector<Members> expected(ref.members.begin(), ref.members.begin() + 10);
        expected[4].insert(expected[4].end(), ref.members[10].begin(), ref.members[10].end());
        std::sort(expected[4].begin(), expected[4].end());
        EXPECT_EQ(std::vector<Members>(ours.begin(), ours.begin() + 10), expected) << c.file;
        // The other waters, one fragment each.
        EXPECT_EQ(std::set<Members>(ours.begin() + 10, ours.end()), std::set<Members>(ref.members.begin() + 11, ref.members.end()))
            << c.file;
        std::vector<int> charges(ref.charges.begin(), ref.charges.begin() + 10);
        charges[4] = c.gluCharge;
        charges.insert(charges.end(), ref.charges.begin() + 11, ref.charges.end());
        EXPECT_EQ(std::vector<int>(fmo.FMO_Charge.begin(), fmo.FMO_Charge.end()), charges) << c.file;
        EXPECT_EQ(fmo.FMOBND_List.Count(), 9) << c.file;
    }
    if (ran == 0) GTEST_SKIP() << "reference inputs not found beside the project; skipped";
}

}  // namespace
}  // namespace vexel::test
