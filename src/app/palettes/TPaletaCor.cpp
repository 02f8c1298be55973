#include "app/palettes/TPaletaCor.h"

#include "app/shell/Services.h"
#include "core/palettes/SystemPalette.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tessaron::app {

TPaletaCell::TPaletaCell(TPaletaCor& grid, int index) : QWidget(&grid), grid_(grid), index_(index) {
    setGeometry(0, 0, kSize, kSize);
}

void TPaletaCell::setColour(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

void TPaletaCell::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

void TPaletaCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_);
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    if (!selected_) {
        // A mid-tone line, so that the border shows on dark and light colours alike.
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(edge);
        return;
    }
    // A selected cell loses that border and is ringed in black and white
    // instead: one of the two stands out against any colour.
    p.setPen(Qt::black);
    p.drawRect(edge);
    p.setPen(Qt::white);
    p.drawRect(edge.adjusted(1, 1, -1, -1));
}

void TPaletaCell::mouseReleaseEvent(QMouseEvent* event) {
    grid_.CellMouseUp(this, event->button(), event->modifiers(), event->buttons());
}

void TPaletaCell::mouseDoubleClickEvent(QMouseEvent*) { grid_.CellDblClick(this); }

TPaletaCor::TPaletaCor(QWidget* parent) : QWidget(parent), paleta_(palette::SystemPalette()) { resize(320, 16); }

void TPaletaCor::setPosition(std::uint8_t position) {
    position_ = position;
    recolour();
}

void TPaletaCor::setPaleta(const PaletteBlock& paleta) {
    paleta_ = paleta;
    recolour();
}

void TPaletaCor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    makeCells();
}

int TPaletaCor::cellCount() {
    makeCells();
    return int(cells_.size());
}

TPaletaCell* TPaletaCor::cell(int index) {
    makeCells();
    return index >= 0 && index < int(cells_.size()) ? cells_[std::size_t(index)] : nullptr;
}

void TPaletaCor::makeCells() {
    if (!cells_.empty() || height() < TPaletaCell::kSize) return;
    const int rows = height() / TPaletaCell::kSize, columns = width() / TPaletaCell::kSize;
    for (int k = 0; k < 256 && columns > 0 && k / columns < rows; ++k) {
        auto* c = new TPaletaCell(*this, k);
        c->show();
        cells_.push_back(c);
    }
    if (cells_.empty()) return;
    columns_ = columns;
    rows_ = (int(cells_.size()) + columns - 1) / columns;
    placeCells();
    recolour();
    if (!first_) selectFirst(cells_.front());
}

void TPaletaCor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCells();
}

void TPaletaCor::placeCells() {
    if (cells_.empty()) return;
    // Square cells, the largest that keep every row and column inside the control.
    const int side = std::max(1, std::min(width() / columns_, height() / rows_));
    for (std::size_t k = 0; k < cells_.size(); ++k) {
        const int column = int(k) % columns_, row = int(k) / columns_;
        cells_[k]->setGeometry(side * column, side * row, side, side);
    }
    emit cellSizeChanged(side);
}

void TPaletaCor::recolour() {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const std::size_t entry = position_ + i;
        if (entry > 255) continue;
        cells_[i]->setColour(QColor(paleta_[3 * entry], paleta_[3 * entry + 1], paleta_[3 * entry + 2]));
    }
}

void TPaletaCor::selectFirst(TPaletaCell* cell) {
    if (first_) first_->setSelected(false);
    first_ = cell;
    cell->setSelected(true);
    if (second_) {
        // The first selection's cell may be the dropped second one: it stays selected.
        if (second_ != cell) second_->setSelected(false);
        second_ = nullptr;
    }
}

void TPaletaCor::CellMouseUp(TPaletaCell* cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                             Qt::MouseButtons held) {
    // Ctrl alone, with no other key or button held, takes the second selection.
    if (modifiers == Qt::ControlModifier && held == Qt::NoButton) {
        if (second_ && second_ != first_) second_->setSelected(false);
        second_ = cell;
        cell->setSelected(true);
    } else {
        selectFirst(cell);
    }
    if (button == Qt::LeftButton) lCor_ = cell->colour();
    else if (button == Qt::RightButton) rCor_ = cell->colour();
    else if (button == Qt::MiddleButton) mCor_ = cell->colour();
    emit ColorClick(cell->index());
    emit Click();
}

void TPaletaCor::CellDblClick(TPaletaCell* cell) {
    selectFirst(cell);
    if (!dialog_) {
        dialog_ = new QColorDialog(this);
        dialog_->setObjectName("PaletaCorDlg");
    }
    dialog_->setCurrentColor(cell->colour());
    if (services().execDialog(*dialog_) == QDialog::Accepted) {
        const QColor chosen = dialog_->currentColor();
        cell->setColour(chosen);
        emit colourChosen(entryOf(cell), chosen);
    }
    emit ColorClick(cell->index());
}

void TPaletaCor::SwapColors() {
    if (!first_ || !second_) return;
    emit swapRequested(entryOf(first_), entryOf(second_));
}

}  // namespace tessaron::app
