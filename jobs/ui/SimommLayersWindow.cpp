#include "jobs/ui/SimommLayersWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

QLabel* Text(QWidget* parent, const char* name, int x, int y, int w) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 16);
    return l;
}

}  // namespace

TForm101::TForm101(std::unique_ptr<SimommLayersForm> core, std::function<void()> closed, QWidget* owner)
    : LayerWindow(
          owner, [this] { core_->FormClose(); }, [this] { core_->ModelRebuilt(); }, std::move(closed)),
      core_(std::move(core)) {
    SetUpFormWindow(this, "Form101", SimommLayersForm::kCaption);
    setAutoFillBackground(true);
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    teal.setColor(QPalette::WindowText, Qt::white);
    setPalette(teal);
    setFixedSize(301, 138);

    widgets_ = ClosingWindowWidgets(
        this, [this]() -> ControlModel* { return Done() ? nullptr : &core_->Controls; },
        [this] { return core_->Closed; });
    ControlModelWidgets& w = *widgets_;
    QLabel* label1 = Text(this, "Label1", 8, 6, 200);
    QLabel* label2 = Text(this, "Label2", 8, 22, 200);
    auto* layer = new QGroupBox(QStringLiteral(" Layer "), this);
    layer->setObjectName("GroupBox1");
    layer->setGeometry(8, 42, 90, 60);
    RadioButton1 = new QRadioButton(layer);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setGeometry(8, 16, 76, 18);
    RadioButton2 = new QRadioButton(layer);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton2->setGeometry(8, 36, 76, 18);
    // The counts of the layers, under the buttons at the right.
    QLabel* label5 = Text(this, "Label5", 108, 60, 50);
    QPalette red = label5->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label5->setPalette(red);
    QLabel* label8 = Text(this, "Label8", 160, 60, 80);
    QLabel* label7 = Text(this, "Label7", 108, 80, 50);
    QLabel* label10 = Text(this, "Label10", 160, 80, 80);
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(8, 108, 140, 24);
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(152, 108, 142, 24);
    Button3 = new QPushButton(this);
    Button3->setObjectName("Button3");
    Button3->setGeometry(216, 6, 78, 24);
    Button4 = new QPushButton(this);
    Button4->setObjectName("Button4");
    Button4->setGeometry(216, 34, 78, 24);
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Label1", label1},   {"Label2", label2},     {"Label5", label5},   {"Label8", label8},
             {"Label7", label7},   {"Label10", label10},   {"RadioButton1", RadioButton1},
             {"RadioButton2", RadioButton2}, {"Button1", Button1}, {"Button2", Button2},
             {"Button3", Button3}, {"Button4", Button4}})
        w.Bind(name, widget);
    w.Sync();
}

TForm101::~TForm101() = default;


}  // namespace vexel
