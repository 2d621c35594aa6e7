#include "jobs/GaussianJobFile.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>

#include "model/ConRecColumns.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "settings/ProgramPaths.h"

namespace vexel {

const char* const kOniomLinkWarning = "*** Warning ***\r\nLink atoms for ONIOM calculation are NOT specified.";

namespace {

size_t Atoms(const Molecule& mol) {
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(), mol.AtomX.size(),
                     mol.AtomY.size(), mol.AtomZ.size()});
}

bool Covers(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z, size_t n) {
    return x.size() >= n && y.size() >= n && z.size() >= n;
}

// The coordinates a line is written from, and with how many decimals.
struct CoordinateSource {
    const std::vector<double>* X;
    const std::vector<double>* Y;
    const std::vector<double>* Z;
    bool TenDecimals;
};

// The Gaussian coordinates count only while they hold one entry per atom of this model.
bool GaussianCoordinatesValid(const Molecule& mol, const SessionState& s) {
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    return s.HasGamessPreciseCoords && s.GaussPreciseX.size() == n && Covers(s.GaussPreciseX, s.GaussPreciseY,
                                                                             s.GaussPreciseZ, n);
}

CoordinateSource ChooseSource(const Molecule& mol, const SessionState& s, bool oniom, bool remote) {
    const size_t n = Atoms(mol);
    if (GaussianCoordinatesValid(mol, s)) return {&s.GaussPreciseX, &s.GaussPreciseY, &s.GaussPreciseZ, false};
    if (!remote) {
        if (!oniom && s.HasGamessPreciseCoords && Covers(s.GamessPreciseX, s.GamessPreciseY, s.GamessPreciseZ, n))
            return {&s.GamessPreciseX, &s.GamessPreciseY, &s.GamessPreciseZ, true};
        if (mol.HasInputCoords && Covers(mol.InputX, mol.InputY, mol.InputZ, n))
            return {&mol.InputX, &mol.InputY, &mol.InputZ, true};
    }
    return {&mol.AtomX, &mol.AtomY, &mol.AtomZ, false};
}

// Centre numbers of the file: the atoms that get a coordinate line, counted in model order.
class CentreNumbers {
public:
    explicit CentreNumbers(const Molecule& mol) {
        const size_t n = Atoms(mol);
        bySerial_.reserve(n);
        int32_t centre = 0;
        for (size_t i = 0; i < n; ++i) {
            if (mol.AtomSymbol[i] == "Du") continue;
            ++centre;
            if (i < mol.AtomSerial.size()) bySerial_.emplace(mol.AtomSerial[i], centre);
        }
    }
    // 0 for a serial without a coordinate line.
    int32_t Of(int32_t serial) const {
        const auto it = bySerial_.find(serial);
        return it == bySerial_.end() ? 0 : it->second;
    }

private:
    std::unordered_map<int32_t, int32_t> bySerial_;
};

void AppendRight(std::string& out, std::string_view text, size_t width) {
    if (text.size() < width) out.append(width - text.size(), ' ');
    out += text;
}

// printf's "%<width>.<precision>f" and "%<width>d" without its cost per call (a protein's file
// has a hundred thousand lines) and, like it under the "C" locale, always with a "." separator.
void AppendFixed(std::string& out, double value, size_t width, int precision) {
    char buf[400];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
    AppendRight(out, std::string_view(buf, static_cast<size_t>(r.ptr - buf)), width);
}

void AppendInt(std::string& out, int64_t value, size_t width) {
    char buf[24];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value);
    AppendRight(out, std::string_view(buf, static_cast<size_t>(r.ptr - buf)), width);
}

std::string AtomLabel(const std::string& symbol, size_t position, bool alwaysNumbered) {
    const std::string number = IntToStr(static_cast<int64_t>(position));
    std::string label;
    if (symbol.size() < 3) label.append(3 - symbol.size(), ' ');
    label += symbol;
    if (!alwaysNumbered && symbol.size() + number.size() > 4) return label + "     ";
    label += number;
    if (number.size() < 5) label.append(5 - number.size(), ' ');
    return label;
}

std::string CoordinateText(const CoordinateSource& c, size_t i) {
    std::string text;
    text.reserve(45);
    const int decimals = c.TenDecimals ? 10 : 6;
    for (const std::vector<double>* axis : {c.X, c.Y, c.Z}) AppendFixed(text, (*axis)[i], 15, decimals);
    return text;
}

// The link entry names the partner by its serial; the file names it by its centre.
std::string LinkColumn(const std::string& entry, const CentreNumbers& centres) {
    int32_t serial = 0;
    const int32_t centre = TryStrToInt(entry, serial) ? centres.Of(serial) : 0;
    return centre > 0 ? IntToStr(centre) : entry;
}

void CoordinateLines(const Molecule& mol, const SessionState& s, bool oniom, bool remote, const CentreNumbers& centres,
                     TStringList& out) {
    const size_t n = Atoms(mol);
    const CoordinateSource c = ChooseSource(mol, s, oniom, remote);
    const bool links = remote ? mol.ONIOMLinkTo.size() == static_cast<size_t>(mol.MaxAtmNum) : true;
    for (size_t i = 0; i < n; ++i) {
        const std::string& symbol = mol.AtomSymbol[i];
        if (symbol == "Du") continue;
        std::string line = AtomLabel(symbol, i + 1, false) + CoordinateText(c, i);
        if (oniom) {
            AppendRight(line, i < mol.ONIOMLayer.size() ? mol.ONIOMLayer[i] : std::string("L"), 3);
            if (links && i < mol.ONIOMLinkTo.size() && !mol.ONIOMLinkTo[i].empty())
            {
                line += "  H";
                AppendRight(line, LinkColumn(mol.ONIOMLinkTo[i], centres), 7);
            }
        }
        out.Add(std::move(line));
    }
}

void ConnectivityLines(const Molecule& mol, const CentreNumbers& centres, TStringList& out) {
    const size_t n = Atoms(mol);
    const std::vector<bool> withColumn = SerialsWithColumn(mol);
    for (size_t i = 0; i < n && i < mol.AtomSerial.size(); ++i) {
        const std::string& symbol = mol.AtomSymbol[i];
        const bool heavy = symbol == "C" || symbol == "N" || symbol == "O" || symbol == "S";
        if (!heavy && symbol != "H") continue;
        const int32_t own = centres.Of(mol.AtomSerial[i]);
        if (own == 0) continue;
        std::vector<int32_t> partners;
        for (const int32_t serial : PartnersOf(mol, withColumn, mol.AtomSerial[i]))
            if (const int32_t centre = centres.Of(serial); centre > 0) partners.push_back(centre);
        if (partners.empty() || (heavy && partners.size() > 4)) continue;
        if (!heavy) partners.erase(partners.begin() + 1, partners.end());  // a hydrogen names its first partner
        std::string line;
        AppendInt(line, own, 5);
        for (const int32_t p : partners) {
            line += ' ';
            AppendInt(line, p, 5);
            line += "  1.0";
        }
        out.Add(std::move(line));
    }
}

void AddAll(TStringList& out, const TStringList& lines) {
    for (const std::string& line : lines) out.Add(line);
}

}  // namespace

std::vector<int32_t> PartnersOf(const Molecule& mol, const std::vector<bool>& withColumn, int32_t serial) {
    if (serial < 0 || static_cast<size_t>(serial) >= withColumn.size() || !withColumn[static_cast<size_t>(serial)])
        return {};
    return OwnPartners(mol, serial);
}

GaussianRouteMarks ClassifyGaussianRoute(const TStringList& route) {
    GaussianRouteMarks m;
    for (const std::string& line : route) {
        if (ContainsText(line, "QST2")) m.QST2 = true;
        else if (ContainsText(line, "QST3")) m.QST3 = true;
        else if (ContainsText(line, "Geom=Check")) m.GeomCheck = true;  // also Geom=CheckPoint
        else if (ContainsText(line, "Geom=AllCheck")) m.AllCheck = true;
        else if (ContainsText(line, "NBORead")) m.NBORead = true;
        else if (ContainsText(line, "ONIOM")) ++m.OniomLines;
    }
    return m;
}

bool LinkAtomsSpecified(const Molecule& mol) {
    return mol.MaxAtmNum > 0 && mol.ONIOMLinkTo.size() == static_cast<size_t>(mol.MaxAtmNum);
}

std::string GaussianChargeLine(const GaussianJobState& g, bool oniom, const std::string& charge,
                               const std::string& multiplicity, const std::string& plainGap) {
    if (!oniom) return charge + plainGap + multiplicity;
    std::vector<std::string> pairs = {g.GaussCharge1 + "  " + g.GaussMult1};
    if (g.IsONIOM3Layer) pairs.insert(pairs.end(), 2, g.GaussCharge2 + "  " + g.GaussMult2);
    pairs.insert(pairs.end(), g.IsONIOM3Layer ? 3 : 2, g.GaussCharge3 + "  " + g.GaussMult3);
    std::string line;
    for (size_t k = 0; k < pairs.size(); ++k) line += (k ? "   " : "") + pairs[k];
    return line;
}

TStringList FirstTitleLines(const TStringList& title) {
    TStringList lines;
    for (int i = 0; i < title.Count() && i < 5; ++i) lines.Add(title[i]);
    return lines;
}

GaussianJobFile BuildGaussianJobFile(const Molecule& mol, const SessionState& s, const GaussianJobState& g,
                                     const GaussianJobFileOptions& o) {
    GaussianJobFile file;
    TStringList& out = file.Lines;
    // 5
    out.Add(std::string("!*** Gaussian INPUT generated by ") + ProgramVersion + " ***");
    AddAll(out, o.Link0);
    AddAll(out, o.Route);
    // 6: each ONIOM line decides the same way, the last one counts.
    const GaussianRouteMarks marks = ClassifyGaussianRoute(o.Route);
    bool oniom = false;
    for (int k = 0; k < marks.OniomLines; ++k) {
        oniom = o.Remote || LinkAtomsSpecified(mol);
        if (!oniom) file.Warnings.emplace_back(kOniomLinkWarning);
    }
    // 7
    out.Add("");
    // 8
    if (marks.QST2) {
        AddAll(out, g.ReactantGeometry);
        AddAll(out, g.ProductGeometry);
        if (g.ReactantGeometry.Empty() || g.ProductGeometry.Empty())
            file.Warnings.emplace_back("***** WARNING *****\r\nOpt=QST2 requires two structures (reactant and product)");
    } else if (marks.QST3) {
        AddAll(out, g.ReactantGeometry);
        AddAll(out, g.ProductGeometry);
        AddAll(out, g.InitialTSGeometry);
        if (g.ReactantGeometry.Empty() || g.ProductGeometry.Empty() || g.InitialTSGeometry.Empty())
            file.Warnings.emplace_back(
                "***** WARNING *****\r\nOpt=QST3 requires three structures\r\n"
                "(reactant, product and transition structure initial guess)");
    } else if (!marks.AllCheck) {
        AddAll(out, FirstTitleLines(o.Title));
        out.Add("");
        out.Add(GaussianChargeLine(g, oniom, o.Charge, o.Multiplicity, "    "));
        if (!marks.GeomCheck) CoordinateLines(mol, s, oniom, o.Remote, CentreNumbers(mol), out);
        out.Add("");
    }
    // 9
    if (o.Connectivity && !o.Remote) {
        ConnectivityLines(mol, CentreNumbers(mol), out);
        out.Add("");
    }
    // 10
    if (marks.NBORead) {
        out.Add("$NBO BNDIDX $END");
        out.Add("");
    }
    // 11
    if (!g.AdditionalKeywords.Empty()) {
        AddAll(out, g.AdditionalKeywords);
        out.Add("");
    }
    return file;
}

TStringList GaussianMoleculeBlock(const Molecule& mol, const SessionState& s, const TStringList& title,
                                  const std::string& charge, const std::string& multiplicity) {
    TStringList block = FirstTitleLines(title);
    block.Add("");
    block.Add(charge + "    " + multiplicity);
    const size_t n = Atoms(mol);
    const CoordinateSource c = GaussianCoordinatesValid(mol, s)
                                   ? CoordinateSource{&s.GaussPreciseX, &s.GaussPreciseY, &s.GaussPreciseZ, false}
                                   : CoordinateSource{&mol.AtomX, &mol.AtomY, &mol.AtomZ, false};
    for (size_t i = 0; i < n; ++i) block.Add(AtomLabel(mol.AtomSymbol[i], i + 1, true) + CoordinateText(c, i));
    block.Add("");
    return block;
}

}  // namespace vexel
