#pragma once
// Fractioning points set and removed by hand, one pair at a time, from the serials of the BDA
// and BAA boxes: bonded pairs (define, undefine, exchange of the roles) and the non-bonded
// points that only add $FMOBND lines.
#include <functional>
#include <string>

#include "fmo/FmoPanelModel.h"
#include "fmo/FmoState.h"
#include "platform/Log.h"
#include "platform/Prompts.h"

namespace vexel {

struct ManualPointEnv {
    FmoFragmentation f;
    FragmentationLists& work;
    Log& log;
    Prompts& prompts;
    bool ExpertMode = false;  // CheckBox10 "Expert Mode"
    bool Hop = true;          // RadioGroup5 " Bond Detachment ": "HOP" (true) or "AFO"
    // The elongation input's rules in place of expert mode and HOP/AFO: an unsupported BDA
    // element is always recorded, and "Allow Contiguous FP" lifts the neighbour rule and asks
    // only two bonds of the BDA.
    bool Elongation = false;
    bool AllowContiguousFP = false;
    // FMO 4.1: expert mode lifts the neighbour rule only; an unsupported BDA is always logged and
    // shown, the sp3-carbon rule stays, and there are no sp2 warnings.
    bool ExpertLiftsNeighbourRuleOnly = false;
    // The older panels (FMO 5.4, 5.3, 4.1) run the sp3-carbon test after a refusal by the
    // neighbour test, and its reason is the one shown; the 5.5 panel stops at the first refusal.
    bool LaterRefusalReplaces = false;
    std::function<void()> Paint = {};
    // The ConRec rows each test reads, from the panel's version row.
    ManualPartnerRows Rows = {};
};

// What a command did to the panel's commands.
struct ManualPointOutcome {
    bool Defined = false;    // a new pair: "Save As Def. File" off, the definition run on
    bool Undefined = false;  // a pair was removed
    bool DisableDefinitionRun = false;  // the non-bonded "Define" turns the definition run off
};

// "Define": the pair (bda, baa), or its removal when it is already defined. Text that is not an
// integer throws EConvertError (the general error report); nothing has changed then.
ManualPointOutcome ManualDefineFP(ManualPointEnv& env, const std::string& bda, const std::string& baa);
// "Undefine": removes the pair typed in either order. Two atoms that are not a defined pair
// change nothing, and the Worksheet says so.
ManualPointOutcome ManualUndefineFP(ManualPointEnv& env, const std::string& bda, const std::string& baa);
// "Exchange": the roles of a defined pair turned (undefined, boxes swapped, defined again);
// otherwise only the boxes are swapped when the marks allow it.
ManualPointOutcome ExchangeFP(ManualPointEnv& env, std::string& bda, std::string& baa);

// The non-bonded "Define" and "Undefine". A non-bonded undefine on two atoms that are not a
// defined point changes nothing, and the Worksheet says so.
ManualPointOutcome DefineNonBondedFP(ManualPointEnv& env, const std::string& bda, const std::string& baa);
ManualPointOutcome UndefineNonBondedFP(ManualPointEnv& env, const std::string& bda, const std::string& baa);

// The "%10d%10d" line of a $FMOBND pair.
std::string FmoBondLine(int32_t bda, int32_t baa);

}  // namespace vexel
