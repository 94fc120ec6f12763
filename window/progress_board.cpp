// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/progress_board.h"

#include <QPaintEvent>
#include <QPainter>

#include "window/device_pixels.h"

namespace sansu::window {

// Keeps the colour and place of the board's cells and paints them in one widget. Cells are added
// first, which fixes their stacking order, then placed together, which sets the board's own
// geometry. A later colour change asks for a repaint of that cell's area and is announced by a
// signal.
ProgressBoard::ProgressBoard(QWidget* parent) : QWidget(parent) {
    frontToBack_.reserve(kProgressCells);
}

void ProgressBoard::addCell(int k, const QColor& back) {
    cells_.at(static_cast<std::size_t>(k)).back = back;
    frontToBack_.push_back(k);
}

// The geometry is the union of the places passed in, so a cell left out keeps its old place and
// may fall outside the board.
void ProgressBoard::placeCells(const std::vector<CellPlace>& places) {
    QRect covered;
    for (const CellPlace& p : places) {
        Cell& c = cells_.at(static_cast<std::size_t>(p.k));
        c.place = p.place;
        c.deviceBox = p.deviceBox;
        covered |= p.place;
    }
    setGeometry(covered);
    update();
}

const ProgressBoard::Cell& ProgressBoard::cell(int k) const {
    return cells_.at(static_cast<std::size_t>(k));
}

void ProgressBoard::setCellColour(int k, const QColor& colour) {
    Cell& c = cells_.at(static_cast<std::size_t>(k));
    if (colour == c.back) {
        return;
    }
    c.back = colour;
    update(cellArea(c));
    emit cellColourChanged(k);
}

QColor ProgressBoard::cellColour(int k) const {
    return cell(k).back;
}

QRect ProgressBoard::cellPlace(int k) const {
    return cell(k).place;
}

QRect ProgressBoard::cellDeviceBox(int k) const {
    return cell(k).deviceBox;
}

// From the parent's coordinates to the board's: with the board at (100, 40), a place at (130, 60)
// is painted at (30, 20).
QRect ProgressBoard::cellArea(const Cell& cell) const {
    return cell.place.translated(-pos());
}

void ProgressBoard::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect asked = event->rect();
    // Back to front, each cell's back and then its border, as the labels stacked.
    for (auto k = frontToBack_.rbegin(); k != frontToBack_.rend(); ++k) {
        const Cell& c = cell(*k);
        const QRect area = cellArea(c);
        if (!area.intersects(asked)) {
            continue;
        }
        if (c.deviceBox.isNull()) {
            painter.fillRect(area, c.back);
            painter.setPen(Qt::black);
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it
            // shrinks to stay inside the cell.
            painter.drawRect(area.adjusted(0, 0, -1, -1));
            continue;
        }
        painter.save();
        paintInWindowPixels(painter, *this);
        painter.fillRect(c.deviceBox, c.back);
        fillFrame(painter, c.deviceBox, Qt::black);
        painter.restore();
    }
}

}  // namespace sansu::window
