/*
 * Builds the fragment optimization panel as a thin layer of widgets over the control model held by
 * the core. Each widget is bound under its model name; a user's action is applied to the model,
 * and Sync then copies the model back to the widgets. Executing and saving the place are left to
 * callbacks given by the owner. Closing only hides the panel, and is refused while a job runs. The
 * model must already hold the captions and items of the radio groups when the window is built.
 */
#include "fmo/ui/FragmentOptimizerWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/ToolWindowPlacer.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

}  // namespace

// The core is kept by reference and must outlive the window. CustomizeWindowHint drops the default
// title-bar buttons and only the title is asked for again.
TForm150::TForm150(FragmentOptimizer& core, QWidget* owner, std::function<void()> execute,
                   std::function<void()> closed, std::function<void(int, int)> savePlace)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      core_(core),
      execute_(std::move(execute)),
      closed_(std::move(closed)),
      savePlace_(std::move(savePlace)) {
    SetUpFormWindow(this, "Form150", "Simple Optimization of FMO Fragment");
    setAutoFillBackground(true);
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(teal);
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return &core_.Controls; },
        [this](const std::function<void(ControlModel&)>& action) {
            action(core_.Controls);
            Sync();
        });
    auto bind = [this](const char* name, QWidget* w) {
        widgets_->Bind(name, Named(w, name));
        return w;
    };
    auto* root = new QVBoxLayout(this);
    root->addWidget(bind("CheckBox7", new QCheckBox(this)));
    root->addWidget(bind("Label20", new QLabel(this)));
    auto* grid = new QGridLayout;
    int row = 0;
    // The counter moves on with the second widget of each row, so the three pairs fill rows 0 to 2
    // and CheckBox12 lands on row 3.
    for (auto [label, box] : {std::pair{"Label10", "ComboBox17"}, std::pair{"Label19", "ComboBox18"},
                              std::pair{"Label22", "ComboBox19"}}) {
        grid->addWidget(bind(label, new QLabel(this)), row, 0);
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        grid->addWidget(bind(box, combo), row++, 1);
    }
    grid->addWidget(bind("CheckBox12", new QCheckBox(this)), row, 0);
    root->addLayout(grid);
    // The number beside each name is how many entries are read from the model's Items, which must
    // hold at least that many.
    for (auto [name, items] : {std::pair{"RadioGroup3", 2}, std::pair{"RadioGroup2", 3}}) {
        const ControlState& c = core_.Controls[name];
        auto* group = new QGroupBox(QString::fromLatin1(c.Caption.c_str()), this);
        group->setObjectName(name);
        // The std::string makes this a comparison of text; two character pointers would be
        // compared by address. The casts give both branches the one type the conditional needs.
        auto* layout = name == std::string("RadioGroup3") ? static_cast<QLayout*>(new QHBoxLayout(group))
                                                          : static_cast<QLayout*>(new QVBoxLayout(group));
        std::vector<QRadioButton*> buttons;
        for (int i = 0; i < items; ++i) {
            auto* r = new QRadioButton(QString::fromLatin1(c.Items[static_cast<size_t>(i)].c_str()), group);
            layout->addWidget(r);
            buttons.push_back(r);
        }
        widgets_->BindGroup(name, buttons, group);
        root->addWidget(group);
    }
    for (const char* label : {"Label23", "Label24", "Label25", "Label30"}) root->addWidget(bind(label, new QLabel(this)));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bind("Button4", new QPushButton(this)));
    buttons->addWidget(bind("Button5", new QPushButton(this)));
    root->addLayout(buttons);
    root->addWidget(bind("Label21", new QLabel(this)));
    // The click is registered on the model rather than on the QPushButton, so it takes the same
    // path as the other controls.
    core_.Controls.OnClick("Button4", [this] {
        if (execute_) execute_();
    });
    Sync();
}

void TForm150::Sync() { widgets_->Sync(); }

void TForm150::closeEvent(QCloseEvent* e) {
    // A job in progress reads the panel when it ends: the panel stays.
    if (core_.Running) {
        e->ignore();
        return;
    }
    if (savePlace_) {
        // The place is read before the window is hidden, and is passed on as top first, then left.
        const QRect frame = FramePlace(this);
        savePlace_(frame.y(), frame.x());
    }
    // Hidden, not freed: the definer's "Show Simple Optimization Panel" shows it again.
    e->ignore();
    hide();
    // Called after hiding, so the owner finds the panel already out of sight.
    if (closed_) closed_();
}

}  // namespace vexel
