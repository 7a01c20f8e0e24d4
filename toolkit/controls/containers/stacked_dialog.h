#pragma once

#include "toolkit/core/control.h"

#include <memory>

namespace VUVUre {

class ChildDialog;

/// Pages without tabs, of which one shows. Forms call it "QStackedWidget".
class StackedDialog : public BaseGUIObject
{
public:
    class impl;

    StackedDialog();

    virtual void SetCurrentIndex(int index);
    /// -1 when there is no page, but 0 when the widget is gone.
    virtual int GetCurrentIndex() const;

    /// Null for an index outside the pages. Throws AgnosticUIException when the widget is gone.
    virtual QWidget* GetPage(int index) const;
    /// Answers the index that the page got.
    int InsertChildDialog(int index, QWidget* page);
    /// Changes nothing: pages come from the form or from InsertChildDialog().
    void AddChildDialog(ChildDialog* page);

    /// With `recursive`, every widget of the page is switched individually. An index outside the pages changes nothing.
    /// Throws AgnosticUIException when the widget is gone.
    void EnablePage(int index, bool enable, bool recursive);

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
