#include "toolkit/controls/edits/edit_qt.h"

#include "toolkit/controls/edits/text_field.h"
#include "toolkit/controls/popups/context_menu.h"
#include "toolkit/core/pictures.h"
#include "toolkit/core/strings.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

#include <map>

namespace VUVUre {

void EditQt::EnableExtendedButton(const std::wstring& normalIcon, const std::wstring& hoverIcon)
{
    if (m_button)
        return;

    QAction* action = addAction(QIcon(toQString(normalIcon)), TrailingPosition);
    connect(action, &QAction::triggered, this, [this] { fire(&Edit::ExtendedButtonClicked); });
    connect(action, &QAction::hovered, this, [this] { showButtonIcon(true); });

    // A clear button is a tool button too.
    const auto buttons = findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton* button : buttons) {
        if (button->defaultAction() == action)
            m_button = button;
    }
    ExtendedButtonSetImage(normalIcon, hoverIcon);
}

void EditQt::ExtendedButtonSetImage(const std::wstring& normalIcon, const std::wstring& hoverIcon)
{
    if (!m_button)
        return;

    m_normalIcon = QIcon(toQString(normalIcon));
    m_hoverIcon = QIcon(toQString(hoverIcon));
    showButtonIcon(false);
}

void EditQt::ExtendedButtonSetImage(const unsigned char* data, int size, ImageTypes type, bool hover)
{
    if (!data)
        return;

    const int edge = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) * devicePixelRatio();
    if (QPixmap picture = decodePicture(data, size, type, edge); !picture.isNull()) {
        picture.setDevicePixelRatio(devicePixelRatio());
        (hover ? m_hoverIcon : m_normalIcon) = picture;
    }
    showButtonIcon(false);
}

void EditQt::showButtonIcon(bool hover)
{
    if (!m_button)
        return;

    // Through the action: the button takes the action's icon again whenever that changes, as when it is disabled.
    m_button->defaultAction()->setIcon(hover ? m_hoverIcon : m_normalIcon);
    m_showsHoverIcon = hover;
}

void EditQt::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (!isReadOnly() && !text.isEmpty() && fire(&Edit::TextPasted, toWString(text)))
        insert(text);
}

bool EditQt::IsClipBoardEmpty()
{
    return QGuiApplication::clipboard()->text().isEmpty();
}

void EditQt::mouseMoveEvent(QMouseEvent* event)
{
    if (m_showsHoverIcon)
        showButtonIcon(false);
    QLineEdit::mouseMoveEvent(event);
}

void EditQt::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    paste();
}

void EditQt::contextMenuEvent(QContextMenuEvent* event)
{
    if (!fire(&Edit::ContextMenuRequested))
        return;

    if (const auto menu = owner() ? owner()->GetContextMenu() : nullptr)
        showOwnMenu(*menu);
    else
        showStandardMenu(event->globalPos());
}

void EditQt::showOwnMenu(ContextMenu& menu) const
{
    if (menu.Count() <= 0)
        return;

    std::map<int, bool> isDisabled;
    for (const int id : menu.ItemsDisabledIfReadOnly())
        isDisabled[id] |= isReadOnly();
    for (const int id : menu.ItemsDisabledIfEmptyClipBoard())
        isDisabled[id] |= IsClipBoardEmpty();
    for (const auto& [id, disabled] : isDisabled)
        menu.EnableItem(id, !disabled);
    menu.Show(true);
}

void EditQt::showStandardMenu(const QPoint& screenPosition)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;

    if (QAction* entry = reroutePaste(*menu, [this] { paste(); }))
        entry->setShortcut(QKeySequence::Paste);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPosition);
}

} // namespace VUVUre
