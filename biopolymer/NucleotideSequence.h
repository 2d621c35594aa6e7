#pragma once
// "Polynucleotide Builder" (TForm32) without its widgets: the strand table, the nucleotide
// buttons, the helix form and the double-helix choice, and which buttons are available when.
// "Build", "Minimize" and "Optimize" hand over to RunRequested (biopolymer/TinkerBuildJob.h).
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "biopolymer/PeptideSequence.h"
#include "biopolymer/TinkerBuildStep.h"
#include "platform/ControlModel.h"

namespace vexel {

class NucleotideSequence {
public:
    NucleotideSequence();
    NucleotideSequence(const NucleotideSequence&) = delete;
    NucleotideSequence& operator=(const NucleotideSequence&) = delete;

    ChainState State() const;  // Empty, Open or Ended
    // "A", "B" or "Z" for the checked helix form, "" when none is checked.
    std::string HelixForm() const;

    ControlModel Controls;
    // StringGrid1: row 0 the header, then one row per entry (number, nucleotide).
    std::vector<std::array<std::string, 2>> Rows;
    int TopRow = 0;
    bool Running = false;
    bool Closed = false;
    std::function<void(TinkerBuildStep)> RunRequested;

    static constexpr const char* kCaption = "Polynucleotide Builder";
    static constexpr int kVisibleRows = 10;
    // The captions of Button1 .. Button8.
    static const std::array<const char*, 8> kNucleotides;

private:
    void Button(const std::string& name, std::function<void()> rule) {
        BindSequenceButton(Controls, name, Running, std::move(rule));
    }
    void AddToTable(const std::string& text);
    void SetNucleotideButtons(bool enabled);
    void SetRadioButtons(bool enabled);
    void BackSpace();
};

}  // namespace vexel
