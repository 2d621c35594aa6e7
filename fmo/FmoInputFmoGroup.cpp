// The $FMOPRP, $GRID, $DFTBAO and $FMO groups of the FMO input.
#include <algorithm>
#include <unordered_set>

#include "fmo/FmoInputContext.h"
#include "fmo/FragmentDefinition.h"
#include "model/ConRecColumns.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Turns the option boxes of the input panel into the text of the $FMOPRP, $GRID, $DFTBAO and $FMO
// groups, one output line per Add call. The two public writers test for level 4.1 first and hand
// over to separate writers, because that level takes other keywords and reads some boxes by item
// number instead of text. The shared run object carries the layer, bond-cut and node-group
// settings together with the finished fragment arrays, so those must be filled before either
// writer runs. The later-level writers can also open a prompt in the middle of a group, and the
// answer to the isolated-atom question decides whether a line is written.
int DirectAoBuffer(const std::string& basis) {
    if (basis == "STO-3G") return 220;
    if (basis == "3-21G" || basis == "6-31G") return 210;
    if (basis == "6-31G*") return 200;
    if (basis == "6-31G**" || basis == "6-311G*") return 180;
    // Any text not matched exactly above, an empty one included, falls to this smallest value.
    return 160;
}

// Some atom number 1 to MaxAtmNum that no column of the neighbour table belongs to.
bool HasIsolatedAtom(const Molecule& mol) {
    std::unordered_set<int32_t> serials;
    // With an empty table the set stays empty, so a molecule with at least one atom then counts as
    // having an isolated one.
    if (!mol.ConRec.empty())
        for (int32_t s : mol.ConRec[0])
            if (s != 0) serials.insert(s);
    // Atom numbers start at 1; with MaxAtmNum 0 the loop does not run and the answer is false.
    for (int32_t k = 1; k <= mol.MaxAtmNum; ++k)
        if (!serials.count(k)) return true;
    return false;
}

// An array keyword: entry 0 on the keyword's line, every further entry after 17 blanks.
void WriteArray(FmoInputRun& r, const std::string& keyword, const std::vector<std::string>& entries) {
    // The keyword strings passed in are 17 characters long with their leading blanks, so continued
    // entries line up under entry 0. An empty list writes nothing, not even the keyword.
    for (size_t i = 0; i < entries.size(); ++i) r.Add((i == 0 ? keyword : std::string(17, ' ')) + entries[i]);
}

// FMO 4.1 $FMOPRP: NAODIR from the basis text, the NGRFMO tails as GAMESS 4.1 reads them.
void WritePropertyGroups41(FmoInputRun& r) {
    // The limit itself counts as reached: 20 writes NAODIR and uses 17 for MCONV, while 19 writes
    // no NAODIR and uses 785.
    const bool inCore = r.MW >= 20;
    r.Add(" $FMOPRP");
    if (inCore) {
        const std::string& b = r.Text("ComboBox5");
        // These values are not those of DirectAoBuffer: 6-31G gives 200 here and 210 there, and
        // 6-31G* falls to 180 here instead of 200. Only the first layer's basis is looked at.
        r.Add(b == "STO-3G" ? "    NAODIR=220" : b == "3-21G" ? "    NAODIR=210" : b == "6-31G" ? "    NAODIR=200"
                                                                                       : "    NAODIR=180");
    }
    if (r.Text("ComboBox4") == "DFT" || (r.TwoLayers && r.Text("ComboBox13") == "DFT") || r.Robust)
        r.Add("    MAXIT=50");
    if (r.Checked("CheckBox11")) r.Add(inCore ? "    NCVSCF=2 MCONV(2)=17" : "    NCVSCF=2 MCONV(2)=785");
    if (r.Checked("CheckBox12")) r.Add(inCore ? "    MCONV(4)=17" : "    MCONV(4)=785");
    const bool two = r.Item("RadioGroup1") == 0;
    // NGRFMO takes ten entries per layer. With G values 4, 2, 1 and RadioGroup1 at item 1, a
    // single layer gives "4, 2, 1, 0, 0,   0, 0, 0, 0, 0"; at item 0 the third entry becomes 0.
    const std::string a = "    NGRFMO(1)=" + IntToStr(r.G1) + ", " + IntToStr(r.G2) + ", ";
    if (!r.TwoLayers) {
        r.Add(a + (two ? "0, 0, 0,   0, 0, 0, 0, 0" : IntToStr(r.G3) + ", 0, 0,   0, 0, 0, 0, 0"));
    } else if (two) {
        // The closing comma keeps the array open, so the H values on the next line become entries
        // 11 onwards, the second layer's ten.
        r.Add(a + "0, 0, 0,   0, 0, 0, 0, 0,");
        r.Add("              " + IntToStr(r.H1) + ", " + IntToStr(r.H2) + ", 0 ,0, 0,   0, 0, 0, 0, 0");
    } else {
        r.Add(a + IntToStr(r.G3) + ", 0, 0,   0, 0, 0, 0, 0,");
        r.Add("              " + IntToStr(r.H1) + ", " + IntToStr(r.H2) + ", " + IntToStr(r.H3) +
              ", 0, 0,   0, 0, 0, 0, 0");
    }
    // Pair analysis needs a pair, so a single fragment leaves the keyword out even when the box is
    // checked.
    if (r.Checked("CheckBox2") && r.session.NumFrag >= 2) r.Add("    IPIEDA=1");
    if (r.Checked("CheckBox3")) r.Add("    NPRINT=9");
    if (r.Checked("CheckBox8") && r.Item("ComboBox10") == 1) r.Add("    NPCMIT=2");
    r.Add(" $END");
}

// FMO 4.1 $FMO: the method lines come from the wave-function boxes.
void WriteFmoGroup41(FmoInputRun& r) {
    r.Add(" $FMO");
    if (!r.Hop) {
        // The bond criterion is written as a ratio to 2.1 with one decimal: 2.1 gives 1.0 and 2.52
        // gives 1.2.
        const std::string f = Format("%2.1f", r.p.env.settings.BondCriterion / 2.1);
        // Only item 0 gives 1 here, so an unset choice gives 0.1. The later-level writer tests for
        // item 1 instead, and an unset choice gives 1 there.
        r.Add(std::string("      RAFO(1)=") + (r.Item("RadioGroup6") == 0 ? "1, " : "0.1, ") + f + ", 1");
    }
    // The single fragment is tested first, so it overrides a three-body choice. Several fragments
    // with RadioGroup1 at item 0 get no NBODY line.
    if (r.session.NumFrag == 1) {
        r.Add("      NBODY=1");
    } else if (r.Item("RadioGroup1") == 1) {
        static const char* const kAccuracy[3] = {"      RESPPC=2.5 RESDIM=2.5 RITRIM(1)=0.001,-1,1.25",
                                                 "      RESPPC=2.5 RESDIM=3.25 RITRIM(1)=1.25,-1,2",
                                                 "      RESPPC=2.5 RESDIM=4.0 RITRIM(1)=2,2,2"};
        const int acc = r.Item("ComboBox6");
        // An item outside 0 to 2 drops the accuracy line but still asks for NBODY=3; the
        // later-level writer clamps the item instead.
        if (acc >= 0 && acc <= 2) r.Add(kAccuracy[acc]);
        r.Add("      NBODY=3");
    }
    r.Add(r.SulphurBDAUsed || r.ThirdPeriodBDAUsed ? "      MAXCAO=9" : "      MAXCAO=5");
    // One more than the number of bonds, so an empty bond list still gives 1.
    r.Add("      MAXBND=" + IntToStr(r.fmo.FMOBND_List.Count() + 1));
    r.Add(r.TwoLayers ? "      NLAYER=2" : "      NLAYER=1");
    const int w1 = r.Item("ComboBox4");
    if (r.TwoLayers) {
        const int w2 = r.Item("ComboBox13");
        // One DFT layer is enough to need the line, and the other layer then has to hold its place
        // with NONE. Items 1 and 2 of the two boxes stand for DFT and MP2.
        if (w1 == 1 || w2 == 1) {
            std::string line = "      DFTTYP(1)=";
            if (w1 == 0 || w1 == 2) line += "NONE, ";
            if (w1 == 1) line += r.Text("ComboBox15") + ", ";
            if (w2 == 0 || w2 == 2) line += "NONE";
            if (w2 == 1) line += r.Text("ComboBox16");
            r.Add(line);
        }
        // Independent of the DFTTYP line: DFT in layer 1 with MP2 in layer 2 writes both, the
        // second as "MPLEVL(1)=0, 2".
        if (w1 == 2 || w2 == 2) {
            std::string line = "      MPLEVL(1)=";
            if (w1 == 0 || w1 == 1) line += "0, ";
            if (w1 == 2) line += "2, ";
            if (w2 == 0 || w2 == 1) line += "0";
            if (w2 == 2) line += "2";
            r.Add(line);
        }
    } else if (w1 == 1) {
        r.Add("      DFTTYP(1)=" + r.Text("ComboBox15"));
    } else if (w1 == 2) {
        r.Add("      MPLEVL(1)=2");
    }
    r.Add("      NFRAG=" + IntToStr(r.Fragments));
    if (r.TwoLayers) WriteArray(r, "       LAYER(1)= ", r.fmo.FMO_LayerStr);
    WriteArray(r, "      ICHARG(1)= ", r.fmo.FMO_IchargStr);
    WriteArray(r, "      FRGNAM(1)= ", r.fmo.FMO_FrgnamStr);
    r.Add("      INDAT(1)= 0");
    // The size test stops the loop when fewer atom lists than fragments are present.
    for (int i = 0; i < r.Fragments && static_cast<size_t>(i) < r.fmo.FMO_Indat.size(); ++i)
        for (const std::string& line : IndatLines(r.fmo.FMO_Indat[static_cast<size_t>(i)])) r.Add(line);
    r.Add(" $END");
}

}  // namespace

// Writes $FMOPRP for the levels after 4.1. $GRID and $DFTBAO are groups of their own, so they can
// only follow once $FMOPRP has been closed with $END.
void WritePropertyGroups(FmoInputRun& r) {
    if (r.Fmo41()) return WritePropertyGroups41(r);
    r.Add(" $FMOPRP");
    const std::string& lmo = r.Text("ComboBox37");
    if (lmo == "LCMO" || lmo == "LCMOX")
        r.Add(std::string("    NLCMO(1)=") + (lmo == "LCMO" ? "13, " : "15, ") + r.Text("Edit13") + ", " +
              r.Text("Edit14"));
    if (r.OlderThan55() && r.Checked("CheckBox8") && r.Text("ComboBox36") == "Partial") r.Add("    MODPAR=8205");
    // CheckBox8 adds 8192 to either value: 13 becomes 8205 and 1033 becomes 9225. A disabled
    // ComboBox39 writes none of the four.
    if (r.Enabled("ComboBox39")) {
        const bool shortOut = r.Text("ComboBox39") == "short";
        if (r.Checked("CheckBox8"))
            r.Add(shortOut ? "    MODPAR=9225" : "    MODPAR=8205");
        else
            r.Add(shortOut ? "    MODPAR=1033" : "    MODPAR=13");
    }
    // The question comes second in the condition so that the user is asked only when an isolated
    // atom was found; answering No leaves the line out.
    if (HasIsolatedAtom(r.mol) && r.p.env.prompts.Question("Do you want to force FMO to use isolated atom(s)?", "Yes", "No"))
        r.Add("    PRTDST(3)=0.3");
    // ComboBox13 counts here even with one layer, so it has to read RHF for a plain RHF run to go
    // without this line.
    if (r.Text("ComboBox4") != "RHF" || r.Text("ComboBox13") != "RHF" || r.Text("ComboBox3") == "FMOHESS")
        r.Add("    MODORB=3");
    if (r.MW >= 20) {
        int value = DirectAoBuffer(r.Text("ComboBox5"));
        // One NAODIR serves both layers, so the smaller value wins: 6-31G with 6-311G* gives
        // min(210, 180) = 180.
        if (r.TwoLayers) value = std::min(value, DirectAoBuffer(r.Text("ComboBox14")));
        r.Add("    NAODIR=" + IntToStr(value));
    }
    if (r.Text("ComboBox4") == "DFT" || r.Text("ComboBox13") == "DFT" || r.Robust) r.Add("    MAXIT=50");
    // Below 20 the value is 785 whatever CheckBox21 says; that box only chooses between 768 and 17
    // from 20 upwards.
    const char* conv = r.MW < 20 ? "785" : r.Checked("CheckBox21") ? "768" : "17";
    if (r.Checked("CheckBox11")) r.Add(std::string("    NCVSCF=2 MCONV(2)=") + conv);
    if (r.Checked("CheckBox12")) r.Add(std::string("    MCONV(4)=") + conv);
    // GDDI groups of every n-mer level.
    const bool two = r.Item("RadioGroup1") == 0;
    // The checked count (5.3: the node box as typed, checked to be an integer before).
    const std::string t = r.Fmo53() ? r.Text("Edit6") : IntToStr(r.Nodes);
    // DFTB gives every n-mer level the same count. With 8 nodes and RadioGroup1 at item 0 the
    // entries begin "8, 8, 0, 0, 0".
    const std::string a1 = r.Dftb ? t : IntToStr(r.G1), a2 = r.Dftb ? t : IntToStr(r.G2),
                      a3 = r.Dftb ? t : IntToStr(r.G3);
    const std::string b1 = r.Dftb ? t : IntToStr(r.H1), b2 = r.Dftb ? t : IntToStr(r.H2),
                      b3 = r.Dftb ? t : IntToStr(r.H3);
    const std::string first = "    NGRFMO(1)=" + a1 + ", " + a2 + (two ? ", 0" : ", " + a3) + ", 0, 0,   0, 0, 0, 0, 0";
    if (r.TwoLayers) {
        r.Add(first + ",");
        r.Add(std::string(14, ' ') + b1 + ", " + b2 + (two ? ", 0 ,0, 0,   0, 0, 0, 0, 0" : ", " + b3 + ", 0, 0,   0, 0, 0, 0, 0"));
    } else {
        r.Add(first);
    }
    if (r.Checked("CheckBox2") && r.Fragments > 1) r.Add("    IPIEDA=1");
    if (r.Checked("CheckBox23") && r.Fragments > 1)
        r.Add(r.Text("ComboBox40") == "fragmentation" ? "    MODPAN=33" : "    MODPAN=1");
    const std::string& cube = r.Text("ComboBox41");
    if (cube == "Den") r.Add("    MODPRP=20 GRDPAD(1)=2.0");
    if (cube == "Den+MEP") r.Add("    MODPRP=52 GRDPAD(1)=2.0");
    if (cube == "SpinDen") r.Add("    MODPRP=148 GRDPAD(1)=2.0");
    // Print level.
    const std::string& run = r.Text("ComboBox3");
    // A seminumeric Hessian run follows the print rule of OPTIMIZE; other FMOHESS runs fall to the
    // last branch, which ignores the output length.
    const bool seminum = run == "FMOHESS" && r.Text("ComboBox38") == "seminumeric";
    const bool normal = r.Text("ComboBox39") == "normal";
    const bool mulliken = r.Checked("CheckBox3");
    if (r.OlderThan55()) {
        if (mulliken) r.Add(run == "ENERGY" || run == "GRADIENT" ? "    NPRINT=9" : "    NPRINT=3");
    } else if (run == "MD") {
        // More than 500 atoms raises the value by one: with CheckBox3 set, 500 atoms give 10 and
        // 501 give 11. That box adds 8 here and in the branches below. Output other than "normal"
        // writes no NPRINT for MD.
        if (normal)
            r.Add(mulliken ? (r.mol.MaxAtmNum > 500 ? "    NPRINT=11" : "    NPRINT=10")
                           : (r.mol.MaxAtmNum > 500 ? "    NPRINT=3" : "    NPRINT=2"));
    } else if (run == "OPTIMIZE" || seminum) {
        if (normal) r.Add(mulliken ? "    NPRINT=9" : "    NPRINT=1");
    } else {
        r.Add(mulliken ? "    NPRINT=9" : "    NPRINT=1");
    }
    if (r.Checked("CheckBox8") && r.Text("ComboBox10") == "PCM[1(2)]") r.Add("    NPCMIT=2");
    r.Add(" $END");
    // Runs after the $END above, since the cube grid is a separate group; $DFTBAO is tied to it
    // and is not written without a grid.
    if (cube != "None" && !r.OlderThan55()) {
        r.Add(" $GRID SIZE=0.2 XVEC(1)=1 YVEC(2)=1 ZVEC(3)=1 $END");
        if (r.Dftb) r.Add(" $DFTBAO $END");
    }
}

void WriteFmoGroup(FmoInputRun& r) {
    if (r.Fmo41()) return WriteFmoGroup41(r);
    // Item 0 is the energy run. The flag later decides MODESP, the third number of the TDDFT line
    // and whether RESDIM is kept or set to 0.
    const bool energy = r.Item("ComboBox3") == 0;
    const bool ap = r.Checked("CheckBox24");
    const bool fdd = r.Checked("CheckBox20");
    r.Add(" $FMO");
    if (ap) {
        if (r.Text("ComboBox42") == "APC") r.Add("      NDUALB=9");
        if (r.Text("ComboBox42") == "AP") r.Add("      NDUALB=1");
    }
    if (r.Item("ComboBox3") == 2 && fdd) r.Add("      RESPPC=0.0");
    if (fdd) {
        r.Add("      MODFD=3");
        WriteArray(r, "      IACTFG(1)= ", r.fmo.FMO_IactfgStr);
    }
    const std::string& scf1 = r.Text("ComboBox4");
    const std::string& scf2 = r.Text("ComboBox13");
    r.Add("      SCFTYP(1)=" + scf1 + (r.TwoLayers ? ", " + scf2 : ""));
    // The open-shell type belongs to the one fragment numbered in ComboBox29. Layer 1's type is
    // taken if it is not RHF, otherwise layer 2's: RHF and ROHF with fragment 3 give
    // "SCFFRG(3)=ROHF".
    if (scf1 != "RHF" || scf2 != "RHF") {
        r.Add("      SCFFRG(" + r.Text("ComboBox29") + ")=" + (scf1 != "RHF" ? scf1 : scf2));
        r.Add("      MULT(" + r.Text("ComboBox29") + ")=" + r.Text("ComboBox20"));
    }
    const bool cc1 = r.Item("ComboBox21") > 2, cc2 = r.Item("ComboBox23") > 2;
    if (r.TwoLayers && (cc1 || cc2))
        r.Add("      CCTYP(1)=" + r.Text("ComboBox21") + ", " + r.Text("ComboBox23"));
    else if (!r.TwoLayers && cc1)
        r.Add("      CCTYP(1)=" + r.Text("ComboBox21"));
    const std::string& esp = r.Text("ComboBox25");
    // IEFMO replaces the whole choice of potential, gradient and multipole keywords in the other
    // branch, so those boxes have no effect on these lines.
    if (r.Checked("CheckBox17")) {
        r.Add("      IEFMO=1");
    } else {
        if (esp == "Point Charge") r.Add("      RESPPC=-1");
        if (esp == "Screened Charge" && !ap) r.Add("      RESPPC=-1 SCREEN(1)=1,1");
        if (esp == "Density") r.Add("      RESPPC=0");
        const std::string& grad = r.Text("ComboBox26");
        const std::string esp0 = energy ? "" : " MODESP=0";
        // Without HOP each MODGRD value is 16 higher than its HOP counterpart: 0 and 16, 10 and
        // 26, and 42 and 58 for "Exact".
        if (grad == "Approximate") r.Add(std::string("      MODGRD=") + (r.Hop ? "0" : "16") + esp0);
        if (grad == "Standard") r.Add(std::string("      MODGRD=") + (r.Hop ? "10" : "26") + esp0);
        if (grad == "Exact") {
            if (!r.Hop)
                r.Add("      MODGRD=58 MODESP=0");
            else
                r.Add(fdd ? "      MODGRD=42 RESDIM=2.5" : "      MODGRD=42 MODESP=0");
        }
        const std::string& mul = r.Text("ComboBox27");
        if (mul == "None") r.Add("      MODMUL=0");
        if (mul == "ES Dimer") r.Add("      MODMUL=1");
        if (mul == "All") r.Add("      MODMUL=9");
    }
    if (r.Text("ComboBox22") != "None" || r.Text("ComboBox24") != "None") {
        if (r.Text("ComboBox22") == "CIS") r.Add("      IEXCIT(1)=" + r.Text("ComboBox29") + ",1");
        // The fragment number comes first, and the third number after it is 0 for an energy run
        // and 1 otherwise: fragment 5 in a gradient run gives "5,2,1,2".
        if (r.Text("ComboBox22") == "TDDFT")
            r.Add("      IEXCIT(1)=" + r.Text("ComboBox29") + (energy ? ",2,0,2" : ",2,1,2"));
    }
    if (!r.Hop) {
        const std::string f = Format("%2.1f", r.p.env.settings.BondCriterion / 2.1);
        r.Add(std::string("      RAFO(1)=") + (r.Item("RadioGroup6") == 1 ? "0.1, " : "1, ") + f + ", 1");
    }
    if (r.Fragments == 1) {
        r.Add("      NBODY=1");
    } else if (r.Item("RadioGroup1") == 1) {
        static const char* const kDims[2][3] = {{"RESDIM=2.5", "RESDIM=3.25", "RESDIM=4.0"},
                                                {"RESDIM=0", "RESDIM=0", "RESDIM=0"}};
        static const char* const kTrim[3] = {"RITRIM(1)=0.001,-1,1.25", "RITRIM(1)=1.25,-1,2", "RITRIM(1)=2,2,2"};
        // The item indexes both tables, so it is clamped; an unset choice of -1 uses the first
        // column.
        const int acc = std::clamp(r.Item("ComboBox6"), 0, 2);
        const bool charges = esp == "Point Charge" || esp == "Screened Charge";
        // Only energy runs keep a dimer distance. Item 1 gives "RESDIM=3.25 RITRIM(1)=1.25,-1,2"
        // for energy and "RESDIM=0" with the same RITRIM for other runs.
        const std::string dims = std::string(kDims[energy ? 0 : 1][acc]) + " " + kTrim[acc];
        // Charge potentials leave out RESPPC=2.5 so that it cannot override a -1 written above.
        // One combination writes no cutoffs at all: charges, first accuracy item, CheckBox24 set
        // and a run other than energy.
        if (!charges)
            r.Add("      RESPPC=2.5 " + dims);
        else if (!(acc == 0 && !energy && ap))
            r.Add("      " + dims);
        if (!ap) r.Add("      NBODY=3");
    }
    r.Add(r.SulphurBDAUsed || r.ThirdPeriodBDAUsed ? "      MAXCAO=9" : "      MAXCAO=5");
    r.Add("      MAXBND=" + IntToStr(r.fmo.FMOBND_List.Count() + 1));
    r.Add(r.TwoLayers ? "      NLAYER=2" : "      NLAYER=1");
    const std::string& dft1 = r.Text("ComboBox15");
    const std::string& dft2 = r.Text("ComboBox16");
    const std::string& corr1 = r.Text("ComboBox21");
    const std::string& corr2 = r.Text("ComboBox23");
    // 5.5 leaves a coupled-cluster layer out of MPLEVL, 5.4 writes 0 for it.
    const bool older = r.OlderThan55();
    // The empty string means that the layer gets no entry at all, which differs from the entry
    // "0".
    auto mp = [older](const std::string& corr) {
        if (corr == "None") return std::string("0");
        if (corr == "MP2" || corr == "SCS-MP2") return std::string("2");
        return older ? std::string("0") : std::string();
    };
    if (r.TwoLayers) {
        if (dft1 != "None" || dft2 != "None")
            r.Add("      DFTTYP(1)=" + (dft1 == "None" ? std::string("NONE, ") : dft1 + ", ") +
                  (dft2 == "None" ? std::string("NONE") : dft2));
        const bool mp1 = corr1 == "MP2" || corr1 == "SCS-MP2", mp2 = corr2 == "MP2" || corr2 == "SCS-MP2";
        if (mp1 || mp2) {
            const std::string low = mp(corr1);
            // An empty first entry takes its comma with it. Coupled cluster in layer 1 with MP2 in
            // layer 2 gives "MPLEVL(1)=0, 2" for 5.4 and "MPLEVL(1)=2" for 5.5.
            r.Add("      MPLEVL(1)=" + (low.empty() ? low : low + ", ") + mp(corr2));
        }
    } else if (dft1 != "None") {
        // With one layer a functional takes precedence, so MPLEVL is written only when ComboBox15
        // reads None.
        r.Add("      DFTTYP(1)=" + dft1);
    } else if (corr1 == "MP2" || corr1 == "SCS-MP2") {
        r.Add("      MPLEVL(1)=2");
    }
    r.Add("      NFRAG=" + IntToStr(r.Fragments));
    if (r.TwoLayers) WriteArray(r, "       LAYER(1)= ", r.fmo.FMO_LayerStr);
    WriteArray(r, "      ICHARG(1)= ", r.fmo.FMO_IchargStr);
    WriteArray(r, "      FRGNAM(1)= ", r.fmo.FMO_FrgnamStr);
    if (r.Checked("CheckBox26")) {
        // The smaller of the two counts keeps begin() + n inside the vector below.
        const int n = std::min<int>(r.Fragments, static_cast<int>(r.fmo.FMO_Subsystem.size()));
        const bool second = std::any_of(r.fmo.FMO_Subsystem.begin(), r.fmo.FMO_Subsystem.begin() + n,
                                        [](int32_t s) { return s == 2; });
        // MODMOL=24 needs a fragment assigned to subsystem 2. Without one the user is told, 8 is
        // written whatever CheckBox30 says, and MOLFRG still follows.
        if (second) {
            r.Add(r.Checked("CheckBox30") ? "      MODMOL=24" : "      MODMOL=8");
        } else {
            r.p.env.prompts.Message(
                "For automatic SA calculation, \r\nplease specify \"Fragment Subsystem\" at Local Structure Viewer");
            r.Add("      MODMOL=8");
        }
        WriteArray(r, "      MOLFRG(1)= ", r.fmo.FMO_MolfrgStr);
    }
    r.Add("      INDAT(1)= 0");
    for (int i = 0; i < r.Fragments && static_cast<size_t>(i) < r.fmo.FMO_Indat.size(); ++i) {
        const std::string& text = r.fmo.FMO_Indat[static_cast<size_t>(i)];
        for (const std::string& line : IndatLines(text)) r.Add(line);
    }
    // "residue" lists the entries under a 0, while "PDB" writes only their negated count, so 120
    // entries give "INDATP(1)= -120". Both sizes are logged there for comparison. Any other choice
    // adds nothing here.
    if (r.Checked("CheckBox23")) {
        const std::string& seg = r.Text("ComboBox40");
        if (seg == "residue") {
            r.Add("      INDATP(1)= 0");
            for (const std::string& e : r.fmo.FMO_IndatP) r.Add(std::string(10, ' ') + e);
        } else if (seg == "PDB") {
            r.Add("      INDATP(1)= -" + IntToStr(static_cast<int64_t>(r.fmo.FMO_IndatP.size())));
            r.p.env.log.Add("ResSeqPDB.Count : " + IntToStr(r.mol.ResSeqPDB.Count()));
            r.p.env.log.Add("Length(FMO_IndatP) : " + IntToStr(static_cast<int64_t>(r.fmo.FMO_IndatP.size())));
        }
    }
    r.Add(" $END");
}

}  // namespace vexel
