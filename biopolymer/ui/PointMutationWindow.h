#pragma once
// "Point Mutation": loads a hydrogen-complete PDB file, replaces the chosen residue by one of the
// twenty with the chosen protonation and turn about CA-CB, and saves the result as a new file.
// It works on PDB text only: the model, its file name and the view stay as they are.
#include <QWidget>

#include <string>
#include <vector>

#include "app/ui/ToolWindowContext.h"
#include "platform/StringList.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

class TForm119 : public QWidget {
    Q_OBJECT
public:
    TForm119(ToolWindowContext context, QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr;  // "Load PDB"
    QComboBox* ComboBox1 = nullptr;  // "Mutate": the residue keys
    QComboBox* ComboBox2 = nullptr;  // "To": the twenty targets, fixed to its list
    QPushButton* Button2 = nullptr;  // "Execute"
    QLineEdit* Edit1 = nullptr;      // the output name, before ".pdb"
    QCheckBox* CheckBox3 = nullptr;  // "Protonate Asp and Glu"
    QCheckBox* CheckBox4 = nullptr;  // "Protonate His"
    QCheckBox* CheckBox5 = nullptr;  // "Protonate Lys"
    QCheckBox* CheckBox6 = nullptr;  // "Protonate Arg"
    QScrollBar* ScrollBar1 = nullptr;
    QLineEdit* Edit2 = nullptr;      // the turn in degrees

    TStringList WholePDB;
    std::vector<std::string> ResList;
    std::string basename, Dir, orig, mut, TL;
    bool isAcceptable = false;
    int RotNANB = 0;

    void Button1Click();
    void Button2Click();
    void ComboBoxChange();  // ComboBox1Change and ComboBox2Change
    void ScrollBar1Change();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetLoaded(bool loaded);

    ToolWindowContext ctx_;
    bool closed_ = false;
};

}  // namespace vexel
