#pragma once
// The keys of "Vexel.ini" (and of "DefaultVexel.ini", which has the same form): section, key
// name and the Settings member each one sets, in the order in which the start-up loader reads
// them. The loaders, the writers and the shipped default file all work from this one list.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/Settings.h"

namespace vexel {

class TIniFile;

// Element Index of a four-float colour array (key "Name[Index]").
struct ColorComponent {
    RGBA Settings::*Color;
    int Index;
};

using PreferenceTarget = std::variant<int Settings::*, bool Settings::*, float Settings::*, double Settings::*,
                                      std::string Settings::*, ColorComponent>;

struct PreferenceKey {
    std::string_view Section;
    std::string_view Key;
    PreferenceTarget Target;
};

// The 291 keys in the loader's order ("OpenGL" MousePickSize comes among the "AppControl" keys).
const std::vector<PreferenceKey>& PreferenceKeys();
// The key of that section and name (letter case ignored); nullptr when there is none.
const PreferenceKey* FindPreferenceKey(std::string_view section, std::string_view key);

// Reads the key into target; a missing key or an unreadable value gives the member's value in
// defaults. Integers and booleans take decimal or "0x" hexadecimal integers (a boolean is true
// for any non-zero one); float and double keys take decimal numbers with "." and refuse NaN and
// infinities; a present string key is taken as it stands, also when empty.
void ReadPreferenceKey(const TIniFile& ini, const PreferenceKey& key, Settings& target, const Settings& defaults);

// The value as the writers put it into a file: integers in decimal, booleans "1" or "0",
// floats widened to double and doubles in the general 15-digit form, strings unchanged.
std::string PreferenceValueText(const Settings& s, const PreferenceKey& key);

// Whether two settings hold the same value for the key (colour components compared exactly).
bool SamePreferenceValue(const Settings& a, const Settings& b, const PreferenceKey& key);

}  // namespace vexel
