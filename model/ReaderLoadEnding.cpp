/*
 * Holds the common start and end of a file load for several readers, which pass their data along
 * in ctx. OpenReaderFile reads the file named in CurrentFileName; on failure it calls
 * FinishReaderLoad itself, on success that call is left to the reader. In between, the reader
 * fills ExtractedPdb and MaxAtmNum, and BuildReaderStructure makes the model from them.
 * DialogDirChanged links one load to the next: FinishReaderLoad sets it and LoadDialogFolder uses
 * it up.
 */
#include "model/ReaderLoadEnding.h"

#include <cmath>

#include "model/LoadServices.h"
#include "model/PdbLoader.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "model/UndoAndReset.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Version.h"

namespace vexel {

void CaptionBackTo(ModelContext& ctx, const std::string& previousName) {
    // The name goes back with the caption: the next refused load then shows the model's file
    // again, not this one.
    ctx.mol.CaptionFileName = previousName;
    // The hook may be unset. While a PendingLoad is undecided, the hook only stores the caption,
    // and a refused load never shows it.
    if (ctx.view.SetCaption) ctx.view.SetCaption(std::string(ProgramVersion) + "     ..." + previousName);
}

std::string LoadDialogFolder(ModelContext& ctx, const std::string& formatFolder) {
    // Asking clears the flag, so call this once per dialog: a second call before the next
    // FinishReaderLoad gives the "./" folder.
    if (ctx.session.DialogDirChanged) {
        ctx.session.DialogDirChanged = false;
        return ProgramDir() + formatFolder;
    }
    return "./" + formatFolder;
}

std::string AskOpenFileName(ModelContext& ctx, const std::string& title, const std::string& initialDir,
                            const std::string& filter, int filterIndex) {
    FileDialogOptions options;
    options.FileName = "";
    options.Title = title;
    options.InitialDir = initialDir;
    options.Filter = filter;
    options.FilterIndex = filterIndex;
    const FileDialogResult result = ctx.prompts.OpenFile(options);
    return result.Accepted ? result.FileName : std::string();
}

std::string AskLoadFileName(ModelContext& ctx, const std::string& title, const std::string& formatFolder,
                            const std::string& filter, int filterIndex) {
    // The folder is worked out before the dialog opens, so the flag is used up even when the user
    // cancels.
    return AskOpenFileName(ctx, title, LoadDialogFolder(ctx, formatFolder), filter, filterIndex);
}

bool FitsShortAtomLine(int serial, double x, double y, double z) {
    if (serial < 0 || serial > kMaxShortLineAtoms) return false;
    for (double v : {x, y, z}) {
        // Needed before the length test below, which "nan" or "inf" padded to eight characters
        // would pass.
        if (!std::isfinite(v)) return false;
        if (v > -999 && v < 9999) continue;  // plainly inside: no text needed
        // Rounding decides at the edges, so the text itself is measured: 9999.9994 gives
        // "9999.999" and fits, while 9999.9996 gives "10000.000", nine characters, and does not.
        if (Format("%8.3f", v).size() != 8) return false;
    }
    return true;
}

void SaveVerboseText(ModelContext& ctx, const TStringList& text, const std::string& name) {
    try {
        text.SaveToFile(name);
    } catch (const EFCreateError&) {
        ctx.log.Add("Warning: " + name + " cannot be written.");
    }
}

void BuildReaderStructure(ModelContext& ctx, const std::function<void()>& beforeBuild) {
    Molecule& mol = ctx.mol;
    if (mol.MaxAtmNum == 0) {
        ctx.log.Add("MaxAtmNum = 0 : There is no atom.");
        mol.HasInputCoords = false;  // exact coordinates of no atom
        return;
    }
    CloseLSV(ctx);
    ResetArrays(mol, ctx.menu);
    // Runs after ResetArrays so that what it sets is not wiped by that reset, and before the
    // builder so that the build can use it.
    if (beforeBuild) beforeBuild();
    // The structure text was written by the reader, so a conversion error here means a value
    // the reader let through; the model is emptied rather than left half built.
    try {
        BuildStructureFromText(ctx);
    } catch (const EConvertError&) {
        // This path does not return: the resets below run for the emptied model as well.
        ctx.prompts.Message(kInvalidFormatMessage);
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
    } catch (...) {
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        // Other errors go on to the caller and skip the resets below, so the text and the counts
        // are emptied first here too.
        throw;
    }
    ResetProperties(ctx);
    ResetEditButtons(ctx);
    ctx.menu.AlignFourAtoms1.Checked = false;
    ResetEarlierResults(ctx);
}

void FinishReaderLoad(ModelContext& ctx) {
    CheckExternalPrograms(ctx);
    ctx.session.DialogDirChanged = true;
    ctx.menu.Save.Enabled = false;
}

bool ReadReaderFile(ModelContext& ctx, const std::string& missingWarning, const std::string& unreadableWarning,
                    const std::string& previousName, TStringList& lines) {
    const std::string& name = ctx.mol.CurrentFileName;
    if (!FileExists(name)) {
        // An empty name comes from a cancelled dialog; the caption has not changed yet, so there
        // is nothing to report or put back.
        if (!name.empty()) {
            ctx.log.Add(missingWarning);
            CaptionBackTo(ctx, previousName);
        }
        return false;
    }
    if (!lines.TryLoadFromFile(name)) {
        ctx.log.Add(unreadableWarning);
        CaptionBackTo(ctx, previousName);
        return false;
    }
    return true;
}

void ClearConverterLists(Molecule& mol) {
    mol.ExtractedPdb.Clear();
    mol.PdbRecordBuffer.Clear();
    mol.ResidueConect.Clear();
    mol.InputConect.Clear();
    mol.ConectLines.Clear();
    mol.ConectScratch.Clear();
    mol.RenumTable.Clear();
    mol.GroupMemberList.Clear();
}

bool OpenReaderFile(ModelContext& ctx, const ReaderOpenTexts& texts, std::string& previousName, TStringList& lines) {
    Molecule& mol = ctx.mol;
    ctx.session.SmallDistanceFound = false;
    // Must be read before SetCaptionFromFileName below puts the new name in the caption; a reader
    // that fails later hands it to CaptionBackTo.
    previousName = mol.CaptionFileName;
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add(texts.VerbosePrefix + name);
    // A file that exists but cannot be read is treated as a missing one: the model stays.
    if (!ReadReaderFile(ctx, texts.MissingWarning, texts.UnreadableWarning, previousName, lines)) {
        FinishReaderLoad(ctx);
        return false;
    }
    SetCaptionFromFileName(ctx, name);
    ctx.log.Add(texts.Banner);
    return true;
}

}  // namespace vexel
