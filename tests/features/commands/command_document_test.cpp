// What passes between the plug-in and the action wizard.

#include "devhost/core/xml.h"
#include "sdk/entries/siblings.h"
#include "sdk/strings.h"
#include "tests/features/commands/fixture.h"
#include "tests/support/call_log.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CommandDocument = SmartCommandTest;

std::string serialized(const std::string& command)
{
    return sdk::byteResult(HostXmlElementSerialize, CAsstSmartCmd::ai_text2commandJson2XML(command).get());
}

/// "name:type=value" for each item.
QString itemsOf(const std::string& command)
{
    const sdk::XmlElement root = CAsstSmartCmd::ai_text2commandJson2XML(command);
    QStringList items;
    for (const auto& item : root.get()->children.at(0)->children)
        items << item->attribute("name") + ':' + item->attribute("type") + '=' + item->attribute("value");
    return items.join(' ');
}

TEST_F(CommandDocument, HoldsOnlyWhatTheCommandHas)
{
    const std::string start =
        R"(<Command name="RotatePages" pauseBefore="false" promptUser="false" Source="AISmartCmd")";
    EXPECT_EQ(serialized(command("rotate-pages")),
              start + R"(><Items><Item name="Degrees" type="integer" value="90"/></Items></Command>)");
    EXPECT_EQ(serialized(command("rotate-pages", "[]")), start + "/>");
    EXPECT_EQ(serialized(R"({"function":5})"), "<Command/>");
}

TEST_F(CommandDocument, GivesArgumentsTheWizardsNames)
{
    const char* cases[][3] = {
        {"rotate-pages", R"({"PageRange":"1-3","Direction":"clockwise","DIText":null})",
         "DIText:text= Direction:text=clockwise PageArray:text=1-3 Degrees:integer=90"},
        {"extract-page", R"({"Option":"modeSplit","PageIndexes":"all"})", "PDFState:integer=1 PageArray:text=-2"},
        {"extract-page", R"({"Option":"modeEach","ZQFolder":"/é/"})", "PDFState:integer=2 ZQFolder:text=/é/"},
        {"extract-page", R"({"Option":"MODEEACH"})", "PDFState:integer=0"},
        {"delete-page", R"({"Option":true,"PageIndexes":"all"})", "PDFState:integer=true PageArray:text=all"},
        {"delete-page", R"({"PageIndexes":[1,2],"delete-page":1.5})", "PageArray:text=[1,2] DeletePages:=1.5"},
        {"rotate-pages", R"({"Direction":{"to":"left"}})", R"(Direction:text={"to":"left"} Degrees:integer=90)"},
        {"replace-page", R"({"To":3,"From":2,"DestPageIndexes":"1"})",
         "PageArray:text=1 FromPageSrc:integer=2 FromPageDst:integer=3"},
        {"insert-page-with-blank", R"({"Option":"Before","InsertCount":"2"})",
         "InsertCount:text= InsertBefore:boolean=false"},
        {"insert-page-from-file", R"({"Option":"before","PageIndex":3})",
         "InsertBefore:boolean=true PageString:integer=3"},
    };
    for (const auto& [keyword, args, items] : cases)
        EXPECT_EQ(itemsOf(command(keyword, args)), items);
}

TEST_F(CommandDocument, SurvivesBeingWrittenAndReadWithMarkupInAValue)
{
    const std::string xml = serialized(command("delete-page", R"({"PageIndexes":"\"/><Item name=\"&é"})"));
    const sdk::XmlElement root(HostXmlElementParse(xml.data(), static_cast<int>(xml.size())));
    _t_ZT_XmlElement* items = HostXmlElementGetChild(root, 0);
    EXPECT_EQ(sdk::byteResult(HostXmlElementGetTag, items), "Items");
    EXPECT_EQ(HostXmlElementCountChildren(items), 1);
    EXPECT_EQ(sdk::wideResult(HostXmlElementGetAttribute, HostXmlElementGetChild(items, 0), "value"),
              L"\"/><Item name=\"&é");
    EXPECT_EQ(HostXmlElementParse(xml.data(), static_cast<int>(xml.size()) - 1), nullptr);
}

TEST_F(CommandDocument, TheWizardsAnswersBecomeReasons)
{
    const std::tuple<int, int, const char*> cases[] = {
        {0, 2, "reason 4"}, {1, 2, kFailed}, {2, 0, kFailed}, {9, 2, kDone}, {2, 3, "reason 1"}, {2, 1, "reason -1"},
    };
    for (const auto& [verdict, result, expected] : cases) {
        entries().answer<ActionWizardExtEntry2>(sdk::WizardVerdict(verdict));
        entries().answer<ActionWizardExtRun>(sdk::WizardOutcome(result));
        EXPECT_EQ(run("delete-page"), expected) << verdict << ' ' << result;
    }
}

TEST_F(CommandDocument, TheWizardIsLookedUpForEachCommand)
{
    entries().remove(ActionWizardExt);
    EXPECT_EQ(run("replace-page"), "reason 4") << "Before the missing file is noticed";
    entries().answer<ActionWizardExtEntry2>(sdk::WizardVerdict::Accepted);
    EXPECT_EQ(run("delete-page"), "reason 4") << "A wizard that can run nothing";

    entries().answer<ActionWizardExtRun>(sdk::WizardOutcome::Done);
    const test::CallLog log(entries());
    EXPECT_EQ(run("delete-page"), kDone);
    entries().remove(ActionWizardExt);
    EXPECT_EQ(run("delete-page"), "reason 4") << "The wizard that was found has gone";
    EXPECT_THAT(log.calls("HostHftFind"), ElementsAre("HostHftFindPluginExtension", "HostHftFindPluginExtension"));
}

TEST_F(CommandDocument, TheQuestionNamesTheKeywordAndLeavesTheWizardAlone)
{
    const test::CallLog log(entries());
    EXPECT_EQ(check("replace-page", R"({"From":1})"), "Run the command “replace-page” on the pages of this document?");
    EXPECT_THAT(log.calls("HostPluginLoad"), IsEmpty());
}

TEST_F(CommandDocument, InTheWizardsTermsEachCommandHasItsOwnQuestion)
{
    const char* cases[][3] = {
        {"DeletePages", R"({"PageArray":"1,3"})", "Delete pages 1,3?"},
        {"ExtractPages", R"({"PageArray":2})", "Extract pages 2?"},
        {"RotatePages", R"({"PageArray":"2","Degrees":90})", "Rotate pages 2 by 90 degrees clockwise?"},
        {"RotatePages", R"({"PageArray":"2","Degrees":90,"Direction":" Clockwise\t"})",
         "Rotate pages 2 by 90 degrees clockwise?"},
        {"RotatePages", R"({"PageArray":"2","Degrees":90,"Direction":"COUNTERclockwise"})",
         "Rotate pages 2 by 90 degrees counterclockwise?"},
        {"RotatePages", R"({"PageArray":"2","Degrees":90,"Direction":"left"})",
         "Run the command “RotatePages” on the pages of this document?"},
        {"RotatePages", R"({"PageArray":"2","Degrees":90,"Direction":-90})",
         "Run the command “RotatePages” on the pages of this document?"},
        {"ReplacePages", R"({"FromPageSrc":1,"FromPageDst":2,"PageArray":"%ls","DIText":"a\"b"})",
         R"(Replace pages 1 to 2 with pages %ls of “a\"b”?)"},
        {"InsertBlankPage", R"({"PageString":4})", "Insert 1 blank page(s) before page 4?"},
        {"InsertBlankPage", R"({"PageString":4,"InsertCount":2,"Option":""})", "Insert 2 blank page(s) after page 4?"},
        {"InsertPages", R"({"PageString":4,"PageArray":"1","DIText":"a","Option":"before"})",
         "Insert pages 1 of “a” before page 4?"},
        {"InsertPages", R"({"PageString":4,"PageArray":"1","DIText":"a","Option":"after"})",
         "Insert pages 1 of “a” after page 4?"},
    };
    for (const auto& [name, args, question] : cases)
        EXPECT_EQ(commands().GetCmdCheckTip(parseJson(command(name, args)).value()), question);
}

} // namespace
