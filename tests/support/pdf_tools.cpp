/*
 * Hands each question to qpdf or pdftotext as a child process and parses what it prints. run()
 * keeps a tool's non-zero exit apart from a tool that cannot start: the first comes back in the
 * outcome, the second throws. Callers then decide what a failed exit means.
 */
#include "tests/support/pdf_tools.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <stdexcept>

namespace test {
namespace {

struct Outcome {
    bool succeeded;
    QByteArray output;
    QByteArray errors;
};

Outcome run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // No time limit; false here means that the program did not start.
    if (!process.waitForFinished(-1))
        throw std::runtime_error("Cannot run " + program.toStdString());
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

QString pdfProblems(const QString& path, const QString& password)
{
    const Outcome check = run("qpdf", {"--check", "--password=" + password, path});
    // The prefix keeps the result from being empty, even when qpdf fails without a word.
    return check.succeeded ? QString() : QString::fromUtf8("qpdf objects: " + check.errors + check.output);
}

QStringList pdfPageTexts(const QString& path, const QString& password)
{
    const Outcome text = run("pdftotext", {"-enc", "UTF-8", "-upw", password, path, "-"});
    QStringList pages = QString::fromUtf8(text.output).split('\f');
    // pdftotext ends every page with a form feed, so "A\fB\f" splits into "A", "B" and an empty
    // rest. No output leaves just that rest, hence an empty list.
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

QVector<QVector<PdfWord>> pdfPageWords(const QString& path)
{
    const Outcome text = run("pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"});
    QVector<QVector<PdfWord>> pages;
    QXmlStreamReader page(text.output);
    while (!page.atEnd()) {
        if (page.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (page.name() == QLatin1String("page")) {
            pages.append(QVector<PdfWord>());
        } else if (page.name() == QLatin1String("word") && !pages.isEmpty()) {
            // Taken before readElementText(), which moves the reader on to the word's end tag.
            const QXmlStreamAttributes at = page.attributes();
            const QPointF topLeft(at.value("xMin").toDouble(), at.value("yMin").toDouble());
            const QPointF bottomRight(at.value("xMax").toDouble(), at.value("yMax").toDouble());
            pages.last().append({page.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

QByteArray runQpdf(const QStringList& arguments)
{
    const Outcome outcome = run("qpdf", arguments);
    if (!outcome.succeeded)
        throw std::runtime_error("qpdf failed: " + outcome.errors.toStdString());
    return outcome.output;
}

} // namespace test
