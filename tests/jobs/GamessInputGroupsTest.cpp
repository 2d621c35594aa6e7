// The groups of the GAMESS input one by one: $CONTRL to $SCF, the basis, guess, density and
// excited-state groups, the MCSCF, MRMP2 and SIMOMM groups, $DATA, $HESS and $VEC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/GamessInputBasis.h"
#include "jobs/GamessInputControl.h"
#include "jobs/GamessInputData.h"
#include "jobs/GamessInputMcscf.h"
#include "tests/jobs/GamessInputWorld.h"
#include "tests/support/ControlCharacterNames.h"

namespace vexel::test {
namespace {

using Lines = std::vector<std::string>;

// The values of the water example, changed per case, and the groups built from them.
class GamessGroups : public GamessInputWorld {
protected:
    // The base set-up and the water model come first because V reads its values from the form
    // opened on them. A test therefore starts with the Firefly values of water unless it calls
    // V(false).
    void SetUp() override {
        GamessInputWorld::SetUp();
        ExampleWater();
        V(true);
    }
    // Opens the options form for the chosen dialect, copies its controls into v and then presses
    // Button2 and releases the options. The copy replaces v as a whole, so a test has to make its
    // own changes after calling V, not before. Settings, jobs and session values that a test
    // assigned directly are not restored here.
    GamessInputValues& V(bool firefly) {
        OpenFor(firefly);
        v = TakeGamessInputValues(f->Controls, firefly);
        Button2Click(*f);
        ReleaseGamessOptions(jobs);
        return v;
    }
    // Built anew for each use, so changes a test has just made to the molecule, settings, session
    // or jobs reach the next builder call.
    GamessInputSources Src(GamessWriteMode mode = GamessWriteMode::Run) {
        return GamessInputSources{w.mol, w.settings, w.session, jobs, whole, w.session.IfreezList, mode, w.log,
                                  w.prompts};
    }
    // Runs one or more group writers on an empty list and returns what they wrote. The writers
    // share one list, so a lambda that calls several of them also checks their order.
    template <class Add>
    Lines Built(Add add, GamessWriteMode mode = GamessWriteMode::Run) {
        TStringList out;
        GamessInputSources src = Src(mode);
        add(src, out);
        return out.Lines();
    }
    // Runs the check before the builder and expects an empty message from it. The expectation does
    // not stop the test, so the input is built and returned even when the check objects.
    Lines All(GamessWriteMode mode = GamessWriteMode::Run) {
        GamessInputSources src = Src(mode);
        EXPECT_EQ(CheckGamessInputValues(v, src), "");
        return BuildGamessInput(v, src).Lines();
    }
    // Searching backwards from position 0 can match only at the start of a line, which makes this
    // a prefix test. Where the prefix includes " $END", it also proves that no further keyword
    // stands before the end of the group.
    static bool Has(const Lines& lines, const std::string& prefix) {
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }

    GamessInputValues v;
    // Passed on in each Src() and filled by no test here.
    TStringList whole;
};

// ---- $CONTRL to $SCF ----

TEST_F(GamessGroups, ContrlLinesFollowTheOptions) {
    // Change is a plain function pointer, so the lambdas can capture nothing and receive the
    // values, the molecule and the job state as arguments.
    struct Case {
        const char* Name;
        bool Firefly;
        void (*Change)(GamessInputValues&, Molecule&, GamessJobState&);
        Lines Expected;
    };
    const std::vector<Case> cases = {
        {"DFTTYP with an ab initio basis, TDDFT and MP2 for Firefly, then the ECP", true,
         [](GamessInputValues& v, Molecule&, GamessJobState&) {
             // The third line collects the optional keywords in a fixed order: DFTTYP, CITYP,
             // MPLEVL, then ECP. Setting them together is what tests that order.
             v.dfttyp = "B3LYP1";
             v.Tddft = v.Mplevl2 = true;
             v.gbasis = "SBKJC";
         },
         {" $CONTRL ICHARG=0 MULT=1 SCFTYP=RHF RUNTYP=OPTIMIZE LOCAL=NONE",
          "         COORD=UNIQUE NZVAR=0 MAXIT=100 NPRINT=7 NOSYM=0",
          "         PLTORB=.TRUE. EXETYP=RUN IREST=0 DFTTYP=B3LYP1 CITYP=TDDFT MPLEVL=2 ECP=SBKJC", " $END"}},
        {"the TDDFT keyword of GAMESS (US), HW", false,
         [](GamessInputValues& v, Molecule&, GamessJobState&) {
             // The same flag that gives CITYP=TDDFT for Firefly gives TDDFT=EXCITE in this
             // dialect.
             v.Tddft = true;
             v.gbasis = "HW";
         },
         {" $CONTRL ICHARG=0 MULT=1 SCFTYP=RHF RUNTYP=OPTIMIZE LOCAL=NONE",
          "         COORD=UNIQUE NZVAR=0 MAXIT=100 NPRINT=7 NOSYM=0",
          "         PLTORB=.TRUE. EXETYP=RUN IREST=0 TDDFT=EXCITE ECP=HW", " $END"}},
        {"no DFTTYP with a semi-empirical basis; NOSYM", true,
         [](GamessInputValues& v, Molecule&, GamessJobState&) {
             v.dfttyp = "B3LYP1";
             v.gbasis = "PM3";
             v.NoSymFlag = true;
         },
         {" $CONTRL ICHARG=0 MULT=1 SCFTYP=RHF RUNTYP=OPTIMIZE LOCAL=NONE",
          "         COORD=UNIQUE NZVAR=0 MAXIT=100 NPRINT=7 NOSYM=1", "         PLTORB=.TRUE. EXETYP=RUN IREST=0",
          " $END"}},
        {"Firefly MCSCF has a fourth line", true, [](GamessInputValues& v, Molecule&, GamessJobState&) { v.scftyp = "MCSCF"; },
         {" $CONTRL ICHARG=0 MULT=1 SCFTYP=MCSCF RUNTYP=OPTIMIZE LOCAL=NONE",
          "         COORD=UNIQUE NZVAR=0 MAXIT=100 NPRINT=7 NOSYM=0", "         PLTORB=.TRUE. EXETYP=RUN IREST=0",
          "         FSTINT=.TRUE. GENCON=.TRUE.", " $END"}},
        {"GAMESS (US) MCSCF has not", false, [](GamessInputValues& v, Molecule&, GamessJobState&) { v.scftyp = "MCSCF"; },
         {" $CONTRL ICHARG=0 MULT=1 SCFTYP=MCSCF RUNTYP=OPTIMIZE LOCAL=NONE",
          "         COORD=UNIQUE NZVAR=0 MAXIT=100 NPRINT=7 NOSYM=0", "         PLTORB=.TRUE. EXETYP=RUN IREST=0",
          " $END"}},
        {"SIMOMM of ten atoms", true,
         [](GamessInputValues& v, Molecule& mol, GamessJobState&) {
             v.Simomm = true;
             // NZVAR is three times the atoms less six: 3 * 10 - 6 = 24. The count alone is enough
             // for this group, so the atoms themselves are not changed to match.
             mol.MaxAtmNum = 10;
         },
         {" $CONTRL ICHARG=0 MULT=1 SCFTYP=RHF RUNTYP=OPTIMIZE LOCAL=NONE",
          "         COORD=TINKER NZVAR=24 MAXIT=100 NPRINT=7 NOSYM=0", "         PLTORB=.TRUE. EXETYP=RUN IREST=0",
          " $END"}},
        {"an applied Z-matrix wins over SIMOMM", true,
         [](GamessInputValues& v, Molecule&, GamessJobState& jobs) {
             // With both flags set the line has to read COORD=ZMT, and NZVAR is the stored text
             // "3" instead of a number worked out from the atoms.
             v.Simomm = true;
             jobs.ZMatrixApplied = true;
             jobs.ZMatrixNzvar = "3";
         },
         {" $CONTRL ICHARG=0 MULT=1 SCFTYP=RHF RUNTYP=OPTIMIZE LOCAL=NONE",
          "         COORD=ZMT NZVAR=3 MAXIT=100 NPRINT=7 NOSYM=0", "         PLTORB=.TRUE. EXETYP=RUN IREST=0",
          " $END"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The job state outlives a case, so an applied Z-matrix is undone before the values are
        // read. Change must come after V, which would otherwise overwrite what it set in v.
        jobs.ZMatrixApplied = false;
        V(c.Firefly);
        c.Change(v, w.mol, jobs);
        EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddContrlGroup(v, s, o); }), c.Expected);
    }
}

TEST_F(GamessGroups, SystemPcmLocalAndTheFireflyMcscfGroups) {
    v.scftyp = "MCSCF";
    v.local = "BOYS";
    v.GamessGroup = "CS";
    v.GamessSolvent = "H2O";
    const Lines all = All();
    const Lines firefly = {" $PCM SOLVNT=H2O $END",
                           " $LOCAL SYMLOC=.TRUE. $END",
                           " $SYSTEM TIMLIM=600 MEMORY=20000000 KDIAG=0 NOJAC=100 $END",
                           " $P2P P2P=.TRUE. DLB=.TRUE. $END",
                           " $TRANS MPTRAN=2 DIRTRF=.TRUE. AOINTS=DIST ALTPAR=.TRUE. MODE=112 $END",
                           " $CIINP CASTRF=.TRUE. $END",
                           " $GUGEM PACK2=.TRUE. $END"};
    EXPECT_EQ(Lines(all.begin() + 6, all.begin() + 13), firefly);
    EXPECT_TRUE(Has(all, " $SCF SHIFT=.FALSE. DAMP=.TRUE. RSTRCT=.FALSE. NCONV=5 MVOQ=6 $END"));

    // Without a group other than C1 no localisation extras; a disabled solvent list writes no $PCM.
    v.GamessGroup = "C1";
    // GamessSolvent still holds H2O, so the flag has to outrank the chosen solvent.
    v.SolventEnabled = false;
    v.scftyp = "RHF";
    const Lines plain = All();
    EXPECT_FALSE(Has(plain, " $PCM"));
    EXPECT_FALSE(Has(plain, " $LOCAL"));
    // The prefix ends in " $END", so KDIAG and NOJAC, which the Firefly MCSCF run above carries,
    // must be gone here.
    EXPECT_TRUE(Has(plain, " $SYSTEM TIMLIM=600 MEMORY=20000000 $END"));
    EXPECT_TRUE(Has(plain, " $SCF SHIFT=.FALSE. DAMP=.TRUE. RSTRCT=.FALSE. NCONV=5 $END"));
}

TEST_F(GamessGroups, ScfConvergenceAndDirectScf) {
    struct Case {
        bool Firefly;
        const char* Runtyp;
        const char* Dirscf;
        const char* Line;
    };
    // Firefly takes the convergence threshold as an exponent, NCONV=5, and GAMESS (US) as a
    // number, CONV=1.0E-5. DIRSCF is written for .TRUE. and left out for .FALSE., and an NMR run
    // of GAMESS (US) drops it even when it is .TRUE.
    const std::vector<Case> cases = {
        {true, "OPTIMIZE", ".TRUE.", " $SCF SHIFT=.FALSE. DAMP=.TRUE. RSTRCT=.FALSE. NCONV=5 DIRSCF=.TRUE. $END"},
        {false, "OPTIMIZE", ".TRUE.", " $SCF SHIFT=.FALSE. DAMP=.TRUE. RSTRCT=.FALSE. CONV=1.0E-5 DIRSCF=.TRUE. $END"},
        {false, "NMR", ".TRUE.", " $SCF SHIFT=.FALSE. DAMP=.TRUE. RSTRCT=.FALSE. CONV=1.0E-5 $END"},
        {true, "ENERGY", ".FALSE.", " $SCF SHIFT=.FALSE. DAMP=.TRUE. RSTRCT=.FALSE. NCONV=5 $END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        V(c.Firefly);
        v.runtyp = c.Runtyp;
        v.dirscf = c.Dirscf;
        EXPECT_EQ(Built([&](GamessInputSources&, TStringList& o) { AddScfGroup(v, o); }), Lines{c.Line});
    }
}

TEST_F(GamessGroups, StatptWritesIfreezInBothLayouts) {
    struct Case {
        const char* Name;
        bool Ifreez;
        std::vector<std::string> Entries;
        bool ZMatrix;
        Lines Expected;
    };
    const std::string first = " $STATPT OPTTOL=1.0E-4 NSTEP=100 METHOD=QA HESS=GUESS";
    // Five atoms keep the highest atom in the table, 5, inside the model.
    w.mol.MaxAtmNum = 5;
    // An atom n stands for its three Cartesian coordinates, 3n-2 to 3n: atom 3 gives 7,8,9 and
    // atom 5 gives 13,14,15. Atoms take a line each, and a comma ends each of these lines but the
    // last. With a Z-matrix the entries are coordinate numbers already and are written unchanged,
    // but only the first two, so 4, 7, 9 becomes 4,7.
    const std::vector<Case> cases = {
        {"IFREEZ cleared", false, {"3"}, false, {first + " $END"}},
        {"IFREEZ ticked with an empty list", true, {}, false, {first + " $END"}},
        {"one atom", true, {"3"}, false, {first, "         IFREEZ(1)=7,8,9", " $END"}},
        {"two atoms", true, {"2", "5"}, false,
         {first, "         IFREEZ(1)=4,5,6,", "                   13,14,15", " $END"}},
        {"three atoms", true, {"1", "2", "3"}, false,
         {first, "         IFREEZ(1)=1,2,3,", "                   4,5,6,", "                   7,8,9", " $END"}},
        {"internal coordinates, at most two", true, {"4", "7", "9"}, true, {first, "         IFREEZ(1)=4,7", " $END"}},
        {"one internal coordinate", true, {"2"}, true, {first, "         IFREEZ(1)=2", " $END"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        v.Ifreez = c.Ifreez;
        jobs.ZMatrixApplied = c.ZMatrix;
        // Nine internal coordinates cover the highest entry in the table, 9.
        jobs.ZMatrixNzvar = "9";
        // The list belongs to the session and would otherwise keep the entries of the case before.
        w.session.IfreezList.Clear();
        for (const std::string& e : c.Entries) w.session.IfreezList.Add(e);
        EXPECT_EQ(CheckGamessInputValues(v, Src()), "");
        EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddStatptGroup(v, s, o); }), c.Expected);
    }
}

TEST_F(GamessGroups, StatptCarriesNprtAndTheFollowedModeOfASaddlePointSearch) {
    v.Nprt = true;
    v.method = "CONOPT";
    v.Ifolow = "2";
    v.runtyp = "SADPOINT";
    EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddStatptGroup(v, s, o); }),
              Lines{" $STATPT OPTTOL=1.0E-4 NSTEP=100 NPRT=-2 METHOD=CONOPT HESS=GUESS IFOLOW=2 $END"});
    // Ifolow is still "2", so leaving out IFOLOW has to come from the run type.
    v.runtyp = "OPTIMIZE";
    EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddStatptGroup(v, s, o); }),
              Lines{" $STATPT OPTTOL=1.0E-4 NSTEP=100 NPRT=-2 METHOD=CONOPT HESS=GUESS $END"});
}

// ---- Basis, guess, density and excited states ----

TEST_F(GamessGroups, BasisGroupByTheFirstRuleThatApplies) {
    // DftbIndex is tested before the basis name: 0 means no DFTB set, while 2 and the -1 of a
    // typed set both give GBASIS=DFTB whatever Gbasis says. Without DFTB, N31 and STO carry
    // NGAUSS, DZV and HF-3c do not, and a semi-empirical basis such as AM1 closes the group on its
    // first line with no polarisation line.
    struct Case {
        const char* Gbasis;
        int DftbIndex;
        Lines Expected;
    };
    const std::string polarisation = "        NDFUNC=1 NFFUNC=0 NPFUNC=0 DIFFSP=.FALSE. DIFFS=.FALSE.";
    const std::vector<Case> cases = {
        {"N31", 0, {" $BASIS GBASIS=N31 NGAUSS=6", polarisation, " $END"}},
        {"STO", 0, {" $BASIS GBASIS=STO NGAUSS=6", polarisation, " $END"}},
        {"DZV", 0, {" $BASIS GBASIS=DZV", polarisation, " $END"}},
        {"HF-3c", 0, {" $BASIS GBASIS=HF-3c", polarisation, " $END"}},
        {"AM1", 0, {" $BASIS GBASIS=AM1 $END"}},
        {"N31", 2, {" $BASIS GBASIS=DFTB $END"}},
        {"PM3", -1, {" $BASIS GBASIS=DFTB $END"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Gbasis);
        v.gbasis = c.Gbasis;
        v.DftbIndex = c.DftbIndex;
        EXPECT_EQ(Built([&](GamessInputSources&, TStringList& o) { AddBasisGroup(v, o); }), c.Expected);
    }
}

TEST_F(GamessGroups, DftbGroupsFollowTheFmoVersion) {
    struct Case {
        const char* Version;
        int Index;
        const char* Text;
        bool Linux;
        Lines Expected;
    };
    // CL and Cl, like H and h, have to count as one element. The five atoms then give three
    // elements, C, H and CL, in order of first appearance, and 3 * 3 = 9 ordered pairs, as C-H and
    // H-C are separate files.
    Model({{"C", 0, 0, 0}, {"H", 1, 0, 0}, {"CL", 2, 0, 0}, {"Cl", 3, 0, 0}, {"h", 4, 0, 0}});
    w.settings.DFTBpath1 = "/opt/3ob-3-1";
    w.settings.DFTBpath2 = "C:\\dftb\\mio-1-1";
    const std::string head = " $DFTB";
    // Versions 5.4 and 5.5 name the set with PARAM, while 5.3 lists a file for each pair in
    // $DFTBSK. DFTB3 follows the text of the set whatever its case: true for 3ob-3-1 and 3OB-mine,
    // false for both spellings of mio-1-1.
    const std::vector<Case> cases = {
        {"5.5", 1, "3ob-3-1", true,
         {head, "   SCC=.TRUE. DFTB3=.TRUE. DAMPXH=.TRUE. DAMPEX= 4.00", "   PARAM=3ob-3-1", " $END"}},
        {"5.4", 2, "MIO-1-1", false,
         {head, "   SCC=.TRUE. DFTB3=.FALSE. DAMPXH=.TRUE. DAMPEX= 4.00", "   PARAM=MIO-1-1", " $END"}},
        {"5.3", 2, "mio-1-1", false,
         {head, "   SCC=.TRUE. DFTB3=.FALSE. DAMPXH=.TRUE. DAMPEX= 4.00", " $END", " $DFTBSK",
          "   C C C:\\dftb\\mio-1-1\\C-C.skf", "   C H C:\\dftb\\mio-1-1\\C-H.skf", "   C CL C:\\dftb\\mio-1-1\\C-CL.skf",
          "   H C C:\\dftb\\mio-1-1\\H-C.skf", "   H H C:\\dftb\\mio-1-1\\H-H.skf", "   H CL C:\\dftb\\mio-1-1\\H-CL.skf",
          "   CL C C:\\dftb\\mio-1-1\\CL-C.skf", "   CL H C:\\dftb\\mio-1-1\\CL-H.skf",
          "   CL CL C:\\dftb\\mio-1-1\\CL-CL.skf", " $END"}},
        // A typed set keeps the folder of the last one; the separator follows the Linux mode.
        {"5.3", -1, "3OB-mine", true,
         {head, "   SCC=.TRUE. DFTB3=.TRUE. DAMPXH=.TRUE. DAMPEX= 4.00", " $END", " $DFTBSK",
          "   C C C:\\dftb\\mio-1-1/C-C.skf", "   C H C:\\dftb\\mio-1-1/C-H.skf", "   C CL C:\\dftb\\mio-1-1/C-CL.skf",
          "   H C C:\\dftb\\mio-1-1/H-C.skf", "   H H C:\\dftb\\mio-1-1/H-H.skf", "   H CL C:\\dftb\\mio-1-1/H-CL.skf",
          "   CL C C:\\dftb\\mio-1-1/CL-C.skf", "   CL H C:\\dftb\\mio-1-1/CL-H.skf",
          "   CL CL C:\\dftb\\mio-1-1/CL-CL.skf", " $END"}},
        {"5.5", 0, "NONE", true, {}},
    };
    // The order of the cases matters. The job state is left alone between them so that the typed
    // set, index -1, finds the folder that index 2 stored just before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Version) + " " + c.Text);
        w.settings.FMOVersion = c.Version;
        w.settings.Linux = c.Linux;
        v.DftbIndex = c.Index;
        v.DftbText = c.Text;
        EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddDftbGroups(v, s, o); }), c.Expected);
    }
    // The last case selects NONE, which writes no group and must not clear the stored folder
    // either.
    EXPECT_EQ(jobs.DFTBpath, "C:\\dftb\\mio-1-1");
}

TEST_F(GamessGroups, DftbElementsOfAnEmptyModelGiveNoPairs) {
    Model({});
    // Version 5.3 is the one that lists pairs. With no elements the $DFTBSK group is still opened
    // and closed, but has nothing in between.
    w.settings.FMOVersion = "5.3";
    v.DftbIndex = 1;
    v.DftbText = "3ob-3-1";
    EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddDftbGroups(v, s, o); }),
              (Lines{" $DFTB", "   SCC=.TRUE. DFTB3=.TRUE. DAMPXH=.TRUE. DAMPEX= 4.00", " $END", " $DFTBSK", " $END"}));
}

TEST_F(GamessGroups, GuessMp2SmpAndTddft) {
    v.guess = "MOREAD";
    // NORB is taken from the job state and belongs to MOREAD; the HUCKEL guess further down is
    // written without it.
    jobs.VecNorb = "60";
    v.Mplevl2 = true;
    v.Mp2Method = "2";
    v.Tddft = true;
    v.TddftNstate = "3";
    v.TddftMult = "1";
    w.settings.EM64T = true;
    Lines out = Built([&](GamessInputSources& s, TStringList& o) {
        AddGuessGroup(v, s, o);
        AddMp2Group(v, o);
        AddSmpGroup(v, s, o);
        AddTddftGroup(v, o);
    });
    EXPECT_EQ(out, (Lines{" $GUESS GUESS=MOREAD NORB=60 NORDER=0 PURIFY=.FALSE. $END", " $MP2 METHOD=2 $END",
                          " $SMP CALL64=.TRUE. $END", " $TDDFT NSTATE=3 ISTATE=1 MULT=1 TDA=.FALSE. $END"}));
    // This resets v, so the guess is HUCKEL again, but EM64T stays on in the settings. The missing
    // $SMP line therefore comes from the dialect. The state keyword changes as well, from ISTATE
    // with TDA to IROOT.
    V(false);
    v.Tddft = true;
    v.TddftNstate = "5";
    v.TddftMult = "3";
    out = Built([&](GamessInputSources& s, TStringList& o) {
        AddGuessGroup(v, s, o);
        AddSmpGroup(v, s, o);
        AddTddftGroup(v, o);
    });
    EXPECT_EQ(out, (Lines{" $GUESS GUESS=HUCKEL $END", " $TDDFT NSTATE=5 IROOT=1 MULT=3 $END"}));
}

TEST_F(GamessGroups, IcorbsRunsOfFiveNumbersToALine) {
    struct Case {
        int64_t A, B;
        bool Uhf;
        Lines Expected;
    };
    // 27 is the length of " $ELDENS IEDEN=1 ICORBS(1)=", so continuation lines start right under
    // the first orbital number.
    const std::string indent(27, ' ');
    // A line holds up to five numbers. UHF repeats the range with minus signs on a new line, where
    // the count of five starts again: 10 to 16 gives lines of 5 and 2 numbers, then 5 and 2
    // negative ones. Blanks at line ends count in the comparison: before the negative numbers, the
    // short range 4 to 5 ends in a comma and a blank, but 1 to 5 and 10 to 16 end in a comma
    // alone.
    const std::vector<Case> cases = {
        {10, 12, false, {" $ELDENS IEDEN=1 ICORBS(1)=10, 11, 12 $END"}},
        {5, 6, false, {" $ELDENS IEDEN=1 ICORBS(1)=5, 6 $END"}},
        {1, 5, false, {" $ELDENS IEDEN=1 ICORBS(1)=1, 2, 3, 4, 5 $END"}},
        {1, 6, false, {" $ELDENS IEDEN=1 ICORBS(1)=1, 2, 3, 4, 5, ", indent + "6 $END"}},
        {10, 16, true,
         {" $ELDENS IEDEN=1 ICORBS(1)=10, 11, 12, 13, 14, ", indent + "15, 16,", indent + "-10, -11, -12, -13, -14, ",
          indent + "-15, -16 $END"}},
        {1, 5, true, {" $ELDENS IEDEN=1 ICORBS(1)=1, 2, 3, 4, 5,", indent + "-1, -2, -3, -4, -5 $END"}},
        {4, 5, true, {" $ELDENS IEDEN=1 ICORBS(1)=4, 5, ", indent + "-4, -5 $END"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IntToStr(c.A) + " to " + IntToStr(c.B) + (c.Uhf ? " UHF" : " RHF"));
        EXPECT_EQ(IcorbsLines(c.A, c.B, c.Uhf), c.Expected);
    }
}

TEST_F(GamessGroups, DensityGroupsByBasisDialectAndIcorbs) {
    // Homominus moves the lower end down from the HOMO: 5 - 2 = 3, so the range becomes 3 to 6.
    // $CUBE appears for Firefly only, and a semi-empirical basis suppresses all three groups even
    // when ICORBS is ticked.
    struct Case {
        const char* Name;
        bool Firefly;
        const char* Gbasis;
        bool Icorbs;
        const char* Homominus;
        Lines Expected;
    };
    // Water has 10 electrons: the HOMO is orbital 5.
    const std::vector<Case> cases = {
        {"Firefly ICORBS from the HOMO to the LUMO", true, "N31", true, "0",
         {" $ELDENS IEDEN=1 ICORBS(1)=5, 6 $END", " $ELPOT IEPOT=0 $END", " $CUBE CUBE=.TRUE. MESH=COARSE $END"}},
        {"Firefly ICORBS from HOMO - 2", true, "N31", true, "2",
         {" $ELDENS IEDEN=1 ICORBS(1)=3, 4, 5, 6 $END", " $ELPOT IEPOT=0 $END", " $CUBE CUBE=.TRUE. MESH=COARSE $END"}},
        {"GAMESS (US) ICORBS writes nothing", false, "N31", true, "0", {}},
        {"Firefly without ICORBS", true, "N21", false, "0",
         {" $ELDENS IEDEN=0 MORB=0 $END", " $ELPOT IEPOT=0 $END", " $CUBE CUBE=.TRUE. MESH=COARSE $END"}},
        {"GAMESS (US) without ICORBS", false, "N21", false, "0", {" $ELDENS IEDEN=0 MORB=0 $END", " $ELPOT IEPOT=0 $END"}},
        {"semi-empirical", true, "PM3", true, "0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        V(c.Firefly);
        v.gbasis = c.Gbasis;
        v.Icorbs = c.Icorbs;
        v.homominus = c.Homominus;
        // Zero keeps the upper end at the LUMO, orbital 6.
        v.lumoplus = "0";
        EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddDensityGroups(v, s, o); }), c.Expected);
    }
}

TEST_F(GamessGroups, IcorbsOfAUhfRunInTheWholeInput) {
    // A doublet water cation: 9 electrons, HOMO 5; LUMO + 1 gives 5 to 7.
    v.scftyp = "UHF";
    v.icharg = "1";
    v.mult = "2";
    v.Icorbs = true;
    v.lumoplus = "1";
    // The charge is held in the input values and in the settings; both are set to 1 so that they
    // agree. With multiplicity 2 the nine electrons split into 5 alpha and 4 beta, which puts the
    // HOMO at (9 + 1) / 2 = 5.
    w.settings.icharg = "1";
    const Lines all = All();
    const std::string indent(27, ' ');
    EXPECT_TRUE(Has(all, " $ELDENS IEDEN=1 ICORBS(1)=5, 6, 7, "));
    EXPECT_TRUE(Has(all, indent + "-5, -6, -7 $END"));
}

TEST_F(GamessGroups, IrcGroupForARunFollowsTheFlagAndForSaveAsTheRunType) {
    v.runtyp = "IRC";
    const std::string irc = " $IRC PACE=GS2 SADDLE=.TRUE. FORWRD=.FALSE. NPOINT=5 STRIDE=0.30 $END";
    // For a run the type in v is not enough: the group stays out until SetRunTypeFlags has carried
    // it over to the job state.
    EXPECT_FALSE(Has(All(), irc));
    SetRunTypeFlags(v.runtyp, jobs);
    EXPECT_TRUE(Has(All(), irc));
    // Clearing the flag leaves IRC in v.runtyp alone, and that is what saving under a name goes
    // by.
    jobs.RunIsIRC = false;
    EXPECT_TRUE(Has(All(GamessWriteMode::SaveAs), irc));
    EXPECT_EQ(Built([&](GamessInputSources&, TStringList& o) { AddIrcGroup(v, false, o); }), Lines{});
}

// The lines are kept in the job state but ignored until a Z-matrix is applied; then they are
// copied as they stand.
TEST_F(GamessGroups, SurfGroupOfAnAppliedZMatrix) {
    jobs.SurfGroupLines = TStringList{" $SURF IVEC1(1)=1,2 IGRP1(1)=2", "  DISP1=0.1 NDISP1=5 $END"};
    EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddSurfGroup(s, o); }), Lines{});
    jobs.ZMatrixApplied = true;
    EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddSurfGroup(s, o); }), jobs.SurfGroupLines.Lines());
}

// ---- MCSCF, MRMP2 and SIMOMM ----

TEST_F(GamessGroups, McscfConvergerAndDrtPointGroup) {
    struct Case {
        const char* Converger;
        const char* First;
    };
    // A reference into the job state, so changes made through m reach the builders without being
    // copied back.
    McscfValues& m = jobs.Mcscf;
    m.McscfCistep = "GUGA";
    m.McscfFcore = ".FALSE.";
    m.WstateList = TStringList{"1.0"};
    v.scftyp = "MCSCF";
    // The converger puts its own keyword before MAXIT, and a name outside the four known ones adds
    // none. FULLNR also brings FCORE and LINSER.
    const std::vector<Case> cases = {
        {"FULLNR", " $MCSCF CISTEP=GUGA FULLNR=.TRUE. FCORE=.FALSE. MAXIT=100 LINSER=.TRUE."},
        {"SOSCF", " $MCSCF CISTEP=GUGA SOSCF=.TRUE. MAXIT=100"},
        {"FOCAS", " $MCSCF CISTEP=GUGA FOCAS=.TRUE. MAXIT=100"},
        {"QUAD", " $MCSCF CISTEP=GUGA QUAD=.TRUE. MAXIT=100"},
        {"OTHER", " $MCSCF CISTEP=GUGA MAXIT=100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Converger);
        m.McscfConverger = c.Converger;
        const Lines out = Built([&](GamessInputSources& s, TStringList& o) { AddMcscfGroups(v, s, o); });
        // Has to stop the test here, because taking begin() + 3 of a shorter list would run past
        // its end. Later lines depend on CISTEP and are left to the next test.
        ASSERT_GE(out.size(), 3u);
        EXPECT_EQ(Lines(out.begin(), out.begin() + 3),
                  (Lines{c.First, "        ACURCY=1.0E-5 ENGTOL=1.0E-10 CANONC=.TRUE.", " $END"}));
    }
    struct Group {
        const char* Group;
        const char* Naxis;
        const char* Drt;
    };
    // The axis number takes the place of N in the name, so CNV with 2 becomes C2V. Only D2h and
    // its subgroups keep a name of their own; CNV with 3, DNH with 4, DND and TD fall back to C1.
    for (const Group& g : std::vector<Group>{{"C1", "0", "C1"},   {"CN", "2", "C2"},   {"CNH", "2", "C2H"},
                                             {"CNV", "2", "C2V"}, {"CNV", "3", "C1"},  {"DN", "2", "D2"},
                                             {"DNH", "2", "D2H"}, {"DNH", "4", "C1"},  {"CS", "0", "CS"},
                                             {"CI", "0", "CI"},   {"DND", "2", "C1"},  {"TD", "0", "C1"}}) {
        SCOPED_TRACE(std::string(g.Group) + " " + g.Naxis);
        EXPECT_EQ(DrtPointGroup(g.Group, g.Naxis), g.Drt);
    }
}

TEST_F(GamessGroups, GugaAndAldetGroups) {
    McscfValues& m = jobs.Mcscf;
    m.McscfCistep = "GUGA";
    m.McscfConverger = "SOSCF";
    m.DrtNmcc = "3";
    m.DrtNdoc = "1";
    m.DrtNval = "1";
    m.DrtNaos = "0";
    m.DrtNalp = "0";
    // A number is written as the excitation level, IEXCIT=2, whereas the text FORS used further
    // down gives FORS=.TRUE. instead.
    m.DrtCiType = "2";
    m.McscfIstsym = "1";
    m.McscfNstate = "3";
    m.McscfIroot = "1";
    m.WstateList = TStringList{"0.5", "0.3", "0.2"};
    v.scftyp = "MCSCF";
    v.GamessGroup = "CNV";
    v.GamessNaxis = "2";
    const auto mcscf = [&](GamessWriteMode mode) {
        const Lines out = Built([&](GamessInputSources& s, TStringList& o) { AddMcscfGroups(v, s, o); }, mode);
        // Drops the three lines of the $MCSCF group, which the test before this one compares.
        return Lines(out.begin() + 3, out.end());
    };
    EXPECT_EQ(mcscf(GamessWriteMode::Run),
              (Lines{" $DRT GROUP=C2V NMCC=3 NDOC=1 NVAL=1 ISTSYM=1", "      NAOS=0 NBOS=0 NALP=0 IEXCIT=2 $END",
                     " $GUGDIA NSTATE=3 $END", " $GUGDM IROOT=1 $END", " $GUGDM2 WSTATE(1)=0.5, 0.3, 0.2 $END"}));
    m.DrtCiType = "FORS";
    // With MRMP2 on, $GUGDM and its IROOT disappear, but the state weights in $GUGDM2 stay.
    m.McscfMrmp2 = true;
    EXPECT_EQ(mcscf(GamessWriteMode::Run),
              (Lines{" $DRT GROUP=C2V NMCC=3 NDOC=1 NVAL=1 ISTSYM=1", "      NAOS=0 NBOS=0 NALP=0 FORS=.TRUE. $END",
                     " $GUGDIA NSTATE=3 $END", " $GUGDM2 WSTATE(1)=0.5, 0.3, 0.2 $END"}));
    // ALDET puts everything into one $DET group in place of the $DRT and $GUG groups. Its ISTSYM
    // is written for a run and left out when saving under a name.
    m.McscfCistep = "ALDET";
    m.DetNcore = "4";
    m.DetNact = "2";
    m.DetNels = "2";
    EXPECT_EQ(mcscf(GamessWriteMode::Run), (Lines{" $DET NCORE=4 NACT=2 ISTSYM=1 NELS=2 NSTATE=3 IROOT=1",
                                                  "      WSTATE(1)=0.5, 0.3, 0.2 $END"}));
    EXPECT_EQ(mcscf(GamessWriteMode::SaveAs),
              (Lines{" $DET NCORE=4 NACT=2 NELS=2 NSTATE=3 IROOT=1", "      WSTATE(1)=0.5, 0.3, 0.2 $END"}));
    // A CISTEP other than GUGA and ALDET adds no group after $MCSCF.
    m.McscfCistep = "ORMAS";
    EXPECT_EQ(mcscf(GamessWriteMode::Run), Lines{});
    // Called without the mcscf helper, since here not even the three lines it strips are written.
    v.scftyp = "RHF";
    EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddMcscfGroups(v, s, o); }), Lines{});
}

TEST_F(GamessGroups, Mrmp2GroupsOnTheFlagAloneWithTheFireflyExtras) {
    McscfValues& m = jobs.Mcscf;
    m.McscfMrmp2 = true;
    m.McqdptNmofzc = "1";
    m.McqdptNmodoc = "2";
    m.McqdptNmoact = "4";
    m.McscfNstate = "2";
    m.McqdptIstsym = "1";
    // The weights are reused as the KSTATE list of $MCQDPT. SCFTYP is not set to MCSCF in this
    // test, so the flag alone brings the groups in.
    m.WstateList = TStringList{"1", "0"};
    const Lines common = {" $MRMP MRPT=MCQDPT $END", " $MCQDPT NMOFZC=1 NMODOC=2 NMOACT=4 NSTATE=2 ISTSYM=1",
                          "         KSTATE(1)=1, 0 MAXROW=10000 $END"};
    Lines firefly = common;
    firefly.push_back(" $MOORTH SYMVEC=1 TOLSYM=1D-7 $END");
    firefly.push_back(" $MCQFIT $END");
    EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddMrmp2Groups(v, s, o); }), firefly);
    // Replaces v but leaves the values in jobs.Mcscf, so the two Firefly groups at the end are the
    // only difference.
    V(false);
    EXPECT_EQ(Built([&](GamessInputSources& s, TStringList& o) { AddMrmp2Groups(v, s, o); }), common);
}

TEST_F(GamessGroups, SimommGroupsReplaceTheDataGroup) {
    v.Simomm = true;
    w.settings.WinGamessBase = "C:\\gamess.64";
    // An entry becomes one line of IQMATM. Later lines are indented by 12, the length of "
    // IQMATM(1)=", so that their numbers line up with the first.
    w.mol.SimommQmAtoms = TStringList{"1,2,3,4,5,6,7,8,9,10", "11,12", "13"};
    int made = 0;
    // The callback supplies the body of $TINXYZ, which is copied between the group's first line
    // and its $END.
    jobs.MakeMM3Input = [&made] {
        ++made;
        return TStringList{"     3  water", "     1  O      0.000000    0.000000    0.117000     6     2     3"};
    };
    const Lines out = Built([&](GamessInputSources& s, TStringList& o) { AddSimommGroups(v, s, o); });
    // Counted before All(), which builds the input a second time.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(out, (Lines{" $ZMAT DLC=.TRUE. AUTO=.TRUE. $END", " $TINXYZ", "     3  water",
                          "     1  O      0.000000    0.000000    0.117000     6     2     3", " $END",
                          " $LINK SIMOMM=.TRUE.", "  IQMATM(1)=1,2,3,4,5,6,7,8,9,10", "            11,12",
                          "            13", " $END", " $TINKEY", "parameters C:\\gamess.64\\params\\mm3.prm", " $END"}));
    const Lines all = All();
    EXPECT_FALSE(Has(all, " $DATA"));
    EXPECT_EQ(all.back(), " $END");
}

// ---- $DATA, $HESS, $VEC ----

TEST_F(GamessGroups, DataTitleAndSymmetryLines) {
    // Of these 75 characters the last 60 are kept, so a long path loses its beginning and not its
    // file name.
    const std::string long75 = std::string(15, 'a') + std::string(60, 'b');
    EXPECT_EQ(DataTitleLine(long75), "*** " + std::string(60, 'b') + " ***");
    EXPECT_EQ(DataTitleLine("/data/water.pdb"), "*** /data/water.pdb ***");
    // A name with a line break stays on the title line.
    EXPECT_EQ(DataTitleLine("/tmp/a\n $END\r\nb.pdb"), "*** /tmp/a  $END  b.pdb ***");
    // A control character becomes one blank, so the title keeps its length and cannot open a new
    // line that would be read as a group. PrintToString makes such characters visible when a case
    // fails.
    for (const ControlCharacterName& c : ControlCharacterNames())
        EXPECT_EQ(DataTitleLine("/tmp/" + c.name), "*** /tmp/" + c.blanked + " ***") << testing::PrintToString(c.name);
    struct Case {
        const char* Group;
        const char* Naxis;
        const char* Line;
    };
    // CS has no axis order in its name, so the 2 passed in must come out as 0. CNV, DND and S2N
    // keep theirs.
    for (const Case& c : std::vector<Case>{{"CNV", "2", "CNV  2"}, {"CS", "2", "CS  0"}, {"C1", "0", "C1  0"},
                                           {"DND", "4", "DND  4"}, {"S2N", "3", "S2N  3"}, {"TD", "0", "TD  0"}}) {
        SCOPED_TRACE(c.Group);
        EXPECT_EQ(SymmetryLine(c.Group, c.Naxis), c.Line);
    }
}

TEST_F(GamessGroups, DataGroupOfEachCoordinateSource) {
    // One atom keeps the group short: after " $DATA", the title and the symmetry line, index 3 is
    // the atom line that the checks below read.
    Model({{"C", 1.5, 0, -0.25}});
    const auto data = [&](GamessWriteMode mode = GamessWriteMode::Run) {
        return Built([&](GamessInputSources& s, TStringList& o) { AddDataGroup(v, s, o); }, mode);
    };
    EXPECT_EQ(data(), (Lines{" $DATA", "*** /data/water.pdb ***", "C1  0", "  C   6.0   1.500   0.000  -0.250", " $END"}));
    w.session.HasGamessPreciseCoords = true;
    // Precise coordinates get ten decimals instead of three, so 1.23456789012 is written as
    // 1.2345678901.
    w.session.GamessPreciseX = {1.23456789012};
    w.session.GamessPreciseY = {0};
    w.session.GamessPreciseZ = {-0.25};
    EXPECT_EQ(data()[3], "  C   6.0   1.2345678901   0.0000000000  -0.2500000000");
    // The precise coordinates are still set, so this also shows that input coordinates come first.
    w.mol.HasInputCoords = true;
    w.mol.InputX = {2.5};
    w.mol.InputY = {-1};
    w.mol.InputZ = {0.125};
    EXPECT_EQ(data()[3], "  C   6.0   2.5000000000  -1.0000000000   0.1250000000");
    // Precise coordinates of another model (a stale list) are not taken.
    w.mol.HasInputCoords = false;
    // HasGamessPreciseCoords stays true, so it is the length of the list, 0 against one atom, that
    // has to send the writer back to the model's own coordinates.
    w.session.GamessPreciseX.clear();
    EXPECT_EQ(data()[3], "  C   6.0   1.500   0.000  -0.250");
    // A group other than C1 has its blank line; the Z-matrix replaces the atoms.
    v.GamessGroup = "CNV";
    v.GamessNaxis = "2";
    jobs.ZMatrixApplied = true;
    jobs.ZMatrixLines = TStringList{"C"};
    EXPECT_EQ(data(), (Lines{" $DATA", "*** /data/water.pdb ***", "CNV  2", "   ", "C", " $END"}));
    // An empty model still gets the title, the symmetry line and the blank line; only the atoms
    // are missing.
    Model({});
    jobs.ZMatrixApplied = false;
    EXPECT_EQ(data(), (Lines{" $DATA", "*** /data/water.pdb ***", "CNV  2", "   ", " $END"}));
}

TEST_F(GamessGroups, UnrecognisedAndDummyAtoms) {
    Model({{"CL", 0, 0, 0}, {"Cl", 1, 0, 0}, {"cl", 2, 0, 0}, {"X", 3, 0, 0}, {"Du", 4, 0, 0}});
    const auto data = [&](GamessWriteMode mode) {
        // Messages of the previous mode would otherwise satisfy, or spoil, the log checks of this
        // one.
        w.log.Clear();
        const Lines out = Built([&](GamessInputSources& s, TStringList& o) { AddDataGroup(v, s, o); }, mode);
        return Lines(out.begin() + 3, out.end() - 1);
    };
    // For a run, cl and X are written with charge 0.0 and Du is left out. Case matters here: CL
    // and Cl are both chlorine with 17.0, but cl is not recognised.
    EXPECT_EQ(data(GamessWriteMode::Run), (Lines{"  CL 17.0   0.000   0.000   0.000", "  Cl 17.0   1.000   0.000   0.000",
                                                 "  cl  0.0   2.000   0.000   0.000", "  X   0.0   3.000   0.000   0.000"}));
    EXPECT_TRUE(w.log.Contains("*** Unrecognizable atom name [cl] was found! ***"));
    EXPECT_TRUE(w.log.Contains("*** Unrecognizable atom name [Du] was found! ***"));
    EXPECT_TRUE(w.log.Contains("Du is a dummy atom and is NOT included in the input."));
    // Saving under a name leaves out all three unrecognised atoms, so Du gets no dummy message of
    // its own.
    EXPECT_EQ(data(GamessWriteMode::SaveAs),
              (Lines{"  CL 17.0   0.000   0.000   0.000", "  Cl 17.0   1.000   0.000   0.000"}));
    EXPECT_TRUE(w.log.Contains("*** Unrecognizable atom name [X] was found! ***"));
    EXPECT_FALSE(w.log.Contains("Du is a dummy atom and is NOT included in the input."));
}

TEST_F(GamessGroups, HessAndVecGroupsOnlyWhenReadWhole) {
    const TStringList hess{" $HESS", "ENERGY IS -76.0 E(NUC) IS 9.1", " 1 1 1.0", " $END"};
    const TStringList vec{" $VEC", " 1  1 1.0", " $END"};
    // The text is stored while both ready flags are still off, which is the state that a failed
    // retrieval leaves behind.
    w.session.HessGroup = hess;
    w.session.VecGroup = vec;
    v.hess = "READ";
    v.guess = "MOREAD";
    const auto tail = [&] {
        return Built([&](GamessInputSources& s, TStringList& o) {
            AddHessGroup(v, s, o);
            AddVecGroup(v, s, o);
        });
    };
    // A stale group whose retrieval failed since is not written.
    EXPECT_EQ(tail(), Lines{});
    // A missing group gives one warning and writes nothing, and $HESS is reported before $VEC.
    EXPECT_EQ(w.prompts.Messages(), (std::vector<std::string>{"Warning: $HESS group data is required, but no data.",
                                                               "Warning: $VEC group data is required, but no data."}));
    w.session.HessGroupReady = w.session.VecGroupReady = true;
    Lines both = hess.Lines();
    both.insert(both.end(), vec.Lines().begin(), vec.Lines().end());
    EXPECT_EQ(tail(), both);
    v.hess = "GUESS";
    // An IRC run needs the $HESS group even though HESS now says GUESS.
    v.runtyp = "IRC";
    EXPECT_EQ(tail(), both);
    v.runtyp = "OPTIMIZE";
    v.guess = "HUCKEL";
    EXPECT_EQ(tail(), Lines{});
    // The messages add up over the whole test, so two means that none of the later calls warned.
    EXPECT_EQ(w.prompts.Messages().size(), 2u);
}

TEST_F(GamessGroups, MissingHessGroupEndsTheFileAfterData) {
    v.hess = "READ";
    const Lines all = All();
    EXPECT_EQ(all.back(), " $END");
    // The $DATA group of water takes seven lines: its header, the title, C1, three atoms and "
    // $END". Finding it seven from the end shows that nothing follows, although the input is still
    // built after the warning.
    EXPECT_EQ(all[all.size() - 7], " $DATA");
    EXPECT_EQ(w.prompts.Messages(), std::vector<std::string>{"Warning: $HESS group data is required, but no data."});
}

}  // namespace
}  // namespace vexel::test
