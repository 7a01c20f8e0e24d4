#pragma once

#include <QCheckBox>

namespace VUVUre {

/// The widget of a CheckBox: a QCheckBox whose text can wrap.
class CheckBoxQt : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    void setWrap(bool wrap) { m_wrap = wrap; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    bool m_wrap = false;
};

} // namespace VUVUre
