/*
 * Turns the text of a GAMESS FMO input into fragment definitions and, when the output gave no
 * geometry, into the molecular model. The line list is rewritten in place first; the helpers then
 * search it for their keyword or group and return tokens or integers. All token lists are
 * collected before the model changes. The atoms are built next and the fragments last, because
 * INDAT is checked against the model's atom count.
 */
#include "fmo/FmoInputParser.h"

#include <algorithm>

#include "model/Elements.h"
#include "model/Tokenizer.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

// Letter case ignored, without copying the line (every search runs over the whole input).
bool Has(const std::string& line, std::string_view text) { return ContainsNoCase(line, text); }

// Returns a line index, or -1. The text may stand anywhere in the line, so "$FMO" also matches
// "$FMOBND" and "$FMOXYZ".
int FirstWith(const TStringList& lines, std::string_view text, int from = 0) {
    for (int i = std::max(0, from); i < lines.Count(); ++i)
        if (Has(lines[i], text)) return i;
    return -1;
}

// The four characters from the first "$" removed ("$END" of a group's last line).
std::string DropEnd(const std::string& line) {
    const size_t p = line.find('$');
    if (p == std::string::npos) return line;
    return line.substr(0, p) + line.substr(std::min(line.size(), p + 4));
}

// Lines first to last, trimmed; the first loses 'head' leading characters, the last its "$END";
// an empty last line is dropped.
std::vector<std::string> GroupLines(const TStringList& lines, int first, int last, size_t head) {
    // Needs first <= last, because front() and back() are taken unchecked. A single line gets both
    // cuts in turn: "INDAT(1)=5 $END" with head 9 becomes "5 $END", then "5".
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(Trim(lines[i]));
    out.front() = Trim(out.front().substr(std::min(out.front().size(), head)));
    out.back() = Trim(DropEnd(out.back()));
    if (out.back().empty()) out.pop_back();
    return out;
}

// Steps 1 and 2.
bool Normalise(TStringList& lines) {
    std::vector<std::string>& v = lines.Lines();
    v.erase(std::remove_if(v.begin(), v.end(), [](const std::string& l) { return !l.empty() && l[0] == '!'; }),
            v.end());
    const int start = FirstWith(lines, "$FMO");
    if (start < 0) return false;
    const int end = FirstWith(lines, "$END", start);
    if (end < 0) return true;
    TStringList tokens;
    for (int i = start; i <= end; ++i) Tokenizer(lines[i], tokens);
    // The tokens are already copied out, and the lines before 'start' do not move, so it stays the
    // right place to insert. One token per line is what lets KeywordValue end a value at the next
    // line holding '='.
    v.erase(v.begin() + start, v.begin() + end + 1);
    v.insert(v.begin() + start, tokens.Lines().begin(), tokens.Lines().end());
    return true;
}

// Step 3: the tokens of one keyword's value.
TStringList KeywordValue(const TStringList& lines, const std::string& keyword) {
    TStringList tokens;
    const int start = FirstWith(lines, keyword);
    if (start <= 0) return tokens;
    int last = -1;
    for (int i = start; i < lines.Count() && last < 0; ++i) {
        // A "$END" alone on its line is left out; one that shares its line with data keeps that
        // line, and GroupLines cuts it off. If neither "$END" nor a later '=' is met, last stays
        // -1 and the value counts as absent.
        if (Has(lines[i], "$END")) {
            last = i > start && SameText(Trim(lines[i]), "$END") ? i - 1 : i;
        } else if (i > start && lines[i].find('=') != std::string::npos) {
            last = i - 1;
        }
    }
    if (last < 0) return tokens;
    // The extra 1 skips the '=' after the keyword.
    for (const std::string& l : GroupLines(lines, start, last, keyword.size() + 1)) Tokenizer(l, tokens);
    return tokens;
}

// Step 4: the first two integers of every line, BDA (negative) then BAA. Lines of the group
// differ in width (AFO charges, hybrid set names), so each line is read by itself.
std::vector<int32_t> FractionedBonds(const TStringList& lines) {
    std::vector<int32_t> pairs;
    const int start = FirstWith(lines, "$FMOBND");
    if (start <= 0) return pairs;
    const int end = FirstWith(lines, "$END", start);
    if (end <= 0 || end - start < 2) return pairs;
    for (const std::string& l : GroupLines(lines, start, end, 7)) {
        TStringList tokens;
        Tokenizer(l, tokens);
        int32_t v[2];
        int found = 0;
        // Tokens that are not integers are passed over. Testing found < 2 keeps v[found] in
        // bounds, and a line with fewer than two integers adds no pair.
        for (int t = 0; t < tokens.Count() && found < 2; ++t)
            if (TryStrToInt(tokens[t], v[found])) ++found;
        if (found == 2) {
            pairs.push_back(v[0]);
            pairs.push_back(v[1]);
        }
    }
    return pairs;
}

// Step 5.
TStringList AtomTokens(const TStringList& lines) {
    TStringList tokens;
    const int start = FirstWith(lines, "$FMOXYZ");
    if (start <= 0) return tokens;
    const int end = FirstWith(lines, "$END", start);
    if (end <= 0) return tokens;
    std::vector<std::string> group;
    for (int i = start; i <= end; ++i) group.push_back(Trim(lines[i]));
    group.front() = group.front().substr(std::min<size_t>(group.front().size(), 7));
    group.back() = Trim(DropEnd(group.back()));
    if (group.back().empty()) group.pop_back();
    for (const std::string& l : group) Tokenizer(l, tokens);
    return tokens;
}

// Steps 6 and 7.
void BuildModel(ModelContext& ctx, const TStringList& t) {
    // Takes five tokens per atom: one that is not used, an element name or nuclear charge, then X,
    // Y and Z. The caller has checked that the count is a multiple of five.
    Molecule& mol = ctx.mol;
    const int n = t.Count() / 5;
    std::vector<RoadAtom> atoms;
    atoms.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        RoadAtom a;
        double z = 0;
        // A numeric token such as "8.0" is rounded to 8 and turned into that element's name; other
        // text is the label itself.
        a.Label = TryStrToFloat(t[5 * k + 1], z) ? AtomicNumberToAtomName(static_cast<int>(Round(z))) : t[5 * k + 1];
        a.X = StrToFloat(t[5 * k + 2]);
        a.Y = StrToFloat(t[5 * k + 3]);
        a.Z = StrToFloat(t[5 * k + 4]);
        atoms.push_back(a);
    }
    // A coordinate that fails to convert has thrown by now, with mol still unchanged.
    mol.InputX.clear(), mol.InputY.clear(), mol.InputZ.clear();
    for (const RoadAtom& a : atoms) {
        mol.InputX.push_back(a.X);
        mol.InputY.push_back(a.Y);
        mol.InputZ.push_back(a.Z);
    }
    mol.PdbBuffer.Clear();
    AppendRoadStructure(atoms, ctx.settings, mol.PdbBuffer);
    mol.HasInputCoords = true;
    BuildRoadModel(ctx, "MaxAtmNum = 0 ");
}

std::vector<int32_t> Integers(const TStringList& tokens) {
    std::vector<int32_t> v;
    v.reserve(static_cast<size_t>(tokens.Count()));
    for (const std::string& s : tokens.Lines()) v.push_back(StrToInt(s));
    return v;
}

// The first atom number INDAT names that the model does not have, or 0. In the per-atom form
// the token count is the atom count, and no fragment number can exceed it either.
int32_t AtomBeyondModel(const std::vector<int32_t>& indat, bool ranges, int32_t atoms) {
    if (!ranges && static_cast<int32_t>(indat.size()) > atoms) return static_cast<int32_t>(indat.size());
    for (int32_t v : indat) {
        // Widened to 64 bits because the magnitude of the smallest int32_t does not fit in 32.
        const int64_t a = v < 0 ? -static_cast<int64_t>(v) : v;
        if (a > atoms) return static_cast<int32_t>(std::min<int64_t>(a, INT32_MAX));
    }
    return 0;
}

// Step 8.
void DefineFragments(ModelContext& ctx, FmoFragmentation& f, const std::vector<int32_t>& indat,
                     const TStringList& charges, const TStringList& names, const TStringList& layers,
                     const std::vector<int32_t>& bonds) {
    Molecule& mol = ctx.mol;
    // A leading 0 selects the range form; otherwise token t holds the fragment number of atom t +
    // 1. The caller has made sure that indat is not empty.
    const bool ranges = indat.front() == 0;
    const int32_t beyond = AtomBeyondModel(indat, ranges, mol.MaxAtmNum);
    if (beyond > 0) {
        ctx.log.Add("Warning : INDAT names atom " + IntToStr(beyond) + ", but the model has " +
                    IntToStr(mol.MaxAtmNum) + " atoms; the FMO fragments are not defined.");
        return;
    }
    int32_t numFrag = 0;
    // In the range form each 0 after the first closes a fragment: "0 1 -3 7 0 4 -6 0" gives two,
    // with atoms 1, 2, 3, 7 and 4, 5, 6.
    if (ranges)
        numFrag = static_cast<int32_t>(std::count(indat.begin() + 1, indat.end(), 0));
    else
        numFrag = std::max(0, *std::max_element(indat.begin(), indat.end()));
    const size_t nf = static_cast<size_t>(numFrag);
    // A list whose length differs from the fragment count is replaced whole by defaults: charge 0,
    // layer 1 and, below, names from Frag1 on. Both conversions run before any state is assigned,
    // so a bad number leaves the earlier fragments in place.
    const std::vector<int32_t> ch = charges.Count() == numFrag ? Integers(charges) : std::vector<int32_t>(nf, 0);
    const std::vector<int32_t> la = layers.Count() == numFrag ? Integers(layers) : std::vector<int32_t>(nf, 1);
    std::vector<std::vector<int32_t>> members(nf);
    if (ranges) {
        size_t j = 0;
        for (size_t t = 1; t < indat.size() && j < nf; ++t) {
            const int32_t v = indat[t];
            if (v > 0) {
                members[j].push_back(v);
            } else if (v < 0) {
                // Starts one past the token before it, which was added on its own: 4 then -6 adds
                // 5 and 6.
                for (int32_t a = std::max(1, indat[t - 1] + 1); a <= -v; ++a) members[j].push_back(a);
            } else {
                ++j;
            }
        }
    } else {
        // "1 1 2 2 1" gives atoms 1, 2, 5 and atoms 3, 4. An entry below 1 puts its atom in no
        // fragment.
        for (size_t t = 0; t < indat.size(); ++t)
            if (indat[t] >= 1) members[static_cast<size_t>(indat[t] - 1)].push_back(static_cast<int32_t>(t + 1));
    }
    FmoState& s = f.fmo;
    s.FMO_Charge = ch;
    s.FMO_FragLayer = la;
    s.FMO_FragName.clear();
    for (int32_t k = 0; k < numFrag; ++k)
        s.FMO_FragName.push_back(names.Count() == numFrag ? names[k] : "Frag" + IntToStr(k + 1));
    s.FMO_ActiveFrag.assign(nf, 0);
    // The pair -8 and 9 marks atom 8 "A" and atom 9 "B". Numbers outside the model are skipped,
    // and an atom named in several pairs keeps the last mark written.
    mol.FP_Mark.assign(static_cast<size_t>(std::max(0, mol.MaxAtmNum)), std::string());
    for (size_t b = 0; b + 1 < bonds.size(); b += 2) {
        const int64_t bda = -static_cast<int64_t>(bonds[b]), baa = bonds[b + 1];
        if (bda >= 1 && bda <= mol.MaxAtmNum) mol.FP_Mark[static_cast<size_t>(bda - 1)] = "A";
        if (baa >= 1 && baa <= mol.MaxAtmNum) mol.FP_Mark[static_cast<size_t>(baa - 1)] = "B";
    }
    mol.FMO_Frag = std::move(members);
    f.session.NumFrag = numFrag;
    ctx.log.Add("Parse FMO Input : Done");
}

}  // namespace

void ParseFMOInput(ModelContext& ctx, FmoFragmentation& frag, bool outputHasGeometry) {
    SessionState& s = ctx.session;
    TStringList& lines = s.FmoInputLines;
    s.TokenList.Clear();
    s.FmoXyzTokens.Clear();
    if (!Normalise(lines)) return;
    const TStringList indat = KeywordValue(lines, "INDAT(1)");
    const TStringList charges = KeywordValue(lines, "ICHARG(1)");
    const TStringList names = KeywordValue(lines, "FRGNAM(1)");
    const TStringList layers = KeywordValue(lines, "LAYER(1)");
    const std::vector<int32_t> bonds = FractionedBonds(lines);
    const TStringList atoms = AtomTokens(lines);
    // A token count that is not a multiple of five, such as 12, is not used at all. This must come
    // before DefineFragments, which compares INDAT with mol.MaxAtmNum.
    if (atoms.Count() > 0 && atoms.Count() % 5 == 0 && !outputHasGeometry) {
        s.FmoXyzTokens = atoms;
        BuildModel(ctx, atoms);
    }
    if (indat.Empty()) return;
    DefineFragments(ctx, frag, Integers(indat), charges, names, layers, bonds);
}

}  // namespace vexel
