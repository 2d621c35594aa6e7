// The pair-table stage of the FMO output reader: the two-body table with or without the
// energy decomposition, its FMO3-corrected twin, the fragment names and DeltaQ.
#include <algorithm>
#include <cctype>
#include <thread>
#include <vector>

#include "fmo/FmoOutputFields.h"
#include "fmo/FmoOutputStages.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace vexel {

using namespace fmofield;

namespace {

// Rows write the pair's cell below the diagonal only, oriented from the higher fragment to the
// lower one; the cells above are filled once the table is read (Mirror). A pair printed twice
// keeps its last row in both cells, as if both were written row by row, and a table of millions
// of rows is not written column-wise.
struct Cell {
    int hi, lo;
    bool flipped;  // the row's I is not the higher fragment (for I = J: the second write wins)
};

Cell CellOf(int i, int j) { return i > j ? Cell{i, j, false} : Cell{j, i, true}; }

void Set(PairMatrix& m, const Cell& c, double v) { m[c.hi][c.lo] = v; }
void SetAnti(PairMatrix& m, const Cell& c, double v) { m[c.hi][c.lo] = c.flipped ? -v : v; }

// The cells above the diagonal from those below: equal, or negated for an antisymmetric term.
template <class T>
void Mirror(PairMatrixOf<T>& m, bool anti) {
    const int n = m.Rows();
    if (n == 0) return;
    // The block is taken for writing once, then walked by its own rows.
    T* const cells = m[0];
    const auto at = [cells, n](int i, int j) -> T& { return cells[static_cast<size_t>(i) * static_cast<size_t>(n) + j]; };
    constexpr int kBlock = 64;
    for (int bi = 0; bi < n; bi += kBlock)
        for (int bj = 0; bj <= bi; bj += kBlock)
            for (int i = bi; i < std::min(n, bi + kBlock); ++i)
                for (int j = bj; j < std::min(i, bj + kBlock); ++j) at(j, i) = anti ? static_cast<T>(-at(i, j)) : at(i, j);
}

int MatrixCount(const FmoResultSet& r, const PairTableKind& k) {
    return 10 + (k.Dispersion ? 1 : 0) + (r.PIEDA_HasEbs ? 1 : 0) + (r.PIEDA_HasErc ? 1 : 0) +
           (r.PIEDA_HasFMO3 ? 11 : 0);
}

void Allocate(FmoResultSet& r, const PairTableKind& k, int n, int rows) {
    for (PairMatrix* m : {&r.PIEDA_R, &r.PIEDA_Q, &r.PIEDA_Tot, &r.PIEDA_Ees, &r.PIEDA_Eex, &r.PIEDA_Ectmix,
                          &r.PIEDA_EEE, &r.PIEDA_dDV, &r.PIEDA_Gsol})
        m->Reset(n);
    r.PIEDA_Z.Reset(n);
    auto optional = [n](PairMatrix& m, bool present) { present ? m.Reset(n) : m.Clear(); };
    optional(r.PIEDA_Edisp, k.Dispersion);
    optional(r.PIEDA_Ebs, r.PIEDA_HasEbs);
    optional(r.PIEDA_Erc, r.PIEDA_HasErc);
    for (PairMatrix* m : {&r.PIEDA_Q_3, &r.PIEDA_Tot_3, &r.PIEDA_Ees_3, &r.PIEDA_Eex_3, &r.PIEDA_Ectmix_3,
                          &r.PIEDA_Edisp_3, &r.PIEDA_EEE_3, &r.PIEDA_dDV_3, &r.PIEDA_Ebs_3, &r.PIEDA_Erc_3,
                          &r.PIEDA_Gsol_3})
        optional(*m, r.PIEDA_HasFMO3);
    const size_t un = static_cast<size_t>(n);
    r.PIEDA_FragName.assign(un, std::string());
    r.DeltaQ.assign(un, 0.0);
    for (std::vector<double>* a : {&r.Mono_Surf_Cav, &r.Mono_Disp_Rep, &r.Mono_Surf_Es, &r.Mono_Cover, &r.Mono_Q_Cav,
                                   &r.Mono_Eps_Eff, &r.Mono_Ges, &r.Mono_Gcav, &r.Mono_Gdisp, &r.Mono_Grep,
                                   &r.Mono_Gsol})
        a->assign(un, 0.0);
    r.PIEDA_RowLabel.clear();
    r.PIEDA_RowLabel.reserve(static_cast<size_t>(rows));
}

void StoreRow(FmoResultSet& r, const PairTableKind& k, const PairRowValues& v) {
    const Cell c = CellOf(v.I - 1, v.J - 1);
    r.PIEDA_Z[c.hi][c.lo] = v.Z;
    Set(r.PIEDA_R, c, v.R);
    SetAnti(r.PIEDA_Q, c, v.Q);
    Set(r.PIEDA_EEE, c, v.EEE);
    Set(r.PIEDA_dDV, c, v.dDV);
    Set(r.PIEDA_Tot, c, v.Tot);
    Set(r.PIEDA_Gsol, c, v.Gsol);
    if (!k.Pieda()) return;
    Set(r.PIEDA_Ees, c, v.Ees);
    Set(r.PIEDA_Eex, c, v.Eex);
    Set(r.PIEDA_Ectmix, c, v.Ectmix);
    if (k.Dispersion) Set(r.PIEDA_Edisp, c, v.Edisp);
    if (r.PIEDA_HasEbs) Set(r.PIEDA_Ebs, c, v.Ebs);
    if (r.PIEDA_HasErc) Set(r.PIEDA_Erc, c, v.Erc);
}

void StoreFmo3(FmoResultSet& r, const PairTableKind& k, const Cell& c, const PairRowValues& v) {
    SetAnti(r.PIEDA_Q_3, c, v.Q);
    Set(r.PIEDA_EEE_3, c, v.EEE);
    Set(r.PIEDA_dDV_3, c, v.dDV);
    Set(r.PIEDA_Tot_3, c, v.Tot);
    Set(r.PIEDA_Ees_3, c, v.Ees);
    Set(r.PIEDA_Eex_3, c, v.Eex);
    Set(r.PIEDA_Ectmix_3, c, v.Ectmix);
    Set(r.PIEDA_Gsol_3, c, v.Gsol);
    if (k.Dispersion) Set(r.PIEDA_Edisp_3, c, v.Edisp);
    if (r.PIEDA_HasEbs) Set(r.PIEDA_Ebs_3, c, v.Ebs);
    if (r.PIEDA_HasErc) Set(r.PIEDA_Erc_3, c, v.Erc);
}

// The rows [first, end) converted into values[row - first]; converted says which rows took no
// conversion error (those are read again in order by the caller).
void ConvertRows(const TextLines& lines, int first, int end, const PairTableKind& kind,
                 std::vector<PairRowValues>& values, std::vector<uint8_t>& converted) {
    const size_t n = static_cast<size_t>(end - first);
    const size_t parts = n < 8192 ? 1 : std::min<size_t>(4, std::max(1u, std::thread::hardware_concurrency()));
    auto work = [&](size_t part) {
        for (size_t i = n * part / parts; i < n * (part + 1) / parts; ++i) {
            values[i] = PairRowValues{};
            try {
                ReadPairRow(lines[first + static_cast<int>(i)], kind, values[i]);
                converted[i] = 1;
            } catch (...) {
                converted[i] = 0;
            }
        }
    };
    std::vector<std::thread> threads;
    for (size_t part = 1; part < parts; ++part) threads.emplace_back(work, part);
    work(0);
    for (std::thread& t : threads) t.join();
}

void MirrorAll(FmoResultSet& r) {
    Mirror(r.PIEDA_Z, false);
    for (PairMatrix* m : {&r.PIEDA_R, &r.PIEDA_EEE, &r.PIEDA_dDV, &r.PIEDA_Tot, &r.PIEDA_Ees, &r.PIEDA_Eex,
                          &r.PIEDA_Ectmix, &r.PIEDA_Edisp, &r.PIEDA_Ebs, &r.PIEDA_Erc, &r.PIEDA_Gsol, &r.PIEDA_Tot_3,
                          &r.PIEDA_Ees_3, &r.PIEDA_Eex_3, &r.PIEDA_Ectmix_3, &r.PIEDA_Edisp_3, &r.PIEDA_EEE_3,
                          &r.PIEDA_dDV_3, &r.PIEDA_Ebs_3, &r.PIEDA_Erc_3, &r.PIEDA_Gsol_3})
        Mirror(*m, false);
    Mirror(r.PIEDA_Q, true);
    Mirror(r.PIEDA_Q_3, true);
}

// NFRAG of the $FMO group of the input beside the output (same name, ".inp"); 0 when there is
// no such input or it gives none.
int32_t InputFragmentCount(const std::string& output) {
    TStringList input;
    if (!input.TryLoadFromFile(ChangeFileExt(output, ".inp"))) return 0;
    for (const std::string& l : input) {
        const std::string upper = UpperCase(l);
        const size_t p = upper.find("NFRAG=");
        if (p == std::string::npos || (p > 0 && upper[p - 1] != ' ' && upper[p - 1] != '$')) continue;
        size_t e = p + 6;
        while (e < l.size() && l[e] >= '0' && l[e] <= '9') ++e;
        int32_t n = 0;
        if (TryStrToInt(std::string_view(l).substr(p + 6, e - p - 6), n)) return n;
    }
    return 0;
}

// The count of the output's own "Number of fragments:     22" line above `before`; 0 when it
// prints none.
int32_t PrintedFragmentCount(const FmoLines& f, int before) {
    constexpr std::string_view kTitle = " Number of fragments:";
    for (int i = 0; i < before && i < f.Count(); ++i) {
        const std::string_view l = f.lines[i];
        if (l.substr(0, kTitle.size()) != kTitle) continue;
        int32_t n = 0;
        return TryStrToInt(TrimView(l.substr(kTitle.size())), n) ? n : 0;
    }
    return 0;
}

}  // namespace

// A table of pairs (I, J) stands row after row, the pairs of row I in the order J = 1 to I - 1,
// and ends with an empty line. A table that runs to the end of the output was cut while a run
// still wrote it (or by a copy), and one that stops early at an empty line lost a row: either
// ends on a short last row (a line cut short counts as a row begun), or, after a whole row,
// with fewer fragments than the input beside the output defines (without one, than the output
// itself names). Only the last rows are looked at: no pass over the table.
std::string PairTableShortfall(const FmoLines& f, int first, int end, const std::string& outputPath,
                               const std::string& output) {
    const int rows = end - first;
    if (rows <= 0) return std::string();
    const bool atFileEnd = end >= f.Count();
    int32_t row = 0, pairs = 0;
    const std::string_view last = f.lines[end - 1];
    if (atFileEnd && rows >= 2 && last.size() < f.lines[end - 2].size()) {
        // The last line stops short: the row it belongs to follows from the whole row before it.
        int32_t i = 0, j = 0;
        if (!TryStrToInt(TrimView(Cols(f.lines[end - 2], 1, 5)), i) || !TryStrToInt(TrimView(Cols(f.lines[end - 2], 6, 10)), j))
            return std::string();
        row = j < i - 1 ? i : i + 1;
        pairs = j < i - 1 ? j : 0;
    } else if (!TryStrToInt(TrimView(Cols(last, 1, 5)), row) || !TryStrToInt(TrimView(Cols(last, 6, 10)), pairs)) {
        return std::string();
    }
    // "Output 2 ends inside row 18 of the pair table ..." where the file runs out, "The pair
    // table of line 22062 of Output 2 stops at the empty line 22087 inside row 8 ..." where the
    // table ends before it.
    std::string subject = output;
    subject[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
    const std::string stop = atFileEnd ? subject + " ends inside"
                                       : "The pair table of line " + IntToStr(first - 1) + " of " + output +
                                             " stops at the empty line " + IntToStr(end + 1);
    const std::string table = atFileEnd ? " the pair table of line " + IntToStr(first - 1) : std::string();
    if (pairs < row - 1)
        return stop + (atFileEnd ? " row " : " inside row ") + IntToStr(row) + (atFileEnd ? " of" + table : "") +
               " after " + IntToStr(pairs) + " of its " + IntToStr(row - 1) + " pairs";
    const int32_t defined = InputFragmentCount(outputPath);
    if (defined > row)
        return stop + table + " after " + IntToStr(row) + " of the " + IntToStr(defined) +
               " fragments of its input (NFRAG)";
    const int32_t printed = defined > 0 ? 0 : PrintedFragmentCount(f, first);
    if (printed > row)
        return stop + table + " after " + IntToStr(row) + " of the " + IntToStr(printed) +
               " fragments it names (\"Number of fragments\")";
    return std::string();
}

namespace {

bool IsPiedaHeading(std::string_view h) {
    return ContainsNoCase(h, "Eex    Ect+mix") || ContainsNoCase(h, "Ees      Eex") || ContainsNoCase(h, "Ees       E0");
}

// The first row of the pair table: two lines below the heading of the decomposed or the
// two-body table, else below the last heading of the plain one; -1 when there is no row.
int PairTableFirstRow(const FmoLines& f) {
    int first = -1;
    const int header = f.First(kPairHeader);
    if (header >= 0 && (IsPiedaHeading(f.lines[header]) || ContainsNoCase(f.lines[header], "dDIJ*VIJ")))
        first = header + 2;
    if (first < 0) {
        const int fallback = f.Last(kPairFallback);
        if (fallback >= 0) first = fallback + 2;
    }
    return first >= f.Count() || (first >= 0 && f.lines[first].empty()) ? -1 : first;
}

}  // namespace

std::string PairTableOfOutputShortfall(FmoReaderContext& c, const FmoLines& f) {
    const int first = PairTableFirstRow(f);
    if (first < 0) return std::string();
    const int end = f.EndOfRows(first);
    // A last row that claims more fragments than the rows or the memory can hold is refused by
    // the read of the rows, with its own words, before any measure of the table.
    Log unheard;
    const int n = IntegerAt(f.lines[end - 1], 1, 5);
    if (!PairTableFitsItsRows(n, end - first, unheard) || !PairMatricesFit(n, 1, unheard)) return std::string();
    std::string shortfall = PairTableShortfall(f, first, end, c.model().mol.CurrentFileName, "the output");
    if (shortfall.empty()) shortfall = DeltaQShortfall(f, n, "the output");
    if (shortfall.empty()) return shortfall;
    return "Warning : " + shortfall + "; the table is not read.";
}

namespace {

// The last line with both "IFG" and "DeltaQ", -1 when the output has none; found through the
// marks, so an output of millions of pair rows without the table is not walked line by line.
int DeltaQHeader(const FmoLines& f) {
    for (int i = f.Last(kDeltaQ); i >= 0; i = i > 0 ? f.bits.Last(kDeltaQ, i - 1) : -1)
        if (f.Has(i, kIfg)) return i;
    return -1;
}

}  // namespace

std::string DeltaQShortfall(const FmoLines& f, int n, const std::string& output) {
    const int header = DeltaQHeader(f);
    if (header < 0 || n <= 0) return std::string();
    const int first = header + 2;
    // The value column as the reader takes it: the 8 characters that end 2 before the first "="
    // of the first value line, so a line must reach the character before "=" to hold its value.
    const size_t eq = first < f.Count() ? f.lines[first].find('=') : std::string_view::npos;
    const int from = eq == std::string_view::npos ? 0 : static_cast<int>(eq) + 1 - 9;
    const auto holdsValue = [&](int line) {
        const std::string_view l = f.lines[line];
        return from >= 1 && l.size() >= static_cast<size_t>(from + 7) && !TrimView(Cols(l, from, from + 7)).empty();
    };
    // Only a table that the file ends inside is short: before its n-th value line, or inside that
    // line's value. An empty field inside the file ends the list as the output wrote it, and a
    // first line without "=" is named by the reader.
    const int last = first + n - 1;
    const bool cut = last >= f.Count() || (last + 1 == f.Count() && f.lines.EndsInsideALine() && !holdsValue(last));
    if (!cut) return std::string();
    int whole = 0;
    while (whole < n && first + whole < f.Count() && holdsValue(first + whole)) ++whole;
    std::string subject = output;
    subject[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subject[0])));
    return subject + " ends inside the DeltaQ table of line " + IntToStr(header + 1) + " after " + IntToStr(whole) +
           " of the " + IntToStr(n) + " fragments of its pair table";
}

void SearchPairTables(FmoReaderContext& c, const FmoLines& f, FmoReadState& s) {
    FmoResultSet& r = c.res;
    PairTableKind& k = s.Kind;
    const int header = f.First(kPairHeader);
    s.FirstRow = PairTableFirstRow(f);
    if (header >= 0 && IsPiedaHeading(f.lines[header])) {
        std::string_view h = f.lines[header];
        s.PiedaTable = true;
        if (ContainsNoCase(h, "E0")) r.PIEDA_HasE0 = true;
        else if (ContainsNoCase(h, "Ebs")) r.PIEDA_HasEbs = true;
        else if (ContainsNoCase(h, "Erc") && !ContainsNoCase(h, "Erc+di")) r.PIEDA_HasErc = true;
        k.Dispersion = ContainsNoCase(h, "Edisp") || ContainsNoCase(h, "Erc+di");
        r.PIEDA_HasErcDi = ContainsNoCase(h, "Erc+di");
    }
    const int contracted = f.Last(kContracted);
    if (contracted >= 0) {
        r.PIEDA_HasFMO3 = true;
        r.PIEDA_ContractedFMO23.Clear();
        const int first = contracted + 5, end = f.EndOfRows(first);
        for (int i = first; i < end; ++i) r.PIEDA_ContractedFMO23.Add(std::string(f.lines[i]));
        c.log().Add("Contracted two-body FMO properties");
        c.log().Add("(with FMO3 corrections): found");
        if (c.model().menu.Verbose1.Checked) {
            try {
                r.PIEDA_ContractedFMO23.SaveToFile("PIEDA_ContractedFMO23.txt");
            } catch (const Exception&) {
            }
        }
    }
    for (int i = 0; i < f.Count() && !s.Correlated; ++i)
        s.Correlated = f.Has(i, kCorrUncorr) && (f.Has(i, kEcorr) || f.Has(i, kEQuoteCorr));
    const int oneBody = f.Last(kOneBody);
    s.NamesLine = oneBody >= 0 ? oneBody + 4 : -1;
    k.HasEbs = r.PIEDA_HasEbs;
    k.HasErc = r.PIEDA_HasErc;
}

bool ReadPairTables(FmoReaderContext& c, const FmoLines& f, FmoReadState& s) {
    FmoResultSet& r = c.res;
    Molecule& mol = c.model().mol;
    PairTableKind& k = s.Kind;
    // 1, 2, 3
    const int first = s.FirstRow, end = f.EndOfRows(first);
    k.CurrentGeneration = CurrentPairLayouts(s.PrintedVersion, c.model().settings.FMOVersion);
    if (s.PiedaTable)
        k.Layout = k.CurrentGeneration ? PairTableLayout::CurrentPieda : PairTableLayout::OlderPieda;
    else
        k.Layout = s.Correlated ? PairTableLayout::TwoBodyCorrelated : PairTableLayout::TwoBodyPlain;
    const int n = IntegerAt(f.lines[end - 1], 1, 5);
    if (!PairMatricesFit(n, MatrixCount(r, k), c.log()) || !PairTableFitsItsRows(n, end - first, c.log()))
        return false;
    const std::string shortfall = PairTableShortfall(f, first, end, mol.CurrentFileName, "the output");
    if (!shortfall.empty()) {
        c.log().Add("Warning : " + shortfall + "; the table is not read.");
        return false;
    }
    // The rows are read where they stand; the structure text is not a copy of millions of rows.
    mol.PdbBuffer.Clear();
    // 4
    r.PIEDA_NumFrag = std::max(0, n);
    Allocate(r, k, r.PIEDA_NumFrag, end - first);
    r.PIEDA_EEEUnit = k.EnergyUnit();
    // 5
    for (int q = 0; q < r.PIEDA_NumFrag && s.NamesLine >= 0 && s.NamesLine + q < f.Count(); ++q)
        r.PIEDA_FragName[static_cast<size_t>(q)] = Trim(Cols(f.lines[s.NamesLine + q], 7, 14));
    // 6, 7
    if (s.PiedaTable) {
        if (c.model().menu.Verbose1.Checked) {
            TStringList rows;
            for (int i = first; i < end; ++i) rows.Add(std::string(f.lines[i]));
            try {
                rows.SaveToFile("PIEDA_FMO2.txt");
            } catch (const Exception&) {
            }
        }
    } else {
        c.log().Add("*** There is no PIEDA output ***");
    }
    const bool fmo3 = r.PIEDA_HasFMO3 && k.Layout == PairTableLayout::CurrentPieda;
    // Millions of rows: they are converted a block at a time on a few threads, then stored in
    // their order.
    constexpr int kBlock = 1 << 16;
    std::vector<PairRowValues> parsed(static_cast<size_t>(std::min(kBlock, std::max(0, end - first))));
    std::vector<uint8_t> converted(parsed.size());
    for (int b = first; b < end; b += kBlock) {
        const int e = std::min(end, b + kBlock);
        ConvertRows(f.lines, b, e, k, parsed, converted);
        for (int row = b; row < e; ++row) {
            std::string_view line = f.lines[row];
            r.PIEDA_RowLabel.push_back(Cols(line, 1, 13));
            PairRowValues& v = parsed[static_cast<size_t>(row - b)];
            if (!converted[static_cast<size_t>(row - b)]) {
                // Read again here, to end the read with its conversion error at this row.
                v = PairRowValues{};
                ReadPairRow(line, k, v);
            }
            if (v.I < 1 || v.J < 1 || v.I > n || v.J > n) continue;
            StoreRow(r, k, v);
            const int q = row - first;
            if (fmo3 && q < r.PIEDA_ContractedFMO23.Count()) {
                PairRowValues w;
                ReadPairTerms(r.PIEDA_ContractedFMO23[q], k, w);
                StoreFmo3(r, k, CellOf(v.I - 1, v.J - 1), w);
            }
        }
    }
    MirrorAll(r);
    if (k.Layout == PairTableLayout::CurrentPieda) {
        if (r.PIEDA_HasErc) WriteMatrixDump("PIEDA_Erc.txt", "PIEDA_Erc", r.PIEDA_Erc, n);
        WriteMatrixDump("PIEDA_Tot.txt", "PIEDA_Tot", r.PIEDA_Tot, n);
        if (r.PIEDA_HasEbs) WriteMatrixDump("PIEDA_Ebs.txt", "PIEDA_Ebs", r.PIEDA_Ebs, n);
    }
    // 8
    ReadDeltaQ(f, r.PIEDA_NumFrag, false, r.DeltaQ, c.log());
    r.PairTableReadLast = true;
    return true;
}

void ReadDeltaQ(const FmoLines& f, int n, bool strict, std::vector<double>& out, Log& log) {
    out.assign(static_cast<size_t>(std::max(0, n)), 0.0);
    const int header = DeltaQHeader(f);
    if (header < 0) return;
    const int first = header + 2;
    if (first >= f.Count() || n <= 0) return;
    const size_t eq = f.lines[first].find('=');
    if (eq == std::string::npos) {
        log.Add("Warning : The DeltaQ table has no \"=\" column; DeltaQ is taken as 0.");
        return;
    }
    const int from = static_cast<int>(eq) + 1 - 9;  // 1-based start of the value column
    if (from < 1) {
        log.Add("Warning : The DeltaQ table has no \"=\" column; DeltaQ is taken as 0.");
        return;
    }
    for (int q = 0; q < n && first + q < f.Count(); ++q) {
        const std::string_view field = TrimView(Cols(f.lines[first + q], from, from + 7));
        if (field.empty() && !strict) break;
        out[static_cast<size_t>(q)] = Number(field);
    }
}

}  // namespace vexel
