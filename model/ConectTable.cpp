#include "model/ConectTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "model/AtomSerialIndex.h"
#include "model/CompleteMissingBonds.h"
#include "model/ConRecColumns.h"
#include "model/RecordView.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;

double ArcCos(double x) { return std::atan2(std::sqrt((1 + x) * (1 - x)), x); }

const std::string kFiveBlanks(5, ' ');

// Integer fields of five columns after column 11 of a line, converted; false for a field that
// is not a number. A field of blanks only is an empty slot and is left out.
bool PartnerFields(std::string_view line, std::vector<int32_t>& out) {
    out.clear();
    for (size_t start = 11; start + 1 < line.size(); start += 5) {
        const std::string_view field = line.substr(start, 5);
        if (Trimmed(field).empty()) continue;
        int32_t v;
        if (!TryFieldToInt(field, v)) return false;
        out.push_back(v);
    }
    return true;
}

void AddBond(Molecule& mol, int32_t low, int32_t high) {
    const size_t b = static_cast<size_t>(mol.BondCount);
    if (mol.BondList.size() < 2) SizeTable(mol.BondList, 2, 0);
    if (mol.BondAngles.size() < 2) SizeTable(mol.BondAngles, 2, 0);
    // Partners named by one end only can give more bonds than the arrays were sized for.
    if (b >= mol.BondList[0].size() || b >= mol.BondList[1].size()) {
        mol.BondList[0].resize(b + 1);
        mol.BondList[1].resize(b + 1);
    }
    if (b >= mol.BondLength.size()) mol.BondLength.resize(b + 1);
    if (b >= mol.BondMoved.size()) mol.BondMoved.resize(b + 1);
    if (b >= mol.BondAngles[0].size() || b >= mol.BondAngles[1].size()) {
        mol.BondAngles[0].resize(b + 1);
        mol.BondAngles[1].resize(b + 1);
    }
    mol.BondList[0][b] = low;
    mol.BondList[1][b] = high;
    ++mol.BondCount;
}

// For each range of secondary structure, the last bond that starts at its first atom and the
// last bond that ends at its last atom.
void SecondaryStructureBonds(const Molecule& mol, const std::unordered_map<int32_t, int>& lastByFirst,
                             const std::unordered_map<int32_t, int>& lastBySecond, const std::vector<int32_t>& startSerial,
                             const std::vector<int32_t>& endSerial, std::vector<int32_t>& startBond,
                             std::vector<int32_t>& endBond) {
    (void)mol;
    for (size_t r = 0; r < startSerial.size() && r < startBond.size(); ++r) {
        const auto it = lastByFirst.find(startSerial[r]);
        if (it != lastByFirst.end()) startBond[r] = it->second;
    }
    for (size_t r = 0; r < endSerial.size() && r < endBond.size(); ++r) {
        const auto it = lastBySecond.find(endSerial[r]);
        if (it != lastBySecond.end()) endBond[r] = it->second;
    }
}

void ReportRepeatedSerials(ModelContext& ctx, const AtomSerialIndex& index) {
    const auto& dup = index.Duplicates();
    if (dup.empty()) return;
    ctx.log.Add("### " + IntToStr(static_cast<int64_t>(dup.size())) +
                " atom(s) repeat the serial number of an earlier atom (first: #" + IntToStr(dup.front()) +
                "). Bonds naming such a serial go to its first atom.");
}

// A line to be ordered with its first sixteen bytes, letter case folded, packed into two
// numbers: most comparisons are decided by them without reading the line (a protein has
// hundreds of thousands of lines, and reading each line's bytes is a miss in the cache).
struct KeyedLine {
    uint64_t high = 0, low = 0;
    std::string* line = nullptr;
    bool own = false;  // a line of ConectLines or ResidueConect, moved rather than copied

    static KeyedLine Of(std::string& text, bool own) {
        KeyedLine k;
        k.line = &text;
        k.own = own;
        const size_t n = std::min<size_t>(text.size(), 16);
        for (size_t i = 0; i < 16; ++i) {
            const unsigned char c = i < n ? static_cast<unsigned char>(text[i]) : 0;
            const uint64_t folded = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
            (i < 8 ? k.high : k.low) |= folded << (8 * (7 - i % 8));
        }
        return k;
    }
};

// LessIgnoringCase of the two lines. Keys that differ decide as the bytes would: the first
// folded byte that differs, where a line that ended counts as 0 and so as less than a longer
// one. Equal keys leave it to the whole lines (a NUL byte of a line reads like its end).
bool KeyedLess(const KeyedLine& a, const KeyedLine& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    return LessIgnoringCase(*a.line, *b.line);
}

}  // namespace

void ReadInputConect(Molecule& mol) {
    std::vector<const std::string*> records;
    bool secondPartner = false;
    for (const std::string& line : mol.ExtractedPdb)
        if (RecordIs(line, "CONECT")) {
            records.push_back(&line);
            if (!Trimmed(Columns(line, 17, 5)).empty()) secondPartner = true;
        }
    if (secondPartner) {
        for (const std::string* r : records) {
            std::string line = "CONECT" + Copy(*r, 7, 5) + Copy(*r, 12, 5);
            for (int c = 17; c <= 52; c += 5) {
                const std::string field = Copy(*r, c, 5);
                if (!field.empty() && field != kFiveBlanks) line += field;
            }
            mol.InputConect.Add(line);
        }
        return;
    }

    // One partner per record: gather the records of each atom, partners ascending.
    struct Record {
        const std::string* line;
        int32_t serial;
        int32_t partner;
    };
    std::vector<Record> sorted;
    sorted.reserve(records.size());
    for (const std::string* r : records) sorted.push_back({r, StrToInt(Trim(Copy(*r, 7, 5))), 0});
    std::stable_sort(sorted.begin(), sorted.end(), [](const Record& a, const Record& b) { return a.serial < b.serial; });
    for (size_t s = 0; s < sorted.size();) {
        size_t e = s + 1;
        while (e < sorted.size() && sorted[e].serial == sorted[s].serial) ++e;
        if (e - s > 1) {  // partners are compared only between records of one atom
            for (size_t k = s; k < e; ++k) sorted[k].partner = StrToInt(Trim(Copy(*sorted[k].line, 12, 5)));
            std::stable_sort(sorted.begin() + static_cast<long>(s), sorted.begin() + static_cast<long>(e),
                             [](const Record& a, const Record& b) { return a.partner < b.partner; });
        }
        s = e;
    }
    const size_t count = sorted.size();
    for (size_t p = 0; p < count;) {
        const std::string serialField = Copy(*sorted[p].line, 7, 5);
        const size_t most = p + 7 < count ? 7 : 6;
        std::string line = "CONECT" + serialField + Copy(*sorted[p].line, 12, 5);
        size_t r = p + 1;
        while (r < count && r - p <= most && Copy(*sorted[r].line, 7, 5) == serialField) {
            line += Copy(*sorted[r].line, 12, 5);
            ++r;
        }
        mol.InputConect.Add(line);
        p = r;
    }
}

void CombineConectLines(Molecule& mol) {
    // The lines are ordered as TStringList::Sort orders them (letter case ignored, equal lines
    // in their order), through pointers, so that each line is copied once.
    // The template lines are the builder's own scratch: they move into ConectLines, and
    // ResidueConect is released; InputConect stays as it was read.
    std::vector<KeyedLine> order;
    order.reserve(mol.ConectLines.Lines().size() + mol.ResidueConect.Lines().size() + mol.InputConect.Lines().size());
    for (std::string& line : mol.ConectLines) order.push_back(KeyedLine::Of(line, true));
    for (std::string& line : mol.ResidueConect)
        if (Columns(line, 7, 5) != "    0") order.push_back(KeyedLine::Of(line, true));
    for (std::string& line : mol.InputConect) order.push_back(KeyedLine::Of(line, false));
    std::stable_sort(order.begin(), order.end(), KeyedLess);
    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (const KeyedLine& e : order) lines.push_back(e.own ? std::move(*e.line) : *e.line);
    mol.ConectLines.Lines() = std::move(lines);
    std::vector<std::string>().swap(mol.ResidueConect.Lines());
}

void MakeRegularConect(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    if (ctx.menu.Verbose1.Checked) ctx.log.Add("making regular CONECT record...");

    // Join the lines of each atom into the first line of its run.
    std::vector<std::string>& lines = mol.ConectLines.Lines();
    size_t head = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (Columns(lines[i], 7, 5) == Columns(lines[head], 7, 5)) {
            lines[head] += Columns(lines[i], 12, 45);
            lines[i].clear();
        } else {
            head = i;
        }
    }
    // The lines emptied by the join go; the others close up in place (nothing reads the
    // joined list with its empty lines, so no scratch copy of it is kept).
    size_t kept = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty()) {
            if (kept != i) lines[kept] = std::move(lines[i]);
            ++kept;
        }
    lines.resize(kept);
    mol.ConectScratch.Clear();

    // Every partner field counts, however many lines an atom had; a line with a field that is
    // not a number is left as it stands (phase 4 then reports it), the others are still done.
    std::vector<int32_t> partners;
    std::string rebuilt;  // one buffer for every line, copied back into the line's own storage
    for (std::string& line : lines) {
        if (line.size() <= 11) continue;
        if (!PartnerFields(line, partners)) continue;
        std::sort(partners.begin(), partners.end());
        rebuilt.assign(Columns(line, 1, 11));
        int32_t previous = 0;
        for (size_t k = 0; k < partners.size(); ++k) {
            if (partners[k] != 0 && (k == 0 || partners[k] != previous)) AppendFiveColumns(rebuilt, partners[k]);
            previous = partners[k];
        }
        line.assign(rebuilt);
    }
    if (ctx.menu.Verbose1.Checked) ctx.log.Add("Phase 3: Done");
}

std::string BondSummaryLine(int bonds, int atoms) {
    const std::string b = IntToStr(bonds), n = IntToStr(atoms);
    if (bonds > 1) return b + " bonds  :   " + n + " atoms";
    if (bonds == 1) return b + " bond   :   " + n + " atoms";
    if (atoms == 1) return b + " bond   :   " + n + " atom";
    return b + " bond   :   " + n + " atoms";
}

void ParseConectRecords(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const bool verbose = ctx.menu.Verbose1.Checked;
    if (verbose) ctx.log.Add("parsing regular CONECT record...");
    if (mol.AtomConectLines.size() > 10000) {
        ctx.log.Add("There are more than 10000 bonds in the molecule.");
        ctx.log.Add("Now I'm parsing the connectivity. Please wait. ");
    }

    const AtomSerialIndex index(mol.AtomSerial);
    ReportRepeatedSerials(ctx, index);
    if (mol.ConRec.size() < 9) SizeTable(mol.ConRec, 9, mol.AtomSerial.size());
    const size_t columns = mol.ConRec[0].size();
    for (auto& row : mol.ConRec) std::fill(row.begin(), row.end(), 0);

    // Neighbour table: one column per regular line, in line order. Serials that name no atom
    // are left out: the line of such an atom gets no column, such a partner no slot.
    size_t j = 0;
    int strayLines = 0, strayPartners = 0;
    std::vector<int32_t> partners;
    for (const std::string& line : mol.AtomConectLines) {
        if (line.rfind("CONECT", 0) != 0) continue;
        const int32_t serial = FieldToInt(Trimmed(Columns(line, 7, 5)));
        partners.clear();
        for (int c = 12; c <= 47; c += 5) {
            const std::string_view field = Trimmed(Columns(line, c, 5));
            const int32_t p = field.empty() ? 0 : FieldToInt(field);
            if (p == 0) continue;
            if (index.Contains(p)) partners.push_back(p);
            else ++strayPartners;
        }
        if (!index.Contains(serial)) {
            ++strayLines;
            continue;
        }
        if (j >= columns) break;
        mol.ConRec[0][j] = serial;
        for (size_t s = 0; s < partners.size(); ++s) mol.ConRec[s + 1][j] = partners[s];
        ++j;
    }
    IndexConRecColumns(mol);
    if (strayLines > 0 || strayPartners > 0)
        ctx.log.Add("### CONECT records name atoms that do not exist: " + IntToStr(strayLines) + " line(s) and " +
                    IntToStr(strayPartners) + " partner(s) ignored.");

    // Bond list, each bond from the line of its lower serial; chain ends on the way.
    mol.BondCount = 0;
    size_t ter = 0;
    const size_t terCount = std::min({static_cast<size_t>(std::max(mol.NumTER, 0)), mol.TerSerial.size(),
                                      mol.TerBondIndex.size()});
    for (size_t col = 0; col < j; ++col) {
        const int32_t own = mol.ConRec[0][col];
        for (int s = 1; s <= 8; ++s)
            if (own < mol.ConRec[s][col]) AddBond(mol, own, mol.ConRec[s][col]);
        if (ter < terCount && own == mol.TerSerial[ter] - 1) {
            mol.TerBondIndex[ter] = mol.BondCount - 1;
            ++ter;
        }
    }
    if (mol.NumTER > 1) ctx.log.Add("--- " + IntToStr(mol.NumTER) + " Quaternary Structures were found ---");

    // Secondary structure: the last matching bond wins. Only the serials that a range names
    // are looked for.
    {
        std::unordered_map<int32_t, int> lastByFirst, lastBySecond;
        for (const auto* serials : {&mol.HelixStartSerial, &mol.SheetStartSerial, &mol.TurnStartSerial})
            for (const int32_t s : *serials) lastByFirst.emplace(s, -1);
        for (const auto* serials : {&mol.HelixEndSerial, &mol.SheetEndSerial, &mol.TurnEndSerial})
            for (const int32_t s : *serials) lastBySecond.emplace(s, -1);
        if (!lastByFirst.empty() || !lastBySecond.empty())
            for (int b = 0; b < mol.BondCount; ++b) {
                if (const auto it = lastByFirst.find(mol.BondList[0][b]); it != lastByFirst.end()) it->second = b;
                if (const auto it = lastBySecond.find(mol.BondList[1][b]); it != lastBySecond.end()) it->second = b;
            }
        std::erase_if(lastByFirst, [](const auto& e) { return e.second < 0; });
        std::erase_if(lastBySecond, [](const auto& e) { return e.second < 0; });
        SecondaryStructureBonds(mol, lastByFirst, lastBySecond, mol.HelixStartSerial, mol.HelixEndSerial,
                                mol.HelixStartBond, mol.HelixEndBond);
        SecondaryStructureBonds(mol, lastByFirst, lastBySecond, mol.SheetStartSerial, mol.SheetEndSerial,
                                mol.SheetStartBond, mol.SheetEndBond);
        SecondaryStructureBonds(mol, lastByFirst, lastBySecond, mol.TurnStartSerial, mol.TurnEndSerial,
                                mol.TurnStartBond, mol.TurnEndBond);
    }

    // Length and the two drawing angles of each bond.
    for (int b = 0; b < mol.BondCount; ++b) {
        const int a = index.Find(mol.BondList[0][b]), c = index.Find(mol.BondList[1][b]);
        const double dx = mol.AtomX[c] - mol.AtomX[a], dy = mol.AtomY[c] - mol.AtomY[a], dz = mol.AtomZ[c] - mol.AtomZ[a];
        double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        mol.BondLength[b] = d;
        if (d == 0) d = 0.0001;
        mol.BondAngles[0][b] = ArcCos(dz / d) * 180 / kPi;
        double r = std::sqrt(dx * dx + dy * dy);
        if (r == 0) r = 0.0001;
        double phi = ArcCos(dx / r) * 180 / kPi;
        if (dy < 0) phi = -phi;
        mol.BondAngles[1][b] = phi;
    }

    // Atoms without a bond.
    if (!mol.PathViewerActive) {
        // The serials 1 to MaxAtmNum that have a column.
        std::vector<char> withColumn(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)) + 1, 0);
        for (size_t col = 0; col < j; ++col) {
            const int32_t s = mol.ConRec[0][col];
            if (s >= 1 && s <= mol.MaxAtmNum) withColumn[static_cast<size_t>(s)] = 1;
        }
        const int allowed = ctx.settings.AllowedIsolatedAtoms;
        int count = 0;
        for (int32_t l = 1; l <= mol.MaxAtmNum && count < allowed; ++l) {
            if (withColumn[static_cast<size_t>(l)]) continue;
            ctx.log.Add("No bond to atom #" + IntToStr(l));
            if (count == allowed - 1) ctx.log.Add("*** Further \"No bond to atom\" messages are suppressed.");
            ++count;
        }
        if (count >= allowed && ctx.session.MissingBondsCompleted == 0) {
            const bool wasQuiet = ctx.session.QuietBuild;
            ctx.session.QuietBuild = true;
            CompleteMissingBonds(ctx);
            ctx.session.QuietBuild = wasQuiet;
        }
    }

    if (!ctx.session.QuietBuild && !mol.PathViewerActive) ctx.log.Add(BondSummaryLine(mol.BondCount, mol.MaxAtmNum));
    if (verbose) ctx.log.Add("Phase 4: Done");
    if (!ctx.menu.ShowHydrogenBonds1.Checked && !ctx.session.LSV1Shown && !ctx.session.SuppressBuildRepaint) ctx.Paint();
}

}  // namespace vexel
