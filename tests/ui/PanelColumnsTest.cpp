// The columns a form's controls are placed in: what the form leaves out takes no room, a row too
// wide for its column wraps, a full column continues in the next, and every caption gets the
// width its text needs in the form's font.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/ui/PanelColumns.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class PanelColumnsForm : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        owner = std::make_unique<QWidget>();
        QFont font("Arial");
        font.setPixelSize(12);
        owner->setFont(font);
    }
    PanelCell Labelled(const char* caption, QWidget* field, int width, int least = 0) {
        auto* label = new QLabel(QString::fromLatin1(caption), &form());
        return PanelCell{label, field, width, least};
    }
    QLineEdit* Edit() { return new QLineEdit(&form()); }
    bool Present(const QWidget* w) const { return !left.contains(w); }

    std::unique_ptr<QWidget> owner;
    QWidget& form() { return *owner; }
    std::set<const QWidget*> left;  // the fields the form leaves out
};

TEST_F(PanelColumnsForm, WhatTheFormLeavesOutTakesNoRoomAndHides) {
    QLineEdit *a = Edit(), *b = Edit(), *c = Edit();
    left = {b};
    PanelColumns flow(QRect(0, 0, 300, 400), 1, 22, [this](const QWidget* w) { return Present(w); });
    const PanelCell first = Labelled("Basis Set", a, 100), second = Labelled("DFTB", b, 100),
                    third = Labelled("Diffuse Function", c, 100);
    flow.Rows({{first}, {second}, {third}});
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(c->y(), 22);
    EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(second.Label->isHidden());
    // The fields line up after the longest caption, which fits its text.
    EXPECT_EQ(a->x(), c->x());
    EXPECT_GE(third.Label->width(), QFontMetrics(form().font()).horizontalAdvance("Diffuse Function"));

    auto* frame = new QGroupBox(" High Layer ", &form());
    QLineEdit* d = Edit();
    left.insert(d);
    flow.Framed(frame, {{Labelled("SCFTYP", d, 100)}});
    EXPECT_TRUE(frame->isHidden());
}

TEST_F(PanelColumnsForm, ARowTooWideWrapsAndAFullColumnContinuesInTheNext) {
    QLineEdit *a = Edit(), *b = Edit(), *c = Edit();
    PanelColumns flow(QRect(10, 20, 410, 60), 2, 22, [this](const QWidget* w) { return Present(w); });
    ASSERT_EQ(flow.ColumnWidth(), 201);
    const PanelCell root = Labelled("Multiplicity", a, 60), state = Labelled("State", b, 60);
    flow.Rows({{root, state}});
    // Two lines: the second field goes under the first, inside the column.
    EXPECT_EQ(a->y(), 20);
    EXPECT_EQ(b->y(), 42);
    EXPECT_EQ(state.Label->x(), 10);
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b)}) EXPECT_LE(w->x() + w->width(), 10 + 201);
    // 44 of 60 pixels are taken: the next row starts the second column.
    flow.Rows({{Labelled("Root", c, 60)}});
    EXPECT_EQ(c->y(), 20);
    EXPECT_GT(c->x(), 10 + 201);
}

}  // namespace
}  // namespace vexel::test
