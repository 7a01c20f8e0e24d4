#pragma once

#include "devhost/host.h"
#include "tests/support/pdf_builder.h"
#include "tests/support/qt.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>

namespace test {

/// The development host on a fresh profile, serving the plug-in's code that is linked into this program.
/// Fails the running test when host objects outlive it.
class TestHost
{
public:
    explicit TestHost(devhost::Options options = {});
    ~TestHost();

    devhost::Host& host() { return *m_host; }

    /// For replacing and removing entries.
    devhost::EntryTable& entries() { return m_host->entries(); }
    devhost::Facts& facts() { return m_host->facts(); }
    devhost::Editor& editor() { return m_host->editor(); }
    /// The windows; see tests/support/user.h for working in them.
    devhost::Desktop& desktop() { return m_host->desktop(); }

    /// Writes a PDF into the scratch folder, and opens it as the active document. Throws when that fails.
    devhost::Document* open(const PdfBuilder& pdf, const QString& name = "test.pdf");

    /// A path in a folder that belongs to this test alone.
    QString scratchPath(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    std::optional<devhost::Host> m_host;
};

/// The fixture of tests that need a host.
class HostTest : public testing::Test, public TestHost
{
protected:
    using TestHost::TestHost;
};

} // namespace test
