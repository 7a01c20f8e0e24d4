#pragma once

#include "toolkit/controls/edits/auto_complete.h"
#include "toolkit/controls/edits/edit.h"
#include "toolkit/controls/edits/edit_qt.h"
#include "toolkit/controls/edits/field_balloon.h"
#include "toolkit/controls/edits/only_num_checker.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/control_impl.h"

#include <QString>

#include <memory>

namespace VUVUre {

/// Holds every change of an Edit's text to the suffix and the number filter.
class Edit::impl : public ControlImpl<Edit, EditQt>
{
public:
    explicit impl(Edit& owner);

    void SetText(const QString& text);
    void SetSuffix(const QString& suffix);

    int color = kColorNotSet;
    OnlyNumChecker numberChecker;
    std::unique_ptr<AutoComplete> autoComplete;
    FieldBalloon fieldBalloon;

private:
    void onEditTextChanged(const QString& text);
    QString withoutSuffix(const QString& text, int cursor) const;

    QString m_suffix;
    /// The last text that was accepted, without the suffix.
    QString m_lastText;
    bool m_expectsCorrectedText = false;
};

} // namespace VUVUre
