/*
 * Switches the display model by looking up the clicked item in a table and carrying out its row.
 * The row decides the mode flags, the enabled menu items, the radius routine and the check marks
 * to clear, and its last field is returned for the caller to act on. The radius routines overwrite
 * AtomRadius, the radii in use, but leave AtomBallRadius and AtomCPKRadius alone, so the user can
 * switch back and forth without losing either set.
 */
#include "app/DisplayModelSelection.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexel {

namespace {

// A negative count cast straight to size_t would become a huge number.
size_t AtomCount(const Molecule& mol) { return mol.MaxAtmNum > 0 ? static_cast<size_t>(mol.MaxAtmNum) : 0; }

enum class Mode { BallAndStick, CPK, Stick, StickWithSurface, Wire };
enum class Radii { BallAndStick, CPK, Stick, None };

using Names = std::vector<const char*>;

// These groups serve for unchecking. Each row lists the two groups it does not belong to, so check
// marks inside its own group are left alone.
const Names kStickGroup = {"Stick1", "SeeThrough1", "SeeThrough2"};
const Names kWireGroup = {"Wire1", "RainbowWire1", "WirecoloredbychainID1", "WirecoloredbySecondaryStructure1",
                              "DotSurfaceandWire1"};
// TrapezoidalQuad1 has no row in kCommands: the other models uncheck it, but it is not accepted as
// a command here.
const Names kSolidModels = {"BallAndStick1", "CPK1", "TrapezoidalQuad1"};
// Each row mentions all four of these items, under enable or disable, so none keeps its state from
// the previous model. A new row should do the same.
const Names kDialogItems = {"AtomProperties1", "BondProperties1", "WireColoredbyChainIDOptions1",
                                "SecondaryStructureVisibility1"};

struct Command {
    const char* item;
    Mode mode;
    Radii radii;
    Names enable;
    Names disable;
    std::vector<Names> uncheck;
    SubdivisionControls controls;
};

// The rows copy the name lists above, which must therefore be defined earlier in this file, as its
// globals are initialised from top to bottom.
const Command kCommands[] = {
    {"BallAndStick1", Mode::BallAndStick, Radii::BallAndStick, {"AtomProperties1", "BondProperties1"},
     {"WireColoredbyChainIDOptions1", "SecondaryStructureVisibility1"}, {kStickGroup, kWireGroup},
     SubdivisionControls::BallAndStick},
    {"CPK1", Mode::CPK, Radii::CPK, {}, kDialogItems, {kStickGroup, kWireGroup}, SubdivisionControls::CPK},
    {"Stick1", Mode::Stick, Radii::Stick, {"BondProperties1"},
     {"AtomProperties1", "WireColoredbyChainIDOptions1", "SecondaryStructureVisibility1"}, {kSolidModels, kWireGroup},
     SubdivisionControls::BallAndStick},
    {"SeeThrough1", Mode::StickWithSurface, Radii::Stick, {}, kDialogItems, {kSolidModels, kWireGroup},
     SubdivisionControls::BallAndStick},
    {"SeeThrough2", Mode::StickWithSurface, Radii::Stick, {}, kDialogItems, {kSolidModels, kWireGroup},
     SubdivisionControls::BallAndStick},
    {"Wire1", Mode::Wire, Radii::None, {}, kDialogItems, {kSolidModels, kStickGroup}, SubdivisionControls::None},
    {"RainbowWire1", Mode::Wire, Radii::None, {}, kDialogItems, {kSolidModels, kStickGroup},
     SubdivisionControls::None},
    {"DotSurfaceandWire1", Mode::Wire, Radii::None, {}, kDialogItems, {kSolidModels, kStickGroup},
     SubdivisionControls::None},
    {"WirecoloredbychainID1", Mode::Wire, Radii::None, {"WireColoredbyChainIDOptions1"},
     {"AtomProperties1", "BondProperties1", "SecondaryStructureVisibility1"}, {kSolidModels, kStickGroup},
     SubdivisionControls::None},
    {"WirecoloredbySecondaryStructure1", Mode::Wire, Radii::None,
     {"SecondaryStructureVisibility1", "ShowAlphaHelixRed1", "ShowBetaSheetYellow1", "ShowBetaTurnGreen1",
      "ShowBackbonewhite1"},
     {"AtomProperties1", "BondProperties1", "WireColoredbyChainIDOptions1"}, {kSolidModels, kStickGroup},
     SubdivisionControls::None},
};

const Command* FindCommand(std::string_view item) {
    for (const Command& c : kCommands)
        if (item == c.item) return &c;
    return nullptr;
}

void SetMode(Molecule& mol, Mode mode) {
    // Each flag is assigned from the same mode, so exactly one of the five ends up true.
    mol.BallAndStickMode = mode == Mode::BallAndStick;
    mol.CPKMode = mode == Mode::CPK;
    mol.StickWithSurfaceMode = mode == Mode::StickWithSurface;
    mol.StickMode = mode == Mode::Stick;
    mol.WireMode = mode == Mode::Wire;
}

}  // namespace

void SetBallAndStickRadii(Molecule& mol, Settings& s) {
    // Stops at the shortest of the three, so a radius list shorter than the atom count is not
    // overrun.
    const size_t n = std::min({AtomCount(mol), mol.AtomRadius.size(), mol.AtomBallRadius.size()});
    for (size_t i = 0; i < n; ++i) mol.AtomRadius[i] = mol.AtomBallRadius[i];
    s.SphereSlices = s.HdivBS;
    s.SphereStacks = s.VdivBS;
}

void SetCPKRadii(Molecule& mol, Settings& s) {
    const size_t n = std::min({AtomCount(mol), mol.AtomRadius.size(), mol.AtomCPKRadius.size()});
    for (size_t i = 0; i < n; ++i) mol.AtomRadius[i] = mol.AtomCPKRadius[i];
    s.SphereSlices = s.HdivCPK;
    s.SphereStacks = s.VdivCPK;
}

void SetStickRadii(Molecule& mol, Settings& s) {
    s.StickRadius = 0.95 * s.BondRadius;
    const size_t n = std::min(AtomCount(mol), mol.AtomRadius.size());
    // Atoms of all elements get the same radius: a BondRadius of 0.2 gives 0.19.
    for (size_t i = 0; i < n; ++i) mol.AtomRadius[i] = s.StickRadius;
    s.SphereSlices = s.HdivBS;
    s.SphereStacks = s.VdivBS;
}

bool IsDisplayModelCommand(std::string_view item) { return FindCommand(item) != nullptr; }

SubdivisionControls ApplyDisplayModelCommand(std::string_view item, Molecule& mol, Settings& s, MainMenuModel& menu) {
    const Command* c = FindCommand(item);
    // Thrown before anything is changed, so an unknown item leaves molecule, settings and menu as
    // they were.
    if (!c) throw std::invalid_argument("not a display-model command: " + std::string(item));
    SetMode(mol, c->mode);
    for (const char* name : c->enable) menu[name].Enabled = true;
    for (const char* name : c->disable) menu[name].Enabled = false;
    // Without a model the flags and menu states still change, but the subdivision stays too, since
    // the radius routines are what set it.
    if (mol.ModelLoaded) {
        switch (c->radii) {
            case Radii::BallAndStick: SetBallAndStickRadii(mol, s); break;
            case Radii::CPK: SetCPKRadii(mol, s); break;
            case Radii::Stick: SetStickRadii(mol, s); break;
            case Radii::None: break;
        }
    }
    for (const Names& group : c->uncheck)
        for (const char* name : group) menu[name].Checked = false;
    return c->controls;
}

}  // namespace vexel
