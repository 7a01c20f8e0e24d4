#include "toolkit/controls/buttons/button_box_qt.h"

#include "toolkit/core/strings.h"
#include "toolkit/core/style_sheet.h"
#include "toolkit/i18n/tr_string.h"

#include <QEvent>
#include <QPushButton>

namespace VUVUre {

namespace {

struct ButtonName {
    StandardButton button;
    const wchar_t* name;
    QSize unstyledSize{0, 0}; ///< As measured by the box that was activated last.

    QString caption() const
    {
        return toQString(std::wstring(TrString(L"", std::wstring(L"VUVUre::BBox") + name, name)));
    }
};

ButtonName button_names_[] = {
    {StandardButton::Reset, L"Reset"}, {StandardButton::Yes, L"Yes"},       {StandardButton::Ok, L"OK"},
    {StandardButton::Retry, L"Retry"}, {StandardButton::Ignore, L"Ignore"}, {StandardButton::No, L"No"},
    {StandardButton::Abort, L"Abort"}, {StandardButton::Cancel, L"Cancel"},
};

/// By how much the minimum size of a styled button stays below the size it had without a sheet.
constexpr QSize kTrimInRow(14, 12);
constexpr QSize kTrimInColumn(14, 14);

QString sizeDeclarations(QSize unstyledSize, Qt::Orientation orientation)
{
    const bool inRow = orientation == Qt::Horizontal;
    const QSize minimum = unstyledSize - (inRow ? kTrimInRow : kTrimInColumn);
    return QStringLiteral("min-width:%1px;min-height:%2px;").arg(minimum.width()).arg(minimum.height())
           + (inRow ? "margin-top:2px;" : "");
}

/// The sheet, addressed to the button with that caption alone.
QString addressedSheet(const QString& sheet, QString caption, const QString& sizeDeclarations)
{
    const QString selector = "QDialogButtonBox [text='" + caption.replace('\\', "\\\\").replace('\'', "\\'") + "']";
    QString addressed = StylesheetUtil::ResolveColons(sheet).replace("QPushButton", selector);

    // Only a sheet that a setter has edited has this blank, so a built-in sheet gets no minimum size.
    const QString ruleStart = selector + " {";
    if (const int position = addressed.indexOf(ruleStart); position >= 0)
        addressed.insert(position + ruleStart.size(), sizeDeclarations);
    return addressed;
}

} // namespace

QPushButton* ButtonBoxQt::pushButton(VUVUre::StandardButton which) const
{
    return button(static_cast<QDialogButtonBox::StandardButton>(which));
}

std::vector<QPushButton*> ButtonBoxQt::translateButtons()
{
    std::vector<QPushButton*> translated;
    for (const ButtonName& row : button_names_) {
        if (QPushButton* widget = pushButton(row.button)) {
            widget->setText(row.caption());
            translated.push_back(widget);
        }
    }
    return translated;
}

void ButtonBoxQt::SetStyleSheet(const QString& text, const QString& sheet)
{
    if (!text.isEmpty() && !sheet.isEmpty()) {
        for (const ButtonName& row : button_names_) {
            if (row.caption() == text)
                m_sheets[row.button] = sheet;
        }
    }
    if (m_applied)
        ApplyStyle();
}

void ButtonBoxQt::ApplyStyle()
{
    for (ButtonName& row : button_names_) {
        QPushButton* widget = pushButton(row.button);
        if (!widget)
            continue;
        if (!m_applied)
            row.unstyledSize = widget->size();

        if (const auto filed = m_sheets.find(row.button); filed != m_sheets.end()) {
            widget->setStyleSheet(
                addressedSheet(filed->second, widget->text(), sizeDeclarations(row.unstyledSize, orientation())));
        }
    }
}

bool ButtonBoxQt::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !m_applied) {
        ApplyStyle();
        m_applied = true;
    }
    return QDialogButtonBox::event(event);
}

} // namespace VUVUre
