// Rows of cells built at run time in a scroll box, as the forms' tables
// are: every row is a panel named prefix + row, every cell a widget of its
// own name placed at a fixed spot in its row, so that a form (and a test)
// finds each by name. The grid knows each cell's row and column and tells
// when a cell is entered, left, clicked or gets a key. Its rows scroll up
// and down only: every column stays in view.
#pragma once

#include <QKeyEvent>
#include <QScrollArea>
#include <QString>
#include <vector>

class QFrame;

class CellGrid : public QScrollArea
{
    Q_OBJECT

public:
    explicit CellGrid(QWidget *parent = nullptr);

    // Rows added while a Filling lives are shown together when it ends. A row
    // shown alone in a visible box posts a layout request that Qt compares
    // with every event queued, so that a table built row by row in sight
    // takes time that grows with the square of its rows. When the focus is
    // in a cell the rows are shown one by one.
    class Filling
    {
    public:
        explicit Filling(CellGrid &grid);
        ~Filling();
        Filling(const Filling &) = delete;
        Filling &operator=(const Filling &) = delete;

    private:
        CellGrid &grid_;
        bool hidden_ = false;
    };

    // While a Change lives, a row out of view is out of sight: what changes in
    // its cells then marks nothing to be repainted, which Qt would clip
    // against every row after it at the next paint, so that changing many
    // rows would take time with their square. A row in view, or holding the
    // focus, changes as it is.
    class Change
    {
    public:
        Change(CellGrid &grid, int row);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

    private:
        QFrame *hidden_ = nullptr;
    };

    // Row r lies at top RowPitch * r.
    int RowPitch() const { return rowPitch_; }
    void SetRowPitch(int pitch) { rowPitch_ = pitch; }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Appends a row panel of the given name, width and height.
    QFrame *AddRow(const QString &name, int width, int height);
    QFrame *Row(int row) const;
    // Places a widget into a row as the cell of a column (a label may take
    // column -1) and watches it; the row owns it. A cell made with its row
    // as its parent is placed fastest.
    void AddCell(int row, int column, QWidget *cell, const QRect &geometry);
    QWidget *Cell(int row, int column) const;

    // Removes every row with its cells. The widgets go at once from the
    // grid and from lookups by name, and are destroyed at once, so that the
    // rows built next never stand beside them; only a row whose cell has the
    // focus or is being told of an event goes when control returns to the
    // event loop, so that a handler of it may run to its end.
    void Clear();

    // Scrolls so that the row's top is at the top of the box.
    void ScrollToRow(int row);

    // The row and column of a cell of any grid, -1 for other widgets.
    static int RowOf(const QObject *cell);
    static int ColumnOf(const QObject *cell);

signals:
    // The focus came into or left a cell. Focus moving to a popup menu or
    // another window neither enters nor leaves.
    void CellEntered(int row, int column);
    void CellLeft(int row, int column);
    // A key pressed in a cell, before the cell acts on it; a handler that
    // accepts the event keeps it from the cell.
    void CellKeyPressed(int row, int column, QKeyEvent *event);
    void CellClicked(int row, int column);
    void CellContextMenu(int row, int column, QPoint globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The box's inside changed size: the rows fit it anew.
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitContentWidth();
    // Some part of the widget lies within the box as it is scrolled.
    bool InView(const QWidget &widget) const;

    // The row holds the focus, or a cell whose event is being reported.
    bool RowInUse(const QFrame &row) const;

    QWidget *content_;
    // Cells whose event is being reported, innermost last.
    std::vector<const QObject *> reporting_;
    int rowPitch_ = 20;
    int widestRow_ = 0;
    std::vector<QFrame *> rows_;
    std::vector<std::vector<std::pair<int, QWidget *>>> cells_;
};
