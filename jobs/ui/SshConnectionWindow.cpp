#include "jobs/ui/SshConnectionWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

TForm42::TForm42(std::unique_ptr<SshConnectionForm> core, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      core_(std::move(core)) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFormWindow(this, "Form42", SshConnectionForm::kCaption);
    setFixedSize(430, 250);
    widgets_ = ClosingWindowWidgets(
        this, [this]() -> ControlModel* { return &core_->Controls; }, [this] { return core_->Closed; });
    ControlModelWidgets& w = *widgets_;
    const char* captions[] = {"SSH Server", "Port", "User Name", "Private Key File", "Batch Job Script for Gaussian"};
    for (int k = 0; k < 5; ++k) {
        auto* l = new QLabel(QString::fromLatin1(captions[k]), this);
        l->setGeometry(8, 10 + 28 * k, 170, 16);
        auto* e = new QLineEdit(this);
        const QString name = QStringLiteral("Edit%1").arg(k + 1);
        e->setObjectName(name);
        e->setGeometry(180, 8 + 28 * k, k == 3 ? 170 : 240, 22);
        w.Bind(name.toStdString(), e);
    }
    for (int k = 0; k < 5; ++k) {
        auto* b = new QCheckBox(this);
        const QString name = QStringLiteral("CheckBox%1").arg(k + 1);
        b->setObjectName(name);
        b->setGeometry(8 + 82 * k, 150, 80, 18);
        w.Bind(name.toStdString(), b);
    }
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(354, 92, 66, 22);
    Button3 = new QPushButton(this);
    Button3->setObjectName("Button3");
    Button3->setGeometry(8, 184, 200, 28);
    Button4 = new QPushButton(this);
    Button4->setObjectName("Button4");
    Button4->setGeometry(220, 184, 200, 28);
    w.Bind("Button2", Button2);
    w.Bind("Button3", Button3);
    w.Bind("Button4", Button4);
    w.Sync();
}

TForm42::~TForm42() = default;

TForm42* ShowSshConnectionWindow(SshConnectionEnv env, QWidget* owner) {
    auto* w = new TForm42(std::make_unique<SshConnectionForm>(std::move(env)), owner);
    w->show();
    return w;
}

}  // namespace vexel
