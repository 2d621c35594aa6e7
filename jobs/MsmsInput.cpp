/*
 * Turns the model into the sphere list that MSMS reads and derives the surface window's starting
 * values from the settings. MakeMsmsInput checks the folder before it saves what MsmsSphereLines
 * builds, and both kinds of failure end as a log line and false. Msms1Presets touches no file.
 */
#include "jobs/MsmsInput.h"

#include <algorithm>
#include <exception>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "settings/ProgramFolders.h"
#include "settings/ProgramPaths.h"

namespace vexel {

TStringList MsmsSphereLines(const Molecule& m) {
    TStringList lines;
    // The shortest of the atom count and the five arrays sets the limit, so no array is read past
    // its end; a negative count gives no lines.
    const size_t n = std::min({static_cast<size_t>(std::max(m.MaxAtmNum, 0)), m.AtomSymbol.size(), m.AtomX.size(),
                               m.AtomY.size(), m.AtomZ.size(), m.AtomCPKRadius.size()});
    for (size_t i = 0; i < n; ++i) {
        if (m.AtomSymbol[i] == "Du") continue;
        lines.Add(Format("%8.3f   %8.3f   %8.3f   %5.2f", m.AtomX[i], m.AtomY[i], m.AtomZ[i], m.AtomCPKRadius[i]));
    }
    return lines;
}

bool MakeMsmsInput(const Molecule& mol, const Settings& s, Log& log) {
    const std::string path = ProgramPath(s.MsmsBase, "Vexel.xyzr");
    // A folder of another machine ("C:\msms") would become a file name in the current folder.
    const std::string problem = ProgramFolderProblem("MsmsBase", s.MsmsBase);
    if (!problem.empty()) {
        log.Add("### " + problem + " Vexel.xyzr is not written. ###");
        return false;
    }
    try {
        MsmsSphereLines(mol).SaveToFile(path, s.Linux ? LineBreak::LF : LineBreak::CRLF);
        return true;
    } catch (const std::exception& e) {
        log.Add("### " + path + " cannot be written: " + e.what() + " ###");
        return false;
    }
}

std::optional<MsmsWindowPresets> Msms1Presets(const Molecule& mol, const Settings& s) {
    if (mol.MaxAtmNum <= 0 || !mol.ModelLoaded) return std::nullopt;
    MsmsWindowPresets p;
    p.ScrollBar1Position = StrToIntDef(Trim(s.DotDensity), 30);
    p.Edit1 = s.DotDensity;
    double radius = 1.5;
    // The negated range test also turns away NaN, and the bound keeps radius * 100 small enough
    // for an int. A radius of 1.4 gives position 140, a rejected one 150.
    if (!TryStrToFloat(s.ProbeRadius, radius) || !(radius > -1e6 && radius < 1e6)) radius = 1.5;
    p.ScrollBar2Position = static_cast<int>(Round(radius * 100));
    // The box shows the setting's text as it stands, even where the scroll bar fell back to 150.
    p.Edit2 = s.ProbeRadius;
    return p;
}

}  // namespace vexel
