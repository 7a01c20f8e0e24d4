#pragma once

/// \file
/// Lengths in picas and points, and their text: "1p6.5" is one pica and six and a half points.
/// The texts here always have a full stop as their decimal point.

#include <QString>
#include <QStringList>

#include <optional>

namespace VUVUre {

inline constexpr int kPointsPerPica = 12;
inline constexpr char kPicaSeparator = 'p';

/// A length. It may have 12 points or more, and it is negative when either member is.
struct PicaPoint {
    long long picas = 0;
    double points = 0;
};

double lengthInPoints(PicaPoint length);

/// Whole picas and less than 12 points, both with the sign of the length.
PicaPoint splitIntoPicas(double points);

/// The length rounded to `decimals` places of a point, with whole picas carried over: "1p6.50", "-0p3.00".
QString PrintPicaValue(PicaPoint length, int decimals);

/// The whole match, the picas, the whole points and their fraction: "1p6.5", "1", "6", ".5". Empty when the text is no
/// length. A text without a "p" counts picas, so "1.5" is "1p6".
QStringList GetPicaFromString(QString text);

/// The length that GetPicaFromString() finds.
std::optional<PicaPoint> parsePicas(const QString& text);

/// The packed number has the picas before its decimal point and the digits of the whole points after it.
/// It is no length: 1p6 is 1.6, and both 1p1 and 1p10 are 1.1.
double packPicas(PicaPoint length);
PicaPoint unpackPicas(double packed);

} // namespace VUVUre
