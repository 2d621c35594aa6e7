#pragma once
// "MOPAC Input Options" (Form61) and "MOPAC Custom Keywords" (Form62): the core windows of
// jobs/MopacInputForm.h in widgets. The atom grid is a view over the core's rows, so a protein of
// 100,000 atoms opens at once; the keywords window belongs to the MOPAC window and goes with it.
#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "jobs/MopacInputForm.h"
#include "jobs/ui/JobWindow.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace vexel {

class ControlModelWidgets;
class TForm61;

// StringGrid1: the header row and the number column are fixed; every other cell takes text.
class MopacGridModel : public QAbstractTableModel {
public:
    MopacGridModel(TForm61& form, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void Refresh();

private:
    TForm61& form_;
};

class TForm62 : public QWidget {
    Q_OBJECT
public:
    TForm62(MopacCustomKeywordsForm& core, TForm61* owner);
    void Sync();
    std::vector<QRadioButton*> RadioGroup1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MopacCustomKeywordsForm& core_;
    TForm61* owner_;
    ControlModelWidgets* widgets_ = nullptr;
};

class TForm61 : public JobWindow {
    Q_OBJECT
public:
    TForm61(std::unique_ptr<MopacInputForm> core, JobWindowContext context, QWidget* owner);
    ~TForm61() override;
    MopacInputForm& Core() { return *core_; }
    void SyncAll() override;

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button6 = nullptr;
    QTableView* StringGrid1 = nullptr;
    MopacGridModel* GridModel = nullptr;
    QPointer<TForm62> Form62;

protected:
    bool CoreClosed() const override { return core_->Closed; }
    void CoreClose() override;
    // A waited MOPAC run keeps its window: the run reads the window's state when it ends.
    bool MayClose() const override { return !(core_->env.Running && *core_->env.Running); }

private:
    std::unique_ptr<MopacInputForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
};

}  // namespace vexel
