#pragma once

#include "toolkit/core/control.h"

#include <memory>

namespace VUVUre {

/// Shows how far a piece of work has come. Forms call it "QProgressBar".
class ProgressBar : public BaseGUIObject
{
public:
    class impl;

    Signal<int> ValueChanged;

    ProgressBar();

    /// A value outside the new range first becomes `minimum`, if the old range holds that.
    void SetRange(int minimum, int maximum);
    int GetMinimum() const;
    int GetMaximum() const;

    /// False, with nothing changed, for a value outside the range.
    bool SetValue(int value);
    int GetValue() const;

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
