// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace sansu::window {

class ProgressBoard;

// The board's accessible interface for `object` when it is the board, or nullptr: a node
// without a name of its own whose children are the cells, cell k as child k - 1, each named
// "k もんめ" and described by its state. For QAccessible::installFactory.
[[nodiscard]] QAccessibleInterface* progressBoardInterface(const QString& className,
                                                           QObject* object);

// From now on a cell's new state reaches assistive tools as a new description.
void tellCellStates(ProgressBoard& board);

}  // namespace sansu::window
