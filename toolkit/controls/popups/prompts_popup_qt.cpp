#include "toolkit/controls/popups/prompts_popup_qt.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace VUVUre {

namespace {

constexpr int kArrowOffset = 5;
constexpr int kArrowWidth = 10;
constexpr int kArrowHeight = 10;
constexpr int kTopInset = 5;
constexpr int kCornerRadius = 5;
constexpr int kTextMargin = 10;
constexpr int kBodyTop = kTopInset + kArrowHeight;

constexpr int kGapBeside = 2;
constexpr int kGapBelow = 21;
constexpr int kGapAbove = 3;

/// Below and to the right of the anchor if there is room, else on its other side, and always on the screen. Worked out
/// in 64 bits, since the anchor may be any point at all.
QPoint placeBeside(const QPoint& anchor, const QSize& size, const QRect& screen)
{
    const qint64 maxX = qint64{screen.x()} + screen.width() - size.width();
    const qint64 maxY = qint64{screen.y()} + screen.height() - size.height();

    qint64 x = qint64{anchor.x()} + kGapBeside;
    if (x > maxX)
        x = qint64{anchor.x()} - size.width() - kGapBeside;
    qint64 y = qint64{anchor.y()} + kGapBelow;
    if (y > maxY)
        y = qint64{anchor.y()} - size.height() - kGapAbove;

    x = std::max(std::min(x, maxX), qint64{screen.left()});
    y = std::min(std::max(y, qint64{screen.top()}), maxY);
    return {static_cast<int>(x), static_cast<int>(y)};
}

/// Where the balloon goes without a screen to keep it on: as near the anchor as an int can say.
QPoint offsetFrom(const QPoint& anchor)
{
    const auto shifted = [](int coordinate, int gap) {
        return static_cast<int>(std::min<qint64>(qint64{coordinate} + gap, std::numeric_limits<int>::max()));
    };
    return {shifted(anchor.x(), kGapBeside), shifted(anchor.y(), kGapBelow)};
}

QPainterPath balloonOutline(const QRect& rect)
{
    const QRect body = rect.adjusted(0, kBodyTop, 0, 0);
    const QPoint arrowBase = body.topLeft() + QPoint(kArrowOffset, 0);

    QPainterPath outline;
    outline.addRoundedRect(body, kCornerRadius, kCornerRadius);
    outline.addPolygon(
        QPolygon({arrowBase, arrowBase + QPoint(kArrowWidth, 0), arrowBase + QPoint(kArrowWidth / 2, -kArrowHeight)}));
    return outline;
}

} // namespace

void PromptsPopupQt::attachTo(QWidget* target, int timeoutMs, bool hideOnInteraction)
{
    anchorTarget(target->window(), m_targetWindow);
    anchorTarget(target, m_target);
    setParent(target);
    m_hideOnInteraction = hideOnInteraction;
    m_timeoutMs = timeoutMs;
    takeToolTipLook();
}

void PromptsPopupQt::anchorTarget(QWidget* widget, QPointer<QWidget>& slot)
{
    if (!widget || widget == slot)
        return;

    // A window that is its own target fills both slots.
    if (slot && m_target != m_targetWindow)
        slot->removeEventFilter(this);
    slot = widget;
    widget->installEventFilter(this);
    widget->setAttribute(Qt::WA_MouseTracking);
    connect(widget, &QObject::destroyed, this, &QObject::deleteLater);
}

void PromptsPopupQt::takeToolTipLook()
{
    setStyleSheet(QStringLiteral("QLabel{border-radius: %1px; margin: %2px; margin-top:%3px;}")
                      .arg(kCornerRadius)
                      .arg(kTextMargin)
                      .arg(kBodyTop + kTextMargin));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    ensurePolished();
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    setWindowFlags(windowFlags() | Qt::ToolTip | Qt::FramelessWindowHint);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PromptsPopupQt::fitToText(const QPoint& screenPoint)
{
    const QScreen* screen = QGuiApplication::screenAt(screenPoint);
    if (!screen)
        screen = QGuiApplication::primaryScreen();

    setWordWrap(Qt::mightBeRichText(text()));
    if (screen && sizeHint().width() > screen->geometry().width())
        setWordWrap(true);

    // A tall font with a shallow descent would touch the lower edge.
    const QFontMetrics metrics = fontMetrics();
    const int extraHeight = metrics.descent() == 2 && metrics.ascent() > 10 ? 1 : 0;
    resize(sizeHint() + QSize(1, extraHeight));
}

void PromptsPopupQt::showTip(const QPoint& pos)
{
    if (!isHidden())
        return;

    const QScreen* targetScreen = m_target ? m_target->screen() : screen();
    move(targetScreen ? placeBeside(pos, size(), targetScreen->geometry()) : offsetFrom(pos));
    m_timer.start(m_timeoutMs, this);
    m_shown = true;
    m_tipRect = rect();
    show();
}

void PromptsPopupQt::hideTip()
{
    m_shown = false;
    hide();
}

bool PromptsPopupQt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target && m_hideOnInteraction && isInteraction(*event))
        hide();
    if (watched == m_targetWindow && m_shown)
        followWindow(*event);
    return QObject::eventFilter(watched, event);
}

bool PromptsPopupQt::isInteraction(const QEvent& targetEvent) const
{
    switch (targetEvent.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Leave:
        return true;
    case QEvent::MouseMove:
        // The pointer may roam an area of the balloon's size at the target's origin.
        return !rect().isNull() && !rect().contains(static_cast<const QMouseEvent&>(targetEvent).pos());
    default:
        return false;
    }
}

void PromptsPopupQt::followWindow(const QEvent& windowEvent)
{
    switch (windowEvent.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
        if (!m_hideOnInteraction)
            show();
        break;
    case QEvent::Move: {
        const auto& moved = static_cast<const QMoveEvent&>(windowEvent);
        move(pos() + moved.pos() - moved.oldPos());
        break;
    }
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        hideTip();
        break;
    default:
        break;
    }
}

void PromptsPopupQt::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    m_timer.stop();
    hideTip();
}

void PromptsPopupQt::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(balloonOutline(m_tipRect), palette().color(QPalette::Base));
    }
    QLabel::paintEvent(event);
}

void PromptsPopupQt::resizeEvent(QResizeEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QStyleHintReturnMask mask;
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
        setMask(mask.region);
    QLabel::resizeEvent(event);
}

} // namespace VUVUre
