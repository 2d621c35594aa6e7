// The definition, non-bonded point and residue sequence files on real proteins, through the
// panel's buttons only: crambin from its reference FMO input, saved, reset and loaded again
// (twice), with a non-bonded point beside it; an .rsq naming the fragments; il2 with names of
// more than ten characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "fmo/FmoCommands.h"
#include "fmo/ManualFractioningPoints.h"
#include "fmo/ResidueSequenceFile.h"
#include "model/GamessInputReader.h"
#include "model/PdbLoader.h"
#include "platform/FileIO.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;
using Pair = std::pair<int32_t, int32_t>;

// The cut bonds (BDA, BAA) and the fragment charges of a reference FMO input.
struct ReferenceInput {
    std::set<Pair> bonds;
    std::vector<int32_t> charges;
};

ReferenceInput ReadReferenceInput(const std::string& path) {
    ReferenceInput r;
    std::ifstream in(path);
    std::string line;
    bool inBonds = false, inCharges = false;
    while (std::getline(in, line)) {
        const std::string lower = LowerCase(line);
        if (lower.find("$fmobnd") != std::string::npos) {
            inBonds = true;
            continue;
        }
        if (lower.find("$end") != std::string::npos) inBonds = false;
        if (inBonds) {
            std::istringstream f(line);
            int32_t bda = 0, baa = 0;
            if (f >> bda >> baa) r.bonds.insert({-bda, baa});
            continue;
        }
        if (lower.find("icharg(1)=") != std::string::npos) {
            inCharges = true;
            line = line.substr(line.find('=') + 1);
        } else if (inCharges && lower.find('=') != std::string::npos) {
            inCharges = false;
        }
        if (inCharges) {
            std::replace(line.begin(), line.end(), ',', ' ');
            std::istringstream f(line);
            for (int32_t c; f >> c;) r.charges.push_back(c);
        }
    }
    return r;
}

std::vector<std::string> SortedLines(const std::string& text) {
    TStringList l;
    l.SetText(text);
    std::vector<std::string> v = l.Lines();
    std::sort(v.begin(), v.end());
    return v;
}

class FragmentFilesRoad : public FmoWorld {
protected:
    FmoWindows windows;
    FmoPanel* p = nullptr;

    // The panel the menu command opened.
    ControlModel& M() { return p->Controls; }
    void Click(const char* button) { M().UserClick(button); }

    void Open() {
        FmoPanelEnv env = Env();
        env.picks = &picks;
        env.ShowFragments = [] {};
        ModelContext ctx = w.Context();
        p = FMOInput1Click(ctx, windows, std::move(env));
        ASSERT_NE(p, nullptr);
    }
    void LoadCrambinInput(const std::string& path) {
        w.mol = Molecule{};
        w.mol.CurrentFileName = path;
        ModelContext ctx = w.Context();
        LoadGamessInput(ctx);
        ASSERT_EQ(w.mol.MaxAtmNum, 643);
        Open();
    }
    void LoadPdbWithoutTer(const std::string& path) {
        std::ifstream in(path);
        std::string line, text;
        while (std::getline(in, line))
            if (line.rfind("TER", 0) != 0) text += line + "\n";
        w.mol = Molecule{};
        std::ofstream("model.pdb") << text;
        w.mol.CurrentFileName = "model.pdb";
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        Open();
    }
    // Reset, the peptide cut (detached at the N-terminus, at this fragment size), the run.
    void Fragment(int sizeIndex = 0) {
        Click("Button7");
        M().UserSetChecked("CheckBox7", true);
        M().SetItemIndex("RadioGroup2", sizeIndex);
        Click("Button4");
        ASSERT_TRUE(M().Enabled("Button3"));
        Click("Button3");
    }
    std::string Save(const char* button, const std::string& name) {
        const std::string path = (fs::current_path() / name).string();
        w.prompts.AnswerSave(path);
        if (fs::exists(path)) w.prompts.AnswerYes();
        Click(button);
        return ReadFileBytes(path);
    }
    void Load(const char* button, const std::string& name) {
        w.prompts.AnswerOpen((fs::current_path() / name).string());
        Click(button);
    }
    std::string Mark(int32_t s) const { return w.mol.FP_Mark[static_cast<size_t>(s - 1)]; }
};

// Rows of ten "%5d" fields.
std::string Rows(const std::vector<int32_t>& v) {
    std::string t;
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string f = std::to_string(v[i]);
        t += std::string(5 - f.size(), ' ') + f;
        if (i % 10 == 9 || i + 1 == v.size()) t += "\r\n";
    }
    return t;
}

TEST_F(FragmentFilesRoad, CrambinDefinitionAndNonBondedPointRoundTrip) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    const ReferenceInput ref = ReadReferenceInput(path);
    ASSERT_EQ(ref.bonds.size(), 45u);
    ASSERT_EQ(ref.charges.size(), 43u);
    LoadCrambinInput(path);
    Fragment();
    ASSERT_EQ(w.session.NumFrag, 43);
    const auto frags = w.mol.FMO_Frag;
    const auto names = fmo.FMO_FragName;
    const TStringList bonds = fmo.FMOBND_List;
    EXPECT_EQ(fmo.FMO_Charge, ref.charges);

    // A non-bonded point between the first and the last unmarked carbon (expert mode: the
    // neighbour test would refuse most atoms of a cut protein).
    int32_t a = 0, b = 0;
    for (int32_t s = 1; s <= w.mol.MaxAtmNum; ++s)
        if (w.mol.AtomSymbol[static_cast<size_t>(s - 1)] == "C" && Mark(s).empty()) (a == 0 ? a : b) = s;
    ASSERT_TRUE(a > 0 && b > a);
    M().UserSetChecked("CheckBox10", true);
    M().UserSetText("Edit3", std::to_string(a));
    M().UserSetText("Edit4", std::to_string(b));
    ASSERT_TRUE(M().Enabled("Button16"));
    Click("Button16");
    const std::string point = FmoBondLine(a, b);
    ASSERT_EQ(p->Work.NonBondedFPList, TStringList{point});
    ASSERT_EQ(fmo.FMOBND_List.Count(), 46);

    // The definition file, byte for byte: the bonded pairs as the run wrote them (the reference
    // input's bonds), the reference charges, one subsystem and layer, nothing active.
    const std::string def = Save("Button6", "1crn.def");
    std::string expected =
        "FMO fragment definition file for FMO 5.2 or later created by Vexel 27.6.1.64\r\n"
        "----+----+----+----+----+----+----+----+----+----+\r\n"
        "[Bond Fractioning Point] : format 2I10\r\n";
    std::set<Pair> written;
    for (const std::string& l : bonds) {
        ASSERT_EQ(l.size(), 20u);
        written.insert({std::stoi(l.substr(0, 10)), std::stoi(l.substr(10))});
        expected += l + "\r\n";
    }
    EXPECT_EQ(written, ref.bonds);
    expected +=
        "\r\n[Fragment Charge] : format 10I5\r\n"
        "    0    0    0    0    0    0    0    0    0    1\r\n"
        "    0    0    0    0    0    0    1    0    0    0\r\n"
        "    0    0    0    0    0    0    0    0    0    0\r\n"
        "    0    0    0    0    0    0    0    0    0    0\r\n"
        "    0    0   -1\r\n"
        "\r\n[Fragment Subsystem] : format 10I5\r\n" +
        Rows(std::vector<int32_t>(43, 1)) +
        "\r\n[Fragment Name] : format 5(2X, A8) : Up to 8 characters long name is allowed.\r\n";
    ASSERT_EQ(names.size(), 43u);
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_LE(names[i].size(), 10u);
        expected += std::string(10 - names[i].size(), ' ') + names[i];
        if (i % 5 == 4 || i + 1 == names.size()) expected += "\r\n";
    }
    expected += "\r\n[Fragment Layer] : format 10I5\r\n" + Rows(std::vector<int32_t>(43, 1)) +
                "\r\n[Active Fragment] : format 10I5\r\n" + Rows(std::vector<int32_t>(43, 0)) +
                "\r\n[Active Atom] : format 10I5\r\n\r\n\r\n[End of Definition]\r\n";
    EXPECT_EQ(def, expected);
    EXPECT_EQ(names[0], "Thr-1");
    EXPECT_EQ(names[2], "Cys-3-Cys");

    const std::string nbf = Save("Button19", "1crn.nbf");
    EXPECT_EQ(nbf, "FMO Non-Bonded Fragment Definition file created by Vexel 27.6.1.64\r\n"
                   "----+----+----+----+----+----+----+----+----+----+\r\n"
                   "[Non-Bonded Fractioning Point] : format 2I10\r\n" +
                       point + "\r\n\r\n[End of Definition]\r\n");

    // Reset: every mark and pair is gone. The definition loaded twice marks each pair once.
    M().UserSetChecked("CheckBox10", false);
    Click("Button7");
    EXPECT_EQ(std::count(w.mol.FP_Mark.begin(), w.mol.FP_Mark.end(), "A"), 0);
    EXPECT_TRUE(p->Work.Paired1.Empty());
    EXPECT_TRUE(p->Work.NonBondedFPList.Empty());
    Load("Button5", "1crn.def");
    Load("Button5", "1crn.def");
    EXPECT_EQ(p->Work.Paired1.Count(), 45);
    EXPECT_EQ(std::count(w.mol.FP_Mark.begin(), w.mol.FP_Mark.end(), "A"), 45);
    EXPECT_EQ(fmo.preFMO_FragName, names);
    ASSERT_TRUE(M().Enabled("Button3"));
    Click("Button3");
    ASSERT_EQ(w.session.NumFrag, 43);
    EXPECT_EQ(w.mol.FMO_Frag, frags);
    EXPECT_EQ(fmo.FMO_Charge, ref.charges);
    EXPECT_EQ(fmo.FMO_FragName, names);
    ASSERT_EQ(fmo.FMOBND_List.Count(), 45);
    EXPECT_EQ(std::set<std::string>(fmo.FMOBND_List.begin(), fmo.FMOBND_List.end()).size(), 45u);

    // The non-bonded point file loaded twice: one row, one more $FMOBND line, its marks.
    ASSERT_TRUE(M().Enabled("Button18"));
    Load("Button18", "1crn.nbf");
    Load("Button18", "1crn.nbf");
    EXPECT_EQ(p->Work.NonBondedFPList, TStringList{point});
    EXPECT_EQ(fmo.FMOBND_List.Count(), 46);
    EXPECT_EQ(fmo.FMOBND_List[45], point);
    EXPECT_EQ(Mark(a), "A");
    EXPECT_EQ(Mark(b), "B");
    EXPECT_EQ(p->Work.Paired1.Count(), 46);
    EXPECT_FALSE(M().Enabled("Button3"));
    EXPECT_EQ(Save("Button19", "again.nbf"), nbf);
    // Saved again, the definition holds the same lines (the pair rows in the order of this run).
    const std::string again = Save("Button6", "again.def");
    EXPECT_EQ(again.size(), def.size());
    EXPECT_EQ(SortedLines(again), SortedLines(def));
    EXPECT_TRUE(Messages().empty());
}

// An .rsq of one residue per fragment, written in (I5,A5,I5) with CR LF line ends: the run
// names each fragment after the residue whose key atom it holds.
TEST_F(FragmentFilesRoad, CrambinResidueSequenceFileNamesTheFragments) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    LoadCrambinInput(path);
    Fragment();
    ASSERT_EQ(w.session.NumFrag, 43);
    std::ofstream rsq("1crn.rsq", std::ios::binary);
    std::vector<std::string> expected;
    for (int f = 0; f < 43; ++f) {
        const std::string name = f % 2 ? "Odd" : "Even";
        rsq << ResidueSequenceLine(std::to_string(101 + f), name, std::to_string(w.mol.FMO_Frag[static_cast<size_t>(f)][0]))
            << "\r\n";
        expected.push_back(name + "-" + std::to_string(101 + f));
    }
    rsq.close();
    Click("Button7");
    Load("Button20", "1crn.rsq");
    EXPECT_EQ(M().Text("Label31"), "1crn.rsq");
    EXPECT_TRUE(p->Work.RsqLoaded);
    M().UserSetChecked("CheckBox7", true);
    Click("Button4");
    Click("Button3");
    ASSERT_EQ(w.session.NumFrag, 43);
    EXPECT_EQ(fmo.FMO_FragName, expected);
    // The model's per-atom residue tables are not the file's.
    EXPECT_EQ(w.mol.PDB_ResName.size(), 643u);
    EXPECT_TRUE(Messages().empty());
    // A line of another length (a trailing blank): the format message and a reset.
    std::ofstream("bad.rsq", std::ios::binary) << "  101  Ala    5\r\n  102  Gly    6 \r\n";
    Load("Button20", "bad.rsq");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], kRsqFormatMessage);
    EXPECT_FALSE(p->Work.RsqLoaded);
    EXPECT_EQ(M().Text("Label31"), "none");
}

// il2 without its TER line at two residues per fragment: names such as "Xxx-100-Yyy" of more
// than ten characters are saved whole, read back by the load and given again by the next run.
TEST_F(FragmentFilesRoad, Il2LongNamesSurviveTheButtons) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/il2.pdb");
    LoadPdbWithoutTer(path);
    Fragment(1);
    ASSERT_GT(w.session.NumFrag, 0);
    const auto names = fmo.FMO_FragName;
    const auto frags = w.mol.FMO_Frag;
    const size_t longNames =
        static_cast<size_t>(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.size() > 10; }));
    EXPECT_GT(longNames, 0u);
    Save("Button6", "il2.def");
    Click("Button7");
    Load("Button5", "il2.def");
    EXPECT_TRUE(Messages().empty());  // no count disagreement between charges, names and layers
    EXPECT_EQ(fmo.preFMO_FragName, names);
    Click("Button3");
    EXPECT_EQ(w.mol.FMO_Frag, frags);
    EXPECT_EQ(fmo.FMO_FragName, names);
}

}  // namespace
}  // namespace vexel::test
