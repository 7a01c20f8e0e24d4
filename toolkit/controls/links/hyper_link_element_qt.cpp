#include "toolkit/controls/links/hyper_link_element_qt.h"

#include "toolkit/controls/labels/mnemonic_marker.h"
#include "toolkit/core/strings.h"

#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

#include <utility>

namespace VUVUre {
namespace {

QString markupOf(const QString& text, const QString& url, RGBColor color, bool underline)
{
    const QString colorName = QStringLiteral("#%1").arg(color, 8, 16);
    if (!underline)
        return QStringLiteral(R"(<font color = "%1">%2</font>)").arg(colorName, text);

    const QString href = url.isEmpty() ? QStringLiteral(" ") : url.toHtmlEscaped();
    const QString anchor = QStringLiteral(R"(<a href="%1" style="color: %2;">%3</a>)").arg(href, colorName, text);
    return href.contains('&') ? mnemonicMarker(text) + anchor : anchor;
}

} // namespace

HyperLinkElementQt::~HyperLinkElementQt()
{
    if (underMouse())
        mouse_over = false;
}

void HyperLinkElementQt::refresh()
{
    m_refresh = true;
    repaint();
}

void HyperLinkElementQt::SetTextColor(RGBColor color, bool underline)
{
    HyperLinkElement* control = owner();
    if (!control)
        return;
    if (control->GetText().empty() && text() != m_markup)
        control->SetText(toWString(text()));

    const QString linkText = toQString(control->GetText());
    m_markup = markupOf(linkText, toQString(control->GetURL()), color, underline);
    setText(m_markup);
    // Only a label with a buddy has a mnemonic.
    setBuddy(linkText.contains('&') ? this : nullptr);
}

void HyperLinkElementQt::showState(const HyperLinkElement& control)
{
    if (mouse_over)
        SetTextColor(control.GetHoverColor(), true);
    else
        SetTextColor(control.GetVisited() ? control.GetVisitedColor() : control.GetLinkColor(), control.GetUnderline());
}

bool HyperLinkElementQt::event(QEvent* event)
{
    HyperLinkElement* control = owner();
    if (!control)
        return QLabel::event(event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        control->SetVisited(true);
        break;
    case QEvent::Enter:
    case QEvent::Leave:
        mouse_over = event->type() == QEvent::Enter;
        showState(*control);
        break;
    case QEvent::Paint:
        if (std::exchange(m_refresh, false))
            showState(*control);
        break;
    case QEvent::Show:
        // A link that is shown again looks unvisited.
        SetTextColor(control->GetLinkColor(), control->GetUnderline());
        break;
    case QEvent::Shortcut:
        if (openExternalLinks())
            QDesktopServices::openUrl(QUrl(toQString(control->GetURL())));
        else if (!fire(&HyperLinkElement::Clicked))
            return true;
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

} // namespace VUVUre
