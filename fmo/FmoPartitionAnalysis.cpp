// The partition analysis of FMO-DFTB outputs (per-atom segments, segment names, segment pairs),
// the corresponding GAMESS input, and the partition-analysis chart family.
#include "fmo/FmoInputParser.h"
#include "fmo/FmoOutputFields.h"
#include "fmo/FmoOutputStages.h"
#include "model/PendingLoad.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

using namespace fmofield;

namespace {

// A row of the per-atom segment table: a line whose segment field is an integer.
bool IsSegmentRow(std::string_view line) {
    int32_t v = 0;
    // A blank line, or text in that field that is no integer, ends the table.
    return !line.empty() && TryStrToInt(Trim(Cols(line, 16, 22)), v);
}

// The per-atom segments from line a, read while the lines are rows; returns the row count.
int ReadAtomSegments(FmoReaderContext& c, const FmoLines& f, int a) {
    FmoResultSet& r = c.res;
    const int atoms = c.model().mol.MaxAtmNum;
    // Zero stands for no segment: atoms the table does not reach keep it, and BuildSegmentMembers
    // leaves them out.
    r.PA_Seg.assign(static_cast<size_t>(std::max(0, atoms)), 0);
    if (a < 0) return 0;
    int rows = 0;
    while (a + rows < f.Count() && IsSegmentRow(f.lines[a + rows])) ++rows;
    // Rows beyond the model's atoms are counted but not stored, so a longer table cannot write
    // past PA_Seg.
    for (int k = 0; k < rows && k < atoms; ++k) r.PA_Seg[static_cast<size_t>(k)] = IntegerAt(f.lines[a + k], 16, 22);
    if (atoms > 0 && rows != atoms)
        c.log().Add("Warning : The partition analysis lists " + IntToStr(rows) + " atoms; the model has " +
                    IntToStr(atoms) + ".");
    // The count covers the whole table, even with no atoms in the model, because
    // ReadPartitionAnalysis starts its next search after these rows.
    return rows;
}

// These lists are only written in verbose mode, so a file that cannot be saved must not stop the
// load.
void SaveQuietly(const TStringList& list, const std::string& file) {
    try {
        list.SaveToFile(file);
    } catch (const Exception&) {
    }
}

// Turns the segment of each atom into the atoms of each segment. With PA_NumSeg 2 and PA_Seg {2,
// 1, 2} the members become {2} and {1, 3}: atom numbers count from 1, list positions from 0.
void BuildSegmentMembers(FmoReaderContext& c) {
    FmoResultSet& r = c.res;
    SessionState& s = c.model().session;
    const bool verbose = c.model().menu.Verbose1.Checked;
    if (verbose) {
        TStringList list;
        for (int32_t seg : r.PA_Seg) list.Add(IntToStr(seg));
        SaveQuietly(list, "PA_Seg.txt");
    }
    s.PA_SegMembers.assign(static_cast<size_t>(std::max(0, s.PA_NumSeg)), {});
    for (size_t k = 0; k < r.PA_Seg.size(); ++k) {
        const int seg = r.PA_Seg[k];
        if (seg >= 1 && seg <= s.PA_NumSeg) s.PA_SegMembers[static_cast<size_t>(seg - 1)].push_back(static_cast<int>(k + 1));
    }
    if (verbose) {
        TStringList list;
        for (const std::vector<int>& members : s.PA_SegMembers) {
            for (int a : members) list.Add(IntToStr(a));
            list.Add("-----");
        }
        SaveQuietly(list, "Seg.txt");
    }
}

void ParseInputFile(FmoReaderContext& c, const std::string& path) {
    c.log().Add("Loading the corresponding input file...");
    TStringList& lines = c.model().session.FmoInputLines;
    lines.Clear();
    if (!lines.TryLoadFromFile(path)) {
        c.log().Add("Warning: File cannot be read : " + path);
        return;
    }
    ParseFMOInput(c.model(), c.frag, c.res.FmoOutputHasGeometry);
}

}  // namespace

// Walks forward through the tables of one analysis, each search starting where the previous table
// ended. A table that is not found leaves the start where it was, so the later ones can still be
// read.
void ReadPartitionAnalysis(FmoReaderContext& c, const FmoLines& f, FmoReadState& s) {
    FmoResultSet& r = c.res;
    SessionState& session = c.model().session;
    // 1, 2
    s.PaFound = false;
    session.PA_NumSeg = 0;
    // Kept beside the session's count because OpenPartitionWindows restores PA_NumSeg from it.
    s.PaSavedSegments = 0;
    if (!s.Banner) {
        c.log().Add("Warning: Loaded file is not a GAMESS Output!");
        return;
    }
    // 3, 4
    const int p = f.Last(kSegmentPairs);
    if (p <= 0) return;
    int h = -1;
    // Goes back from the last segment-pair table to the nearest partition header, so the last
    // analysis of an output with several is the one read. Setting h ends the loop.
    for (int i = p; i >= 0 && h < 0; --i)
        if (f.Has(i, kPartitionFmo2) || f.Has(i, kPartitionFmo3)) h = i;
    if (h < 0) return;
    // 5, 6
    s.PaFound = true;
    const int segments = h + 2 < f.Count() ? IntegerAt(f.lines[h + 2], 22, 30) : 0;
    // Seven square matrices of doubles are needed, so 1000 segments already take 56 million bytes.
    // Clearing PaFound on refusal keeps OpenPartitionWindows from opening a chart.
    if (segments < 0 || !PairMatricesFit(segments, 7, c.log())) {
        s.PaFound = false;
        return;
    }
    session.PA_NumSeg = segments;
    s.PaSavedSegments = segments;
    c.log().Add("***** Partition Analysis *****");
    c.log().Add("Number of Segments : " + IntToStr(segments));
    // 7, 8
    const int atomHeader = f.First(kPerAtomSegments, h);
    // The rows start right below the header; -1 tells ReadAtomSegments that there is no table.
    s.PaAtomRows = atomHeader >= 0 ? atomHeader + 1 : -1;
    const int rows = ReadAtomSegments(c, f, s.PaAtomRows);
    if (segments >= 1 && !r.PA_Seg.empty()) BuildSegmentMembers(c);
    // 9
    const int afterAtoms = s.PaAtomRows >= 0 ? s.PaAtomRows + rows : h;
    const int segHeader = f.First(kSegmentTable, afterAtoms);
    r.PA_SegName.assign(static_cast<size_t>(segments), std::string());
    const int sRow = segHeader >= 0 ? segHeader + 2 : -1;
    for (int q = 0; sRow >= 0 && q < segments && sRow + q < f.Count(); ++q)
        r.PA_SegName[static_cast<size_t>(q)] = Trim(Cols(f.lines[sRow + q], 10, 18));
    // 10
    const int afterNames = sRow >= 0 ? sRow + segments : afterAtoms;
    const int dipole = f.First(kSoluteDipole, afterNames);
    const int afterDipoles = dipole >= 0 ? dipole + 2 + segments : afterNames;
    // 11
    const int pairs = f.First(kSegmentPairs, afterDipoles);
    Molecule& mol = c.model().mol;
    mol.PdbBuffer.Clear();
    if (pairs >= 0) {
        const int first = pairs + 4, end = f.EndOfRows(first);
        for (int i = first; i < end; ++i) mol.PdbBuffer.Add(std::string(f.lines[i]));
    }
    // 12, 13
    PairMatrix* m[] = {&r.PA_RA, &r.PA_Rrel, &r.PA_EES, &r.PA_EDI, &r.PA_E_es, &r.PA_Enones, &r.PA_E};
    // Zeroes the matrices, so a pair without a row reads as 0.
    for (PairMatrix* x : m) x->Reset(segments);
    // Column ranges in the order of m above; the two lists must change together.
    static const int cols[7][2] = {{19, 25}, {26, 32}, {33, 41}, {42, 50}, {51, 59}, {60, 68}, {69, 77}};
    for (const std::string& l : mol.PdbBuffer.Lines()) {
        const int i = IntegerAt(l, 2, 9), j = IntegerAt(l, 10, 17);
        double v[7];
        for (int t = 0; t < 7; ++t) v[t] = NumberAt(l, cols[t][0], cols[t][1]);
        // Segment numbers become indices below, so a row naming one outside 1 to segments is
        // dropped.
        if (i < 1 || j < 1 || i > segments || j > segments) continue;
        // Each pair is stored both ways round: row (3, 1) fills [2][0] and [0][2].
        for (int t = 0; t < 7; ++t) {
            (*m[t])[i - 1][j - 1] = v[t];
            (*m[t])[j - 1][i - 1] = v[t];
        }
    }
    // A row pairing a segment with itself would have filled the diagonal, so it is cleared last.
    for (PairMatrix* x : m)
        for (int d = 0; d < segments; ++d) (*x)[d][d] = 0.0;
    // 14
    c.windows.LoadFMOoutputout1Enabled = false;
}

// Tries the output's own name first, run1.out giving run1.inp, and asks only when that file does
// not exist. Cancelling the dialog changes nothing.
void LoadCorrespondingInput(FmoReaderContext& c) {
    ModelContext& ctx = c.model();
    const std::string path = ChangeFileExt(ctx.mol.CurrentFileName, ".inp");
    if (FileExists(path)) {
        ParseInputFile(c, path);
        return;
    }
    FileDialogOptions o;
    o.Title = "Load the corresponding GAMESS input file";
    o.Filter = "Gamess Input ( *.inp )|*.inp;*.INP";
    o.FilterIndex = 1;
    const FileDialogResult answer = ctx.prompts.OpenFile(o);
    if (!answer.Accepted) return;
    if (FileExists(answer.FileName))
        ParseInputFile(c, answer.FileName);
    else if (c.res.Form110IsOpen)
        c.windows.ColoredFragmentModelEnabled = false;
}

void OpenPartitionWindows(FmoReaderContext& c, const FmoLines& f, FmoReadState& s) {
    FmoResultSet& r = c.res;
    SessionState& session = c.model().session;
    // 1
    session.PA_NumSeg = s.PaSavedSegments;
    // Past this point there is at least one segment, which the "Segment #1" caption relies on.
    if (!s.PaFound || session.PA_NumSeg < 1) return;
    // 2
    const bool reread = r.PA_Seg.empty();
    // PA_Seg is empty when the model had no atoms during ReadPartitionAnalysis; the rows are then
    // read again from the saved position.
    if (reread) ReadAtomSegments(c, f, s.PaAtomRows);
    // A partition analysis read on a model already present opens its chart as well.
    const std::string name = ChartName(c.model().mol.CurrentFileName);
    FmoChartView v;
    v.FrameCap = "PA (Partition Analysis) of " + name;
    v.Caption = v.FrameCap + " : Segment #1 : " + (r.PA_SegName.empty() ? std::string() : r.PA_SegName[0]);
    v.Name = name;
    c.windows.Partition = v;
    FmoResultWindows& w = c.windows;
    // The callback holds a reference to the reader's windows, not a copy, so they must still exist
    // when it runs.
    PendingLoad::WhenTaken([&w] {
        if (w.Show) w.Show(FmoChart::Partition);
    });
    r.Form159IsOpen = true;
    // Members are rebuilt after a reread, or when their number no longer matches the restored
    // segment count.
    if (reread || session.PA_SegMembers.size() != static_cast<size_t>(session.PA_NumSeg)) BuildSegmentMembers(c);
}

}  // namespace vexel
