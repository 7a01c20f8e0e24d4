#include "toolkit/controls/edits/only_num_checker.h"

#include "toolkit/controls/popups/prompts_popup.h"
#include "toolkit/core/strings.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

namespace VUVUre {
namespace {

constexpr double kUnboundedMax = std::numeric_limits<int>::max();
constexpr double kUnboundedTolerance = 0.01;
constexpr int kBoundDecimals = 6;

unsigned char eightBitsOr(QChar sign, char fallback)
{
    return static_cast<unsigned char>(sign.toLatin1() ? sign.toLatin1() : fallback);
}

bool isDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

void showHint(const std::shared_ptr<PromptsPopup>& hint, bool show)
{
    if (hint)
        hint->Show(show);
}

} // namespace

OnlyNumChecker::LocaleInfo::LocaleInfo()
    : decimalPoint(eightBitsOr(QLocale().decimalPoint(), '.'))
    , minusSign(eightBitsOr(QLocale().negativeSign(), '-'))
    , plusSign(eightBitsOr(QLocale().positiveSign(), '+'))
{}

void OnlyNumChecker::setIntegerMode(bool on, int min, int max, Hints hints)
{
    setDecimalMode(on, min, max, m_precision, std::move(hints));
    m_integerMode = true;
}

void OnlyNumChecker::setDecimalMode(bool on, double min, double max, int precision, Hints hints)
{
    m_enabled = on;
    m_integerMode = false;
    m_min = min;
    m_max = max;
    m_precision = std::max(precision, 0);
    m_hints = std::move(hints);
}

OnlyNumChecker::Mode OnlyNumChecker::mode() const
{
    if (!m_enabled)
        return Mode::Off;
    return m_integerMode ? Mode::Integer : Mode::Decimal;
}

bool OnlyNumChecker::IsNumber(const std::wstring& text) const
{
    return !text.empty() && numberLength(text) == text.size();
}

void OnlyNumChecker::ModifyString(std::wstring& text, bool final) const
{
    if (!m_enabled || text.empty())
        return;

    const bool hadInvalidCharacters = !IsNumber(text);
    text.resize(numberLength(text));
    if (const std::size_t point = text.find(m_locale.decimalPoint); point != std::wstring::npos)
        text = text.substr(0, point + 1 + static_cast<std::size_t>(m_precision));
    showHint(m_hints.invalidCharacter, hadInvalidCharacters);
    if (text.empty())
        return;

    const std::optional<double> value = valueOf(text);
    const std::optional<double> bound = value ? exceededBound(*value, final) : std::nullopt;
    if (bound)
        text = boundText(*bound);
    showHint(m_hints.outOfRange, bound.has_value());
}

/// How many characters at the start of the text make a number.
std::size_t OnlyNumChecker::numberLength(const std::wstring& text) const
{
    const wchar_t minusSign = m_locale.minusSign;
    const wchar_t decimalPoint = m_locale.decimalPoint;
    std::size_t length = m_min < 0 && !text.empty() && text.front() == minusSign ? 1 : 0;
    for (bool allowsPoint = !m_integerMode; length < text.size(); ++length) {
        if (allowsPoint && text[length] == decimalPoint)
            allowsPoint = false;
        else if (!isDigit(text[length]))
            break;
    }
    return length;
}

/// Nothing until the first digit has been typed. Too many digits read as infinity, and so are clamped.
std::optional<double> OnlyNumChecker::valueOf(const std::wstring& number) const
{
    if (std::none_of(number.begin(), number.end(), isDigit))
        return std::nullopt;
    return toQString(number)
        .replace(QChar(m_locale.decimalPoint), '.')
        .replace(QChar(m_locale.minusSign), '-')
        .toDouble();
}

std::optional<double> OnlyNumChecker::exceededBound(double value, bool final) const
{
    if (!m_integerMode && std::abs(m_max - kUnboundedMax) < kUnboundedTolerance)
        return std::nullopt;
    if (value > m_max)
        return m_max;
    if (value < m_min && (m_min < 0 || final))
        return m_min;
    return std::nullopt;
}

std::wstring OnlyNumChecker::boundText(double bound) const
{
    // A decimal bound shows one digit fewer than the precision allows: 100 is "100.0" with a precision of two.
    QString text = QString::number(bound, 'f', kBoundDecimals);
    text.truncate(text.indexOf('.') + (m_integerMode ? 0 : std::min(m_precision, 1 + kBoundDecimals)));
    return toWString(text.replace('.', QChar(m_locale.decimalPoint)).replace('-', QChar(m_locale.minusSign)));
}

} // namespace VUVUre
