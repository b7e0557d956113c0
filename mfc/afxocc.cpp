/*
 * One process-wide manager sits in a function-local static, made on first use, and answers the
 * original dialog template unchanged.
 */
#include "afxwin.h"

#include <memory>

namespace {
std::unique_ptr<COccManager>& OccManager()
{
    static std::unique_ptr<COccManager> s_manager;
    return s_manager;
}
}  // namespace

COccManager::~COccManager() = default;

const DLGTEMPLATE* COccManager::PreCreateDialog(_AFX_OCC_DIALOG_INFO* pOccDialogInfo,
                                                const DLGTEMPLATE* pOrigTemplate)
{
    if (pOccDialogInfo) {
        // Cleared so the caller finds no replacement template to free.
        pOccDialogInfo->m_pNewTemplate = NULL;
        pOccDialogInfo->m_ppOleDlgItems = NULL;
    }
    return pOrigTemplate;
}

void COccManager::PostCreateDialog(_AFX_OCC_DIALOG_INFO*) {}

void AFXAPI AfxEnableControlContainer(COccManager* pOccManager)
{
    if (!pOccManager)
        pOccManager = new COccManager;
    // Reinstalling the current manager must do nothing, since reset would delete it.
    if (pOccManager != OccManager().get())
        OccManager().reset(pOccManager);
}

COccManager* AFXAPI AfxGetOccManager()
{
    return OccManager().get();
}
