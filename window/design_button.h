// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

namespace sansu::window {

// A push button whose face is drawn flat in its back colour with a simple raised bevel
// (sunken while pressed); Fusion would paint a gradient that washes the colour out.
class DesignButton final : public QPushButton {
    Q_OBJECT
  public:
    explicit DesignButton(QWidget* parent = nullptr);

    void setBackColour(const QColor& colour);
    [[nodiscard]] QColor backColour() const { return face_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    [[nodiscard]] QRect captionBox() const;
    // Where the caption is drawn, raised or pressed, with room for what lies outside its
    // lines' boxes.
    [[nodiscard]] QRect captionArea() const;

    // Where the caption was last drawn, raised, for the caption, font and size then: the
    // caption's area comes from there without laying the caption out again.
    struct DrawnCaption {
        QString text;
        QFont font;
        QSize size;
        QRect area;
    };
    DrawnCaption drawn_;
    QColor face_{0xE0, 0xE0, 0xE0};
};

}  // namespace sansu::window
