#include "assistant/web/page_dialog.h"

#include "common/localised_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

namespace {

/// A page may ask with megabytes of text, which a label would take long to lay out. Browsers show little more.
constexpr int kLongestShownMessage = 10'000;

QString shortened(const QString& message)
{
    if (message.size() <= kLongestShownMessage)
        return message;
    return message.left(kLongestShownMessage) + QChar(0x2026);
}

QLabel* plainLabel(const QString& text)
{
    auto* label = new QLabel(shortened(text));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

PageDialog::PageDialog(Kind kind, const QString& message, const QString& value, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(localisedText(L"IDS_STR_AI_DLG_TITLE"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plainLabel(message));

    if (kind == Kind::Prompt) {
        m_field = new QLineEdit;
        // By default a line edit cuts a longer text short, and the page would get less than it offered.
        m_field->setMaxLength(std::numeric_limits<int>::max());
        m_field->setText(value);
        m_field->selectAll();
        layout->addWidget(m_field);
    }

    const QDialogButtonBox::StandardButtons buttons =
        kind == Kind::Alert ? QDialogButtonBox::Ok : QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    auto* box = new QDialogButtonBox(buttons);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

void PageDialog::offerToStop()
{
    if (m_stop)
        return;
    m_stop = new QCheckBox(localisedText(L"IDS_STR_PAGE_STOP_DIALOGS"));
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->count() - 1, m_stop);
}

bool PageDialog::stopsFurtherDialogs() const
{
    return m_stop && m_stop->isChecked();
}

QString PageDialog::value() const
{
    return m_field ? m_field->text() : QString();
}
