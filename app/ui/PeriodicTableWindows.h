#pragma once
// The periodic-table pictures: "Ordinary Type" (Form55) with the symbols, and the Kanji one
// (Form134) with the names in traditional Chinese characters. Both open where either was last
// closed.
#include <QFont>
#include <QWidget>

#include "app/ViewToolRules.h"
#include "app/ui/ToolWindowContext.h"

namespace vexel {

// The table itself, drawn at run time.
class PeriodicTablePicture : public QWidget {
    Q_OBJECT
public:
    PeriodicTablePicture(bool kanji, QWidget* parent);
    // The CJK font the names are drawn with; empty when none is installed (symbols then).
    const QString& KanjiFamily() const { return kanjiFamily_; }
    // Whether the cell of the element shows its name in Kanji (the font has the character);
    // otherwise it shows the symbol.
    bool DrawsKanji(const ElementCell& e) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont NameFont() const;
    bool kanji_;
    QString kanjiFamily_;
};

class PeriodicTableWindow : public QWidget {
    Q_OBJECT
public:
    PeriodicTablePicture* Picture = nullptr;

protected:
    PeriodicTableWindow(ToolWindowContext context, QWidget* parent, const char* name, const char* caption, bool kanji);
    void closeEvent(QCloseEvent* event) override;

private:
    ToolWindowContext ctx_;
    bool closed_ = false;
};

class TForm55 : public PeriodicTableWindow {
    Q_OBJECT
public:
    explicit TForm55(ToolWindowContext context, QWidget* parent = nullptr);
};

class TForm134 : public PeriodicTableWindow {
    Q_OBJECT
public:
    explicit TForm134(ToolWindowContext context, QWidget* parent = nullptr);
};

}  // namespace vexel
