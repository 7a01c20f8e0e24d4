/*
 * Runs the inputs kept under fuzz/inputs through the fuzz targets as ordinary tests, one folder
 * and one target to a test, without libFuzzer.
 */
#include "tests/fuzz/targets.h"
#include "tests/support/files.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

void replay(fuzz::Target& target, const QString& name)
{
    const QFileInfoList inputs = QDir(test::fixturePath("fuzz/inputs/" + name)).entryInfoList(QDir::Files);
    // A missing folder lists no files, and the test would pass without running anything.
    ASSERT_FALSE(inputs.isEmpty());
    for (const QFileInfo& input : inputs) {
        SCOPED_TRACE(input.fileName().toStdString());
        target.run(test::readFile(input.filePath()));
    }
}

TEST(KeptInputs, OfTheBridgeDoNoHarm)
{
    replay(*fuzz::bridge(), "bridge");
}

TEST(KeptInputs, OfEncipheredFilesDoNoHarm)
{
    replay(*fuzz::encipheredFile(), "enciphered_file");
}

TEST(KeptInputs, OfStringTablesDoNoHarm)
{
    replay(*fuzz::stringTable(), "string_table");
}

TEST(KeptInputs, OfTranslationFilesDoNoHarm)
{
    replay(*fuzz::translationFile(), "translation_file");
}

} // namespace
