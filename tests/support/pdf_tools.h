#pragma once

/// \file
/// Independent judges of the PDFs that we write. These throw std::runtime_error when the tool cannot be run.

#include <QByteArray>
#include <QRectF>
#include <QStringList>
#include <QVector>

namespace test {

/// What `qpdf --check` objects to; empty for a sound file.
QString pdfProblems(const QString& path, const QString& password = {});

/// The text of each page as `pdftotext` finds it, with runs of white space made one blank. Empty for a file that it
/// cannot open.
QStringList pdfPageTexts(const QString& path, const QString& password = {});

/// A word as `pdftotext -bbox` finds it, with its box in points from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

/// The words of each page, as `pdftotext -bbox` finds them.
QVector<QVector<PdfWord>> pdfPageWords(const QString& path);

/// The standard output of `qpdf`, which must succeed.
QByteArray runQpdf(const QStringList& arguments);

} // namespace test
