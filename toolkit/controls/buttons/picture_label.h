#pragma once

#include <QLabel>
#include <QPixmap>

namespace VUVUre {

/// The picture above a button's text. While disabled it shows its disabled picture or, without one, greys the other.
class PictureLabel : public QLabel
{
public:
    explicit PictureLabel(QWidget* parent);

    void setPictures(const QPixmap& normal, const QPixmap& disabled);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool showsDisabledPicture() const { return !isEnabled() && !m_disabled.isNull(); }
    void choosePicture();

    QPixmap m_normal;
    QPixmap m_disabled;
};

} // namespace VUVUre
