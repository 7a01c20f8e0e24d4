/*
 * Switches between a normal and a disabled picture as the label is enabled and disabled. The
 * chosen one is also set as the QLabel's pixmap, so the size hint follows it.
 */
#include "toolkit/controls/buttons/picture_label.h"

#include <QEvent>
#include <QStylePainter>

namespace VUVUre {

PictureLabel::PictureLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void PictureLabel::setPictures(const QPixmap& normal, const QPixmap& disabled)
{
    m_normal = normal;
    m_disabled = disabled;
    choosePicture();
}

void PictureLabel::choosePicture()
{
    setPixmap(showsDisabledPicture() ? m_disabled : m_normal);
}

// Qt passes a change of the button's enabled state on to its children, which brings it here.
void PictureLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        choosePicture();
    QLabel::changeEvent(event);
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    // QLabel would grey a picture that already looks disabled.
    if (showsDisabledPicture())
        QStylePainter(this).drawItemPixmap(contentsRect(), Qt::AlignCenter, m_disabled);
    else
        QLabel::paintEvent(event);
}

} // namespace VUVUre
