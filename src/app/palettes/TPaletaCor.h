#pragma once

#include "core/palettes/Palette.h"

#include <QColor>
#include <QWidget>

#include <vector>

class QColorDialog;

namespace tessaron::app {

class TPaletaCor;

// One cell of the grid: a square of one colour (16 x 16 until the grid is
// resized), with a single-line border unless it is selected; a selected cell
// is ringed in black and white. It passes its mouse releases and
// double-clicks to the grid.
class TPaletaCell : public QWidget {
public:
    static constexpr int kSize = 16;

    TPaletaCell(TPaletaCor& grid, int index);

    int index() const { return index_; }
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);
    bool selected() const { return selected_; }
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TPaletaCor& grid_;
    int index_;
    QColor colour_{Qt::white};
    bool selected_ = false;
};

// The palette grid: a cell per palette entry, as many as rows of 16 pixels
// times columns of 16 pixels fit in the control (made once, when the control
// is first shown or asked for a cell), cell i showing entry Position + i.
// The cells keep those rows and columns when the control is resized (as
// "Aumetar Controles" does), growing or shrinking with it, so the entries
// they show stay within reach.
// A plain click selects one cell; Ctrl alone takes a second one. The grid
// draws and reports: colour edits and swaps are emitted for the palette's
// owner to make, and come back through setPaleta.
class TPaletaCor : public QWidget {
    Q_OBJECT
public:
    explicit TPaletaCor(QWidget* parent = nullptr);

    std::uint8_t Position() const { return position_; }
    void setPosition(std::uint8_t position);
    const PaletteBlock& Paleta() const { return paleta_; }
    // Recolours the cells whose entries changed.
    void setPaleta(const PaletteBlock& paleta);

    // The colours of the cells last released with each button.
    QColor LCor() const { return lCor_; }
    QColor RCor() const { return rCor_; }
    QColor MCor() const { return mCor_; }

    int cellCount();
    TPaletaCell* cell(int index);
    // Cell indexes, -1 for none.
    int FirstSelection() const { return first_ ? first_->index() : -1; }
    int SecondSelection() const { return second_ ? second_->index() : -1; }

    // The palette entry a cell shows.
    int entryOf(const TPaletaCell* cell) const { return position_ + cell->index(); }

    virtual void CellMouseUp(TPaletaCell* cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                             Qt::MouseButtons held);
    virtual void CellDblClick(TPaletaCell* cell);
    // Both selections' entries exchange the colours their cells show.
    void SwapColors();

signals:
    // OnClick and OnColorClick.
    void Click();
    void ColorClick(int cell);
    // The colour dialog was confirmed: the entry is to take the colour.
    void colourChosen(int entry, QColor colour);
    // SwapColors: the two entries are to exchange their colours.
    void swapRequested(int firstEntry, int secondEntry);
    // The cells were laid out again, each this many pixels square.
    void cellSizeChanged(int side);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeCells();
    void placeCells();
    void recolour();
    void selectFirst(TPaletaCell* cell);

    std::uint8_t position_ = 0;
    PaletteBlock paleta_{};
    std::vector<TPaletaCell*> cells_;
    int columns_ = 0;
    int rows_ = 0;
    TPaletaCell* first_ = nullptr;
    TPaletaCell* second_ = nullptr;
    QColor lCor_{Qt::black};
    QColor rCor_{Qt::white};
    QColor mCor_{Qt::white};
    QColorDialog* dialog_ = nullptr;
};

}  // namespace tessaron::app
