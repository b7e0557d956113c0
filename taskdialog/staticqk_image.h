// CStaticQK_Image: a static control that draws its own bitmap or icon at its
// top-left corner with one colour transparent, over a soft drop shadow, or
// engraved when the control is disabled, on the background its parent
// answers for static controls.
#pragma once

#include <afxwin.h>

#include "alphablendapi.h"

class CStaticQK_Image : public CStatic {
public:
    CStaticQK_Image();
    ~CStaticQK_Image() override;

    // The picture's size in pixels; (0, 0) without a picture or when it
    // cannot be read.
    SIZE GetImageSize();

protected:
    CAlphaBlendApi m_alphaBlend;

public:
    BOOL m_bShadow;  // the owner switches it, then repaints the control

protected:
    BOOL m_bCustomBkColor;
    COLORREF m_crBkColor;
    COLORREF m_crTransparent;  // key colour; none: the picture's top-left pixel

    afx_msg void OnPaint();
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()
};

// Destroys a picture control, then the bitmap it loaded from its dialog
// template: the system's static keeps that bitmap, so without this every
// dialog would leak one. Deleted once, and only while it is still a bitmap.
void DestroyWithTemplatePicture(CStatic& picture);

// Shows bitmap resource nID in a picture control that holds the bitmap its
// dialog template loaded, at the display's resolution (nothing changes at
// 96 DPI): the resource is read from the control's module, as the template's
// was; the template's bitmap is deleted, and the new one is left for
// DestroyWithTemplatePicture. A repeated WM_INITDIALOG shows the same again.
void ShowTemplatePictureAtDpi(CStatic& picture, UINT nID);
