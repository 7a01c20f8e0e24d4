#pragma once

/// \file
/// The scripts that the web view runs in its page, and the messages that it exchanges with them.
///
/// The engine lets a page wait for the application in just one way, by a dialog. So a call is a prompt() with a
/// message of our own. Its default value and its answer carry JSON, since the engine cuts a long message short, and
/// any text at a zero. It also ends the whole process over a text of about a hundred megabytes, so long ones travel in
/// pieces.

#include <QString>
#include <QStringList>

#include <optional>

namespace scripts {

/// The reply to a call that nobody may, or can, answer.
inline constexpr char kRefusal[] = "{ ret:999 }";

/// Gives a new document its window.external, and marks it for onlyAt() if it is sandboxed.
QString bridge();

struct Call {
    QString module;
    QString name;
    QString params;
    std::optional<QString> callback; ///< Makes the call an asynchronous one.
};

/// Whether a prompt() with this message is a call, and not the page's own question to the user.
bool isCall(const QString& message);
Call decodeCall(const QString& defaultValue);
/// The page's dispatch function is given each of the \p pushes before the call returns \p reply.
QString encodeAnswer(const QString& reply, const QStringList& pushes);

/// Takes what one prompt() may return off the front of \p answer. The page asks for more with an empty default value.
QString takePiece(QString& answer);

/// Short scripts that together do what a long "function(JSON);" does. Any other script stays as it is.
QStringList inPieces(const QString& script);

/// The message of a script "window.__dispatchFun(message);", and nothing for any other script.
std::optional<QString> pushedMessage(const QString& script);

/// Runs \p script only in a document of that origin, which a sandboxed one is not. The document can change while a
/// script is on its way.
QString onlyAt(const QString& origin, const QString& script);

/// Its result is the local storage as a JSON object.
QString readStorage();
/// Its result is the origin whose storage it wrote to.
QString writeStorage(const QString& json);

} // namespace scripts
