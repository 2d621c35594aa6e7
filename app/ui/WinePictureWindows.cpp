/*
 * Shows a drawn desktop sketch with caption lines and a Close button in a white window, in one
 * variant for each of two hosts. The base constructor does all the building; the subclasses only
 * hand it their object name, caption, sketch variant and text. The button and the title bar both
 * end in closeEvent, which tells the opener once through the context's Closed callback.
 */
#include "app/ui/WinePictureWindows.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/InfoPictures.h"

namespace vexel {

WinePictureWindow::WinePictureWindow(ToolWindowContext context, QWidget* parent, const char* name,
                                     const char* caption, bool mac, const QStringList& lines)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(std::move(context)) {
    // An accepted close deletes the window, which nulls the launcher's QPointer, so the next
    // launch builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowTitle(caption);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    auto* root = new QVBoxLayout(this);
    // The layout holds the window at its size hint, so it fits the picture and captions and cannot
    // be resized.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(DrawDesktopSketch(mac, QSize(560, 350))));
    root->addWidget(picture);
    for (const QString& line : lines) {
        auto* l = new QLabel(line, this);
        l->setAlignment(Qt::AlignHCenter);
        root->addWidget(l);
    }
    Button1 = new QPushButton("Close", this);
    Button1->setObjectName("Button1");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);
    bottom->addStretch();
    root->addLayout(bottom);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void WinePictureWindow::Button1Click() { close(); }

void WinePictureWindow::closeEvent(QCloseEvent* event) {
    // A second close can arrive before the deferred deletion runs; the flag keeps Closed from
    // being called twice.
    if (!closed_) {
        closed_ = true;
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
}

TForm148::TForm148(ToolWindowContext context, QWidget* parent)
    : WinePictureWindow(std::move(context), parent, "Form148", "Vexel on Mac with Wine Crossover", true,
                        {"Vexel on macOS, running as a Wineskin application with Wine Crossover."}) {}

TForm149::TForm149(ToolWindowContext context, QWidget* parent)
    : WinePictureWindow(std::move(context), parent, "Form149", "Vexel on Ubuntu Linux with Wine", false,
                        {"Vexel on Ubuntu Linux, running with Wine.",
                         "Set Vexel to the Linux-WINE Mode ( Preferences > Linux-WINE Mode ) so that jobs run "
                         "through bash."}) {}

}  // namespace vexel
