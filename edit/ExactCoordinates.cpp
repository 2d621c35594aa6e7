/*
 * Keeps the two exact coordinate sets in step with the model's atoms: a move runs the caller's
 * function on each valid set, or clears the flag that guards a set too short for the model. Bond
 * data is rebuilt separately, on request.
 */
#include "edit/ExactCoordinates.h"

#include <algorithm>

#include "model/ConectTable.h"

namespace vexel {

size_t ModelAtomCount(const Molecule& mol) {
    // A negative MaxAtmNum becomes 0 before the cast, which would otherwise make it a huge size_t.
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(), mol.AtomX.size(),
                     mol.AtomY.size(), mol.AtomZ.size(), mol.AtomSerial.size()});
}

void MoveExactCoordinates(ModelContext& ctx, const std::function<void(CoordinateSet&)>& move) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    const size_t n = ModelAtomCount(mol);
    auto follow = [&](bool& valid, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
        if (!valid) return;
        if (x.size() < n || y.size() < n || z.size() < n) {
            valid = false;
            return;
        }
        CoordinateSet set{x, y, z};
        move(set);
    };
    follow(mol.HasInputCoords, mol.InputX, mol.InputY, mol.InputZ);
    follow(s.HasGamessPreciseCoords, s.GamessPreciseX, s.GamessPreciseY, s.GamessPreciseZ);
}

void DropExactCoordinates(ModelContext& ctx) {
    ctx.mol.HasInputCoords = false;
    ctx.session.HasGamessPreciseCoords = false;
}

void EndPrincipalAxesCopy(ModelContext& ctx) { ctx.session.PrincipalAxesDone = false; }

void RecomputeBondGeometry(ModelContext& ctx) {
    struct Restore {
        int& value;
        int before;
        ~Restore() { value = before; }
    } restore{ctx.session.MissingBondsCompleted, ctx.session.MissingBondsCompleted};
    // A count of 0 is raised to 1 during the parse, 2 stays 2; the destructor restores it even
    // after an exception.
    restore.value = std::max(restore.before, 1);
    ParseConectRecords(ctx);
}

}  // namespace vexel
