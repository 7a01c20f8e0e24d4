#include "toolkit/controls/spin_edits/custom_line_edit.h"

#include "toolkit/config/config.h"
#include "toolkit/controls/spin_edits/spin_box_parts.h"

#include <QDoubleSpinBox>
#include <QRegExpValidator>

namespace VUVUre {
namespace {

/// Checks the plain text. QLineEdit lets any edit through while its text is invalid, so all that the spin box itself
/// shows has to pass.
class PicaValidator : public QRegExpValidator
{
public:
    PicaValidator(const QDoubleSpinBox& box, QObject* parent)
        : QRegExpValidator(QRegExp(R"((\d+)?p?(\d+)?(\.?\d+)?)"), parent)
        , m_box(box)
    {}

    State validate(QString& input, int& /*position*/) const override
    {
        QString plain = plainPicaText(m_box, input);
        if (m_box.minimum() < 0 && plain.startsWith('-'))
            plain.remove(0, 1);
        int position = 0;
        return QRegExpValidator::validate(plain, position);
    }

private:
    const QDoubleSpinBox& m_box;
};

} // namespace

CustomLineEdit::CustomLineEdit(QDoubleSpinBox* parent)
    : QLineEdit(parent)
{
    setValidator(new PicaValidator(*parent, this));
}

QString plainPicaText(const QDoubleSpinBox& box, const QString& text)
{
    return withoutAffixes(text, box.prefix(), box.suffix()).replace(GetDecimalChar(), '.');
}

} // namespace VUVUre
