// CZezuriZI2_Image: the custom-control push button with a picture, a bitmap
// or an icon, left of, right of, above or below its text, or alone when
// there is no text; another picture while the cursor is over it and another
// while it is disabled (without one the normal picture is engraved), an
// optional soft drop shadow under it. Created from a dialog template through
// the window class "CZezuriZI2_Image", or attached to an existing window.
//
// A picture pair is the bitmap and the icon of one state; a pair is set when
// either is not NULL, and then it replaces the whole normal pair. Bitmaps are
// drawn with the key colour transparent, icons with their own mask.
//
// After BCM_SETSHIELD (lParam TRUE) the library's shield, drawn by code,
// stands where the button has no picture of its own; lParam FALSE takes it
// away. It answers 0, as the common controls' button does.
//
// Ownership: the button owns every handle stored in its picture members and
// deletes it when it is destroyed; nobody else may delete it or give it to
// another button. An owner that writes a member directly deletes what it
// replaces and then calls InvalidateIfWindow.
#pragma once
#include "imagecontent.h"
#include "zezurizi2.h"

class CZezuriZI2_Image : public CZezuriZI2
{
    DECLARE_DYNAMIC(CZezuriZI2_Image)
public:
    CZezuriZI2_Image();
    ~CZezuriZI2_Image() override;

    // --- attributes ---
    COLORREF m_crTransparent;  // key colour; 0xFFFFFFFF: the picture's top-left pixel over m_crBkColor
    BOOL m_bShadow;            // drop shadow under an enabled picture
    HBITMAP m_hBitmap;         // normal pair, owned
    HICON m_hIcon;
    HBITMAP m_hBitmapHot;      // while the cursor is over the button, owned
    HICON m_hIconHot;
    HBITMAP m_hBitmapDisabled; // while disabled, owned
    HICON m_hIconDisabled;
    UINT m_nImagePos;          // BS_LEFT, BS_RIGHT, BS_TOP or BS_BOTTOM: the picture's side of the text
    int m_nImageGapX;          // pixels between picture and text beside it
    int m_nImageGapY;          // pixels between picture and text above or below it
    BOOL m_bShield;            // the shield stands in for an empty picture (BCM_SETSHIELD)

    // --- operations ---
    // Each stores the bitmap of its pair (NULL clears the pair), destroys the
    // pair's icon and answers the previous bitmap, which the caller owns again.
    HBITMAP SetBitmap(HBITMAP hBitmap);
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
