// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/progress_board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>

#include "window/progress_board.h"

namespace sansu::window {
namespace {

// Presents the board to assistive tools as a pane with one child per cell, and reports changes of
// a cell's state. The factory function makes the pane's interface, which creates a cell's
// interface when that child is first asked for, registers it with QAccessible and keeps its id to
// find and later delete it. A cell interface holds just the board and its number, so state and
// position are read from the board at each query and never go stale.
QString cellState(const QColor& colour) {
    switch (cellMarkOf(colour)) {
        case CellMark::Right:
            return QStringLiteral("せいかい");
        case CellMark::NotCounted:
            return QStringLiteral("ざんねん");
        case CellMark::Unanswered:
            break;
    }
    return QStringLiteral("まだ");
}

// One cell: no object of its own, so the board answers for it.
class CellInterface final : public QAccessibleInterface {
  public:
    CellInterface(ProgressBoard* board, int k) : board_(board), k_(k) {}

    [[nodiscard]] bool isValid() const override { return !board_.isNull(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return board_ ? board_->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (!board_) {
            return {};
        }
        if (t == QAccessible::Name) {
            return QStringLiteral("%1 もんめ").arg(k_);
        }
        if (t == QAccessible::Description) {
            return cellState(board_->cellColour(k_));
        }
        return {};
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (!board_) {
            return {};
        }
        // The place is in the parent's coordinates while mapToGlobal expects the board's own;
        // without the shift the board's position would count twice.
        const QRect place = board_->cellPlace(k_).translated(-board_->pos());
        return {board_->mapToGlobal(place.topLeft()), place.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StaticText; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !board_ || !board_->isVisible();
        return s;
    }

  private:
    // Becomes null when the board is deleted; a cell interface queried after that reports itself
    // invalid and gives empty answers.
    QPointer<ProgressBoard> board_;
    int k_;
};

class BoardInterface final : public QAccessibleWidget {
  public:
    explicit BoardInterface(ProgressBoard* board) : QAccessibleWidget(board, QAccessible::Pane) {}
    // QAccessible owns the registered cell interfaces, so they are deleted through their ids. An
    // id of 0 is a cell nobody asked for.
    ~BoardInterface() override {
        for (const QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    // A copy would hold the same ids and delete the cells' interfaces a second time.
    BoardInterface(const BoardInterface&) = delete;
    BoardInterface& operator=(const BoardInterface&) = delete;

    [[nodiscard]] int childCount() const override { return kProgressCells; }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kProgressCells) {
            return nullptr;
        }
        QAccessible::Id& id = ids_.at(static_cast<std::size_t>(index));
        if (id == 0) {
            auto* board = static_cast<ProgressBoard*>(widget());
            // Children count from 0 and cells from 1: index 0 is cell 1, index 99 is cell 100.
            id = QAccessible::registerAccessibleInterface(new CellInterface(board, index + 1));
        }
        return QAccessible::accessibleInterface(id);
    }
    // Looks only among the cells already registered and creates none; an interface this board
    // never handed out gives -1.
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kProgressCells; ++i) {
            const QAccessible::Id id = ids_.at(static_cast<std::size_t>(i));
            if (id != 0 && QAccessible::accessibleInterface(id) == child) {
                return i;
            }
        }
        return -1;
    }
    // The point and the cells' rectangles are both in screen coordinates. Where places overlap the
    // lowest number wins, and the cells tried on the way get registered.
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < kProgressCells; ++i) {
            QAccessibleInterface* cell = child(i);
            if (cell->rect().contains(x, y)) {
                return cell;
            }
        }
        return nullptr;
    }

  private:
    // Filled in by child(), which is const, hence mutable; 0 marks a cell not yet registered.
    mutable std::array<QAccessible::Id, kProgressCells> ids_{};
};

}  // namespace

// The board is also the connection's context object, so the connection ends with it and the
// captured reference cannot outlive it. A change of cell 57 is reported for child 56.
void tellCellStates(ProgressBoard& board) {
    // Grading only recolours a cell: the moment its state changes.
    QObject::connect(&board, &ProgressBoard::cellColourChanged, &board, [&board](int k) {
        QAccessibleEvent event(&board, QAccessible::DescriptionChanged);
        event.setChild(k - 1);
        QAccessible::updateAccessibility(&event);
    });
}

QAccessibleInterface* progressBoardInterface(const QString& className, QObject* object) {
    // The cast below rests on this name check; for other objects nullptr leaves the answer to
    // QAccessible's other factories.
    if (className == QLatin1String(ProgressBoard::staticMetaObject.className())) {
        return new BoardInterface(static_cast<ProgressBoard*>(object));
    }
    return nullptr;
}

}  // namespace sansu::window
