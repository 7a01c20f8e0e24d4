#include "document/text_ids.h"

#include <QLocale>

#include <utility>

namespace {

const QString kForm = QStringLiteral("yyyy-MM-dd-HH-mm-ss");

} // namespace

TextIds& TextIds::shared()
{
    static TextIds ids;
    return ids;
}

TextIds::TextIds(Clock clock)
    : m_clock(std::move(clock))
{}

std::string TextIds::next()
{
    const std::string time = QLocale::c().toString(m_clock(), kForm).toStdString();
    const unsigned given = ++m_given[time];
    return given == 1 ? time : time + '-' + std::to_string(given);
}

TextIds::Clock TextIds::setClock(Clock clock)
{
    return std::exchange(m_clock, std::move(clock));
}
