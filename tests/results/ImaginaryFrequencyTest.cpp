/*
 * Checks how GAMESS output text becomes log entries: the number of imaginary frequencies, the
 * program variant and the error reports. The frequency check takes its lines alone, while the
 * other two run over a ResultsContext whose output lines, and for the errors their marks too, have
 * to be set first.
 */
#include "results/ImaginaryFrequency.h"

#include <gtest/gtest.h>

#include "platform/Format.h"
#include "results/GamessOutputLoader.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

// A frequency line of GAMESS: 20 characters of heading, then 12 per mode ("   825.18 I ").
std::string FreqLine(const std::vector<std::string>& modes) {
    std::string l = "       FREQUENCY:   ";
    // A mode with no blank in it is taken whole, since substr accepts npos as a length. Five modes
    // make a line of 20 + 5 * 12 = 80 characters, three make 56.
    for (const std::string& m : modes) l += Format("%10s%2s", m.substr(0, m.find(' ')), m.find(" I") != std::string::npos ? " I" : "  ");
    return l;
}

TEST(ImaginaryFrequency, CountsByLineLengthAndNamesTheOnlyMode) {
    struct Case {
        std::vector<std::vector<std::string>> Lines;
        std::string Count;
        int Mode;  // 0: no mode line
    };
    // Mode numbers run on across lines: "8.0 I" is third in the second line, after five modes in
    // the first, so it is mode 5 + 3 = 8.
    const Case cases[] = {
        {{{"825.18 I", "3.88", "0.02", "0.68", "46.87"}}, "1", 1},
        {{{"1.0", "2.0", "3.0", "4.0", "5.0"}, {"6.0", "7.0", "8.0 I"}}, "1", 8},
        {{{"10.0 I", "20.0 I"}}, "2", 0},
        {{{"1.0", "2.0", "3.0", "4.0", "5.0"}}, "0", 0},
    };
    for (const Case& c : cases) {
        TStringList lines{"header"};
        for (const auto& l : c.Lines) lines.Add(FreqLine(l));
        Log log;
        CheckImgFreq(TextLines(lines), log);
        EXPECT_TRUE(log.Contains("Number of Imaginary Frequency : " + c.Count)) << lines[1];
        EXPECT_EQ(log.Contains("There is Only ONE Imaginary Frequency at Normal Mode #" + std::to_string(c.Mode)),
                  c.Mode != 0);
    }
    // A line of another length counts nothing, whatever it holds.
    TStringList odd{FreqLine({"10.0 I"}) + " "};
    // The extra blank makes 20 + 12 + 1 = 33 characters, so the imaginary mode is passed over, yet
    // a count of 0 is still reported.
    Log log;
    CheckImgFreq(TextLines(odd), log);
    EXPECT_TRUE(log.Contains("Number of Imaginary Frequency : 0"));
    // No frequency line: only the warning.
    TStringList none{" ... THIS IS NOT A STATIONARY POINT ON THE MOLECULAR PES ..."};
    Log warn;
    CheckImgFreq(TextLines(none), warn);
    EXPECT_TRUE(warn.Contains("    The Vibrational Analysis is NOT Valid !!"));
    EXPECT_FALSE(warn.Contains("Number of Imaginary Frequency : 0"));
}

TEST(ProgramVariant, TheFirstOf37LinesThatNamesOneDecides) {
    struct Case {
        std::vector<std::pair<int, std::string>> Lines;
        std::string Report;
        bool Us;
    };
    // Indexes start at 0, so 36 is the last line that counts and a name at 37 leaves GAMESS (US).
    // With WinGamess at 2 and Firefly at 5, the earlier line wins.
    const Case cases[] = {
        {{{3, "Firefly version 8"}}, "*** Firefly Output ***", false},
        {{{37, "Firefly version 8"}}, "*** GAMESS (US) Output ***", true},
        {{{2, "WinGamess"}, {5, "Firefly"}}, "*** WinGamess Output ***", true},
        {{{4, "PC GAMESS version"}}, "*** PC GAMESS Output ***", false},
    };
    for (const Case& c : cases) {
        test::ResultsWorld w;
        TStringList lines;
        for (int i = 0; i < 40; ++i) lines.Add("");
        for (const auto& [i, text] : c.Lines) lines[i] = text;
        w.results.gamess.GamessOutLines = lines;
        ResultsContext rc = w.Rc();
        SetProgramVariant(rc);
        EXPECT_TRUE(w.log.Contains(c.Report)) << c.Report;
        EXPECT_EQ(w.results.gamess.IsGamessUSOutput, c.Us) << c.Report;
    }
}

TEST(GamessErrors, OnlyTheLastStopErrorAndEveryIllegalBasisBelowIt) {
    test::ResultsWorld w;
    w.results.gamess.GamessOutLines = TStringList{"CHECK YOUR INPUT CHARGE AND MULTIPLICITY", "a", "b",
                                                  "CHECK YOUR INPUT CHARGE AND MULTIPLICITY", "c", "d",
                                                  "ILLEGAL EXTENDED BASIS FUNCTION REQUESTED",
                                                  "ILLEGAL EXTENDED BASIS FUNCTION REQUESTED"};
    w.results.gamess.Marks = MarkOutput(w.results.gamess.GamessOutLines);
    ResultsContext rc = w.Rc();
    ReportGamessErrors(rc);
    EXPECT_EQ(test::CountEntries(w.log, "*** Check your input charge and multiplicity ***"), 1);
    EXPECT_EQ(test::CountEntries(w.log, "*** Illegal extended basis function requested. ***"), 2);
    // The line below the stop error is logged with it: c follows the last one, at index 3, and a
    // follows the first, at index 0, which is not reported.
    EXPECT_EQ(test::CountEntries(w.log, "c"), 1);
    EXPECT_EQ(test::CountEntries(w.log, "a"), 0);
}

}  // namespace
}  // namespace vexel
