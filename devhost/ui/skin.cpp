#include "devhost/ui/skin.h"

#include <QApplication>
#include <QPalette>

namespace devhost {
namespace {

struct NamedColor {
    const char* name;
    QRgb light;
    QRgb dark;
};

constexpr NamedColor kColors[] = {
    {"Accent", 0x4f5bd5, 0x8f9bff},
    {"Accent_BG", 0xe6e8fb, 0x363b5e},
    {"Background", 0xffffff, 0x24262b},
    {"Border", 0xdcdfe6, 0x3c3f49},
    {"Chrome", 0xf3f4f8, 0x1d1e23},
    {"Desk", 0xe4e6ec, 0x16171b},
    {"Disabled", 0xb3b7c2, 0x626673},
    {"Hover_BG", 0xeaecf2, 0x383b45},
    {"Muted", 0x6b7180, 0x9da2b0},
    {"OnAccent", 0xffffff, 0x14162b},
    {"Text", 0x252833, 0xe6e8ee},
    // Those of buttons, under the names that plug-ins ask for.
    {"Accent_button_text", 0xffffff, 0x14162b},
    {"Accent_color", 0x4f5bd5, 0x8f9bff},
    {"Button_BG", 0xffffff, 0x24262b},
    {"Button_border", 0xb3b7c2, 0x626673},
    {"Button_text", 0x252833, 0xe6e8ee},
    {"Disable_accent_color", 0xb9bdee, 0x4a4f7a},
    {"Disable_button_border", 0xdcdfe6, 0x3c3f49},
    {"Disable_button_text", 0xb3b7c2, 0x626673},
    {"Hover_accent_color", 0x3f49b8, 0xa9b2ff},
    {"Hover_button_border", 0x4f5bd5, 0x8f9bff},
};

constexpr std::pair<QPalette::ColorRole, const char*> kRoles[] = {
    {QPalette::AlternateBase, "Chrome"},     {QPalette::Base, "Background"},   {QPalette::Button, "Background"},
    {QPalette::ButtonText, "Text"},          {QPalette::Dark, "Desk"},         {QPalette::Highlight, "Accent"},
    {QPalette::HighlightedText, "OnAccent"}, {QPalette::Link, "Accent"},       {QPalette::Mid, "Border"},
    {QPalette::PlaceholderText, "Muted"},    {QPalette::Text, "Text"},         {QPalette::ToolTipBase, "Background"},
    {QPalette::ToolTipText, "Text"},         {QPalette::Window, "Background"}, {QPalette::WindowText, "Text"},
};

// In these sheets, "@Name;" stands for a colour of the table above.

/// Menus, tool tips and dialogs, the plug-in's included: it leaves their look to the host.
constexpr char kApplicationSheet[] = R"(
QMenu { background: @Background; border: 1px solid @Disabled; padding: 4px; }
QMenu::item { color: @Text; padding: 6px 18px 6px 8px; }
QMenu::item:selected { background: @Hover_BG; }
QMenu::item:disabled { color: @Disabled; }
QMenu::icon { padding-left: 8px; }
QMenu QToolButton { color: @Text; background: transparent; border: 0; padding: 5px; }
QToolTip { color: @Text; background: @Background; border: 1px solid @Disabled; }
QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
)";

constexpr char kWindowSheet[] = R"(
#ribbon, #tabStrip, #statusBar, #navRail, #fileCommands { background: @Chrome; }
#ribbon QToolBar, #navRail, #fileCommands { border: 0; spacing: 2px; padding: 0; }
#ribbonPages { background: @Background; border-top: 1px solid @Border; border-bottom: 1px solid @Border; }
#ribbon QToolButton, #floatToolbar > QToolButton, #navRail QToolButton, #fileCommands QToolButton, #closeButton {
    color: @Text; background: transparent; border: 0; border-radius: 6px; padding: 4px; }
#ribbonPages QToolButton { min-width: 50px; padding: 4px 5px 2px 5px; }
#ribbon QToolButton:hover, #floatToolbar > QToolButton:hover, #navRail QToolButton:hover,
#fileCommands QToolButton:hover, #closeButton:hover { background: @Hover_BG; }
#ribbon QToolButton:checked, #ribbon QToolButton:pressed, #navRail QToolButton:checked { background: @Accent_BG; }
#ribbon QToolButton:disabled, #fileCommands QToolButton:disabled { color: @Disabled; }
#ribbon QToolButton#Ribbon_Action_AI { background: @Accent_BG; color: @Accent; font-weight: bold; padding: 4px 0 4px 8px; }
#ribbonGroup { border: 0; border-right: 1px solid @Border; }
#caption { color: @Muted; font-size: 11px; }
#heading { color: @Text; font-weight: bold; }
#largeHeading { color: @Text; font-size: 22px; }
#hint, #statusBar QLabel { color: @Muted; }

#ribbonTabs::tab { color: @Muted; border: 0; border-bottom: 2px solid transparent; padding: 9px 4px 7px 4px; margin: 0 9px; }
#ribbonTabs::tab:hover { color: @Text; }
#ribbonTabs::tab:selected { color: @Accent; border-bottom-color: @Accent; }
#documentTabs::tab { color: @Muted; border: 0; border-top-left-radius: 7px; border-top-right-radius: 7px;
    padding: 7px 6px 7px 12px; margin: 4px 2px 0 0; max-width: 280px; }
#documentTabs::tab:hover { background: @Hover_BG; }
#documentTabs::tab:selected { color: @Text; background: @Desk; }
#documentTabs #closeButton { padding: 1px; margin-top: 4px; border-radius: 4px; }

#documentArea { background: @Desk; }
#pageCanvas QScrollBar { background: @Desk; border: 0; }
#pageCanvas QScrollBar:vertical { width: 12px; }
#pageCanvas QScrollBar:horizontal { height: 12px; }
#pageCanvas QScrollBar::handle { background: @Disabled; border-radius: 3px; margin: 3px; min-height: 32px; min-width: 6px; }
#pageCanvas QScrollBar::add-line, #pageCanvas QScrollBar::sub-line { width: 0; height: 0; }
#pageCanvas QScrollBar::add-page, #pageCanvas QScrollBar::sub-page { background: none; }

#paneSplitter::handle { background: @Border; }
#taskPanes, #navPanel, #filePage { background: @Background; }
#navRail { padding: 6px 4px; }
#navPanel { border: 0; border-right: 1px solid @Border; }
#fileCommands { padding: 16px 12px; border-right: 1px solid @Border; }
#fileCommands QToolButton { min-width: 170px; padding: 8px; }
#statusBar { border-top: 1px solid @Border; }
#statusBar::item { border: 0; }
#floatToolbar { background: @Chrome; border: 1px solid @Disabled; border-radius: 9px; }
#assistantBall { background: @Background; border: 1px solid @Border; border-radius: 22px; }
#assistantBall:hover { background: @Accent_BG; border-color: @Accent; }
#assistantBall::menu-indicator { image: none; }
)";

QString inColors(QString sheet, bool dark)
{
    for (const NamedColor& color : kColors)
        sheet.replace(QStringLiteral("@%1;").arg(color.name), skinColor(color.name, dark).name() + ';');
    return sheet;
}

} // namespace

QColor skinColor(std::string_view name, bool dark)
{
    for (const NamedColor& color : kColors) {
        if (name == color.name)
            return dark ? color.dark : color.light;
    }
    return {};
}

void applySkin(bool dark)
{
    if (qApp->styleSheet().isEmpty())
        QApplication::setStyle(QStringLiteral("fusion"));

    QPalette palette(skinColor("Background", dark));
    for (const auto& [role, name] : kRoles)
        palette.setColor(role, skinColor(name, dark));
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, skinColor("Disabled", dark));
    QApplication::setPalette(palette);
    qApp->setStyleSheet(inColors(kApplicationSheet, dark));
}

QString skinStyleSheet(bool dark)
{
    return inColors(kWindowSheet, dark);
}

} // namespace devhost
