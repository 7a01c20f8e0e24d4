#include "toolkit/controls/popups/prompts_popup.h"

#include "toolkit/controls/popups/balloon_contents.h"
#include "toolkit/controls/popups/prompts_popup_qt.h"
#include "toolkit/core/pictures.h"
#include "toolkit/core/strings.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QUrl>

namespace VUVUre {

namespace {

constexpr int kLongTimeoutMs = 50'000;

std::optional<QImage> standardIcon(BalloonTipIconType type)
{
    const auto image = [](QStyle::StandardPixmap which) {
        return QApplication::style()->standardIcon(which).pixmap(BalloonContents::kIconSize).toImage();
    };
    switch (type) {
    case BalloonTipIconType::Information:
        return image(QStyle::SP_MessageBoxInformation);
    case BalloonTipIconType::Warning:
        return image(QStyle::SP_MessageBoxWarning);
    case BalloonTipIconType::Error:
        return image(QStyle::SP_MessageBoxCritical);
    default:
        return std::nullopt;
    }
}

} // namespace

class PromptsPopup::impl
{
public:
    PromptsPopupQt* GetPtr() const { return m_popup; }

    BalloonContents contents;

private:
    QPointer<PromptsPopupQt> m_popup = new PromptsPopupQt;
};

PromptsPopup::PromptsPopup() = default;

PromptsPopup::~PromptsPopup() = default;

bool PromptsPopup::Create(QWidget* target, const std::wstring& text, int, int timeout, bool hideOnInteraction)
{
    if (!target)
        return false;
    if (!m_impl)
        m_impl = std::make_unique<impl>();

    PromptsPopupQt* popup = m_impl->GetPtr();
    if (!popup)
        return false;

    m_impl->contents.text = toQString(text);
    popup->attachTo(target, timeout == kLongTimeout ? kLongTimeoutMs : timeout, hideOnInteraction);
    return true;
}

void PromptsPopup::Show(bool show, int x, int y)
{
    PromptsPopupQt* popup = m_impl ? m_impl->GetPtr() : nullptr;
    if (!popup)
        return;
    if (!show) {
        popup->hideTip();
        return;
    }

    const QPoint point(x, y);
    popup->setText(m_impl->contents.toLabelText());
    popup->fitToText(point);
    popup->showTip(x < 0 || y < 0 ? popup->parentWidget()->mapToGlobal(QPoint()) : point);
}

void PromptsPopup::SetTitleIcon(BalloonTipIconType type)
{
    if (m_impl)
        m_impl->contents.icon = standardIcon(type);
}

void PromptsPopup::SetTitleIcon(const std::wstring& file)
{
    const QUrl url(toQString(file), QUrl::TolerantMode);
    if (m_impl && url.isValid())
        m_impl->contents.icon = QImage(url.path(QUrl::FullyDecoded));
}

void PromptsPopup::SetTitleIcon(const unsigned char* data, int size)
{
    if (!m_impl)
        return;
    if (const QImage icon = decodePicture(data, size); !icon.isNull())
        m_impl->contents.icon = icon;
}

void PromptsPopup::SetTitle(const std::wstring& title)
{
    if (m_impl && !title.empty())
        m_impl->contents.title = toQString(title);
}

bool PromptsPopup::IsDisplayed() const
{
    return m_impl && m_impl->GetPtr() && m_impl->GetPtr()->isVisible();
}

} // namespace VUVUre
