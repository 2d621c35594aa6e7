/*
 * Lets the user type or browse for the Molekel executable, store it and start Molekel from the
 * same window. The path travels from Edit1 through ApplyMolekelLocation and back into Edit1, and a
 * successful Apply unlocks the button that starts Molekel. Exceptions from either step are
 * reported here and do not reach Qt's event loop. However the window is closed, closeEvent gives
 * the main menu its item back.
 */
#include "settings/ui/MolekelLocationWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "settings/ExceptionReport.h"
#include "settings/MolekelLocation.h"
#include "settings/PlatformModes.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

// The context holds references, so the objects behind them must outlive the window. The window
// deletes itself on close and has to be created with new.
TForm38::TForm38(MolekelLocationContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ctx_(std::move(context)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form38");
    setWindowTitle("Location of Molekel");
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(new QLabel("Set the absolute path for Molekel executable", this));
    auto* row = new QHBoxLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setMinimumWidth(380);
    Button1 = new QPushButton("Browse", this);
    row->addWidget(Edit1);
    row->addWidget(Button1);
    root->addLayout(row);
    auto* bottom = new QHBoxLayout;
    Button2 = new QPushButton("Apply and save to Vexel.ini", this);
    Button4 = new QPushButton("Invoke Molekel", this);
    Button4->setEnabled(false);  // until an Apply succeeds
    Button3 = new QPushButton("Close", this);
    bottom->addWidget(Button2);
    bottom->addWidget(Button4);
    bottom->addWidget(Button3);
    root->addLayout(bottom);

    NameControls({{Edit1, "Edit1"}, {Button1, "Button1"}, {Button2, "Button2"}, {Button3, "Button3"},
                  {Button4, "Button4"}});
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TForm38::Button1Click() {
    FileDialogOptions o;
    o.Title = "Specify Molekel executable";
    o.FileName = "";
    o.Filter = ExeFilesFilter();
    const FileDialogResult r = ctx_.prompts.OpenFile(o);
    // A cancelled dialog leaves the typed text alone.
    if (r.Accepted && !r.FileName.empty()) Edit1->setText(QString::fromStdString(r.FileName));
}

void TForm38::Button2Click() {
    // A modifiable copy, because Apply may rewrite the path; the field shows the result even after
    // an exception.
    std::string path = Edit1->text().toStdString();
    bool saved = false;
    try {
        saved = ApplyMolekelLocation(path, ctx_.settings, ctx_.ini, ctx_.prompts);
    } catch (const std::exception& e) {
        ReportException(e.what(), ctx_.settings, ctx_.log, ctx_.prompts);
    }
    Edit1->setText(QString::fromStdString(path));
    if (saved) Button4->setEnabled(true);
}

void TForm38::Button3Click() { close(); }

void TForm38::Button4Click() {
    try {
        // An empty std::function would throw when called, so it is skipped.
        if (ctx_.InvokeMolekel) ctx_.InvokeMolekel();
    } catch (const std::exception& e) {
        ReportException(e.what(), ctx_.settings, ctx_.log, ctx_.prompts);
    }
    close();  // re-enables "Invoke Molekel" of the main menu
}

void TForm38::closeEvent(QCloseEvent* event) {
    // Done here rather than in Button3Click, so that the window frame's close button restores the
    // item too.
    ctx_.menu.InvokeMolekel1.Enabled = true;
    if (ctx_.MenuChanged) ctx_.MenuChanged();
    event->accept();
}

}  // namespace vexel
