/*
 * Turns values read from the tool windows into texts, geometry, bar positions and table cells. The
 * model and session come in as const references and results go back by value, so the one thing
 * kept between calls is the element list, built on first use. For a box, CalcVert fills eight
 * corners in a fixed order, BoxPdbLines relies on that order for its bond records, and
 * SaveBoxAsPdb writes the lines once the user has settled on a file. Questions and messages go
 * through Prompts, and repainting through a callback.
 */
#include "app/ViewToolRules.h"

#include <algorithm>

#include "model/Molecule.h"
#include "model/SaveDialogFilter.h"
#include "model/SessionState.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

namespace vexel {

// ---- Highlight Specified Atom ----

std::vector<std::string> AtomNumberItems(int atomCount) {
    std::vector<std::string> items;
    for (int i = 1; i <= atomCount; ++i) items.push_back(IntToStr(i));
    return items;
}

std::array<std::string, 3> HighlightCoordinateTexts(const Molecule& mol, const SessionState& session, int index,
                                                    bool tenDigits, HighlightSource source) {
    // Pointers spare copying whole coordinate sets. These defaults serve Usual; the branches below
    // only redirect them, so the checks and formatting exist once.
    const std::vector<double>* xyz[3] = {&mol.AtomX, &mol.AtomY, &mol.AtomZ};
    if (source == HighlightSource::Input) {
        xyz[0] = &mol.InputX, xyz[1] = &mol.InputY, xyz[2] = &mol.InputZ;
    } else if (source == HighlightSource::GamessPrecise) {
        xyz[0] = &session.GamessPreciseX, xyz[1] = &session.GamessPreciseY, xyz[2] = &session.GamessPreciseZ;
    }
    const int i = CheckedAtomIndex(index, mol.MaxAtmNum);
    if (i < 0) return {};
    // The three vectors have their own lengths, which need not match MaxAtmNum, so each must hold
    // i before one of them is read.
    for (const auto* a : xyz)
        if (size_t(i) >= a->size()) return {};
    // 1.5 becomes "1.5000000000" with ten digits and "   1.500" without.
    const char* format = tenDigits ? "%11.10f" : "%8.3f";
    return {Format(format, (*xyz[0])[i]), Format(format, (*xyz[1])[i]), Format(format, (*xyz[2])[i])};
}

// ---- Tetrahedron Drawer ----

bool FourDifferentAtoms(const std::array<std::string, 4>& t) {
    // Starting b above a compares each pair once. The texts are compared as they stand, not as
    // numbers, so "1" and "01" count as different.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (t[a] == t[b]) return false;
    return true;
}

TetrahedronBuild BuildTetrahedra(const std::vector<TetrahedronRow>& rows, const Molecule& mol) {
    TetrahedronBuild out;
    // A negative MaxAtmNum is raised to 0 before the cast, which would otherwise wrap it to a huge
    // count. The shortest vector also limits the range, so an accepted number can be read from all
    // three.
    const int atoms = int(std::min({size_t(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                                    mol.AtomZ.size()}));
    std::vector<std::array<int, 4>> numbers;
    // First pass: numbers only. A bad number in the third row returns with List still empty, even
    // when the first two rows were good.
    for (const TetrahedronRow& row : rows) {
        std::array<int, 4> n{};
        for (int c = 0; c < 4; ++c) {
            n[c] = StrToInt(row[c]);
            if (n[c] < 1 || n[c] > atoms) {
                out.Error = "Warning: No atom has the number " + Trim(row[c]) + " (atoms 1 .. " + IntToStr(atoms) + ")";
                return out;
            }
        }
        numbers.push_back(n);
    }
    // Second pass: each number is now known to be in 1 .. atoms, so subtracting 1 gives a valid
    // index.
    for (const auto& n : numbers) {
        Tetrahedron t;
        for (int c = 0; c < 4; ++c) t.P[c] = {mol.AtomX[n[c] - 1], mol.AtomY[n[c] - 1], mol.AtomZ[n[c] - 1]};
        out.List.push_back(t);
    }
    return out;
}

int BarPosition(double value, double factor, int min, int max) {
    // Held in range before rounding, so a huge value or a NaN (which goes to the lower end) is
    // never converted to an integer.
    const double p = value * factor;
    // Written as a negated >= because a NaN fails every comparison; p < min would let it through
    // to Round. With range 0..100, value 0.125 and factor 100 give 12.5, which rounds to 12.
    if (!(p >= min)) return min;
    if (p > max) return max;
    return int(Round(p));
}

BarText TetrahedronColourBar(int position) {
    BarText b;
    b.Text = FloatToStr(position / 100.0);
    b.Value = StrToFloat(b.Text);
    return b;
}

// Position 25 shows 0.25 and yields the value 0.75. Unlike the colour bar, the value is computed
// from the position and not parsed from the text.
BarText TetrahedronTransparencyBar(int position) {
    return BarText{FloatToStr(position / 100.0), 1 - position / 100.0};
}

// ---- Box Drawer ----

void CalcVert(TPoint3 (&v)[8], double cx, double cy, double cz, double hX, double hY, double hZ) {
    // The face at z + h going round, then the face at z - h below it in the same order.
    static const int sx[4] = {+1, -1, -1, +1};
    // Neighbouring entries differ in one sign, so each step round the face follows an edge, and
    // corner k + 4 lies straight below corner k. With the centre at 0 and half edges 1, 2, 3,
    // corner 0 is (1, -2, 3) and corner 4 is (1, -2, -3). BoxPdbLines depends on this order.
    static const int sy[4] = {-1, -1, +1, +1};
    for (int k = 0; k < 4; ++k) {
        v[k] = {cx + sx[k] * hX, cy + sy[k] * hY, cz + hZ};
        v[k + 4] = {cx + sx[k] * hX, cy + sy[k] * hY, cz - hZ};
    }
}

TStringList BoxPdbLines(const TPoint3 (&v)[8]) {
    TStringList lines;
    // The widths 6 + 5 + 3 + 16 fill 30 columns, so x starts in column 31, where PDB readers
    // expect it. Serials are the corner index plus 1.
    for (int i = 0; i < 8; ++i)
        lines.Add(Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", i + 1, "N", std::string(16, ' '), v[i].x, v[i].y,
                         v[i].z));
    // Each corner names its three neighbours, so each of the twelve edges appears from both ends.
    // Corner 1 joins 2 and 4 on its own face and 5 below it.
    for (const char* conect : {"CONECT    1    2    4    5", "CONECT    2    1    3    6", "CONECT    3    2    4    7",
                               "CONECT    4    1    3    8", "CONECT    5    1    6    8", "CONECT    6    2    5    7",
                               "CONECT    7    3    6    8", "CONECT    8    4    5    7"})
        lines.Add(conect);
    lines.Add("END");
    return lines;
}

std::string SaveBoxAsPdb(const TPoint3 (&v)[8], const std::string& currentFileName, const std::string& folder,
                         Prompts& prompts) {
    FileDialogOptions o;
    // The proposal carries neither folder nor extension; those come from InitialDir and
    // DefaultExt.
    o.FileName = ChangeFileExt(ExtractFileName(currentFileName), "");
    o.Title = "Save As PDB";
    o.InitialDir = folder;
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = kSaveFilterPdb;
    o.DefaultExt = "pdb";
    const FileDialogResult r = prompts.SaveFile(o);
    if (!r.Accepted || r.FileName.empty()) return "";
    // Declining the overwrite ends the call without asking for another name.
    if (FileExists(r.FileName) && !prompts.YesNo(ExtractFileName(r.FileName) + " already exists. Overwrite?"))
        return "";
    BoxPdbLines(v).SaveToFile(r.FileName, LineBreak::CRLF);
    return r.FileName;
}

// ---- Layer switches ----

void ShowDipoleMoment1Click(bool nowChecked, bool standardOrientationChecked, Prompts& prompts,
                            const std::function<void()>& formPaint) {
    // At most one of the two repaint lines runs. The callback is tested because calling an empty
    // std::function throws.
    if (!nowChecked && formPaint) formPaint();
    if (!standardOrientationChecked) prompts.Message(kUseStandardOrientation);
    if (nowChecked && formPaint) formPaint();
}

std::string PronunciationText() {
    return "<<< How to pronouce Vexel >>>\n\n"
           "Vexel is pronounced like \"vex-el\" [veksel]:\n"
           "the first syllable as in \"vex\", stressed,\n"
           "the second short, as in \"pixel\".";
}

// ---- Periodic table ----

namespace {

struct ElementName {
    const char* Symbol;
    const char* Kanji;
};

// The order must stay that of the atomic numbers: PeriodicTableCells reads element z from entry z
// - 1.
const ElementName kElements[118] = {
    {"H", "氫"},   {"He", "氦"}, {"Li", "鋰"}, {"Be", "鈹"}, {"B", "硼"},   {"C", "碳"},  {"N", "氮"},  {"O", "氧"},
    {"F", "氟"},   {"Ne", "氖"}, {"Na", "鈉"}, {"Mg", "鎂"}, {"Al", "鋁"},  {"Si", "矽"}, {"P", "磷"},  {"S", "硫"},
    {"Cl", "氯"},  {"Ar", "氬"}, {"K", "鉀"},  {"Ca", "鈣"}, {"Sc", "鈧"},  {"Ti", "鈦"}, {"V", "釩"},  {"Cr", "鉻"},
    {"Mn", "錳"},  {"Fe", "鐵"}, {"Co", "鈷"}, {"Ni", "鎳"}, {"Cu", "銅"},  {"Zn", "鋅"}, {"Ga", "鎵"}, {"Ge", "鍺"},
    {"As", "砷"},  {"Se", "硒"}, {"Br", "溴"}, {"Kr", "氪"}, {"Rb", "銣"},  {"Sr", "鍶"}, {"Y", "釔"},  {"Zr", "鋯"},
    {"Nb", "鈮"},  {"Mo", "鉬"}, {"Tc", "鎝"}, {"Ru", "釕"}, {"Rh", "銠"},  {"Pd", "鈀"}, {"Ag", "銀"}, {"Cd", "鎘"},
    {"In", "銦"},  {"Sn", "錫"}, {"Sb", "銻"}, {"Te", "碲"}, {"I", "碘"},   {"Xe", "氙"}, {"Cs", "銫"}, {"Ba", "鋇"},
    {"La", "鑭"},  {"Ce", "鈰"}, {"Pr", "鐠"}, {"Nd", "釹"}, {"Pm", "鉕"},  {"Sm", "釤"}, {"Eu", "銪"}, {"Gd", "釓"},
    {"Tb", "鋱"},  {"Dy", "鏑"}, {"Ho", "鈥"}, {"Er", "鉺"}, {"Tm", "銩"},  {"Yb", "鐿"}, {"Lu", "鎦"}, {"Hf", "鉿"},
    {"Ta", "鉭"},  {"W", "鎢"},  {"Re", "錸"}, {"Os", "鋨"}, {"Ir", "銥"},  {"Pt", "鉑"}, {"Au", "金"}, {"Hg", "汞"},
    {"Tl", "鉈"},  {"Pb", "鉛"}, {"Bi", "鉍"}, {"Po", "釙"}, {"At", "砈"},  {"Rn", "氡"}, {"Fr", "鍅"}, {"Ra", "鐳"},
    {"Ac", "錒"},  {"Th", "釷"}, {"Pa", "鏷"}, {"U", "鈾"},  {"Np", "錼"},  {"Pu", "鈽"}, {"Am", "鋂"}, {"Cm", "鋦"},
    {"Bk", "鉳"},  {"Cf", "鉲"}, {"Es", "鑀"}, {"Fm", "鐨"}, {"Md", "鍆"},  {"No", "鍩"}, {"Lr", "鐒"}, {"Rf", "鑪"},
    {"Db", "𨧀"},  {"Sg", "𨭎"}, {"Bh", "𨨏"}, {"Hs", "𨭆"}, {"Mt", "䥑"},  {"Ds", "鐽"}, {"Rg", "錀"}, {"Cn", "鎶"},
    {"Nh", "鉨"},  {"Fl", "鈇"}, {"Mc", "鏌"}, {"Lv", "鉝"}, {"Ts", "鿬"},  {"Og", "鿫"},
};

// Row and column of element z in the usual 18-column layout with the f-block set apart.
void Place(int z, int& row, int& column) {
    // Last atomic number of each period. z must be within 1..118, as a larger one would run the
    // search past the end of the table.
    static const int periodEnd[7] = {2, 10, 18, 36, 54, 86, 118};
    int p = 0;
    while (z > periodEnd[p]) ++p;
    const int start = p == 0 ? 1 : periodEnd[p - 1] + 1;
    const int k = z - start;  // position inside the period
    row = p;
    if (p == 0) {
        column = z == 1 ? 0 : 17;
    } else if (p <= 2) {
        // Periods 2 and 3 skip the ten middle columns after their second element: carbon, z = 6,
        // has k = 3 and lands in column 13.
        column = k < 2 ? k : k + 10;
    } else if (p <= 4) {
        column = k;
    } else if (k < 2) {
        column = k;
    } else if (k < 17) {  // lanthanides and actinides, La..Lu and Ac..Lr
        // Periods index 5 and 6 move to rows 8 and 9, which leaves row 7 empty as a gap.
        row = p + 3;
        column = k;
    } else {
        // Hafnium, z = 72, has k = 17 and lands in column 3; radon, z = 86, has k = 31 and lands
        // in column 17.
        column = k - 14;
    }
}

}  // namespace

const std::vector<ElementCell>& PeriodicTableCells() {
    // The lambda runs on the first call only, and later calls return the same vector, so
    // references to it stay valid between calls.
    static const std::vector<ElementCell> cells = [] {
        std::vector<ElementCell> c;
        for (int z = 1; z <= 118; ++z) {
            ElementCell e;
            e.Z = z;
            e.Symbol = kElements[z - 1].Symbol;
            e.Kanji = kElements[z - 1].Kanji;
            Place(z, e.Row, e.Column);
            c.push_back(e);
        }
        return c;
    }();
    return cells;
}

}  // namespace vexel
