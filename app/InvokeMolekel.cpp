/*
 * Exports the current model as a PDB file and starts Molekel on it, stopping with a message at the
 * first step that fails, so the program is not launched after a failed write.
 */
#include "app/InvokeMolekel.h"

#include <algorithm>
#include <exception>

#include "model/PdbWriter.h"
#include "model/RecordView.h"
#include "platform/Format.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "settings/ProgramFolders.h"
#include "settings/ProgramPaths.h"

namespace vexel {

TStringList MolekelPdbText(const ModelContext& ctx) {
    const Molecule& m = ctx.mol;
    TStringList out;
    // The shortest array limits the count: a MaxAtmNum of 10 with 8 coordinates writes 8 atoms. A
    // negative MaxAtmNum is raised to 0 before the cast, which would otherwise make it a huge
    // unsigned number.
    const size_t n = std::min({static_cast<size_t>(std::max(m.MaxAtmNum, 0)), m.AtomSerial.size(), m.AtomSymbol.size(),
                               m.AtomX.size(), m.AtomY.size(), m.AtomZ.size()});
    for (size_t i = 0; i < n; ++i)
        out.Add(Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", m.AtomSerial[i], m.AtomSymbol[i], "", m.AtomX[i],
                       m.AtomY[i], m.AtomZ[i]));
    // The CONECT lines are those of the PDB writer.
    bool droppedDummy = false;
    const TStringList pdb = MakePdbText(ctx, droppedDummy);
    for (int i = 0; i < pdb.Count(); ++i)
        if (RecordIs(pdb[i], "CONECT")) out.Add(pdb[i]);
    out.Add("END");
    return out;
}

void InvokeMolekel(ModelContext& ctx) {
    const std::string& dir = ctx.settings.MolekelBase;
    const std::string problem = ProgramFolderProblem("MolekelBase", dir);
    if (!problem.empty()) {
        ctx.prompts.Message(problem);
        return;
    }
    const std::string pdb = ProgramPath(dir, "Vexel.pdb");
    try {
        MolekelPdbText(ctx).SaveToFile(pdb, LineBreak::LF);
    } catch (const std::exception& e) {
        ctx.prompts.Message("### Cannot write " + pdb + " : " + e.what());
        return;
    }
    ProcessOptions run;
    run.Program = ProgramPath(dir, ctx.settings.MolekelExeName);
    // The bare file name is enough because the process starts in the folder the file was written
    // to.
    run.Arguments = {"-pdb", "Vexel.pdb"};
    run.WorkingDir = dir;
    std::string error;
    if (!StartDetached(run, &error)) ctx.prompts.Message("### Molekel could not be started : " + error);
}

}  // namespace vexel
