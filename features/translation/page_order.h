#pragma once

#include "sdk/handles.h"

#include <string>
#include <vector>

/// Reorders the pages of a PDF by rewriting its page tree. No contents are copied.
///
/// A tree that lacks a part, or runs in a circle, gets false or null for an answer.
class CAsstPPO
{
public:
    explicit CAsstPPO(_t_ZPD_Document* document);

    /// Takes the pages at positions[lo] to positions[hi] as two halves, and deals them out in turns, the second half
    /// first: with lo 1 and hi 4, "A B C a b c" becomes "A a B b C c". It takes fewer swaps than there are pages.
    /// A page that cannot be swapped stays where it is.
    void Interleave(const std::vector<int>& positions, int lo, int hi);

    /// Exchanges two pages. One that moves to another node takes along what it inherited from its old one.
    bool SwapPage(int a, int b);
    bool SwapPage(_t_ZPD_Object* page1, _t_ZPD_Object* page2);

    /// The value on the page or on its nearest ancestor that has one, as it is stored: it may be a reference.
    static _t_ZPD_Object* GetPageDictInheritableTag(_t_ZPD_Object* page, const std::string& key);
    /// Whether the array is the "Kids" of the node, or of a node below it.
    static bool CheckArrayUseByRoot(_t_ZPD_Object* node, _t_ZPD_Object* array);
    /// The "Kids" at or below the node that hold the page.
    static _t_ZPD_Object* GetTrueParentArray(_t_ZPD_Object* node, _t_ZPD_Object* page);
    /// Gives \p target copies of the inheritable attributes that \p source has and it lacks. False, at once, when
    /// there is no "MediaBox" or no "Resources".
    static bool SetItemValueFromParent(_t_ZPD_Object* source, _t_ZPD_Object* target);

private:
    class KidsIndex;

    bool swap(_t_ZPD_Object* page1, _t_ZPD_Object* page2, KidsIndex& index);

    _t_ZPD_Document* m_document;
};
