/*
 * Takes an NMR output from the choice of its file to stored shieldings. ChooseNmrFile sets
 * CurrentFileName and hands back the name of an existing file, NmrLoadReset makes the structure
 * text the model, and StoreShieldings converts the collected texts and fills the shielding lists.
 * The reset has to come before the storing, because it empties the NMR results that
 * StoreShieldings fills.
 */
#include "results/NmrLoad.h"

#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

std::string ChooseNmrFile(ModelContext& ctx, const NmrDialogTexts& texts, const std::string& previousName) {
    Molecule& mol = ctx.mol;
    FileDialogOptions options;
    options.Title = texts.Title;
    options.InitialDir = texts.InitialDir;
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = texts.FilterIndex;
    const FileDialogResult chosen = ctx.prompts.OpenFile(options);
    mol.CurrentFileName = chosen.Accepted ? chosen.FileName : std::string();
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add(texts.VerbosePrefix + name);
    if (!name.empty() && FileExists(name)) {
        SetCaptionFromFileName(ctx, name);
        ctx.log.Add(texts.Banner);
        return name;
    }
    // Cancel leaves name empty and falls through without a log line; a name gets this far only
    // when FileExists refused it.
    if (!name.empty()) {
        ctx.log.Add(texts.Missing);
        CaptionBackTo(ctx, previousName);
    }
    return std::string();
}

bool NmrLoadReset(ResultsContext& rc, const std::vector<RoadAtom>& atoms) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    // No atom line: the model on show stays whole (its count is not set to 0 under its arrays),
    // and so do the results that belong to it.
    if (atoms.empty()) {
        ctx.log.Add("MaxAtmNum = 0 : There is no atom!");
        return false;
    }
    const bool built = BuildRoadModel(ctx);
    // The model is replaced, or emptied by a failed build: either way the previous molecule's
    // results go.
    rc.results.nmr.EmptyReadings();
    if (!built) return false;
    CopyRoadCoordinates(atoms, mol.InputX, mol.InputY, mol.InputZ);
    // A build that succeeded can still hold no atom, so success is judged by the count.
    return mol.MaxAtmNum > 0;
}

namespace {

// The loop runs over atoms and indexes shields with the same i, so both lists must have equal
// length; ShieldingTexts::Add keeps them so by pushing in pairs. On failure the outputs stay
// partly filled.
bool ConvertAll(const std::vector<std::string>& atoms, const std::vector<std::string>& shields,
                std::vector<int32_t>& atomOut, std::vector<double>& shieldOut, std::string& bad) {
    atomOut.resize(atoms.size());
    shieldOut.resize(shields.size());
    for (size_t i = 0; i < atoms.size(); ++i) {
        if (!TryStrToInt(atoms[i], atomOut[i])) {
            bad = "atom number \"" + atoms[i] + "\"";
            return false;
        }
        if (!TryStrToFloat(shields[i], shieldOut[i])) {
            bad = "shielding \"" + shields[i] + "\" of atom " + atoms[i];
            return false;
        }
    }
    return true;
}

}  // namespace

bool StoreShieldings(ResultsContext& rc, const ShieldingTexts& texts) {
    if (texts.Empty()) {
        rc.log().Add("***** No NMR Shielding Tensor for C and H *****");
        return false;
    }
    // Both elements are converted into this scratch copy first, so a bad hydrogen text cannot
    // leave new carbon values beside old hydrogen ones.
    NmrResults read;
    std::string bad;
    if (!ConvertAll(texts.AtomsC, texts.ShieldsC, read.NmrAtomC, read.NmrShieldC, bad) ||
        !ConvertAll(texts.AtomsH, texts.ShieldsH, read.NmrAtomH, read.NmrShieldH, bad)) {
        rc.log().Add("Warning: The shielding table holds the " + bad + ", which is no number; no shielding is stored.");
        return false;
    }
    // Only the four shielding lists are replaced; couplings and references stay. An element
    // without entries gets an empty list, which drops its old values.
    NmrResults& nmr = rc.results.nmr;
    nmr.NmrShieldC = std::move(read.NmrShieldC);
    nmr.NmrAtomC = std::move(read.NmrAtomC);
    nmr.NmrShieldH = std::move(read.NmrShieldH);
    nmr.NmrAtomH = std::move(read.NmrAtomH);
    rc.model.menu.NMRDataViewer1.Enabled = true;
    return true;
}

}  // namespace vexel
