#pragma once

/// \file
/// The steps that making a note shares with redoing it.

#include "sdk/entries/annotations.h"
#include "sdk/entries/pdf_page.h"

/// The index at which an annotation comes after all others of its page.
inline constexpr int kAfterLastAnnotation = -1;

inline _t_ZPD_Object* dictionaryOf(_t_ZK_Annot* annotation)
{
    return HostPdfAnnotGetDict(HostAnnotGetPdfAnnot(annotation));
}

/// Appends the annotation with that dictionary, unless the page has it already.
inline void ensureOnPage(_t_ZK_Page* page, _t_ZPD_Object* dictionary)
{
    if (!HostPageFindAnnotByDict(page, dictionary))
        HostPageAddAnnotFromDict(page, dictionary, kAfterLastAnnotation);
}

inline void listInManager(_t_ZK_AnnotMgr* manager, _t_ZK_Annot* annotation)
{
    HostAnnotMgrEntry3(manager, annotation, 1, 1);
    HostAnnotMgrEntry4(manager, annotation);
}
