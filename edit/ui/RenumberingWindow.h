#pragma once
// The renumbering window (Form63, no caption): atoms clicked in the main view get the next new
// number; "Reassign Atom #" renumbers the model in that order. The table is a model view over
// one vector of texts, so a protein of 100,000 atoms costs no widget per cell.
#include <QAbstractTableModel>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "edit/PickReceivers.h"
#include "edit/TableStamp.h"

class QComboBox;
class QPushButton;
class QTableView;

namespace vexel {

struct Workspace;

// Column 0 " Old" (the atom's number now), column 1 " New" (editable).
class RenumberTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    std::vector<std::string> New;  // entry r - 1 for row r

    void Reset(size_t rows);
    void SetNew(int32_t row, const std::string& text);  // row 1-based
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

class TForm63 : public QWidget, public ReassignPickWindow {
    Q_OBJECT
public:
    using StepRunner = std::function<void(const std::function<void()>&)>;
    // FormCreate and the opener's preparation: N + 1 rows, "Start From" 1 .. N.
    TForm63(Workspace& ws, StepRunner runStep, QWidget* owner = nullptr);
    ~TForm63() override;

    QTableView* StringGrid1 = nullptr;
    RenumberTableModel* Table = nullptr;
    QComboBox* ComboBox1 = nullptr;   // "Start From"
    QPushButton* Button1 = nullptr;   // "Reassign Atom #"
    QPushButton* Button2 = nullptr;   // "Clear Table"

    // ReassignPickWindow.
    int32_t RowCount() const override;
    std::string NewNumber(int32_t row) const override;
    void SetNewNumber(int32_t row, const std::string& text) override;
    int32_t HitCounter() const override { return hitCounter_; }
    void SetHitCounter(int32_t value) override { hitCounter_ = value; }
    void SetButton1Enabled(bool enabled) override;
    void SetComboBox1Enabled(bool enabled) override;

    // The "New" column from old atom numbers in their new order (the elongation input's units):
    // the k-th number's row gets k + 1; "Reassign Atom #" is enabled.
    void FillNewNumbers(const std::vector<int32_t>& order);

    void ComboBox1Change(int index);
    void ClearAll();
    void StringGrid1SelectCell(int row);
    void Button1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Prepare();

    Workspace& ws_;
    StepRunner runStep_;
    int32_t hitCounter_ = 0;
    TableStamp stamp_;
    bool closed_ = false;
};

// An open "Elongation Method Input" numbers the atoms of each unit serially ("Make Atom
// Numbering in Each Unit Serial") while atoms are renumbered by clicks; `owner` is the main
// window that holds it.
void MarkElongationSerialNumbering(Workspace& ws, QWidget* owner, bool on);

}  // namespace vexel
