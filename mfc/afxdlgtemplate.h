// CDialogTemplate: a dialog template copied into global memory, whose font
// can be replaced. Both layouts are understood: DLGTEMPLATE and the extended
// one (DLGTEMPLATEEX, signature 0xFFFF).
#pragma once

#include "afx.h"

class CDialogTemplate {
public:
    // Copies pTemplate (nothing for NULL) into fixed global memory.
    explicit CDialogTemplate(const DLGTEMPLATE* pTemplate = NULL);
    ~CDialogTemplate();

    BOOL SetTemplate(const DLGTEMPLATE* pTemplate, UINT cb);
    // Sets DS_SETFONT and replaces point size and typeface; every other
    // field and every item stays as it was, byte for byte.
    BOOL SetFont(LPCTSTR lpFaceName, WORD nFontSize);
    BOOL HasFont() const;
    // The memory, now the caller's (fixed: the handle is the address).
    HGLOBAL Detach();

    // Bytes from the template's start to the end of its last item.
    static UINT GetTemplateSize(const DLGTEMPLATE* pTemplate);
    static BOOL GetFont(const DLGTEMPLATE* pTemplate, CString& strFaceName, WORD& nFontSize);

    HGLOBAL m_hTemplate;
    DWORD m_dwTemplateSize;

private:
    CDialogTemplate(const CDialogTemplate&) = delete;
    CDialogTemplate& operator=(const CDialogTemplate&) = delete;
};
