#pragma once
// The Gaussian job file (".gjf" or ".com") of the current molecule: header, Link 0 and route
// lines, then by the route's keywords the stored synchronous-transit blocks, nothing (all from
// the checkpoint) or title, charge line and coordinates; then connectivity, the NBO request and
// the multi-step text. One builder serves the local job file and the form meant for a remote
// server, whose differences are options.
//
// Gaussian numbers the centres it reads; atoms without a coordinate line ("Du") take no
// number, so the connectivity and link-atom columns give the centre numbers of the file, while
// the labels keep the model's atom numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "jobs/GaussianJobState.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/StringList.h"

namespace vexel {

// What the route lines ask for. A line counts for the first of QST2, QST3, Geom=Check (or
// Geom=CheckPoint), Geom=AllCheck, NBORead and ONIOM that it holds, letter case ignored.
struct GaussianRouteMarks {
    bool QST2 = false, QST3 = false, GeomCheck = false, AllCheck = false, NBORead = false;
    int OniomLines = 0;  // lines that ask for ONIOM
};
GaussianRouteMarks ClassifyGaussianRoute(const TStringList& route);

// The link list belongs to the current model: MaxAtmNum entries.
bool LinkAtomsSpecified(const Molecule& mol);

// The charge and multiplicity line. Plain: charge, gap, multiplicity. ONIOM: the pairs of the
// real system, then (three layers) twice the intermediate model, then the small model twice (two
// layers) or three times; two blanks inside a pair, three between pairs.
std::string GaussianChargeLine(const GaussianJobState& g, bool oniom, const std::string& charge,
                               const std::string& multiplicity, const std::string& plainGap);

struct GaussianJobFileOptions {
    TStringList Link0, Route, Title;
    std::string Charge, Multiplicity;  // the texts of the two boxes
    bool Connectivity = false;
    // The form for the remote server: ONIOM without the link-atom test, six decimals from the
    // Gaussian coordinates or the model's, no connectivity.
    bool Remote = false;
};

struct GaussianJobFile {
    TStringList Lines;
    std::vector<std::string> Warnings;  // in the order they arise; the file is written all the same
};

extern const char* const kOniomLinkWarning;

// The file's lines, from the header to the multi-step text (AdditionalKeywords is read, not
// emptied: the writer empties it once the file is saved).
GaussianJobFile BuildGaussianJobFile(const Molecule& mol, const SessionState& session, const GaussianJobState& g,
                                     const GaussianJobFileOptions& options);

// A stored block for "Reactant", "Product" or "Initial_TS": the title lines, an empty line, the
// plain charge line and one line per atom, dummy atoms included, with six decimals.
TStringList GaussianMoleculeBlock(const Molecule& mol, const SessionState& session, const TStringList& title,
                                  const std::string& charge, const std::string& multiplicity);

// The partners of an atom in the row order of ConRec, asked only of atoms that head a column
// (withColumn from SerialsWithColumn), so a scan over a protein stays linear.
std::vector<int32_t> PartnersOf(const Molecule& mol, const std::vector<bool>& withColumn, int32_t serial);

// The first five lines of a title section (all of them when it has fewer).
TStringList FirstTitleLines(const TStringList& title);

}  // namespace vexel
