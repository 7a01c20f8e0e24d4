#include "devhost/siblings/sign_in_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace devhost {
namespace {

constexpr int kMargin = 18;
constexpr int kSpacing = 12;

class SignInDialog : public QDialog
{
public:
    SignInDialog(QWidget* parent, const QString& message, const QString& suggestion)
        : QDialog(parent)
        , m_name(new QLineEdit(suggestion))
    {
        setObjectName(QStringLiteral("SignInDialog"));
        setWindowTitle(QStringLiteral("Sign In"));

        auto* explanation = new QLabel(
            message.isEmpty() ? QStringLiteral("The development host has no accounts: any name will do.") : message);
        explanation->setTextFormat(Qt::PlainText);

        auto* layout = new QFormLayout(this);
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        layout->setSpacing(kSpacing);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addRow(explanation);
        layout->addRow(QStringLiteral("&Name:"), m_name);
        layout->addRow(makeButtons());
        m_name->selectAll();
    }

    QString name() const { return m_name->text().trimmed(); }

private:
    QDialogButtonBox* makeButtons()
    {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
        QPushButton* signIn = buttons->addButton(QStringLiteral("Sign In"), QDialogButtonBox::AcceptRole);
        connect(m_name, &QLineEdit::textChanged, signIn, [this, signIn] { signIn->setEnabled(!name().isEmpty()); });
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        return buttons;
    }

    QLineEdit* m_name;
};

} // namespace

QString askForUserName(QWidget* parent, const QString& message, const QString& suggestion)
{
    // The parent may be one of the plug-in's windows, which can be deleted while the dialog is open.
    const QPointer dialog(new SignInDialog(parent, message, suggestion));
    QString name = dialog->exec() == QDialog::Accepted ? dialog->name() : QString();
    delete dialog;
    return name;
}

} // namespace devhost
