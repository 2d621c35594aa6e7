#pragma once
// "MCSCF Options" (TForm34) without its widgets: the CI step and its active space ($DRT for
// GUGA, $DET for ALDET), the converger, states, root and weights, the state symmetry and MRMP2.
// The three $DRT lists NMCC, NDOC and NAOS / NBOS move together so that the electron count stays
// the same; Apply checks the active space against the options window's electron count and
// copies every choice into the MCSCF values the input writer writes.
#include <string>

#include "jobs/GamessOptions.h"

namespace vexel {

// The frozen core orbitals of an element for $MCQDPT: 0 for H and He, 1 for Li to Ne, 5 for Na
// to Ar, 9 for K to Kr, 18 for Rb to Xe; -1 for any other symbol (dummies, lower case).
int CoreOrbitals(const std::string& symbol);

class McscfOptions : public McscfLists {
public:
    // The controls in their design state, the rules bound; Open seeds them.
    explicit McscfOptions(GamessOptions& owner);
    ~McscfOptions();
    McscfOptions(const McscfOptions&) = delete;
    McscfOptions& operator=(const McscfOptions&) = delete;

    // "MCSCF Options" of the options window (TForm12.ShowMCSCFOptions): the window registered
    // with the options window, its buttons that would clash disabled, the lists filled and
    // selected from the electron and orbital counts, the panels of the program's CI step.
    void Open();

    // Apply (TForm34.SetMCSCFOptions): the choices into the MCSCF values, then the electron
    // check. Returns whether the check passed (Apply then disabled, Execute enabled).
    bool SetMCSCFOptions();
    void Button1Click() { SetMCSCFOptions(); }
    // Close: Apply, then the closing steps.
    void Button2Click();
    // Every way of closing: the options window's buttons back, the window unregistered.
    void FormClose();

    GamessOptions& owner;
    bool Closed = false;

    static constexpr const char* kCaption = "MCSCF Options";

private:
    void Bind();
    void Changed();  // any change: Apply on, Execute off
    void CistepSwitch();
    void ConvergerClick();
    void FcoreClick();
    void NmccChange();
    void NdocChange();
    void NaosChange();
    void NcoreChange();
    void NstateChange(const char* nstate, const char* iroot);
    void RebuildWeights(const char* nstate, const char* iroot);
    void Mrmp2Click();
    // The electrons of the options window's molecule (model for C1, else the last expansion);
    // false, with a message, when the charge is no integer.
    bool CountElectrons(int32_t& n, bool quiet = false);
    bool registered_ = false;
};

}  // namespace vexel
