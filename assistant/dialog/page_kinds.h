#pragma once

#include "assistant/dialog.h"

#include <QSize>

/// What sets one kind of page apart from the others.
struct PageKind {
    enum class Role {
        Tip,           ///< Floats at a fixed size.
        Assistant,     ///< Fills a pane, and keeps its local storage from one run to the next.
        SupportCenter, ///< Fills a pane, and comes from the chatbot's address.
    };

    CAiAsstDlg::AIUrlType type;
    Role role;
    const wchar_t* query;
    QSize size = {};
    bool titled = false;

    bool isTip() const { return role == Role::Tip; }
    bool keepsLocalStorage() const { return role == Role::Assistant; }
    /// What the host knows the pane by.
    const char* paneName() const { return role == Role::SupportCenter ? "SupportCenter" : "AiAssistant"; }
};

/// An unknown kind is an assistant's page without a query.
PageKind pageKind(CAiAsstDlg::AIUrlType type);
