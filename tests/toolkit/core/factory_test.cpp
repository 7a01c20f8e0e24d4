#include "toolkit/config/config.h"
#include "toolkit/controls/buttons/check_box.h"
#include "toolkit/core/factory.h"

#include <gmock/gmock.h>

namespace VUVUre {
namespace {

std::shared_ptr<BaseGUIObject> create(const std::string& className)
{
    return VUVUreObjectFactory::Instance().Create(className);
}

TEST(Factory, MakesANewControlForEachExactNameOnceTheConfigurationExists)
{
    EXPECT_EQ(create("QCheckBox"), nullptr);
    GetDefaultLanguage();

    const std::shared_ptr<BaseGUIObject> first = create("QCheckBox");
    EXPECT_NE(std::dynamic_pointer_cast<CheckBox>(first), nullptr);
    EXPECT_NE(create("QCheckBox"), first);
    for (const char* unknown : {"qcheckbox", "QDialog", "QFrame", ""})
        EXPECT_EQ(create(unknown), nullptr) << unknown;
}

TEST(Factory, KeepsTheFirstCreatorOfAName)
{
    struct OtherCheckBox : CheckBox {
    };
    VUVUreObjectFactory::Instance().Register("Custom", std::make_shared<Creator<OtherCheckBox>>());
    VUVUreObjectFactory::Instance().Register("Custom", std::make_shared<Creator<CheckBox>>());

    EXPECT_NE(std::dynamic_pointer_cast<OtherCheckBox>(create("Custom")), nullptr);
}

} // namespace
} // namespace VUVUre
