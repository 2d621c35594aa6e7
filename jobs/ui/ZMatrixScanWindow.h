#pragma once
// "Z-Matrix and Relaxed PES Scan Options" (Form86): the core Z-matrix window
// (jobs/ZMatrixScan.h) in widgets, its grid a table whose first row and column are fixed.
// Owned by the options window; released when it closes.
#include <QWidget>

#include <functional>
#include <memory>

#include "jobs/ZMatrixScan.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vexel {

class ControlModelWidgets;

class TForm86 : public QWidget {
    Q_OBJECT
public:
    TForm86(std::unique_ptr<ZMatrixScanForm> core, std::function<void()> changed,
            std::function<void(const std::string&)> reportException, QWidget* owner);
    ~TForm86() override;
    ZMatrixScanForm& Core() { return *core_; }

    void Sync();

    QTableWidget* StringGrid1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Handle(const std::function<void()>& action);
    void SyncGrid();
    void FitGridColumns();

    std::unique_ptr<ZMatrixScanForm> core_;
    std::function<void()> changed_;
    std::function<void(const std::string&)> reportException_;
    ControlModelWidgets* widgets_ = nullptr;
    bool syncingGrid_ = false;
    bool closed_ = false;
};

}  // namespace vexel
