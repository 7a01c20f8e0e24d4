/*
 * Ties a host's life to a scratch folder that holds its profile and the documents it opens.
 */
#include "tests/support/test_host.h"

#include "devhost/core/live_objects.h"

#include <stdexcept>

namespace test {

TestHost::TestHost(devhost::Options options)
{
    options.profile = scratchPath(QStringLiteral("profile"));
    m_host.emplace(options);
    _gpCoreHFTMgr = devhost::EntryTable::coreManager();
}

TestHost::~TestHost()
{
    // Explicit, because members are destroyed only after this body: the count below must not
    // include what the host itself still holds.
    m_host.reset();
    EXPECT_THAT(devhost::liveObjects(), testing::IsEmpty()) << "These host objects were never released";
}

devhost::Document* TestHost::open(const PdfBuilder& pdf, const QString& name)
{
    devhost::Document* document = editor().open(pdf.write(scratchPath(name)));
    if (!document)
        throw std::runtime_error("The host could not open " + name.toStdString());
    return document;
}

} // namespace test
