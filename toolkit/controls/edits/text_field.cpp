#include "toolkit/controls/edits/text_field.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace VUVUre {

int characterBoundary(const QString& text, qint64 position)
{
    const auto inside = static_cast<int>(std::clamp<qint64>(position, 0, text.size()));
    const bool splitsPair =
        inside > 0 && inside < text.size() && text[inside - 1].isHighSurrogate() && text[inside].isLowSurrogate();
    return splitsPair ? inside - 1 : inside;
}

void selectRange(QLineEdit& field, qint64 anchor, qint64 cursor)
{
    const int start = characterBoundary(field.text(), anchor);
    field.setSelection(start, characterBoundary(field.text(), cursor) - start);
}

QAction* reroutePaste(QMenu& menu, std::function<void()> paste)
{
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    const QList<QAction*> entries = menu.actions();
    for (QAction* entry : entries) {
        if (!entry->text().startsWith(pasteText))
            continue;
        QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
        QObject::connect(entry, &QAction::triggered, &menu, std::move(paste));
        return entry;
    }
    return nullptr;
}

} // namespace VUVUre
