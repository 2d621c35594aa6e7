// The quick conversions of the FMO readers give exactly what the platform's conversions give.
#include <gtest/gtest.h>

#include <random>

#include "fmo/FmoOutputFields.h"
#include "fmo/FmoOutputStages.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

TEST(FmoOutputFields, NumbersConvertExactlyAsStrToFloat) {
    for (const char* text : {"-9310.380", "0.000", "-0.000", "1.27", "-0.0199", ".5", "5.", "123456789012345",
                             "0.000000000000001", "-1.00", "  42  ", "1E5", "1.5e-3", "+2.5", "007.250"}) {
        SCOPED_TRACE(text);
        const double expected = StrToFloat(Trim(text));
        const double got = fmofield::Number(text);
        EXPECT_EQ(std::signbit(got), std::signbit(expected));
        EXPECT_EQ(got, expected);
    }
    std::mt19937_64 rng(7);
    for (int k = 0; k < 20000; ++k) {
        const std::string text = Format("%.*f", static_cast<int>(rng() % 8), (static_cast<double>(rng() % 2000000000) - 1e9) / 1e3);
        ASSERT_EQ(fmofield::Number(text), StrToFloat(text)) << text;
    }
    for (const char* bad : {"", "   ", "-", ".", "1.2.3", "**********", "1-2"}) EXPECT_THROW(fmofield::Number(bad), EConvertError) << bad;
}

class FmoDumps : public InOwnFolder {};

TEST_F(FmoDumps, TheDumpWritesEveryValueAsFloatToStr) {
    std::mt19937_64 rng(11);
    PairMatrix m;
    m.Reset(40);
    std::vector<double> values;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j) {
            double v;
            switch ((i * 40 + j) % 4) {
                case 0: v = (static_cast<double>(rng() % 20000000) - 1e7) / 1000.0; break;
                case 1: v = std::ldexp(static_cast<double>(rng() % 100000), -static_cast<int>(rng() % 40)); break;
                case 2: v = -100000.0; break;
                default: v = (i + j) % 3 == 0 ? 0.0 : 1.0 / (1 + i + j); break;
            }
            m[i][j] = v;
            values.push_back(v);
        }
    WriteMatrixDump("dump.txt", "PIEDA_Tot", m, 40);
    TStringList lines;
    lines.LoadFromFile("dump.txt");
    ASSERT_EQ(lines.Count(), 1600);
    for (int k = 0; k < 1600; ++k)
        ASSERT_EQ(lines[k], "PIEDA_Tot[" + IntToStr(k / 40) + "," + IntToStr(k % 40) + "]: " + FloatToStr(values[static_cast<size_t>(k)]));
}

}  // namespace
}  // namespace vexel::test
