#pragma once

#include "toolkit/controls/edits/edit.h"
#include "toolkit/core/control_link.h"

#include <QIcon>
#include <QLineEdit>

#include <string>

class QToolButton;

namespace VUVUre {

/// The widget of an Edit: a QLineEdit with a trailing button, that announces pastes and opens the control's menu.
class EditQt : public QLineEdit, public ControlLink<Edit>
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void EnableExtendedButton(const std::wstring& normalIcon, const std::wstring& hoverIcon);
    void ExtendedButtonSetImage(const std::wstring& normalIcon, const std::wstring& hoverIcon);
    void ExtendedButtonSetImage(const unsigned char* data, int size, ImageTypes type, bool hover);

    /// Hides QLineEdit::paste(), which is not virtual: the Paste key and the standard menu are led here by hand.
    void paste();

    static bool IsClipBoardEmpty();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showButtonIcon(bool hover);
    void showOwnMenu(ContextMenu& menu) const;
    void showStandardMenu(const QPoint& screenPosition);

    QToolButton* m_button = nullptr;
    QIcon m_normalIcon;
    QIcon m_hoverIcon;
    bool m_showsHoverIcon = false;
};

} // namespace VUVUre
