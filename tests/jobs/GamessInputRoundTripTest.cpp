// A saved GAMESS input loads back through "Load New GAMESS Input" with the atoms and the point
// group it was written with; real inputs loaded and written again keep their atoms.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "jobs/GamessInputSave.h"
#include "model/GamessInputReader.h"
#include "model/Tokenizer.h"
#include "tests/jobs/GamessInputWorld.h"

namespace vexel::test {
namespace {

// Drives the options window to write a GAMESS input, reads the file back, and compares atoms,
// point group and options with what was set. SaveAndLoad answers the save prompt and passes the
// path to Load, which reads into a separate model and returns plain data, so results of several
// loads can be held side by side. The last test also compares keywords in the text of the two
// files, group by group. Settings, session, model and job values are shared through the fixture,
// so the looping tests reset what they use before OpenFor and call Close before another window is
// opened.
struct LoadedBack {
    std::vector<std::string> Symbols;
    std::vector<double> X, Y, Z;  // as written in the file
    std::string Group, Naxis;
    SessionState::GamessOptionValues Options;
};

class GamessRoundTrip : public GamessInputWorld {
protected:
    void SetUp() override {
        GamessInputWorld::SetUp();
        w.settings.CurrDirGamess = TempDir();
    }
    // Save As under the name, then the file through the input reader into a model of its own.
    LoadedBack SaveAndLoad(const std::string& name) {
        const std::string path = TempDir() + "/" + name;
        w.prompts.AnswerSave(path);
        // The loops save under one name in each pass, so from the second pass on the file is
        // already there. The Yes is queued only then, so that no unused answer is left for a later
        // prompt.
        if (FileExists(path)) w.prompts.AnswerYes();
        // This is EXPECT because the ASSERT macros return without a value, which a function with a
        // result cannot do. After a failed save, Load therefore still runs on the path.
        EXPECT_TRUE(SaveAsGamessInput(*f));
        return Load(path);
    }
    // Symbols come from the loaded model, but coordinates come from the tokens that the load
    // leaves in the session, so the tests see the numbers of the file. The world is local to the
    // call; only the copied values leave it.
    static LoadedBack Load(const std::string& path) {
        ModelWorld back;
        back.mol.CurrentFileName = path;
        ModelContext ctx = back.Context();
        LoadGamessInput(ctx);
        LoadedBack r;
        const TStringList& t = back.session.FmoXyzTokens;
        EXPECT_EQ(back.mol.MaxAtmNum, t.Count() / 5) << path;
        // Five tokens describe an atom, with x, y and z at offsets 2 to 4, and i / 5 is the atom's
        // index. The bound skips an incomplete tail: with 17 tokens the last start is 10, since 15
        // + 4 is not below 17.
        for (int i = 0; i + 4 < t.Count(); i += 5) {
            // The count check above does not stop the function, so at() is used: a model with
            // fewer atoms than the tokens describe gives an exception, not a read past the end.
            r.Symbols.push_back(back.mol.AtomSymbol.at(static_cast<size_t>(i / 5)));
            r.X.push_back(StrToFloat(t[i + 2]));
            r.Y.push_back(StrToFloat(t[i + 3]));
            r.Z.push_back(StrToFloat(t[i + 4]));
        }
        r.Group = back.session.InputPointGroup;
        r.Naxis = back.session.InputNaxis;
        r.Options = back.session.GamessInputOptions;
        return r;
    }
    // The model's atoms other than dummies, as the writer writes them.
    void ExpectModelAtoms(const LoadedBack& r, double tolerance) {
        // k is the position in the file and i the position in the model; they part at the first
        // dummy. With C, Du, H, the hydrogen is i = 2 but k = 1.
        size_t k = 0;
        for (int32_t i = 0; i < w.mol.MaxAtmNum; ++i) {
            const auto a = static_cast<size_t>(i);
            if (w.mol.AtomSymbol[a] == "Du") continue;
            // Keeps the indexing below in range when the file has too few atoms. It returns from
            // this helper only; the calling test goes on.
            ASSERT_LT(k, r.Symbols.size());
            EXPECT_EQ(r.Symbols[k], w.mol.AtomSymbol[a]) << "atom " << i + 1;
            // The expected position is the input's own coordinates if the model holds them, else
            // the Atom coordinates. One flag settles all three axes.
            const double x = w.mol.HasInputCoords ? w.mol.InputX[a] : w.mol.AtomX[a];
            const double y = w.mol.HasInputCoords ? w.mol.InputY[a] : w.mol.AtomY[a];
            const double z = w.mol.HasInputCoords ? w.mol.InputZ[a] : w.mol.AtomZ[a];
            EXPECT_NEAR(r.X[k], x, tolerance) << "atom " << i + 1;
            EXPECT_NEAR(r.Y[k], y, tolerance) << "atom " << i + 1;
            EXPECT_NEAR(r.Z[k], z, tolerance) << "atom " << i + 1;
            ++k;
        }
        // The loop ends with the model's atoms, so extra atoms in the file show up only here.
        EXPECT_EQ(k, r.Symbols.size());
    }
    // The release comes last because Button2Click still takes *f.
    void Close() {
        Button2Click(*f);
        ReleaseGamessOptions(jobs);
    }
};

TEST_F(GamessRoundTrip, SavedInputsLoadBackWithTheirAtomsAndPointGroup) {
    struct Case {
        const char* Name;
        bool Firefly;
        // Called after the per-case reset and OpenFor, so the session and job values that some
        // cases set here, besides the controls, are not wiped before the save.
        std::function<void(ControlModel&)> Set;
        const char* Group;
        const char* Naxis;
        const char* Scftyp;
        const char* Runtyp;
        const char* Gbasis;
    };
    // Picks the entry from the list if it is there and otherwise sets the text directly, so a case
    // need not know which kind of box it is dealing with.
    const auto select = [](ControlModel& m, const char* name, const char* text) {
        if (!m.SelectItem(name, text)) m.SetText(name, text);
    };
    const std::vector<Case> cases = {
        {"the water example", true, [](ControlModel&) {}, "C1", "0", "RHF", "OPTIMIZE", "N31"},
        {"PM3 energy", false,
         [&](ControlModel& m) {
             select(m, "ComboBox8", "PM3");
             select(m, "ComboBox4", "ENERGY");
         },
         "C1", "0", "RHF", "ENERGY", "PM3"},
        {"a UHF cation with AM1", true,
         [&](ControlModel& m) {
             // Water has 10 electrons, so charge 1 leaves 9. An odd number needs an even
             // multiplicity, and 2 is the lowest.
             select(m, "ComboBox1", "1");
             select(m, "ComboBox2", "2");
             select(m, "ComboBox3", "UHF");
             select(m, "ComboBox8", "AM1");
         },
         "C1", "0", "UHF", "OPTIMIZE", "AM1"},
        {"B3LYP Hessian with STO-3G", false,
         [&](ControlModel& m) {
             select(m, "ComboBox18", "B3LYP");
             select(m, "ComboBox4", "HESSIAN");
             select(m, "ComboBox8", "STO");
             select(m, "ComboBox9", "3");
         },
         "C1", "0", "RHF", "HESSIAN", "STO"},
        {"SBKJC with MP2", true,
         [&](ControlModel& m) {
             select(m, "ComboBox8", "SBKJC");
             m.SetChecked("CheckBox10", true);
         },
         "C1", "0", "RHF", "OPTIMIZE", "SBKJC"},
        {"DZV with TDDFT", false,
         [&](ControlModel& m) {
             select(m, "ComboBox8", "DZV");
             select(m, "ComboBox18", "B3LYP");
             m.SetChecked("CheckBox9", true);
         },
         "C1", "0", "RHF", "OPTIMIZE", "DZV"},
        {"group CS", true, [&](ControlModel& m) { select(m, "ComboBox27", "CS"); }, "CS", "0", "RHF",
         "OPTIMIZE", "N31"},
        {"group CNV 2", false,
         [&](ControlModel& m) {
             // CNV with axis order 2 is C2v. Name and order come back as two values, so both are
             // checked; groups without an order, such as CS, read back with 0.
             select(m, "ComboBox27", "CNV");
             select(m, "ComboBox28", "2");
         },
         "CNV", "2", "RHF", "OPTIMIZE", "N31"},
        {"group DNH 4, solvent and Boys orbitals", true,
         [&](ControlModel& m) {
             select(m, "ComboBox27", "DNH");
             select(m, "ComboBox28", "4");
             select(m, "ComboBox32", "H2O");
             select(m, "ComboBox13", "BOYS");
         },
         "DNH", "4", "RHF", "OPTIMIZE", "N31"},
        {"frozen atoms and an orbital run", true,
         [&](ControlModel& m) {
             // Neither the frozen atoms nor the orbital choice is compared on return. The case
             // checks that atoms and options still read correctly with these settings in use.
             m.SetChecked("CheckBox6", true);
             m.SetItems("Memo1", {"1", "3"});
             m.SetChecked("CheckBox8", true);
             m.SetText("ComboBox29", "1");
         },
         "C1", "0", "RHF", "OPTIMIZE", "N31"},
        {"an IRC from a Hessian read", false,
         [&](ControlModel& m) {
             // The group's text and its ready flag are set together. A few lines are enough,
             // because the case compares atoms and options and not the Hessian's numbers.
             w.session.HessGroup = TStringList{" $HESS", "ENERGY IS -76.0", " 1 1 1.0E+00", " $END"};
             w.session.HessGroupReady = true;
             select(m, "ComboBox4", "IRC");
             select(m, "ComboBox22", "READ");
         },
         "C1", "0", "RHF", "IRC", "N31"},
        {"orbitals read from a $VEC group", true,
         [&](ControlModel& m) {
             w.session.VecGroup = TStringList{" $VEC", " 1  1 1.0E+00", " $END"};
             w.session.VecGroupReady = true;
             jobs.VecNorb = "1";
             select(m, "ComboBox14", "MOREAD");
         },
         "C1", "0", "RHF", "OPTIMIZE", "N31"},
        {"MCSCF with GUGA", true,
         [&](ControlModel& m) {
             select(m, "ComboBox3", "MCSCF");
             jobs.Mcscf.McscfCistep = "GUGA";
             jobs.Mcscf.McscfConverger = "SOSCF";
             // GUGA needs a state weight: with an empty WstateList, MakeGamessInput refuses the
             // input.
             jobs.Mcscf.WstateList = TStringList{"1.0"};
         },
         "C1", "0", "MCSCF", "OPTIMIZE", "N31"},
        {"DFTB", false,
         [&](ControlModel& m) {
             if (m.ItemCount("ComboBox35") > 1) m.SetItemIndex("ComboBox35", 1);
         },
         "C1", "0", "RHF", "OPTIMIZE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExampleSettings();
        ExampleWater();
        // Session and MCSCF values are made new for each case; otherwise a $HESS or $VEC group or
        // the state weights of one case would still be there for the next.
        w.session = SessionState{};
        jobs.Mcscf = McscfValues{};
        ControlModel& m = OpenFor(c.Firefly);
        c.Set(m);
        const LoadedBack r = SaveAndLoad("trip.inp");
        // This tolerance lets through coordinates rounded to three decimals: 0.9578 may come back
        // as 0.958, which is 0.0002 off.
        ExpectModelAtoms(r, 5e-4);
        EXPECT_EQ(r.Group, c.Group);
        EXPECT_EQ(r.Naxis, c.Naxis);
        EXPECT_EQ(r.Options.scftyp, c.Scftyp);
        EXPECT_EQ(r.Options.runtyp, c.Runtyp);
        EXPECT_EQ(r.Options.gbasis, *c.Gbasis ? std::string(c.Gbasis) : "DFTB");
        // Charge and multiplicity are compared with the window itself, so the cases need not list
        // them. This has to happen before Close, while m still refers to an open window.
        EXPECT_EQ(r.Options.icharg, m.Text("ComboBox1"));
        EXPECT_EQ(r.Options.mult, m.Text("ComboBox2"));
        Close();
    }
}

TEST_F(GamessRoundTrip, ExactCoordinatesAndDummyAtoms) {
    Model({{"C", 0, 0, 0}, {"Du", 1, 0, 0}, {"H", 0, 1.089, 0}});
    w.mol.HasInputCoords = true;
    // The arrays are indexed like the atoms, dummy included, so each needs three entries. They
    // differ from the Atom coordinates on purpose: carbon has z = -1.25 here and 0 in the model,
    // so writing the wrong set fails.
    w.mol.InputX = {0.0000000001, 1, -0.0000000004};
    w.mol.InputY = {0.1234567891, 0, 1.0890000000};
    w.mol.InputZ = {-1.25, 0, 2.5};
    OpenFor(true);
    // The tolerance is finer than the tenth decimal, so all ten must survive: 0.0000000001 cut to
    // nine decimals would read back as 0, which is 1e-10 off.
    ExpectModelAtoms(SaveAndLoad("exact.inp"), 1e-12);
}

// The real inputs: loaded, written by the options window, loaded back.
TEST_F(GamessRoundTrip, RealInputsKeepTheirAtomsWhenWrittenAgain) {
    for (const char* name : {"gamess-us-2017/dvb_sp.inp", "gamess-us-2017/dvb_gopt_a.inp",
                             "gamess-us-2017/MoOCl4-sp.inp", "firefly-8.0/dvb_sp.inp"}) {
        SCOPED_TRACE(name);
        const std::string real = RealOutput(name);
        // The skip returns from the whole test, so the names after a missing file are not tried
        // either.
        if (real.empty()) GTEST_SKIP() << "real input " << name << " not found beside the project; skipped";
        w.session = SessionState{};
        w.mol = Molecule{};
        w.mol.CurrentFileName = real;
        ModelContext ctx = w.Context();
        LoadGamessInput(ctx);
        // Carries the options that loading put in the session over to the settings. It has to come
        // before OpenFor, so that the window starts from them.
        ApplyGamessInputOptions(w.session, w.settings);
        ASSERT_GT(w.mol.MaxAtmNum, 0) << w.log.Text();
        // The same file is read a second time into a world of its own. This gives the values to
        // compare with, while w holds the model that will be written.
        const LoadedBack original = Load(real);
        // rfind with position 0 tests for a prefix, so only the "firefly-8.0/" name opens the
        // window in Firefly mode.
        OpenFor(std::string(name).rfind("firefly", 0) == 0);
        const LoadedBack once = SaveAndLoad("again.inp");
        EXPECT_EQ(once.Symbols, original.Symbols);
        ASSERT_EQ(once.X.size(), original.X.size());
        for (size_t i = 0; i < once.X.size(); ++i) {
            EXPECT_NEAR(once.X[i], original.X[i], 1e-9);
            EXPECT_NEAR(once.Y[i], original.Y[i], 1e-9);
            EXPECT_NEAR(once.Z[i], original.Z[i], 1e-9);
        }
        // The options read from the input are those written again.
        EXPECT_TRUE(SameText(once.Options.scftyp, original.Options.scftyp));
        EXPECT_TRUE(SameText(once.Options.runtyp, original.Options.runtyp));
        EXPECT_EQ(once.Options.icharg, original.Options.icharg);
        // What the window wrote is a fixed point: written and read again, it stays.
        // The basis and the DFT functional the input names are written again.
        const std::string first = ReadFileBytes(TempDir() + "/again.inp");
        // Two of the four names pass, dvb_sp and dvb_gopt_a of the GAMESS (US) folder. The line
        // end in the searched text matters: B3LYP1 would not match.
        if (std::string(name).find("dvb_") != std::string::npos && std::string(name).rfind("gamess", 0) == 0) {
            EXPECT_NE(first.find(" $BASIS GBASIS=STO NGAUSS=3\n"), std::string::npos);
            EXPECT_NE(first.find(" DFTTYP=B3LYP\n"), std::string::npos);
        }
        Close();
        // The window's own output now becomes the input and goes through the same load, apply and
        // open steps as the real file did.
        w.mol.CurrentFileName = TempDir() + "/again.inp";
        ModelContext again = w.Context();
        LoadGamessInput(again);
        ApplyGamessInputOptions(w.session, w.settings);
        OpenFor(std::string(name).rfind("firefly", 0) == 0);
        const LoadedBack twice = SaveAndLoad("twice.inp");
        EXPECT_EQ(twice.Symbols, once.Symbols);
        EXPECT_EQ(twice.Group, once.Group);
        EXPECT_EQ(twice.Naxis, once.Naxis);
        // Compared exactly, unlike the first trip with its 1e-9: the first write may round a
        // coordinate, but a number already in the written form must come back unchanged.
        EXPECT_EQ(twice.X, once.X);
        Close();
    }
}

// The KEY=VALUE pairs of a group, in capitals, from its header line to its $END.
std::map<std::string, std::string> Keywords(const TStringList& lines, const std::string& group) {
    std::map<std::string, std::string> pairs;
    bool in = false;
    for (const std::string& line : lines) {
        const std::string upper = UpperCase(line);
        // The group name must begin the line, apart from blanks. The header line itself is scanned
        // too, since keywords may follow the name, as in " $BASIS GBASIS=STO NGAUSS=3".
        if (!in && Trim(upper).rfind(group, 0) == 0) in = true;
        if (!in) continue;
        TStringList tokens;
        Tokenizer(upper, tokens);
        for (const std::string& t : tokens) {
            // Splits at the first '=' and ignores tokens without one or with nothing before it. A
            // key given twice in the group keeps its last value.
            const size_t eq = t.find('=');
            if (eq != std::string::npos && eq > 0) pairs[t.substr(0, eq)] = t.substr(eq + 1);
        }
        // Tested after the tokens are taken, so keywords on the same line as $END still count.
        // Only the first group of that name is read.
        if (upper.find("$END") != std::string::npos) break;
    }
    return pairs;
}

// Real inputs set up again in the window: the keywords the window offers read as in the real input.
TEST_F(GamessRoundTrip, RealInputsReadAsTheirSourceToGamess) {
    struct Case {
        const char* File;
        std::function<void(ControlModel&)> Match;  // the options the reader does not carry
        std::vector<std::string> Groups;
        bool Firefly = false;
    };
    const std::vector<Case> cases = {
        // Its keywords are in lower case, which the window's lists do not hold: chosen as the user would.
        {"gamess-us-2017/water_mp2.inp",
         [](ControlModel& m) {
             m.SelectItem("ComboBox3", "RHF");
             m.SelectItem("ComboBox4", "ENERGY");
             m.SelectItem("ComboBox8", "STO");
             m.SelectItem("ComboBox9", "3");
             m.SetChecked("CheckBox10", true);
         },
         {"$CONTRL", "$BASIS"}},
        {"gamess-us-2017/dvb_un_sp.inp", [](ControlModel&) {}, {"$CONTRL", "$BASIS", "$GUESS"}},
        {"gamess-us-2017/dvb_td.inp",
         [](ControlModel& m) {
             m.SetChecked("CheckBox9", true);
             m.SetText("Edit8", "10");
         },
         {"$CONTRL", "$BASIS", "$TDDFT"}},
        {"gamess-us-2017/nh3_ts_ir.inp", [](ControlModel&) {}, {"$CONTRL", "$BASIS"}},
        {"gamess-us-2017/dvb_sp.inp", [](ControlModel&) {}, {"$CONTRL", "$BASIS", "$GUESS"}},
        // Firefly's inputs of the same jobs put DFTTYP in a $DFT group, which Firefly 8 does not read
        // it from (their outputs echo DFTTYP=NONE); the groups it reads are compared.
        {"firefly-8.0/dvb_sp.inp", [](ControlModel&) {}, {"$CONTRL", "$BASIS", "$GUESS"}, true},
        {"firefly-8.0/dvb_un_sp.inp", [](ControlModel&) {}, {"$CONTRL", "$BASIS", "$GUESS"}, true},
        // The Firefly list names the variants of B3LYP (B3LYP1, B3LYP5), not the bare name: the user
        // picks one, so DFTTYP is compared as a keyword but not by its value.
        {"firefly-8.0/dvb_td.inp",
         [](ControlModel& m) {
             m.SelectItem("ComboBox18", "B3LYP1");
             m.SetChecked("CheckBox9", true);
             m.SetText("Edit8", "5");
         },
         {"$CONTRL", "$BASIS", "$TDDFT"}, true},
    };
    // Keywords of the real input that say how it is set up to be read, not what the job is.
    const std::set<std::string> layout = {"COORD", "UNITS", "NPRINT", "AIMPAC", "MWORDS", "TIMLIM", "MP2PRP"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string real = RealOutput(c.File);
        if (real.empty()) GTEST_SKIP() << "real input " << c.File << " not found beside the project; skipped";
        // Options applied from one input are written into the settings, so these start afresh each
        // time; an input that does not name an option would otherwise inherit it from the one
        // before.
        ExampleSettings();
        w.session = SessionState{};
        w.mol = Molecule{};
        w.mol.CurrentFileName = real;
        ModelContext ctx = w.Context();
        LoadGamessInput(ctx);
        ApplyGamessInputOptions(w.session, w.settings);
        ASSERT_GT(w.mol.MaxAtmNum, 0);
        ControlModel& m = OpenFor(c.Firefly);
        c.Match(m);
        const LoadedBack back = SaveAndLoad("same.inp");
        TStringList original, ours;
        // The two files are compared as text, because the reader does not carry some of the
        // options that Match sets.
        original.LoadFromFile(real);
        ours.LoadFromFile(TempDir() + "/same.inp");
        for (const std::string& group : c.Groups) {
            SCOPED_TRACE(group);
            const auto want = Keywords(original, group), have = Keywords(ours, group);
            // Goes over the real input's keywords only, so keywords that the window writes in
            // addition are no failure.
            for (const auto& [key, value] : want) {
                if (layout.count(key)) continue;
                const auto it = have.find(key);
                ASSERT_NE(it, have.end()) << key;
                // Placed after the ASSERT, so the keyword must still be present, and that ASSERT
                // also keeps it->second from being used at the end of the map.
                if (c.Firefly && key == "DFTTYP") continue;
                EXPECT_EQ(it->second, value) << key;
            }
        }
        // $DATA: the same nuclei at the same places.
        const LoadedBack first = Load(real);
        EXPECT_EQ(back.Symbols, first.Symbols);
        // Both sides are parsed numbers, so 1.50 and 1.5 count as equal, but any difference in
        // value fails.
        EXPECT_EQ(back.X, first.X);
        EXPECT_EQ(back.Y, first.Y);
        EXPECT_EQ(back.Z, first.Z);
        Close();
    }
}

}  // namespace
}  // namespace vexel::test
