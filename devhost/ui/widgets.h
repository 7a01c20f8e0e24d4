#pragma once

/// \file
/// Small pieces that the host's widgets share.

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

class QToolBar;

namespace devhost {

/// A layout without margins or spacing.
QBoxLayout* tightLayout(QBoxLayout::Direction direction, QWidget* owner = nullptr);

/// A label of plain text in one of the skin's looks: "caption", "hint", "heading" or "largeHeading".
QLabel* styledLabel(const char* look, const QString& text = {});

/// A tool bar with the margins and the spacing that the skin gives it.
QToolBar* styledToolBar();

QToolButton* closeButton();

} // namespace devhost
