// The run, method and solvent groups of the FMO input: $CONTRL to $FMOEFP.
#include <algorithm>
#include <string>
#include <vector>

#include "fmo/FmoInputContext.h"
#include "platform/Text.h"

namespace vexel {

namespace {

void WriteDft(FmoInputRun& r);

// Builds $CONTRL in one growing string, handed to r.Add at the line break and at the end. The PP
// step must stay last, since it closes the group.
void WriteControl(FmoInputRun& r) {
    std::string line = " $CONTRL RUNTYP=" + r.Runtyp;
    // ComboBox15 has priority: the functional in ComboBox16 is used when the first box says
    // "None". With both at "None" no DFTTYP is written.
    if (r.Text("ComboBox15") != "None")
        line += " DFTTYP=" + r.Text("ComboBox15");
    else if (r.Text("ComboBox16") != "None")
        line += " DFTTYP=" + r.Text("ComboBox16");
    line += " NPRINT=-5 ISPHER=" + r.Ispher;
    const std::string& excitation = r.Text("ComboBox22");
    if (excitation == "CIS") line += " CITYP=CIS";
    if (excitation == "TDDFT") line += " TDDFT=EXCITE";
    if (excitation == "EOM-CCSD" && !r.OlderThan55()) line += " CCTYP=EOM-CCSD";
    const char* maxit = r.Robust ? "MAXIT=80" : "MAXIT=50";
    // Without Hop a LOCAL keyword is added, the line is sent off and a new one begins with MAXIT.
    // With Hop there is no LOCAL and MAXIT stays on the first line. What follows is appended to
    // whichever line is open.
    if (!r.Hop) {
        line += r.Dftb ? " LOCAL=POP" : " LOCAL=RUEDNBRG";
        r.Add(line);
        line = std::string("         ") + maxit;
    } else {
        line += std::string(" ") + maxit;
    }
    const std::string& larger = r.Text("ComboBox43");
    // These four sets contain diffuse functions, which can make a basis nearly linearly dependent;
    // the tolerance is written for them when CheckBox24 is checked as well.
    if (r.Checked("CheckBox24") &&
        (larger == "aug-cc-pVDZ" || larger == "aug-cc-pVTZ" || larger == "6-31++G**" || larger == "6-311++G**"))
        line += " QMTTOL=1E-5";
    // Each branch ends in $END, the one without a PP included, or the group would stay open.
    const std::string& pp = r.Text("ComboBox35");
    if (pp == "ECP-SBKJC")
        line += " PP=SBKJC $END";
    else if (pp == "ECP-READ")
        line += " PP=READ $END";
    else if (pp == "MCP-READ")
        line += " PP=MCP $END";
    else
        line += " $END";
    r.Add(line);
}

void WriteCorrelation(FmoInputRun& r) {
    // SCS-MP2 writes its own line and skips the RI part. The RI groups need plain MP2, CheckBox19
    // and RHF in ComboBox4 together.
    const std::string& corr = r.Text("ComboBox21");
    if (corr == "SCS-MP2") {
        r.Add(" $MP2 SCSPT=SCS $END");
        return;
    }
    if (corr != "MP2" || !r.Checked("CheckBox19") || r.Text("ComboBox4") != "RHF") return;
    r.Add(" $MP2 CODE=RIMP2 $END");
    r.Add(" $RIMP2 USEDM=.FALSE. $END");
    // Items 5, 6, 8 and 9 take CCT, and items 0 to 4 and 7 take CCD, in either version. The two
    // tests differ outside 0 to 9: -1 gets CCT before 5.5 and CCD from then on.
    const int basis = r.Item("ComboBox5");
    // 5.4 takes the double-zeta set only for the sets it names (STO-3G to 6-31G**, cc-pVDZ), so a
    // typed basis gets the triple-zeta one.
    const bool triple = r.OlderThan55() ? !((basis >= 0 && basis <= 4) || basis == 7)
                                  : basis == 5 || basis == 6 || basis == 8 || basis == 9;
    // Either diffuse setting puts an A in front: item 8 with "All Atoms" gives CABNAM=ACCT.
    const std::string& diffuse = r.Text("ComboBox28");
    const bool aug = diffuse == "Heavy Atoms" || diffuse == "All Atoms";
    r.Add(std::string(" $AUXBAS CABNAM=") + (aug ? "A" : "") + (triple ? "CCT" : "CCD") + " $END");
}

void WriteExcitation(FmoInputRun& r) {
    // Both groups share one set of values. If one box says CIS and the other TDDFT, both groups
    // are written with the same IROOT and NSTATE.
    const std::string values = r.Text("ComboBox30") + " IROOT=" + Trim(r.Text("Edit8")) +
                               " NSTATE=" + Trim(r.Text("Edit9")) + " $END";
    if (r.Text("ComboBox22") == "CIS" || r.Text("ComboBox24") == "CIS") r.Add(" $CIS MULT=" + values);
    if (r.Text("ComboBox22") == "TDDFT" || r.Text("ComboBox24") == "TDDFT") r.Add(" $TDDFT MULT=" + values);
}

void WriteMd(FmoInputRun& r) {
    // Edit5 is a duration in femtoseconds. Here 100 becomes NSTEPS=400, computed in 64 bits so
    // that a long run does not overflow; the newer form below has 1 fs steps and writes 100 as it
    // stands.
    if (r.OlderThan55()) {
        // 0.25 fs steps: four per femtosecond of the duration (checked as an integer before).
        const int64_t steps = 4 * static_cast<int64_t>(StrToIntDef(Trim(r.Text("Edit5")), 0));
        r.Add(" $MD DT=2.5E-16 MBT=.TRUE. MBR=.TRUE. NSTEPS=" + IntToStr(steps));
        std::string line = r.Text("ComboBox31") == "NVE" ? "     RSTEMP=.FALSE." : "     RSTEMP=.TRUE.";
        line += " BATHT=" + Trim(r.Text("Edit10"));
        // The comparison is with the text "0", so "0.0" would still be written.
        if (Trim(r.Text("Edit11")) != "0") line += " DROFF=" + Trim(r.Text("Edit11"));
        r.Add(line);
        if (r.Checked("CheckBox22")) r.Add(" MODFLU=1");
        r.Add(" $END");
        return;
    }
    r.Add(" $MD DT=1.0E-15 MBT=.TRUE. MBR=.TRUE. NSTEPS=" + Trim(r.Text("Edit5")) + " IRATTL(1)=1,1,1");
    std::string line = r.Text("ComboBox31") == "NVE" ? "     RSTEMP=.FALSE." : "     RSTEMP=.TRUE.";
    line += " BATHT=" + Trim(r.Text("Edit10"));
    if (Trim(r.Text("Edit11")) != "0") line += " DROFF=" + Trim(r.Text("Edit11"));
    if (r.Checked("CheckBox22")) line += " MODFLU=1";
    line += " TRJFMT=F15o8";
    r.Add(line);
    r.Add(" $END");
}

void WriteActiveAtoms(FmoInputRun& r) {
    // The 19 spaces equal the length of the first line's prefix, so the entries line up. An empty
    // list writes nothing; the caller opens and closes the group around it.
    const std::vector<std::string>& atoms = r.fmo.FMO_IactatStr;
    for (size_t i = 0; i < atoms.size(); ++i)
        r.Add((i == 0 ? "         IACTAT(1)=" : std::string(19, ' ')) + atoms[i]);
}

void WriteSystemAndScf(FmoInputRun& r) {
    // With "short" chosen in an enabled box, MWORDS is raised to at least 20: 12 becomes 20, while
    // 35 stays.
    if (r.Enabled("ComboBox39") && r.Text("ComboBox39") == "short")
        r.Add(" $SYSTEM MWORDS=" + IntToStr(r.MW > 20 ? r.MW : 20) + " MODIO=3072 $END");
    else
        r.Add(" $SYSTEM MWORDS=" + IntToStr(r.MW) + " $END");
    if (r.Runtyp == "OPTIMIZE") {
        // The active atoms need lines of their own inside $STATPT, so $END moves to a separate
        // line after them.
        if (r.Checked("CheckBox20")) {
            r.Add(" $STATPT NSTEP=200 OPTTOL=1E-4 NPRT=-2 NPUN=-2");
            WriteActiveAtoms(r);
            r.Add(" $END");
        } else {
            r.Add(" $STATPT NSTEP=200 OPTTOL=1E-4 NPRT=-2 NPUN=-2 $END");
        }
    }
    // 5.3 writes the node count as typed (checked to be a number before).
    const std::string nodes = r.Fmo53() ? r.Text("Edit6") : IntToStr(r.Nodes);
    // DFTB uses one group per core: 4 nodes of 16 cores give NGROUP=64. The product is taken in 64
    // bits so that it cannot overflow. Other methods use the node count.
    r.Add(" $GDDI NGROUP=" + (r.Dftb ? IntToStr(static_cast<int64_t>(r.Nodes) * r.Cores) : nodes) + " $END");
    // A box that is checked but disabled does not count as a choice.
    const bool robustDft = r.Checked("CheckBox13") && r.Enabled("CheckBox13");
    std::string items;
    if (r.Checked("CheckBox20")) items += " DIIS=.TRUE. DAMP=.TRUE.";
    if (r.Checked("CheckBox12")) items += robustDft ? " SWDIIS=3E-4" : " SWDIIS=1E-3";
    // Integrals are recomputed (direct SCF) when MW is below 20, on request through CheckBox21, or
    // for DFTB from 5.5 on. DIRTHR and CONV go with the direct form alone; the stored form has the
    // $INTGRL line instead.
    if (r.MW < 20 || r.Checked("CheckBox21") || (r.Dftb && !r.OlderThan55())) {
        if (r.Checked("CheckBox14")) items += " DIRTHR=1E-9";
        if (r.Checked("CheckBox15")) items += " CONV=3E-8";
        r.Add(" $SCF DIRSCF=.TRUE. NPUNCH=0" + items + " $END");
    } else {
        r.Add(" $INTGRL NINTIC=-" + IntToStr(r.NB) + " $END");
        r.Add(" $SCF DIRSCF=.FALSE. NPUNCH=0" + items + " $END");
    }
    // Any choice but "analytic" gives SEMINUM.
    if (r.Text("ComboBox3") == "FMOHESS" && !r.OlderThan55())
        r.Add(r.Text("ComboBox38") == "analytic" ? " $FORCE METHOD=ANALYTIC $END" : " $FORCE METHOD=SEMINUM $END");
}

// The 5.3 Slater-Koster files: one line per ordered pair of the model's elements (the first
// spelling met, letter case ignored), in the parameter folder of the chosen set.
void WriteDftbPairs(FmoInputRun& r) {
    std::vector<std::string> elements;
    std::vector<std::string> seen;
    for (int32_t i = 1; i <= r.mol.MaxAtmNum; ++i) {
        const std::string& symbol = r.Symbol(i);
        // The upper-case key makes "CL" and "Cl" one element, while the spelling kept in
        // 'elements' goes into the file names.
        const std::string key = UpperCase(symbol);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        elements.push_back(symbol);
    }
    const Settings& s = r.p.env.settings;
    const std::string* folders[] = {&s.DFTBpath1, &s.DFTBpath2, &s.DFTBpath3, &s.DFTBpath4};
    const int item = r.Item("ComboBox34");
    // Items 1 to 4 pick DFTBpath1 to DFTBpath4, hence item - 1; any other item leaves the path
    // empty. The path is also kept in the result.
    r.result.DftbPath = item >= 1 && item <= 4 ? *folders[item - 1] : std::string();
    const std::string separator = s.Linux ? "/" : "\\";
    r.Add(" $DFTBSK");
    // Both orders are needed, as each Slater-Koster file holds one direction of a pair: H and O
    // give H-H, H-O, O-H and O-O.
    for (const std::string& a : elements)
        for (const std::string& b : elements)
            r.Add("   " + a + " " + b + " " + r.result.DftbPath + separator + a + "-" + b + ".skf");
    r.Add(" $END");
}

// The basis group of 5.3 and 5.4, by "Diffuse Function" of either layer's basis: the
// correlation-consistent sets by name (augmented with "All Atoms"), else with "None" the DFTB
// block (5.4 names the set, 5.3 lists its files).
void WriteBasis54(FmoInputRun& r) {
    const std::string& diffuse = r.Text("ComboBox28");
    // cc-pVDZ is tested before cc-pVTZ, so it wins when the two boxes name one each. The DFTB
    // block is reached when neither box names one of them.
    auto either = [&](const char* set) { return r.Text("ComboBox5") == set || r.Text("ComboBox14") == set; };
    if (diffuse == "All Atoms") {
        if (either("cc-pVDZ")) r.Add(" $BASIS GBASIS=ACCD $END");
        else if (either("cc-pVTZ")) r.Add(" $BASIS GBASIS=ACCT $END");
        return;
    }
    // "Heavy Atoms" therefore writes no basis group here.
    if (diffuse != "None") return;
    if (either("cc-pVDZ")) {
        r.Add(" $BASIS GBASIS=CCD $END");
    } else if (either("cc-pVTZ")) {
        r.Add(" $BASIS GBASIS=CCT $END");
    } else if (r.Dftb) {
        const std::string& set = r.Text("ComboBox34");
        r.Add(" $BASIS GBASIS=DFTB $END");
        r.Add(" $DFTB");
        r.Add(std::string("   SCC=.TRUE.") + (LowerCase(set).find("3ob") != std::string::npos ? " DFTB3=.TRUE." : " DFTB3=.FALSE.") +
              (r.Item("ComboBox18") == 4 ? " DISP=UFF" : "") + " DAMPXH=.TRUE. DAMPEX=4.00");
        if (r.Fmo54()) r.Add("   PARAM=" + set);
        r.Add(" $END");
        // $DFTBSK is a group of its own, so it must follow the $END of $DFTB.
        if (r.Fmo53()) WriteDftbPairs(r);
    }
}

void WriteDftb(FmoInputRun& r) {
    const std::string& b5 = r.Text("ComboBox5");
    const std::string& b14 = r.Text("ComboBox14");
    // These are the conditions that lead to the DFTB block in WriteBasis54, but here the
    // correlation-consistent sets write nothing.
    if (!r.Dftb || r.Text("ComboBox28") != "None" || b5 == "cc-pVDZ" || b5 == "cc-pVTZ" || b14 == "cc-pVDZ" ||
        b14 == "cc-pVTZ")
        return;
    const std::string& set = r.Text("ComboBox34");
    // Item 3 is the long-range corrected set: it turns DAMPXH off, drops DAMPEX and adds the
    // LCDFTB line.
    const bool lc = r.Item("ComboBox34") == 3;
    r.Add(" $BASIS GBASIS=DFTB $END");
    r.Add(" $DFTB");
    std::string line = "   SCC=.TRUE.";
    line += LowerCase(set).find("3ob") != std::string::npos ? " DFTB3=.TRUE." : " DFTB3=.FALSE.";
    if (r.Item("ComboBox18") == 4) line += " DISP=UFF";
    line += lc ? " DAMPXH=.FALSE." : " DAMPXH=.TRUE. DAMPEX=4.00";
    r.Add(line);
    r.Add("   PARAM=" + set + (r.Enabled("ComboBox39") && r.Text("ComboBox39") == "short" ? " MODGAM=13" : ""));
    if (lc) r.Add("   LCDFTB=.TRUE. EMU=0.3 ICUT=-1 ITYPMX=-1");
    // Edit15 to Edit23 hold a 3 by 3 box, row by row. The test looks at its diagonal, Edit15,
    // Edit19 and Edit23; if one of these is blank, no PBCBOX is written.
    if (r.Checked("CheckBox28") && !Trim(r.Text("Edit15")).empty() && !Trim(r.Text("Edit19")).empty() &&
        !Trim(r.Text("Edit23")).empty()) {
        r.Add("   PBCBOX(1)= " + r.Text("Edit15") + " " + r.Text("Edit16") + " " + r.Text("Edit17"));
        r.Add(std::string(14, ' ') + r.Text("Edit18") + " " + r.Text("Edit19") + " " + r.Text("Edit20"));
        r.Add(std::string(14, ' ') + r.Text("Edit21") + " " + r.Text("Edit22") + " " + r.Text("Edit23"));
    }
    r.Add(" $END");
}

void WriteOptimizerAndDft(FmoInputRun& r) {
    // Mixing orbitals in the starting guess lets a UHF run break the symmetry between alpha and
    // beta spin. UHF in either box is enough.
    if (r.Text("ComboBox4") == "UHF" || r.Text("ComboBox13") == "UHF") r.Add(" $GUESS MIX=.TRUE. $END");
    // The leading "!" makes this a comment in the input, and ParseFMOInput drops such lines when
    // it reads one.
    r.Add("!*** NumCPU : " + r.Text("Edit7") + "  MemPerNode : " + r.Text("Edit1") + "MB");
    if (r.Runtyp == "OPTFMO") {
        const bool hessian = r.Item("RadioGroup3") == 1;
        const std::string method = hessian ? "METHOD=HSSUPD NSTEP=200 OPTTOL=1E-4" : "METHOD=CG NSTEP=200 OPTTOL=1E-4";
        // Active atoms are tested before the version, so with them the NFGD line further down is
        // not written.
        if (r.Checked("CheckBox20")) {
            r.Add(" $OPTFMO " + method);
            // 5.3 writes the label alone; the active atoms are in $FMO.
            if (r.Fmo53()) r.Add("         IACTAT(1)=");
            else WriteActiveAtoms(r);
            r.Add(" $END");
        } else if (r.OlderThan55()) {
            r.Add(" $OPTFMO " + method + " $END");
        } else {
            r.Add(" $OPTFMO");
            r.Add("         " + method);
            if (r.Text("ComboBox39") == "short")
                r.Add("         NFGD=" + IntToStr(r.Fragments) + " IREST=0 NPRICO=5");
            r.Add(" $END");
        }
    }
    WriteDft(r);
}

void WriteDft(FmoInputRun& r) {
    // Items 1 to 3 map to IDCVER 2 to 4. Item 4, written as DISP=UFF in the DFTB blocks, adds
    // nothing here.
    const int disp = r.Item("ComboBox18");
    const std::string dc = disp >= 1 && disp <= 3 ? " DC=.TRUE. IDCVER=" + IntToStr(disp + 1) : "";
    if (r.Text("ComboBox15") != "None" || r.Text("ComboBox16") != "None") {
        std::string line = r.Text("ComboBox17") == "SG1" ? " $DFT SG1=.TRUE." : " $DFT NRAD0=96 NLEB0=302";
        line += dc;
        // CheckBox12 also adds SWDIIS in WriteSystemAndScf, so the two thresholds are chosen
        // together: 3E-4 there goes with 3E-3 here.
        if (r.Checked("CheckBox13") && r.Enabled("CheckBox13"))
            line += r.Checked("CheckBox12") ? " SWOFF=3E-3" : " SWOFF=1E-3";
        r.Add(line + " $END");
        // 5.4 adds the dispersion-only line whenever the low layer has no functional.
        if (r.Fmo54() && r.Text("ComboBox15") == "None" && !dc.empty()) r.Add(" $DFT" + dc + " $END");
    } else if (!dc.empty()) {
        // A dispersion correction without a functional still needs a $DFT group to carry it.
        r.Add(" $DFT" + dc + " $END");
    }
}

void WriteSolvent(FmoInputRun& r) {
    if (r.Checked("CheckBox8")) {
        // 5.4 reads TYPE by its item, so a shown text without an item writes no IEF.
        static const std::string kNoItem;
        // Static, so that 'type' can refer to a string that outlives the expression. Item 1 gives
        // "IEF-PCM" and so IEF=-3.
        static const std::string kTypes[] = {"C-PCM", "IEF-PCM", "C-SMD"};
        const int typeItem = r.Item("ComboBox2");
        const std::string& type = !r.OlderThan55()                    ? r.Text("ComboBox2")
                                  : typeItem >= 0 && typeItem < 3 ? kTypes[typeItem]
                                                                  : kNoItem;
        // SMD brings its own radii and non-electrostatic terms, so ICOMP, ICAV and IDISP are set
        // to 0 and the $PCMCAV and $TESCAV groups are left out.
        const bool smd = type == "C-SMD";
        std::string line = " $PCM SOLVNT=" + r.Text("ComboBox1");
        if (type == "C-PCM") line += " IEF=-10";
        if (type == "IEF-PCM") line += " IEF=-3";
        if (smd) line += " SMD=.T. IEF=-10";
        if (smd)
            line += " ICOMP=0 ICAV=0 IDISP=0";
        else
            line += " ICOMP=" + r.Text("ComboBox7") + " ICAV=" + r.Text("ComboBox8") + " IDISP=" + r.Text("ComboBox9");
        const std::string& run = r.Text("ComboBox3");
        // Before 5.5 there is one MODPAR value, for "Partial" in any run. Later versions have two,
        // limited to energy, optimisation and MD runs.
        if (r.OlderThan55()) {
            if (r.Text("ComboBox36") == "Partial") line += " MODPAR=9";
        } else if (run == "ENERGY" || run == "OPTIMIZE" || run == "MD") {
            if (r.Text("ComboBox36") == "Local") line += " MODPAR=65";
            if (r.Text("ComboBox36") == "Partial") line += " MODPAR=73";
        }
        // A level not listed here falls back to IFMO=2 before 5.5, while later versions get no
        // IFMO keyword.
        const std::string& level = r.Text("ComboBox10");
        if (level == "PCM[1]") line += " IFMO=1 $END";
        else if (level == "PCM<1>") line += " IFMO=-1 $END";
        else if (level == "PCM[1(2)]" || level == "PCM[2]" || r.OlderThan55()) line += " IFMO=2 $END";
        else line += " $END";
        r.Add(line);
        if (!smd) {
            r.Add(" $PCMCAV RADII=" + r.Text("ComboBox11") + " $END");
            r.Add(" $TESCAV NTSALL=" + r.Text("ComboBox12") + " $END");
        }
    }
    // Depends on CheckBox9 alone, whether or not $PCM was written.
    if (!r.Checked("CheckBox9")) r.Add(" $PCMITR IMUL=0 RCUT1=9999 RCUT2=9999 $END");
    // Enabling the box decides whether the group is written; checking it decides whether IEACAL is
    // in it.
    if (r.Enabled("CheckBox18")) {
        const bool monomer = r.Text("ComboBox32") != "subsystem";
        r.Add(std::string(" $FMOEFP") + (r.Checked("CheckBox18") ? " IEACAL=1" : "") +
              (monomer ? " NLEVEL=2 $END" : " NLEVEL=1 $END"));
    }
    if (r.OlderThan55() && r.Item("ComboBox5") == 9) r.Add(" $BASIS GBASIS=HF-3c $END");
}

}  // namespace

// FMO 4.1: $CONTRL to $PCMITR. The wave function is a box of its own ("RHF", "DFT", "MP2").
static void WriteRunGroups41(FmoInputRun& r) {
    const bool dft1 = r.Item("ComboBox4") == 1;
    // The high-layer boxes count only while the fragmentation has two layers: after a reset they
    // may still hold an earlier two-layer choice.
    const bool dft2 = r.TwoLayers && r.Item("ComboBox13") == 1;
    std::string line = " $CONTRL RUNTYP=" + r.Runtyp;
    if (dft1 || dft2) line += " DFTTYP=" + (dft1 ? r.Text("ComboBox15") : r.Text("ComboBox16"));
    line += " NPRINT=-5 ISPHER=" + r.Ispher;
    // Carries the $END of the group, so it must be the last thing added on either path.
    const std::string maxit = r.Robust ? "MAXIT=80 $END" : "MAXIT=50 $END";
    if (!r.Hop) {
        r.Add(line + " LOCAL=RUEDNBRG");
        r.Add("         " + maxit);
    } else {
        r.Add(line + " " + maxit);
    }
    r.Add(" $SYSTEM MWORDS=" + IntToStr(r.MW) + " $END");
    if (r.Runtyp == "OPTIMIZE") r.Add(" $STATPT NSTEP=200 $END");
    r.Add(" $GDDI NGROUP=" + r.Text("Edit6") + " $END");
    const bool robustDft = r.Checked("CheckBox13") && r.Enabled("CheckBox13");
    const std::string diis = r.Checked("CheckBox12") ? (robustDft ? " SWDIIS=3E-4" : " SWDIIS=1E-3") : "";
    // MW alone decides here, with 20 itself on the stored side.
    if (r.MW >= 20) {
        r.Add(" $INTGRL NINTIC=-" + IntToStr(r.NB) + " $END");
        r.Add(" $SCF DIRSCF=.FALSE. NPUNCH=0" + diis + " $END");
    } else {
        r.Add(" $SCF DIRSCF=.TRUE. NPUNCH=0" + diis + (r.Checked("CheckBox14") ? " DIRTHR=1E-9" : "") +
              (r.Checked("CheckBox15") ? " CONV=3E-8" : "") + " $END");
    }
    r.Add("!*** NumCPU : " + r.Text("Edit7") + "  MemPerNode : " + r.Text("Edit1") + "MB");
    if (r.Runtyp == "OPTFMO") {
        const int method = r.Item("RadioGroup3");
        // Items 0 and 2 both give CG; any other item but 1, such as -1, writes no group.
        if (method == 0 || method == 2) r.Add(" $OPTFMO METHOD=CG $END");
        if (method == 1) r.Add(" $OPTFMO METHOD=HSSUPD $END");
    }
    const int disp = r.Item("ComboBox18");
    // Item 3 adds nothing here, unlike in WriteDft.
    const std::string dc = disp == 1 ? " DC=.TRUE. IDCVER=2" : disp == 2 ? " DC=.TRUE. IDCVER=3" : "";
    if (dft1 || dft2) {
        r.Add(std::string(r.Item("ComboBox17") == 0 ? " $DFT NRAD0=96 NLEB0=302" : " $DFT SG1=.TRUE.") + dc +
              (robustDft ? (r.Checked("CheckBox12") ? " SWOFF=3E-3" : " SWOFF=1E-3") : "") + " $END");
    } else if (!dc.empty()) {
        r.Add(" $DFT" + dc + " $END");
    }
    if (r.Checked("CheckBox8")) {
        const int ief = r.Item("ComboBox2");
        // Everything but the copied texts goes by item: 0 gives IEF=-10, 1 gives IEF=-3, and
        // others leave IEF out. Item 0 of ComboBox10 gives IFMO=1, any other IFMO=2.
        r.Add(" $PCM SOLVNT=" + r.Text("ComboBox1") + (ief == 0 ? " IEF=-10" : ief == 1 ? " IEF=-3" : "") +
              " ICOMP=" + r.Text("ComboBox7") + " ICAV=" + r.Text("ComboBox8") + " IDISP=" + r.Text("ComboBox9") +
              (r.Item("ComboBox10") == 0 ? " IFMO=1 $END" : " IFMO=2 $END"));
        r.Add(" $PCMCAV RADII=" + r.Text("ComboBox11") + " $END");
        r.Add(" $TESCAV NTSALL=" + r.Text("ComboBox12") + " $END");
    }
    if (!r.Checked("CheckBox9")) r.Add(" $PCMITR IMUL=0 RCUT1=9999 RCUT2=9999 $END");
}

void WriteRunGroups(FmoInputRun& r) {
    // Version 4.1 has a writer of its own and returns at once, so none of the writers below run
    // for it.
    if (r.Fmo41()) return WriteRunGroups41(r);
    WriteControl(r);
    WriteCorrelation(r);
    WriteExcitation(r);
    if (r.Text("ComboBox3") == "MD") WriteMd(r);
    WriteSystemAndScf(r);
    // Both writers can add a $BASIS group, so exactly one of them runs.
    if (r.OlderThan55())
        WriteBasis54(r);
    else
        WriteDftb(r);
    WriteOptimizerAndDft(r);
    WriteSolvent(r);
}

}  // namespace vexel
