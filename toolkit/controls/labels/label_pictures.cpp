#include "toolkit/controls/labels/label_impl.h"
#include "toolkit/core/pictures.h"
#include "toolkit/core/strings.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>

namespace VUVUre {
namespace {

std::unique_ptr<QMovie> movieOf(const unsigned char* data, int length)
{
    auto movie = std::make_unique<QMovie>();
    auto* buffer = new QBuffer(movie.get());
    buffer->setData(reinterpret_cast<const char*>(data), length);
    movie->setDevice(buffer);
    return movie;
}

} // namespace

void Label::impl::loadPicture(const std::wstring& path, ScalePicture scale, int iconSize)
{
    if (!widget())
        return;

    const ImageTypes type = imageTypeOfFile(path);
    const QPixmap picture = fitted(decodePicture(path, iconEdge(iconSize)), type, scale);
    if (picture.isNull())
        return;

    if (type == ImageTypes::Gif)
        showMovie(std::make_unique<QMovie>(toQString(path)), picture.size());
    else
        showPicture(picture);
}

void Label::impl::loadPicture(const unsigned char* data, int length, ImageTypes type, ScalePicture scale, int iconSize)
{
    if (!widget())
        return;

    if (!data) {
        m_text.clear();
        widget()->clear();
        releaseUnusedMovie();
        return;
    }

    const QPixmap picture = fitted(decodePicture(data, length, type, iconEdge(iconSize)), type, scale);
    if (picture.isNull())
        return;

    if (type == ImageTypes::Gif)
        showMovie(movieOf(data, length), picture.size());
    else
        showPicture(picture);
}

int Label::impl::iconEdge(int requested) const
{
    return requested > 0 ? requested : std::min(widget()->width(), widget()->height());
}

QPixmap Label::impl::fitted(QPixmap picture, ImageTypes type, ScalePicture scale) const
{
    if (type != ImageTypes::Ico)
        picture.setDevicePixelRatio(widget()->devicePixelRatio());
    const QSize target = scale == ScalePicture::ToSize ? widget()->sizeHint() : widget()->size();
    return VUVUreUtils::ScaleBitmap(picture, scale, target);
}

void Label::impl::showPicture(const QPixmap& picture)
{
    widget()->setAlignment(Qt::AlignCenter);
    widget()->setPixmap(picture);
    releaseUnusedMovie();
}

void Label::impl::showMovie(std::unique_ptr<QMovie> movie, QSize pixels)
{
    if (!movie->isValid())
        return;

    const int ratio = widget()->devicePixelRatio();
    movie->setCacheMode(QMovie::CacheAll);
    movie->setScaledSize({pixels.width() / ratio, pixels.height() / ratio});
    movie->jumpToFrame(0);
    movie->setParent(widget());
    widget()->setAlignment(Qt::AlignCenter);
    widget()->setMovie(movie.get());
    releaseUnusedMovie();
    m_movie = movie.release();
}

void Label::impl::releaseUnusedMovie()
{
    if (m_movie != withWidget(&QLabel::movie))
        delete m_movie;
}

bool Label::impl::runMovie(bool run)
{
    QMovie* movie = withWidget(&QLabel::movie);
    if (!movie || !movie->isValid())
        return false;

    if (run)
        movie->start();
    else
        movie->stop();
    return true;
}

void Label::impl::drawText(const QString& text)
{
    QLabel* label = widget();
    if (!label)
        return;

    QPixmap picture(label->size());
    picture.fill(label->palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.setFont(label->font());
    painter.drawText(picture.rect(), static_cast<int>(label->alignment()), text);
    painter.end();
    label->setPixmap(picture);
    releaseUnusedMovie();
}

} // namespace VUVUre
