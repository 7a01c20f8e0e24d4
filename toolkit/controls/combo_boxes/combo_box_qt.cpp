/*
 * Extends QComboBox with fonts for single entries, reports of pastes and arrow keys, and a second
 * way of painting the closed box. An entry's font is kept in the model under Qt::FontRole, and the
 * box takes it over when that entry becomes the current one. Pastes from the keyboard and from the
 * context menu meet in reportPaste(), which sends the whole text of the field. In edit list mode
 * paintEvent() draws the box in layers, with the panel of a line edit between the frame and the
 * label.
 */
#include "toolkit/controls/combo_boxes/combo_box_qt.h"

#include "toolkit/controls/edits/text_field.h"
#include "toolkit/core/fonts.h"
#include "toolkit/core/strings.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace VUVUre {
namespace {

constexpr QMargins kEditPanelMargins(3, 0, 4, 0);
// In per cent, as QColor::lighter() takes it: 150 makes a colour half as bright again.
constexpr int kDimmedLightness = 150;

bool changesNothing(const FontData& font)
{
    return font.family.empty() && font.pointSize <= 0 && font.bold == FontData::kUnchanged
           && font.italic == FontData::kUnchanged && font.underline == FontData::kUnchanged;
}

int onOrUnset(bool on)
{
    // An effect that is off is described as unchanged, so merging such a description can add
    // effects but never asks for one to be removed.
    return on ? 1 : FontData::kUnchanged;
}

} // namespace

ComboBoxQt::ComboBoxQt(QWidget* parent)
    : QComboBox(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Pressing Enter in the edit field does not add the typed text to the list.
    setInsertPolicy(NoInsert);
    connect(this, &QWidget::customContextMenuRequested, this, &ComboBoxQt::ShowContextMenu);
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &ComboBoxQt::takeItemFont);
}

QStandardItem* ComboBoxQt::item(int index) const
{
    // Entries have items only in a QStandardItemModel; with another model the answer is null for
    // every index.
    const auto* items = qobject_cast<QStandardItemModel*>(model());
    return items ? items->item(index, modelColumn()) : nullptr;
}

FontData ComboBoxQt::itemFont(int index) const
{
    const QVariant value = itemData(index, Qt::FontRole);
    if (!value.isValid())
        return {};

    const auto font = value.value<QFont>();
    FontData description;
    description.family = toWString(font.family());
    // A font sized in pixels gives -1 here, which changesNothing() counts as no size.
    description.pointSize = font.pointSizeF();
    description.bold = onOrUnset(font.bold());
    description.italic = onOrUnset(font.italic());
    description.underline = onOrUnset(font.underline());
    return description;
}

void ComboBoxQt::changeItemFont(int index, const FontData& changes)
{
    // Leaving here keeps an entry without a font of its own in that state.
    if (changesNothing(changes))
        return;

    // Each effect is switched off outright, so that none is inherited from the font of the box.
    QFont plain;
    plain.setBold(false);
    plain.setItalic(false);
    plain.setUnderline(false);
    // The entry's own font goes over the plain one, and the changes go over both: a bold entry
    // that is only told to be italic ends up bold and italic.
    setItemData(index, mergedFont(mergedFont(plain, itemFont(index)), changes), Qt::FontRole);
}

void ComboBoxQt::takeItemFont(int index)
{
    // An entry without a font leaves the box with the font it has, which may be that of the entry
    // before.
    if (const FontData font = itemFont(index); !changesNothing(font))
        setFont(mergedFont({}, font));
}

void ComboBoxQt::setEditListMode(bool on)
{
    m_editListMode = on;
    update();
}

void ComboBoxQt::showPopup()
{
    QComboBox::showPopup();
    m_popupShown = count() > 0; // Qt opens no empty list, and so would never close it.
}

void ComboBoxQt::hidePopup()
{
    QComboBox::hidePopup();
    m_popupShown = false;
}

void ComboBoxQt::ShowContextMenu(const QPoint& position)
{
    if (!lineEdit())
        return;

    // The menu belongs to the field, which may go while it is open.
    const QPointer<QMenu> menu = lineEdit()->createStandardContextMenu();
    // The menu's own paste would put the text in without a report, so it is led through MyPaste().
    reroutePaste(*menu, [this] { MyPaste(); });
    menu->exec(mapToGlobal(position));
    // If the field took the menu with it, the pointer is null by now and nothing is deleted twice.
    delete menu;
}

void ComboBoxQt::MyPaste()
{
    if (lineEdit())
        lineEdit()->paste();
    reportPaste();
}

void ComboBoxQt::reportPaste()
{
    if (lineEdit())
        Q_EMIT onPaste(toWString(lineEdit()->text()));
}

void ComboBoxQt::keyPressEvent(QKeyEvent* event)
{
    // The base class emits signals while it handles the key, and a receiver may delete this box.
    // No member may be touched after that.
    const QPointer<QWidget> alive = this;
    QComboBox::keyPressEvent(event);
    if (!alive)
        return;

    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        reportPaste();
    } else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        reportArrowKey(*event);
    }
}

void ComboBoxQt::reportArrowKey(QKeyEvent& event)
{
    const QStandardItem* current = item(currentIndex());
    if (!current)
        return;

    // Qt has already moved the index when this runs. The signal also comes when the index could
    // not move, as with Up on the first entry. On an entry that cannot be selected, the key is
    // passed on to the parent instead.
    if (current->isSelectable())
        Q_EMIT onCurrentIndexSelected(currentIndex());
    else
        event.ignore();
}

void ComboBoxQt::paintEvent(QPaintEvent* event)
{
    if (!m_editListMode) {
        QComboBox::paintEvent(event);
        return;
    }

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    // The panel reaches under the arrow, which has to stay in sight.
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    painter.setClipRegion(QRegion(rect()) - arrow);
    paintEditPanel(painter);
    // The label comes last and unclipped, since the panel would otherwise cover it.
    painter.setClipping(false);

    if (currentIndex() < 0) {
        const QColor dimmed = option.palette.color(QPalette::ButtonText).lighter(kDimmedLightness);
        option.palette.setColor(QPalette::ButtonText, dimmed);
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ComboBoxQt::paintEditPanel(QPainter& painter) const
{
    // Styles draw this panel properly only for a line edit that stands on its own.
    const QLineEdit pattern;
    QStyleOptionFrame option;
    option.initFrom(&pattern);
    // This has to follow initFrom(), which fills in the rectangle of the pattern. A box 100 wide
    // gets a panel 93 wide that starts at 3.
    option.rect = rect().marginsRemoved(kEditPanelMargins);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &pattern);
    option.midLineWidth = 0;
    option.features = QStyleOptionFrame::Rounded;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &pattern);
}

} // namespace VUVUre
