// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <vector>

#include "window/roles.h"

namespace sansu::window {

// The board's cells, drawn by one widget: a hundred labels of their own cost the window's
// start far more than drawing them does. Each cell is drawn as a bordered, opaque label
// without a caption would be, in the order they would stack; the widget covers them all and
// lets a click through to the panel behind it, as the labels did. Its accessible interface
// offers every cell as a child of its own (progress_board_accessible.h).
class ProgressBoard final : public QWidget {
    Q_OBJECT
  public:
    explicit ProgressBoard(QWidget* parent = nullptr);

    // Where cell k lies in the board's parent, and the box its back and border fill in device
    // pixels of the window (DesignLabel::setDeviceBox); a null box: its place.
    struct CellPlace {
        int k = 0;
        QRect place;
        QRect deviceBox;
    };
    // Cell k, 1 to kProgressCells, in `back`. Cells added later lie behind the earlier ones.
    void addCell(int k, const QColor& back);
    // Every cell at once; the board then covers them.
    void placeCells(const std::vector<CellPlace>& places);

    void setCellColour(int k, const QColor& colour);
    [[nodiscard]] QColor cellColour(int k) const;
    // In the board's parent, as a label's geometry would be.
    [[nodiscard]] QRect cellPlace(int k) const;
    [[nodiscard]] QRect cellDeviceBox(int k) const;

  signals:
    void cellColourChanged(int k);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Cell {
        QColor back;
        QRect place;
        QRect deviceBox;
    };
    [[nodiscard]] const Cell& cell(int k) const;
    [[nodiscard]] QRect cellArea(const Cell& cell) const;

    std::vector<Cell> cells_ = std::vector<Cell>(kProgressCells + 1);  // 0 is not on the board
    std::vector<int> frontToBack_;
};

}  // namespace sansu::window
