/*
 * Edits the lights, material and camera settings through a table of bar descriptions, so one
 * handler serves all the bars. A moved bar writes its setting, refreshes its box, sends the
 * matching OpenGL state to the main view's context and asks for a redraw. The changes are
 * therefore live: Apply merely closes, while Cancel restores the copies taken in the constructor
 * and sends the light and material state again. The controls must exist before the constructor
 * fills them, because filling can already trigger the handler.
 */
#include "app/ui/OpenGLLightsDialog.h"

#include <GL/gl.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "app/ui/MainViewPanel.h"

namespace vexel {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Returns a reference into the settings, so a value written just before is seen. The index is not
// checked: light must be 0 to 4.
const RGBA& PositionRecord(const Settings& s, int light) {
    const RGBA* records[5] = {&s.L0Position, &s.L1Position, &s.L2Position, &s.L3Position, &s.L4Position};
    return *records[light];
}

float Attenuation(const Settings& s, int light) {
    const float values[5] = {s.L0CA, s.L1CA, s.L2CA, s.L3CA, s.L4CA};
    return values[light];
}

// Runs calls on the main view's context with the model-view matrix at the identity, so light
// positions are taken in eye coordinates and the lights stay fixed to the viewer.
template <class Calls>
bool OnViewContext(MainGLView* view, Calls calls) {
    // A view without a valid context skips the calls; the settings keep their new values either
    // way.
    if (view == nullptr || !view->isValid()) return false;
    view->makeCurrent();
    glMatrixMode(GL_MODELVIEW);
    // Paired with glPopMatrix below, so the view gets its own model-view matrix back. The enabled
    // depth test and lighting are not undone and stay in the context.
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    calls();
    glPopMatrix();
    view->doneCurrent();
    return true;
}

}  // namespace

TForm152::TForm152(const DisplaySettingHost& host, QWidget* owner)
    : DisplaySettingDialog(host, "OpenGL1", "Form152", "OpenGL Lights", false, true, owner) {
    // Has to run first: it installs the vertical layout that the button row is added to through
    // the static_cast below.
    BuildControls();
    Button1 = new QPushButton("Cancel", this);
    Button2 = new QPushButton("Apply", this);
    Button1->setObjectName("Button1");
    Button2->setObjectName("Button2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &TForm152::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm152::Button2Click);

    // The copies come before the bars are set: a moved bar writes its rounded value back, and
    // "Cancel" restores the exact values of the opening time.
    Settings& s = ws().settings;
    ViewState& v = ws().viewState;
    copies = TakeLightsCopies(s, v);
    for (const LightBar& b : kLightBars) {
        const double value = LightBarSetting(s, v, b);
        // The box is filled before the bar is set because an unmoved bar emits nothing. If the bar
        // does move, ScrollBarChange replaces this exact text with that of the rounded value.
        Edit[size_t(b.Bar)]->setText(Text(LightBarBoxText(b, value)));
        ScrollBar[size_t(b.Bar)]->setValue(BarPositionFor(value, b.Divisor, b.Min, b.Max));
    }
}

void TForm152::BuildControls() {
    auto* root = new QVBoxLayout(this);
    // Ties the dialog's size to its contents, so the user cannot resize it.
    root->setSizeConstraint(QLayout::SetFixedSize);
    // All bars and boxes are created before any group is laid out; the code below places them by
    // number and expects them to be there.
    for (const LightBar& b : kLightBars) {
        ScrollBar[size_t(b.Bar)] = MakeBar(b.Min, b.Max, b.Design, b.LargeStep);
        ScrollBar[size_t(b.Bar)]->setMinimumWidth(140);
        Edit[size_t(b.Bar)] = MakeBox();
        Edit[size_t(b.Bar)]->setFixedWidth(110);
        ScrollBar[size_t(b.Bar)]->setObjectName(QString("ScrollBar%1").arg(b.Bar));
        Edit[size_t(b.Bar)]->setObjectName(QString("Edit%1").arg(b.Bar));
        // The connection keeps a pointer to the table entry, not a copy, so kLightBars must
        // outlive the dialog.
        const LightBar* bar = &b;
        connect(ScrollBar[size_t(b.Bar)], &QScrollBar::valueChanged, this,
                [this, bar](int p) { ScrollBarChange(*bar, p); });
    }
    auto row = [this](QGridLayout* grid, int r, const QString& caption, int bar) {
        grid->addWidget(new QLabel(caption, this), r, 0);
        grid->addWidget(ScrollBar[size_t(bar)], r, 1);
        grid->addWidget(Edit[size_t(bar)], r, 2);
    };
    auto* columns = new QHBoxLayout;
    // Lights 0 to 4: position and constant attenuation.
    auto* lights = new QGridLayout;
    const char* xyzw[4] = {"X", "Y", "Z", "W"};
    for (int n = 0; n < 5; ++n) {
        auto* box = new QGroupBox(QString("Light %1").arg(n), this);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel("Position", box), 0, 0, 1, 3);
        // Row 0 holds the heading. With four position bars X to W fill rows 1 to 4, the
        // attenuation label takes row 5 and its bar row 6.
        int r = 1;
        for (const LightBar& b : kLightBars)
            if (b.Property == LightProperty::Position && b.Light == n) row(grid, r++, xyzw[b.Component], b.Bar);
        for (const LightBar& b : kLightBars)
            if (b.Property == LightProperty::Attenuation && b.Light == n) {
                AttenuationLabel[size_t(n)] = new QLabel("Constant Attenuation", box);
                // Label numbers run on from 45, so light 2 gets Label47.
                AttenuationLabel[size_t(n)]->setObjectName(QString("Label%1").arg(45 + n));
                grid->addWidget(AttenuationLabel[size_t(n)], r++, 0, 1, 3);
                grid->addWidget(ScrollBar[size_t(b.Bar)], r, 1);
                grid->addWidget(Edit[size_t(b.Bar)], r, 2);
                // The labels and boxes start disabled; the bars stay enabled.
                EnableAttenuationControls(n, false);
                ScrollBar[size_t(b.Bar)]->setEnabled(true);
            }
        // Three boxes to a row: light 4 lands in row 4 / 3 = 1, column 4 % 3 = 1.
        lights->addWidget(box, n / 3, n % 3);
    }
    columns->addLayout(lights);
    // Light 0's colours, shininess, field of view, eye distance.
    auto* right = new QVBoxLayout;
    const char* rgba[4] = {"R", "G", "B", "A"};
    const std::pair<LightProperty, const char*> colours[3] = {
        {LightProperty::Specular, "Specular"}, {LightProperty::Ambient, "Ambient"}, {LightProperty::Diffuse, "Diffuse"}};
    for (const auto& [property, caption] : colours) {
        auto* box = new QGroupBox(caption, this);
        auto* grid = new QGridLayout(box);
        int r = 0;
        // Rows follow the order of the table, and Component picks the caption, so a reordered
        // table would still be labelled correctly.
        for (const LightBar& b : kLightBars)
            if (b.Property == property) row(grid, r++, rgba[b.Component], b.Bar);
        right->addWidget(box);
    }
    auto* single = new QGridLayout;
    // These are bar numbers, used as indexes into ScrollBar and Edit; they have to agree with the
    // Bar fields in kLightBars.
    row(single, 0, "Shininess", 9);
    row(single, 1, "Fovy", 39);
    row(single, 2, "EyeZ", 40);
    right->addLayout(single);
    columns->addLayout(right);
    root->addLayout(columns);
}

TForm152* TForm152::OpenGL1Click(const DisplaySettingHost& host, QWidget* owner) {
    TForm152* f = CreateOnce<TForm152>(host, owner, "Form152");
    if (f != nullptr) f->ShowAndDisableItem();
    return f;
}

void TForm152::EnableAttenuationControls(int light, bool enabled) {
    // Bar number by light, for example 36 for light 2. It repeats what the table says about the
    // attenuation bars, so both must be changed together.
    static constexpr int kAttenuationBars[5] = {34, 35, 36, 37, 38};
    if (AttenuationLabel[size_t(light)]) AttenuationLabel[size_t(light)]->setEnabled(enabled);
    ScrollBar[size_t(kAttenuationBars[light])]->setEnabled(enabled);
    Edit[size_t(kAttenuationBars[light])]->setEnabled(enabled);
}

void TForm152::ScrollBarChange(const LightBar& bar, int position) {
    Settings& s = ws().settings;
    // LightBarChange comes first because it updates the settings; the w test, SendProperty and the
    // redraw below all read the new value from there.
    Edit[size_t(bar.Bar)]->setText(Text(LightBarChange(s, ws().viewState, bar, position)));
    // Attenuation acts only on a light placed at a point (w not 0).
    if (bar.Property == LightProperty::Position && bar.Component == 3)
        EnableAttenuationControls(bar.Light, AttenuationEnabled(PositionRecord(s, bar.Light)[3]));
    SendProperty(bar);
    Redraw();
}

bool TForm152::SendProperty(const LightBar& bar) {
    const Settings& s = ws().settings;
    // OpenGL defines GL_LIGHTi as GL_LIGHT0 + i, so adding the light's number gives its name.
    const GLenum light = GLenum(GL_LIGHT0 + bar.Light);
    return OnViewContext(host_.glView.data(), [&] {
        switch (bar.Property) {
            case LightProperty::Position:
                glEnable(light);
                glLightfv(light, GL_POSITION, PositionRecord(s, bar.Light).data());
                break;
            case LightProperty::Specular:
                glEnable(GL_LIGHT0);
                glLightfv(GL_LIGHT0, GL_SPECULAR, s.L0Specular.data());
                break;
            case LightProperty::Ambient:
                glEnable(GL_LIGHT0);
                glLightfv(GL_LIGHT0, GL_AMBIENT, s.L0Ambient.data());
                break;
            case LightProperty::Diffuse:
                glEnable(GL_LIGHT0);
                glLightfv(GL_LIGHT0, GL_DIFFUSE, s.L0Diffuse.data());
                break;
            case LightProperty::Attenuation:
                glEnable(light);
                glLightf(light, GL_CONSTANT_ATTENUATION, Attenuation(s, bar.Light));
                break;
            case LightProperty::Shininess:
                // Shininess belongs to the material, not to a light, so one glMaterialf call
                // covers the effect of all lights on front faces.
                for (GLenum l : {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2}) glEnable(l);
                glMaterialf(GL_FRONT, GL_SHININESS, float(s.SHININESS));
                break;
            case LightProperty::FieldOfView:
            case LightProperty::EyeDistance:
                break;  // the next frame's projection and camera take them
        }
    });
}

// Sends in one go the light and material values that SendProperty sends singly, for when many
// settings change at once. Field of view and eye distance are left out because they are not light
// or material state.
bool TForm152::SendAll() {
    const Settings& s = ws().settings;
    return OnViewContext(host_.glView.data(), [&] {
        for (int n = 0; n < 5; ++n) {
            const GLenum light = GLenum(GL_LIGHT0 + n);
            glEnable(light);
            glLightfv(light, GL_POSITION, PositionRecord(s, n).data());
        }
        glMaterialf(GL_FRONT, GL_SHININESS, float(s.SHININESS));
        glLightfv(GL_LIGHT0, GL_SPECULAR, s.L0Specular.data());
        glLightfv(GL_LIGHT0, GL_AMBIENT, s.L0Ambient.data());
        glLightfv(GL_LIGHT0, GL_DIFFUSE, s.L0Diffuse.data());
        for (int n = 0; n < 5; ++n) glLightf(GLenum(GL_LIGHT0 + n), GL_CONSTANT_ATTENUATION, Attenuation(s, n));
    });
}

// Nothing is left to apply, since ScrollBarChange has already stored and sent the moves.
void TForm152::Button2Click() { close(); }

void TForm152::Button1Click() {
    // The settings must be restored before SendAll, which reads them. The bars are not moved back,
    // so no ScrollBarChange runs in between.
    RestoreLights(ws().settings, ws().viewState, copies);
    SendAll();
    // The view shows the restored lights at once rather than at the next unrelated repaint.
    Redraw();
    close();
}

}  // namespace vexel
