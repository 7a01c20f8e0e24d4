#pragma once

#include "common/localised_texts.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/test_host.h"
#include "tests/support/translator.h"

#include <QDirIterator>

/// A host, and a page that translates by putting "fr " before each text.
class TranslationTest : public test::HostTest, public test::Translator
{
protected:
    TranslationTest() { CAiAsstAui::InitAui(); }

    /// The files of all jobs, with their paths.
    QStringList jobFiles(const QString& pattern = "*")
    {
        QStringList paths;
        QDirIterator files(facts().temporaryFolder + "/AIAssistant", {pattern}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            paths << files.next();
        return paths;
    }

    QString resultPath() { return jobFiles("*_translate.pdf").value(0); }

    /// The text of each page of the translated file, which has to be sound.
    QStringList result()
    {
        EXPECT_EQ(test::pdfProblems(resultPath()), "");
        return test::pdfPageTexts(resultPath());
    }

    /// Views the job, and answers the text of each page that is shown. The source is active again afterwards.
    QStringList view(const std::string& id = "job")
    {
        devhost::Document* source = editor().activeDocument();
        engine->viewTranslation(job(id));
        devhost::Document* shown = editor().activeDocument();
        if (shown == source)
            return {"nothing is shown"};
        EXPECT_EQ(shown->title(), "test_Translation.pdf");
        EXPECT_TRUE(shown->pdf()->save(scratchPath("shown.pdf")));
        editor().activate(source);
        return shown->pageCount() > 0 ? test::pdfPageTexts(scratchPath("shown.pdf")) : QStringList();
    }

    /// Translates the pages to the end, and views the result. Answers the tab that shows it.
    devhost::Document* translateAndView(const std::string& pageRange)
    {
        start(pageRange);
        answerAll();
        view();
        return editor().documents().back().get();
    }
};
