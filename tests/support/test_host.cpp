#include "tests/support/test_host.h"

#include "devhost/core/live_objects.h"

namespace test {

TestHost::TestHost(devhost::Options options)
{
    options.profile = scratchPath(QStringLiteral("profile"));
    m_host.emplace(options);
    _gpCoreHFTMgr = devhost::EntryTable::coreManager();
}

TestHost::~TestHost()
{
    m_host.reset();
    EXPECT_THAT(devhost::liveObjects(), testing::IsEmpty()) << "These host objects were never released";
}

} // namespace test
