#pragma once

/// \file
/// What a test changes of the toolkit's process-wide state, put back when the test ends.
///
///     class Translated : public testing::Test {
///         test::ToolkitState m_state; // First, so that it is put back last.
///     };

#include "toolkit/config/log_font.h"
#include "toolkit/core/skin_manager.h"
#include "toolkit/i18n/i18n.h"
#include "toolkit/i18n/translator.h"

#include <QLocale>

#include <string>

namespace test {

/// Saves the toolkit's settings and loaded texts, and what the toolkit changes of the application: Qt's default locale,
/// the layout direction and the override cursors. Restores them all when it goes. Saving counts as the toolkit's first
/// use: a test of that first use runs in a process of its own.
class ToolkitState
{
public:
    ToolkitState();
    ~ToolkitState();
    Q_DISABLE_COPY_MOVE(ToolkitState)

private:
    /// A skin's colours and flags, and its mode.
    struct Skin {
        explicit Skin(const VUVUre::SkinManager& skin);
        void restoreTo(VUVUre::SkinManager& skin) const;

        VUVUre::SkinManager copy{VUVUre::SkinMode::Default};
        VUVUre::SkinMode mode;
    };

    std::wstring m_language;
    bool m_encipheredLanguageFiles;
    std::wstring m_workingDir;
    char m_decimalChar;
    bool m_rightToLeft;
    VUVUre::logFont m_font;
    Skin m_globalSkin;
    Skin m_xmlSkin;
    int m_comboBoxRadius;
    int m_checkBoxRadius;
    int m_editRadius;
    int m_contextMenuRadius;
    I18N m_i18n;
    VUVUre::Translator m_translator;
    QLocale m_locale;
    Qt::LayoutDirection m_layoutDirection;
    bool m_overrideCursor;
};

} // namespace test
