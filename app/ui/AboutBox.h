#pragma once
// "About Vexel" (AboutBox): the product, its version and build date, a list of features, notes
// on running under Wine, five pictures and the credits.
#include <QDialog>

#include <string>

#include "app/ui/ToolWindowContext.h"

class QPushButton;

namespace vexel {

// "27.6.1" of the program version "Vexel 27.6.1.64".
std::string AboutVersionText();

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(ToolWindowContext context, QWidget* parent = nullptr);

    QPushButton* OKButton = nullptr;

    void OKButtonClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;  // Esc and Enter close like the box does

private:
    void FormClose();

    ToolWindowContext ctx_;
    bool closed_ = false;
};

}  // namespace vexel
