#include "assistant/web/page_dialogs.h"

#include "assistant/web/log.h"
#include "assistant/web/trusted_origin.h"

#include <QPointer>
#include <QScopeGuard>

#include <utility>

namespace {

/// The dialog that first offers the user to stop the page's dialogs. A single one cannot hold the editor.
constexpr int kFirstThatMayStop = 2;

/// Every part that the log may show of a document's origin.
QString shownInLog(const QUrl& origin)
{
    const QString shown =
        origin.toEncoded(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    return shown.isEmpty() ? QStringLiteral("a document without an origin") : shown;
}

} // namespace

PageDialogs::PageDialogs(const TrustedOrigin& trusted)
    : m_trusted(trusted)
{}

void PageDialogs::startLoad()
{
    m_shown = 0;
    m_stopped = false;
    m_refusalLogged = false;
}

bool PageDialogs::mayAsk(const QUrl& origin)
{
    if (m_trusted.includes(origin))
        return !m_stopped;

    if (!std::exchange(m_refusalLogged, true))
        qCWarning(webLog).noquote() << "The dialogs of" << shownInLog(origin)
                                    << "were answered without asking, as only the assistant's origin may ask the user";
    return false;
}

std::optional<QString> PageDialogs::ask(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                                        const QString& value, QWidget* parent)
{
    if (!mayAsk(origin))
        return kind == PageDialog::Kind::Leave ? std::optional(QString()) : std::nullopt;

    // The parent may delete the dialog while it is open.
    const QPointer<PageDialog> dialog = new PageDialog(kind, message, value, parent);
    const auto deleteDialog = qScopeGuard([&dialog] { delete dialog.data(); });
    if (++m_shown >= kFirstThatMayStop)
        dialog->offerToStop();

    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    // The engine starts no load while the page waits for the answer, so the box is still meant for this one.
    m_stopped = dialog->stopsFurtherDialogs();
    return accepted ? std::optional(dialog->value()) : std::nullopt;
}
