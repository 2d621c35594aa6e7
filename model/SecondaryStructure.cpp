#include "model/SecondaryStructure.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/RecordView.h"
#include "platform/Text.h"

namespace vexel {

namespace {

struct KindColumns {
    const char* Record;
    int StartName, StartSeq, EndName, EndSeq;  // 1-based first columns of the key ranges
    int SeqWidth;
    const char* Phrase;
};

// The residue key of an atom line: columns 18-26 (name, chain, number; no insertion code).
std::string AtomKey(const std::string& line) { return UpperCase(Copy(line, 18, 9)); }

// Where each residue key stands among the atom lines of ExtractedPdb, in line order.
std::unordered_map<std::string, std::vector<int>> IndexResidueKeys(const Molecule& mol) {
    std::unordered_map<std::string, std::vector<int>> index;
    const int atoms = std::min(mol.MaxAtmNum, mol.ExtractedPdb.Count());
    for (int i = 0; i < atoms; ++i) {
        const std::string& line = mol.ExtractedPdb[i];
        if (line.size() < 26) continue;
        index[AtomKey(line)].push_back(i);
    }
    return index;
}

int SerialOf(const std::string& line) {
    int value = 0;
    return TryStrToInt(Trim(Copy(line, 7, 5)), value) ? value : 0;  // not a number: 0
}

// Each record is matched on its own: its start is the first line of its start residue, its end
// the last line of the first run of lines of its end residue from the start on. A record whose
// residue is absent keeps 0 there and disturbs no other record.
void ExtractKind(ModelContext& ctx, const KindColumns& kind, std::vector<int32_t>& startSerial,
                 std::vector<int32_t>& endSerial, std::vector<int32_t>& startBond, std::vector<int32_t>& endBond) {
    Molecule& mol = ctx.mol;
    mol.FileBuffer.Clear();
    for (const std::string& line : mol.PdbBuffer)
        if (RecordIs(line, kind.Record)) mol.FileBuffer.Add(line);
    const size_t r = static_cast<size_t>(mol.FileBuffer.Count());
    std::vector<int32_t>(r, 0).swap(startSerial);
    std::vector<int32_t>(r, 0).swap(endSerial);
    std::vector<int32_t>(r, 0).swap(startBond);
    std::vector<int32_t>(r, 0).swap(endBond);
    if (r == 0) return;

    const auto index = IndexResidueKeys(mol);
    for (size_t i = 0; i < r; ++i) {
        const std::string& record = mol.FileBuffer[static_cast<int>(i)];
        const std::string startKey = UpperCase(Copy(record, kind.StartName, 5) + Copy(record, kind.StartSeq, kind.SeqWidth));
        const std::string endKey = UpperCase(Copy(record, kind.EndName, 5) + Copy(record, kind.EndSeq, kind.SeqWidth));
        int from = 0;
        if (const auto s = index.find(startKey); s != index.end()) {
            from = s->second.front();
            startSerial[i] = SerialOf(mol.ExtractedPdb[from]);
        }
        if (const auto e = index.find(endKey); e != index.end()) {
            const std::vector<int>& lines = e->second;
            auto it = std::lower_bound(lines.begin(), lines.end(), from);
            if (it == lines.end()) continue;
            while (it + 1 != lines.end() && *(it + 1) == *it + 1) ++it;
            endSerial[i] = SerialOf(mol.ExtractedPdb[*it]);
        }
    }
    ctx.log.Add("--- " + IntToStr(static_cast<int64_t>(r)) + kind.Phrase);
}

}  // namespace

void ExtractHelix(ModelContext& ctx) {
    static const KindColumns kHelix{"HELIX ", 16, 22, 28, 34, 4, " Alpha helix structure(s) retrieved ---"};
    Molecule& m = ctx.mol;
    ExtractKind(ctx, kHelix, m.HelixStartSerial, m.HelixEndSerial, m.HelixStartBond, m.HelixEndBond);
}

void ExtractSheet(ModelContext& ctx) {
    static const KindColumns kSheet{"SHEET ", 18, 23, 29, 34, 4, " Beta sheet structure(s) retrieved ---"};
    Molecule& m = ctx.mol;
    ExtractKind(ctx, kSheet, m.SheetStartSerial, m.SheetEndSerial, m.SheetStartBond, m.SheetEndBond);
}

void ExtractTurn(ModelContext& ctx) {
    static const KindColumns kTurn{"TURN  ", 16, 21, 27, 32, 4, " Beta turn structure(s) retrieved ---"};
    Molecule& m = ctx.mol;
    ExtractKind(ctx, kTurn, m.TurnStartSerial, m.TurnEndSerial, m.TurnStartBond, m.TurnEndBond);
}

}  // namespace vexel
