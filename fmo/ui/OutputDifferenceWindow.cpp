#include "fmo/ui/OutputDifferenceWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Workspace.h"
#include "fmo/FmoOutputDifference.h"

namespace vexel {

TForm120::TForm120(Workspace& ws, std::function<void(const std::function<void()>&)> step, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), step_(std::move(step)) {
    setWindowTitle("Make FMO Output Difference ");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit("0", this);
    Edit4 = new QLineEdit("0", this);
    Button3 = new QPushButton("Brows", this);
    Button4 = new QPushButton("Brows", this);
    Button1 = new QPushButton("Create Output Difference and Show", this);
    Button2 = new QPushButton("Close", this);
    grid->addWidget(new QLabel("Output 1", this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Button3, 0, 2);
    grid->addWidget(new QLabel("Output 2", this), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Button4, 1, 2);
    grid->addWidget(new QLabel("Offset1", this), 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(new QLabel("Offset2", this), 3, 0);
    grid->addWidget(Edit4, 3, 1);
    grid->addWidget(new QLabel("If both Offset1 and Offset2 are not 0,", this), 4, 0, 1, 3);
    grid->addWidget(new QLabel("fragments from Offset1 to Offset2 are ignored  ", this), 5, 0, 1, 3);
    grid->addWidget(new QLabel("for making output difference.", this), 6, 0, 1, 3);
    grid->addWidget(Button1, 7, 0, 1, 2);
    grid->addWidget(Button2, 7, 2);
    connect(Button3, &QPushButton::clicked, this, [this] { Browse(Edit1, "FMO1"); });
    connect(Button4, &QPushButton::clicked, this, [this] { Browse(Edit2, "FMO2"); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { FollowPaths(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { FollowPaths(); });
    FollowPaths();
}

void TForm120::FollowPaths() {
    const bool both = !Edit1->text().isEmpty() && !Edit2->text().isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Edit4)})
        w->setEnabled(both);
}

void TForm120::Browse(QLineEdit* edit, const char* title) {
    FileDialogOptions o;
    o.Title = title;
    o.InitialDir = ws_.settings.WinGamessBase;
    o.Filter = "Gamess output ( *out/*.log )|*.out;*.log";
    const FileDialogResult answer = ws_.prompts->OpenFile(o);
    if (answer.Accepted) edit->setText(QString::fromStdString(answer.FileName));
}

void TForm120::Button1Click() {
    bool closes = false;
    step_([&] {
        FmoReaderContext c = ws_.FmoReaderCtx();
        closes = CreateOutputDifference(c, Edit1->text().toStdString(), Edit2->text().toStdString(),
                                        Edit3->text().toStdString(), Edit4->text().toStdString());
    });
    if (closes) close();
}

void TForm120::closeEvent(QCloseEvent* event) {
    step_([this] {
        FmoReaderContext c = ws_.FmoReaderCtx();
        OutputDifferenceClosed(c);
    });
    event->accept();
}

}  // namespace vexel
