// The GAMESS companion roads in the table of damaged outputs: the punch file of normal modes with
// the output beside it, the $VEC punch with its output, the GAMESS level window that hands its
// output to the main reader, and the orbitals of an output.
#include "tests/ui/WholeStateLoads.h"

namespace vexel::test {
namespace {

using T = WholeStateLoad;

constexpr const char* kKept = "##### The previous model is kept.\n";

std::string Refusal(const std::string& lines) { return lines + "\n" + kKept; }

// The punch of normal modes, given the punch of the run whichever of its files is damaged.
std::vector<LoadRow> PunchModeRows() {
    const auto punch = T::OtherFileOfRun(".out", ".dat", T::MenuItem("LoadNewGAMESSPunch"));
    static const std::string doubled = Refusal(
        "##### Normal modes not read: the normal-mode block has 1265 lines where 21 atoms need 1392.");
    static const std::string cut = Refusal("##### Normal modes not read: the punch file holds no complete normal-mode block.");
    static const std::string field = Refusal("##### Normal modes not read: a field of the normal-mode block is no number.");
    static const std::string coordinate = Refusal(
        "##### The punch file cannot be loaded: '2.67x3873767' is not a valid floating point value");
    static const std::string other = Refusal("Warning: Loaded file does not contain normal mode of vibration data!");
    return {
        {"Punch normal modes beside their output with an atom row doubled", punch, "gamess-us-2017/dvb_ir.dat",
         "gamess-us-2017/dvb_ir.out", {.Doubled = {140, 164, 169}}, doubled.c_str(), {"gamess-us-2017/dvb_ir.dat"}},
        {"Punch normal modes beside their output with an atom row doubled, the viewer open", punch,
         "gamess-us-2017/dvb_ir.dat", "gamess-us-2017/dvb_ir.out", {.Doubled = {169}}, doubled.c_str(),
         {"gamess-us-2017/dvb_ir.dat"}, {}, T::Triggering({"NormalModeViewer1"})},
        {"Punch normal modes cut inside the mode block", punch, "gamess-us-2017/dvb_ir.dat", "gamess-us-2017/dvb_ir.dat",
         {.Lines = 2000}, cut.c_str(), {"gamess-us-2017/dvb_ir.out"}},
        {"Punch normal modes with a displacement that is no number", punch, "gamess-us-2017/dvb_ir.dat",
         "gamess-us-2017/dvb_ir.dat", {.Edits = {{1599, "5.023253693E-02", "5.02x253693E-02"}}}, field.c_str(),
         {"gamess-us-2017/dvb_ir.out"}},
        {"Punch normal modes beside their output with a coordinate that is no number", punch,
         "gamess-us-2017/dvb_ir.dat", "gamess-us-2017/dvb_ir.out", {.Edits = {{169, "2.6723873767", "2.67x3873767"}}},
         coordinate.c_str(), {"gamess-us-2017/dvb_ir.dat"}},
        {"Punch normal modes given an output of another program", T::MenuItem("LoadNewGAMESSPunch"), "gamess-us-2017/dvb_ir.dat",
         "gaussian-09/dvb_ir.out", {}, other.c_str()},
    };
}

INSTANTIATE_TEST_SUITE_P(GamessPunchModes, WholeStateLoad, ::testing::ValuesIn(PunchModeRows()), RowName);

}  // namespace
}  // namespace vexel::test
