// The $DATA group of the FMO input (one atom type per element and layer, with its basis), the
// core-potential groups, $FMOXYZ, $PDB and $EFRAG.
#include <algorithm>
#include <set>
#include <unordered_set>

#include "fmo/FmoInputContext.h"
#include "fmo/FmoOptionRules.h"
#include "model/RecordView.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// A row makes an element writable in $DATA. kElements reaches further, to 86, so Rb has an atomic
// number but no row here and ends up in ElementsWithoutType.
struct AtomType {
    const char* Symbol;
    int Z;
    const char* Line;  // the layer-1 type line; the other forms are made from it
    bool DftbForm;     // the DFTB parameter sets know the element
};

// clang-format off
const AtomType kTypes[] = {
    {"H", 1, " H.1-1    1", true},   {"He", 2, " He.1-1   2", true},  {"Li", 3, " Li.1-1   3", true},
    {"Be", 4, " Be.1-1   4", true},  {"B", 5, " B.1-1    5", true},   {"C", 6, " C.1-1    6", true},
    {"N", 7, " N.1-1    7", true},   {"O", 8, " O.1-1    8", true},   {"F", 9, " F.1-1    9", true},
    {"Ne", 10, " Ne.1-1  10", true}, {"Na", 11, " Na.1-1  11", true}, {"Mg", 12, " Mg.1-1  12", true},
    {"Al", 13, " Al.1-1  13", true}, {"Si", 14, " Si.1-1  14", true}, {"P", 15, " P.1-1   15", true},
    {"S", 16, " S.1-1   16", true},  {"Cl", 17, " Cl.1-1  17", true}, {"Ar", 18, " Ar.1-1  18", false},
    {"K", 19, " K.1-1  19", true},   {"Ca", 20, " Ca.1-1  20", true}, {"Sc", 21, " Sc.1-1  21", false},
    {"Ti", 22, " Ti.1-1  22", false}, {"V", 23, "  V.1-1  23", false}, {"Cr", 24, " Cr.1-1  24", false},
    {"Mn", 25, " Mn.1-1  25", false}, {"Fe", 26, " Fe.1-1  26", false}, {"Co", 27, " Co.1-1  27", false},
    {"Ni", 28, " Ni.1-1  28", false}, {"Cu", 29, " Cu.1-1  29", false}, {"Zn", 30, " Zn.1-1  30", false},
    {"Ga", 31, " Ga.1-1  31", false}, {"Ge", 32, " Ge.1-1  32", false}, {"As", 33, " As.1-1  33", false},
    {"Se", 34, " Se.1-1  34", false}, {"Br", 35, " Br.1-1  35", true}, {"Kr", 36, " Kr.1-1  36", false},
    {"Sn", 50, " Sn.1-1  50", true}, {"I", 53, "  I.1-1  53", true},
};
// clang-format on

const char* const kElements[] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
    "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
    "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
    "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn"};

// Accepts the table's spelling, and all capitals for two-letter symbols: "Cl" and "CL" match, "cl"
// does not. For a one-letter element, element[1] is the terminating zero, so only the exact letter
// counts.
bool SymbolMatches(const std::string& s, const char* element) {
    if (s == element) return true;
    return element[1] != '\0' && s == UpperCase(element);
}

// The pointer leads into the static table, so callers may keep it and must not free it. It is null
// for an element without a row.
const AtomType* FindType(const std::string& s) {
    for (const AtomType& t : kTypes)
        if (SymbolMatches(s, t.Symbol)) return &t;
    return nullptr;
}

// Changes the first occurrence only and returns the line as it was when the text is absent. From "
// C.1-1    6" the callers make " C.2-1    6" for the second basis, " C.1-2    6" for layer 2 and "
// C    6" for DFTB.
std::string Replace(std::string line, const std::string& from, const std::string& to) {
    const size_t at = line.find(from);
    if (at != std::string::npos) line.replace(at, from.size(), to);
    return line;
}

// Written line by line for sulphur in place of the basis name "N311 6". The number in each shell
// heading must equal the rows that follow it, and an L row carries two coefficients, one for s and
// one for p.
const char* const kSulphurA[] = {
    "      S   6",
    "        1  16115.90000   0.1959480000E-02",
    "        2  2425.580000   0.1492880000E-01",
    "        3  553.8670000   0.7284780000E-01",
    "        4  156.3400000   0.2461300000",
    "        5  50.06830000   0.4859140000",
    "        6  17.01780000   0.3250020000",
    "        L   6",
    "        1  292.7180000  -0.2780940000E-02  0.4438260000E-02",
    "        2  69.87310000  -0.3571460000E-01  0.3266790000E-01",
    "        3  22.33630000  -0.1149850000      0.1347210000",
    "        4  8.150390000   0.9356340000E-01  0.3286780000",
    "        5  3.134580000   0.6030170000      0.4496400000",
    "        6  1.225430000   0.4189590000      0.2613720000",
    "        L   3",
    "        1  1.727380000  -0.2446300000     -0.1779510000E-01",
    "        2  0.5729220000  0.4315720000E-02  0.2535390000",
    "        3  0.2221920000  1.098180000       0.8006690000",
    "        L   1",
    "        1  0.7783690000E-01 1.000000000     1.000000000",
};

// The sulphur table for the larger basis of auxiliary polarization. It uses separate S and P
// shells, so each row has one coefficient; the heading counts must match the rows here too.
const char* const kSulphurB[] = {
    "      S   6",
    "      1     93413.4                    0.000743",
    "      2     13961.7                    0.005793",
    "      3      3169.91                   0.029954",
    "      4       902.456                  0.119028",
    "      5       297.158                  0.368432",
    "      6       108.702                  0.577299",
    "      S   3",
    "      1       108.702                  0.143186",
    "      2        43.1553                 0.624465",
    "      3        18.1079                 0.283366",
    "      S   1",
    "      1         5.56009                1.000000",
    "      S   1",
    "      1         2.13183                1.000000",
    "      S   1",
    "      1         0.420403               1.000000",
    "      S   1",
    "      1         0.136045               1.000000",
    "      P   4",
    "      1       495.040                  0.008309",
    "      2       117.221                  0.064024",
    "      3        37.7749                 0.277614",
    "      4        14.0584                 0.745076",
    "      P   2",
    "      1         5.56574                0.613712",
    "      2         2.26297                0.443818",
    "      P   1",
    "      1         0.807994               1.000000",
    "      P   1",
    "      1         0.277460               1.000000",
    "      P   1",
    "      1         0.077141               1.000000",
};

// The array length is part of the parameter type, so a table can gain or lose rows without a count
// to keep in step.
template <size_t N>
void AddBlock(FmoInputRun& r, const char* const (&block)[N]) {
    for (const char* line : block) r.Add(line);
}

// Adds a shell of one primitive with coefficient 1.0: "d" and "0.800" give "      d 1" and "
// 1 0.800 1.0". It does not suit an l shell, which needs two coefficients.
void AddShell(FmoInputRun& r, const char* type, const char* exponent) {
    r.Add(std::string("      ") + type + " 1");
    r.Add(std::string("      1 ") + exponent + " 1.0");
}

// One element's type in the lists of a layer.
struct TypeEntry {
    std::string Line, Symbol;
};

// The atom types of the model: once per element, in the order of each element's first atom.
std::vector<const AtomType*> ModelTypes(FmoInputRun& r) {
    // Atoms O, H, H, C give the types O, H, C. This order fixes the order of the type lines, the
    // diffuse lines and TypeSymbols, which are matched by index later.
    std::vector<const AtomType*> types;
    std::set<std::string> seen;  // upper-case symbols already entered
    std::unordered_set<std::string> met;  // symbols as written already looked at
    // The count is bounded by the symbol list as well, and a negative MaxAtmNum is raised to 0
    // first, since the cast would otherwise turn it into a huge number.
    const size_t n = std::min(static_cast<size_t>(std::max(r.mol.MaxAtmNum, 0)), r.mol.AtomSymbol.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string& s = r.mol.AtomSymbol[i];
        // Repeats of one spelling stop here without a table search. The upper-case key below then
        // catches a second spelling, so a model with both "CL" and "Cl" still gets one chlorine
        // type.
        if (!met.insert(s).second) continue;
        const std::string key = UpperCase(s);
        if (seen.count(key)) continue;
        const AtomType* t = FindType(s);
        if (!t) {
            if (std::find(r.result.ElementsWithoutType.begin(), r.result.ElementsWithoutType.end(), s) ==
                r.result.ElementsWithoutType.end())
                r.result.ElementsWithoutType.push_back(s);
            // An element without a row gets no type line and is only reported. Its key is not
            // entered in seen, so another spelling of it is looked up on its own.
            continue;
        }
        seen.insert(key);
        types.push_back(t);
    }
    return types;
}

// Hydrogen takes an s shell with one coefficient, the others an l shell with two. The blank
// hydrogen line is never written by WriteType; it keeps the list the same length as the types. An
// element without an exponent here gets asterisks in its place.
std::string DiffuseLine(const std::string& symbol, bool allAtoms) {
    if (symbol == "H") return allAtoms ? "      1 0.0360 1.0" : "      ";
    if (symbol == "C") return "      1 0.0438 1.0 1.0";
    if (symbol == "N") return "      1 0.0639 1.0 1.0";
    if (symbol == "O") return "      1 0.0845 1.0 1.0";
    if (symbol == "S") return "      1 0.0405 1.0 1.0";
    return "      1 *.**** 1.0 1.0";
}

struct Polarization {
    const char* Symbol;
    const char* D631;   // 6-31G* family d exponent (nullptr: none)
    const char* D6311;  // 6-311G* family
    // Whether the element also gets a diffuse l shell ahead of its d shell in that family. Sulphur
    // has one in the 6-31G* family and none in the 6-311G* family.
    bool Diffuse631, Diffuse6311;
};

const Polarization kPolarization[] = {
    {"Li", "0.200", "0.200", false, false}, {"Be", "0.400", "0.255", false, false},
    {"B", "0.600", "0.401", false, false},  {"C", "0.800", "0.626", true, true},
    {"N", "0.800", "0.913", true, true},    {"O", "0.800", "1.292", true, true},
    {"F", "0.800", "1.750", true, true},    {"Ne", "0.800", "2.304", true, true},
    {"Na", "0.175", "0.175", false, false}, {"Mg", "0.175", "0.175", false, false},
    {"Al", "0.325", "0.325", false, false}, {"Si", "0.450", "0.450", false, false},
    {"P", "0.550", "0.550", false, false},  {"S", "0.650", "0.650", true, false},
    {"Cl", "0.750", "0.750", false, false}, {"Ar", "0.850", "0.850", false, false},
    {"K", "0.200", "0.229", false, false},  {"Ca", "0.200", "0.260", false, false},
    {"Ga", nullptr, "0.169", false, false}, {"Ge", nullptr, "0.228", false, false},
    {"As", nullptr, "0.264", false, false}, {"Se", nullptr, "0.305", false, false},
    {"Br", nullptr, "0.451", false, false}, {"Kr", nullptr, "0.395", false, false},
    {"I", nullptr, "0.302", false, false},
};

// The settings of one layer's types.
struct LayerBasis {
    std::string BasisText, HybridName, BasisSet, Diffuse;
    // The family picks the exponent column and the PolarH flags add a p shell to H and He.
    // WriteType asks for Family631 first, so the two families must not both be set.
    bool Family631 = false, Family6311 = false, PolarH631 = false, PolarH6311 = false;
    bool CorePotential = false;  // layer 1 only
    bool DiffuseNeedsNoAp = false;  // layer 1: the diffuse shells of C to Ne only while AP is off
    bool Ap = false;
    // Borrowed, not owned. WriteType dereferences it without a check, so it must point to a living
    // list, an empty one when the layer has no diffuse lines.
    const std::vector<std::string>* DiffLines = nullptr;
};

// Writes one type: its line, then the basis by name or table, then diffuse and polarization
// shells. The order matters, since shells belong to the type line above them. The blank line that
// ends a type is left to the caller, because its rule depends on version and layer.
void WriteType(FmoInputRun& r, const LayerBasis& L, const std::string& line, const std::string& s, size_t j,
               size_t typeCount) {
    r.Add(line);
    const bool heavyOrAll = L.Diffuse == "Heavy Atoms" || L.Diffuse == "All Atoms";
    const bool all = L.Diffuse == "All Atoms";
    const std::vector<std::string>& diff = *L.DiffLines;
    // The list is empty for choices such as "None" and "Carboxylate"; the test keeps the index in
    // range then.
    const std::string diffLine = j < diff.size() ? diff[j] : DiffuseLine(s, all);
    // This test comes before the core-potential one, so sulphur with this basis text gets the
    // explicit table whatever ComboBox35 says.
    if (s == "S" && L.BasisText == "N311 6") {
        AddBlock(r, kSulphurA);
    } else if (!L.BasisText.empty()) {
        // The limit is the lowest atomic number that gets a core potential. With "21", Fe (26)
        // takes the SBKJC or placeholder line and O (8) keeps the basis name. A limit that is not
        // a number counts as 0, which includes every element.
        const std::string& limit = r.Text("Edit12");
        const std::string& pp = r.Text("ComboBox35");
        if (L.CorePotential && !limit.empty() && pp != "None" && FmoAtomicNumber(s) >= StrToIntDef(Trim(limit), 0))
            r.Add(pp == "ECP-SBKJC" ? "      SBKJC" : "      <Enter the basis set here.>");
        else
            r.Add("      " + L.BasisText);
    }
    // Sets whose diffuse shells need no d shell beside them. The size test makes sure that line j
    // of the list belongs to type j, and auxiliary polarization suppresses these shells
    // altogether.
    const std::string& b = L.BasisSet;
    if (!diff.empty() && diff.size() == typeCount && (b == "3-21G" || b == "6-31G" || b == "cc-pVDZ" || b == "cc-pVTZ") &&
        !L.Ap) {
        if (s == "H" && all) {
            r.Add("      s 1");
            r.Add(diffLine);
        } else if (s != "H" && heavyOrAll) {
            r.Add("      l 1");
            r.Add(diffLine);
        }
    }
    if (L.Family631 || L.Family6311) {
        // Hydrogen gets its diffuse s shell only for "All Atoms", and helium gets none. Both take
        // the p shell, with 1.100 in the 6-31G** family or 0.750 in the 6-311G** family.
        if (s == "H" || s == "He") {
            if (s == "H" && all) {
                r.Add("      s 1");
                r.Add(diffLine);
            }
            if (L.PolarH631) AddShell(r, "p", "1.100");
            if (L.PolarH6311) AddShell(r, "p", "0.750");
        } else if ((s == "Sc" || s == "Ti" || s == "V" || s == "Cr" || s == "Mn") && L.Family631) {
            AddShell(r, "f", "0.800");
        } else {
            for (const Polarization& pol : kPolarization) {
                if (s != pol.Symbol) continue;
                const char* d = L.Family631 ? pol.D631 : pol.D6311;
                // Without an exponent for the family neither d nor diffuse shell is written: Br
                // gets nothing in the 6-31G* family and d 0.451 in the 6-311G* family.
                if (!d) break;
                bool diffuse = L.Family631 ? pol.Diffuse631 : pol.Diffuse6311;
                const bool lightHeavy = s == "C" || s == "N" || s == "O" || s == "F" || s == "Ne";
                // Carbon with 6-31G* and "Heavy Atoms" in layer 1 gets an l shell 0.0438 and a d
                // shell 0.800. With auxiliary polarization on, only the d shell remains. Sulphur
                // is not in lightHeavy and keeps both.
                if (diffuse && L.Family631 && lightHeavy && L.DiffuseNeedsNoAp && L.Ap) diffuse = false;
                if (diffuse && heavyOrAll) {
                    r.Add("      l 1");
                    r.Add(diffLine);
                }
                AddShell(r, "d", d);
                break;
            }
        }
    }
}

// The atom numbers a list names (decimal texts without leading blanks or zeros).
std::unordered_set<std::string> AtomNumberSet(const TStringList& a, const TStringList& b) {
    // Built once before the coordinate loop, so each atom costs one lookup instead of a scan of
    // both lists.
    std::unordered_set<std::string> set;
    for (const TStringList* list : {&a, &b})
        for (int i = 0; i < list->Count(); ++i) set.insert((*list)[i]);
    return set;
}

// A carboxylate has two oxygens to each carbon: 3 carbons need 6 oxygens, and 3 with 5 fails. The
// $DATA and $FMOXYZ writers both ask here, so the extra types and the atoms marked for them are
// dropped together.
bool CarboxylateListsOk(const FmoInputRun& r) {
    return !r.work.Carboxylate_C.Empty() && !r.work.Carboxylate_O.Empty() &&
           r.work.Carboxylate_O.Count() == 2 * r.work.Carboxylate_C.Count();
}

// The second-basis atom types of the carboxylate carbon and oxygen of a layer ("1" or "2").
std::vector<std::string> CarboxylateTypeLines(const std::string& layer) {
    // Layer "1" gives " C.2-1    6" and " O.2-1    8". The 2 after the point is the second basis,
    // the digit after the hyphen the layer.
    return {" C.2-" + layer + "    6", " O.2-" + layer + "    8"};
}

// Writes the carbon type and then the oxygen type, each with the layer's normal basis plus a
// diffuse l shell for the listed hybrids. The starred hybrids add a d shell after it. The caller
// decides on the closing line, as for WriteType.
void WriteCarboxylateTypes(FmoInputRun& r, const std::string& layer, const std::string& basisText,
                           const std::string& hybrid, bool closing) {
    for (const std::string& type : CarboxylateTypeLines(layer)) {
        r.Add(type);
        if (!basisText.empty()) r.Add("      " + basisText);
        // The type line starts with a blank, so the element letter is the second character.
        const bool c = type[1] == 'C';
        if (hybrid == "6-31G*" || hybrid == "6-31G**" || hybrid == "6-311G*" || hybrid == "6-311G**" ||
            hybrid == "3-21G" || hybrid == "6-31G") {
            r.Add("      l 1");
            r.Add(c ? "      1 0.0438 1.0 1.0" : "      1 0.0845 1.0 1.0");
        }
        if (hybrid == "6-31G*" || hybrid == "6-31G**") AddShell(r, "d", "0.800");
        if (hybrid == "6-311G*" || hybrid == "6-311G**") AddShell(r, "d", c ? "0.626" : "1.292");
        if (closing) r.Add("   ");
    }
}

void SaveVerbose(FmoInputRun& r, const std::vector<std::string>& lines, const std::string& name) {
    // With Verbose off nothing is collected. Otherwise the list joins result.SideFiles under its
    // file name; nothing goes to disk here.
    if (!r.p.env.menu.Verbose1.Checked) return;
    TStringList list;
    for (const std::string& l : lines) list.Add(l);
    r.result.SideFiles.emplace_back(name, std::move(list));
}

}  // namespace

// An unknown symbol gives 0 and so falls below any positive core-potential limit.
int FmoAtomicNumber(const std::string& symbol) {
    for (int z = 1; z <= 86; ++z)
        if (SymbolMatches(symbol, kElements[z - 1])) return z;
    return 0;
}

// Writes the types of layer 1, then the larger basis of auxiliary polarization, then the
// carboxylate types, and after them layer 2. The lists of lines and symbols are built first
// because the Verbose files and the writing loops share them by index.
void WriteDataGroup(FmoInputRun& r) {
    r.Add(" $DATA");
    r.Add(" FMO calculation : " + BlankControlCharacters(r.Text("Edit2")));
    // $DATA expects the point group right after the title; C1 means no symmetry.
    r.Add(" C1 ");
    const std::vector<const AtomType*> types = ModelTypes(r);
    const bool ap = r.Checked("CheckBox24");
    const std::string diffuse1 = r.Diffuse(false);
    const std::string diffuse2 = r.Diffuse(true);
    // Layer 1 lists.
    std::vector<std::string> lines1, symbols1, apLines, apSymbols, diff1;
    for (const AtomType* t : types) {
        // The DFTB form drops the basis and layer suffix, but only for elements marked in the
        // table: C becomes " C    6", while Fe keeps ".1-1".
        lines1.push_back(r.Dftb && t->DftbForm ? Replace(t->Line, ".1-1", "") : t->Line);
        symbols1.push_back(t->Symbol);
        const std::string s = t->Symbol;
        const bool apElement = s == "H" || s == "C" || s == "N" || s == "O" || s == "S";
        // Under DFTB the symbols are still collected but the lines are not. The writing loop below
        // stops at the shorter list, so no larger-basis type is written then. Without DFTB both
        // lists have equal length and the same order.
        if (ap && !r.Dftb && apElement) apLines.push_back(Replace(t->Line, ".1-1", ".2-1"));
        if (ap && apElement) apSymbols.push_back(s);
    }
    const bool diffuseList1 = diffuse1 == "Heavy Atoms" || diffuse1 == "All Atoms" || ap;
    // With auxiliary polarization alone the list is filled as well, hydrogen with its blank line,
    // even when the diffuse choice is "None".
    if (diffuseList1)
        for (const std::string& s : symbols1) diff1.push_back(DiffuseLine(s, diffuse1 == "All Atoms"));
    const bool carboxylate = CarboxylateListsOk(r);
    // The Verbose lists, each saved only in the run that builds it; the 4.1 panel saves none, and
    // only 5.5 has the lists of auxiliary polarization.
    const bool verboseLists = !r.Fmo41();
    if (verboseLists) {
        SaveVerbose(r, lines1, "ExtraFMODATAStr.txt");
        SaveVerbose(r, symbols1, "ExtraFMODATAStr_Atom.txt");
        if (!r.OlderThan55()) {
            SaveVerbose(r, apLines, "ExtraFMODATAStr_Diffuse.txt");
            SaveVerbose(r, apSymbols, "ExtraFMODATAStr_Atom_Diffuse.txt");
        }
        if (carboxylate && diffuse1 == "Carboxylate") SaveVerbose(r, CarboxylateTypeLines("1"), "EFDS_for2ndBS.txt");
        if (diffuseList1) SaveVerbose(r, diff1, "DiffFuncDataStr.txt");
    }

    LayerBasis L1;
    L1.BasisText = r.DataBasisText;
    L1.HybridName = r.CarbonHybridName;
    L1.BasisSet = r.Text("ComboBox5");
    L1.Diffuse = diffuse1;
    const std::string& h1 = r.CarbonHybridName;
    // The flags come from the hybrid name, not from the basis text. "6-31G**" sets Family631 and
    // PolarH631, which gives C a d shell 0.800 and H a p shell 1.100.
    L1.Family631 = h1 == "6-31G*" || h1 == "6-31G**" || h1 == "@c631@" || h1 == "@c631@@";
    L1.Family6311 = !L1.Family631 && (h1 == "6-311G*" || h1 == "6-311G**" || h1 == "@c6311@" || h1 == "@c6311@@");
    L1.PolarH631 = h1 == "6-31G**" || h1 == "@c631@@";
    L1.PolarH6311 = h1 == "6-311G**" || h1 == "@c6311@@";
    // This and the two flags below are set for layer 1 only. Layer 2 keeps their defaults, so
    // neither core potentials nor auxiliary polarization affect its types.
    L1.CorePotential = true;
    L1.DiffuseNeedsNoAp = true;
    L1.Ap = ap;
    L1.DiffLines = &diff1;
    // The item is -1 when nothing is selected or the panel has no such control. That is also below
    // 7, which is why the closing rule tests for a negative item separately.
    const int basis1 = r.Item("ComboBox5");
    // 5.5 closes every type without DFTB with four blanks; 5.4 and 5.3 with three, and only for
    // the first seven basis sets (STO-3G to 6-311G**; 5.3 also for a typed basis, no item).
    const bool close54 = !r.Dftb && basis1 < 7 && (basis1 >= 0 || r.Fmo53());
    for (size_t j = 0; j < lines1.size(); ++j) {
        WriteType(r, L1, lines1[j], symbols1[j], j, symbols1.size());
        if (r.OlderThan55()) {
            if (close54) r.Add("   ");
        } else if (!r.Dftb) {
            r.Add("    ");
        }
    }
    // The larger basis of auxiliary polarization.
    if (ap) {
        const std::string& smaller = r.Text("ComboBox44");
        const std::string& larger = r.Text("ComboBox43");
        // The "++" sets put diffuse functions on hydrogen too. For H, going from 6-31G** to
        // 6-31++G**, the loop writes the type line, "N31  6", an s shell 0.0360 and a p shell
        // 1.100.
        const bool doubleDiffuse = larger == "6-31++G**" || larger == "6-311++G**";
        for (size_t y = 0; y < apLines.size() && y < apSymbols.size(); ++y) {
            const std::string& s = apSymbols[y];
            r.Add(apLines[y]);
            if (smaller == "6-31G**" || smaller == "6-31G*") {
                if (larger == "6-31++G**") r.Add("      N31  6");
                if (larger == "6-311G**" || larger == "6-311++G**" || larger == "6-311G*") {
                    // Sulphur gets its explicit table here, as it does in the normal types, where
                    // the other elements name the basis.
                    if (s == "S")
                        AddBlock(r, kSulphurB);
                    else
                        r.Add("      N311  6");
                }
                if (s == "H") {
                    if (doubleDiffuse) AddShell(r, "s", "0.0360");
                    AddShell(r, "p", "1.100");
                } else if (s == "C") {
                    if (doubleDiffuse) {
                        r.Add("      l 1");
                        r.Add("      1 0.0438 1.0 1.0");
                    }
                    r.Add("      d 1");
                    r.Add("      1 0.800 1.00");
                } else {
                    // Only N, O and S come this far, because apSymbols holds no element besides H,
                    // C, N, O and S. The last exponent is therefore sulphur's.
                    const char* l = s == "N" ? "      1 0.0639 1.0 1.0" : s == "O" ? "      1 0.0845 1.0 1.0"
                                                                             : "      1 0.0405 1.0 1.0";
                    if (doubleDiffuse) {
                        r.Add("      l 1");
                        r.Add(l);
                    }
                    AddShell(r, "d", s == "S" ? "0.650" : "0.800");
                }
            } else if (h1 == "cc-pVDZ" || h1 == "@cccd") {
                // GAMESS knows the correlation-consistent sets by keyword, diffuse functions
                // included, so no shell is added by hand. This branch goes by the layer's hybrid
                // name, not by the smaller basis chosen in ComboBox44.
                if (larger == "aug-cc-pVDZ") r.Add("      accd");
                if (larger == "cc-pVTZ") r.Add("      cct");
                if (larger == "aug-cc-pVTZ") r.Add("      acct");
            }
            if (!r.Dftb) r.Add("    ");
        }
    }
    // These second-basis types stand beside the normal C and O types and do not replace them.
    // Atoms of the carboxylate lists refer to them through the ".2" that WriteCoordinateGroups
    // writes.
    if (carboxylate && diffuse1 == "Carboxylate")
        WriteCarboxylateTypes(r, "1", r.DataBasisText, r.CarbonHybridName,
                              r.OlderThan55() ? close54 : !r.Dftb && basis1 != 7 && basis1 != 8 && basis1 != 9);
    // Layer 2.
    if (r.TwoLayers) {
        std::vector<std::string> lines2, symbols2, diff2;
        for (const AtomType* t : types) {
            // Same elements in the same order as layer 1, with only the suffix changed: " O.1-1
            // 8" becomes " O.1-2    8".
            lines2.push_back(Replace(t->Line, ".1-1", ".1-2"));
            symbols2.push_back(t->Symbol);
        }
        const bool diffuseList2 = diffuse2 == "Heavy Atoms" || diffuse2 == "All Atoms";
        if (diffuseList2)
            for (const std::string& s : symbols2) diff2.push_back(DiffuseLine(s, diffuse2 == "All Atoms"));
        if (verboseLists) {
            SaveVerbose(r, lines2, "ExtraFMODATAStr2.txt");
            SaveVerbose(r, symbols2, "ExtraFMODATAStr_Atom2.txt");
            if (carboxylate && diffuse2 == "Carboxylate") {
                SaveVerbose(r, CarboxylateTypeLines("2"), "EFDS_for2ndBS2.txt");
                SaveVerbose(r, {"C", "O"}, "EFDS_for2ndBS_Atom2.txt");
            }
            if (diffuseList2) SaveVerbose(r, diff2, "DiffFuncDataStr2.txt");
        }
        LayerBasis L2;
        L2.BasisText = r.DataBasisText2;
        L2.HybridName = r.CarbonHybridName2;
        L2.BasisSet = r.Text("ComboBox14");
        L2.Diffuse = diffuse2;
        const std::string& h2 = r.CarbonHybridName2;
        L2.Family631 = h2 == "6-31G*" || h2 == "6-31G**";
        L2.Family6311 = h2 == "6-311G*" || h2 == "6-311G**";
        L2.PolarH631 = h2 == "6-31G**";
        L2.PolarH6311 = h2 == "6-311G**";
        L2.DiffLines = &diff2;
        const int basis2 = r.Item("ComboBox14");
        // Layer 2 has one closing rule for every version: three blanks for items 0 to 6, and in
        // 5.3 also when no item is selected.
        const bool closing = basis2 < 7 && (basis2 >= 0 || r.Fmo53());
        for (size_t i = 0; i < lines2.size(); ++i) {
            WriteType(r, L2, lines2[i], symbols2[i], i, symbols2.size());
            if (closing) r.Add("   ");
        }
        if (carboxylate && diffuse2 == "Carboxylate")
            WriteCarboxylateTypes(r, "2", r.DataBasisText2, r.CarbonHybridName2, closing);
    }
    r.Add(" $END");
    // The note on default basis definitions.
    auto has = [&](std::initializer_list<const char*> elements) {
        // symbols1 holds the table's spelling, so an atom entered as "CL" is still found as "Cl".
        for (const std::string& s : symbols1)
            for (const char* e : elements)
                if (s == e) return true;
        return false;
    };
    const std::string& c1 = r.CarbonHybridName;
    const std::string& c2 = r.CarbonHybridName2;
    bool note = false;
    // The first group with an element in the model decides alone. A model with chlorine but no
    // silicon gets the note for STO-3G in layer 1 and not for 6-31G*.
    if (has({"Si"}))
        note = c1 == "6-31G" || c2 == "6-31G" || c1 == "STO-3G" || c2 == "STO-3G";
    else if (has({"Na", "Mg", "Al", "P", "S", "Cl"}))
        note = c1 == "STO-3G";
    else if (has({"K", "Ca", "Ga", "Ge", "As", "Se", "Br", "Kr"}))
        note = c1 == "6-31G*" || c2 == "6-31G*";
    // Lines that begin with "!" are comments to GAMESS, and they stand after $END, outside the
    // group.
    if (note) {
        r.Add("     ");
        r.Add("! Using the default basis set definition in GAMESS");
        r.Add("! for the elements with several published basis set variants.");
        r.Add("     ");
    }
    // WriteCoordinateGroups takes its elements for the core-potential groups from this list, so
    // $DATA has to be written first.
    r.TypeSymbols = symbols1;
}

// Only $FMOXYZ is written on every call; each of the other groups has its own condition. The atoms
// are taken in model order, and their position plus 1 is the number the carboxylate lists refer
// to.
void WriteCoordinateGroups(FmoInputRun& r) {
    const std::vector<std::string>& symbols = r.TypeSymbols;
    const std::string& limit = r.Text("Edit12");
    const std::string& pp = r.Text("ComboBox35");
    if (!limit.empty() && (pp == "ECP-READ" || pp == "MCP-READ")) {
        // $ECP names every type and marks those below the limit NONE, while $MCP leaves them out.
        // With a limit of 21 and a model of C and Fe, $ECP holds " C   NONE" and " Fe" with a line
        // to fill in; $MCP holds Fe alone.
        const int t = StrToIntDef(Trim(limit), 0);
        if (pp == "ECP-READ") {
            r.Add(" $ECP");
            for (const std::string& s : symbols) {
                if (FmoAtomicNumber(s) < t) {
                    r.Add(" " + s + "   NONE");
                } else {
                    r.Add(" " + s);
                    r.Add("   <Enter the core potential here.>");
                }
            }
        } else {
            r.Add(" $MCP");
            r.Add("   ");
            for (const std::string& s : symbols) {
                if (FmoAtomicNumber(s) < t) continue;
                r.Add("   MCP for " + s);
                r.Add("   ");
                r.Add("   " + s);
                r.Add("   <Enter the core potential here.>");
            }
        }
        r.Add(" $END");
    }
    // $FMOXYZ
    r.Add(" $FMOXYZ");
    const Molecule& mol = r.mol;
    const size_t n = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size());
    // The input coordinates are used only when all three lists cover every atom. One short list
    // sends the whole group to the model's coordinates, so a file never mixes the two precisions.
    const bool exact = mol.HasInputCoords && mol.InputX.size() >= n && mol.InputY.size() >= n && mol.InputZ.size() >= n;
    const std::string d1 = r.Diffuse(false), d2 = r.Diffuse(true);
    const bool carboxylate = CarboxylateListsOk(r) && (d1 == "Carboxylate" || d2 == "Carboxylate");
    const std::unordered_set<std::string> carboxylateAtoms =
        carboxylate ? AtomNumberSet(r.work.Carboxylate_C, r.work.Carboxylate_O) : std::unordered_set<std::string>{};
    for (size_t i = 0; i < n; ++i) {
        const int atom = static_cast<int>(i + 1);
        const double x = exact ? mol.InputX[i] : (i < mol.AtomX.size() ? mol.AtomX[i] : 0.0);
        const double y = exact ? mol.InputY[i] : (i < mol.AtomY.size() ? mol.AtomY[i] : 0.0);
        const double z = exact ? mol.InputZ[i] : (i < mol.AtomZ.size() ? mol.AtomZ[i] : 0.0);
        // Input coordinates keep ten decimals and the model's three: 1.5 is written as
        // 1.5000000000 or as 1.500.
        const std::string xyz = exact ? Format("%17.10f%17.10f%17.10f", x, y, z) : Format("%13.3f%13.3f%13.3f", x, y, z);
        bool second = false;
        if (carboxylate) {
            const std::string serial = IntToStr(atom);
            if (carboxylateAtoms.count(serial)) {
                // An atom beyond the layer list counts as layer 1.
                const std::string layer = i < r.fmo.FMO_AtomLayer.size() ? r.fmo.FMO_AtomLayer[i] : "1";
                // With the carboxylate choice in one layer, only atoms of that layer are marked:
                // when layer 1 alone has it, a listed oxygen in layer 2 keeps its plain form. With
                // the choice in both, the layer does not matter.
                second = (d1 == "Carboxylate" && d2 == "Carboxylate") || (d1 == "Carboxylate" && layer == "1") ||
                         (d2 == "Carboxylate" && layer == "2");
            }
        }
        // Both forms put 18 characters before the coordinates, 7+2+5+4 or 7+7+4, so the columns
        // line up. Oxygen as atom 5 reads "5.2    O" when marked and "5      O" otherwise.
        if (second)
            r.Add(Format("%7d%2s%5s%4s", atom, ".2", mol.AtomSymbol[i], "    ") + xyz);
        else
            r.Add(Format("%7d%7s%4s", atom, mol.AtomSymbol[i], "    ") + xyz);
    }
    r.Add(" $END");
    // $PDB
    if (r.Checked("CheckBox23") && r.Fragments >= 2 && !mol.OriginalPDBText.Empty() && r.Item("ComboBox40") == 2) {
        r.Add(" $PDB");
        for (int i = 0; i < mol.OriginalPDBText.Count(); ++i) r.Add(std::string(mol.OriginalPDBText[i]));
        r.Add(" $END");
    }
    // $EFRAG
    const TStringList& waters = r.p.EFPWaterList;
    // Three records make one water, so 6 records give two fragments. Any other count leaves out
    // the whole group, because a leftover record would shift atoms from one water into the next.
    if (!waters.Empty() && waters.Count() % 3 == 0) {
        r.Add(" $EFRAG");
        r.Add("COORD=CART");
        for (int k = 0; k < waters.Count() / 3; ++k) {
            // H2ORHF is a water potential built into GAMESS, so its parameters need not be
            // written; the atom names O1, H2 and H3 belong to it.
            r.Add(" FRAGNAME=H2ORHF");
            // Columns 31 to 54 of a PDB record hold x, y and z in 8 characters each, copied as
            // text without rounding. The names go by position, so each water must be listed as O,
            // H, H.
            r.Add("  O1     " + Copy(waters[3 * k], 31, 24));
            r.Add("  H2     " + Copy(waters[3 * k + 1], 31, 24));
            r.Add("  H3     " + Copy(waters[3 * k + 2], 31, 24));
        }
        r.Add(" $END");
    }
}

namespace {

// The 5.x panels pair the waters with their "IEA" and "FMO/EFP" choices and keep them apart from
// the continuum solvent; the 4.1 panel has neither choice, and its "Use PCM" follows its own
// option rules alone.
void SwitchEfpOptions(FmoPanel& p, bool watersLoaded) {
    if (p.Version.Generation == FmoGeneration::Fmo41) return;
    ControlModel& c = p.Controls;
    // Loaded waters unlock the EFP choices and rule out the continuum solvent. CheckBox8 is
    // unchecked before it is disabled, since a disabled box would otherwise keep its check mark.
    if (watersLoaded) {
        c.SetEnabled("CheckBox18", true);
        c.SetEnabled("ComboBox32", true);
        c.SetItemIndex("ComboBox32", 0);
        c.SetChecked("CheckBox8", false);
        c.SetEnabled("CheckBox8", false);
        DisablePCM(p);
    } else {
        c.SetChecked("CheckBox18", false);
        c.SetEnabled("CheckBox18", false);
        c.SetEnabled("ComboBox32", false);
        // CheckBox8 can be used again, but its state from before the waters were loaded is not
        // remembered here.
        c.SetEnabled("CheckBox8", true);
        EnablePCM(p);
    }
}

}  // namespace

// One button serves both ways: with waters present a click removes them and restores the captions,
// otherwise it asks for a file.
void LoadWaterForEfp(FmoPanel& p) {
    ControlModel& c = p.Controls;
    if (!p.EFPWaterList.Empty()) {
        p.EFPWaterList.Clear();
        c.SetText("Button21", "Load Water for EFP");
        c.SetText("Label35", "none");
        SwitchEfpOptions(p, false);
        return;
    }
    FileDialogOptions o;
    o.Title = "Load Solvent for FMO/EFP";
    o.FilterIndex = 1;
    const FileDialogResult chosen = p.env.prompts.OpenFile(o);
    // Cancelling the dialog leaves the list and the controls as they were.
    if (!chosen.Accepted || chosen.FileName.empty()) return;
    TStringList file;
    // The file goes into a local list first, so a failed read ends with a message before any
    // control has changed.
    if (!file.TryLoadFromFile(chosen.FileName)) {
        p.env.prompts.Message("The water file cannot be read: " + chosen.FileName);
        return;
    }
    p.EFPWaterList.Clear();
    for (int i = 0; i < file.Count(); ++i) {
        // Only atom records are kept. Others, such as TER or CONECT, would upset the count of
        // three records per water.
        if (RecordIs(file[i], "ATOM  ") || RecordIs(file[i], "HETATM")) p.EFPWaterList.Add(file[i]);
    }
    for (int i = 0; i < p.EFPWaterList.Count(); ++i) {
        // In a PDB atom name the letter of a one-letter element stands in column 14. A different
        // letter brings one warning and the loading goes on.
        const std::string ch = Copy(p.EFPWaterList[i], 14, 1);
        if (ch != "O" && ch != "H") {
            p.env.prompts.Message("Warning : There is at least one atom other than O or H.");
            break;
        }
    }
    // The same rule of three as in the $EFRAG writer: 6 records switch the panel to its loaded
    // state, 7 change no control.
    if (!p.EFPWaterList.Empty() && p.EFPWaterList.Count() % 3 == 0) {
        c.SetText("Button21", "Reset Water for EFP");
        c.SetText("Label35", ExtractFileName(chosen.FileName));
        SwitchEfpOptions(p, true);
    }
}

}  // namespace vexel
