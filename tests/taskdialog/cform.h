/* What a C program sees of a task dialog with command links, radio buttons
   and a callback, run through TaskDialogIndirectQK and then TaskDialogQK,
   each scripted from inside (cform.c). */
#pragma once

#include <windows.h>

#include <string.h>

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
   and UNICODE; with CFORM_MAIN it is a program of its own. */
void CFormAnsi(struct CFormResult* pResult);
void CFormUnicode(struct CFormResult* pResult);

/* What the script leaves: "" when all is as expected, else the first
   result that is not. */
static inline const char* CFormMismatch(const struct CFormResult* r)
{
    if (r->hrBadStructure != E_INVALIDARG)
        return "a null structure is not refused";
    if (r->hrIndirect != S_OK || r->nButton != 102 || r->nRadio != 12 || r->bVerification != TRUE)
        return "TaskDialogIndirectQK's results";
    if (strcmp(r->szLog, "created radio=11 radio=12 verification=1 button=102 destroyed") != 0)
        return "the notifications";
    if (r->hrSimple != S_OK || r->nSimpleButton != IDNO)
        return "TaskDialogQK's results";
    return "";
}

#ifdef __cplusplus
}
#endif
