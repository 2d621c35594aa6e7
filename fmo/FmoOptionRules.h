#pragma once
// The rules of the FMO control panel: what each change of a control does to the others, so
// that the choices of the options column always form a GAMESS FMO input that goes together.
// Each rule is a plain function over the panel; BindFmoPanelRules ties them to their controls
// (a list's rule runs on the user's choice, a box's or radio group's whenever its state changes,
// and a rule is never re-entered while it runs).
#include "fmo/FmoPanelModel.h"

namespace vexel {

void BindFmoPanelRules(FmoPanel& p);

// ---- Shared sub-rules ----
void LatticeOptRule(FmoPanel& p);
void EFMOOffer(FmoPanel& p);
void DFTGridFollowUp(FmoPanel& p, const char* dftFunctional);
void PCMByMethod(FmoPanel& p, const char* dftFunctional, const char* correlation);
void DiffuseCoupling(FmoPanel& p, const char* diffuse);
void APMarkOffer(FmoPanel& p);
// The option rules of the FMO 4.1 panel.
void BindInputOptionRules41(FmoPanel& p);
void EnablePCM(FmoPanel& p);
void DisablePCM(FmoPanel& p);
// The DFTB restrictions for the DFTB item chosen; also run after a fragment's layer changed.
void CheckDFTBCompatibility(FmoPanel& p);

// ---- Run type and methods ----
void ComboBox3Change(FmoPanel& p);    // RUNTYP
void ComboBox3Change54(FmoPanel& p);  // RUNTYP of the FMO 5.4 panel
void RadioGroup3Click(FmoPanel& p);   // Optimization Method
void CheckBox20Click(FmoPanel& p);    // FMO / FDD
void ComboBox38Change(FmoPanel& p);   // Hessian
void ComboBox39Change(FmoPanel& p);   // Output
void ComboBox7Change(FmoPanel& p);    // ICOMP
void ComboBox4Change(FmoPanel& p);    // SCFTYP
void ComboBox13Change(FmoPanel& p);   // high SCFTYP
void ComboBox41Change(FmoPanel& p);   // Cube
void ComboBox5Change(FmoPanel& p);    // Basis Set
void ComboBox14Change(FmoPanel& p);   // high Basis Set
void ComboBox28Change(FmoPanel& p);   // Diffuse
void ComboBox33Change(FmoPanel& p);   // high Diffuse
void ComboBox42Change(FmoPanel& p);   // AP
void ComboBox43Change(FmoPanel& p);   // Larger Basis Set
void ComboBox44Change(FmoPanel& p);   // Smaller Basis Set
void CheckBox24Click(FmoPanel& p);    // AP mark
void ComboBox34Change(FmoPanel& p);   // DFTB
void ComboBox15Change(FmoPanel& p);   // DFT Functional
void ComboBox16Change(FmoPanel& p);   // high DFT Functional
void ComboBox21Change(FmoPanel& p);   // Correlation
void ComboBox23Change(FmoPanel& p);   // high Correlation
void ComboBox18Change(FmoPanel& p);   // Dispersion
void ComboBox22Change(FmoPanel& p);   // Excitation
void ComboBox24Change(FmoPanel& p);   // high Excitation

// ---- Solvent, accuracy and analyses ----
void CheckBox8Click(FmoPanel& p);     // PCM
void ComboBox2Change(FmoPanel& p);    // TYPE
void ComboBox10Change(FmoPanel& p);   // FMO Level
void ComboBox36Change(FmoPanel& p);   // Screening
void ComboBox32Change(FmoPanel& p);   // FMO/EFP
void CheckBox17Click(FmoPanel& p);    // EFMO
void ComboBox25Change(FmoPanel& p);   // ESP
void ComboBox26Change(FmoPanel& p);   // Gradient
void ComboBox27Change(FmoPanel& p);   // Multipole
void RadioGroup1Click(FmoPanel& p);   // n-Body
void RadioGroup1Click54(FmoPanel& p); // n-Body of the FMO 5.4 panel
void CheckBox2Click(FmoPanel& p);     // PIEDA
void CheckBox3Click(FmoPanel& p);     // Mulliken Charges
void CheckBox23Click(FmoPanel& p);    // PA
void ComboBox40Change(FmoPanel& p);   // Segmentation
void CheckBox26Click(FmoPanel& p);    // SA
void CheckBox28Click(FmoPanel& p);    // PBC

// ---- The window's own controls ----
void CheckBox1Click(FmoPanel& p);     // Show FMO Input Options: the two widths
void CheckBox10Click(FmoPanel& p);    // Expert Mode
void RadioGroup2Click(FmoPanel& p);   // Fragment Size
void RadioGroup4Click(FmoPanel& p);   // by clicking: atoms or bonds
void RadioGroup5Click(FmoPanel& p);   // Bond Detachment
// After every change of the window's size: the width is remembered for the state in force.
void FormResize(FmoPanel& p, int width, int height);

}  // namespace vexel
