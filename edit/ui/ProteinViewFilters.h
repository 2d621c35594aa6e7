#pragma once
// The two filters of the protein views: "Quaternary Structure Visibility" (Form20) chooses the
// chains of the wire coloured by quaternary structure, the residue window of the trapezoidal
// quads (Form128) the residue types whose quads are drawn. Each sets flags and redraws.
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QPushButton;

namespace vexel {

struct Workspace;

class TForm20 : public QWidget {
    Q_OBJECT
public:
    // menuChanged shows the re-enabled menu item in the main menu.
    TForm20(Workspace& ws, std::function<void()> menuChanged, QWidget* parent = nullptr);

    // "Red", "Yellow", "Orange", "Green", "Cyan", "Blue", "Violet", "Gray", "Moss", "White".
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QPushButton* Button1 = nullptr;  // "Close"

    // Sets every box from its chain flag (the opening command).
    void SetBoxesFromFlags();

    void CheckBox1Click() { CheckBoxClick(0); }
    void CheckBox2Click() { CheckBoxClick(1); }
    void CheckBox3Click() { CheckBoxClick(2); }
    void CheckBox4Click() { CheckBoxClick(3); }
    void CheckBox5Click() { CheckBoxClick(4); }
    void CheckBox6Click() { CheckBoxClick(5); }
    void CheckBox7Click() { CheckBoxClick(6); }
    void CheckBox8Click() { CheckBoxClick(7); }
    void CheckBox9Click() { CheckBoxClick(8); }
    void CheckBox10Click() { CheckBoxClick(9); }
    void Button1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Box k (0-based) writes its check mark into its chain flag and redraws.
    void CheckBoxClick(int k);
    void FormClose();

    Workspace& ws_;
    std::function<void()> menuChanged_;
    std::array<QCheckBox*, 10> boxes_{};
};

class TForm128 : public QWidget {
    Q_OBJECT
public:
    explicit TForm128(Workspace& ws, QWidget* parent = nullptr);

    // "Gly" .. "Glu" and "Xaa", in the order of kTQBoxCaptions.
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QCheckBox* CheckBox14 = nullptr;
    QCheckBox* CheckBox15 = nullptr;
    QCheckBox* CheckBox16 = nullptr;
    QCheckBox* CheckBox17 = nullptr;
    QCheckBox* CheckBox18 = nullptr;
    QCheckBox* CheckBox19 = nullptr;
    QCheckBox* CheckBox20 = nullptr;
    QCheckBox* CheckBox21 = nullptr;
    // The group toggles: non-polar, polar, basic, acidic residues.
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

    // Box k (0-based), k < 21.
    QCheckBox* Box(int k) const { return boxes_[size_t(k)]; }

    // Every box's residues shown or hidden, then a redraw.
    void ApplySetting();
    void Button1Click() { GroupToggle(1); }
    void Button2Click() { GroupToggle(2); }
    void Button3Click() { GroupToggle(3); }
    void Button4Click() { GroupToggle(4); }

private:
    // A residue box: its state goes where the structure builder reads it, then ApplySetting.
    void CheckBoxClick(int k);
    void GroupToggle(int group);

    Workspace& ws_;
    std::array<QCheckBox*, 21> boxes_{};
    std::array<QPushButton*, 4> buttons_{};
    std::array<bool, 4> toggles_{};
};

}  // namespace vexel
