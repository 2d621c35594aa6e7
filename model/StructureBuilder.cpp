#include "model/StructureBuilder.h"

#include <algorithm>

#include "model/AtomRecords.h"
#include "model/AtomSerialIndex.h"
#include "model/ConectTable.h"
#include "model/HydrogenBonds.h"
#include "model/RecordView.h"
#include "model/ResidueRecognition.h"
#include "model/ResidueSequence.h"
#include "model/ViewFit.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Regular lines of serials that name no atom cannot have a column; leaving them out keeps
// AtomConectLines within its MaxAtmNum entries.
void CopyRegularLines(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const size_t atoms = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    mol.AtomConectLines.assign(atoms, std::string());
    const AtomSerialIndex index(mol.AtomSerial);
    size_t j = 0;
    int stray = 0;
    for (const std::string& line : mol.ConectLines) {
        int32_t serial;
        // A serial field that is not a number stays: phase 4 reports it as a conversion error.
        if (TryFieldToInt(Trimmed(Columns(line, 7, 5)), serial) && !index.Contains(serial)) {
            ++stray;
            continue;
        }
        if (j >= atoms) break;
        mol.AtomConectLines[j++] = line;
    }
    if (stray > 0)
        ctx.log.Add("### " + IntToStr(stray) + " CONECT record(s) of atoms that do not exist were ignored.");
}

}  // namespace

void BuildStructureFromText(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    mol.ResidueTypeCount.fill(0);
    // Lines of an earlier build must not be counted twice, whichever reader made the text.
    mol.ResidueConect.Clear();
    mol.InputConect.Clear();
    mol.ConectLines.Clear();
    mol.ConectScratch.Clear();
    ParseAtomRecords(ctx);                                                                    // phase 1
    mol.AtomConectLines.assign(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), std::string());
    RecognizeResidues(ctx);                                                                   // phase 2
    ReadInputConect(mol);
    CombineConectLines(mol);
    MakeRegularConect(ctx);                                                                   // phase 3
    CopyRegularLines(ctx);
    ParseConectRecords(ctx);                                                                  // phase 4
    mol.FileBuffer.Clear();

    if (ctx.menu.SkipHydrogenBondDetection1.Checked) {
        if (!mol.PathViewerActive && !ctx.session.QuietBuild) ctx.log.Add("Hydrogen Bond Detection : Skipped");
        ctx.menu.ShowHydrogenBonds1.Enabled = false;
        SetZoomScrollBarPosition(ctx, static_cast<int>(Round(ctx.session.EyeZdiff)));
        ctx.Paint();
    } else {
        DetectHydrogenBonds(ctx);                                                             // phase 5
        ctx.menu.ShowHydrogenBonds1.Enabled = true;
    }
    BuildResidueSequence(ctx);                                                                // phase 6
    // The arrays are new: whatever other tools prepared on the old ones ends here, the
    // principal-axes copy of the old coordinates too.
    ctx.session.PrincipalAxesDone = false;
    ++mol.StructureBuilds;
    if (ctx.session.ModelRebuilt) ctx.session.ModelRebuilt();
}

}  // namespace vexel
