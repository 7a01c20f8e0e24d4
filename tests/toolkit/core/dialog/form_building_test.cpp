/*
 * Builds dialogs from generated form XML and checks what comes out: which elements become
 * controls, how they are found by name, in which order they are destroyed and which forms are
 * refused. A refused form must end in an AgnosticUIException and leave no widgets behind. Two
 * functions that read enum properties straight from the XML are tested without a dialog. A fixture
 * writes a translation file and a matching form to a language folder, in that order, before the
 * dialog is built from it.
 */
#include "tests/support/own_process.h"
#include "tests/support/qt.h"
#include "tests/toolkit/core/probe.h"
#include "tests/toolkit/i18n/language_folder.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/toolkit_state.h"
#include "toolkit/controls/buttons/check_box.h"
#include "toolkit/core/dialog/form_properties.h"
#include "toolkit/views/list/list_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QSet>

#include <gmock/gmock.h>

#include <map>

namespace VUVUre {
namespace {

using test::widgetXml;
using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

QString checkBox(const QString& name, const QString& text = {})
{
    return widgetXml("QCheckBox", name, test::textProperty("text", text));
}

TEST(FormBuilding, TheFirstDialogOfAProcessGetsItsControls)
{
    // Only a process that has built no dialog yet can show this, so the checks run there and the
    // test returns early elsewhere.
    if (!test::isInOwnProcess())
        return;

    const auto form = test::Form::fromXml(test::formXml(test::textProperty("windowTitle", "Title") + checkBox("box")));

    EXPECT_EQ(form.window()->windowTitle(), "Title");
    EXPECT_STREQ(form.window()->metaObject()->className(), "VUVUre::DialogQt");
    EXPECT_EQ(form.dialog().GetTopLevelDlg(), form.window());
    EXPECT_EQ(form.control<CheckBox>("box")->name(), L"box");
    EXPECT_EQ(form.control("box")->GetParentWindow(), form.window());
    EXPECT_TRUE(form.widget("box")->hasMouseTracking());
    // Names are matched with their case: the control is called "box".
    EXPECT_EQ(form.dialog().GetElementByName(L"Box"), nullptr);
}

TEST(FormBuilding, SkipsElementsThatAreNoControls)
{
    // The frame and the nested dialog yield no widget, and the check box inside the frame goes
    // with them. The nested dialog must not pass its name on to the root either.
    const test::Form form(
        {widgetXml("QFrame", "frame", checkBox("inside")), widgetXml("QDialog", "nested"), checkBox("box")});

    EXPECT_THAT(form.window()->findChildren<QWidget*>(), ElementsAre(form.widget("box")));
    EXPECT_EQ(form.dialog().GetElementByName(L"inside"), nullptr);
    EXPECT_EQ(form.window()->objectName(), "dialog");
}

TEST(FormBuilding, LoadsNoDesignerPlugInAndKeepsTheLibraryPaths)
{
    // Noted before the build, so that any change left behind shows up in the comparison.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    const test::Form form(checkBox("box"));
    EXPECT_EQ(QCoreApplication::libraryPaths(), libraryPaths);

    // On Linux this lists the files mapped into the process, so a loaded plug-in would appear with
    // its path below one of the library paths.
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromUtf8(maps.readAll());
    for (const QString& path : libraryPaths)
        EXPECT_FALSE(mapped.contains(QDir(path).filePath("designer/"))) << path.toStdString();
}

TEST(FormBuilding, AFailedBuildThrowsAndLeavesNoWidgets)
{
    QWidget parent;
    // Compares widgets by identity and ignores their order. The parent already exists when the
    // first set is taken, so it belongs to both.
    const auto widgets = [] {
        const QWidgetList all = QApplication::allWidgets();
        return QSet<QWidget*>(all.begin(), all.end());
    };
    const QSet<QWidget*> before = widgets();
    // Well-formed, but its root is a check box and cannot serve as a dialog.
    const QString rootIsNoDialog = R"(<ui version="4.0">)" + widgetXml("QCheckBox", "root", checkBox("box")) + "</ui>";
    // Qt's loader reads nested elements by recursion, and would run out of stack.
    constexpr int kTooDeep = 100'000;
    const QString tooDeep = test::formXml(QString(R"(<widget class="QFrame">)").repeated(kTooDeep)
                                          + QString("</widget>").repeated(kTooDeep));
    for (const QString& xml :
         {QString(), QString("<ui><widget"), QString(R"(<ui version="4.0"/>)"), rootIsNoDialog, tooDeep}) {
        // Empty, cut off, without a widget, with the wrong root or nested too deeply: all of them
        // fail with the same message, so a caller cannot tell them apart by it.
        EXPECT_THAT([&] { Dialog(test::FormFile(xml).path(), &parent); },
                    ThrowsMessage<AgnosticUIException>(StrEq("../src/Dialog: 65 \"Create from ui fails\"")));
        EXPECT_EQ(widgets(), before) << xml.left(80).toStdString();
    }
    EXPECT_THROW(Dialog(L"missing.ui.zq"), AgnosticUIException);
}

TEST(FormBuilding, RefusesATableOrAListOfMoreRowsColumnsOrEntriesThanAnyRealForm)
{
    const auto table = [](const QString& content) {
        return test::formXml(widgetXml("QTableWidget", "table", content));
    };
    const auto count = [](const char* name, const char* type, const char* value) {
        return test::property(name, type, value);
    };
    constexpr int kTooMany = 10'001;
    // Both the single counts and their product are bounded. 10,000 rows by 101 columns are
    // 1,010,000 cells and refused, while 10,000 by 100 are accepted further down. Counts given as
    // padded text or as a double are bounded as well. NaN compares false with every limit, so a
    // plain "greater than" check would let it pass.
    const QString tooMuch[] = {
        table(count("rowCount", "number", "2147483647")),
        table(count("rowCount", "number", "100000") + count("columnCount", "number", "100000")),
        table(count("rowCount", "number", "10000") + count("columnCount", "number", "101")),
        table(count("columnCount", "string", " 20000 ")),
        table(count("rowCount", "double", "1e10")),
        table(count("rowCount", "double", "nan")),
        table(QString("<row/>").repeated(kTooMany)),
        test::formXml(widgetXml("QListWidget", "list", QString("<item/>").repeated(kTooMany))),
        test::formXml(widgetXml("QComboBox", "combo", QString("<item/>").repeated(kTooMany))),
    };
    for (const QString& xml : tooMuch) {
        EXPECT_THAT([&] { Dialog(test::FormFile(xml).path()); },
                    ThrowsMessage<AgnosticUIException>(StrEq("../src/Dialog: 65 \"Create from ui fails\"")))
            << xml.left(200).toStdString();
    }

    // Gives 10,000, the largest count still accepted.
    constexpr int kMost = kTooMany - 1;
    const QString atTheBounds[] = {
        table(count("rowCount", "number", "10000") + count("columnCount", "number", "100")),
        table(QString("<row/>").repeated(kMost)),
    };
    // Each of these tables has 10,000 rows, one by its property and one by its row elements, and
    // the list box counts rows rather than cells.
    for (const QString& xml : atTheBounds)
        EXPECT_EQ(test::Form::fromXml(xml).control<ListBox>("table")->Count(), kMost);
    EXPECT_NO_THROW(
        test::Form::fromXml(test::formXml(widgetXml("QComboBox", "combo", QString("<item/>").repeated(kMost)))));
}

TEST(FormBuilding, AdjustsTheWindowFlags)
{
    const test::FormFile file(test::formXml({}));
    // Zero gives the same result as 0x0800B003, which gains 0x02000100 and loses 0x8000. With the
    // bit 0x80 added, the flags come out unchanged but for that bit, which is removed.
    const std::pair<unsigned long, unsigned> cases[] = {
        {0, 0x0A003103},
        {0x0800B003, 0x0A003103},
        {0x0800B083, 0x0800B003},
        {Qt::Dialog, 0x02000903},
    };
    for (const auto& [given, expected] : cases) {
        const test::Form form(std::make_unique<Dialog>(file.path(), nullptr, given));
        EXPECT_EQ(static_cast<unsigned>(form.window()->windowFlags()), expected) << std::hex << given;
    }
}

TEST(FormBuilding, ARightToLeftConfigurationTurnsTheApplication)
{
    const test::ToolkitState state;
    // Qt keeps the layout direction for the whole application, so building one dialog turns
    // widgets outside it too.
    SetLayoutRTL(true);
    const test::Form form(checkBox("box"));
    EXPECT_TRUE(QApplication::isRightToLeft());
}

TEST(FormBuilding, ADuplicateNameFindsTheFirstAndKeepsBoth)
{
    struct Remembering : ICreator {
        std::shared_ptr<BaseGUIObject> Create() override
        {
            auto control = std::make_shared<CheckBox>();
            made.push_back(control);
            return control;
        }
        // Weak pointers keep the creator from prolonging any control's life, so the expiry check
        // below tells whether the dialog holds it.
        std::vector<std::weak_ptr<BaseGUIObject>> made;
    };
    // The factory keeps the first creator of a name for the rest of the process.
    static const auto creator = [] {
        auto remembering = std::make_shared<Remembering>();
        VUVUreObjectFactory::Instance().Register("TestBox", remembering);
        return remembering;
    }();
    // The creator lives as long as the process, so controls noted by an earlier run of this test
    // have to go first.
    creator->made.clear();

    const test::Form form({widgetXml("TestBox", "box"), widgetXml("TestBox", "box")});
    ASSERT_EQ(creator->made.size(), 2U);
    EXPECT_EQ(form.control("box"), creator->made[0].lock());
    // The second control cannot be found by its name, but the form still keeps it alive.
    EXPECT_FALSE(creator->made[1].expired());
}

TEST(FormBuilding, OnDestroyedComesWithTheWidgetAlreadyOutOfReach)
{
    test::Form form(checkBox("box", "text"));
    // Held weakly, so that the test itself does not keep the control alive past its widget.
    const std::weak_ptr<CheckBox> box = form.control<CheckBox>("box");
    std::vector<BaseGUIObject*> destroyed;
    // The dialog reports before its controls.
    const std::vector<BaseGUIObject*> expected{&form.dialog(), box.lock().get()};

    form.dialog().OnDestroyed.connect([&](BaseGUIObject* dialog) {
        destroyed.push_back(dialog);
        // The dialog goes away inside its own signal. The check box must still report afterwards,
        // which it can only do if something other than the dialog keeps it until then.
        form.destroyDialog();
    });
    box.lock()->OnDestroyed.connect([&](BaseGUIObject* control) {
        destroyed.push_back(control);
        // The text was "text", but the widget is out of reach by now, so the answer is empty and
        // not an access to a dying widget.
        EXPECT_EQ(box.lock()->GetText(), L"");
    });

    form.destroyWidgets();
    EXPECT_EQ(destroyed, expected);
    EXPECT_TRUE(box.expired());
}

TEST(FormBuilding, GivesLinesTheirOrientation)
{
    struct LineWidget : QFrame {
    };
    const QString line = test::Probe<LineWidget, ControlType::Line>::registerAs("TestLine");
    // QFrame has no orientation property, so the value must be translated into a frame shape.
    // Without one the frame keeps its default, no frame.
    const test::Form form({widgetXml(line, "upright", test::property("orientation", "enum", "Qt::Vertical")),
                           widgetXml(line, "level", test::property("orientation", "enum", "Qt::Horizontal")),
                           widgetXml(line, "unsaid")});

    EXPECT_EQ(form.widget<QFrame>("upright")->frameShape(), QFrame::VLine);
    EXPECT_EQ(form.widget<QFrame>("level")->frameShape(), QFrame::HLine);
    EXPECT_EQ(form.widget<QFrame>("unsaid")->frameShape(), QFrame::NoFrame);
}

TEST(FormBuilding, AnEnumPropertyIsReadFromTheNamedWidgetAlone)
{
    // The inner widget comes before the outer one's own properties, so a reader has to step over
    // it to reach "r" and must not report its "p" as the outer one's.
    const QString inner = widgetXml("A", "inner", test::property("p", "enum", "Inner"));
    const QByteArray xml =
        test::formXml(
            widgetXml("A", "outer", inner + test::property("q", "number", "1") + test::property("r", "enum", "R")))
            .toUtf8();

    EXPECT_EQ(GetControlEnumProp(xml, "inner", "p"), "Inner");
    EXPECT_EQ(GetControlEnumProp(xml, "outer", "r"), "R");
    EXPECT_EQ(GetControlEnumProp(xml, "outer", "p"), "");
    // The property exists but holds a number, not an enum, so it counts as absent.
    EXPECT_EQ(GetControlEnumProp(xml, "outer", "q"), "");
    // Cut off inside the inner widget, the document ends before "r", and the answer is empty
    // rather than an error.
    EXPECT_EQ(GetControlEnumProp(xml.left(xml.indexOf("Inner")), "outer", "r"), "");
}

TEST(FormBuilding, EnumPropertiesOfAllWidgetsAreReadAsForEachWidgetAlone)
{
    const auto withP = [](const QString& name, const QString& value, const QString& content = {}) {
        return widgetXml("A", name, test::property("p", "enum", value) + content);
    };
    const QString layoutWithP = R"(<layout class="QVBoxLayout">)" + test::property("p", "enum", "Layout") + "</layout>";
    const QByteArray xml =
        test::formXml(widgetXml("A", "twice", withP("twice", "Within")) + withP("twice", "Second")
                      + withP("twice", "Third") + withP("solo", "Solo", layoutWithP) + R"(<widget name="classless">)"
                      + test::property("p", "enum", "X") + "</widget>" + withP("last", "Cut"))
            .toUtf8();

    // The text ends after the "C" of "Cut", so the unfinished value is dropped while those read
    // before it are kept. The complete document gives "Cut" below.
    const QHash<QString, QString> values = GetControlEnumProps(xml.left(xml.lastIndexOf("ut")), "p");
    EXPECT_THAT((std::map<QString, QString>(values.keyValueBegin(), values.keyValueEnd())),
                ElementsAre(Pair("solo", "Solo"), Pair("twice", "Second")));
    EXPECT_EQ(GetControlEnumProp(xml, "last", "p"), "Cut");
}

class TranslatedForm : public test::LanguageFolder
{
protected:
    /// A form whose second line has a translation.
    static std::wstring formWith(const QString& rootClass)
    {
        write(GetTranslationFilePath(L"App"), R"(<TS language="de-DE"><context><name>C</name><message>
            <location filename="form.ui" line="2"/><source>Size</source><translation>Größe</translation>
            </message></context></TS>)");
        // Has to come after the translation file is written and before a dialog is built from the
        // returned path.
        translator().LoadStrings(L"App");

        std::wstring path = GetUiDirPath(L"App") + L"form.ui.zq";
        const QString text = "<property name=\"text\">\n<string>Size</string>\n</property>";
        write(path,
              R"(<ui version="4.0">)" + widgetXml(rootClass, "root", widgetXml("QCheckBox", "box", text)) + "</ui>");
        return path;
    }
};

TEST_F(TranslatedForm, ShowsTheCurrentLanguage)
{
    const test::Form form(std::make_unique<Dialog>(formWith("QDialog")));
    EXPECT_EQ(form.control<CheckBox>("box")->GetText(), L"Größe");
}

TEST_F(TranslatedForm, FailsWithALineOfItsOwn)
{
    // A wrong root in a plain form file gives number 65 above; here the same mistake gives 69,
    // which tells the two failures apart.
    EXPECT_THAT([] { Dialog{formWith("QCheckBox")}; }, ThrowsMessage<AgnosticUIException>(testing::HasSubstr(": 69 ")));
}

} // namespace
} // namespace VUVUre
