#pragma once
// "Compare ELG / Conv Output" (TForm174): the final energy of every elongation step of a GAMESS
// ELG output against the conventional RHF energies, per step and per atom.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/TextLines.h"
#include "settings/MenuState.h"

namespace vexel {

// What the two Browse buttons take from their files.
struct ElgEnergyTable {
    bool IsElgOutput = false;              // "READ IN ELG PARAMETERS:" in lines 1 to 1001
    bool IsConvOutput = false;             // that marker absent from lines 1 to 1001
    std::vector<std::string> E_ELG;        // characters 26 to 45 of each "FINAL ELONGATION ENERGY" line
    std::vector<std::string> ELG_NumAtom;  // characters 24 to 28 (trimmed) of each step's count line
    std::vector<std::string> E_Conv;       // characters 22 to 40 of each "FINAL RHF ENERGY IS" line
};

// The ELG side in one pass: a step's count is the first "TOTAL NUMBER OF ATOMS:" line at or
// after its energy line, so a count line closes every energy line still waiting for one; steps
// after the last count line have none. Without the ELG marker nothing is taken.
void ReadElgSide(const TextLines& lines, ElgEnergyTable& table);
// The conventional side; an output that carries the ELG marker gives nothing.
void ReadConvSide(const TextLines& lines, ElgEnergyTable& table);

// One grid row: step, ELG energy, conventional energy, difference, atoms, difference per atom.
using ElgCompareRow = std::array<std::string, 6>;
inline constexpr const char* kNoValue = "-----";

// The rows of the comparison, appended to rows. A step without a count shows "-----" for the
// atoms and the difference per atom; a count of 0 shows "-----" for the difference per atom. A
// field that is no number throws EConvertError, the rows made up to then kept.
void CompareRows(const ElgEnergyTable& table, bool scientific, std::vector<ElgCompareRow>& rows);

struct ElgCompareEnv {
    Prompts& prompts;
    Log& log;
    MenuState& menu;  // CompareELGConvOutput1
};

class ElgComparisonForm {
public:
    // FormCreate: the header row and 100 empty rows; the caller has disabled the menu item.
    explicit ElgComparisonForm(ElgCompareEnv env);
    ElgComparisonForm(const ElgComparisonForm&) = delete;
    ElgComparisonForm& operator=(const ElgComparisonForm&) = delete;

    // Releases the window: the menu item is enabled again. Runs once.
    void FormClose();

    ElgCompareEnv env;
    ControlModel Controls;                // Edit1, Edit2, Button1 to Button4, CheckBox1
    std::vector<ElgCompareRow> StringGrid1;  // row 0 is the fixed header
    std::string ELG_File, Conv_File;
    ElgEnergyTable Table;
    bool Closed = false;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void UpdateButton3();
    // The dialog and the read of one side; the chosen path, "" when cancelled.
    std::string Browse(const char* title, const char* edit, const std::function<void(const TextLines&)>& read);
};

// The column widths of the grid, in pixels.
inline constexpr std::array<int, 6> kElgCompareColumnWidths = {60, 130, 130, 130, 60, 140};

}  // namespace vexel
