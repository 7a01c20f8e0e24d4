/*
 * Builds the JavaScript that goes into the page, and packs and unpacks what the two sides
 * exchange. A call leaves the page by prompt() as a JSON array of strings, which decodeCall()
 * reads; encodeAnswer() joins the reply to the waiting pushes, and takePiece() hands the result
 * out prompt by prompt. The page glues the pieces, delivers the pushes and then returns the reply.
 * Both ends of this format stand here, in the script texts and in the functions, and have to
 * change together.
 */
#include "assistant/web/scripts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace scripts {
namespace {

constexpr char kCallMessage[] = "AiAssistant bridge call";

constexpr int kLongestPiece = 16'000'000;
// The first character of each piece. The page compares it with this one alone, which bridge() puts
// into the script, and takes a piece with any other mark for the last.
constexpr char kMoreFollows = '+';
constexpr char kLastPiece = '.';

// It evaluates no text, so that a page's content policy has nothing to forbid.
constexpr char kBridge[] = R"js(
(() => {
    'use strict';
    const ask = window.prompt.bind(window);
    const {parse, stringify} = JSON;

    // A sandboxed document shows the origin of its address in location.origin, and can overwrite window.origin.
    if (window.origin === 'null')
        Object.defineProperty(window, '__hasNoOrigin', {value: true});

    // One queue for all calls keeps the pushes in order when their receiver makes calls of its own.
    const pushes = [];
    function deliverPushes() {
        while (pushes.length > 0) {
            try {
                window.top.__dispatchFun(parse(pushes.shift()));
            } catch (error) {
                console.error(error);
            }
        }
    }

    function exchange(request) {
        const piece = ask(%1, request);
        return piece?.startsWith('%2') ? piece.slice(1) + exchange('') : piece?.slice(1);
    }

    function call(...parts) {
        const answer = exchange(stringify(parts.map(part => String(part ?? ''))));
        if (answer === undefined)
            return undefined;
        const [reply, messages] = parse(answer);
        messages.forEach(message => pushes.push(message));
        deliverPushes();
        return reply;
    }

    window.external = {
        DispatchFun: (module, name, params) => call(module, name, params),
        DispatchFunAsync: (module, name, params, callback) => call(module, name, params, callback),
    };
    // The engine would take a window that a script opens during a click for a clicked link.
    window.open = () => null;
})();
)js";

// Items may bear any name, "length" and "__proto__" among them.
constexpr char kReadStorage[] = R"js(
JSON.stringify(Object.fromEntries(Array.from({length: localStorage.length}, (_, index) => {
    const key = localStorage.key(index);
    return [key, localStorage.getItem(key)];
})));
)js";

// A text that does not parse leaves items null, and null counts as an object with no entries, so
// nothing is written. A value that is no string is stored as its JSON: {"a":{"b":1}} sets "a" to
// {"b":1}.
constexpr char kWriteStorage[] = R"js(
let items = null;
try {
    items = JSON.parse(%1);
} catch {
}
if (typeof items === 'object' && !Array.isArray(items)) {
    for (const [key, value] of Object.entries(items ?? {}))
        localStorage.setItem(key, typeof value === 'string' ? value : JSON.stringify(value));
}
location.origin;
)js";

QString toJson(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString stringLiteral(const QString& text)
{
    // The array lends its quoting and escaping, then loses its brackets: a"b becomes ["a\"b"] and
    // then "a\"b", quotes included.
    return toJson({text}).mid(1).chopped(1);
}

} // namespace

QString bridge()
{
    return QString(kBridge).arg(stringLiteral(kCallMessage), QString(kMoreFollows));
}

bool isCall(const QString& message)
{
    return message == QLatin1String(kCallMessage);
}

Call decodeCall(const QString& defaultValue)
{
    enum Part { Module, Name, Params, Callback };

    const QJsonArray parts = QJsonDocument::fromJson(defaultValue.toUtf8()).array();
    // An index past the end reads as an empty string, so malformed text gives a call with empty
    // names. The number of parts alone makes a call asynchronous: the page sends a missing
    // callback as '', which is still a fourth part.
    Call call{parts[Module].toString(), parts[Name].toString(), parts[Params].toString(), std::nullopt};
    if (parts.size() > Callback)
        call.callback = parts[Callback].toString();
    return call;
}

QString encodeAnswer(const QString& reply, const QStringList& pushes)
{
    return toJson({reply, QJsonArray::fromStringList(pushes)});
}

QString takePiece(QString& answer)
{
    // An answer of 40 million characters leaves as 16, 16 and 8 million, marked '+', '+' and '.'.
    // Emptiness is tested after the cut, so one of exactly 16 million goes out at once as the
    // last.
    const QString piece = answer.left(kLongestPiece);
    answer = answer.mid(kLongestPiece);
    return (answer.isEmpty() ? kLastPiece : kMoreFollows) + piece;
}

QStringList inPieces(const QString& script)
{
    const QLatin1String end(");");
    if (script.size() <= kLongestPiece || !script.endsWith(end))
        return {script};

    const int argument = script.indexOf('(') + 1;
    const QStringRef json = script.midRef(argument).chopped(end.size());
    QStringList steps;
    for (int at = 0; at < json.size(); at += kLongestPiece) {
        const QString piece = stringLiteral(json.mid(at, kLongestPiece).toString());
        steps.append(QStringLiteral("void (external.pieces ?\?= []).push(%1);").arg(piece));
    }
    // splice(0) empties the list while reading it, so the next long script does not start with
    // these pieces.
    return steps << script.left(argument) + QLatin1String("JSON.parse(external.pieces.splice(0).join('')));");
}

std::optional<QString> pushedMessage(const QString& script)
{
    const QLatin1String start("window.__dispatchFun(");
    const QLatin1String end(");");
    if (!script.startsWith(start) || !script.endsWith(end))
        return std::nullopt;
    return script.mid(start.size(), script.size() - start.size() - end.size());
}

QString onlyAt(const QString& origin, const QString& script)
{
    // Both values are filled in by one arg() call, so a "%1" inside the script stays as it is. The
    // value of the script's last expression is also that of the if statement, and the line break
    // keeps a closing // comment from swallowing the brace.
    return QStringLiteral("if (location.origin === %1 && !window.__hasNoOrigin) {\n%2\n}")
        .arg(stringLiteral(origin), script);
}

QString readStorage()
{
    return kReadStorage;
}

QString writeStorage(const QString& json)
{
    return QString(kWriteStorage).arg(stringLiteral(json));
}

} // namespace scripts
