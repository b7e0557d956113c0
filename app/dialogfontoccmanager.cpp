/*
 * Puts the system's message font into a dialog template just before the dialog is created.
 * PreCreateDialog lets the base class go first, then has GetMessageFontPointSize supply face and
 * size and writes both into a copy of the template. Wherever a step yields nothing, the base's
 * template goes through unchanged.
 */
#include "dialogfontoccmanager.h"

#include <afxpriv.h>
#include <cstdlib>

#include "messagefont.h"

namespace {

const int kFirstVersionWithMessageFont = 6;

}  // namespace

int FontHeightToPoints(LONG lHeight, int nPixelsPerInch)
{
    // A height of -12 pixels at 96 per inch gives 12 * 72 / 96 = 9 points.
    return nPixelsPerInch > 0 ? MulDiv(labs(lHeight), 72, nPixelsPerInch) : 0;
}

int GetMessageFontPointSize(LOGFONT* plf)
{
    if (!GetSystemMessageFont(plf))
        return 0;
    plf->lfHeight = labs(plf->lfHeight);
    HDC hdc = GetDC(nullptr);
    const int nPixelsPerInch = GetDeviceCaps(hdc, LOGPIXELSY);
    ReleaseDC(nullptr, hdc);
    return FontHeightToPoints(plf->lfHeight, nPixelsPerInch);
}

CDialogFontOccManager::~CDialogFontOccManager() {}

const DLGTEMPLATE* CDialogFontOccManager::PreCreateDialog(_AFX_OCC_DIALOG_INFO* pOccDialogInfo,
                                                          const DLGTEMPLATE* pOrigTemplate)
{
    const DLGTEMPLATE* pTemplate = COccManager::PreCreateDialog(pOccDialogInfo, pOrigTemplate);
    // The major version sits in the lowest byte of GetVersion's result.
    if (!pTemplate || LOBYTE(LOWORD(GetVersion())) < kFirstVersionWithMessageFont)
        return pTemplate;
    // A template the base built for itself (ActiveX controls) keeps its font.
    if (pOccDialogInfo->m_pNewTemplate)
        return pTemplate;

    LOGFONT lf;
    const int nPoints = GetMessageFontPointSize(&lf);
    if (nPoints <= 0)
        return pTemplate;
    // CDialogTemplate works on its own copy, so the original template stays untouched.
    CDialogTemplate dlgTemp(pTemplate);
    if (!dlgTemp.SetFont(lf.lfFaceName, static_cast<WORD>(nPoints)))
        return pTemplate;
    // Fixed memory: the handle is the template's address. The framework frees
    // it once the dialog exists.
    DLGTEMPLATE* pNew = static_cast<DLGTEMPLATE*>(dlgTemp.Detach());
    pOccDialogInfo->m_pNewTemplate = pNew;
    return pNew;
}
