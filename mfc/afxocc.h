// COccManager: the control-container hook every dialog is created through,
// once AfxEnableControlContainer has installed a manager.
#pragma once

#include "afx.h"

struct _AFX_OCC_DIALOG_INFO {
    // A template the manager made for this dialog: the dialog is created
    // from it and the layer frees it (GlobalFree) once the dialog exists.
    DLGTEMPLATE* m_pNewTemplate;
    DLGITEMTEMPLATE** m_ppOleDlgItems;
};

class COccManager : public CNoTrackObject {
public:
    ~COccManager() override;

    // Answers the template to create the dialog from: the original here,
    // since this layer hosts no embedded controls. NULL fails the creation.
    virtual const DLGTEMPLATE* PreCreateDialog(_AFX_OCC_DIALOG_INFO* pOccDialogInfo,
                                               const DLGTEMPLATE* pOrigTemplate);
    virtual void PostCreateDialog(_AFX_OCC_DIALOG_INFO* pOccDialogInfo);
};

// Installs pOccManager (NULL: a default manager) for the rest of the process;
// the layer owns it and deletes a manager it replaces.
void AFXAPI AfxEnableControlContainer(COccManager* pOccManager = NULL);
COccManager* AFXAPI AfxGetOccManager();
