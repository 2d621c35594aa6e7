/*
 * Adds hydrogens to the ATOM records of a PDB file, computing their positions from template rows
 * and the coordinates of named atoms. AddHydrogensByAtomRecord splits the input into kept records,
 * existing hydrogens and SSBOND partners, then HydrogenAdder::Walk turns the kept records into
 * body lines, one residue run at a time. Afterwards existing hydrogens may replace computed ones,
 * serials are given out, and CONECT records are rebuilt from the new serials. Between these steps
 * atoms travel as text of columns 12-54, without record name or serial. A HydrogenAdderVariant
 * carries what differs between the protein and the nucleic acid run.
 */
#include "biopolymer/HydrogenAddition.h"

#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "biopolymer/PdbColumns.h"
#include "biopolymer/SerialRenumbering.h"
#include "edit/HydrogenPlacement.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

namespace {

// Cuts blanks and control characters. The cast keeps bytes above 127 from comparing as negative
// and being cut. The result points into the caller's text.
std::string_view TrimView(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool IsBlankColumn(std::string_view line, int column) {
    const std::string_view c = PdbField(line, column, 1);
    return c.empty() || c == " ";
}

// Columns 12 to 54 of a record, the form in which atoms are kept and written.
std::string Column12(std::string_view line) { return std::string(PdbField(line, 12, 43)); }

// A field of the column-12 form by its file columns.
std::string_view Col12Field(std::string_view col12, int column, int count) { return PdbField(col12, column - 11, count); }

void PadLeftTo(std::string& out, std::string_view s, size_t width) {
    if (s.size() < width) out.append(width - s.size(), ' ');
    out.append(s);
}

// A serial above 99999 would widen the field and shift the columns after it, so the caller checks
// the count first.
void AppendSerial(std::string& out, size_t serial) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%5zu", serial);
    out += buf;
}

// A coordinate of a named atom that does not read as a number; the run ends on it.
struct BadCoordinate {
    int InputLine;
    std::string Text;
};

// A record kept from the split, with its line number in the input and, for an ATOM record,
// which copy of its residue it belongs to.
struct KeptRecord {
    std::string Text;
    int InputLine;
    int Copy = -1;
};

// An existing hydrogen and the copy of the residue it belongs to.
struct ExistingHydrogen {
    std::string Text;
    int Copy = 0;
};

// A file may hold a residue more than once (several MODELs, a tiled crystal, chains without
// letters): the residue name, chain and number (columns 18-27) repeat. Each run of heavy atoms
// under one such key is a copy of it, numbered in record order; a hydrogen belongs to the copy
// whose heavy atoms came last before it (the first when none came yet).
class ResidueCopies {
public:
    // Has to be called in file order. When the key differs from the last heavy atom's, a new copy
    // begins: residue 5, residue 6, then residue 5 again gives copies 0, 0 and 1.
    int OfHeavyAtom(std::string_view line) {
        const std::string key(PdbField(line, 18, 10));
        if (key != previous_) {
            latest_[key] = copies_[key]++;
            previous_ = key;
        }
        return latest_[key];
    }
    int OfHydrogen(std::string_view line) const {
        const auto it = latest_.find(std::string(PdbField(line, 18, 10)));
        return it == latest_.end() ? 0 : it->second;
    }

private:
    std::unordered_map<std::string, int> copies_, latest_;
    std::string previous_;
};

// The coordinates of one residue run's named atoms, cleared for every run so a missing atom is
// missing rather than the one of an earlier residue.
class CoordinateTable {
public:
    void Clear() { entries_.clear(); }
    void Set(std::string_view name, const Vec3& v) {
        // A repeated name overwrites the earlier position, so of two alternate locations of one
        // atom the later record counts.
        for (auto& e : entries_)
            if (e.first == name) {
                e.second = v;
                return;
            }
        entries_.emplace_back(name, v);
    }
    const Vec3* Find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.first == name) return &e.second;
        return nullptr;
    }

private:
    // The names are views, not copies: the text behind them must live as long as the entry.
    std::vector<std::pair<std::string_view, Vec3>> entries_;
};

bool IsPurine(std::string_view residue3) {
    for (std::string_view r : {"  A", " DA", "  G", " DG", "  I", " DI"})
        if (r == residue3) return true;
    return false;
}
bool IsPyrimidine(std::string_view residue3) {
    for (std::string_view r : {"  C", " DC", "  T", " DT", "  U"})
        if (r == residue3) return true;
    return false;
}

// The element passed on is the first character of the name q, "CA" giving "C". Positions a routine
// does not take are ignored.
Vec3 Place(HPlacement routine, std::string_view q, const Vec3& P, const Vec3& Q, const Vec3& R, const Vec3& S) {
    const std::string element(q.substr(0, 1));
    switch (routine) {
        case HPlacement::SP2: return CalcHPosSP2(element, P, Q, R);
        case HPlacement::Terminal1: return CalcHPosSP3Terminal1(element, P, Q);
        case HPlacement::Terminal2: return CalcHPosSP3Terminal2(element, P, Q);
        case HPlacement::Terminal3: return CalcHPosSP3Terminal3(element, P, Q);
        case HPlacement::Methylene1: return CalcHPosSP3Methylene1(element, P, Q, R);
        case HPlacement::Methylene2: return CalcHPosSP3Methylene2(element, P, Q, R);
        case HPlacement::Methine: return CalcHPosSP3Methine(element, P, Q, R, S);
    }
    return Q;
}

// Has to agree with the routines that are given R in Place: one left out here would compute with a
// zero position instead of reporting a missing atom.
bool NeedsR(HPlacement r) {
    return r == HPlacement::SP2 || r == HPlacement::Methylene1 || r == HPlacement::Methylene2 ||
           r == HPlacement::Methine;
}

// SSBOND partners as chain + residue number and insertion code, upper case.
std::string SSBondKey(std::string_view chain, std::string_view numberAndCode) {
    // Trimming makes the number fields of SSBOND and ATOM records comparable: chain A with "  22 "
    // gives "A22" from either. The chain is not trimmed, so a blank chain stays part of the key.
    return UpperCase(std::string(chain) + std::string(TrimView(numberAndCode)));
}

// Holds the state of one run. Add every SSBOND line first, call Walk once, then take the lists.
// Besides the SSBOND keys and the output, only the chain start flag and the last C position carry
// over from one residue to the next; the run, rows, table and missing names are refilled for each
// residue.
class HydrogenAdder {
public:
    HydrogenAdder(const HydrogenAdderVariant& v, Prompts& prompts) : v_(v), prompts_(prompts) {}

    void AddSSBond(std::string_view line) {
        ssbonds_.insert(SSBondKey(PdbField(line, 16, 1), PdbField(line, 18, 5)));
        ssbonds_.insert(SSBondKey(PdbField(line, 30, 1), PdbField(line, 32, 5)));
    }

    // H10 to H12 over the kept records; the last one ("END") is not visited.
    void Walk(const std::vector<KeptRecord>& kept) {
        chainStart_ = true;
        // kept needs at least its closing END record; with an empty list size() - 1 would wrap
        // round.
        const size_t last = kept.size() - 1;
        size_t i = 0;
        while (i < last) {
            const std::string& t = kept[i].Text;
            if (StartsWith(t, "ATOM")) {
                // j moves to the last record of the residue, a closing TER included, and never
                // onto END.
                size_t j = i;
                while (!StartsWith(kept[j].Text, "TER") && j + 1 < last && Continues(kept[j].Text, kept[j + 1].Text)) ++j;
                ResidueRun(kept, i, j);
                i = j + 1;
                continue;
            }
            // HETATM records are gathered apart and written after all body lines. A TER met here
            // closes no ATOM run, such as one after HETATM records; it starts a new chain but is
            // not itself written.
            if (StartsWith(t, "HETATM")) hetatm_.push_back(Column12(t));
            else if (StartsWith(t, "TER")) chainStart_ = true;
            ++i;
        }
    }

    std::vector<std::string>& Body() { return body_; }
    // The copy of the residue each body line belongs to (-1 for TER records).
    const std::vector<int>& BodyCopies() const { return bodyCopy_; }
    std::vector<std::string>& Hetatm() { return hetatm_; }
    std::vector<std::string>& Worksheet() { return worksheet_; }

private:
    static bool IsAtomOrTer(std::string_view t) { return StartsWith(t, "ATOM") || StartsWith(t, "TER"); }

    // Whether the record after `line` belongs to its residue: an atom or TER record of the same
    // residue number, or a TER record without residue fields (the bare "TER" that tools which
    // strip trailing blanks write), which closes the residue before it.
    static bool Continues(std::string_view line, std::string_view next) {
        // Columns 23-27 include the insertion code, so 52 and 52A are two residues. Chain and
        // residue name are not compared.
        const std::string_view number = TrimView(PdbField(next, 23, 5));
        if (StartsWith(next, "TER") && number.empty()) return true;
        return IsAtomOrTer(next) && number == TrimView(PdbField(line, 23, 5));
    }

    // Handles records first to last, both included. The residue's own atoms go to the body first,
    // then its hydrogens, then its TER. Since first is an ATOM record, run_ is never empty and
    // front() is valid.
    void ResidueRun(const std::vector<KeptRecord>& kept, size_t first, size_t last) {
        const bool endsWithTer = StartsWith(kept[last].Text, "TER");
        const size_t atomEnd = endsWithTer ? last : last + 1;
        run_.clear();
        for (size_t k = first; k < atomEnd; ++k) run_.push_back(Column12(kept[k].Text));
        for (size_t k = 0; k < run_.size(); ++k) AddBody(run_[k], kept[first + k].Copy);

        // The coordinate pass.
        table_.Clear();
        // All positions are read before any hydrogen is placed, because a reference atom may stand
        // further down than the atom that triggers the row.
        for (size_t k = first; k < atomEnd; ++k) {
            const std::string_view name = v_.TableName(TrimView(PdbField(kept[k].Text, 12, 5)));
            // An atom without a table name is no reference, so its coordinates are not read and
            // cannot end the run.
            if (name.empty()) continue;
            try {
                table_.Set(name, {PdbCoordinate(kept[k].Text, 31), PdbCoordinate(kept[k].Text, 39),
                                  PdbCoordinate(kept[k].Text, 47)});
            } catch (const EConvertError&) {
                throw BadCoordinate{kept[k].InputLine, kept[k].Text};
            }
        }

        residue_ = std::string(Col12Field(run_.front(), 18, 3));
        rows_.clear();
        for (const HydrogenTemplateRow& row : *v_.Templates)
            if (TemplateResidueMatches(row.Residues, residue_)) rows_.push_back(&row);

        skipped_.clear();
        missing_.clear();
        for (size_t k = 0; k < run_.size(); ++k) {
            LineHydrogens(run_[k], k == 0, endsWithTer, kept[first + k].Copy);
            // With this flag on, only the first atom line of a chain sees the chain start. With it
            // off, the mark lasts until a ChainStartNoO2P row has added its hydrogen.
            if (v_.ChainStartClearedPerLine) chainStart_ = false;
        }
        if (!skipped_.empty()) {
            worksheet_.push_back("### Hydrogens not added to " + std::string(TrimView(Col12Field(run_.front(), 18, 10))) +
                                 " (missing " + missing_ + ") :" + skipped_);
        }
        if (endsWithTer) {
            // Columns 12-27 of the TER follow its name directly; the six-column record name and a
            // new serial come when the output is written. Copy -1 matches no existing hydrogen.
            AddBody("TER" + std::string(PdbField(kept[last].Text, 12, 16)), -1);
            chainStart_ = true;
        }
        // Stored only now, after this residue's hydrogens, so that References still saw the C of
        // an earlier residue. A residue without C leaves the older position in place.
        if (v_.CarriesPreviousC)
            if (const Vec3* c = table_.Find("C")) previousC_ = *c;
    }

    void AddBody(std::string line, int copy) {
        body_.push_back(std::move(line));
        bodyCopy_.push_back(copy);
    }

    void LineHydrogens(const std::string& line, bool firstLine, bool endsWithTer, int copy) {
        const std::string_view name = v_.TableName(TrimView(Col12Field(line, 12, 5)));
        for (const HydrogenTemplateRow* row : rows_) {
            // A kAnyFirstLine row fires once, at the residue's first atom line; other rows fire at
            // each line whose table name equals their trigger.
            if (row->Trigger == kAnyFirstLine ? !firstLine : (name.empty() || row->Trigger != name)) continue;
            if (!ConditionHolds(*row, line, endsWithTer) || !OptionOn(row->Option)) continue;
            Vec3 refs[4];
            // Positions are checked before the question, so the user is not asked about a hydrogen
            // that cannot be placed.
            if (!References(*row, refs)) {
                skipped_ += " " + std::string(TrimView(row->Name));
                continue;
            }
            const Vec3 h = Place(row->Routine, row->Q, refs[0], refs[1], refs[2], refs[3]);
            if (AsksFor(row->Option) && !prompts_.Question(ProtonationQuestion(line), "Yes", "No")) continue;
            std::string rec;
            // The record must fill columns 12-54, which is 43 characters: the name takes 12-17,
            // then 3 + 2 + 5 + 3 columns reach 30 and the coordinates take 31-54.
            rec.reserve(43);
            rec += row->Name;
            PadLeftTo(rec, residue_, 3);
            PadLeftTo(rec, Col12Field(line, 21, 2), 2);
            PadLeftTo(rec, Col12Field(line, 23, 5), 5);
            rec += "   ";
            rec += PdbCoordinateColumns(h.x, h.y, h.z);
            AddBody(std::move(rec), copy);
            // Cleared only once the hydrogen is really added; a missing reference has already
            // skipped the row, and the mark stays.
            if (row->Condition == HCondition::ChainStartNoO2P) chainStart_ = false;
        }
    }

    bool ConditionHolds(const HydrogenTemplateRow& row, std::string_view line, bool endsWithTer) const {
        switch (row.Condition) {
            case HCondition::None: return true;
            case HCondition::ChainStart: return chainStart_;
            case HCondition::NotChainStart: return !chainStart_;
            case HCondition::NotSSBond:
                return ssbonds_.count(SSBondKey(Col12Field(line, 22, 1), Col12Field(line, 23, 5))) == 0;
            case HCondition::NoO2Prime: return table_.Find("O2*") == nullptr;
            case HCondition::HasO2Prime: return table_.Find("O2*") != nullptr;
            case HCondition::EndsWithTer: return endsWithTer;
            case HCondition::ChainStartNoO2P: return chainStart_ && table_.Find("O2P") == nullptr;
        }
        return false;
    }

    // The positions of P, Q, R and S; false (and the missing names noted) when one is absent.
    bool References(const HydrogenTemplateRow& row, Vec3 (&refs)[4]) {
        const std::string_view names[4] = {row.P, row.Q, NeedsR(row.Routine) ? row.R : std::string_view(),
                                           row.Routine == HPlacement::Methine ? row.S : std::string_view()};
        bool all = true;
        for (int k = 0; k < 4; ++k) {
            if (names[k].empty()) {
                refs[k] = {};
                continue;
            }
            const Vec3* found = nullptr;
            std::string_view shown = names[k];
            if (names[k] == kPreviousC) {
                if (previousC_) found = &*previousC_;
                shown = "C of a previous residue";
            } else if (names[k] == kGlycosidicN) {
                // Known purines use N9 and known pyrimidines N1. Any other residue uses N9 when it
                // has one, else N1, so an unlisted base is judged by its atoms.
                const bool n9 = IsPurine(residue_) || (!IsPyrimidine(residue_) && table_.Find("N9"));
                shown = n9 ? "N9" : "N1";
                found = table_.Find(shown);
            } else {
                found = table_.Find(names[k]);
            }
            if (found) {
                refs[k] = *found;
            } else {
                // No early return: the loop goes on so that every missing atom of the row is
                // noted.
                all = false;
                NoteMissing(shown);
            }
        }
        return all;
    }

    void NoteMissing(std::string_view name) {
        const std::string n(name);
        // The separators on both sides compare whole names: with "CA" noted, a search for ", C,"
        // in ", CA," fails, so C is still added.
        if ((", " + missing_ + ",").find(", " + n + ",") != std::string::npos) return;
        missing_ += missing_.empty() ? n : ", " + n;
    }

    // The protonation options and their one-by-one questions.
    bool OptionOn(HOption option) const {
        const ProteinHydrogenOptions& o = v_.Options;
        switch (option) {
            case HOption::None: return true;
            case HOption::NTerminus: return o.ProtonateNTerminus;
            case HOption::CTerminus: return o.ProtonateCTerminus;
            case HOption::AspGlu: return o.ProtonateAspGlu;
            case HOption::His: return o.ProtonateHis;
            case HOption::Lys: return o.ProtonateLys;
            case HOption::Arg: return o.ProtonateArg;
        }
        return false;
    }
    bool AsksFor(HOption option) const {
        const ProteinHydrogenOptions& o = v_.Options;
        switch (option) {
            case HOption::AspGlu: return o.AskAspGlu;
            case HOption::His: return o.AskHis;
            case HOption::Lys: return o.AskLys;
            case HOption::Arg: return o.AskArg;
            default: return false;
        }
    }
    std::string ProtonationQuestion(std::string_view line) const {
        return "Would you like to protonate " + residue_ + " #" + std::string(TrimView(Col12Field(line, 23, 5))) + "?";
    }

    const HydrogenAdderVariant& v_;
    Prompts& prompts_;
    std::unordered_set<std::string> ssbonds_;
    std::vector<std::string> body_, hetatm_, worksheet_;
    // Parallel to body_; AddBody is the one place that grows both.
    std::vector<int> bodyCopy_;
    std::vector<std::string> run_;
    std::vector<const HydrogenTemplateRow*> rows_;
    CoordinateTable table_;
    std::string residue_, skipped_, missing_;
    std::optional<Vec3> previousC_;
    bool chainStart_ = true;
};

// H6: the 1-based number of the first line with a refused name, 0 when none.
int FirstVer3Line(const TStringList& input, const HydrogenAdderVariant& v, std::string& name) {
    for (int i = 0; i < input.Count(); ++i) {
        const std::string& line = input[i];
        const std::string_view n = TrimView(PdbField(line, 13, 4));
        // The record name is not tested, only the name columns. Where the flag is on, a line with
        // column 18 blank is skipped.
        if (v.Ver3NeedsResidueColumn && IsBlankColumn(line, 18)) continue;
        for (std::string_view refused : v.Ver3Names)
            if (n == refused) {
                name = std::string(n);
                return i + 1;
            }
    }
    return 0;
}

// H15: the CONECT records of the input with their serials looked up through the atoms' columns
// 12-54, the first input line and the first output line of each giving the match.
void RebuildConect(const TStringList& input, std::vector<std::string>& out) {
    std::unordered_map<std::string_view, size_t> inputBySerial;
    inputBySerial.reserve(static_cast<size_t>(input.Count()));
    // emplace keeps the first line seen for a serial. Views serve as keys, so input and out must
    // stay unchanged while the maps are read.
    for (int i = 0; i < input.Count(); ++i)
        if (input[i].size() >= 11) inputBySerial.emplace(std::string_view(input[i]).substr(6, 5), i);
    std::unordered_map<std::string_view, std::string_view> serialByAtom;
    serialByAtom.reserve(out.size());
    for (const std::string& l : out) serialByAtom.emplace(PdbField(l, 12, 43), PdbField(l, 7, 5));
    // Collected apart: appending to out inside the loop could move the strings that serialByAtom
    // points into.
    std::vector<std::string> bodies;
    for (const std::string& line : input) {
        if (!IsPdbRecord(line, "CONECT")) continue;
        std::string body;
        // Whole five-column fields only: a line of 16 characters has (16 - 6) / 5 = 2, and a
        // shorter rest is dropped.
        const size_t fields = (line.size() - 6) / 5;
        for (size_t t = 0; t < fields; ++t) {
            const auto in = inputBySerial.find(std::string_view(line).substr(6 + 5 * t, 5));
            if (in == inputBySerial.end()) continue;
            // The old serial leads to the input line, and that line's columns 12-54 to the new
            // serial. If atom 12 now carries 20, "   12" becomes "   20"; an atom whose text is
            // not in out drops from the record.
            const auto o = serialByAtom.find(PdbField(input[static_cast<int>(in->second)], 12, 43));
            if (o != serialByAtom.end()) body += o->second;
        }
        // Ten characters are two serials, the least that makes a bond.
        if (body.size() >= 10) bodies.push_back(std::move(body));
    }
    for (std::string& b : bodies) out.push_back("CONECT" + b);
}

}  // namespace

HydrogenAdderVariant ProteinHydrogenAdder(const ProteinHydrogenOptions& options) {
    HydrogenAdderVariant v;
    v.Templates = &ProteinHydrogenTemplates();
    v.TableName = &ProteinTableName;
    v.Ver3Names = {"H1", "HA2", "HB2", "HG21", "HD11", "HE21", "HH11", "HD21"};
    v.Options = options;
    return v;
}

// Nucleotide names such as "  A" or " DA" leave column 18 blank, so the refusal test cannot ask
// for a letter there, and existing hydrogens are recognised by that blank.
HydrogenAdderVariant NucleicAcidHydrogenAdder() {
    HydrogenAdderVariant v;
    v.Templates = &NucleotideHydrogenTemplates();
    v.TableName = &NucleotideTableName;
    v.Ver3Names = {"H5'", "H5''", "H2'", "H2''", "H71", "HO5'", "HO3'", "H41", "H21", "H61", "HO2'"};
    v.Ver3NeedsResidueColumn = false;
    v.ExistingHasResidueColumn = false;
    v.ChainStartClearedPerLine = false;
    v.CarriesPreviousC = false;
    v.MissingResidueNotice = true;
    return v;
}

PdbRewrite AddHydrogensByAtomRecord(const TStringList& input, const std::string& inputName,
                                    const HydrogenAdderVariant& variant, Prompts& prompts) {
    PdbRewrite r;
    // Save stays false until the output is complete, so a refused name, a bad coordinate or too
    // many atoms returns only Worksheet lines.
    r.Save = false;
    r.Suffix = "_H.pdb";
    r.Closing = {"Done."};

    // H5: alternate locations are only reported.
    for (const std::string& line : input)
        if (IsPdbRecord(line, "ATOM  ") && !IsBlankColumn(line, 17)) {
            prompts.Message(kAltLocMessage);
            break;
        }

    // H6.
    std::string refused;
    if (const int at = FirstVer3Line(input, variant, refused)) {
        prompts.Message(kNameFieldMessage);
        r.Worksheet = {"### Name field of ATOM record is not acceptable.###", "Line " + IntToStr(at) + " : " + refused};
        return r;
    }

    HydrogenAdder adder(variant, prompts);
    std::vector<std::string> ssbondLines;
    std::vector<KeptRecord> kept;
    std::vector<ExistingHydrogen> existing;
    ResidueCopies copies;
    kept.reserve(static_cast<size_t>(input.Count()) + 1);
    for (int i = 0; i < input.Count(); ++i) {
        const std::string& line = input[i];
        // H7.
        if (IsPdbRecord(line, "SSBOND")) {
            // The partners are gathered over the whole input before Walk starts, so an SSBOND line
            // counts wherever it stands.
            adder.AddSSBond(line);
            ssbondLines.emplace_back(PdbField(line, 1, 35));
        }
        // H8.
        const std::string cut(PdbField(line, 1, 54));
        if (IsPdbRecord(line, "HETATM") || IsPdbRecord(line, "CONECT") || IsPdbRecord(line, "TER   ")) {
            kept.push_back({cut, i + 1});
        } else if (IsPdbRecord(line, "ATOM  ")) {
            // Column 18 tells amino acids, whose three letters fill it, from nucleotides, which
            // leave it blank. A hydrogen of the kind this variant does not treat stays among the
            // kept records and passes through as an ordinary atom.
            const bool hydrogen =
                PdbField(line, 14, 1) == "H" && IsBlankColumn(line, 18) != variant.ExistingHasResidueColumn;
            if (hydrogen) existing.push_back({cut, copies.OfHydrogen(line)});
            else kept.push_back({cut, i + 1, copies.OfHeavyAtom(line)});
        }
    }
    kept.push_back({"END", 0});

    // H9.
    const bool useExisting = !existing.empty() && prompts.Question("How do you treat existing hydrogens?", "Use", "Discard");

    // H10 to H12.
    r.Worksheet.push_back("Add Hydrogen Atoms...");
    try {
        adder.Walk(kept);
    } catch (const BadCoordinate& bad) {
        r.Worksheet.push_back("### Coordinate is not a number in line " + IntToStr(bad.InputLine) + " : " +
                              TrimRight(bad.Text));
        return r;
    }
    for (std::string& l : adder.Worksheet()) r.Worksheet.push_back(std::move(l));
    std::vector<std::string>& body = adder.Body();
    std::vector<std::string>& hetatm = adder.Hetatm();

    // H13: the first body line with the same name field, residue and chain takes the existing
    // hydrogen's coordinates, within the hydrogen's own copy of its residue.
    if (useExisting) {
        // The key is columns 13-27, name to insertion code, plus the copy number, so the hydrogen
        // of a second MODEL does not land in the first.
        const auto keyOf = [](std::string_view nameAndResidue, int copy) {
            return std::string(nameAndResidue) + '#' + IntToStr(copy);
        };
        const std::vector<int>& copyOf = adder.BodyCopies();
        std::unordered_map<std::string, size_t> firstByKey;
        firstByKey.reserve(body.size());
        for (size_t k = 0; k < body.size(); ++k) firstByKey.emplace(keyOf(body[k].substr(1, 15), copyOf[k]), k);
        for (const ExistingHydrogen& h : existing) {
            const auto it = firstByKey.find(keyOf(PdbField(h.Text, 13, 15), h.Copy));
            // The whole line is replaced. An existing hydrogen that finds no line under its key is
            // not written.
            if (it != firstByKey.end()) body[it->second] = Column12(h.Text);
        }
    }

    // Five-column serials end at 99999.
    if (body.size() + hetatm.size() > static_cast<size_t>(kMaxPdbSerial)) {
        // The count includes TER lines, since they take a serial too.
        for (std::string& l : TooManyAtomsLines()) r.Worksheet.push_back(std::move(l));
        return r;
    }

    // H14.
    std::vector<std::string> out;
    out.reserve(body.size() + hetatm.size() + ssbondLines.size() + 32);
    out.push_back("REMARK  99");
    out.push_back(std::string("REMARK  99 Hydrogen atoms were added by ") + ProgramVersion);
    out.push_back("REMARK  99 Original PDB file : " + BlankControlCharacters(inputName));
    for (std::string& l : ssbondLines) out.push_back(std::move(l));
    size_t serial = 0;
    for (const std::string& l : body) {
        std::string rec;
        rec.reserve(54);
        const bool ter = StartsWith(l, "TER");
        rec += ter ? "TER   " : "ATOM  ";
        AppendSerial(rec, ++serial);
        // l starts with the bare "TER", cut off here because the six-column record name is already
        // written.
        rec.append(ter ? std::string_view(l).substr(3) : std::string_view(l));
        out.push_back(std::move(rec));
    }
    for (const std::string& l : hetatm) {
        std::string rec = "HETATM";
        AppendSerial(rec, ++serial);
        rec += l;
        out.push_back(std::move(rec));
    }
    // H15.
    RebuildConect(input, out);
    // RebuildConect has to come after the last atom, as it reads the new serials from out, and END
    // must follow the records it appends.
    out.push_back("END");

    r.Output.Lines() = std::move(out);
    r.Save = true;
    return r;
}

namespace {

void RunHydrogenAdder(const std::string& inputPath, const HydrogenAdderVariant& variant, Prompts& prompts, Log& log) {
    PdbToolFrame frame;
    frame.MissingResidueNotice = variant.MissingResidueNotice;
    frame.RecordTest = PdbRecordTest::Atom;
    frame.NoRecordLines = {"*** No ATOM Record ***"};
    const std::string name = ExtractFileName(inputPath);
    RunPdbFileTool(
        inputPath, frame,
        [&](const TStringList& input) { return AddHydrogensByAtomRecord(input, name, variant, prompts); }, prompts,
        log);
}

}  // namespace

void AddHydrogenByATOMRecord(const std::string& inputPath, const ProteinHydrogenOptions& options, Prompts& prompts,
                             Log& log) {
    // The temporary variant lives until the call returns, which covers the adder's reference to
    // it.
    RunHydrogenAdder(inputPath, ProteinHydrogenAdder(options), prompts, log);
}

void AddHydrogenByATOMRecord4Nuc(const std::string& inputPath, Prompts& prompts, Log& log) {
    RunHydrogenAdder(inputPath, NucleicAcidHydrogenAdder(), prompts, log);
}

}  // namespace vexel
