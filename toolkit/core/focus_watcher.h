#pragma once

#include <QObject>

class QWidget;

namespace VUVUre {

/// Turns a widget's focus events into a Qt signal. It becomes a child of the widget, and consumes nothing.
class FocusWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FocusWatcher(QWidget* watched);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void focusChanged(bool hasFocus);
};

} // namespace VUVUre
