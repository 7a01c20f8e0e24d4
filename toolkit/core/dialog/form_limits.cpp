#include "toolkit/core/dialog/form_limits.h"

#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace VUVUre {
namespace {

/// Forms as Designer writes them nest a few dozen elements deep. Qt's loader reads each level by recursion, so that a
/// form nested much deeper would exhaust the stack.
constexpr int kDeepestNesting = 1'000;

/// Real forms give a table or a list a few hundred rows or entries at most.
constexpr double kMostRowsColumnsOrEntries = 10'000;
constexpr double kMostCells = 1'000'000;

/// What one widget element asks for. A property may give a count as any number at all, so they are doubles.
struct Demand {
    bool isTooMuch() const
    {
        // Written so that a count that is not a number is too much as well.
        const auto isWithinBound = [](double count) { return count <= kMostRowsColumnsOrEntries; };
        return !isWithinBound(rows) || !isWithinBound(columns) || !isWithinBound(entries)
               || !(rows * columns <= kMostCells);
    }

    double rows = 0;
    double columns = 0;
    double entries = 0;
};

using Count = double Demand::*;

/// The count that a property of a widget sets, or null for any other property.
Count countSetBy(const QStringRef& property)
{
    if (property == QLatin1String("rowCount"))
        return &Demand::rows;
    if (property == QLatin1String("columnCount"))
        return &Demand::columns;
    return nullptr;
}

/// The count that a child element of a widget adds one to, or null for any other element.
Count countAddedBy(const QStringRef& element)
{
    if (element == QLatin1String("row"))
        return &Demand::rows;
    if (element == QLatin1String("column"))
        return &Demand::columns;
    // The items of a layout are no entries: their element is the layout's child, not the widget's.
    if (element == QLatin1String("item"))
        return &Demand::entries;
    return nullptr;
}

/// Reads a form through once, keeping what each open widget element asks for.
class FormReader
{
public:
    explicit FormReader(const QByteArray& formXml)
        : m_xml(formXml)
    {}

    bool exceedsLimits()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement() && !enter())
                return true;
            if (m_xml.isCharacters() && m_setCount)
                m_value += m_xml.text();
            if (m_xml.isEndElement() && !leave())
                return true;
        }
        return false;
    }

private:
    enum class Kind { Widget, Property, Other };

    /// False when the element asks for too much.
    bool enter()
    {
        const bool isInWidget = !m_open.empty() && m_open.back() == Kind::Widget;
        const Kind kind = kindOf(m_xml.name());
        m_open.push_back(kind);
        if (static_cast<int>(m_open.size()) > kDeepestNesting)
            return false;

        if (kind == Kind::Widget)
            m_demands.emplace_back();
        else if (isInWidget)
            enterWidgetChild(kind);
        return m_demands.empty() || !m_demands.back().isTooMuch();
    }

    void enterWidgetChild(Kind kind)
    {
        if (kind == Kind::Property) {
            m_setCount = countSetBy(m_xml.attributes().value(QLatin1String("name")));
            m_setter = m_demands.size() - 1;
            m_value.clear();
        } else if (const Count count = countAddedBy(m_xml.name())) {
            ++(m_demands.back().*count);
        }
    }

    /// False when the element ends a property with a count that is too much.
    bool leave()
    {
        const Kind kind = m_open.back();
        m_open.pop_back();
        if (kind == Kind::Widget)
            m_demands.pop_back();
        if (kind != Kind::Property || !m_setCount)
            return true;

        Demand& demand = m_demands[m_setter];
        double& count = demand.*std::exchange(m_setCount, nullptr);
        // Qt's loader turns a value of any type into the count, if it can.
        bool isNumber = false;
        const double value = m_value.trimmed().toDouble(&isNumber);
        if (isNumber)
            count = std::isnan(value) ? value : std::max(count, value);
        return !demand.isTooMuch();
    }

    static Kind kindOf(const QStringRef& name)
    {
        if (name == QLatin1String("widget"))
            return Kind::Widget;
        return name == QLatin1String("property") ? Kind::Property : Kind::Other;
    }

    QXmlStreamReader m_xml;
    std::vector<Kind> m_open;      ///< The elements that the reader is in.
    std::vector<Demand> m_demands; ///< One for each open widget element.
    Count m_setCount = nullptr;    ///< The count that the property being read sets,
    std::size_t m_setter = 0;      ///< of this widget.
    QString m_value;               ///< The property's text so far.
};

} // namespace

bool exceedsFormLimits(const QByteArray& formXml)
{
    return FormReader(formXml).exceedsLimits();
}

} // namespace VUVUre
