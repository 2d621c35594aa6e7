// The local structure viewers draw their structure centred, clear with the background colour,
// and turn together with the main view.
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "edit/MoveAtom.h"
#include "fmo/ui/LocalStructureTools.h"
#include "platform/ControlModel.h"
#include "tests/gl/GlTestSupport.h"

namespace vexel {
namespace {

class LocalStructureViewers : public ::testing::Test {
protected:
    void SetUp() override {
        gltest::App();
        ws.prompts = &prompts;
        // A structure far from the origin: red at x = 30, blue at x = 34.
        gltest::FillAtoms(ws.mol, {{30, 30, 30}, {34, 30, 30}}, {&gltest::kRed, &gltest::kBlue});
        ws.mol.AtomBallRadius.assign(2, 0.8);
        owner = std::make_unique<QWidget>();
        tools = new LocalStructureTools(LocalStructureToolsHost{ws, owner.get(), {}, {}});
        ws.session.LSFromAtom[0] = 1;
        ws.session.LSToAtom[0] = 2;
    }
    QImage Grab(int n) {
        LocalStructureViewer* v = tools->Viewer(n);
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        return v->View->grabFramebuffer();
    }
    static QPoint Centre(const QImage& img) { return {img.width() / 2, img.height() / 2}; }

    Workspace ws;
    ScriptedPrompts prompts;
    std::unique_ptr<QWidget> owner;
    LocalStructureTools* tools = nullptr;
};

TEST_F(LocalStructureViewers, StructureIsCentredOnTheBackground) {
    tools->Open(1);
    ASSERT_NE(tools->Viewer(1), nullptr);
    ASSERT_TRUE(ws.session.LSV1Shown);
    ASSERT_NE(tools->Definer(), nullptr);
    EXPECT_TRUE(ws.edit.LocalStructureDefinerOpen);
    tools->Viewer(1)->resize(430, 415);
    tools->data[0].LSViewZoom = 0;
    const QImage img = Grab(1);
    const QPoint c = Centre(img);
    // Nothing at the centre (the two atoms sit 2 A to either side), red to the left.
    EXPECT_TRUE(gltest::NearColour(img.pixel(5, 5), 0, 97, 171, 3)) << std::hex << img.pixel(5, 5);
    bool redLeft = false, blueRight = false;
    for (int x = 0; x < c.x() - 5; ++x) redLeft = redLeft || (qRed(img.pixel(x, c.y())) > 120 && qBlue(img.pixel(x, c.y())) < 60);
    for (int x = c.x() + 5; x < img.width(); ++x) blueRight = blueRight || (qBlue(img.pixel(x, c.y())) > 120 && qRed(img.pixel(x, c.y())) < 60);
    EXPECT_TRUE(redLeft);
    EXPECT_TRUE(blueRight);
    EXPECT_DOUBLE_EQ(ws.session.LSVBox[0][0], 34);
    EXPECT_DOUBLE_EQ(ws.session.LSVBox[0][3], 30);
}

// A step of Move Atom reaches viewer 1 at once through its refresh, though the counts its copy
// keeps (atoms, bonds, hydrogens) do not change.
TEST_F(LocalStructureViewers, AMoveAtomStepReachesViewerOne) {
    InstallLocalStructureHooks(*tools);  // as the main window binds the viewers
    tools->Open(1);
    ASSERT_TRUE(ws.session.LSV1Shown);
    const std::vector<double>& x = tools->data[0].copy.LSViewX;
    ASSERT_EQ(x.size(), 2u);
    EXPECT_DOUBLE_EQ(x[1] - x[0], 4);
    EditContext ctx = ws.EditCtx();
    StartMoveAtom(ctx, 1);
    Form19ScrollBarChange(ctx, 0, 37);
    EXPECT_DOUBLE_EQ(ws.mol.AtomX[0], 30.37);
    EXPECT_NEAR(tools->data[0].copy.LSViewX[1] - tools->data[0].copy.LSViewX[0], 3.63, 1e-9);
}

TEST_F(LocalStructureViewers, WhiteBackgroundReachesTheViewer) {
    tools->Open(1);
    tools->Definer()->Controls.UserSetChecked("CheckBox12", true);
    EXPECT_TRUE(gltest::NearColour(Grab(1).pixel(5, 5), 255, 255, 255, 3));
    tools->Definer()->Controls.UserSetChecked("CheckBox12", false);
    EXPECT_TRUE(gltest::NearColour(Grab(1).pixel(5, 5), 0, 97, 171, 3));
}

// A drag in viewer 2 turns the shared orientation: viewer 1's red atom leaves its place and
// viewer 1 keeps its mesh.
TEST_F(LocalStructureViewers, DragInViewerTwoTurnsViewerOne) {
    tools->Open(1);
    tools->Open(2);
    ws.session.LSFromAtom[1] = 1;
    ws.session.LSToAtom[1] = 2;
    tools->MoveSelectedAtomsToCenter(2);
    QImage before = Grab(1);
    const QPoint c = Centre(before);
    int redX = -1;
    for (int x = 0; x < c.x() && redX < 0; ++x)
        if (qRed(before.pixel(x, c.y())) > 120 && qBlue(before.pixel(x, c.y())) < 60) redX = x + 3;
    ASSERT_GE(redX, 0);
    const unsigned long long meshes = tools->Viewer(1)->prim.SolidMeshBuilds();
    LocalStructureViewer* two = tools->Viewer(2);
    two->FormMouseMove(false, false, false, 0, 0);
    two->FormMouseMove(true, false, false, 450, 0);  // a quarter turn about the vertical axis
    const QImage after = Grab(1);
    EXPECT_TRUE(gltest::NearColour(after.pixel(redX, c.y()), 0, 97, 171, 3)) << std::hex << after.pixel(redX, c.y());
    EXPECT_EQ(tools->Viewer(1)->prim.SolidMeshBuilds(), meshes);
}

TEST_F(LocalStructureViewers, ClosingTheDefinerClosesTheViewers) {
    tools->Open(1);
    tools->Open(3);
    ws.session.LSFromAtom[2] = 2;
    ws.session.LSToAtom[2] = 2;
    tools->DefinerWindow()->close();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_FALSE(ws.session.LSV1Shown || ws.session.LSV3Shown);
    EXPECT_FALSE(ws.edit.LocalStructureDefinerOpen);
    EXPECT_EQ(ws.session.LSToAtom[2], 1);
    EXPECT_TRUE(ws.menu.LocalStructureViewer3.Enabled);
    EXPECT_EQ(tools->Definer(), nullptr);
}

// The column charts drive viewers 1 and 2: the PIEDA chart by fragment, the PA and FA charts by
// segment; each is refused while the definer is in the other mode or lists another count.
TEST_F(LocalStructureViewers, ChartsFollowTheViewersByFragmentOrBySegment) {
    ws.mol.FMO_Frag = {{1}, {2}};
    ws.session.NumFrag = 2;
    ws.session.PA_SegMembers = {{1}, {2}};
    ws.session.PA_NumSeg = 2;
    ws.fmoResults.PA_Seg = {1, 2};
    InstallLocalStructureHooks(*tools);
    tools->Open(1);
    tools->Open(2);
    FmoResultWindows& w = ws.fmoResultWindows;
    ControlModel& m = tools->Definer()->Controls;

    m.UserSelectItem("RadioGroup1", 1);  // by Partition Analysis Segment
    ASSERT_TRUE(ws.session.LSBySegment);
    EXPECT_FALSE(w.AcceptLocalStructureSync(2));
    EXPECT_FALSE(w.AcceptSegmentSync(3));
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_NE(prompts.Messages()[0].find("defined by FMO fragment."), std::string::npos);
    EXPECT_NE(prompts.Messages()[1].find("segments"), std::string::npos);
    ASSERT_TRUE(w.AcceptSegmentSync(2));
    EXPECT_TRUE(m.Checked("CheckBox2") && m.Checked("CheckBox4"));
    w.SyncLocalStructureViewer(2, 2);
    EXPECT_EQ(tools->ls.LSV_FromSeg[1], 2);
    EXPECT_EQ(tools->ls.LSV_ToSeg[1], 2);
    EXPECT_EQ(ws.session.SegMem[1], (std::vector<int>{0, 1}));
    EXPECT_EQ(m.Text("ComboBox11"), "2");

    m.UserSelectItem("RadioGroup1", 2);  // by FMO Fragment
    ASSERT_TRUE(ws.session.LSByFragment);
    EXPECT_FALSE(w.AcceptSegmentSync(2));
    EXPECT_NE(prompts.Messages().back().find("defined by Partition Analysis Segment."), std::string::npos);
    ASSERT_TRUE(w.AcceptLocalStructureSync(2));
    w.SyncLocalStructureViewer(1, 1);
    EXPECT_EQ(tools->ls.LSV_FromFrag[0], 1);
    EXPECT_EQ(ws.mol.FragMem[0], (std::vector<int32_t>{1, 0}));
}

}  // namespace
}  // namespace vexel
