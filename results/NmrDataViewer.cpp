/*
 * Supplies the NMR viewer window with reference values, shift lists and the text it saves. A
 * reference goes from the settings or a fixed table into text boxes, is converted to numbers
 * there, and is set against the shieldings in NmrResults to give the shifts. Opening the viewer
 * disables three menu items that closing it must enable again. Saving starts from the texts of the
 * boxes, so it follows what the user typed and not the references stored in NmrResults.
 */
#include "results/NmrDataViewer.h"

#include <iterator>

#include "model/SaveDialogFilter.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/ViewerLaunchers.h"

namespace vexel {

namespace {

// The shieldings are held as text so that the boxes show their digits unchanged, such as the final
// zero of "31.9630"; ChooseNmrReference converts them when it needs numbers.
struct FixedReference {
    const char* Item;
    const char* C;
    const char* H;
};

// Absolute TMS shieldings (ppm) at the levels of theory the window offers.
constexpr FixedReference kFixedReferences[] = {
    {"HF/3-21G", "213.5527", "33.5426"},
    {"HF/6-31G(d)", "199.9853", "32.5976"},
    {"HF/6-31G(d, p)", "201.3498", "32.0165"},
    {"HF/6-31+G(d)", "200.1609", "32.5272"},
    {"HF/6-31+G(d, p)", "201.3475", "31.9630"},
    {"HF/6-31++G(d, p)", "201.6892", "31.9714"},
    {"HF/6-311G(d)", "193.8951", "32.4911"},
    {"HF/6-311G(d, p)", "194.3688", "32.1582"},
    {"HF/6-311+G(d, p)", "194.1036", "32.1404"},
    {"HF/6-311++G(d, p)", "194.3699", "32.1316"},
    {"HF/6-311+G(2d, p)", "192.5973", "32.0730"},
    {"HF/6-311++G(2d, p)", "192.6654", "32.0731"},
    {"HF/6-311++G(2d, 2p)", "192.8847", "31.8927"},
    {"HF/6-311+G(2df, p)", "192.6664", "32.0876"},
    {"B3LYP/6-311+G(2d, p)", "182.4656", "31.8221"},
    {"B3LYP/6-311++G(2d, p)", "182.4560", "31.8194"},
    {"B3LYP/6-311++G(2d, 2p)", "182.4572", "31.6297"},
};
constexpr int kCustomReferences = 3;
// 3 custom rows and 17 table rows make the 20 items. A row added to the table without raising
// kNmrReferenceCount stops the build, which keeps the range check of NmrReferenceOf in step with
// the table.
static_assert(kCustomReferences + std::size(kFixedReferences) == kNmrReferenceCount);

// Atoms and shieldings are paired by position, and the shorter list ends the loop, so an entry
// without a partner gives no line.
std::vector<std::string> ShiftLines(const std::vector<int32_t>& atoms, const std::vector<double>& shields, double ref) {
    std::vector<std::string> lines;
    lines.reserve(shields.size());
    for (size_t i = 0; i < shields.size() && i < atoms.size(); ++i) lines.push_back(NmrShiftLine(atoms[i], ref, shields[i]));
    return lines;
}

// The box is read as a number only when it has shifts to give.
void AddShieldingBlock(TStringList& text, const char* title, const std::string& box, const char* columns,
                       const std::vector<int32_t>& atoms, const std::vector<double>& shields) {
    // The conversion comes before the first Add, so a box that is no number throws with nothing of
    // this block added. Without shieldings the box is ignored and the block shrinks to its closing
    // blank line.
    const double ref = shields.empty() ? 0 : StrToFloat(box);
    if (!shields.empty()) {
        text.Add(title);
        text.Add("Absolute Shielding Value of TMS : " + box);
        text.Add("   ");
        text.Add(columns);
        text.Add(std::string(52, '-'));
    }
    // The last column is the shift, reference minus shielding: 182.4656 against a shielding of 100
    // prints 82.4656.
    for (size_t i = 0; i < shields.size() && i < atoms.size(); ++i)
        text.Add(Format("%5d%20.4f%20.4f", atoms[i], shields[i], ref - shields[i]));
    text.Add("   ");
}

}  // namespace

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// The order must match the indices NmrReferenceOf takes: custom rows first, then the table.
const std::vector<std::string>& NmrReferenceItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> v = {"Custom1", "Custom2", "Custom3"};
        for (const FixedReference& f : kFixedReferences) v.emplace_back(f.Item);
        return v;
    }();
    return items;
}

bool NmrReferenceOf(const Settings& s, int index, NmrReferenceBoxes& boxes) {
    if (index < 0 || index >= kNmrReferenceCount) return false;
    switch (index) {
        case 0: boxes = {FloatToStr(s.Ref_C_Custom1), FloatToStr(s.Ref_H_Custom1), s.NMRCustom1Comment}; return true;
        case 1: boxes = {FloatToStr(s.Ref_C_Custom2), FloatToStr(s.Ref_H_Custom2), s.NMRCustom2Comment}; return true;
        case 2: boxes = {FloatToStr(s.Ref_C_Custom3), FloatToStr(s.Ref_H_Custom3), s.NMRCustom3Comment}; return true;
        default: break;
    }
    // Only indices 3 to 19 get here, which map to table rows 0 to 16; index 5 gives row 2,
    // "HF/6-31G(d, p)".
    const FixedReference& f = kFixedReferences[index - kCustomReferences];
    boxes = {f.C, f.H, "  "};
    return true;
}

NmrShiftLists MakeNmrShiftLists(const NmrResults& nmr, double refC, double refH) {
    return {ShiftLines(nmr.NmrAtomC, nmr.NmrShieldC, refC), ShiftLines(nmr.NmrAtomH, nmr.NmrShieldH, refH)};
}

NmrViewerPreset OpenNmrViewer(ResultsContext& rc) {
    const Settings& s = rc.model.settings;
    NmrViewerPreset p;
    // Index 0 is always in range, so the result needs no test.
    NmrReferenceOf(s, 0, p.Boxes);
    // The lists use the numbers of the settings directly, without a round trip through the box
    // texts. NmrRefC and NmrRefH are not written here but in ChooseNmrReference.
    p.Lists = MakeNmrShiftLists(rc.results.nmr, s.Ref_C_Custom1, s.Ref_H_Custom1);
    MenuState& m = rc.model.menu;
    m.NMRDataViewer1.Enabled = false;
    m.LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1.Enabled = false;
    m.LoadGaussianOutputforNMRShieldingTensor1.Enabled = false;
    return p;
}

void CloseNmrViewer(MenuState& m) {
    m.NMRDataViewer1.Enabled = true;
    m.LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1.Enabled = true;
    m.LoadGaussianOutputforNMRShieldingTensor1.Enabled = true;
}

NmrShiftLists ChooseNmrReference(NmrResults& nmr, const Settings& s, int index, NmrReferenceBoxes& boxes) {
    // An index outside the list leaves the boxes alone, so the lines below then read what the user
    // typed.
    NmrReferenceOf(s, index, boxes);
    // Both boxes are converted before either reference is stored; a bad 1H text therefore cannot
    // leave a new 13C reference beside an old 1H one.
    const double c = StrToFloat(boxes.Edit1);
    const double h = StrToFloat(boxes.Edit2);
    nmr.NmrRefC = c;
    nmr.NmrRefH = h;
    return MakeNmrShiftLists(nmr, c, h);
}

TStringList NmrSavedText(const NmrResults& nmr, const std::string& edit1, const std::string& edit2) {
    TStringList text;
    AddShieldingBlock(text, "13C NMR Chemical Shifts  ", edit1, "Atom Number   Absolute Shielding   Chemical Shifts",
                      nmr.NmrAtomC, nmr.NmrShieldC);
    AddShieldingBlock(text, "1H NMR Chemical Shifts", edit2, "Atom Number    Absolute Shielding    Chemical Shifts",
                      nmr.NmrAtomH, nmr.NmrShieldH);
    // The coupling heading appears only with couplings to list. With no results at all, the text
    // consists of the two blank lines the shielding blocks add.
    if (!nmr.NMRCouplingList.Empty()) {
        text.Add("1H NMR H-H Coupling Constants, J (Hz)");
        text.Add("   ");
        text.AddStrings(nmr.NMRCouplingList);
    }
    return text;
}

bool SaveNmrText(ModelContext& ctx, const NmrResults& nmr, const std::string& edit1, const std::string& edit2) {
    FileDialogOptions options;
    options.Title = "Save NMR Chemical Shifts and Coupling Constants As Text";
    options.Filter = kSaveDialog1Filter;
    options.FilterIndex = 2;
    const FileDialogResult chosen = ctx.prompts.SaveFile(options);
    if (!chosen.Accepted) return false;
    // Set as soon as the dialog is accepted, so the name stays changed even when the overwrite is
    // declined or the write fails.
    ctx.mol.CurrentFileName = chosen.FileName;
    const std::string& name = chosen.FileName;
    if (name.empty()) return false;
    if (FileExists(name) && !ctx.prompts.YesNo(ExtractFileName(name) + " already exists. Overwrite?")) return false;
    // The whole text is built before the file is touched. A box that is no number throws
    // EConvertError here, outside the try block, so it reaches the caller and an existing file
    // keeps its contents.
    const TStringList text = NmrSavedText(nmr, edit1, edit2);
    try {
        text.SaveToFile(name);
    } catch (const EFCreateError&) {
        ctx.prompts.Message("Cannot write " + name + ".");
        return false;
    }
    return true;
}

}  // namespace vexel
