#pragma once
// The stages of the FMO output reader, in their order, and the working state of one read.
#include <cstdint>
#include <string>
#include <vector>

#include "fmo/FmoOutputReader.h"
#include "fmo/FmoPairRows.h"
#include "results/MarkerScan.h"

namespace vexel {

// The markers the reader looks for, one bit each (letter case ignored).
enum FmoMark : int {
    kExecPcGamess, kExecGamess, kExecFirefly, kFmoMethod, kVersion52, kVersion53, kVersion54, kVersion55,
    kVersion57, kScfUnconverged, kMonomerScfConverging, kCartesianFor, kConvergedGeometry, kNserchEq, kNserchColon,
    kEEquals, kMp2Energy, kPairHeader, kPairFallback, kContracted, kCorrUncorr, kEcorr, kEQuoteCorr, kOneBody,
    kIfg, kDeltaQ, kMonomerHeader, kSegmentPairs, kPartitionFmo2, kPartitionFmo3, kPerAtomSegments, kSegmentTable,
    kSoluteDipole, kApDeij, kApHeader, kDimerEnergies, kFragmentStatistics, kEijHeader, kVersionWord, kMarkCount
};

const MarkerSet& FmoMarkers();

struct FmoLines {
    const TextLines& lines;
    LineMarks bits;
    int Count() const { return lines.Count(); }
    bool Has(int i, FmoMark m) const { return bits.Has(i, m); }
    int First(FmoMark m, int from = 0) const { return bits.First(m, from); }
    int Last(FmoMark m) const { return bits.Last(m); }
    // Index of the first empty line from 'from' on, or Count().
    int EndOfRows(int from) const;
};

FmoLines MarkFmoLines(const TextLines& lines);

// The output into GamessOutLines in one pass over the file, marking its lines for this reader
// (and, with gamessMarks, into Marks for the GAMESS readers as well); false (the lines empty)
// when it cannot be read, with the reason in why where one is known (a file cut short while it
// was read).
bool LoadFmoOutputLines(GamessResults& g, const std::string& path, LineMarks& marks, bool gamessMarks,
                        std::string* why = nullptr);

struct FmoReadState {
    bool Banner = false;
    bool Class55 = true;       // FMO 5.5 and later (also when no version line is found)
    double PrintedVersion = 0;  // the FMO version the output prints, 0 when it prints none
    bool Converged = true;
    bool OptimizationOutput = false;
    int AtomCount = 0;
    bool ModelReplaced = false;  // the output's geometry became the model
    // Pair table searches.
    int FirstRow = -1;
    bool PiedaTable = false;
    bool Correlated = false;
    PairTableKind Kind;
    int NamesLine = -1;
    bool MonomerFound = false;
    // Partition analysis.
    bool PaFound = false;
    int PaSavedSegments = 0;
    int PaAtomRows = -1;
};

// The version line that follows each line naming the FMO method, in file order: its line, the
// Worksheet text, the version as a number and whether it is of the 5.5 class.
struct FmoVersionLine {
    int Line = -1;
    std::string Text;
    double Number = 0;
    bool Class55 = false;
};
std::vector<FmoVersionLine> FmoVersionLines(const FmoLines& f);

// The version the output prints last ("Version 3.2" gives 3.2), 0 when it prints none.
double PrintedFmoVersion(const FmoLines& f);

// Whether the pair tables have the current layouts: an output that prints its FMO version
// decides (4.2 and later), one that prints none is read as the FMOVersion setting says.
bool CurrentPairLayouts(double printedVersion, const std::string& fmoVersionSetting);

// The searches of the pair tables (the table kind, the FMO3 rows, the correlated marker, the names).
void SearchPairTables(FmoReaderContext& c, const FmoLines& f, FmoReadState& s);
// Whether the pair table, when the output has one, and its DeltaQ table are whole: empty when
// they are, else the Worksheet line that says where the output ends, for a table cut by the end
// of the output. Nothing is changed.
std::string PairTableOfOutputShortfall(FmoReaderContext& c, const FmoLines& f);
// The rows of the pair table, the FMO3 twins, the names and DeltaQ. False when the table
// cannot be held, or is not whole (PairTableShortfall; nothing changed).
bool ReadPairTables(FmoReaderContext& c, const FmoLines& f, FmoReadState& s);
// Whether the pair table of rows [first, end) of an output is whole: empty when it is, else where
// it stops and what it lacks ("Output 2 ends inside row 18 of the pair table of line 22062 after 1
// of its 17 pairs"). Whether it stops at the end of the file or at an empty line inside it, a
// whole table ends on the pair (I, I - 1), with I the NFRAG of the input beside outputPath
// (without one, the output's own "Number of fragments:"). output names the output in the words
// ("the output", "Output 2").
std::string PairTableShortfall(const FmoLines& f, int first, int end, const std::string& outputPath,
                               const std::string& output);
// Whether the DeltaQ table holds a value for each of the n fragments of the pair table: empty
// when it does (or the output prints no such table), else where the file ends inside it ("Output
// 2 ends inside the DeltaQ table of line 22340 after 9 of the 22 fragments of its pair table").
// A value line cut inside its field holds no value.
std::string DeltaQShortfall(const FmoLines& f, int n, const std::string& output);
void ReadMonomerSolvation(FmoReaderContext& c, const FmoLines& f, FmoReadState& s);
void OpenPiedaWindows(FmoReaderContext& c, const FmoReadState& s);
void ReadPartitionAnalysis(FmoReaderContext& c, const FmoLines& f, FmoReadState& s);
void LoadCorrespondingInput(FmoReaderContext& c);
void OpenPartitionWindows(FmoReaderContext& c, const FmoLines& f, FmoReadState& s);
void ReadAuxiliaryPolarization(FmoReaderContext& c, const FmoLines& f);
void EnableSaveAsPdb(FmoReaderContext& c);
void ReadFluctuationAnalysis(FmoReaderContext& c, const FmoLines& f);

// The dump "Name[i,j]: value" of every element, i and j from 0, into the current folder.
void WriteMatrixDump(const std::string& file, const std::string& name, const PairMatrix& m, int n);

// The file-name part of a path, extension kept.
std::string ChartName(const std::string& path);

// The DeltaQ column of the charge-transfer table: the 8 characters that end 1 before the
// first "=" of the first value line. strict: an empty field is a conversion error (the second
// reader) instead of the end of the list. A first value line without "=" gives zeros and a line.
void ReadDeltaQ(const FmoLines& f, int n, bool strict, std::vector<double>& out, Log& log);

}  // namespace vexel
