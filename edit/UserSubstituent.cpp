#include "edit/UserSubstituent.h"

#include "edit/AtomBondEdits.h"
#include "edit/EditCycle.h"
#include "edit/EditGeometry.h"
#include "edit/GroupMoves.h"
#include "edit/Measuring.h"
#include "model/ConRecColumns.h"
#include "model/PdbLoader.h"
#include "model/SecondMolecule.h"
#include "model/UndoAndReset.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr uint32_t kAtomPickBound = 1000000;
const char* const kSubstituentFilter = "PDB files ( *.pdb )|*.pdb;*.PDB";

// The coordinates the view shows: the running normal-mode frame, else the model.
bool AnimationFrame(const ModelContext& ctx, size_t i, double& x, double& y, double& z) {
    const SessionState& s = ctx.session;
    if (!s.AnimationOn || s.AnimFrameIndex < 0) return false;
    const size_t f = static_cast<size_t>(s.AnimFrameIndex);
    if (f >= s.AnimFrameX.size() || f >= s.AnimFrameY.size() || f >= s.AnimFrameZ.size()) return false;
    if (i >= s.AnimFrameX[f].size() || i >= s.AnimFrameY[f].size() || i >= s.AnimFrameZ[f].size()) return false;
    x = s.AnimFrameX[f][i];
    y = s.AnimFrameY[f][i];
    z = s.AnimFrameZ[f][i];
    return true;
}

// Deletes atom a and follows atoms through the renumbering. Delete Atom also takes every atom
// then left without a bond (in a model of more than three atoms) and closes the gaps, so the
// new numbers are worked out from the same rule beforehand; false (atoms untouched) when the
// deletion was refused or removed other atoms than foreseen.
bool DeleteFollowing(EditContext& ctx, int32_t a, std::initializer_list<int32_t*> follow) {
    const Molecule& mol = ctx.mol;
    const int32_t before = mol.MaxAtmNum;
    std::vector<int32_t> newNumber(static_cast<size_t>(before) + 1, 0);
    int32_t kept = 0;
    for (int32_t s = 1; s <= before; ++s) {
        bool goes = s == a;
        if (!goes && before > 3) {
            goes = true;
            for (int32_t p : OwnPartners(mol, s))
                if (p != a) goes = false;
        }
        if (!goes) newNumber[static_cast<size_t>(s)] = ++kept;
    }
    DeleteAtom(ctx, a);
    if (ctx.mol.MaxAtmNum != kept) return false;
    for (int32_t* atom : follow)
        *atom = *atom >= 1 && *atom <= before ? newNumber[static_cast<size_t>(*atom)] : 0;
    return true;
}

bool Bonded(const Molecule& mol, int32_t a, int32_t b) {
    for (int32_t p : OwnPartners(mol, a))
        if (p == b) return true;
    return false;
}

}  // namespace

std::string UserSubstituentFolder() { return ProgramDir() + "UserDefinedSubstituents/"; }

int UserSubstituentText(const ModelContext& ctx, bool asFile, TStringList& out) {
    const Molecule& mol = ctx.mol;
    out.Clear();
    int dummies = 0;
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    for (size_t i = 0; i < n && i < mol.AtomSymbol.size(); ++i) {
        const std::string& symbol = mol.AtomSymbol[i];
        if (asFile && symbol == "Du") {
            ++dummies;
            continue;
        }
        double x = mol.AtomX[i], y = mol.AtomY[i], z = mol.AtomZ[i];
        if (asFile) AnimationFrame(ctx, i, x, y, z);
        const std::string shown = asFile && i == 0 ? "X" : symbol;
        const int32_t serial = i < mol.AtomSerial.size() ? mol.AtomSerial[i] : static_cast<int32_t>(i + 1);
        out.Add(Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", serial, shown, "", x, y, z));
    }
    if (mol.MaxAtmNum >= 2 && mol.ConRec.size() == 9) {
        for (size_t c = 0; c < mol.ConRec[0].size(); ++c) {
            if (mol.ConRec[0][c] == 0) continue;
            std::string line = "CONECT" + Format("%5d", mol.ConRec[0][c]);
            for (size_t r = 1; r <= 8; ++r)
                if (mol.ConRec[r][c] != 0) line += Format("%5d", mol.ConRec[r][c]);
            out.Add(line);
        }
    }
    out.Add("END");
    return dummies;
}

void Substituent1Click(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    // 1, 2
    ctx.prompts.Message("Be sure to reassign the atom number of hydrogen to be substituted to #1.");
    if (ctx.session.LSByFragment || ctx.session.LSBySegment) {
        ctx.prompts.Message("Select \"by Atom Number\" or close Local Structure Definer/Optimizer");
        return;
    }
    // 3
    const std::string folder = UserSubstituentFolder();
    ForceDirectories(folder);
    FileDialogOptions options;
    options.Title = "Save As Substituent";
    options.FileName = ChangeFileExt(ExtractFileName(mol.CurrentFileName), "");
    options.InitialDir = folder;
    options.Filter = kSubstituentFilter;
    options.FilterIndex = 1;
    options.DefaultExt = "pdb";
    const FileDialogResult chosen = ctx.prompts.SaveFile(options);
    if (!chosen.Accepted || chosen.FileName.empty()) return;
    // 4, 5
    mol.CurrentFileName = chosen.FileName;
    if (FileExists(mol.CurrentFileName) &&
        !ctx.prompts.YesNo(ExtractFileName(mol.CurrentFileName) + " already exists. Overwrite?"))
        return;
    // 6
    TStringList text;
    const int dummies = UserSubstituentText(ctx, true, text);
    text.SaveToFile(mol.CurrentFileName);
    // 7, 8
    SetCaptionFromFileName(ctx, mol.CurrentFileName);
    ctx.menu.Save.Enabled = true;
    // 9
    if (dummies > 0) {
        const std::string rule(61, '#');
        ctx.log.Add(rule);
        ctx.log.Add("TER record (dummy atom) was deleted during Save As procedure.");
        ctx.log.Add("And the saved file will be automatically reloaded.");
        ctx.log.Add(rule);
    }
    // 10
    LoadPDB(ctx);
}

void AttachUserSubstituent(EditContext& ctx, int32_t p) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    s.AddingUserSubstituent = true;
    struct EndOfAttachment {
        SessionState& s;
        ~EndOfAttachment() { s.AddingUserSubstituent = false; }
    } end{s};
    // 2
    if (p < 1 || static_cast<uint32_t>(p) >= kAtomPickBound || !IsModelAtom(mol, p)) return;
    // 3: the copy one Undo goes back to.
    UserSubstituentText(ctx, false, mol.UserSubstituentUndoBuffer);
    mol.UndoFirstMaxAtmNum = mol.FirstMaxAtmNum;
    s.UndoPivotX = s.PivotX;
    s.UndoPivotY = s.PivotY;
    s.UndoPivotZ = s.PivotZ;
    // The edits of step 7 take undo copies of their own, which would leave the two-molecule
    // state of the middle of the attachment for the Undo to restore.
    const int32_t undoFirst = mol.FirstMaxAtmNum;
    const double undoPivot[3] = {s.PivotX, s.PivotY, s.PivotZ};
    auto keepUndoState = [&] {
        mol.UndoFirstMaxAtmNum = undoFirst;
        s.UndoPivotX = undoPivot[0];
        s.UndoPivotY = undoPivot[1];
        s.UndoPivotZ = undoPivot[2];
    };
    // 4 to 6
    const int32_t before = mol.MaxAtmNum;
    Load2ndPDB(ctx, kLoadUserSubstituentsTitle);
    s.DialogDirChanged = true;
    if (s.AnotherPdbFileName.empty() || mol.MaxAtmNum <= before) return;

    // 7.1, 7.2: the partners from each atom's own neighbour-table column.
    int32_t sub1 = OwnConRecEntry(mol, p, 1), sub2 = p, sub3 = mol.FirstMaxAtmNum + 1;
    int32_t sub4 = OwnConRecEntry(mol, sub3, 1);
    ctx.log.Add("Sub1 : " + IntToStr(sub1));
    ctx.log.Add("Sub2 : " + IntToStr(sub2));
    ctx.log.Add("Sub3 : " + IntToStr(sub3));
    ctx.log.Add("Sub4 : " + IntToStr(sub4));

    // Whatever cannot be done on these atoms leaves the model as it was before the click.
    auto giveUp = [&](const std::string& why) {
        ctx.log.Add("### The substituent was not attached: " + why + " ###");
        keepUndoState();
        ModelContext model = ctx;
        Undo1Click(model);
    };
    if (sub1 == 0 || sub4 == 0) {
        giveUp(sub1 == 0 ? "the clicked atom has no bonded partner" : "the marker (atom 1 of the file) has no bonded partner");
        return;
    }
    // 7.3
    ctx.menu.Undo1.Caption.clear();
    AlignFourAtoms(ctx, sub1, sub2, sub3, sub4);
    if (ctx.menu.Undo1.Caption != "Undo -- Align Four Atoms") {
        giveUp("the alignment was refused");
        return;
    }
    // 7.4 to 7.6: delete the clicked atom, bond the substituent while its marker still holds
    // it, then delete the marker. Each deletion may take atoms left without bonds with it, so
    // the atoms are followed through the renumbering instead of fixed offsets.
    if (!DeleteFollowing(ctx, sub2, {&sub1, &sub3, &sub4}) || sub1 == 0 || sub3 == 0 || sub4 == 0) {
        giveUp("the clicked atom could not be removed");
        return;
    }
    MakeBond(ctx, sub1, sub4);
    if (!Bonded(mol, sub1, sub4)) {
        giveUp("the new bond could not be made");
        return;
    }
    if (!DeleteFollowing(ctx, sub3, {&sub1, &sub4}) || sub1 == 0 || sub4 == 0) {
        giveUp("the marker could not be removed");
        return;
    }
    const int32_t s4 = sub4;
    // 7.7, 7.8: the substituent's side of the new bond is the group the panel moves.
    PrepareMoveGroupAlongBond(ctx, sub1, s4);
    AnglePanelState& panel = ctx.edit.panel;
    panel.atom1 = sub1;
    panel.atom2 = s4;
    panel.ScrollBar1Enabled = false;
    panel.Edit1.clear();
    panel.ScrollBar2Enabled = true;
    panel.ScrollBar2Position = 0;
    panel.currentValue = Length(ModelPosition(mol, s4) - ModelPosition(mol, sub1));
    panel.Edit2 = "0.0";
    panel.Edit3 = FloatToStr(panel.currentValue);
    Form17SetUp(ctx, PanelOperation::MoveGroupAlongBond);
    // 7.9, 7.10: pulled 1.00 Angstrom toward Sub1 and kept. The bar's 100 steps are that length
    // only in coarse adjustment, so "Fine adjustment" is set aside for the pull.
    const bool fine = panel.CheckBox1;
    panel.CheckBox1 = false;
    panel.ScrollBar2Position = -100;
    Form17ScrollBar2Change(ctx, -100);
    panel.CheckBox1 = fine;
    Form17ExecApply(ctx);
    // 8
    ModelChangeReset(ctx);
    keepUndoState();
    ctx.menu.Undo1.Caption = "Undo Add User Defined Substituent";
    ctx.menu.Undo1.Enabled = true;
}

}  // namespace vexel
