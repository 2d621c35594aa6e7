// Non-bonded fractioning point files (".nbf") through the FMO panel's "Load NBF File", on the
// panel just after its reset and on a whole crambin fragmentation with one non-bonded point: a
// refused file leaves the panel reset, a file without the header only empties the non-bonded
// list, a read one adds each point once to the pairs and the $FMOBND lines, and a second load of
// the same file changes nothing more.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "fuzz/support/FmoPanelFuzz.h"
#include "platform/StringList.h"
#include "platform/Text.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

const char kTarget[] = "fmonbf";
const char kInvalid[] = "Warning : Invalid format was found. Please check the loaded file.";

bool HasHeader(const std::string& path) {
    TStringList l;
    l.LoadFromFile(path);
    return !l.Empty() && LowerCase(l[0]).find("fmo non-bonded fragment definition") != std::string::npos;
}

void Pass(FmoStart start, const std::string& path) {
    FmoPanelWorld p(start);
    const FractioningState before = FractioningState::Of(p);
    p.LoadThrough("Button18", path);
    CheckModelKept(kTarget, p, start);
    CheckWholeFractioning(kTarget, p);
    const std::vector<std::string> shown = p.Messages();
    if (std::find(shown.begin(), shown.end(), kInvalid) != shown.end()) {
        if (shown.size() != 1) Fail(kTarget, "more than the invalid-format message for a refused file");
        CheckResetPanel(kTarget, p);
        return;
    }
    if (!shown.empty()) Fail(kTarget, "an unexpected message: " + shown[0]);
    if (!HasHeader(path)) {
        FractioningState expected = before;
        expected.NonBondedFPList.clear();
        if (!(FractioningState::Of(p) == expected))
            Fail(kTarget, "a file without the non-bonded header changed more than the non-bonded list");
        return;
    }
    const FragmentationLists& work = p.panel->Work;
    const std::vector<std::string> rows = work.NonBondedFPList.Lines();
    if (std::set<std::string>(rows.begin(), rows.end()).size() != rows.size())
        Fail(kTarget, "a non-bonded point is listed twice");
    const std::vector<std::string> bonds = p.fmo.FMOBND_List.Lines();
    if (bonds.size() < before.FMOBND_List.size() ||
        !std::equal(before.FMOBND_List.begin(), before.FMOBND_List.end(), bonds.begin()))
        Fail(kTarget, "the load changed the $FMOBND lines that were there before it");
    std::set<std::string> seen(before.FMOBND_List.begin(), before.FMOBND_List.end());
    for (size_t i = before.FMOBND_List.size(); i < bonds.size(); ++i) {
        if (!seen.insert(bonds[i]).second) Fail(kTarget, "a $FMOBND line added twice: " + bonds[i]);
        if (std::find(rows.begin(), rows.end(), bonds[i]) == rows.end())
            Fail(kTarget, "a $FMOBND line added that is no point of the file: " + bonds[i]);
    }
    CheckNoDuplicatePairs(kTarget, p, before.Paired1.size());
    if (p.panel->Controls.Enabled("Button3")) Fail(kTarget, "the definition run is enabled after a load");
    FractioningState once = FractioningState::Of(p);
    p.LoadThrough("Button18", path);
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
    const std::string path = WriteInput("input.nbf", std::string_view(reinterpret_cast<const char*>(data), size));
    Pass(FmoStart::AfterReset, path);
    Pass(FmoStart::Fragmented, path);
    return 0;
}
