#pragma once

/// \file
/// The user's side of a text field: the clipboard, the context menu and balloon tips.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <algorithm>

namespace test {

/// Copies the text to the clipboard, and presses the Paste key.
inline void paste(QWidget* widget, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

/// Returns only when a modal menu has closed.
inline void requestContextMenu(QWidget* widget)
{
    const QPoint center = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, center, widget->mapToGlobal(center));
    QApplication::sendEvent(widget, &event);
}

inline QMenu* openMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

/// Chooses the entry of the open menu that begins with the text.
inline void chooseFromOpenMenu(const QString& text)
{
    QMenu* menu = openMenu();
    const QList<QAction*> entries = menu->actions();
    for (QAction* entry : entries) {
        if (entry->text().startsWith(text))
            menu->setActiveAction(entry);
    }
    QTest::keyPress(menu, Qt::Key_Return);
}

inline bool showsBalloon(const QWidget& widget, const QString& text)
{
    const auto labels = widget.findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel* label) { return label->isVisible() && label->text().contains(text); });
}

} // namespace test
