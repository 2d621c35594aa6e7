#pragma once
// Every setting of the program, one member per INI key and named after it, each starting at
// its built-in default. The start-up loader fills them from the INI files of the program
// folder; core code reads them at the moment it needs them. A key "Name[i]" is element i of the
// four-float array Name (red, green, blue, alpha). settings/PreferenceKeys.cpp lists every key
// of "Vexel.ini" with its section and member; the defaults live here only.
#include <array>
#include <string>

#include "settings/AtomProperties.h"

namespace vexel {

struct Settings {
    // ---- [OpenGL]: lights, material, picking ----
    float L0x = 0, L0y = 0, L0z = 10, L0w = 0;
    float L1x = 0, L1y = 0, L1z = 0, L1w = 0;
    float L2x = 0, L2y = 0, L2z = 0, L2w = 0;
    float L3x = 0, L3y = 0, L3z = 0, L3w = 0;
    float L4x = 0, L4y = 0, L4z = 0, L4w = 0;
    int SHININESS = 128;
    float L0SR = 0.4f, L0SG = 0.4f, L0SB = 0.4f, L0SA = 0.4f;  // light 0 specular
    float L0AR = 0, L0AG = 0, L0AB = 0, L0AA = 1;              // light 0 ambient
    float L0DR = 1, L0DG = 1, L0DB = 1, L0DA = 1;              // light 0 diffuse
    float L0CA = 1, L1CA = 1, L2CA = 1, L3CA = 1, L4CA = 1;    // constant attenuations
    double MousePickSize = 10;

    // ---- [AppControl] ----
    std::string ExceptionMessage = "ON";
    bool F41StayOnTop = true;
    // This build runs on Linux: jobs are bash scripts with LF line ends, so the Linux-WINE mode
    // is the native one and starts on.
    bool Linux = true;
    double LB_dX = 0.1, LB_dY = 0, LB_dZ = 0.6, LB_Size = 0.2;
    std::string LB_Font = "Arial";
    bool EM64T = false;
    double MBoxMargin = 1.587;
    bool WineskinApp = false;
    // The value read; the check mark of the menu item ShowHydrogenBonds1 is what the program uses.
    bool ShowHydrogenBonds = false;
    bool asPNG = true;
    double EyeZdiff = 0;  // at most 400 after loading
    int SafetyModeLevel = 300;
    double NearMissLength = 0.7;  // atoms closer than this are reported after a load
    double TransSens = 0.01;
    bool AddPause2Bat = false;
    bool UseVexelDriveLetter = false;
    // The value read; the check mark of the menu item AutoCentering is what the program uses.
    bool AutoCentering = false;
    bool AutoZoom = true;
    std::string DotDensity = "30";
    std::string ProbeRadius = "1.5";
    bool Tinker5 = true;
    // The value read; the check mark of SkipHydrogenBondDetection1 is what the program uses.
    bool SkipHBondDetection = true;
    std::string SavePIEDA_Suffix = "_PIEDA_";
    int AllowedIsolatedAtoms = 20;
    double MouseSens = 0.1;

    // ---- [FreqScaleFactors] ----
    std::string Method1 = "AM1", Method2 = "PM3", Method3 = "HF/3-21G", Method4 = "HF/6-31G(d)",
                Method5 = "HF/6-311G(d, p)", Method6 = "BLYP/6-31G(d)", Method7 = "B3LYP/6-31G(d)",
                Method8 = "B3PW91/6-31G(d)";
    double ScaleFactor1 = 0.9532, ScaleFactor2 = 0.9761, ScaleFactor3 = 0.9085, ScaleFactor4 = 0.8953,
           ScaleFactor5 = 0.9051, ScaleFactor6 = 0.9945, ScaleFactor7 = 0.9614, ScaleFactor8 = 0.9573;

    // ---- [FMO] ----
    int NumNodes = 1;
    int NumCPU = 1;
    int MemPerNode = 256;
    std::string FMOVersion = "5.5";

    // ---- [NMR] ----
    double Ref_H_Custom1 = 32.5976, Ref_C_Custom1 = 199.9853;
    double Ref_H_Custom2 = 32.5976, Ref_C_Custom2 = 199.9853;
    double Ref_H_Custom3 = 32.5976, Ref_C_Custom3 = 199.9853;
    std::string NMRCustom1Comment = "-----", NMRCustom2Comment = "-----", NMRCustom3Comment = "-----";

    // ---- [UTChem] ----
    std::string SCRATCH = "/work/utchem";
    std::string NPROC = "1";
    std::string BOOT = "utchem";

    // ---- [Utilities] ----
    double ApproximityCriterion = 0.6;  // snapping atoms to planes and axes (Angstrom)
    double ApproximityCriteria4DumpDiff = 0.5;
    std::string GnuplotBase = "/usr/bin";  // where the distributions install gnuplot
    std::string GnuplotExeName = "gnuplot";

    // ---- [Gaussian] ----
    std::string Mem = "500MB";
    std::string Nproc = "1";
    std::string CustomRoute1 = "# RHF/6-31G(d) Opt Pop=Reg";
    std::string CustomRoute2 = "# B3LYP/6-31G(d)/Auto Opt Pop=Reg";
    std::string CustomRoute3 = "# RHF/LANL2DZ Opt";
    std::string CustomRoute4 = "# B3LYP/6-311+G(2df,2p)";
    std::string CustomRoute5 = "# B3LYP/6-31+G(d, p) Opt Freq";
    std::string CustomRoute6 = "# PM3 Opt";
    std::string CustomRoute7 = "# MP2/6-31+G(d) SCF=Tight";
    std::string CustomRoute8 = "# RHF/6-31G(d) Opt Freq=VCD";
    std::string CustomRoute9 = "# RHF/6-31G(d) NMR";
    std::string CustomRoute10 = "# RHF/6-31G(d) Opt=(QST2, CalcFC) Pop=Reg";
    std::string CustomRoute11 = "# RHF/6-31G(d) Opt=(TS, CalcAll, NoEigenTest) Pop=Reg";
    std::string CustomRoute12 = "# RHF/6-31G(d) IRC=(CalcAll, MaxPoints=12, StepSize=10) NoSymm";
    std::string CustomRoute13 = "# MP2/6-31G(d) Pop=NPA Density=MP2";
    std::string CustomRoute14 = "# TD=(NStates=6, 50-50) B3LYP/6-31G(d)/Auto";
    std::string CustomRoute15 = "# RCIS(NStates=5)/6-31+G(d) Density=All";
    std::string CustomRoute16 = "# ZINDO";
    std::string CustomRoute17 = "# SAC-CI=(Full, Singlet=(NState=4), LevelOne)/6-31G(d)";
    std::string CustomRoute18 = "# B3LYP/6-31+G(d) SCRF=(PCM, Solvent=CH3CN) SCF=Tight";
    std::string CustomRoute19 = "# B3LYP/6-31+G(d) SCRF=(IPCM, Solvent=H2O) SCF=Tight";
    std::string CustomRoute20 = "# B3LYP/6-31+G(d) SCRF=(SCIPCM, Solvent=C6H6) SCF=Tight";
    std::string CustomRoute21 = "# Opt ONIOM(HF:UFF)";
    std::string CustomRoute22 = "# CBS-4M";
    std::string CustomRoute23 = "# G2";
    std::string CustomRoute24 = "# MP4/6-31G(d)";
    std::string CustomRoute25 = "# MP4/6-311++G(d,p)";
    std::string CustomRoute26 = "# CASSCF(6,5)/6-31G(d) Opt";
    std::string CustomRoute27 = "# CIS/6-31+G(d) Opt";
    std::string CustomRoute28 = "#";
    std::string CustomRoute29 = "#";
    std::string CustomRoute30 = "#";

    // ---- [MOPAC] ----
    std::string MOPAC_Custom1 = "EF VECTORS MMOK CHARGE=0 GNORM=1.0";
    std::string MOPAC_Custom2 = "EF VECTORS MMOK CHARGE=0 ENPART BONDS DIPOLE";
    std::string MOPAC_Custom3 = "AM1 EXTERNAL=RM1.rm1 EF VECTORS MMOK";
    std::string MOPAC_Custom4 = "pKa";
    std::string MOPAC_Custom5 = "TS";
    std::string MOPAC_Custom6 = "FORCE LET";
    std::string MOPAC_Custom7 = "IRC=1";
    std::string MOPAC_Custom8 = "UHF";
    std::string MOPAC_Custom9 = "C.I.=2 ROOT=2 SINGLET MECI LARGE VECTORS";
    std::string MOPAC_Custom10 = "EPS=78.4 NSPA=60 EF VECTORS CHARGE=0 GNORM=1.0";
    std::string MOPAC_Custom11 = "EF VECTORS MMOK CHARGE=0 GNORM=1.0 OPEN(2,2) TRIPLET";
    std::string MOPAC_Custom12 = "EF VECTORS MMOK CHARGE=0 GNORM=1.0 1SCF";
    std::string MOPAC_Custom13, MOPAC_Custom14, MOPAC_Custom15, MOPAC_Custom16, MOPAC_Custom17,
        MOPAC_Custom18, MOPAC_Custom19, MOPAC_Custom20;

    // ---- [BondProperties]: the distances (Angstrom) by which bonds are perceived ----
    RGBA Bond_Color{0.9f, 0.9f, 0.9f, 1};  // keys Bond_Color[0] to Bond_Color[3]
    double BondRadius = 0.17;
    double BondCriterion = 2.1;  // two non-hydrogen atoms closer than this are bonded
    double BondLimit = 2.6;      // longer bonds for element pairs that CheckBond allows
    double HX_Max = 1.5;         // a bond to hydrogen must also be shorter than this
    RGBA H_Bond_Color{0, 1, 0.5f, 1};   // keys H_Bond_Color[0] to H_Bond_Color[3]
    double H_BondCriterion = 2.5;       // hydrogen bond: H...acceptor at most this
    double H_BondAngleCriterion = 90;   // hydrogen bond: donor-H...acceptor above this (degrees)

    // ---- [BackgroundColor] ----
    double BG_Red = 0, BG_Green = 0.38, BG_Blue = 0.67;

    // ---- [ArrowProperties] ----
    RGBA Arrow_Color{0.57f, 0.9f, 0.57f, 1};
    double Arrow_Rad = 0.03;
    RGBA ArrowHead_Color{0.95f, 0.24f, 0, 1};
    double ArrowHead_Rad = 0.1;
    double ArrowHead_Len = 0.2;

    // ---- [GraphicsQuality] ----
    int HdivBS = 16, VdivBS = 16, HdivCPK = 32, VdivCPK = 32;

    // ---- [SpinningRate]: key "spinRate" ----
    double SpinRate = 0.3;

    // ---- [DotSurfaceProperties] ----
    RGBA Dot_Color{1, 1, 0, 1};
    double Dot_Ball = 0.06;

    // ---- [IsoSurfaceProperties] ----
    RGBA ElDensColor{0, 1, 0, 1};
    RGBA P_ElPotColor{1, 0.4f, 0, 1};
    RGBA N_ElPotColor{0, 0.7f, 1, 1};

    // ---- [MOProperties] ----
    RGBA PPhase_Color{1, 0, 0.5f, 1};
    RGBA NPhase_Color{0, 0, 0.5f, 1};
    double MODotSize = 0.03;

    // ---- [ExternalProgram] ----
    // The program folders start empty: the loaders put folders under ProgramDir in their place
    // (settings/ProgramFolders.h). The executable names are those of the Linux builds.
    std::string TinkerBase;
    std::string TinkerPrm;
    std::string GamessBase;
    std::string MsmsBase;
    std::string WinGamessBase;
    std::string GaussianBase;
    std::string TinkerExeName = "minimize";
    std::string TinkerPrmName = "amber99.prm";
    std::string GamessExeName = "firefly";
    std::string MsmsExeName = "msms";
    std::string WinGamessExeName = "gamess.00.x";  // what rungms runs for version 00
    std::string DFTBpath1;
    std::string DFTBpath2;
    std::string DFTBpath3;
    std::string DFTBpath4;
    std::string USERSCR = "scratch";
    std::string GaussianExeName = "g16";
    bool usePCGAMESS = true;
    bool onlySymUnique = true;
    std::string MOPACBase;
    std::string MOPACExeName = "mopac";

    // ---- [GamessOptions]: the last choices of the GAMESS/Firefly options window ----
    std::string icharg = "0", mult = "1", scftyp = "RHF", runtyp = "OPTIMIZE", maxit = "100", timlim = "600",
                memory = "20000000", opttol = "4", nstep = "100", method = "QA", hess = "GUESS", gbasis = "N31",
                ngauss = "6", dftb = "NONE", exetyp = "RUN", damp = ".TRUE.", shift = ".FALSE.",
                rstrct = ".FALSE.", dirscf = ".TRUE.", local = "NONE", guess = "HUCKEL", irest = "0",
                mesh = "MEDIUM", ieden = "0", iepot = "0", pace = "GS2", saddle = ".TRUE.", forwrd = ".FALSE.",
                npoint = "5", stride = "0.30", dfttyp = "B3LYP", homominus = "0", lumoplus = "0", ndfunc = "1",
                npfunc = "0", nffunc = "0", diffsp = "0", diffs = "0";

    // ---- [Miscellaneous] ----
    std::string MolekelBase;  // filled like the program folders
    std::string MolekelExeName = "molekel";

    // ---- [PositionAndSize]: window places in screen pixels ----
    int MFTop = 106, MFLeft = 411, MFWidth = 608, MFHeight = 586;
    int F2Top = 106, F2Left = 27;
    int F41Top = 250, F41Left = 437;

    // ---- [LabelColor] ----
    double LB_Red = 1, LB_Green = 1, LB_Blue = 0;

    // ---- [Tetrahedron] ----
    double TH_red = 0.6, TH_green = 0.7, TH_blue = 0.9, TH_al = 0.4;
    int TH_lw = 3;

    // ---- Derived by the loaders ----
    RGBA L0Position{0, 0, 10, 0}, L1Position{0, 0, 0, 0}, L2Position{0, 0, 0, 0}, L3Position{0, 0, 0, 0},
        L4Position{0, 0, 0, 0};
    RGBA L0Specular{0.4f, 0.4f, 0.4f, 0.4f}, L1Specular{0, 0, 0, 1}, L2Specular{0, 0, 0, 1},
        L3Specular{0, 0, 0, 1}, L4Specular{0, 0, 0, 1};
    RGBA L0Ambient{0, 0, 0, 1};
    RGBA L0Diffuse{1, 1, 1, 1};
    double MouseSensRight = 0.01;     // MouseSens / 10: the right-button drag
    int SphereSlices = 16;            // sphere subdivision in use (HdivBS at start-up)
    int SphereStacks = 16;            // (VdivBS at start-up)

    // ---- "VdwRadii.ini" [Radii]: van der Waals radii (Angstrom); vdw_X for any other element ----
    double vdw_H = 1.2, vdw_C = 1.7, vdw_N = 1.55, vdw_O = 1.52, vdw_F = 1.47, vdw_P = 1.8, vdw_S = 1.8,
           vdw_Si = 2.1, vdw_Sn = 2.17, vdw_Cl = 1.75, vdw_Br = 1.85, vdw_I = 1.98, vdw_Ag = 1.72,
           vdw_Ar = 1.88, vdw_As = 1.85, vdw_Au = 1.66, vdw_Cd = 1.58, vdw_Cu = 1.4, vdw_Ga = 1.87,
           vdw_He = 1.4, vdw_Hg = 1.55, vdw_In = 1.93, vdw_K = 2.75, vdw_Kr = 2.02, vdw_Li = 1.82,
           vdw_Mg = 1.73, vdw_Na = 2.27, vdw_Ne = 1.54, vdw_Ni = 1.63, vdw_Pb = 2.02, vdw_Pd = 1.63,
           vdw_Pt = 1.72, vdw_Se = 1.9, vdw_Te = 2.06, vdw_Tl = 1.96, vdw_U = 1.86, vdw_Xe = 2.16,
           vdw_Zn = 1.39, vdw_X = 2;

    // ---- "CurrDir.ini" [CurrDir]: the last folder of each file kind. The loader sets them from
    // the file or from ProgramDir and the program folders above. ----
    std::string CurrDirPDB, CurrDirGaussian, CurrDirGaussianScr, CurrDirNBOPAA, CurrDirNEDAPAA, CurrDirGamess;

    // ---- "NBONEDA.ini": keyword lines of the probe-atom analysis inputs ----
    std::string NboNedaRoute;                           // [Gaussian] Route
    std::string NboNedaNBO;                             // [Gaussian] NBO
    std::array<std::string, 16> NboNedaFireflyLine;     // [Firefly] Line1 to Line15 (index 0 unused)
    std::array<std::string, 4> NboNedaAdditionalLine;   // [Additional] Line1 to Line3 (index 0 unused)

    // ---- "AtomProp.ini" and "TQC.ini" ----
    AtomPropertyTable AtomProp;
    ResidueColorTable ResidueColors;
    double StickRadius = 0.95 * 0.17;  // sphere radius of the stick display, 0.95 x BondRadius
    bool operator==(const Settings&) const = default;
};

}  // namespace vexel
