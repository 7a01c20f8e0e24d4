/*
 * Turns XML text into trees of elements and back, and binds the plug-in's element entries to them.
 * Parsing and writing both recurse through the children, while most entries act on one element at
 * a time. A tree is handed out as a bare pointer and is the caller's until it is destroyed or
 * appended to a parent, which then owns it.
 */
#include "devhost/core/xml.h"

#include "devhost/core/entry_table.h"
#include "devhost/core/strings.h"
#include "sdk/entries/xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace devhost {
namespace {

/// Trees are read, written and destroyed by recursion.
constexpr int kDeepestNesting = 256;

/// Reads the element at whose start the reader stands.
std::unique_ptr<XmlElement> read(QXmlStreamReader& reader, int depth)
{
    auto element = std::make_unique<XmlElement>();
    element->tag = reader.qualifiedName().toString();
    element->attributes = reader.attributes();
    // The root has depth 0, so an element at depth 257 is refused. The raised error makes
    // readNextStartElement() return false at each level, which unwinds the recursion, and parse()
    // then drops the partial tree.
    if (depth > kDeepestNesting)
        reader.raiseError();
    while (reader.readNextStartElement())
        element->children.push_back(read(reader, depth + 1));
    return element;
}

std::unique_ptr<XmlElement> parse(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    std::unique_ptr<XmlElement> root = reader.readNextStartElement() ? read(reader, 0) : nullptr;
    // Reading on past the root brings up errors that come after it, such as a second root element,
    // so that they fail the whole parse.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? nullptr : std::move(root);
}

void write(const XmlElement& element, QXmlStreamWriter& writer)
{
    writer.writeStartElement(element.tag);
    writer.writeAttributes(element.attributes);
    for (const std::unique_ptr<XmlElement>& child : element.children)
        write(*child, writer);
    writer.writeEndElement();
}

void setAttribute(XmlElement& element, const QString& name, const QString& value)
{
    for (QXmlStreamAttribute& attribute : element.attributes) {
        if (attribute.qualifiedName() == name) {
            // Replaced in place, so that the attribute keeps its position when it is written.
            attribute = {name, value};
            return;
        }
    }
    element.attributes.append(name, value);
}

int countChildren(XmlElement* element)
{
    return element ? static_cast<int>(element->children.size()) : 0;
}

} // namespace

void bindXml(EntryTable& table)
{
    table.bind<HostXmlElementNew>([](const char* tag) {
        auto* element = create<XmlElement>();
        element->tag = tag;
        return element;
    });
    table.bind<HostXmlElementParse>([](const char* utf8, int length) { return parse({utf8, length}).release(); });
    table.bind<HostXmlElementDestroy>(destroy<XmlElement>);
    table.bind<HostXmlElementSerialize>([](XmlElement* element, _t_ZT_ByteString** out) {
        QString text;
        // No document start is written, so the result has no XML declaration.
        QXmlStreamWriter writer(&text);
        write(*element, writer);
        assign(out, text.toStdString());
    });

    table.bind<HostXmlElementGetTag>([](XmlElement* element, _t_ZT_ByteString** out) {
        assign(out, element ? element->tag.toStdString() : std::string());
    });
    table.bind<HostXmlElementGetAttribute>([](XmlElement* element, const char* name, _t_ZT_WideString** out) {
        assign(out, element ? element->attribute(name) : QString());
    });
    table.bind<HostXmlElementSetAttribute>([](XmlElement* element, const char* name, _t_ZT_WideString* value) {
        setAttribute(*element, name, QString::fromStdWString(value->text));
    });

    table.bind<HostXmlElementCountChildren>(countChildren);
    table.bind<HostXmlElementGetChild>([](XmlElement* element, int index) {
        // A null element counts zero children, so index 0 fails 0 < 0 and the pointer is not
        // followed.
        const bool exists = index >= 0 && index < countChildren(element);
        return exists ? element->children[static_cast<std::size_t>(index)].get() : nullptr;
    });
    // The parent takes ownership: the child must have no other owner, and must not be destroyed on
    // its own afterwards.
    table.bind<HostXmlElementAppendChild>(
        [](XmlElement* parent, XmlElement* child) { parent->children.emplace_back(child); });
}

} // namespace devhost
