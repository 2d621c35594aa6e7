// "NMR Data Viewer".
#include "results/ui/NmrDataViewerWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ui/MainForm.h"
#include "results/ui/PathViewerParts.h"

namespace vexel {

using namespace pathui;

namespace {

// Q and S go through Latin-1 one byte per character, so characters typed outside Latin-1 do not
// survive S.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toLatin1().toStdString(); }

QPlainTextEdit* Memo(QWidget* parent, const char* name) {
    auto* m = Named(new QPlainTextEdit(parent), name);
    m->setFixedSize(120, 367);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// A nucleus caption: the mass number smaller and raised before the symbol, each its own label.
QWidget* Nucleus(QWidget* parent, const char* massName, const char* mass, const char* symbolName, const char* symbol) {
    // The trailing stretch takes the spare width, and zero margins and spacing keep the mass
    // number right against its symbol. The mass is set at 9 pixels against the window's 12.
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QLabel* m = Caption(w, massName, mass);
    QFont small = m->font();
    small.setPixelSize(9);
    m->setFont(small);
    row->addWidget(m, 0, Qt::AlignTop);
    row->addWidget(Caption(w, symbolName, symbol), 0, Qt::AlignBottom);
    row->addStretch(1);
    return w;
}

}  // namespace

TForm53::TForm53(TMainForm& mainForm, const NmrViewerPreset& preset)
    : QWidget(&mainForm, ToolWindowFlags(true)), main_(mainForm) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form53");
    setWindowTitle("NMR Data Viewer");
    Colour(this, Qt::white);
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(Caption(this, "Label12", "Chemical Shifts ( ppm )"), 0, 0, 1, 2);
    grid->addWidget(Nucleus(this, "Label7", "13", "Label8", "C"), 1, 0);
    grid->addWidget(Nucleus(this, "Label5", "1", "Label6", "H"), 1, 1);
    Memo1 = Memo(this, "Memo1");
    Memo2 = Memo(this, "Memo2");
    grid->addWidget(Memo1, 2, 0);
    grid->addWidget(Memo2, 2, 1);

    grid->addWidget(Caption(this, "Label3", "Basis Set : "), 3, 0);
    ComboBox1 = Named(new QComboBox(this), "ComboBox1");
    ComboBox1->setEditable(true);
    // Pressing Enter on typed text must not add an item: ComboBox1Change hands the item index to
    // the reference rules, so it has to stay a position in NmrReferenceItems.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : NmrReferenceItems()) ComboBox1->addItem(Q(item));
    ComboBox1->setToolTip("Absolute shielding value of TMS for the default basis set is written in Vexel.ini file.");
    // Adding the first item made it current. Clearing the index also clears the edit text, so the
    // preset's text has to be set after this.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(Q(preset.ComboText));
    grid->addWidget(ComboBox1, 3, 1);

    grid->addWidget(Caption(this, "Label14", "Comment for"), 4, 0);
    grid->addWidget(Caption(this, "Label15", "Custom Setting"), 5, 0);
    Edit3 = Box(this, "Edit3", false);
    grid->addWidget(Edit3, 4, 1, 2, 1);
    grid->addWidget(Caption(this, "Label2", "Absolute Shielding Value of TMS"), 6, 0, 1, 2);
    grid->addWidget(Nucleus(this, "Label1", "13", "Label4", "C"), 7, 0);
    Edit1 = Box(this, "Edit1", false);
    grid->addWidget(Edit1, 7, 1);
    grid->addWidget(Nucleus(this, "Label9", "1", "Label10", "H"), 8, 0);
    Edit2 = Box(this, "Edit2", false);
    grid->addWidget(Edit2, 8, 1);
    Button1 = Named(new QPushButton("Save As", this), "Button1");
    grid->addWidget(Button1, 9, 0, 1, 2);

    // The boxes' own signals are not connected below: a value typed into Edit1 or Edit2 is picked
    // up at the next ComboBox1 change or Save As.
    Edit1->setText(Q(preset.Boxes.Edit1));
    Edit2->setText(Q(preset.Boxes.Edit2));
    Edit3->setText(Q(preset.Boxes.Edit3));
    ShowLists(preset.Lists);

    // The user's own changes only: a chosen item, or typed text (which keeps the boxes).
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ComboBox1Change(index); });
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(-1); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TForm53::~TForm53() = default;

// Replaces the text of both memos. Each entry gets its own line end, so the entries a and b give
// three text lines, the last one empty, and an empty list clears its memo.
void TForm53::ShowLists(const NmrShiftLists& lists) {
    auto fill = [](QPlainTextEdit* memo, const std::vector<std::string>& lines) {
        QString text;
        for (const std::string& l : lines) text += Q(l) + '\n';
        memo->setPlainText(text);
    };
    fill(Memo1, lists.Memo1);
    fill(Memo2, lists.Memo2);
}

// Copies the three boxes, lets the rules rewrite the copy for the index, and writes it back before
// the shifts are computed from it. done is set last, so if the step breaks off inside RunStep the
// memos keep the shifts they had.
void TForm53::ComboBox1Change(int index) {
    NmrReferenceBoxes boxes{S(Edit1->text()), S(Edit2->text()), S(Edit3->text())};
    NmrShiftLists lists;
    bool done = false;
    main_.RunStep([&] {
        Workspace& ws = main_.workspace();
        NmrReferenceOf(ws.settings, index, boxes);
        // The boxes take the chosen item's texts even when one is then refused as no number.
        Edit1->setText(Q(boxes.Edit1));
        Edit2->setText(Q(boxes.Edit2));
        Edit3->setText(Q(boxes.Edit3));
        lists = ChooseNmrReference(ws.results.nmr, ws.settings, index, boxes);
        done = true;
    });
    if (done) ShowLists(lists);
}

void TForm53::Button1Click() {
    // The texts are taken as they stand in the boxes. The comment in Edit3 is not passed on.
    const std::string c = S(Edit1->text()), h = S(Edit2->text());
    main_.RunStep([&] {
        Workspace& ws = main_.workspace();
        ModelContext ctx = ws.Context();
        SaveNmrText(ctx, ws.results.nmr, c, h);
    });
}

void TForm53::CloseForNewModel() {
    // Set before close() so that closeEvent skips CloseNmrViewer and MenuChanged. The window is
    // deleted on closing, so a caller must not use it afterwards.
    closing_ = true;
    close();
}

void TForm53::closeEvent(QCloseEvent* event) {
    // closing_ goes up first, so a second close event is merely accepted. MenuChanged follows the
    // step because CloseNmrViewer works on the menu state.
    if (!closing_) {
        closing_ = true;
        main_.RunStep([this] { CloseNmrViewer(main_.workspace().menu); });
        main_.MenuChanged();
    }
    event->accept();
}

}  // namespace vexel
