#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>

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
    // The panel takes the image's size.
    void setImage(const QPixmap& image);
    [[nodiscard]] const QPixmap& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap image_;
    bool border_ = false;
};

}  // namespace sansu::window
