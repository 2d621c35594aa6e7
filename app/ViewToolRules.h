#pragma once
// The rules of the view's small tool windows (Highlight Specified Atom, Tetrahedron Drawer, Box
// Drawer), the layer switches and the periodic-table pictures, without widgets: the windows read
// their controls into plain values, call these and show what comes back.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/ViewState.h"
#include "platform/StringList.h"

namespace vexel {

struct Molecule;
struct SessionState;
class Prompts;

// ---- Highlight Specified Atom ----

// The coordinate set the labels show: RadioButton1, RadioButton2, RadioButton3.
enum class HighlightSource { Usual, Input, GamessPrecise };

// The items of an atom list: "1" .. atomCount.
std::vector<std::string> AtomNumberItems(int atomCount);

// X, Y and Z of atom `index` of the chosen set, "%11.10f" with ten digits, else "%8.3f". An index
// outside the model or a set shorter than it gives three empty texts: nothing outside the
// arrays is read.
std::array<std::string, 3> HighlightCoordinateTexts(const Molecule& mol, const SessionState& session, int index,
                                                    bool tenDigits, HighlightSource source);

// ---- Tetrahedron Drawer ----

// The four atom texts differ in each of the six pairs.
bool FourDifferentAtoms(const std::array<std::string, 4>& texts);
inline constexpr const char* kSetFourDifferentAtoms = "Warning: Set four different atoms";

// One row of the grid, the four atom numbers as text.
using TetrahedronRow = std::array<std::string, 4>;

struct TetrahedronBuild {
    std::vector<Tetrahedron> List;
    std::string Error;  // non-empty: nothing was built
};

// The corners of every row, copied from the model. A text that is not an integer throws the
// conversion error of StrToInt; a number outside 1 .. MaxAtmNum is refused with a message.
// Every row is checked before any coordinate is read.
TetrahedronBuild BuildTetrahedra(const std::vector<TetrahedronRow>& rows, const Molecule& mol);

// A bar's position for a value times its factor, rounded (ties to even) and held in its range.
int BarPosition(double value, double factor, int min, int max);

// A colour bar of the tetrahedra: the box shows position / 100, the colour is read back from it.
struct BarText {
    std::string Text;
    double Value = 0;
};
BarText TetrahedronColourBar(int position);
// The transparency bar: the box shows position / 100; the alpha is 1 - position / 100.
BarText TetrahedronTransparencyBar(int position);

// ---- Box Drawer ----

// CalcVert: corners 1..8 (indices 0..7) of the box around the centre with half edges h.
void CalcVert(TPoint3 (&vertex)[8], double cx, double cy, double cz, double hX, double hY, double hZ);

// The saved box: eight HETATM lines, the CONECT records along the edges, "END".
TStringList BoxPdbLines(const TPoint3 (&vertex)[8]);

// "Save the Box as PDB file": asks for the name (proposed from currentFileName, in folder), asks
// before overwriting, writes CR LF lines. Returns the written file, "" when nothing was written.
std::string SaveBoxAsPdb(const TPoint3 (&vertex)[8], const std::string& currentFileName, const std::string& folder,
                         Prompts& prompts);

// ---- Layer switches ----

inline constexpr const char* kUseStandardOrientation =
    "Be sure to use Standard Orientation for Gaussian Coordinate System";

// "Dipole Moment": the item has toggled itself to nowChecked. Either way the user is reminded of
// the standard orientation when that item is not checked, and the view is redrawn: turned off at
// once, turned on after the reminder (the 3-D view keeps its last frame when a box over it goes,
// so without a redraw of its own the arrow would not show until the next one).
void ShowDipoleMoment1Click(bool nowChecked, bool standardOrientationChecked, Prompts& prompts,
                            const std::function<void()>& formPaint);

// "How to pronouce Vexel".
std::string PronunciationText();

// ---- Periodic table ----

struct ElementCell {
    int Z = 0;
    const char* Symbol = "";
    const char* Kanji = "";  // traditional Chinese name, UTF-8
    int Row = 0;             // 0..6 the periods, 8 and 9 the lanthanide and actinide rows
    int Column = 0;          // 0..17 the groups 1..18
};

// Elements 1 to 118 in order.
const std::vector<ElementCell>& PeriodicTableCells();

}  // namespace vexel
