// The structure readers other than PDB, chosen by the first input byte; the rest of the input is
// the file. The ".cc1", ".vcc", ".xyz", ".mol", ".mol2" and ".cif" files go through the
// command-line road (CommandLineWakeUp), which picks the free-format or TINKER reader of an XYZ
// file by its last line; two more kinds run those two XYZ readers directly, as their load
// commands do, and one the GAMESS input reader with the option copy that ends every step.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/FuzzWorld.h"
#include "model/CartesianCoordinateFiles.h"
#include "model/CifReader.h"
#include "model/FreeXyzFiles.h"
#include "model/GamessInputReader.h"
#include "model/MdlMolReader.h"
#include "model/OpenByKind.h"
#include "model/TinkerXyzReader.h"
#include "model/TriposMol2Reader.h"
#include "model/VccFiles.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

const char kTarget[] = "structure";

struct Kind {
    char Selector;      // the first byte of a seed of this kind (fuzz/seeds.txt)
    const char* File;   // the name the input is written to
    void (*Direct)(ModelContext&);  // a reader run on CurrentFileName; null: the command-line road
};

const Kind kKinds[] = {
    {'c', "input.cc1", nullptr},   {'v', "input.vcc", nullptr},       {'x', "input.xyz", nullptr},
    {'m', "input.mol", nullptr},   {'M', "input.mol2", nullptr},      {'i', "input.cif", nullptr},
    {'f', "input.xyz", LoadFFXYZ}, {'t', "input.xyz", LoadTinker},    {'g', "input.inp", LoadGamessInput},
};
constexpr size_t kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);

const Kind& KindOf(uint8_t selector) {
    for (const Kind& k : kKinds)
        if (static_cast<uint8_t>(k.Selector) == selector) return k;
    return kKinds[selector % kKindCount];
}

// The readers that opening by extension calls, as the main window installs them.
void InstallReaders(World& w) {
    SessionState& s = w.session;
    auto reader = [&w](void (*read)(ModelContext&)) {
        return [&w, read] {
            ModelContext ctx = w.Context();
            read(ctx);
        };
    };
    s.LoadCC12 = reader(LoadCC12);
    s.LoadFFXYZ = reader(LoadFFXYZ);
    s.LoadTinker = reader(LoadTinker);
    s.LoadCIF = reader(LoadCIF);
    s.LoadVCC = reader(LoadVCC);
    s.LoadMDLMol = reader(LoadMDLMol);
    s.LoadTriposMol2 = reader(LoadTriposMol2);
}

void Open(World& w, const Kind& kind, const std::string& path) {
    InstallReaders(w);
    RunStep(w, [&] {
        ModelContext ctx = w.Context();
        if (kind.Direct) {
            w.mol.CurrentFileName = path;
            kind.Direct(ctx);
        } else {
            CommandLineWakeUp(ctx, path);
        }
        ApplyGamessInputOptions(w.session, w.settings);
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder(kTarget, argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Kind& kind = KindOf(data[0]);
    const std::string path =
        WriteInput(kind.File, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    {
        World w;
        Open(w, kind, path);
        CheckWholeModel(kTarget, w.mol);
    }
    {
        World w;
        LoadGoodModel(w);
        const ModelSnapshot before = ModelSnapshot::Of(w.mol);
        Open(w, kind, path);
        CheckAfterLoadOnGoodModel(kTarget, before, w.mol);
    }
    return 0;
}
