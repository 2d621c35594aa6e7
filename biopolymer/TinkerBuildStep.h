#pragma once

namespace vexel {

// The three runs of the biopolymer builders.
enum class TinkerBuildStep { Build, Minimize, Optimize };

}  // namespace vexel
