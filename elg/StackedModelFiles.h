#pragma once
// The files of a stacked model: its coordinate list in either layout, the GAMESS ELG input with
// its units and inter-unit bonds, the Gaussian check input, and the check for atoms that came
// too close. Every file is written whole with CR LF line ends.
#include <string>

#include "elg/StackedModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"

namespace vexel {

// The texts of the ELG input that come from the window, as they stand.
struct StackedElgTitle {
    std::string Version;  // V
    int BondType = 0;     // t: 0 none .. 3 triple
    std::string Base, Stacks, Trans, Rot;  // B, S, T, A
};

// The clip window writes the same layout with three differences.
struct StackedElgLayout {
    bool TenBlankEnd = false;       // line 18 "          $END" instead of " $END"
    bool TitleWithoutRot = false;   // "   Stack : " and no rotation part
    bool WideAtomicNumber = false;  // atoms "  %-3s%7d%15.10f..." instead of "  %-3s%2d   %15.10f..."
};
inline constexpr StackedElgLayout kClipElgLayout{true, true, true};

std::string StackedElgInputText(const StackedModel& m, const StackedElgTitle& title, const StackedElgLayout& layout);
std::string GaussianCheckInputText(const StackedModel& m);

enum class CoordinateListLayout {
    Mixed,  // "  %-5s%20.10f%1s%20.10f%1s%20.10f"
    Plain,  // "%3s%17.10f%17.10f%17.10f"
};
std::string CoordinateListText(const StackedModel& m, CoordinateListLayout layout);
// The plain lines of any atoms.
std::string PlainCoordinateLines(const std::vector<std::string>& names, const std::vector<double>& x,
                                 const std::vector<double>& y, const std::vector<double>& z);

// <base> + "_unit_stacked-" + <stacks> and its three file names.
std::string StackedListName(const std::string& base, const std::string& stacks);
std::string StackedElgName(const std::string& base, const std::string& stacks);
std::string StackedGjfName(const std::string& base, const std::string& stacks);

// Why a typed base name may not name files in the current folder (empty, ".", "..", or one
// holding "/"); empty when it may.
std::string BaseNameRefusal(const std::string& base);

// Writes the text whole; throws EFCreateError naming the file when it cannot.
void SaveWholeText(const std::string& path, const std::string& text);

// The small-distance check of the stacked model: the Worksheet lines and, when a pair came
// closer than nearMiss, the message box. Returns whether one did.
bool CheckStackedDistances(const StackedModel& m, double nearMiss, Log& log, Prompts& prompts);

}  // namespace vexel
