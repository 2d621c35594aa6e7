/*
 * Holds the side-chain points of twenty residues in one flat table and answers which rows belong
 * to a residue, whether an atom name is a hydrogen's and which residues can be chosen. A lookup
 * scans for a block of adjacent rows and returns a view of it without copying. Heavy atoms stand
 * before hydrogens within a block, and the view keeps that order. A row's gate is only passed on:
 * nothing here drops a gated row, so the reader of the view must decide. All data is constant, so
 * the calls share no changing state and need no order.
 */
#include "biopolymer/SideChainTemplates.h"

#include <array>
#include <cstring>

namespace vexel {

namespace {

// The glycine row lands on the CA-CB axis once the builder has shortened Ty by 0.4149.
constexpr SideChainTemplateRow kRows[] = {
    // ALA
    {"ALA", "1HB ", 0.899, 0.391, -0.509, Gate::None},
    {"ALA", "2HB ", -0.002, 0.414, 1.014, Gate::None},
    {"ALA", "3HB ", -0.869, 0.396, -0.531, Gate::None},
    // ARG
    {"ARG", " CG ", 1.043, 0.554, -0.965, Gate::None},
    {"ARG", " CD ", 1.039, 2.080, -0.920, Gate::None},
    {"ARG", " NE ", 1.932, 2.727, -1.915, Gate::None},
    {"ARG", " CZ ", 3.335, 2.769, -1.601, Gate::None},
    {"ARG", " NH1", 4.155, 2.479, -2.567, Gate::None},
    {"ARG", " NH2", 3.710, 3.322, -0.236, Gate::None},
    {"ARG", "1HB ", -0.997, 0.365, -0.290, Gate::None},
    {"ARG", "2HB ", 0.188, 0.377, 1.020, Gate::None},
    {"ARG", "1HG ", 0.835, 0.195, -1.994, Gate::None},
    {"ARG", "2HG ", 2.048, 0.161, -0.712, Gate::None},
    {"ARG", "1HD ", 0.019, 2.468, -1.119, Gate::None},
    {"ARG", "2HD ", 1.314, 2.441, 0.096, Gate::None},
    {"ARG", " HE ", 1.749, 2.381, -2.835, Gate::None},
    {"ARG", "1HH1", 5.122, 2.603, -2.397, Gate::None},
    {"ARG", "2HH1", 3.797, 2.096, -3.534, Gate::ProtonateArg},
    {"ARG", "1HH2", 2.990, 3.199, 0.359, Gate::None},
    {"ARG", "2HH2", 4.581, 2.962, -0.004, Gate::None},
    // ASN
    {"ASN", " CG ", 0.755, 0.623, -1.169, Gate::None},
    {"ASN", " OD1", 1.211, 0.014, -2.124, Gate::None},
    {"ASN", " ND2", 0.838, 2.042, -1.208, Gate::None},
    {"ASN", "1HB ", 0.402, 0.408, 0.950, Gate::None},
    {"ASN", "2HB ", -1.047, 0.370, -0.064, Gate::None},
    {"ASN", "1HD2", 1.498, 2.410, -1.857, Gate::None},
    {"ASN", "2HD2", 0.889, 2.475, -0.314, Gate::None},
    // ASP
    {"ASP", " CG ", 1.039, 0.590, -0.927, Gate::None},
    {"ASP", " OD1", 1.489, 0.144, -1.968, Gate::None},
    {"ASP", " OD2", 1.506, 1.803, -0.552, Gate::None},
    {"ASP", "1HB ", 0.145, 0.395, 1.031, Gate::None},
    {"ASP", "2HB ", -0.986, 0.380, -0.338, Gate::None},
    {"ASP", " HD2", 2.163, 2.108, -1.170, Gate::ProtonateAspGlu},
    // CYS
    {"CYS", " SG ", 0.934, 0.613, -1.448, Gate::None},
    {"CYS", "1HB ", -1.033, 0.375, -0.067, Gate::None},
    {"CYS", "2HB ", 0.412, 0.399, 0.941, Gate::None},
    {"CYS", " HG ", 1.313, 1.771, -0.976, Gate::None},
    // GLN
    {"GLN", " CG ", 1.027, 0.558, -0.972, Gate::None},
    {"GLN", " CD ", 1.001, 2.069, -1.062, Gate::None},
    {"GLN", " OE1", 0.276, 2.809, -0.414, Gate::None},
    {"GLN", " NE2", 1.829, 2.665, -2.050, Gate::None},
    {"GLN", "1HB ", -1.008, 0.375, -0.279, Gate::None},
    {"GLN", "2HB ", 0.187, 0.395, 1.018, Gate::None},
    {"GLN", "1HG ", 0.859, 0.135, -1.985, Gate::None},
    {"GLN", "2HG ", 2.044, 0.231, -0.671, Gate::None},
    {"GLN", "1HE2", 1.975, 3.645, -1.959, Gate::None},
    {"GLN", "2HE2", 2.668, 2.163, -2.233, Gate::None},
    // GLU
    {"GLU", " CG ", 1.084, 0.568, -0.922, Gate::None},
    {"GLU", " CD ", 0.998, 2.065, -1.051, Gate::None},
    {"GLU", " OE1", 0.183, 2.847, -0.596, Gate::None},
    {"GLU", " OE2", 1.989, 2.614, -1.795, Gate::None},
    {"GLU", "1HB ", -0.986, 0.381, -0.318, Gate::None},
    {"GLU", "2HB ", 0.159, 0.392, 1.026, Gate::None},
    {"GLU", "1HG ", 1.003, 0.121, -1.934, Gate::None},
    {"GLU", "2HG ", 2.097, 0.295, -0.554, Gate::None},
    {"GLU", " HE2", 1.876, 3.558, -1.846, Gate::ProtonateAspGlu},
    // GLY
    {"GLY", "2HA ", 0.000, 0.000, 0.000, Gate::None},
    // HIS
    {"HIS", " CG ", 1.024, 0.584, -0.898, Gate::None},
    {"HIS", " ND1", 2.304, 1.019, -0.505, Gate::None},
    {"HIS", " CD2", 0.922, 0.893, -2.248, Gate::None},
    {"HIS", " CE1", 2.941, 1.586, -1.605, Gate::None},
    {"HIS", " NE2", 2.100, 1.506, -2.658, Gate::None},
    {"HIS", "1HB ", 0.107, 0.402, 1.030, Gate::None},
    {"HIS", "2HB ", -0.988, 0.362, -0.362, Gate::None},
    {"HIS", " HD1", 2.686, 0.905, 0.398, Gate::None},
    {"HIS", " HD2", 0.094, 0.719, -2.934, Gate::None},
    {"HIS", " HE1", 3.936, 2.037, -1.624, Gate::None},
    {"HIS", " HE2", 2.182, 1.858, -3.692, Gate::ProtonateHis},
    // ILE
    {"ILE", " CG1", -1.264, 0.560, -0.661, Gate::None},
    {"ILE", " CG2", 1.240, 0.518, -0.726, Gate::None},
    {"ILE", " CD1", -1.334, 2.065, -0.527, Gate::None},
    {"ILE", " HB ", 0.028, 0.367, 1.053, Gate::None},
    {"ILE", "1HG1", -2.166, 0.109, -0.199, Gate::None},
    {"ILE", "2HG1", -1.300, 0.269, -1.730, Gate::None},
    {"ILE", "1HG2", 1.189, 1.614, -0.832, Gate::None},
    {"ILE", "2HG2", 1.341, 0.090, -1.733, Gate::None},
    {"ILE", "3HG2", 2.157, 0.277, -0.172, Gate::None},
    {"ILE", "1HD1", -2.169, 2.483, -1.101, Gate::None},
    {"ILE", "2HD1", -0.404, 2.533, -0.893, Gate::None},
    {"ILE", "3HD1", -1.461, 2.373, 0.519, Gate::None},
    // LEU
    {"LEU", " CG ", 1.119, 0.584, -0.892, Gate::None},
    {"LEU", " CD1", 1.123, 2.100, -0.801, Gate::None},
    {"LEU", " CD2", 0.951, 0.137, -2.334, Gate::None},
    {"LEU", "1HB ", 0.117, 0.415, 1.021, Gate::None},
    {"LEU", "2HB ", -0.975, 0.380, -0.371, Gate::None},
    {"LEU", " HG ", 2.097, 0.200, -0.512, Gate::None},
    {"LEU", "1HD1", 1.960, 2.527, -1.369, Gate::None},
    {"LEU", "2HD1", 1.218, 2.439, 0.239, Gate::None},
    {"LEU", "3HD1", 0.198, 2.532, -1.205, Gate::None},
    {"LEU", "1HD2", 1.785, 0.485, -2.957, Gate::None},
    {"LEU", "2HD2", 0.022, 0.523, -2.774, Gate::None},
    {"LEU", "3HD2", 0.909, -0.963, -2.397, Gate::None},
    // LYS
    {"LYS", " CG ", 1.042, 0.567, -0.967, Gate::None},
    {"LYS", " CD ", 0.906, 2.078, -1.070, Gate::None},
    {"LYS", " CE ", 1.980, 2.655, -1.985, Gate::None},
    {"LYS", " NZ ", 1.815, 4.119, -2.126, Gate::None},
    {"LYS", "1HB ", -1.000, 0.361, -0.303, Gate::None},
    {"LYS", "2HB ", 0.181, 0.384, 1.012, Gate::None},
    {"LYS", "1HG ", 0.931, 0.109, -1.973, Gate::None},
    {"LYS", "2HG ", 2.065, 0.296, -0.633, Gate::None},
    {"LYS", "1HD ", -0.103, 2.343, -1.446, Gate::None},
    {"LYS", "2HD ", 0.974, 2.529, -0.058, Gate::None},
    {"LYS", "1HE ", 1.895, 2.215, -3.000, Gate::None},
    {"LYS", "2HE ", 2.987, 2.370, -1.609, Gate::None},
    {"LYS", "1HZ ", 2.543, 4.479, -2.707, Gate::None},
    {"LYS", "2HZ ", 1.873, 4.553, -1.227, Gate::None},
    {"LYS", "3HZ ", 0.884, 4.300, -2.566, Gate::ProtonateLys},
    // MET
    {"MET", " CG ", 1.056, 0.561, -0.944, Gate::None},
    {"MET", " SD ", 0.914, 2.379, -1.006, Gate::None},
    {"MET", " CE ", 2.307, 2.802, -2.067, Gate::None},
    {"MET", "1HB ", 0.159, 0.404, 1.018, Gate::None},
    {"MET", "2HB ", -1.001, 0.375, -0.314, Gate::None},
    {"MET", "1HG ", 2.069, 0.265, -0.607, Gate::None},
    {"MET", "2HG ", 0.943, 0.137, -1.960, Gate::None},
    {"MET", "1HE ", 2.331, 3.892, -2.175, Gate::None},
    {"MET", "2HE ", 2.222, 2.369, -3.071, Gate::None},
    {"MET", "3HE ", 3.269, 2.484, -1.650, Gate::None},
    // PHE
    {"PHE", " CG ", 1.101, 0.553, -0.853, Gate::None},
    {"PHE", " CD1", 0.976, 0.549, -2.243, Gate::None},
    {"PHE", " CD2", 2.247, 1.088, -0.263, Gate::None},
    {"PHE", " CE1", 1.987, 1.083, -3.034, Gate::None},
    {"PHE", " CE2", 3.259, 1.615, -1.059, Gate::None},
    {"PHE", " CZ ", 3.128, 1.618, -2.444, Gate::None},
    {"PHE", "1HB ", 0.076, 0.399, 1.029, Gate::None},
    {"PHE", "2HB ", -0.972, 0.365, -0.393, Gate::None},
    {"PHE", " HD1", 0.081, 0.121, -2.709, Gate::None},
    {"PHE", " HD2", 2.351, 1.090, 0.829, Gate::None},
    {"PHE", " HE1", 1.882, 1.083, -4.124, Gate::None},
    {"PHE", " HE2", 4.156, 2.032, -0.592, Gate::None},
    {"PHE", " HZ ", 3.922, 2.042, -3.069, Gate::None},
    // PRO
    {"PRO", " CG ", 1.430, 0.425, -0.373, Gate::None},
    {"PRO", " CD ", 2.052, -0.759, -1.103, Gate::None},
    {"PRO", "1HB ", -0.293, 0.398, 0.976, Gate::None},
    {"PRO", "2HB ", -0.721, 0.414, -0.730, Gate::None},
    {"PRO", "1HG ", 2.012, 0.685, 0.533, Gate::None},
    {"PRO", "2HG ", 1.438, 1.335, -1.001, Gate::None},
    {"PRO", "1HD ", 3.132, -0.885, -0.869, Gate::None},
    {"PRO", "2HD ", 1.969, -0.643, -2.203, Gate::None},
    // SER
    {"SER", " OG ", 0.067, 0.445, 1.319, Gate::None},
    {"SER", "1HB ", -0.927, 0.369, -0.499, Gate::None},
    {"SER", "2HB ", 0.858, 0.376, -0.593, Gate::None},
    {"SER", " HG ", -0.043, 1.384, 1.291, Gate::None},
    // THR
    {"THR", " OG1", -0.127, 0.443, 1.339, Gate::None},
    {"THR", " CG2", -1.091, 0.554, -0.917, Gate::None},
    {"THR", " HB ", 0.999, 0.355, -0.366, Gate::None},
    {"THR", " HG1", -0.498, 1.315, 1.314, Gate::None},
    {"THR", "1HG2", -1.020, 1.647, -0.998, Gate::None},
    {"THR", "2HG2", -2.100, 0.317, -0.555, Gate::None},
    {"THR", "3HG2", -0.999, 0.141, -1.930, Gate::None},
    // TRP
    {"TRP", " CG ", 1.113, 0.552, -0.802, Gate::None},
    {"TRP", " CD1", 2.228, 1.190, -0.300, Gate::None},
    {"TRP", " CD2", 1.223, 0.534, -2.243, Gate::None},
    {"TRP", " NE1", 3.022, 1.651, -1.375, Gate::None},
    {"TRP", " CE2", 2.444, 1.179, -2.576, Gate::None},
    {"TRP", " CE3", 0.409, 0.030, -3.265, Gate::None},
    {"TRP", " CZ2", 2.871, 1.312, -3.903, Gate::None},
    {"TRP", " CZ3", 0.835, 0.160, -4.572, Gate::None},
    {"TRP", " CH2", 2.054, 0.792, -4.887, Gate::None},
    {"TRP", "1HB ", 0.058, 0.384, 1.039, Gate::None},
    {"TRP", "2HB ", -0.955, 0.367, -0.417, Gate::None},
    {"TRP", " HD1", 2.484, 1.380, 0.744, Gate::None},
    {"TRP", " HE1", 3.986, 1.848, -1.283, Gate::None},
    {"TRP", " HE3", -0.541, -0.456, -3.021, Gate::None},
    {"TRP", " HZ2", 3.818, 1.803, -4.143, Gate::None},
    {"TRP", " HZ3", 0.221, -0.237, -5.387, Gate::None},
    {"TRP", " HH2", 2.357, 0.867, -5.937, Gate::None},
    // TYR
    {"TYR", " CG ", 1.101, 0.553, -0.853, Gate::None},
    {"TYR", " CD1", 0.976, 0.549, -2.243, Gate::None},
    {"TYR", " CD2", 2.247, 1.088, -0.263, Gate::None},
    {"TYR", " CE1", 1.987, 1.083, -3.034, Gate::None},
    {"TYR", " CE2", 3.259, 1.615, -1.059, Gate::None},
    {"TYR", " CZ ", 3.128, 1.618, -2.444, Gate::None},
    {"TYR", " OH ", 4.117, 2.146, -3.224, Gate::None},
    {"TYR", "1HB ", 0.076, 0.399, 1.029, Gate::None},
    {"TYR", "2HB ", -0.972, 0.365, -0.393, Gate::None},
    {"TYR", " HD1", 0.081, 0.121, -2.709, Gate::None},
    {"TYR", " HD2", 2.351, 1.090, 0.829, Gate::None},
    {"TYR", " HE1", 1.882, 1.083, -4.124, Gate::None},
    {"TYR", " HE2", 4.156, 2.032, -0.592, Gate::None},
    {"TYR", " HH ", 4.805, 2.443, -2.642, Gate::None},
    // VAL
    {"VAL", " CG1", -1.234, 0.556, -0.675, Gate::None},
    {"VAL", " CG2", 1.251, 0.535, -0.713, Gate::None},
    {"VAL", " HB ", 0.035, 0.367, 1.058, Gate::None},
    {"VAL", "1HG1", -1.206, 1.653, -0.716, Gate::None},
    {"VAL", "2HG1", -2.151, 0.283, -0.135, Gate::None},
    {"VAL", "3HG1", -1.330, 0.189, -1.707, Gate::None},
    {"VAL", "1HG2", 1.265, 1.633, -0.727, Gate::None},
    {"VAL", "2HG2", 1.295, 0.192, -1.756, Gate::None},
    {"VAL", "3HG2", 2.175, 0.206, -0.217, Gate::None},
};

// The names stand in the order of the blocks of kRows, and each has at least one row there, so a
// name taken from this list gets a non-empty span from SideChainTemplate. A new residue needs both
// a block of rows and an entry here; with rows alone it could be looked up but would not be
// listed. The size is fixed at 20: a further name without a larger size does not compile, while a
// removed one leaves a null pointer at the end.
constexpr std::array<const char*, 20> kTargets = {"ALA", "ARG", "ASN", "ASP", "CYS", "GLN", "GLU",
                                                  "GLY", "HIS", "ILE", "LEU", "LYS", "MET", "PHE",
                                                  "PRO", "SER", "THR", "TRP", "TYR", "VAL"};

}  // namespace

// Finds the block in one pass: skip rows until the name matches, count while it goes on matching,
// stop at the first row that differs. For "ARG" the three ALA rows are skipped, first points at
// the ARG " CG " row, 17 rows are counted and the ASN " CG " row ends the loop. The count includes
// gated rows, such as "2HH1" here. The span points into kRows, which lives as long as the program,
// so a caller may keep it.
std::span<const SideChainTemplateRow> SideChainTemplate(std::string_view residue) {
    // Doubles as the flag for having entered the block: null means that no row has matched yet.
    const SideChainTemplateRow* first = nullptr;
    size_t count = 0;
    // Table order becomes the order of the result. The last block, VAL, has no row after it to
    // trigger the break; there the loop runs out with count at 9.
    for (const SideChainTemplateRow& r : kRows) {
        // The comparison covers the whole name, its length and its case, so "Ala", "ALA " or an
        // empty name matches no row.
        if (residue != r.Residue) {
            // A differing row after the block has begun means that the block is over. This holds
            // only while a residue's rows stay adjacent: an ALA row appended after VAL would not
            // be reached, and the lookup would return the same three ALA rows as before without
            // any error.
            if (first) break;
            continue;
        }
        // Set once, at the block's first row; moving it on later matches would make the span start
        // too late and, with the full count, run past the block.
        if (!first) first = &r;
        ++count;
    }
    // A name without rows gives an empty span, not an error, so a caller can recognise it with
    // empty().
    if (!first) return {};
    return {first, count};
}

// Index 1 is column 14, because a name starts in column 13. Thus "1HB " and " HG " are hydrogens,
// while " CH2" of TRP, " NH1" of ARG and " OH " of TYR are not, although they contain an H. The
// name must keep its padding: "HB" without the leading blank has B at index 1 and would count as a
// heavy atom. The length is tested first, so an empty or one-letter name gives false instead of
// being read past its end.
bool IsTemplateHydrogen(std::string_view name) { return name.size() >= 2 && name[1] == 'H'; }

// The span views the constant array itself, so it and the names stay valid for the whole run. A
// name from it can go straight into SideChainTemplate, since both tables spell the names alike.
std::span<const char* const> MutationTargets() { return kTargets; }

}  // namespace vexel
