#pragma once
// Places a form's controls in columns of one width, top to bottom: rows of labelled controls and
// framed groups of rows, a new column where one is full. The widths of captions come from the
// form's font, so every caption fits; a control the form leaves out for good takes no room, nor
// its caption, and a frame with nothing left in it is hidden with it.
#include <QRect>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace vexel {

struct PanelCell {
    QLabel* Label = nullptr;   // the caption in front of the field; may be null
    QWidget* Field = nullptr;  // may be null: a caption alone
    int Width = 0;             // the field's width; 0: its size hint; -1: the rest of the line
    int MinWidth = 0;          // the narrowest the field may become before the line wraps; 0: Width
    int Height = 20;
    // A caption alone shows with this field (null: always).
    const QWidget* With = nullptr;
};
using PanelRow = std::vector<PanelCell>;

class PanelColumns {
public:
    // present: whether the form shows a field at all (false for the controls it lacks).
    PanelColumns(QRect room, int columns, int rowStep, std::function<bool(const QWidget*)> present);

    // Rows whose first fields line up; a column may end between two of them.
    void Rows(const std::vector<PanelRow>& rows);
    // A frame of one column's width around its rows; hidden when none of them shows.
    void Framed(QGroupBox* frame, const std::vector<PanelRow>& rows);
    // One control of its own height, at most the column's width wide.
    void Block(QWidget* w, int width, int height);
    // The next block starts a new column.
    void NextColumn();

    int ColumnWidth() const { return width_; }
    // The rectangle that holds everything placed so far.
    QRect Used() const { return used_; }

private:
    struct Placed {
        const PanelCell* cell;
        int x, y, labelWidth, fieldWidth, least;
    };
    bool Shows(const PanelCell& c) const;
    bool Shows(const PanelRow& row) const;
    // The cells of one row at their places inside the width, wrapped onto more lines where they
    // do not fit; y counts lines.
    std::vector<Placed> Arrange(const PanelRow& row, int firstLabelWidth, int width) const;
    static int Lines(const std::vector<Placed>& placed);
    static bool Squeezed(const std::vector<Placed>& placed);  // a field narrower than its least
    int LineHeight(const std::vector<Placed>& placed, int line) const;
    int RowHeight(const std::vector<Placed>& placed) const;
    // Arrange, with the cells the form leaves out hidden and the caption width that wraps least.
    std::vector<Placed> Fit(const PanelRow& row, int aligned, int width) const;
    void Put(const std::vector<Placed>& placed, int x, int y) const;
    int AlignedLabelWidth(const std::vector<PanelRow>& rows) const;
    static void Hide(const PanelRow& row);
    // The top-left corner of a block of this height in the current column or the next.
    QPoint Take(int height);

    QRect room_;
    int columns_, rowStep_, width_;
    std::function<bool(const QWidget*)> present_;
    int column_ = 0, y_;
    QRect used_;
};

}  // namespace vexel
