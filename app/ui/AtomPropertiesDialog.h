#pragma once
// "Atom Properties" (Form6): the colour and ball radius of one element at a time, edited live
// on the model shown. "Apply" and the close box keep the changes, "Cancel" restores the table of
// the opening time.
#include <QPointer>
#include <QWidget>

#include <array>

#include "app/AtomBondProperties.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

class TMainForm;
struct Workspace;

class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(TMainForm& main);

    QLabel* Label1 = nullptr;  // " Red "
    QLabel* Label2 = nullptr;  // " Green "
    QLabel* Label3 = nullptr;  // " Blue "
    QLabel* Label4 = nullptr;  // "Radius in Ball Model"
    QLabel* Label5 = nullptr;  // the two special entries
    QLabel* Label7 = nullptr;  // "Atom"
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    QScrollBar* ScrollBar4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // Apply
    QPushButton* Button2 = nullptr;  // Cancel
    QPushButton* Button3 = nullptr;  // Save to AtomProp.ini
    QPushButton* Button4 = nullptr;  // Load Default Atom Properties

    // The colours and ball radii when the dialog opened; only "Cancel" reads them.
    AtomPropertiesCopies Saved;

    void ComboBox1Change();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BarChange(AtomValue which);
    QScrollBar* Bar(AtomValue which) const;
    QLineEdit* Box(AtomValue which) const;
    int ChosenEntry() const;
    void SetBarsEnabled(bool enabled);

    QPointer<TMainForm> main_;
    // Set while the program puts a value on a bar: showing a value writes nothing back.
    bool showing_ = false;
};

// TMainForm.AtomProperties1Click: opens the dialog (or raises the open one) for a loaded model.
void AtomProperties1Click(TMainForm& main, QPointer<TForm6>& Form6);

}  // namespace vexel
