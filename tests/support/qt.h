#pragma once

/// \file
/// What a GoogleTest test needs to work with Qt: waiting, and readable values in failure messages.

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <QRect>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <gmock/gmock.h>

#include <ostream>

namespace test {

/// Runs the event loop until the condition holds. The limit is generous: only a failing test waits it out.
template<typename Condition>
[[nodiscard]] bool waitUntil(Condition condition, int timeoutMs = 60'000)
{
    return QTest::qWaitFor([&] { return static_cast<bool>(condition()); }, timeoutMs);
}

/// Delivers the events that are pending now, deferred deletions included.
inline void flushEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test

#define PRINT_THROUGH_QDEBUG(Type)                                                                                     \
    inline void PrintTo(const Type& value, std::ostream* out)                                                          \
    {                                                                                                                  \
        QString text;                                                                                                  \
        QDebug(&text).nospace() << value;                                                                              \
        *out << text.toStdString();                                                                                    \
    }

PRINT_THROUGH_QDEBUG(QByteArray)
PRINT_THROUGH_QDEBUG(QColor)
PRINT_THROUGH_QDEBUG(QJsonObject)
PRINT_THROUGH_QDEBUG(QJsonValue)
PRINT_THROUGH_QDEBUG(QPoint)
PRINT_THROUGH_QDEBUG(QPointF)
PRINT_THROUGH_QDEBUG(QRect)
PRINT_THROUGH_QDEBUG(QRectF)
PRINT_THROUGH_QDEBUG(QSize)
PRINT_THROUGH_QDEBUG(QString)
PRINT_THROUGH_QDEBUG(QUrl)
PRINT_THROUGH_QDEBUG(QVariant)

#undef PRINT_THROUGH_QDEBUG
