/*
 * Stacks an animated picture above a line of text, centred between two stretches, and starts the
 * animation as the last step of construction. Changing the skin repeats that step, and dismissal
 * ends the view for good.
 */
#include "assistant/dialog/loading_view.h"

#include "common/localised_texts.h"
#include "document/services.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

LoadingView::LoadingView(QWidget* parent)
    : QWidget(parent)
    , m_animation(new QMovie(this))
{
    auto* picture = new QLabel(this);
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    picture->setMovie(m_animation);
    auto* text = new QLabel(localisedText(L"IDS_STR_AI_LOADING"), this);
    text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(picture, 0, Qt::AlignCenter);
    layout->addWidget(text, 1, Qt::AlignCenter);
    layout->addStretch(1);

    followSkin();
}

void LoadingView::followSkin()
{
    // start() does nothing on a running movie, so the movie is stopped before its file changes.
    m_animation->stop();
    m_animation->setFileName(CAiAsstUtils::IsDarkMode() ? QStringLiteral(":/img/dark_loading.gif")
                                                        : QStringLiteral(":/img/light_loading.gif"));
    m_animation->start();
}

void LoadingView::dismiss()
{
    hide();
    m_animation->stop();
    // The object lives until control is back in the event loop, so callers further up the stack
    // can still return through it.
    deleteLater();
}
