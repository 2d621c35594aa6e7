/*
 * Moves the model from one point of a calculated path to the next, by one of two routes. The IRC
 * and optimisation history functions set CurrentFileName and call LoadPDB, while the trajectory,
 * MD and PES functions first compare the point's arrays with the model and then overwrite its
 * coordinates and bond values in place. Those three do all their checks before the first write, so
 * a refused point leaves the model as it was. OpenIrcViewer fills the point table that
 * ShowIrcPoint later reads through IrcPointOf, so it comes first. The savers write plot values as
 * text.
 */
#include "results/PathViewers.h"

#include <algorithm>

#include "model/PdbLoader.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/IrcReader.h"
#include "results/PathPlot.h"

namespace vexel {

namespace {

size_t At(int i) { return static_cast<size_t>(i); }

// The model's own arrays hold what a point copies into them.
bool ModelHolds(const Molecule& mol, int atoms, int bonds) {
    // The two-row tables are tested for having both rows before a row's size is read; && stops at
    // the first failure, so that order matters. Larger arrays pass, since only the first entries
    // are written.
    return static_cast<int>(mol.AtomX.size()) >= atoms && static_cast<int>(mol.AtomY.size()) >= atoms &&
           static_cast<int>(mol.AtomZ.size()) >= atoms && mol.BondAngles.size() >= 2 && mol.BondList.size() >= 2 &&
           static_cast<int>(mol.BondAngles[0].size()) >= bonds && static_cast<int>(mol.BondAngles[1].size()) >= bonds &&
           static_cast<int>(mol.BondList[0].size()) >= bonds && static_cast<int>(mol.BondList[1].size()) >= bonds &&
           static_cast<int>(mol.BondLength.size()) >= bonds;
}

bool Holds(const std::vector<double>& v, int n) { return static_cast<int>(v.size()) >= n; }

void Mismatch(Log& log, const std::string& what, int point, int atoms, int bonds, const Molecule& mol) {
    log.Add("##### " + what + " " + IntToStr(point) + " holds " + IntToStr(atoms) + " atoms and " + IntToStr(bonds) +
            " bonds, the model " + IntToStr(mol.MaxAtmNum) + " atoms and " + IntToStr(mol.BondCount) +
            " bonds: it belongs to another model, and the viewer is closed.");
}

// Copies MaxAtmNum entries without looking at any size, so the caller must already have matched
// the point's arrays and the model's own against that count.
void CopyAtoms(Molecule& mol, const std::vector<double>& x, const std::vector<double>& y,
               const std::vector<double>& z) {
    for (int i = 0; i < mol.MaxAtmNum; ++i) {
        mol.AtomX[At(i)] = x[At(i)];
        mol.AtomY[At(i)] = y[At(i)];
        mol.AtomZ[At(i)] = z[At(i)];
    }
}

// Leaves BondList alone: the values are taken to be in the order of the model's existing bonds,
// and the first BondCount of them are copied.
void CopyBondGeometry(Molecule& mol, const std::array<std::vector<double>, 2>& angles, const std::vector<double>& length) {
    for (int j = 0; j < mol.BondCount; ++j) {
        mol.BondAngles[1][At(j)] = angles[1][At(j)];
        mol.BondAngles[0][At(j)] = angles[0][At(j)];
        mol.BondLength[At(j)] = length[At(j)];
    }
}

std::string IrcFolder() { return ProgramDir() + "PDB/IRCResults/"; }

// The 1-based point of slider position p, or 0 when the table names none of the path.
int IrcPointOf(const IrcData& irc, int position) {
    // The smallest of the three counts bounds k, so that k - 1 is a valid index into both value
    // lists.
    const int n = std::min({irc.IrcPointCount, static_cast<int>(irc.IrcEnergy.size()),
                            static_cast<int>(irc.IrcGradient.size())});
    if (position < 1 || position > irc.IrcCrossRef.Count()) return 0;
    int k = 0;
    // With 5 points, a row reading 4 gives point 4, while 0, 6 or text that is not a number gives
    // 0.
    if (!TryStrToInt(Trim(irc.IrcCrossRef[position - 1]), k) || k < 1 || k > n) return 0;
    return k;
}

}  // namespace

bool OpenIrcViewer(ResultsContext& rc, IrcViewerPreset& preset) {
    IrcData& irc = rc.results.irc;
    if (!irc.IrcFromFchk && !ParseIRCdata(rc)) return false;
    const int n = std::min({irc.IrcPointCount, static_cast<int>(irc.IrcEnergy.size()),
                            static_cast<int>(irc.IrcGradient.size())});
    if (n < 1) {
        rc.log().Add("##### The IRC path holds no point to show.");
        return false;
    }
    preset = MakeIrcViewerPreset(irc, ProgramDir());
    preset.ScrollBar1 = ScrollBarPreset{1, n, 1};
    // The table starts as the identity, row i naming point i, and replaces whatever an earlier
    // path left, which could name points beyond n.
    irc.IrcCrossRef.Clear();
    for (int i = 1; i <= n; ++i) irc.IrcCrossRef.Add(IntToStr(i));
    irc.IrcCurrentPoint = 0;
    Molecule& mol = rc.model.mol;
    mol.PathViewerActive = true;
    mol.CurrentFileName = preset.FirstPointFile;
    LoadPDB(rc.model);
    rc.model.Paint();
    rc.model.menu.IRCDataViewer1.Enabled = false;
    return true;
}

bool ShowIrcPoint(ResultsContext& rc, int position, IrcPointTexts& texts) {
    IrcData& irc = rc.results.irc;
    // position is a table row and k the point it names. If row 2 reads 5, Edit1 shows 2, the
    // values come from index 4 and the file is IRC_5.pdb.
    const int k = IrcPointOf(irc, position);
    if (k == 0) {
        rc.log().Add("##### IRC point " + IntToStr(position) + " is not part of the loaded path; the viewer is closed.");
        return false;
    }
    texts.Edit1 = IntToStr(position);
    texts.Edit2 = FloatToStr(irc.IrcEnergy[At(k - 1)]);
    texts.Edit3 = FloatToStr(irc.IrcGradient[At(k - 1)]);
    texts.Point = k - 1;
    irc.IrcCurrentPoint = k - 1;
    rc.model.mol.CurrentFileName = IrcFolder() + "IRC_" + IntToStr(k) + ".pdb";
    LoadPDB(rc.model);
    rc.model.Paint();
    return true;
}

void CloseIrcViewer(ResultsContext& rc) {
    rc.model.mol.PathViewerActive = false;
    rc.model.menu.IRCDataViewer1.Enabled = true;
}

bool SaveIrcPlotText(const IrcData& irc) {
    std::vector<double> energy, second;
    // Walks the table rows, not the points, so a table of 3, 1, 2 writes the values at indexes 2,
    // 0, 1. A row that names no point is skipped in both lists, which keeps their lines paired.
    for (int i = 0; i < static_cast<int>(irc.IrcEnergy.size()); ++i) {
        const int k = IrcPointOf(irc, i + 1);
        if (k == 0) continue;
        energy.push_back(irc.IrcEnergy[At(k - 1)]);
        second.push_back(irc.IrcGradient[At(k - 1)]);
    }
    // Both results are taken before they are combined, so a failed first file does not stop the
    // second from being tried.
    const bool a = SavePlotValues("IRC_Energy.txt", energy);
    const bool b = SavePlotValues(irc.IrcFromFchk ? "IRC.txt" : "IRC_Grad.txt", second);
    return a && b;
}

bool ShowTrajectoryStep(ResultsContext& rc, int step, std::array<std::string, 5>& texts) {
    TrajectoryData& t = rc.results.traj;
    Molecule& mol = rc.model.mol;
    const int n = t.TrajStepCount;
    const bool inPath = step >= 0 && step < n && Holds(t.TrajTime, n) && Holds(t.TrajNKE, n) && Holds(t.TrajEKE, n) &&
                        Holds(t.TrajPE, n) && Holds(t.TrajTE, n) && static_cast<int>(t.TrajX.size()) >= n &&
                        static_cast<int>(t.TrajY.size()) >= n && static_cast<int>(t.TrajZ.size()) >= n &&
                        static_cast<int>(t.TrajBondLength.size()) >= n && static_cast<int>(t.TrajBondAngles.size()) >= n;
    const int atoms = inPath ? static_cast<int>(t.TrajX[At(step)].size()) : 0;
    const int bonds = inPath ? static_cast<int>(t.TrajBondLength[At(step)].size()) : 0;
    // The !inPath test stands first and ends the condition before t is subscripted with a bad
    // step. The bond count must match exactly, because the step brings lengths and angles but no
    // bond list of its own.
    if (!inPath || atoms != mol.MaxAtmNum || bonds != mol.BondCount || !Holds(t.TrajY[At(step)], atoms) ||
        !Holds(t.TrajZ[At(step)], atoms) || !Holds(t.TrajBondAngles[At(step)][0], bonds) ||
        !Holds(t.TrajBondAngles[At(step)][1], bonds) || !ModelHolds(mol, atoms, bonds)) {
        Mismatch(rc.log(), "Trajectory step", step + 1, atoms, bonds, mol);
        return false;
    }
    const size_t s = At(step);
    texts = {FloatToStr(t.TrajTime[s]), FloatToStr(t.TrajNKE[s]), FloatToStr(t.TrajEKE[s]), FloatToStr(t.TrajPE[s]),
             FloatToStr(t.TrajTE[s])};
    t.TrajCurrentStep = step;
    CopyAtoms(mol, t.TrajX[s], t.TrajY[s], t.TrajZ[s]);
    CopyBondGeometry(mol, t.TrajBondAngles[s], t.TrajBondLength[s]);
    rc.model.Paint();
    return true;
}

bool SaveTrajectoryPlotText(const TrajectoryData& t) {
    bool ok = SavePlotValues("Traj_NKE.txt", t.TrajNKE);
    // The save stands to the left of && so that it runs even when ok is already false.
    ok = SavePlotValues("Traj_EKE.txt", t.TrajEKE) && ok;
    ok = SavePlotValues("Traj_PE.txt", t.TrajPE) && ok;
    return SavePlotValues("Traj_TE.txt", t.TrajTE) && ok;
}

bool ShowMdPoint(ResultsContext& rc, int point, std::array<std::string, 4>& texts) {
    MdTrajectory& md = rc.results.md;
    Molecule& mol = rc.model.mol;
    const int m = md.MdStepCount;
    const auto sized = [m](const auto& v) { return static_cast<int>(v.size()) >= m; };
    const bool inPath = point >= 0 && point < m && sized(md.MdPotential) && sized(md.MdKinetic) && sized(md.MdTime) &&
                        sized(md.MdTemperature) && sized(md.MdX) && sized(md.MdY) && sized(md.MdZ) &&
                        sized(md.MdBondCount) && sized(md.MdBondList) && sized(md.MdBondLength) &&
                        sized(md.MdBondAngles);
    const size_t p = At(std::max(point, 0));
    const int atoms = inPath ? static_cast<int>(md.MdX[p].size()) : 0;
    const int bonds = inPath ? md.MdBondCount[p] : 0;
    // Unlike a trajectory step, the bond count may differ from the model's, because the point
    // supplies its own list; ModelHolds then checks that the model has room for it. MdBondCount is
    // a stored number and not a size, hence the test for a negative value.
    if (!inPath || atoms != mol.MaxAtmNum || bonds < 0 || !Holds(md.MdY[p], atoms) || !Holds(md.MdZ[p], atoms) ||
        static_cast<int>(md.MdBondList[p][0].size()) < bonds || static_cast<int>(md.MdBondList[p][1].size()) < bonds ||
        !Holds(md.MdBondLength[p], bonds) || !Holds(md.MdBondAngles[p][0], bonds) ||
        !Holds(md.MdBondAngles[p][1], bonds) || !ModelHolds(mol, atoms, bonds)) {
        Mismatch(rc.log(), "MD point", point, atoms, bonds, mol);
        return false;
    }
    texts = {FloatToStr(md.MdPotential[p]), FloatToStr(md.MdKinetic[p]), FloatToStr(md.MdTime[p]),
             FloatToStr(md.MdTemperature[p])};
    md.MdCurrentStep = point;
    CopyAtoms(mol, md.MdX[p], md.MdY[p], md.MdZ[p]);
    // Has to follow the point's count. Going from 12 bonds to 11 leaves old values at index 11,
    // and the smaller BondCount puts them outside the counted range.
    mol.BondCount = bonds;
    for (int b = 0; b < bonds; ++b) {
        mol.BondAngles[1][At(b)] = md.MdBondAngles[p][1][At(b)];
        mol.BondAngles[0][At(b)] = md.MdBondAngles[p][0][At(b)];
        mol.BondLength[At(b)] = md.MdBondLength[p][At(b)];
        mol.BondList[1][At(b)] = md.MdBondList[p][1][At(b)];
        mol.BondList[0][At(b)] = md.MdBondList[p][0][At(b)];
    }
    rc.model.Paint();
    return true;
}

bool SaveMdPlotText(const MdTrajectory& md) {
    const bool a = SavePlotValues("MD_Potential.txt", md.MdPotential);
    return SavePlotValues("MD_Kinetic.txt", md.MdKinetic) && a;
}

bool ShowPesPoint(ModelContext& ctx, const std::vector<std::vector<double>>& x,
                  const std::vector<std::vector<double>>& y, const std::vector<std::vector<double>>& z,
                  const TStringList& energies, double pesEnergyMin, int position, std::string& energy,
                  std::string& relative) {
    Molecule& mol = ctx.mol;
    const SessionState& s = ctx.session;
    const int i = position - 1;
    // x, y and z come from the caller and the bond data from the session, so the path is only as
    // long as the shortest of the five.
    const int n = std::min({static_cast<int>(x.size()), static_cast<int>(y.size()), static_cast<int>(z.size()),
                            static_cast<int>(s.PesBondLength.size()), static_cast<int>(s.PesBondAngles.size())});
    const int atoms = i >= 0 && i < n ? static_cast<int>(x[At(i)].size()) : 0;
    const int bonds = i >= 0 && i < n ? static_cast<int>(s.PesBondLength[At(i)].size()) : 0;
    // More measured bonds than the model has are accepted, as only the first BondCount are copied;
    // fewer are refused. The atom count must be equal.
    if (i < 0 || i >= n || atoms != mol.MaxAtmNum || bonds < mol.BondCount || !Holds(y[At(i)], atoms) ||
        !Holds(z[At(i)], atoms) || !Holds(s.PesBondAngles[At(i)][0], mol.BondCount) ||
        !Holds(s.PesBondAngles[At(i)][1], mol.BondCount) || !ModelHolds(mol, atoms, mol.BondCount)) {
        Mismatch(ctx.log, "PES scan point", position, atoms, bonds, mol);
        return false;
    }
    PesPointTexts(energies, position, pesEnergyMin, energy, relative);
    CopyAtoms(mol, x[At(i)], y[At(i)], z[At(i)]);
    CopyBondGeometry(mol, s.PesBondAngles[At(i)], s.PesBondLength[At(i)]);
    ctx.Paint();
    return true;
}

const TStringList& HistoryList(const GamessResults& g, HistorySeries series, bool mp2) {
    // mp2 matters for the energies alone; both gradient series ignore it. The result refers to a
    // list inside g and lives no longer than g.
    switch (series) {
        case HistorySeries::MaxGrad: return g.MaxGradList;
        case HistorySeries::RmsGrad: return g.RMSGradList;
        case HistorySeries::Energy: break;
    }
    return mp2 ? g.MP2EnergyList : g.FinalEnergyList;
}

// Base h2o with k = 3 gives PDB/OptResults/h2o_Opt_3.pdb below the program folder.
std::string HistoryStepFile(const std::string& base, int k) {
    return ProgramDir() + "PDB/OptResults/" + base + "_Opt_" + IntToStr(k) + ".pdb";
}

void ShowHistoryStep(ResultsContext& rc, const std::string& base, int step) {
    // Files are numbered from 1, so step 0 loads file 1.
    rc.model.mol.CurrentFileName = HistoryStepFile(base, step + 1);
    LoadPDB(rc.model);
}

}  // namespace vexel
