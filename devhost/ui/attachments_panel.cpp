#include "devhost/ui/attachments_panel.h"

#include "devhost/pdf/embedded_files.h"
#include "devhost/ui/icons.h"
#include "devhost/ui/nav_panels.h"
#include "devhost/ui/widgets.h"

#include <QListWidget>

namespace devhost {
namespace {

QWidget* listOf(const std::vector<pdf::EmbeddedFile>& files)
{
    if (files.empty()) {
        QLabel* hint = styledLabel("hint", "No files are attached.");
        hint->setAlignment(Qt::AlignTop);
        return hint;
    }
    auto* list = new QListWidget;
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setSpacing(3);
    list->viewport()->setAutoFillBackground(false);
    for (const pdf::EmbeddedFile& file : files)
        new QListWidgetItem(icon("document"), file.name, list);
    return list;
}

} // namespace

void addAttachmentsPanel(NavPanels& panels, const Document& document)
{
    panels.add("ShowHideFileAttachment", "Attachments", icon("attachment"),
               listOf(pdf::embeddedFiles(*document.pdf())));
}

} // namespace devhost
