#pragma once
// The availability of groups of controls, as the builders' state tables name them.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ControlModel.h"

namespace vexel::test {

using ControlGroups = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The groups whose controls are all enabled; a group with only some of them enabled is named
// with " (partly)".
inline std::set<std::string> AvailableGroups(const ControlModel& m, const ControlGroups& groups) {
    std::set<std::string> out;
    for (const auto& [name, members] : groups) {
        size_t on = 0;
        for (const std::string& c : members) on += m.Enabled(c) ? 1 : 0;
        if (on == members.size()) out.insert(name);
        else if (on > 0) out.insert(name + " (partly)");
    }
    return out;
}

}  // namespace vexel::test
