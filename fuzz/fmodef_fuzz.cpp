// Fragment definition files (".def") through the FMO panel's "Load Def. File", on the panel just
// after its reset and on a whole crambin fragmentation: a refused file leaves the panel reset, a
// file without the header changes nothing (an empty one only ends in the error report), a read
// one adds each pair once (a read that runs past the last line ends in the error report, keeping
// what it read), and a second load of the same file changes nothing more.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/FmoPanelFuzz.h"
#include "platform/StringList.h"
#include "platform/Text.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

const char kTarget[] = "fmodef";
const char kInvalid[] = "Warning : Invalid format was found. Please check the loaded file.";

bool IsEmptyFile(const std::string& path) {
    TStringList l;
    l.LoadFromFile(path);
    return l.Empty();
}

bool HasHeader(const std::string& path) {
    TStringList l;
    l.LoadFromFile(path);
    if (l.Empty()) return false;
    const std::string first = LowerCase(l[0]);
    return first.find("fmo fragment definition") != std::string::npos ||
           first.find("elg fragment definition") != std::string::npos;
}

bool IsPastEndReport(const std::string& m) { return m.rfind("List index out of bounds", 0) == 0; }

bool IsCountMessage(const std::string& m) {
    return m == "There is a descrepancy between the number of FMO fragment charge and name." ||
           m.rfind("There is a descrepancy between the number of FMO fragment name and layer.", 0) == 0;
}

void Pass(FmoStart start, const std::string& path) {
    FmoPanelWorld p(start);
    const FractioningState before = FractioningState::Of(p);
    const size_t pairsBefore = before.Paired1.size();
    p.LoadThrough("Button5", path);
    CheckModelKept(kTarget, p, start);
    CheckWholeFractioning(kTarget, p);
    const std::vector<std::string> shown = p.Messages();
    if (std::find(shown.begin(), shown.end(), kInvalid) != shown.end()) {
        if (shown.size() != 1) Fail(kTarget, "more than the invalid-format message for a refused file");
        CheckResetPanel(kTarget, p);
        return;
    }
    if (!HasHeader(path)) {
        if (!(FractioningState::Of(p) == before))
            Fail(kTarget, "a file without the definition header changed the fractioning");
        // An empty file has no line to test: the read runs past its end into the error report.
        const bool emptyReported =
            IsEmptyFile(path) && shown.size() <= 1 && std::all_of(shown.begin(), shown.end(), IsPastEndReport);
        if (!shown.empty() && !emptyReported)
            Fail(kTarget, "a file without the definition header showed a message");
        return;
    }
    const bool ranPastEnd = !shown.empty() && IsPastEndReport(shown.back());
    for (size_t i = 0; i < shown.size(); ++i)
        if (!IsCountMessage(shown[i]) && !(ranPastEnd && i + 1 == shown.size()))
            Fail(kTarget, "an unexpected message: " + shown[i]);
    if (!std::equal(before.Paired1.begin(), before.Paired1.end(), p.panel->Work.Paired1.Lines().begin()) ||
        !std::equal(before.Paired2.begin(), before.Paired2.end(), p.panel->Work.Paired2.Lines().begin()))
        Fail(kTarget, "the load changed the pairs that were there before it");
    CheckNoDuplicatePairs(kTarget, p, pairsBefore);
    if (!ranPastEnd && !p.panel->Controls.Enabled("Button3"))
        Fail(kTarget, "the definition run is not enabled after a load");
    if (p.fmo.FMO_TwoLayer && !before.twoLayers && p.panel->Controls.Checked("CheckBox2"))
        Fail(kTarget, "a second layer left PIEDA checked");
    // The same file again: nothing more (the unsupported-BDA list grows by design).
    FractioningState once = FractioningState::Of(p);
    p.LoadThrough("Button5", path);
    FractioningState twice = FractioningState::Of(p);
    once.UnsupportedBDAList.clear();
    twice.UnsupportedBDAList.clear();
    if (!(once == twice)) Fail(kTarget, "a second load of the same file changed the fractioning");
    CheckWholeFractioning(kTarget, p);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder(kTarget, argc, argv);
    PrepareFmoSnapshots();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteInput("input.def", std::string_view(reinterpret_cast<const char*>(data), size));
    Pass(FmoStart::AfterReset, path);
    Pass(FmoStart::Fragmented, path);
    return 0;
}
