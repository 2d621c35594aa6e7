#pragma once
// The filter list of the main window's shared save dialog, one text for every writer that uses
// that dialog (the hydrogen-bond list, the screenshots).

namespace vexel {

// Description|pattern pairs; the entries are numbered from 1 (entry 2 is the text file).
extern const char* const kSaveDialog1Filter;

}  // namespace vexel
