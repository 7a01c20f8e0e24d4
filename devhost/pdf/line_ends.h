#pragma once

#include <QString>

/// \file
/// What the end of a line does to the words on either side of it, and the characters that meet there. Translation and
/// the selected text follow the same rule, so that a word reads the same in both.

namespace devhost::pdf {

/// The character that starts \p text, whole even where it takes two code units; 0 for an empty text.
char32_t firstCharacterOf(QStringView text);
/// The character that ends \p text, likewise.
char32_t lastCharacterOf(QStringView text);

/// Appends \p next, the following line, to \p text when a hyphen that is no word of its own ends \p text. A soft
/// hyphen, or a hyphen between a letter and a small letter of any script, broke a word, and goes; any other joins two
/// words, as in "10-12", "North-East" or a script without small letters, and stays, with no blank after it. Answers
/// false, and leaves \p text alone, for any other line end.
bool joinHyphenated(QString& text, const QString& next);

} // namespace devhost::pdf
