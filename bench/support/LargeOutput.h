#pragma once
// Large outputs for the reader benchmarks: a real output of the shared test data repeated end to
// end to about 100 MB in the benchmark's temporary folder, and the state a reader runs on.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/SilentPrompts.h"
#include "model/ModelContext.h"
#include "platform/TextLines.h"
#include "results/ResultsContext.h"
#include "bench/support/SharedTestData.h"

namespace vexel::bench {

struct OutputWorld {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    SilentPrompts prompts;
    ViewHooks view;
    ResultsState results;

    ResultsContext Rc() { return ResultsContext{ModelContext{mol, settings, menu, session, log, prompts, view}, results}; }
};

struct RepeatedFile {
    std::string Path;  // empty when the real output is not beside the project
    size_t Bytes = 0;
    int Copies = 0;
};

// The real output (relative to the shared test data) repeated to at least 100 MB into
// name inside the benchmark's folder.
inline RepeatedFile RepeatRealOutput(const std::string& relative, const std::string& folderStem,
                                     const std::string& name) {
    RepeatedFile file;
    std::ifstream in(SharedTestData(relative), std::ios::binary);
    if (!in) return file;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string one = ss.str();
    if (one.empty()) return file;
    file.Path = (BenchFolder(folderStem) / name).string();
    std::ofstream out(file.Path, std::ios::binary);
    const size_t target = 100u * 1000u * 1000u;
    while (file.Bytes < target) {
        out << one;
        file.Bytes += one.size();
        ++file.Copies;
    }
    return file;
}

// The file, or nullptr after marking the benchmark skipped when the real output is absent.
inline const RepeatedFile* FileOrSkip(benchmark::State& state, const RepeatedFile& file, const std::string& relative) {
    if (!file.Path.empty()) return &file;
    state.SkipWithError((relative + " not found beside the project").c_str());
    return nullptr;
}

inline void CountBytes(benchmark::State& state, const RepeatedFile& file) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.Bytes));
}

// The share of a load that is reading the lines into the list.
inline void ReadLinesOf(benchmark::State& state, const RepeatedFile& file) {
    for (auto _ : state) {
        TStringList lines;
        lines.LoadFromFile(file.Path);
        benchmark::DoNotOptimize(lines.Count());
    }
    CountBytes(state, file);
}

// The same share for the readers that take the lines as views into one buffer.
inline void ReadTextLinesOf(benchmark::State& state, const RepeatedFile& file) {
    for (auto _ : state) {
        TextLines lines;
        lines.TryLoadFromFile(file.Path);
        benchmark::DoNotOptimize(lines.Count());
    }
    CountBytes(state, file);
}

}  // namespace vexel::bench
