// "Translate to Center ( + Offset )": the centre of the atoms' bounding box goes to the offset.
#include <algorithm>
#include <string>

#include "biopolymer/PdbColumns.h"
#include "biopolymer/PdbRecordRewriters.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"

namespace vexel {

namespace {

struct Point {
    double x = 0, y = 0, z = 0;
};

// Reads the three adjacent eight-column fields. A conversion error is thrown again with the line
// number, counted from 1, so that the user can find the record.
Point ReadPoint(const std::string& line, int lineNumber) {
    try {
        return {PdbCoordinate(line, kPdbXColumn), PdbCoordinate(line, kPdbXColumn + 8),
                PdbCoordinate(line, kPdbXColumn + 16)};
    } catch (const EConvertError&) {
        throw EConvertError("line " + IntToStr(lineNumber) + " holds a coordinate that is not a number; nothing is written.");
    }
}

}  // namespace

// One offset that is not zero is enough to put all three into the file name.
std::string TranslationSuffix(const TranslateOffsets& o) {
    if (o.X == 0 && o.Y == 0 && o.Z == 0) return "_T.pdb";
    return "_T_" + FloatToStr(o.X) + "_" + FloatToStr(o.Y) + "_" + FloatToStr(o.Z) + ".pdb";
}

// Works in two passes, because the shift is known only after every atom has been read. A bad
// coordinate therefore throws before any output line exists. With no atom at all the lines are
// copied unchanged.
PdbRewrite TranslateToCenter(const TStringList& input, const TranslateOffsets& offsets) {
    PdbRewrite r;
    Point lo, hi;
    bool first = true;
    const int count = input.Count();
    for (int i = 0; i < count; ++i) {
        const std::string& line = input[i];
        if (!IsAtomOrHetatm(line)) continue;
        const Point p = ReadPoint(line, i + 1);
        // The first atom must seed both corners. Starting from the zero point would pull the
        // origin into the box: atoms from 10 to 30 would get the centre 15 instead of 20.
        if (first) {
            lo = hi = p;
            first = false;
            r.Worksheet.push_back("Finding Max and Min Coordinate...");
        }
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // The vector is subtracted later, so the offset enters with a minus sign. With x from 10 to 30
    // and offset 5, t.x is 15 and the atoms land at -5 and 15, centred on 5.
    const Point t = {(hi.x + lo.x) / 2 - offsets.X, (hi.y + lo.y) / 2 - offsets.Y, (hi.z + lo.z) / 2 - offsets.Z};
    r.Worksheet.push_back("*** Translation Vector ***");
    r.Worksheet.push_back("X : " + FloatToStr(t.x));
    r.Worksheet.push_back("Y : " + FloatToStr(t.y));
    r.Worksheet.push_back("Z : " + FloatToStr(t.z));
    r.Worksheet.push_back(std::string(26, '*'));
    r.Worksheet.push_back("Translating to Center...");
    r.Output.Lines().reserve(input.Lines().size());
    for (int i = 0; i < count; ++i) {
        const std::string& line = input[i];
        if (!IsAtomOrHetatm(line)) {
            r.Output.Add(line);
            continue;
        }
        const Point p = ReadPoint(line, i + 1);
        const Point n = {p.x - t.x, p.y - t.y, p.z - t.z};
        // One atom that does not fit abandons the whole result: the partial output is cleared and
        // Save is turned off, so no half-translated file can come out.
        if (!FitsPdbCoordinate(n.x) || !FitsPdbCoordinate(n.y) || !FitsPdbCoordinate(n.z)) {
            r.Save = false;
            r.Output.Clear();
            r.Problem = "line " + IntToStr(i + 1) + " (serial " + Trim(PdbField(line, 7, 5)) +
                        ") does not fit the columns of a PDB file after the translation: a coordinate lies "
                        "outside -999.999 to 9999.999 Angstrom. The file is not written.";
            return r;
        }
        // The new coordinates replace columns 31-54; everything around them is taken over from the
        // input line.
        std::string out(PdbField(line, 1, 30));
        out += PdbCoordinateColumns(n.x, n.y, n.z);
        out += PdbTail(line, 55);
        r.Output.Add(std::move(out));
    }
    r.Suffix = TranslationSuffix(offsets);
    r.Closing = {"Done."};
    return r;
}

void TranslatePDBtoCenter(const std::string& inputPath, const TranslateOffsets& offsets, Prompts& prompts, Log& log) {
    PdbToolFrame f;
    f.RecordTest = PdbRecordTest::AtomOrHetatm;
    // The lambda keeps its own copy of the offsets and does not depend on the caller's object.
    RunPdbFileTool(
        inputPath, f, [offsets](const TStringList& in) { return TranslateToCenter(in, offsets); }, prompts, log);
}

}  // namespace vexel
