#pragma once
// "Z-Matrix Editor" (Form173): the current structure as a Z-matrix in a grid, edited and turned
// back into the model. The grid is a model view over the editor's state (ZMatrixEditor.h); the
// hidden backup grid StringGrid2 is that state's Backup.
#include <QAbstractTableModel>
#include <QWidget>

#include <functional>

#include "edit/ZMatrixEditor.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace vexel {

struct Workspace;

class ZMatrixGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ZMatrixGridModel(ZMatrixEditorState& st, QObject* parent = nullptr) : QAbstractTableModel(parent), st_(st) {}
    void Reload();
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::string* Cell(int row, int column) const;
    ZMatrixEditorState& st_;
};

class TForm173 : public QWidget {
    Q_OBJECT
public:
    using StepRunner = std::function<void(const std::function<void()>&)>;
    // FormCreate: blank cells, the file's base name and folder, ZMatrixMode on.
    TForm173(Workspace& ws, StepRunner runStep, QWidget* owner = nullptr);

    ZMatrixEditorState State;
    QTableView* StringGrid1 = nullptr;
    ZMatrixGridModel* Grid = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr;
    QLineEdit* Edit1 = nullptr;  // "Base File Name"
    QLineEdit* Edit2 = nullptr;  // "Current Directory"

    void Button2Click();  // "Make Z-Matrix"
    void Button1Click();  // "Redefine Connectivity"
    void Button6Click();  // "Modify Bond / Angle / Dihedral"
    void Button5Click();  // "Undo"
    void Button4Click();  // "Save Z-Matrix as Text ( .txt )"
    void Button3Click();  // "Save Z-Matrix as Cartesian Coordinates ( .xyz )"
    void StringGrid1SelectCell(int column, int row);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Run(const std::function<void(ModelContext&)>& step);
    void Mirror();

    Workspace& ws_;
    StepRunner runStep_;
    bool closed_ = false;
};

}  // namespace vexel
