/*
 * Builds the window in which atoms are assigned to ONIOM layers, with widgets placed at fixed
 * pixel positions. Each widget that the core controls is bound under its name to the core's
 * control of that name; the remaining labels are plain text. The base class gets callbacks for
 * closing and for a rebuilt model, and both lead into the core. One Sync at the end fills the
 * bound widgets, so it has to follow the last Bind.
 */
#include "jobs/ui/OniomLayersWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

// Makes a fixed label 16 pixels high. The label is returned so that a caller can resize, recolour
// or bind it; the parent owns it.
QLabel* Text(QWidget* parent, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(x, y, w, 16);
    return l;
}

}  // namespace

// The base class is constructed before core_ is, so the two lambdas passed to it may only run
// after construction has finished. They capture this and look up core_ when called, which makes
// passing them this early possible.
TForm48::TForm48(std::unique_ptr<OniomLayersForm> core, std::function<void()> closed, QWidget* owner)
    : LayerWindow(
          owner, [this] { core_->FormClose(); }, [this] { core_->ModelRebuilt(); }, std::move(closed)),
      core_(std::move(core)) {
    SetUpFormWindow(this, "Form48", OniomLayersForm::kCaption);
    // Absolute coordinates do not adapt to a new size, so the window size is fixed to match them.
    setFixedSize(420, 300);
    // The controls are withheld once Done() is true, while the second function reports whether the
    // core has closed itself.
    widgets_ = ClosingWindowWidgets(
        this, [this]() -> ControlModel* { return Done() ? nullptr : &core_->Controls; },
        [this] { return core_->Closed; });
    ControlModelWidgets& w = *widgets_;
    Text(this, "In order to assign atoms to ONIOM Layers,", 8, 6, 300);
    Text(this, "select layer and click atoms.", 8, 22, 300);
    Text(this, "All the atoms which are not specified", 8, 38, 300);
    Text(this, "are assumed to be on the Low Layer.", 8, 54, 300);
    Text(this, "Charge", 110, 78, 60);
    Text(this, "Spin Mult.", 180, 78, 70);
    // Two-line captions: each line as tall as its text.
    Text(this, "Real", 8, 100, 90)->resize(90, 14);
    Text(this, "System", 8, 114, 90)->resize(90, 14);
    // This label and the next are kept in variables because they are bound below, which puts them
    // under the core's control; the other row captions stay as written here.
    auto* label13 = Text(this, "Intermediate", 8, 136, 90);
    label13->resize(90, 14);
    auto* label15 = Text(this, "Model", 8, 150, 90);
    label15->resize(90, 14);
    Text(this, "Small Model", 8, 176, 90);
    // The y positions of the Real System, Intermediate Model and Small Model rows.
    const int rows[3] = {100, 136, 172};
    // The first three boxes form the Charge column and the last three the Spin Mult. column, with
    // k % 3 choosing the row. For k = 4 this gives ComboBox5 at x = 180, y = 136: the spin
    // multiplicity of the intermediate model.
    for (int k = 0; k < 6; ++k) {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        const QString name = QStringLiteral("ComboBox%1").arg(k + 1);
        c->setObjectName(name);
        c->setGeometry(k < 3 ? 110 : 180, rows[k % 3], 60, 22);
        w.Bind(name.toStdString(), c);
    }
    w.Bind("Label13", label13);
    w.Bind("Label15", label15);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(8, 204, 160, 18);
    // The radio buttons are children of this box, so Qt makes them exclusive among themselves, and
    // their coordinates count from the box's corner.
    auto* layer = new QGroupBox(QStringLiteral(" Layer "), this);
    layer->setGeometry(260, 78, 150, 84);
    RadioButton1 = new QRadioButton(layer);
    RadioButton2 = new QRadioButton(layer);
    RadioButton3 = new QRadioButton(layer);
    // Steps of 20 put the three buttons at y = 18, 38 and 58, which fits the box height of 84.
    int y = 18;
    for (auto [button, name] : {std::pair{RadioButton1, "RadioButton1"}, std::pair{RadioButton2, "RadioButton2"},
                                std::pair{RadioButton3, "RadioButton3"}}) {
        button->setObjectName(name);
        button->setGeometry(8, y, 130, 18);
        w.Bind(name, button);
        y += 20;
    }
    QLabel* red = Text(this, "RedBox", 260, 170, 60);
    // A copy of the palette is changed and set back, since a label's own palette cannot be edited
    // in place. The same copy is recoloured for the green label.
    QPalette p = red->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    red->setPalette(p);
    Text(this, ": High Layer", 320, 170, 90);
    QLabel* green = Text(this, "GreenBox", 260, 186, 60);
    // The dark green of the system colours: a lighter one does not read on the window's grey.
    p.setColor(QPalette::WindowText, QColor(0, 128, 0));
    green->setPalette(p);
    Text(this, ": Medium Layer", 320, 186, 90);
    Text(this, "None", 260, 202, 60);
    Text(this, ": Low Layer", 320, 202, 90);
    Button1 = new QPushButton(this);
    Button2 = new QPushButton(this);
    Button3 = new QPushButton(this);
    Button4 = new QPushButton(this);
    const std::pair<QPushButton*, const char*> buttons[] = {
        {Button1, "Button1"}, {Button2, "Button2"}, {Button3, "Button3"}, {Button4, "Button4"}};
    // Runs parallel to buttons: entry k is the place of button k, two to a line, so both arrays
    // must keep the same length and order.
    const QRect places[] = {{8, 232, 200, 26}, {212, 232, 200, 26}, {8, 264, 200, 26}, {212, 264, 200, 26}};
    for (int k = 0; k < 4; ++k) {
        buttons[k].first->setObjectName(buttons[k].second);
        buttons[k].first->setGeometry(places[k]);
        w.Bind(buttons[k].second, buttons[k].first);
    }
    w.Bind("CheckBox1", CheckBox1);
    w.Sync();
}

TForm48::~TForm48() = default;

}  // namespace vexel
