#include "toolkit/core/base_impl_qt.h"

#include "toolkit/core/exception.h"
#include "toolkit/core/strings.h"

#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QMetaMethod>
#include <QPointer>

namespace VUVUre {

BaseImplQt::BaseImplQt(BaseGUIObject& control)
    : m_tie(std::make_unique<ControlTie>(control, *this))
{}

BaseImplQt::~BaseImplQt() = default;

QWidget& BaseImplQt::validWidget() const
{
    QWidget* widget = GetPtr();
    if (!widget)
        throwInvalidControl();
    return *widget;
}

bool BaseImplQt::Create(QWidget* parent)
{
    validWidget().setParent(parent);
    return true;
}

void BaseImplQt::formLoaded(QDialog*) {}

void BaseImplQt::Show(bool show, bool repaint)
{
    const QPointer<QWidget> widget = &validWidget();
    if (show ? widget->isVisible() : widget->isHidden())
        return;

    // A dialog comes back where it was, and not where Qt would centre it.
    const bool isDialog = qobject_cast<QDialog*>(widget) != nullptr;
    if (isDialog && !show)
        m_savedGeometry = widget->geometry();
    widget->setVisible(show);
    if (widget && isDialog && !m_savedGeometry.isNull())
        widget->setGeometry(m_savedGeometry);
    if (widget && repaint)
        widget->repaint();
}

bool BaseImplQt::IsVisible() const
{
    return validWidget().isVisible();
}

void BaseImplQt::Enable(bool enable, bool recursive)
{
    const QPointer<QWidget> widget = &validWidget();
    if (recursive)
        setEnable(widget, enable);
    else
        widget->setEnabled(enable);
    if (widget)
        widget->repaint();
}

void BaseImplQt::setEnable(QWidget* widget, bool enable)
{
    // Guarded, because disabling moves the focus and so runs the application's handlers.
    std::vector<QPointer<QWidget>> subtree{widget};
    const auto descendants = widget->findChildren<QWidget*>();
    subtree.insert(subtree.end(), descendants.begin(), descendants.end());
    for (const QPointer<QWidget>& member : subtree) {
        if (member)
            member->setEnabled(enable);
    }
}

bool BaseImplQt::IsEnabled() const
{
    return validWidget().isEnabled();
}

int BaseImplQt::GetLogicalPixelsX() const
{
    return validWidget().logicalDpiX();
}

int BaseImplQt::GetLogicalPixelsY() const
{
    return validWidget().logicalDpiY();
}

Rect BaseImplQt::GetWindowRect() const
{
    const QWidget& widget = validWidget();
    const QSize frame = widget.frameSize();
    return fromQt(QRect(widget.mapToGlobal({0, widget.height() - frame.height()}), frame));
}

Rect BaseImplQt::GetClientRect() const
{
    const QWidget& widget = validWidget();
    const bool framed = qobject_cast<const QFrame*>(&widget) != nullptr;
    return fromQt(QRect(QPoint(), framed ? widget.contentsRect().size() : widget.size()));
}

/// Where the client area starts within the widget.
QPoint BaseImplQt::clientOrigin() const
{
    const auto* frame = qobject_cast<const QFrame*>(&validWidget());
    return frame ? QPoint(frame->frameWidth(), GetFrameWidth()) : QPoint();
}

Point BaseImplQt::ScreenToClient(Point point) const
{
    return fromQt(validWidget().mapFromGlobal(toQt(point)) - clientOrigin());
}

Point BaseImplQt::ClientToScreen(Point point) const
{
    return fromQt(validWidget().mapToGlobal(toQt(point)) + clientOrigin());
}

Size BaseImplQt::IdealSize() const
{
    return fromQt(validWidget().sizeHint());
}

Size BaseImplQt::MinimumIdealSize() const
{
    return fromQt(validWidget().minimumSizeHint());
}

Size BaseImplQt::MinimumSize() const
{
    return fromQt(validWidget().minimumSize());
}

Size BaseImplQt::MaximumSize() const
{
    return fromQt(validWidget().maximumSize());
}

void BaseImplQt::SetMinimumSize(const Size& size)
{
    validWidget().setMinimumSize(toQt(size));
}

void BaseImplQt::SetMaximumSize(const Size& size)
{
    validWidget().setMaximumSize(toQt(size));
}

void BaseImplQt::MoveWindow(int x, int y, int width, int height, bool)
{
    const QPointer<QWidget> widget = &validWidget();
    const auto* frame = qobject_cast<QFrame*>(widget);
    const int inset = frame ? frame->lineWidth() : 0;
    widget->move(x + inset, y + inset);
    if (widget)
        widget->resize(width, height);
    if (widget)
        m_savedGeometry = widget->geometry();
}

int BaseImplQt::GetFrameWidth() const
{
    const QWidget& widget = validWidget();
    if (const auto* frame = qobject_cast<const QFrame*>(&widget))
        return frame->frameWidth();
    return (widget.frameGeometry().width() - widget.geometry().width()) / 2;
}

int BaseImplQt::SetTimer(unsigned int, unsigned int elapseMs)
{
    return validWidget().startTimer(static_cast<int>(elapseMs), Qt::CoarseTimer);
}

void BaseImplQt::KillTimer(unsigned int id)
{
    validWidget().killTimer(static_cast<int>(id));
}

void BaseImplQt::Update()
{
    validWidget().update();
}

void BaseImplQt::Update(const Region& region)
{
    validWidget().update(region.area);
}

void BaseImplQt::Repaint()
{
    validWidget().repaint();
}

void BaseImplQt::Repaint(const Region& region)
{
    validWidget().repaint(region.area);
}

SizePolicy BaseImplQt::GetSizePolicy() const
{
    return fromQt(validWidget().sizePolicy());
}

void BaseImplQt::SetSizePolicy(const SizePolicy& policy)
{
    validWidget().setSizePolicy(toQt(policy));
}

void BaseImplQt::SetAcceptDrop(bool accept)
{
    if (QWidget* widget = GetPtr()) {
        widget->setAcceptDrops(accept);
        m_acceptsDrops = accept;
    }
}

bool BaseImplQt::IsAcceptDrop() const
{
    return m_acceptsDrops;
}

void BaseImplQt::SetTrackMouseEvent()
{
    if (QWidget* widget = GetPtr()) {
        widget->setAttribute(Qt::WA_Hover);
        SetMouseLeaveTraction(true);
    }
}

bool BaseImplQt::GetMouseLeaveTraction() const
{
    return m_tracksMouseLeave;
}

void BaseImplQt::SetMouseLeaveTraction(bool track)
{
    m_tracksMouseLeave = track;
}

int BaseImplQt::GetWidthForText(const std::wstring& text, const FontData* font) const
{
    QFont measured;
    if (font) {
        measured.setFamily(toQString(font->family));
        if (font->pointSize > 0)
            measured.setPointSizeF(font->pointSize);
    } else {
        measured = validWidget().font();
    }
    return QFontMetrics(measured).horizontalAdvance(toQString(text));
}

void BaseImplQt::SetSkinManagerChangeColorFlag() {}

bool BaseImplQt::ShowTooltip(Point)
{
    return false;
}

void BaseImplQt::SetGuiData(const ZqGUIObjectData&) {}

ZqGUIObjectData& BaseImplQt::GuiData()
{
    return m_guiData;
}

void disconnectWidgetSignals(QWidget& widget)
{
    const QMetaObject& type = *widget.metaObject();
    for (int index = QObject::staticMetaObject.methodCount(); index < type.methodCount(); ++index) {
        if (const QMetaMethod method = type.method(index); method.methodType() == QMetaMethod::Signal)
            QObject::disconnect(&widget, method, nullptr, QMetaMethod());
    }
}

} // namespace VUVUre
