#pragma once

#include <QTextEdit>

namespace VUVUre {

/// The widget of a RichEdit. It adds only its class name, for style sheets.
class RichEditQt : public QTextEdit
{
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;
};

} // namespace VUVUre
