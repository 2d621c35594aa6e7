#pragma once
// "Make ELG Input": the GAMESS input of an elongation run, from the window's options, the units
// of the last "Find Unit Member" (FMO_Indat, FMOBND_List) and the model, in Cartesian or
// Z-matrix form.
#include <string>
#include <vector>

#include "elg/ElgInputWindow.h"
#include "fmo/FmoState.h"
#include "model/Molecule.h"
#include "platform/ControlModel.h"

namespace vexel {

// The options as the window's lists and boxes hold them: typed texts unchanged, NSTP and NTSTP
// as the positions of their selected items (-1: none).
struct ElgInputOptions {
    std::string SCFTYP = "RHF", RUNTYP = "ENERGY", ICHARG = "0", MULT = "1", MAXIT = "100";
    std::string MEMORY = "100000000", CONV = "8", GBASIS = "N31", NGAUSS = "6";
    std::string NELONG = "3", NTMLB = "1", NBUNT = "3";
    bool LDOS = false;
    int NSTP = -1, NTSTP = -1;
    bool ZMatrix = false;
    std::string Comment;
    std::string ProgramVersion;
};

ElgInputOptions ReadElgInputOptions(const ControlModel& m);

// Why the cut bonds cannot be written: "### WARNING : Invalid Bond Fractioning Point Found." for
// an FMOBND_List line that does not name a BDA and a BAA (a BDA without a partner); empty when
// they can.
std::string CheckElgBonds(const FmoState& fmo);

// The input lines, without line ends. The Z-matrix form builds the Z-matrix of the model; with
// fewer than three atoms only the rows there are.
std::vector<std::string> ElgInputLines(const ElgInputOptions& o, const FmoState& fmo, const Molecule& mol);

// Button6Click: the bond check (refused before any dialog), the save dialog, the overwrite
// question, CurrDirGamess, the interatomic-distance check, the file with LF line ends written
// whole, "Make FMO Input : Done". Returns whether the file was written.
bool MakeElgInput(ElgWindow& w, Settings& settings);

}  // namespace vexel
