#include "jobs/GamessInputPreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/jobs/GamessInputWorld.h"

namespace vexel::test {
namespace {

class GamessPreview : public GamessInputWorld {
protected:
    void SetUp() override {
        GamessInputWorld::SetUp();
        ExampleWater();
        OpenFor(true);
        f->Controls.SetText("Edit7", "water");
        f->Controls.SetEnabled("Button1", true);  // as when the program is there
    }
};

TEST_F(GamessPreview, OpeningShowsTheWritersTextAndLocksTheTwoButtons) {
    GamessPreviewForm p(*f);
    ASSERT_TRUE(p.Open());
    TStringList golden;
    golden.SetText(ReadFileBytes(OwnFixture("jobs/water_firefly.inp")));
    EXPECT_EQ(p.Memo1, golden.Lines());
    EXPECT_EQ(w.session.GamessInputPreview, golden);
    EXPECT_EQ(p.Edit1, "water");
    EXPECT_FALSE(p.Button1Enabled);
    EXPECT_FALSE(f->Controls.Enabled("Button6"));
    EXPECT_FALSE(f->Controls.Enabled("Button1"));
    // The preview writes the input file too.
    EXPECT_EQ(ReadFileBytes(GamessInputTarget(w.settings, true)), golden.Text(LineBreak::CRLF));
}

TEST_F(GamessPreview, EditsClosedWithoutApplyAreDropped) {
    GamessPreviewForm p(*f);
    ASSERT_TRUE(p.Open());
    const TStringList generated = w.session.GamessInputPreview;
    p.Memo1.push_back(" $MYGROUP $END");
    p.Memo1Change();
    EXPECT_TRUE(p.Button1Enabled);
    EXPECT_FALSE(f->Controls.Enabled("Button1"));
    p.FormClose();
    EXPECT_TRUE(f->Controls.Enabled("Button1"));
    EXPECT_TRUE(f->Controls.Enabled("Button6"));
    EXPECT_EQ(w.session.GamessInputPreview, generated);
    // The generated text is still what later inputs take, whatever the options say now.
    f->Controls.SelectItem("ComboBox4", "ENERGY");
    EXPECT_EQ(Run(), generated.Text(LineBreak::CRLF));
}

TEST_F(GamessPreview, ApplyTakesTheTextAndTheBaseName) {
    GamessPreviewForm p(*f);
    ASSERT_TRUE(p.Open());
    const TStringList generated = w.session.GamessInputPreview;
    // Only the base name changed: the text stays, the name goes to both places.
    p.Edit1 = "water2";
    p.Edit1Change();
    EXPECT_TRUE(p.Button1Enabled);
    ASSERT_TRUE(p.Button1Click());
    EXPECT_FALSE(p.Button1Enabled);
    EXPECT_EQ(w.session.GamessInputPreview, generated);
    EXPECT_EQ(w.session.GamessBaseFileName, "water2");
    EXPECT_EQ(f->Controls.Text("Edit7"), "water2");
    EXPECT_TRUE(f->Controls.Enabled("Button1"));

    // Edited lines, empty ones included, become the input. While they are not applied, "Execute
    // Calculation" is off again, though the first Apply had turned it on.
    p.Memo1.insert(p.Memo1.end() - 1, "");
    p.Memo1.push_back(" $MYGROUP X=1 $END");
    p.Memo1Change();
    EXPECT_TRUE(p.Button1Enabled);
    EXPECT_FALSE(f->Controls.Enabled("Button1"));
    ASSERT_TRUE(p.Button1Click());
    EXPECT_TRUE(f->Controls.Enabled("Button1"));
    EXPECT_EQ(w.session.GamessInputPreview.Lines(), p.Memo1);
    EXPECT_EQ(Run(), w.session.GamessInputPreview.Text(LineBreak::CRLF));

    // A base name that scripts cannot carry is refused, nothing applied.
    p.Edit1 = "a b;rm";
    p.Memo1 = {" $CONTRL $END"};
    EXPECT_FALSE(p.Button1Click());
    EXPECT_EQ(w.session.GamessBaseFileName, "water2");
    EXPECT_NE(w.session.GamessInputPreview.Count(), 1);
    EXPECT_EQ(w.prompts.Messages().back().rfind("\"a b;rm\" cannot be a base file name.", 0), 0u);
}

TEST_F(GamessPreview, AnEmptyTextAppliedReturnsToTheOptions) {
    GamessPreviewForm p(*f);
    ASSERT_TRUE(p.Open());
    p.Memo1.clear();
    p.Memo1Change();
    ASSERT_TRUE(p.Button1Click());
    EXPECT_TRUE(w.session.GamessInputPreview.Empty());
    f->Controls.SelectItem("ComboBox4", "ENERGY");
    EXPECT_NE(Run().find("RUNTYP=ENERGY"), std::string::npos);
}

TEST_F(GamessPreview, ARefusedInputOpensNoPreview) {
    f->Controls.SetChecked("CheckBox6", true);
    f->Controls.SetItems("Memo1", {"9"});
    GamessPreviewForm p(*f);
    EXPECT_FALSE(p.Open());
    EXPECT_TRUE(f->Controls.Enabled("Button6"));
    EXPECT_EQ(w.prompts.Messages().back(), "IFREEZ: the line \"9\" is not an atom number from 1 to 3.");
}

TEST_F(GamessPreview, ANewOptionsWindowOrANewModelDropsTheText) {
    GamessPreviewForm p(*f);
    ASSERT_TRUE(p.Open());
    p.FormClose();
    Button2Click(*f);
    ReleaseGamessOptions(jobs);
    OpenFor(true);
    EXPECT_TRUE(w.session.GamessInputPreview.Empty());
}

}  // namespace
}  // namespace vexel::test
