#pragma once

#include <QLabel>

namespace VUVUre {

/// The widget of a Label. It adds only the class name that style sheets match.
class LabelQt : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};

} // namespace VUVUre
