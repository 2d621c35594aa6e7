#pragma once
// "Residue Sequence Viewer" (TForm102): steps through the residues of the loaded structure,
// highlights the chosen residue number in every chain, and saves the residue sequence file.
// It follows the model: a rebuild refills its lists, a model without residues closes it.
#include <QWidget>

#include "biopolymer/ui/LoaderWindowContext.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vexel {

class TForm102 : public QWidget {
    Q_OBJECT
public:
    TForm102(LoaderWindowContext context, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;  // residue numbers
    QComboBox* ComboBox2 = nullptr;  // residue names, outside the visible area
    QComboBox* ComboBox3 = nullptr;  // chain identifiers, outside the visible area
    QLineEdit* Edit1 = nullptr;      // residue name
    QLineEdit* Edit2 = nullptr;      // chain identifier
    QLineEdit* Edit3 = nullptr;      // proposed file name
    QPushButton* Button1 = nullptr;  // "Save Residue Sequence As RSQ File"

    // Fills the lists from the model, shows the first residue and highlights it.
    void Fill();
    // A residue chosen from the list: the same item of the parallel lists, so a number that
    // repeats in another chain shows that chain. Typed text (index -1) is looked up by its text.
    void ComboBox1Change(int chosen = -1);
    void Button1Click();
    // After a rebuild of the model: refilled, or closed when the model has no residue.
    void ModelRebuilt();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Highlight(const std::string& resSeq);
    LoaderWindowContext ctx_;
    bool closed_ = false;
};

}  // namespace vexel
