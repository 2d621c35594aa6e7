/*
 * Shows the program's log in a memo and keeps it in step through callbacks. The constructor copies
 * the entries already logged, then registers listeners that append an entry, clear the memo or
 * overwrite the last block. The log and the settings file are borrowed, so both must outlive the
 * window. The close box only hides the window, so logging goes on unseen; destruction detaches the
 * listeners and then stores the position.
 */
#include "app/ui/Worksheet.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <exception>

#include "app/ui/ToolWindowPlacer.h"
#include "platform/IniFile.h"
#include "platform/Log.h"

namespace vexel {

namespace {

// Teal shares the final return, so a value outside the enum gives teal too.
QColor ColorOf(WorksheetColor c) {
    switch (c) {
        case WorksheetColor::Navy: return QColor(0, 0, 128);
        case WorksheetColor::Maroon: return QColor(128, 0, 0);
        case WorksheetColor::Teal: break;
    }
    return QColor(0, 128, 128);
}

}  // namespace

TForm2::TForm2(Log& log, TIniFile* settingsIni, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      log_(log),
      settingsIni_(settingsIni) {
    setObjectName("Form2");
    setWindowTitle("Vexel's Worksheet");
    setFixedSize(393, 412);
    move(25, 105);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font("Arial");
    font.setPixelSize(12);
    font.setBold(true);
    Memo1->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    SetTextColor(WorksheetColor::Teal);
    // Past entries are copied before the listener is set, so each of them appears once.
    for (const std::string& entry : log_.Entries()) Append(entry);
    log_.SetListener([this](const std::string& entry) { Append(entry); }, [this] { Memo1->clear(); },
                     [this](const std::string& entry) { ReplaceLast(entry); });
}

TForm2::~TForm2() {
    // The callbacks capture this window, so they are replaced with empty ones before anything else
    // is torn down.
    log_.SetListener({}, {});
    FormDestroy();
}

void TForm2::SetTextColor(WorksheetColor color) {
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, background_);
    p.setColor(QPalette::Text, ColorOf(color));
    Memo1->setPalette(p);
}

// The colour is kept as well as applied, because SetTextColor writes both palette roles and would
// otherwise bring back an older background.
void TForm2::SetBackground(const QColor& color) {
    background_ = color;
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, color);
    Memo1->setPalette(p);
}

void TForm2::FormDestroy() {
    if (!settingsIni_) return;
    try {
        const QRect frame = FramePlace(this);
        settingsIni_->WriteInteger("PositionAndSize", "F2Top", frame.y());
        settingsIni_->WriteInteger("PositionAndSize", "F2Left", frame.x());
    } catch (const std::exception&) {
        // Shut-down goes on: a place that cannot be stored is not worth a message then.
    }
    // Clearing the pointer makes a second call return at once, so an explicit call followed by the
    // destructor stores the place only once.
    settingsIni_ = nullptr;
}

void TForm2::closeEvent(QCloseEvent* event) {
    // An accepted event would let Qt go on with its own close handling; ignoring it leaves just
    // the hide.
    event->ignore();
    hide();
}

void TForm2::Append(const std::string& entry) {
    QString text = QString::fromLatin1(entry.data(), static_cast<int>(entry.size()));
    text.replace("\r\n", "\n");
    Memo1->appendPlainText(text);
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

void TForm2::ReplaceLast(const std::string& entry) {
    // The replaced entries are one-line size reports; the last block is the last entry.
    QTextCursor c(Memo1->document());
    // Selecting from the end back to the start of the block makes insertText overwrite that text.
    // In an empty memo the selection is empty and the entry is simply inserted.
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    QString text = QString::fromLatin1(entry.data(), static_cast<int>(entry.size()));
    text.replace("\r\n", "\n");
    c.insertText(text);
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

}  // namespace vexel
