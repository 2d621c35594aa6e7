#pragma once
// What the path viewers do to the model and the result sets when they open, show a point and
// close: the IRC Data Viewer and the optimisation history window load each point's structure
// file; the trajectory, MD and PES viewers copy the point's coordinates and bonds into the
// model. A point whose arrays do not match the model (its data were read for another model)
// is not shown: the Worksheet says so and the viewer closes.
#include <array>
#include <string>
#include <vector>

#include "results/ResultsContext.h"
#include "results/ViewerLaunchers.h"

namespace vexel {

// ---- IRC Data Viewer ----

// Tools > Viewers > "IRC Data Viewer": a GAMESS path is read point by point first; the point
// table becomes "1" .. n, point 1 is loaded and the menu item disabled. False (nothing opened,
// a Worksheet line) when the path has no point or cannot be read.
bool OpenIrcViewer(ResultsContext& rc, IrcViewerPreset& preset);
struct IrcPointTexts {
    std::string Edit1, Edit2, Edit3;
    int Point = -1;  // 0-based point shown
};
// Slider position p (1-based): its point's texts, IrcCurrentPoint and the point's file loaded.
// False when the point table names no point of the path for it.
bool ShowIrcPoint(ResultsContext& rc, int position, IrcPointTexts& texts);
// The viewer closed by any route.
void CloseIrcViewer(ResultsContext& rc);
// "Save As Text" of the plot: "IRC_Energy.txt", and "IRC.txt" for a checkpoint path or
// "IRC_Grad.txt", in the current folder, in the order of the point table.
bool SaveIrcPlotText(const IrcData& irc);

// ---- Gaussian Trajectory Viewer ----

// Step s (0-based): the five texts (time, NKE, EKE, PE, TE), TrajCurrentStep, and the step's
// coordinates and bond geometry in the model; the model's bonds stay those of the first step.
bool ShowTrajectoryStep(ResultsContext& rc, int step, std::array<std::string, 5>& texts);
bool SaveTrajectoryPlotText(const TrajectoryData& t);  // "Traj_NKE.txt" .. "Traj_TE.txt"

// ---- GAMESS MD Trajectory Viewer ----

// Point p (0-based): the four texts (potential, kinetic, time, temperature), MdCurrentStep,
// the coordinates and the point's own bonds in the model.
bool ShowMdPoint(ResultsContext& rc, int point, std::array<std::string, 4>& texts);
bool SaveMdPlotText(const MdTrajectory& md);  // "MD_Potential.txt", "MD_Kinetic.txt"

// ---- PES Scan Data Viewer ----

// Slider position p (1-based): the energy and its height above min, and the point's
// coordinates (x, y, z: [point][atom]) and bond geometry in the model.
bool ShowPesPoint(ModelContext& ctx, const std::vector<std::vector<double>>& x,
                  const std::vector<std::vector<double>>& y, const std::vector<std::vector<double>>& z,
                  const TStringList& energies, double pesEnergyMin, int position, std::string& energy,
                  std::string& relative);

// ---- Optimisation history ----

enum class HistorySeries { Energy, MaxGrad, RmsGrad };
// The list the plot and the list box show, with its extremes as the reader kept them.
const TStringList& HistoryList(const GamessResults& g, HistorySeries series, bool mp2);
// The step file of step k (1-based) under ProgramDir's "PDB/OptResults/".
std::string HistoryStepFile(const std::string& base, int k);
// Loads step (0-based) from its file; the caller marks PathViewerActive as it plays.
void ShowHistoryStep(ResultsContext& rc, const std::string& base, int step);

}  // namespace vexel
