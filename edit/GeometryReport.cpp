/*
 * Pairs the atoms of the two molecules held in one model, measures bond lengths, bond angles and
 * dihedral angles on both, and writes the values with their differences as a text report.
 * DumpDiff1Click and DumpDiff2Click choose the pairing method through a flag in the shared
 * GeometryState, then DumpGeometryDifferences has MakeGeometryReport build the lines before a file
 * name is asked for. The pairing must come first, since the chains are walked along the first
 * molecule's bonds and carried over to the second through each atom's partner. A separate path,
 * DumpClick, writes the neighbour table as plain rows of numbers. Atom indices are 0-based inside
 * and gain 1 wherever they are shown.
 */
#include "edit/GeometryReport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "edit/EditGeometry.h"
#include "edit/ExactCoordinates.h"
#include "model/CoordinateFileSteps.h"
#include "model/SaveDialogFilter.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

// ---- Pairing by proximity ----

namespace {

// The bound keeps cell numbers inside what CellKey can bias to a positive value. Atoms beyond it
// share the border cell, which loses no pair because the distance is still measured.
constexpr double kCellLimit = 1000000.0;

// The value must not be NaN: std::clamp would pass it through, and converting NaN to an integer is
// undefined. ProximityPairs therefore filters with Finite first. An infinite quotient from a tiny
// cell is caught by the clamp.
int64_t CellOf(double v, double cell) {
    return static_cast<int64_t>(std::clamp(std::floor(v / cell), -kCellLimit, kCellLimit));
}

uint64_t CellKey(int64_t x, int64_t y, int64_t z) {
    // The bias makes each shifted number positive: the lowest cell asked for is -1000000 - 1, and
    // -1000001 + 2097152 = 1097151. A key need not belong to one cell alone, because
    // ProximityPairs measures every candidate's distance and drops repeated atoms. Anyone using
    // these keys without those two steps would need a stricter packing.
    constexpr int64_t bias = 1 << 21;
    return (static_cast<uint64_t>(x + bias) << 42) | (static_cast<uint64_t>(y + bias) << 21) |
           static_cast<uint64_t>(z + bias);
}

bool Finite(const Molecule& mol, size_t i) {
    return std::isfinite(mol.AtomX[i]) && std::isfinite(mol.AtomY[i]) && std::isfinite(mol.AtomZ[i]);
}

double Distance(const Molecule& mol, size_t i, size_t j) {
    const double dx = mol.AtomX[j] - mol.AtomX[i], dy = mol.AtomY[j] - mol.AtomY[i], dz = mol.AtomZ[j] - mol.AtomZ[i];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Serves as the reference for ProximityPairs, so both must agree in order, in the strict
// comparison and in where they stop. Atoms with NaN or infinite coordinates drop out by themselves
// here, since their distance never compares as smaller.
AtomPairList ProximityPairsByPairLoop(const Molecule& mol, int32_t firstCount, double criterion, size_t limit) {
    AtomPairList pairs;
    const size_t n = ModelAtomCount(mol);
    // A negative count becomes 0 and one above n becomes n; either way one side is empty and no
    // pair results.
    const size_t first = std::min(static_cast<size_t>(std::max(firstCount, 0)), n);
    for (size_t i = 0; i < first; ++i)
        for (size_t j = first; j < n; ++j)
            if (Distance(mol, i, j) < criterion) {
                pairs.emplace_back(static_cast<int32_t>(i), static_cast<int32_t>(j));
                // Stopping happens after the pair is added, so limit + 1 pairs come back. That
                // extra pair is how the caller tells "too many" from "exactly the limit".
                if (pairs.size() > limit) return pairs;
            }
    return pairs;
}

AtomPairList ProximityPairs(const Molecule& mol, int32_t firstCount, double criterion, size_t limit) {
    AtomPairList pairs;
    const size_t n = ModelAtomCount(mol);
    const size_t first = std::min(static_cast<size_t>(std::max(firstCount, 0)), n);
    // The negated test also catches a NaN criterion. Zero must not get further, because CellOf
    // divides by the criterion.
    if (!(criterion > 0) || first == n) return pairs;
    // The second molecule's atoms by cell, each cell's list ascending.
    std::unordered_map<uint64_t, std::vector<int32_t>> cells;
    cells.reserve(n - first);
    for (size_t j = first; j < n; ++j)
        if (Finite(mol, j))
            cells[CellKey(CellOf(mol.AtomX[j], criterion), CellOf(mol.AtomY[j], criterion),
                          CellOf(mol.AtomZ[j], criterion))]
                .push_back(static_cast<int32_t>(j));
    std::vector<int32_t> found;
    for (size_t i = 0; i < first; ++i) {
        if (!Finite(mol, i)) continue;
        const int64_t cx = CellOf(mol.AtomX[i], criterion), cy = CellOf(mol.AtomY[i], criterion),
                      cz = CellOf(mol.AtomZ[i], criterion);
        found.clear();
        // Cells are as wide as the criterion, so two atoms closer than that differ by at most 1 in
        // cell number on each axis, and these 27 cells hold all candidates. With criterion 0.5, x
        // = 0.9 lies in cell 1 and x = 1.3 in cell 2, so the neighbour is met at dx = 1.
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = cells.find(CellKey(cx + dx, cy + dy, cz + dz));
                    if (it == cells.end()) continue;
                    for (int32_t j : it->second)
                        if (Distance(mol, i, static_cast<size_t>(j)) < criterion) found.push_back(j);
                }
        // Clamped cells of far atoms may be visited twice.
        std::sort(found.begin(), found.end());
        // std::unique removes only adjacent repeats, so it depends on the sort above. The sort
        // also gives the ascending order of the pair loop, which decides which pairs survive when
        // the limit cuts the list.
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (int32_t j : found) {
            pairs.emplace_back(static_cast<int32_t>(i), j);
            if (pairs.size() > limit) return pairs;
        }
    }
    return pairs;
}

// ---- The report ----

namespace {

// The values 0, 1 and 2 index the sections array in MakeGeometryReport and set the order of the
// report; its loops cast integers back to this type.
enum class Section { Bond, Angle, Dihedral };

// Second is measured on the partners of Atoms, which are not stored. Difference is First minus
// Second, brought back into -180..180 for angles.
struct Row {
    std::vector<int32_t> Atoms;  // 0-based, of the first molecule
    double First = 0, Second = 0, Difference = 0;
};

// Values are kept as text of fifteen significant digits and read back, so two values that
// agree to fifteen digits count as equal.
double AsKept(double v) { return StrToFloat(FloatToStr(v)); }

Vec3 At(const Molecule& mol, int32_t i) {
    const size_t k = static_cast<size_t>(i);
    return {mol.AtomX[k], mol.AtomY[k], mol.AtomZ[k]};
}

// The angle at b, in degrees. There is no value when a or c coincides with b, as the direction is
// then undefined and the division would be by zero.
std::optional<double> BondAngle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 u = a - b, v = c - b;
    const double lu = Length(u), lv = Length(v);
    if (lu == 0 || lv == 0) return std::nullopt;
    return Degrees(ArcCosClamped(Dot(u, v) / (lu * lv)));
}

// The angle between the normals of the planes a-b-c and b-c-d, with a sign added. There is no
// value when three successive atoms lie on a line or coincide, since a normal then has zero
// length.
std::optional<double> Dihedral(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    const Vec3 e = Cross(a - b, c - b), f = Cross(b - c, d - c);
    const double le = Length(e), lf = Length(f);
    if (le == 0 || lf == 0) return std::nullopt;
    double phi = Degrees(ArcCosClamped(Dot(e, f) / (le * lf)));
    // The arc cosine gives only 0 to 180, so the side is taken from this triple product. With a =
    // (1,0,0), b = (0,0,0), c = (0,0,1), an atom d at (0,1,1) gives +90 and one at (0,-1,1) gives
    // -90.
    if (Dot(Cross(a - b, d - c), c - b) < 0) phi = -phi;
    return phi;
}

// The atoms vector must hold two, three or four indices to match the section. A bond has a value
// even at length zero; the other two can come back empty.
std::optional<double> Measure(const Molecule& mol, Section section, const std::vector<int32_t>& atoms) {
    switch (section) {
        case Section::Bond: return Length(At(mol, atoms[1]) - At(mol, atoms[0]));
        case Section::Angle: return BondAngle(At(mol, atoms[0]), At(mol, atoms[1]), At(mol, atoms[2]));
        case Section::Dihedral:
            return Dihedral(At(mol, atoms[0]), At(mol, atoms[1]), At(mol, atoms[2]), At(mol, atoms[3]));
    }
    return std::nullopt;
}

// The bonded chains of the first molecule from each atom in pair order, neighbours in slot
// order: every bond, angle and dihedral once from each end.
std::vector<std::vector<int32_t>> Chains(const std::vector<std::vector<int32_t>>& neighbours,
                                         const AtomPairList& pairs, Section section) {
    std::vector<std::vector<int32_t>> chains;
    for (const auto& [a, q] : pairs) {
        (void)q;
        for (int32_t b : neighbours[static_cast<size_t>(a)]) {
            if (section == Section::Bond) {
                chains.push_back({a, b});
                continue;
            }
            for (int32_t c : neighbours[static_cast<size_t>(b)]) {
                // Stepping straight back to a is no angle. The later test on d also excludes a, so
                // a three-membered ring gives no dihedral that ends where it began.
                if (c == a) continue;
                if (section == Section::Angle) {
                    chains.push_back({a, b, c});
                    continue;
                }
                for (int32_t d : neighbours[static_cast<size_t>(c)])
                    if (d != b && d != a) chains.push_back({a, b, c, d});
            }
        }
    }
    return chains;
}

// Keeps the end of a long path, where the file name is. A name of 70 bytes loses its first 5 and
// is shown as 68 with the dots.
std::string Shown(const std::string& name) {
    return name.size() > 65 ? "..." + name.substr(name.size() - 65) : name;
}

struct SectionTexts {
    std::vector<std::string> TwoHeader, OneHeader;
    // In the two-molecule layout the dashes are as wide as a line from RowLine: 7 + 5 + 7 + 3 x 15
    // = 64 for bonds, 31 + 45 = 76 for angles, 43 + 15 + 18 + 15 = 91 for dihedrals. A changed
    // column format there needs these counts and the headers changed too.
    size_t TwoDashes, OneDashes;
    const char* Noun;  // "bond length", "bond angle", "dihedral angle"
};

SectionTexts Texts(Section section) {
    switch (section) {
        case Section::Bond:
            return {{" Atom 1  -   Atom 2      Bond Length    Bond Length   Difference",
                     "of the 1st molecule      of the 1st     of the 2nd"},
                    {" Atom 1  -   Atom 2      Bond Length"},
                    64,
                    36,
                    "bond length"};
        case Section::Angle:
            return {{" Atom 1  -   Atom 2  -   Atom 3     Bond Angle     Bond Angle     Difference",
                     "of the 1st molecule                 of the 1st     of the 2nd"},
                    {" Atom 1  -   Atom 2  -   Atom 3     Bond Angle"},
                    76,
                    46,
                    "bond angle"};
        case Section::Dihedral:
            return {{" Atom 1  -   Atom 2  -   Atom 3  -   Atom 4    Dihedral Angle   Dihedral Angle   Difference",
                     "of the 1st molecule                            of the 1st       of the 2nd"},
                    {" Atom 1  -   Atom 2  -   Atom 3  -   Atom 4    Dihedral Angle"},
                    91,
                    61,
                    "dihedral angle"};
    }
    return {};
}

// Symbols and numbers come from the first molecule even for the second molecule's value, as the
// report's heading promises.
std::string RowLine(const Molecule& mol, const Row& row, Section section, bool two) {
    std::string line;
    for (size_t k = 0; k < row.Atoms.size(); ++k) {
        if (k > 0) line += "  -  ";
        line += Format("%2s%5d", mol.AtomSymbol[static_cast<size_t>(row.Atoms[k])], row.Atoms[k] + 1);
    }
    line += Format("%15.6f", row.First);
    if (!two) return line;
    line += Format(section == Section::Dihedral ? "%18.6f" : "%15.6f", row.Second);
    line += Format("%15.6f", row.Difference);
    return line;
}

void WriteSection(const Molecule& mol, Section section, const std::vector<Row>& rows, bool two, TStringList& out) {
    const SectionTexts t = Texts(section);
    // The bond section needs no spacing of its own because the heading already ends with a blank
    // line.
    if (section != Section::Bond) {
        out.Add("   ");
        out.Add("   ");
    }
    for (const std::string& h : two ? t.TwoHeader : t.OneHeader) out.Add(h);
    const std::string dashes(two ? t.TwoDashes : t.OneDashes, '-');
    out.Add(dashes);
    for (const Row& row : rows) out.Add(RowLine(mol, row, section, two));
    out.Add(dashes);
    if (!two) return;
    // The first of equal largest differences wins.
    double largest = 0;
    const Row* where = nullptr;
    for (const Row& row : rows)
        if (std::fabs(row.Difference) > largest) {
            largest = std::fabs(row.Difference);
            where = &row;
        }
    if (!where) {
        out.Add(rows.empty() ? std::string("    No ") + t.Noun + " to be compared."
                             : std::string("    There is no difference in ") + t.Noun + ".");
    } else {
        std::string atoms;
        for (size_t k = 0; k < where->Atoms.size(); ++k) {
            if (k > 0) atoms += "-";
            atoms += mol.AtomSymbol[static_cast<size_t>(where->Atoms[k])] + IntToStr(where->Atoms[k] + 1);
        }
        // Chosen by size but printed with its sign: of 0.3 and -0.5, the line shows -0.5. A
        // difference below the printed digits still counts, so the value may read 0.000000.
        out.Add(std::string("The largest difference in ") + t.Noun + " : " + atoms + "    " +
                Format("%10.6f", where->Difference));
    }
    out.Add(dashes);
}

// Method 1: refused, with its message, unless every first-molecule atom has exactly one partner
// and no two share one (a pairing that is not one to one would set values of different atoms
// side by side).
bool PairByProximity(GeometryContext& ctx, int32_t n1, AtomPairList& pairs) {
    // The limit n1 means at most n1 + 1 pairs are collected, enough to recognise a surplus without
    // listing a huge overlap.
    pairs = ProximityPairs(ctx.mol, n1, ctx.settings.ApproximityCriteria4DumpDiff, static_cast<size_t>(n1));
    if (pairs.size() > static_cast<size_t>(n1)) {
        ctx.prompts.Message("Warning: The number of atom pairs to be compared > MaxAtmNum");
        return false;
    }
    if (pairs.size() < static_cast<size_t>(n1)) {
        ctx.prompts.Message("Warning : \r\nThe number of atom pairs within ApproximityCriteria4DumpDiff\r\n"
                            "is smaller than MaxAtmNum of the first molecule.");
        return false;
    }
    // A matching count alone proves nothing. With n1 = 3, the pairs 0-3, 0-4 and 1-5 number three,
    // yet atom 0 appears twice and atom 2 not at all. Once no atom repeats on either side, n1
    // pairs must cover every atom of the first molecule.
    std::vector<char> firstSeen(static_cast<size_t>(n1), 0);
    std::unordered_map<int32_t, int32_t> secondSeen;
    for (const auto& [p, q] : pairs) {
        const auto [it, added] = secondSeen.emplace(q, p);
        if (firstSeen[static_cast<size_t>(p)] || !added) {
            // Names the atom that is repeated: p itself when it already had a partner, otherwise
            // the earlier atom that took q. For pairs 0-3 and 1-3 the message names atom #1 and
            // partner #4.
            const int32_t a = firstSeen[static_cast<size_t>(p)] ? p : it->second;
            ctx.prompts.Message("Warning : \r\nThe atom pairs within ApproximityCriteria4DumpDiff are not one to one\r\n"
                                "(atom #" + IntToStr(a + 1) + " of the first molecule or its partner #" +
                                IntToStr(q + 1) + " is paired twice).\r\n"
                                "Superimpose two molecules as closely as possible, before dump.");
            return false;
        }
        firstSeen[static_cast<size_t>(p)] = 1;
    }
    return true;
}

}  // namespace

// Refusals at the first checks are silent, those of the pairing show a message, and a failed
// section adds a log line. On every refusal the caller's lines are left as they were.
bool MakeGeometryReport(GeometryContext& ctx, TStringList& lines) {
    const Molecule& mol = ctx.mol;
    const GeometryState& g = ctx.geometry;
    const size_t n = ModelAtomCount(mol);
    const int32_t n1 = mol.FirstMaxAtmNum;
    // A report compares two molecules; without a second one there is nothing to pair.
    if (n1 <= 0 || static_cast<size_t>(n1) >= n || n != static_cast<size_t>(mol.MaxAtmNum)) return false;

    // 1
    AtomPairList pairs;
    if (g.DumpDiffByConnectivity) {
        if (n != 2 * static_cast<size_t>(n1)) return false;
        // Pairs by position, so the two molecules must have equal atom counts and the same atom
        // order: with n1 = 3 the pairs are 0-3, 1-4 and 2-5.
        for (int32_t i = 0; i < n1; ++i) pairs.emplace_back(i, n1 + i);
    } else if (!PairByProximity(ctx, n1, pairs)) {
        return false;
    }
    // Indexed by first-molecule atom; -1 marks no partner, which is also what the second
    // molecule's own entries hold.
    std::vector<int32_t> partner(n, -1);
    for (const auto& [p, q] : pairs) partner[static_cast<size_t>(p)] = q;

    // 2: the first molecule's neighbours in slot order, each one that is the first atom of a
    // pair; the second molecule's are their partners.
    const std::vector<int> column = ConRecColumnOfSerial(mol);
    std::vector<std::vector<int32_t>> neighbours(n);
    for (const auto& [p, q] : pairs) {
        (void)q;
        const int32_t serial = p + 1;
        const int c = static_cast<size_t>(serial) < column.size() ? column[static_cast<size_t>(serial)] : -1;
        // The partners are 1-based serials. The upper bound drops bonds that lead into the second
        // molecule, so no chain crosses over and each atom in a chain has a partner to be mapped
        // to.
        for (int s : ConRecPartners(mol, c))
            if (s >= 1 && s <= n1 && partner[static_cast<size_t>(s - 1)] >= 0)
                neighbours[static_cast<size_t>(p)].push_back(s - 1);
    }

    // 3 to 6
    const bool two = !g.OneFileGeomInfo;
    bool accepted = true;
    std::vector<Row> sections[3];
    for (int s = 0; s < 3; ++s) {
        const Section section = static_cast<Section>(s);
        // Set when a chain has a value in the first molecule but none in the second, for example
        // three partners in a line where a dihedral is needed. One such chain refuses the whole
        // report, not just its row.
        bool secondShort = false;
        for (const std::vector<int32_t>& chain : Chains(neighbours, pairs, section)) {
            const std::optional<double> first = Measure(mol, section, chain);
            if (!first) continue;  // no value in the first molecule: the row is not listed
            std::vector<int32_t> mapped;
            for (int32_t a : chain) mapped.push_back(partner[static_cast<size_t>(a)]);
            const std::optional<double> second = Measure(mol, section, mapped);
            if (!second) {
                secondShort = true;
                continue;
            }
            Row row{chain, AsKept(*first), AsKept(*second), 0};
            // Subtracting the kept values rather than the raw ones makes values that agree to
            // fifteen digits differ by exactly 0, which WriteSection relies on to report no
            // difference.
            row.Difference = row.First - row.Second;
            // Dihedrals on either side of the 180 degree seam are close although their numbers are
            // not: 170 and -175 differ by 345, which becomes -15. Including 360 lets 180 against
            // -180 come out as 0. Bond angles lie within 0 to 180, so they are not altered.
            if (section != Section::Bond && std::fabs(row.Difference) > 180 && std::fabs(row.Difference) <= 360)
                row.Difference += row.Difference > 0 ? -360 : 360;
            sections[s].push_back(std::move(row));
        }
        if (secondShort) {
            accepted = false;
            if (section == Section::Bond)
                ctx.prompts.Message("Warning: \r\nIf the two molecules are different,\r\n"
                                    "the smaller one should be the 1st molecule.\r\n"
                                    "If the two molecules are same,\r\nsuperimpose them as closely as possible.");
        }
    }
    if (!accepted) {
        ctx.log.Add("### Geometry Comparison : Failed");
        return false;
    }

    // 7
    lines.Clear();
    const std::string first = Shown(ctx.session.FirstFileName), second = Shown(ctx.session.SecondFileName);
    if (two) {
        lines.Add("*********** Geometrical Differences of the 1st and 2nd Molecule ***********");
        lines.Add("   ");
        lines.Add(g.DumpDiffByConnectivity ? "Method2 : Corresponding atoms are determined by the connectivity."
                                           : "Method1 : Corresponding atoms are determined by the approximity ");
        lines.Add("   ");
        lines.Add("Note that atom numbering systems may be different between two molecules.");
        lines.Add("In all case, atom numbering system of the 1st molecule is used in the list.");
        lines.Add("   ");
        lines.Add(std::string(75, '*'));
        lines.Add("1st molecule: " + first);
        lines.Add("2nd molecule: " + second);
        lines.Add("   ");
    } else {
        lines.Add("*********** Geometrical Information Dump ***********");
        lines.Add("   ");
        if (!g.DumpDiffByConnectivity) {
            lines.Add("Method1 : Corresponding atoms are determined by the approximity ");
            lines.Add("   ");
        }
        lines.Add("Molecule: " + first);
        lines.Add("   ");
    }
    for (int s = 0; s < 3; ++s) WriteSection(mol, static_cast<Section>(s), sections[s], two, lines);
    return true;
}

namespace {

// Compares in upper case, so "a.pdb" and "a.Ent" are both recognised.
bool IsPdbName(const std::string& name) { return UpperCase(ExtractFileExt(name)) == ".PDB" || UpperCase(ExtractFileExt(name)) == ".ENT"; }

// The text file chosen in the save dialog: a name without an extension gets ".txt"; "" after
// Cancel. A structure file is never replaced by a report.
std::string AskTextFile(GeometryContext& ctx, FileDialogOptions options) {
    options.Filter = kSaveDialog1Filter;
    options.FilterIndex = 2;
    options.DefaultExt = "txt";
    const FileDialogResult chosen = ctx.prompts.SaveFile(options);
    if (!chosen.Accepted || chosen.FileName.empty()) return "";
    std::string name = chosen.FileName;
    // Added before the structure file test and before the name is returned, so callers check and
    // write the same final name.
    if (ExtractFileExt(name).empty()) name += ".txt";
    if (IsPdbName(name)) {
        ctx.prompts.Message(ExtractFileName(name) + " is a structure file; the text is not written over it.");
        return "";
    }
    return name;
}

// Drops folder and extension, so a model file "mol.pdb" leads to the suggestions "mol_geom" and
// "mol_ConRec".
std::string BaseName(const std::string& path) { return ChangeFileExt(ExtractFileName(path), ""); }

}  // namespace

void DumpGeometryDifferences(GeometryContext& ctx) {
    TStringList lines;
    // The report is built before the dialog opens, so the user is not asked for a file when there
    // is nothing to save.
    if (!MakeGeometryReport(ctx, lines)) return;
    // 8
    FileDialogOptions options;
    options.InitialDir = ExtractFileDir(ctx.mol.CurrentFileName);
    options.FileName = BaseName(ctx.mol.CurrentFileName) + "_geom";
    options.Title = "Save Geometrical Differences As Text File";
    const std::string name = AskTextFile(ctx, options);
    if (name.empty()) return;
    // Tests the completed name: typing "a" may mean an existing "a.txt".
    if (FileExists(name) && !ctx.prompts.YesNo(ExtractFileName(name) + " already exists. Overwrite?")) return;
    lines.SaveToFile(name, LineBreak::CRLF);
}

void DumpDiff1Click(GeometryContext& ctx) {
    if (ctx.mol.MaxAtmNum <= 0) return;
    // The flag must be set before the report is built, since it selects the pairing and the
    // heading. It stays set in the shared state afterwards.
    ctx.geometry.DumpDiffByConnectivity = false;
    DumpGeometryDifferences(ctx);
}

void DumpDiff2Click(GeometryContext& ctx) {
    if (ctx.mol.MaxAtmNum <= 0) return;
    ctx.geometry.DumpDiffByConnectivity = true;
    DumpGeometryDifferences(ctx);
}

// Lists the atoms of both molecules, with no cut at the first one's count. An atom without a
// column, or a table of fewer than nine rows, still gets its line: its serial followed by eight
// zeros.
TStringList ConnectivityDumpLines(const Molecule& mol) {
    TStringList lines;
    const size_t n = ModelAtomCount(mol);
    const std::vector<int> column = ConRecColumnOfSerial(mol);
    for (size_t i = 0; i < n; ++i) {
        const int32_t serial = static_cast<int32_t>(i) + 1;
        int32_t rows[9] = {serial, 0, 0, 0, 0, 0, 0, 0, 0};
        // An atom's column need not equal its serial, so it is looked up; -1 stands for a serial
        // beyond the lookup table.
        const int c = static_cast<size_t>(serial) < column.size() ? column[static_cast<size_t>(serial)] : -1;
        // The table is indexed by row first and column second, with rows 1 to 8 as the neighbour
        // slots. Each row's length is tested separately, so a short row leaves its slot at 0.
        if (c >= 0 && mol.ConRec.size() >= 9)
            for (size_t r = 1; r < 9; ++r)
                if (static_cast<size_t>(c) < mol.ConRec[r].size()) rows[r] = mol.ConRec[r][static_cast<size_t>(c)];
        lines.Add(Format("%5d %5d %5d %5d %5d %5d %5d %5d %5d", rows[0], rows[1], rows[2], rows[3], rows[4], rows[5],
                         rows[6], rows[7], rows[8]));
    }
    return lines;
}

// Needs no second molecule and no pairing. The lines are made only once a name is accepted.
void DumpClick(GeometryContext& ctx) {
    FileDialogOptions options;
    options.FileName = BaseName(ctx.mol.CurrentFileName) + "_ConRec";
    const std::string name = AskTextFile(ctx, options);
    if (name.empty()) return;
    ConnectivityDumpLines(ctx.mol).SaveToFile(name, LineBreak::CRLF);
}

}  // namespace vexel
