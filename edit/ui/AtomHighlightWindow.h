#pragma once
// "Highlight Specified Atom" (Form49): a green cube marks the chosen atom in the main view while
// the window shows its coordinates from one of the coordinate sets.
#include <QWidget>

#include "app/ViewToolRules.h"
#include "app/ui/ToolWindowContext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace vexel {

class TForm49 : public QWidget {
    Q_OBJECT
public:
    explicit TForm49(ToolWindowContext context, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;  // the atom, item index = atom index
    QLabel* Label7 = nullptr;        // X
    QLabel* Label8 = nullptr;        // Y
    QLabel* Label9 = nullptr;        // Z
    QCheckBox* CheckBox1 = nullptr;  // "10 digits after the decimal point"
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;

    // The item the list's text names, -1 while a typed text names none.
    int ItemIndex() const;

    void ShowCoordinates();
    void ComboBox1Change();
    void CheckBox1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    HighlightSource Source() const;

    ToolWindowContext ctx_;
    bool closed_ = false;
};

}  // namespace vexel
