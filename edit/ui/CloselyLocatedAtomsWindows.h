#pragma once
// "Closely Located Atoms" (Form121): the atoms within a radius of a reference atom, listed in a
// grid and shown in the "Closely Located Atoms Viewer" (Form122), a small OpenGL view of its own
// centred on the reference atom, turned with the mouse and zoomed with the wheel or its bar.
#include <QAbstractTableModel>
#include <QWidget>

#include <functional>
#include <memory>

#include "app/ViewState.h"
#include "app/ui/SteadyGLWidget.h"
#include "edit/CloselyLocatedAtoms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;

namespace vexel {

class GlPrimitives;
class OutlineFont;
struct Workspace;

class TForm122 : public SteadyGLWidget {
    Q_OBJECT
public:
    explicit TForm122(Workspace& ws, QWidget* owner = nullptr);
    ~TForm122() override;

    CloselyLocatedSnapshot Shown;
    bool CLAShowLabels = true;
    double CLAZoom = 0;
    TQuaternion CLARotationQuaternion{1, 0, 0, 0};
    TRotmat CLARotationMatrix = IdentityMatrix();
    QScrollBar* ScrollBar1 = nullptr;  // zoom, 0 .. 50

    // RefreshCLA: the snapshot of the search result.
    void RefreshCLA(const CloselyLocatedAtomsResult& result);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Workspace& ws_;
    std::unique_ptr<GlPrimitives> gl_;
    std::unique_ptr<OutlineFont> font_;
    QPoint mousePos_;
};

class CloselyLocatedGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CloselyLocatedGridModel(const Workspace& ws, QObject* parent) : QAbstractTableModel(parent), ws_(ws) {}
    CloselyLocatedAtomsResult Result;
    void Reload();
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Workspace& ws_;
};

class TForm121 : public QWidget {
    Q_OBJECT
public:
    using StepRunner = std::function<void(const std::function<void()>&)>;
    TForm121(Workspace& ws, StepRunner runStep, TForm122* viewer, QWidget* owner = nullptr);

    double MaxD = 3;
    QComboBox* ComboBox1 = nullptr;    // "Reference Atom #"
    QScrollBar* ScrollBar1 = nullptr;  // "Max Distance"
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;    // "Include Bonded Atom(s)"
    QCheckBox* CheckBox2 = nullptr;    // "Show Numeric Labels"
    QPushButton *Button1 = nullptr, *Button3 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
    QRadioButton *PngButton = nullptr, *BitmapButton = nullptr;  // RadioGroup1
    QTableView* StringGrid1 = nullptr;
    CloselyLocatedGridModel* Grid = nullptr;
    // " Edit and Measure Molecule ": the atom boxes "Atom1" to "Atom4", the mode and "Execute".
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QLabel* Label8 = nullptr;  // the checked mode
    QPushButton* Button4 = nullptr;  // "Execute"

    void FillReferenceList();
    // "Find", and the search after this window's own edits: a reference text that is not a
    // number ends it with the conversion message.
    void FindCLA();
    // The search again after another window moved or changed atoms: such a text searches
    // nothing without a message, so a slider's every step does not raise a box.
    void SearchAgain();
    void ScrollBar1Change(int position);
    void ComboBox1Change();
    void Button3Click();
    void Button5Click();  // save the viewer's picture
    void Button6Click();  // SaveCLAAsPDB
    void Button4Click();  // Execute: the checked mode on the typed atoms
    // The mode text and the atom boxes as the main menu's mode items left them.
    void ShowModeMirror();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Search(bool reportConversion);
    void EnableSaves(bool enabled);

    Workspace& ws_;
    StepRunner runStep_;
    TForm122* viewer_;
    bool closed_ = false;
};

}  // namespace vexel
