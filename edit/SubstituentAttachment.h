#pragma once
// Replacing a hydrogen by a substituent: the picked hydrogen becomes the head atom, is pushed
// outward along its bond to the root atom, and the template's other atoms are appended in a
// frame built on that bond and turned about it by a twist taken from the root's reference atom.
// One algorithm serves all ten operations; each brings its head element, stretch, twist rule
// and template (edit/SubstituentTemplates.h).
//
// Every operation does nothing unless the picked atom is an atom of the model whose symbol is
// exactly "H" and that has a bonded partner. Otherwise it keeps the undo copy ("Undo -- Add
// Substituent"), writes the whole model as edit HETATM and CONECT text and rebuilds it. The new
// structure is built into copies and committed only when every record fits its columns.
#include <cstdint>
#include <functional>
#include <string>

#include "edit/EditContext.h"
#include "edit/SubstituentTemplates.h"

namespace vexel {

// How the twist about the bond follows the root's hybridisation label.
enum class TwistRule {
    A,           // "SP3": pi/3 - phi; "SP2": phi - pi/2; "SP": 0; "NONE": phi
    B,           // "SP3": pi/3 - phi; "SP2" and "NONE": phi; "SP": 0
    AsComputed,  // the glycosyl units: phi whatever the label
    None,        // "C(sp)H": no reference atom, label or twist
};

struct SubstituentKind {
    std::string HeadElement;
    double Stretch = 0;  // Angstrom the head atom moves outward along the bond
    TwistRule Twist = TwistRule::A;
    const SubstituentTemplate* Template = nullptr;
    bool LogsRoot = false;  // "rootatom : " and the root's serial (the methyl group)
};

// The hybridisation label of the root from the count of its partners: "NONE", "SP", "SP2",
// "SP3" for 1, 2, 3, 4 or more.
std::string HybridisationLabel(const Molecule& mol, int32_t root);

// The common attachment. True when the model was rewritten.
bool AttachSubstituent(EditContext& ctx, int32_t pickedAtom, const SubstituentKind& kind);

// The ten operations.
void AddCH3Substituent(EditContext& ctx, int32_t pickedAtom);
void AddOHSubstituent(EditContext& ctx, int32_t pickedAtom);
void AddCHOSubstituent(EditContext& ctx, int32_t pickedAtom);
void AddNH2Substituent(EditContext& ctx, int32_t pickedAtom);
void AddCH2Substituent(EditContext& ctx, int32_t pickedAtom);
void AddCHSubstituent(EditContext& ctx, int32_t pickedAtom);
void AddPhenylSubstituent(EditContext& ctx, int32_t pickedAtom);
// The anomer is GlycosylAnomer: "alpha" exactly gives the alpha-D unit, anything else beta-D.
void AddAldopyranosylSubstituent(EditContext& ctx, int32_t pickedAtom, int sugarNumber);
void AddKetofuranosylSubstituent(EditContext& ctx, int32_t pickedAtom, int sugarNumber);
void AddAldofuranosylSubstituent(EditContext& ctx, int32_t pickedAtom, int sugarNumber);

// Fills the substituent hooks of the edit windows (the click dispatcher calls them) with the
// operations above, each run on the context `context` gives at the moment of the call.
void InstallSubstituentBuilders(EditWindows& windows, std::function<EditContext()> context);

// The glycosyl choice of the Glycosyl Set window: button k (1 to 16) calls the aldopyranosyl
// operation with k, the ketofuranosyl with k - 8 or the aldofuranosyl with k - 12. Nothing is
// added while the window is closed or no button is checked.
void AddGlycosylFromSet(EditContext& ctx, int32_t pickedAtom);

// ---- The Glycosyl Set window (TForm30) ----

// Opens the window unless it is open: GlycosylSetShown, GlycosylAnomer "alpha".
void OpenGlycosylSet(EditContext& ctx);
// RadioGroup1Click: item 0 "Alpha-D-" gives "alpha", any other "beta".
void Form30RadioGroup1Click(EditContext& ctx, int itemIndex);
// FormClose: the window is closed, the "Glycosyl" pick mode ends and the anomer is emptied.
void Form30FormClose(EditContext& ctx);

}  // namespace vexel
