#pragma once
// The van der Waals radii of the settings (section [Radii] of "VdwRadii.ini", read at start-up):
// one table of the keys for the loader, and one lookup by element symbol for every user.
#include <array>
#include <string_view>

#include "settings/Settings.h"

namespace vexel {

struct VdwKey {
    std::string_view Key;  // "vdw_Cl"
    double Settings::*Member;
};

inline constexpr std::array<VdwKey, 39> kVdwKeys = {{
    {"vdw_H", &Settings::vdw_H},   {"vdw_C", &Settings::vdw_C},   {"vdw_N", &Settings::vdw_N},
    {"vdw_O", &Settings::vdw_O},   {"vdw_F", &Settings::vdw_F},   {"vdw_P", &Settings::vdw_P},
    {"vdw_S", &Settings::vdw_S},   {"vdw_Si", &Settings::vdw_Si}, {"vdw_Sn", &Settings::vdw_Sn},
    {"vdw_Cl", &Settings::vdw_Cl}, {"vdw_Br", &Settings::vdw_Br}, {"vdw_I", &Settings::vdw_I},
    {"vdw_Ag", &Settings::vdw_Ag}, {"vdw_Ar", &Settings::vdw_Ar}, {"vdw_As", &Settings::vdw_As},
    {"vdw_Au", &Settings::vdw_Au}, {"vdw_Cd", &Settings::vdw_Cd}, {"vdw_Cu", &Settings::vdw_Cu},
    {"vdw_Ga", &Settings::vdw_Ga}, {"vdw_He", &Settings::vdw_He}, {"vdw_Hg", &Settings::vdw_Hg},
    {"vdw_In", &Settings::vdw_In}, {"vdw_K", &Settings::vdw_K},   {"vdw_Kr", &Settings::vdw_Kr},
    {"vdw_Li", &Settings::vdw_Li}, {"vdw_Mg", &Settings::vdw_Mg}, {"vdw_Na", &Settings::vdw_Na},
    {"vdw_Ne", &Settings::vdw_Ne}, {"vdw_Ni", &Settings::vdw_Ni}, {"vdw_Pb", &Settings::vdw_Pb},
    {"vdw_Pd", &Settings::vdw_Pd}, {"vdw_Pt", &Settings::vdw_Pt}, {"vdw_Se", &Settings::vdw_Se},
    {"vdw_Te", &Settings::vdw_Te}, {"vdw_Tl", &Settings::vdw_Tl}, {"vdw_U", &Settings::vdw_U},
    {"vdw_Xe", &Settings::vdw_Xe}, {"vdw_Zn", &Settings::vdw_Zn}, {"vdw_X", &Settings::vdw_X},
}};

// The radius of an element symbol, compared exactly: a key's symbol in its own mixed case or in
// upper case ("Cl" or "CL"); any other symbol (lower case, "Du", an element without a key) takes
// vdw_X.
double VdwRadius(const Settings& s, std::string_view symbol);

}  // namespace vexel
