#include "results/ImaginaryFrequency.h"

#include <string>
#include <vector>

#include "platform/Text.h"

namespace vexel {

namespace {

// The frequency columns a line of this length holds.
int ColumnsOfLength(size_t length) {
    // A line is 20 characters plus 12 per column: 56 gives 3. Other lengths give 0, so the index
    // tested later stays inside the line.
    switch (length) {
        case 80: return 5;
        case 68: return 4;
        case 56: return 3;
        case 44: return 2;
        case 32: return 1;
        default: return 0;
    }
}

}  // namespace

void CheckImgFreq(const TextLines& lines, Log& log) { CheckImgFreq(lines, MarkOutput(lines), log); }

void CheckImgFreq(const TextLines& lines, const OutputMarks& marks, Log& log) {
    // 1
    for (int i = lines.Count() - 1; i >= 0; --i)
        if (marks.Has(i, GM::NotStationary)) {
            log.Add(std::string(46, '*'));
            log.Add("This is NOT a stationary point on the molecular PES");
            log.Add("    The Vibrational Analysis is NOT Valid !!");
            log.Add(std::string(46, '*'));
            break;
        }
    // 2
    std::vector<std::string_view> freq;
    for (int i = marks.First(GM::Frequency); i >= 0 && i < lines.Count(); i = marks.First(GM::Frequency, i + 1))
        freq.push_back(lines[i]);
    // Without frequency lines no count is logged, not even zero.
    if (freq.empty()) return;
    // 3
    int count = 0;
    for (std::string_view l : freq) {
        const int columns = ColumnsOfLength(l.size());
        for (int c = 0; c < columns; ++c)
            if (l[static_cast<size_t>(32 + 12 * c - 1)] == 'I') ++count;
    }
    log.Add("Number of Imaginary Frequency : " + IntToStr(count));
    // 4
    if (count != 1) return;
    int mode = 0;
    for (size_t k = 0; k < freq.size(); ++k) {
        const int p = Pos("I", freq[k]);
        for (int c = 0; c < 5; ++c)
            if (p == 32 + 12 * c) mode = static_cast<int>(5 * k) + c + 1;
    }
    log.Add(std::string(52, '*'));
    log.Add("There is Only ONE Imaginary Frequency at Normal Mode #" + IntToStr(mode));
    log.Add(std::string(52, '*'));
}

}  // namespace vexel
