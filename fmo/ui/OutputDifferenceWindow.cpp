/*
 * Lets the user pick two outputs and a pair of offsets, then hands all four texts to
 * CreateOutputDifference, which does the actual work. The constructor builds a fixed form whose
 * make button and offset boxes stay disabled until FollowPaths finds both paths filled. Both calls
 * into the core, the difference itself and the notice of closing, go through the step_ callback
 * supplied by the caller. The window deletes itself once closed, so its pointer must not be used
 * after that.
 */
#include "fmo/ui/OutputDifferenceWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Workspace.h"
#include "fmo/FmoOutputDifference.h"
#include "model/OpenDialogFilter.h"
#include "platform/ui/FormFrame.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

// The workspace is kept by reference and must outlive the window; step is moved into the window
// and is still needed during closeEvent.
TForm120::TForm120(Workspace& ws, std::function<void(const std::function<void()>&)> step, QWidget* parent)
    : QWidget(parent, kMinimiseAndCloseFrame), ws_(ws), step_(std::move(step)) {
    setObjectName("Form120");
    setWindowTitle("Make FMO Output Difference ");
    setAttribute(Qt::WA_DeleteOnClose);
    // The font has to be set before the labels are made, because label() measures its text with
    // adjustSize.
    WhiteArialForm(this, 12);
    // Navy text; a few captions in colours of their own (through the palette, so that each keeps
    // the window's font and its measured size).
    auto label = [this](QWidget* parent, const char* name, const char* text, int x, int y,
                        QColor colour = QColor(0, 0, 128)) {
        // The 10 by 16 size is provisional: adjustSize below replaces it with the size of the
        // caption, so only x and y matter to callers.
        QLabel* l = Place(new QLabel(QString::fromLatin1(text), parent), name, x, y, 10, 16);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        l->adjustSize();
        return l;
    };
    const QColor maroon(128, 0, 0), lime(0, 255, 0), yellow(255, 255, 0), white(255, 255, 255);
    label(this, "Label5", "Load two GAMESS/FMO outputs for PIEDA / Two-Body FMO Properties", 7, 5);
    label(this, "Label3", "Output 1", 21, 28);
    Edit1 = Place(new QLineEdit(this), "Edit1", 73, 25, 230, 23);
    Button3 = Place(new QPushButton("Brows", this), "Button3", 311, 24, 57, 25);
    label(this, "Label4", "Output 2", 21, 57);
    Edit2 = Place(new QLineEdit(this), "Edit2", 73, 53, 230, 23);
    Button4 = Place(new QPushButton("Brows", this), "Button4", 311, 53, 57, 25);
    // The rule on the fragment counts, under the paths.
    label(this, "Label12", "The number of fragments in Output 1should be greater than ", 33, 85, maroon);
    label(this, "Label13", "or equal to that of fragments in Output 2.", 97, 103, maroon);
    Button1 = Place(new QPushButton("Create Output Difference and Show", this), "Button1", 50, 124, 217, 25);
    Button2 = Place(new QPushButton("Close", this), "Button2", 273, 124, 68, 25);
    label(this, "Label1", "Offset1", 79, 162);
    Edit3 = Place(new QLineEdit("0", this), "Edit3", 127, 158, 55, 23);
    label(this, "Label6", "Offset2", 213, 162);
    Edit4 = Place(new QLineEdit("0", this), "Edit4", 256, 158, 55, 23);
    // What the offsets do, and the two conditions they must meet.
    auto panel = [this](const char* name, int x, int y, int w, int h) {
        auto* p = Place(new QWidget(this), name, x, y, w, h);
        p->setAutoFillBackground(true);
        QPalette navy = p->palette();
        navy.setColor(QPalette::Window, QColor(0, 0, 128));
        p->setPalette(navy);
        return p;
    };
    QWidget* panel2 = panel("Panel2", 65, 186, 275, 68);
    struct Line {
        const char* name;
        const char* text;
    };
    int y = 4;
    for (const Line& l : {Line{"Label7", "If both Offset1 and Offset2 are not 0,"},
                          Line{"Label8", "fragments from Offset1 to Offset2 are ignored  "},
                          Line{"Label9", "for making output difference."}}) {
        label(panel2, l.name, l.text, 6, y, white);
        y += 21;
    }
    QWidget* panel1 = panel("Panel1", 41, 258, 315, 89);
    // An example of the conditions listed here: with offsets 4 and 6, three fragments are ignored,
    // so an Output 2 of 7 fragments needs an Output 1 of 7 + (6 - 4) + 1 = 10.
    label(panel1, "Label10", "The following two conditions should be sufficed.", 6, 3, lime);
    y = 20;
    for (const Line& l : {Line{"Label11", "The number of fragments in Output1 is equal to "},
                          Line{"Label14", "that of fragments in Output2 + (Offset2 - Offset1) + 1"}, Line{"Label15", "and"},
                          Line{"Label16", "Offset1 is less than or equal to Offset2 "}}) {
        label(panel1, l.name, l.text, 6, y, yellow);
        y += 16;
    }
    setFixedSize(394, 351);
    // Only "Brows" makes the window ready: a path typed by hand enables nothing.
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Edit4)})
        w->setEnabled(false);
    connect(Button3, &QPushButton::clicked, this, [this] { Browse(Edit1, "FMO1"); });
    connect(Button4, &QPushButton::clicked, this, [this] { Browse(Edit2, "FMO2"); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
}

void TForm120::FollowPaths() {
    // Once both paths are there the difference can be made; nothing disables it again.
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty()) return;
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Edit4)})
        w->setEnabled(true);
}

// A cancelled dialog or an empty name leaves the box as it was. FollowPaths runs in either case
// and looks only at the texts, so a path typed into one box counts as soon as a dialog has been
// answered for either.
void TForm120::Browse(QLineEdit* edit, const char* title) {
    FileDialogOptions o;
    o.Title = title;
    o.InitialDir = ws_.settings.WinGamessBase;
    o.Filter = kOpenDialog1Filter;
    o.FilterIndex = kOpenFilterGamessOutput;
    const FileDialogResult answer = ws_.prompts->OpenFile(o);
    if (answer.Accepted && !answer.FileName.empty()) edit->setText(QString::fromStdString(answer.FileName));
    FollowPaths();
}

void TForm120::Button1Click() {
    // Starts as false so that the window stays open if the step ends before CreateOutputDifference
    // returns its answer. The lambda writes to this local by reference, so step_ must run it
    // before returning. Closing waits until the step is over because close() leads to closeEvent,
    // which starts a step of its own.
    bool closes = false;
    step_([&] {
        FmoReaderContext c = ws_.FmoReaderCtx();
        closes = CreateOutputDifference(c, Edit1->text().toStdString(), Edit2->text().toStdString(),
                                        Edit3->text().toStdString(), Edit4->text().toStdString());
    });
    if (closes) close();
}

// Reached by the Close button, the window frame and a successful Button1Click alike, so the core
// hears of the closing on each of these routes. Accepting the event lets WA_DeleteOnClose destroy
// the window.
void TForm120::closeEvent(QCloseEvent* event) {
    step_([this] {
        FmoReaderContext c = ws_.FmoReaderCtx();
        OutputDifferenceClosed(c);
    });
    event->accept();
}

}  // namespace vexel
