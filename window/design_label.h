// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

namespace sansu::window {

// A label as the design knows it: a caption whose only line break is a carriage return,
// fore and back colours, an opaque or transparent back, an optional single-line border.
// It reports a click (a release inside it) only while enabled, and a disabled label draws
// its text just as an enabled one. A double click is one click: the double-click event
// that follows the first release is swallowed, and so is the release after it.
class DesignLabel final : public QLabel {
    Q_OBJECT
  public:
    explicit DesignLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    [[nodiscard]] const QString& caption() const { return caption_; }
    // While withheld the caption is kept but neither drawn nor offered to assistive tools:
    // for text that must not be seen yet, such as a hint drawn in the colour behind it.
    void setCaptionWithheld(bool withheld);
    [[nodiscard]] bool captionWithheld() const { return withheld_; }

    // Both colours at once: at most one palette change.
    void setColours(const QColor& fore, const QColor& back);
    void setForeColour(const QColor& colour);
    [[nodiscard]] QColor foreColour() const;
    // The back is the label's own, not its palette's: the toolkit takes any palette change
    // for a change of what is opaque, and works out again what every parent has to paint.
    void setBackColour(const QColor& colour);
    [[nodiscard]] const QColor& backColour() const { return back_; }
    void setOpaque(bool opaque);
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    void setBorder(bool border);
    [[nodiscard]] bool hasBorder() const { return border_; }
    // Where its back and border are drawn instead of its own rect, in device pixels of its
    // window, so edges shared with a neighbour land on the same whole device pixel at any
    // scale; the border is then one device pixel wide. A null box: its own rect.
    void setDeviceBox(const QRect& box);
    [[nodiscard]] const QRect& deviceBox() const { return deviceBox_; }

    // A click that is no mouse's, from the keyboard: reported like a release inside it.
    void click();

  signals:
    void clicked();
    void backColourChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void showCaption();
    void showText(const QString& shown);
    // Where `shown` is drawn, with room for what lies outside its lines' boxes.
    [[nodiscard]] QRect textArea(const QString& shown) const;
    void paintHeavyCaption();
    void paintBack();
    void paintDeviceBack();
    // Opaque to the toolkit while its back covers all of it.
    void updateOpaqueness();
    void paintDeviceBorder();

    // Where the text shown was drawn, laid out once when it was set, for the font and box then.
    struct ShownArea {
        bool known = false;
        QRect area;
        QFont font;
        QRect box;
    };
    ShownArea shownArea_;
    QString caption_;
    bool withheld_ = false;
    bool border_ = false;
    bool opaque_ = false;
    QColor back_;
    QRect deviceBox_;
    bool pressed_ = false;
};

}  // namespace sansu::window
