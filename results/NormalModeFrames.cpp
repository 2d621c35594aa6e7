/*
 * Computes the back-and-forth animation of one normal mode from the model's coordinates and the
 * mode's displacements. MakeAnimationFrames checks the request against both, asks AnimationBytes
 * and AnimationMemoryFits whether the result fits, then fills the coordinates, the bond geometry
 * derived from them, and the arrows. DirectionAngles gives the orientation of bonds and arrows
 * alike. StepAnimationFrame works apart from this and only moves an index through finished frames.
 */
#include "results/NormalModeFrames.h"

#include <unistd.h>

#include <cmath>

#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

void DirectionAngles(double dx, double dy, double dz, double& fromZ, double& azimuth) {
    double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // With dx = dy = dz = 0 both quotients below become 0, so the angles come out as 90 and 90
    // instead of not-a-number.
    if (length == 0) length = 0.0001;
    double r = std::sqrt(dx * dx + dy * dy);
    if (r == 0) r = 0.0001;
    fromZ = std::acos(dz / length) * 180 / kPi;
    azimuth = std::acos(dx / r) * 180 / kPi;
    // acos covers 0 to 180 degrees only, so the sign of dy picks the half plane: (0, -1, 0) gives
    // 90, turned into -90.
    if (dy < 0) azimuth = -azimuth;
}

// For 15 frames, 3 atoms and 2 bonds this is 15 * (9 + 6) + 18 = 243 doubles, or 1944 bytes with
// 8-byte doubles. The vectors' own bookkeeping is not counted.
size_t AnimationBytes(int frameCount, int atoms, int bonds) {
    // A negative count would turn into a huge size_t, so it is raised to 0 before the cast.
    const size_t n = static_cast<size_t>(std::max(frameCount, 0));
    const size_t a = static_cast<size_t>(std::max(atoms, 0));
    const size_t b = static_cast<size_t>(std::max(bonds, 0));
    // Three coordinates per atom and frame, a length and two angles per bond and frame, and six
    // arrow values per atom.
    return sizeof(double) * (n * (3 * a + 3 * b) + 6 * a);
}

bool AnimationMemoryFits(size_t bytes, std::string& problem) {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return true;  // unknown: no limit of ours
    // Computed in double because pages times page size could overflow a 32-bit long.
    const double limit = static_cast<double>(pages) * static_cast<double>(pageSize) / 2;
    if (static_cast<double>(bytes) <= limit) return true;
    problem = "Warning: The animation frames would take " + IntToStr(static_cast<int64_t>(bytes / (1024 * 1024))) +
              " MB of memory; please choose fewer frames.";
    return false;
}

bool MakeAnimationFrames(const Molecule& mol, const VibrationData& vib, const AnimationRequest& request,
                         AnimationFrames& out, std::string& problem) {
    const int atoms = mol.MaxAtmNum;
    const int bonds = mol.BondCount;
    const int modes = static_cast<int>(vib.VibDispX.size());
    const int N = request.VibFrameCount;
    // The mode slider guards the mode number only; a model loaded after the modes, or a frame
    // count from elsewhere, would index past the arrays.
    if (request.VibMode < 1 || request.VibMode > modes || vib.VibDispY.size() != vib.VibDispX.size() ||
        vib.VibDispZ.size() != vib.VibDispX.size()) {
        problem = "Warning: Normal mode #" + IntToStr(request.VibMode) + " is not among the " + IntToStr(modes) +
                  " modes loaded.";
        return false;
    }
    const size_t m = static_cast<size_t>(request.VibMode - 1);
    const size_t na = static_cast<size_t>(std::max(atoms, 0));
    if (vib.VibDispX[m].size() < na || vib.VibDispY[m].size() < na || vib.VibDispZ[m].size() < na) {
        problem = "Warning: The normal modes loaded are for " + IntToStr(static_cast<int64_t>(vib.VibDispX[m].size())) +
                  " atoms, the model has " + IntToStr(atoms) + ". Please load the normal modes of this model.";
        return false;
    }
    if (mol.AtomX.size() < na || mol.AtomY.size() < na || mol.AtomZ.size() < na) {
        problem = "Warning: The model's coordinates are not complete.";
        return false;
    }
    if (N < 1) {
        problem = "Warning: The animation needs at least one frame.";
        return false;
    }
    const size_t nb = static_cast<size_t>(std::max(bonds, 0));
    if (mol.BondList.size() < 2 || mol.BondList[0].size() < nb || mol.BondList[1].size() < nb) {
        problem = "Warning: The model's bond list is not complete.";
        return false;
    }
    // Bond ends are 1-based atom numbers; step 3 subtracts 1 and indexes with them unchecked, so
    // each must lie in 1..atoms.
    for (size_t k = 0; k < nb; ++k) {
        const int a = mol.BondList[0][k], b = mol.BondList[1][k];
        if (a < 1 || a > atoms || b < 1 || b > atoms) {
            problem = "Warning: Bond #" + IntToStr(static_cast<int64_t>(k) + 1) + " names an atom the model does not hold.";
            return false;
        }
    }
    if (!AnimationMemoryFits(AnimationBytes(N, atoms, bonds), problem)) return false;

    AnimationFrames f;
    const size_t frames = static_cast<size_t>(N);
    const std::vector<double>& dx = vib.VibDispX[m];
    const std::vector<double>& dy = vib.VibDispY[m];
    const std::vector<double>& dz = vib.VibDispZ[m];
    const double A = request.VibAmplitude;
    // 1, 2
    const int H = (N - 1) / 2;
    f.AnimFrameX.assign(frames, std::vector<double>(na));
    f.AnimFrameY.assign(frames, std::vector<double>(na));
    f.AnimFrameZ.assign(frames, std::vector<double>(na));
    for (size_t i = 0; i < frames; ++i) {
        // H is the middle index, so the frames run from one side of the model through rest to the
        // other: N = 15 gives H = 7 and factors of -7/15, 0 and 7/15 of A at frames 0, 7 and 14.
        // With an even N the two sides differ: N = 4 runs from -1/4 to 2/4.
        const double factor = A * static_cast<double>(static_cast<int>(i) - H) / N;
        double* x = f.AnimFrameX[i].data();
        double* y = f.AnimFrameY[i].data();
        double* z = f.AnimFrameZ[i].data();
        for (size_t j = 0; j < na; ++j) {
            x[j] = mol.AtomX[j] + factor * dx[j];
            y[j] = mol.AtomY[j] + factor * dy[j];
            z[j] = mol.AtomZ[j] + factor * dz[j];
        }
    }
    // 3
    f.VibFrameBondLength.assign(frames, std::vector<double>(nb));
    f.VibFrameBondAngles.assign(frames, {std::vector<double>(nb), std::vector<double>(nb)});
    for (size_t i = 0; i < frames; ++i) {
        const std::vector<double>& x = f.AnimFrameX[i];
        const std::vector<double>& y = f.AnimFrameY[i];
        const std::vector<double>& z = f.AnimFrameZ[i];
        for (size_t k = 0; k < nb; ++k) {
            const size_t a = static_cast<size_t>(mol.BondList[0][k] - 1), b = static_cast<size_t>(mol.BondList[1][k] - 1);
            // Swapping the two ends would keep the length but change the angles, so the order in
            // BondList decides which way a bond points.
            const double ex = x[b] - x[a], ey = y[b] - y[a], ez = z[b] - z[a];
            f.VibFrameBondLength[i][k] = std::sqrt(ex * ex + ey * ey + ez * ez);
            DirectionAngles(ex, ey, ez, f.VibFrameBondAngles[i][0][k], f.VibFrameBondAngles[i][1][k]);
        }
    }
    // 4
    SizeTable(f.ModeArrowAngles, 2, na);
    f.VibArrowLength.resize(na);
    f.VibArrowEndX.resize(na);
    f.VibArrowEndY.resize(na);
    f.VibArrowEndZ.resize(na);
    for (size_t j = 0; j < na; ++j) {
        // Arrows use the full factor A, so with 15 frames they reach about twice as far as the
        // outermost frame, which stops at 7/15 of A.
        f.VibArrowLength[j] = A * std::sqrt(dx[j] * dx[j] + dy[j] * dy[j] + dz[j] * dz[j]);
        f.VibArrowEndX[j] = mol.AtomX[j] + A * dx[j];
        f.VibArrowEndY[j] = mol.AtomY[j] + A * dy[j];
        f.VibArrowEndZ[j] = mol.AtomZ[j] + A * dz[j];
        DirectionAngles(dx[j], dy[j], dz[j], f.ModeArrowAngles[0][j], f.ModeArrowAngles[1][j]);
    }
    out = std::move(f);
    return true;
}

// At an end frame the direction is set anew, so a stale backward does not matter there. With 3
// frames, starting from index 0: 1, 2, then backward becomes true and gives 1, 0, then false again
// and 1.
void StepAnimationFrame(int& animFrameIndex, bool& backward, int vibFrameCount) {
    const int last = vibFrameCount - 1;
    if (last <= 0) {
        animFrameIndex = 0;
        return;
    }
    if (animFrameIndex > 0 && animFrameIndex < last) {
        animFrameIndex += backward ? -1 : 1;
    } else if (animFrameIndex == 0) {
        backward = false;
        animFrameIndex = 1;
    } else if (animFrameIndex == last) {
        backward = true;
        --animFrameIndex;
    }
}

}  // namespace vexel
