// The PDB file tools on about 100,000 records: 1tii tiled 17 times (96,747 ATOM, HETATM and TER
// records) with one CONECT record per atom. Each run reads the file, rewrites it and saves the
// result, as a press of the tool's button does.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/TiledProtein.h"
#include "biopolymer/ModelExtraction.h"
#include "biopolymer/PdbColumns.h"
#include "biopolymer/PdbRecordRewriters.h"
#include "biopolymer/SerialRenumbering.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace {

using namespace vexel;

// The number of copies is tied to the message expected by BM_DeleteAlternateLocations: 17 copies
// of 5684 atoms make 96,628, and every tenth of them gives 9662. Changing it means changing that
// message too.
constexpr int kCopies = 17;

// Saves every result under one name, replacing the last.
class SaveEverything : public Prompts {
public:
    explicit SaveEverything(std::string target) : target_(std::move(target)) {}
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return true; }
    FileDialogResult OpenFile(const FileDialogOptions&) override { return {}; }
    // Answers at once with the stored name, so a tool that asks where to save does not wait for a
    // user.
    FileDialogResult SaveFile(const FileDialogOptions&) override { return {true, target_, 1}; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }

private:
    std::string target_;
};

struct Inputs {
    std::string Plain;     // the tiled protein with a CONECT record per atom
    std::string Variants;  // every tenth atom in two alternate locations
    std::string Models;    // the copies as MODEL blocks
};

// The first call builds and writes the three files and later calls return the same paths, so all
// the benchmarks share one set of inputs. A tool must therefore save under another name and leave
// these files as they are.
const Inputs& Files() {
    static const Inputs in = [] {
        Inputs f;
        const std::string dir = bench::BenchFolder("pdb-file-tools").string() + "/";
        TStringList tiled;
        tiled.LoadFromFile(bench::WriteTiledProtein(kCopies));
        TStringList plain, variants, models;
        int atoms = 0;
        models.Add("MODEL        1");
        int model = 1;
        for (const std::string& line : tiled) {
            // Old CONECT and END records are dropped because the copies follow one another in one
            // list: an END would otherwise stand in the middle of the file. The bare "END" is
            // tested on its own because it lacks the padding of the six-column record name.
            if (IsPdbRecord(line, "CONECT") || IsPdbRecord(line, "END   ") || line == "END") continue;
            plain.Add(line);
            models.Add(line);
            // The order of the two tests matters: atoms grows only for ATOM and HETATM records, so
            // TER records do not shift which atom is the tenth.
            if (IsAtomOrHetatm(line) && ++atoms % 10 == 0) {
                std::string a = line, b = line;
                // Index 16 is column 17 of the record, the alternate location indicator. The two
                // lines differ only there and keep the same serial and coordinates.
                a[16] = 'A', b[16] = 'B';
                variants.Add(a);
                variants.Add(b);
            } else {
                variants.Add(line);
            }
            // The atom count is looked at only on a TER record, so a block can close only there,
            // and the test against kCopies keeps the number of MODEL blocks from passing 17.
            if (IsPdbRecord(line, "TER   ") && atoms % 5684 == 0 && model < kCopies) {
                models.Add("ENDMDL");
                models.Add("MODEL     " + Format("%4d", ++model));
            }
        }
        models.Add("ENDMDL");
        // One CONECT record per atom, naming the next atom.
        for (const std::string& line : tiled)
            if (IsAtomOrHetatm(line)) {
                // This second pass puts the CONECT records after all the coordinates. The serial
                // is read from columns 7 to 11, and serial 12 gives "CONECT   12   13"; nothing
                // checks that the next serial belongs to an atom.
                const int serial = StrToInt(Trim(PdbField(line, 7, 5)));
                plain.Add(Format("CONECT%5d%5d", serial, serial + 1));
            }
        plain.Add("END");
        f.Plain = dir + "tiled.pdb";
        f.Variants = dir + "variants.pdb";
        f.Models = dir + "models.pdb";
        plain.SaveToFile(f.Plain);
        variants.SaveToFile(f.Variants);
        models.SaveToFile(f.Models);
        return f;
    }();
    return in;
}

// Runs the tool; a run that does not end with its closing line is an error of the benchmark.
template <class Run>
void Tool(benchmark::State& state, Run run, const std::string& closing = "Done.") {
    // The tile is checked before Files() is called, since building the inputs needs it. Files()
    // then runs ahead of the loop, which keeps the writing of the inputs out of the timing.
    if (!bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    const Inputs& in = Files();
    SaveEverything prompts(bench::BenchFolder("pdb-file-tools").string() + "/out.pdb");
    for (auto _ : state) {
        // A new log for each run means the last entry can only come from this run, not from an
        // earlier one that succeeded.
        Log log;
        run(in, prompts, log);
        // The empty test comes first because back() on an empty list is undefined. The last line
        // logged is then reported as the error, which usually tells why the tool stopped.
        if (log.Entries().empty() || log.Entries().back() != closing) {
            state.SkipWithError((log.Entries().empty() ? std::string("nothing logged") : log.Entries().back()).c_str());
            return;
        }
    }
}

void BM_NameFieldConverter(benchmark::State& s) {
    Tool(s, [](const Inputs& in, Prompts& p, Log& l) { RepairAtomNameField(in.Plain, NameDirection::Down, p, l); });
}
void BM_DeleteAlternateLocations(benchmark::State& s) {
    // Variants doubles every tenth atom, so one of each pair is expected to go and the count takes
    // the place of "Done." as the closing line.
    Tool(s, [](const Inputs& in, Prompts& p, Log& l) { DeleteAltLoc(in.Variants, p, l); },
         "9662 alternate locations have been deleted.");
}
void BM_TranslateToCenter(benchmark::State& s) {
    Tool(s, [](const Inputs& in, Prompts& p, Log& l) { TranslatePDBtoCenter(in.Plain, {1, 2, 3}, p, l); });
}
void BM_XleapNames(benchmark::State& s) {
    Tool(s, [](const Inputs& in, Prompts& p, Log& l) { ConvertAtomNameField4Xleap(in.Plain, p, l); });
}
void BM_ExtractModels(benchmark::State& s) {
    // This tool takes no Prompts, so the fixed output name has no effect on it; it gets the suffix
    // "_M" instead.
    Tool(s, [](const Inputs& in, Prompts&, Log& l) { ExtractModels(in.Models, "_M", l); });
}
void BM_TerRenumbering(benchmark::State& s) {
    Tool(s, [](const Inputs& in, Prompts& p, Log& l) { DeleteTerSerialNumbers(in.Plain, true, "_R", p, l); });
}
void BM_SerialRenumbering(benchmark::State& s) {
    Tool(s, [](const Inputs& in, Prompts& p, Log& l) { MakeSerialNumberSerial(in.Plain, "_S", p, l); });
}

}  // namespace

BENCHMARK(BM_NameFieldConverter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteAlternateLocations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateToCenter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XleapNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractModels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerRenumbering)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerialRenumbering)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
