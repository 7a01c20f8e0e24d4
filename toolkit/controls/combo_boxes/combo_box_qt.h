#pragma once

#include "toolkit/core/types.h"

#include <QComboBox>

#include <string>

class QStandardItem;

namespace VUVUre {

/// The widget of a ComboBox: a QComboBox that reports pastes and arrow keys, and takes the current entry's font.
class ComboBoxQt : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxQt(QWidget* parent = nullptr);

    /// The entry's item in the model; null when there is none.
    QStandardItem* item(int index) const;

    FontData itemFont(int index) const;
    void changeItemFont(int index, const FontData& changes);

    void setEditListMode(bool on);

    bool isPopupShown() const { return m_popupShown; }
    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void onPaste(const std::wstring& wholeText);
    void onCurrentIndexSelected(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowContextMenu(const QPoint& position);
    void MyPaste();
    void reportPaste();
    void reportArrowKey(QKeyEvent& event);
    void takeItemFont(int index);
    void paintEditPanel(QPainter& painter) const;

    bool m_popupShown = false;
    bool m_editListMode = false;
};

} // namespace VUVUre
