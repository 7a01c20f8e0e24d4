#include "devhost/pdf/content/recognition.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace devhost::pdf {
namespace {

using sdk::ElementType;
using sdk::PageObjectType;

struct HeadingLevel {
    float leastSize; ///< In multiples of the size of the page's body text.
    ElementType type;
};
constexpr HeadingLevel kHeadingLevels[] = {
    {1.7F, ElementType::Heading1},
    {1.35F, ElementType::Heading2},
    {1.15F, ElementType::Heading3},
};

constexpr std::u32string_view kBullets = U"•‣⁃∙■□▪○●◦\uF0B7";
constexpr std::u32string_view kDashes = U"-–*";
constexpr std::size_t kLongestNumberMarker = 4;

enum class Marker {
    None,
    Doubtful, ///< A dash or a number, with which a line of running text may begin too.
    Bullet,
};

/// "1.", "12)" or "(3)".
bool isNumberMarker(std::u32string_view word)
{
    if (word.size() < 2 || (word.back() != '.' && word.back() != ')'))
        return false;
    word.remove_suffix(1);
    word.remove_prefix(word.front() == '(' ? 1 : 0);
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char32_t c) { return c >= '0' && c <= '9'; });
}

Marker markerOf(const TextLine& line)
{
    std::u32string word;
    for (const TextItem& item : line.items) {
        if (item.code == ' ' || word.size() > kLongestNumberMarker)
            break;
        word += static_cast<char32_t>(item.code);
    }
    if (word.empty() || word.size() > kLongestNumberMarker)
        return Marker::None;
    if (kBullets.find(word.front()) != std::u32string_view::npos)
        return Marker::Bullet;
    const bool isDash = word.size() == 1 && kDashes.find(word.front()) != std::u32string_view::npos;
    return isDash || isNumberMarker(word) ? Marker::Doubtful : Marker::None;
}

void collectTextAndImages(PageObjects& objects, std::vector<_t_ZPD_PageObject*>& found)
{
    for (_t_ZPD_PageObject& object : objects) {
        if (object.type == PageObjectType::Text || object.type == PageObjectType::Image)
            found.push_back(&object);
        collectTextAndImages(object.form.objects, found);
    }
}

/// The size in which most of the text is set.
float bodySizeOf(const std::vector<_t_ZPD_PageObject*>& objects)
{
    std::map<float, std::size_t> characters;
    for (const _t_ZPD_PageObject* object : objects)
        characters[object->text.size] += object->text.items.size();
    const auto most = std::max_element(characters.begin(), characters.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most != characters.end() ? most->first : 0;
}

LayoutNode wrapped(ElementType type, LayoutNode child)
{
    LayoutNode parent;
    parent.type = type;
    parent.append(std::move(child));
    return parent;
}

/// Gathers lines and images into elements.
class TreeBuilder
{
public:
    TreeBuilder(float bodySize, Matrix pageMatrix)
        : m_bodySize(bodySize)
        , m_pageMatrix(pageMatrix)
    {
        m_root.type = ElementType::Document;
    }

    void add(_t_ZPD_PageObject& object)
    {
        LayoutNode content;
        content.type = kContentType;
        content.box = transformed(object.box, m_pageMatrix);
        content.object = &object;
        content.itemCount = static_cast<int>(object.text.items.size());

        const ElementType type = object.type == PageObjectType::Image ? ElementType::Figure : typeOf(object.text);
        if (!continuesOpenElement(type, content)) {
            closeElement();
            m_open.type = type;
        }
        m_open.append(std::move(content));
    }

    LayoutNode finish()
    {
        closeElement();
        return std::move(m_root);
    }

private:
    ElementType typeOf(const TextLine& line) const
    {
        for (const HeadingLevel& level : kHeadingLevels) {
            if (line.size >= level.leastSize * m_bodySize)
                return level.type;
        }
        const Marker marker = markerOf(line);
        const bool itemMayStart = line.opensBlock || m_open.type != ElementType::Paragraph || endsInColon();
        const bool isItem = marker == Marker::Bullet || (marker == Marker::Doubtful && itemMayStart);
        return isItem ? ElementType::ListBody : ElementType::Paragraph;
    }

    bool endsInColon() const { return m_open.children.back().object->text.items.back().code == ':'; }

    bool continuesOpenElement(ElementType type, const LayoutNode& content) const
    {
        if (type == ElementType::Figure || type == ElementType::ListBody)
            return false;
        const TextLine& line = content.object->text;
        if (m_open.type != ElementType::ListBody || type != ElementType::Paragraph)
            return type == m_open.type && !line.opensBlock;

        // The further lines of an item hang to the right of its marker, which often makes a new block of them.
        const float tolerance = line.size / 2;
        const bool hangs = content.box.left > m_open.box.left + tolerance;
        const bool isNear = content.box.top > m_open.box.bottom - tolerance && content.box.bottom < m_open.box.top;
        return !line.opensBlock || (hangs && isNear);
    }

    void closeElement()
    {
        LayoutNode element = std::exchange(m_open, {});
        if (element.type == ElementType::ListBody)
            addListItem(wrapped(ElementType::ListItem, std::move(element)));
        else if (element.type != ElementType::None)
            m_root.append(std::move(element));
    }

    void addListItem(LayoutNode item)
    {
        if (m_root.children.empty() || m_root.children.back().type != ElementType::List)
            return m_root.append(wrapped(ElementType::List, std::move(item)));
        m_root.box = united(m_root.box, item.box);
        m_root.children.back().append(std::move(item));
    }

    float m_bodySize;
    Matrix m_pageMatrix;
    LayoutNode m_root;
    LayoutNode m_open;
};

} // namespace

std::optional<LayoutNode> recognise(PageObjects& objects, Matrix pageMatrix, const PauseTest& needsToPause)
{
    std::vector<_t_ZPD_PageObject*> contents;
    collectTextAndImages(objects, contents);

    TreeBuilder tree(bodySizeOf(contents), pageMatrix);
    for (_t_ZPD_PageObject* object : contents) {
        if (needsToPause())
            return std::nullopt;
        tree.add(*object);
    }
    return tree.finish();
}

} // namespace devhost::pdf
