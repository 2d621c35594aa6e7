#pragma once
// "Glycosyl Set" (Form30): the anomer and the one of sixteen glycosyl units that a "Glycosyl"
// pick attaches. Created on demand by the main menu's "Glycosyl" or the Edit Tool Box, freed when
// it closes; stays on top with a fixed border and only the system menu.
#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QRadioButton;

namespace vexel {

struct Workspace;

class TForm30 : public QWidget {
    Q_OBJECT
public:
    TForm30(Workspace& ws, std::function<void(const std::function<void()>&)> runStep, QWidget* owner = nullptr);

    QButtonGroup* RadioGroup1 = nullptr;           // "Alpha-D-" (0), "Beta-D-" (1)
    std::array<QRadioButton*, 2> AnomerButtons{};  // the radio group's items
    std::array<QRadioButton*, 16> RadioButton{};   // "Allopyranosyl" ... "Lyxofuranosyl"

    // The checked sugar button, 1 to 16 (0 for none).
    int CheckedButton() const;
    void RadioGroup1Click(int itemIndex);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Workspace& ws_;
    std::function<void(const std::function<void()>&)> runStep_;
};

}  // namespace vexel
