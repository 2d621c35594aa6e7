#pragma once
// The one side-chain conformation of each of the twenty residues: template points in the residue
// frame (origin at CB, y from CA through CB), in the order the residue's lines are written.
#include <span>
#include <string_view>

namespace vexel {

// The protonation box that a hydrogen waits for; None: always written.
enum class Gate { None, ProtonateArg, ProtonateAspGlu, ProtonateHis, ProtonateLys };

struct SideChainTemplateRow {
    const char* Residue;  // "ALA"
    const char* Name;     // columns 13-16: " CG ", "1HB "
    double a, b, c;
    Gate gate;
};

// The rows of one target in writing order; empty for a name that is none of the twenty.
std::span<const SideChainTemplateRow> SideChainTemplate(std::string_view residue);

// Whether a template name is a hydrogen's (column 14 is "H": " HG ", "1HB ", "2HA ").
bool IsTemplateHydrogen(std::string_view name);

// The twenty names in the target box's order.
std::span<const char* const> MutationTargets();

}  // namespace vexel
