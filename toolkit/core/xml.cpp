#include "toolkit/core/xml.h"

#include "toolkit/config/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace VUVUre {
namespace {

/// Enough for hundreds of levels, and a small part of any thread's stack.
constexpr std::intptr_t kStackBudget = std::intptr_t{256} * 1024;

thread_local std::intptr_t stackAtStartOfParse = 0;

std::intptr_t stackPosition()
{
    return reinterpret_cast<std::intptr_t>(__builtin_frame_address(0));
}

/// RapidXml recurses into each element and has no limit of its own. Asking for memory, once in some hundreds of nodes,
/// is the only time that it calls out, and so the only chance to stop it.
void* allocateUnlessTooDeep(std::size_t size)
{
    if (std::abs(stackPosition() - stackAtStartOfParse) > kStackBudget)
        throw rapidxml::parse_error("elements nested too deeply", nullptr);
    return ::operator new(size);
}

} // namespace

std::unique_ptr<XmlDocument> parseXml(std::string& utf8Text)
{
    stackAtStartOfParse = stackPosition();
    auto document = std::make_unique<XmlDocument>();
    document->set_allocator(allocateUnlessTooDeep, ::operator delete);
    document->parse<rapidxml::parse_default>(utf8Text.data());
    return document;
}

std::wstring textOf(const rapidxml::xml_base<char>& item)
{
    return decodeUtf8({item.value(), item.value_size()}).value_or(L"");
}

std::optional<std::wstring> attributeOf(const XmlNode& element, const char* name)
{
    const XmlAttribute* attribute = element.first_attribute(name);
    return attribute ? std::optional(textOf(*attribute)) : std::nullopt;
}

std::optional<int> integerOf(const XmlAttribute& attribute)
{
    try {
        return std::stoi(attribute.value());
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

} // namespace VUVUre
