/*
 * Writes the pair table and the atoms of the molecule as text in the layout of a GAMESS output,
 * and runs the save command around it. SavePIEDA1Click refuses an empty table, asks for a path,
 * has PiedaOutputLines build all the lines in memory and only then writes them. Each table row
 * starts with its stored label, followed by fixed-width fields whose order must match the chosen
 * header.
 */
#include "fmo/PiedaWriter.h"

#include "model/Elements.h"
#include "model/SaveDialogFilter.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr const char* kDispersionHeader =
    "    I    J DL  Z    R   Q(I->J)  EIJ-EI-EJ dDIJ*VIJ    total     Ees      Eex    Ect+mix    Edisp    Gsol";
constexpr const char* kGsolHeader =
    "    I    J DL  Z    R   Q(I->J)  EIJ-EI-EJ dDIJ*VIJ    total     Ees      Eex    Ect+mix    Gsol";

// One field: the value as the format writes it, or asterisks of the field's width when it does
// not fit.
void Field(std::string& row, const char* format, size_t width, double value) {
    // The width in a format is only a minimum, so a longer number would push the later columns out
    // of place: 123456.789 under "%9.3f" takes ten characters and becomes nine asterisks.
    std::string text = Format(format, value);
    if (text.size() > width) text.assign(width, '*');
    row += text;
}

}  // namespace

TStringList PiedaOutputLines(const FmoResultSet& r, const Molecule& mol) {
    TStringList out;
    out.Add("EXECUTION OF GAMESS BEGUN");
    out.Add(" Fragment molecular orbital method: pair interaction energy decomposition analysis (PIEDA).");
    out.Add("");
    out.Add(" COORDINATES OF ALL ATOMS ARE (ANGS)");
    out.Add("   ATOM   CHARGE       X              Y              Z");
    out.Add(" " + std::string(60, '-'));
    for (int a = 0; a < mol.MaxAtmNum; ++a) {
        const size_t i = static_cast<size_t>(a);
        // Arrays shorter than MaxAtmNum are tolerated: a missing symbol is written empty and a
        // missing coordinate as 0.0.
        const std::string& symbol = i < mol.AtomSymbol.size() ? mol.AtomSymbol[i] : std::string();
        const int z = AtomNameToAtomicNumber(symbol);
        out.Add(Format("%1s%-2s%11d%2s%15.10f%15.10f%15.10f", " ", symbol, z, ".0", i < mol.AtomX.size() ? mol.AtomX[i] : 0.0,
                       i < mol.AtomY.size() ? mol.AtomY[i] : 0.0, i < mol.AtomZ.size() ? mol.AtomZ[i] : 0.0));
    }
    out.Add("");
    // This one flag picks the header and decides below whether the Edisp field is written; the two
    // must agree or the columns shift.
    const bool dispersion = r.PIEDA_Edisp.Rows() > 0;
    const std::string header = dispersion ? kDispersionHeader : kGsolHeader;
    out.Add(header);
    out.Add(" " + std::string(header.size(), '-'));
    const int n = r.PIEDA_Tot.Rows();
    // The columns are those of the decomposed layout, which prints EIJ-EI-EJ and dDIJ*VIJ in
    // kcal/mol: a two-body table's hartree values are written in that unit, so the file reads
    // back as it was.
    const double kcal = KcalPerUnit(r.PIEDA_EEEUnit);
    for (size_t k = 0; k < r.PIEDA_RowLabel.size(); ++k) {
        const std::string label(r.PIEDA_RowLabel[k]);
        const int i = StrToInt(Trim(Copy(label, 1, 5))) - 1, j = StrToInt(Trim(Copy(label, 6, 5))) - 1;
        std::string row = label;
        // A pair outside the matrices keeps its label alone, so the file has one line per stored
        // label in the stored order.
        if (i < 0 || j < 0 || i >= n || j >= n) {
            out.Add(row);
            continue;
        }
        // Z may be absent and is then written as 0. It is formatted here because Field passes a
        // double, which "%3d" does not take.
        std::string z = Format("%3d", r.PIEDA_Z.Rows() == n ? r.PIEDA_Z[i][j] : 0);
        if (z.size() > 3) z.assign(3, '*');
        row += z;
        // From here on the matrices are indexed without a size test, so they must cover the same n
        // fragments as PIEDA_Tot.
        Field(row, "%7.2f", 7, r.PIEDA_R[i][j]);
        Field(row, "%8.4f", 8, r.PIEDA_Q[i][j]);
        Field(row, "%10.3f", 10, PairEnergyInKcal(r.PIEDA_EEE[i][j], kcal));
        Field(row, "%9.3f", 9, PairEnergyInKcal(r.PIEDA_dDV[i][j], kcal));
        Field(row, "%10.3f", 10, r.PIEDA_Tot[i][j]);
        Field(row, "%10.3f", 10, r.PIEDA_Ees[i][j]);
        Field(row, "%9.3f", 9, r.PIEDA_Eex[i][j]);
        Field(row, "%9.3f", 9, r.PIEDA_Ectmix[i][j]);
        if (dispersion) Field(row, "%9.3f", 9, r.PIEDA_Edisp[i][j]);
        Field(row, "%9.3f", 9, r.PIEDA_Gsol[i][j]);
        out.Add(row);
    }
    out.Add("");
    out.Add(" EXECUTION OF GAMESS TERMINATED NORMALLY");
    return out;
}

void SavePIEDA1Click(ModelContext& ctx, const FmoResultSet& r) {
    if (r.PIEDA_Tot.Rows() == 0) {
        ctx.log.Add("*** No PIEDA to be saved. ***");
        return;
    }
    FileDialogOptions o;
    o.InitialDir = ExtractFileDir(ctx.mol.CurrentFileName);
    // The old extension is stripped, so any extension of the proposed name has to come from the
    // suffix setting.
    o.FileName = ChangeFileExt(ExtractFileName(ctx.mol.CurrentFileName), "") + ctx.settings.SavePIEDA_Suffix;
    o.Title = "Save PIEDA in Gamess Output Format";
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = kSaveFilterGamessOutput;
    const FileDialogResult answer = ctx.prompts.SaveFile(o);
    if (!answer.Accepted) return;
    ctx.mol.CurrentFileName = answer.FileName;
    if (FileExists(answer.FileName) && !ctx.prompts.YesNo(ExtractFileName(answer.FileName) + " already exists. Overwrite?"))
        return;
    const TStringList lines = PiedaOutputLines(r, ctx.mol);
    try {
        lines.SaveToFile(answer.FileName);
    } catch (const Exception& e) {
        // A failed write ends as a line in the log and is not passed on to the caller.
        ctx.log.Add("Warning : " + answer.FileName + " cannot be written: " + e.what());
    }
}

}  // namespace vexel
