/*
 * Reads the atom sites of a CIF file and turns their fractional coordinates into Cartesian atoms,
 * with bonds worked out from distances. LoadCIF opens the file and lets ReadCif collect everything
 * in a CifContent, apart from the model. The outcome then decides: a value that does not convert
 * leaves the old model, a refusal sets the counts to zero, and accepted sites go through
 * WriteStructureText into BuildReaderStructure. Once the file is open, each of these paths ends in
 * FinishReaderLoad.
 */
#include "model/CifReader.h"

#include <cmath>
#include <optional>
#include <vector>

#include "model/DistanceBonds.h"
#include "model/Elements.h"
#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "model/StructureText.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;
const char* const kNoSiteLabel = "Warning: No _atom_site_label of CIF in the loaded file!";

// Neither argument is converted here: the caller passes a line from the lower-case copy and a
// lower-case text.
bool Contains(const std::string& lowerLine, std::string_view lowerText) {
    return lowerLine.find(lowerText) != std::string::npos;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// CIF separates values by blanks and tabs.
std::vector<std::string> Values(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    // Runs of separators give no empty values, so the position of a word in a data line can be
    // matched with the position of its tag in the loop.
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Reads "1.234(5)" as 1.234. Text that is no number, such as "?", throws EConvertError, which
// passes through ReadCif up to LoadCIF.
double CifNumber(const std::string& text) { return StrToFloat(RemoveCifUncertainty(Trim(text))); }

// A refusal: its Worksheet lines.
struct Refusal {
    // Without texts of its own a refusal shows the missing label warning alone; a given list
    // replaces that default.
    std::vector<std::string> Lines{kNoSiteLabel};
};

// The coordinates are already Cartesian, and Element has at most three characters, as
// CifElementText leaves it.
struct CifSite {
    std::string Label, Element;
    double X = 0, Y = 0, Z = 0;
};

// What the file gives, or why it is refused. A value that does not convert throws
// EConvertError out of the reading, before the model is touched.
struct CifContent {
    std::optional<Refusal> Refused;
    std::vector<CifSite> Sites;
};

// Ties a tag to the cell field it fills through a pointer to member, so that one loop can read all
// six items.
struct CellItem {
    const char* Tag;
    double CifCell::*Member;
};
const CellItem kCellItems[6] = {
    {"_cell_length_a", &CifCell::a},       {"_cell_length_b", &CifCell::b},      {"_cell_length_c", &CifCell::c},
    {"_cell_angle_alpha", &CifCell::alpha}, {"_cell_angle_beta", &CifCell::beta}, {"_cell_angle_gamma", &CifCell::gamma},
};

// Step 6: each line gives at most one item, the first of the six it contains; the last line
// of an item counts. False when an item is missing.
bool ReadCell(const TStringList& lines, const std::vector<std::string>& lower, CifCell& cell) {
    // Kept apart from the values, because a zero in the cell cannot tell a missing item from one
    // given as 0.
    bool found[6] = {};
    for (int i = 0; i < lines.Count(); ++i) {
        for (int t = 0; t < 6; ++t) {
            const size_t at = lower[static_cast<size_t>(i)].find(kCellItems[t].Tag);
            if (at == std::string::npos) continue;
            // The position comes from the lower-case copy but cuts the original line, so both must
            // have the same length. All that follows the tag must be one number: "_cell_length_a
            // 5.43(1)" gives 5.43, while further text behind it makes the conversion throw.
            cell.*kCellItems[t].Member = CifNumber(lines[i].substr(at + std::char_traits<char>::length(kCellItems[t].Tag)));
            found[t] = true;
            break;
        }
    }
    for (bool f : found)
        if (!f) return false;
    return true;
}

void LogCell(ModelContext& ctx, const CifCell& cell) {
    ctx.log.Add("cell_length_a : " + FloatToStr(cell.a));
    ctx.log.Add("cell_length_b : " + FloatToStr(cell.b));
    ctx.log.Add("cell_length_c : " + FloatToStr(cell.c));
    ctx.log.Add("cell_angle_alpha : " + FloatToStr(cell.alpha));
    ctx.log.Add("cell_angle_beta  : " + FloatToStr(cell.beta));
    ctx.log.Add("cell_angle_gamma : " + FloatToStr(cell.gamma));
}

// DataLines holds line indices and not texts, so that the values can later be taken from the
// original lines with their upper and lower case intact.
struct SiteLoop {
    std::vector<std::string> Tags;  // lower case, one per column
    std::vector<int> DataLines;
};

// The loop that holds the label line: its tag lines name the columns; its values end at the
// next "loop_", at a new data block, or at the first item that follows its values. Comment
// lines are skipped.
SiteLoop CollectLoop(const TStringList& lines, const std::vector<std::string>& lower, int start) {
    SiteLoop loop;
    for (int i = start; i < lines.Count(); ++i) {
        const std::string& l = lower[static_cast<size_t>(i)];
        // The scan has to start after the opening "loop_" line, or this test would end it at once.
        if (Contains(l, "loop_")) break;
        if (l.empty() || l[0] == '#') continue;
        if (l[0] == '_') {
            // Before the first data line a tag adds a column; after it, a tag belongs to the next
            // item and ends the loop.
            if (!loop.DataLines.empty()) break;
            const std::vector<std::string> words = Values(l);
            loop.Tags.push_back(words.empty() ? std::string() : words[0]);
            continue;
        }
        if (!loop.DataLines.empty() && (StartsWith(l, "data_") || StartsWith(l, "global_") || StartsWith(l, "save_")))
            break;
        // Each remaining line counts as one site, with all its values on that line.
        loop.DataLines.push_back(i);
    }
    return loop;
}

// Compares whole tags, whereas the search for the label line also accepts a longer tag that
// contains the label's name. Gives -1 when the loop has no such column.
int ColumnOf(const SiteLoop& loop, std::string_view tag) {
    for (size_t i = 0; i < loop.Tags.size(); ++i)
        if (loop.Tags[i] == tag) return static_cast<int>(i);
    return -1;
}

// Checks label, loop, cell, columns and number of sites in this order and returns at the first
// refusal, with Sites empty. It writes to the log but changes nothing in the model.
CifContent ReadCif(ModelContext& ctx, const TStringList& lines) {
    CifContent out;
    std::vector<std::string> lower;
    lower.reserve(static_cast<size_t>(lines.Count()));
    for (const std::string& l : lines) lower.push_back(LowerCase(l));

    // 5
    int labelLine = -1;
    for (int i = 0; i < lines.Count() && labelLine < 0; ++i)
        if (Contains(lower[static_cast<size_t>(i)], "_atom_site_label")) labelLine = i;
    if (labelLine < 0) {
        out.Refused = Refusal{};
        return out;
    }
    int loopLine = -1;
    // Searches upwards from the label line for the nearest "loop_", since the label need not be
    // the first tag of its loop.
    for (int i = labelLine; i >= 0 && loopLine < 0; --i)
        if (Contains(lower[static_cast<size_t>(i)], "loop_")) loopLine = i;
    if (loopLine < 0) {
        out.Refused = Refusal{{"The _atom_site_label of the CIF file stands in no loop_.", kNoSiteLabel}};
        return out;
    }

    // 6, 7
    CifCell cell;
    if (!ReadCell(lines, lower, cell)) {
        out.Refused = Refusal{{"Warning: The CIF file lacks one of the cell parameters _cell_length_a, _cell_length_b, "
                               "_cell_length_c, _cell_angle_alpha, _cell_angle_beta and _cell_angle_gamma; "
                               "the file is not loaded."}};
        return out;
    }
    // Logged before the volume test, so that the values of a refused cell can still be seen.
    LogCell(ctx, cell);
    const CifFrame frame = MakeCifFrame(cell);
    if (!frame.Valid) {
        out.Refused = Refusal{{"Warning: The cell parameters of the CIF file span no volume; the file is not loaded."}};
        return out;
    }

    // 8
    const SiteLoop loop = CollectLoop(lines, lower, loopLine + 1);
    const int label = ColumnOf(loop, "_atom_site_label");
    const int fract[3] = {ColumnOf(loop, "_atom_site_fract_x"), ColumnOf(loop, "_atom_site_fract_y"),
                          ColumnOf(loop, "_atom_site_fract_z")};
    // This column may be missing; the index is then -1 and the element comes from the label.
    const int type = ColumnOf(loop, "_atom_site_type_symbol");
    if (label < 0 || fract[0] < 0 || fract[1] < 0 || fract[2] < 0) {
        out.Refused = Refusal{{"The _atom_site loop of the CIF file lacks _atom_site_label or a fractional coordinate.",
                               kNoSiteLabel}};
        return out;
    }
    if (loop.DataLines.size() > static_cast<size_t>(kMaxShortLineAtoms)) {
        out.Refused = Refusal{{"Warning: The CIF file has more than 99999 sites; the file is not loaded."}};
        return out;
    }
    out.Sites.reserve(loop.DataLines.size());
    for (int lineIndex : loop.DataLines) {
        const std::vector<std::string> v = Values(lines[lineIndex]);
        // Gives empty text both for an absent column and for a line with too few values, so the
        // test below catches a short line without reading out of range.
        auto value = [&v](int column) {
            return column >= 0 && column < static_cast<int>(v.size()) ? v[static_cast<size_t>(column)] : std::string();
        };
        CifSite site;
        site.Label = value(label);
        if (site.Label.empty() || value(fract[0]).empty() || value(fract[1]).empty() || value(fract[2]).empty()) {
            // One incomplete line refuses the whole file, and the sites read before it are
            // dropped.
            out.Refused = Refusal{};
            out.Sites.clear();
            return out;
        }
        const double fx = CifNumber(value(fract[0])), fy = CifNumber(value(fract[1])), fz = CifNumber(value(fract[2]));
        CifFractionalToCartesian(cell, frame, fx, fy, fz, site.X, site.Y, site.Z);
        // The number tested with the coordinates is the serial the site will get, its place in
        // Sites counted from 1, the same one WriteStructureText writes.
        if (!FitsShortAtomLine(static_cast<int>(out.Sites.size()) + 1, site.X, site.Y, site.Z)) {
            out.Refused = Refusal{{"Warning: The coordinates of CIF site " + site.Label +
                                   " do not fit the structure text; the file is not loaded."}};
            out.Sites.clear();
            return out;
        }
        site.Element = CifElementText(value(type), type >= 0, site.Label);
        out.Sites.push_back(std::move(site));
    }
    return out;
}

// Step 9: the counts, the resets of the load ending's first step, and the structure text.
void WriteStructureText(ModelContext& ctx, const std::vector<CifSite>& sites) {
    // Atom k of the text, of InputX/Y/Z and of the bond list is the same site, so the order of the
    // sites must be kept in all three.
    Molecule& mol = ctx.mol;
    mol.NumATOM = mol.NumTER = mol.NumCONECT = 0;
    mol.NumHETATM = mol.MaxAtmNum = static_cast<int32_t>(sites.size());
    mol.MaxBond = 4 * mol.MaxAtmNum;
    if (mol.MaxAtmNum == 0) mol.BondCount = 0;
    mol.FirstMaxAtmNum = mol.FirstMaxBond = mol.SecondMaxAtmNum = mol.SecondMaxBond = 0;
    mol.SequentialResidues = false;
    mol.EditedPdbText.Clear();
    mol.UndoBuffer.Clear();
    ClearConverterLists(mol);
    mol.TerSerial.clear();
    mol.TerBondIndex.clear();

    mol.InputX.assign(sites.size(), 0.0);
    mol.InputY.assign(sites.size(), 0.0);
    mol.InputZ.assign(sites.size(), 0.0);
    std::vector<BondAtom> atoms;
    atoms.reserve(sites.size());
    for (size_t k = 0; k < sites.size(); ++k) {
        const CifSite& s = sites[k];
        // The coordinates are kept in full precision here, beside the text with its narrow fields.
        mol.InputX[k] = s.X;
        mol.InputY[k] = s.Y;
        mol.InputZ[k] = s.Z;
        mol.ExtractedPdb.Add(ShortAtomLine(static_cast<int>(k) + 1, s.Element, s.X, s.Y, s.Z));
        atoms.push_back(BondAtom{s.Element, s.X, s.Y, s.Z});
    }
    // Added after the loop, because the bonds need the complete list of atoms and the CONECT lines
    // follow the atom lines.
    AppendDistanceBondConect(atoms, ctx.settings, mol.ExtractedPdb);
}

bool EndsWithSign(const std::string& s) { return !s.empty() && (s.back() == '+' || s.back() == '-'); }

// The characters before the first digit, without a charge sign; "" when nothing usable is left.
std::string ElementPart(const std::string& text) {
    // In CIF "?" stands for an unknown value and "." for one that does not apply.
    if (text == "?" || text == ".") return {};
    // "Fe3+" is cut at the digit to "Fe"; "Na+" has no digit, stays whole and loses its sign in
    // the loop below. Text that starts with a digit leaves nothing.
    std::string e = text.substr(0, text.find_first_of("0123456789"));
    while (EndsWithSign(e)) e.pop_back();
    return e;
}

}  // namespace

// Works out the angle terms shared by all sites of a cell. Callers must check Valid before
// converting coordinates, because the conversion divides by the edge lengths and sinGamma.
CifFrame MakeCifFrame(const CifCell& cell) {
    CifFrame f;
    const double toRad = kPi / 180;
    f.cosAlpha = std::cos(cell.alpha * toRad);
    f.cosBeta = std::cos(cell.beta * toRad);
    f.cosGamma = std::cos(cell.gamma * toRad);
    f.sinGamma = std::sin(cell.gamma * toRad);
    // The squared volume of a cell with these angles and edges of length 1. Three angles of 90
    // give 1, three of 60 give 1 - 0.75 + 0.25 = 0.5. Angles that cannot meet in a corner go
    // negative: 30, 30 and 90 give about -0.5.
    const double v2 = 1 - f.cosAlpha * f.cosAlpha - f.cosBeta * f.cosBeta - f.cosGamma * f.cosGamma +
                      2 * f.cosAlpha * f.cosBeta * f.cosGamma;
    // The comparison with zero already fails for NaN; isfinite is there to reject infinity.
    const bool lengths = cell.a > 0 && cell.b > 0 && cell.c > 0 && std::isfinite(cell.a) && std::isfinite(cell.b) &&
                         std::isfinite(cell.c);
    auto inRange = [](double angle) { return angle > 0 && angle < 180; };  // false for NaN too
    // Below 1e-12 the cell is flat to rounding: z would come out as noise.
    f.Valid = lengths && inRange(cell.alpha) && inRange(cell.beta) && inRange(cell.gamma) && f.sinGamma > 1e-9 &&
              v2 > 1e-12;
    // The root is taken only for a valid cell, so its argument is positive.
    f.V = f.Valid ? std::sqrt(v2) : 0;
    return f;
}

void CifFractionalToCartesian(const CifCell& cell, const CifFrame& f, double fx, double fy, double fz, double& x,
                              double& y, double& z) {
    // Edge a lies along x and edge b in the xy plane, so only fz adds to z. With a = b = 10, gamma
    // = 120 and fractions 0, 0.5, 0 the result is x = -2.5, y = 4.33, z = 0.
    x = cell.a * fx + cell.b * f.cosGamma * fy + cell.c * f.cosBeta * fz;
    y = cell.b * f.sinGamma * fy + cell.c * ((f.cosAlpha - f.cosBeta * f.cosGamma) / f.sinGamma) * fz;
    z = (cell.a * cell.b * cell.c * fz * f.V) / (cell.a * cell.b * f.sinGamma);
}

// "5.431(2)" becomes "5.431". Text behind the closing bracket is kept, so "1.5(2)e3" becomes
// "1.5e3"; without a closing bracket all from the opening one on is dropped.
std::string RemoveCifUncertainty(const std::string& value) {
    const size_t open = value.find('(');
    if (open == std::string::npos) return value;
    const size_t close = value.find(')', open);
    return close == std::string::npos ? value.substr(0, open) : value.substr(0, open) + value.substr(close + 1);
}

// The type symbol comes first, then the label, then "X". A type of "?" with the label "Si1" gives
// "Si".
std::string CifElementText(const std::string& typeSymbol, bool hasTypeColumn, const std::string& label) {
    std::string e = hasTypeColumn ? ElementPart(typeSymbol) : std::string();
    if (e.empty()) e = ElementPart(label);
    if (e.empty()) return "X";
    // Up to three characters pass unchanged, without a check that they name an element.
    if (e.size() <= 3) return e;
    // Too wide for the three columns of the atom line.
    if (AtomNameToAtomicNumber(e.substr(0, 2)) > 0 && e[1] >= 'a' && e[1] <= 'z') return e.substr(0, 2);
    // Reached when the first two characters are no element or the second is not in lower case:
    // "CARB" gives "C", while "Carb" has already given "Ca".
    if (AtomNameToAtomicNumber(e.substr(0, 1)) > 0) return e.substr(0, 1);
    return "X";
}

void LoadNewCIFFilecif1Click(ModelContext& ctx) {
    ctx.mol.CurrentFileName = AskLoadFileName(ctx, "Load new CIF File", "CIF", kOpenDialog1Filter, kOpenFilterCif);
    LoadCIF(ctx);
}

void LoadCIF(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    std::string previousName;
    TStringList lines;
    static const ReaderOpenTexts texts{"CIF File: ", "Warning: File does not exist. : New Cartesian Coordinate File",
                                       "Warning: File cannot be read. : New CIF File",
                                       "------------------New CIF File--------------------"};
    if (!OpenReaderFile(ctx, texts, previousName, lines)) return;
    // Trimming puts tags and comment signs at the start of their lines, where CollectLoop tests
    // the first character.
    for (std::string& line : lines) line = Trim(line);

    // 5 to 8, before anything of the model changes: a value that does not convert keeps the
    // previous model whole, with the caption naming it again.
    CifContent content;
    try {
        content = ReadCif(ctx, lines);
    } catch (const EConvertError&) {
        ctx.prompts.Message(kInvalidFormatMessage);
        // Nothing but the caption has to be put back, because the text buffers are replaced only
        // after this block.
        mol.CaptionFileName = previousName;
        CaptionBackTo(ctx, previousName);
        FinishReaderLoad(ctx);
        return;
    }
    mol.PdbBuffer.Clear();
    // The lines are moved, so they must not be read from here on; content holds its own copies of
    // the labels and elements.
    mol.FileBuffer = std::move(lines);

    if (content.Refused) {
        // 11
        for (const std::string& line : content.Refused->Lines) ctx.log.Add(line);
        CaptionBackTo(ctx, previousName);
        // Unlike a failed conversion, a refusal does not keep the previous model: it leaves one
        // with no atoms and no bonds.
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        mol.HasInputCoords = false;
        FinishReaderLoad(ctx);
        return;
    }

    // 9, 10
    WriteStructureText(ctx, content.Sites);
    // The labels are put in the order of the sites, so label k belongs to atom k of the structure
    // text.
    BuildReaderStructure(ctx, [&ctx, &content] {
        std::vector<std::string> labels;
        labels.reserve(content.Sites.size());
        for (const CifSite& s : content.Sites) labels.push_back(s.Label);
        ctx.mol.CifSiteLabel = std::move(labels);
        ctx.menu.ShowatomsitelabelofCIF1.Enabled = true;
        // Valid before the build, so that the centring of phase 1 moves them with the atoms.
        ctx.mol.HasInputCoords = true;
    });
    // The function passed above sets the flag without looking at the number of sites; this
    // corrects it for a loop that gave none.
    mol.HasInputCoords = mol.MaxAtmNum > 0;
    // 12
    FinishReaderLoad(ctx);
}

}  // namespace vexel
