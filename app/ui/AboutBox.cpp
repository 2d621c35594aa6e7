/*
 * Builds the modeless About window from code and reports its closing once. The constructor stacks
 * the heading, texts, feature list, pictures and credits in one column, with the version number
 * cut from ProgramVersion by AboutVersionText. OK and the title bar's close button reach
 * closeEvent, Esc reaches done, and both lead to FormClose. There closed_ lets the Closed callback
 * of ctx_ run a single time, whichever way the window goes.
 */
#include "app/ui/AboutBox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <string_view>

#include "app/ui/InfoPictures.h"
#include "platform/Version.h"

namespace vexel {

std::string AboutVersionText() {
    std::string_view v = ProgramVersion;
    // Cuts at the last blank, so a product name that itself holds blanks would be dropped whole.
    // Text without a blank is kept as it is.
    if (const size_t blank = v.rfind(' '); blank != std::string_view::npos) v.remove_prefix(blank + 1);
    // Major, minor and release; the fourth number tells the 64-bit build.
    size_t dots = 0, end = 0;
    while (end < v.size() && !(v[end] == '.' && ++dots == 3)) ++end;
    return std::string(v.substr(0, end));
}

namespace {

// A pixelSize of 0 keeps the font size the label already has. The parent owns the label, so
// callers only place it in a layout.
QLabel* Text(QWidget* parent, const QString& text, int pixelSize = 0, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    QFont f = l->font();
    if (pixelSize > 0) f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QLabel* Picture(QWidget* parent, MoleculeSketch kind) {
    auto* l = new QLabel(parent);
    l->setPixmap(QPixmap::fromImage(DrawMoleculeSketch(kind, QSize(110, 90))));
    l->setFrameShape(QFrame::Box);
    return l;
}

}  // namespace

// The window deletes itself on closing, so it has to be created with new and its pointer not used
// afterwards. CustomizeWindowHint switches off the default frame, which leaves just the title,
// system menu and close button named here.
TAboutBox::TAboutBox(ToolWindowContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ctx_(std::move(context)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("AboutBox");
    setWindowTitle("About Vexel");
    setModal(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* head = new QHBoxLayout;
    head->addWidget(Text(this, "Vexel", 34, true));
    auto* version = new QVBoxLayout;
    version->addWidget(Text(this, QString("Version %1").arg(QString::fromStdString(AboutVersionText())), 15, true));
    version->addWidget(Text(this, "64-Bit Version", 13));
    head->addLayout(version);
    head->addStretch();
    root->addLayout(head);

    root->addWidget(Text(this,
                         "Vexel is a free computational chemistry environment for Firefly, GAMESS (US), MOPAC and "
                         "Gaussian: it builds and edits molecules, writes the inputs of these programs, runs them "
                         "and shows their results in three dimensions.\n"
                         "This software is provided as is, without warranty of any kind; the user bears every "
                         "risk of its use."));
    // The compiler fills in __DATE__ when it compiles this source file, so a build that reuses the
    // old object file goes on showing the earlier date.
    root->addWidget(Text(this, QString("Build date : %1").arg(__DATE__)));

    root->addWidget(Text(this, "----------- Selected Features -----------", 0, true));
    auto* features = new QGridLayout;
    const char* list[] = {"PDB, CIF, Mol, Mol2, XYZ and Tinker readers",  "GAMESS and Firefly input maker",
                          "FMO fragmentation and control panels",         "Molecular orbital and density viewers",
                          "Normal mode animation and spectra",            "IRC, PES scan and trajectory viewers",
                          "Gaussian, MOPAC and UTChem jobs",              "Z-matrix editor and symmetry tools",
                          "Point mutation and peptide builder",           "Elongation method input"};
    // Fills two columns row by row: k = 7 lands in row 3, column 1. The bound 10 has to follow the
    // length of list.
    for (int k = 0; k < 10; ++k) features->addWidget(Text(this, QString("- ") + list[k]), k / 2, k % 2);
    root->addLayout(features);

    root->addWidget(Text(this,
                         "On Linux, Vexel also runs with Wine: choose \"Linux-WINE Mode\" in the Preferences menu so "
                         "that jobs run through bash.\n"
                         "On macOS, Vexel runs as a Wineskin application (Wine Crossover)."));

    auto* pictures = new QHBoxLayout;
    for (MoleculeSketch kind : {MoleculeSketch::Benzene, MoleculeSketch::Water, MoleculeSketch::Methane,
                                MoleculeSketch::Chain, MoleculeSketch::Orbital})
        pictures->addWidget(Picture(this, kind));
    root->addLayout(pictures);

    auto* credits = new QFrame(this);
    credits->setFrameShape(QFrame::StyledPanel);
    auto* creditsLayout = new QVBoxLayout(credits);
    creditsLayout->addWidget(Text(credits, "Credits", 0, true));
    creditsLayout->addWidget(Text(credits,
                                  "Vexel's author thanks the developers of Firefly, GAMESS (US), MOPAC, Gaussian, "
                                  "Molekel, MSMS and TINKER, whose programs Vexel works with, and every user who "
                                  "reported a problem or suggested an idea."));
    root->addWidget(credits);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    // As the default button, OK also answers Enter, which then closes through OKButtonClick.
    OKButton->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);
    bottom->addStretch();
    root->addLayout(bottom);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });

    setFixedWidth(620);
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Runs after adjustSize because rect() must have its final size. A 620 by 700 box on a
        // free area of 1920 by 1080 at the origin goes to (959 - 309, 539 - 349) = (650, 190).
        move(area.center() - rect().center());
    }
}

void TAboutBox::OKButtonClick() { close(); }

void TAboutBox::FormClose() {
    // The flag is set before the callback runs, so a callback that closes the window again comes
    // back here and returns at once.
    if (closed_) return;
    closed_ = true;
    if (ctx_.Closed) ctx_.Closed();
}

void TAboutBox::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// Esc arrives here through QDialog::reject and not through closeEvent, so FormClose is called here
// as well. The close() at the end may send a close event after all; closed_ then keeps the
// callback from running twice.
void TAboutBox::done(int result) {
    FormClose();
    QDialog::done(result);
    close();
}

}  // namespace vexel
