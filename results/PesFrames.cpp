/*
 * Reads a scan's frames back all or nothing: each point file is checked and parsed into local
 * arrays, MeasureFrameBonds works out the bonds of that frame, and the results are moved to the
 * caller and the session once the last file has passed. Any failure goes through refuse, which
 * empties the outputs. Coordinates and bond arrays share one point index, so they are replaced
 * together.
 */
#include "results/PesFrames.h"

#include "model/RecordView.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/PathBonds.h"

namespace vexel {

namespace {

bool IsAtomRecord(const std::string& l) { return RecordIs(l, "HETATM") || RecordIs(l, "ATOM  "); }

}  // namespace

bool ParsePES_PDB(ModelContext& ctx, std::vector<std::vector<double>>& X, std::vector<std::vector<double>>& Y,
                  std::vector<std::vector<double>>& Z) {
    SessionState& s = ctx.session;
    const Molecule& mol = ctx.mol;
    const int points = s.PesPointCount, atoms = mol.MaxAtmNum;
    // 1
    std::vector<std::vector<double>> x(static_cast<size_t>(points)), y(x), z(x), length(x);
    std::vector<std::array<std::vector<double>, 2>> angles(static_cast<size_t>(points));
    // Also drops the frames of an earlier scan, so that none of them can be shown as part of this
    // one.
    auto refuse = [&](const std::string& why) {
        ctx.log.Add("##### " + why);
        ctx.log.Add("##### The frames of the scan are not read.");
        X.clear();
        Y.clear();
        Z.clear();
        s.PesBondLength.clear();
        s.PesBondAngles.clear();
        ctx.menu.PESScanViewer1.Enabled = false;
        return false;
    };
    // 2, 3
    for (int i = 0; i < points; ++i) {
        const std::string name = "PES_" + IntToStr(i + 1) + ".pdb";
        TStringList lines;
        if (!FileExists(name) || !lines.TryLoadFromFile(name)) return refuse(name + " cannot be read.");
        int records = 0;
        for (const std::string& l : lines) records += IsAtomRecord(l);
        if (records != atoms || lines.Count() < atoms) return refuse(name + " holds " + IntToStr(records) +
                                                                     " atoms, but the model has " + IntToStr(atoms) + ".");
        const size_t k = static_cast<size_t>(i);
        for (int j = 0; j < atoms; ++j) {
            const std::string& l = lines[j];
            double a = 0, b = 0, c = 0;
            // These are the fixed x, y and z columns of a PDB atom record, so numbers that touch
            // are still told apart.
            if (!IsAtomRecord(l) || !TryStrToFloat(Field(l, 31, 38), a) || !TryStrToFloat(Field(l, 39, 46), b) ||
                !TryStrToFloat(Field(l, 47, 54), c))
                return refuse("Line " + IntToStr(j + 1) + " of " + name + " is not an atom with coordinates.");
            x[k].push_back(a);
            y[k].push_back(b);
            z[k].push_back(c);
        }
        MeasureFrameBonds(mol, x[k], y[k], z[k], length[k], angles[k]);
    }
    X = std::move(x);
    Y = std::move(y);
    Z = std::move(z);
    s.PesBondLength = std::move(length);
    s.PesBondAngles = std::move(angles);
    // 4
    ctx.menu.PESScanViewer1.Enabled = true;
    s.DialogDirChanged = true;
    return true;
}

}  // namespace vexel
