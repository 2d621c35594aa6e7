#pragma once
// IRC data files of Firefly (information packets, ".irc") and GAMESS (US) (data packets,
// ".trj"): File > "Load New GAMESS" > "Firefly IRC ( *.irc) and Gamess IRC (*.trj )" builds
// the model from the first point and counts the points; ParseIRCdata, run when the IRC Data
// Viewer opens, reads every point and writes one PDB file per point under
// "PDB/IRCResults/" of the program folder.
#include <string>

#include "results/ResultsContext.h"

namespace vexel {

// The packets of the file's lines: the form of the last marker, the first marker of that
// form, the atoms per packet (from the first packet's gradient header) and the complete
// packets from the first marker on. Each counted packet has its marker and its gradient header
// where a packet of that many atoms puts them; the count stops at the first that does not.
struct IrcPackets {
    bool InfoFormat = true;
    int FirstMarker = -1;
    int AtomCount = 0;
    int Count = 0;
    int Length() const { return 2 * AtomCount + (InfoFormat ? 4 : 5); }
};
IrcPackets FindIrcPackets(const TStringList& lines);

// The menu command.
void LoadNewGAMESSIRCdatairc1Click(ResultsContext& rc);

// Reads every point of the loaded file for the current model (its atom count must be the
// packets'), measures its bonds, and writes "IRC_<n>.pdb" and "IRCResultsList.txt" into
// ProgramDir + "PDB/IRCResults/". Files of an earlier run that the old list names are deleted
// first, but only names of the form "IRC_<n>.pdb" in that folder. Nothing changes when a
// point cannot be read; false then.
bool ParseIRCdata(ResultsContext& rc);

// Whether a name of the list file is one this reader writes ("IRC_" digits ".pdb").
bool IsIrcPointFileName(const std::string& name);

}  // namespace vexel
