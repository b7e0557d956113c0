/*
 * Finds and calls message-map handlers. FindMessageEntry walks the maps from the most derived
 * class to its bases, and OnCmdMsg calls the entry found or only reports that it exists.
 */
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The entry with a null pfn ends the scan in FindMessageEntry; the null base link ends the
    // walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

static bool EntryMatches(const AFX_MSGMAP_ENTRY& e, UINT nMessage, UINT nCode, UINT nID)
{
    // Commands compare code and an inclusive id range: an entry for 100 to 105 takes 105 but not
    // 106. Reflected commands compare the code only, other messages just their number.
    if (e.nMessage != nMessage)
        return false;
    if (nMessage != WM_COMMAND)
        return e.nMessage != WM_REFLECT_BASE + WM_COMMAND || e.nCode == nCode;
    return e.nCode == nCode && nID >= e.nID && nID <= e.nLastID;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (EntryMatches(*e, nMessage, nCode, nID))
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (!e)
        return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    if (static_cast<UINT>(nCode) == CN_UPDATE_COMMAND_UI) {
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        if (!pCmdUI)
            return FALSE;
        // Cleared before the call, so that only this handler's ContinueRouting turns the answer
        // into FALSE and lets routing go on.
        pCmdUI->m_bContinueRouting = FALSE;
        e->pfn(this, WM_COMMAND, nID, reinterpret_cast<LPARAM>(pExtra));
        return !pCmdUI->m_bContinueRouting;
    }
    e->pfn(this, WM_COMMAND, nID, reinterpret_cast<LPARAM>(pExtra));
    return TRUE;
}
