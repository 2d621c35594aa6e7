#pragma once

namespace vexel {

// The program's name and version, as the main window's caption and the application title show it.
inline constexpr const char* ProgramVersion = "Vexel 27.6.1.64";

}  // namespace vexel
