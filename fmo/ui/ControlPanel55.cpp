#include "fmo/ui/ControlPanel55.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStringList>
#include <QPointer>
#include <QTimer>

#include <exception>

#include "fmo/FmoOptionRules.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toLatin1().toStdString(); }

constexpr int kH = 20;    // a control's height
constexpr int kRow = 23;  // one row

QColor Rgb(int color) { return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

template <class W>
W* Place(W* w, const char* name, int x, int y, int width, int height = kH) {
    if (name) w->setObjectName(name);
    w->setGeometry(x, y, width, height);
    return w;
}

QLabel* Text(QWidget* parent, const QString& text, int x, int y, int w) {
    return Place(new QLabel(text, parent), nullptr, x, y, w);
}
QLabel* Text(QWidget* parent, const char* text, int x, int y, int w) {
    return Text(parent, QString::fromLatin1(text), x, y, w);
}

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    return Place(c, name, x, y, w);
}

QLineEdit* Line(QWidget* parent, const char* name, int x, int y, int w) { return Place(new QLineEdit(parent), name, x, y, w); }
QCheckBox* Check(QWidget* parent, const char* name, int x, int y, int w) { return Place(new QCheckBox(parent), name, x, y, w); }
QPushButton* Push(QWidget* parent, const char* name, int x, int y, int w, int h = 24) {
    return Place(new QPushButton(parent), name, x, y, w, h);
}
QLabel* NamedLabel(QWidget* parent, const char* name, int x, int y, int w) { return Place(new QLabel(parent), name, x, y, w); }

// A frame drawn behind the controls placed over it.
QGroupBox* Frame(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* g = new QGroupBox(QString::fromLatin1(caption), parent);
    g->setGeometry(x, y, w, h);
    g->lower();
    return g;
}

// A labelled list in one row: the label at x, the list after it.
QComboBox* LabelledCombo(QWidget* parent, const char* label, const char* name, int x, int y, int labelWidth,
                         int width) {
    QLabel* caption = Text(parent, label, x, y, labelWidth);
    QComboBox* combo = Combo(parent, name, x + labelWidth, y, width);
    caption->setBuddy(combo);
    return combo;
}

}  // namespace

RadioGroupBox::RadioGroupBox(const std::vector<std::string>& items, bool horizontal, QWidget* parent)
    : QGroupBox(parent) {
    QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
    for (const std::string& item : items) {
        auto* b = new QRadioButton(Q(item), this);
        // The model chooses; Qt's own exclusivity would act before the model hears of the click.
        b->setAutoExclusive(false);
        layout->addWidget(b);
        Buttons.push_back(b);
    }
}

TForm156::TForm156(ControlPanel55Context context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(std::move(context)), core_(ctx_.windows.Form156.get()) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The version row gives the name, the colours and the place of the options column.
    const FmoVersionTraits& version = core_ ? core_->Version : FmoVersionRow(FmoGeneration::Fmo55);
    setObjectName(version.FormName);
    QFont f("Arial");
    f.setPixelSize(12);
    setFont(f);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Rgb(version.Color));
    p.setColor(QPalette::WindowText, Rgb(version.FontColor));
    p.setColor(QPalette::Button, Rgb(FmoPanel::kSilver));
    // Greyed captions stay readable on the background.
    const QColor greyed = version.Color == FmoPanel::kSilver ? QColor(0x70, 0x70, 0x70) : QColor(0xA0, 0xA0, 0xA0);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, greyed);
    setPalette(p);
    BuildLeftColumn();
    BuildOptions(version.OptionsLeft);
    if (core_) {
        // Picks of the main view change the boxes while the window is not handling anything.
        core_->Controls.SetObserver([self = QPointer<TForm156>(this)](const std::string&) {
            if (self) self->Observed();
        });
        move(core_->Left, core_->Top);
        resize(core_->Width, core_->Height);
    }
    Sync();
}

TForm156::~TForm156() {
    if (core_) core_->Controls.SetObserver({});
}

void TForm156::BuildLeftColumn() {
    Button7 = Push(this, "Button7", 8, 6, 382, 26);
    RadioGroup5 = Place(new RadioGroupBox({"HOP", "AFO"}, true, this), "RadioGroup5", 8, 36, 188, 42);
    RadioGroup5->setTitle(" Bond Detachment ");
    RadioGroup6 = Place(new RadioGroupBox({"Large", "Small"}, true, this), "RadioGroup6", 202, 36, 188, 42);
    RadioGroup6->setTitle(" Bond Model ");
    Button20 = Push(this, "Button20", 8, 84, 110);
    Button20->setToolTip("RSQ (Residue Sequence ) File can be used for FMO fragment naming. See also Residue Sequence "
                         "Viewer in FMO Menu >> PDB Utilities");
    Label9 = NamedLabel(this, "Label9", 124, 82, 130);
    Label31 = NamedLabel(this, "Label31", 254, 82, 136);
    Label33 = NamedLabel(this, "Label33", 124, 98, 80);
    Label32 = NamedLabel(this, "Label32", 204, 98, 186);

    Frame(this, " Manual Definition of Initial Fractioning Points ", 8, 118, 382, 66);
    ComboBox19 = Combo(this, "ComboBox19", 14, 136, 70);
    Button24 = Push(this, "Button24", 90, 134, 80);
    Button22 = Push(this, "Button22", 176, 134, 80);
    Button23 = Push(this, "Button23", 262, 134, 122);
    Text(this, "Enabled only when invalid IFP found or in expert mode.", 14, 160, 370);

    Frame(this, "  Automatic Definition  ", 8, 188, 382, 170);
    Button4 = Push(this, "Button4", 14, 206, 88);
    Button1 = Push(this, "Button1", 106, 206, 88);
    Button13 = Push(this, "Button13", 198, 206, 88);
    Button14 = Push(this, "Button14", 290, 206, 94);
    Button14->setToolTip("No more fractioning point will be set.");
    CheckBox29 = Check(this, "CheckBox29", 14, 234, 180);
    CheckBox4 = Check(this, "CheckBox4", 198, 234, 186);
    CheckBox25 = Check(this, "CheckBox25", 14, 256, 180);
    CheckBox25->setToolTip("No : C5'--O5' ; Yes: C3'--O3'");
    CheckBox6 = Check(this, "CheckBox6", 198, 256, 186);
    CheckBox7 = Check(this, "CheckBox7", 14, 278, 180);
    CheckBox5 = Check(this, "CheckBox5", 198, 278, 186);
    // The sizes are numbers with a footnote, or (FMO 4.1) whole captions.
    const std::vector<std::string> sizes =
        core_ ? core_->Controls["RadioGroup2"].Items : std::vector<std::string>{"1", "2", "3", "4", "5", "6"};
    const bool numbered = !sizes.empty() && sizes[0] == "1";
    RadioGroup2 = Place(new RadioGroupBox(sizes, numbered, this), "RadioGroup2", 14, 300, numbered ? 240 : 190,
                        numbered ? 38 : 56);
    RadioGroup2->setTitle(numbered ? " Fragment Size (*) " : " Fragment Size ");
    if (numbered) Text(this, "(*) residue(s) per fragmennt", 14, 338, 200);
    CheckBox16 = Check(this, "CheckBox16", 210, 338, 176);

    Frame(this, "  Manual Definition  ", 8, 362, 382, 118);
    RadioGroup4 = Place(new RadioGroupBox({"Atoms", "Bond"}, true, this), "RadioGroup4", 14, 378, 150, 38);
    RadioGroup4->setTitle(" by clicking ");
    Text(this, "Specify a pair of fractioning points", 170, 388, 216);
    Button10 = Push(this, "Button10", 14, 422, 80);
    Button10->setToolTip("For already defined points, undefinition is performed.");
    Button11 = Push(this, "Button11", 98, 422, 80);
    Button15 = Push(this, "Button15", 182, 422, 80);
    CheckBox10 = Check(this, "CheckBox10", 272, 424, 112);
    CheckBox10->setToolTip("Expert Mode will allow you to make unusual definition, like (A)-B-(C)-D, where (A) and (C) "
                           "are BDA.");
    Text(this, "BDA", 14, 452, 30);
    Edit3 = Line(this, "Edit3", 44, 452, 80);
    Edit3->setToolTip("Bond Detached Atom");
    Text(this, "BAA", 136, 452, 30);
    Edit4 = Line(this, "Edit4", 166, 452, 80);
    Edit4->setToolTip("Bond Attached Atom");

    Frame(this, " Predefined Frag. ", 8, 484, 382, 44);
    Button5 = Push(this, "Button5", 14, 500, 180);
    Button6 = Push(this, "Button6", 204, 500, 180);
    Button3 = Push(this, "Button3", 8, 534, 382, 26);

    QGroupBox* nonBonded = Frame(this, " Manual Definition of Non-Bonded Fractioning Points ", 8, 564, 382, 62);
    Button16 = Push(this, "Button16", 14, 580, 70);
    Button17 = Push(this, "Button17", 88, 580, 70);
    Button18 = Push(this, "Button18", 162, 580, 108);
    Button19 = Push(this, "Button19", 274, 580, 110);
    QLabel* nonBondedNote =
        Text(this, "These FPs are not used for bond fractioning.  --- For Expert Users Only ---", 14, 604, 370);
    nonBondedNote->setToolTip("Used only for $FMOBND data. ");
    GroupBox10 = {nonBonded, nonBondedNote};

    Button8 = Push(this, "Button8", 8, 632, 130, 28);
    CheckBox1 = Check(this, "CheckBox1", 146, 636, 170);
    Button2 = Push(this, "Button2", 312, 632, 78, 28);

    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Button7", Button7},       {"RadioGroup5", RadioGroup5}, {"RadioGroup6", RadioGroup6},
             {"Button20", Button20},     {"Label9", Label9},           {"Label31", Label31},
             {"Label33", Label33},       {"Label32", Label32},         {"ComboBox19", ComboBox19},
             {"Button24", Button24},     {"Button22", Button22},       {"Button23", Button23},
             {"Button4", Button4},       {"Button1", Button1},         {"Button13", Button13},
             {"Button14", Button14},     {"CheckBox29", CheckBox29},   {"CheckBox4", CheckBox4},
             {"CheckBox25", CheckBox25}, {"CheckBox6", CheckBox6},     {"CheckBox7", CheckBox7},
             {"CheckBox5", CheckBox5},   {"RadioGroup2", RadioGroup2}, {"CheckBox16", CheckBox16},
             {"RadioGroup4", RadioGroup4}, {"Button10", Button10},     {"Button11", Button11},
             {"Button15", Button15},     {"Edit3", Edit3},             {"Edit4", Edit4},
             {"CheckBox10", CheckBox10}, {"Button5", Button5},         {"Button6", Button6},
             {"Button3", Button3},       {"Button16", Button16},       {"Button17", Button17},
             {"Button18", Button18},     {"Button19", Button19},       {"Button8", Button8},
             {"CheckBox1", CheckBox1},   {"Button2", Button2}})
        Bind(name, widget);
}

void TForm156::BuildOptions(int x0) {
    const int c1 = x0 + 8, c2 = x0 + 288, c3 = x0 + 568;
    Frame(this, " FMO Input Options ", x0, 2, 842, 660);
    // ---- First column: run type and methods ----
    ComboBox3 = LabelledCombo(this, "RUNTYP", "ComboBox3", c1, 20, 56, 110);
    CheckBox20 = Check(this, "CheckBox20", c1 + 176, 20, 94);
    RadioGroup3 = Place(new RadioGroupBox({"Conjugate Gradient", "Simple Hessian Update", "GAMESS Standard Optimizer"},
                                          false, this),
                        "RadioGroup3", c1, 44, 270, 72);
    RadioGroup3->setTitle(" Optimization Method ");
    ComboBox4 = LabelledCombo(this, "SCFTYP", "ComboBox4", c1, 120, 56, 80);
    ComboBox41 = LabelledCombo(this, "Cube", "ComboBox41", c1 + 142, 120, 36, 92);
    ComboBox29 = LabelledCombo(this, "non-RHF Fragment", "ComboBox29", c1, 120 + kRow, 104, 46);
    ComboBox20 = LabelledCombo(this, "SCF Multiplicity", "ComboBox20", c1 + 154, 120 + kRow, 86, 40);
    int y = 120 + 2 * kRow;
    ComboBox5 = LabelledCombo(this, "Basis Set", "ComboBox5", c1, y, 150, 120);
    ComboBox34 = LabelledCombo(this, "DFTB", "ComboBox34", c1, y += kRow, 150, 120);
    ComboBox28 = LabelledCombo(this, "Diffuse Function", "ComboBox28", c1, y += kRow, 150, 120);
    ComboBox42 = LabelledCombo(this, "AP (Auxiliary Polarization)", "ComboBox42", c1, y += kRow, 150, 76);
    CheckBox24 = Check(this, "CheckBox24", c1 + 230, y, 40);
    CheckBox24->setToolTip("Auxiliary Polarization");
    ComboBox43 = LabelledCombo(this, "Larger Basis Set", "ComboBox43", c1, y += kRow, 150, 120);
    ComboBox44 = LabelledCombo(this, "Smaller Basis Set", "ComboBox44", c1, y += kRow, 150, 120);
    ComboBox15 = LabelledCombo(this, "DFT Functional", "ComboBox15", c1, y += kRow, 150, 120);
    ComboBox17 = LabelledCombo(this, "DFT Grid", "ComboBox17", c1, y += kRow, 150, 70);
    CheckBox19 = Check(this, "CheckBox19", c1 + 226, y, 44);
    ComboBox21 = LabelledCombo(this, "Correlation", "ComboBox21", c1, y += kRow, 150, 120);
    ComboBox18 = LabelledCombo(this, "Dispersion + CP", "ComboBox18", c1, y += kRow, 150, 120);
    y += kRow + 4;
    Frame(this, " Excitation ", c1, y, 270, 66);
    ComboBox22 = LabelledCombo(this, "Excitation Method", "ComboBox22", c1 + 6, y + 16, 110, 100);
    ComboBox30 = LabelledCombo(this, "Multiplicity", "ComboBox30", c1 + 6, y + 16 + kRow, 64, 40);
    Text(this, "Root", c1 + 116, y + 16 + kRow, 30);
    Edit8 = Line(this, "Edit8", c1 + 146, y + 16 + kRow, 34);
    Text(this, "State", c1 + 186, y + 16 + kRow, 34);
    Edit9 = Line(this, "Edit9", c1 + 220, y + 16 + kRow, 40);
    y += 70;
    Frame(this, " High Layer ", c1, y, 270, 158);
    const char* highLabels[] = {"SCFTYP", "Basis Set", "Diffuse Function", "DFT Functional", "Correlation",
                                "Excitation Method"};
    const char* highNames[] = {"ComboBox13", "ComboBox14", "ComboBox33", "ComboBox16", "ComboBox23", "ComboBox24"};
    QComboBox** highBoxes[] = {&ComboBox13, &ComboBox14, &ComboBox33, &ComboBox16, &ComboBox23, &ComboBox24};
    for (int i = 0; i < 6; ++i)
        *highBoxes[i] = LabelledCombo(this, highLabels[i], highNames[i], c1 + 6, y + 16 + i * kRow, 120, 136);

    // ---- Second column: solvent, EFP waters, SCF ----
    CheckBox8 = Check(this, "CheckBox8", c2, 20, 200);
    Frame(this, " $PCM ", c2, 42, 270, 208);
    const char* pcmLabels[] = {"SOLVNT", "TYPE", "ICOMP", "ICAV", "IDISP", "FMO Level"};
    const char* pcmNames[] = {"ComboBox1", "ComboBox2", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"};
    QComboBox** pcmBoxes[] = {&ComboBox1, &ComboBox2, &ComboBox7, &ComboBox8, &ComboBox9, &ComboBox10};
    for (int i = 0; i < 6; ++i)
        *pcmBoxes[i] = LabelledCombo(this, pcmLabels[i], pcmNames[i], c2 + 6, 58 + i * kRow, 80, 110);
    CheckBox9 = Check(this, "CheckBox9", c2 + 6, 58 + 6 * kRow, 160);
    ComboBox36 = LabelledCombo(this, "Screening", "ComboBox36", c2 + 6, 58 + 7 * kRow, 80, 110);
    Frame(this, " $PCMCAV ", c2, 254, 270, 42);
    ComboBox11 = LabelledCombo(this, "RADII", "ComboBox11", c2 + 6, 270, 80, 110);
    Frame(this, " $TESCAV ", c2, 298, 270, 42);
    ComboBox12 = LabelledCombo(this, "NTSALL", "ComboBox12", c2 + 6, 314, 80, 110);
    Frame(this, "", c2, 344, 270, 74);
    Button21 = Push(this, "Button21", c2 + 6, 350, 150);
    Text(this, "Water for EFP :", c2 + 162, 350, 90);
    Label35 = NamedLabel(this, "Label35", c2 + 162, 366, 100);
    ComboBox32 = LabelledCombo(this, "FMO/EFP", "ComboBox32", c2 + 6, 390, 60, 96);
    CheckBox18 = Check(this, "CheckBox18", c2 + 176, 390, 60);
    Frame(this, " SCF Converger ", c2, 422, 270, 84);
    CheckBox11 = Check(this, "CheckBox11", c2 + 6, 438, 126);
    CheckBox13 = Check(this, "CheckBox13", c2 + 136, 438, 126);
    CheckBox14 = Check(this, "CheckBox14", c2 + 6, 438 + kRow, 126);
    CheckBox12 = Check(this, "CheckBox12", c2 + 136, 438 + kRow, 126);
    CheckBox15 = Check(this, "CheckBox15", c2 + 6, 438 + 2 * kRow, 126);
    CheckBox21 = Check(this, "CheckBox21", c2, 512, 100);
    CheckBox3 = Check(this, "CheckBox3", c2 + 110, 512, 150);
    Frame(this, " Accuracy and Acceleration ", c2, 538, 270, 90);
    ComboBox25 = LabelledCombo(this, "ESP", "ComboBox25", c2 + 6, 556, 80, 130);
    ComboBox26 = LabelledCombo(this, "Gradient", "ComboBox26", c2 + 6, 556 + kRow, 80, 130);
    ComboBox27 = LabelledCombo(this, "Multipole", "ComboBox27", c2 + 6, 556 + 2 * kRow, 80, 130);

    // ---- Third column: resources, MD, periodic cell, output and analyses ----
    Text(this, "Use Core Potential for Z >=", c3, 20, 170);
    Edit12 = Line(this, "Edit12", c3 + 176, 20, 50);
    ComboBox35 = LabelledCombo(this, "Core Potential", "ComboBox35", c3, 20 + kRow, 120, 110);
    Text(this, "Number of Node", c3, 20 + 2 * kRow, 170);
    Edit6 = Line(this, "Edit6", c3 + 176, 20 + 2 * kRow, 60);
    Edit6->setToolTip("Parameter NumNodes in [FMO] section of Vexel.ini ");
    Text(this, "Number of CPU Core / Node", c3, 20 + 3 * kRow, 170);
    Edit7 = Line(this, "Edit7", c3 + 176, 20 + 3 * kRow, 60);
    Edit7->setToolTip("Parameter NumCPU in [FMO] section of Vexel.ini ");
    Text(this, "Memory / Node", c3, 20 + 4 * kRow, 170);
    Edit1 = Line(this, "Edit1", c3 + 176, 20 + 4 * kRow, 60);
    Edit1->setToolTip("Parameter MemPerNode in [FMO] section of Vexel.ini ");
    Text(this, "MB", c3 + 240, 20 + 4 * kRow, 24);
    Frame(this, " MD ", c3, 138, 270, 126);
    ComboBox31 = LabelledCombo(this, "Type", "ComboBox31", c3 + 6, 154, 90, 70);
    Text(this, "Duration", c3 + 6, 154 + kRow, 90);
    Edit5 = Line(this, "Edit5", c3 + 96, 154 + kRow, 70);
    Text(this, "fs", c3 + 170, 154 + kRow, 40);
    Text(this, "Temperature", c3 + 6, 154 + 2 * kRow, 90);
    Edit10 = Line(this, "Edit10", c3 + 96, 154 + 2 * kRow, 70);
    Text(this, "Kelvin", c3 + 170, 154 + 2 * kRow, 60);
    Text(this, "SSBP Radius", c3 + 6, 154 + 3 * kRow, 90);
    Edit11 = Line(this, "Edit11", c3 + 96, 154 + 3 * kRow, 70);
    Text(this, "Angstrom", c3 + 170, 154 + 3 * kRow, 60);
    CheckBox22 = Check(this, "CheckBox22", c3 + 6, 154 + 4 * kRow, 200);
    CheckBox28 = Check(this, "CheckBox28", c3, 268, 60);
    CheckBox27 = Check(this, "CheckBox27", c3 + 70, 268, 100);
    Text(this, QString::fromUtf8("Unit Vectors (\u00C5)"), c3, 290, 120);
    const char* axes[] = {"X", "Y", "Z"};
    for (int r = 0; r < 3; ++r) {
        Text(this, axes[r], c3 + 6, 310 + r * kRow, 14);
        for (int k = 0; k < 3; ++k) {
            const std::string name = "Edit" + std::to_string(15 + 3 * r + k);
            UnitVectors[3 * r + k] = Line(this, nullptr, c3 + 24 + k * 80, 310 + r * kRow, 74);
            UnitVectors[3 * r + k]->setObjectName(QString::fromStdString(name));
        }
    }
    ComboBox39 = LabelledCombo(this, "Output", "ComboBox39", c3, 382, 90, 110);
    ComboBox40 = LabelledCombo(this, "Segmentation", "ComboBox40", c3, 382 + kRow, 90, 110);
    ComboBox38 = LabelledCombo(this, "Hessian", "ComboBox38", c3, 382 + 2 * kRow, 90, 110);
    Frame(this, " Molecular Orbital ", c3, 452, 270, 42);
    ComboBox37 = LabelledCombo(this, "Method", "ComboBox37", c3 + 6, 468, 46, 70);
    Text(this, "occ", c3 + 128, 468, 24);
    Edit13 = Line(this, "Edit13", c3 + 152, 468, 36);
    Text(this, "virt", c3 + 194, 468, 26);
    Edit14 = Line(this, "Edit14", c3 + 220, 468, 40);
    RadioGroup1 = Place(new RadioGroupBox({"2", "3"}, true, this), "RadioGroup1", c3, 496, 130, 40);
    RadioGroup1->setTitle(" n-Body Expansion ");
    Text(this, "Accuracy of FMO3", c3 + 136, 498, 110);
    ComboBox6 = Combo(this, "ComboBox6", c3 + 136, 514, 80);
    CheckBox17 = Check(this, "CheckBox17", c3, 540, 60);
    Text(this, "Comment", c3 + 66, 540, 56);
    Edit2 = Line(this, "Edit2", c3 + 122, 540, 148);
    CheckBox23 = Check(this, "CheckBox23", c3, 566, 270);
    CheckBox23->setToolTip("Partition Analysis");
    CheckBox26 = Check(this, "CheckBox26", c3, 590, 160);
    CheckBox30 = Check(this, "CheckBox30", c3 + 166, 590, 100);
    CheckBox2 = Check(this, "CheckBox2", c2, 636, 500);

    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"ComboBox3", ComboBox3},   {"CheckBox20", CheckBox20}, {"RadioGroup3", RadioGroup3},
             {"ComboBox4", ComboBox4},   {"ComboBox41", ComboBox41}, {"ComboBox29", ComboBox29},
             {"ComboBox20", ComboBox20}, {"ComboBox5", ComboBox5},   {"ComboBox34", ComboBox34},
             {"ComboBox28", ComboBox28}, {"ComboBox42", ComboBox42}, {"CheckBox24", CheckBox24},
             {"ComboBox43", ComboBox43}, {"ComboBox44", ComboBox44}, {"ComboBox15", ComboBox15},
             {"ComboBox17", ComboBox17}, {"CheckBox19", CheckBox19}, {"ComboBox21", ComboBox21},
             {"ComboBox18", ComboBox18}, {"ComboBox22", ComboBox22}, {"ComboBox30", ComboBox30},
             {"Edit8", Edit8},           {"Edit9", Edit9},           {"ComboBox13", ComboBox13},
             {"ComboBox14", ComboBox14}, {"ComboBox33", ComboBox33}, {"ComboBox16", ComboBox16},
             {"ComboBox23", ComboBox23}, {"ComboBox24", ComboBox24}, {"CheckBox8", CheckBox8},
             {"ComboBox1", ComboBox1},   {"ComboBox2", ComboBox2},   {"ComboBox7", ComboBox7},
             {"ComboBox8", ComboBox8},   {"ComboBox9", ComboBox9},   {"ComboBox10", ComboBox10},
             {"CheckBox9", CheckBox9},   {"ComboBox36", ComboBox36}, {"ComboBox11", ComboBox11},
             {"ComboBox12", ComboBox12}, {"Button21", Button21},     {"Label35", Label35},
             {"ComboBox32", ComboBox32}, {"CheckBox18", CheckBox18}, {"CheckBox11", CheckBox11},
             {"CheckBox13", CheckBox13}, {"CheckBox14", CheckBox14}, {"CheckBox12", CheckBox12},
             {"CheckBox15", CheckBox15}, {"CheckBox21", CheckBox21}, {"CheckBox3", CheckBox3},
             {"ComboBox25", ComboBox25}, {"ComboBox26", ComboBox26}, {"ComboBox27", ComboBox27},
             {"Edit12", Edit12},         {"ComboBox35", ComboBox35}, {"Edit6", Edit6},
             {"Edit7", Edit7},           {"Edit1", Edit1},           {"ComboBox31", ComboBox31},
             {"Edit5", Edit5},           {"Edit10", Edit10},         {"Edit11", Edit11},
             {"CheckBox22", CheckBox22}, {"CheckBox28", CheckBox28}, {"CheckBox27", CheckBox27},
             {"ComboBox39", ComboBox39}, {"ComboBox40", ComboBox40}, {"ComboBox38", ComboBox38},
             {"ComboBox37", ComboBox37}, {"Edit13", Edit13},         {"Edit14", Edit14},
             {"RadioGroup1", RadioGroup1}, {"ComboBox6", ComboBox6}, {"CheckBox17", CheckBox17},
             {"Edit2", Edit2},           {"CheckBox23", CheckBox23}, {"CheckBox2", CheckBox2},
             {"CheckBox26", CheckBox26}, {"CheckBox30", CheckBox30}})
        Bind(name, widget);
    for (int i = 0; i < 9; ++i) Bind("Edit" + std::to_string(15 + i), UnitVectors[i]);
}

void TForm156::Bind(const std::string& name, QWidget* widget) {
    // A control the panel's version lacks is not shown, nor the caption in front of it.
    if (core_ && !core_->Controls.Has(name)) {
        widget->hide();
        for (QLabel* label : findChildren<QLabel*>())
            if (label->buddy() == widget) label->hide();
        return;
    }
    widgets_[name] = widget;
    if (auto* c = qobject_cast<QComboBox*>(widget)) {
        connect(c, &QComboBox::activated, this,
                [this, name](int index) { Handle([&](FmoPanel& f) { f.Controls.UserSelectItem(name, index); }); });
        connect(c->lineEdit(), &QLineEdit::textEdited, this,
                [this, name](const QString& text) { Handle([&](FmoPanel& f) { f.Controls.UserSetText(name, S(text)); }); });
    } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        connect(e, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { Handle([&](FmoPanel& f) { f.Controls.UserSetText(name, S(text)); }); });
    } else if (auto* b = qobject_cast<QCheckBox*>(widget)) {
        connect(b, &QCheckBox::clicked, this,
                [this, name](bool checked) { Handle([&](FmoPanel& f) { f.Controls.UserSetChecked(name, checked); }); });
    } else if (auto* g = dynamic_cast<RadioGroupBox*>(widget)) {
        for (size_t i = 0; i < g->Buttons.size(); ++i) {
            const int index = static_cast<int>(i);
            connect(g->Buttons[i], &QRadioButton::clicked, this,
                    [this, name, index] { Handle([&](FmoPanel& f) { f.Controls.UserSelectItem(name, index); }); });
        }
    } else if (auto* p = qobject_cast<QPushButton*>(widget)) {
        connect(p, &QPushButton::clicked, this, [this, name] { Handle([&](FmoPanel& f) { f.Controls.UserClick(name); }); });
    }
}

void TForm156::Handle(const std::function<void(FmoPanel&)>& action) {
    // A reset, cut or definition run is never entered again from inside itself.
    if (!core_ || syncing_ || handling_) return;
    handling_ = true;
    try {
        action(*core_);
    } catch (const std::exception& e) {
        if (ctx_.ReportException) ctx_.ReportException(e.what());
    }
    handling_ = false;
    if (ctx_.MenuChanged) ctx_.MenuChanged();
    if (core_->Closed) {
        close();
        return;
    }
    Sync();
}

void TForm156::Observed() {
    if (syncing_ || handling_ || syncPosted_) return;
    syncPosted_ = true;
    QTimer::singleShot(0, this, [this] {
        syncPosted_ = false;
        Sync();
    });
}

void TForm156::SyncControl(const std::string& name, QWidget* widget) {
    const ControlState& c = core_->Controls[name];
    widget->setEnabled(c.Enabled);
    if (widget->isHidden() == c.Visible) widget->setVisible(c.Visible);
    if (auto* g = dynamic_cast<RadioGroupBox*>(widget)) {
        for (size_t i = 0; i < g->Buttons.size(); ++i) {
            const QSignalBlocker block(g->Buttons[i]);
            g->Buttons[i]->setChecked(static_cast<int>(i) == c.ItemIndex);
        }
        return;
    }
    ShowControlState(c, widget);
    if (auto* e = qobject_cast<QLineEdit*>(widget); e && c.Color >= 0) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, Rgb(c.Color));
        e->setPalette(p);
    }
}

void TForm156::Sync() {
    if (!core_) return;
    syncing_ = true;
    for (const auto& [name, widget] : widgets_) {
        const QSignalBlocker block(widget);
        SyncControl(name, widget);
    }
    setWindowTitle(Q(core_->Caption));
    // With an expert-mode height, the non-bonded group is there in expert mode only (its buttons
    // follow the model).
    if (core_->Version.ExpertHeight)
        for (QWidget* w : GroupBox10) w->setVisible(core_->ExpertMode);
    if (width() != core_->Width || height() != core_->Height) resize(core_->Width, core_->Height);
    syncing_ = false;
}

void TForm156::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!core_) return;
    const QSize s = event->size();
    if (s.width() == reportedWidth_ && s.height() == reportedHeight_) return;
    reportedWidth_ = s.width();
    reportedHeight_ = s.height();
    FormResize(*core_, s.width(), s.height());
}

void TForm156::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!core_) return;
    core_->Left = x();
    core_->Top = y();
}

void TForm156::closeEvent(QCloseEvent* event) {
    // The window stays while one of its runs works on the panel; "Cancel" closes it after.
    if (handling_ && core_ && !core_->Closed) {
        event->ignore();
        return;
    }
    if (core_) {
        FmoPanel* core = core_;
        core_ = nullptr;
        core->Controls.SetObserver({});
        try {
            FormClose(*core);
        } catch (const std::exception& e) {
            if (ctx_.ReportException) ctx_.ReportException(e.what());
        }
        ctx_.windows.Form156.reset();
        if (ctx_.MenuChanged) ctx_.MenuChanged();
    }
    event->accept();
}

}  // namespace vexel
