#pragma once

#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <gmock/gmock.h>

namespace test {

/// A spin edit that has the focus, in a form with another field to leave it for.
template<typename Control>
class SpinFixture : public testing::Test
{
protected:
    explicit SpinFixture(const QString& formClass)
        : form({widgetXml(formClass, "spin"), widgetXml("QLineEdit", "other")})
    {
        form.show();
        box->setFocus();
        log.watch(spin->ValueChanged, "value").watch(spin->ArrowValueChanged, "arrow");
    }

    QLineEdit& field() const { return *box->findChild<QLineEdit*>(); }
    void press(Qt::Key key) { QTest::keyClick(box, key); }
    void leave() { form.widget("other")->setFocus(); }

    /// Types over the number.
    void type(const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    void click(QStyle::SubControl arrow)
    {
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.frame = true;
        const QRect area = box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, area.center());
    }

    Form form;
    std::shared_ptr<Control> spin = form.control<Control>("spin");
    QAbstractSpinBox* box = form.widget<QAbstractSpinBox>("spin");
    SignalLog log;
};

} // namespace test
