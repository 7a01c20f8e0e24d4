#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include <vector>

namespace test {

/// Writes small PDFs without the host's engine. Places are in page space, where y grows upwards: a rectangle is
/// given by its lower left corner and its size.
/// \code
/// const QString path = PdfBuilder().page({"First line", "Вторая строка"}).rotate(90).page().picture({72, 72, 200,
/// 100})
///                          .write(scratchPath("two pages.pdf"));
/// \endcode
class PdfBuilder
{
public:
    /// Where page() sets its lines.
    static constexpr int kLeft = 72;
    static constexpr int kFirstBaseline = 720;
    static constexpr int kLineStep = 16;

    /// Starts a page, by default of letter size. The calls that follow add to it.
    PdfBuilder& page(const QStringList& lines = {}, QSizeF size = {612, 792});
    /// Adds pages whose first line is "Page N", counted from 1 in the document, followed by lines of filler.
    PdfBuilder& pages(int count, int fillerLines = 0);

    /// Any text can be extracted again, but not every script has glyphs to be drawn with.
    PdfBuilder& text(const QString& text, QPointF baseline, qreal fontSize = 12);
    /// Draws each of \p clusters as one glyph that stands for all its characters, as a font draws a ligature such as
    /// "ffi", or a word in a script that joins its letters.
    PdfBuilder& glyphs(const QStringList& clusters, QPointF baseline, qreal fontSize = 12);
    /// A round dot of the given diameter, drawn as the letter "o" of a font whose glyphs have no width, as a graph's
    /// vertices may be.
    PdfBuilder& dot(QPointF centre, qreal diameter = 4);
    /// Sets ASCII paragraphs as a typesetter sets justified columns: in Courier, words placed one by one with no blanks
    /// drawn, every line but a paragraph's last stretched to the column's width, so that gaps between words run wide.
    /// A paragraph's first line is indented; \p area is filled one column after the other, from its top.
    PdfBuilder& columns(const QStringList& paragraphs, int count, QRectF area, qreal fontSize = 10);
    /// Red, unless a picture is given.
    PdfBuilder& picture(QRectF area, const QImage& image = {});
    /// A path, filled with blue.
    PdfBuilder& rectangle(QRectF area);
    /// Raw operators. The font /F1 is Helvetica.
    PdfBuilder& contents(const QByteArray& operators);
    /// Raw operators, inside a form object.
    PdfBuilder& form(const QByteArray& operators);
    /// Puts all that the page draws so far inside a form object, which the page draws in its place.
    PdfBuilder& intoForm();
    /// Adds a form object of raw operators that nothing draws until drawObject() does, and answers its number. Without
    /// raw \p resources, such as "/Font <</F1 7 0 R>>", it takes those of whatever draws it.
    int formObject(const QByteArray& operators, const QByteArray& resources = {});
    /// Draws the form object \p number, named in the page's resources, moved to \p place.
    PdfBuilder& drawObject(int number, QPointF place);
    PdfBuilder& rotate(int degrees);
    /// Raw entries for the page's dictionary, such as "/CropBox [0 0 100 100]".
    PdfBuilder& pageEntries(const QByteArray& entries);

    PdfBuilder& catalogEntries(const QByteArray& entries);
    /// Adds an object of its own, such as an array that pages share, and answers the number by which entries refer to
    /// it ("N 0 R").
    int object(const QByteArray& object);
    /// An entry of the document's information, such as "Title".
    PdfBuilder& info(const QByteArray& key, const QString& value);
    PdfBuilder& attach(const QString& name, const QByteArray& bytes);
    /// \p denied holds flags of sdk::Permission. The owner's password is "owner".
    PdfBuilder& encrypt(const QString& userPassword, quint32 denied = 0);
    /// Fills the file up to exactly this size with bytes that do not repeat. Not together with encrypt().
    PdfBuilder& padTo(int fileSize);

    /// The file before any encryption.
    QByteArray bytes() const;
    /// Answers \p path. Throws std::runtime_error when the file cannot be written.
    QString write(const QString& path) const;

private:
    struct Page {
        QByteArray entries;
        QByteArray contents;
        QByteArray xObjects;
    };

    int add(const QByteArray& object);
    PdfBuilder& draw(const QByteArray& xObject, const QByteArray& matrix);
    PdfBuilder& drawForm(const QByteArray& operators, const QByteArray& xObjects);
    QByteArray encodeBeyondAscii(const QString& text);
    QByteArray encodeGlyphs(const QStringList& clusters);
    QByteArray unicodeFont();
    void finish();

    QByteArrayList m_objects{{}, {}, {}, {}}; ///< The first ones are filled in by finish().
    std::vector<Page> m_pages;
    QStringList m_glyphs; ///< What the glyphs of the Unicode font stand for; a glyph's code is its index plus one.
    QMap<QString, int> m_attachments;
    QByteArray m_catalogEntries;
    QByteArray m_info;
    QStringList m_encryption; ///< Arguments for qpdf.
    int m_fileSize = 0;
    bool m_usesCourier = false;
    bool m_usesDots = false;
};

} // namespace test
