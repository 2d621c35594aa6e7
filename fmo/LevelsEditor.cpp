/*
 * Keeps ten sliders, their texts and the ten levels of a quantity in step. A position is a level's
 * distance from zero in thousandths, and rows 6 to 10 stand for negative levels unless the
 * quantity is the distance. Loading goes from the table to sliders and texts; a slider move is
 * settled against its neighbours before it reaches table and text; a typed text is checked and
 * then passed on as a slider move. While LevelsUpdating is set, a move changes the slider alone.
 */
#include "fmo/LevelsEditor.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Decides when rows 5 and 6 are pushed off position 0 in SettleSlider: before the order check for
// these quantities, after it for the others.
bool IsMapQuantity(int q) { return q == kLvR || q == kLvEEE || q == kLvdDV || q == kLvDeltaQ; }

// Rows 6 .. 10 of every quantity but the distance count the level's distance below zero.
bool Negated(int row, int quantity) { return quantity != kLvR && row >= 6; }

int Clamp(int p) { return std::clamp(p, 0, kSliderMax); }

int PositionOfLevel(int row, double level, int quantity) {
    const double v = (Negated(row, quantity) ? -level : level) * 1000.0;
    // Written as !(v > 0) so that NaN goes to 0 along with zero and levels of the wrong sign. The
    // cap comes before the cast, which keeps large values within int.
    if (!(v > 0)) return 0;
    if (v >= kSliderMax) return kSliderMax;
    return static_cast<int>(Round(v));
}

// The neighbours of a row: 0 for none.
void Neighbours(int row, int quantity, int& lower, int& upper) {
    if (quantity == kLvR) {
        lower = row < 10 ? row + 1 : 0;
        upper = row > 1 ? row - 1 : 0;
        return;
    }
    // lower means the smaller position, not the smaller row number. Rows 5 and 6 lie innermost on
    // either side of zero, so neither limits the other.
    if (row <= 5) {
        lower = row < 5 ? row + 1 : 0;
        upper = row > 1 ? row - 1 : 0;
    } else {
        lower = row > 6 ? row - 1 : 0;
        upper = row < 10 ? row + 1 : 0;
    }
}

}  // namespace

double LevelOfPosition(int row, int position, int quantity) {
    const double s = Negated(row, quantity) ? -1.0 : 1.0;
    // Going through the three-decimal text gives the double that reading that text would give: row
    // 7 at 2500 becomes "-2.500", then -2.5.
    return StrToFloat(Format("%3.3f", s * position / 1000.0));
}

// A position must lie strictly between its neighbours. With L = 10 and U = 20, p = 25 is sent to
// 19, which the second turn accepts. A result that is not accepted moves the slider but is not
// stored as a level.
SliderSettlement SettleSlider(const std::array<int, 10>& positions, int row, int p, int quantity) {
    int lowerRow = 0, upperRow = 0;
    Neighbours(row, quantity, lowerRow, upperRow);
    const int L = lowerRow ? positions[static_cast<size_t>(lowerRow - 1)] : 0;
    const int U = upperRow ? positions[static_cast<size_t>(upperRow - 1)] : 0;
    const bool zeroFirst = IsMapQuantity(quantity) && (row == 5 || row == 6);
    const bool zeroAfter = (!IsMapQuantity(quantity) && (row == 5 || row == 6)) || (quantity == kLvR && row == 10);
    int pos = Clamp(p);
    int first = -1;
    // Each correction the rule makes runs the rule again on the new position; a chain
    // that has not settled after a few turns can only go round.
    for (int turn = 0; turn < 8; ++turn) {
        if (zeroFirst && pos == 0) pos = 1;
        int target = pos;
        bool accepted = false;
        if (lowerRow && upperRow) {
            accepted = L < pos && pos < U;
            if (!accepted) target = pos > U ? U - 1 : L + 1;
        } else if (lowerRow) {
            accepted = pos > L;
            if (!accepted) target = L + 1;
        } else if (upperRow) {
            accepted = pos < U;
            if (!accepted) target = U - 1;
        } else {
            accepted = true;
        }
        if (accepted && zeroAfter && pos == 0) {
            accepted = false;
            target = 1;
        }
        if (accepted) return {pos, true};
        target = Clamp(target);
        // The clamp can undo a correction: distance row 10 with U = 0 and position 0 asks for -1
        // and gets 0 again.
        if (target == pos) return {pos, false};  // the slider does not move: nothing runs
        if (first < 0) first = target;
        pos = target;
    }
    // Reached when corrections go round, as in row 5 of a quantity that is not a map quantity with
    // U = 1, where 0 and 1 alternate.
    return {first, false};
}

// Bypasses SettleSlider, so stored levels are shown even if they are out of order, and the text
// keeps the level that the slider rounds. The flag must be cleared at the end, or later moves
// would not reach the table.
void SetLevelValues(LevelsEditor& e, FmoLevelTable& t, int quantity) {
    if (quantity < 0 || quantity >= kLevelQuantities) return;
    t.LevelsUpdating = true;
    const std::array<double, 10>& levels = t[quantity];
    for (int row = 1; row <= 10; ++row) {
        const int p = PositionOfLevel(row, levels[static_cast<size_t>(row - 1)], quantity);
        // Each slider that moves runs its handler, which only asks for a repaint now.
        if (p != e.Position[static_cast<size_t>(row - 1)]) ++e.Repaints;
        e.Position[static_cast<size_t>(row - 1)] = p;
        e.Text[static_cast<size_t>(row - 1)] = FloatToStr(levels[static_cast<size_t>(row - 1)]);
    }
    t.LevelsUpdating = false;
}

void EnableAll(LevelsEditor& e, bool distanceShown) {
    e.Enabled = true;
    e.SymmetrizeEnabled = !distanceShown;
}

void DisableAll(LevelsEditor& e) {
    e.Enabled = false;
    e.SymmetrizeEnabled = false;
}

void SetRowCaptions(LevelsEditor& e, bool distance) {
    static const std::array<std::string, 10> kDistance = {"Level_10", "Level_9", "Level_8", "Level_7", "Level_6",
                                                          "Level_5",  "Level_4", "Level_3", "Level_2", "Level_1"};
    static const std::array<std::string, 10> kLevels = {"Level_5",  "Level_4",  "Level_3",  "Level_2",  "Level_1",
                                                        "Level_M1", "Level_M2", "Level_M3", "Level_M4", "Level_M5"};
    e.RowCaption = distance ? kDistance : kLevels;
}

void MoveSlider(LevelsEditor& e, FmoLevelTable& t, int quantity, int row, int position) {
    if (row < 1 || row > 10) return;
    int& slider = e.Position[static_cast<size_t>(row - 1)];
    position = Clamp(position);
    if (position == slider) return;
    ++e.Repaints;
    if (t.LevelsUpdating) {
        slider = position;
        return;
    }
    const SliderSettlement s = SettleSlider(e.Position, row, position, quantity);
    slider = s.Position;
    if (!s.Accepted || quantity < 0 || quantity >= kLevelQuantities) return;
    const double level = LevelOfPosition(row, s.Position, quantity);
    t[quantity][static_cast<size_t>(row - 1)] = level;
    e.Text[static_cast<size_t>(row - 1)] = FloatToStr(level);
}

bool LevelKeyAccepted(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 8 || c == 13; }

// Levels must fall strictly from row to row; outside the distance, rows 5 and 6 are not compared.
// An entry that had to be corrected still returns true; false means a row out of range or a text
// that did not convert.
bool EnterLevel(LevelsEditor& e, FmoLevelTable& t, int quantity, int row, std::string* error) {
    if (row < 1 || row > 10) return false;
    const bool distance = quantity == kLvR;
    auto V = [&e](int k) { return StrToFloat(Trim(e.Text[static_cast<size_t>(k - 1)])); };
    auto P = [&e](int k) { return e.Position[static_cast<size_t>(k - 1)]; };
    const int n = row;
    bool accepted = false;
    try {
        // Left to right, stopping at the first term that fails.
        const bool upperHalf = n <= 5;
        const bool hasAbove = n > 1 && (distance || n != 6);
        const bool hasBelow = n < 10 && (distance || n != 5);
        bool ok = true;
        if (hasAbove) ok = V(n - 1) > V(n);
        if (ok && hasBelow) ok = V(n) > V(n + 1);
        if (ok) {
            if (distance && n >= 5) ok = V(n) >= 0;
            else if (upperHalf) ok = V(n) <= 100;
            else ok = V(n) >= -100;
        }
        accepted = ok;
        if (accepted) {
            if (quantity >= 0 && quantity < kLevelQuantities) {
                // V reads the text anew on each call, so once this move has rewritten it, the next
                // statement works with -0.001 instead of the typed 0.
                if (n == 6 && !IsMapQuantity(quantity) && V(6) == 0) {
                    MoveSlider(e, t, quantity, 6, 1);
                }
                const double x = StrToFloat(Trim(Format("%8.3f", V(n))));
                // Stored before the move, because MoveSlider returns at once when the position
                // stays the same.
                t[quantity][static_cast<size_t>(n - 1)] = x;
                e.Text[static_cast<size_t>(n - 1)] = FloatToStr(x);
                MoveSlider(e, t, quantity, n, PositionOfLevel(n, x, quantity));
            }
        } else {
            // The target is one step from the neighbour that was crossed; the step turns round in
            // negated rows, where a larger position is a smaller level. With row 7 at 2000 (-2),
            // typing -1 in row 8 gives 2001, or -2.001.
            const bool negated = Negated(n, quantity);
            int target = -1;
            if (hasAbove && V(n) >= V(n - 1)) {
                target = negated ? P(n - 1) + 1 : P(n - 1) - 1;
            } else if (hasBelow && V(n) <= V(n + 1)) {
                target = negated ? P(n + 1) - 1 : P(n + 1) + 1;
            } else if (distance && n >= 5) {
                e.Text[static_cast<size_t>(n - 1)] = "0";
                target = 0;
            } else {
                // The text is set here because MoveSlider leaves it alone when the slider already
                // stands at the target.
                e.Text[static_cast<size_t>(n - 1)] = upperHalf ? "100" : "-100";
                target = kSliderMax;
            }
            MoveSlider(e, t, quantity, n, target);
        }
    } catch (const EConvertError& x) {
        if (error) *error = x.what();
        return false;
    }
    ++e.Repaints;
    return true;
}

void Symmetrize(LevelsEditor& e, FmoLevelTable& t, int quantity) {
    for (int k = 0; k < 5; ++k) {
        // Positions are copied, not levels, so the destination row supplies the sign: 1500 in row
        // 2 is 1.5, and in row 9 it is -1.5. Each move is settled against the neighbours as they
        // stand, outermost pair first.
        const int src = e.PositiveSource ? 1 + k : 10 - k;
        const int dst = e.PositiveSource ? 10 - k : 1 + k;
        MoveSlider(e, t, quantity, dst, e.Position[static_cast<size_t>(src - 1)]);
    }
    ++e.Repaints;
}

}  // namespace vexel
