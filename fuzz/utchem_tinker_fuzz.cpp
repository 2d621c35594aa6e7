// The UTChem atom file reader (Tools > "Load UTChem Output") and the reader of a finished
// TINKER MM3 run ("Vexel.xyz" of the TINKER folder), each on every input (the input's length
// says whether the TINKER run was started from the program). Each reads once on a fresh state and once after a good file of its kind was loaded; a
// refused file leaves that model as it was.
#include <sys/stat.h>

#include "fuzz/OutputReaderFuzz.h"
#include "jobs/TinkerMm3.h"
#include "model/TinkerXyzReader.h"
#include "platform/Format.h"
#include "results/UTChemReader.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

// The good model's text holds three atoms, the count that the first-use check in
// LLVMFuzzerTestOneInput expects, so the two must change together.
const char* const kGoodUTChem =
    "  atoms of water\n"
    "  O   8   0.000000   0.000000   0.119262   15.9949\n"
    "  H   1   0.000000   0.763239  -0.477047    1.0078\n"
    "  H   1   0.000000  -0.763239  -0.477047    1.0078\n"
    " # end\n";

// The first line gives the atom count and the list at the end of each atom line gives the atom
// type, then the serials it is bonded to. Each bond stands at both ends: atom 1 lists 2 and 3, and
// atoms 2 and 3 each list 1.
std::string GoodTinker() {
    std::string s = "     3  water\n";
    s += TinkerAtomLine(1, "O", 0.0, 0.0, 0.119262, {"6", "2", "3"}) + "\n";
    s += TinkerAtomLine(2, "H", 0.0, 0.763239, -0.477047, {"21", "1"}) + "\n";
    s += TinkerAtomLine(3, "H", 0.0, -0.763239, -0.477047, {"21", "1"}) + "\n";
    return s;
}

// The folder is made on the first call. LoadTinkerResult calls this before it writes
// "tinker/Vexel.xyz", which needs the folder to exist.
const std::string& TinkerFolder() {
    static const std::string folder = [] {
        const std::string f = ScratchFolder() + "tinker";
        mkdir(f.c_str(), 0700);
        return f;
    }();
    return folder;
}

// The command takes no path, so the file is handed over as the answer to its open dialog and must
// be set before the command runs.
void LoadUTChem(ReaderWorld& w, const std::string& path) {
    w.prompts.NextOpen = path;
    ResultsContext rc = w.Rc();
    RunCommand([&] { LoadUTChemOutputatom1Click(rc); });
}

// The folder setting, the file and the started flag must be in place before the parser runs, since
// it receives nothing but the context.
void LoadTinkerResult(ReaderWorld& w, const uint8_t* data, size_t size, bool started) {
    w.settings.TinkerBase = TinkerFolder();
    ScratchFile("tinker/Vexel.xyz", data, size);
    w.session.TinkerJobStarted = started;
    ModelContext ctx = w.Context();
    RunCommand([&] { ParseTinkerOutput(ctx); });
}

// A refusal is recognised by its log line, so these texts must match the reader's messages
// exactly. wasFromUTChem is the flag before the load: false for a fresh world, true after the good
// file.
void CheckUTChem(ReaderWorld& w, const ModelPrint& before, bool wasFromUTChem) {
    CheckModelConsistent(w.mol);
    const bool refused = w.Logged("Warning: Loaded file is not an UTChem ( *.atom ) file!") ||
                         w.Logged("##### The previous model is kept.");
    if (refused) {
        if (!(PrintOf(w.mol) == before)) Broken("a refused UTChem file changed the model");
        if (w.session.FromUTChemOutput != wasFromUTChem) Broken("a refused UTChem file changed the UTChem flag");
        return;
    }
    // Reached only when no refusal was logged: a model of 3 atoms flagged as UTChem must come with
    // 3 stored x coordinates.
    if (w.session.FromUTChemOutput && w.mol.MaxAtmNum > 0 &&
        w.results.utchem.UTChemAtomX.size() != static_cast<size_t>(w.mol.MaxAtmNum))
        Broken("the UTChem coordinates do not match the model");
}

void CheckTinker(ReaderWorld& w, const ModelPrint& before) {
    CheckModelConsistent(w.mol);
    // The second message ends in a varying reason, so only its start is compared.
    const bool refused = w.Logged("Warning: Loaded file is not a Tinker XYZ File!") ||
                         w.LoggedStart("Warning: Tinker XYZ File could not be loaded: ");
    if (refused && !(PrintOf(w.mol) == before)) Broken("a refused TINKER result changed the model");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder("utchem_tinker", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        const std::string path = ScratchFile("input.fullatom", data, size);
        {
            ReaderWorld w;
            LoadUTChem(w, path);
            CheckUTChem(w, ModelPrint{}, false);
        }
        // Loaded once and kept for the whole process; each input works on a copy of its state, so
        // no input can alter the starting model of the next.
        static const ReaderWorld* good = [] {
            auto* g = new ReaderWorld;
            LoadUTChem(*g, ScratchFile("good.fullatom", kGoodUTChem));
            if (g->mol.MaxAtmNum != 3 || !g->session.FromUTChemOutput) Broken("the good UTChem file was not taken");
            return g;
        }();
        ReaderWorld w;
        w.TakeStateOf(*good);
        // Taken after the good state is copied in and before the load, or the comparison would
        // miss a change.
        const ModelPrint before = PrintOf(w.mol);
        LoadUTChem(w, path);
        CheckUTChem(w, before, true);
    }
    // An odd length such as 7 bytes means started, 8 means not. The choice depends on the input
    // alone, so a replay takes the same path.
    const bool started = size & 1;
    {
        ReaderWorld w;
        LoadTinkerResult(w, data, size, started);
        CheckTinker(w, ModelPrint{});
    }
    // Building this model overwrites Vexel.xyz with the good text; the last LoadTinkerResult below
    // writes the input there again before it parses.
    static const ReaderWorld* good = [] {
        auto* g = new ReaderWorld;
        const std::string text = GoodTinker();
        LoadTinkerResult(*g, reinterpret_cast<const uint8_t*>(text.data()), text.size(), false);
        if (g->mol.MaxAtmNum != 3) Broken("the good TINKER result was not taken");
        return g;
    }();
    ReaderWorld w;
    w.TakeStateOf(*good);
    const ModelPrint before = PrintOf(w.mol);
    LoadTinkerResult(w, data, size, started);
    CheckTinker(w, before);
    return 0;
}
