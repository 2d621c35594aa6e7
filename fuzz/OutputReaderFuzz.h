#pragma once
// What the fuzz targets of the output and FMO readers share beside fuzz/support/FuzzWorld.h:
// the state a reader works on with a user who cancels every dialog (so that a reader may ask
// for a companion file), files of the work folder, a state copied from a world that loaded a
// good file once, and the checks each target runs after a load (abort() on a broken rule, so
// that the fuzzer reports the input).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "fuzz/support/FuzzWorld.h"
#include "results/ResultsContext.h"

namespace vexel::fuzz {

[[noreturn]] inline void Broken(const std::string& why) {
    std::fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
    std::fflush(stderr);
    std::abort();
}

// A user who closes every message, answers No and cancels every dialog, except the one open
// dialog a target answers with its file.
class QuietPrompts : public Prompts {
public:
    std::string NextOpen;  // the next open dialog's answer; empty: Cancel
    std::vector<std::string> Messages;

    void Message(const std::string& text) override { Messages.push_back(text); }
    bool YesNo(const std::string&) override { return false; }
    FileDialogResult OpenFile(const FileDialogOptions& options) override {
        FileDialogResult r;
        r.Accepted = !NextOpen.empty();
        r.FileName = r.Accepted ? NextOpen : options.FileName;
        NextOpen.clear();
        return r;
    }
    FileDialogResult SaveFile(const FileDialogOptions& options) override {
        FileDialogResult r;
        r.FileName = options.FileName;
        return r;
    }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }
};

// Every state a reader of calculation outputs works on, as the main window owns it.
struct ReaderWorld {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    QuietPrompts prompts;
    ViewHooks view;
    ResultsState results;

    ReaderWorld() = default;
    ReaderWorld(const ReaderWorld&) = delete;
    ReaderWorld& operator=(const ReaderWorld&) = delete;

    // The state another world reached (a good file loaded once), with a fresh Worksheet.
    void TakeStateOf(const ReaderWorld& o) {
        mol = o.mol;
        settings = o.settings;
        menu = o.menu;
        session = o.session;
        results = o.results;
    }

    ModelContext Context() { return ModelContext{mol, settings, menu, session, log, prompts, view}; }
    ResultsContext Rc() { return ResultsContext{Context(), results}; }

    // Whether an entry is the line, or starts with the head of a line that goes on with a
    // reason. Lines of the output that a reader echoes may hold any text, so no entry is
    // searched inside.
    bool Logged(std::string_view line) const {
        for (const std::string& e : log.Entries())
            if (e == line) return true;
        return false;
    }
    bool LoggedStart(std::string_view head) const {
        for (const std::string& e : log.Entries())
            if (std::string_view(e).substr(0, head.size()) == head) return true;
        return false;
    }
    bool Shown(std::string_view part) const {
        for (const std::string& m : prompts.Messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
};

// The work folder of the target (fuzz/support/FuzzWorld.h), with a trailing "/": the current
// folder and VEXEL_HOME, since the readers write point files and step files into both.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        if (WorkFolder().empty()) Broken("the target did not enter its work folder");
        return WorkFolder() + "/";
    }();
    return folder;
}

// One menu command as the main window runs it: an exception that leaves the reader is shown to
// the user and ends the command; the checks that follow still hold.
template <class Step>
void RunCommand(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Writes the bytes as a file of the scratch folder and returns its path.
inline std::string ScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchFolder() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) Broken("cannot write " + path);
    if (size > 0 && std::fwrite(data, 1, size, f) != size) Broken("short write of " + path);
    std::fclose(f);
    return path;
}
inline std::string ScratchFile(const std::string& name, std::string_view text) {
    return ScratchFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The parts of the model a failed load must leave alone.
struct ModelPrint {
    int32_t MaxAtmNum = 0, BondCount = 0;
    std::vector<std::string> AtomSymbol;
    std::vector<double> AtomX, AtomY, AtomZ;
    TConnectivity BondList;
    TStringList ExtractedPdb;

    bool operator==(const ModelPrint& o) const {
        return MaxAtmNum == o.MaxAtmNum && BondCount == o.BondCount && AtomSymbol == o.AtomSymbol &&
               SameNumbers(AtomX, o.AtomX) && SameNumbers(AtomY, o.AtomY) && SameNumbers(AtomZ, o.AtomZ) &&
               BondList == o.BondList && ExtractedPdb == o.ExtractedPdb;
    }
    static bool SameNumbers(const std::vector<double>& a, const std::vector<double>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]) && !(a[i] != a[i] && b[i] != b[i])) return false;
        return true;
    }
};

inline ModelPrint PrintOf(const Molecule& m) {
    return ModelPrint{m.MaxAtmNum, m.BondCount, m.AtomSymbol, m.AtomX, m.AtomY, m.AtomZ, m.BondList, m.ExtractedPdb};
}

// A built model holds arrays for all its atoms and bonds, and every bond joins two of its atoms.
inline void CheckModelConsistent(const Molecule& m) {
    if (m.MaxAtmNum < 0 || m.BondCount < 0) Broken("negative counts");
    if (m.MaxAtmNum == 0) return;
    const size_t n = static_cast<size_t>(m.MaxAtmNum);
    if (m.AtomX.size() < n || m.AtomY.size() < n || m.AtomZ.size() < n || m.AtomSymbol.size() < n)
        Broken("atom arrays shorter than MaxAtmNum");
    const size_t b = static_cast<size_t>(m.BondCount);
    if (b == 0) return;
    if (m.BondList.size() < 2 || m.BondList[0].size() < b || m.BondList[1].size() < b)
        Broken("bond list shorter than BondCount");
    for (size_t k = 0; k < b; ++k)
        for (int r = 0; r < 2; ++r) {
            const int32_t s = m.BondList[static_cast<size_t>(r)][k];
            if (s < 1 || s > m.MaxAtmNum) Broken("bond of an atom the model does not have");
        }
}

// The model counts as empty by the reader's own rule (the counts set to 0).
inline bool Emptied(const Molecule& m) { return m.MaxAtmNum == 0; }

}  // namespace vexel::fuzz
