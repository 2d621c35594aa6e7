#pragma once
// The groups of a GAMESS input from $CONTRL to $SCF: the header line, $CONTRL, $PCM, $LOCAL,
// $SYSTEM, the Firefly MCSCF groups ($P2P, $TRANS, $CIINP, $GUGEM), $STATPT with its IFREEZ
// lines, and $SCF.
#include "jobs/GamessInputWriter.h"

namespace vexel {

void AddContrlGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out);
void AddPcmGroup(const GamessInputValues& v, TStringList& out);
void AddLocalGroup(const GamessInputValues& v, TStringList& out);
void AddSystemGroup(const GamessInputValues& v, TStringList& out);
void AddFireflyMcscfGroups(const GamessInputValues& v, TStringList& out);
void AddStatptGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out);
void AddScfGroup(const GamessInputValues& v, TStringList& out);

// Whether the orbitals are localised in a group other than C1 ($LOCAL, MVOQ of $SCF).
bool LocalisedWithSymmetry(const GamessInputValues& v);

}  // namespace vexel
