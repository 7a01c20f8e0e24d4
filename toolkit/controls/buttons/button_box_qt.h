#pragma once

#include "toolkit/controls/buttons/standard_button.h"

#include <QDialogButtonBox>

#include <map>
#include <vector>

namespace VUVUre {

/// The widget of a ButtonBox. It applies the style sheets of its buttons for them, but not before its window is first
/// activated: until then it cannot measure the sizes that the buttons must keep under a sheet.
class ButtonBoxQt : public QDialogButtonBox
{
    Q_OBJECT

public:
    /// Null when the box does not hold that button.
    QPushButton* pushButton(VUVUre::StandardButton which) const;

    /// Gives the standard buttons their captions in the current language, and lists them.
    std::vector<QPushButton*> translateButtons();

    /// Files the sheet for the standard button whose translated caption is `text`.
    void SetStyleSheet(const QString& text, const QString& sheet);

    /// Gives each standard button the sheet that is filed for it.
    void ApplyStyle();

protected:
    bool event(QEvent* event) override;

private:
    std::map<VUVUre::StandardButton, QString> m_sheets;
    bool m_applied = false;
};

} // namespace VUVUre
