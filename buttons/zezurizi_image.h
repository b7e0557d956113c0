// CZezuriZI_Image: the owner-draw push button with a picture beside its
// text, the image variant of CZezuriZI. It runs the same picture handling as
// CZezuriZI2_Image, except that its normal picture is the Button window's
// own image: the owner sets it with BM_SETIMAGE (CButton::SetBitmap or
// SetIcon) and adds BS_BITMAP or BS_ICON to the window style; it stays the
// owner's. The hot and disabled pairs belong to the button, as in
// CZezuriZI2_Image, and it answers BCM_SETSHIELD as that one does.
#pragma once
#include "imagecontent.h"
#include "zezurizi.h"

class CZezuriZI_Image : public CZezuriZI
{
    DECLARE_DYNAMIC(CZezuriZI_Image)
public:
    CZezuriZI_Image();
    ~CZezuriZI_Image() override;

    // --- attributes ---
    COLORREF m_crTransparent;  // key colour; 0xFFFFFFFF: the picture's top-left pixel over m_crBkColor
    BOOL m_bShadow;            // drop shadow under an enabled picture
    HBITMAP m_hBitmapHot;      // while the cursor is over the button, owned
    HICON m_hIconHot;
    HBITMAP m_hBitmapDisabled; // while disabled, owned
    HICON m_hIconDisabled;
    UINT m_nImagePos;          // BS_LEFT, BS_RIGHT, BS_TOP or BS_BOTTOM: the picture's side of the text
    int m_nImageGapX;          // pixels between picture and text beside it
    int m_nImageGapY;          // pixels between picture and text above or below it
    BOOL m_bShield;            // the shield stands in for an empty picture (BCM_SETSHIELD)

    // --- operations ---
    // Stores the hot bitmap (NULL clears the hot pair), destroys the hot icon
    // and answers the previous hot bitmap, which the caller owns again.
    HBITMAP SetHotBitmap(HBITMAP hBitmap);

    // --- overridables ---
    void DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent, CRect rcText,
                           UINT nFormat, BOOL bEnabled) override;

protected:
    // The content hook's work, with drawn standing in for an empty picture.
    void DrawPictureContent(DrawnGlyph drawn, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient,
                            CRect rcContent, CRect rcText, UINT nFormat, BOOL bEnabled);

    afx_msg LRESULT OnSetShield(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
