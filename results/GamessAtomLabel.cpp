/*
 * Settles the element label of an atom row by weighing the printed label against the nuclear
 * charge beside it. GamessRowLabel cuts both from the row and passes them to GamessElementLabel,
 * which replaces the label only when the charge is a whole number from 1 to 86 and the label names
 * another element.
 */
#include "results/GamessAtomLabel.h"

#include <cmath>

#include "model/AtomRecords.h"
#include "model/Elements.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"

namespace vexel {

std::string GamessElementLabel(const std::string& label, std::string_view charge) {
    double z = 0;
    if (!TryStrToFloat(Trim(charge), z) || !std::isfinite(z)) return label;
    const double whole = std::nearbyint(z);
    // A charge of 6.0 passes; 6.5, 0 or 87 leaves the label alone.
    if (std::fabs(z - whole) > 1e-6 || whole < 1 || whole > 86) return label;
    const int an = static_cast<int>(whole);
    // The atom line right-aligns the label in three columns; the builder reads the last two.
    const std::string spelling = Trim(label.size() > 2 ? label.substr(label.size() - 2) : label);
    if (ElementOfAtomName(spelling, false).Entry == an) return label;
    return AtomicNumberToAtomName(an);
}

std::string GamessRowCharge(std::string_view row, int lastColumn) {
    const std::string head = Copy(row, 1, lastColumn);
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    size_t end = head.size();
    while (end > 0 && blank(head[end - 1])) --end;
    size_t start = end;
    while (start > 0 && !blank(head[start - 1])) --start;
    // A word before it (the label) must stand there too.
    size_t before = start;
    while (before > 0 && blank(head[before - 1])) --before;
    // With "C 6.0" the result is "6.0"; a lone word may be the label itself, so it gives no
    // charge.
    if (start == end || before == 0) return {};
    return head.substr(start, end - start);
}

std::string GamessRowLabel(std::string_view row, int labelFirst, int labelLast, int chargeLast) {
    return GamessElementLabel(Field(row, labelFirst, labelLast), GamessRowCharge(row, chargeLast));
}

}  // namespace vexel
