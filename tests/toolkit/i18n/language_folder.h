#pragma once

#include "tests/support/enciphered_files.h"
#include "tests/toolkit/support/toolkit_state.h"
#include "toolkit/config/config.h"
#include "toolkit/i18n/translator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test {

/// An empty working folder for the toolkit, whose language is German and whose files are enciphered.
class LanguageFolder : public testing::Test
{
protected:
    LanguageFolder()
    {
        VUVUre::SetWorkingDirPath(m_dir.path().toStdWString() + L'/');
        VUVUre::SetCurrentLanguage(L"de-DE", true);
    }

    static VUVUre::Translator& translator() { return *VUVUre::Translator::GetInstance(); }

    static void write(const std::wstring& path, const QString& text)
    {
        writeEncipheredFile(QString::fromStdWString(path), text.toUtf8());
    }

private:
    ToolkitState m_state;
    QTemporaryDir m_dir;
};

} // namespace test
