/* What a C program sees of a task dialog with command links, radio buttons
   and a callback, run through TaskDialogIndirectQK and then TaskDialogQK,
   each scripted from inside (cform.c). */
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

struct CFormResult {
    HRESULT hrBadStructure;  /* a null structure */
    HRESULT hrIndirect;
    int nButton;
    int nRadio;
    BOOL bVerification;
    char szLog[256];  /* the notifications, in order */
    HRESULT hrSimple;
    int nSimpleButton;
};

/* Built from cform.c twice: ANSI for a system older than the task dialog,
   and UNICODE. */
void CFormAnsi(struct CFormResult* pResult);
void CFormUnicode(struct CFormResult* pResult);

#ifdef __cplusplus
}
#endif
