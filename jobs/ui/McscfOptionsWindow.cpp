/*
 * Builds the MCSCF options window group by group and binds its controls by name to the core's
 * model. A user's change runs through Handle, which applies it to the core, reports an exception,
 * and then either closes the window or refreshes it and tells the owner through changed_. Closing
 * by the core or by the frame ends in closeEvent, where closed_ keeps the final steps from running
 * twice.
 */
#include "jobs/ui/McscfOptionsWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

constexpr int kHeight = 20;

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w = 56) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    // Typed text is allowed beside the listed choices, and NoInsert keeps it from being added to
    // the list.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(x, y, w, kHeight);
    return c;
}

QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w = 60) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(x, y, w, kHeight);
    return l;
}

// Places the buttons row by row and returns them in caption order, the order later handed to
// BindGroup. With 2 columns of width 120, button 3 lands at x = 8 + 1 * 120 = 128 and y = 18 + 1 *
// 20 = 38. Columns must not be zero, as it divides. Sharing the box as parent makes the buttons
// exclude one another.
std::vector<QRadioButton*> Radios(QGroupBox* box, const char* prefix, std::initializer_list<const char*> captions,
                                  int columns, int width) {
    std::vector<QRadioButton*> buttons;
    int i = 0;
    for (const char* caption : captions) {
        auto* r = new QRadioButton(QString::fromLatin1(caption), box);
        r->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
        r->setGeometry(8 + (i % columns) * width, 18 + (i / columns) * 20, width - 4, kHeight);
        buttons.push_back(r);
        ++i;
    }
    return buttons;
}

}  // namespace

TForm34::TForm34(std::unique_ptr<McscfOptions> core, std::function<void()> changed,
                 std::function<void(const std::string&)> reportException, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint),
      core_(std::move(core)), changed_(std::move(changed)), reportException_(std::move(reportException)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form34");
    setWindowTitle(QString::fromLatin1(McscfOptions::kCaption));
    QFont font("Arial");
    // The font is sized in pixels like the fixed geometry, so the text keeps its proportion to the
    // boxes around it.
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(420, 400);

    // Once closed_ is set the model is withheld, so no refresh reads the core after its closing
    // steps have begun. Changes go through Handle, the one place that deals with exceptions and
    // with a core that closes itself.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return closed_ ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) { Handle(action); });
    ControlModelWidgets& w = *widgets_;

    auto* mcscf = new QGroupBox(QStringLiteral("$MCSCF"), this);
    mcscf->setGeometry(4, 4, 412, 70);
    Caption(mcscf, "CISTEP", 8, 18, 50);
    ComboBox3 = Combo(mcscf, "ComboBox3", 58, 18, 70);
    CheckBox1 = new QCheckBox(mcscf);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(8, 44, 80, kHeight);
    auto* convergers = new QGroupBox(QStringLiteral("Convergers"), mcscf);
    // Relative to the $MCSCF box. The second row of buttons ends at 38 + 20 = 58, exactly this
    // box's height, so a third row would need more room.
    convergers->setGeometry(150, 8, 256, 58);
    RadioGroup1 = Radios(convergers, "RadioGroup1_", {"FOCAS", "SOSCF", "FULLNR", "QUAD"}, 2, 120);

    auto* drt = new QGroupBox(QStringLiteral("$DRT"), this);
    drt->setGeometry(4, 78, 412, 130);
    struct Row {
        const char* label;
        // Points at the member itself, so the loop can store each new list in its field.
        QComboBox** box;
        const char* name;
        int x, y;
    };
    for (const Row& r : {Row{"NMCC", &ComboBox4, "ComboBox4", 8, 18}, Row{"NDOC", &ComboBox6, "ComboBox6", 108, 18},
                         Row{"NVAL", &ComboBox7, "ComboBox7", 208, 18},
                         Row{"NAOS / NBOS", &ComboBox8, "ComboBox8", 8, 44},
                         Row{"NALP", &ComboBox10, "ComboBox10", 208, 44},
                         Row{"IEXCIT", &ComboBox13, "ComboBox13", 308, 44}}) {
        // Labels over 6 characters get the wide column: "NAOS / NBOS" takes 84 and its list starts
        // at 8 + 84 = 92. "IEXCIT", with exactly 6, takes 44, so its list runs from 352 to 400
        // inside the 412 wide box.
        const int width = std::string(r.label).size() > 6 ? 84 : 44;
        QLabel* l = Caption(drt, r.label, r.x, r.y, width);
        *r.box = Combo(drt, r.name, r.x + width, r.y, 48);
        w.Follow(l, r.name);
    }
    auto* kind = new QGroupBox(drt);
    kind->setGeometry(8, 68, 200, 40);
    RadioGroup2 = Radios(kind, "RadioGroup2_", {"FORS", "FOCI", "SOCI"}, 3, 62);
    // Radios leaves 18 above the first row for a group title; this box has none, so its single row
    // moves up.
    for (auto& r : RadioGroup2) r->move(r->x(), 12);
    // The two group captions as wide as "$GUGDIA NSTATE", their lists right of them.
    w.Follow(Caption(drt, "$GUGDIA NSTATE", 214, 72, 108), "ComboBox1");
    ComboBox1 = Combo(drt, "ComboBox1", 324, 72, 48);
    w.Follow(Caption(drt, "$GUGDM IROOT", 214, 100, 108), "ComboBox2");
    ComboBox2 = Combo(drt, "ComboBox2", 324, 100, 48);

    auto* det = new QGroupBox(QStringLiteral("$DET"), this);
    det->setGeometry(4, 212, 412, 70);
    w.Follow(Caption(det, "NCORE", 8, 18, 46), "ComboBox14");
    ComboBox14 = Combo(det, "ComboBox14", 54, 18, 48);
    w.Follow(Caption(det, "NACT", 108, 18, 40), "ComboBox15");
    ComboBox15 = Combo(det, "ComboBox15", 148, 18, 48);
    w.Follow(Caption(det, "NELS", 204, 18, 40), "Edit1");
    Edit1 = new QLineEdit(det);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(244, 18, 48, kHeight);
    w.Follow(Caption(det, "NSTATE", 8, 44, 46), "ComboBox9");
    ComboBox9 = Combo(det, "ComboBox9", 54, 44, 48);
    w.Follow(Caption(det, "IROOT", 108, 44, 40), "ComboBox11");
    ComboBox11 = Combo(det, "ComboBox11", 148, 44, 48);

    // Gets no text here, because it is bound below like an input control and is filled from the
    // model.
    Label17 = new QLabel(this);
    Label17->setObjectName("Label17");
    Label17->setGeometry(8, 288, 80, kHeight);
    Caption(this, "WSTATE", 8, 308, 60);  // just below Label17
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(90, 288, 120, 80);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Caption(this, "ISTSYM", 220, 288, 50);
    ComboBox5 = Combo(this, "ComboBox5", 272, 288, 48);
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setGeometry(220, 316, 80, kHeight);
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(240, 370, 80, 24);
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(328, 370, 80, 24);

    // Read after all the widgets exist, since the table holds copies of the pointers. The names
    // must be those the core's model uses.
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"ComboBox1", ComboBox1},   {"ComboBox2", ComboBox2},   {"ComboBox3", ComboBox3},
             {"ComboBox4", ComboBox4},   {"ComboBox5", ComboBox5},   {"ComboBox6", ComboBox6},
             {"ComboBox7", ComboBox7},   {"ComboBox8", ComboBox8},   {"ComboBox9", ComboBox9},
             {"ComboBox10", ComboBox10}, {"ComboBox11", ComboBox11}, {"ComboBox13", ComboBox13},
             {"ComboBox14", ComboBox14}, {"ComboBox15", ComboBox15}, {"CheckBox1", CheckBox1},
             {"CheckBox2", CheckBox2},   {"Edit1", Edit1},           {"Memo1", Memo1},
             {"Label17", Label17},       {"Button1", Button1},       {"Button2", Button2}})
        w.Bind(name, widget);
    // The position in each vector follows the caption order given to Radios, so reordering
    // captions reorders the group.
    w.BindGroup("RadioGroup1", RadioGroup1);
    w.BindGroup("RadioGroup2", RadioGroup2);
    Sync();
}

TForm34::~TForm34() = default;

// Does nothing after closing, so a holder of the window may still call it until Qt deletes the
// object.
void TForm34::Sync() {
    if (!closed_) widgets_->Sync();
}

void TForm34::Handle(const std::function<void(ControlModel&)>& action) {
    try {
        action(core_->Controls);
    } catch (const std::exception& e) {
        // Execution goes on after a report: the action may have changed part of the model or
        // closed the core before it threw, so the steps below are still needed.
        if (reportException_) reportException_(e.what());
    }
    if (core_->Closed) {
        // closeEvent calls changed_ itself, so returning here keeps the owner from being told
        // twice.
        close();
        return;
    }
    Sync();
    if (changed_) changed_();
}

void TForm34::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // Set first, so a close or Sync set off by the steps below does nothing more. FormClose
        // comes before changed_, so the owner reads the state the core leaves behind.
        closed_ = true;
        core_->FormClose();
        if (changed_) changed_();
    }
    event->accept();
}

}  // namespace vexel
