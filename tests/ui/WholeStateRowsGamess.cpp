// The GAMESS and Firefly output roads in the table of damaged outputs.
#include "tests/ui/WholeStateLoads.h"

namespace vexel::test {
namespace {

using T = WholeStateLoad;

std::vector<LoadRow> GamessRows() {
    // An edit that spoils a number keeps its width ("0.8940976886" becomes "0.89x0976886"), so the
    // columns after it do not move and the refusal is about the number, not the layout. The row
    // with the summary open starts from the Firefly run, so the model to be kept comes from
    // another file than the damaged one.
    return {
        {"GAMESS US optimisation cut inside its second unique geometry", T::MenuItem("LoadNewGamessOutput"),
         "gamess-us-2017/dvb_sp.out", "gamess-us-2017/dvb_gopt_a.out", {.Lines = 2117},
         "##### The geometry of the output cannot be read: The output ends inside geometry step 2, the block of line "
         "2112, after 3 of its 10 atoms.\n##### The previous model is kept.\n"},
        {"Firefly optimisation cut inside its second unique geometry", T::MenuItem("LoadNewGamessOutput"),
         "firefly-8.0/dvb_sp.out", "firefly-8.0/dvb_gopt_a.out", {.Lines = 1849},
         "##### The geometry of the output cannot be read: The output ends inside geometry step 1, the block of line "
         "1844, after 3 of its 10 atoms.\n##### The previous model is kept.\n"},
        {"GAMESS US optimisation cut inside a geometry, from the command line", T::CommandLine(),
         "gamess-us-2017/dvb_sp.out", "gamess-us-2017/dvb_gopt_a.out", {.Lines = 2117},
         "##### The geometry of the output cannot be read: The output ends inside geometry step 2, the block of line "
         "2112, after 3 of its 10 atoms.\n##### The previous model is kept.\n"},
        {"GAMESS US optimisation with a coordinate that is no number", T::MenuItem("LoadNewGamessOutput"),
         "gamess-us-2017/dvb_sp.out", "gamess-us-2017/dvb_gopt_a.out",
         {.Edits = {{3256, "0.8940976886", "0.89x0976886"}}},
         "##### The geometry of the output cannot be read: Line 3256, in geometry step 7 of the output: '0.89x0976886' "
         "is not a valid floating point value\n##### The previous model is kept.\n"},
        {"GAMESS US optimisation cut inside a geometry, with the summary of the one before open",
         T::MenuItem("LoadNewGamessOutput"), "firefly-8.0/dvb_gopt_a.out", "gamess-us-2017/dvb_gopt_a.out",
         {.Lines = 2117},
         "##### The geometry of the output cannot be read: The output ends inside geometry step 2, the block of line "
         "2112, after 3 of its 10 atoms.\n##### The previous model is kept.\n",
         {}, {}, T::Triggering({"SummarizeEnergyChangesDuring1"})},
    };
}

// The prefix must differ from those of the other tables on this fixture, and RowName must give
// each row a name of its own, or GoogleTest stops at registration.
INSTANTIATE_TEST_SUITE_P(Gamess, WholeStateLoad, ::testing::ValuesIn(GamessRows()), RowName);

}  // namespace
}  // namespace vexel::test
