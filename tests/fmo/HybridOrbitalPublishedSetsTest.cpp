// The hybrid orbital sets of the catalogue against the published tables beside the project
// (../shared/data/hybrid-orbitals: one table per basis set, "NAME n m" and then m hybrids of
// two flags and n coefficients) and against the GAMESS runs those tables were taken from (the
// carbon rows of the localized orbitals of methane), value by value; and against the hybrid
// library's carbon sets (library/) and the computed sulphur sets (computed/) it holds.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fmo/HybridOrbitalCatalogue.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

struct PublishedHybrid {
    std::string Flags;                // "1 0" or "0 1"
    std::vector<std::string> Values;  // the coefficients as written
};

struct PublishedTable {
    std::string Name;
    int BasisFunctions = 0;
    std::vector<PublishedHybrid> Hybrids;
};

std::vector<std::string> WordsOfText(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string WholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A published table, read by its header's counts; false when the words do not add up.
bool ReadPublishedTable(const std::string& path, PublishedTable& t) {
    const std::vector<std::string> w = WordsOfText(WholeFile(path));
    if (w.size() < 3) return false;
    t.Name = w[0];
    t.BasisFunctions = std::stoi(w[1]);
    const int hybrids = std::stoi(w[2]);
    size_t at = 3;
    for (int h = 0; h < hybrids; ++h) {
        if (at + 2 + static_cast<size_t>(t.BasisFunctions) > w.size()) return false;
        PublishedHybrid ph{w[at] + " " + w[at + 1], {}};
        ph.Values.assign(w.begin() + static_cast<long>(at + 2),
                         w.begin() + static_cast<long>(at + 2 + static_cast<size_t>(t.BasisFunctions)));
        t.Hybrids.push_back(std::move(ph));
        at += 2 + static_cast<size_t>(t.BasisFunctions);
    }
    return at == w.size();
}

bool AllIntegers(const std::vector<std::string>& w) {
    if (w.empty()) return false;
    for (const std::string& x : w)
        if (x.find_first_not_of("0123456789") != std::string::npos) return false;
    return true;
}

// The coefficients of atom 1 (carbon) in each orbital of the last localized-orbital table of a
// GAMESS output: column headings of orbital numbers, then rows "i  C  1  S  c1 c2 ...", in
// blocks of columns until the table's end.
std::map<int, std::vector<double>> CarbonRowsOfLocalizedOrbitals(const std::string& path) {
    std::vector<std::string> lines;
    {
        std::stringstream in(WholeFile(path));
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
    }
    size_t heading = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const std::string tail = "LOCALIZED ORBITALS";
        if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0) heading = i;
    }
    std::map<int, std::vector<double>> orbitals;
    std::vector<int> columns;
    for (size_t i = heading + 1; i < lines.size(); ++i) {
        const std::vector<std::string> w = WordsOfText(lines[i]);
        if (w.empty()) continue;
        if (AllIntegers(w)) {
            columns.clear();
            for (const std::string& x : w) columns.push_back(std::stoi(x));
            continue;
        }
        const bool row = w.size() == 4 + columns.size() && AllIntegers({w[0]}) && AllIntegers({w[2]});
        if (!row) break;
        if (w[1] != "C" || w[2] != "1") continue;
        for (size_t c = 0; c < columns.size(); ++c) orbitals[columns[c]].push_back(std::stod(w[4 + c]));
    }
    return orbitals;
}

// The hybrids of a catalogue set, split by their flags.
std::vector<PublishedHybrid> CatalogueHybrids(const HybridOrbitalSet& s) {
    std::vector<PublishedHybrid> out;
    for (std::string_view row : s.Rows) {
        const std::vector<std::string> w = WordsOfText(std::string(row));
        const bool first = w.size() >= 2 && w[0].find('.') == std::string::npos && w[1].find('.') == std::string::npos;
        size_t from = 0;
        if (first) {
            out.push_back({w[0] + " " + w[1], {}});
            from = 2;
        }
        if (out.empty()) continue;
        out.back().Values.insert(out.back().Values.end(), w.begin() + static_cast<long>(from), w.end());
    }
    return out;
}

// The published hybrids in the catalogue's order: the bond hybrid ("1 0") first, the others as
// published.
std::vector<PublishedHybrid> BondHybridFirst(const std::vector<PublishedHybrid>& hybrids) {
    std::vector<PublishedHybrid> out;
    for (const PublishedHybrid& h : hybrids)
        if (h.Flags == "1 0") out.push_back(h);
    for (const PublishedHybrid& h : hybrids)
        if (h.Flags != "1 0") out.push_back(h);
    return out;
}

}  // namespace

TEST(HybridOrbitalPublishedSets, TablesAgreeWithTheirRunsAndTheCatalogueHoldsThem) {
    VEXEL_REQUIRE_SHARED_DATA(folder, "hybrid-orbitals");
    struct Case {
        const char* table;
        const char* run;        // the GAMESS output it comes from, or none
        const char* catalogue;  // the carbon set of that basis set, or none
        bool held;              // the catalogue holds the published values (else values of its own)
    };
    const Case cases[] = {
        {"3-21G", "3-21G.out", "3-21G", false},  // the catalogue holds the library's set
        {"cc-pVDZ", "cc-pVDZ.out", "cc-pVDZ", true},
        {"STO-3G", "STO-3G.out", "STO-3G", false},
        {"6-31G", "6-31G.out", "6-31G", false},
        {"6-31G(d)", "6-31G(d).out", "6-31G*", false},
        {"6-31G*", "6-31G(d).out", "6-31G*", false},
        {"pcseg-0", "pcseg-0.out", nullptr, false},
        {"pcseg-1", "pcseg-1.out", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        PublishedTable t;
        ASSERT_TRUE(ReadPublishedTable(folder + "/" + c.table, t));
        EXPECT_EQ(t.Name, c.table);
        // The table is the carbon part of the run's localized orbitals, column by column.
        if (const std::string run = SharedData(std::string("hybrid-orbitals/GAMESS-runs/") + c.run); !run.empty()) {
            const std::map<int, std::vector<double>> orbitals = CarbonRowsOfLocalizedOrbitals(run);
            ASSERT_EQ(orbitals.size(), t.Hybrids.size());
            for (size_t h = 0; h < t.Hybrids.size(); ++h) {
                const std::vector<double>& column = orbitals.at(static_cast<int>(h + 1));
                ASSERT_EQ(column.size(), static_cast<size_t>(t.BasisFunctions)) << "orbital " << h + 1;
                for (size_t v = 0; v < column.size(); ++v)
                    EXPECT_EQ(std::stod(t.Hybrids[h].Values[v]), column[v]) << "orbital " << h + 1 << " value " << v + 1;
            }
        }
        if (!c.catalogue) continue;
        for (HybridUse use : {HybridUse::Low, HybridUse::High}) {
            const HybridOrbitalSet* s = FindHybridOrbitalSet(c.catalogue, use);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->BasisFunctions, t.BasisFunctions);
            EXPECT_EQ(s->Hybrids, static_cast<int>(t.Hybrids.size()));
            if (!c.held) continue;
            const std::vector<PublishedHybrid> ours = CatalogueHybrids(*s), theirs = BondHybridFirst(t.Hybrids);
            ASSERT_EQ(ours.size(), theirs.size());
            for (size_t h = 0; h < ours.size(); ++h) {
                EXPECT_EQ(ours[h].Flags, theirs[h].Flags) << "hybrid " << h + 1;
                EXPECT_EQ(ours[h].Values, theirs[h].Values) << "hybrid " << h + 1;
            }
        }
    }
}

// Every set the catalogue takes from the library or from the computed sulphur sets, in every use
// it serves, is its data file value by value; only the values of the established first row, which
// the catalogue writes as established, may differ, and then by no more than the file's check
// says. The computed files are in the catalogue's own layout, so there the header and every other
// row are the same text too.
TEST(HybridOrbitalPublishedSets, HeldSetsAreTheirDataFiles) {
    VEXEL_REQUIRE_SHARED_DATA(folder, "hybrid-orbitals");
    struct Case {
        const char* file;  // under hybrid-orbitals/
        const char* name;
        std::vector<HybridUse> uses;
        size_t established;  // leading values of the first hybrid that are the established ones
        double within;       // how far those may lie from the file's
        bool sameText;       // the file is in the catalogue's layout
    };
    using U = HybridUse;
    const Case cases[] = {
        {"library/3-21G", "3-21G", {U::Low, U::High, U::TwoBasis}, 9, 1e-6, false},
        {"library/6-311G*", "6-311G*", {U::Low, U::High, U::TwoBasis}, 5, 1e-6, false},
        {"library/6-311G*", "6-311G*", {U::AP}, 0, 0, false},
        {"library/6-31++G**", "6-31++G**", {U::AP}, 0, 0, false},
        {"computed/S-3-21G", "S-3-21G", {U::TwoBasis}, 5, 2e-6, true},
        {"computed/s321", "s321", {U::Low, U::High}, 5, 2e-6, true},
        {"computed/S-6-31G", "S-6-31G", {U::TwoBasis}, 5, 3.4e-5, true},
        {"computed/s631", "s631", {U::Low, U::High}, 5, 3.4e-5, true},
        {"computed/S-6-31G*", "S-6-31G*", {U::High, U::TwoBasis}, 5, 6e-6, true},
        {"computed/s631@", "s631@", {U::Low}, 5, 6e-6, true},
        {"computed/s631@@", "s631@@", {U::Low}, 0, 0, true},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.file;
        PublishedTable t;
        ASSERT_TRUE(ReadPublishedTable(path, t)) << c.file;
        std::vector<std::string> fileLines;
        {
            std::stringstream in(WholeFile(path));
            for (std::string l; std::getline(in, l);)
                if (!l.empty()) fileLines.push_back(l);
        }
        for (HybridUse use : c.uses) {
            SCOPED_TRACE(std::string(c.name) + " use " + std::to_string(static_cast<int>(use)));
            const HybridOrbitalSet* s = FindHybridOrbitalSet(c.name, use);
            ASSERT_NE(s, nullptr);
            ASSERT_TRUE(s->HasValues());
            EXPECT_EQ(WordsOfText(std::string(s->Header)), WordsOfText(fileLines[0]));
            const std::vector<PublishedHybrid> ours = CatalogueHybrids(*s);
            ASSERT_EQ(ours.size(), t.Hybrids.size());
            for (size_t h = 0; h < ours.size(); ++h) {
                EXPECT_EQ(ours[h].Flags, t.Hybrids[h].Flags) << "hybrid " << h + 1;
                ASSERT_EQ(ours[h].Values.size(), t.Hybrids[h].Values.size()) << "hybrid " << h + 1;
                for (size_t v = 0; v < ours[h].Values.size(); ++v) {
                    const std::string &mine = ours[h].Values[v], &theirs = t.Hybrids[h].Values[v];
                    if (h == 0 && v < c.established)
                        EXPECT_LE(std::fabs(std::stod(mine) - std::stod(theirs)), c.within + 1e-9) << "value " << v + 1;
                    else
                        EXPECT_EQ(mine, theirs) << "hybrid " << h + 1 << " value " << v + 1;
                }
            }
            if (!c.sameText) continue;
            EXPECT_EQ(s->Header, fileLines[0]);
            ASSERT_EQ(s->Rows.size() + 1, fileLines.size());
            // The established row keeps the file's layout: the same text with every digit alike.
            auto digitsAlike = [](std::string x) {
                for (char& ch : x)
                    if (ch >= '0' && ch <= '9') ch = '0';
                return x;
            };
            EXPECT_EQ(digitsAlike(std::string(s->Rows[0])), digitsAlike(fileLines[1]));
            for (size_t r = c.established > 0 ? 1 : 0; r < s->Rows.size(); ++r)
                EXPECT_EQ(s->Rows[r], fileLines[r + 1]) << "row " << r + 1;
        }
    }
}

}  // namespace vexel::test
