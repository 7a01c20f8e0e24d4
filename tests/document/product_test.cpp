/*
 * Checks product and device details handed to the assistant: the language, a usage event, a
 * signature and a hardware id. The host's facts and entries are replaced where a test needs a
 * known input.
 */
#include "document/device.h"
#include "document/services.h"
#include "sdk/strings.h"
#include "tests/support/test_host.h"

#include <QSysInfo>

namespace {

using Product = test::HostTest;

TEST_F(Product, TheLanguageIsEnglishWhenTheHostNamesNone)
{
    facts().language = "ru-RU";
    EXPECT_EQ(CAiAsstUtils::GetProductLanguage(), L"ru-RU");
    facts().language.clear();
    EXPECT_EQ(CAiAsstUtils::GetProductLanguage(), L"en-US");
}

TEST_F(Product, TheSupportCenterButtonIsReported)
{
    std::vector<std::wstring> fields;
    entries().replace<HostAppReportEvent>([&](sdk::UsageEvent event) {
        // The event carries pointers to host strings, so their text is copied inside the callback.
        for (_t_ZT_WideString* field : {event.buttonId, event.kind, event.description, event.detail})
            fields.push_back(sdk::copyText(field));
    });

    CAiAsstUtils::CollectSupportCenterButtonData();
    EXPECT_THAT(fields, testing::ElementsAre(L"AIBall_SupportCenter", L"event", L"Enter the Support Center via robot",
                                             LR"({"Button":"AI_Entrance_SupportCentertBtn"})"));
}

TEST_F(Product, TheSignatureIsTheDigestOfBothIds)
{
    // The fixed digest fails on a change to the order of the ids, the way they are joined or the
    // letter case.
    EXPECT_EQ(CAiAsstUtils::GetSignatureInfo("d", "x"), "B97EE56B18E4C3390991B041770CF3D5");
}

TEST_F(Product, TheHardwareUuidHidesTheMachineId)
{
    const QString machineId = QSysInfo::machineUniqueId();
    const QString uuid = QString::fromStdString(GetHardwareUUID());
    // A UUID has 32 hexadecimal digits and 4 hyphens. Without a machine id the result is empty.
    EXPECT_EQ(uuid.size(), machineId.isEmpty() ? 0 : 36);
    EXPECT_TRUE(uuid.isEmpty() || QString(uuid).remove('-').toLower() != machineId);
    EXPECT_EQ(uuid.toStdString(), GetHardwareUUID());
}

} // namespace
