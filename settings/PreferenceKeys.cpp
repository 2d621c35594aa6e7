/*
 * One table ties INI section and key names to members of Settings, and the functions below work
 * from its entries instead of naming each setting again. An entry's Target is a variant holding a
 * typed member pointer or a colour component, and std::visit picks the code for that type.
 * Reading, turning into text and comparing therefore go through the same entry, one value at a
 * time. The table is constant and shared; the values live in the Settings objects the caller
 * passes, and a caller that wants all preferences loops over PreferenceKeys().
 */
#include "settings/PreferenceKeys.h"

#include <cmath>

#include "platform/IniFile.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The member's declared type selects the variant alternative, so the table states no types.
// Changing a member from int to double in Settings also changes how its key is read, printed and
// compared, with no edit here. A misspelt member name fails to compile, but a misspelt section or
// key string does not.
#define K(section, key, member) PreferenceKey{section, key, &Settings::member}
// A pointer to member can name a whole array but not one element of it, so a colour entry carries
// the array's pointer together with an index. The index must lie inside the array, because the
// functions below use it unchecked.
#define C(section, key, member, index) PreferenceKey{section, key, ColorComponent{&Settings::member, index}}

// The strings are the names used in the INI file, so renaming one makes a value stored under the
// old name go unread and the default apply. Entries need not be grouped by section: MousePickSize
// belongs to "OpenGL" but stands among "AppControl" keys. A key may also differ from its member,
// as "spinRate" does from SpinRate. In "Bond_Color[0]" the brackets are simply part of the key's
// text; the index that counts is the last macro argument, and the two must be kept in step. A new
// setting needs an entry here to be reached through this table.
const std::vector<PreferenceKey> kKeys = {
    K("OpenGL", "L0x", L0x),
    K("OpenGL", "L0y", L0y),
    K("OpenGL", "L0z", L0z),
    K("OpenGL", "L0w", L0w),
    K("OpenGL", "L1x", L1x),
    K("OpenGL", "L1y", L1y),
    K("OpenGL", "L1z", L1z),
    K("OpenGL", "L1w", L1w),
    K("OpenGL", "L2x", L2x),
    K("OpenGL", "L2y", L2y),
    K("OpenGL", "L2z", L2z),
    K("OpenGL", "L2w", L2w),
    K("OpenGL", "L3x", L3x),
    K("OpenGL", "L3y", L3y),
    K("OpenGL", "L3z", L3z),
    K("OpenGL", "L3w", L3w),
    K("OpenGL", "L4x", L4x),
    K("OpenGL", "L4y", L4y),
    K("OpenGL", "L4z", L4z),
    K("OpenGL", "L4w", L4w),
    K("OpenGL", "SHININESS", SHININESS),
    K("OpenGL", "L0SR", L0SR),
    K("OpenGL", "L0SG", L0SG),
    K("OpenGL", "L0SB", L0SB),
    K("OpenGL", "L0SA", L0SA),
    K("OpenGL", "L0AR", L0AR),
    K("OpenGL", "L0AG", L0AG),
    K("OpenGL", "L0AB", L0AB),
    K("OpenGL", "L0AA", L0AA),
    K("OpenGL", "L0DR", L0DR),
    K("OpenGL", "L0DG", L0DG),
    K("OpenGL", "L0DB", L0DB),
    K("OpenGL", "L0DA", L0DA),
    K("OpenGL", "L0CA", L0CA),
    K("OpenGL", "L1CA", L1CA),
    K("OpenGL", "L2CA", L2CA),
    K("OpenGL", "L3CA", L3CA),
    K("OpenGL", "L4CA", L4CA),
    K("AppControl", "ExceptionMessage", ExceptionMessage),
    K("AppControl", "F41StayOnTop", F41StayOnTop),
    K("AppControl", "Linux", Linux),
    K("AppControl", "LB_dX", LB_dX),
    K("AppControl", "LB_dY", LB_dY),
    K("AppControl", "LB_dZ", LB_dZ),
    K("AppControl", "LB_Size", LB_Size),
    K("AppControl", "LB_Font", LB_Font),
    K("AppControl", "EM64T", EM64T),
    K("AppControl", "MBoxMargin", MBoxMargin),
    K("AppControl", "WineskinApp", WineskinApp),
    K("OpenGL", "MousePickSize", MousePickSize),
    K("AppControl", "ShowHydrogenBonds", ShowHydrogenBonds),
    K("AppControl", "asPNG", asPNG),
    K("AppControl", "EyeZdiff", EyeZdiff),
    K("AppControl", "SafetyModeLevel", SafetyModeLevel),
    K("AppControl", "NearMissLength", NearMissLength),
    K("AppControl", "TransSens", TransSens),
    K("AppControl", "AddPause2Bat", AddPause2Bat),
    K("AppControl", "UseVexelDriveLetter", UseVexelDriveLetter),
    K("AppControl", "AutoCentering", AutoCentering),
    K("AppControl", "AutoZoom", AutoZoom),
    K("AppControl", "DotDensity", DotDensity),
    K("AppControl", "ProbeRadius", ProbeRadius),
    K("AppControl", "Tinker5", Tinker5),
    K("AppControl", "SkipHBondDetection", SkipHBondDetection),
    K("AppControl", "SavePIEDA_Suffix", SavePIEDA_Suffix),
    K("AppControl", "AllowedIsolatedAtoms", AllowedIsolatedAtoms),
    K("AppControl", "MouseSens", MouseSens),
    K("FreqScaleFactors", "Method1", Method1),
    K("FreqScaleFactors", "Method2", Method2),
    K("FreqScaleFactors", "Method3", Method3),
    K("FreqScaleFactors", "Method4", Method4),
    K("FreqScaleFactors", "Method5", Method5),
    K("FreqScaleFactors", "Method6", Method6),
    K("FreqScaleFactors", "Method7", Method7),
    K("FreqScaleFactors", "Method8", Method8),
    K("FreqScaleFactors", "ScaleFactor1", ScaleFactor1),
    K("FreqScaleFactors", "ScaleFactor2", ScaleFactor2),
    K("FreqScaleFactors", "ScaleFactor3", ScaleFactor3),
    K("FreqScaleFactors", "ScaleFactor4", ScaleFactor4),
    K("FreqScaleFactors", "ScaleFactor5", ScaleFactor5),
    K("FreqScaleFactors", "ScaleFactor6", ScaleFactor6),
    K("FreqScaleFactors", "ScaleFactor7", ScaleFactor7),
    K("FreqScaleFactors", "ScaleFactor8", ScaleFactor8),
    K("FMO", "NumNodes", NumNodes),
    K("FMO", "NumCPU", NumCPU),
    K("FMO", "MemPerNode", MemPerNode),
    K("FMO", "FMOVersion", FMOVersion),
    K("NMR", "Ref_H_Custom1", Ref_H_Custom1),
    K("NMR", "Ref_C_Custom1", Ref_C_Custom1),
    K("NMR", "Ref_H_Custom2", Ref_H_Custom2),
    K("NMR", "Ref_C_Custom2", Ref_C_Custom2),
    K("NMR", "Ref_H_Custom3", Ref_H_Custom3),
    K("NMR", "Ref_C_Custom3", Ref_C_Custom3),
    K("NMR", "NMRCustom1Comment", NMRCustom1Comment),
    K("NMR", "NMRCustom2Comment", NMRCustom2Comment),
    K("NMR", "NMRCustom3Comment", NMRCustom3Comment),
    K("UTChem", "SCRATCH", SCRATCH),
    K("UTChem", "NPROC", NPROC),
    K("UTChem", "BOOT", BOOT),
    K("Utilities", "ApproximityCriterion", ApproximityCriterion),
    K("Utilities", "ApproximityCriteria4DumpDiff", ApproximityCriteria4DumpDiff),
    K("Utilities", "GnuplotBase", GnuplotBase),
    K("Utilities", "GnuplotExeName", GnuplotExeName),
    K("Gaussian", "Mem", Mem),
    K("Gaussian", "Nproc", Nproc),
    K("Gaussian", "CustomRoute1", CustomRoute1),
    K("Gaussian", "CustomRoute2", CustomRoute2),
    K("Gaussian", "CustomRoute3", CustomRoute3),
    K("Gaussian", "CustomRoute4", CustomRoute4),
    K("Gaussian", "CustomRoute5", CustomRoute5),
    K("Gaussian", "CustomRoute6", CustomRoute6),
    K("Gaussian", "CustomRoute7", CustomRoute7),
    K("Gaussian", "CustomRoute8", CustomRoute8),
    K("Gaussian", "CustomRoute9", CustomRoute9),
    K("Gaussian", "CustomRoute10", CustomRoute10),
    K("Gaussian", "CustomRoute11", CustomRoute11),
    K("Gaussian", "CustomRoute12", CustomRoute12),
    K("Gaussian", "CustomRoute13", CustomRoute13),
    K("Gaussian", "CustomRoute14", CustomRoute14),
    K("Gaussian", "CustomRoute15", CustomRoute15),
    K("Gaussian", "CustomRoute16", CustomRoute16),
    K("Gaussian", "CustomRoute17", CustomRoute17),
    K("Gaussian", "CustomRoute18", CustomRoute18),
    K("Gaussian", "CustomRoute19", CustomRoute19),
    K("Gaussian", "CustomRoute20", CustomRoute20),
    K("Gaussian", "CustomRoute21", CustomRoute21),
    K("Gaussian", "CustomRoute22", CustomRoute22),
    K("Gaussian", "CustomRoute23", CustomRoute23),
    K("Gaussian", "CustomRoute24", CustomRoute24),
    K("Gaussian", "CustomRoute25", CustomRoute25),
    K("Gaussian", "CustomRoute26", CustomRoute26),
    K("Gaussian", "CustomRoute27", CustomRoute27),
    K("Gaussian", "CustomRoute28", CustomRoute28),
    K("Gaussian", "CustomRoute29", CustomRoute29),
    K("Gaussian", "CustomRoute30", CustomRoute30),
    K("MOPAC", "MOPAC_Custom1", MOPAC_Custom1),
    K("MOPAC", "MOPAC_Custom2", MOPAC_Custom2),
    K("MOPAC", "MOPAC_Custom3", MOPAC_Custom3),
    K("MOPAC", "MOPAC_Custom4", MOPAC_Custom4),
    K("MOPAC", "MOPAC_Custom5", MOPAC_Custom5),
    K("MOPAC", "MOPAC_Custom6", MOPAC_Custom6),
    K("MOPAC", "MOPAC_Custom7", MOPAC_Custom7),
    K("MOPAC", "MOPAC_Custom8", MOPAC_Custom8),
    K("MOPAC", "MOPAC_Custom9", MOPAC_Custom9),
    K("MOPAC", "MOPAC_Custom10", MOPAC_Custom10),
    K("MOPAC", "MOPAC_Custom11", MOPAC_Custom11),
    K("MOPAC", "MOPAC_Custom12", MOPAC_Custom12),
    K("MOPAC", "MOPAC_Custom13", MOPAC_Custom13),
    K("MOPAC", "MOPAC_Custom14", MOPAC_Custom14),
    K("MOPAC", "MOPAC_Custom15", MOPAC_Custom15),
    K("MOPAC", "MOPAC_Custom16", MOPAC_Custom16),
    K("MOPAC", "MOPAC_Custom17", MOPAC_Custom17),
    K("MOPAC", "MOPAC_Custom18", MOPAC_Custom18),
    K("MOPAC", "MOPAC_Custom19", MOPAC_Custom19),
    K("MOPAC", "MOPAC_Custom20", MOPAC_Custom20),
    C("BondProperties", "Bond_Color[0]", Bond_Color, 0),
    C("BondProperties", "Bond_Color[1]", Bond_Color, 1),
    C("BondProperties", "Bond_Color[2]", Bond_Color, 2),
    C("BondProperties", "Bond_Color[3]", Bond_Color, 3),
    K("BondProperties", "BondRadius", BondRadius),
    K("BondProperties", "BondCriterion", BondCriterion),
    K("BondProperties", "BondLimit", BondLimit),
    K("BondProperties", "HX_Max", HX_Max),
    C("BondProperties", "H_Bond_Color[0]", H_Bond_Color, 0),
    C("BondProperties", "H_Bond_Color[1]", H_Bond_Color, 1),
    C("BondProperties", "H_Bond_Color[2]", H_Bond_Color, 2),
    C("BondProperties", "H_Bond_Color[3]", H_Bond_Color, 3),
    K("BondProperties", "H_BondCriterion", H_BondCriterion),
    K("BondProperties", "H_BondAngleCriterion", H_BondAngleCriterion),
    K("BackgroundColor", "BG_Red", BG_Red),
    K("BackgroundColor", "BG_Green", BG_Green),
    K("BackgroundColor", "BG_Blue", BG_Blue),
    C("ArrowProperties", "Arrow_Color[0]", Arrow_Color, 0),
    C("ArrowProperties", "Arrow_Color[1]", Arrow_Color, 1),
    C("ArrowProperties", "Arrow_Color[2]", Arrow_Color, 2),
    C("ArrowProperties", "Arrow_Color[3]", Arrow_Color, 3),
    K("ArrowProperties", "Arrow_Rad", Arrow_Rad),
    C("ArrowProperties", "ArrowHead_Color[0]", ArrowHead_Color, 0),
    C("ArrowProperties", "ArrowHead_Color[1]", ArrowHead_Color, 1),
    C("ArrowProperties", "ArrowHead_Color[2]", ArrowHead_Color, 2),
    C("ArrowProperties", "ArrowHead_Color[3]", ArrowHead_Color, 3),
    K("ArrowProperties", "ArrowHead_Rad", ArrowHead_Rad),
    K("ArrowProperties", "ArrowHead_Len", ArrowHead_Len),
    K("GraphicsQuality", "HdivBS", HdivBS),
    K("GraphicsQuality", "VdivBS", VdivBS),
    K("GraphicsQuality", "HdivCPK", HdivCPK),
    K("GraphicsQuality", "VdivCPK", VdivCPK),
    K("SpinningRate", "spinRate", SpinRate),
    C("DotSurfaceProperties", "Dot_Color[0]", Dot_Color, 0),
    C("DotSurfaceProperties", "Dot_Color[1]", Dot_Color, 1),
    C("DotSurfaceProperties", "Dot_Color[2]", Dot_Color, 2),
    C("DotSurfaceProperties", "Dot_Color[3]", Dot_Color, 3),
    K("DotSurfaceProperties", "Dot_Ball", Dot_Ball),
    C("IsoSurfaceProperties", "ElDensColor[0]", ElDensColor, 0),
    C("IsoSurfaceProperties", "ElDensColor[1]", ElDensColor, 1),
    C("IsoSurfaceProperties", "ElDensColor[2]", ElDensColor, 2),
    C("IsoSurfaceProperties", "ElDensColor[3]", ElDensColor, 3),
    C("IsoSurfaceProperties", "P_ElPotColor[0]", P_ElPotColor, 0),
    C("IsoSurfaceProperties", "P_ElPotColor[1]", P_ElPotColor, 1),
    C("IsoSurfaceProperties", "P_ElPotColor[2]", P_ElPotColor, 2),
    C("IsoSurfaceProperties", "P_ElPotColor[3]", P_ElPotColor, 3),
    C("IsoSurfaceProperties", "N_ElPotColor[0]", N_ElPotColor, 0),
    C("IsoSurfaceProperties", "N_ElPotColor[1]", N_ElPotColor, 1),
    C("IsoSurfaceProperties", "N_ElPotColor[2]", N_ElPotColor, 2),
    C("IsoSurfaceProperties", "N_ElPotColor[3]", N_ElPotColor, 3),
    C("MOProperties", "PPhase_Color[0]", PPhase_Color, 0),
    C("MOProperties", "PPhase_Color[1]", PPhase_Color, 1),
    C("MOProperties", "PPhase_Color[2]", PPhase_Color, 2),
    C("MOProperties", "PPhase_Color[3]", PPhase_Color, 3),
    C("MOProperties", "NPhase_Color[0]", NPhase_Color, 0),
    C("MOProperties", "NPhase_Color[1]", NPhase_Color, 1),
    C("MOProperties", "NPhase_Color[2]", NPhase_Color, 2),
    C("MOProperties", "NPhase_Color[3]", NPhase_Color, 3),
    K("MOProperties", "MODotSize", MODotSize),
    K("ExternalProgram", "TinkerBase", TinkerBase),
    K("ExternalProgram", "TinkerPrm", TinkerPrm),
    K("ExternalProgram", "GamessBase", GamessBase),
    K("ExternalProgram", "MsmsBase", MsmsBase),
    K("ExternalProgram", "WinGamessBase", WinGamessBase),
    K("ExternalProgram", "GaussianBase", GaussianBase),
    K("ExternalProgram", "TinkerExeName", TinkerExeName),
    K("ExternalProgram", "TinkerPrmName", TinkerPrmName),
    K("ExternalProgram", "GamessExeName", GamessExeName),
    K("ExternalProgram", "MsmsExeName", MsmsExeName),
    K("ExternalProgram", "WinGamessExeName", WinGamessExeName),
    K("ExternalProgram", "DFTBpath1", DFTBpath1),
    K("ExternalProgram", "DFTBpath2", DFTBpath2),
    K("ExternalProgram", "DFTBpath3", DFTBpath3),
    K("ExternalProgram", "DFTBpath4", DFTBpath4),
    K("ExternalProgram", "USERSCR", USERSCR),
    K("ExternalProgram", "GaussianExeName", GaussianExeName),
    K("ExternalProgram", "usePCGAMESS", usePCGAMESS),
    K("ExternalProgram", "onlySymUnique", onlySymUnique),
    K("ExternalProgram", "MOPACBase", MOPACBase),
    K("ExternalProgram", "MOPACExeName", MOPACExeName),
    K("GamessOptions", "icharg", icharg),
    K("GamessOptions", "mult", mult),
    K("GamessOptions", "scftyp", scftyp),
    K("GamessOptions", "runtyp", runtyp),
    K("GamessOptions", "maxit", maxit),
    K("GamessOptions", "timlim", timlim),
    K("GamessOptions", "memory", memory),
    K("GamessOptions", "opttol", opttol),
    K("GamessOptions", "nstep", nstep),
    K("GamessOptions", "method", method),
    K("GamessOptions", "hess", hess),
    K("GamessOptions", "gbasis", gbasis),
    K("GamessOptions", "ngauss", ngauss),
    K("GamessOptions", "dftb", dftb),
    K("GamessOptions", "exetyp", exetyp),
    K("GamessOptions", "damp", damp),
    K("GamessOptions", "shift", shift),
    K("GamessOptions", "rstrct", rstrct),
    K("GamessOptions", "dirscf", dirscf),
    K("GamessOptions", "local", local),
    K("GamessOptions", "guess", guess),
    K("GamessOptions", "irest", irest),
    K("GamessOptions", "mesh", mesh),
    K("GamessOptions", "ieden", ieden),
    K("GamessOptions", "iepot", iepot),
    K("GamessOptions", "pace", pace),
    K("GamessOptions", "saddle", saddle),
    K("GamessOptions", "forwrd", forwrd),
    K("GamessOptions", "npoint", npoint),
    K("GamessOptions", "stride", stride),
    K("GamessOptions", "dfttyp", dfttyp),
    K("GamessOptions", "homominus", homominus),
    K("GamessOptions", "lumoplus", lumoplus),
    K("GamessOptions", "ndfunc", ndfunc),
    K("GamessOptions", "npfunc", npfunc),
    K("GamessOptions", "nffunc", nffunc),
    K("GamessOptions", "diffsp", diffsp),
    K("GamessOptions", "diffs", diffs),
    K("Miscellaneous", "MolekelBase", MolekelBase),
    K("Miscellaneous", "MolekelExeName", MolekelExeName),
    K("PositionAndSize", "MFTop", MFTop),
    K("PositionAndSize", "MFLeft", MFLeft),
    K("PositionAndSize", "MFWidth", MFWidth),
    K("PositionAndSize", "MFHeight", MFHeight),
    K("PositionAndSize", "F2Top", F2Top),
    K("PositionAndSize", "F2Left", F2Left),
    K("PositionAndSize", "F41Top", F41Top),
    K("PositionAndSize", "F41Left", F41Left),
    K("LabelColor", "LB_Red", LB_Red),
    K("LabelColor", "LB_Green", LB_Green),
    K("LabelColor", "LB_Blue", LB_Blue),
    K("Tetrahedron", "TH_red", TH_red),
    K("Tetrahedron", "TH_green", TH_green),
    K("Tetrahedron", "TH_blue", TH_blue),
    K("Tetrahedron", "TH_al", TH_al),
    K("Tetrahedron", "TH_lw", TH_lw),
};

#undef K
#undef C

// An integer by the INI class's rules, or nothing when the text is not one.
bool ReadIntegerIfValid(const TIniFile& ini, std::string_view section, std::string_view key, int& value) {
    // The same key is read twice with different fallbacks, because a single read cannot tell a
    // stored 0 from a fallback of 0. A stored "12" gives 12 and 12 and is accepted, and a stored
    // "0" gives 0 and 0. A missing key or text that is no integer gives 0 and 1, so the answers
    // differ and the value is refused. The two fallbacks may be any numbers as long as they are
    // not equal.
    const int a = ini.ReadInteger(section, key, 0);
    const int b = ini.ReadInteger(section, key, 1);
    if (a != b) return false;
    // The output is assigned only on success, so after a false result the caller's variable still
    // holds what it held before.
    value = a;
    return true;
}

// A finite number, or nothing: NaN or an infinity would poison every later computation.
bool ReadFiniteIfValid(const TIniFile& ini, std::string_view section, std::string_view key, double& value) {
    // One read is enough here, since NaN serves as a fallback that can never be an accepted value.
    // A missing key comes back as NaN and is refused by the test below, just like a stored
    // infinity, while a stored 0 is finite and is kept.
    const double v = ini.ReadFloat(section, key, NAN);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

// Joins several lambdas into one object that std::visit can call. Each lambda is a base class, and
// the using declaration brings all their call operators into one overload set, so the type held by
// the variant decides which one runs. If an alternative is added to the variant and a visitor has
// no matching lambda, that visitor no longer compiles, which points to the places that need
// extending.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// This deduction guide lets the code write Overload{...} without naming the lambda types, which
// have no names to write. C++17 needs it for an aggregate like this one.
template <class... F>
Overload(F...) -> Overload<F...>;

}  // namespace

// Hands out the table by reference, in the order written above. The table is built during static
// initialisation, so it must not be used from the initialiser of a global in another source file,
// which may run earlier.
const std::vector<PreferenceKey>& PreferenceKeys() { return kKeys; }

// A linear search that returns the first match, or null for an unknown name, so the caller must
// test the result. The pointer refers to an element of the constant table; it stays valid while
// the program runs and must not be deleted.
const PreferenceKey* FindPreferenceKey(std::string_view section, std::string_view key) {
    for (const PreferenceKey& k : kKeys) {
        // Both names have to match, since a key alone is not unique: "NPROC" under "UTChem" and
        // "Nproc" under "Gaussian" differ only in letter case.
        if (SameText(k.Section, section) && SameText(k.Key, key)) return &k;
    }
    return nullptr;
}

// Sets exactly one member, or one colour component, of target and leaves the rest alone. A number
// that is missing or malformed is replaced by the same member of defaults, so a bad line in the
// file costs only its own setting and is not reported. The ranges of numbers are not checked here:
// an integer such as -5 is stored as read. For a complete Settings the caller has to go through
// the whole table.
void ReadPreferenceKey(const TIniFile& ini, const PreferenceKey& key, Settings& target, const Settings& defaults) {
    const std::string_view sec = key.Section;
    const std::string_view name = key.Key;
    std::visit(Overload{
                   [&](int Settings::*m) {
                       int v = 0;
                       // The helper runs before v is used, because the condition of ?: is
                       // evaluated first; v therefore holds the number read whenever it is chosen.
                       target.*m = ReadIntegerIfValid(ini, sec, name, v) ? v : defaults.*m;
                   },
                   [&](bool Settings::*m) {
                       int v = 0;
                       // Flags are stored as integers, and any number but 0 counts as true: "1"
                       // and "2" both switch the flag on. Text that is no integer does not mean
                       // false; it selects the default.
                       target.*m = ReadIntegerIfValid(ini, sec, name, v) ? v != 0 : defaults.*m;
                   },
                   [&](float Settings::*m) {
                       double v = 0;
                       // The INI value is read as a double and narrowed, so a float member holds
                       // the nearest float, not the exact decimal: 0.1 is kept as about
                       // 0.100000001.
                       target.*m = ReadFiniteIfValid(ini, sec, name, v) ? static_cast<float>(v) : defaults.*m;
                   },
                   [&](double Settings::*m) {
                       double v = 0;
                       target.*m = ReadFiniteIfValid(ini, sec, name, v) ? v : defaults.*m;
                   },
                   [&](std::string Settings::*m) { target.*m = ini.ReadString(sec, name, defaults.*m); },
                   [&](ColorComponent c) {
                       // Components are independent: if "Bond_Color[2]" is unreadable, only
                       // element 2 takes its default, and the other three keep what their own
                       // entries gave them. One colour can thus mix stored and default parts.
                       const auto i = static_cast<size_t>(c.Index);
                       double v = 0;
                       (target.*c.Color)[i] =
                           ReadFiniteIfValid(ini, sec, name, v) ? static_cast<float>(v) : (defaults.*c.Color)[i];
                   },
               },
               key.Target);
}

// Gives the current value of one setting as text, choosing the format by member type. Flags become
// "1" or "0", which the integer test in ReadPreferenceKey accepts; words such as "True" would send
// the reader to the default. Strings are returned unchanged, without quotes or escapes. Every
// lambda has to return std::string, because std::visit demands one common result type, and that is
// why the flag's literal is wrapped explicitly.
std::string PreferenceValueText(const Settings& s, const PreferenceKey& key) {
    return std::visit(Overload{
                          [&](int Settings::*m) { return IntToStr(s.*m); },
                          [&](bool Settings::*m) { return std::string(s.*m ? "1" : "0"); },
                          [&](float Settings::*m) { return FloatToStr(static_cast<double>(s.*m)); },
                          [&](double Settings::*m) { return FloatToStr(s.*m); },
                          [&](std::string Settings::*m) { return s.*m; },
                          [&](ColorComponent c) {
                              // Widening to double adds no precision: a component of 0.1 reaches
                              // FloatToStr as about 0.100000001.
                              return FloatToStr(static_cast<double>((s.*c.Color)[static_cast<size_t>(c.Index)]));
                          },
                      },
                      key.Target);
}

// Tells whether two Settings agree on one entry, without looking at their other members. Numbers
// are compared exactly, with no tolerance, so 0.5 and 0.5000001 count as different, and strings
// differ if only the case of a letter does. For a colour entry just the one component is compared,
// so two colours that differ in element 3 alone still agree on the entries for 0 to 2.
bool SamePreferenceValue(const Settings& a, const Settings& b, const PreferenceKey& key) {
    return std::visit(Overload{
                          [&](ColorComponent c) {
                              const auto i = static_cast<size_t>(c.Index);
                              return (a.*c.Color)[i] == (b.*c.Color)[i];
                          },
                          [&](auto m) { return a.*m == b.*m; },
                      },
                      key.Target);
}

}  // namespace vexel
