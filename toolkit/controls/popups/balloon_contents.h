#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace VUVUre {

/// What a balloon says. Title and text may each be plain or rich text.
struct BalloonContents {
    static constexpr int kIconSize = 16;

    QString title;
    QString text;
    std::optional<QImage> icon;

    /// The three laid out for a QLabel; just the text when there is neither a title nor an icon.
    QString toLabelText() const;
};

} // namespace VUVUre
