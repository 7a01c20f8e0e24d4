#include "tests/toolkit/support/toolkit_state.h"

#include "toolkit/config/config.h"

#include <QGuiApplication>

namespace test {

using namespace VUVUre;

ToolkitState::Skin::Skin(const SkinManager& skin)
    : mode(skin.mode())
{
    copy.SetCustomSkin(skin);
}

void ToolkitState::Skin::restoreTo(SkinManager& skin) const
{
    skin.SetCustomSkin(copy);
    switch (mode) {
    case SkinMode::Default:
        skin.LoadDefaultSkin(false);
        break;
    case SkinMode::Dark:
        skin.LoadDarkSkin(false);
        break;
    case SkinMode::Xml:
        skin.LoadXMLSkin(false);
        break;
    case SkinMode::HighContrastDark:
        skin.LoadHCMDarkSkin(false);
        break;
    case SkinMode::Custom:
        break;
    }
}

ToolkitState::ToolkitState()
    : m_language(GetCurrentLanguage())
    , m_encipheredLanguageFiles(ExpectsEncryptedLanguageFiles())
    , m_workingDir(GetWorkingDirPath())
    , m_decimalChar(GetDecimalChar())
    , m_rightToLeft(GetLayoutRTL())
    , m_font(*GetFontInfo())
    , m_globalSkin(*GetGlobalSkinManager())
    , m_xmlSkin(*GetXMLSkinManager())
    , m_comboBoxRadius(GetComboboxRadius())
    , m_checkBoxRadius(GetCheckboxRadius())
    , m_editRadius(GetEditRadius())
    , m_contextMenuRadius(GetContextMenuRadius())
    , m_i18n(*I18N::GetInstance())
    , m_translator(*Translator::GetInstance())
    , m_locale(QLocale())
    , m_layoutDirection(QGuiApplication::layoutDirection())
    , m_overrideCursor(QGuiApplication::overrideCursor())
{}

ToolkitState::~ToolkitState()
{
    // Whether the language's files are enciphered is set only as a new language is named, and naming the current one
    // changes nothing: so another comes first.
    if (GetCurrentLanguage() != m_language || ExpectsEncryptedLanguageFiles() != m_encipheredLanguageFiles) {
        SetCurrentLanguage(m_language == L"C" ? L"en-US" : L"C", true);
        SetCurrentLanguage(m_language, m_encipheredLanguageFiles);
    }
    *I18N::GetInstance() = m_i18n;
    *Translator::GetInstance() = m_translator;
    SetWorkingDirPath(m_workingDir);
    SetForcedDecimalChar(m_decimalChar);
    SetLayoutRTL(m_rightToLeft);
    *GetFontInfo() = m_font;
    m_globalSkin.restoreTo(*GetGlobalSkinManager());
    m_xmlSkin.restoreTo(*GetXMLSkinManager());
    SetComboboxRadius(m_comboBoxRadius);
    SetCheckboxRadius(m_checkBoxRadius);
    SetEditRadius(m_editRadius);
    SetContextMenuRadius(m_contextMenuRadius);
    QLocale::setDefault(m_locale);
    QGuiApplication::setLayoutDirection(m_layoutDirection);
    // Qt tells only whether there is an override cursor, so one that was there before stays with all above it.
    while (!m_overrideCursor && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace test
