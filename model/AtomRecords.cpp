/*
 * Fills the model's per-atom arrays from the fixed columns of ExtractedPdb and decides which
 * element each atom is. ParseAtomRecords sends each ATOM or HETATM line through
 * ElementOfAtomRecord, which settles the nucleotide hydroxyl hydrogens and leaves the rest to
 * ElementOfAtomName. The resulting entry selects radii and colour in the settings table. The
 * arrays must have been sized beforehand, and centring and zoom follow once the coordinates are
 * stored.
 */
#include "model/AtomRecords.h"

#include "model/Elements.h"
#include "model/RecordView.h"
#include "model/ViewFit.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// "X" followed by one digit 1 to 9.
bool LetterAndDigit(std::string_view s, char letter) {
    return s.size() == 2 && s[0] == letter && s[1] >= '1' && s[1] <= '9';
}

bool DigitAndLetter(std::string_view s, char letter) {
    return s.size() == 2 && s[1] == letter && s[0] >= '1' && s[0] <= '3';
}

// "H1" to "H9", "1H" to "3H", "HH" and "HD" are hydrogen in any text. Outside sequential residues
// "HE" and "HG" fall through to the element table, as helium and mercury.
bool IsHydrogenSpelling(std::string_view s, bool sequentialResidues) {
    if (s == "H" || DigitAndLetter(s, 'H') || LetterAndDigit(s, 'H') || s == "HH" || s == "HD") return true;
    return sequentialResidues && (s == "HE" || s == "HG" || s == "HO" || s == "HM");
}

// The four-character names fill columns 13-16.
bool IsNucleotideHydroxylHydrogen(std::string_view name, std::string_view residue) {
    // The length is tested first, which keeps the indexing in range: "HO5'" passes, "HO1'" does
    // not.
    if (name.size() != 4 || name.substr(0, 2) != "HO" || (name[3] != '\'' && name[3] != '*')) return false;
    if (name[2] != '2' && name[2] != '3' && name[2] != '5') return false;
    for (const char* nucleotide : {"DA", "DC", "DG", "DT", "A", "C", "G", "U"})
        if (residue == nucleotide) return true;
    return false;
}

}  // namespace

// The order of the tests matters, as the first match wins. An alpha carbon written " CA " arrives
// here as "C" and is carbon, while "CA" starting in column 13 reaches the table lookup at the end.
AtomElement ElementOfAtomName(std::string_view s, bool sequentialResidues) {
    const std::string asRead(s);
    auto plain = [](int entry, const char* symbol) { return AtomElement{entry, symbol}; };
    if (s == "C" || LetterAndDigit(s, 'C')) return plain(6, "C");
    if (IsHydrogenSpelling(s, sequentialResidues)) return plain(1, "H");
    if (s == "N" || LetterAndDigit(s, 'N')) return plain(7, "N");
    if (s == "O" || LetterAndDigit(s, 'O') || s == "OE") return plain(8, "O");
    if (s == "Si" || s == "SI") return {14, asRead};
    if (s == "P" || LetterAndDigit(s, 'P')) return plain(15, "P");
    if (s == "S" || LetterAndDigit(s, 'S')) return plain(16, "S");
    if (s == "F" || LetterAndDigit(s, 'F')) return plain(9, "F");
    if (s == "Cl" || s == "CL") return {17, asRead};
    if (s == "Br" || s == "BR") return {35, asRead};
    if (s == "I" || LetterAndDigit(s, 'I')) return plain(53, "I");
    if (s == "Du") return {kElementDu, asRead};
    // Every other element, mixed case or capitals; the one-letter symbols left are B, K, V, Y, W.
    const int an = AtomNameToAtomicNumber(s);
    // The upper limit also keeps an atomic number of 87 from landing on the entry of "Du".
    if (an >= 1 && an <= 86) return {an, asRead};
    return {kElementX, asRead};
}

AtomElement ElementOfAtomRecord(std::string_view line, bool sequentialResidues) {
    const std::string_view spelling = Trimmed(Columns(line, 13, 2));
    if (spelling == "HO" && IsNucleotideHydroxylHydrogen(Columns(line, 13, 4), Trimmed(Columns(line, 18, 3))))
        return {1, "H"};
    return ElementOfAtomName(spelling, sequentialResidues);
}

void ParseAtomRecords(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const bool quiet = ctx.session.QuietBuild || mol.PathViewerActive;
    if (!quiet) ctx.log.Add("parsing new atom coordinates...");
    if (ctx.menu.Verbose1.Checked)
        ctx.log.Add("ATOM : " + IntToStr(mol.NumATOM) + "  HETATM : " + IntToStr(mol.NumHETATM) +
                    "  TER : " + IntToStr(mol.NumTER));

    const AtomPropertyTable& props = ctx.settings.AtomProp;
    const double stick = ctx.settings.StickRadius;
    // The length of AtomSerial bounds the loop, so the other arrays must be at least as long. The
    // index i advances only for stored lines; other records use no place.
    const int atoms = static_cast<int>(mol.AtomSerial.size());
    int i = 0;
    for (const std::string& line : mol.ExtractedPdb) {
        if (i >= atoms) break;  // the arrays were sized for MaxAtmNum atom lines
        const RecordName6 record(line);
        if (record == "HETATM" || record == "ATOM  ") {
            mol.AtomSerial[i] = FieldToInt(Trimmed(Columns(line, 7, 5)));
            const AtomElement el = ElementOfAtomRecord(line, mol.SequentialResidues);
            const ElementProperties& p = props[el.Entry];
            mol.AtomSymbol[i] = el.Symbol;
            mol.AtomBallRadius[i] = p.Ball;
            mol.AtomCPKRadius[i] = p.CPK;
            mol.AtomStickRadius[i] = stick;
            // This is a pointer into the settings table, not a copy, so the table must stay in
            // place as long as the model uses it.
            mol.AtomColor[i] = &p.Color;
            // Ball-and-stick wins when both modes are set; with neither, the stick radius is
            // drawn.
            mol.AtomRadius[i] = mol.BallAndStickMode ? p.Ball : mol.CPKMode ? p.CPK : stick;
            mol.AtomX[i] = FieldToFloat(Trimmed(Columns(line, 31, 8)));
            mol.AtomY[i] = FieldToFloat(Trimmed(Columns(line, 39, 8)));
            mol.AtomZ[i] = FieldToFloat(Trimmed(Columns(line, 47, 8)));
            ++i;
        } else if (record == "TER   ") {
            // The dummy takes an array place like an atom: a TER line after four atoms fills index
            // 4, and the next atom gets index 5.
            const ElementProperties& du = props[kElementDu];
            mol.AtomSerial[i] = FieldToInt(Columns(line, 7, 5));
            mol.AtomSymbol[i] = "Du";
            mol.AtomRadius[i] = mol.AtomBallRadius[i] = du.Ball;
            mol.AtomCPKRadius[i] = du.CPK;
            mol.AtomStickRadius[i] = stick;
            mol.AtomColor[i] = &du.Color;
            mol.AtomX[i] = mol.AtomY[i] = mol.AtomZ[i] = 0;
            ++i;
        }
    }

    // Centring comes before the zoom, so that the zoom is fitted to the moved coordinates.
    if (ctx.menu.AutoCentering.Checked) {
        MoveToCenter(ctx);
        ctx.log.Add("### Automatically moved to center ###");
    }
    if (ctx.settings.AutoZoom && !ctx.session.EditModeOn) AutoZoomToModel(ctx);
    if (ctx.menu.Verbose1.Checked) ctx.log.Add("Phase 1: Done");
}

}  // namespace vexel
