#include "assistant/dialog.h"
#include "assistant/dialog/page_kinds.h"
#include "common/settings.h"
#include "sdk/entries/app.h"
#include "sdk/entries/panels.h"

#include <algorithm>

namespace {

constexpr int kTipRightMargin = 24;
constexpr int kTipBottomMargin = 40;

/// What the host's own frame takes of a pane's width.
constexpr int kPaneFrameWidth = 12;

/// More than any screen has. The page can ask for sizes that no window could be allocated at.
constexpr int kLargestExtent = 8192;

/// The width that the user last gave the pane, which the host keeps.
int storedPaneWidth(int fallback)
{
    return settings::Integer{L"AIRightPanelWidth", L"", fallback}.read();
}

} // namespace

void CAiAsstDlg::OnReSize(bool useKindSize)
{
    if (!isFollowMainFrmSize()) {
        setPaneWidth(m_paneWidth);
        return;
    }
    const QSize wanted = useKindSize ? GetUISize() : size();
    ChangeDialogGemotry(wanted.width(), wanted.height());
}

void CAiAsstDlg::ChangeDialogGemotry(int width, int height)
{
    const QSize size = QSize(width, height).boundedTo({kLargestExtent, kLargestExtent});
    setFixedSize(size);
    if (const QWidget* mainFrame = HostAppGetMainFrame()) {
        const QRect frame = mainFrame->geometry();
        setGeometry(frame.right() - kTipRightMargin - size.width(), frame.bottom() - kTipBottomMargin - size.height(),
                    size.width(), size.height());
    }
}

void CAiAsstDlg::changeRightPanelSize(int width, int height)
{
    m_paneHeight = height;
    setPaneWidth(width);
}

void CAiAsstDlg::setPaneWidth(int wanted)
{
    // Only the assistant's own page gets a width of its choice.
    m_paneWidth = m_kind == kAssistant ? std::max(wanted, storedPaneWidth(wanted)) : kDefaultPaneWidth;
    m_paneWidth = std::min(m_paneWidth, kLargestExtent);
    if (!m_loadingView)
        HostAppSetTaskPaneWidth(m_paneWidth + kPaneFrameWidth);
}

bool CAiAsstDlg::isFollowMainFrmSize() const
{
    return pageKind(m_kind).isTip();
}

QSize CAiAsstDlg::GetUISize() const
{
    return pageKind(m_kind).size;
}
