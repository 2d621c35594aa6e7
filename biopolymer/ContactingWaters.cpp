/*
 * Picks the waters of one PDB file that have an atom closer than a given distance to an atom of
 * another PDB file, and saves them. A batch turns each file pair into a job; the job checks the
 * distance, reads both files, runs the search and offers the kept records for saving. The search
 * sorts the solute atoms into a grid of cells once, so each water atom is compared with nearby
 * atoms alone. Exceptions from reading or searching end in the job, which logs them and reports
 * failure. The stop hook is asked before each job and before each water.
 */
#include "biopolymer/ContactingWaters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <unordered_map>

#include "biopolymer/PdbColumns.h"
#include "model/SaveDialogFilter.h"
#include "platform/Exceptions.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

namespace vexel {

namespace {

struct Point {
    double x, y, z;
};

// A field that is not a number throws, which ends the whole job rather than skipping the record.
Point RecordPoint(const std::string& line) {
    return {PdbCoordinate(line, kPdbXColumn), PdbCoordinate(line, kPdbXColumn + 8),
            PdbCoordinate(line, kPdbXColumn + 16)};
}

// One infinite solute coordinate would stretch the grid's box without limit and put the other
// atoms into one cell, so such points are left out beforehand.
bool Finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The solute atoms by cell. Cells are at least as wide as the criterion, so every solute atom
// within the criterion of a point lies in the point's cell or one of its 26 neighbours; the cell
// count per axis is bounded so that indices stay small whatever the coordinates.
class SoluteGrid {
public:
    // Sorts atom indices by cell key, so that the atoms of one cell lie side by side in order_ and
    // a cell needs to store just a begin and an end.
    SoluteGrid(std::vector<Point> atoms, double criterion) : atoms_(std::move(atoms)), criterion_(criterion) {
        if (atoms_.empty()) return;
        lo_ = atoms_.front();
        Point hi = lo_;
        for (const Point& p : atoms_) {
            lo_ = {std::min(lo_.x, p.x), std::min(lo_.y, p.y), std::min(lo_.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        const double extent = std::max({hi.x - lo_.x, hi.y - lo_.y, hi.z - lo_.z});
        // Normally the criterion decides: with an extent of 80 and a criterion of 3.5 the edge is
        // 3.5 and the highest index is 22. The second term takes over only for boxes over a
        // million criteria wide.
        edge_ = std::max(criterion, extent / kCellsPerAxis);
        // Catches a zero or undefined edge and an extent that overflowed; with the largest double
        // as edge the division in Cell stays defined.
        if (!(edge_ > 0) || !std::isfinite(edge_)) edge_ = std::numeric_limits<double>::max();
        std::vector<std::pair<uint64_t, uint32_t>> keyed(atoms_.size());
        for (size_t i = 0; i < atoms_.size(); ++i) keyed[i] = {Key(Cell(atoms_[i].x, lo_.x), Cell(atoms_[i].y, lo_.y),
                                                                   Cell(atoms_[i].z, lo_.z)),
                                                               static_cast<uint32_t>(i)};
        std::sort(keyed.begin(), keyed.end());
        order_.resize(keyed.size());
        for (size_t i = 0; i < keyed.size(); ++i) {
            order_[i] = keyed[i].second;
            // The first atom of a cell opens its range and each later one moves the end. This is
            // right only because the keys are sorted.
            auto [it, added] = cells_.try_emplace(keyed[i].first, Range{i, i + 1});
            if (!added) it->second.end = i + 1;
        }
    }

    // Stops at the first atom found. The comparison is strict, so a distance exactly equal to the
    // criterion is no contact.
    bool AnyWithin(const Point& p) const {
        if (atoms_.empty()) return false;
        const int64_t cx = Cell(p.x, lo_.x), cy = Cell(p.y, lo_.y), cz = Cell(p.z, lo_.z);
        for (int64_t x = cx - 1; x <= cx + 1; ++x)
            for (int64_t y = cy - 1; y <= cy + 1; ++y)
                for (int64_t z = cz - 1; z <= cz + 1; ++z) {
                    // Solute cells start at 0, because lo_ is the lowest corner. A negative index
                    // holds no atom, and as an unsigned number it would spoil the key.
                    if (x < 0 || y < 0 || z < 0) continue;
                    const auto it = cells_.find(Key(x, y, z));
                    if (it == cells_.end()) continue;
                    for (size_t k = it->second.begin; k < it->second.end; ++k) {
                        const Point& a = atoms_[order_[k]];
                        const double dx = p.x - a.x, dy = p.y - a.y, dz = p.z - a.z;
                        if (std::sqrt(dx * dx + dy * dy + dz * dz) < criterion_) return true;
                    }
                }
        return false;
    }

private:
    // Solute indices stay at about a million or below, far under kMaxCell, so a water clamped to
    // kMaxCell finds no atom even in its neighbour cells. The highest neighbour, 2,000,001, is
    // still below 2^21 = 2,097,152.
    static constexpr double kCellsPerAxis = 1e6;
    static constexpr int64_t kMaxCell = 2'000'000;  // fits 21 bits; a point far outside clamps

    // A half-open range of positions in order_, not of atom indices.
    struct Range {
        size_t begin, end;
    };

    // The negated comparisons also send an undefined value to -1. Clamping loses no contact: a
    // point below -1 is more than one edge away from the box, and the distance test has the last
    // word.
    int64_t Cell(double v, double lo) const {
        const double t = std::floor((v - lo) / edge_);
        if (!(t >= -1)) return -1;
        if (!(t <= kMaxCell)) return kMaxCell;
        return static_cast<int64_t>(t);
    }
    // Packs 21 bits per axis, so (1, 2, 3) gives 2^42 + 2 * 2^21 + 3. Each index must lie between
    // 0 and 2^21 - 1, or different cells would share a key.
    static uint64_t Key(int64_t x, int64_t y, int64_t z) {
        return (static_cast<uint64_t>(x) << 42) | (static_cast<uint64_t>(y) << 21) | static_cast<uint64_t>(z);
    }

    std::vector<Point> atoms_;
    double criterion_;
    Point lo_{0, 0, 0};
    double edge_ = 1;
    std::vector<uint32_t> order_;
    std::unordered_map<uint64_t, Range> cells_;
};

std::string PdbBaseName(const std::string& path) { return ChangeFileExt(ExtractFileName(path), ""); }

// Throws for an empty or missing path; the job turns that into its warning.
TStringList ReadWholeFile(const std::string& path) {
    if (path.empty()) throw Exception("no file name was given.");
    if (!FileExists(path)) throw Exception(path + " does not exist.");
    TStringList lines;
    lines.LoadFromFile(path);
    return lines;
}

void SaveVerboseCopy(const std::vector<std::string>& records, const std::string& name) {
    TStringList copy;
    for (const std::string& r : records) copy.Add(r);
    copy.SaveToFile(name);
}

// Step 7: the save dialog, the overwrite question and the write; nothing is logged but a
// failed write.
bool SaveKeptWaters(const std::vector<std::string>& kept, const ContactingWaterJob& job, Prompts& prompts, Log& log) {
    FileDialogOptions o;
    o.InitialDir = job.SaveFolder;
    o.FileName = ContactWaterOutputName(job.Pdb1Path, job.CriterionText);
    o.Title = "Save As PDB";
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = 1;
    o.DefaultExt = "pdb";
    const FileDialogResult r = prompts.SaveFile(o);
    // Cancelling the dialog and declining to overwrite both end as not saved; the name is not
    // asked for again.
    if (!r.Accepted || r.FileName.empty()) return false;
    if (FileExists(r.FileName) && !prompts.YesNo(ExtractFileName(r.FileName) + " already exists. Overwrite?"))
        return false;
    TStringList out;
    out.Lines().reserve(kept.size());
    for (const std::string& line : kept) out.Add(line);
    // Caught here and not in the job, so a failed write counts as NotSaved and the batch goes on;
    // as Failed it would end the batch.
    try {
        out.SaveToFile(r.FileName, LineBreak::CRLF);
    } catch (const std::exception& e) {
        log.Add("Warning: " + r.FileName + " could not be written: " + e.what());
        return false;
    }
    return true;
}

}  // namespace

// Drops every other record, such as TER. The search relies on this, since it counts waters by
// position.
std::vector<std::string> AtomRecordLines(const TStringList& lines) {
    std::vector<std::string> records;
    for (const std::string& line : lines)
        if (IsAtomOrHetatm(line)) records.push_back(line);
    return records;
}

// The rules are tried in order and the first match wins. For 1,000 waters the labels come at k =
// 10, 100, 200, 303 and so on up to 999; every other k gives an empty text.
std::string ContactProgressLabel(int k, int n) {
    const auto R = [n](double d) { return static_cast<long long>(std::nearbyint(n / d)); };
    const struct {
        long long at;
        const char* label;
    } rules[] = {{R(100), " 1% done"}, {n / 10, "10% done"}, {n / 5, "20% done"},   {R(3.3), "30% done"},
                 {R(2.5), "40% done"}, {R(2.0), "50% done"}, {R(1.67), "60% done"}, {R(1.43), "70% done"},
                 {R(1.25), "80% done"}, {R(1.11), "90% done"}, {n - 1, "100% done"}};
    for (const auto& rule : rules)
        if (k == rule.at) return rule.label;
    return "";
}

// A water is three consecutive records, whatever their names or residue numbers. A count that is
// not a multiple of 3 would put the groups out of step, so nothing is examined then.
ContactingWaterSearch FindContactingWaters(const std::vector<std::string>& solute,
                                           const std::vector<std::string>& waters, double criterion,
                                           const ContactingWaterHooks& hooks, Log& log) {
    ContactingWaterSearch result;
    if (waters.size() % 3 != 0) return result;
    result.Examined = true;
    std::vector<Point> atoms;
    atoms.reserve(solute.size());
    for (const std::string& line : solute) {
        const Point p = RecordPoint(line);
        // An infinite or undefined coordinate is never closer than the criterion.
        if (Finite(p)) atoms.push_back(p);
    }
    const SoluteGrid grid(std::move(atoms), criterion);
    const int n = static_cast<int>(waters.size() / 3);
    for (int k = 0; k < n; ++k) {
        // Waters kept before the stop remain in the result, marked as stopped.
        if (hooks.Stopped && hooks.Stopped()) {
            result.Stopped = true;
            break;
        }
        bool contact = false;
        for (int a = 0; a < 3 && !contact; ++a) contact = grid.AnyWithin(RecordPoint(waters[static_cast<size_t>(3 * k + a)]));
        // One touching atom keeps the whole water, so the output again consists of complete groups
        // of three in file order.
        if (contact)
            for (int a = 0; a < 3; ++a) result.Kept.push_back(waters[static_cast<size_t>(3 * k + a)]);
        const std::string label = ContactProgressLabel(k, n);
        if (label == "100% done") log.Add("Done.");
        if (!label.empty() && hooks.Progress) hooks.Progress(label);
    }
    return result;
}

// The output value is left alone on failure, so the caller must look at the return value first.
bool ReadContactCriterion(const std::string& text, double& criterion) {
    double v = 0;
    if (!TryStrToFloat(Trim(text), v) || !std::isfinite(v) || !(v > 0)) return false;
    criterion = v;
    return true;
}

// Uses the text as typed, not the parsed number: "1abc.pdb" with "3.5" gives
// "1abc_ContactWat_3.5A.pdb".
std::string ContactWaterOutputName(const std::string& pdb1Path, const std::string& criterionText) {
    return PdbBaseName(pdb1Path) + "_ContactWat_" + criterionText + "A.pdb";
}

ContactJobEnd RunContactingWaterJob(const ContactingWaterJob& job, const ContactingWaterHooks& hooks,
                                    Prompts& prompts, Log& log) {
    double criterion = 0;
    // Checked before any file is read, so a bad distance costs no loading time and writes no
    // verbose copies.
    if (!ReadContactCriterion(job.CriterionText, criterion)) {
        log.Add("Warning: The contact distance criterion \"" + job.CriterionText +
                "\" is not a positive number: no search was made.");
        return ContactJobEnd::Failed;
    }
    try {
        const std::vector<std::string> solute = AtomRecordLines(ReadWholeFile(job.Pdb1Path));
        if (job.Verbose) SaveVerboseCopy(solute, job.VerboseSolute);
        const std::vector<std::string> waters = AtomRecordLines(ReadWholeFile(job.Pdb2Path));
        if (job.Verbose) SaveVerboseCopy(waters, job.VerboseWater);
        log.Add(job.StartLine);
        const ContactingWaterSearch found = FindContactingWaters(solute, waters, criterion, hooks, log);
        if (!found.Examined)
            log.Add("Warning: The water file has " + IntToStr(static_cast<int64_t>(waters.size())) +
                    " atom records, not a multiple of 3: no water was examined.");
        if (found.Kept.empty()) {
            log.Add("*** There is no contacting water. ***");
            return found.Stopped ? ContactJobEnd::Stopped : ContactJobEnd::NoContact;
        }
        // A stopped run is not offered for saving even if it kept some waters, because the set is
        // incomplete.
        if (found.Stopped) return ContactJobEnd::Stopped;
        return SaveKeptWaters(found.Kept, job, prompts, log) ? ContactJobEnd::Saved : ContactJobEnd::NotSaved;
    } catch (const std::exception& e) {
        log.Add(std::string("Warning: Finding contacting waters failed: ") + e.what());
        return ContactJobEnd::Failed;
    }
}

// Pairs by position in the two lists. The old pairs are cleared first, so a mismatch leaves none
// behind; two empty lists count as a success without pairs.
bool PairContactFiles(const std::vector<std::string>& pdb1, const std::vector<std::string>& pdb2,
                      std::vector<ContactFilePair>& pairs, Prompts& prompts) {
    pairs.clear();
    if (pdb1.size() != pdb2.size()) {
        prompts.Message("WARNING: The number of files in PDB1 and PDB2 are different.");
        return false;
    }
    for (size_t i = 0; i < pdb1.size(); ++i) pairs.push_back({pdb1[i], pdb2[i]});
    return true;
}

void RunContactingWaterJobs(const std::vector<ContactFilePair>& pairs,
                            const std::function<std::string()>& criterionText, bool verbose,
                            const ContactingWaterHooks& hooks, Prompts& prompts, Log& log) {
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (hooks.Stopped && hooks.Stopped()) return;
        ContactingWaterJob job;
        job.Pdb1Path = pairs[i].Pdb1;
        job.Pdb2Path = pairs[i].Pdb2;
        // Asked anew for each job, so a distance changed while the batch runs applies from the
        // next job on.
        job.CriterionText = criterionText ? criterionText() : std::string();
        job.Verbose = verbose;
        job.VerboseSolute = "OtherThanWat_" + PdbBaseName(job.Pdb1Path) + ".pdb";
        job.VerboseWater = "Wat_" + PdbBaseName(job.Pdb2Path) + ".pdb";
        job.StartLine = "Finding contacting water...  [Job " + IntToStr(static_cast<int64_t>(i + 1)) + "]";
        job.SaveFolder = ExtractFilePath(job.Pdb1Path);
        // A failed job ends the batch, whereas no contact or an unsaved result lets it continue.
        if (RunContactingWaterJob(job, hooks, prompts, log) == ContactJobEnd::Failed) return;
    }
}

}  // namespace vexel
