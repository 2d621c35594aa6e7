/*
 * Finds hydrogen bonds by geometry alone and leaves them as a table, a text report and a few
 * scratch lists in the molecule. DetectHydrogenBonds takes each hydrogen's donor from the bond
 * records in ConRec, so the bonds must be built before it runs. It sorts the acceptors into a grid
 * once, then asks the grid for those near each hydrogen and tests distance first, angle second.
 * The save functions do no detection: they write the HBondList that the last run left.
 */
#include "model/HydrogenBonds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "model/SaveDialogFilter.h"
#include "model/ViewFit.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;
// Goes with the 8 rows given to HBondTable: row 0 holds the hydrogen's number, rows 1 to 7 its
// acceptors. Raising this without adding rows would write past the table.
constexpr int kMaxAcceptors = 7;

// The comparison is case-sensitive, so the two-letter symbols are listed in both spellings.
bool IsDonor(std::string_view s) {
    return s == "O" || s == "N" || s == "F" || s == "Cl" || s == "CL" || s == "Br" || s == "BR" || s == "I";
}
// Sulfur accepts but does not donate, so a hydrogen bonded to S is never reported, while S can
// still be the far end of a bond.
bool IsAcceptor(std::string_view s) { return IsDonor(s) || s == "S"; }

struct Point {
    double x, y, z;
};

// Acceptor atoms sorted into cubic cells at least as large as the hydrogen-bond criterion, so
// that a hydrogen looks only at the acceptors of the cells around it.
class AcceptorGrid {
public:
    // The acceptors must have finite coordinates, which the caller sees to. A negative, infinite
    // or NaN reach, or an empty list, returns with start_ empty, and Near then finds nothing.
    AcceptorGrid(const std::vector<Point>& atoms, const std::vector<int>& acceptors, double reach)
        : reach_(reach) {
        if (acceptors.empty() || !(reach >= 0) || !std::isfinite(reach)) return;
        double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                        std::numeric_limits<double>::max()};
        double hi[3] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                        std::numeric_limits<double>::lowest()};
        for (int j : acceptors) {
            const double c[3] = {atoms[j].x, atoms[j].y, atoms[j].z};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], c[k]);
                hi[k] = std::max(hi[k], c[k]);
            }
        }
        // The lower limit keeps the divisions by cell_ valid when the reach is 0.
        cell_ = std::max(reach, 1e-6);
        // Keep the cell count near the number of acceptors, however spread out they are.
        const double limit = 8.0 * static_cast<double>(acceptors.size()) + 64.0;
        // Enlarges the cells until the grid is small enough. With 10 acceptors the limit is 144; a
        // first grid of 20 x 20 x 20 = 8000 cells is 55.6 times too many, so the edge grows by the
        // cube root, about 3.82. The factor of at least 1.25 keeps the loop moving when the excess
        // is slight.
        for (;;) {
            double cells = 1;
            for (int k = 0; k < 3; ++k) cells *= std::floor((hi[k] - lo[k]) / cell_) + 1;
            if (cells <= limit) break;
            cell_ *= std::max(1.25, std::cbrt(cells / limit));
        }
        // The + 1 gives the acceptor at the upper edge a cell of its own: its index is dim_ - 1,
        // still inside the grid.
        for (int k = 0; k < 3; ++k) {
            origin_[k] = lo[k];
            dim_[k] = static_cast<int64_t>(std::floor((hi[k] - lo[k]) / cell_)) + 1;
        }
        // A counting sort by cell. Counts go one slot too high, so that the running sum turns them
        // into start offsets: counts 2, 0, 1 are stored as 0, 2, 0, 1 and become 0, 2, 2, 3. Cell
        // c then owns members_ from start_[c] up to but not including start_[c + 1], and the extra
        // last slot closes the last cell.
        start_.assign(static_cast<size_t>(dim_[0] * dim_[1] * dim_[2]) + 1, 0);
        std::vector<int64_t> cellOf(acceptors.size());
        for (size_t i = 0; i < acceptors.size(); ++i) {
            const Point& p = atoms[acceptors[i]];
            cellOf[i] = Flat(Index(p.x, 0), Index(p.y, 1), Index(p.z, 2));
            ++start_[static_cast<size_t>(cellOf[i]) + 1];
        }
        for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        members_.resize(acceptors.size());
        // A copy serves as the next free slot of each cell, because start_ itself must stay
        // unchanged for Near.
        std::vector<int> fill(start_.begin(), start_.end() - 1);
        for (size_t i = 0; i < acceptors.size(); ++i) members_[static_cast<size_t>(fill[static_cast<size_t>(cellOf[i])]++)] = acceptors[i];
    }

    // Every acceptor that may lie within the reach of p, in no particular order.
    void Near(const Point& p, std::vector<int>& out) const {
        out.clear();
        if (start_.empty() || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
        // A little slack, so that rounding in the cell arithmetic never loses an atom at the edge.
        const double r = reach_ * (1 + 1e-9) + 1e-9;
        int64_t from[3], to[3];
        const double c[3] = {p.x, p.y, p.z};
        // Clips the box around p to the grid. If p lies wholly outside on one axis, both ends fall
        // on the same side (for example 0 and -1), and there is nothing to collect.
        for (int k = 0; k < 3; ++k) {
            from[k] = std::max<int64_t>(0, Index(c[k] - r, k));
            to[k] = std::min<int64_t>(dim_[k] - 1, Index(c[k] + r, k));
            if (from[k] > to[k]) return;
        }
        for (int64_t x = from[0]; x <= to[0]; ++x)
            for (int64_t y = from[1]; y <= to[1]; ++y)
                for (int64_t z = from[2]; z <= to[2]; ++z) {
                    const size_t cell = static_cast<size_t>(Flat(x, y, z));
                    for (int m = start_[cell]; m < start_[cell + 1]; ++m) out.push_back(members_[static_cast<size_t>(m)]);
                }
    }

private:
    // Limits the result to -1 through dim_[k] while it is still a double, since converting a value
    // too large for int64_t is undefined. The two outer values mean "before" and "after" the grid;
    // Near clips them before calling Flat.
    int64_t Index(double v, int k) const {
        const double i = std::floor((v - origin_[k]) / cell_);
        if (i < -1) return -1;
        if (i > static_cast<double>(dim_[k])) return dim_[k];
        return static_cast<int64_t>(i);
    }
    // z runs fastest: with dimensions 2, 3, 4 the cell (1, 2, 3) is (1 * 3 + 2) * 4 + 3 = 23, the
    // last of 24.
    int64_t Flat(int64_t x, int64_t y, int64_t z) const { return (x * dim_[1] + y) * dim_[2] + z; }

    double reach_;
    double cell_ = 1;
    double origin_[3] = {0, 0, 0};
    int64_t dim_[3] = {0, 0, 0};
    // start_ has one entry more than there are cells; empty means that no grid was built. members_
    // holds indices into the atom array, from 0.
    std::vector<int> start_, members_;
};

// Adds exactly eight lines. DetectHydrogenBonds compares the report's line count with 8 to see
// whether a bond follows, so the two must change together.
void WriteReportHeader(const Settings& s, TStringList& list) {
    list.Add(std::string("***** Hydrogen Bond List created by ") + ProgramVersion + " *****");
    list.Add("");
    list.Add("Bond Criterion for X-H :  " + FloatToStr(s.HX_Max) + " Angstroms");
    list.Add("       H-Bond Criterion:  " + FloatToStr(s.H_BondCriterion) + " Angstroms");
    list.Add(" H-Bond Angle Criterion:  " + FloatToStr(s.H_BondAngleCriterion) + " degrees");
    list.Add("");
    list.Add(" X1----------H -  -  -  -X2        H-Bond Length(H-X2)    Angle(X1-H-X2)");
    list.Add(std::string(73, '='));
}

void WriteTerRecords(const Molecule& mol, int atoms, Log& log) {
    if (mol.NumTER <= 0) return;
    log.Add(std::string(48, '#'));
    log.Add("Number of TER Record: " + IntToStr(mol.NumTER));
    for (int i = 0; i < atoms; ++i)
        if (mol.AtomSymbol[static_cast<size_t>(i)] == "Du") log.Add("TER record exists as dummy atom #" + IntToStr(i + 1));
    log.Add(std::string(48, '='));
    log.Add("If you save this structure as HETATM/CONECT format PDB,\nTER record dummy atom is automatically deleted.\n"
            "Then the saved PDB file will be reloaded.");
    log.Add(std::string(48, '#'));
}

// The donor-H...acceptor angle in degrees. The cosine is kept inside [-1, 1], so that a linear
// arrangement whose rounded cosine falls just below -1 still gives 180.
double Angle(const Point& h, const Point& d, const Point& a, double dHA, double dHD) {
    // Both vectors start at the hydrogen, so a straight donor-H...acceptor line gives a cosine of
    // -1 and an angle of 180.
    const double dot = (d.x - h.x) * (a.x - h.x) + (d.y - h.y) * (a.y - h.y) + (d.z - h.z) * (a.z - h.z);
    // The 0.01 only avoids a division by zero. Atoms at the same place make the dot product 0 as
    // well, so the result is then 90 degrees.
    double c = dot / ((dHA == 0 ? 0.01 : dHA) * (dHD == 0 ? 0.01 : dHD));
    if (c < -1)
        c = -1;
    else if (c > 1)
        c = 1;
    // The root is the sine, and atan2 stays accurate near 180 degrees, where an arc cosine loses
    // digits. For c = -0.5 the sine is 0.866 and the angle 120.
    return std::atan2(std::sqrt((1 + c) * (1 - c)), c) * 180 / kPi;
}

double Distance(const Point& a, const Point& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Numbers in HBondTable, HBondSerialList and the report count atoms from 1; HydrogenList holds
// indices from 0. The old lists are cleared first, so a run that finds nothing leaves just the
// report header.
void DetectHydrogenBonds(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const Settings& s = ctx.settings;

    // The arrays may be shorter than MaxAtmNum only in a broken model; never read past them.
    const int atoms = static_cast<int>(std::max<int64_t>(
        0, std::min<int64_t>({mol.MaxAtmNum, static_cast<int64_t>(mol.AtomSymbol.size()),
                              static_cast<int64_t>(mol.AtomX.size()), static_cast<int64_t>(mol.AtomY.size()),
                              static_cast<int64_t>(mol.AtomZ.size())})));

    // 1.-2.
    mol.NumHydrogen = 0;
    mol.HydrogenList.Clear();
    mol.HBondList.Clear();
    mol.HBondDistList.Clear();
    mol.HBondAngleList.Clear();
    mol.HBondSerialList.Clear();
    WriteReportHeader(s, mol.HBondList);

    // 3.-4.
    WriteTerRecords(mol, atoms, ctx.log);
    ctx.log.Add("parsing hydrogen bonds...");

    // 5. The atom numbers of ConRec row 0, ascending; the position of a number is taken as its
    // column. columnOf holds the first position of each number (-1 for none).
    const size_t columns = mol.ConRec.empty() ? 0 : mol.ConRec[0].size();
    // Counting the numbers sorts them without comparisons. Row 0 of 1, 1, 2, 3 gives the same
    // serial list and columnOf 0, 2, 3 for atoms 1, 2, 3. The position equals the real column only
    // if row 0 itself holds its valid numbers in ascending order from the first column.
    std::vector<int> occurrences(static_cast<size_t>(atoms) + 1, 0);
    for (size_t c = 0; c < columns; ++c) {
        const int32_t k = mol.ConRec[0][c];
        if (k >= 1 && k <= atoms) ++occurrences[static_cast<size_t>(k)];
    }
    std::vector<int> columnOf(static_cast<size_t>(atoms) + 1, -1);
    int position = 0;
    for (int k = 1; k <= atoms; ++k) {
        const int n = occurrences[static_cast<size_t>(k)];
        if (n > 0) columnOf[static_cast<size_t>(k)] = position;
        for (int r = 0; r < n; ++r) mol.HBondSerialList.Add(IntToStr(k));
        position += n;
    }

    // 6.-7.
    std::vector<Point> xyz(static_cast<size_t>(atoms));
    std::vector<int> acceptors;
    for (int i = 0; i < atoms; ++i) {
        const size_t u = static_cast<size_t>(i);
        xyz[u] = Point{mol.AtomX[u], mol.AtomY[u], mol.AtomZ[u]};
        if (mol.AtomSymbol[u] == "H") mol.HydrogenList.Add(IntToStr(i));
        // An acceptor with a NaN or infinite coordinate is left out, because it would spoil the
        // bounds from which the grid is sized.
        if (IsAcceptor(mol.AtomSymbol[u]) && std::isfinite(xyz[u].x) && std::isfinite(xyz[u].y) && std::isfinite(xyz[u].z))
            acceptors.push_back(i);
    }
    mol.NumHydrogen = mol.HydrogenList.Count();
    SizeTable(mol.HBondTable, 8, static_cast<size_t>(mol.NumHydrogen));

    // 8. Every hydrogen against the acceptors near it, in atom order as the full scan finds them.
    const AcceptorGrid grid(xyz, acceptors, s.H_BondCriterion);
    std::vector<int> near;
    struct Found {
        int atom, donor;
        double distance, angle;
    };
    std::vector<Found> found;
    int unbonded = 0, firstUnbonded = 0;
    int c = 0;
    for (int h = 0; h < atoms; ++h) {
        if (mol.AtomSymbol[static_cast<size_t>(h)] != "H") continue;
        // The column advances before any of the skips below, so column n of HBondTable belongs to
        // entry n of HydrogenList even for hydrogens without a hydrogen bond.
        const size_t column = static_cast<size_t>(c++);
        found.clear();
        mol.HBondTable[0][column] = h + 1;

        // The donor is the hydrogen's partner with the lowest number. A hydrogen without a bond
        // is passed over; the hydrogens after it are still examined.
        const int at = columnOf[static_cast<size_t>(h) + 1];
        const int32_t partner = at >= 0 && mol.ConRec.size() > 1 && static_cast<size_t>(at) < mol.ConRec[1].size()
                                    ? mol.ConRec[1][static_cast<size_t>(at)]
                                    : 0;
        const int d = partner - 1;
        if (partner == 0 || d < 0 || d >= atoms) {
            if (unbonded++ == 0) firstUnbonded = h + 1;
            continue;
        }
        // A hydrogen on another element, such as carbon, is skipped silently; it has a bond and is
        // not counted as unbonded.
        if (!IsDonor(mol.AtomSymbol[static_cast<size_t>(d)])) continue;

        const Point& ph = xyz[static_cast<size_t>(h)];
        const Point& pd = xyz[static_cast<size_t>(d)];
        const double dHD = Distance(pd, ph);
        grid.Near(ph, near);
        // The grid returns atoms cell by cell. Sorting restores atom order, which decides what is
        // kept: the seven lowest-numbered matches, not the seven nearest.
        std::sort(near.begin(), near.end());
        for (int j : near) {
            const Point& pa = xyz[static_cast<size_t>(j)];
            const double dHA = Distance(pa, ph);
            // The lower bound drops atoms within X-H bonding distance, which normally includes the
            // donor itself. Both tests are written as a negated condition so that a NaN is
            // rejected too.
            if (!(dHA > s.HX_Max && dHA <= s.H_BondCriterion)) continue;
            const double theta = Angle(ph, pd, pa, dHA, dHD);
            if (!(theta > s.H_BondAngleCriterion && theta <= 180)) continue;
            found.push_back(Found{j, d, dHA, theta});
        }
        // The limit applies to the table and the report only; found keeps all matches for the
        // scratch lists below.
        const int kept = std::min<int>(static_cast<int>(found.size()), kMaxAcceptors);
        for (int k = 0; k < kept; ++k) {
            const Found& f = found[static_cast<size_t>(k)];
            mol.HBondTable[static_cast<size_t>(k) + 1][column] = f.atom + 1;
            // The report shows the distance and angle as their texts read back.
            mol.HBondList.Add(Format("%2s%5d%5s%2s%5d%5s%2s%5d%5s%15.6f%18.6f", mol.AtomSymbol[static_cast<size_t>(d)],
                                     d + 1, "  -  ", mol.AtomSymbol[static_cast<size_t>(h)], h + 1, "  -  ",
                                     mol.AtomSymbol[static_cast<size_t>(f.atom)], f.atom + 1, "     ",
                                     StrToFloat(FloatToStr(f.distance)), StrToFloat(FloatToStr(f.angle))));
        }
    }
    // The scratch lists keep what the last hydrogen found: its acceptors, distances, angles and
    // donors.
    if (mol.NumHydrogen > 0) {
        // Since found is emptied for each hydrogen, a last hydrogen without a suitable donor
        // leaves these lists empty. In a model with no hydrogens, the two file buffers keep their
        // former text.
        mol.FileBuffer.Clear();
        mol.FileBuffer2.Clear();
        for (const Found& f : found) {
            mol.FileBuffer.Add(IntToStr(f.atom + 1));
            mol.HBondDistList.Add(FloatToStr(f.distance));
            mol.HBondAngleList.Add(FloatToStr(f.angle));
            mol.FileBuffer2.Add(IntToStr(f.donor + 1));
        }
    }
    if (unbonded > 0)
        ctx.log.Add("### Hydrogen bond detection passed over " + IntToStr(unbonded) +
                    " hydrogen atom(s) without a bond (first: atom #" + IntToStr(firstUnbonded) + ") ###");

    // 9.-11.
    ctx.menu.DumpHydrogenBonds1.Enabled = mol.HBondList.Count() > 8;
    if (ctx.menu.Verbose1.Checked) ctx.log.Add("Phase 5: Done");
    const double zoom = ctx.session.EyeZdiff;
    // The range check comes before the cast, as 2e9 still fits an int but a larger or non-finite
    // value might not.
    if (std::isfinite(zoom) && std::fabs(zoom) < 2e9) SetZoomScrollBarPosition(ctx, static_cast<int>(Round(zoom)));
    ctx.Paint();
}

void SaveHydrogenBondList(ModelContext& ctx) {
    FileDialogOptions options;
    options.Title = "Save Hydrogen Bond List";
    options.FileName = "";
    options.Filter = kSaveDialog1Filter;
    options.FilterIndex = 2;
    const FileDialogResult chosen = ctx.prompts.SaveFile(options);
    // A cancelled dialog, an empty name or a refused overwrite ends here with nothing written.
    if (!chosen.Accepted || chosen.FileName.empty()) return;
    if (FileExists(chosen.FileName) && !ctx.prompts.YesNo(ExtractFileName(chosen.FileName) + " already exists. Overwrite?"))
        return;
    ctx.mol.HBondList.SaveToFile(chosen.FileName);
}

void DumpHydrogenBonds1Click(ModelContext& ctx) {
    if (ctx.mol.MaxAtmNum > 0) SaveHydrogenBondList(ctx);
}

}  // namespace vexel
