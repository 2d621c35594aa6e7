#pragma once
// The runs of the two biopolymer builders: "Build" writes the answers of TINKER's "Protein.exe"
// or "Nucleic.exe" ("Vexel.inp") and the keyword file ("Vexel.key") into the TINKER folder and
// has the program build "Vexel.xyz"; "Minimize" and "Optimize" relax that file with
// "minimize.exe" or "optimize.exe". Each result that loads becomes the current model and, when
// the user named it, is copied into the folder "Vexel" of the TINKER folder.
//
// On this platform the programs are started with argument vectors and the batch file's copies,
// deletes and renames are done here. With the Linux-WINE mode off the job is prepared for a
// Windows machine: "Vexel.bat" is written and not run.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "biopolymer/NucleotideSequence.h"
#include "biopolymer/PeptideSequence.h"
#include "biopolymer/TinkerBuildStep.h"
#include "model/ModelContext.h"
#include "platform/StringList.h"
#include "settings/Settings.h"

namespace vexel {

enum class TinkerBuilder { Peptide, Nucleotide };

// Removes a leading "D-" or "d-" from the residue text; true when it did (a D amino acid).
bool ParseRes(std::string& residue);

// The lines of "Vexel.inp" for "Protein.exe": "Vexel", the title (the name box as typed), one
// "%3s%2s%5s%5s%5s" line per table row after the header ("  D" after a D residue), and "Y" for a
// cyclised chain, else "N".
TStringList PeptideInputLines(const std::vector<std::array<std::string, 5>>& rows, const std::string& name,
                              bool cyclize);
// The lines of "Vexel.inp" for "Nucleic.exe": "Vexel", the title, the helix form, one TINKER
// code per row after the header (by Tinker5; an empty line for any other text), and "Y" for a
// double helix, else "N".
TStringList NucleotideInputLines(const std::vector<std::array<std::string, 2>>& rows, const std::string& name,
                                 const std::string& helixForm, bool doubleHelix, bool tinker5);
// "Vexel.key": the force field TinkerPrmName and "NOVERSION".
TStringList BuilderKeyLines(const Settings& s, const std::function<bool(const std::string&)>& fileExists);
// "Vexel.bat" of a step for a Windows machine; name is the trimmed result name ("" for none).
TStringList BuilderBatchLines(const Settings& s, TinkerBuilder builder, TinkerBuildStep step, const std::string& name);

struct TinkerBuildJob {
    TinkerBuilder Builder = TinkerBuilder::Peptide;
    TinkerBuildStep Step = TinkerBuildStep::Build;
    // The name box as typed.
    std::string Name;
    // "Vexel.inp" of a build.
    TStringList Input;
};

// The run of one step: the name checked before any file is written, the job files written,
// the program run and its result loaded and copied. True when a new "Vexel.xyz" was loaded.
bool RunTinkerBuildJob(ModelContext& ctx, const TinkerBuildJob& job, const std::function<void()>& whileWaiting);

// A click of "Build", "Minimize" or "Optimize" in a builder window: the run of the step and
// the buttons around it ("Minimize" and "Optimize" follow a build that loaded its result).
void PeptideRunClick(PeptideSequence& seq, TinkerBuildStep step, ModelContext& ctx,
                     const std::function<void()>& whileWaiting);
void NucleotideRunClick(NucleotideSequence& seq, TinkerBuildStep step, ModelContext& ctx,
                        const std::function<void()>& whileWaiting);

}  // namespace vexel
