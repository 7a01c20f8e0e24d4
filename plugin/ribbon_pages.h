#pragma once

/// Called by the host for each ribbon page that it makes. The Help page gets the support center's button, and the page
/// organizer is watched, since switching it on ends the selections that were remembered in the active document.
void OnRibbonPageCreated(void* client, const wchar_t* page);
