#pragma once

#include "assistant/web/page_dialog.h"

#include <QString>
#include <QUrl>

#include <optional>

class TrustedOrigin;

/// Decides which of a page's dialogs the user sees, and shows them.
///
/// Only a document of the trusted origin may ask the user anything. Any other is answered at once, as though the user
/// had declined, and the log names its origin once for each load. From the second dialog of one load on, the user may
/// tick a box that answers the page's further dialogs in the same way until it loads again, so that no page can keep
/// the editor from being used or closed by asking over and over. A document that may not ask whether it may be left
/// is left, so that no page can keep the view from loading another.
class PageDialogs
{
public:
    explicit PageDialogs(const TrustedOrigin& trusted);

    /// To be called as the page begins to load again.
    void startLoad();

    /// Asks the user, in a modal dialog under \p parent, on behalf of a document of \p origin. Answers what the user
    /// accepted: a prompt's text, or an empty one for the other kinds. Nothing when the user declined, or was not
    /// asked, but for Leave, which is then accepted.
    std::optional<QString> ask(PageDialog::Kind kind, const QUrl& origin, const QString& message, const QString& value,
                               QWidget* parent);

private:
    bool mayAsk(const QUrl& origin);

    const TrustedOrigin& m_trusted;
    int m_shown = 0;
    bool m_stopped = false;
    bool m_refusalLogged = false;
};
