/*
 * Builds PDF files by hand from numbered objects and a cross-reference table. The drawing methods
 * add operators to the latest page, so page() must come before them, and they note which optional
 * fonts are needed. Pictures and forms become objects at once, while pages, fonts and the catalog
 * are made by finish(), which bytes() runs on a copy of the builder. assemble() then joins the
 * objects and works out their offsets. write() saves the result and has qpdf encrypt it if
 * encrypt() was called.
 */
#include "tests/support/pdf_builder.h"

#include "sdk/entries/document.h"
#include "tests/support/pdf_tools.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

// Numbers of the objects that others refer to before their content is known. finish() fills them
// at index number - 1, so their four places in m_objects must exist by then.
enum FixedObject { Catalog = 1, PageTree, Fonts, Info };

// Ends in a space, so that an operator can follow directly: {12, 3.5} gives "12.00 3.50 ".
QByteArray numbers(std::initializer_list<qreal> values)
{
    QByteArray text;
    for (const qreal value : values)
        text += QByteArray::number(value, 'f', 2) + ' ';
    return text;
}

QByteArray reference(int object)
{
    return QByteArray::number(object) + " 0 R ";
}

// The fixed width is required for offsets in the cross-reference table. In stream lengths it also
// keeps the file's size from changing with the number of digits, which the padding in bytes()
// relies on.
QByteArray tenDigits(int value)
{
    return QByteArray::number(value).rightJustified(10, '0');
}

QByteArray stream(const QByteArray& entries, const QByteArray& data)
{
    return "<<" + entries + "/Length " + tenDigits(data.size()) + ">>\nstream\n" + data + "\nendstream";
}

QByteArray hexCode(int code)
{
    return QByteArray::number(code, 16).rightJustified(4, '0');
}

// Goes by UTF-16 units, so a character beyond the basic plane gives its two surrogates, eight
// digits in all, as a ToUnicode map expects.
QByteArray utf16Hex(const QString& text)
{
    QByteArray hex;
    for (const QChar unit : text)
        hex += hexCode(unit.unicode());
    return hex;
}

// The leading FEFF marks a PDF text string as big-endian UTF-16: "A" becomes <FEFF0041>.
QByteArray textString(const QString& text)
{
    return "<FEFF" + utf16Hex(text) + '>';
}

QByteArray noise(int size)
{
    // One word more than the whole words in size, to cover a remainder: 5 bytes take 2 words, of
    // which the first 5 bytes are used.
    std::vector<quint32> words(static_cast<std::size_t>(size) / sizeof(quint32) + 1);
    // The fixed seed gives the same bytes on each run, and random data hardly shrinks when
    // compressed.
    QRandomGenerator(1).generate(words.begin(), words.end());
    return {reinterpret_cast<const char*>(words.data()), size};
}

QByteArray assemble(const QByteArrayList& objects)
{
    // One more than the objects, since entry 0 of the table is the head of the free list.
    const QByteArray size = QByteArray::number(objects.size() + 1);
    QByteArray file = "%PDF-1.7\n";
    QByteArray table = "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (int i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended, so it points at the object's number.
        // An entry must be exactly 20 bytes long, including the space before the line end.
        table += tenDigits(file.size()) + " 00000 n \n";
        file.append(QByteArray::number(i + 1)).append(" 0 obj\n").append(objects[i]).append("\nendobj\n");
    }
    // The table is not yet part of the file, so the file's present size is the offset at which
    // "xref" will stand.
    table += "trailer\n<</Size " + size + "/Root " + reference(Catalog) + "/Info " + reference(Info) + ">>\nstartxref\n"
             + tenDigits(file.size()) + "\n%%EOF\n";
    return file.append(table);
}

} // namespace

PdfBuilder& PdfBuilder::page(const QStringList& lines, QSizeF size)
{
    // From here on this is the page that the drawing methods add to.
    m_pages.push_back({"/MediaBox [" + numbers({0, 0, size.width(), size.height()}) + ']', {}, {}});
    for (int i = 0; i < lines.size(); ++i)
        text(lines[i], QPointF(kLeft, kFirstBaseline - i * kLineStep));
    return *this;
}

PdfBuilder& PdfBuilder::pages(int count, int fillerLines)
{
    for (int i = 0; i < count; ++i) {
        // The number counts pages made earlier too: after two pages, the first one made here says
        // "Page 3".
        QStringList lines{QStringLiteral("Page %1").arg(m_pages.size() + 1)};
        for (int line = 1; line <= fillerLines; ++line)
            lines << QStringLiteral("Line %1 tells of the river, the mill and the long road that leads to town.")
                         .arg(line);
        page(lines);
    }
    return *this;
}

PdfBuilder& PdfBuilder::text(const QString& text, QPointF baseline, qreal fontSize)
{
    // A single character beyond ASCII sends the whole text to F2, whose codes are handed out by
    // encodeGlyphs(). ASCII goes to Helvetica by its own codes. Both are shown as hex strings, so
    // parentheses and backslashes need no escaping.
    const bool isAscii = std::all_of(text.begin(), text.end(), [](QChar unit) { return unit.unicode() < 0x80; });
    return contents((isAscii ? "BT /F1 " : "BT /F2 ") + numbers({fontSize}) + "Tf "
                    + numbers({baseline.x(), baseline.y()}) + "Td <"
                    + (isAscii ? text.toLatin1().toHex() : encodeBeyondAscii(text)) + "> Tj ET");
}

// Each cluster is shown as one glyph, even if it stands for several characters, so "fi" given as
// one cluster is a single code that maps back to two letters.
PdfBuilder& PdfBuilder::glyphs(const QStringList& clusters, QPointF baseline, qreal fontSize)
{
    return contents("BT /F2 " + numbers({fontSize}) + "Tf " + numbers({baseline.x(), baseline.y()}) + "Td <"
                    + encodeGlyphs(clusters) + "> Tj ET");
}

PdfBuilder& PdfBuilder::dot(QPointF centre, qreal diameter)
{
    // The font's letter "o" is a circle of unit diameter centred on the origin, so the font size
    // is the diameter and the text position is the centre. The flag makes finish() add that font.
    m_usesDots = true;
    return contents("BT /F4 " + numbers({diameter}) + "Tf " + numbers({centre.x(), centre.y()}) + "Td (o) Tj ET");
}

PdfBuilder& PdfBuilder::columns(const QStringList& paragraphs, int count, QRectF area, qreal fontSize)
{
    // Courier is the one standard font whose widths every reader agrees on without being told.
    constexpr qreal kCourierWidth = 0.6;
    constexpr qreal kLineStep = 1.2;
    constexpr qreal kIndent = 2;
    const qreal gutter = fontSize;
    // An area 410 wide with 2 columns at size 10 has a gutter of 10 and columns of 200. A letter
    // is 6 wide, so a full line holds 33 characters.
    const qreal width = (area.width() - gutter * (count - 1)) / count;
    const auto widthOf = [&](const QString& word) { return kCourierWidth * fontSize * word.size(); };
    m_usesCourier = true;

    // Page space runs upwards, so the area's top is its greatest y.
    const qreal firstBaseline = area.y() + area.height() - fontSize;
    int column = 0;
    qreal baseline = firstBaseline;
    const auto setLine = [&](const QStringList& words, qreal indent, bool stretched) {
        // With the area's bottom at 100, a height of 50 and size 10, baselines fall at 140, 128,
        // 116 and 104; the next, 92, is below the area and moves to a new column. The column is
        // not checked against count, so the text has to fit.
        if (baseline < area.y()) {
            ++column;
            baseline = firstBaseline;
        }
        qreal inked = 0;
        for (const QString& word : words)
            inked += widthOf(word);
        // Shares the spare width among the gaps. In a column of 200 with an indent of 20, three
        // words of five letters at size 10 take 90 and leave two gaps of 45. A single word has no
        // gap to stretch, and the test on the size avoids dividing by zero.
        const qreal gap = stretched && words.size() > 1 ? (width - indent - inked) / (words.size() - 1)
                                                        : widthOf(QStringLiteral(" "));
        QByteArray shown;
        // TJ subtracts its numbers, in thousandths of the font size, from the position, so a gap
        // of 45 at size 10 is written as -4500. The gap is only a shift, with no space character
        // in the text. Words go in unescaped, so they must not hold backslashes or unbalanced
        // parentheses.
        for (const QString& word : words)
            shown += (shown.isEmpty() ? "(" : numbers({-gap / fontSize * 1000}) + '(') + word.toLatin1() + ") ";
        contents("BT /F3 " + numbers({fontSize}) + "Tf "
                 + numbers({area.left() + column * (width + gutter) + indent, baseline}) + "Td [" + shown + "] TJ ET");
        baseline -= kLineStep * fontSize;
    };

    for (const QString& paragraph : paragraphs) {
        QStringList line;
        qreal indent = kIndent * fontSize;
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            // Measured with ordinary spaces; setLine() stretches them afterwards. A word wider
            // than the column still gets a line of its own, because an empty line is never broken.
            if (!line.isEmpty() && indent + widthOf(line.join(' ') + ' ' + word) > width) {
                setLine(line, indent, true);
                line.clear();
                // Only a paragraph's first line is indented.
                indent = 0;
            }
            line << word;
        }
        // The last line keeps its ordinary spaces. An empty paragraph comes here with no words and
        // still moves the baseline down by one line.
        setLine(line, indent, false);
    }
    return *this;
}

PdfBuilder& PdfBuilder::picture(QRectF area, const QImage& image)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // A null image is replaced by a small red square.
    if (rgb.isNull()) {
        rgb = QImage(8, 8, QImage::Format_RGB888);
        rgb.fill(Qt::red);
    }
    QByteArray samples;
    // Copies row by row, because QImage pads its rows to a multiple of four bytes and PDF samples
    // have no such padding: a row 5 pixels wide has 15 bytes of samples in 16.
    for (int y = 0; y < rgb.height(); ++y)
        samples.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    // PDF draws an image into the unit square, so the matrix scales that to the area's size and
    // moves it to the area's corner.
    return draw(stream("/Subtype/Image/ColorSpace/DeviceRGB/BitsPerComponent 8/Width " + QByteArray::number(rgb.width())
                           + "/Height " + QByteArray::number(rgb.height()),
                       samples),
                numbers({area.width(), 0, 0, area.height(), area.x(), area.y()}));
}

PdfBuilder& PdfBuilder::rectangle(QRectF area)
{
    // q and Q keep the blue fill from colouring what is drawn later.
    return contents("q 0 0 1 rg " + numbers({area.x(), area.y(), area.width(), area.height()}) + "re f Q");
}

PdfBuilder& PdfBuilder::contents(const QByteArray& operators)
{
    // The line break keeps these operators apart from the next ones.
    m_pages.back().contents += operators + '\n';
    return *this;
}

PdfBuilder& PdfBuilder::form(const QByteArray& operators)
{
    return drawForm(operators, {});
}

PdfBuilder& PdfBuilder::intoForm()
{
    Page& page = m_pages.back();
    // The names used in the contents have to be resolved in the form's own resources, so they move
    // along with the contents. The page is left with nothing but the new form, and a further call
    // nests that in another.
    const QByteArray xObjects = std::exchange(page.xObjects, {});
    return drawForm(std::exchange(page.contents, {}), xObjects);
}

int PdfBuilder::formObject(const QByteArray& operators, const QByteArray& resources)
{
    // Only makes the object and returns its number; drawObject() puts it on a page. Unlike
    // drawForm(), it adds no fonts of its own, so the operators can use just what the given
    // resources name.
    const QByteArray entries = resources.isEmpty() ? QByteArray() : "/Resources <<" + resources + ">>";
    return add(stream("/Subtype/Form/BBox [0 0 2000 2000]" + entries, operators));
}

PdfBuilder& PdfBuilder::drawObject(int number, QPointF place)
{
    // Named after the object's number, so different objects on a page cannot share a name.
    const QByteArray name = "/X" + QByteArray::number(number) + ' ';
    m_pages.back().xObjects += name + reference(number);
    return contents("q 1 0 0 1 " + numbers({place.x(), place.y()}) + "cm " + name + "Do Q");
}

PdfBuilder& PdfBuilder::rotate(int degrees)
{
    // PDF requires a multiple of 90.
    return pageEntries("/Rotate " + QByteArray::number(degrees));
}

PdfBuilder& PdfBuilder::pageEntries(const QByteArray& entries)
{
    m_pages.back().entries += entries;
    return *this;
}

int PdfBuilder::object(const QByteArray& object)
{
    return add(object);
}

PdfBuilder& PdfBuilder::catalogEntries(const QByteArray& entries)
{
    m_catalogEntries += entries;
    return *this;
}

PdfBuilder& PdfBuilder::info(const QByteArray& key, const QString& value)
{
    // The key is given without its slash.
    m_info += '/' + key + textString(value);
    return *this;
}

PdfBuilder& PdfBuilder::attach(const QString& name, const QByteArray& bytes)
{
    const int file = add(stream("/Type/EmbeddedFile", bytes));
    // Attaching the same name again replaces its entry in the list, though the earlier objects
    // stay in the file.
    m_attachments[name] = add("<</Type/Filespec/F" + textString(name) + "/UF" + textString(name) + "/EF <</F "
                              + reference(file) + ">>>>");
    return *this;
}

PdfBuilder& PdfBuilder::encrypt(const QString& userPassword, quint32 denied)
{
    static constexpr std::pair<sdk::Permission, const char*> kDenials[] = {
        {sdk::kPermissionPrint, "--print=none"}, {sdk::kPermissionModify, "--modify-other=n"},
        {sdk::kPermissionCopy, "--extract=n"},   {sdk::kPermissionAnnotate, "--annotate=n"},
        {sdk::kPermissionFillForms, "--form=n"}, {sdk::kPermissionAssemble, "--assemble=n"},
    };
    // Only stores the arguments for qpdf, which write() runs, so bytes() stays unencrypted. A
    // second call replaces the first.
    m_encryption = QStringList{"--encrypt", userPassword, "owner", "128", "--use-aes=y"};
    for (const auto& [permission, argument] : kDenials) {
        if (denied & permission)
            m_encryption << argument;
    }
    // Ends qpdf's encryption options, so that write() can add its own arguments after them.
    m_encryption << "--";
    return *this;
}

PdfBuilder& PdfBuilder::padTo(int fileSize)
{
    m_fileSize = fileSize;
    return *this;
}

QByteArray PdfBuilder::bytes() const
{
    // finish() adds objects and entries, so it works on a copy. That lets the builder be written
    // several times and extended in between.
    PdfBuilder finished = *this;
    finished.finish();
    QByteArrayList& objects = finished.m_objects;
    if (m_fileSize > 0) {
        // An empty stream is added first, so that its own overhead is counted. If the file then
        // has 9400 bytes and 10000 are wanted, 600 bytes of noise bring it to exactly that. A file
        // that is already larger stays as it is.
        objects << stream({}, {});
        const int missing = m_fileSize - assemble(objects).size();
        objects.last() = stream({}, noise(std::max(missing, 0)));
    }
    return assemble(objects);
}

QString PdfBuilder::write(const QString& path) const
{
    QFile file(path);
    // The flush brings out write errors that buffering would otherwise hide until the file is
    // closed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes()) < 0 || !file.flush())
        throw std::runtime_error("Cannot write " + path.toStdString());
    // Closed before qpdf replaces the file at this path. Padding was measured before that, so it
    // does not fix the size of an encrypted file.
    file.close();
    if (!m_encryption.isEmpty())
        runQpdf(m_encryption + QStringList{"--replace-input", path});
    return path;
}

int PdfBuilder::add(const QByteArray& object)
{
    m_objects << object;
    // The size after appending is the object's number, because assemble() numbers from 1.
    return m_objects.size();
}

PdfBuilder& PdfBuilder::drawForm(const QByteArray& operators, const QByteArray& xObjects)
{
    // A form looks names up in its own resources, so it gets the shared fonts and the objects that
    // its operators draw. The fonts can be referred to here although finish() has yet to write
    // them.
    return draw(stream("/Subtype/Form/BBox [0 0 2000 2000]/Resources <</Font " + reference(Fonts) + "/XObject <<"
                           + xObjects + ">>>>",
                       operators),
                "1 0 0 1 0 0 ");
}

PdfBuilder& PdfBuilder::draw(const QByteArray& xObject, const QByteArray& matrix)
{
    const int number = add(xObject);
    const QByteArray name = "/X" + QByteArray::number(number) + ' ';
    m_pages.back().xObjects += name + reference(number);
    return contents("q " + matrix + "cm " + name + "Do Q");
}

QByteArray PdfBuilder::encodeBeyondAscii(const QString& text)
{
    QStringList clusters;
    // Goes by code points, so a surrogate pair becomes one glyph instead of two.
    for (const uint character : text.toUcs4())
        clusters << QString::fromUcs4(&character, 1);
    return encodeGlyphs(clusters);
}

QByteArray PdfBuilder::encodeGlyphs(const QStringList& clusters)
{
    QByteArray hex;
    for (const QString& cluster : clusters) {
        // Codes are handed out in order of first use and shared by all pages, so the clusters a,
        // b, a give 0001 0002 0001. They start at 1 because glyph 0 stands for a missing
        // character. Contents already written hold these codes, so m_glyphs must not be reordered.
        if (!m_glyphs.contains(cluster))
            m_glyphs << cluster;
        hex += hexCode(m_glyphs.indexOf(cluster) + 1);
    }
    return hex;
}

// Builds a font with no embedded font program. Identity-H reads each two-byte code as the glyph's
// number, and the ToUnicode map gives the text behind it.
QByteArray PdfBuilder::unicodeFont()
{
    QByteArray map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /Test def\n"
                     "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
    for (int i = 0; i < m_glyphs.size(); ++i) {
        // One block for each glyph keeps clear of the limit of 100 entries in a block.
        map += "1 beginbfchar <" + hexCode(i + 1) + "> <" + utf16Hex(m_glyphs.at(i)) + "> endbfchar\n";
    }
    map += "endcmap CMapName currentdict /CMap defineresource pop end end";

    const int descriptor = add("<</Type/FontDescriptor/FontName/Sans/Flags 32/FontBBox [0 -200 1000 900]/ItalicAngle 0"
                               "/Ascent 900/Descent -200/CapHeight 700/StemV 80>>");
    const int glyphs = add("<</Type/Font/Subtype/CIDFontType2/BaseFont/Sans/DW 600/CIDSystemInfo <</Registry (Adobe)"
                           "/Ordering (Identity)/Supplement 0>>/FontDescriptor "
                           + reference(descriptor) + ">>");
    return "<</Type/Font/Subtype/Type0/BaseFont/Sans/Encoding/Identity-H/DescendantFonts [" + reference(glyphs)
           + "]/ToUnicode " + reference(add(stream({}, map))) + ">>";
}

void PdfBuilder::finish()
{
    // Optional fonts are added only if used. This must follow all drawing, since the map of F2
    // needs the complete list of glyphs.
    QByteArray fonts =
        "/F1 " + reference(add("<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>"));
    if (!m_glyphs.isEmpty())
        fonts += "/F2 " + reference(add(unicodeFont()));
    if (m_usesCourier)
        fonts += "/F3 " + reference(add("<</Type/Font/Subtype/Type1/BaseFont/Courier/Encoding/WinAnsiEncoding>>"));
    if (m_usesDots) {
        // A circle of unit diameter around the origin, of four curves, which the font's matrix scales to the size.
        const int dot =
            add(stream({}, "0 0 -500 -500 500 500 d1 500 0 m 500 276 276 500 0 500 c -276 500 -500 276 -500 "
                           "0 c -500 -276 -276 -500 0 -500 c 276 -500 500 -276 500 0 c f"));
        // 111 is the code of "o", the letter that dot() shows. The matrix turns the radius of 500
        // into 0.5.
        fonts += "/F4 "
                 + reference(add("<</Type/Font/Subtype/Type3/FontBBox [-500 -500 500 500]"
                                 "/FontMatrix [0.001 0 0 0.001 0 0]/FirstChar 111/LastChar 111/Widths [0]"
                                 "/Encoding <</Differences [111 /o]>>/CharProcs <</o "
                                 + reference(dot) + ">>/Resources <<>>>>"));
    }

    QByteArray kids;
    for (const Page& page : m_pages) {
        const int contents = add(stream({}, page.contents));
        kids += reference(add("<</Type/Page/Parent " + reference(PageTree) + page.entries + "/Contents "
                              + reference(contents) + "/Resources <</Font " + reference(Fonts) + "/XObject <<"
                              + page.xObjects + ">>>>>>"));
    }

    QByteArray names;
    // A name tree's keys have to be sorted, so the order in which m_attachments is walked matters.
    for (auto file = m_attachments.cbegin(); file != m_attachments.cend(); ++file)
        names += textString(file.key()) + reference(file.value());
    if (!names.isEmpty())
        m_catalogEntries += "/Names <</EmbeddedFiles <</Names [" + names + "]>>>>";

    // Filled in last, when the numbers of the fonts and pages are known; the references made to
    // these four earlier now lead somewhere.
    m_objects[Catalog - 1] = "<</Type/Catalog/Pages " + reference(PageTree) + m_catalogEntries + ">>";
    m_objects[PageTree - 1] =
        "<</Type/Pages/Kids [" + kids + "]/Count " + QByteArray::number(static_cast<int>(m_pages.size())) + ">>";
    m_objects[Fonts - 1] = "<<" + fonts + ">>";
    m_objects[Info - 1] = "<<" + m_info + ">>";
}

} // namespace test
