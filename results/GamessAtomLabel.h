#pragma once
// The element of an atom row of a GAMESS (US), Firefly or PC GAMESS file: a label and its
// nuclear charge, then the coordinates. The label is any name the user gave in $DATA
// ("CARBON", "C1", "O"), so where it names no element, or another one than the charge, the
// charge decides.
#include <string>
#include <string_view>

namespace vexel {

// The label a row's atom is written with: the label as read when it names the element of the
// charge (as the structure builder reads it from the label's last two columns), or when the
// charge is no whole number from 1 to 86 (a ghost "BQ" of charge 0, a fractional charge);
// otherwise the symbol of the charge ("CARBON" 6.0 gives "C", "CADMIUM" 48.0 "Cd").
std::string GamessElementLabel(const std::string& label, std::string_view charge);

// The nuclear charge of a row: the last word of its columns 1 to lastColumn (the label and the
// charge stand there, whatever the label's width); "" when they hold fewer than two words.
std::string GamessRowCharge(std::string_view row, int lastColumn);

// Both: the label of columns labelFirst to labelLast of the row, taken as above with the charge
// that ends at column chargeLast.
std::string GamessRowLabel(std::string_view row, int labelFirst, int labelLast, int chargeLast);

}  // namespace vexel
