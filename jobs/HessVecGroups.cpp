#include "jobs/HessVecGroups.h"

#include <exception>

#include "model/LoadServices.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

const char* const kPunchFilter = "Firefly and WinGamess Punch(*.pun, *.dat)|*.pun;*.dat|All (*.*)|*.*";

bool Holds(const std::string& line, std::string_view upperMarker) {
    return UpperCase(line).find(upperMarker) != std::string::npos;
}

// Steps 3 to 5 of both commands: the chosen file into CurrentFileName, and its lines; false when
// there is nothing to read.
bool ReadPunch(ModelContext& ctx, const char* title, bool warnMissing, TStringList& punch) {
    const std::string name = AskOpenFileName(ctx, title, ctx.settings.CurrDirGamess, kPunchFilter);
    ctx.mol.CurrentFileName = name;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("GAMESS Punch: " + name);
    if (name.empty() || !FileExists(name)) {
        if (warnMissing && !name.empty()) ctx.log.Add("Warning: File does not exist : GAMESS Punch for $HESS group");
        return false;
    }
    punch.LoadFromFile(name);
    return true;
}

// The group of the punch, whole; a group without its end is refused.
bool TakeGroup(ModelContext& ctx, const TStringList& punch, const char* marker, const char* name, TStringList& group) {
    const PunchGroupLines at = FindLastPunchGroup(punch, marker);
    if (at.Start < 0) {
        ctx.log.Add(std::string("Warning: NO ") + name + " group found.");
        return false;
    }
    if (at.End < 0) {
        ctx.log.Add(std::string("Warning: The ") + name + " group of this punch file has no $END line; it was not taken.");
        return false;
    }
    group.Clear();
    for (int i = at.Start; i <= at.End; ++i) group.Add(punch[i]);
    return true;
}

void Finish(ModelContext& ctx) {
    ctx.session.DialogDirChanged = true;
    CheckExternalPrograms(ctx);
}

}  // namespace

PunchGroupLines FindLastPunchGroup(const TStringList& punch, std::string_view marker) {
    PunchGroupLines at;
    const std::string upper = UpperCase(marker);
    for (int i = punch.Count() - 1; i >= 0 && at.Start < 0; --i)
        if (Holds(punch[i], upper)) at.Start = i;
    if (at.Start < 0) return at;
    for (int i = at.Start; i < punch.Count() && at.End < 0; ++i)
        if (Holds(punch[i], "$END")) at.End = i;
    return at;
}

bool CountVecOrbitals(const TStringList& group, std::string& norb) {
    if (group.Count() < 2) return false;
    bool wrapped = false;
    int hundreds = 0;
    for (const std::string& line : group) {
        const std::string t = Trim(Copy(line, 1, 2));
        if (!wrapped && t == "0") wrapped = true;
        else if (wrapped && t != "0") {
            ++hundreds;
            wrapped = false;
        }
    }
    int32_t last = 0;
    if (!TryStrToInt(Trim(Copy(group[group.Count() - 2], 1, 2)), last)) return false;
    norb = IntToStr(int64_t{last} + 100 * int64_t{hundreds});
    return true;
}

void GetHESSgroupfromGAMESSPunchpun1Click(ModelContext& ctx) {
    SessionState& s = ctx.session;
    s.HessGroupReady = false;
    try {
        TStringList punch;
        if (ReadPunch(ctx, "Get $HESS group from GAMESS Punch", true, punch) &&
            TakeGroup(ctx, punch, "$HESS", "$HESS", s.HessGroup)) {
            s.HessGroupReady = true;
            ctx.log.Add("*** $HESS group was successfully retrieved. ***");
        }
    } catch (const std::exception&) {
        // An unreadable file ends the command; the group stays as it was, not ready.
    }
    Finish(ctx);
}

void GetVECgroupMolecularOrbitalfromGAMESSPunchpun1Click(ModelContext& ctx, GamessJobState& jobs) {
    SessionState& s = ctx.session;
    s.VecGroupReady = false;
    try {
        TStringList punch, group;
        if (ReadPunch(ctx, "Get $VEC group from GAMESS Punch", false, punch) &&
            TakeGroup(ctx, punch, "$VEC", "$VEC", group)) {
            std::string norb;
            if (!CountVecOrbitals(group, norb)) {
                // Without its orbital count the group would give the next input a wrong NORB.
                ctx.log.Add("Warning: The $VEC group of this punch file has no orbital number on its last line; it "
                            "was not taken.");
            } else {
                s.VecGroup = std::move(group);
                jobs.VecNorb = norb;
                s.VecGroupReady = true;
                ctx.log.Add("*** $VEC group was successfully retrieved. ***");
                ctx.log.Add("Number of orbitals : " + jobs.VecNorb);
            }
        }
    } catch (const std::exception&) {
    }
    Finish(ctx);
}

}  // namespace vexel
