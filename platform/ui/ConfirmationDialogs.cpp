/*
 * Runs modal yes/no questions in dialogs that are built once and shown again with other texts. The
 * constructor lays out the framed text, the two buttons and the starting wording, which the
 * numbered subclasses supply. Ask replaces both lines and both button captions before it shows the
 * dialog, so nothing of an earlier question remains. ConfirmationDialogFor maps a question's
 * opening words to the number of a subclass.
 */
#include "platform/ui/ConfirmationDialogs.h"

#include "platform/ui/DialogOwner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vexel {

namespace {

// Latin-1 turns each byte into one character, so UTF-8 text would show an accented letter as two.
QString FromText(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

TOKBottomDlg::TOKBottomDlg(QWidget* parent, const char* name, const char* line1, const char* line2, bool systemMenu)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle("Confirmation");
    setModal(true);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint;
    // Without these hints the title bar offers no close button, though Esc still rejects the
    // dialog.
    if (systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    setPalette(yellow);
    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel1");
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    auto* text = new QVBoxLayout(bevel);
    Label1 = new QLabel(QString::fromLatin1(line1), bevel);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(QString::fromLatin1(line2), bevel);
    Label2->setObjectName("Label2");
    Label2->setVisible(*line2 != 0);
    text->addWidget(Label1);
    text->addWidget(Label2);
    OKBtn = new QPushButton("Yes", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("No", this);
    CancelBtn->setObjectName("CancelBtn");
    // 1 equals QDialog::Accepted, while the 2 of the other button is no QDialog code, so Ask has
    // to fold Rejected (0) into it.
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(2); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* all = new QVBoxLayout(this);
    all->addWidget(bevel);
    all->addLayout(buttons);
}

int TOKBottomDlg::Ask(const std::string& line1, const std::string& line2, const std::string& yes, const std::string& no,
                      QWidget* owner) {
    Label1->setText(FromText(line1));
    Label2->setText(FromText(line2));
    Label2->setVisible(!line2.empty());
    OKBtn->setText(FromText(yes));
    CancelBtn->setText(FromText(no));
    // The dialog still has the size of its last question; this fits it to the new texts and to
    // whether the second line shows.
    adjustSize();
    // Esc and the window's close give QDialog's own Rejected (0): anything but 1 is "no".
    const int result = ExecOver(this, owner, DialogPlace::ScreenCentre);
    return result == 1 ? 1 : 2;
}

TOKBottomDlg2::TOKBottomDlg2(QWidget* parent)
    : TOKBottomDlg(parent, "OKBottomDlg2", "Are you sure that GAMESS was compiled with",
                   "MXATM larger than 2000 and related parameters?", false) {}
TOKBottomDlg3::TOKBottomDlg3(QWidget* parent)
    : TOKBottomDlg(parent, "OKBottomDlg3", "How do you treat existing hydrogens?", "", true) {}
TOKBottomDlg4::TOKBottomDlg4(QWidget* parent)
    : TOKBottomDlg(parent, "OKBottomDlg4", "Do you want to force FMO to use isolated atom(s)?", "", true) {}

// rfind with position 0 can match only at the start, so this is a case-sensitive prefix test. "How
// do you treat existing hydrogens?" matches neither prefix and gives 3.
int ConfirmationDialogFor(const std::string& text) {
    if (text.rfind("Are you sure that GAMESS was compiled with", 0) == 0) return 2;
    if (text.rfind("Do you want to force FMO to use isolated atom", 0) == 0) return 4;
    return 3;
}

}  // namespace vexel
