// The $FMO input parser, fed from memory as the FMO output reader hands it the corresponding
// input, as for an output without a geometry or with one (by the input's length). It parses
// once on a fresh state and once after a good input built a model and its fragments.
// A conversion error ends the parse (the reader reports it) keeping what was set before; every
// fragment list the parser leaves has one entry per fragment and names only atoms of the model.
#include <algorithm>

#include "fmo/FmoInputParser.h"
#include "fuzz/OutputReaderFuzz.h"
#include "platform/Exceptions.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

// Three atoms in two fragments, one cut bond.
const char* const kGoodInput =
    " $contrl runtyp=energy $end\n"
    " $fmo\n"
    "      nfrag=2\n"
    "      icharg(1)= 0, -1\n"
    "      frgnam(1)= AAA, BBB\n"
    "      indat(1)= 0\n"
    "                1     -2      0\n"
    "                3      0\n"
    " $end\n"
    " $fmobnd\n"
    "      -2     3  6-31G       MINI\n"
    " $end\n"
    " $fmoxyz\n"
    "      1      C     0.00000000   0.00000000   0.00000000\n"
    "      2      C     1.50000000   0.00000000   0.00000000\n"
    "      3      O     2.70000000   0.00000000   0.00000000\n"
    " $end\n";

struct ParserWorld : ReaderWorld {
    FmoState fmo;
    bool panelOpen = false, pickAtoms = true, pickEnabled = false;

    // As the FMO output reader runs it: a conversion error ends the parse and is reported.
    bool Parse(std::string_view text, bool outputHasGeometry) {
        session.FmoInputLines.SetText(text);
        ModelContext ctx = Context();
        FmoFragmentation frag{fmo, mol, session, panelOpen, pickAtoms, pickEnabled};
        try {
            ParseFMOInput(ctx, frag, outputHasGeometry);
        } catch (const std::exception&) {
            return false;  // a number that does not convert, shown by the reader's handler
        }
        return true;
    }
};

struct Fragments {
    int32_t NumFrag;
    std::vector<std::vector<int32_t>> Members;
    std::vector<int32_t> Charge, Layer;
    std::vector<std::string> Names;
    bool operator==(const Fragments& o) const {
        return NumFrag == o.NumFrag && Members == o.Members && Charge == o.Charge && Layer == o.Layer &&
               Names == o.Names;
    }
};

Fragments FragmentsOf(const ParserWorld& w) {
    return Fragments{w.session.NumFrag, w.mol.FMO_Frag, w.fmo.FMO_Charge, w.fmo.FMO_FragLayer, w.fmo.FMO_FragName};
}

void Check(ParserWorld& w, bool completed, bool outputHasGeometry, const ModelPrint& model, const Fragments& before) {
    CheckModelConsistent(w.mol);
    if (outputHasGeometry && !(PrintOf(w.mol) == model)) Broken("the parser changed the model of an output with a geometry");
    const Fragments now = FragmentsOf(w);
    // A refused INDAT changes nothing (a model built from $FMOXYZ resets the fragments itself).
    if (w.LoggedStart("Warning : INDAT names atom ") && PrintOf(w.mol) == model && !(now == before))
        Broken("a refused INDAT changed the fragments");
    // The fragments a reader may walk name atoms of the model (a new model resets them).
    const size_t usable = std::min(static_cast<size_t>(std::max(0, now.NumFrag)), now.Members.size());
    for (size_t k = 0; k < usable; ++k)
        for (int32_t a : now.Members[k])
            if (a < 1 || a > w.mol.MaxAtmNum) Broken("a fragment member the model does not have");
    if (!completed || !w.Logged("Parse FMO Input : Done")) return;
    // A definition gives every per-fragment list exactly NumFrag entries.
    const size_t n = static_cast<size_t>(now.NumFrag);
    if (now.NumFrag < 0 || now.Members.size() != n || now.Charge.size() != n || now.Layer.size() != n ||
        now.Names.size() != n)
        Broken("fragment lists of another length than NumFrag");
    if (w.mol.FP_Mark.size() != static_cast<size_t>(w.mol.MaxAtmNum)) Broken("FP_Mark not sized to the model");
}

const ParserWorld& GoodWorld() {
    static const ParserWorld* good = [] {
        auto* w = new ParserWorld;
        if (!w->Parse(kGoodInput, false) || w->mol.MaxAtmNum != 3 || w->session.NumFrag != 2)
            Broken("the good input was not taken");
        return w;
    }();
    return *good;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder("fmo_input", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Whether the output gave a geometry: by the input's length, so that both ways are tried.
    const bool hasGeometry = size & 1;
    ScratchFolder();
    {
        ParserWorld w;
        const ModelPrint model = PrintOf(w.mol);
        const Fragments before = FragmentsOf(w);
        const bool done = w.Parse(text, hasGeometry);
        Check(w, done, hasGeometry, model, before);
    }
    ParserWorld w;
    w.TakeStateOf(GoodWorld());
    w.fmo = GoodWorld().fmo;
    const ModelPrint model = PrintOf(w.mol);
    const Fragments before = FragmentsOf(w);
    const bool done = w.Parse(text, hasGeometry);
    Check(w, done, hasGeometry, model, before);
    return 0;
}
