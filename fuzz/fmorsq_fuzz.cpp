// Residue sequence files (".rsq") through the FMO panel's "Load RSQ File", on the panel just
// after its reset and on a whole crambin fragmentation: a file of lines that are all fifteen
// characters long fills the naming tables line for line and leaves the fractioning alone; any
// other file shows the format message and resets the panel, the tables kept as they were. A read
// file then names the fragments of a definition run on the reset panel's single domain cut.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fmo/ResidueSequenceFile.h"
#include "fuzz/support/FmoPanelFuzz.h"
#include "platform/StringList.h"
#include "platform/Text.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

const char kTarget[] = "fmorsq";

void Pass(FmoStart start, const std::string& path) {
    FmoPanelWorld p(start);
    FractioningState before = FractioningState::Of(p);
    p.LoadThrough("Button20", path);
    CheckModelKept(kTarget, p, start);
    CheckWholeFractioning(kTarget, p);
    TStringList lines;
    lines.LoadFromFile(path);
    bool valid = true;
    for (const std::string& l : lines) valid = valid && l.size() == 15;
    const std::vector<std::string> shown = p.Messages();
    FractioningState after = FractioningState::Of(p);
    if (!valid) {
        if (shown.size() != 1 || shown[0] != kRsqFormatMessage) Fail(kTarget, "a refused file without its message");
        CheckResetPanel(kTarget, p);
        if (after.rsqSeq != before.rsqSeq || after.rsqName != before.rsqName || after.rsqKey != before.rsqKey)
            Fail(kTarget, "a refused file changed the residue tables");
        return;
    }
    if (!shown.empty()) Fail(kTarget, "an unexpected message: " + shown[0]);
    if (!p.panel->Work.RsqLoaded || p.panel->Controls.Text("Label31") != "input.rsq")
        Fail(kTarget, "a read file is not in use");
    const auto n = static_cast<size_t>(lines.Count());
    if (p.fmo.RsqResSeq.size() != n || p.fmo.RsqResName.size() != n || static_cast<size_t>(p.fmo.RsqKeyAtom.Count()) != n)
        Fail(kTarget, "the residue tables do not hold one entry per line");
    for (size_t i = 0; i < n; ++i)
        if (p.fmo.RsqResSeq[i] != Trim(lines[static_cast<int>(i)].substr(0, 5)) ||
            p.fmo.RsqKeyAtom[static_cast<int>(i)] != Trim(lines[static_cast<int>(i)].substr(10, 5)))
            Fail(kTarget, "a residue table entry is not its line's field");
    after.rsqSeq = before.rsqSeq;
    after.rsqName = before.rsqName;
    after.rsqKey = before.rsqKey;
    if (!(after == before)) Fail(kTarget, "a residue sequence file changed the fractioning");
    if (start != FmoStart::AfterReset) return;
    // The names it gives: a definition run of the whole model after "Skip".
    p.Press("Button14");
    p.Press("Button3");
    const int frags = p.session.NumFrag;
    if (frags < 0 || static_cast<size_t>(frags) > p.fmo.FMO_FragName.size())
        Fail(kTarget, "the definition run left fewer names than fragments");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder(kTarget, argc, argv);
    PrepareFmoSnapshots();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteInput("input.rsq", std::string_view(reinterpret_cast<const char*>(data), size));
    Pass(FmoStart::AfterReset, path);
    Pass(FmoStart::Fragmented, path);
    return 0;
}
