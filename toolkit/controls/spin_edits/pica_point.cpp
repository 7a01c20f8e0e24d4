#include "toolkit/controls/spin_edits/pica_point.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace VUVUre {
namespace {

/// The places of a point that a length given in picas is read to.
constexpr int kFinestDecimals = 6;

enum Field { Match, Picas, WholePoints, Fraction };

/// Beyond this a double no longer holds whole points, and soon the picas no longer fit their integer.
long long wholePicas(double picas)
{
    constexpr double kLimit = 1e14;
    return std::isnan(picas) ? 0 : static_cast<long long>(std::clamp(picas, -kLimit, kLimit));
}

double magnitudeInPoints(PicaPoint length)
{
    return std::abs(static_cast<double>(length.picas)) * kPointsPerPica + std::abs(length.points);
}

} // namespace

double lengthInPoints(PicaPoint length)
{
    return length.picas < 0 || length.points < 0 ? -magnitudeInPoints(length) : magnitudeInPoints(length);
}

PicaPoint splitIntoPicas(double points)
{
    return {wholePicas(points / kPointsPerPica), std::isfinite(points) ? std::fmod(points, kPointsPerPica) : 0};
}

QString PrintPicaValue(PicaPoint length, int decimals)
{
    // Rounding comes first, or 1p11.999 would print as "1p12.00".
    const double magnitude = QString::number(magnitudeInPoints(length), 'f', decimals).toDouble();
    const bool isNegative = magnitude > 0 && (length.picas < 0 || (length.picas == 0 && length.points < 0));
    const PicaPoint shown = splitIntoPicas(magnitude);
    return (isNegative ? "-" : "") + QString::number(shown.picas) + kPicaSeparator
           + QString::number(shown.points, 'f', decimals);
}

QStringList GetPicaFromString(QString text)
{
    if (!text.contains(kPicaSeparator))
        text = PrintPicaValue(splitIntoPicas(text.toDouble() * kPointsPerPica), kFinestDecimals);
    else if (text.startsWith(kPicaSeparator) || text.startsWith("-p"))
        text.insert(text.indexOf(kPicaSeparator), '0');

    static const QRegularExpression kPattern(R"((-?\d+)p(\d*)(\.\d*|))");
    return kPattern.match(text).capturedTexts();
}

std::optional<PicaPoint> parsePicas(const QString& text)
{
    const QStringList fields = GetPicaFromString(text);
    if (fields.isEmpty())
        return std::nullopt;

    const double points = (fields[WholePoints] + fields[Fraction]).toDouble();
    return PicaPoint{wholePicas(fields[Picas].toDouble()), fields[Picas].startsWith('-') ? -points : points};
}

double packPicas(PicaPoint length)
{
    const PicaPoint whole = splitIntoPicas(std::trunc(lengthInPoints(length)));
    return PrintPicaValue(whole, 0).replace(kPicaSeparator, '.').toDouble();
}

PicaPoint unpackPicas(double packed)
{
    double picas = 0;
    const double hundredths = std::round(std::modf(packed, &picas) * 100);
    // Of the two-digit counts only 11 can be told from a one-digit count.
    return {wholePicas(picas), std::abs(hundredths) == 11 ? hundredths : std::round(hundredths / 10)};
}

} // namespace VUVUre
