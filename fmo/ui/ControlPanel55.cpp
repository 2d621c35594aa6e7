/*
 * Builds the FMO control window in code and keeps it a mirror of a core panel that ctx_.windows
 * owns. The constructor creates the widgets and Bind ties them by name to the core's controls; a
 * user's action then goes through Handle to the core, and Sync copies the resulting state back to
 * the widgets. Changes the core gets from elsewhere arrive through an observer, which posts one
 * later Sync. The flags syncing_, handling_ and syncPosted_ keep these paths from entering one
 * another. Closing detaches core_ before the panel is destroyed, so every later call must cope
 * with a null core_.
 */
#include "fmo/ui/ControlPanel55.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/ui/ToolWindowPlacer.h"
#include "fmo/FmoOptionRules.h"
#include "platform/ui/ColourPanels.h"
#include "platform/ui/ControlModelWidgets.h"
#include "platform/ui/PanelColumns.h"

namespace vexel {

namespace {

// The core keeps its texts as Latin-1 bytes, one byte a character, so both directions must use the
// same encoding. Reading the bytes as UTF-8 would break captions with characters above 0x7F.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toLatin1().toStdString(); }

constexpr int kH = 20;       // a control's height
constexpr int kRowStep = 22;  // one row of the options

// Takes the colour as 0xRRGGBB, red in the high byte: 0xFF8000 gives red 255, green 128 and blue
// 0. Negative values are not colours here; SyncControl tests for them before it calls this.
QColor Rgb(int color) { return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

// Returns the pointer it was given with its own type, so that a widget can be made, named, placed
// and assigned in one expression. The coordinates are those of the widget's parent.
template <class W>
W* Place(W* w, const char* name, int x, int y, int width, int height = kH) {
    // A null name leaves the object name empty, as for captions that nothing looks up.
    if (name) w->setObjectName(name);
    w->setGeometry(x, y, width, height);
    return w;
}

QLabel* Text(QWidget* parent, const QString& text, int x, int y, int w, const char* name = nullptr) {
    return Place(new QLabel(text, parent), name, x, y, w);
}
QLabel* Text(QWidget* parent, const char* text, int x, int y, int w, const char* name = nullptr) {
    return Text(parent, QString::fromLatin1(text), x, y, w, name);
}

// The list belongs to the model. NoInsert keeps Enter in the edit field from adding the typed text
// as a new item, which would shift the indexes the model is told. The box must stay editable,
// because Bind connects to its line edit.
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
    // The controls over the frame are its siblings, not its children. They therefore keep the
    // window's coordinates, and hiding or moving the frame does not hide or move them. Lowering
    // puts the frame beneath siblings that already exist.
    auto* g = new QGroupBox(QString::fromLatin1(caption), parent);
    g->setGeometry(x, y, w, h);
    g->lower();
    return g;
}


}  // namespace

// Makes one button per item and keeps them in Buttons in item order. That position is the index
// used in both directions: Bind reports it to the model and SyncControl compares it with the
// model's ItemIndex.
RadioGroupBox::RadioGroupBox(const std::vector<std::string>& items, int columns, QWidget* parent) : QGroupBox(parent) {
    auto* layout = new QGridLayout(this);
    // The buttons take the whole height under the title: the groups are only one or two
    // captions tall.
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(0);
    // Zero or a negative number would break the division and remainder below.
    columns = std::max(columns, 1);
    for (const std::string& item : items) {
        // Without exclusivity a click may switch off the button that was already on, or leave two
        // on for a moment. The Sync at the end of Handle sets all buttons from the model again. It
        // also lets the group show no choice at all, which Qt would refuse for an exclusive group.
        auto* b = new QRadioButton(Q(item), this);
        // The model chooses; Qt's own exclusivity would act before the model hears of the click.
        b->setAutoExclusive(false);
        // The index runs along the rows: with 3 columns, item 4 goes to row 4 / 3 = 1 and column 4
        // % 3 = 1.
        const int i = static_cast<int>(Buttons.size());
        layout->addWidget(b, i / columns, i % columns);
        Buttons.push_back(b);
    }
}

// Where the form puts its columns: the 5.5 form, or the older one of the 5.4, 5.3 and 4.1 panels
// with its narrower options frame (the 5.3 one 614 by 582 under its 643 pixels, the 4.1 one
// within its normal height, so that the comment line below it shows too).
struct FmoPanelDesign {
    bool Older;
    bool Coloured;  // the 5.3 and 5.4 form: coloured groups and panels on the navy window
    QRect Options;  // the options frame, from the options column's left edge
    int Columns;
};

namespace {

// Chooses the layout by generation. Only the 5.3 and 5.4 forms are both older and coloured; the
// 4.1 form has the older places without the coloured groups, and two option columns instead of
// three. The 5.5 case leaves the switch and takes the last return, which also serves a window
// without a core.
FmoPanelDesign DesignOf(const FmoVersionTraits& version) {
    switch (version.Generation) {
        case FmoGeneration::Fmo54: return {true, true, QRect(0, 6, 614, 612), 3};
        case FmoGeneration::Fmo53: return {true, true, QRect(0, 6, 614, 582), 3};
        case FmoGeneration::Fmo41: return {true, false, QRect(0, 6, 496, 520), 2};
        case FmoGeneration::Fmo55: break;
    }
    return {false, false, QRect(0, 2, 842, 660), 3};
}

const QColor kGreen(0, 128, 0), kTeal(0, 128, 128), kPurple(128, 0, 128), kMaroon(128, 0, 0), kOlive(128, 128, 0),
    kGray(128, 128, 128), kSilverPanel(192, 192, 192);

// Fills a group of the form with its colour; the captions the form places over it (siblings, not
// children of the group) take the group's readable greyed colour.
void ColourGroup(QWidget* group, const QColor& colour) {
    // The fill comes first because the caption colours below are read from the palette it leaves
    // on the group.
    FillPanel(group, colour);
    const QPalette& filled = group->palette();
    // Siblings are found by geometry alone, so this may run only after the group and its captions
    // have their final places. In the older left column the manual group covers x 1 to 260;
    // CheckBox10 at x 289 lies outside it and keeps the window's text colour.
    for (QObject* o : group->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Only widgets that draw their text straight on the background are recoloured. Edit
        // fields, combo boxes and push buttons have a background of their own and keep their
        // colours.
        if (!w || w == group ||
            !(qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
              qobject_cast<QGroupBox*>(w)))
            continue;
        // The whole widget must lie within the group; one that merely overlaps its edge is left
        // alone.
        if (!group->geometry().contains(w->geometry())) continue;
        QPalette p = w->palette();
        // The disabled colour is copied too, since a greyed caption has to be readable on the
        // group's colour and not on the window's.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, QPalette::WindowText, filled.color(g, QPalette::WindowText));
        w->setPalette(p);
    }
}

// A colour panel behind a control, a little larger than it.
QWidget* PanelBehind(QWidget* control, const char* name, const QColor& colour, const QRect& place) {
    // The panel must have the control's own parent, because stackUnder works only between
    // siblings. A new child starts on top of its siblings and would cover the control until it is
    // moved down.
    auto* panel = new QWidget(control->parentWidget());
    panel->setObjectName(name);
    panel->setGeometry(place);
    FillPanel(panel, colour);
    panel->stackUnder(control);
    return panel;
}

}  // namespace

// Runs in a fixed order: palette, left column, older places, older colours, options, observer,
// first Sync. The colours depend on final places, and the observer is set only when the widgets it
// leads to exist. core_ is borrowed from ctx_.windows and is read from the member, since the
// argument has been moved from. It may be null; the window is then built in the 5.5 layout and
// reacts to nothing.
TForm156::TForm156(ControlPanel55Context context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(std::move(context)), core_(ctx_.windows.Form156.get()) {
    // The window deletes itself once closeEvent accepts, so no other code should delete it after a
    // close or keep a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The version row gives the name, the colours and the place of the options column.
    const FmoVersionTraits& version = core_ ? core_->Version : FmoVersionRow(FmoGeneration::Fmo55);
    // The object name comes from the row and not from the class, so the derived windows need no
    // code for it.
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
    const FmoPanelDesign design = DesignOf(version);
    BuildLeftColumn(design.Older);
    // The older forms reuse the widgets just built and only move them. Painting must come after
    // this, because it measures the places to size its panels and to find the captions within a
    // group.
    if (design.Older) PlaceOlderLeftColumn();
    if (design.Older) PaintOlderLeftColumn(design.Coloured);
    BuildOptions(design);
    // The page is laid out from x 0 in its own coordinates, so this single move sets the options
    // column for every version.
    OptionsPage->move(version.OptionsLeft, 0);
    if (core_) {
        // Picks of the main view change the boxes while the window is not handling anything.
        core_->Controls.SetObserver([self = QPointer<TForm156>(this)](const std::string&) {
            if (self) self->Observed();
        });
        move(core_->Left, core_->Top);
        resize(core_->Width, core_->Height);
    }
    // Everything so far came from the layout; this first pass fills in the texts, lists, checks,
    // enabled states, title and size from the core.
    Sync();
}

// After a normal close core_ is already null and nothing is left to do. This serves a window
// destroyed without a close event, for example together with its parent, where the panel lives on
// and must not keep the observer.
TForm156::~TForm156() {
    if (core_) core_->Controls.SetObserver({});
}

// Creates the column at its 5.5 places and binds it at the end. The older forms move the same
// widgets afterwards, so a control added here also needs a place in PlaceOlderLeftColumn and an
// entry in the Bind list. older matters only for the number of size columns, which is fixed when
// the group is made.
void TForm156::BuildLeftColumn(bool older) {
    Button7 = Push(this, "Button7", 8, 6, 382, 26);
    RadioGroup5 = Place(new RadioGroupBox({"HOP", "AFO"}, 2, this), "RadioGroup5", 8, 36, 188, 42);
    RadioGroup5->setTitle(" Bond Detachment ");
    RadioGroup6 = Place(new RadioGroupBox({"Large", "Small"}, 2, this), "RadioGroup6", 202, 36, 188, 42);
    RadioGroup6->setTitle(" Bond Model ");
    Button20 = Push(this, "Button20", 8, 84, 110);
    Button20->setToolTip("RSQ (Residue Sequence ) File can be used for FMO fragment naming. See also Residue Sequence "
                         "Viewer in FMO Menu >> PDB Utilities");
    Label9 = Place(new QLabel(this), "Label9", 124, 82, 136, 16);
    Label31 = Place(new QLabel(this), "Label31", 262, 82, 128, 16);
    Label33 = Place(new QLabel(this), "Label33", 124, 98, 80, 16);
    Label32 = Place(new QLabel(this), "Label32", 204, 98, 186, 16);

    ifpFrame_ = Frame(this, " Manual Definition of Initial Fractioning Points ", 8, 118, 382, 66);
    ComboBox19 = Combo(this, "ComboBox19", 14, 136, 70);
    Button24 = Push(this, "Button24", 90, 134, 80);
    Button22 = Push(this, "Button22", 176, 134, 80);
    Button23 = Push(this, "Button23", 262, 134, 122);
    ifpNote_ = Text(this, "Enabled only when invalid IFP found or in expert mode.", 14, 160, 370, "Label13");

    automaticFrame_ = Frame(this, "  Automatic Definition  ", 8, 188, 382, 170);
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
    // The first item decides for the whole list: "1" means bare numbers that need the footnote,
    // anything else means full captions.
    const bool numbered = !sizes.empty() && sizes[0] == "1";
    // The numbers in one row, or in three columns on the older form.
    const int sizeColumns = numbered ? (older ? 3 : static_cast<int>(sizes.size())) : 1;
    RadioGroup2 = Place(new RadioGroupBox(sizes, sizeColumns, this), "RadioGroup2",
                        14, 300, numbered ? 240 : 190, numbered ? 38 : 56);
    RadioGroup2->setTitle(numbered ? " Fragment Size (*) " : " Fragment Size ");
    // The footnote is created in either case, so that PlaceOlderLeftColumn can place it without a
    // test; it is only hidden when the sizes explain themselves.
    sizeNote_ = Text(this, "(*) residue(s) per fragmennt", 14, 338, 190, "Label60");
    sizeNote_->setVisible(numbered);
    CheckBox16 = Check(this, "CheckBox16", 206, 338, 180);

    manualFrame_ = Frame(this, "  Manual Definition  ", 8, 362, 382, 118);
    RadioGroup4 = Place(new RadioGroupBox({"Atoms", "Bond"}, 2, this), "RadioGroup4", 14, 378, 150, 38);
    RadioGroup4->setTitle(" by clicking ");
    pairNote_ = Text(this, "Specify a pair of fractioning points", 170, 388, 216, "Label2");
    Button10 = Push(this, "Button10", 14, 422, 80);
    Button10->setToolTip("For already defined points, undefinition is performed.");
    Button11 = Push(this, "Button11", 98, 422, 80);
    Button15 = Push(this, "Button15", 182, 422, 80);
    CheckBox10 = Check(this, "CheckBox10", 272, 424, 112);
    CheckBox10->setToolTip("Expert Mode will allow you to make unusual definition, like (A)-B-(C)-D, where (A) and (C) "
                           "are BDA.");
    bdaLabel_ = Text(this, "BDA", 14, 452, 30, "Label5");
    Edit3 = Line(this, "Edit3", 44, 452, 80);
    Edit3->setToolTip("Bond Detached Atom");
    baaLabel_ = Text(this, "BAA", 136, 452, 30, "Label8");
    Edit4 = Line(this, "Edit4", 166, 452, 80);
    Edit4->setToolTip("Bond Attached Atom");

    predefinedFrame_ = Frame(this, " Predefined Frag. ", 8, 484, 382, 44);
    Button5 = Push(this, "Button5", 14, 500, 180);
    Button6 = Push(this, "Button6", 204, 500, 180);
    Button3 = Push(this, "Button3", 8, 534, 382, 26);

    QGroupBox* nonBonded = Frame(this, " Manual Definition of Non-Bonded Fractioning Points ", 8, 564, 382, 82);
    QLabel* unused = Text(this, "These FPs are not used for bond fractioning.", 14, 580, 370);
    QLabel* fmobnd = Text(this, "Used only for $FMOBND data. ", 14, 596, 180);
    QLabel* experts = Text(this, "--- For Expert Users Only ---", 200, 596, 184);
    // Text makes labels 20 high, but these lines stand 16 apart, at 580 and 596, so each must be
    // cut to 16 or it would overlap the next.
    for (QLabel* note : {unused, fmobnd, experts}) note->resize(note->width(), 16);
    Button16 = Push(this, "Button16", 14, 616, 70);
    Button17 = Push(this, "Button17", 88, 616, 70);
    Button18 = Push(this, "Button18", 162, 616, 108);
    Button19 = Push(this, "Button19", 274, 616, 110);
    // The order is relied on elsewhere: PlaceOlderLeftColumn matches the entries with its list of
    // places, and PaintOlderLeftColumn takes entry 0 as the frame. The four are not bound to the
    // model; Sync shows and hides them as one.
    GroupBox10 = {nonBonded, unused, fmobnd, experts};

    Button8 = Push(this, "Button8", 8, 652, 130, 28);
    CheckBox1 = Check(this, "CheckBox1", 146, 656, 162);
    Button2 = Push(this, "Button2", 312, 652, 78, 28);

    // Each name must be the one the core uses, since Bind looks it up there. A name the core does
    // not have counts as a control missing from this version, so a misspelt one hides its widget
    // without an error.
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

// Gives the existing widgets their older places and changes nothing else, neither bindings nor
// texts. Everything BuildLeftColumn makes must exist by now, because no pointer is tested.
void TForm156::PlaceOlderLeftColumn() {
    // The older form's places; the places inside its groups follow its order of controls.
    Button7->setGeometry(17, 7, 251, 30);
    Label33->setGeometry(296, 21, 94, 15);
    Label32->setGeometry(282, 36, 108, 15);
    Button20->setGeometry(284, 54, 101, 25);
    RadioGroup5->setGeometry(12, 42, 123, 38);
    RadioGroup6->setGeometry(145, 42, 123, 38);
    Label9->setGeometry(20, 86, 144, 15);
    Label31->setGeometry(164, 86, 226, 15);

    ifpFrame_->setGeometry(30, 110, 331, 64);
    Button24->setGeometry(41, 129, 52, 24);
    ComboBox19->setGeometry(97, 131, 69, 20);
    Button22->setGeometry(171, 129, 64, 24);
    Button23->setGeometry(240, 129, 115, 24);
    ifpNote_->setGeometry(36, 155, 322, 16);

    automaticFrame_->setGeometry(3, 183, 386, 139);
    Button4->setGeometry(9, 199, 88, 24);
    Button1->setGeometry(101, 199, 88, 24);
    Button13->setGeometry(193, 199, 88, 24);
    Button14->setGeometry(285, 199, 98, 24);
    CheckBox4->setGeometry(9, 225, 186, 20);
    CheckBox5->setGeometry(199, 225, 184, 20);
    CheckBox7->setGeometry(9, 246, 186, 20);
    CheckBox6->setGeometry(199, 246, 184, 20);
    RadioGroup2->setGeometry(9, 268, 186, 52);
    sizeNote_->setGeometry(199, 276, 184, 16);
    CheckBox16->setGeometry(199, 296, 184, 20);

    manualFrame_->setGeometry(1, 330, 260, 112);
    pairNote_->setGeometry(7, 346, 248, 16);
    RadioGroup4->setGeometry(7, 362, 130, 38);
    bdaLabel_->setGeometry(143, 364, 28, 20);
    Edit3->setGeometry(171, 364, 84, 20);
    baaLabel_->setGeometry(143, 387, 28, 20);
    Edit4->setGeometry(171, 387, 84, 20);
    Button10->setGeometry(7, 412, 80, 24);
    Button11->setGeometry(91, 412, 80, 24);
    Button15->setGeometry(175, 412, 80, 24);
    CheckBox10->setGeometry(289, 331, 100, 20);
    predefinedFrame_->setGeometry(267, 355, 122, 80);
    Button5->setGeometry(273, 373, 110, 24);
    Button6->setGeometry(273, 403, 110, 24);

    Button3->setGeometry(46, 448, 307, 30);
    Button8->setGeometry(11, 486, 132, 27);
    CheckBox1->setGeometry(158, 488, 166, 20);
    Button2->setGeometry(330, 484, 60, 25);

    // One place for each entry of GroupBox10 in the same order: the frame, then its three lines of
    // text. A fifth entry there would read past the end of this array.
    const QRect nonBonded[] = {{3, 520, 384, 82}, {9, 536, 372, 16}, {9, 552, 180, 16}, {195, 552, 186, 16}};
    for (size_t i = 0; i < GroupBox10.size(); ++i) GroupBox10[i]->setGeometry(nonBonded[i]);
    Button16->setGeometry(9, 572, 70, 24);
    Button17->setGeometry(83, 572, 70, 24);
    Button18->setGeometry(157, 572, 108, 24);
    Button19->setGeometry(269, 572, 112, 24);
}

// The yellow of Label9 applies to all older forms, the coloured groups and panels only when panels
// is true. Must follow PlaceOlderLeftColumn, since every size below is taken from the present
// geometry.
void TForm156::PaintOlderLeftColumn(bool panels) {
    QPalette yellow = Label9->palette();
    // The disabled colour is left out so that a disabled label still looks greyed.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) yellow.setColor(g, QPalette::WindowText, Qt::yellow);
    Label9->setPalette(yellow);
    if (!panels) return;
    ColourGroup(automaticFrame_, kGreen);
    ColourGroup(manualFrame_, kTeal);
    ColourGroup(GroupBox10[0], Qt::black);
    // Two pixels are added on each side: Button4 at (9, 199), 88 by 24, gets a panel at (7, 197),
    // 92 by 28.
    const auto around = [](const QWidget* w) { return w->geometry().adjusted(-2, -2, 2, 2); };
    // The two panels stand one above the other, a pixel each side of what they hold.
    const auto tight = [](const QWidget* w) { return w->geometry().adjusted(-1, -1, 1, 1); };
    // One panel holds both the caption and the box. The caption grown by a pixel spans x 142 to
    // 171 and the box 170 to 255, so the united panel runs from 142 to 255.
    QWidget* bda = PanelBehind(Edit3, "Panel1", Qt::red, tight(bdaLabel_).united(tight(Edit3)));
    // The new panel lies directly under the box and so above the caption, which was created
    // earlier, and would hide it. These two calls leave the order panel, caption, box from bottom
    // to top.
    bdaLabel_->stackUnder(Edit3);
    bda->stackUnder(bdaLabel_);
    QWidget* baa = PanelBehind(Edit4, "Panel2", Qt::yellow, tight(baaLabel_).united(tight(Edit4)));
    baaLabel_->stackUnder(Edit4);
    baa->stackUnder(baaLabel_);
    // The captions take their text colour from their own panel. This has to come after the manual
    // group was coloured, because that pass gave the same two captions the group's colour.
    for (QWidget* on : {bda, baa}) {
        QLabel* caption = on == bda ? bdaLabel_ : baaLabel_;
        QPalette p = caption->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, QPalette::WindowText, on->palette().color(g, QPalette::WindowText));
        caption->setPalette(p);
    }
    PanelBehind(Button4, "Panel3", Qt::blue, around(Button4));
    PanelBehind(Button1, "Panel4", QColor(0, 0, 128), around(Button1));
    PanelBehind(Button13, "Panel5", kPurple, around(Button13));
    PanelBehind(Button14, "Panel6", kSilverPanel, around(Button14));
    // This panel has fixed margins: the button covers x 11 to 142 and y 486 to 512, the panel x 5
    // to 148 and y 482 to 517.
    PanelBehind(Button8, "Panel7", kMaroon, QRect(5, 482, 144, 36));
}

// Works in stages that depend on each other: create the controls, bind them, set the button
// captions, lay out the blocks, size the frame, colour the groups. Binding finds the controls this
// version lacks, which the layout asks about, and the layout gives the places the colouring needs.
// The controls are made at (0, 0), many with width 0, because PanelColumns places them later.
void TForm156::BuildOptions(const FmoPanelDesign& design) {
    QWidget* page = OptionsPage = new QWidget(this);
    OptionsPage->setObjectName("OptionsPage");
    const QRect frame = design.Options;
    auto combo = [page](const char* name, int width) { return Combo(page, name, 0, 0, width); };
    // Boxes of one width, each with its name.
    auto combos = [&combo](int width, std::initializer_list<std::pair<QComboBox**, const char*>> boxes) {
        for (const auto& [box, name] : boxes) *box = combo(name, width);
    };
    auto line = [page](const char* name) { return Line(page, name, 0, 0, 0); };
    auto check = [page](const char* name) { return Check(page, name, 0, 0, 0); };
    auto checks = [&check](std::initializer_list<std::pair<QCheckBox**, const char*>> boxes) {
        for (const auto& [box, name] : boxes) *box = check(name);
    };
    auto label = [page](const QString& text) { return new QLabel(text, page); };
    auto group = [page](const char* title) {
        auto* g = new QGroupBox(QString::fromLatin1(title), page);
        return g;
    };
    // A labelled field: the caption is the field's buddy, hidden with it.
    auto labelled = [&label](const char* caption, QWidget* field, int width = 0, int least = 0) {
        QLabel* l = label(QString::fromLatin1(caption));
        l->setBuddy(field);
        return PanelCell{l, field, width, least};
    };
    // The same, with the caption named as the form names it.
    auto named = [&labelled](const char* name, const char* caption, QWidget* field, int width, int least) {
        PanelCell cell = labelled(caption, field, width, least);
        cell.Label->setObjectName(name);
        return cell;
    };
    auto alone = [](QWidget* field, int width = 0) { return PanelCell{nullptr, field, width}; };
    // A cell with text but no field of its own. It carries the field it belongs to, so that the
    // layout can relate a unit such as "fs" to its number.
    auto unit = [&label](const char* caption, const QWidget* with) {
        return PanelCell{label(QString::fromLatin1(caption)), nullptr, 0, 0, kH, with};
    };
    // Labelled fields of one width, one a row.
    auto stacked = [&labelled](int width, int least, std::initializer_list<std::pair<const char*, QWidget*>> fields) {
        std::vector<PanelRow> rows;
        for (const auto& [caption, field] : fields) rows.push_back({labelled(caption, field, width, least)});
        return rows;
    };

    // The 4.1 form names some fields as its older input does.
    const bool v41 = core_ && core_->Version.Generation == FmoGeneration::Fmo41;
    const char* wavefunction = v41 ? "Wave Function Type" : "SCFTYP";

    // Run type and methods
    ComboBox3 = combo("ComboBox3", 110);
    CheckBox20 = check("CheckBox20");
    RadioGroup3 = Place(new RadioGroupBox({"Conjugate Gradient", "Simple Hessian Update", "GAMESS Standard Optimizer"},
                                          1, page),
                        "RadioGroup3", 0, 0, 0, 0);
    RadioGroup3->setTitle(" Optimization Method ");
    ComboBox4 = combo("ComboBox4", 80);
    ComboBox41 = combo("ComboBox41", 92);
    ComboBox29 = combo("ComboBox29", 46);
    ComboBox20 = combo("ComboBox20", 40);
    ComboBox5 = combo("ComboBox5", 120);
    ComboBox34 = combo("ComboBox34", 120);
    ComboBox28 = combo("ComboBox28", 120);
    ComboBox42 = combo("ComboBox42", 76);
    CheckBox24 = check("CheckBox24");
    CheckBox24->setToolTip("Auxiliary Polarization");
    ComboBox43 = combo("ComboBox43", 120);
    ComboBox44 = combo("ComboBox44", 120);
    ComboBox15 = combo("ComboBox15", 120);
    ComboBox17 = combo("ComboBox17", 70);
    CheckBox19 = check("CheckBox19");
    ComboBox21 = combo("ComboBox21", 120);
    ComboBox18 = combo("ComboBox18", 120);
    // This frame and the other block frames are created before the controls they surround. Later
    // siblings lie on top, so the frame stays behind its fields.
    QGroupBox* excitation = group(" Excitation ");
    ComboBox22 = combo("ComboBox22", 100);
    ComboBox30 = combo("ComboBox30", 40);
    Edit8 = line("Edit8");
    Edit9 = line("Edit9");
    QGroupBox* highLayer = group(" High Layer ");
    combos(136, {{&ComboBox13, "ComboBox13"}, {&ComboBox14, "ComboBox14"}, {&ComboBox33, "ComboBox33"},
                 {&ComboBox16, "ComboBox16"}, {&ComboBox23, "ComboBox23"}, {&ComboBox24, "ComboBox24"}});
    // Solvent, EFP waters, SCF
    CheckBox8 = check("CheckBox8");
    QGroupBox* pcm = group(" $PCM ");
    combos(110, {{&ComboBox1, "ComboBox1"}, {&ComboBox2, "ComboBox2"}, {&ComboBox7, "ComboBox7"},
                 {&ComboBox8, "ComboBox8"}, {&ComboBox9, "ComboBox9"}, {&ComboBox10, "ComboBox10"}});
    CheckBox9 = check("CheckBox9");
    ComboBox36 = combo("ComboBox36", 110);
    QGroupBox* pcmcav = group(" $PCMCAV ");
    ComboBox11 = combo("ComboBox11", 110);
    QGroupBox* tescav = group(" $TESCAV ");
    ComboBox12 = combo("ComboBox12", 110);
    QGroupBox* efp = group("");
    Button21 = Push(page, "Button21", 0, 0, 0);
    Label35 = NamedLabel(page, "Label35", 0, 0, 0);
    ComboBox32 = combo("ComboBox32", 96);
    CheckBox18 = check("CheckBox18");
    QGroupBox* converger = group(" SCF Converger ");
    checks({{&CheckBox11, "CheckBox11"},
            {&CheckBox13, "CheckBox13"},
            {&CheckBox14, "CheckBox14"},
            {&CheckBox12, "CheckBox12"},
            {&CheckBox15, "CheckBox15"},
            {&CheckBox21, "CheckBox21"},
            {&CheckBox3, "CheckBox3"}});
    QGroupBox* accuracy = group(" Accuracy and Acceleration ");
    combos(130, {{&ComboBox25, "ComboBox25"}, {&ComboBox26, "ComboBox26"}, {&ComboBox27, "ComboBox27"}});
    // Resources, MD, periodic cell, output and analyses
    Edit12 = line("Edit12");
    ComboBox35 = combo("ComboBox35", 110);
    Edit6 = line("Edit6");
    Edit6->setToolTip("Parameter NumNodes in [FMO] section of Vexel.ini ");
    Edit7 = line("Edit7");
    Edit7->setToolTip("Parameter NumCPU in [FMO] section of Vexel.ini ");
    Edit1 = line("Edit1");
    Edit1->setToolTip("Parameter MemPerNode in [FMO] section of Vexel.ini ");
    QGroupBox* md = group(" MD ");
    ComboBox31 = combo("ComboBox31", 70);
    Edit5 = line("Edit5");
    Edit10 = line("Edit10");
    Edit11 = line("Edit11");
    checks({{&CheckBox22, "CheckBox22"}, {&CheckBox28, "CheckBox28"}, {&CheckBox27, "CheckBox27"}});
    for (int i = 0; i < 9; ++i) {
        // The name is set on the next line because it is put together at run time. Index i becomes
        // "Edit" plus 15 + i, so the nine fields are Edit15 to Edit23, stored row by row: the
        // second field of the Y row is index 3 * 1 + 1 = 4, that is Edit19.
        UnitVectors[i] = line(nullptr);
        UnitVectors[i]->setObjectName(QString::fromStdString("Edit" + std::to_string(15 + i)));
    }
    combos(110, {{&ComboBox39, "ComboBox39"}, {&ComboBox40, "ComboBox40"}, {&ComboBox38, "ComboBox38"}});
    QGroupBox* orbital = group(" Molecular Orbital ");
    ComboBox37 = combo("ComboBox37", 70);
    Edit13 = line("Edit13");
    Edit14 = line("Edit14");
    RadioGroup1 = Place(new RadioGroupBox({"2", "3"}, 2, page), "RadioGroup1", 0, 0, 0, 0);
    RadioGroup1->setTitle(" n-Body Expansion ");
    ComboBox6 = combo("ComboBox6", 80);
    CheckBox17 = check("CheckBox17");
    CheckBox23 = check("CheckBox23");
    CheckBox23->setToolTip("Partition Analysis");
    CheckBox26 = check("CheckBox26");
    CheckBox30 = check("CheckBox30");
    CheckBox2 = check("CheckBox2");
    Edit2 = line("Edit2");

    // Has to come before the layout: Bind fills absent_ and widgets_, which the captions and the
    // columns below use. A control made above but left out of this list would be placed but never
    // follow the model.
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
    // These names must be built in the same way as the object names above, or a field would show
    // another one's value.
    for (int i = 0; i < 9; ++i) Bind("Edit" + std::to_string(15 + i), UnitVectors[i]);

    // The captions set now, so that the columns measure them.
    if (core_)
        for (const auto& [name, widget] : widgets_)
            if (auto* b = qobject_cast<QAbstractButton*>(widget)) b->setText(Q(core_->Controls[name].Text));

    // The job size fields are named "/ Node" on the 5.5 panel, "per Node" on the older ones.
    const FmoJobSizeLabels jobSize = JobSizeLabelsOf(core_ ? core_->Version.Generation : FmoGeneration::Fmo55);
    QGroupBox* options = group(" FMO Input Options ");
    // Made after all the controls, so it would lie over them if it were not lowered.
    options->lower();
    // Tells the layout whether this version has a widget. It asks absent_ and not the visibility,
    // because a control the model merely hides for now must keep its place.
    auto present = [this](const QWidget* w) { return !absent_.contains(w); };
    // Insets the flow within the frame: 8 at each side, 18 at the top for the title and 6 at the
    // bottom. The 5.5 frame at (0, 2), 842 by 660, leaves (8, 20), 826 by 636. The sums after the
    // layout add the same margins back.
    PanelColumns flow(QRect(8, frame.top() + 18, frame.width() - 16, frame.height() - 24), design.Columns, kRowStep,
                      present);
    // The heading is tied to the first vector field, so it belongs to the grid below it. 0xC5 is
    // the ring-A character in Latin-1, the encoding in which unit reads its text.
    std::vector<PanelRow> vectors = {{unit("Unit Vectors (\xC5)", UnitVectors[0])}};
    const char* axes[] = {"X", "Y", "Z"};
    for (int r = 0; r < 3; ++r)
        vectors.push_back({labelled(axes[r], UnitVectors[3 * r], 74, 50), alone(UnitVectors[3 * r + 1], 74),
                           alone(UnitVectors[3 * r + 2], 74)});
    // Maps a block's name to the code that places it. The order here has no effect, since the name
    // lists below decide it. The functions hold references to locals such as flow and vectors, so
    // they may run only within this method, and each once, as they create the captions when they
    // run.
    const std::vector<std::pair<const char*, std::function<void()>>> blocks = {
        {"run", [&] { flow.Rows({{labelled("RUNTYP", ComboBox3, 110, 70), alone(CheckBox20)}}); }},
        {"optimizer",
         [&] { flow.Block(RadioGroup3, flow.ColumnWidth(), static_cast<int>(RadioGroup3->Buttons.size()) * 16 + 24); }},
        {"methods",
         [&] {
             flow.Rows({{labelled(wavefunction, ComboBox4, 80, 60), labelled("Cube", ComboBox41, 92, 60)},
                        {labelled("non-RHF Fragment", ComboBox29, 46, 36), labelled("SCF Multiplicity", ComboBox20, 40, 36)},
                        {labelled("Basis Set", ComboBox5, 120, 70)},
                        {labelled("DFTB", ComboBox34, 120, 70)},
                        {labelled("Diffuse Function", ComboBox28, 120, 70)},
                        {labelled("AP (Auxiliary Polarization)", ComboBox42, 76), alone(CheckBox24)},
                        {labelled("Larger Basis Set", ComboBox43, 120, 70)},
                        {labelled("Smaller Basis Set", ComboBox44, 120, 70)},
                        {labelled("DFT Functional", ComboBox15, 120, 70)},
                        {labelled("DFT Grid", ComboBox17, 80, 70), alone(CheckBox19)},
                        {labelled("Correlation", ComboBox21, 120, 70)},
                        {labelled(v41 ? "Dispersion" : "Dispersion + CP", ComboBox18, 120, 70)}});
         }},
        {"excitation",
         [&] {
             flow.Framed(excitation, {{labelled("Excitation Method", ComboBox22, 100, 80)},
                                      {labelled("Multiplicity", ComboBox30, 40), labelled("Root", Edit8, 34),
                                       labelled("State", Edit9, 40)}});
         }},
        {"high",
         [&] {
             flow.Framed(highLayer, stacked(136, 70,
                                            {{wavefunction, ComboBox13},
                                             {"Basis Set", ComboBox14},
                                             {"Diffuse Function", ComboBox33},
                                             {"DFT Functional", ComboBox16},
                                             {"Correlation", ComboBox23},
                                             {"Excitation Method", ComboBox24}}));
         }},
        {"solvent", [&] { flow.Rows({{alone(CheckBox8)}}); }},
        {"pcm",
         [&] {
             // Kept in a variable because the last two rows do not fit the common pattern: one has
             // no caption and the other's caption needs an object name.
             std::vector<PanelRow> rows = stacked(110, 70,
                                                  {{"SOLVNT", ComboBox1},
                                                   {v41 ? "IEF" : "TYPE", ComboBox2},
                                                   {"ICOMP", ComboBox7},
                                                   {"ICAV", ComboBox8},
                                                   {"IDISP", ComboBox9},
                                                   {v41 ? "FMO/PCM Level" : "FMO Level", ComboBox10}});
             rows.push_back({alone(CheckBox9)});
             rows.push_back({named("Label63", "Screening", ComboBox36, 110, 70)});
             flow.Framed(pcm, rows);
         }},
        {"pcmcav", [&] { flow.Framed(pcmcav, {{labelled("RADII", ComboBox11, 110, 70)}}); }},
        {"tescav", [&] { flow.Framed(tescav, {{labelled("NTSALL", ComboBox12, 110, 70)}}); }},
        {"efp",
         [&] {
             flow.Framed(efp, {{PanelCell{nullptr, Button21, 0, 0, 22}},
                               {named("Label34", "Water for EFP :", Label35, -1, 40)},
                               {labelled("FMO/EFP", ComboBox32, 96, 70), alone(CheckBox18)}});
         }},
        {"converger",
         [&] {
             flow.Framed(converger, {{alone(CheckBox11), alone(CheckBox13)},
                                     {alone(CheckBox14), alone(CheckBox12)},
                                     {alone(CheckBox15)}});
         }},
        {"scf", [&] { flow.Rows({{alone(CheckBox21), alone(CheckBox3)}}); }},
        {"accuracy",
         [&] {
             flow.Framed(accuracy, {{labelled("ESP", ComboBox25, 130, 70)},
                                    {labelled("Gradient", ComboBox26, 130, 70)},
                                    {labelled("Multipole", ComboBox27, 130, 70)}});
         }},
        {"resources",
         [&] {
             flow.Rows({{labelled("Use Core Potential for Z >=", Edit12, 50, 36)},
                        {labelled("Core Potential", ComboBox35, 110, 70)},
                        {labelled("Number of Node", Edit6, 60, 36)},
                        {labelled(jobSize.Cores, Edit7, 60, 36)},
                        {labelled(jobSize.Memory, Edit1, 60, 40), unit("MB", Edit1)}});
         }},
        {"md",
         [&] {
             flow.Framed(md, {{labelled("Type", ComboBox31, 70)},
                              {labelled("Duration", Edit5, 70, 40), unit("fs", Edit5)},
                              {labelled("Temperature", Edit10, 70, 40), unit("Kelvin", Edit10)},
                              {labelled("SSBP Radius", Edit11, 70, 40), unit("Angstrom", Edit11)},
                              {alone(CheckBox22)}});
         }},
        {"cell",
         [&] {
             flow.Rows({{alone(CheckBox28), alone(CheckBox27)}});
             flow.Rows(vectors);
         }},
        {"output",
         [&] {
             flow.Rows({{labelled("Output", ComboBox39, 110, 70)},
                        {labelled("Segmentation", ComboBox40, 110, 70)},
                        {labelled("Hessian", ComboBox38, 110, 70)}});
         }},
        {"orbital",
         [&] {
             flow.Framed(orbital,
                         {{labelled("Method", ComboBox37, 70), labelled("occ", Edit13, 36), labelled("virt", Edit14, 40)}});
         }},
        {"nbody",
         [&] {
             flow.Block(RadioGroup1, 130, 40);
             flow.Rows({{labelled("Accuracy of FMO3", ComboBox6, 80)}});
         }},
        {"analyses", [&] { flow.Rows({{alone(CheckBox17)}, {alone(CheckBox23)}, {alone(CheckBox26), alone(CheckBox30)}}); }},
    };
    // The 5.5 columns: methods; solvent, waters and SCF; resources, MD, cell, output and
    // analyses. The older form fills its columns in turn.
    static const std::vector<std::string> columns55 = {
        "run",    "optimizer", "methods",   "excitation", "high",     "|",       "solvent", "pcm",
        "pcmcav", "tescav",    "efp",       "converger",  "scf",      "accuracy", "|",      "resources",
        "md",     "cell",      "output",    "orbital",    "nbody",    "analyses"};
    static const std::vector<std::string> columnsOlder = {
        "run",    "optimizer", "methods", "excitation", "resources", "high", "converger", "solvent", "pcm",
        "pcmcav", "tescav",    "efp",     "scf",        "accuracy",  "md",   "nbody",     "analyses", "cell",
        "output", "orbital"};
    for (const std::string& name : design.Older ? columnsOlder : columns55) {
        if (name == "|") {
            flow.NextColumn();
            continue;
        }
        // The search stops at nothing and reports nothing: a name without a matching block is
        // simply passed over.
        for (const auto& [key, place] : blocks)
            if (name == key) place();
    }
    // Fonts wider than the form's own widen the frame rather than pass its edges.
    const QRect used = flow.Used();
    // QRect's right and bottom are the last pixels inside, hence the + 1, and 8 and 6 are the
    // margins of the flow. Content that ends at x 833 gives 833 + 1 + 8 = 842, just the 5.5
    // frame's width; anything further right widens the frame. It never becomes smaller than the
    // design.
    const int width = std::max(frame.width(), used.right() + 1 + 8),
              height = std::max(frame.height(), used.bottom() + 1 + 6 - frame.top());
    options->setGeometry(0, frame.top(), width, height);
    // The footer row starts 6 below the frame. With the 5.5 design that is 2 + 660 + 6 = 668, and
    // the page becomes 668 + 20 + 2 = 690 high. Sync uses this size to decide how large the window
    // must be.
    const int footer = frame.top() + height + 6;
    page->resize(width, footer + kH + 2);
    // Below the frame: the analysis every level has and the comment of the input.
    PanelColumns foot(QRect(6, footer, width - 6, kH + 2), 1, kRowStep, present);
    foot.Rows({{alone(CheckBox2), named("Label18", "Comment", Edit2, -1, 120)}});
    // Last, because ColourGroup finds the captions by their places and the layout has only now
    // created and placed them.
    if (design.Coloured)
        for (const auto& [box, colour] : std::initializer_list<std::pair<QWidget*, QColor>>{
                 {pcm, kGreen}, {pcmcav, kGreen}, {tescav, kGreen}, {highLayer, kPurple}, {converger, kGray},
                 {accuracy, Qt::black}, {excitation, kMaroon}, {md, kTeal}, {RadioGroup3, kOlive}})
            ColourGroup(box, colour);
}

// Connects a widget to the control of the same name in the core. The signals chosen come from the
// user and not from setting a value in code, so Sync can write to the widgets without its changes
// coming back as input. Each handler goes through Handle and copies the name, since it outlives
// this call.
void TForm156::Bind(const std::string& name, QWidget* widget) {
    // A control the panel's version lacks is not shown, nor the caption in front of it.
    if (core_ && !core_->Controls.Has(name)) {
        // An absent widget never enters widgets_, so Sync does not touch it and cannot show it
        // again. The member pointer stays valid, which lets the layout code use it without a test.
        absent_.insert(widget);
        widget->hide();
        for (QLabel* label : findChildren<QLabel*>())
            if (label->buddy() == widget) label->hide();
        return;
    }
    widgets_[name] = widget;
    // The combo box needs two connections: picking from the list sends the index, typing sends the
    // text.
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
            // The position in Buttons is sent as the selected index. The button's own checked
            // state is ignored, because a second click on a chosen button would report it as off.
            connect(g->Buttons[i], &QRadioButton::clicked, this,
                    [this, name, index] { Handle([&](FmoPanel& f) { f.Controls.UserSelectItem(name, index); }); });
        }
    } else if (auto* p = qobject_cast<QPushButton*>(widget)) {
        connect(p, &QPushButton::clicked, this, [this, name] { Handle([&](FmoPanel& f) { f.Controls.UserClick(name); }); });
    }
}

// The single way from a user's action to the core. It runs the action, reports an exception,
// refreshes the menu, and then either closes the window or shows the new state. The action may run
// for long or open dialogs, so further input that arrives meanwhile is dropped.
void TForm156::Handle(const std::function<void(FmoPanel&)>& action) {
    // A reset, cut or definition run is never entered again from inside itself.
    if (!core_ || syncing_ || handling_) return;
    handling_ = true;
    try {
        action(*core_);
    } catch (const std::exception& e) {
        if (ctx_.ReportException) ctx_.ReportException(e.what());
    }
    // Cleared before the close and the Sync below, which belong to the finished action.
    handling_ = false;
    if (ctx_.MenuChanged) ctx_.MenuChanged();
    // close() leads to closeEvent, which destroys the panel and sets core_ to null, so nothing
    // after it may use the core. The window object itself still exists here, as Qt deletes it
    // later from the event loop.
    if (core_->Closed) {
        close();
        return;
    }
    Sync();
}

// Gathers a burst of changes into one refresh: if the core changes ten controls in a row, the
// first notice posts a Sync and the other nine find syncPosted_ set. Nothing is posted during
// Handle, which ends with its own Sync, or during a Sync.
void TForm156::Observed() {
    if (syncing_ || handling_ || syncPosted_) return;
    syncPosted_ = true;
    // With this as the context object Qt drops the call if the window is destroyed first. If it
    // was only closed, Sync finds a null core_ and returns.
    QTimer::singleShot(0, this, [this] {
        // Reset before the Sync and not after it, so the flag only ever means that a call is still
        // waiting.
        syncPosted_ = false;
        Sync();
    });
}

// Copies one control's state from the model to its widget, never the other way. The caller blocks
// the widget's signals. The name must exist in the core, which holds for everything in widgets_.
void TForm156::SyncControl(const std::string& name, QWidget* widget) {
    const ControlState& c = core_->Controls[name];
    widget->setEnabled(c.Enabled);
    // isHidden tells the widget's own setting, while isVisible would be false for every control on
    // a hidden options page. The two sides have opposite senses, so being equal means that they
    // disagree: hidden and meant to be visible, or the reverse.
    if (widget->isHidden() == c.Visible) widget->setVisible(c.Visible);
    if (auto* g = dynamic_cast<RadioGroupBox*>(widget)) {
        for (size_t i = 0; i < g->Buttons.size(); ++i) {
            // The caller's blocker covers the group box only; its buttons are objects of their own
            // and need one each.
            const QSignalBlocker block(g->Buttons[i]);
            // An ItemIndex of -1 matches no button and clears them all, which works because the
            // buttons are not exclusive.
            g->Buttons[i]->setChecked(static_cast<int>(i) == c.ItemIndex);
        }
        return;
    }
    ShowControlState(c, widget);
    // A negative colour means that the model asks for none, and the field's palette is left as it
    // is.
    if (auto* e = qobject_cast<QLineEdit*>(widget); e && c.Color >= 0) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, Rgb(c.Color));
        e->setPalette(p);
    }
}

// Brings the whole window into line with the core. It may be called at any time, even after the
// close, and changes nothing in the model itself. While syncing_ is set, Handle and Observed
// return at once, so the updates here start no further round.
void TForm156::Sync() {
    if (!core_) return;
    syncing_ = true;
    for (const auto& [name, widget] : widgets_) {
        const QSignalBlocker block(widget);
        SyncControl(name, widget);
    }
    setWindowTitle(Q(core_->Caption));
    // Hidden rather than cut off at the narrow width.
    OptionsPage->setVisible(core_->Controls.Checked("CheckBox1"));
    // With an expert-mode height, the non-bonded group is there in expert mode only (its buttons
    // follow the model).
    if (core_->Version.ExpertHeight)
        for (QWidget* w : GroupBox10) w->setVisible(core_->ExpertMode);
    // The core's size is the starting point, and the options page can only enlarge it while it is
    // shown. A page 842 wide at x 400 would need a window of at least 400 + 842 + 8 = 1250.
    int w = core_->Width, h = core_->Height;
    // Tests the page's own setting, so it also works in the constructor, where the window has not
    // been shown and isVisible would still be false.
    if (!OptionsPage->isHidden()) {
        // Fonts wider than the form's own widen the window rather than cut the options off.
        w = std::max(w, OptionsPage->x() + OptionsPage->width() + 8);
        h = std::max(h, OptionsPage->height());
    }
    if (width() != w || height() != h) resize(w, h);
    syncing_ = false;
}

void TForm156::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!core_) return;
    const QSize s = event->size();
    // Only a size that differs from the last one passed on reaches the core, so a repeated event
    // does not start its resize handling again.
    if (s.width() == reportedWidth_ && s.height() == reportedHeight_) return;
    reportedWidth_ = s.width();
    reportedHeight_ = s.height();
    FormResize(*core_, s.width(), s.height());
}

// Stores the window's place, lets the core do its closing work and destroys the panel. A second
// close event finds core_ null and is merely accepted.
void TForm156::closeEvent(QCloseEvent* event) {
    // The window stays while one of its runs works on the panel; "Cancel" closes it after.
    if (handling_ && core_ && !core_->Closed) {
        event->ignore();
        return;
    }
    if (core_) {
        // core_ is cleared first and the panel is used through the local pointer. Whatever runs
        // during the steps below, such as a posted Sync or a resize, then sees a closed window,
        // and the destructor does not touch the panel again.
        FmoPanel* core = core_;
        core_ = nullptr;
        core->Controls.SetObserver({});
        // The place kept is that of the frame as the window manager draws it, where the panel
        // opens again; the client area's would open it one title bar lower each time.
        const QRect frame = FramePlace(this);
        core->Left = frame.x();
        core->Top = frame.y();
        // A failure in the closing work is reported but does not stop the close; otherwise the
        // panel would remain without a window to show it.
        try {
            FormClose(*core);
        } catch (const std::exception& e) {
            if (ctx_.ReportException) ctx_.ReportException(e.what());
        }
        // Destroys the panel, so core must not be used from here on. The menu is told afterwards
        // and therefore finds the panel gone.
        ctx_.windows.Form156.reset();
        if (ctx_.MenuChanged) ctx_.MenuChanged();
    }
    event->accept();
}

}  // namespace vexel
