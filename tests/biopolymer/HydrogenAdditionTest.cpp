/*
 * Runs the protein and nucleic acid hydrogen adders on real entries, small fixtures and hand-built
 * records, and checks names, counts, serials, places, questions and messages. Some tests call the
 * rewrite on lines in memory and read its Output, Worksheet and Save; others go through the
 * file-based entry points, which add the save dialog and the log. Answers are queued in
 * ScriptedPrompts before a run, and its history is read afterwards. Records are compared by fixed
 * columns, so blanks inside names and residue labels count. Tests on real entries need those files
 * beside the project.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "biopolymer/AtomNameConversion.h"
#include "biopolymer/HydrogenAddition.h"
#include "biopolymer/HydrogenTemplates.h"
#include "biopolymer/PdbColumns.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "platform/Format.h"
#include "platform/Version.h"
#include "tests/biopolymer/PdbToolTestSupport.h"
#include "tests/support/ControlCharacterNames.h"

namespace vexel::test {
namespace {

// Both texts keep their blanks. Residue holds name, chain, number and insertion code, as in "THR A
// 1 ", so substr(5) leaves the number with its insertion code and substr(0, 3) the residue name.
struct Atom {
    std::string Name;     // columns 13-16
    std::string Residue;  // columns 18-27
    double X = 0, Y = 0, Z = 0;
};

Atom AtomOf(const std::string& line) {
    Atom a;
    a.Name = std::string(PdbField(line, 13, 4));
    a.Residue = std::string(PdbField(line, 18, 10));
    a.X = PdbCoordinate(line, 31);
    a.Y = PdbCoordinate(line, 39);
    a.Z = PdbCoordinate(line, 47);
    return a;
}

double Distance(const Atom& a, const Atom& b) {
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

bool IsAtom(const std::string& l) { return StartsWith(l, "ATOM  "); }
// Looks at the second column of the name field, which fits " HA " and digit-first names such as
// "1HB ". A current four-letter name such as "HD11" has D there and would not count, so real
// entries with current names are converted down first.
bool IsHydrogenName(const std::string& l) { return PdbField(l, 14, 1) == "H"; }

// The added hydrogens of an output, in order.
std::vector<Atom> Hydrogens(const TStringList& out) {
    std::vector<Atom> h;
    for (const std::string& l : out)
        if (IsAtom(l) && IsHydrogenName(l)) h.push_back(AtomOf(l));
    return h;
}

// The residue must be given with all ten columns, including the blank for the insertion code: "GLY
// A   1 " matches, "GLY A   1" does not. The names come back trimmed and in output order.
std::vector<std::string> NamesOf(const TStringList& out, const std::string& residue) {
    std::vector<std::string> names;
    for (const std::string& l : out)
        if (IsAtom(l) && IsHydrogenName(l) && std::string(PdbField(l, 18, 10)) == residue)
            names.emplace_back(Trim(PdbField(l, 13, 4)));
    return names;
}

// One run of the rewrite on lines, with the questions answered by the script.
PdbRewrite Rewrite(const TStringList& input, const HydrogenAdderVariant& v, ScriptedPrompts& prompts) {
    // The lines are the whole input; "in.pdb" is only the name that goes into the REMARK record.
    return AddHydrogensByAtomRecord(input, "in.pdb", v, prompts);
}

PdbRewrite ProteinRewrite(const TStringList& input, ScriptedPrompts& prompts, ProteinHydrogenOptions o = {}) {
    return Rewrite(input, ProteinHydrogenAdder(o), prompts);
}

// An ATOM record of the usual layout.
std::string AtomLine(int serial, const std::string& name4, const std::string& res3, char chain, int number, double x,
                     double y, double z) {
    // The name must be four characters with its own leading blank, and a chain of ' ' leaves
    // column 22 empty. The coordinates fill columns 31 to 54, where AtomOf reads them.
    return Format("ATOM  %5d %-4s %3s %s%4d    %8.3f%8.3f%8.3f  1.00  0.00", serial, name4, res3, std::string(1, chain),
                  number, x, y, z);
}

// A residue from the heavy atoms of a residue of crambin, renamed and renumbered.
std::vector<std::string> CrambinResidue(const TStringList& crambin, int number, const std::string& res3, char chain,
                                        int newNumber, const std::set<std::string>& drop = {}) {
    // Residues are chosen by number alone, and drop holds trimmed atom names. Only labels and
    // serials change: the coordinates stay those of crambin, so neighbouring residues keep their
    // real geometry. Serials start again at 1 for each residue, so lines joined from several calls
    // repeat them.
    std::vector<std::string> lines;
    for (const std::string& l : crambin) {
        if (!IsAtom(l) || Trim(PdbField(l, 23, 4)) != IntToStr(number)) continue;
        const std::string name = Trim(PdbField(l, 13, 4));
        if (drop.count(name)) continue;
        lines.push_back(AtomLine(static_cast<int>(lines.size()) + 1, std::string(PdbField(l, 13, 4)), res3, chain,
                                 newNumber, PdbCoordinate(l, 31), PdbCoordinate(l, 39), PdbCoordinate(l, 47)));
    }
    return lines;
}

class HydrogenAdderRun : public InOwnFolder {
protected:
    // Shared by the whole test: answers must be queued before the run that asks for them, and the
    // history grows with each run that uses this object. Tests that need a clean history per case
    // make a ScriptedPrompts of their own.
    ScriptedPrompts prompts;
    Log log;

    // A whole protein run with the defaults and the save step answered; the saved lines.
    TStringList RunProtein(const std::string& input, const ProteinHydrogenOptions& o = {}) {
        const std::string out = TempDir() + "/out_H.pdb";
        prompts.AnswerSave(out);
        AddHydrogenByATOMRecord(input, o, prompts, log);
        // A run that stops before saving leaves no file and gives an empty list, which is why
        // callers assert that the result is not empty before they index into it.
        return FileExists(out) ? ReadLines(out) : TStringList();
    }
};

// ---- Real entries ----

TEST_F(HydrogenAdderRun, CrambinWithTheDefaultsGetsItsHydrogensAndSavesSixHundredFortyTwoAtoms) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn.pdb");
    const TStringList out = RunProtein(crn);
    ASSERT_FALSE(out.Empty()) << log.Text();
    EXPECT_EQ(prompts.History().back().Options.FileName, "1crn_H.pdb");
    EXPECT_EQ(prompts.History().back().Text, "Save As PDB");
    // The 642 atoms are 327 heavy atoms and 315 added hydrogens. The TER record takes the next
    // serial, hence the 643 further down.
    EXPECT_EQ(CountIf(out, IsAtom), 642);
    EXPECT_EQ(Hydrogens(out).size(), 315u);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Add Hydrogen Atoms...", "Done."}));
    // The first records and the N terminus of THR 1.
    EXPECT_EQ(out[0], "REMARK  99");
    EXPECT_EQ(out[1], std::string("REMARK  99 Hydrogen atoms were added by ") + ProgramVersion);
    EXPECT_EQ(out[2], "REMARK  99 Original PDB file : 1crn.pdb");
    EXPECT_EQ(out[3], "SSBOND   1 CYS A    3    CYS A   40");
    // The chain's first residue gets three hydrogens on its N, where an inner residue gets a
    // single "H".
    EXPECT_EQ(NamesOf(out, "THR A   1 "), (std::vector<std::string>{"1H", "2H", "3H", "HA", "HB", "HG1", "1HG2",
                                                                    "2HG2", "3HG2"}));
    // Bridged cysteines have no thiol hydrogen; serials run on through the TER record.
    for (const std::string& l : out) {
        if (!IsAtom(l)) continue;
        if (PdbField(l, 18, 3) == "CYS") {
            EXPECT_NE(PdbField(l, 13, 4), " HG ") << l;
        }
        // An ATOM record ends with the z coordinate in column 54; occupancy and temperature factor
        // are not written.
        EXPECT_EQ(l.size(), 54u) << l;
    }
    EXPECT_EQ(TrimRight(out[out.Count() - 8]), "TER     643      ASN A  46");
    EXPECT_EQ(out[out.Count() - 1], "END");
}

// The other tool's names agree residue by residue but for its three choices; its HA, amide and
// ring hydrogens lie within 0.25 Angstrom of ours (it puts HA on the bisector and N-H at
// 1.01 Angstrom; our templates are fixed geometry, N-H 1.09).
TEST_F(HydrogenAdderRun, CrambinAgreesWithAnIndependentToolByNameAndNearlyByPlace) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(other, "gamess-fmo-5.5/1crn-addH.pdb");
    const TStringList out = RunProtein(crn);
    ASSERT_FALSE(out.Empty());
    // Multisets keep repeated names, so a hydrogen written twice in one residue makes the
    // comparison fail instead of vanishing.
    std::map<std::string, std::multiset<std::string>> ours, theirs;
    std::map<std::string, Atom> theirAtoms;
    for (const Atom& h : Hydrogens(out)) ours[Trim(h.Residue.substr(5))].insert(h.Name);
    for (const std::string& l : ReadLines(other)) {
        if (!IsAtom(l) || !IsHydrogenName(l)) continue;
        const Atom a = AtomOf(l);
        const std::string number = Trim(PdbField(l, 23, 4));
        theirs[number].insert(a.Name);
        // The key joins number and untrimmed name, such as "10 HA ". The names looked up later all
        // begin with a blank, so the number cannot run into a digit of the name.
        theirAtoms[number + a.Name] = a;
    }
    ASSERT_EQ(ours.size(), 46u);
    for (const auto& [number, names] : ours) {
        // Residues 1, 23 and 43 hold the three differences. Two are pinned down below: the other
        // tool gives residue 1 no "3H", and gives residue 43 one hydrogen more, " HO ".
        if (number == "1" || number == "43" || number == "23") continue;
        EXPECT_EQ(names, theirs[number]) << "residue " << number;
    }
    EXPECT_TRUE(ours["1"].count("3H  ") && !theirs["1"].count("3H  "));
    EXPECT_TRUE(theirs["43"].count(" HO ") && ours["43"].size() == theirs["43"].size() - 1);
    int compared = 0;
    for (const Atom& h : Hydrogens(out)) {
        const std::string number = Trim(h.Residue.substr(5));
        const bool ring = h.Residue.substr(0, 3) == "PHE" || h.Residue.substr(0, 3) == "TYR";
        // Only hydrogens whose place the heavy atoms fix are compared. Methyl and hydroxyl
        // hydrogens can turn about their bond, so two correct tools may put them far apart.
        if (h.Name != " HA " && h.Name != " H  " && !(ring && (h.Name == " HD1" || h.Name == " HD2" ||
                                                          h.Name == " HE1" || h.Name == " HE2" || h.Name == " HZ ")))
            continue;
        const auto it = theirAtoms.find(number + h.Name);
        ASSERT_NE(it, theirAtoms.end()) << number << h.Name;
        EXPECT_LT(Distance(h, it->second), 0.25) << number << h.Name;
        ++compared;
    }
    // Keeps the test from passing on an empty comparison if the name filter or the column layout
    // changes.
    EXPECT_GT(compared, 90);
}

TEST_F(HydrogenAdderRun, SevenChainsOfOneTiiGetTheirHydrogensAndKeepTheirDisulfideConect) {
    VEXEL_REQUIRE_REAL_OUTPUT(tii, "pdb/1tii.pdb");
    const TStringList out = RunProtein(tii);
    ASSERT_FALSE(out.Empty()) << log.Text();
    EXPECT_EQ(Hydrogens(out).size(), 5339u);
    int lastAtomOrTer = 0, firstWater = 0, lastWater = 0;
    for (const std::string& l : out) {
        // Records without a number in columns 7 to 11 count as serial 0; only ATOM, TER and HETATM
        // serials are used below.
        const int serial = StrToIntDef(Trim(PdbField(l, 7, 5)), 0);
        if (IsAtom(l) || StartsWith(l, "TER   ")) lastAtomOrTer = serial;
        if (StartsWith(l, "HETATM")) {
            if (!firstWater) firstWater = serial;
            lastWater = serial;
        }
    }
    // The serials run on without a gap: after the last ATOM or TER at 10815, the 215 HETATM
    // records take 10816 to 11030.
    EXPECT_EQ(lastAtomOrTer, 10815);
    EXPECT_EQ(firstWater, 10816);
    EXPECT_EQ(lastWater, 11030);
    // The rebuilt CONECT records join the same SG atoms as the input's.
    auto sgPairs = [](const TStringList& lines) {
        // Adding hydrogens renumbers the atoms, so CONECT serials of input and output cannot be
        // compared directly. Each serial is turned into columns 13 to 27 of its atom, the name and
        // the residue, which are the same in both files.
        std::map<std::string, std::string> bySerial;
        for (const std::string& l : lines)
            if (IsAtomOrHetatm(l)) bySerial[std::string(PdbField(l, 7, 5))] = std::string(PdbField(l, 13, 15));
        std::vector<std::string> pairs;
        for (const std::string& l : lines) {
            if (!StartsWith(l, "CONECT")) continue;
            std::string names;
            // Partner serials fill five columns each from column 7 on. They are looked up as text
            // with their blanks, the same form in which the map stores them.
            for (size_t at = 6; at + 5 <= l.size(); at += 5) {
                const auto it = bySerial.find(l.substr(at, 5));
                if (it != bySerial.end() && it->second.substr(0, 4) == " SG ") names += it->second + ";";
            }
            // A CONECT record without an SG atom still adds an empty entry, so the 12 below counts
            // all CONECT records and the comparison also checks their order.
            pairs.push_back(names);
        }
        return pairs;
    };
    const std::vector<std::string> before = sgPairs(ReadLines(tii));
    EXPECT_EQ(before.size(), 12u);
    EXPECT_EQ(sgPairs(out), before);
}

TEST_F(HydrogenAdderRun, AskOneByOneAsksPerHistidineWithItsNumberAndNoOmitsOnlyThatHydrogen) {
    VEXEL_REQUIRE_REAL_OUTPUT(tii, "pdb/1tii.pdb");
    ProteinHydrogenOptions o;
    o.AskHis = true;
    // The answers are taken in the order of the questions, so the No goes to the second histidine.
    // Its one missing hydrogen turns the 5339 of the default run into 5338.
    for (bool answer : {true, false, true, true}) prompts.AnswerQuestion(answer);
    const TStringList out = RunProtein(tii, o);
    std::vector<std::string> asked;
    // The history also holds the save dialog, so the questions are picked out by their kind.
    for (const auto& a : prompts.History())
        if (a.Kind == "Question") {
            asked.push_back(a.Text);
            EXPECT_EQ(a.Buttons, (std::vector<std::string>{"Yes", "No"}));
        }
    ASSERT_EQ(asked.size(), 4u);
    for (const std::string& q : asked) EXPECT_TRUE(StartsWith(q, "Would you like to protonate HIS #")) << q;
    EXPECT_NE(asked[0], asked[1]);
    EXPECT_EQ(Hydrogens(out).size(), 5338u);
}

// One question per bearing atom, in file order; No omits only that hydrogen.
TEST_F(HydrogenAdderRun, OneByOneQuestionsOfArgAndAspGluInCrambin) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn.pdb");
    struct Case {
        const char* Name;
        void (*Set)(ProteinHydrogenOptions&);
        std::vector<std::string> Questions;
        const char* Omitted;  // the name the first residue loses when answered No
        const char* Residue;
    };
    const std::vector<Case> cases = {
        {"arg", [](ProteinHydrogenOptions& o) { o.AskArg = true; },
         {"Would you like to protonate ARG #10?", "Would you like to protonate ARG #17?"}, "2HH1", "ARG A  10 "},
        {"asp/glu", [](ProteinHydrogenOptions& o) { o.ProtonateAspGlu = o.AskAspGlu = true; },
         {"Would you like to protonate GLU #23?", "Would you like to protonate ASP #43?"}, "HE2", "GLU A  23 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedPrompts p;
        // The first bearing atom is answered No and the second Yes, so the residue named in each
        // case is the one that loses its hydrogen.
        p.AnswerQuestion(false);
        p.AnswerQuestion(true);
        ProteinHydrogenOptions o;
        c.Set(o);
        const PdbRewrite r = ProteinRewrite(ReadLines(crn), p, o);
        std::vector<std::string> asked;
        for (const auto& a : p.History()) asked.push_back(a.Text);
        EXPECT_EQ(asked, c.Questions);
        const std::vector<std::string> names = NamesOf(r.Output, c.Residue);
        EXPECT_EQ(std::count(names.begin(), names.end(), c.Omitted), 0);
        // Measured against the 315 of the default run: ARG loses one of its usual hydrogens, 314.
        // Protonating GLU 23 and ASP 43 would add two, and the No takes one back, 316.
        EXPECT_EQ(Hydrogens(r.Output).size(), std::string(c.Name) == "arg" ? 314u : 316u);
    }
}

TEST_F(HydrogenAdderRun, CurrentNamesAreRefusedWithTheLineAndTheName) {
    struct Case {
        const char* File;
        const char* Line;
    };
    // Both names have their digit last. The log is expected to hold the refusal and the offending
    // line with its name, and the message box points to the converter that gives the accepted
    // form.
    for (const Case& c : {Case{"pdb/1UAO.pdb", "Line 122 : H1"}, Case{"pdb/il2.pdb", "Line 8 : HB2"}}) {
        const std::string path = RealOutput(c.File);
        if (path.empty()) GTEST_SKIP() << c.File << " not found beside the project; skipped";
        ScriptedPrompts p;
        Log l;
        AddHydrogenByATOMRecord(path, {}, p, l);
        EXPECT_EQ(l.Entries(), (std::vector<std::string>{"### Name field of ATOM record is not acceptable.###", c.Line}))
            << c.File;
        EXPECT_EQ(p.Messages().back(),
                  "Name field of ATOM record is not acceptable.\r\nTo convert them, use \"PDB Atom Name Field "
                  "Converter\" in FMO menu.");
    }
}

// 1UAO after the down conversion: the templates give exactly its hydrogens, "Use" gives back
// every input coordinate and "Discard" the same file as the input without its hydrogens.
TEST_F(HydrogenAdderRun, ExistingHydrogensAreUsedOrDiscarded) {
    VEXEL_REQUIRE_REAL_OUTPUT(uao, "pdb/1UAO.pdb");
    TStringList converted, stripped;
    for (const std::string& l : ReadLines(uao)) {
        const std::string c = ConvertNameFieldLine(l, NameDirection::Down);
        converted.Add(c);
        // Only hydrogen ATOM records are left out; every other record stays in both lists, so the
        // two rewrites can later be compared line by line.
        if (!(IsAtom(c) && IsHydrogenName(c))) stripped.Add(c);
    }
    // True presses the first button, "Use", and false the second, "Discard".
    prompts.AnswerQuestion(true);
    const PdbRewrite used = ProteinRewrite(converted, prompts);
    ASSERT_TRUE(used.Save);
    EXPECT_EQ(prompts.History().back().Text, "How do you treat existing hydrogens?");
    EXPECT_EQ(prompts.History().back().Buttons, (std::vector<std::string>{"Use", "Discard"}));
    std::multiset<std::string> inputAtoms, outputAtoms;
    // Columns 13 to 54 run from the atom name to the z coordinate. The serial is left out because
    // the rewrite numbers the atoms anew.
    for (const std::string& l : converted)
        if (IsAtom(l)) inputAtoms.insert(std::string(PdbField(l, 13, 42)));
    for (const std::string& l : used.Output)
        if (IsAtom(l)) outputAtoms.insert(std::string(PdbField(l, 13, 42)));
    EXPECT_EQ(Hydrogens(used.Output).size(), 61u);
    EXPECT_EQ(outputAtoms, inputAtoms);

    // One answer is enough for the next two runs: only the converted input carries hydrogens to
    // ask about, and the stripped one raises no question.
    prompts.AnswerQuestion(false);
    const PdbRewrite discarded = ProteinRewrite(converted, prompts);
    const PdbRewrite plain = ProteinRewrite(stripped, prompts);
    EXPECT_EQ(discarded.Output, plain.Output);
    EXPECT_EQ(Hydrogens(discarded.Output).size(), 61u);
}

// 3al1 after the down conversion: one notice of its alternate locations, hydrogens once per
// variant line, and GLU A 101, which an ACE HETATM caps, opens its chain.
TEST_F(HydrogenAdderRun, AlternateLocationsAreReportedOnceAndHetatmCapsNeverStartAChain) {
    VEXEL_REQUIRE_REAL_OUTPUT(al1, "pdb/3al1.pdb");
    TStringList converted;
    // The entry has current names, which the adder refuses, so every line is converted before the
    // rewrite.
    for (const std::string& l : ReadLines(al1)) converted.Add(ConvertNameFieldLine(l, NameDirection::Down));
    prompts.AnswerQuestion(false);
    const PdbRewrite r = ProteinRewrite(converted, prompts);
    ASSERT_TRUE(r.Save) << (r.Worksheet.empty() ? "" : r.Worksheet.back());
    // One message for the whole entry, however many records carry a letter in column 17.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0],
              "There exist Atom Variants (Alternate Locations),\r\nwhich should be deleted before adding hydrogen "
              "atoms.\r\n     (See column 17 in ATOM record of PDB.)\r\n\r\nTo delete them, use \"Delete Alternate "
              "Location...\" in FMO menu.");
    const std::vector<std::string> glu = NamesOf(r.Output, "GLU A 101 ");
    ASSERT_GE(glu.size(), 3u);
    // The three hydrogens of a chain start are expected even though an ACE cap comes before this
    // residue, since the cap is made of HETATM records. Only the first three names are checked,
    // because the rest of the residue may repeat for its variants.
    EXPECT_EQ(std::vector<std::string>(glu.begin(), glu.begin() + 3), (std::vector<std::string>{"1H", "2H", "3H"}));
    // Every HETATM record follows every ATOM and TER record.
    bool hetatmSeen = false;
    for (const std::string& l : r.Output) {
        if (StartsWith(l, "HETATM")) hetatmSeen = true;
        if (IsAtom(l) || StartsWith(l, "TER")) {
            EXPECT_FALSE(hetatmSeen) << l;
        }
    }
}

// ---- Repeated residues ----

// A structure given twice (two MODELs, or two chains of the same letters after a TER record):
// the second copy shifted 20 Angstrom along x, with hydrogens of its own.
std::vector<std::string> TwoCopiesOf(const std::vector<std::string>& copy, bool models) {
    std::vector<std::string> out;
    // Without models, nothing is put between the copies, so the copy itself must end with a TER
    // record to close its chain. Residue labels and serials are the same in both copies; only the
    // place in the file and the shift in x tell them apart.
    for (int k = 0; k < 2; ++k) {
        if (models) out.push_back(Format("MODEL     %4d", k + 1));
        for (std::string l : copy) {
            if (k == 1 && (IsAtom(l) || StartsWith(l, "HETATM")))
                l.replace(30, 8, Format("%8.3f", PdbCoordinate(l, 31) + 20.0));
            out.push_back(l);
        }
        if (models) out.push_back("ENDMDL");
    }
    out.push_back("END");
    return out;
}

// The hydrogens the adder gives the heavy atoms, each moved 0.05 Angstrom along z, put back
// among the heavy atoms of their residue: an input whose own hydrogens differ from the ones
// the templates would place.
std::vector<std::string> WithOwnHydrogens(const TStringList& heavy, const HydrogenAdderVariant& v) {
    ScriptedPrompts p;
    const PdbRewrite r = AddHydrogensByAtomRecord(heavy, "in.pdb", v, p);
    std::vector<std::string> out;
    for (const std::string& l : r.Output) {
        // Only ATOM and TER records are kept. The REMARK and END records of the rewrite would
        // otherwise land in the middle of the input once the copy is written twice.
        if (!IsAtom(l) && !StartsWith(l, "TER")) continue;
        std::string moved = l;
        // The z coordinate is eight columns from index 46, so the record keeps its layout. A shift
        // of 0.05 shows in the three decimals, so a hydrogen placed anew by a template cannot pass
        // for the input's own.
        if (IsAtom(l) && IsHydrogenName(l)) moved.replace(46, 8, Format("%8.3f", PdbCoordinate(l, 47) + 0.05));
        out.push_back(moved);
    }
    return out;
}

// Every residue takes the hydrogens it carries, copy by copy: with "Use", the output holds every
// input atom where the input has it, and every hydrogen lies on a heavy atom of its own copy.
TEST_F(HydrogenAdderRun, RepeatedResiduesTakeTheHydrogensOfTheirOwnCopy) {
    struct Case {
        std::string Name;
        std::vector<std::string> Copy;  // one copy with its hydrogens
        HydrogenAdderVariant Variant;
        bool Models;
    };
    std::vector<Case> cases;
    const TStringList dna = ReadLines(OwnFixture("biopolymer/1bna_A1-3.pdb"));
    cases.push_back({"two MODELs of a trinucleotide", WithOwnHydrogens(dna, NucleicAcidHydrogenAdder()),
                     NucleicAcidHydrogenAdder(), true});
    // Chain ' ' gives both copies the same labels without a chain letter, so only the TER record
    // at the end separates them.
    TStringList peptide = ListOf({AtomLine(1, " N  ", "GLY", ' ', 1, 0, 0, 0), AtomLine(2, " CA ", "GLY", ' ', 1, 1.46, 0, 0),
                                  AtomLine(3, " C  ", "GLY", ' ', 1, 2.0, 1.42, 0), AtomLine(4, " O  ", "GLY", ' ', 1, 1.3, 2.4, 0),
                                  AtomLine(5, " N  ", "ALA", ' ', 2, 3.33, 1.5, 0), AtomLine(6, " CA ", "ALA", ' ', 2, 3.9, 2.84, 0),
                                  AtomLine(7, " C  ", "ALA", ' ', 2, 5.4, 2.8, 0), AtomLine(8, " O  ", "ALA", ' ', 2, 6.0, 1.8, 0),
                                  AtomLine(9, " CB ", "ALA", ' ', 2, 3.4, 3.6, 1.2), "TER      10      ALA     2"});
    cases.push_back({"two chains without letters", WithOwnHydrogens(peptide, ProteinHydrogenAdder({})),
                     ProteinHydrogenAdder({}), false});
    // The real entry is an extra case: when it is absent, a note is printed and the two cases
    // above still run, instead of the whole test being skipped.
    if (const std::string uao = RealOutput("pdb/1UAO.pdb"); !uao.empty()) {
        std::vector<std::string> converted;
        for (const std::string& l : ReadLines(uao))
            if (IsAtom(l) || StartsWith(l, "TER")) converted.push_back(ConvertNameFieldLine(l, NameDirection::Down));
        cases.push_back({"two MODELs of 1UAO", converted, ProteinHydrogenAdder({}), true});
    } else {
        std::cout << "pdb/1UAO.pdb not found beside the project; its case is skipped\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TStringList input = ListOf(TwoCopiesOf(c.Copy, c.Models));
        ScriptedPrompts p;
        p.AnswerQuestion(true);  // "Use"
        const PdbRewrite r = AddHydrogensByAtomRecord(input, "in.pdb", c.Variant, p);
        ASSERT_TRUE(r.Save);
        // One question covers both copies; the answer is not asked for again per model or chain.
        ASSERT_EQ(p.History().size(), 1u);
        EXPECT_EQ(p.History()[0].Text, "How do you treat existing hydrogens?");
        std::multiset<std::string> in, out;
        for (const std::string& l : input)
            if (IsAtom(l)) in.insert(std::string(PdbField(l, 13, 42)));
        for (const std::string& l : r.Output)
            if (IsAtom(l)) out.insert(std::string(PdbField(l, 13, 42)));
        // The copies differ by 20 Angstrom in x, so a hydrogen given the other copy's place would
        // change the multiset, as would one lost, doubled or placed anew.
        EXPECT_EQ(out, in);
        // The output keeps the input's order: its first half is the first copy. Every hydrogen
        // lies on a heavy atom of its own copy.
        std::vector<std::pair<Atom, int>> atoms;  // atom, copy
        // Both copies have the same number of atoms, so an index below half of the total belongs
        // to the first.
        const int total = CountIf(r.Output, IsAtom);
        for (const std::string& l : r.Output)
            if (IsAtom(l)) atoms.emplace_back(AtomOf(l), static_cast<int>(atoms.size()) < total / 2 ? 0 : 1);
        int hydrogens = 0;
        for (const auto& [h, copy] : atoms) {
            if (h.Name[1] != 'H') continue;
            // The search covers the heavy atoms of both copies. With the copies 20 Angstrom apart,
            // the nearest one falls in the wrong copy only if the hydrogen was written among the
            // other copy's atoms.
            double nearest = 1e9;
            int nearestCopy = -1;
            for (const auto& [a, aCopy] : atoms)
                if (a.Name[1] != 'H' && Distance(h, a) < nearest) {
                    nearest = Distance(h, a);
                    nearestCopy = aCopy;
                }
            EXPECT_LT(nearest, 1.2) << h.Name << h.Residue;
            EXPECT_EQ(nearestCopy, copy) << h.Name << h.Residue;
            ++hydrogens;
        }
        EXPECT_GT(hydrogens, 10);
    }
}

// ---- Nucleic acids ----

TEST_F(HydrogenAdderRun, TrinucleotidesGetTheirDictionaryHydrogensAndBothChainEnds) {
    struct Case {
        const char* Fixture;
        std::vector<std::vector<std::string>> Names;  // per residue, in output order
    };
    // H5T stands only in the first residue and H3T only in the last, the two chain ends. The DNA
    // sugars carry 1H2* and 2H2*, the RNA sugars H2* and HO*.
    const std::vector<Case> cases = {
        {"biopolymer/1bna_A1-3.pdb",
         {{"1H5*", "2H5*", "H5T", "H4*", "H3*", "1H2*", "2H2*", "H1*", "1H4", "2H4", "H5", "H6"},
          {"1H5*", "2H5*", "H4*", "H3*", "1H2*", "2H2*", "H1*", "H8", "H1", "1H2", "2H2"},
          {"1H5*", "2H5*", "H4*", "H3*", "H3T", "1H2*", "2H2*", "H1*", "1H4", "2H4", "H5", "H6"}}},
        {"biopolymer/1ehz_A2-4.pdb",
         {{"1H5*", "2H5*", "H5T", "H4*", "H3*", "H2*", "HO*", "H1*", "1H4", "2H4", "H5", "H6"},
          {"1H5*", "2H5*", "H4*", "H3*", "H2*", "HO*", "H1*", "H8", "H1", "1H2", "2H2"},
          {"1H5*", "2H5*", "H4*", "H3*", "H3T", "H2*", "HO*", "H1*", "H8", "H1", "1H2", "2H2"}}},
    };
    for (const Case& c : cases) {
        ScriptedPrompts p;
        Log l;
        const std::string out = TempDir() + "/" + ExtractFileName(c.Fixture) + "_H.pdb";
        p.AnswerSave(out);
        AddHydrogenByATOMRecord4Nuc(OwnFixture(c.Fixture), p, l);
        const TStringList lines = ReadLines(out);
        std::vector<std::vector<std::string>> names;
        std::string residue;
        for (const std::string& line : lines) {
            if (!IsAtom(line) || !IsHydrogenName(line)) continue;
            // A new group begins whenever the residue label changes from the line before, so the
            // names are grouped by runs of records. A residue split into two places would give two
            // groups and fail.
            if (std::string(PdbField(line, 18, 10)) != residue) names.emplace_back();
            residue = std::string(PdbField(line, 18, 10));
            names.back().emplace_back(Trim(PdbField(line, 13, 4)));
        }
        EXPECT_EQ(names, c.Names) << c.Fixture;
        // The TER record keeps its place after the last residue's hydrogens, with a new serial.
        EXPECT_TRUE(StartsWith(lines[lines.Count() - 2], "TER   ")) << lines[lines.Count() - 2];
        // Every hydrogen sits on a heavy atom of its own residue, 0.9 to 1.15 Angstrom away.
        std::vector<Atom> heavy;
        for (const std::string& line : lines)
            if (IsAtom(line) && !IsHydrogenName(line)) heavy.push_back(AtomOf(line));
        for (const Atom& h : Hydrogens(lines)) {
            // The nearest heavy atom is sought over the whole output, and its distance must be
            // that of a bond: the lower bound catches a hydrogen set on top of an atom, the upper
            // one a hydrogen left without a bearing atom.
            double nearest = 1e9;
            for (const Atom& a : heavy) nearest = std::min(nearest, Distance(h, a));
            EXPECT_GT(nearest, 0.9) << c.Fixture << h.Name << h.Residue;
            EXPECT_LT(nearest, 1.15) << c.Fixture << h.Name << h.Residue;
        }
    }
}

// The sugar form follows the atoms, the 5' hydrogen waits for a residue without phosphate, and
// an ATOM hydrogen of a three-letter residue is an atom like any other.
TEST_F(HydrogenAdderRun, NucleotideMarksFollowTheAtoms) {
    auto count = [](const TStringList& out, const char* name) {
        return CountIf(out, [name](const std::string& l) { return IsAtom(l) && PdbField(l, 13, 4) == name; });
    };
    const TStringList rna = ReadLines(OwnFixture("biopolymer/1ehz_A2-4.pdb"));
    TStringList deoxyNamed;
    for (std::string l : rna) {
        // The residue names now say DNA while the atoms are still those of RNA. The three residues
        // must keep the ribose hydrogens H2* and HO*, which shows that the atoms decide and not
        // the name.
        if (IsAtom(l)) l.replace(17, 3, l.substr(17, 3) == "  C" ? " DC" : " DG");
        deoxyNamed.Add(l);
    }
    PdbRewrite r = Rewrite(deoxyNamed, NucleicAcidHydrogenAdder(), prompts);
    EXPECT_EQ(count(r.Output, " H2*"), 3);
    EXPECT_EQ(count(r.Output, " HO*"), 3);
    EXPECT_EQ(count(r.Output, "1H2*"), 0);

    TStringList fromPhosphate;  // 1BNA from DG 2, which carries OP2: no residue gets " H5T"
    for (const std::string& l : ReadLines(OwnFixture("biopolymer/1bna_A1-3.pdb")))
        if (!IsAtom(l) || PdbField(l, 23, 4) != "   1") fromPhosphate.Add(l);
    // The water goes in before the last record as an ATOM record with a hydrogen. It must come
    // through unchanged and must not raise the question about existing hydrogens, as the empty
    // history at the end shows.
    fromPhosphate.Insert(fromPhosphate.Count() - 1, "ATOM     99  H1  HOH W   9       1.000   2.000   3.000");
    r = Rewrite(fromPhosphate, NucleicAcidHydrogenAdder(), prompts);
    ASSERT_TRUE(r.Save);
    EXPECT_EQ(count(r.Output, " H5T"), 0);
    EXPECT_EQ(count(r.Output, " H3T"), 1);
    // Of the two residues left, only the guanine has a ring hydrogen named H1; the second one
    // counted is the water's own.
    EXPECT_EQ(count(r.Output, " H1 "), 2);  // the water's and DG 2's
    EXPECT_TRUE(prompts.History().empty());
}

TEST_F(HydrogenAdderRun, NucleicAcidAdderRefusesCurrentSugarNamesOnAnyLine) {
    const TStringList in = ListOf({"REMARK   1 MISSING ATOM", AtomLine(1, " C1'", " DA", 'A', 1, 0, 0, 0),
                                   "HETATM    2  H5' LIG A   9       0.000   0.000   0.000"});
    const PdbRewrite r = Rewrite(in, NucleicAcidHydrogenAdder(), prompts);
    EXPECT_FALSE(r.Save);
    EXPECT_EQ(r.Worksheet.back(), "Line 3 : H5'");
}

// ---- Faults mended ----

// Without clearing, the truncated second LYS got hydrogens on CD placed from the first one's CE.
TEST_F(HydrogenAdderRun, TruncatedSideChainSkipsHydrogensWithoutReferenceAndSaysSo) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn.pdb");
    const TStringList crambin = ReadLines(crn);
    // Crambin's ARG 10 as a template: its atoms up to CD stand for a LYS.
    std::vector<std::string> lines = CrambinResidue(crambin, 9, "ALA", 'A', 1, {"CG", "CD", "OG"});
    for (const std::string& l : CrambinResidue(crambin, 10, "LYS", 'A', 2, {"NE", "CZ", "NH1", "NH2"})) lines.push_back(l);
    const PdbRewrite r = ProteinRewrite(ListOf(lines), prompts);
    ASSERT_TRUE(r.Save);
    EXPECT_EQ(NamesOf(r.Output, "LYS A   2 "),
              (std::vector<std::string>{"H", "HA", "1HB", "2HB", "1HG", "2HG"}));
    // The hydrogens on CD need CE as a reference and are named in the message. Those that would
    // sit on the absent CE and NZ are not listed.
    EXPECT_EQ(r.Worksheet.back(), "### Hydrogens not added to LYS A   2 (missing CE) : 1HD 2HD");
}

TEST_F(HydrogenAdderRun, ChainStartWithoutNAndNoEarlierCSkipsTheAmideHydrogen) {
    // CA comes before N, so the residue does not open with its N and does not get the three
    // hydrogens of a chain start. It is treated as an inner residue, whose single H needs the C of
    // a residue before it, and there is none.
    const TStringList in = ListOf({AtomLine(1, " CA ", "GLY", 'A', 1, 0, 0, 0), AtomLine(2, " N  ", "GLY", 'A', 1, 1.4, 0, 0),
                                   AtomLine(3, " C  ", "GLY", 'A', 1, -0.5, 1.4, 0)});
    const PdbRewrite r = ProteinRewrite(in, prompts);
    ASSERT_TRUE(r.Save);
    EXPECT_EQ(NamesOf(r.Output, "GLY A   1 "), (std::vector<std::string>{"1HA", "2HA"}));
    EXPECT_EQ(r.Worksheet.back(), "### Hydrogens not added to GLY A   1 (missing C of a previous residue) : H");
}

// SSBOND partners are matched on chain, number and insertion code: CYS B 3 stays a thiol.
TEST_F(HydrogenAdderRun, FreeCysteineOfAnotherChainWithABridgedNumberKeepsItsThiolHydrogen) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn.pdb");
    const TStringList crambin = ReadLines(crn);
    // The record bridges CYS A 3 only, while the loop below writes the same cysteine as chain A
    // and chain B. A match on the number alone would take the thiol hydrogen from both.
    std::vector<std::string> lines = {"SSBOND   1 CYS A    3    CYS A   40"};
    for (char chain : {'A', 'B'}) {
        for (const std::string& l : CrambinResidue(crambin, 3, "CYS", chain, 3)) lines.push_back(l);
        lines.push_back("TER");
        lines.push_back(Format("TER   %5d      CYS %s   3", 99, std::string(1, chain)));
    }
    const PdbRewrite r = ProteinRewrite(ListOf(lines), prompts);
    ASSERT_TRUE(r.Save);
    auto has = [&](const std::string& res) {
        const std::vector<std::string> n = NamesOf(r.Output, res);
        return std::find(n.begin(), n.end(), "HG") != n.end();
    };
    EXPECT_FALSE(has("CYS A   3 "));
    EXPECT_TRUE(has("CYS B   3 "));
    // The bare "TER" closes its chain and is written as it stands; the TER record after it
    // closes no residue.
    EXPECT_EQ(CountIf(r.Output, [](const std::string& l) { return StartsWith(l, "TER"); }), 2);
    std::vector<std::string> closed;  // the residue each TER record follows
    // Starts at 1 because each TER record is judged by the line before it. Columns 18 to 22 of
    // that line give residue name and chain, so the hydrogens of the closed residue must already
    // stand before the TER.
    for (int k = 1; k < r.Output.Count(); ++k)
        if (StartsWith(r.Output[k], "TER")) closed.push_back(r.Output[k - 1].substr(17, 5));
    EXPECT_EQ(closed, (std::vector<std::string>{"CYS A", "CYS B"}));
}

// Two chains without TER: the second chain's first residue is an inner residue whose amide
// hydrogen is placed with the C of the first chain.
TEST_F(HydrogenAdderRun, ChainWithoutTerContinuesThePreviousChain) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn.pdb");
    const TStringList crambin = ReadLines(crn);
    std::vector<std::string> lines = CrambinResidue(crambin, 2, "THR", 'A', 1);
    for (const std::string& l : CrambinResidue(crambin, 3, "CYS", 'B', 2)) lines.push_back(l);
    const PdbRewrite r = ProteinRewrite(ListOf(lines), prompts);
    ASSERT_TRUE(r.Save);
    EXPECT_EQ(NamesOf(r.Output, "THR A   1 ")[0], "1H");
    const std::vector<std::string> second = NamesOf(r.Output, "CYS B   2 ");
    ASSERT_FALSE(second.empty());
    // A single "H" marks an inner residue. If the change of chain letter alone opened a new chain,
    // the first name would be "1H".
    EXPECT_EQ(second[0], "H");
    EXPECT_EQ(std::count(second.begin(), second.end(), "1H"), 0);
}

TEST_F(HydrogenAdderRun, CoordinateThatIsNotANumberEndsTheRunNamingItsLineAndSavesNothing) {
    const std::string in = WritePdb("bad.pdb", {"HEADER    TEST", AtomLine(1, " N  ", "GLY", 'A', 1, 0, 0, 0),
                                                "ATOM      2  CA  GLY A   1       1.000   abc     0.000"});
    AddHydrogenByATOMRecord(in, {}, prompts, log);  // no save answer: a save dialog would throw
    EXPECT_EQ(log.Entries(),
              (std::vector<std::string>{"Add Hydrogen Atoms...",
                                        "### Coordinate is not a number in line 3 : ATOM      2  CA  GLY A   1       "
                                        "1.000   abc     0.000"}));
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

TEST_F(HydrogenAdderRun, MoreRecordsThanFiveColumnSerialsHoldAreRefusedBeforeTheSaveDialog) {
    std::vector<std::string> lines = {AtomLine(1, " O  ", "HOH", 'A', 1, 0, 0, 0)};
    // With the one ATOM record before them, these make one record more than kMaxPdbSerial, the
    // smallest input of this kind that must be refused. No save answer is queued, so the refusal
    // has to come before the dialog.
    for (int i = 0; i < kMaxPdbSerial; ++i) lines.push_back("HETATM    1  O   HOH W   1       0.000   0.000   0.000");
    const std::string in = WritePdb("big.pdb", lines);
    AddHydrogenByATOMRecord(in, {}, prompts, log);
    EXPECT_EQ(log.Entries(),
              (std::vector<std::string>{"Add Hydrogen Atoms...", "### Warning : The number of atom exceeds 99999.",
                                        "### Too large to handle with PDB format."}));
}

// The input's name goes into a REMARK record: a control character of the name (a line break would
// start a record of its own) becomes a blank there.
TEST_F(HydrogenAdderRun, ControlCharactersOfTheInputNameBecomeBlanksInTheRemark) {
    const TStringList gly = ListOf({AtomLine(1, " N  ", "GLY", 'A', 1, 0, 0, 0), AtomLine(2, " CA ", "GLY", 'A', 1, 1.46, 0, 0),
                                    AtomLine(3, " C  ", "GLY", 'A', 1, 2.0, 1.42, 0), AtomLine(4, " O  ", "GLY", 'A', 1, 1.3, 2.4, 0),
                                    "TER       5      GLY A   1"});
    for (const ControlCharacterName& c : ControlCharacterNames()) {
        ScriptedPrompts p;
        const PdbRewrite r = AddHydrogensByAtomRecord(gly, c.name, ProteinHydrogenAdder({}), p);
        ASSERT_GE(r.Output.Count(), 4) << c.blanked;
        // The name stands in the third record, after the two that open the REMARK block. The next
        // record must be the first ATOM, since a line break left in the name would push a piece of
        // it in between.
        EXPECT_EQ(r.Output[2], "REMARK  99 Original PDB file : " + c.blanked);
        EXPECT_TRUE(StartsWith(r.Output[3], "ATOM  ")) << c.blanked;
        for (const std::string& l : r.Output)
            EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << c.blanked;
    }
}

// ---- The templates as data ----

// One row per template: each hydrogen of 1tii lies on the bearing atom its row names.
TEST(HydrogenTemplates, EveryProteinRowPlacesItsHydrogenOnItsBearingAtom) {
    VEXEL_REQUIRE_REAL_OUTPUT(tii, "pdb/1tii.pdb");
    ScriptedPrompts prompts;
    ProteinHydrogenOptions o;
    // Both are switched on so that the rows for the C terminus and for the acid side chains also
    // place hydrogens and can be checked.
    o.ProtonateCTerminus = o.ProtonateAspGlu = true;
    const PdbRewrite r = AddHydrogensByAtomRecord(ReadLines(tii), "1tii.pdb", ProteinHydrogenAdder(o), prompts);
    ASSERT_TRUE(r.Save);
    // Filled completely before any hydrogen is looked up. The key is the ten-column residue label
    // followed by the trimmed name, such as "GLY A   1 CA", so a row's Q must be a trimmed atom
    // name.
    std::map<std::string, Atom> heavy;  // residue + trimmed name
    std::vector<Atom> hydrogens;
    for (const std::string& l : r.Output) {
        if (!IsAtom(l)) continue;
        const Atom a = AtomOf(l);
        if (IsHydrogenName(l)) hydrogens.push_back(a);
        else heavy[a.Residue + Trim(a.Name)] = a;
    }
    std::set<const HydrogenTemplateRow*> seen;
    for (const Atom& h : hydrogens) {
        // The first row that fits both name and residue is taken. A row's name holds the
        // four-column PDB name from its second character on, which is why the field is cut at 2.
        const HydrogenTemplateRow* row = nullptr;
        for (const HydrogenTemplateRow& t : ProteinHydrogenTemplates())
            if (PdbField(t.Name, 2, 4) == h.Name && TemplateResidueMatches(t.Residues, h.Residue.substr(0, 3))) {
                row = &t;
                break;
            }
        ASSERT_NE(row, nullptr) << h.Name << h.Residue;
        // Rows are told apart by their address, so the table must stay in one place between calls
        // for the count of distinct rows to hold.
        seen.insert(row);
        const auto q = heavy.find(h.Residue + std::string(row->Q));
        ASSERT_NE(q, heavy.end()) << h.Name << h.Residue;
        const double d = Distance(h, q->second);
        // The distance is taken to the atom the row names and not to the nearest one, so a
        // hydrogen placed on a neighbour fails.
        EXPECT_GT(d, 1.0) << h.Name << h.Residue;
        EXPECT_LT(d, 1.14) << h.Name << h.Residue;
    }
    // Shows that the entry reaches a large part of the table; rows whose hydrogen does not occur
    // in it are not checked here.
    EXPECT_GT(seen.size(), 120u);
}

TEST(HydrogenTemplates, ResidueListsAndTableNames) {
    struct Case {
        const char* Residues;
        const char* Residue;
        bool Matches;
    };
    // "*" fits every residue, a leading "!" excludes the one named, and "|" separates
    // alternatives. Residue names are compared with their blanks, so "  A" and " DA" are different
    // names.
    for (const Case& c : {Case{"*", "HOH", true}, Case{"!PRO", "PRO", false}, Case{"!PRO", "GLY", true},
                          Case{"  A| DA", " DA", true}, Case{"  A| DA", "  A", true}, Case{"  A| DA", " DG", false},
                          Case{"ALA", "ALA", true}, Case{"ALA", "ALB", false}})
        EXPECT_EQ(TemplateResidueMatches(c.Residues, c.Residue), c.Matches) << c.Residues << "/" << c.Residue;
    struct Name {
        const char* In;
        const char* Kept;
    };
    // An empty result means that the atom is not kept for the templates. Primes become asterisks
    // and OP2 becomes O2P, so records with either naming reach the same table entries.
    for (const Name& n : {Name{"C1'", "C1*"}, Name{"C1*", "C1*"}, Name{"OP2", "O2P"}, Name{"C7", "C5M"},
                          Name{"O1P", ""}, Name{"P", ""}, Name{"N9", "N9"}})
        EXPECT_EQ(NucleotideTableName(n.In), n.Kept) << n.In;
    EXPECT_EQ(ProteinTableName("OXT"), "OXT");
    // A hydrogen name gives an empty result, so only heavy atoms such as OXT serve as references.
    EXPECT_EQ(ProteinTableName("HB"), "");
}

}  // namespace
}  // namespace vexel::test
