#pragma once
// The groups of a GAMESS input after $SCF: the basis set ($BASIS), the DFTB parameters ($DFTB,
// $DFTBSK), the initial orbitals ($GUESS), MP2 ($MP2), Firefly's 64-bit option ($SMP), the
// relaxed scan ($SURF), the density, potential and cube outputs ($ELDENS, $ELPOT, $CUBE), the
// reaction path ($IRC) and the TDDFT excited states ($TDDFT).
#include <cstdint>
#include <vector>

#include "jobs/GamessInputWriter.h"

namespace vexel {

void AddBasisGroup(const GamessInputValues& v, TStringList& out);
// Sets DFTBpath from the chosen set.
void AddDftbGroups(const GamessInputValues& v, GamessInputSources& src, TStringList& out);
void AddGuessGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out);
void AddMp2Group(const GamessInputValues& v, TStringList& out);
void AddSmpGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out);
void AddSurfGroup(const GamessInputSources& src, TStringList& out);
void AddDensityGroups(const GamessInputValues& v, GamessInputSources& src, TStringList& out);
// irc: RunIsIRC for a run, RUNTYP "IRC" for Save As.
void AddIrcGroup(const GamessInputValues& v, bool irc, TStringList& out);
void AddTddftGroup(const GamessInputValues& v, TStringList& out);

// The element pairs of $DFTBSK: the elements in the order of their first atom, compared without
// regard to letter case and spelled as their first atom spells them.
std::vector<std::string> DftbElements(const Molecule& mol);

// The ICORBS lines of an orbital run from a to b: five numbers to a line, after
// " $ELDENS IEDEN=1 ICORBS(1)=" and then 27 blanks; for UHF the run again with the beta
// orbitals negated.
std::vector<std::string> IcorbsLines(int64_t a, int64_t b, bool uhf);

}  // namespace vexel
