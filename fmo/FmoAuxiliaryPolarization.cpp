// The auxiliary-polarization stage of the FMO output reader: the AP two-body table and the
// DEIJ(AP) table overwrite terms of the pair matrices of the same read.
#include "fmo/FmoOutputFields.h"
#include "fmo/FmoOutputStages.h"
#include "model/PendingLoad.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"

namespace vexel {

using namespace fmofield;

namespace {

// Copies the rows into buffer and then to the file. A failed save is ignored, because the callers
// parse the buffer and not the file.
void SaveRows(const FmoLines& f, int first, const std::string& file, TStringList& buffer) {
    buffer.Clear();
    const int end = f.EndOfRows(first);
    for (int i = first; i < end; ++i) buffer.Add(std::string(f.lines[i]));
    try {
        buffer.SaveToFile(file);
    } catch (const Exception&) {
    }
}

// Writes both triangles of a symmetric term. The indices are 0-based and unchecked here, so
// callers must test their range first.
void Set(PairMatrix& m, int i, int j, double v) {
    if (m.Empty()) return;  // a term the pair table did not have
    m[i][j] = v;
    m[j][i] = v;
}

}  // namespace

// Locates both tables, checks that the pair matrices belong to this read, then overwrites them:
// first the energy terms, then the totals. PIEDA_HasAPC is set before that check, so it stays true
// even when the values are refused.
void ReadAuxiliaryPolarization(FmoReaderContext& c, const FmoLines& f) {
    FmoResultSet& r = c.res;
    const int n = r.PIEDA_NumFrag;
    // 1
    const int x = f.Last(kApDeij);
    if (x < 0) return;
    r.PIEDA_HasAPC = true;
    const int deijFirst = x + 1;
    // 2
    int seen = 0, y = -1;
    for (int i = f.Count() - 1; i >= 0 && y < 0; --i)
        if (f.Has(i, kApHeader) && ++seen == 2) y = i;
    const int apFirst = y >= 0 ? y + 2 : 0;
    // 3
    c.log().Add("Total properties for FMO with auxiliary polarization (AP) : Loaded");
    c.log().Add("ap_m1 : " + IntToStr(apFirst) + "    ap_m2 : " + IntToStr(deijFirst));
    // Matrices of the pair table must exist to be overwritten.
    // The pair table must be this read's own: after an output without one, the matrices are
    // still the previous output's, which these values do not belong to.
    if (!r.PairTableReadLast || r.PIEDA_Tot.Rows() != n) {
        c.log().Add("Warning : There is no pair table for the auxiliary polarization terms.");
        return;
    }
    // 4, 5
    TStringList& buffer = c.model().mol.PdbBuffer;
    // The molecule's PdbBuffer serves as scratch space and loses its former content.
    SaveRows(f, apFirst, "Two-body_FMO_properties_AP.txt", buffer);
    for (const std::string& l : buffer.Lines()) {
        const int i = IntegerAt(l, 1, 5), j = IntegerAt(l, 6, 10);
        const double q = NumberAt(l, 24, 31);
        const double eee = Sentinel(l, 32, 41, 10, -10000.0);
        const double ddv = NumberAt(l, 42, 50);
        const double ees = Sentinel(l, 61, 70, 10, -100000.0);
        const double eex = Sentinel(l, 71, 79, 9, -10000.0);
        const double ect = Sentinel(l, 80, 88, 9, -10000.0);
        const double erc = Optional(l, 89, 97, 9);
        const double disp = Sentinel(l, 98, 106, 9, -10000.0);
        const double gsol = Optional(l, 107, 115, 9);
        // Rows without a valid pair of fragment numbers are dropped before any matrix is indexed.
        if (i < 1 || j < 1 || i > n || j > n) continue;
        r.PIEDA_Q[i - 1][j - 1] = q;
        // Charge transfer changes sign with the direction, so Q cannot go through Set, which
        // writes the same value both ways.
        r.PIEDA_Q[j - 1][i - 1] = -q;
        Set(r.PIEDA_EEE, i - 1, j - 1, eee);
        Set(r.PIEDA_dDV, i - 1, j - 1, ddv);
        Set(r.PIEDA_Ees, i - 1, j - 1, ees);
        Set(r.PIEDA_Eex, i - 1, j - 1, eex);
        Set(r.PIEDA_Ectmix, i - 1, j - 1, ect);
        Set(r.PIEDA_Erc, i - 1, j - 1, erc);
        Set(r.PIEDA_Edisp, i - 1, j - 1, disp);
        Set(r.PIEDA_Gsol, i - 1, j - 1, gsol);
    }
    // 6
    if (r.PIEDA_HasErc) WriteMatrixDump("PIEDA_Erc_2.txt", "PIEDA_Erc", r.PIEDA_Erc, n);
    // 7, 8, 9
    SaveRows(f, deijFirst, "DEIJ(AP).txt", buffer);
    // Set skips empty matrices, so without this Reset the Ebs values would be lost.
    if (r.PIEDA_Ebs.Empty()) r.PIEDA_Ebs.Reset(n);
    for (const std::string& l : buffer.Lines()) {
        const int i = IntegerAt(l, 1, 5), j = IntegerAt(l, 6, 10);
        const double tot = Sentinel(l, 11, 20, 10, -100000.0);
        // A missing or starred field becomes 0.
        const double ebs = Missing(l, 51) || Stars(l, 51, 60, 9) ? 0.0 : NumberAt(l, 51, 60);
        if (i < 1 || j < 1 || i > n || j > n) continue;
        Set(r.PIEDA_Tot, i - 1, j - 1, tot);
        Set(r.PIEDA_Ebs, i - 1, j - 1, ebs);
    }
    // 10
    WriteMatrixDump("PIEDA_Tot_2.txt", "PIEDA_Tot", r.PIEDA_Tot, n);
    if (r.PIEDA_HasEbs) WriteMatrixDump("PIEDA_Ebs_2.txt", "PIEDA_Ebs", r.PIEDA_Ebs, n);
    // 11
    if (r.Form110IsOpen) {
        ++c.windows.PiedaRefreshes;
        FmoResultWindows& w = c.windows;
        // ResetEnergyTerm is looked up when the callback runs, not now. The windows object is
        // captured by reference and must still exist then.
        PendingLoad::WhenTaken([&w] {
            if (w.ResetEnergyTerm) w.ResetEnergyTerm();
        });
    }
}

}  // namespace vexel
