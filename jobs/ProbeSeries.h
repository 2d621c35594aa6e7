#pragma once
// The files of a probe-atom analysis series in one folder: one Gaussian NBO input ("<k>.gjf") or
// Firefly NEDA input ("<k>.inp") per probe point, the list file, the probe-point file
// "Vexel.ver" and the batch file of the whole series ("Vexel.bcf" for Gaussian's batch runner;
// "Vexel_NEDA.sh" in the Linux mode or "Vexel_NEDA.bat" for a Windows machine for Firefly).
#include <cstdint>
#include <string>
#include <vector>

#include "jobs/ProbePoints.h"
#include "model/Molecule.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"

namespace vexel {

struct ProbeElement {
    std::string Symbol;
    double Charge = 0;   // the nuclear charge of the Firefly inputs
    std::string Problem; // the message box text when the element is refused
};
// Item 0 to 3: He, H, Cl, Br; item 4 "Atom X" takes the box as typed.
ProbeElement ProbeElementOf(int item, const std::string& atomX);

struct ProbeSeriesOptions {
    bool Gaussian = true;              // IsGaussian_NBO
    ProbeElement Probe;
    std::string TitleStem;
    // Gaussian
    TStringList Link0;                 // the Gaussian Input window's "Link 0 commands"
    std::string Route, NboKeywords;
    std::string Charge = "0", Multiplicity = "1";
    // Firefly
    TStringList Keywords, Additional;  // the two memos
    bool Linux = true;                 // LF inputs and "Vexel_NEDA.sh"; else CR LF and the .bat
    std::string GamessBase, GamessExeName;
    std::string Folder;                // SelectFolder
};

// File names of the series of one program.
const char* ProbeListName(bool gaussian);   // "NBOPAA_List.txt" / "NEDAPAA_List.txt"
const char* ProbeInputExt(bool gaussian);   // ".gjf" / ".inp"
std::string ProbeBatchName(const ProbeSeriesOptions& options);

// Input k (1-based) of the series: LF line ends in the Linux mode (a Linux program reads it),
// CR LF for a Windows machine; the list file and "Vexel.ver" always end in CR LF. "Vexel.bcf"
// takes the form of the machine too: in the Linux mode its inputs are joined to their folder with
// "/" and its lines end in LF, else "\" and CR LF.
std::string ProbeInputText(const Molecule& mol, const ProbeSeriesOptions& options, int k, const ProbePoint& p);
std::string ProbeListText(bool gaussian, size_t n);
std::string ProbePointFileText(const std::vector<ProbePoint>& points);
std::string ProbeBatchText(const ProbeSeriesOptions& options, size_t n);

// The bytes the series will take (a close upper estimate).
uint64_t ProbeSeriesBytes(const Molecule& mol, const ProbeSeriesOptions& options, size_t n);

// Whether a list line names an input of that program's pattern ("<digits>.gjf" or ".inp").
bool IsProbeInputName(const std::string& name, bool gaussian);

// Writes the series: the folder made, the free space checked against the estimate, a folder that
// holds the other program's series only after "Yes", then the previous series of this program
// removed (only its own input names inside the folder) and the new files written. Nothing is
// deleted before every check has passed. False, with a Worksheet line or message, otherwise.
bool WriteProbeSeries(const Molecule& mol, const ProbeSeriesOptions& options, const std::vector<ProbePoint>& points,
                      Log& log, Prompts& prompts);

}  // namespace vexel
