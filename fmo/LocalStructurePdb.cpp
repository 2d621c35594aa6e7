/*
 * Collects the atoms that belong to the local structures of the shown viewers and saves them as
 * HETATM and CONECT lines. SaveLocalStructuresAsPdb proposes a name, asks the user, and has
 * LocalStructurePdbLines build the whole text in memory before a file is written. SavedAtom
 * decides membership from the session's mode flags and the FragMem and SegMem tables or atom
 * ranges. The molecule is only read.
 */
#include "fmo/LocalStructurePdb.h"

#include <algorithm>

#include "model/ConRecColumns.h"
#include "model/PdbWriter.h"
#include "platform/Paths.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

bool Open(const SessionState& s, int n) {
    // Here n runs from 0 to 3, while LocalStructureLabel counts viewers from 1 and passes n - 1.
    const bool shown[4] = {s.LSV1Shown, s.LSV2Shown, s.LSV3Shown, s.LSV4Shown};
    return shown[n];
}

template <class T>
bool Marked(const std::vector<T>& mem, size_t i) {
    // An index past the end of the table counts as unmarked, so a table shorter than the atom list
    // is never overrun.
    return i < mem.size() && mem[i] == 1;
}

size_t AtomCount(const Molecule& mol) {
    // The shortest array sets the count, so callers may index all five with the same i. A negative
    // MaxAtmNum becomes 0 before the cast, which would otherwise turn it into a huge number.
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(), mol.AtomSerial.size(),
                     mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size()});
}

std::string AtomRecord(const Molecule& mol, size_t i) {
    // The widths 6 + 5 + 3 + 16 make 30 characters, so x starts in column 31. They are minimum
    // widths: -1234.568 needs nine characters and would push y and z to the right.
    return Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", mol.AtomSerial[i], mol.AtomSymbol[i].c_str(), "",
                  mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]);
}

// The CONECT record of the atom, or "" for one without bonds.
std::string BondRecord(const Molecule& mol, size_t i) {
    const int32_t serial = mol.AtomSerial[i];
    const int column = OwnConRecColumn(mol, serial);
    if (column < 0) return {};
    std::string line = "CONECT" + Format("%5d", serial);
    for (size_t row = 1; row < mol.ConRec.size() && row <= kConRecPartners; ++row) {
        const int32_t p = mol.ConRec[row][static_cast<size_t>(column)];
        if (p != 0) line += Format("%5d", p);
    }
    return line;
}

// The range of the viewer's two boxes: the chosen items, else the numbers the boxes set.
void RangeInForce(const ControlModel& m, const std::string& fromBox, const std::string& toBox, int32_t from,
                  int32_t to, int32_t& f, int32_t& t) {
    // Item indexes count from 0 and groups from 1, so index 4 means group 5. Without a chosen item
    // (-1) the stored number is used.
    f = m.ItemIndex(fromBox) >= 0 ? m.ItemIndex(fromBox) + 1 : from;
    t = m.ItemIndex(toBox) >= 0 ? m.ItemIndex(toBox) + 1 : to;
    if (t < f) std::swap(f, t);
}

}  // namespace

bool SavedAtom(const Molecule& mol, const SessionState& s, size_t i) {
    for (int n = 0; n < 4; ++n) {
        if (!Open(s, n)) continue;
        // Fragment mode is tested before segment mode. The tables are indexed from 0, but atom
        // ranges hold numbers from 1, hence i + 1.
        if (s.LSByFragment ? Marked(mol.FragMem[static_cast<size_t>(n)], i)
            : s.LSBySegment ? Marked(s.SegMem[static_cast<size_t>(n)], i)
                            : InAtomRange(s, n, static_cast<int64_t>(i) + 1))
            return true;
    }
    return false;
}

bool LocalStructurePdbLines(const Molecule& mol, const SessionState& s, TStringList& lines, bool& droppedDummy,
                            std::string& problem) {
    lines.Clear();
    droppedDummy = false;
    problem.clear();
    const size_t n = AtomCount(mol);
    std::vector<size_t> saved, hydrogens;
    std::vector<bool> taken(n, false);
    for (size_t i = 0; i < n; ++i) {
        // Dummies are skipped before the membership test, so one outside every range still sets
        // droppedDummy.
        if (mol.AtomSymbol[i] == "Du") {
            droppedDummy = true;
            continue;
        }
        if (SavedAtom(mol, s, i)) {
            saved.push_back(i);
            taken[i] = true;
        }
    }
    if (s.LSShowAttachedH && !s.LSByFragment && !s.LSBySegment)
        for (size_t j = 0; j < n; ++j) {
            // The taken flag keeps a hydrogen that lies in a range itself from being written
            // twice.
            if (taken[j] || mol.AtomSymbol[j] != "H") continue;
            const int32_t partner = AttachedPartner(mol, static_cast<int32_t>(j + 1));
            if (partner >= 1 && static_cast<size_t>(partner) <= n && SavedAtom(mol, s, static_cast<size_t>(partner - 1)))
                hydrogens.push_back(j);
        }
    // A value wider than its columns would shift the later ones: refuse the file whole.
    for (const std::vector<size_t>* group : {&saved, &hydrogens})
        for (size_t i : *group) {
            // Both groups are checked before the first line is added, so a refusal leaves lines
            // empty.
            problem = PdbColumnsProblem(i, mol.AtomSerial[i], mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]);
            if (!problem.empty()) return false;
        }
    for (size_t i : saved) lines.Add(AtomRecord(mol, i));
    for (size_t i : hydrogens) lines.Add(AtomRecord(mol, i));
    if (mol.MaxAtmNum > 1)
        for (const std::vector<size_t>* group : {&saved, &hydrogens})
            for (size_t i : *group) {
                const std::string record = BondRecord(mol, i);
                if (!record.empty()) lines.Add(record);
            }
    lines.Add("END");
    return true;
}

std::string LocalStructureLabel(const LocalStructureDefiner& d) {
    const SessionState& s = d.env.session();
    const LocalStructureSelection& ls = d.env.ls;
    const ControlModel& m = d.Controls;
    std::vector<int> open;
    for (int n = 1; n <= 4; ++n)
        if (Open(s, n - 1)) open.push_back(n);
    std::string label;
    for (size_t k = 0; k < open.size(); ++k) {
        const int n = open[k];
        const size_t i = static_cast<size_t>(n - 1);
        int32_t f = 0, t = 0;
        if (s.LSByFragment)
            RangeInForce(m, FragFromBox(n), FragToBox(n), ls.LSV_FromFrag[i], ls.LSV_ToFrag[i], f, t);
        else if (s.LSBySegment)
            RangeInForce(m, FragFromBox(n), FragToBox(n), ls.LSV_FromSeg[i], ls.LSV_ToSeg[i], f, t);
        else {
            f = s.LSFromAtom[i];
            t = s.LSToAtom[i];
        }
        // Viewers 1 and 3 open with ranges 3 to 5 and 7 to 7 give "3-5_7".
        label += f == t ? IntToStr(f) : IntToStr(f) + "-" + IntToStr(t);
        if (k + 1 < open.size()) label += "_";
    }
    if (!s.LSByFragment && m.Checked("CheckBox1")) label += "+H";
    return label;
}

void SaveLocalStructuresAsPdb(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    Molecule& mol = d.env.mol();
    m.SetEnabled("Button7", false);
    // The destructor enables Button7 again on every way out: cancel, refusal, exception or
    // success.
    struct Enable {
        ControlModel& m;
        ~Enable() { m.SetEnabled("Button7", true); }
    } enable{m};
    FileDialogOptions o;
    // For water.pdb and one range 1 to 3 the proposed name is "water_LS_1-3".
    o.FileName = ChangeFileExt(ExtractFileName(mol.CurrentFileName), "") + "_LS_" + LocalStructureLabel(d);
    o.Title = "Save Local Structure As PDB";
    o.InitialDir = mol.CurrentFileDir;
    o.Filter = "PDB file ( *.pdb )|*.pdb";
    o.FilterIndex = 1;
    o.DefaultExt = "pdb";
    const FileDialogResult r = d.env.prompts.SaveFile(o);
    if (!r.Accepted || r.FileName.empty()) return;
    if (FileExists(r.FileName) && !d.env.prompts.YesNo(ExtractFileName(r.FileName) + " already exists. Overwrite?"))
        return;
    TStringList lines;
    bool dummy = false;
    std::string problem;
    // A refusal returns before SaveToFile, so a file the user agreed to overwrite keeps its
    // content.
    if (!LocalStructurePdbLines(mol, d.env.session(), lines, dummy, problem)) {
        d.env.prompts.Message(problem);
        return;
    }
    lines.SaveToFile(r.FileName, LineBreak::CRLF);
    // The notice comes after the save, so a cancelled or refused save logs nothing.
    if (dummy) {
        const std::string bar(61, '#');
        d.env.log.Add(bar);
        d.env.log.Add("TER record (dummy atom) was deleted during Save As procedure.");
        d.env.log.Add("The model is unchanged.");
        d.env.log.Add(bar);
    }
}

}  // namespace vexel
