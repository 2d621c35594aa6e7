// The column reader of the PDB file tools: every rewrite of "PDB Utilities" on the input's lines
// (the name field converters, the deletion of alternate locations, the translation, MODEL
// blocks, TER and serial renumbering). None may throw but the translation's refusal of a
// coordinate that is not a number, and each keeps the layout it promises.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "biopolymer/ModelExtraction.h"
#include "biopolymer/PdbColumns.h"
#include "biopolymer/PdbRecordRewriters.h"
#include "biopolymer/SerialRenumbering.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

using namespace vexel;

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "pdb_columns: %s\n", what);
    std::abort();
}

void CheckNameFields(const TStringList& in, const PdbRewrite& r) {
    Check(r.Output.Count() == in.Count(), "a name field rewrite lost or added lines");
    for (int i = 0; i < in.Count(); ++i)
        Check(r.Output[i] == in[i] || (r.Output[i].size() <= 136 && r.Output[i].substr(0, 12) == in[i].substr(0, 12)),
              "a name field rewrite changed columns 1-12 or kept more than 136");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TStringList in;
    in.SetText(std::string_view(reinterpret_cast<const char*>(data), size));

    CheckNameFields(in, ConvertNameFields(in, NameDirection::Down));
    CheckNameFields(in, ConvertNameFields(in, NameDirection::Up));
    CheckNameFields(in, ConvertNamesForXleap(in));

    const PdbRewrite alt = DeleteAlternateLocations(in);
    Check(alt.Output.Count() <= in.Count(), "the alternate locations grew the file");
    for (const std::string& l : alt.Output)
        Check(!IsAtomOrHetatm(l) || l.size() < 17 || l[16] == ' ', "a kept variant keeps its indicator");

    try {
        const PdbRewrite moved = TranslateToCenter(in, {0.5, -1, 2});
        if (moved.Save) {
            Check(moved.Output.Count() == in.Count(), "the translation lost lines");
            for (const std::string& l : moved.Output)
                if (IsAtomOrHetatm(l))
                    for (int k = 0; k < 3; ++k)
                        Check(FitsPdbCoordinate(PdbCoordinate(l, kPdbXColumn + 8 * k)), "a moved coordinate does not fit");
        }
    } catch (const EConvertError&) {
        // A coordinate that is not a number refuses the file.
    }

    const ModelBlocks blocks = FindModelBlocks(in);
    if (blocks.Starts.size() == blocks.Ends.size())
        for (size_t k = 0; k < blocks.Starts.size(); ++k) ModelBlockLines(in, blocks.Starts[k], blocks.Ends[k]);

    const PdbRewrite ter = DeleteTerSerialsAndRenumber(in, true, "_R");
    Check(!ter.Save || ter.Output.Count() == in.Count(), "the TER renumbering lost lines");

    TStringList serial;
    if (MakeSerialsSerial(in, serial))
        for (const std::string& l : serial) Check(l.size() <= 54, "a serial record reaches beyond column 54");
    return 0;
}
