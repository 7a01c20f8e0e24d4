#pragma once

#include <QString>

class QWidget;

namespace devhost {

/// Shows the modal dialog "SignInDialog", and answers the name in it; empty when the user cancels.
QString askForUserName(QWidget* parent, const QString& message, const QString& suggestion);

} // namespace devhost
