/*
 * Reads, writes and applies the text form of a fragmentation: the cut bonds and the charge,
 * subsystem, name, layer and active lists of the fragments. Reading turns the lines into a plain
 * value record and leaves the model alone; applying then moves that record into the pair lists,
 * the atom marks and the preFMO_ fields, which a later definition run takes over where their sizes
 * fit. Writing produces the same sections from the current FMO state, in the order in which they
 * are read. A flavour passed to each of these steps decides which sections exist and whether a
 * file that ends too early is refused or partly used.
 */
#include "fmo/FragmentDefinitionFile.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <type_traits>
#include <unordered_set>

#include "model/OpenDialogFilter.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

// The two layouts below copy fields from this one, so it has to stay above them: objects of one
// source file are initialised from top to bottom. With PastEndIsAnError a file that stops inside a
// section still yields the sections before it.
const DefinitionFlavour kFmoDefinition{.Header = "FMO fragment definition file for FMO 5.2 or later created by ",
                                       .AllSections = true,
                                       .SaveTitle = "Save As FMO Fractioning Point Definition File",
                                       .LoadTitle = "Load FMO Fractioning Point Definition File",
                                       .SaveFilter = 14,
                                       .OpenFilter = kOpenFilterFragmentDefinition,
                                       .PastEndIsAnError = true};

// This layout refuses a file that ends inside a section instead of using its first part. A file
// without the known first line is searched for active atoms alone.
const DefinitionFlavour kFmoNoSubsystemDefinition{.Header = kFmoDefinition.Header,
                                         .AllSections = true,
                                         .SaveTitle = kFmoDefinition.SaveTitle,
                                         .LoadTitle = kFmoDefinition.LoadTitle,
                                         .SaveFilter = kFmoDefinition.SaveFilter,
                                         .OpenFilter = kFmoDefinition.OpenFilter,
                                         .Subsystems = false,
                                         .ElgHeader = false,
                                         .UnidentifiedReadsActiveAtoms = true,
                                         .EndOfFileIsInvalid = true};

// The sections end with the layers here, and every heading up to there must be present.
const DefinitionFlavour kFmo41Definition{.Header = "FMO fragment definition file created by ",
                                         .AllSections = true,
                                         .SaveTitle = kFmoDefinition.SaveTitle,
                                         .LoadTitle = kFmoDefinition.LoadTitle,
                                         .SaveFilter = kFmoDefinition.SaveFilter,
                                         .OpenFilter = kFmoDefinition.OpenFilter,
                                         .Subsystems = false,
                                         .ElgHeader = false,
                                         .EndOfFileIsInvalid = true,
                                         .ActiveSections = false,
                                         .MissingSectionInvalid = true,
                                         .SecondLayerControls = {"ComboBox13", "ComboBox14"}};

namespace {

// These titles are shorter than the headings written, which go on with ": format ...". The search
// looks for the title anywhere in a line, so a heading is found whatever follows it.
constexpr const char* kPairTitle = "[Bond Fractioning Point]";
constexpr const char* kChargeTitle = "[Fragment Charge]";
constexpr const char* kSubsystemTitle = "[Fragment Subsystem]";
constexpr const char* kNameTitle = "[Fragment Name]";
constexpr const char* kLayerTitle = "[Fragment Layer]";
constexpr const char* kActiveFragTitle = "[Active Fragment]";
constexpr const char* kActiveAtomTitle = "[Active Atom]";

// Both texts are put in lower case, so headings match in any mixture of cases.
bool ContainsNoCase(const std::string& line, const std::string& text) {
    return LowerCase(line).find(LowerCase(text)) != std::string::npos;
}

// The index of the first line holding the title, -1 when none.
int FindTitle(const std::vector<std::string>& lines, const char* title) {
    // The search starts at the top of the file each time, so sections with a heading are found
    // even when they stand in another order. Of two equal headings the first counts.
    for (size_t i = 0; i < lines.size(); ++i)
        if (ContainsNoCase(lines[i], title)) return static_cast<int>(i);
    return -1;
}

// A line that closes a section: empty after trimming, or the next heading.
bool EndsSection(const std::string& line) {
    // The bracket is looked for after trimming, so an indented heading also ends the section
    // before it.
    const std::string t = Trim(line);
    return t.empty() || t[0] == '[';
}

std::string Column(const std::string& line, size_t from, size_t width) {
    // A line too short for the column gives an empty text; substr would throw for a start beyond
    // the end.
    if (line.size() <= from) return {};
    return Trim(line.substr(from, width));
}

// The fields of one section starting after `start`; `next` is left on the closing line (or
// the line count at the end of the file).
std::vector<std::string> SectionFields(const std::vector<std::string>& lines, int start, size_t width, bool names,
                                       int& next, bool* unclosed = nullptr) {
    std::vector<std::string> fields;
    int i = start + 1;
    for (; i < static_cast<int>(lines.size()); ++i) {
        const std::string& line = lines[static_cast<size_t>(i)];
        // The first line is always examined: a blank one there gives nothing; a heading ends.
        const bool first = i == start + 1;
        // An empty section shows the rule: heading, blank line, next heading. The blank line
        // directly below the heading is passed over and the next heading ends the section without
        // fields.
        if (first ? Trim(line).rfind('[', 0) == 0 : EndsSection(line)) break;
        const size_t n = line.size();
        // A row counts as fixed columns when it has at most 50 characters and a length divisible
        // by the width. With width 5 the ten characters "    1   -1" give "1" and "-1". A blank
        // column gives an empty field, which the conversion to integers refuses.
        if (n > 0 && n <= 50 && n % width == 0) {
            for (size_t c = 0; c < n; c += width) fields.push_back(Column(line, c, width));
        } else if (names) {
            // Name rows of any other length are split at blanks. For number sections such a row
            // gives no fields at all.
            std::stringstream s(line);
            for (std::string w; s >> w;) fields.push_back(w);
        }
    }
    next = i;
    if (unclosed) *unclosed = *unclosed || i >= static_cast<int>(lines.size());
    return fields;
}

// On failure, out keeps the numbers before the faulty field, so callers go by the result. No
// fields convert to an empty list and succeed.
bool ToIntegers(const std::vector<std::string>& fields, std::vector<int32_t>& out) {
    out.clear();
    for (const std::string& t : fields) {
        int32_t v = 0;
        if (!DecimalInteger(t, v)) return false;
        out.push_back(v);
    }
    return true;
}

}  // namespace

// The characters are checked here first, so TryStrToInt sees just an optional sign and digits.
// "12", "+5" and "-1" pass this check; an empty text, a sign alone and "1.5" do not.
bool DecimalInteger(const std::string& text, int32_t& value) {
    size_t i = text.size() > 0 && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size()) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    return TryStrToInt(text, value);
}

// Twelve values give a row of 50 characters and one of 10, both of which the reader cuts into
// fields of five. The columns hold as long as each value fits five characters, from -9999 to
// 99999.
std::vector<std::string> IntegerRows(const std::vector<int32_t>& values) {
    std::vector<std::string> rows;
    std::string row;
    char buf[24];
    for (size_t i = 0; i < values.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%5d", values[i]);
        row += buf;
        // The moved-from row is cleared, because a moved string has no defined content until it is
        // set again.
        if (i % 10 == 9) rows.push_back(std::move(row)), row.clear();
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

// Five names go in a row, each right-aligned in ten characters, so "ALA1" gets six blanks before
// it. One name longer than ten makes its whole row wide, meant to be split at blanks when read;
// the other rows keep their columns.
std::vector<std::string> NameRows(const std::vector<std::string>& names) {
    std::vector<std::string> rows;
    for (size_t first = 0; first < names.size(); first += 5) {
        const size_t last = std::min(names.size(), first + 5);
        bool wide = false;
        for (size_t i = first; i < last; ++i) wide = wide || names[i].size() > 10;
        std::string row;
        for (size_t i = first; i < last; ++i) {
            const std::string& n = names[i];
            // In a wide row a name of ten or more characters has no padding of its own, so this
            // blank separates it from the name before. In a row of columns a ten-character name
            // fills its field and needs none.
            if (wide && n.size() >= 10) row += ' ';
            if (n.size() < 10) row += std::string(10 - n.size(), ' ');
            row += n;
        }
        // A widened row that still came out 10 to 50 characters long in steps of ten (a name of
        // 19 characters and three short ones) would be cut into ten-column fields: one more
        // blank keeps it a row that is split at its blanks.
        if (wide && row.size() <= 50 && row.size() % 10 == 0) row.insert(row.begin(), ' ');
        rows.push_back(row);
    }
    return rows;
}

// SectionsRead tells the caller how far the values can be used: 1 pairs, 2 charges, 3 subsystems,
// 4 names, 5 layers, 6 active fragments, 7 active atoms. It is raised after a section has been
// accepted, except for the pairs, whose texts are counted before they are converted.
DefinitionRead ReadFragmentDefinition(const std::vector<std::string>& lines, int32_t maxAtom,
                                      FragmentDefinitionValues& out, const DefinitionFlavour& flavour) {
    out = FragmentDefinitionValues{};
    const int count = static_cast<int>(lines.size());
    // A strict layout treats a section that meets the end of the file as a damaged file.
    bool ranOff = false;
    bool missing = false;  // a heading that is not there
    auto section = [&](const char* title, size_t width, bool names, int& pos) {
        // A section without its heading is read from the closing line of the section before it. If
        // that one closed on the blank line with index 12, the fields are looked for from index
        // 13.
        const int h = FindTitle(lines, title);
        missing = missing || h < 0;
        const int start = h >= 0 ? h : pos;
        std::vector<std::string> fields = SectionFields(lines, start, width, names, pos);
        // Both flags stay set once raised, so a later section cannot hide an earlier failure.
        ranOff = ranOff || pos >= count;
        return fields;
    };
    const bool strict = flavour.EndOfFileIsInvalid;
    // Without lines there is no bond heading either.
    if (lines.empty()) {
        if (strict || flavour.MissingSectionInvalid) return DefinitionRead::Invalid;
        return flavour.PastEndIsAnError ? DefinitionRead::RanPastEnd : DefinitionRead::NotADefinition;
    }
    // The section being read ran past the last line: nothing of it is taken.
    const bool stopPastEnd = flavour.PastEndIsAnError && !strict;
    // The text common to the three written headers is tested, without the version part, so files
    // of each layout pass here. Differences between the layouts show up in the sections.
    const bool identified = ContainsNoCase(lines[0], "FMO fragment definition") ||
                            (flavour.ElgHeader && ContainsNoCase(lines[0], "ELG fragment definition"));
    if (!identified) {
        if (!flavour.UnidentifiedReadsActiveAtoms) return DefinitionRead::NotADefinition;
        // Only the active atoms, and only under their own heading: no earlier section tells
        // where they would start otherwise.
        const int h = FindTitle(lines, kActiveAtomTitle);
        if (h >= 0) {
            int pos = h;
            if (!ToIntegers(section(kActiveAtomTitle, 5, false, pos), out.ActiveAtom) || (strict && ranOff))
                return DefinitionRead::Invalid;
            // The value 7 tells the caller that active atoms were read. Without their heading it
            // stays 0, although the status returned is the same.
            out.SectionsRead = 7;
        }
        return DefinitionRead::ActiveAtomsOnly;
    }
    const int pairHeading = FindTitle(lines, kPairTitle);
    // The bond section is required in every layout, whatever its switches say about other
    // headings.
    if (pairHeading < 0) return DefinitionRead::Invalid;
    int pos = pairHeading + 1;
    for (; pos < count; ++pos) {
        const std::string& line = lines[static_cast<size_t>(pos)];
        // A blank line directly below this heading ends the section at once, unlike in the other
        // sections, and leaves the file without pairs.
        if (EndsSection(line)) break;
        // The two columns are ten wide: "        12        15" gives "12" and "15". They are kept
        // as text so that the verbose lists can show what was in the file even if the conversion
        // fails.
        out.PairTexts.emplace_back(Column(line, 0, 10), Column(line, 10, 10));
    }
    ranOff = pos >= count;
    // This comes before SectionsRead is raised, so a file that ends among its pairs gives none of
    // them.
    if (stopPastEnd && ranOff) {
        out.PairTexts.clear();
        return DefinitionRead::RanPastEnd;
    }
    out.SectionsRead = 1;
    for (const auto& [a, b] : out.PairTexts) {
        int32_t bda = 0, baa = 0;
        // One faulty pair refuses the whole file. In a molecule of 100 atoms "101", "0" and an
        // empty column all end the reading, so the pairs passed on are valid atom numbers.
        if (!DecimalInteger(a, bda) || !DecimalInteger(b, baa)) return DefinitionRead::Invalid;
        if (bda < 1 || bda > maxAtom || baa < 1 || baa > maxAtom) return DefinitionRead::Invalid;
        out.Pairs.emplace_back(bda, baa);
    }
    if (strict && ranOff) return DefinitionRead::Invalid;
    // Each later section from its heading, or from where the previous one ended.
    auto failed = [&](bool converted) {
        // A missing heading counts in the layouts that demand all of theirs; elsewhere the section
        // is read from the current position.
        return !converted || (strict && ranOff) || (flavour.MissingSectionInvalid && missing);
    };
    // A section's fields, or nothing when its reading ran past the last line.
    auto fieldsOf = [&](const char* title, size_t width, bool names, std::vector<std::string>& fields) {
        fields = section(title, width, names, pos);
        return !(stopPastEnd && ranOff);
    };
    std::vector<std::string> fields;
    if (!fieldsOf(kChargeTitle, 5, false, fields)) return DefinitionRead::RanPastEnd;
    if (failed(ToIntegers(fields, out.Charge))) return DefinitionRead::Invalid;
    out.SectionsRead = 2;
    // A layout without the further sections is complete after the charges, with SectionsRead at 2.
    if (!flavour.AllSections) return DefinitionRead::Read;
    if (flavour.Subsystems) {
        // Names without subsystems are the older panels' layout, whose name rows would be read
        // as subsystem numbers: not this panel's file.
        if (FindTitle(lines, kSubsystemTitle) < 0 && FindTitle(lines, kNameTitle) >= 0) return DefinitionRead::Invalid;
        if (!fieldsOf(kSubsystemTitle, 5, false, fields)) return DefinitionRead::RanPastEnd;
        if (failed(ToIntegers(fields, out.Subsystem))) return DefinitionRead::Invalid;
    }
    // The step is counted even when the layout has no subsystems, so the later numbers mean the
    // same section in every layout.
    out.SectionsRead = 3;
    if (!fieldsOf(kNameTitle, 10, true, fields)) return DefinitionRead::RanPastEnd;
    out.Name = fields;
    // Names need no conversion, so this tests just for the end of the file and for missing
    // headings.
    if (failed(true)) return DefinitionRead::Invalid;
    out.SectionsRead = 4;
    if (!fieldsOf(kLayerTitle, 5, false, fields)) return DefinitionRead::RanPastEnd;
    if (failed(ToIntegers(fields, out.Layer))) return DefinitionRead::Invalid;
    // The text of the fields is compared: a single fragment with layer "2" is enough to report a
    // second layer.
    for (const std::string& l : fields) out.SecondLayer = out.SecondLayer || l == "2";
    out.SectionsRead = 5;
    if (!flavour.ActiveSections) return DefinitionRead::Read;
    if (!fieldsOf(kActiveFragTitle, 5, false, fields)) return DefinitionRead::RanPastEnd;
    if (failed(ToIntegers(fields, out.ActiveFrag))) return DefinitionRead::Invalid;
    out.SectionsRead = 6;
    if (!fieldsOf(kActiveAtomTitle, 5, false, fields)) return DefinitionRead::RanPastEnd;
    if (failed(ToIntegers(fields, out.ActiveAtom))) return DefinitionRead::Invalid;
    out.SectionsRead = 7;
    return DefinitionRead::Read;
}

// The result is the whole file as one text with CR LF line ends; saving it is left to the caller.
// The reader's column widths and titles must match what is written here.
std::string FragmentDefinitionText(const FmoState& fmo, const TStringList& nonBonded, Log& log, bool* badPairLines,
                                   const DefinitionFlavour& flavour) {
    std::vector<std::string> out;
    out.push_back(std::string(flavour.Header) + ProgramVersion);
    out.push_back(kDefinitionRuler);
    out.push_back("[Bond Fractioning Point] : format 2I10");
    bool bad = false;
    for (const std::string& line : fmo.FMOBND_List) {
        const bool isNonBonded = std::find(nonBonded.begin(), nonBonded.end(), line) != nonBonded.end();
        // A valid line is exactly two columns of ten. The length is tested before the non-bonded
        // check, so a line of another length is logged even if it is a non-bonded one.
        if (line.size() != 20) {
            log.Add("### WARNING : Invalid Bond Fractioning Point Found.");
            bad = true;
        } else if (!isNonBonded) {
            out.push_back(line);
        }
    }
    // The lines left out are missing from the text, so the complete list goes to a file where they
    // can be looked up. The text is still built and returned.
    if (bad) {
        log.Add("### Check the FMOBND_List.txt");
        fmo.FMOBND_List.SaveToFile("FMOBND_List.txt");
    }
    if (badPairLines) *badPairLines = bad;
    auto add = [&](const char* heading, const std::vector<std::string>& rows) {
        // The blank line before each heading closes the section above it for the reader.
        out.emplace_back();
        out.emplace_back(heading);
        out.insert(out.end(), rows.begin(), rows.end());
    };
    add("[Fragment Charge] : format 10I5", IntegerRows(fmo.FMO_Charge));
    if (flavour.AllSections) {
        if (flavour.Subsystems) add("[Fragment Subsystem] : format 10I5", IntegerRows(fmo.FMO_Subsystem));
        add("[Fragment Name] : format 5(2X, A8) : Up to 8 characters long name is allowed.", NameRows(fmo.FMO_FragName));
        add("[Fragment Layer] : format 10I5", IntegerRows(fmo.FMO_FragLayer));
        if (flavour.ActiveSections) {
            add("[Active Fragment] : format 10I5", IntegerRows(fmo.FMO_ActiveFrag));
            add("[Active Atom] : format 10I5", IntegerRows(fmo.FMO_ActiveAtom));
        }
    }
    out.emplace_back();
    // When no atom is active, the first blank line stands directly below the heading, where the
    // reader passes over it; the second one closes the section. Together with the end line this
    // keeps the last section from meeting the end of the file.
    if (flavour.ActiveSections && fmo.FMO_ActiveAtom.empty()) out.emplace_back();
    out.push_back("[End of Definition]");
    std::string text;
    for (const std::string& l : out) text += l + "\r\n";
    return text;
}

// The order within a pair matters: "5", "7" does not match a listed "7", "5". The smaller count
// keeps the index valid when the two lists differ in length.
bool HasPair(const FragmentationLists& work, const std::string& bda, const std::string& baa) {
    const int n = std::min(work.Paired1.Count(), work.Paired2.Count());
    for (int i = 0; i < n; ++i)
        if (work.Paired1[i] == bda && work.Paired2[i] == baa) return true;
    return false;
}

// All of Paired1 is checked, including pairs listed before the load. Carbon and sulphur are
// supported; any other element is listed once and its symbol goes into FP_Element. The hop flag
// decides about the log line alone.
void ListUnsupportedBdas(FmoFragmentation& f, FragmentationLists& work, bool hop, Log& log) {
    Molecule& mol = f.mol;
    // The listed BDAs as one set: thousands of unsupported BDAs are checked in one pass.
    std::unordered_set<std::string> listed(work.UnsupportedBDAList.begin(), work.UnsupportedBDAList.end());
    for (const std::string& t : work.Paired1) {
        int32_t n = 0;
        if (!TryStrToInt(t, n) || n < 1 || n > mol.MaxAtmNum || static_cast<size_t>(n) > mol.AtomSymbol.size()) continue;
        const std::string& sym = mol.AtomSymbol[static_cast<size_t>(n - 1)];
        // The element is tested before the insertion, so supported atoms do not enter the set. A
        // failed insertion means the atom is listed already, perhaps as the BDA of another pair.
        if (sym == "C" || sym == "S" || !listed.insert(std::to_string(n)).second) continue;
        if (static_cast<size_t>(n) <= mol.FP_Element.size()) mol.FP_Element[static_cast<size_t>(n - 1)] = sym;
        work.UnsupportedBDAList.Add(std::to_string(n));
    }
    // The whole list decides, so the line is also logged when its entries come from before this
    // call.
    if (hop && !work.UnsupportedBDAList.Empty())
        log.Add(work.UnsupportedBDAList.Count() == 1 ? "### Unsupported element for BDA is found in def file. ###"
                                                     : "### Unsupported elements for BDA are found in def file. ###");
}

namespace {

template <class T>
void SaveValues(const std::vector<T>& values, const char* name) {
    TStringList l;
    for (const T& v : values) {
        // The choice is made at compile time because std::to_string has no form for strings; an
        // ordinary if would not compile for the names.
        if constexpr (std::is_same_v<T, std::string>)
            l.Add(v);
        else
            l.Add(std::to_string(v));
    }
    l.SaveToFile(name);
}

// The verbose lists of a load, as far as the reading came.
void SaveReadLists(const FragmentDefinitionValues& v) {
    if (v.SectionsRead >= 1) {
        TStringList a, b;
        for (const auto& [bda, baa] : v.PairTexts) a.Add(bda), b.Add(baa);
        a.SaveToFile("FMOFPDEF_A.txt");
        b.SaveToFile("FMOFPDEF_B.txt");
    }
    // The charges are saved together with the names, so a reading that stopped between the two
    // leaves no charge file. The subsystems have no file here.
    if (v.SectionsRead >= 4) {
        SaveValues(v.Charge, "preFMO_Charge.txt");
        SaveValues(v.Name, "preFMO_FragName.txt");
    }
    if (v.SectionsRead >= 5) SaveValues(v.Layer, "preFMO_FragLayer.txt");
    if (v.SectionsRead >= 6) SaveValues(v.ActiveFrag, "preFMO_ActiveFrag.txt");
    if (v.SectionsRead >= 7) SaveValues(v.ActiveAtom, "preFMO_ActiveAtom.txt");
}

}  // namespace

// A file that is invalid or not a definition changes nothing in the model. Otherwise the sections
// are applied in file order, and each early return leaves the later preFMO_ fields as they were.
DefinitionLoadResult ApplyFragmentDefinition(FmoFragmentation& f, FragmentationLists& work,
                                             const std::vector<std::string>& lines, bool hop, Log& log,
                                             bool verbose, const DefinitionFlavour& flavour) {
    DefinitionLoadResult r;
    FragmentDefinitionValues v;
    r.Status = ReadFragmentDefinition(lines, f.mol.MaxAtmNum, v, flavour);
    if (r.Status == DefinitionRead::ActiveAtomsOnly) {
        if (v.SectionsRead != 7) return r;  // no "[Active Atom]": nothing changes
        if (verbose) SaveValues(v.ActiveAtom, "preFMO_ActiveAtom.txt");
        f.fmo.preFMO_ActiveAtom = v.ActiveAtom;
        return r;
    }
    if (verbose) SaveReadLists(v);
    // The number is the line count, which is the first zero-based index past the end: a file of 40
    // lines gives "(40)".
    if (r.Status == DefinitionRead::RanPastEnd)
        r.PastEndError = "List index out of bounds (" + std::to_string(lines.size()) + ")";
    // A read past the last line keeps what the sections before that one gave.
    const bool complete = r.Status == DefinitionRead::Read;
    // Past this point the reading is either complete or ran past the end with at least the pairs
    // accepted.
    if (!complete && (r.Status != DefinitionRead::RanPastEnd || v.SectionsRead < 1)) return r;
    auto reached = [&](int section) { return complete || v.SectionsRead >= section; };
    Molecule& mol = f.mol;
    auto mark = [&](int32_t n, const char* m) {
        // The mark list may be shorter than the molecule, so the upper bound is tested. The lower
        // one is settled, since the reader refuses numbers below 1.
        if (static_cast<size_t>(n) <= mol.FP_Mark.size()) mol.FP_Mark[static_cast<size_t>(n - 1)] = m;
    };
    // The pairs listed already, as one set: a file of 10,000 pairs is checked in one pass.
    std::unordered_set<std::string> listed;
    const int n = std::min(work.Paired1.Count(), work.Paired2.Count());
    // The blank keeps joined numbers apart: without it the pairs 1, 23 and 12, 3 would both read
    // "123".
    for (int i = 0; i < n; ++i) listed.insert(work.Paired1[i] + ' ' + work.Paired2[i]);
    // Every BDA first, then every BAA: an atom that is the BAA of any pair ends "B".
    for (const auto& pair : v.Pairs) mark(pair.first, "A");
    for (const auto& pair : v.Pairs) mark(pair.second, "B");
    for (const auto& [bda, baa] : v.Pairs) {
        const std::string a = std::to_string(bda), b = std::to_string(baa);
        // The set also takes in the new pairs, so a pair repeated within the file is skipped like
        // one listed before. Loading the same file twice adds nothing the second time, but its
        // atoms are marked again.
        if (!listed.insert(a + ' ' + b).second) {
            ++r.PairsSkipped;
            continue;
        }
        work.Paired1.Add(a);
        work.Paired2.Add(b);
        ++r.PairsAdded;
    }
    r.PairsMarked = true;
    // This needs the new pairs in Paired1, so it follows the loop.
    ListUnsupportedBdas(f, work, hop, log);
    FmoState& fmo = f.fmo;
    if (!reached(2)) return r;
    fmo.preFMO_Charge = v.Charge;
    if (!flavour.AllSections || !reached(3)) return r;
    if (flavour.Subsystems) fmo.preFMO_Subsystem = v.Subsystem;
    if (!reached(4)) return r;
    fmo.preFMO_FragName = v.Name;
    // A difference in numbers is reported but does not stop the load. The list is still stored,
    // and a later definition run ignores it if its length is not the number of fragments.
    if (v.Charge.size() != v.Name.size())
        r.Messages.push_back("There is a descrepancy between the number of FMO fragment charge and name.");
    if (!reached(5)) return r;
    if (v.Layer.size() != v.Name.size())
        r.Messages.push_back(
            "There is a descrepancy between the number of FMO fragment name and layer.\r\n        Check data format of "
            "the fragment definition file.");
    fmo.preFMO_FragLayer = v.Layer;
    // The flag is raised here but not lowered, so a file with a single layer leaves an earlier
    // setting in place.
    if (v.SecondLayer) fmo.FMO_TwoLayer = true;
    r.SecondLayer = v.SecondLayer;
    if (!flavour.ActiveSections || !reached(6)) return r;
    fmo.preFMO_ActiveFrag = v.ActiveFrag;
    if (!reached(7)) return r;
    // The atoms are stored last, so they are replaced when the reading reached the end of the
    // final section and otherwise keep their earlier value.
    fmo.preFMO_ActiveAtom = v.ActiveAtom;
    return r;
}

}  // namespace vexel
