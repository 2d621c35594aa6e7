#pragma once
// The main menu's check marks, enabled states and captions that core steps read or set. The
// window layer copies them from the real menu before a core step runs and back after it, so
// core code can be run and tested without windows.
#include <string>

namespace vexel {

struct MenuItemState {
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    std::string Caption;
};

struct MenuState {
    // Display models (the states the menu starts with)
    MenuItemState BallAndStick1{true, true, true, "Ball and Stick"};
    MenuItemState CPK1{false, true, true, "CPK ( Space Filling )"};
    MenuItemState Stick1{false, true, true, "Plain"};
    MenuItemState SeeThrough1{false, false, true, "With Dotted Molecular Surface"};
    MenuItemState SeeThrough2{false, false, true, "With Marbled Molecular Surface"};
    MenuItemState Wire1{false, true, true, "Plain"};
    MenuItemState RainbowWire1{false, true, true, "Rainbow"};
    MenuItemState WirecoloredbychainID1{false, false, true, "Colored by Quaternary Structure"};
    MenuItemState WirecoloredbySecondaryStructure1{false, false, true, "Colored by Secondary Structure"};
    MenuItemState DotSurfaceandWire1{false, false, true, "With Dotted Molecular Surfacee"};
    MenuItemState TrapezoidalQuad1{false, false, true, "Trapezoidal Quad Representation for Protein"};
    MenuItemState WireColoredbyChainIDOptions1{false, false, true, "Quaternary Structure Visibility"};
    MenuItemState SecondaryStructureVisibility1{false, false, true, "Secondary Structure Visibility"};

    // Residues and labels
    MenuItemState HighlightPDBResidue{false, false, true, "Residue Sequence Viewer"};
    MenuItemState ShowatomsitelabelofCIF1{false, false, false, "_atom_site_label of CIF"};

    // ---- Added by the settings (keep additions inside this block) ----

    // ---- Added by the loading road (keep additions inside this block) ----

    // ---- Added by the structure builder (keep additions inside this block) ----

    // ---- Added by the residue templates and hydrogen bonds (keep additions inside this block) ----
};

}  // namespace vexel
