/*
 * Writes a model as PDB text in which each atom carries the interaction of its fragment with one
 * reference fragment. The save functions choose a term, ask for a path, take the reference's row
 * from the matrix and have InteractionPdbLines lay out the file. PdbTerm ties matrix, remark and
 * file name suffix together, so a new term needs a case in all three switches. Fragment indices
 * are 0-based in the code and 1-based in the file.
 */
#include "fmo/InteractionPdb.h"

#include <algorithm>

#include "model/SaveDialogFilter.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

// With the row {0, -3.2, -1.1} and the distances {0, 0, 2.5} the result is {0, 0, -1.1}. If r has
// fewer rows than m, the row is copied unchanged. A reference out of range gives no values, and
// InteractionPdbLines then writes the atoms as belonging to no fragment.
std::vector<double> ReferenceRowValues(const PairMatrix& m, const PairMatrix& r, int refFrag) {
    std::vector<double> values;
    if (refFrag < 0 || refFrag >= m.Rows()) return values;
    const int n = m.Rows();
    values.resize(static_cast<size_t>(n));
    const double* row = m[refFrag];
    // The FA chart's values test the distances of the PIEDA table, which may list more fragments.
    const double* rr = r.Rows() >= n ? r[refFrag] : nullptr;
    for (int f = 0; f < n; ++f) values[static_cast<size_t>(f)] = rr && rr[f] == 0.0 ? 0.0 : row[f];
    return values;
}

TStringList InteractionPdbLines(const Molecule& mol, const std::vector<int>& atomFrag, const InteractionPdb& pdb) {
    TStringList out;
    out.Add("REMARK  99 ");
    out.Add("REMARK  99 FMO interaction embedded PDB");
    out.Add(std::string("REMARK  99 created by ") + ProgramVersion);
    out.Add(pdb.TermRemark + " at cols 61-68 in F8.3");
    out.Add("REMARK  99 Reference Fragment : " + IntToStr(pdb.RefFrag + 1));
    out.Add("REMARK  99 cols 18-20 : Fragment Name");
    out.Add("REMARK  99 cols 23-26 : Fragment Number");
    out.Add("REMARK  99 cols 57-58 : Reference Fragment");
    const int atoms = std::max(mol.MaxAtmNum, 0);
    // A vector shorter than the atom count yields the default, so an atom missing from atomFrag
    // gets 0, becomes index -1 and takes the branch without a value.
    auto at = [](const auto& v, int a, auto def) { return static_cast<size_t>(a) < v.size() ? v[static_cast<size_t>(a)] : def; };
    for (int a = 0; a < atoms; ++a) {
        const int f = at(atomFrag, a, 0) - 1;
        const int32_t serial = at(mol.AtomSerial, a, 0);
        const std::string symbol = at(mol.AtomSymbol, a, std::string());
        const double x = at(mol.AtomX, a, 0.0), y = at(mol.AtomY, a, 0.0), z = at(mol.AtomZ, a, 0.0);
        if (f >= 0 && static_cast<size_t>(f) < pdb.Values.size()) {
            // PDB fields are read by column, so the name is cut to three characters to stay within
            // 18-20. The widths before the reference number add up to 56, which puts it at 57 and
            // the value at 61-68.
            const std::string name = Copy(at(pdb.FragName, f, std::string()), 1, 3);
            out.Add(Format("%6s%5d%3s%3s%-3s%2s%4s%4s%8.3f%8.3f%8.3f%2s%-4d%8.3f", "HETATM", serial, symbol, "", name,
                           "", IntToStr(f + 1), "", x, y, z, "", pdb.RefFrag + 1, pdb.Values[static_cast<size_t>(f)]));
        } else {
            // The columns match the other form up to the coordinates; six blanks then bring 0.0000
            // to column 61.
            out.Add(Format("%6s%5d%3s%3s%3s%10s%8.3f%8.3f%8.3f%6s%6.4f", "HETATM", serial, symbol, "", "***", "", x, y,
                           z, "", 0.0));
        }
    }
    if (atoms >= 2) {
        // Each atom's own column of the neighbour table, found by the serial in row 0 once.
        std::vector<int> column;
        if (!mol.ConRec.empty()) {
            const std::vector<int32_t>& own = mol.ConRec[0];
            // Runs backwards so that the lowest column wins when a serial occurs twice. Row 0
            // holding 5, 2 gives column[5] = 0 and column[2] = 1. The vector grows to the largest
            // serial, so the upper limit on s bounds its size.
            for (size_t c = own.size(); c-- > 0;) {
                const int32_t s = own[c];
                if (s < 1 || s > 100000000) continue;
                if (static_cast<size_t>(s) >= column.size()) column.resize(static_cast<size_t>(s) + 1, -1);
                column[static_cast<size_t>(s)] = static_cast<int>(c);
            }
        }
        std::string line;
        for (int a = 0; a < atoms; ++a) {
            const int32_t serial = at(mol.AtomSerial, a, 0);
            line = "CONECT" + Format("%5d", serial);
            // A serial without a column gives -1, and its record then names the atom alone.
            const int c = serial >= 0 && static_cast<size_t>(serial) < column.size() ? column[static_cast<size_t>(serial)] : -1;
            if (c >= 0)
                for (size_t row = 1; row < mol.ConRec.size() && row <= kConRecPartners; ++row) {
                    const std::vector<int32_t>& partners = mol.ConRec[row];
                    const int32_t p = static_cast<size_t>(c) < partners.size() ? partners[static_cast<size_t>(c)] : 0;
                    if (p != 0) line += Format("%5d", p);
                }
            out.Add(line);
        }
    }
    out.Add("END");
    return out;
}

const char* PdbTermRemark(PdbTerm t) {
    switch (t) {
        case PdbTerm::Etot: return "REMARK  99 Pair Interactions :";
        case PdbTerm::Ees: return "REMARK  99 Electrostatic Term :";
        case PdbTerm::Eex: return "REMARK  99 Exchange Repulsions :";
        case PdbTerm::Ectmix: return "REMARK  99 CT Interactions :";
        case PdbTerm::Edisp: return "REMARK  99 Dispersion Interactions :";
    }
    return "";
}

const char* PdbTermSuffix(PdbTerm t) {
    switch (t) {
        case PdbTerm::Etot: return "_Etot";
        case PdbTerm::Ees: return "_Ees";
        case PdbTerm::Eex: return "_Eex";
        case PdbTerm::Ectmix: return "_Ectmix";
        case PdbTerm::Edisp: return "_Edisp";
    }
    return "";
}

// The reference points into r, so the result set must outlive its use.
const PairMatrix& PdbTermMatrix(const FmoResultSet& r, PdbTerm t) {
    switch (t) {
        case PdbTerm::Etot: return r.PIEDA_Tot;
        case PdbTerm::Ees: return r.PIEDA_Ees;
        case PdbTerm::Eex: return r.PIEDA_Eex;
        case PdbTerm::Ectmix: return r.PIEDA_Ectmix;
        case PdbTerm::Edisp: return r.PIEDA_Edisp;
    }
    return r.PIEDA_Tot;
}

// The extension is left to the dialog's DefaultExt: "run1.log" with refFrag 4 and Ees gives
// "run1_Ref5_Ees".
std::string InteractionPdbName(const std::string& currentFileName, int refFrag, PdbTerm t) {
    return ChangeFileExt(ExtractFileName(currentFileName), "") + "_Ref" + IntToStr(refFrag + 1) + PdbTermSuffix(t);
}

}  // namespace vexel

#include "fmo/FmoState.h"
#include "fmo/FragmentDefinition.h"
#include "platform/Prompts.h"

namespace vexel {

std::string SaveInteractionPdb(const PairMatrix& values, const PairMatrix& r, int count, PdbTerm t,
                               const FmoFragmentation& f, int refFrag, Prompts& prompts) {
    // The reference must lie within the chart's count and within both matrices, because its row is
    // read from each.
    if (values.Empty() || refFrag < 0 || refFrag >= count || refFrag >= values.Rows() || refFrag >= r.Rows()) {
        prompts.Message("Please specify FMO interaction");
        return std::string();
    }
    FileDialogOptions o;
    o.FileName = InteractionPdbName(f.mol.CurrentFileName, refFrag, t);
    o.Title = "Save As PDB";
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = kSaveFilterPdb;
    o.DefaultExt = "pdb";
    const FileDialogResult answer = prompts.SaveFile(o);
    // A cancelled dialog, an empty name or a "no" to overwriting ends the save before any line is
    // built.
    if (!answer.Accepted || answer.FileName.empty()) return std::string();
    if (FileExists(answer.FileName) && !prompts.YesNo(ExtractFileName(answer.FileName) + " already exists. Overwrite?"))
        return std::string();
    InteractionPdb pdb;
    pdb.TermRemark = PdbTermRemark(t);
    pdb.RefFrag = refFrag;
    pdb.Values = ReferenceRowValues(values, r, refFrag);
    pdb.FragName = f.fmo.FMO_FragName;
    InteractionPdbLines(f.mol, FragmentIndexOfAtoms(f), pdb).SaveToFile(answer.FileName);
    return answer.FileName;
}

std::string SavePiedaInteractionPdb(const FmoResultSet& r, const FmoFragmentation& f, const bool (&checked)[5],
                                    int refFrag, Prompts& prompts) {
    int term = -1;
    for (int t = 0; t < 5 && term < 0; ++t)
        if (checked[t]) term = t;
    if (term < 0) {
        prompts.Message("Please specify FMO interaction");
        return std::string();
    }
    // The cast relies on checked and PdbTerm having the same order: with checked[1] and checked[3]
    // set the loop stops at 1, which is Ees.
    const PdbTerm t = static_cast<PdbTerm>(term);
    return SaveInteractionPdb(PdbTermMatrix(r, t), r.PIEDA_R, r.PIEDA_NumFrag, t, f, refFrag, prompts);
}

}  // namespace vexel
