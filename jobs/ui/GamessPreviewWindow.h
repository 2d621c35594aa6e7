#pragma once
// The GAMESS input preview window (Form57): the core preview form (jobs/GamessInputPreview.h)
// in widgets. Owned by the options window; released when it closes, with or without Apply.
#include <QWidget>

#include <functional>
#include <memory>

#include "jobs/GamessInputPreview.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vexel {

class TForm57 : public QWidget {
    Q_OBJECT
public:
    // The core form, opened; changed: the options window shows the states the preview set.
    TForm57(std::unique_ptr<GamessPreviewForm> core, std::function<void()> changed, QWidget* owner);
    GamessPreviewForm& Core() { return *core_; }
    ~TForm57() override;

    QPlainTextEdit* Memo1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

    // Shows the core form's state.
    void Sync();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Memo1Change();
    void Edit1Change();
    void Button1Click();

    std::unique_ptr<GamessPreviewForm> core_;
    std::function<void()> changed_;
    bool syncing_ = false;
    bool closed_ = false;
};

}  // namespace vexel
