#pragma once
// The Worksheet (Form2, "Vexel's Worksheet"): the program-wide log in a memo of its own window.
#include <QColor>
#include <QWidget>

#include "settings/PlatformModes.h"

class QPlainTextEdit;

namespace vexel {

class Log;
class TIniFile;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // Shows the lines already in the log and every line added later. settingsIni ("Vexel.ini")
    // receives the window's position when the window is destroyed; it may be null.
    TForm2(Log& log, TIniFile* settingsIni, QWidget* owner = nullptr);
    ~TForm2() override;

    QPlainTextEdit* Memo1 = nullptr;

    // The one text colour of the memo, which tells the platform mode.
    void SetTextColor(WorksheetColor color);
    // The memo's background (white; cream in orthographic projection).
    void SetBackground(const QColor& color);

    // FormDestroy: [PositionAndSize] F2Top and F2Left from the window's place now.
    void FormDestroy();

protected:
    // The close box only hides the Worksheet; it lives until the main window goes.
    void closeEvent(QCloseEvent* event) override;

private:
    void Append(const std::string& entry);
    void ReplaceLast(const std::string& entry);

    Log& log_;
    TIniFile* settingsIni_;
    QColor background_ = Qt::white;
};

}  // namespace vexel
