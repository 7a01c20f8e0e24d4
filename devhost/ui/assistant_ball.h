#pragma once

#include <QToolButton>

namespace devhost {

/// The round button that floats in the lower right corner of \p area and opens \p menu. Hidden while that is empty.
class AssistantBall : public QToolButton
{
public:
    AssistantBall(QMenu* menu, QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace devhost
