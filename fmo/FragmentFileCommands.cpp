/*
 * Runs the panel's save and load commands for fragment definition, non-bonded point and residue
 * sequence files. Each command fills a file dialog from the current model's path, then passes the
 * text or lines between the disk and the functions that build or apply them. The load commands
 * turn the returned status into messages and control states, and a file refused as invalid sends
 * the panel back through engine.InitStep. Writes share one overwrite question and one logged
 * write.
 */
#include "fmo/FragmentFileCommands.h"

#include <filesystem>

#include "fmo/FragmentDefinitionFile.h"
#include "fmo/FragmentationEngine.h"
#include "fmo/NonBondedPointFile.h"
#include "fmo/ResidueSequenceFile.h"
#include "model/OpenDialogFilter.h"
#include "model/SaveDialogFilter.h"
#include "platform/FileIO.h"
#include "platform/StringList.h"
#include "settings/ExceptionReport.h"

namespace vexel {
namespace {

namespace fs = std::filesystem;

// Entries of the shared save dialog's filter list.
constexpr int kSaveFilterNonBondedPoints = 17;     // "*.nbf"

// Shared by the definition and non-bonded loads; the residue sequence load has its own text.
constexpr const char* kInvalidFormat = "Warning : Invalid format was found. Please check the loaded file.";

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }
std::string StemOf(const std::string& path) { return fs::path(path).stem().string(); }
// True only for a regular file, so a folder or an empty path counts as absent. The error code
// overload keeps a failed lookup from throwing.
bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// Callers test Exists first, so a cancelled or mistyped choice never gets this far.
std::vector<std::string> FileLines(const std::string& path) {
    TStringList l;
    l.LoadFromFile(path);
    return l.Lines();
}

void Redraw(FmoPanel& p) {
    if (p.env.Paint) p.env.Paint();
}

// The first entry of RadioGroup5 stands for HOP; both point loads pass the answer on to their
// apply function.
bool Hop(const FmoPanel& p) { return p.Controls.ItemIndex("RadioGroup5") == 0; }

}  // namespace

// The question appears only when the file is there; a new name passes without a prompt.
bool MayOverwrite(Prompts& prompts, const std::string& path) {
    return !Exists(path) || prompts.YesNo(fs::path(path).filename().string() + " already exists. Overwrite?");
}

// A failed write shows no message box: the log line and the false result are the only signs of it.
bool WriteLogged(Log& log, const std::string& path, const std::string& bytes) {
    std::string error;
    if (!WriteFileAtomically(path, bytes, &error)) {
        log.Add("*** Cannot write " + path + " : " + error);
        return false;
    }
    return true;
}

// The bytes are complete before the question is asked, so this suits only text whose building
// leaves no trace. SaveDefinitionFile therefore calls the two steps separately.
bool WriteAfterOverwriteQuestion(Prompts& prompts, Log& log, const std::string& path, const std::string& bytes) {
    return MayOverwrite(prompts, path) && WriteLogged(log, path, bytes);
}

// For a model at data/abc.pdb the dialog starts in data with the name abc, leaving out the
// extension.
FileDialogOptions DefinitionSaveDialog(const DefinitionFlavour& flavour, const std::string& current) {
    FileDialogOptions o;
    o.Title = flavour.SaveTitle;
    o.InitialDir = FolderOf(current);
    o.FileName = StemOf(current);
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = flavour.SaveFilter;
    return o;
}

FileDialogOptions DefinitionOpenDialog(const DefinitionFlavour& flavour, const std::string& current) {
    FileDialogOptions o;
    o.Title = flavour.LoadTitle;
    o.InitialDir = FolderOf(current);
    const std::string proposed = StemOf(current) + ".def";
    // A name is proposed only when such a file is found; otherwise the field stays as
    // FileDialogOptions sets it.
    if (Exists(proposed)) o.FileName = proposed;
    o.Filter = kOpenDialog1Filter;
    o.FilterIndex = flavour.OpenFilter;
    return o;
}

// The panel's version picks the layout, which decides the dialog's title and filter as well as the
// sections written, so the load must use the same layout to read the file back.
void SaveDefinitionFile(FmoPanel& p) {
    const DefinitionFlavour& layout = DefinitionLayout(p.Version);
    const FileDialogResult r = p.env.prompts.SaveFile(DefinitionSaveDialog(layout, p.env.frag.mol.CurrentFileName));
    if (!r.Accepted) return;
    // Building the text reports bad bond lines and saves the list; a No must leave no trace.
    if (!MayOverwrite(p.env.prompts, r.FileName)) return;
    WriteLogged(p.env.log, r.FileName,
                FragmentDefinitionText(p.fmo(), p.Work.NonBondedFPList, p.env.log, nullptr, layout));
}

void LoadDefinitionFile(FmoPanel& p, FmoFragmentationEngine& engine) {
    const DefinitionFlavour& layout = DefinitionLayout(p.Version);
    const FileDialogResult r = p.env.prompts.OpenFile(DefinitionOpenDialog(layout, p.env.frag.mol.CurrentFileName));
    // Cancelling is treated like naming a file that isn't there: both give the warning and leave
    // the fragmentation as it was.
    if (!r.Accepted || !Exists(r.FileName)) {
        p.env.prompts.Message("Warning: Specify Fragment Definition File.");
        return;
    }
    FmoFragmentation f = p.env.frag;
    const DefinitionLoadResult res =
        ApplyFragmentDefinition(f, p.Work, FileLines(r.FileName), Hop(p), p.env.log, p.env.menu.Verbose1.Checked, layout);
    // The apply step changes nothing for an invalid file, so resetting the panel falls to this
    // caller. The return skips the redraw below.
    if (res.Status == DefinitionRead::Invalid) {
        p.env.prompts.Message(kInvalidFormat);
        engine.InitStep(p);
        return;
    }
    // PairsMarked lets in a load that ran past the end after its pair rows were applied. Those
    // points are in place, so the button and the messages follow as for a complete read.
    if (res.Status == DefinitionRead::Read || res.PairsMarked) {
        p.Controls.SetEnabled("Button3", true);
        for (const std::string& m : res.Messages) p.env.prompts.Message(m);
        if (res.SecondLayer) {
            // CheckBox2 is cleared as the layout's own list of high-layer controls is opened; the
            // list differs by flavour, so names belong there and not here.
            p.Controls.SetChecked("CheckBox2", false);
            for (const std::string& name : layout.SecondLayerControls) p.Controls.SetEnabled(name, true);
        }
    }
    // Read past the last line: the load ends in the error report, before the redraw.
    if (res.Status == DefinitionRead::RanPastEnd) {
        ReportException(res.PastEndError, p.env.settings, p.env.log, p.env.prompts);
        return;
    }
    // Also reached when the file had no definition header or gave only its active atoms; neither
    // case shows a message.
    Redraw(p);
}

void SaveNonBondedFile(FmoPanel& p) {
    const std::string& current = p.env.frag.mol.CurrentFileName;
    FileDialogOptions o;
    o.Title = "Save As FMO Non-Bonded Fractioning Point Definition File";
    o.InitialDir = FolderOf(current);
    o.FileName = StemOf(current);
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = kSaveFilterNonBondedPoints;
    const FileDialogResult r = p.env.prompts.SaveFile(o);
    if (!r.Accepted) return;
    // The result is dropped, since a refusal needs no answer and a failed write is already in the
    // log.
    WriteAfterOverwriteQuestion(p.env.prompts, p.env.log, r.FileName, NonBondedPointText(p.Work.NonBondedFPList));
}

void LoadNonBondedFile(FmoPanel& p, FmoFragmentationEngine& engine) {
    const std::string& current = p.env.frag.mol.CurrentFileName;
    FileDialogOptions o;
    o.Title = "Load FMO Non-Bonded Fractioning Point Definition File";
    o.InitialDir = FolderOf(current);
    const std::string proposed = StemOf(current) + ".nbf";
    if (Exists(proposed)) o.FileName = proposed;
    o.Filter = kOpenDialog1Filter;
    o.FilterIndex = kOpenFilterNonBondedPoints;
    const FileDialogResult r = p.env.prompts.OpenFile(o);
    if (!r.Accepted || !Exists(r.FileName)) {
        p.env.prompts.Message("Warning: Specify Non-Bonded Fragment Definition File.");
        return;
    }
    FmoFragmentation f = p.env.frag;
    // Whether the file is read strictly depends on the panel's version, so the same file may be
    // treated differently by another panel.
    const NonBondedLoadResult res =
        ApplyNonBondedPoints(f, p.Work, FileLines(r.FileName), Hop(p), p.env.log, p.Version.StrictNonBondedFile);
    if (res.Status == NonBondedRead::Invalid) {
        p.env.prompts.Message(kInvalidFormat);
        engine.InitStep(p);
        return;
    }
    // The opposite of a definition load, which enables this button: once non-bonded points have
    // been read it is switched off. Any other status that gets here leaves it alone.
    if (res.Status == NonBondedRead::Read) p.Controls.SetEnabled("Button3", false);
    Redraw(p);
}

void LoadResidueSequenceFile(FmoPanel& p, FmoFragmentationEngine& engine) {
    // The flag and label are cleared before the dialog opens, so cancelling also drops the earlier
    // sequence file instead of keeping it.
    p.Work.RsqLoaded = false;
    p.Controls.SetText("Label31", "none");
    FileDialogOptions o;
    o.Title = "Load Residue Sequence File";
    o.InitialDir = FolderOf(p.env.frag.mol.CurrentFileName);
    o.Filter = "Residue Sequence ( *.rsq )|*.rsq";
    const FileDialogResult r = p.env.prompts.OpenFile(o);
    if (!r.Accepted || !Exists(r.FileName)) {
        p.env.prompts.Message("Warning: Specify Residue Sequence File.");
        return;
    }
    // A refused file resets the panel through InitStep and leaves before the label is set, so the
    // label names a file only after it was accepted.
    if (!ApplyResidueSequence(p.fmo(), p.Work, FileLines(r.FileName))) {
        p.env.prompts.Message(kRsqFormatMessage);
        engine.InitStep(p);
        return;
    }
    p.Controls.SetText("Label31", fs::path(r.FileName).filename().string());
}

}  // namespace vexel
