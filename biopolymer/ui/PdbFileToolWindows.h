#pragma once
// The one-run windows of the PDB file tools ("FMO" > "PDB Utilities"): each window's button
// chooses the input in the shared open dialog, runs its tool and closes the window, whatever
// the outcome. The tools work on files only: the model, its file name and the view stay.
#include <QWidget>

#include "app/ui/ToolWindowContext.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QVBoxLayout;

namespace vexel {

// What the seven windows share: the button "Load PDB and Execute" (or the tool's caption), the
// run guarded against the exception handler, and the close that enables the menu item again.
class TPdbFileToolForm : public QWidget {
    Q_OBJECT
public:
    QPushButton* Button1 = nullptr;

    // Button1's click: the open step, the tool, then Close.
    void Button1Click();

protected:
    TPdbFileToolForm(ToolWindowContext context, QWidget* parent, const char* objectName, const char* caption);
    // The tool on the chosen file ("" after a cancelled dialog).
    virtual void Execute(const std::string& inputPath) = 0;
    // Whether Button1 is disabled while the run lasts.
    virtual bool DisablesButton() const { return false; }
    // Button1's caption while the run lasts (nullptr: it keeps its caption).
    virtual const char* WorkingCaption() const { return nullptr; }
    // Adds Button1 with its caption at the foot of the window.
    void AddButton(const char* caption);
    void closeEvent(QCloseEvent* event) override;

    ToolWindowContext ctx_;
    QVBoxLayout* root_ = nullptr;

private:
    bool closed_ = false;
};

// "Delete Alternate Location in PDB".
class TForm115 : public TPdbFileToolForm {
    Q_OBJECT
public:
    TForm115(ToolWindowContext context, QWidget* parent = nullptr);

protected:
    void Execute(const std::string& inputPath) override;
    bool DisablesButton() const override { return true; }
};

// "PDB ATOM Record Name Field Converter".
class TForm116 : public TPdbFileToolForm {
    Q_OBJECT
public:
    TForm116(ToolWindowContext context, QWidget* parent = nullptr);
    // RadioGroup1 " How to Convert Name Field ": its two items; ItemIndex 0 is down.
    QRadioButton* RadioGroup1Items[2] = {nullptr, nullptr};
    int RadioGroup1ItemIndex() const;

protected:
    void Execute(const std::string& inputPath) override;
};

// "Translate to Center".
class TForm129 : public TPdbFileToolForm {
    Q_OBJECT
public:
    TForm129(ToolWindowContext context, QWidget* parent = nullptr);
    QComboBox* ComboBox1 = nullptr;  // "Offset Range"
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    // TranslateOffsetX, TranslateOffsetY, TranslateOffsetZ: 0 when the window opens.
    double TranslateOffsetX = 0, TranslateOffsetY = 0, TranslateOffsetZ = 0;

    void ComboBox1Change();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();

protected:
    void Execute(const std::string& inputPath) override;

private:
    void BarChange(QScrollBar* bar, QLineEdit* box, double& offset);
};

// "PDB Atom Name Converter (for Xleap/AMBER)".
class TForm130 : public TPdbFileToolForm {
    Q_OBJECT
public:
    TForm130(ToolWindowContext context, QWidget* parent = nullptr);

protected:
    void Execute(const std::string& inputPath) override;
};

// "Extract MODEL".
class TForm135 : public TPdbFileToolForm {
    Q_OBJECT
public:
    TForm135(ToolWindowContext context, QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;  // the common suffix, "_M"
    void ExtractMODEL(const std::string& inputPath);

protected:
    void Execute(const std::string& inputPath) override { ExtractMODEL(inputPath); }
};

// "Delete TER Serial Number".
class TForm136 : public TPdbFileToolForm {
    Q_OBJECT
public:
    TForm136(ToolWindowContext context, QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;      // "_R"
    QCheckBox* CheckBox1 = nullptr;  // "Renumber ATOM, HETATM Serial Numbers"

protected:
    void Execute(const std::string& inputPath) override;
    bool DisablesButton() const override { return true; }
};

// "Make Serial Number Serial".
class TForm139 : public TPdbFileToolForm {
    Q_OBJECT
public:
    TForm139(ToolWindowContext context, QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;  // "_S"

protected:
    void Execute(const std::string& inputPath) override;
    bool DisablesButton() const override { return true; }
};

}  // namespace vexel
