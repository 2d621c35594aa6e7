#pragma once
// The colour dialogs of the surfaces: "Molecular Surface Properties" (Form15), "Molecular Orbital
// Properties" (Form24) and "Isosurface Properties" (Form26).
#include <array>

#include "app/DisplaySettingDialogs.h"
#include "app/ui/DisplaySettingDialog.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vexel {

class TForm15 : public DisplaySettingDialog {
    Q_OBJECT
public:
    TForm15(const DisplaySettingHost& host, QWidget* owner);

    static TForm15* DotSurfaceProperties1Click(const DisplaySettingHost& host, QWidget* owner);

    // ScrollBar1..3: red, green, blue; ScrollBar4: marble radius; ScrollBar5: point size.
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QPushButton* Button1 = nullptr;  // Apply
    QPushButton* Button2 = nullptr;  // Cancel

    void ColourBarChange(int component, int position);  // ScrollBar1Change .. ScrollBar3Change
    void ScrollBar4Change(int position);
    void ScrollBar5Change(int position);
    void Button1Click();
    void Button2Click();

    DotSurfaceCopies copies;  // SavedDot_Color, SavedDot_Ball, SavedDotPointSize
};

class TForm24 : public DisplaySettingDialog {
    Q_OBJECT
public:
    TForm24(const DisplaySettingHost& host, QWidget* owner);

    static TForm24* MOPropertiesClick(const DisplaySettingHost& host, QWidget* owner);

    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;  // red, green, blue
    QScrollBar* ScrollBar4 = nullptr;                                                // marble size
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // Positive Phase Color
    QRadioButton* RadioButton2 = nullptr;  // Negative Phase Color
    QPushButton* Button1 = nullptr;        // Apply
    QPushButton* Button2 = nullptr;        // Cancel

    void ColourBarChange(int component, int position);
    void ScrollBar4Change(int position);
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void Button2Click();

    MOCopies copies;  // SavedPPhase_Color, SavedNPhase_Color, SavedMODotSize

private:
    void ShowPhase(const RGBA& colour);
    std::array<QScrollBar*, 3> ColourBars() const { return {ScrollBar1, ScrollBar2, ScrollBar3}; }
};

class TForm26 : public DisplaySettingDialog {
    Q_OBJECT
public:
    TForm26(const DisplaySettingHost& host, QWidget* owner);

    static TForm26* IsosurfaceProperties1Click(const DisplaySettingHost& host, QWidget* owner);

    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // Electron Density
    QRadioButton* RadioButton2 = nullptr;  // Positive
    QRadioButton* RadioButton3 = nullptr;  // Negative
    QPushButton* Button1 = nullptr;        // Apply
    QPushButton* Button2 = nullptr;        // Cancel

    void ColourBarChange(int component, int position);
    void RadioButtonClick(int which);  // RadioButton1Click .. RadioButton3Click: 0 .. 2
    void Button1Click();
    void Button2Click();

    IsoSurfaceCopies SavedIsoSurfaceColors{};

private:
    int Chosen() const;  // -1 while no colour is chosen
};

}  // namespace vexel
