#pragma once

#include <QPlainTextEdit>

namespace VUVUre {

/// The widget of a MultiLineEdit. It adds only its class name, for style sheets.
class MultiLineEditQt : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;
};

} // namespace VUVUre
