#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace VUVUre {

class PromptsPopup;

/// The number filter of an edit or a combo box: it cuts a text back to a number that the user may still be typing.
class OnlyNumChecker
{
public:
    /// The signs of the default locale. Where one of them does not fit into eight bits, ASCII's stands in.
    struct LocaleInfo {
        LocaleInfo();

        unsigned char decimalPoint;
        unsigned char minusSign;
        unsigned char plusSign; ///< Never accepted in a number.
    };

    /// The balloons that explain a correction. Either may be missing.
    struct Hints {
        std::shared_ptr<PromptsPopup> invalidCharacter;
        std::shared_ptr<PromptsPopup> outOfRange;
    };

    enum class Mode : int { Off = 0, Integer = 1, Decimal = 2 };

    /// Negative numbers are allowed when `min` is negative.
    void setIntegerMode(bool on, int min, int max, Hints hints);
    /// A `max` of 2147483647 means that neither bound applies. `precision` counts the digits after the point.
    void setDecimalMode(bool on, double min, double max, int precision, Hints hints);
    Mode mode() const;

    /// Whether the text has only the characters of a number, each in its place. A lone minus sign passes.
    bool IsNumber(const std::wstring& text) const;

    /// Corrects the text, and shows or hides the hints. Unless the text is `final` it may stay below a minimum that is
    /// not negative: 1 is on the way to 15.
    void ModifyString(std::wstring& text, bool final) const;

private:
    std::size_t numberLength(const std::wstring& text) const;
    std::optional<double> valueOf(const std::wstring& number) const;
    std::optional<double> exceededBound(double value, bool final) const;
    std::wstring boundText(double bound) const;

    bool m_enabled = false;
    bool m_integerMode = true;
    double m_min = std::numeric_limits<int>::min();
    double m_max = std::numeric_limits<int>::max();
    int m_precision = 2;
    LocaleInfo m_locale;
    Hints m_hints;
};

} // namespace VUVUre
