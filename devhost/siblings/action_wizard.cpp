#include "devhost/siblings/action_wizard.h"

#include "devhost/core/entry_table.h"
#include "devhost/core/xml.h"
#include "devhost/editor/editor.h"
#include "devhost/pdf/page_edits.h"
#include "devhost/siblings/page_ranges.h"
#include "sdk/entries/siblings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <optional>

namespace devhost {
namespace {

/// A command, and the document that it is meant for. Its page numbers count from 1.
struct Request {
    Editor& editor;
    Document& document;
    QMap<QString, QString> items;

    /// The pages of the document that the command names.
    PageRanges ranges() const { return parsePageRanges(items["PageArray"], document.pageCount()); }

    /// The index of the page whose number an item holds.
    std::optional<int> pageIndex(const char* item) const
    {
        const int number = items[item].toInt();
        return number >= 1 && number <= document.pageCount() ? std::optional(number - 1) : std::nullopt;
    }

    /// The index that the first new page gets when it is put beside another.
    int indexBeside(int neighbour) const { return items["InsertBefore"] == "true" ? neighbour : neighbour + 1; }
};

/// Carries out a command that was found sound, and tells whether that worked. Empty for a command that is refused.
using Plan = std::function<bool()>;

bool showChange(Document& document, bool changed)
{
    if (changed) {
        document.reloadPages();
        document.setModified();
    }
    return changed;
}

/// Copies in the named pages of the file "DIText", or all of them.
Plan planImport(const Request& request, int index)
{
    const std::shared_ptr<pdf::Document> source = pdf::Document::open(request.items["DIText"]);
    if (!source || !(source->permissions() & sdk::kPermissionCopy))
        return {};
    const auto pages = indexesOf(parsePageRanges(request.items.value("PageArray", "all"), source->pageCount()));
    if (pages.empty())
        return {};
    return [=] { return showChange(request.document, request.document.pdf()->importPages(index, *source, pages)); };
}

Plan planInsertion(const Request& request)
{
    const std::optional<int> neighbour = request.pageIndex("PageString");
    return neighbour ? planImport(request, request.indexBeside(*neighbour)) : Plan();
}

/// The new page has the size of its neighbour.
Plan planBlankPage(const Request& request)
{
    const std::optional<int> neighbour = request.pageIndex("PageString");
    if (!neighbour)
        return {};
    return [=] {
        Document& document = request.document;
        const QSizeF size = document.page(*neighbour)->size();
        return showChange(document, pdf::insertBlankPage(*document.pdf(), request.indexBeside(*neighbour), size));
    };
}

/// The new pages go in before the old ones go, so the old ones have to be free to go before anything changes.
Plan planReplacement(const Request& request)
{
    const std::optional<int> first = request.pageIndex("FromPageSrc");
    const std::optional<int> last = request.pageIndex("FromPageDst");
    if (!first || !last || *first > *last)
        return {};
    const std::vector<int> oldPages = indexesOf({PageRange{*first, *last}});
    const Plan import = planImport(request, *last + 1);
    if (!import || !Editor::mayDeletePages(request.document, oldPages, /*pagesToCome=*/1))
        return {};
    return [=] { return import() && request.editor.deletePages(request.document, oldPages); };
}

Plan planDeletion(const Request& request)
{
    const std::vector<int> pages = indexesOf(request.ranges());
    if (!Editor::mayDeletePages(request.document, pages))
        return {};
    return [=] { return request.editor.deletePages(request.document, pages); };
}

/// A quarter turn: 1 clockwise, -1 counterclockwise. Nothing for a word that names neither; none at all is clockwise.
std::optional<int> senseOf(const QString& direction)
{
    const QString word = direction.trimmed();
    const bool isAscii = std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (word.isEmpty() || (isAscii && word.compare(QLatin1String("clockwise"), Qt::CaseInsensitive) == 0))
        return 1;
    if (isAscii && word.compare(QLatin1String("counterclockwise"), Qt::CaseInsensitive) == 0)
        return -1;
    return std::nullopt;
}

Plan planRotation(const Request& request)
{
    constexpr int kQuarterTurn = 90;
    const std::vector<int> pages = indexesOf(request.ranges());
    const std::optional<int> sense = senseOf(request.items["Direction"]);
    const int degrees = request.items["Degrees"].toInt() % (4 * kQuarterTurn);
    if (pages.empty() || !sense || degrees % kQuarterTurn != 0)
        return {};
    return [=] {
        Document& document = request.document;
        return showChange(document, pdf::rotatePages(*document.pdf(), pages, *sense * degrees));
    };
}

/// Whether a character could change how the rest of a name reads: controls, line breaks, and the marks that turn the
/// direction of the text or hide themselves.
bool misleads(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

/// At most \p bytes of the name in UTF-8, never half a character.
QString cutToBytes(const QString& name, int bytes)
{
    int length = 0;
    for (int used = 0; length < name.size();) {
        const int size = name.at(length).isHighSurrogate() && length + 1 < name.size() ? 2 : 1;
        used += name.mid(length, size).toUtf8().size();
        if (used > bytes)
            break;
        length += size;
    }
    return name.left(length);
}

/// A name without ".pdf", as the start of a file name: nothing in it leads out of a folder or hides the file, and it
/// leaves room for the ending that each extract adds, such as "_65536-65538.pdf".
QString stemOf(QString name)
{
    constexpr int kLongestFileName = 255; // In bytes, as the file systems of Linux take it.
    constexpr int kLongestEnding = 32;    // "_", two page numbers of ten digits, "-" and ".pdf", with room to spare.
    const QLatin1String extension(".pdf");
    for (QChar& c : name) {
        if (c == '/' || c == '\\' || misleads(c))
            c = '_';
    }
    if (name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    for (QString before; before != name;) {
        before = name;
        name = name.trimmed();
        while (name.startsWith('.'))
            name.remove(0, 1);
    }
    return cutToBytes(name, kLongestFileName - kLongestEnding);
}

/// Extracts are named after the document's file, else after its title, else with a word of their own.
QString extractStem(const Document& document)
{
    constexpr char kNoName[] = "document";
    for (const QString& name : {QFileInfo(document.path()).fileName(), document.title()}) {
        if (QString stem = stemOf(name); !stem.isEmpty())
            return stem;
    }
    return kNoName;
}

/// The pages of each file that an extraction writes, by the file's path.
std::map<QString, std::vector<int>> extractedFiles(const Request& request)
{
    enum Mode { kOneFile, kFileForEachRange, kFileForEachPage };
    const QString stem = QDir(request.items["ZQFolder"]).filePath(extractStem(request.document));
    std::map<QString, std::vector<int>> files;
    const auto add = [&](PageRange range) {
        const QString last = range.last > range.first ? '-' + QString::number(range.last + 1) : QString();
        files[stem + '_' + QString::number(range.first + 1) + last + ".pdf"] = indexesOf({range});
    };

    const PageRanges ranges = request.ranges();
    const int mode = request.items["PDFState"].toInt();
    if (mode == kFileForEachRange) {
        std::for_each(ranges.begin(), ranges.end(), add);
    } else if (mode == kFileForEachPage) {
        for (const int index : indexesOf(ranges))
            add({index, index});
    } else if (!ranges.empty()) {
        files[stem + "_extracted.pdf"] = indexesOf(ranges);
    }
    return files;
}

Plan planExtraction(const Request& request)
{
    const auto files = extractedFiles(request);
    const auto isTaken = [](const auto& file) {
        return QFileInfo::exists(file.first) || QFileInfo(file.first).isSymLink();
    };
    if (files.empty() || !QFileInfo(request.items["ZQFolder"]).isDir()
        || std::any_of(files.begin(), files.end(), isTaken))
        return {};
    return [=] {
        const auto write = [&](const auto& file) {
            const std::unique_ptr<pdf::Document> extract = pdf::Document::create();
            return extract && extract->importPages(0, *request.document.pdf(), file.second)
                   && extract->save(file.first);
        };
        const auto failure = std::find_if_not(files.begin(), files.end(), write);
        if (failure == files.end())
            return true;
        // Each file is written whole or not at all; a part of the extract must not pass for all of it.
        std::for_each(files.begin(), failure, [](const auto& file) { QFile::remove(file.first); });
        return false;
    };
}

struct Command {
    const char* name;
    sdk::Permission permission;
    Plan (*plan)(const Request&);
};

constexpr Command kCommands[] = {
    {"DeletePages", sdk::kPermissionAssemble, planDeletion},
    {"ExtractPages", sdk::kPermissionCopy, planExtraction},
    {"InsertBlankPage", sdk::kPermissionAssemble, planBlankPage},
    {"InsertPages", sdk::kPermissionAssemble, planInsertion},
    {"ReplacePages", sdk::kPermissionAssemble, planReplacement},
    {"RotatePages", sdk::kPermissionAssemble, planRotation},
};

QMap<QString, QString> itemsOf(const XmlElement& command)
{
    QMap<QString, QString> items;
    for (const std::unique_ptr<XmlElement>& list : command.children) {
        for (const std::unique_ptr<XmlElement>& item : list->children)
            items[item->attribute("name")] = item->attribute("value");
    }
    return items;
}

/// Nothing for an unknown command, and while no document is active.
std::optional<Plan> planFor(const XmlElement& root, Editor& editor)
{
    Document* document = editor.activeDocument();
    for (const Command& command : kCommands) {
        if (document && root.attribute("name") == command.name)
            return document->allows(command.permission) ? command.plan({editor, *document, itemsOf(root)}) : Plan();
    }
    return std::nullopt;
}

} // namespace

void bindActionWizard(EntryTable& table, Editor& editor)
{
    table.bind<ActionWizardExtEntry2>([&editor](XmlElement* command) {
        const std::optional<Plan> plan = planFor(*command, editor);
        if (!plan)
            return sdk::WizardVerdict::Unavailable;
        return *plan ? sdk::WizardVerdict::Accepted : sdk::WizardVerdict::Refused;
    });
    table.bind<ActionWizardExtRun>([&editor](XmlElement* command) {
        const Plan plan = planFor(*command, editor).value_or(Plan());
        return plan && plan() ? sdk::WizardOutcome::Done : sdk::WizardOutcome::Failed;
    });
}

} // namespace devhost
