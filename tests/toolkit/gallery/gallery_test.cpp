/// \file
/// The gallery is the forms in this folder, one for each family of controls. Adding a form needs no other change.
/// To look at them: GALLERY_DIR=/some/folder ./dev test -R Gallery
///
/// A control that a form cannot fill gets a Gallery test of its own beside its other tests, which takes
/// Form::fromGallery(), fills the controls and calls savePicture().

#include "tests/support/files.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"

#include <QDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

QStringList controlNames(const QByteArray& form)
{
    QStringList names;
    for (QXmlStreamReader xml(form); !xml.atEnd(); xml.readNext()) {
        if (xml.isStartElement() && xml.name() == "widget" && xml.attributes().value("class") != "QDialog")
            names << xml.attributes().value("name").toString();
    }
    return names;
}

TEST(Gallery, EveryWidgetOfEveryFormBecomesAControl)
{
    const QFileInfoList files = QDir(test::fixturePath("toolkit/gallery")).entryInfoList({"*.ui"});
    ASSERT_FALSE(files.isEmpty());

    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        test::Form form = test::Form::fromGallery(file.baseName());
        form.show();

        for (const QString& name : controlNames(test::readFile(file.filePath())))
            EXPECT_EQ(form.control(name)->GetPlatformWindow(), form.widget(name));
        form.savePicture(file.baseName());
    }
}

} // namespace
} // namespace VUVUre
