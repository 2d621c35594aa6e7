// PDB files through the command-line road (CommandLineWakeUp on a ".pdb" file): the reader, the
// extraction of the first model and the structure build.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/FuzzWorld.h"
#include "model/OpenByKind.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

const char kTarget[] = "pdb";

void Open(World& w, const std::string& path) {
    RunStep(w, [&] {
        ModelContext ctx = w.Context();
        CommandLineWakeUp(ctx, path);
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder(kTarget, argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteInput("input.pdb", std::string_view(reinterpret_cast<const char*>(data), size));
    {
        World w;
        Open(w, path);
        CheckWholeModel(kTarget, w.mol);
    }
    {
        World w;
        LoadGoodModel(w);
        const ModelSnapshot before = ModelSnapshot::Of(w.mol);
        Open(w, path);
        CheckAfterLoadOnGoodModel(kTarget, before, w.mol);
    }
    return 0;
}
