/*
 * Keeps a catalogue of named hybrid orbital sets, stored as ready-made text rows, and looks them
 * up by name and use. kEntries ties each name to its element, sizes, one header per use and a
 * table of rows. At the first successful name match, Built expands every entry into four set
 * objects, one per use, and FiveToARow rewraps rows stored wider than the two-basis layout allows.
 * FindHybridOrbitalSet then returns pointers into that one static object, so the sets are shared
 * and stay in place until the program ends. HybridOrbitalSetNames reads kEntries directly and
 * needs no expansion.
 */
#include "fmo/HybridOrbitalCatalogue.h"

#include <array>
#include <string>

namespace vexel {

namespace {

using Rows = std::vector<std::string_view>;

// sp3 carbon in STO-3G (1s, 2s, 2px, 2py, 2pz): four sp3 lobes, the first along z, then the core.
const Rows kSto3g = {
    "   1 0  -0.117784   0.542250   0.000000   0.000000   0.850773",
    "   0 1  -0.117787   0.542268   0.802106   0.000000  -0.283585",
    "   0 1  -0.117787   0.542268  -0.401053  -0.694646  -0.283585",
    "   0 1  -0.117787   0.542268  -0.401053   0.694646  -0.283585",
    "   0 1   1.003620  -0.015003   0.000000   0.000000   0.000000",
};

// sp3 sulphur in STO-3G.
const Rows kSSto3g = {
    " 1 0    0.015511   -0.044252   -0.010824    0.000000   -0.274108",
    "        0.200053    0.052845    0.000000    0.971152",
    " 0 1    0.023835   -0.071270   -0.275393    0.000000    0.011349",
    "        0.279009    0.951255    0.000000   -0.026248",
    " 0 1    1.011993   -0.102997    0.000106    0.000000    0.000078",
    "       -0.011282   -0.000647    0.000000   -0.000426",
    " 0 1   -0.244115    1.014988   -0.000878    0.000000   -0.001286",
    "       -0.037827    0.006459    0.000000    0.005868",
    " 0 1    0.000262   -0.000645    0.993418    0.000000    0.000106",
    "        0.008305    0.047356    0.000000   -0.000680",
    " 0 1    0.000000    0.000000    0.000000    0.994710    0.000000",
    "        0.000000    0.000000    0.039382    0.000000",
    " 0 1    0.000244    0.000741    0.000087    0.000000    0.993486",
    "        0.005277    0.000562    0.000000    0.047056",
    " 0 1    0.000000    0.000000    0.000000   -0.265163    0.000000",
    "        0.000000    0.000000    0.995150    0.000000",
    " 0 1    0.058766   -0.169012    0.087300    0.000000    0.056445",
    "        0.930005   -0.310918    0.000000   -0.202496",
};

// Carbon of the amide C-N cut in the four DFTB functions of "3OB-3-1".
const Rows kC3ob = {
    "   1 0 -0.669101  0.000000  0.000000  0.743171",
    "   0 1  0.669101  0.643606  0.000000  0.371586",
    "   0 1  0.669101 -0.643606  0.000000  0.371586",
};

// sp3 carbon in the four DFTB functions.
const Rows kDftbC = {
    "   1 0  0.558756  0.000000  0.000000  0.829332",
    "   0 1  0.558757  0.781901  0.000000 -0.276445",
    "   0 1  0.558756 -0.390951  0.677146 -0.276445",
    "   0 1  0.558756 -0.390951 -0.677146 -0.276445",
};

// sp3 carbon for HF-3c runs with the "3c" dispersion.
const Rows kCsp3hyb = {
    "    1 0  -0.109774    0.515059    0.000000    0.000000    0.864504",
    "    0 1  -0.109774    0.515059    0.815063    0.000000   -0.288167",
    "    0 1  -0.109774    0.515059   -0.407531   -0.705865   -0.288168",
    "    0 1  -0.109774    0.515059   -0.407531    0.705865   -0.288168",
    "    0 1   0.996474    0.015610    0.000000    0.000000    0.000000",
};

// sp3 carbon in 3-21G: the carbon rows of the Edmiston-Ruedenberg localized orbitals of methane
// (3-21G, optimised), bond orbital first, then the core and the other three C-H orbitals.
const Rows k321g = {
    "   1 0  -0.104439   0.101202   0.000000   0.000000   0.324305",
    "         0.306676   0.000000   0.000000   0.268499",
    "   0 1   0.987093   0.099358   0.000000   0.000000   0.000001",
    "        -0.072303   0.000000   0.000000  -0.000006",
    "   0 1  -0.104458   0.101228  -0.152877   0.264790  -0.108088",
    "         0.306713  -0.126558   0.219205  -0.089474",
    "   0 1   0.104458  -0.101228  -0.305753   0.000000   0.108088",
    "        -0.306713  -0.253116   0.000000   0.089474",
    "   0 1  -0.104458   0.101228  -0.152877  -0.264790  -0.108088",
    "         0.306713  -0.126558  -0.219205  -0.089474",
};

// sp3 carbon in 6-31G.
const Rows k631g = {
    "   1 0  -0.067723   0.300280   0.000000   0.000000   0.606750",
    "         0.306535   0.000000   0.000000   0.309792",
    "   0 1  -0.067730   0.300309   0.572036   0.000000  -0.202233",
    "         0.306551   0.292061   0.000000  -0.103255",
    "   0 1  -0.067730   0.300309  -0.286018  -0.495398  -0.202233",
    "         0.306551  -0.146031  -0.252932  -0.103255",
    "   0 1  -0.067730   0.300309  -0.286018   0.495398  -0.202233",
    "         0.306551  -0.146031   0.252932  -0.103255",
    "   0 1   1.011953  -0.016447   0.000000   0.000000   0.000000",
    "        -0.059374   0.000000   0.000000  -0.000000",
};

// sp3 carbon in 6-31G* (six Cartesian d functions).
const Rows k631gs = {
    "   1 0  -0.065034   0.288264   0.000000   0.000000   0.604413",
    "         0.290129   0.000000   0.000000   0.319045  -0.017106",
    "        -0.017106   0.057935   0.000000   0.000000   0.000000",
    "   0 1  -0.065041   0.288294   0.569833   0.000000  -0.201457",
    "         0.290147   0.300784   0.000000  -0.106342   0.049599",
    "        -0.017106  -0.008771   0.000000  -0.027223   0.000000",
    "   0 1  -0.065040   0.288293  -0.284917  -0.493490  -0.201456",
    "         0.290146  -0.150393  -0.260487  -0.106341  -0.000428",
    "         0.032923  -0.008771   0.033353   0.013612   0.023577",
    "   0 1  -0.065040   0.288293  -0.284917   0.493490  -0.201456",
    "         0.290146  -0.150393   0.260487  -0.106341  -0.000428",
    "         0.032923  -0.008771  -0.033353   0.013612  -0.023577",
    "   0 1   1.010938  -0.011976   0.000000   0.000000   0.000000",
    "        -0.054085   0.000000   0.000000  -0.000001  -0.003175",
    "        -0.003175  -0.003175   0.000000   0.000000   0.000000",
};

// sp3 carbon in 6-31G**.
const Rows k631gss = {
    "   1 0  -0.068254   0.305270   0.000003   0.000000   0.619132",
    "         0.287030   0.000002   0.000000   0.307201  -0.022701",
    "        -0.022701   0.042170   0.000000   0.000000   0.000000",
    "   0 1  -0.068257   0.305303   0.583705   0.000000  -0.206360",
    "         0.287057   0.289613   0.000000  -0.102393   0.034962",
    "        -0.022700  -0.015495   0.000000  -0.023534   0.000000",
    "   0 1  -0.068257   0.305306  -0.291851  -0.505502  -0.206358",
    "         0.287061  -0.144805  -0.250811  -0.102392  -0.008284",
    "         0.020546  -0.015495   0.028830   0.011767   0.020381",
    "   0 1  -0.068257   0.305306  -0.291851   0.505502  -0.206358",
    "         0.287061  -0.144805   0.250811  -0.102392  -0.008284",
    "         0.020546  -0.015495  -0.028830   0.011767  -0.020381",
    "   0 1   1.010732  -0.013164   0.000000   0.000000   0.000001",
    "        -0.052063   0.000000   0.000000   0.000000  -0.001621",
    "        -0.001621  -0.001620   0.000000   0.000000   0.000000",
};

// sp3 carbon in cc-pVDZ (six Cartesian d functions), from the same kind of run of methane.
const Rows kCcpvdz = {
    "   1 0   0.014668  -0.182944  -0.118933  -0.000000   0.000000  -0.366513  -0.000000",
    "         0.000000  -0.171351   0.011703   0.011703  -0.023407  -0.000000   0.000000",
    "        -0.000000",
    "   0 1  -1.002287  -0.004723   0.008201   0.000000   0.000000  -0.000000   0.000000",
    "         0.000000   0.000000  -0.000000  -0.000000   0.000000   0.000000   0.000000",
    "         0.000000",
    "   0 1   0.014669  -0.182971  -0.118964   0.172773  -0.299251   0.122161   0.080765",
    "        -0.139890   0.057122   0.003900  -0.011702   0.007802   0.015603  -0.006367",
    "         0.011028",
    "   0 1  -0.014669   0.182971   0.118964   0.345545  -0.000000  -0.122162   0.161531",
    "        -0.000000  -0.057122   0.019504  -0.011702  -0.007802   0.000000  -0.012734",
    "         0.000000",
    "   0 1   0.014669  -0.182971  -0.118964   0.172773   0.299251   0.122162   0.080766",
    "         0.139890   0.057122   0.003900  -0.011702   0.007802  -0.015603  -0.006367",
    "        -0.011028",
};

// sp3 carbon in MINI, the second basis of every bond of the two-basis layout.
const Rows kMini = {
    "   1 0  -0.104883   0.308874   0.000000   0.000000   0.521806",
    "   0 1  -0.104883   0.308874   0.491961   0.000000  -0.173934",
    "   0 1  -0.104883   0.308876  -0.245980  -0.426050  -0.173933",
    "   0 1  -0.104883   0.308876  -0.245980   0.426050  -0.173933",
    "   0 1   0.988209   0.063992   0.000000   0.000000   0.000000",
};

// Entries without coefficients refer to this table, because Values is a reference and must be
// bound to something. Such a set still has its sizes and headers, and HybridOrbitalSetNames
// reports it with false.
const Rows kNone = {};

// One line of the catalogue before expansion. The texts are views of string literals and Values
// refers to a table above, so an entry owns nothing and copies no coefficients.
struct Entry {
    std::string_view Name;
    char Element;
    // Built copies these to BasisFunctions, Hybrids and PerRow. Where rows are present, each
    // hybrid takes B coefficients, at most K on a line: "6-31G" has 9 at 5 per line, so two lines
    // per hybrid and 10 rows for its 5 hybrids. "cc-pVDZ" has 15 at 7 per line, so lines of 7, 7
    // and 1, and 15 rows. A change to a table has to keep these numbers in step.
    int B, H, K;
    std::string_view Low, High, AP, TwoBasis;  // header per use; empty: not a set of that use
    const Rows& Values;
};

// clang-format off
const std::array<Entry, 51> kEntries = {{
    {"STO-3G",    'C', 5, 5, 5,   " STO-3G       5   5", " STO-3G       5   5", "", " STO-3G       5   5", kSto3g},
    {"S-STO-3G",  'S', 9, 9, 5,   " S-STO-3G   9   9", " S-STO-3G   9   9", "", " S-STO-3G   9   9", kSSto3g},
    {"@c321",     'C', 9, 4, 7,   " @c321   9   4", "", "", "", kNone},
    {"3-21G",     'C', 9, 5, 5,   " 3-21G   9   5", " 3-21G        9   5", "", " 3-21G        9   5", k321g},
    {"s321",      'S', 13, 9, 7,  " s321  13  9 ", " s321  13  9 ", "", "", kNone},
    {"@c631",     'C', 9, 4, 7,   " @c631   9   4", "", "", "", kNone},
    {"6-31G",     'C', 9, 5, 5,   " 6-31G   9   5", " 6-31G    9   5", "", " 6-31G    9   5", k631g},
    {"s631",      'S', 13, 9, 7,  " s631  13   9 ", " s631  13   9 ", "", "", kNone},
    {"@c631@",    'C', 15, 4, 7,  " @c631@   15   4", "", "", "", kNone},
    {"6-31G*",    'C', 15, 5, 5,  " 6-31G*      15   5", " 6-31G*      15   5", "", " 6-31G*      15   5", k631gs},
    {"s631@",     'S', 19, 9, 7,  " s631@   19  9", "", "", "", kNone},
    {"S-6-31G*",  'S', 19, 9, 5,  "", " S-6-31G*    19   9", "", " S-6-31G*    19   9", kNone},
    {"@c6311@",   'C', 19, 4, 7,  " @c6311@     19   4", "", " @c6311@     19   4", "", kNone},
    {"6-311G*",   'C', 19, 5, 5,  " 6-311G*     19   5", " 6-311G*     19   5", " 6-311G*     19   5", " 6-311G*     19   5", kNone},
    {"s6311@",    'S', 27, 9, 7,  " s6311@   27  9", "", " s6311@   27  9", "", kNone},
    {"S-6-311G*", 'S', 27, 9, 5,  "", " S-6-311G*   27   9", "", " S-6-311G*   27   9", kNone},
    {"@c631@@",   'C', 15, 4, 7,  " @c631@@     15   4", "", "", "", kNone},
    {"6-31G**",   'C', 15, 5, 5,  " 6-31G**     15   5", " 6-31G**     15   5", "", " 6-31G**     15   5", k631gss},
    {"s631@@",    'S', 19, 9, 7,  " s631@@     19   9", "", "", "", kNone},
    {"@c6311G@@", 'C', 19, 4, 7,  " @c6311G@@    19   4", "", "", "", kNone},
    {"@c6311@@",  'C', 19, 4, 7,  "", "", " @c6311@@ 19 4", "", kNone},
    {"6-311G**",  'C', 19, 5, 5,  " 6-311G**    19   5", " 6-311G**    19   5", " 6-311G** 19 5", " 6-311G**    19   5", kNone},
    {"s6311@@",   'S', 27, 9, 7,  " s6311@@     27   9", "", " s6311@@ 27 9", "", kNone},
    {"@631++@@",  'C', 19, 4, 7,  "", "", " @631++@@ 19 4", "", kNone},
    {"6-31++G**", 'C', 19, 5, 5,  "", "", " 6-31++G** 19 5", "", kNone},
    {"s631++@@",  'S', 23, 9, 7,  "", "", " s631++@@     23   9", "", kNone},
    {"@311++@@",  'C', 23, 4, 7,  "", "", " @311++@@    23   4", "", kNone},
    {"6311++**",  'C', 23, 5, 7,  "", "", " 6311++**   23   5", "", kNone},
    {"s311++@@",  'S', 31, 9, 7,  "", "", " s311++@@   31   9", "", kNone},
    {"@cccd",     'C', 15, 4, 7,  " @cccd 15 4", "", "", "", kNone},
    {"cc-pVDZ",   'C', 15, 5, 7,  " cc-pVDZ 15 5", " cc-pVDZ 15 5", "", " CC-PVDZ 15 5", kCcpvdz},
    {"sccd",      'S', 25, 9, 7,  " sccd   25   9", "", "", "", kNone},
    {"@caccd",    'C', 25, 4, 7,  "", "", " @caccd 25 4", "", kNone},
    {"auccpVDZ",  'C', 25, 5, 7,  "", "", " auccpVDZ 25 5", "", kNone},
    {"saccd",     'S', 35, 9, 7,  "", "", " saccd 35 9", "", kNone},
    {"@ccct",     'C', 35, 4, 7,  " @ccct 35 4", "", " @ccct  35  4", "", kNone},
    {"cc-pVTZ",   'C', 35, 5, 7,  " cc-pVTZ 35 5", "", " cc-pVTZ  35  5", "", kNone},
    {"scct",      'S', 45, 9, 7,  " scct   45   9", "", " scct  45  9", "", kNone},
    {"@cacct",    'C', 55, 4, 7,  "", "", " @cacct  55  4", "", kNone},
    {"auccpVTZ",  'C', 55, 5, 7,  "", "", " auccpVTZ  55  5", "", kNone},
    {"sacct",     'S', 65, 9, 7,  "", "", " sacct  65  9", "", kNone},
    {"@chf-3c",   'C', 5, 4, 5,   " @chf-3c      5   4", "", "", "", kNone},
    {"CSP3HYB",   'C', 5, 5, 5,   " CSP3HYB      5   5", "", "", " CSP3HYB      5   5", kCsp3hyb},
    {"shf-3c",    'S', 15, 9, 7,  " shf-3c   15   9", "", "", "", kNone},
    {"@c3ob",     'C', 4, 3, 4,   " @c3ob 4 3", "", "", "", kC3ob},
    {"DFTB-C",    'C', 4, 4, 4,   " DFTB-C 4 4", "", "", " DFTB-C 4 4", kDftbC},
    {"s3ob",      'S', 9, 4, 7,   " s3ob      9   4", "", "", "", kNone},
    {"S-3-21G",   'S', 13, 9, 5,  "", "", "", " S-3-21G  13  9 ", kNone},
    {"S-6-31G",   'S', 13, 9, 5,  "", "", "", " S-6-31G  13   9 ", kNone},
    {"MINI",      'C', 5, 5, 5,   "", "", "", " MINI         5   5", kMini},
    {"S-MINI",    'S', 9, 9, 5,   "", "", "", " S-MINI     9   9", kNone},
}};
// clang-format on

// The rows of a set with at most five coefficients on a text line (the two-basis layout): each
// hybrid keeps its flags and its coefficients as stored, in 11-character fields.
std::vector<std::string> FiveToARow(const Rows& rows) {
    std::vector<std::string> out;
    // Coefficients of the hybrid being read, gathered across its stored lines. They stay text
    // throughout, so no digit or sign (such as "-0.000000") changes by conversion.
    std::vector<std::string> values;
    std::string flags;
    // Writes out the hybrid gathered so far in lines of five. The 15 coefficients of a "cc-pVDZ"
    // hybrid make three lines, starting at k = 0, 5 and 10.
    auto flush = [&] {
        for (size_t k = 0; k < values.size(); k += 5) {
            // Three blanks and a flag pair such as "1 0" fill six characters, the same width as
            // the blank start of a continuation line, so the columns line up.
            std::string line = k == 0 ? "   " + flags : std::string(6, ' ');
            // Each value is padded on the left to 11 characters: "0.014668" gets three blanks and
            // "-0.182944" gets two. A value of 11 characters or more still gets one blank, since
            // the subtraction would otherwise wrap below zero and neighbours would run together.
            for (size_t v = k; v < values.size() && v < k + 5; ++v)
                line += std::string(values[v].size() < 11 ? 11 - values[v].size() : 1, ' ') + values[v];
            out.push_back(std::move(line));
        }
        // Emptied so that the next hybrid does not repeat these coefficients. The flags need no
        // reset, as the caller overwrites them.
        values.clear();
    };
    for (std::string_view row : rows) {
        std::vector<std::string> fields;
        size_t at = 0;
        // Splits the row at blanks; runs of several blanks count as one separator, so the
        // differing column widths of the tables do not matter.
        while (at < row.size()) {
            while (at < row.size() && row[at] == ' ') ++at;
            // No further blank means that the field reaches the end of the row. The test on the
            // next line keeps trailing blanks from adding an empty field.
            const size_t end = row.find(' ', at);
            if (at < row.size()) fields.emplace_back(row.substr(at, end == std::string_view::npos ? row.size() - at : end - at));
            at = end == std::string_view::npos ? row.size() : end;
        }
        // A hybrid starts with its flag pair "1 0" or "0 1" (integers, no decimal point).
        const bool start = fields.size() >= 2 && fields[0].find('.') == std::string::npos &&
                           fields[1].find('.') == std::string::npos;
        // On a starting row the two flags are skipped as coefficients; on a continuation row
        // reading begins at field 0. The third line of a "cc-pVDZ" hybrid holds a single value, so
        // it fails the size test for a start and counts as a continuation.
        size_t first = 0;
        if (start) {
            // A new flag pair ends the hybrid before it, which must be written before its flags
            // are replaced. At the first row flags is still empty and there is nothing to write.
            if (!flags.empty()) flush();
            flags = fields[0] + " " + fields[1];
            first = 2;
        }
        for (size_t f = first; f < fields.size(); ++f) values.push_back(fields[f]);
    }
    // No further flag pair follows the last hybrid, so it is written here. An empty table leaves
    // flags empty and gives an empty result.
    if (!flags.empty()) flush();
    return out;
}

// One set object per entry and use, built once.
struct Built {
    // Indexed by position in kEntries, then by use. The constructor loops over kEntries.size(), so
    // the 51 here, in fiveToARow and in kEntries must change together when an entry is added.
    std::array<std::array<HybridOrbitalSet, 4>, 51> sets;
    // Owns the rewrapped text that the two-basis sets refer to. It has to live as long as those
    // sets and stay unchanged after construction, or their rows would point at freed text.
    std::array<std::vector<std::string>, 51> fiveToARow;  // the TwoBasis rows of sets stored wider
    Built() {
        for (size_t i = 0; i < kEntries.size(); ++i) {
            const Entry& e = kEntries[i];
            // The order must match the numeric values of HybridUse, because FindHybridOrbitalSet
            // casts the use straight to this index. The wording can differ by use: "cc-pVDZ" has "
            // cc-pVDZ 15 5" first and " CC-PVDZ 15 5" last.
            const std::string_view headers[4] = {e.Low, e.High, e.AP, e.TwoBasis};
            // Rewrapping is needed only for sets that have a two-basis header and more than five
            // values per line. In the table that is "cc-pVDZ"; "DFTB-C", with four per line, is
            // used as stored.
            if (e.K > 5 && !e.TwoBasis.empty()) fiveToARow[i] = FiveToARow(e.Values);
            for (int u = 0; u < 4; ++u) {
                HybridOrbitalSet& s = sets[i][static_cast<size_t>(u)];
                s.Name = e.Name;
                s.Element = e.Element;
                s.BasisFunctions = e.B;
                s.Hybrids = e.H;
                s.PerRow = e.K;
                s.Header = headers[u];
                // Copies the views, not the text behind them, which lies in string literals and
                // lasts for the whole run.
                s.Rows = e.Values;
                // Index 3 is the two-basis use. An entry with K above 5 but no such header, like
                // "@c321", gets empty rows here; its empty header keeps FindHybridOrbitalSet from
                // returning that set.
                if (u == 3 && e.K > 5) {
                    s.PerRow = 5;
                    s.Rows.assign(fiveToARow[i].begin(), fiveToARow[i].end());
                }
            }
        }
    }
};

const Built& Sets() {
    // Constructed at the first call and never copied or moved afterwards, so pointers to its sets
    // and the views into fiveToARow stay valid.
    static const Built built;
    return built;
}

}  // namespace

// Returns a set owned by the catalogue, which the caller must not delete, or null when the name is
// unknown or has no header for this use. "MINI", for example, is found for the two-basis use and
// gives null for the other three.
const HybridOrbitalSet* FindHybridOrbitalSet(std::string_view name, HybridUse use) {
    for (size_t i = 0; i < kEntries.size(); ++i) {
        // The comparison is exact, including case and punctuation: "CC-PVDZ" is a header text, not
        // a name, and finds nothing. The first entry with the name decides the result.
        if (kEntries[i].Name != name) continue;
        const HybridOrbitalSet& s = Sets().sets[i][static_cast<size_t>(use)];
        // An empty header, not an empty row table, marks a use the entry lacks. A returned set can
        // therefore have no rows, as "6-311G*" does, and callers that print coefficients have to
        // check for that.
        return s.Header.empty() ? nullptr : &s;
    }
    return nullptr;
}

// Names come in table order, whatever uses they have. The flag tells whether coefficients are
// stored: true for "MINI", false for "S-MINI".
std::vector<HybridSetName> HybridOrbitalSetNames() {
    std::vector<HybridSetName> names;
    names.reserve(kEntries.size());
    for (const Entry& e : kEntries) names.push_back({e.Name, !e.Values.empty()});
    return names;
}

}  // namespace vexel
