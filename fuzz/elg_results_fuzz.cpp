// The ELG result readers on their lines: the two sides of the energy comparison and its rows,
// the LDOS reader with its sums and picture, and the local normal modes. A reader fills its data
// completely or leaves it as it was; what it fills has the sizes its counts say.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "elg/ElgComparison.h"
#include "elg/LocalDos.h"
#include "elg/LocalDosPicture.h"
#include "elg/LocalVibration.h"
#include "fuzz/OutputReaderFuzz.h"
#include "platform/Exceptions.h"
#include "platform/TextLines.h"
#include "results/VibrationData.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

// Both side readers get the same lines, so exactly one of the two output flags must end up set.
void Comparison(const TextLines& lines) {
    ElgEnergyTable t;
    ReadElgSide(lines, t);
    ReadConvSide(lines, t);
    if (t.ELG_NumAtom.size() > t.E_ELG.size()) Broken("more atom counts than steps");
    if (!t.IsElgOutput && !t.E_ELG.empty()) Broken("ELG energies of an output without the marker");
    if (t.IsElgOutput == t.IsConvOutput) Broken("an output both or neither ELG and conventional");
    for (const std::string& e : t.E_ELG)
        if (e.size() > 20) Broken("an ELG energy wider than its columns");
    // Both number formats are tried on the same table. A conversion error may end the comparison
    // early; the rows made so far must still fit the shorter side. Other exceptions are not caught
    // and stop the target.
    for (bool scientific : {true, false}) {
        std::vector<ElgCompareRow> rows;
        try {
            CompareRows(t, scientific, rows);
        } catch (const EConvertError&) {
        }
        if (rows.size() > std::min(t.E_ELG.size(), t.E_Conv.size())) Broken("more rows than steps");
    }
}

// The marker in steps shows whether a failed read touched the data; only a Loaded result goes on
// to the size checks, the sums and the picture.
void Ldos(const TextLines& lines) {
    LdosData d;
    d.steps = -7;  // no reader writes this: it stays unless the read succeeds
    std::string problem;
    LdosRead read = LdosRead::NotLdos;
    try {
        read = ReadLdos(lines, d, problem);
    } catch (const EConvertError&) {
        if (d.steps != -7) Broken("a conversion error left part of the LDOS");
        return;
    }
    if (read != LdosRead::Loaded) {
        if (d.steps != -7) Broken("a refused LDOS file changed the data");
        // Broken when a refusal has no text or another result has one: NotLdos with a message
        // gives false == false.
        if ((read == LdosRead::Refused) == problem.empty()) Broken("a refusal without its reason");
        return;
    }
    const size_t n = static_cast<size_t>(d.steps);
    // LDOS_Int is one flat array of steps times atoms: 100 steps and 3 atoms need 300 values. At
    // least two atoms are required, which the sums below rely on.
    if (d.steps <= 0 || d.atomnum_ldos < 2 || d.tmpf1.size() != static_cast<size_t>(d.atomnum_ldos) ||
        d.LDOS_E.size() != n || d.LDOS_Total.size() != n || d.LDOS_Int.size() != n * static_cast<size_t>(d.atomnum_ldos))
        Broken("LDOS arrays of other sizes than their counts");
    // The larger index goes first, and the sum must still hold one value for each step.
    const std::vector<double> all = d.SumAtoms(d.atomnum_ldos - 1, 0);
    ElgUnits units;
    // Four atom entries at and beyond the edges of the range, of which exactly two must be
    // skipped. The unit range 0 to 5 asked for below runs past the two units, and that must not
    // add to the skips.
    units.ElgUnitList = {{0, d.atomnum_ldos, -1}, {1}};
    units.ElgUnitCount = 2;
    int skipped = 0;
    const std::vector<double> sum = d.SumUnits(0, 5, units, skipped);
    if (all.size() != n || sum.size() != n || skipped != 2) Broken("sums of the wrong size or skips");
    const PixelDrawing p = LocalDosPicture(0, 10000, {{&all, 10.0, kLdosGreen, kLdosBlack}});
    if (p.Strokes.size() < 14) Broken("a picture without its axes and cursor");
}

// The single frequency -7 marks untouched data: after a refusal or a conversion error the list
// must still be exactly that.
void Modes(const TextLines& lines, int n) {
    VibrationData vib;
    vib.VibFreq = {-7};
    LocalModes found;
    std::string problem;
    bool read = false;
    try {
        read = ReadLocalModes(lines, n, vib, found, problem);
    } catch (const EConvertError&) {
        if (vib.VibFreq != std::vector<double>{-7}) Broken("a conversion error left part of the modes");
        return;
    }
    if (!read) {
        if (vib.VibFreq != std::vector<double>{-7} || problem.empty()) Broken("a refused mode read changed the modes");
        return;
    }
    // Three modes for each atom: 4 atoms need 12 and 20 need 60. The arrays always have this full
    // size, while found.Modes may be smaller.
    const size_t modes = 3 * static_cast<size_t>(n);
    if (vib.VibFreq.size() != modes || vib.VibDispX.size() != modes || vib.VibDispZ.size() != modes ||
        vib.NormalModeAtomValues.size() != static_cast<size_t>(n) || found.Modes > static_cast<int>(modes))
        Broken("modes of other sizes than the atoms ask");
    for (const auto& row : vib.VibDispY)
        if (row.size() != static_cast<size_t>(n)) Broken("a mode of another atom count");
}

}  // namespace

// The first byte picks the reader and the rest is its text, so an empty input has nothing to pick
// with and a single byte tests empty text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    TextLines lines;
    lines.SetText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    // "c" comparison, "l" LDOS, "m" modes of 4 atoms, "M" of 20; any other byte picks by its value.
    switch (data[0]) {
        case 'c': Comparison(lines); break;
        case 'l': Ldos(lines); break;
        case 'm': Modes(lines, 4); break;
        case 'M': Modes(lines, 20); break;
        default:
            // Byte 97 leaves 1 and reads LDOS; byte 5 leaves 2 and reads modes of 1 + 5 = 6 atoms.
            // The atom count stays within 1..7.
            if (data[0] % 3 == 0)
                Comparison(lines);
            else if (data[0] % 3 == 1)
                Ldos(lines);
            else
                Modes(lines, 1 + data[0] % 7);
    }
    return 0;
}
