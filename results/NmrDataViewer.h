#pragma once
// The core of "NMR Data Viewer" (TForm53): the TMS references of its combo box, the 13C and 1H
// shift lists against a reference, and the text its "Save As" writes. The window only mirrors
// these.
#include <string>
#include <vector>

#include "results/NmrResults.h"
#include "results/ResultsContext.h"

namespace vexel {

// The items of ComboBox1, in order.
inline constexpr int kNmrReferenceCount = 20;
const std::vector<std::string>& NmrReferenceItems();

// The three boxes of a reference: the absolute shielding of TMS for 13C and 1H, and the comment.
struct NmrReferenceBoxes {
    std::string Edit1, Edit2, Edit3;
};
// Item index of the combo box; false (boxes untouched) outside 0 to 19. The custom rows give
// their settings as text without a format, the fixed rows their texts as they stand.
bool NmrReferenceOf(const Settings& s, int index, NmrReferenceBoxes& boxes);

// The lines of Memo1 (13C) and Memo2 (1H) against the two references.
struct NmrShiftLists {
    std::vector<std::string> Memo1, Memo2;
};
NmrShiftLists MakeNmrShiftLists(const NmrResults& nmr, double refC, double refH);

// What the window shows when the menu opens it: the first custom reference and its shifts.
struct NmrViewerPreset {
    NmrReferenceBoxes Boxes;
    NmrShiftLists Lists;
    std::string ComboText = "Custom1";
};
// Tools > Viewers > "NMR Data Viewer": the preset, and the three NMR items disabled while the
// window is open (so the results cannot change under it).
NmrViewerPreset OpenNmrViewer(ResultsContext& rc);
// The window closed: the three items enabled again.
void CloseNmrViewer(MenuState& menu);

// TForm53.ComboBox1Change: the boxes of the chosen item (typed text keeps them), their numbers
// into NmrRefC and NmrRefH, and the lists again. A box that is no number throws EConvertError,
// the lists then stay as they were.
NmrShiftLists ChooseNmrReference(NmrResults& nmr, const Settings& s, int index, NmrReferenceBoxes& boxes);

// The text "Save As" writes, with the boxes' texts as they stand (EConvertError when a box of a
// kind with shieldings is no number: nothing is to be written then).
TStringList NmrSavedText(const NmrResults& nmr, const std::string& edit1, const std::string& edit2);

// TForm53.Button1Click: the save dialog, the overwrite question, the text saved whole.
// CurrentFileName becomes the chosen name. True when the file was written.
bool SaveNmrText(ModelContext& ctx, const NmrResults& nmr, const std::string& edit1, const std::string& edit2);

}  // namespace vexel
