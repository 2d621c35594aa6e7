#pragma once
// "Polypeptide Builder" (TForm29) without its widgets: the sequence table, the residue, cap and
// chain-end buttons, the backbone presets, and which buttons are available when. "Build",
// "Minimize" and "Optimize" hand over to RunRequested (biopolymer/TinkerBuildJob.h).
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "biopolymer/TinkerBuildStep.h"
#include "platform/ControlModel.h"

namespace vexel {

// The chain of a sequence table: "Built" is Ended with "Minimize" and "Optimize" available.
enum class ChainState { Empty, Capped, Open, Ended };

// Binds a button of a builder's control model: it takes no click while it is disabled or while
// a run of the window is waited for (running).
void BindSequenceButton(ControlModel& m, const std::string& name, const bool& running, std::function<void()> rule);

// One residue button: its name, three-letter name and one-letter code ("" for none).
struct ResidueButton {
    const char* Name;
    const char* ThreeLetter;
    const char* OneLetter;
};
// Button1 .. Button20, then "Orn", "Aib", "Pca", "Hid", "Hie" (Button32 .. Button36).
extern const std::array<ResidueButton, 25> kResidueButtons;

class PeptideSequence {
public:
    // The window as it opens: the header row only, "Helix" with the alpha helix.
    PeptideSequence();
    PeptideSequence(const PeptideSequence&) = delete;
    PeptideSequence& operator=(const PeptideSequence&) = delete;

    // The user typed into a cell of an entry (columns 1 to 4); refused during a run.
    void SetCell(int col, int row, std::string text);
    ChainState State() const;

    ControlModel Controls;
    // StringGrid1: row 0 the headers, then one row per entry (number, residue, phi, psi, omega).
    std::vector<std::array<std::string, 5>> Rows;
    bool CyclizeChain = false;
    bool CCapAdded = false;
    // The first row the table shows.
    int TopRow = 0;
    // A run of this window is waited for: the buttons and the table take nothing meanwhile.
    bool Running = false;
    // "Close" was clicked.
    bool Closed = false;
    // "Build", "Minimize", "Optimize".
    std::function<void(TinkerBuildStep)> RunRequested;

    static constexpr const char* kCaption = "Polypeptide Builder";
    static constexpr int kVisibleRows = 12;

private:
    void Button(const char* name, std::function<void()> rule) { BindSequenceButton(Controls, name, Running, std::move(rule)); }
    void AddResidue(const ResidueButton& b);
    void AddToTable(const std::string& residue);
    void AppendRow(const std::string& text);
    void NCap(const char* code);
    void EndChain(const char* cap, bool cyclize);
    void BackSpace();
    void SetResidueSet(bool enabled);
    void CheckBox1Click();
    void ApplyPreset(int phi, int psi, int omega);
    void SetHelix();
    void SetStrand();
    void SetBetaTurn();
};

}  // namespace vexel
