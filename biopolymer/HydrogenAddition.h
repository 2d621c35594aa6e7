#pragma once
// "Add Hydrogen Atoms to Protein PDB by ATOM Record" and its nucleic-acid twin: one adder that
// keeps the heavy atoms of the ATOM records, adds every residue's hydrogens by the templates,
// can take over the hydrogens the file already has, and writes the records renumbered from 1
// with their CONECT records rebuilt. What differs between the two tools is a variant.
#include <string>
#include <string_view>
#include <vector>

#include "biopolymer/HydrogenTemplates.h"
#include "biopolymer/PdbFileTool.h"

namespace vexel {

class Log;
class Prompts;

// The ten check boxes of "Add Hydrogen Atoms to Protein PDB", as the window opens.
struct ProteinHydrogenOptions {
    bool ProtonateNTerminus = true;
    bool ProtonateCTerminus = false;
    bool ProtonateAspGlu = false;
    bool AskAspGlu = false;
    bool ProtonateHis = true;
    bool AskHis = false;
    bool ProtonateLys = true;
    bool AskLys = false;
    bool ProtonateArg = true;
    bool AskArg = false;
};

// What the protein and the nucleic-acid adders do differently.
struct HydrogenAdderVariant {
    const std::vector<HydrogenTemplateRow>* Templates = nullptr;
    std::string_view (*TableName)(std::string_view trimmedName) = nullptr;
    // The "PDB Ver. 3" names that refuse a file, and whether the refusal needs a residue name
    // in column 18.
    std::vector<std::string_view> Ver3Names;
    bool Ver3NeedsResidueColumn = true;
    // An ATOM hydrogen (column 14 "H") is an existing hydrogen when its column 18 is not blank
    // (proteins) or blank (nucleotides, whose names are one or two letters).
    bool ExistingHasResidueColumn = true;
    // Proteins clear the chain-start mark after every line; nucleotides when " H5T" is written.
    bool ChainStartClearedPerLine = true;
    // Proteins carry the C of one residue run to the amide hydrogen of the next.
    bool CarriesPreviousC = true;
    bool MissingResidueNotice = false;
    ProteinHydrogenOptions Options;  // nucleotides ask nothing
};

HydrogenAdderVariant ProteinHydrogenAdder(const ProteinHydrogenOptions& options);
HydrogenAdderVariant NucleicAcidHydrogenAdder();

// The rewrite of one run after the read (the alternate-location notice to the output records):
// its questions and message boxes go through prompts. inputName is the input's name without
// folder, for the REMARK record.
PdbRewrite AddHydrogensByAtomRecord(const TStringList& input, const std::string& inputName,
                                    const HydrogenAdderVariant& variant, Prompts& prompts);

// A whole run on a chosen file, with the save step ("_H.pdb").
void AddHydrogenByATOMRecord(const std::string& inputPath, const ProteinHydrogenOptions& options, Prompts& prompts,
                             Log& log);
void AddHydrogenByATOMRecord4Nuc(const std::string& inputPath, Prompts& prompts, Log& log);

}  // namespace vexel
