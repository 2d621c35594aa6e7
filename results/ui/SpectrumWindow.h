#pragma once
// The spectrum window (Form28): the simulated IR, Raman and VCD spectra of the loaded modes on
// one chart, with band width, height and frequency scaling, and their text files. It belongs to
// the normal-mode viewer that opens it.
#include <QWidget>

#include <functional>
#include <memory>

#include "results/SpectrumForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vexel {

struct Workspace;
class ControlModelWidgets;

class TForm28 : public QWidget {
    Q_OBJECT
public:
    // FormCreate and the viewer's set-up; closed is run once when the window closes.
    TForm28(Workspace& ws, std::function<void(const std::string&)> report, std::function<void()> closed,
            QWidget* owner);
    ~TForm28() override;

    SpectrumForm& Core() { return *core_; }

    QWidget* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;  // half value width
    QScrollBar* ScrollBar2 = nullptr;  // Y-level
    QScrollBar* ScrollBar3 = nullptr;  // the marked mode
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Synced();

    std::unique_ptr<SpectrumForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
    std::function<void()> closed_;
    bool done_ = false;
};

}  // namespace vexel
