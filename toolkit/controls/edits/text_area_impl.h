#pragma once

#include "toolkit/controls/edits/text_area_types.h"
#include "toolkit/controls/edits/text_field.h"
#include "toolkit/core/control_impl.h"

#include <QFrame>
#include <QTextCursor>

#include <algorithm>

namespace VUVUre {

/// What the impls of MultiLineEdit and RichEdit share. Their widgets are alike, but have no common base for it.
template<typename Control, typename Widget>
class TextAreaImpl : public ControlImpl<Control, Widget>
{
public:
    using ControlImpl<Control, Widget>::ControlImpl;

    void SetStyle(TextAreaStyle remove, TextAreaStyle add)
    {
        switchStyles(add, true);
        switchStyles(remove, false);
    }

    TextSelection GetSel() const
    {
        return this->withWidget([](const Widget& area) {
            const QTextCursor cursor = area.textCursor();
            return TextSelection{cursor.selectionStart(), cursor.selectionEnd()};
        });
    }

    void SetSel(TextSelection selection)
    {
        Widget* area = this->widget();
        if (!area)
            return;

        const QString text = area->toPlainText();
        const qint64 start = selection.start;
        const qint64 end = selection.end == TextSelection::kEndOfText ? text.size() : selection.end;
        if (start < 0 || end < 0)
            return;

        QTextCursor cursor = area->textCursor();
        cursor.setPosition(characterBoundary(text, start));
        cursor.setPosition(characterBoundary(text, std::max(start, end)), QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);
    }

protected:
    void fireTextSignals()
    {
        if (!this->isProgrammaticChange())
            this->fire(&Control::TextEdited);
        this->fire(&Control::TextChanged);
    }

private:
    void switchStyles(TextAreaStyle styles, bool on)
    {
        const auto has = [styles](TextAreaStyle style) { return (styles | style) == styles; };
        if (has(TextAreaStyle::Visible))
            this->withWidget(&QWidget::setVisible, on);
        if (has(TextAreaStyle::ReadOnly))
            this->withWidget(&Widget::setReadOnly, on);
        if (has(TextAreaStyle::Frame))
            this->withWidget(&QFrame::setFrameStyle, on ? QFrame::StyledPanel : QFrame::NoFrame);
        if (has(TextAreaStyle::WordWrap))
            this->withWidget(&Widget::setLineWrapMode, on ? Widget::WidgetWidth : Widget::NoWrap);
    }
};

} // namespace VUVUre
