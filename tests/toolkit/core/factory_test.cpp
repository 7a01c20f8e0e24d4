/*
 * Checks the process-wide factory that turns the class names used in forms into controls. One test
 * watches the factory before and after the configuration exists, so its body runs only in a
 * process of its own. The others create controls through forms or register a name themselves, and
 * such a name stays taken for the rest of the process.
 */
#include "tests/support/own_process.h"
#include "tests/toolkit/support/form.h"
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
    // Any earlier test in the same process might have set up the configuration, and the first
    // expectation below would then fail.
    if (!test::isInOwnProcess())
        return;

    EXPECT_EQ(create("QCheckBox"), nullptr);
    // Called for its side effect, which is why the result is dropped: the same Create that gave
    // null above succeeds after it.
    GetDefaultLanguage();

    const std::shared_ptr<BaseGUIObject> first = create("QCheckBox");
    EXPECT_NE(std::dynamic_pointer_cast<CheckBox>(first), nullptr);
    EXPECT_NE(create("QCheckBox"), first);
    // Names must match in case, and Qt classes without a control of their own give null, as does
    // the empty name.
    for (const char* unknown : {"qcheckbox", "QDialog", "QFrame", ""})
        EXPECT_EQ(create(unknown), nullptr) << unknown;
}

TEST(Factory, EveryFormClassGivesItsControl)
{
    // Types may repeat: QListWidget and QTableWidget both give a ListBox.
    const std::pair<const char*, ControlType> cases[] = {
        {"DrawElement", ControlType::DrawElement},
        {"HyperLinkElement", ControlType::HyperLinkElement},
        {"Line", ControlType::Line},
        {"QCheckBox", ControlType::CheckBox},
        {"QComboBox", ControlType::ComboBox},
        {"QComboBoxFS", ControlType::ComboBoxFS},
        {"QDateEdit", ControlType::DateEdit},
        {"QDialogButtonBox", ControlType::ButtonBox},
        {"QDoubleSpinBox", ControlType::DoubleSpinEdit},
        {"QGroupBox", ControlType::GroupBox},
        {"QLabel", ControlType::Label},
        {"QLineEdit", ControlType::Edit},
        {"QListWidget", ControlType::ListBox},
        {"QPlainTextEdit", ControlType::MultiLineEdit},
        {"QProgressBar", ControlType::ProgressBar},
        {"QPushButton", ControlType::Button},
        {"QRadioButton", ControlType::RadioButton},
        {"QScrollArea", ControlType::ScrollArea},
        {"QScrollBar", ControlType::ScrollBar},
        {"QSlider", ControlType::Slider},
        {"QSpinBox", ControlType::SpinEdit},
        {"QSplitter", ControlType::Splitter},
        {"QStackedWidget", ControlType::StackedDialog},
        {"QTabWidget", ControlType::TabView},
        {"QTableWidget", ControlType::ListBox},
        {"QTextEdit", ControlType::RichEdit},
        {"QTreeView", ControlType::TreeView},
        {"QWidget", ControlType::ChildDialog},
    };
    for (const auto& [formClass, type] : cases) {
        SCOPED_TRACE(formClass);
        const test::Form form(test::widgetXml(formClass, "control"));
        EXPECT_EQ(form.control("control")->controlType(), type);
        // The control must wrap the very widget that the form shows under this name, not a second
        // one.
        EXPECT_EQ(form.control("control")->GetPlatformWindow(), form.widget("control"));
    }
}

TEST(Factory, KeepsTheFirstCreatorOfAName)
{
    // A type of its own lets the cast below tell the two creators apart: a plain CheckBox from the
    // second registration would cast to null.
    struct OtherCheckBox : CheckBox {
    };
    VUVUreObjectFactory::Instance().Register("Custom", std::make_shared<Creator<OtherCheckBox>>());
    VUVUreObjectFactory::Instance().Register("Custom", std::make_shared<Creator<CheckBox>>());

    // Declared before the widget, so the widget is destroyed first, while its control still
    // exists.
    const std::shared_ptr<BaseGUIObject> made = create("Custom");
    const std::unique_ptr<QWidget> widget(made->GetPlatformWindow()); // No Create gave it a parent.
    EXPECT_NE(std::dynamic_pointer_cast<OtherCheckBox>(made), nullptr);
}

} // namespace
} // namespace VUVUre
