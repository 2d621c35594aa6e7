#pragma once
// The values one run of the FMO input writer computes once and shares between the writers of
// its group families (FmoInputRunGroups, FmoInputFmoGroup, FmoInputHybrids, FmoInputData).
#include <cstdint>
#include <string>
#include <vector>

#include "fmo/FmoInputWriter.h"
#include "fmo/FmoVersion.h"

namespace vexel {

struct FmoBond {
    int32_t Bda = 0, Baa = 0;
};

struct FmoInputRun {
    explicit FmoInputRun(FmoPanel& panel);

    FmoPanel& p;
    const ControlModel& c;
    Molecule& mol;
    FmoState& fmo;
    SessionState& session;
    FragmentationLists& work;
    std::vector<std::string> out;
    FmoInputText result;

    // The level the input is written for (the panel's row); FMO 5.4 and 5.3 differ group by
    // group, mostly alike.
    FmoGeneration Generation;
    bool Fmo54() const { return Generation == FmoGeneration::Fmo54; }
    bool Fmo53() const { return Generation == FmoGeneration::Fmo53; }
    bool Fmo41() const { return Generation == FmoGeneration::Fmo41; }
    // 4.1 shares the hybrid, bond and $DATA layouts of 5.4 and 5.3.
    bool OlderThan55() const { return Fmo54() || Fmo53() || Fmo41(); }

    // Controls read by item, text and state. A control the panel's level lacks reads as no item,
    // no text, unchecked and disabled, so a group that needs it is left out.
    int Item(const char* name) const { return c.Has(name) ? c.ItemIndex(name) : -1; }
    const std::string& Text(const char* name) const;
    bool Checked(const char* name) const { return c.Has(name) && c.Checked(name); }
    bool Enabled(const char* name) const { return c.Has(name) && c.Enabled(name); }
    void Add(std::string line) { out.push_back(std::move(line)); }
    // The diffuse-function choice of a layer. FMO 4.1 has one box for both layers, "Add Diffuse
    // Functions on Carboxylate ", which reads as the 5.x choice "Carboxylate".
    std::string Diffuse(bool high) const {
        if (Fmo41()) return Checked("CheckBox17") ? "Carboxylate" : "None";
        return Text(high ? "ComboBox33" : "ComboBox28");
    }

    // The job size and the values derived from it.
    int Nodes = 1, Cores = 1;
    double MemoryMB = 0;
    int64_t MW = 0, NB = 0;
    int L1 = 0, L2 = 0;
    int Fragments = 0;  // usable NumFrag
    std::string Runtyp;  // the RUNTYP word
    std::string Ispher;
    bool Robust = false;
    int G1 = 1, G2 = 1, G3 = 1, H1 = 1, H2 = 1, H3 = 1;
    std::vector<FmoBond> Bonds;  // FMOBND_List read
    bool TwoLayers = false;
    bool Hop = true;
    bool Dftb = false;  // a DFTB parameter set is chosen
    bool SulphurBDAUsed = false, ThirdPeriodBDAUsed = false;
    std::string CarbonHybridName, SulphurHybridName, APCarbonHybridName, APSulphurHybridName, CarbonHybridName2,
        SulphurHybridName2, DataBasisText, DataBasisText2;
    std::vector<std::string> WrittenSets;  // the names of the hybrid sets written with their values
    std::vector<std::string> TypeSymbols;  // the element of each layer-1 atom type, in type order

    // The symbol of an atom (1-based), empty outside the model.
    const std::string& Symbol(int32_t atom) const;
    // A chosen hybrid set: written when the catalogue holds it, else noted as missing.
    void WriteHybridSet(const std::string& name, int use);
    void NoteMissingSet(const std::string& what);
};

// The groups, each appended to run.out.
void WriteRunGroups(FmoInputRun& r);          // $CONTRL to $FMOEFP
void WritePropertyGroups(FmoInputRun& r);     // $FMOPRP, $GRID, $DFTBAO
void WriteFmoGroup(FmoInputRun& r);           // $FMO
void WriteHybridGroups(FmoInputRun& r);       // $FMOLMO / $FMOHYB and the names
void WriteBondGroup(FmoInputRun& r);          // AFO charges, $FMOBND, unsupported BDAs
void WriteDataGroup(FmoInputRun& r);          // $DATA
void WriteCoordinateGroups(FmoInputRun& r);   // $ECP / $MCP, $FMOXYZ, $PDB, $EFRAG

// The AFO charge correction of every fractioned bond.
std::vector<int32_t> FindAFOCharge(const Molecule& mol, const std::vector<FmoBond>& bonds, bool largeModel);

// The atomic number of an element symbol (1 to 86; one-letter symbols in upper case, two-letter
// ones in mixed or upper case), 0 for anything else.
int FmoAtomicNumber(const std::string& symbol);

// Values computed before the header line.
std::string FmoIspher(const ControlModel& c, const Molecule& mol);

}  // namespace vexel
