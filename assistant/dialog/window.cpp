#include "assistant/dialog.h"
#include "assistant/dialog/loading_view.h"
#include "assistant/dialog/page_kinds.h"
#include "assistant/web/web_view.h"
#include "common/localised_texts.h"
#include "common/settings.h"
#include "document/chat/manager.h"
#include "document/chat/worker.h"
#include "features/translation/engine.h"
#include "plugin/application.h"
#include "sdk/callbacks.h"
#include "sdk/entries/app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <utility>

CAiAsstDlg::CAiAsstDlg(QWidget* parent, AIUrlType kind, unsigned long flags)
    : QDialog(parent)
    , m_kind(kind)
    , m_layout(new QVBoxLayout(this))
{
    if ((flags & kEmbedded) == kEmbedded) {
        setWindowFlags(Qt::Widget);
        setObjectName(pageKind(kind).paneName());
    } else {
        setWindowFlags((windowFlags() & ~Qt::WindowMinMaxButtonsHint) | Qt::WindowStaysOnTopHint);
        // Queued: the state changes while the window itself is being made, and new flags then would make it twice.
        connect(qApp, &QApplication::applicationStateChanged, this, &CAiAsstDlg::changeAlwaysOnTop,
                Qt::QueuedConnection);
    }
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    connect(this, &CAiAsstDlg::lr_finish, this, &CAiAsstDlg::receiveChatResult);
}

CAiAsstDlg::~CAiAsstDlg()
{
    if (!m_webView)
        return;
    // Reading the storage runs an event loop, in which the page may still call.
    m_webView->setHandler(nullptr);
    sdk::guarded([this] { saveLocalStorage(); });
}

void CAiAsstDlg::dispose()
{
    if (m_callsInProgress == 0) {
        delete this;
        return;
    }
    m_disposed = true;
    done(QDialog::Rejected);
}

void CAiAsstDlg::setVisible(bool visible)
{
    if (visible && !std::exchange(m_initialised, true))
        sdk::guarded([this] { InitializeControls(); });
    QDialog::setVisible(visible);
}

bool CAiAsstDlg::InitializeControls()
{
    if (pageKind(m_kind).titled)
        m_title = CAiAsstAui::GetXmlString(L"IDS_STR_AI_DLG_TITLE");
    setWindowTitle(QString::fromStdWString(m_title));

    // Under X11 a floating window is made anew whenever it goes on top, and native children would be left black.
    const bool native = !isWindow();

    m_webView = new WebViewInQt(this);
    m_webView->setAttribute(Qt::WA_NativeWindow, native);
    m_webView->setHandler(this);
    m_webView->hide();

    if (m_loadingView)
        m_loadingView->dismiss();
    m_loadingView = new LoadingView(this);
    m_loadingView->setAttribute(Qt::WA_NativeWindow, native);
    m_layout->setContentsMargins({});
    m_layout->addWidget(m_loadingView);
    m_loadingView->show();

    m_closed = false;
    OnReSize(true);
    m_webView->loadRequest(QString::fromStdWString(GetUrl()));
    return true;
}

void CAiAsstDlg::OnWebPageDidOpen(QWidget* /*view*/, const wchar_t* /*url*/, int* /*result*/)
{
    if (!m_loadingView || !m_webView)
        return;

    restoreLocalStorage();
    std::exchange(m_loadingView, nullptr)->dismiss();
    m_layout->addWidget(m_webView);
    m_webView->show();
    OnReSize(false);
}

void CAiAsstDlg::restoreLocalStorage()
{
    if (pageKind(m_kind).keepsLocalStorage())
        m_webView->SetStorageData(QString::fromStdWString(settings::kLocalStorage.read()));
}

void CAiAsstDlg::saveLocalStorage()
{
    if (!isPageShown() || !pageKind(m_kind).keepsLocalStorage())
        return;
    // A page that never got the saved items, or cannot be read, would replace them with nothing.
    const QString items = m_webView->GetStorageData();
    if (!items.isEmpty() && m_webView->isStorageRestored())
        settings::kLocalStorage.write(items.toStdWString());
}

void CAiAsstDlg::done(int result)
{
    QDialog::done(result);
    if (WebViewInQt* view = std::exchange(m_webView, nullptr)) {
        view->setHandler(nullptr);
        view->hide();
        view->deleteLater();
    }
    if (m_chat)
        m_chat->removeThreadsOf(this);
    m_initialised = false;
    m_closed = true;
    disconnect(qApp, &QApplication::applicationStateChanged, this, &CAiAsstDlg::changeAlwaysOnTop);
}

void CAiAsstDlg::changeAlwaysOnTop(Qt::ApplicationState state)
{
    // A change queued before the dialog closed arrives after it.
    const CAiAsstModule* module = assistantModule();
    if (m_closed || !module || !HostAppGetActiveDocument())
        return;

    const bool active = state == Qt::ApplicationActive;
    setUpdatesEnabled(false);
    setWindowFlag(Qt::WindowStaysOnTopHint, active); // This hides the window.
    setUpdatesEnabled(true);
    if (active && !module->GetAiPanel())
        show();
}

void CAiAsstDlg::showEvent(QShowEvent* event)
{
    if (isPageShown())
        m_webView->show();
    QDialog::showEvent(event);
    if (isPageShown() && m_kind == kSupportCenter)
        OnReSize(false);
}

void CAiAsstDlg::hideEvent(QHideEvent* event)
{
    if (isPageShown())
        m_webView->hide();
    QDialog::hideEvent(event);
}

void CAiAsstDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog closes on Escape, which would leave a pane open but empty.
    if (isWindow())
        QDialog::keyPressEvent(event);
    else
        event->ignore();
}
