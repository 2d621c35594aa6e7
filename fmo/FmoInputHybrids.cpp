// The hybrid orbital groups ($FMOLMO / $FMOHYB), the set names the bond lines give, the AFO
// charges and the $FMOBND group of the FMO input.
#include <algorithm>

#include "fmo/FmoInputContext.h"
#include "fmo/HybridOrbitalCatalogue.h"
#include "model/ConRecColumns.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

void FmoInputRun::WriteHybridSet(const std::string& name, int use) {
    const HybridOrbitalSet* set = FindHybridOrbitalSet(name, static_cast<HybridUse>(use));
    if (!set || !set->HasValues()) {
        NoteMissingSet(name);
        return;
    }
    WrittenSets.push_back(name);
    Add(std::string(set->Header));
    for (std::string_view row : set->Rows) Add(std::string(row));
    // The 4.1 table of 6-31G* carries its own first row, one digit off the later levels' value.
    if (Fmo41() && name == "6-31G*" && !set->Rows.empty()) {
        std::string& first = out[out.size() - set->Rows.size()];
        if (first.size() >= 8 && first.compare(first.size() - 8, 8, "0.604413") == 0)
            first.replace(first.size() - 8, 8, "0.604412");
    }
}

namespace {

struct LowRow {
    const char* Standard;
    const char* Conventional;
    const char* Sulphur;
    const char* Basis;
};

// The rows of the low layer with sets: row 1 (DFTB), then rows 3 to 12, where row n holds the
// sets of the basis set of panel item n - 3.
const LowRow kLowRows[] = {
    {"DFTB-C", "@c3ob", "s3ob", ""},                 // 1
    {"STO-3G", "STO-3G", "S-STO-3G", "STO 3"},       // 3
    {"3-21G", "@c321", "s321", "N21 3"},             // 4
    {"6-31G", "@c631", "s631", "N31 6"},             // 5
    {"6-31G*", "@c631@", "s631@", "N31 6"},          // 6
    {"6-31G**", "@c631@@", "s631@@", "N31 6"},       // 7
    {"6-311G*", "@c6311@", "s6311@", "N311 6"},      // 8
    {"6-311G**", "@c6311G@@", "s6311@@", "N311 6"},  // 9
    {"cc-pVDZ", "@cccd", "sccd", "ccd"},             // 10
    {"cc-pVTZ", "@ccct", "scct", "cct"},             // 11
    {"CSP3HYB", "@chf-3c", "shf-3c", "CSP3HYB"},     // 12
};

// The comment after the hybrid group when an sp2 atom was accepted as a BDA.
void Sp2Warning(FmoInputRun& r) {
    if (!r.work.Sp2BDAUsed) return;
    const std::string stars = "!" + std::string(80, '*');
    r.Add(stars);
    r.Add("!*   WARNING ");
    r.Add("!*   Please be sure to provide suitable $FMOHYB for sp2-BDA (Bond Detached Atom).");
    r.Add(stars);
}

// The low-layer row of the options (HOP), or nullptr for a choice without sets.
const LowRow* LowLayerRow(const FmoInputRun& r, int& rowNumber) {
    const int dftb = r.Item("ComboBox34"), basis = r.Item("ComboBox5"), smaller = r.Item("ComboBox44");
    // The first row whose condition holds; the DFTB rows decide before any basis set is looked at.
    if (dftb == 1) rowNumber = 1;
    else if (dftb == 2 || dftb == 3) rowNumber = 2;
    else if (basis >= 0 && basis <= 2) rowNumber = basis + 3;
    else if (basis == 3 || smaller == 2) rowNumber = 6;
    else if (basis == 4 || smaller == 1) rowNumber = 7;
    else if (basis == 5) rowNumber = 8;
    else if (basis == 6 || r.Item("ComboBox43") == 3) rowNumber = 9;
    else if (basis == 7 || smaller == 0) rowNumber = 10;
    else if (basis == 8) rowNumber = 11;
    else if (r.Item("ComboBox18") == 4) rowNumber = 12;
    else rowNumber = 13;
    if (rowNumber == 2 || rowNumber == 13) return nullptr;
    return rowNumber == 1 ? &kLowRows[0] : &kLowRows[rowNumber - 2];
}

// What the user sees for a choice that has no hybrid orbital set at all.
std::string ChoiceWithoutSet(const FmoInputRun& r, bool high) {
    if (high) return "none for the high-layer basis set " + r.Text("ComboBox14");
    if (r.Dftb) return "none for the DFTB parameter set " + r.Text("ComboBox34");
    if (r.Item("ComboBox5") == 9) return "none for HF-3c without the \"3c\" dispersion";
    return "none for the basis set " + r.Text("ComboBox5");
}

void HopSets(FmoInputRun& r) {
    const bool conventional = r.fmo.ConventionalPeptideCut;
    const bool header = r.Item("ComboBox34") != 0 || r.Item("ComboBox5") == 9 || conventional;
    r.Add(header ? " $FMOLMO" : " $FMOHYB");
    const int low = static_cast<int>(HybridUse::Low), high = static_cast<int>(HybridUse::High),
              apUse = static_cast<int>(HybridUse::AP);
    int row = 0;
    if (const LowRow* chosen = LowLayerRow(r, row)) {
        const std::string carbon = conventional ? chosen->Conventional : chosen->Standard;
        r.WriteHybridSet(carbon, low);
        if (r.SulphurBDAUsed) r.WriteHybridSet(chosen->Sulphur, low);
        r.CarbonHybridName = carbon;
        r.SulphurHybridName = chosen->Sulphur;
        r.DataBasisText = chosen->Basis;
        if (row == 12 && conventional) r.DataBasisText = "chf-3c";
    } else if (!r.Bonds.empty()) {
        r.NoteMissingSet(ChoiceWithoutSet(r, false));
    }
    // The larger basis of auxiliary polarization.
    if (r.Checked("CheckBox24") && (row == 6 || row == 7 || row == 10)) {
        struct ApRow {
            int Row, Smaller, Larger;  // Larger -1: not read
            const char *Standard, *Conventional, *Sulphur;
        };
        static const ApRow kAp[] = {
            {6, 2, -1, "6-311G*", "@c6311@", "s6311@"},     {7, 1, 3, "6-311G**", "@c6311@@", "s6311@@"},
            {7, 1, 4, "6-31++G**", "@631++@@", "s631++@@"}, {7, 1, 5, "6311++**", "@311++@@", "s311++@@"},
            {10, 0, 0, "auccpVDZ", "@caccd", "saccd"},      {10, 0, 1, "cc-pVTZ", "@ccct", "scct"},
            {10, 0, 2, "auccpVTZ", "@cacct", "sacct"},
        };
        for (const ApRow& a : kAp) {
            if (a.Row != row || a.Smaller != r.Item("ComboBox44") || (a.Larger >= 0 && a.Larger != r.Item("ComboBox43")))
                continue;
            const std::string carbon = conventional ? a.Conventional : a.Standard;
            r.WriteHybridSet(carbon, apUse);
            if (r.SulphurBDAUsed) r.WriteHybridSet(a.Sulphur, apUse);
            r.APCarbonHybridName = carbon;
            r.APSulphurHybridName = a.Sulphur;
            break;
        }
    }
    // The high layer.
    if (r.TwoLayers) {
        struct HighRow {
            const char *Carbon, *Basis, *Sulphur;
        };
        static const HighRow kHigh[] = {
            {"STO-3G", "STO 3", "S-STO-3G"}, {"3-21G", "N21 3", "s321"},    {"6-31G", "N31 6", "s631"},
            {"6-31G*", "N31 6", "S-6-31G*"}, {"6-31G**", "N31 6", ""},       {"6-311G*", "N311 6", "S-6-311G*"},
            {"6-311G**", "N311 6", ""},      {"cc-pVDZ", "ccd", ""},
        };
        const int item = r.Item("ComboBox14");
        if (item >= 0 && item < 8) {
            const HighRow& h = kHigh[item];
            r.CarbonHybridName2 = h.Carbon;
            r.DataBasisText2 = h.Basis;
            if (r.CarbonHybridName2 != r.CarbonHybridName) {
                r.WriteHybridSet(h.Carbon, high);
                if (r.SulphurBDAUsed && *h.Sulphur) r.WriteHybridSet(h.Sulphur, high);
                if (*h.Sulphur) r.SulphurHybridName2 = h.Sulphur;
            }
        } else if (!r.Bonds.empty()) {
            r.NoteMissingSet(ChoiceWithoutSet(r, true));
        }
        // Without a sulphur set of its own the high layer may take the low layer's only when both
        // layers use one basis set: a set of another basis set makes an input that GAMESS runs
        // wrongly. Otherwise the bond lines name the sulphur set of the high layer's basis set,
        // written after the high layer's carbon set where the catalogue holds it, else reported
        // as to be completed.
        if (r.SulphurHybridName2.empty()) {
            const bool sameBasis = row >= 3 && row <= 11 && row - 3 == item;
            if (!r.SulphurBDAUsed || sameBasis) {
                r.SulphurHybridName2 = r.SulphurHybridName;
            } else if (item >= 0 && item <= 8) {
                const LowRow& own = kLowRows[static_cast<size_t>(item) + 1];
                r.SulphurHybridName2 = own.Sulphur;
                const HybridOrbitalSet* set = FindHybridOrbitalSet(own.Sulphur, HybridUse::Low);
                if (!set || !set->HasValues())
                    r.NoteMissingSet("none for sulphur in the high-layer basis set " + std::string(own.Standard) +
                                     " (" + own.Sulphur + ")");
                else if (r.SulphurHybridName2 != r.SulphurHybridName)
                    r.WriteHybridSet(own.Sulphur, low);
            }
        }
    }
    r.Add(" $END");
    Sp2Warning(r);
}

// ---- The two-basis layout of FMO 5.4 ----

// Per basis item (0 "STO-3G" to 7 "cc-pVDZ"): BasisName (the set and the $FMOBND name),
// BasisCode (the $DATA basis line, empty when $BASIS gives the basis) and the sulphur set.
struct BasisNames {
    const char *Name, *Code, *Sulphur;  // Sulphur nullptr: no set
};
const BasisNames kBasisNames54[] = {
    {"STO-3G", "STO 3", "S-STO-3G"},   {"3-21G", "N21 3", "S-3-21G"},    {"6-31G", "N31 6", "S-6-31G"},
    {"6-31G*", "N31 6", "S-6-31G*"},   {"6-31G**", "N31 6", nullptr},    {"6-311G*", "N311 6", "S-6-311G*"},
    {"6-311G**", "N311 6", nullptr},   {"cc-pVDZ", "", nullptr},
};
const BasisNames* BasisNames54(int item, int last) {
    return item >= 0 && item <= last ? &kBasisNames54[item] : nullptr;
}

void WriteSets54(FmoInputRun& r, const BasisNames& b) {
    const int use = static_cast<int>(HybridUse::TwoBasis);
    r.WriteHybridSet(b.Name, use);
    if (r.SulphurBDAUsed && b.Sulphur) r.WriteHybridSet(b.Sulphur, use);
}

void HopSets54(FmoInputRun& r) {
    const int use = static_cast<int>(HybridUse::TwoBasis);
    const bool hf3c = r.Item("ComboBox5") == 9;
    r.Add(r.Dftb || hf3c ? " $FMOLMO" : " $FMOHYB");
    if (r.Dftb) {
        r.WriteHybridSet("DFTB-C", use);
        r.CarbonHybridName = "DFTB-C";
    } else if (const BasisNames* b = BasisNames54(r.Item("ComboBox5"), 7)) {
        WriteSets54(r, *b);
        r.CarbonHybridName = b->Name;
        r.DataBasisText = b->Code;
    } else if (r.Item("ComboBox18") == 4) {
        r.WriteHybridSet("CSP3HYB", use);
        r.CarbonHybridName = "CSP3HYB";
    } else if (!r.Bonds.empty()) {
        r.NoteMissingSet(ChoiceWithoutSet(r, false));
    }
    if (r.TwoLayers) {
        if (const BasisNames* b = BasisNames54(r.Item("ComboBox14"), 7)) {
            r.CarbonHybridName2 = b->Name;
            r.DataBasisText2 = b->Code;
            if (r.CarbonHybridName2 != r.CarbonHybridName) WriteSets54(r, *b);
        } else if (!r.Bonds.empty()) {
            r.NoteMissingSet(ChoiceWithoutSet(r, true));
        }
    }
    if (!r.Dftb && !hf3c) {
        r.WriteHybridSet("MINI", use);
        if (r.SulphurBDAUsed) r.WriteHybridSet("S-MINI", use);
    }
    r.Add(" $END");
    Sp2Warning(r);
    if (!r.SulphurBDAUsed) return;
    const int basis = r.Item("ComboBox5");
    if (basis == 1 || basis == 2 || basis == 3 || basis == 5) {
        const std::string stars = "!" + std::string(87, '*');
        for (const std::string& line :
             {std::string("     "), stars,
              std::string("!    Hybrid (3-21G, 6-31G, 6-31G*, 6-311G*) orbitals for sp3 S were built by the author of Vexel."),
              std::string("!    The procedure is based on the makeLMO.inp in WinGamess\\Utilities\\fmo\\LMO. "),
              std::string("!     "), std::string("! 1. With GAMESS, perform geometry optimization for SH2."),
              std::string("! 2. Rotate and translate the molecule so that one S-H bond is placed on Z-axis."),
              std::string("! 3. Perform again geometry optimization with IFREEZ option to keep the S-H on Z-axis,"),
              std::string("!    and with LOCAL=RUEDNBRG option to obtain Edmiston-Ruedenberg localized orbitals. "),
              std::string("! 4. Identify the sp3 orbital in the Z direction."),
              std::string("! 5. Transpose the LMO matrix and complete building input for $FMOHYB."), stars,
              std::string("     ")})
            r.Add(line);
    } else if (basis == 4 || basis == 6) {
        // $FMOBND still names the set; the bond group reports it for the user to add.
        r.p.env.prompts.Message(
            "##### Warning #####\r\nCurrently, 6-31G** and 6-311G** hybrid orbitals for sp3 S are not available.");
        const std::string hashes = "!" + std::string(66, '#');
        r.Add("     ");
        r.Add(hashes);
        r.Add("! 6-31G** and 6-311G** hybrid orbital for sp3 S are not available.");
        r.Add(hashes);
        r.Add("     ");
    }
}

// AFO: the names and codes of the layers' basis sets (items 0 to 6), whatever the DFTB choice.
void AfoNames54(FmoInputRun& r) {
    if (const BasisNames* b = BasisNames54(r.Item("ComboBox5"), 6)) {
        r.CarbonHybridName = b->Name;
        r.DataBasisText = b->Code;
    }
    if (!r.TwoLayers) return;
    if (const BasisNames* b = BasisNames54(r.Item("ComboBox14"), 6)) {
        r.CarbonHybridName2 = b->Name;
        r.DataBasisText2 = b->Code;
    }
}

// A 5.4 bond line after the two numbers (HOP): the layers' set names, then the MINI set.
std::string HopNames54(const FmoInputRun& r, bool sulphur) {
    if (sulphur)
        return "  S-" + r.CarbonHybridName + (r.TwoLayers ? "  S-" + r.CarbonHybridName2 : "") + "      S-MINI";
    std::string names = "  " + r.CarbonHybridName + (r.TwoLayers ? "   " + r.CarbonHybridName2 : "");
    if (!r.Dftb && r.Item("ComboBox5") != 9) names += "      MINI";
    return names;
}

// The set names that line carries. A layer whose choice has no set at all names none here: the
// choice itself is reported.
std::vector<std::string> HopSetNames54(const FmoInputRun& r, bool sulphur) {
    const std::string prefix = sulphur ? "S-" : "";
    std::vector<std::string> names;
    if (!r.CarbonHybridName.empty()) names.push_back(prefix + r.CarbonHybridName);
    if (r.TwoLayers && !r.CarbonHybridName2.empty()) names.push_back(prefix + r.CarbonHybridName2);
    if (sulphur || (!r.Dftb && r.Item("ComboBox5") != 9)) names.push_back(prefix + "MINI");
    return names;
}

// The sulphur line names a set per layer and S-MINI whether or not the hybrid group holds them
// (no table for some basis sets, none for DFTB or CSP3HYB, MINI skipped with DFTB and HF-3c):
// every name no table defines is reported, as the chosen sets without values are.
void ReportSetsWithoutTable54(FmoInputRun& r, bool carbonLines, bool sulphurLines) {
    for (const bool sulphur : {false, true}) {
        if (!(sulphur ? sulphurLines : carbonLines)) continue;
        for (const std::string& name : HopSetNames54(r, sulphur))
            if (std::find(r.WrittenSets.begin(), r.WrittenSets.end(), name) == r.WrittenSets.end())
                r.NoteMissingSet(name);
    }
}

void AfoNames(FmoInputRun& r) {
    const bool conventional = r.fmo.ConventionalPeptideCut;
    const int dftb = r.Item("ComboBox34"), basis = r.Item("ComboBox5");
    struct Row {
        const char *Standard, *Conventional, *Basis, *ApStandard, *ApConventional;
    };
    // ApStandard nullptr: unchanged; "": emptied.
    static const Row kRows[] = {
        {"STO-3G", "STO-3G", "STO 3", nullptr, nullptr},
        {"3-21G", "3-21G", "N21 3", nullptr, nullptr},
        {"6-31G", "6-31G", "N31 6", nullptr, nullptr},
        {"6-31G*", "6-31G@", "N31 6", nullptr, nullptr},
        {"6-31G**", "6-31G@@", "N31 6", "6-31++G**", "6-31++G**"},
        {"6-311G*", "6-311G@", "N311 6", nullptr, nullptr},
        {"6-311G**", "6-311G@@", "N311 6", nullptr, nullptr},
        {"cc-pVDZ", "cccd", "ccd", "auccpVDZ", "caccd"},
        {"cc-pVTZ", "ccct", "cct", "auccpVTZ", "cacct"},
        {"HF-3c", "chf-3c", "chf-3c", "", ""},
    };
    if (dftb == 1) {
        r.CarbonHybridName = conventional ? "c3ob" : "DFTB-C";
        r.DataBasisText.clear();
    } else if (dftb != 2 && dftb != 3 && basis >= 0 && basis <= 9) {
        const Row& row = kRows[basis];
        r.CarbonHybridName = conventional ? row.Conventional : row.Standard;
        r.DataBasisText = row.Basis;
        if (row.ApStandard) r.APCarbonHybridName = conventional ? row.ApConventional : row.ApStandard;
    }
    if (!r.TwoLayers) return;
    struct HighRow {
        const char *Standard, *Conventional, *Sulphur, *Basis;
    };
    static const HighRow kHigh[] = {
        {"STO-3G", "STO-3G", nullptr, "STO 3"},        {"3-21G", "3-21G", nullptr, "N21 3"},
        {"6-31G", "6-31G", nullptr, "N31 6"},          {"6-31G*", "c631G@", "s631G@", "N31 6"},
        {"6-31G**", "c631G@@", "s631G@@", "N31 6"},    {"6-311G*", "c6311G@", "s6311G@", "N311 6"},
        {"6-311G**", "c6311G@@", "s6311G@@", "N311 6"},
    };
    const int item = r.Item("ComboBox14");
    if (item < 0 || item > 6) return;
    const HighRow& h = kHigh[item];
    r.CarbonHybridName2 = conventional ? h.Conventional : h.Standard;
    if (conventional && h.Sulphur) r.SulphurHybridName2 = h.Sulphur;
    r.DataBasisText2 = h.Basis;
}

// The contribution of one atom to an AFO charge.
int AfoContribution(const Molecule& mol, int32_t atom) {
    if (atom < 1 || atom > mol.MaxAtmNum || static_cast<size_t>(atom) > mol.AtomSymbol.size()) return 0;
    const std::string& s = mol.AtomSymbol[static_cast<size_t>(atom - 1)];
    const size_t partners = OwnPartners(mol, atom).size();
    if (s == "N" && partners == 4) return 1;
    if (s == "O" && partners == 3) return 1;
    if ((s == "Al" || s == "AL") && partners == 4) return -1;
    return 0;
}

}  // namespace

std::vector<int32_t> FindAFOCharge(const Molecule& mol, const std::vector<FmoBond>& bonds, bool largeModel) {
    std::vector<int32_t> charges(bonds.size(), 0);
    for (size_t i = 0; i < bonds.size(); ++i) {
        const FmoBond& b = bonds[i];
        int q = AfoContribution(mol, b.Bda) + AfoContribution(mol, b.Baa);
        if (largeModel) {
            for (int slot = 1; slot <= 4; ++slot) {
                const int32_t n = OwnConRecEntry(mol, b.Bda, slot);
                if (n != 0 && n != b.Baa) q += AfoContribution(mol, n);
            }
            for (int slot = 1; slot <= 4; ++slot) {
                const int32_t n = OwnConRecEntry(mol, b.Baa, slot);
                if (n != 0 && n != b.Bda) q += AfoContribution(mol, n);
            }
        }
        charges[i] = q;
    }
    return charges;
}

void WriteHybridGroups(FmoInputRun& r) {
    if (r.OlderThan55())
        r.Hop ? HopSets54(r) : AfoNames54(r);
    else if (r.Hop)
        HopSets(r);
    else
        AfoNames(r);
}

void WriteBondGroup(FmoInputRun& r) {
    if (!r.Hop) r.fmo.AFOCharge = FindAFOCharge(r.mol, r.Bonds, r.Item("RadioGroup6") != 1);
    if (r.Fragments >= 2) {
        r.Add(" $FMOBND");
        if (!r.TwoLayers && !r.OlderThan55()) {
            r.result.SideFiles.emplace_back("RDA.txt", r.work.RDA);
            r.result.SideFiles.emplace_back("FMOBND_List.txt", r.fmo.FMOBND_List);
        }
        const bool conventional = r.fmo.ConventionalPeptideCut;
        const bool ap = r.Checked("CheckBox24");
        const bool dftb1 = r.Item("ComboBox34") == 1, hf3c = r.Item("ComboBox5") == 9;
        // The 5.4 names are the same for every bond of a BDA element: made once.
        const std::string carbon54 = r.OlderThan55() && r.Hop ? HopNames54(r, false) : std::string();
        const std::string sulphur54 = r.OlderThan55() && r.Hop ? HopNames54(r, true) : std::string();
        bool carbonLines = false, sulphurLines = false;
        for (size_t i = 0; i < r.Bonds.size(); ++i) {
            const FmoBond& b = r.Bonds[i];
            std::string line = Format("%10d%10d", -b.Bda, b.Baa);
            const bool sulphur = r.Symbol(b.Bda) == "S";
            auto rda = [&] { return Format("%7d", StrToIntDef(Trim(r.work.RDA[static_cast<int>(i)]), 0)); };
            if (!r.Hop) {
                const int32_t q = r.fmo.AFOCharge[i];
                if (q != 0) line += (r.TwoLayers ? "   NONE  NONE " : "   NONE ") + IntToStr(q);
            } else if (r.OlderThan55()) {
                line += sulphur ? sulphur54 : carbon54;
                (sulphur ? sulphurLines : carbonLines) = true;
            } else if (!r.TwoLayers) {
                if (sulphur && ap)
                    line += "  " + r.SulphurHybridName + "     " + r.APSulphurHybridName;
                else if (sulphur)
                    line += "  " + r.SulphurHybridName;
                else if ((dftb1 || hf3c) && conventional)
                    line += "  " + r.CarbonHybridName + rda();
                else if (dftb1 || hf3c)
                    line += "  " + r.CarbonHybridName;
                else if (ap && conventional)
                    line += "  " + r.CarbonHybridName + "   " + r.APCarbonHybridName + rda();
                else if (ap)
                    line += "  " + r.CarbonHybridName + "   " + r.APCarbonHybridName;
                else if (conventional)
                    line += "  " + r.CarbonHybridName + "  " + rda();
                else
                    line += "  " + r.CarbonHybridName;
            } else {
                if (sulphur)
                    line += "  " + r.SulphurHybridName + "  " + r.SulphurHybridName2;
                else if (r.Dftb || hf3c)
                    line += "  " + r.CarbonHybridName + "   " + r.CarbonHybridName2;
                else if (conventional)
                    line += "  " + r.CarbonHybridName + "   " + r.CarbonHybridName2 + "   " + rda();
                else
                    line += "  " + r.CarbonHybridName + "   " + r.CarbonHybridName2;
            }
            r.Add(line);
        }
        r.Add(" $END");
        if (r.OlderThan55() && r.Hop) ReportSetsWithoutTable54(r, carbonLines, sulphurLines);
    }
    const std::string hashes = "!" + std::string(60, '#');
    if (r.Hop && !r.work.UnsupportedBDAList.Empty()) {
        r.Add(hashes);
        r.Add("!   Please provide $FMOHYB for your BDA (Bond Detached Atom)");
        for (int i = 0; i < r.work.UnsupportedBDAList.Count(); ++i) {
            const std::string& atom = r.work.UnsupportedBDAList[i];
            r.Add("!                 Atom #" + atom + "(" + r.Symbol(StrToIntDef(Trim(atom), 0)) + ")");
        }
        r.Add(hashes);
    }
    // Chosen sets the program holds no values for.
    if (r.Hop && !r.result.MissingHybridSets.empty()) {
        r.Add(hashes);
        r.Add("!   Please provide $FMOHYB for these hybrid orbital sets (no built-in values)");
        for (const std::string& set : r.result.MissingHybridSets) r.Add("!                 Set : " + set);
        r.Add(hashes);
    }
}

}  // namespace vexel
