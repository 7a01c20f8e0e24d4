#include "features/translation/page_order.h"

#include "sdk/entries/pdf_document.h"
#include "sdk/entries/pdf_objects.h"
#include "sdk/strings.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

using Object = _t_ZPD_Object;
using Type = sdk::PdfObjectType;

Object* direct(Object* object)
{
    return object ? HostPdfObjectGetDirect(object) : nullptr;
}

bool is(Type type, Object* object)
{
    return object && HostPdfObjectGetType(object) == type;
}

Object* element(Object* dictionary, const char* key)
{
    return dictionary && HostPdfDictHasKey(dictionary, key) ? HostPdfDictGetElement(dictionary, key) : nullptr;
}

Object* parentOf(Object* node)
{
    Object* parent = direct(element(node, "Parent"));
    return is(Type::Dictionary, parent) ? parent : nullptr;
}

bool isPage(Object* dictionary)
{
    Object* type = direct(element(dictionary, "Type"));
    return is(Type::Name, type) && sdk::byteResult(HostPdfObjectGetString, type) == "Page";
}

/// The "Kids" that the page's "Parent" leads to. Null for a page that cannot be swapped.
Object* siblingsOf(Object* page)
{
    return direct(CAsstPPO::GetPageDictInheritableTag(page, "Kids"));
}

/// Walks the tree from \p node down, depth first, and answers the first "Kids" for which \p isWanted is true. That is
/// asked with a null kid as an array is entered, and then with each of its kids.
template<typename Test>
Object* findKids(Object* node, Test isWanted)
{
    std::vector<std::pair<Object*, int>> path; // Each array on the way down, and the index of its next kid.
    std::unordered_set<Object*> entered;
    const auto enter = [&](Object* candidate) {
        Object* kids = is(Type::Dictionary, candidate) ? HostPdfDictGetArray(candidate, "Kids") : nullptr;
        if (!kids || !entered.insert(kids).second)
            return false;
        path.emplace_back(kids, 0);
        return isWanted(kids, nullptr);
    };

    bool found = enter(node);
    while (!found && !path.empty()) {
        auto& [kids, next] = path.back();
        if (next >= HostPdfArrayGetCount(kids))
            path.pop_back();
        else if (Object* kid = direct(HostPdfArrayGetElement(kids, next++)))
            found = isWanted(kids, kid) || enter(kid);
    }
    return found ? path.back().first : nullptr;
}

/// For each position, the position of the page that belongs there. Exchanging the halves of a range puts its outermost
/// two pages in their places, and leaves two halves between them. This is done on numbers, as it takes many steps.
std::vector<int> interleavedOrder(const std::vector<Object*>& pages, const std::vector<int>& positions, int lo, int hi)
{
    const auto canMove = [&](int position) {
        return position >= 0 && position < static_cast<int>(pages.size()) && pages[position];
    };
    std::vector<int> order(pages.size());
    std::iota(order.begin(), order.end(), 0);
    for (; lo < hi; ++lo, --hi) {
        const int half = (hi - lo + 1) / 2;
        for (int i = lo; i < lo + half; ++i) {
            if (canMove(positions[i]) && canMove(positions[i + half]))
                std::swap(order[positions[i]], order[positions[i + half]]);
        }
    }
    return order;
}

} // namespace

/// Remembers where in the arrays of "Kids" each page is, so that a run of swaps reads each array once.
class CAsstPPO::KidsIndex
{
public:
    explicit KidsIndex(_t_ZPD_Document* document)
        : m_document(document)
    {}

    /// \p kids, unless the page's "Parent" has led to an array that is no part of the tree.
    Object* arrayInTree(Object* kids, Object* page)
    {
        Object* root = HostPdfDictGetDict(HostPdfDocumentGetRoot(m_document), "Pages");
        const auto [known, isNew] = m_isInTree.try_emplace(kids);
        if (isNew)
            known->second = CheckArrayUseByRoot(root, kids);
        return known->second ? kids : GetTrueParentArray(root, page);
    }

    /// Exchanges every occurrence of the two.
    void exchange(Object* kids, Object* page1, Object* page2)
    {
        Places& places = placesIn(kids);
        std::swap(places[page1], places[page2]);
        for (Object* page : {page1, page2}) {
            for (const int place : places[page])
                HostPdfArraySetElementRef(kids, place, page, m_document);
        }
    }

    /// Puts \p arriving in the first place of \p leaving, as a kid of \p parent.
    void replace(Object* kids, Object* parent, Object* leaving, Object* arriving)
    {
        Places& places = placesIn(kids);
        std::vector<int>& vacated = places[leaving];
        if (vacated.empty())
            return;
        const int place = vacated.front();
        vacated.erase(vacated.begin());
        std::vector<int>& taken = places[arriving];
        taken.insert(std::lower_bound(taken.begin(), taken.end(), place), place);

        HostPdfArraySetElementRef(kids, place, arriving, m_document);
        HostPdfDictSetReference(arriving, "Parent", m_document, HostPdfObjectGetObjNum(parent));
    }

private:
    using Places = std::unordered_map<Object*, std::vector<int>>;

    Places& placesIn(Object* kids)
    {
        const auto [known, isNew] = m_places.try_emplace(kids);
        const int unread = isNew ? HostPdfArrayGetCount(kids) : 0;
        for (int place = 0; place < unread; ++place)
            known->second[HostPdfArrayGetDirectElement(kids, place)].push_back(place);
        return known->second;
    }

    _t_ZPD_Document* m_document;
    std::unordered_map<Object*, Places> m_places;
    std::unordered_map<Object*, bool> m_isInTree;
};

CAsstPPO::CAsstPPO(_t_ZPD_Document* document)
    : m_document(document)
{}

void CAsstPPO::Interleave(const std::vector<int>& positions, int lo, int hi)
{
    if (hi <= lo || lo < 0 || hi >= static_cast<int>(positions.size()))
        return;

    // All pages are looked up first, because every swap makes the host forget where they are.
    std::vector<Object*> pages;
    for (int position = 0, count = HostPdfDocumentGetPageCount(m_document); position < count; ++position) {
        Object* page = HostPdfDocumentGetPage(m_document, position);
        pages.push_back(siblingsOf(page) ? page : nullptr);
    }

    // The first page of each cycle travels along it, and every swap puts one other page in its place for good.
    std::vector<int> order = interleavedOrder(pages, positions, lo, hi);
    KidsIndex index(m_document);
    for (int first = 0; first < static_cast<int>(order.size()); ++first) {
        for (int next = std::exchange(order[first], first); next != first; next = std::exchange(order[next], next))
            swap(pages[first], pages[next], index);
    }
}

bool CAsstPPO::SwapPage(int a, int b)
{
    const int count = HostPdfDocumentGetPageCount(m_document);
    if (a < 0 || b < 0 || a > count || b > count)
        return false;
    return SwapPage(HostPdfDocumentGetPage(m_document, a), HostPdfDocumentGetPage(m_document, b));
}

bool CAsstPPO::SwapPage(Object* page1, Object* page2)
{
    KidsIndex index(m_document);
    return swap(page1, page2, index);
}

bool CAsstPPO::swap(Object* page1, Object* page2, KidsIndex& index)
{
    Object* parent1 = parentOf(page1);
    Object* parent2 = parentOf(page2);
    Object* kids1 = siblingsOf(page1);
    Object* kids2 = siblingsOf(page2);
    if (!parent1 || !parent2 || !kids1 || !kids2)
        return false;

    if (kids1 != kids2) {
        SetItemValueFromParent(page1, page1);
        SetItemValueFromParent(page2, page2);
        index.replace(kids1, parent1, page1, page2);
        index.replace(kids2, parent2, page2, page1);
    } else if (Object* kids = index.arrayInTree(kids1, page1)) {
        index.exchange(kids, page1, page2);
    } else {
        return false;
    }
    HostPdfDocumentEntry38(m_document);
    return true;
}

Object* CAsstPPO::GetPageDictInheritableTag(Object* page, const std::string& key)
{
    if (key.empty() || !isPage(page) || !direct(element(page, "Parent")))
        return nullptr;

    std::unordered_set<Object*> visited;
    for (Object* node = page; node && visited.insert(node).second; node = parentOf(node)) {
        if (HostPdfDictHasKey(node, key.c_str()))
            return HostPdfDictGetElement(node, key.c_str());
    }
    return nullptr;
}

bool CAsstPPO::CheckArrayUseByRoot(Object* node, Object* array)
{
    return findKids(node, [array](Object* kids, Object*) { return kids == array; }) != nullptr;
}

Object* CAsstPPO::GetTrueParentArray(Object* node, Object* page)
{
    if (!page)
        return nullptr;
    const quint32 number = HostPdfObjectGetObjNum(page);
    return findKids(node, [number](Object*, Object* kid) { return kid && HostPdfObjectGetObjNum(kid) == number; });
}

bool CAsstPPO::SetItemValueFromParent(Object* source, Object* target)
{
    const auto provide = [source, target](const char* key, const char* sourceKey) {
        if (HostPdfDictHasKey(target, key))
            return true;
        Object* value = GetPageDictInheritableTag(source, sourceKey);
        if (value)
            HostPdfDictSetElement(target, key, HostPdfObjectClone(value, false), nullptr);
        return value != nullptr;
    };

    if (!target || !provide("MediaBox", "MediaBox") || !provide("Resources", "Resources"))
        return false;
    // Without these two the page would inherit those of its new node.
    if (!provide("CropBox", "CropBox"))
        provide("CropBox", "MediaBox");
    if (!provide("Rotate", "Rotate"))
        HostPdfDictSetInteger(target, "Rotate", 0);
    return true;
}
