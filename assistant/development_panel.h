#pragma once

#include <QWidget>

/// A window that stays on top and shows the assistant's page as its developers serve it on their own machines.
/// It has no handler, so the page's calls are refused.
class CAiRightPanel : public QWidget
{
public:
    explicit CAiRightPanel(QWidget* parent);
};
