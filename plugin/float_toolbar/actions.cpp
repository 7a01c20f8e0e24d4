/*
 * Turns the fixed table kAiActions into texts in the host's language and keeps the user's list of
 * pinned names in its settings. findAiAction() finds nothing until loadAiActions() has run. The
 * toolbar takes its list from pinnedActions(), which also stores the first one; the menu reads and
 * writes the stored list directly.
 */
#include "plugin/float_toolbar/actions.h"

#include "common/localised_texts.h"
#include "common/settings.h"
#include "common/tool_tips.h"
#include "sdk/entries/app.h"
#include "sdk/entries/settings.h"

#include <QRegularExpression>
#include <QSettings>

std::map<QString, std::unique_ptr<AiActionData>> s_mapActionData;

namespace {

const QString kSection = QString::fromWCharArray(settings::kSection);
const QString kPinActionsKey = QStringLiteral("bPinActions");

QString withSingleAmpersands(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

// Strips the marks of keyboard mnemonics, so "&Translate" becomes "Translate". By the plain
// pattern "A && B" becomes "A & B"; with keepsDoubledAmpersand both signs stay for the button, and
// only the tool-tip's text gets the single one.
AiActionData localise(const AiAction& action)
{
    const QRegularExpression mnemonicMark(action.keepsDoubledAmpersand ? R"(&(?!\s|&))" : R"(&(?!\s))");
    const QString text = localisedText(action.textId).remove(mnemonicMark);
    return {text, action.name, action.keepsDoubledAmpersand ? withSingleAmpersands(text) : text, action.iconName};
}

} // namespace

QString AiActionData::toolTip() const
{
    return ConstructToolTip(menuText, toolTipText, {});
}

// A second call replaces the entries, and pointers that findAiAction() gave out before it dangle.
void loadAiActions()
{
    for (const AiAction& action : kAiActions)
        s_mapActionData[action.name] = std::make_unique<AiActionData>(localise(action));
}

AiActionData* findAiAction(const QString& name)
{
    const auto found = s_mapActionData.find(name);
    return found == s_mapActionData.end() ? nullptr : found->second.get();
}

bool RegPinActionsExisted()
{
    // The host's own reader cannot tell an empty list from none.
    QSettings store;
    const QString continuous = QStringLiteral("Continuous");
    if (!HostAppIsContinuousMode())
        store.beginGroup(QStringLiteral("Classic"));
    else if (store.contains(continuous))
        store.beginGroup(continuous);
    store.beginGroup(kSection);
    return store.contains(kPinActionsKey);
}

QStringList RegGetPinActions()
{
    // A missing value and a stored empty list both come out empty here, so RegPinActionsExisted()
    // has to tell them apart.
    return HostAppReadSetting(kSection, kPinActionsKey, {}).toStringList();
}

void RegSetPinActions(const QStringList& names)
{
    HostAppWriteSetting(kSection, kPinActionsKey, names);
}

// An existing list is returned even if empty, so a user who has unpinned everything does not get
// the first two actions back.
QStringList pinnedActions()
{
    if (RegPinActionsExisted())
        return RegGetPinActions();

    QStringList names;
    for (const AiAction& action : kAiActions) {
        if (action.pinnedAtFirst)
            names.append(action.name);
    }
    RegSetPinActions(names);
    return names;
}

QString ConstructToolTip(QString title, QString description, QKeySequence shortcut)
{
    // Titles may be button texts, in which "&&" stands for one "&"; a tool-tip would show both.
    title = withSingleAmpersands(title);
    if (!title.isEmpty() && !shortcut.isEmpty())
        title = QStringLiteral("%1 (%2)").arg(title, shortcut.toString(QKeySequence::NativeText));
    // Texts can hold a line break as the two characters backslash and n, or as a real one; both
    // go, with no space put in their place.
    title.remove(QLatin1String("\\n")).remove('\n');
    return Common::toolTipHtml(title, std::move(description));
}
