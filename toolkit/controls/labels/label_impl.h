#pragma once

#include "toolkit/controls/labels/label.h"
#include "toolkit/controls/labels/label_qt.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/control_impl.h"

#include <QMovie>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>

namespace VUVUre {

/// Keeps the text as it was given, and hands the widget what is made of it. See Label for the operations.
class Label::impl : public ControlImpl<Label, LabelQt>
{
public:
    using ControlImpl::ControlImpl;

    void setText(const QString& text);
    QString text() const;
    void setTextAlign(TextAlign align);
    TextAlign textAlign() const;
    void setWordWrap(bool wrap);
    void setEllipsis(bool ellipsis);
    void setLineHeight(int percent);

    void setBackgroundColor(int color);
    int backgroundColor() const { return m_backgroundColor; }
    void setTextColor(int color);
    int textColor() const { return m_textColor; }
    void Enable(bool enable, bool recursive) override;

    // label_pictures.cpp

    void loadPicture(const std::wstring& path, ScalePicture scale, int iconSize);
    void loadPicture(const unsigned char* data, int length, ImageTypes type, ScalePicture scale, int iconSize);
    /// Starts or stops the movie; false without one.
    bool runMovie(bool run);
    void drawText(const QString& text);

private:
    void layOutAgain();
    QString escaped(const QString& plain) const;
    QString paragraph(const QString& html) const;

    int iconEdge(int requested) const;
    QPixmap fitted(QPixmap picture, ImageTypes type, ScalePicture scale) const;
    void showPicture(const QPixmap& picture);
    void showMovie(std::unique_ptr<QMovie> movie, QSize pixels);
    void releaseUnusedMovie();

    QString m_text;
    bool m_ellipsis = false;
    int m_lineHeight = -1; ///< In percent; negative for none.
    int m_backgroundColor = kColorNotSet;
    int m_textColor = kColorNotSet;
    QPointer<QMovie> m_movie; ///< A child of the widget.
};

} // namespace VUVUre
