/*
 * Puts a GamessPreviewForm on screen and carries the user's edits back to it. An edit is copied
 * into the form's field first, then the form's own handler runs and the button state it leaves is
 * read back; Sync goes the other way and fills the widgets from the form. The changed callback
 * runs after a memo edit, after Apply and on closing, but not after an edit of the base file name.
 */
#include "jobs/ui/GamessPreviewWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace vexel {

namespace {

QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
// Latin-1 has one byte per character, so bytes from the core pass through Q and S unchanged. Typed
// characters outside Latin-1 are lost here, usually as a question mark.
std::string S(const QString& s) { return s.toLatin1().toStdString(); }

QLabel* Text(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 16);
    return l;
}

}  // namespace

TForm57::TForm57(std::unique_ptr<GamessPreviewForm> core, std::function<void()> changed, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      core_(std::move(core)), changed_(std::move(changed)) {
    // The window deletes itself on closing, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form57");
    setWindowTitle(QString::fromLatin1(GamessPreviewForm::kCaption));
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedSize(556, 587);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(8, 8, 540, 480);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono("Courier New");
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(12);
    Memo1->setFont(mono);
    Label1 = Text(this, "Label1", "You can modify input file above and/or append additional options ( if any ). ", 8,
                  494, 540);
    Label2 = Text(this, "Label2", "But the compatibility and dependency of the options are not examined at all.", 8,
                  512, 540);
    Label3 = Text(this, "Label3", "Base File Name ", 8, 536, 100);
    QPalette green = Label3->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Label3->setPalette(green);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(110, 533, 150, 22);
    Label4 = Text(this, "Label4", "for Gamess Input and Output", 266, 536, 200);
    Button1 = new QPushButton(QStringLiteral("Apply"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(380, 558, 80, 24);
    Button2 = new QPushButton(QStringLiteral("Close"), this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(468, 558, 80, 24);

    // textChanged also fires when Sync fills the memo, hence the syncing_ test in Memo1Change;
    // textEdited of the line edit fires for typing only.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    Sync();
}

TForm57::~TForm57() = default;

void TForm57::Sync() {
    syncing_ = true;
    QStringList lines;
    for (const std::string& line : core_->Memo1) lines << Q(line);
    // Set only when different, because setPlainText drops the cursor position and the undo
    // history.
    if (Memo1->toPlainText() != lines.join('\n')) Memo1->setPlainText(lines.join('\n'));
    if (Edit1->text() != Q(core_->Edit1)) Edit1->setText(Q(core_->Edit1));
    Button1->setEnabled(core_->Button1Enabled);
    syncing_ = false;
}

void TForm57::Memo1Change() {
    if (syncing_) return;
    std::vector<std::string> lines;
    const QString text = Memo1->toPlainText();
    // Splitting an empty text would give one empty line, so an emptied memo is stored as no lines.
    // A trailing newline counts: "A\n" gives "A" and an empty line.
    if (!text.isEmpty())
        for (const QString& line : text.split('\n')) lines.push_back(S(line));
    core_->Memo1 = std::move(lines);
    core_->Memo1Change();
    Button1->setEnabled(core_->Button1Enabled);
    if (changed_) changed_();
}

void TForm57::Edit1Change() {
    if (syncing_) return;
    core_->Edit1 = S(Edit1->text());
    core_->Edit1Change();
    Button1->setEnabled(core_->Button1Enabled);
}

void TForm57::Button1Click() {
    core_->Button1Click();
    Sync();
    if (changed_) changed_();
}

void TForm57::closeEvent(QCloseEvent* event) {
    // A second close event before the deferred deletion must not run FormClose again. The callback
    // comes after it, so the owner sees the states that closing left.
    if (!closed_) {
        closed_ = true;
        core_->FormClose();
        if (changed_) changed_();
    }
    event->accept();
}

}  // namespace vexel
