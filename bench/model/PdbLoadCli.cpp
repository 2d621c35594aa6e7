// The PDB road as a whole process, for timing against other programs from outside:
//   pdb_load_cli FILE             loads FILE as a dropped file is loaded (bonds and hydrogen
//                                 bonds included), prints the counts and exits;
//   pdb_load_cli --tiled N DIR    writes N tiled copies of 1tii into DIR and prints the path;
//   pdb_load_cli --dump FILE OUT  loads FILE and writes the model's texts, tables and Worksheet
//                                 lines to OUT, to compare the loads of two builds.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/model/LoadWorld.h"
#include "bench/support/TiledProtein.h"
#include "model/OpenByKind.h"
#include "platform/Allocator.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

namespace {

int WriteTiled(int copies, const std::string& dir) {
    if (!vexel::bench::HaveProteinTile()) {
        std::fprintf(stderr, "1tii.pdb not found beside the project\n");
        return 1;
    }
    // The tile is written into the program folder: point it at the wanted one.
    setenv("VEXEL_HOME", dir.c_str(), 1);
    std::printf("%s\n", vexel::bench::WriteTiledProtein(copies).c_str());
    return 0;
}

void Dump(const vexel::bench::LoadWorld& w, const std::string& out) {
    const vexel::Molecule& m = w.mol;
    vexel::TStringList d;
    auto list = [&d](const char* name, const vexel::TStringList& l) {
        d.Add(std::string("== ") + name + " " + std::to_string(l.Count()));
        for (const auto& line : l) d.Add(line);
    };
    auto strings = [&d](const char* name, const std::vector<std::string>& v) {
        d.Add(std::string("== ") + name + " " + std::to_string(v.size()));
        for (const auto& s : v) d.Add(s);
    };
    auto numbers = [&d](const char* name, const auto& v) {
        d.Add(std::string("== ") + name + " " + std::to_string(v.size()));
        std::string line;
        char number[32];
        for (const auto& x : v) {
            std::snprintf(number, sizeof number, "%.17g ", static_cast<double>(x));
            line += number;
        }
        d.Add(line);
    };
    d.Add("counts " + std::to_string(m.MaxAtmNum) + " " + std::to_string(m.MaxBond) + " " +
          std::to_string(m.NumATOM) + " " + std::to_string(m.NumTER) + " " + std::to_string(m.NumHETATM) + " " +
          std::to_string(m.NumCONECT) + " " + std::to_string(m.BondCount) + " " + std::to_string(m.NumHydrogen));
    strings("Log", w.log.Entries());
    list("text", m.PdbBuffer);
    d.Add("== text " + std::to_string(m.OriginalPDBText.Count()));
    for (int i = 0; i < m.OriginalPDBText.Count(); ++i) d.Add(std::string(m.OriginalPDBText[i]));
    for (auto* l : {&m.PdbRecordBuffer, &m.ExtractedPdb, &m.FileBuffer,
                    &m.RenumTable, &m.HetatmSerials, &m.ResidueConect, &m.InputConect, &m.ConectLines,
                    &m.ConectScratch, &m.ResSeqPDB, &m.ResNamePDB, &m.ChainIDPBD, &m.CAPDB, &m.HBondList,
                    &m.HydrogenList, &m.HBondSerialList, &m.GroupMemberList, &m.TQVertexList1, &m.TQVertexList4,
                    &m.TQSideChainRoots, &m.EditedPdbText, &m.UndoBuffer})
        list("text", *l);
    for (auto* v : {&m.AtomSymbol, &m.PDB_RecordName, &m.PDB_AtomName, &m.PDB_ResName, &m.PDB_ChainID,
                    &m.PDB_ResSeq, &m.AtomConectLines})
        strings("field", *v);
    numbers("serial", m.AtomSerial);
    for (auto* v : {&m.AtomX, &m.AtomY, &m.AtomZ, &m.AtomRadius, &m.BondLength}) numbers("coord", *v);
    for (const auto& row : m.ConRec) numbers("ConRec", row);
    for (const auto& row : m.BondList) numbers("BondList", row);
    for (const auto& row : m.BondAngles) numbers("BondAngles", row);
    for (const auto& row : m.HBondTable) numbers("HBondTable", row);
    for (const auto& r : m.ResidueMembers) numbers("members", r);
    numbers("TerSerial", m.TerSerial);
    numbers("ResidueTypeCount", m.ResidueTypeCount);
    d.SaveToFile(out, vexel::LineBreak::LF);
}

int Load(const std::string& path, const std::string& dump = {}) {
    vexel::bench::LoadWorld w;
    w.menu.SkipHydrogenBondDetection1.Checked = false;
    vexel::ModelContext ctx = w.Context();
    vexel::WMDropFiles(ctx, {path});
    if (!dump.empty()) Dump(w, dump);
    std::printf("atoms %d bonds %d hbond lines %d\n", w.mol.MaxAtmNum, w.mol.BondCount, w.mol.HBondList.Count());
    return w.mol.MaxAtmNum > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    vexel::TuneAllocator();
    if (argc == 4 && std::string(argv[1]) == "--tiled") return WriteTiled(std::atoi(argv[2]), argv[3]);
    if (argc == 4 && std::string(argv[1]) == "--dump") return Load(argv[2], argv[3]);
    if (argc == 2) return Load(argv[1]);
    std::fprintf(stderr, "usage: pdb_load_cli FILE | pdb_load_cli --tiled COPIES DIR\n");
    return 2;
}
