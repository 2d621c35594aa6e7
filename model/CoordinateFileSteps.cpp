/*
 * Loads a coordinate file into the model, saves the model under a new name, and gives writers the
 * coordinates and bond partners they print. On loading, the text goes into PdbBuffer, the caller's
 * accept judges it, the old structure is reset, the caller's convert fills the model, and the
 * shared build runs last. HasInputCoords links the two directions: a successful build sets it, a
 * rejected one clears it, and PreciseCoordinateSource reads it to choose between the exact input
 * and the model's own coordinates. Writers should take that source and an atom index below
 * UsableAtomCount before calling SourceCoordinates, which indexes unchecked.
 */
#include "model/CoordinateFileSteps.h"

#include <algorithm>
#include <stdexcept>

#include "model/LoadServices.h"
#include "model/PdbLoader.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "model/ReaderLoadEnding.h"
#include "model/UndoAndReset.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

namespace {

// The per-atom arrays keep their contents; with MaxAtmNum at zero UsableAtomCount returns 0, and
// with the flag off the input coordinates of a rejected file are no longer chosen.
void EmptyModel(Molecule& mol) {
    mol.ExtractedPdb.Clear();
    mol.MaxAtmNum = 0;
    mol.BondCount = 0;
    mol.HasInputCoords = false;
}

}  // namespace

void RejectInvalidFormat(ModelContext& ctx, const std::string& message) {
    ctx.prompts.Message(message);
    EmptyModel(ctx.mol);
}

void CheckShortAtomLineFields(int line, int serial, double x, double y, double z) {
    // The width in a format is a minimum, so a serial of 100000 prints six characters and is
    // caught here.
    if (!FitsWidth(Format("%5d", serial), 5))
        throw FieldRejected{"Warning : The serial " + IntToStr(serial) + " of atom line " + IntToStr(line) +
                            " does not fit five columns. Please check the loaded file."};
    // The test is made on the rounded text, not the number: 9999.9996 prints as "10000.000", nine
    // characters, and is rejected although it is below 10000.
    if (!FitsWidth(Format("%8.3f", x), 8) || !FitsWidth(Format("%8.3f", y), 8) || !FitsWidth(Format("%8.3f", z), 8))
        throw FieldRejected{"Warning : The coordinates of atom line " + IntToStr(line) +
                            " lie outside -999.999 to 9999.999 Angstrom. Please check the loaded file."};
}

bool BuildFromExactCoordinates(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    if (mol.MaxAtmNum == 0) {
        ctx.log.Add("MaxAtmNum = 0 : There is no atom.");
        return false;
    }
    CloseLSV(ctx);
    ResetArrays(mol, ctx.menu);
    // Valid before the build, so that the centring of phase 1 moves them with the atoms.
    mol.HasInputCoords = true;
    try {
        BuildStructureFromText(ctx);
    } catch (const EConvertError&) {
        RejectInvalidFormat(ctx);
        return false;
    } catch (const std::out_of_range&) {
        // A CONECT field of the file that names no atom of the table.
        RejectInvalidFormat(ctx);
        return false;
    } catch (...) {
        // Any other exception still goes to the caller, but not with a half-built model left
        // behind.
        EmptyModel(mol);
        throw;
    }
    ResetProperties(ctx);
    ResetEditButtons(ctx);
    ctx.menu.AlignFourAtoms1.Checked = false;
    ResetEarlierResults(ctx);
    // Set again after the resets, so the flag is true on a successful return whatever they did to
    // it.
    mol.HasInputCoords = true;
    return true;
}

void LoadCoordinateFile(ModelContext& ctx, const CoordinateFileTexts& texts,
                        const std::function<Acceptance(const TStringList&)>& accept,
                        const std::function<bool(ModelContext&)>& convert) {
    Molecule& mol = ctx.mol;
    ctx.session.SmallDistanceFound = false;
    // Taken before the caption changes, so that a file that is unreadable, missing or not accepted
    // can give the old caption back.
    const std::string previousName = mol.CaptionFileName;
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add(texts.VerbosePrefix + name);

    if (FileExists(name)) {
        // Reading into a local list leaves PdbBuffer as it was when the file cannot be read.
        TStringList lines;
        const bool readable = lines.TryLoadFromFile(name);
        if (!readable) {
            // Treated as a missing file: the model stays.
            ctx.log.Add(texts.Unreadable);
            CaptionBackTo(ctx, previousName);
        } else {
            SetCaptionFromFileName(ctx, name);
            ctx.log.Add(texts.Separator);
            mol.PdbBuffer = std::move(lines);
            const Acceptance acceptance = accept(mol.PdbBuffer);
            if (acceptance == Acceptance::Accepted) {
                // The reset has to come before convert, which fills the text and counts that the
                // build then reads.
                ResetForNewStructure(ctx);
                if (convert(ctx)) BuildFromExactCoordinates(ctx);
            } else if (acceptance == Acceptance::InvalidFormat) {
                RejectInvalidFormat(ctx);
            } else {
                ctx.log.Add(texts.NotAccepted);
                CaptionBackTo(ctx, previousName);
                mol.MaxAtmNum = 0;
                mol.BondCount = 0;
            }
        }
    } else if (!name.empty()) {
        ctx.log.Add(texts.NoSuchFile);
        CaptionBackTo(ctx, previousName);
    }
    // An empty name reaches these steps too, without a line in the log.
    CheckExternalPrograms(ctx);
    ctx.session.DialogDirChanged = true;
    ctx.menu.Save.Enabled = true;
}

void SaveCoordinatesAs(ModelContext& ctx, const std::string& title, const std::string& filter, int filterIndex,
                       const FileTextMaker& make) {
    Molecule& mol = ctx.mol;
    if (ctx.session.LSByFragment || ctx.session.LSBySegment) {
        ctx.prompts.Message("Select \"by Atom Number\" or close Local Structure Definer/Optimizer");
        return;
    }
    TStringList lines;
    std::string refusal;
    if (!make(ctx, lines, refusal)) {
        ctx.prompts.Message(refusal);
        return;
    }
    FileDialogOptions options;
    // The proposed name has no folder or extension: "x.cc1" is offered as "x".
    options.FileName = ChangeFileExt(ExtractFileName(mol.CurrentFileName), "");
    options.Title = title;
    options.InitialDir = mol.CurrentFileDir;
    options.Filter = filter;
    options.FilterIndex = filterIndex;
    const FileDialogResult result = ctx.prompts.SaveFile(options);
    if (!result.Accepted || result.FileName.empty()) return;
    const std::string& chosen = result.FileName;
    if (FileExists(chosen) && !ctx.prompts.YesNo(ExtractFileName(chosen) + " already exists. Overwrite?")) return;

    // This comes after the last question, so a cancelled or declined save does not run the check;
    // its outcome does not stop the write.
    CheckInteratomicDistance(ctx);
    lines.SaveToFile(chosen, LineBreak::CRLF);
    // If the write throws, the model keeps its earlier file name and caption.
    mol.CurrentFileName = chosen;
    SetCaptionFromFileName(ctx, chosen);
    ctx.menu.Save.Enabled = true;
}

size_t UsableAtomCount(const Molecule& mol) {
    // A negative MaxAtmNum is raised to 0 before the cast, which would otherwise turn it into a
    // huge count. With MaxAtmNum 5 and four entries in AtomZ the result is 4.
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(), mol.AtomX.size(),
                     mol.AtomY.size(), mol.AtomZ.size()});
}

CoordinateSource PreciseCoordinateSource(const ModelContext& ctx) {
    const Molecule& mol = ctx.mol;
    const SessionState& s = ctx.session;
    const size_t n = UsableAtomCount(mol);
    auto holds = [n](const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z) {
        return x.size() >= n && y.size() >= n && z.size() >= n;
    };
    // The flag alone is not enough: arrays shorter than the usable atoms would be read past their
    // end, so they are passed over for the next source.
    if (s.HasGamessPreciseCoords && holds(s.GamessPreciseX, s.GamessPreciseY, s.GamessPreciseZ))
        return CoordinateSource::GamessPrecise;
    if (mol.HasInputCoords && holds(mol.InputX, mol.InputY, mol.InputZ)) return CoordinateSource::Input;
    return CoordinateSource::Atom;
}

void SourceCoordinates(const ModelContext& ctx, CoordinateSource source, size_t atom, double& x, double& y,
                       double& z) {
    const Molecule& mol = ctx.mol;
    const SessionState& s = ctx.session;
    switch (source) {
        case CoordinateSource::GamessPrecise:
            x = s.GamessPreciseX[atom];
            y = s.GamessPreciseY[atom];
            z = s.GamessPreciseZ[atom];
            return;
        case CoordinateSource::Input:
            x = mol.InputX[atom];
            y = mol.InputY[atom];
            z = mol.InputZ[atom];
            return;
        case CoordinateSource::Atom:
            x = mol.AtomX[atom];
            y = mol.AtomY[atom];
            z = mol.AtomZ[atom];
            return;
    }
}

std::vector<int> ConRecColumnOfSerial(const Molecule& mol) {
    const int n = std::max(mol.MaxAtmNum, 0);
    // Entry 0 is a filler that lets serials index directly, and it stays -1.
    std::vector<int> column(static_cast<size_t>(n) + 1, -1);
    if (mol.ConRec.empty()) return column;
    const int columns = std::min(n, static_cast<int>(mol.ConRec[0].size()));
    for (int c = 0; c < columns; ++c) {
        const int serial = mol.ConRec[0][static_cast<size_t>(c)];
        // The first column wins when a serial occurs twice, and serials outside 1 to n are
        // skipped. With MaxAtmNum 3 and row 0 holding 2, 3, 2 the result is -1, -1, 0, 1.
        if (serial >= 1 && serial <= n && column[static_cast<size_t>(serial)] < 0)
            column[static_cast<size_t>(serial)] = c;
    }
    return column;
}

std::vector<int> ConRecPartners(const Molecule& mol, int column) {
    std::vector<int> partners;
    // The -1 that ConRecColumnOfSerial gives for an absent serial can be passed straight in and
    // yields an empty list.
    if (column < 0 || mol.ConRec.size() < 9) return partners;
    const size_t c = static_cast<size_t>(column);
    for (size_t row = 1; row <= 8; ++row) {
        // Partners are expected without gaps: rows holding 4, 7, 0, 9 give 4 and 7. The size test
        // comes first because a row may be shorter than the column asked for.
        if (c >= mol.ConRec[row].size() || mol.ConRec[row][c] == 0) break;
        partners.push_back(mol.ConRec[row][c]);
    }
    return partners;
}

}  // namespace vexel
