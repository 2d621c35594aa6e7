#include "model/PdbExtraction.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/ReaderLoadEnding.h"
#include "model/RecordView.h"
#include "platform/Text.h"

namespace vexel {

namespace {

const std::string kLine63(63, '#');

RecordName6 Record(std::string_view line) { return RecordName6(line); }

// Trims the line, then cuts it to 52 characters: the serial and eight partners.
std::string_view ConectCut(std::string_view line) { return Trimmed(line.substr(0, 52)); }

// Number of five-column fields of a cut CONECT line, its own serial included (at most 9).
int ConectFieldCount(std::string_view t) {
    int n = static_cast<int>(Round((static_cast<double>(t.size()) - 6.0) / 5.0));
    if (n > 9) n = 9;
    return n < 0 ? 0 : n;
}

// The lines as TStringList::Sort orders them (letter case ignored, equal lines in their order),
// appended to text: the pointers are sorted, so each line is copied once.
template <class It>
void AddSorted(TStringList& text, It begin, It end) {
    const auto less = [](const auto* a, const auto* b) { return LessIgnoringCase(*a, *b); };
    if (!std::is_sorted(begin, end, less)) std::stable_sort(begin, end, less);  // files mostly come in order
    for (It it = begin; it != end; ++it) text.Add(std::string(**it));
}

// Step 4: each chain, its atoms sorted, followed by the TER record that closes it. A chain
// that no TER record closes (ATOM records after the last TER) is closed at the end of the
// ATOM records without a TER record of its own.
void CollectChains(Molecule& mol, std::vector<const std::string*>& chainRecords) {
    size_t p = 0;
    while (p < chainRecords.size()) {
        if (Record(*chainRecords[p]) != "ATOM  ") {
            ++p;  // a TER record that closes no group
            continue;
        }
        const size_t first = p;
        while (p < chainRecords.size() && Record(*chainRecords[p]) == "ATOM  ") {
            ++mol.NumATOM;
            ++p;
        }
        AddSorted(mol.ExtractedPdb, chainRecords.begin() + static_cast<std::ptrdiff_t>(first),
                  chainRecords.begin() + static_cast<std::ptrdiff_t>(p));
        if (p < chainRecords.size()) {
            mol.ExtractedPdb.Add(*chainRecords[p]);  // the TER record
            ++mol.NumTER;
            ++p;
        }
    }
}

// The serials of the atom lines as read, for the CONECT fields: the new serial of an old one
// is the position of its first atom line + 1. Fields are compared by their trimmed text, so a
// partner written narrower than five columns still finds its atom.
class RenumberTable {
public:
    // The keys are views into renumTable, which must outlive the table. An open-addressing
    // table of line numbers: one allocation, however many atoms.
    explicit RenumberTable(const TStringList& renumTable) : keys_(renumTable) {
        size_t size = 16;
        while (size < 2 * static_cast<size_t>(renumTable.Count())) size *= 2;
        slots_.assign(size, 0);
        for (int i = 0; i < renumTable.Count(); ++i) {
            const std::string_view key = Trimmed(renumTable[i]);
            size_t s = Slot(key);
            while (slots_[s] != 0 && Key(slots_[s]) != key) s = (s + 1) & (slots_.size() - 1);
            if (slots_[s] == 0) slots_[s] = i + 1;  // the first line of a serial keeps it
        }
    }
    // 0 when no atom line carries the serial.
    int NewSerial(std::string_view field) const {
        const std::string_view key = Trimmed(field);
        for (size_t s = Slot(key); slots_[s] != 0; s = (s + 1) & (slots_.size() - 1))
            if (Key(slots_[s]) == key) return slots_[s];
        return 0;
    }

private:
    size_t Slot(std::string_view key) const { return std::hash<std::string_view>{}(key) & (slots_.size() - 1); }
    std::string_view Key(int line) const { return Trimmed(keys_[line - 1]); }

    const TStringList& keys_;
    std::vector<int> slots_;  // line number + 1 of each key, 0 for an empty slot
};

// Step 13 for one CONECT line. Blank fields and fields naming no atom are left out (they
// would become partner 0, an atom that does not exist); a line left without its own serial
// or without any partner is dropped (empty result).
std::string RenumberedConect(std::string_view line, const RenumberTable& table, int& missing) {
    const std::string_view t = ConectCut(line);
    const int n = ConectFieldCount(t);
    std::string out = "CONECT";
    int fields = 0;
    for (int k = 0; k < n; ++k) {
        const std::string_view field = Columns(t, 5 * k + 7, 5);
        if (Trimmed(field).empty()) {
            if (k == 0) return {};
            continue;
        }
        const int serial = table.NewSerial(field);
        if (serial == 0) {
            ++missing;
            if (k == 0) return {};
            continue;
        }
        AppendFiveColumns(out, serial);
        ++fields;
    }
    return fields >= 2 ? out : std::string{};
}

// In a text numbered 1 to n, a CONECT field that names a serial beyond the atoms (or 0) is
// left out, so that later steps never look up an atom that does not exist. Fields that are
// not numbers stay for the structure builder to report. Returns false when nothing changed.
bool DropUnknownPartners(std::string& line, int maxAtm, int& missing) {
    bool changed = false;
    std::string out = Copy(line, 1, 11);
    int own = 0;
    const bool ownNumeric = TryStrToInt(Trim(Copy(line, 7, 5)), own);
    if (ownNumeric && (own < 1 || own > maxAtm)) {
        ++missing;
        line.clear();
        return true;
    }
    for (int k = 0; k < 9; ++k) {
        const std::string field = Copy(line, 12 + 5 * k, 5);
        if (field.empty()) break;
        int value = 0;
        const std::string trimmed = Trim(field);
        if (!trimmed.empty() && TryStrToInt(trimmed, value) && (value < 1 || value > maxAtm)) {
            ++missing;
            changed = true;
            continue;
        }
        out += field;
    }
    if (!changed) return false;
    out = TrimRight(out);
    line = Trim(out).size() > 11 ? out : std::string{};
    return true;
}

void RenumberingA(ModelContext& ctx, int maxAtm, bool verbose) {
    Log& log = ctx.log;
    log.Add("Atom Number is serial but disordered.");
    if (verbose) {
        log.Add("It can happen when non-standard groups exist");
        log.Add("in a standard peptide or nucleotide chain.");
    }
    log.Add("Making Atom Number ordered...");
    if (maxAtm > 1000) {
        log.Add("It may take several minutes for a large protein.");
        log.Add("Please wait for a while.");
    }
}

void RenumberingB(ModelContext& ctx, int maxAtm) {
    Log& log = ctx.log;
    log.Add("Atom Number is not serial.");
    log.Add("*** Some serial numbers are missing. ***");
    log.Add("Making Atom Number serial and ordered...");
    log.Add("");
    log.Add(kLine63);
    log.Add("But the atom nmbers in the loaded file still remain disordered.");
    log.Add("Thus, you are recommended to save and overwrite the file.");
    log.Add(kLine63);
    if (maxAtm > 1000) {
        log.Add("It may take several minutes for a large protein.");
        log.Add("So, please wait patiently.");
    }
}

// Steps 11 to 13: the atom lines get the serials 1..n in their order, the CONECT fields follow
// their atoms.
void Renumber(ModelContext& ctx, bool missingSerials, bool verbose) {
    Molecule& mol = ctx.mol;
    const int maxAtm = mol.MaxAtmNum;
    if (missingSerials)
        RenumberingB(ctx, maxAtm);
    else
        RenumberingA(ctx, maxAtm, verbose);

    mol.RenumTable.Clear();
    mol.RenumTable.Lines().reserve(static_cast<size_t>(maxAtm));
    for (int i = 0; i < maxAtm; ++i) mol.RenumTable.Add(std::string(Columns(mol.ExtractedPdb[i], 7, 5)));
    const RenumberTable table(mol.RenumTable);
    ctx.log.Add(missingSerials ? "RenumTable : Created" : "ordering Atom number...");
    if (missingSerials) ctx.log.Add("renumbering ConRec...");

    // The lines are renumbered in place: columns 1-6, the new serial in columns 7-11, then
    // columns 12-91.
    std::vector<std::string>& lines = mol.ExtractedPdb.Lines();
    std::string serial;
    for (int i = 0; i < maxAtm; ++i) {
        std::string& line = lines[static_cast<size_t>(i)];
        if (line.size() < 11) line.resize(11);
        serial.clear();
        AppendFiveColumns(serial, i + 1);
        line.replace(6, 5, serial);
        if (line.size() > 6 + serial.size() + 80) line.resize(6 + serial.size() + 80);
    }
    int missing = 0;
    size_t kept = static_cast<size_t>(maxAtm);
    for (size_t i = kept; i < lines.size(); ++i) {
        std::string line = RenumberedConect(lines[i], table, missing);
        if (!line.empty()) lines[kept++] = std::move(line);
    }
    lines.resize(kept);
    ctx.log.Add("Done");
    if (missing > 0)
        ctx.log.Add("Warning: " + IntToStr(missing) + " CONECT entries name no atom and were ignored.");
    mol.FileBuffer.Clear();
    mol.NumCONECT = mol.ExtractedPdb.Count() - maxAtm;
    if (verbose) SaveVerboseText(ctx, mol.ExtractedPdb, "RenumExtractedPDB.txt");
    if (missingSerials) {
        ctx.log.Add("Serialization of Atom Number : Done");
        ctx.log.Add("### Please be sure that the serialized atom numbers");
        ctx.log.Add("### have not been automatically saved to the original file.");
        ctx.log.Add("   ");
    }
}

// The CONECT lines of a text already numbered 1..n, with partners beyond the atoms left out.
void CheckConectSerials(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    int missing = 0;
    bool changed = false;
    for (int i = mol.MaxAtmNum; i < mol.ExtractedPdb.Count(); ++i)
        changed |= DropUnknownPartners(mol.ExtractedPdb[i], mol.MaxAtmNum, missing);
    if (!changed) return;
    TStringList kept;
    for (int i = 0; i < mol.ExtractedPdb.Count(); ++i)
        if (i < mol.MaxAtmNum || !mol.ExtractedPdb[i].empty()) kept.Add(std::move(mol.ExtractedPdb[i]));
    mol.ExtractedPdb = std::move(kept);
    mol.NumCONECT = mol.ExtractedPdb.Count() - mol.MaxAtmNum;
    ctx.log.Add("Warning: " + IntToStr(missing) + " CONECT entries name no atom and were ignored.");
}

// Step 15, tolerant: a TER serial that is not a number counts as 0.
void FillTerTable(ModelContext& ctx, bool verbose, bool strict) {
    Molecule& mol = ctx.mol;
    std::vector<int32_t>(static_cast<size_t>(mol.NumTER), 0).swap(mol.TerSerial);
    std::vector<int32_t>(static_cast<size_t>(mol.NumTER), 0).swap(mol.TerBondIndex);
    int k = 0;
    const int atoms = std::min(mol.MaxAtmNum, mol.ExtractedPdb.Count());
    for (int i = 0; i < atoms && k < mol.NumTER; ++i) {
        const std::string& line = mol.ExtractedPdb[i];
        if (Record(line) != "TER   ") continue;
        const std::string field = Copy(line, 7, 5);
        if (strict) {
            mol.TerSerial[static_cast<size_t>(k)] = StrToInt(Trim(field));
        } else {
            int value = 0;
            if (TryStrToInt(Trim(field), value)) mol.TerSerial[static_cast<size_t>(k)] = value;
        }
        if (verbose) ctx.log.Add("Terminal[" + IntToStr(k) + "] : " + field);
        ++k;
    }
}

}  // namespace

int ExtractedAtomCount(const std::vector<const std::string*>& lines) {
    int count = 0;
    bool inChain = false;
    for (const std::string* line : lines) {
        const RecordName6 record = Record(*line);
        if (record == "ATOM  " || record == "HETATM") {
            ++count;
            if (record == "ATOM  ") inChain = true;
        } else if (record == "TER   " && Trimmed(*line).size() >= 10 && inChain) {
            ++count;  // steps 3 and 4: a TER record counts when it closes a chain
            inChain = false;
        }
    }
    return count;
}

void ExtractPDBdata(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const bool verbose = ctx.menu.Verbose1.Checked;
    bool terTableDone = false;
    bool countsDone = false;
    try {
        // 1. Work lists.
        mol.ExtractedPdb.Clear();
        mol.PdbRecordBuffer.Clear();
        mol.ResidueConect.Clear();
        mol.InputConect.Clear();
        mol.ConectLines.Clear();
        mol.ConectScratch.Clear();
        mol.FileBuffer.Clear();
        mol.RenumTable.Clear();
        mol.HetatmSerials.Clear();

        // 2. Biopolymer test.
        for (const std::string& line : mol.PdbBuffer) {
            const std::string_view res = Columns(line, 18, 3);
            if (Record(line) == "SEQRES" || res == "GLY" || res == "VAL" || res == "TRP") {
                mol.SequentialResidues = true;
                ctx.log.Add("*** Sequential Residues were found.");
                break;
            }
        }

        // 3. Collection: ATOM and TER records in file order, then HETATM, then CONECT.
        std::vector<const std::string*> chainRecords, hetatm, conect;
        for (const std::string& line : mol.PdbBuffer) {
            const RecordName6 record = Record(line);
            if (record == "ATOM  ") {
                chainRecords.push_back(&line);
            } else if (record == "TER   ") {
                if (Trimmed(line).size() >= 10) chainRecords.push_back(&line);
            } else if (record == "HETATM") {
                hetatm.push_back(&line);
                mol.HetatmSerials.Add(std::string(Trimmed(Columns(line, 7, 5))));
            } else if (record == "CONECT") {
                if (Trimmed(line).size() > 11) conect.push_back(&line);
            }
        }
        // The three collections are the record buffer, kept as pointers into PdbBuffer: only
        // ExtractedPdb, which the renumbering rewrites, holds copies.
        mol.ExtractedPdb.Lines().reserve(chainRecords.size() + hetatm.size() + conect.size());

        // 4. Chains with their TER records.
        CollectChains(mol, chainRecords);

        // 5. HETATM records, sorted.
        mol.NumHETATM += static_cast<int32_t>(hetatm.size());
        AddSorted(mol.ExtractedPdb, hetatm.begin(), hetatm.end());

        // 6. CONECT records, sorted; of a multi-model file only those of the kept atoms.
        const int kept = mol.NumATOM + mol.NumHETATM + mol.NumTER;
        std::vector<std::string_view> conectKept;
        std::vector<const std::string_view*> conectOrder;
        conectKept.reserve(conect.size());
        for (const std::string* line : conect) {
            if (mol.ModelRecordFound) {
                int own = 0;
                if (!TryStrToInt(Trimmed(Columns(*line, 7, 5)), own) || own > kept) continue;
            }
            conectKept.push_back(TrimmedRight(*line));
            ++mol.NumCONECT;
        }
        conectOrder.reserve(conectKept.size());
        for (const std::string_view& line : conectKept) conectOrder.push_back(&line);
        AddSorted(mol.ExtractedPdb, conectOrder.begin(), conectOrder.end());

        // 7. Counts.
        mol.MaxAtmNum = kept;
        mol.MaxBond = 4 * mol.MaxAtmNum;
        countsDone = true;

        // 8.
        if (verbose) SaveVerboseText(ctx, mol.ExtractedPdb, "ExtractedPDB.txt");

        // 9. Serial check.
        int largest = 1;
        bool disordered = false;
        bool repeated = false;
        {
            std::vector<int> serials;
            serials.reserve(static_cast<size_t>(mol.MaxAtmNum));
            for (int i = 0; i < mol.MaxAtmNum; ++i) {
                const int s = FieldToInt(Trimmed(Columns(mol.ExtractedPdb[i], 7, 5)));
                if (s > largest) largest = s;
                if (s != i + 1) disordered = true;
                serials.push_back(s);
            }
            // Serials of a file run from 1 to about the atom count: a mark per serial, else a sort.
            const int smallest = serials.empty() ? 0 : *std::min_element(serials.begin(), serials.end());
            if (smallest >= 0 && static_cast<int64_t>(largest) <= 4 * static_cast<int64_t>(serials.size()) + 16) {
                std::vector<char> seen(static_cast<size_t>(largest) + 1, 0);
                for (const int s : serials) {
                    if (seen[static_cast<size_t>(s)]) repeated = true;
                    seen[static_cast<size_t>(s)] = 1;
                }
            } else {
                std::sort(serials.begin(), serials.end());
                repeated = std::adjacent_find(serials.begin(), serials.end()) != serials.end();
            }
        }

        // 10.
        if (largest > mol.MaxAtmNum) {
            ctx.log.Add("Serial numbers are not serial in PDB file.");
            ctx.log.Add("Largest Serial Number : " + IntToStr(largest));
            ctx.log.Add("     Real Atom Number : " + IntToStr(mol.MaxAtmNum));
        }
        // A repeated serial cannot stand for an atom: every such text is renumbered (the
        // CONECT fields naming it go to its first atom line) and the repeat is reported.
        if (repeated) ctx.log.Add("Some serial numbers are repeated in PDB file.");

        // 11 to 14.
        if (disordered)
            Renumber(ctx, largest > mol.MaxAtmNum, verbose);
        else
            CheckConectSerials(ctx);

        // 15. TER table.
        FillTerTable(ctx, verbose, true);
        terTableDone = true;
    } catch (const std::exception&) {
        // A field that does not convert ends the extraction quietly; the structure builder
        // reports the text. The TER table still matches the TER count, so nothing reads past it.
    }
    if (!countsDone) {
        mol.MaxAtmNum = std::min(mol.NumATOM + mol.NumHETATM + mol.NumTER, mol.ExtractedPdb.Count());
        mol.MaxBond = 4 * mol.MaxAtmNum;
    }
    if (!terTableDone) {
        try {
            FillTerTable(ctx, false, false);
        } catch (const std::exception&) {
            mol.TerSerial.assign(static_cast<size_t>(std::max(mol.NumTER, 0)), 0);
            mol.TerBondIndex.assign(static_cast<size_t>(std::max(mol.NumTER, 0)), 0);
        }
    }
    // 16.
    if (mol.MaxAtmNum == 0) mol.BondCount = 0;
    mol.ModelRecordFound = false;
}

void ExtractStructureText(ModelContext& ctx, const TStringList& text) {
    Molecule& mol = ctx.mol;
    mol.PdbBuffer.Assign(text);
    mol.NumATOM = mol.NumTER = mol.NumHETATM = mol.NumCONECT = 0;
    mol.SequentialResidues = false;
    ExtractPDBdata(ctx);
}

}  // namespace vexel
