#pragma once

#include "devhost/core/live_objects.h"

#include <QString>
#include <QXmlStreamAttributes>

#include <memory>
#include <vector>

/// An element with its attributes, in the order in which they were set, and its child elements. It keeps no text.
struct _t_ZT_XmlElement : devhost::Counted<_t_ZT_XmlElement> {
    QString tag;
    QXmlStreamAttributes attributes;
    std::vector<std::unique_ptr<_t_ZT_XmlElement>> children;

    /// Empty when there is none of that name.
    QString attribute(const QString& name) const { return attributes.value(name).toString(); }
};

namespace devhost {

class EntryTable;

using XmlElement = _t_ZT_XmlElement;

void bindXml(EntryTable& table);

} // namespace devhost
