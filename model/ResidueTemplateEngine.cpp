/*
 * Turns compact bond rows into a template and a template into the CONECT records of one residue.
 * TemplateBuilder parses the rows into slots and lines that refer to each other by slot index.
 * RunTemplate then assigns the residue's text lines to slots by atom name, works out the links to
 * both neighbours, and appends each template line whose condition holds. In between, serial 0
 * stands for an atom or link that is absent, and it is written as a number like the others.
 */
#include "model/ResidueTemplateEngine.h"

#include <charconv>
#include <cmath>

#include "model/RecordView.h"
#include "model/ResidueRecognition.h"
#include "platform/Text.h"

namespace vexel::residue_templates {

namespace {

// The cast to unsigned char keeps bytes above 127 from counting as blanks where char is signed.
// Tabs and line breaks are trimmed as well as spaces.
std::string_view TrimView(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// Empty parts are kept, so "a;" gives "a" and "", and AddRows has to skip the empty row after a
// closing semicolon. The parts are views into s and must not outlive it.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(separator, start);
        parts.push_back(TrimView(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// The name is compared with its blanks, so a text line cut short before column 16 gives a shorter
// name that matches no three-character form.
bool Matches(const NameForm& form, std::string_view name, char column13) {
    if (name != form.Name) return false;
    switch (form.Rule) {
        case NameForm::Column13::Any: return true;
        case NameForm::Column13::AnyButH: return column13 != 'H';
        case NameForm::Column13::OneOf: return form.Allowed.find(column13) != std::string::npos;
    }
    return false;
}

void AppendNumber(std::string& line, int value) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    // Sixteen characters hold any 32-bit int with its sign. Shorter numbers are right-aligned: 42
    // becomes three blanks and "42".
    const size_t length = ec == std::errc() ? static_cast<size_t>(end - digits) : 0;
    if (length < 5) line.append(5 - length, ' ');
    line.append(digits, length);
}

// Serial of a structure line, columns 7-11 (throws EConvertError when it is not a number).
int SerialOf(const std::string& line) { return FieldToInt(Columns(line, 7, 5)); }

// A link to a neighbouring residue is kept only when its two atoms lie within the distance
// bond rule: a chain with missing residues and no TER record must not be joined across the gap.
bool LinkWithinBondCriteria(const ModelContext& ctx, int lineA, int lineB) {
    const Molecule& mol = ctx.mol;
    // Atom i and line i of ExtractedPdb share one index here. The test also turns away -1, the
    // line of a slot that no atom filled, so a link without its own end atom is dropped.
    const auto inModel = [&](int i) {
        const size_t u = static_cast<size_t>(i);
        return i >= 0 && i < mol.MaxAtmNum && u < mol.AtomX.size() && u < mol.AtomY.size() && u < mol.AtomZ.size() &&
               u < mol.AtomSymbol.size();
    };
    if (!inModel(lineA) || !inModel(lineB)) return false;
    const size_t a = static_cast<size_t>(lineA), b = static_cast<size_t>(lineB);
    const double dx = mol.AtomX[a] - mol.AtomX[b], dy = mol.AtomY[a] - mol.AtomY[b], dz = mol.AtomZ[a] - mol.AtomZ[b];
    return WithinBondCriteria(mol.AtomSymbol[a], mol.AtomSymbol[b], std::sqrt(dx * dx + dy * dy + dz * dz),
                              ctx.settings);
}

}  // namespace

int Template::SlotOf(std::string_view label) const {
    for (size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i].Label == label) return static_cast<int>(i);
    return -1;
}

int TemplateBuilder::SlotFor(std::string_view label) {
    const int existing = t_.SlotOf(label);
    if (existing >= 0) return existing;
    // Slot order matters later: RunTemplate gives a text line to the first slot that accepts it,
    // and slots stand in the order of their first mention.
    t_.Slots.push_back(Slot{std::string(label), formsOf_(label)});
    return static_cast<int>(t_.Slots.size()) - 1;
}

void TemplateBuilder::AddRows(std::string_view rows, LineCondition when) {
    for (std::string_view row : Split(rows, ';')) {
        if (row.empty()) continue;
        const size_t colon = row.find(':');
        // Traced for "N, CA: prev, C": atoms are N and CA, partners are prev and C, so two lines
        // arise, N-prev-C and CA-prev-C. A row without a colon gives lines that hold only their
        // own atom.
        const std::vector<std::string_view> atoms = Split(row.substr(0, colon), ',');
        const std::vector<std::string_view> partners =
            colon == std::string_view::npos ? std::vector<std::string_view>{} : Split(row.substr(colon + 1), ',');
        for (std::string_view atom : atoms) {
            Line line{when, {Token{Token::Kind::Atom, SlotFor(atom)}}};
            for (std::string_view partner : partners) {
                if (partner == "prev")
                    line.Numbers.push_back(Token{Token::Kind::Previous, -1});
                else if (partner == "next")
                    line.Numbers.push_back(Token{Token::Kind::Following, -1});
                else
                    line.Numbers.push_back(Token{Token::Kind::Atom, SlotFor(partner)});
            }
            t_.Lines.push_back(std::move(line));
        }
    }
}

void RunTemplate(ModelContext& ctx, const Template& t, int prev, int first, int last) {
    const TStringList& text = ctx.mol.ExtractedPdb;
    const int count = text.Count();

    // 1. The previous residue's link atom.
    int previous = 0;
    if (prev >= 1 && prev < count) previous = SerialOf(text[prev]);

    // 2. The record after the residue: a TER record gives 0, and so does a line that is not an
    // atom line (the CONECT records after a chain that ends without TER).
    const int followingLine = last + 1;
    int following = 0;
    if (followingLine >= 0 && followingLine < count && followingLine < ctx.mol.MaxAtmNum &&
        !RecordIs(text[followingLine], "TER   "))
        following = SerialOf(text[followingLine]);

    // 3. The atom table: the later of two lines of one name wins.
    std::vector<int> serial(t.Slots.size(), 0), lineOf(t.Slots.size(), -1);
    // Both ends are clamped to the text, so a last line beyond it shortens the loop instead of
    // reading outside.
    const int from = first < 0 ? 0 : first;
    const int to = last < count ? last : count - 1;
    for (int i = from; i <= to; ++i) {
        const std::string& line = text[i];
        // The serial is read even for a line that fits no slot, so a bad number anywhere in the
        // residue throws before the first record is appended.
        const int s = SerialOf(line);
        const std::string_view name = line.size() > 13 ? std::string_view(line).substr(13, 3) : std::string_view();
        const char column13 = line.size() > 12 ? line[12] : ' ';
        for (size_t k = 0; k < t.Slots.size(); ++k) {
            bool hit = false;
            for (const NameForm& form : t.Slots[k].Forms)
                if (Matches(form, name, column13)) hit = true;
            if (hit) {
                serial[k] = s;
                lineOf[k] = i;
                // One text line fills at most one slot; slots further down are not tried for it.
                break;
            }
        }
    }
    const auto present = [&](int slot) { return slot >= 0 && serial[static_cast<size_t>(slot)] != 0; };
    const auto lineOfSlot = [&](int slot) { return slot >= 0 ? lineOf[static_cast<size_t>(slot)] : -1; };

    // The distance test changes only the number that is written. The conditions below go on using
    // previous and following, so a previous serial of 120 across a gap still selects the
    // PreviousNonZero lines, but their link number is 0.
    const int previousLink = previous != 0 && LinkWithinBondCriteria(ctx, prev, lineOfSlot(t.Head)) ? previous : 0;
    const int followingLink =
        following != 0 && LinkWithinBondCriteria(ctx, lineOfSlot(t.Tail), followingLine) ? following : 0;

    const bool oxt = t.Oxt >= 0 && serial[static_cast<size_t>(t.Oxt)] > 0;
    // Just one of the three Cys conditions holds for a residue. With previous 0 it is terminal;
    // with previous 50, 1H and 2H but no 3H it is CysTwoH; with previous 50 and none of the three
    // hydrogens it is CysLinked.
    const bool cysTerminal = previous == 0 || (present(t.H1) && present(t.H2) && present(t.H3));
    const bool cysTwoH = !cysTerminal && present(t.H1) && present(t.H2) && !present(t.H3);
    const auto written = [&](LineCondition when) {
        switch (when) {
            case LineCondition::Always: return true;
            case LineCondition::PreviousZero: return previous == 0;
            case LineCondition::PreviousNonZero: return previous != 0;
            case LineCondition::OxtPresent: return oxt;
            case LineCondition::OxtAbsentFollowingNonZero: return !oxt && following != 0;
            case LineCondition::OxtAbsentFollowingZero: return !oxt && following == 0;
            case LineCondition::CysTerminal: return cysTerminal;
            case LineCondition::CysTwoH: return cysTwoH;
            case LineCondition::CysLinked: return !cysTerminal && !cysTwoH;
        }
        return false;
    };

    // 4. The lines, then 5. the count.
    TStringList& out = ctx.mol.ResidueConect;
    // Template order is output order. Serials 12 and 11 followed by an absent atom give "CONECT
    // 12   11    0", so later numbers keep their columns.
    for (const Line& line : t.Lines) {
        if (!written(line.When)) continue;
        std::string s = "CONECT";
        s.reserve(6 + 5 * line.Numbers.size());
        for (const Token& token : line.Numbers) {
            switch (token.What) {
                case Token::Kind::Atom: AppendNumber(s, serial[static_cast<size_t>(token.SlotIndex)]); break;
                case Token::Kind::Previous: AppendNumber(s, previousLink); break;
                case Token::Kind::Following: AppendNumber(s, followingLink); break;
            }
        }
        out.Add(std::move(s));
    }
    // The count goes to the template's own type, not to the name in the text, and comes last,
    // after all lines have been appended.
    ++ctx.mol.ResidueTypeCount[static_cast<size_t>(t.Type)];
}

}  // namespace vexel::residue_templates
