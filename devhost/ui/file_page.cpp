/*
 * Lays out the file page, with a column of commands on the left and the title and facts of a
 * document on the right. Commands are added from outside, and describe() has to be called again
 * for the text to follow a change.
 */
#include "devhost/ui/file_page.h"

#include "devhost/editor/document.h"
#include "devhost/ui/widgets.h"

#include <QFileInfo>
#include <QLocale>
#include <QToolBar>

namespace devhost {

FilePage::FilePage()
    : m_commands(styledToolBar())
    , m_title(styledLabel("largeHeading"))
    , m_facts(styledLabel("hint"))
{
    setObjectName("filePage");
    m_commands->setObjectName("fileCommands");
    m_commands->setOrientation(Qt::Vertical);
    m_commands->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_commands->setIconSize({20, 20});
    m_title->setWordWrap(true);
    m_facts->setWordWrap(true);

    auto* description = new QVBoxLayout;
    description->setContentsMargins(40, 28, 40, 28);
    description->setSpacing(14);
    description->addWidget(m_title);
    description->addWidget(m_facts);
    description->addStretch(1);
    QBoxLayout* layout = tightLayout(QBoxLayout::LeftToRight, this);
    layout->addWidget(m_commands);
    layout->addLayout(description, 1);
}

void FilePage::addCommand(QAction* action)
{
    // The tool bar does not take ownership, so the action must be kept alive elsewhere.
    m_commands->addAction(action);
}

void FilePage::describe(const Document* document)
{
    m_title->setText(document ? document->title() : "No document is open");
    QStringList facts;
    // Without a document the list stays empty, which clears the facts of the one before.
    if (document) {
        // The size is read from the disk on each call, so it leaves out unsaved changes, and a
        // missing file counts as 0 bytes.
        facts << document->path() << QStringLiteral("Pages: %1").arg(document->pageCount())
              << "Size: " + locale().formattedDataSize(QFileInfo(document->path()).size());
    }
    m_facts->setText(facts.join("\n\n"));
}

} // namespace devhost
