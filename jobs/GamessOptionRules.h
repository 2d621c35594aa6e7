#pragma once
// The rules of the GAMESS options window: what each change or click of a control does to the
// others, the recounts of electrons and orbitals, and the warnings where a job would fail.
// Each is a plain function over the window's state; BindGamessOptionRules ties them to their
// controls (a list's rule runs on the user's choice, a box's rule whenever its mark changes).
#include <string>
#include <string_view>

#include "jobs/GamessOptions.h"

namespace vexel {

void BindGamessOptionRules(GamessOptions& f);

bool IsSemiEmpiricalBasis(std::string_view gbasis);  // "PM3", "AM1", "MNDO"
bool IsAxisGroup(std::string_view group);            // the groups that have a NAXIS

void ComboBox14Change(GamessOptions& f);  // GUESS
void ComboBox15Change(GamessOptions& f);  // IREST
void ComboBox4Change(GamessOptions& f);   // RUNTYP
void ComboBox22Change(GamessOptions& f);  // HESS
void ComboBox19Change(GamessOptions& f);  // METHOD
void SetIfolow(GamessOptions& f);
void ComboBox8Change(GamessOptions& f);   // GBASIS
void ComboBox3Change(GamessOptions& f);   // SCFTYP
void ComboBox2Change(GamessOptions& f);   // MULT
void ComboBox16Change(GamessOptions& f);  // PACE
void CheckBox6Click(GamessOptions& f);    // IFREEZ
void CheckBox8Click(GamessOptions& f);    // ICORBS
void CheckBox1Click(GamessOptions& f);    // $ELDENS
void CheckBox2Click(GamessOptions& f);    // $ELPOT
void CheckBox9Click(GamessOptions& f);    // CITYP=TDDFT
void CheckBox10Click(GamessOptions& f);   // MPLEVL=2
void DFTBreset(GamessOptions& f);         // DFTB (ComboBox35)
void ChangeGroup(GamessOptions& f);       // GROUP (ComboBox27)
void ChangeNaxis(GamessOptions& f);       // NAXIS (ComboBox28)
void ComboBox1Change(GamessOptions& f);   // ICHARG
void CheckBox12Click(GamessOptions& f);   // More Options
void CheckBox13Click(GamessOptions& f);   // just make input and script

// The recount of electrons and orbitals: icharg takes the ICHARG text, the two orbital lists
// (and the MCSCF window's lists while it is open) are refilled; expanded counts the whole
// molecule of the last expansion, otherwise the model's atoms. A charge that is not an integer
// leaves both lists at the single item "0" and says so in the Worksheet.
void OrbitalRecount(GamessOptions& f, bool expanded);

// Fills a list with the numbers 0 to count - 1, keeping its value when that is still an item,
// else selecting "0" (none when the list is empty).
void RefillOrbitalList(ControlModel& m, std::string_view name, int count);

// "Clear ifreez" and "Invert ifreez".
void Button7Click(GamessOptions& f);
void Button10Click(GamessOptions& f);

// The base name typed into Edit7 (when the user leaves the box): a name that scripts and file
// names cannot safely carry is refused with a message and the last accepted name comes back.
// Returns whether the name now in the box is safe (an empty box counts as no name).
bool Edit7Exit(GamessOptions& f);
// The message naming the characters a base name may hold.
extern const char* const kBaseNameRule;

}  // namespace vexel
