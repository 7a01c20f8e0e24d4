#pragma once

#include <QBasicTimer>
#include <QLabel>
#include <QPointer>

namespace VUVUre {

/// The window of a PromptsPopup. It places itself on the screen, follows its target's window and hides in time.
class PromptsPopupQt : public QLabel
{
    Q_OBJECT

public:
    /// Becomes a tool-tip window that belongs to `target` and watches it.
    void attachTo(QWidget* target, int timeoutMs, bool hideOnInteraction);

    /// Takes the size that the text needs, wrapping it when it is wider than the screen at `screenPoint`.
    void fitToText(const QPoint& screenPoint);

    /// Appears beside a point on the screen and starts the time-out. Nothing happens while it is visible.
    void showTip(const QPoint& pos);

    void hideTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void anchorTarget(QWidget* widget, QPointer<QWidget>& slot);
    void takeToolTipLook();
    bool isInteraction(const QEvent& targetEvent) const;
    void followWindow(const QEvent& windowEvent);

    bool m_hideOnInteraction = false;
    QBasicTimer m_timer;
    int m_timeoutMs = 0;
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_targetWindow;
    bool m_shown = false; ///< Meant to be visible, though something else may have hidden it.
    QRect m_tipRect;      ///< The outline, fixed when the balloon appears.
};

} // namespace VUVUre
