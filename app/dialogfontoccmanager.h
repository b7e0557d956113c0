// CDialogFontOccManager: gives every dialog the framework creates the
// system's message font from Windows Vista on, as the system's own dialogs
// have it there.
#pragma once

#include <afxwin.h>
#include <afxocc.h>

// Fills *plf with the system message font and answers its size in points,
// or 0 when the system does not tell the font.
int GetMessageFontPointSize(LOGFONT* plf);

// The size in points of a font lHeight pixels high (a cell or a character
// height, either sign) at nPixelsPerInch, rounded to the nearest point.
int FontHeightToPoints(LONG lHeight, int nPixelsPerInch);

class CDialogFontOccManager : public COccManager {
public:
    virtual ~CDialogFontOccManager();
    virtual const DLGTEMPLATE* PreCreateDialog(_AFX_OCC_DIALOG_INFO* pOccDialogInfo,
                                               const DLGTEMPLATE* pOrigTemplate);
};
