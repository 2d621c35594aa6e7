#include "model/OpenByKind.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <system_error>

#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

struct ExtensionEntry {
    const char* Ext;
    FileKind Kind;
};

// In the order the extensions are tested.
const ExtensionEntry kExtensions[] = {
    {".pdb", FileKind::Pdb},       {".PDB", FileKind::Pdb},       {".ent", FileKind::Pdb},
    {".ENT", FileKind::Pdb},       {".out", FileKind::Out},       {".OUT", FileKind::Out},
    {".log", FileKind::Log},       {".LOG", FileKind::Log},       {".mol", FileKind::MdlMol},
    {".MOL", FileKind::MdlMol},    {".mol2", FileKind::TriposMol2}, {".MOL2", FileKind::TriposMol2},
    {".cc1", FileKind::CC12},      {".cc2", FileKind::CC12},      {".CC1", FileKind::CC12},
    {".CC2", FileKind::CC12},      {".xyz", FileKind::Xyz},       {".XYZ", FileKind::Xyz},
    {".cif", FileKind::Cif},       {".CIF", FileKind::Cif},       {".vcc", FileKind::Vcc},
    {".VCC", FileKind::Vcc},
};

// Runs a reader of another part of the program, whose hook start-up fills.
void RunReader(const std::function<void()>& reader) {
    if (reader) reader();
}

// The lines of CurrentFileName into FileBuffer; false (with a Worksheet line) when unreadable.
bool ReadFileBuffer(ModelContext& ctx) {
    try {
        ctx.mol.FileBuffer.Clear();
        ctx.mol.FileBuffer.LoadFromFile(ctx.mol.CurrentFileName);
        return true;
    } catch (const EFOpenError&) {
        ctx.log.Add("Warning: File does not exist. : " + ctx.mol.CurrentFileName);
        return false;
    }
}

// The lines a content test looks at: the first lines of an output only. An output runs to
// hundreds of megabytes, and the reader the test chooses reads it whole anyway.
constexpr int kHeadLines = 31;

// The first `count` lines of CurrentFileName into FileBuffer (split as the whole file would be);
// false (with a Worksheet line) when unreadable.
bool ReadFileHead(ModelContext& ctx, int count) {
    ctx.mol.FileBuffer.Clear();
    std::ifstream in(ctx.mol.CurrentFileName, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(ctx.mol.CurrentFileName, ec)) {
        ctx.log.Add("Warning: File does not exist. : " + ctx.mol.CurrentFileName);
        return false;
    }
    std::string head;
    char chunk[1 << 16];
    // Read until a line after the wanted ones has begun (so that a CR LF split between two
    // reads is whole), or to the end of the file.
    TStringList lines;
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        head.append(chunk, static_cast<size_t>(in.gcount()));
        lines.SetText(std::string_view(head).substr(head.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0));
        if (lines.Count() > count) break;
    }
    if (lines.Count() > count) lines.Lines().resize(static_cast<size_t>(count));
    ctx.mol.FileBuffer = std::move(lines);
    return true;
}

void OpenOutput(ModelContext& ctx, bool allowMopac) {
    if (!ReadFileHead(ctx, kHeadLines)) return;
    SessionState& s = ctx.session;
    switch (ProgramNamedInOutput(ctx.mol.FileBuffer, allowMopac)) {
        case OutputProgram::Gamess: RunReader(s.LoadGAMESS); break;
        case OutputProgram::Gaussian: RunReader(s.LoadGaussian); break;
        case OutputProgram::Mopac: RunReader(s.LoadMopacOptimizedGeometry); break;
        case OutputProgram::None: break;
    }
}

void OpenXyz(ModelContext& ctx, bool fromCommandLine) {
    if (!ReadFileBuffer(ctx)) return;
    const TStringList& lines = ctx.mol.FileBuffer;
    if (lines.Empty()) {
        // No last line to test: neither reader can take it.
        ctx.log.Add("Warning: Loaded XYZ file is empty.");
        return;
    }
    if (IsFreeFormatXyz(lines[lines.Count() - 1])) {
        ctx.log.Add("Loading XYZ file is a free format XYZ");
        if (fromCommandLine) ctx.log.Add("");
        RunReader(ctx.session.LoadFFXYZ);
    } else {
        ctx.log.Add("Loading XYZ file is a Tinker XYZ");
        if (fromCommandLine) ctx.log.Add("");
        RunReader(ctx.session.LoadTinker);
    }
}

// Returns false for an unknown extension.
bool OpenByExtension(ModelContext& ctx, const std::string& ext, bool fromCommandLine) {
    SessionState& s = ctx.session;
    switch (KindOfExtension(ext)) {
        case FileKind::Pdb: LoadPDB(ctx); return true;
        case FileKind::Out: OpenOutput(ctx, true); return true;
        case FileKind::Log: OpenOutput(ctx, false); return true;
        case FileKind::MdlMol: RunReader(s.LoadMDLMol); return true;
        case FileKind::TriposMol2: RunReader(s.LoadTriposMol2); return true;
        case FileKind::CC12: RunReader(s.LoadCC12); return true;
        case FileKind::Xyz: OpenXyz(ctx, fromCommandLine); return true;
        case FileKind::Cif: RunReader(s.LoadCIF); return true;
        case FileKind::Vcc: RunReader(s.LoadVCC); return true;
        case FileKind::Unknown: return false;
    }
    return false;
}

}  // namespace

FileKind KindOfExtension(const std::string& ext) {
    for (const ExtensionEntry& e : kExtensions)
        if (ext == e.Ext) return e.Kind;
    return FileKind::Unknown;
}

OutputProgram ProgramNamedInOutput(const TStringList& lines, bool allowMopac) {
    const int n = std::min(kHeadLines, lines.Count());
    for (int i = 0; i < n; ++i) {
        const std::string upper = UpperCase(lines[i]);
        if (Pos("GAMESS", upper) > 0) return OutputProgram::Gamess;
        if (Pos("GAUSSIAN", upper) > 0) return OutputProgram::Gaussian;
        if (allowMopac && Pos("MOPAC", upper) > 0) return OutputProgram::Mopac;
    }
    return OutputProgram::None;
}

bool IsFreeFormatXyz(const std::string& lastLine) {
    const std::string s = Trim(lastLine);
    size_t p = s.find(' ');
    if (p == std::string::npos) return false;
    while (p < s.size() && s[p] == ' ') ++p;
    const size_t end = s.find(' ', p);
    const std::string second = s.substr(p, end == std::string::npos ? std::string::npos : end - p);
    return second.find('.') != std::string::npos;
}

void SelectLoadEngine(ModelContext& ctx, const std::string& ext) {
    if (!OpenByExtension(ctx, ext, false)) {
        ctx.mol.MaxAtmNum = 0;
        ctx.mol.BondCount = 0;
    }
    ctx.Paint();
}

void CommandLineWakeUp(ModelContext& ctx, const std::string& parameter) {
    PendingLoad load(ctx);
    ctx.mol.CurrentFileName = parameter;
    OpenByExtension(ctx, ExtractFileExt(parameter), true);
}

void WMDropFiles(ModelContext& ctx, const std::vector<std::string>& files) {
    if (files.empty()) return;
    PendingLoad load(ctx);
    Molecule& mol = ctx.mol;
    mol.CurrentFileName = files.front();
    mol.CurrentFileDir = ExtractFilePath(mol.CurrentFileName);
    if (!mol.CurrentFileDir.empty()) SetCurrentDir(mol.CurrentFileDir);
    ctx.log.Add(std::string(85, '-'));
    ctx.log.Add(mol.CurrentFileName);
    SelectLoadEngine(ctx, ExtractFileExt(mol.CurrentFileName));
}

void LoadNewinMultiFileDragandDropMode1Click(ModelContext& ctx) {
    if (ctx.session.ShowForm89) ctx.session.ShowForm89();
    ctx.menu.LoadNewinMultiFileDragandDropMode1.Enabled = false;
}

}  // namespace vexel
