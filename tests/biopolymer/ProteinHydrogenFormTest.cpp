/*
 * Checks the check boxes of the protein hydrogen form on a control model without a window: the
 * options read from a new form must equal those of a default-built option set, and each ask box
 * must follow the protonation box it belongs to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biopolymer/HydrogenAddition.h"
#include "biopolymer/ProteinHydrogenForm.h"
#include "platform/ControlModel.h"

namespace vexel {
namespace {

TEST(ProteinHydrogenForm, OpensWithTheDefaultsOfTheAdder) {
    ControlModel m;
    AddProteinHydrogenControls(m);
    const ProteinHydrogenOptions o = ReadProteinHydrogenOptions(m);
    // Comparing with a default-built set instead of fixed values keeps the test right when a
    // default changes.
    const ProteinHydrogenOptions d;
    EXPECT_EQ(o.ProtonateNTerminus, d.ProtonateNTerminus);
    EXPECT_EQ(o.ProtonateCTerminus, d.ProtonateCTerminus);
    EXPECT_EQ(o.ProtonateAspGlu, d.ProtonateAspGlu);
    EXPECT_EQ(o.ProtonateHis, d.ProtonateHis);
    EXPECT_EQ(o.ProtonateLys, d.ProtonateLys);
    EXPECT_EQ(o.ProtonateArg, d.ProtonateArg);
    EXPECT_FALSE(o.AskAspGlu || o.AskHis || o.AskLys || o.AskArg);
    // The Asp and Glu box starts unchecked, so its ask box starts greyed; the other three
    // protonation boxes start checked.
    EXPECT_FALSE(m.Enabled("CheckBox4"));
    for (const char* ask : {"CheckBox6", "CheckBox8", "CheckBox10"}) EXPECT_TRUE(m.Enabled(ask)) << ask;
    EXPECT_EQ(m.Text("CheckBox3"), "Protonate Asp and Glu");
    EXPECT_EQ(m.Text("CheckBox10"), "Ask One by One");
}

// An "Ask One by One" box counts only with its protonation box.
TEST(ProteinHydrogenForm, AskBoxFollowsItsProtonationBox) {
    struct Case {
        const char* Protonate;
        const char* Ask;
    };
    for (const Case& c : {Case{"CheckBox3", "CheckBox4"}, Case{"CheckBox5", "CheckBox6"},
                          Case{"CheckBox7", "CheckBox8"}, Case{"CheckBox9", "CheckBox10"}}) {
        SCOPED_TRACE(c.Protonate);
        ControlModel m;
        AddProteinHydrogenControls(m);
        // Only a box that is off is clicked, because a click toggles and would turn the others
        // off.
        if (!m.Checked(c.Protonate)) m.UserClick(c.Protonate);
        EXPECT_TRUE(m.Enabled(c.Ask));
        m.UserClick(c.Ask);
        EXPECT_TRUE(m.Checked(c.Ask));
        m.UserClick(c.Protonate);  // off: the ask box is cleared and greyed
        EXPECT_FALSE(m.Checked(c.Ask));
        EXPECT_FALSE(m.Enabled(c.Ask));
        m.SetChecked(c.Protonate, true);  // from code the rule runs as well
        EXPECT_TRUE(m.Enabled(c.Ask));
        // Switching protonation back on enables the ask box but does not bring back its earlier
        // check mark.
        EXPECT_FALSE(m.Checked(c.Ask));
    }
}

}  // namespace
}  // namespace vexel
