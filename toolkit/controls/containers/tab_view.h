#pragma once

#include "toolkit/core/control.h"

#include <memory>
#include <string>

namespace VUVUre {

/// Pages with tabs. Forms call it "QTabWidget".
class TabView : public BaseGUIObject
{
public:
    class impl;

    /// Another page has become the current one; -1 when the last one was removed.
    Signal<int> CurrentChanged;

    TabView();

    int GetItemCount() const;

    /// An index outside the pages changes nothing.
    virtual void SetCurrentIndex(int index);
    /// -1 when there is no page.
    int GetCurrentIndex() const;
    /// These two wrap around at the ends, and go through SetCurrentIndex().
    void ActivateNextTab();
    void ActivatePreviousTab();

    /// A text ends at its first zero character.
    virtual void SetTabText(int index, const std::wstring& text);
    virtual std::wstring GetTabText(int index) const;

    /// With `recursive`, every widget of the page is switched individually. An index outside the pages changes nothing.
    /// Throws AgnosticUIException when the widget is gone.
    virtual void EnablePage(int index, bool enable, bool recursive);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
