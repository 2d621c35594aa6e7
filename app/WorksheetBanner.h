#pragma once
// The lines the Worksheet starts with: the mode line, a Latin phrase, and the help on mouse
// drags and axis colours.
#include <array>
#include <string>
#include <vector>

#include "settings/PlatformModes.h"
#include "settings/Settings.h"

namespace vexel {

inline constexpr const char* kBuildWidth = "64bit";

// The proverbs and quotations, one of which greets the user at every start.
extern const std::array<const char*, 212> BannerPhrases;

struct WorksheetBanner {
    WorksheetColor Color = WorksheetColor::Teal;
    std::vector<std::string> Lines;
};

// The banner with the phrase of that index (0 to 211; taken modulo the table's size).
WorksheetBanner MakeWorksheetBanner(const Settings& settings, size_t phraseIndex);

// A phrase index drawn uniformly from a generator seeded by the clock.
size_t RandomPhraseIndex();

}  // namespace vexel
