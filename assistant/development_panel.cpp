/*
 * Fills a separate window, edge to edge, with one web view on a fixed local address; Qt's parent
 * links own both.
 */
#include "assistant/development_panel.h"

#include "assistant/web/web_view.h"

#include <QVBoxLayout>

namespace {

constexpr char kDevelopmentUrl[] = "http://localhost:8080/";

} // namespace

CAiRightPanel::CAiRightPanel(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new WebViewInQt(kDevelopmentUrl, this));
}
