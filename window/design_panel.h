// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <functional>

namespace sansu::window {

// A panel: a back colour, no border or a single-line border, an optional image at its
// top-left corner. Its children are clipped to it.
class DesignPanel final : public QFrame {
    Q_OBJECT
  public:
    explicit DesignPanel(QWidget* parent = nullptr);

    void setBackColour(const QColor& colour);
    [[nodiscard]] QColor backColour() const;
    void setBorder(bool border);
    // The image, drawn by `draw` the first time it is painted or asked for, and kept until
    // the next call. The panel keeps its size: the design gives it the image's size.
    void setImage(std::function<QPixmap()> draw);
    [[nodiscard]] const QPixmap& image() const;
    // False while an image waits to be drawn.
    [[nodiscard]] bool imageDrawn() const { return !drawImage_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    mutable std::function<QPixmap()> drawImage_;
    mutable QPixmap image_;
    bool border_ = false;
};

}  // namespace sansu::window
