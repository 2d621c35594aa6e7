#include "model/ResidueRecognition.h"

#include <algorithm>
#include <unordered_map>

#include "model/Elements.h"
#include "model/RecordView.h"
#include "model/ResidueDistanceBonds.h"
#include "model/ResidueTemplates.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

bool IsAtomRecord(std::string_view line) {
    const RecordName6 r(line);
    return r == "ATOM  " || r == "HETATM" || r == "TER   ";
}

// The fields are read on every build, from the text being built: a residue sequence file or a
// failed build may have left tables of another shape behind.
void ReadPdbFields(Molecule& mol, int atoms) {
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    mol.PDB_RecordName.assign(n, std::string());
    mol.PDB_AtomName.assign(n, std::string());
    mol.PDB_ResName.assign(n, std::string());
    mol.PDB_ChainID.assign(n, std::string());
    mol.PDB_ResSeq.assign(n, std::string());
    for (int i = 0; i < atoms && i < mol.ExtractedPdb.Count(); ++i) {
        const std::string& line = mol.ExtractedPdb[i];
        if (!IsAtomRecord(line)) continue;
        mol.PDB_RecordName[i] = Trimmed(Columns(line, 1, 6));
        mol.PDB_AtomName[i] = Columns(line, 13, 4);
        mol.PDB_ResName[i] = Trimmed(Columns(line, 18, 3));
        mol.PDB_ChainID[i] = Trimmed(Columns(line, 22, 1));
        mol.PDB_ResSeq[i] = Trimmed(Columns(line, 23, 4));
    }
    mol.PdbFieldsParsed = true;
}

// One entry per residue, where the residue number changes outside the HETATM records. Each
// entry gets a CAPDB line (its alpha carbon, or its first atom when it has none) and a member
// list of its own atoms; a HETATM atom joins the first entry of its residue number.
void MakeResidueLists(Molecule& mol, int atoms) {
    mol.ResSeqPDB.Clear();
    mol.ResNamePDB.Clear();
    mol.ChainIDPBD.Clear();
    mol.CAPDB.Clear();
    std::vector<int> entryStart;
    std::string last;
    for (int i = 0; i < atoms; ++i) {
        if (mol.PDB_ResSeq[i] != last && mol.PDB_RecordName[i] != "HETATM") {
            mol.ResSeqPDB.Add(mol.PDB_ResSeq[i]);
            mol.ResNamePDB.Add(mol.PDB_ResName[i]);
            mol.ChainIDPBD.Add(mol.PDB_ChainID[i]);
            entryStart.push_back(i);
            last = mol.PDB_ResSeq[i];
        }
    }

    for (const int f : entryStart) {
        int key = f + 1;
        for (int k = f; k < atoms && mol.PDB_ResSeq[k] == mol.PDB_ResSeq[f]; ++k)
            if (Trimmed(mol.PDB_AtomName[k]) == "CA") {
                key = k + 1;
                break;
            }
        mol.CAPDB.Add(Format("%5s%5s", IntToStr(key), mol.PDB_ResSeq[f]));
    }

    mol.ResidueMembers.assign(entryStart.size(), {});
    std::unordered_map<std::string, int> firstEntryOfNumber;
    for (size_t e = 0; e < entryStart.size(); ++e) firstEntryOfNumber.emplace(mol.ResSeqPDB[static_cast<int>(e)], e);
    int entry = -1;
    for (int j = 0; j < atoms; ++j) {
        if (mol.PDB_RecordName[j] == "HETATM") {
            const auto it = firstEntryOfNumber.find(mol.PDB_ResSeq[j]);
            if (it != firstEntryOfNumber.end()) mol.ResidueMembers[it->second].push_back(j + 1);
            continue;
        }
        while (entry + 1 < static_cast<int>(entryStart.size()) && entryStart[entry + 1] <= j) ++entry;
        if (entry >= 0) mol.ResidueMembers[entry].push_back(j + 1);
    }
}

// Walks the ATOM block residue by residue and runs the template of each residue; the link is
// the last carbonyl carbon or 3' oxygen seen before the residue, 0 after a TER record.
void RunTemplates(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const TStringList& text = mol.ExtractedPdb;
    const int blockEnd = std::min(mol.NumATOM + mol.NumTER, text.Count()) - 1;
    int p = 0, link = 0, candidate = 0;
    while (p < blockEnd) {
        const RecordName6 record(text[p]);
        if (record == "TER   ") {
            link = 0;
            ++p;
            continue;
        }
        if (record != "ATOM  ") {
            ++p;
            continue;
        }
        const std::string_view name = Columns(text[p], 18, 3);
        // The chain in column 22 and the residue number with its insertion code, columns 23-27.
        const std::string_view key = Columns(text[p], 22, 6);
        int q = p;
        while (q < text.Count() && RecordIs(text[q], "ATOM  ") && Columns(text[q], 22, 6) == key) {
            if (q + 1 < text.Count()) {
                const std::string_view next = Columns(text[q + 1], 14, 3);
                if (next == "C  " || next == "O3*" || next == "O3'") candidate = q + 1;
            }
            ++q;
        }
        // The templates leave out a link whose atoms are not within the bond criteria (a gap
        // of missing residues inside a chain).
        const int templateLines = mol.ResidueConect.Count();
        const bool ran = RunResidueConectTemplate(ctx, name, link, p, q - 1);
        if (ran) BondAtomsTheTemplateLeftOut(ctx, p, q - 1, templateLines);
        if (ran && name == "UNK") ++mol.ResidueTypeCount[UnknownResidue];
        p = q;
        link = candidate;
    }
    BondDisulfideBridges(ctx);
}

void WriteCountSummary(ModelContext& ctx) {
    const auto& n = ctx.mol.ResidueTypeCount;
    auto c = [&](ResidueType t) { return IntToStr(n[t]); };
    ctx.log.Add("ILE: " + c(ILE) + "    VAL: " + c(VAL) + "    GLY: " + c(GLY) + "    ALA: " + c(ALA) + "    TYR: " +
                c(TYR) + "    PHE: " + c(PHE));
    ctx.log.Add("CYS: " + c(CYS) + "    SER: " + c(SER) + "    TRP: " + c(TRP) + "    ASN: " + c(ASN) + "    ASP: " +
                c(ASP) + "    LEU: " + c(LEU));
    ctx.log.Add("MET: " + c(MET) + "    GLN: " + c(GLN) + "    GLU: " + c(GLU) + "    LYS: " + c(LYS) + "    ARG: " +
                c(ARG) + "    PRO: " + c(PRO));
    ctx.log.Add("HIS: " + c(HIS));
    ctx.log.Add(std::string(72, '-'));
    ctx.log.Add("AMP: " + c(AMP) + "    GMP: " + c(GMP) + "    CMP: " + c(CMP) + "    TMP: " + c(TMP) + "    UMP: " +
                c(UMP) + "    IMP: " + c(IMP));
    ctx.log.Add("Unknown: " + c(UnknownResidue));
}

}  // namespace

bool WithinBondCriteria(std::string_view a, std::string_view b, double d, const Settings& s) {
    const bool ha = a == "H", hb = b == "H";
    if (d < s.BondCriterion && !(ha && hb)) return !(ha || hb) || d < s.HX_Max;
    return d < s.BondLimit && CheckBond(d, a, b);
}

void RecognizeResidues(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    if (ctx.menu.Verbose1.Checked) ctx.log.Add("parsing ATOM record...");
    const int atoms = std::max(0, std::min(mol.MaxAtmNum, mol.ExtractedPdb.Count()));
    ReadPdbFields(mol, atoms);
    MakeResidueLists(mol, atoms);
    RunTemplates(ctx);
    if (ctx.menu.Verbose1.Checked) ctx.log.Add("Phase 2: Done");
    if (mol.SequentialResidues) WriteCountSummary(ctx);
}

}  // namespace vexel
