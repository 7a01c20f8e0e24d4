#pragma once

/// \file
/// The records through which the host reports events, each of which leads to the module of theApp.
/// The host keeps their addresses, so a handler has to live until the plug-in is unloaded.

#include "sdk/handles.h"
#include "sdk/records/events.h"

#include <QtGlobal>

/// Follows the application and its main window.
class CAiAsstAppEventHandler
{
public:
    CAiAsstAppEventHandler() { InitCallbacks(); }
    Q_DISABLE_COPY_MOVE(CAiAsstAppEventHandler)

    void OnActivate(int) {}
    void OnEnterFullScreen();
    void OnExitFullScreen();
    void OnShowRibbonFilePage();
    void OnCloseRibbonFilePage();
    void MainFrameOnSize();
    void OnSkinChange(int unused);
    void OnWindowStateChanged(_ZK_WindowState_ state);

private:
    void InitCallbacks();

    _zk_appevent_callbacks_ m_callbacks;
    int m_paneHeight = 0; ///< As last seen, in either pane.
};

/// Follows documents as they open, close and become active.
class CAiAsstDocEventHandler
{
public:
    CAiAsstDocEventHandler() { InitCallbacks(); }
    Q_DISABLE_COPY_MOVE(CAiAsstDocEventHandler)

    void OnDocWillOpen(_t_ZK_Document*) {}
    void OnDocDidOpen(_t_ZK_Document* document);
    void OnDocActivate(_t_ZK_Document* document);
    void OnDocDeactivate(_t_ZK_Document* document);
    void OnDocDidClose(_t_ZK_Document* document);
    void OnOtherDocActivate();
    void OnOtherDocDeactivate();

    /// The host's record has no place for these two.
    void OnDocActivate2(_t_ZK_Document* document) { OnDocActivate(document); }
    void OnWillShowFloatyBar(_t_ZK_Document* document, const char* contextName, _t_ZT_WideStringArray* buttonNames);

private:
    void InitCallbacks();

    _zk_docevent_callbacks_ m_callbacks;
};

/// Follows the page organizer.
class CAiAsstPPOEventHandler
{
public:
    CAiAsstPPOEventHandler() { InitCallbacks(); }
    Q_DISABLE_COPY_MOVE(CAiAsstPPOEventHandler)

    void OnBeforeDeletePages(_t_ZK_Document* document, _t_ZT_WordArray* pageIndexes);
    void OnAfterDeletePages(_t_ZK_Document*, _t_ZT_WordArray*) {}

private:
    void InitCallbacks();

    _zk_ppoevent_callbacks_ m_callbacks;
};

/// Registers all three.
class CAiAsstEventHandler
{
    CAiAsstAppEventHandler m_application;
    CAiAsstDocEventHandler m_documents;
    CAiAsstPPOEventHandler m_pageOrganizer;
};
