/*
 * Turns scroll bar positions into number texts, reads and writes window rectangles, and plans a
 * batch of orbital displays. The functions share no state; the window number k, counted from 1 and
 * used as k - 1 in arrays, ties them together. The default places fill gaps for the reader, and
 * the writer uses the same section and key names, so a saved set reads back. A batch plan carries
 * either a refusal or entries, and making it creates no file.
 */
#include "results/CubeOrbitalViewer.h"

#include <exception>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

std::string CubeIsoValueText(int position, CubeIsoScale scale) {
    // Position 50 gives 0.05 at One, 0.005 at Tenth and 0.0005 at Hundredth.
    const double divisor = scale == CubeIsoScale::One ? 1000.0 : scale == CubeIsoScale::Tenth ? 10000.0 : 100000.0;
    return FloatToStr(position / divisor);
}

std::string CubeThicknessText(int position) { return FloatToStr(position / 1000.0); }

std::string CubeMeshCriterionText(int position) { return FloatToStr(position / 10.0); }

std::string CubePictureFolderDefault(const std::string& currentFileName) {
    return ChangeFileExt(currentFileName, "") + "_MO";
}

MultiMoPlace DefaultMultiMoPlace(int k) {
    // Pairs are top, left. Windows 1 to 14 tile in steps of 180 down and 190 across; 15 to 20 lie
    // over them, as 15 at left 115 covers parts of windows 1 and 2.
    static constexpr std::array<std::array<int, 2>, kLobeSlots> kTopLeft{{
        {5, 20},   {5, 210},   {185, 20},  {185, 210}, {365, 20},  {365, 210}, {545, 20},
        {545, 210}, {5, 400},  {5, 590},   {5, 780},   {545, 400}, {545, 590}, {545, 780},
        {5, 115},  {185, 115}, {365, 115}, {545, 115}, {5, 490},   {5, 680},
    }};
    MultiMoPlace p;
    // An unknown number gets the struct's own place, top and left 0, instead of indexing outside
    // the table.
    if (k < 1 || k > kLobeSlots) return p;
    p.Top = kTopLeft[static_cast<size_t>(k - 1)][0];
    p.Left = kTopLeft[static_cast<size_t>(k - 1)][1];
    return p;
}

namespace {
std::string MultiMoSection(int k) { return "MO" + IntToStr(k); }
}  // namespace

MultiMoPlaces ReadMultiMoPlaces(const TIniFile& ini) {
    MultiMoPlaces places;
    for (int k = 1; k <= kLobeSlots; ++k) {
        const std::string s = MultiMoSection(k);
        // Defaults apply key by key: a section holding just MO3_T still gets left 20 and size 180
        // by 180.
        const MultiMoPlace d = DefaultMultiMoPlace(k);
        MultiMoPlace& p = places[static_cast<size_t>(k - 1)];
        p.Top = ini.ReadInteger(s, s + "_T", d.Top);
        p.Left = ini.ReadInteger(s, s + "_L", d.Left);
        p.Width = ini.ReadInteger(s, s + "_W", d.Width);
        p.Height = ini.ReadInteger(s, s + "_H", d.Height);
    }
    return places;
}

bool WriteMultiMoPlaces(TIniFile& ini, const MultiMoPlaces& places) {
    try {
        for (int k = 1; k <= kLobeSlots; ++k) {
            const std::string s = MultiMoSection(k);
            const MultiMoPlace& p = places[static_cast<size_t>(k - 1)];
            ini.WriteInteger(s, s + "_T", p.Top);
            ini.WriteInteger(s, s + "_L", p.Left);
            ini.WriteInteger(s, s + "_W", p.Width);
            ini.WriteInteger(s, s + "_H", p.Height);
        }
    } catch (const std::exception&) {
        // The places are a convenience: a failed write is not worth a message.
        return false;
    }
    return true;
}

CubeBatchPlan MakeCubeBatchPlan(const std::vector<std::string>& items, const std::string& edit6,
                                const std::string& edit7, bool savePictures, bool asPNG) {
    CubeBatchPlan plan;
    plan.SavePictures = savePictures;
    plan.AsPNG = asPNG;
    if (items.empty()) {
        plan.Refusal = "No MO # in the list.";
        return plan;
    }
    std::string base;
    // The base name and folder are checked just for a run that saves pictures; otherwise a "/" in
    // edit6 is accepted, as it goes into captions alone.
    if (savePictures) {
        base = Trim(edit6);
        if (base.empty()) base = "MO_";
        if (base.find('/') != std::string::npos) {
            plan.Refusal = "The base file name must not hold \"/\": " + base;
            return plan;
        }
        plan.Folder = edit7;
        if (Trim(plan.Folder).empty()) {
            plan.Refusal = "No folder is given for the pictures.";
            return plan;
        }
    }
    // The separator is added to a local copy, so plan.Folder keeps the text as entered.
    std::string folder = plan.Folder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // Each entry needs a window and a slot, so items past the twentieth get no entry, and the plan
    // is not refused for them.
    const size_t n = items.size() < static_cast<size_t>(kLobeSlots) ? items.size() : static_cast<size_t>(kLobeSlots);
    for (size_t i = 0; i < n; ++i) {
        CubeBatchEntry e;
        e.k = static_cast<int>(i) + 1;
        e.ItemIndex = static_cast<int>(i);
        // With edit6 " ben " and item "21" the caption is " ben 21", while the picture is named
        // "ben21.png".
        e.Caption = edit6 + items[i];
        if (savePictures) e.Picture = folder + base + items[i] + (asPNG ? ".png" : ".bmp");
        plan.Entries.push_back(std::move(e));
    }
    return plan;
}

std::string CubePictureFailedMessage(const std::string& path) {
    return "Cannot save the picture " + path;
}

int KeptCubeListIndex(int oldIndex, int newCount) {
    if (newCount <= 0) return -1;
    // With 5 new items, old index 3 stays 3, while 7 or -1 becomes 0, so a filled list has a
    // choice.
    return oldIndex >= 0 && oldIndex < newCount ? oldIndex : 0;
}

}  // namespace vexel
