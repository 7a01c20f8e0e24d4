#include "toolkit/controls/links/hyper_link_element.h"

#include "toolkit/controls/links/hyper_link_element_qt.h"
#include "toolkit/core/control_impl.h"

namespace VUVUre {

class HyperLinkElementImpl : public ControlImpl<HyperLinkElement, HyperLinkElementQt>
{
public:
    static constexpr RGBColor kBlue = qRgb(33, 137, 247);

    explicit HyperLinkElementImpl(HyperLinkElement& owner)
        : ControlImpl(owner)
    {
        widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        widget()->setTextFormat(Qt::RichText);
        widget()->setTextInteractionFlags(Qt::TextBrowserInteraction);
        BaseImplQt::SetTrackMouseEvent();
        forwardSignal(&QLabel::linkActivated, &HyperLinkElement::Clicked);
    }

    std::wstring text;
    std::wstring url;
    RGBColor linkColor = kBlue;
    RGBColor visitedColor = kBlue;
    RGBColor hoverColor = kBlue;
    bool visited = false;
    bool underline = true;
};

HyperLinkElement::HyperLinkElement()
    : BaseGUIObject(ControlType::HyperLinkElement)
    , d(*this)
{}

void HyperLinkElement::SetURL(const std::wstring& url)
{
    d->url = url;
}

std::wstring HyperLinkElement::GetURL() const
{
    return d->url;
}

void HyperLinkElement::SetText(const std::wstring& text)
{
    d->text = text;
}

std::wstring HyperLinkElement::GetText() const
{
    return d->text;
}

void HyperLinkElement::SetbDefaultClickProcess(bool reportClicks)
{
    d->withWidget(&QLabel::setOpenExternalLinks, !reportClicks);
    d->withWidget(&HyperLinkElementQt::refresh);
}

void HyperLinkElement::SetColors(RGBColor link, RGBColor visited, RGBColor hover)
{
    d->linkColor = link;
    d->visitedColor = visited;
    d->hoverColor = hover;
    d->withWidget(&HyperLinkElementQt::refresh);
}

RGBColor HyperLinkElement::GetLinkColor() const
{
    return d->linkColor;
}

RGBColor HyperLinkElement::GetVisitedColor() const
{
    return d->visitedColor;
}

RGBColor HyperLinkElement::GetHoverColor() const
{
    return d->hoverColor;
}

void HyperLinkElement::SetVisited(bool visited)
{
    d->visited = visited;
    d->withWidget(&HyperLinkElementQt::refresh);
}

bool HyperLinkElement::GetVisited() const
{
    return d->visited;
}

void HyperLinkElement::SetUnderline(bool underline)
{
    d->underline = underline;
}

bool HyperLinkElement::GetUnderline() const
{
    return d->underline;
}

bool HyperLinkElement::Create(QWidget* parent)
{
    return d->Create(parent);
}

std::shared_ptr<BaseImplQt> HyperLinkElement::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
