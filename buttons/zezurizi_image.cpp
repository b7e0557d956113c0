#include "zezurizi_image.h"

#include <commctrl.h>

#include "dpiscale.h"
#include "invalidateifwindow.h"

IMPLEMENT_DYNAMIC(CZezuriZI_Image, CZezuriZI)

BEGIN_MESSAGE_MAP(CZezuriZI_Image, CZezuriZI)
    ON_MESSAGE(BCM_SETSHIELD, OnSetShield)
END_MESSAGE_MAP()

CZezuriZI_Image::CZezuriZI_Image()
    : m_crTransparent(kNoKeyColor), m_bShadow(FALSE), m_hBitmapHot(NULL), m_hIconHot(NULL), m_hBitmapDisabled(NULL),
      m_hIconDisabled(NULL), m_nImagePos(BS_LEFT), m_nImageGapX(ScaleToDpi(8)), m_nImageGapY(ScaleToDpi(1)),
      m_bShield(FALSE)
{
}

// Only the two stored pairs are released, as the normal picture is never kept here.
CZezuriZI_Image::~CZezuriZI_Image()
{
    ReleasePicturePair(m_hBitmapHot, m_hIconHot);
    ReleasePicturePair(m_hBitmapDisabled, m_hIconDisabled);
}

// --- operations ---

HBITMAP CZezuriZI_Image::SetHotBitmap(HBITMAP hBitmap)
{
    return ReplacePairBitmap(&m_hBitmapHot, &m_hIconHot, hBitmap, m_hWnd);
}

// --- overridables ---

void CZezuriZI_Image::DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                        CRect rcText, UINT nFormat, BOOL bEnabled)
{
    DrawPictureContent(m_bShield ? ScaledGlyph(kTaskShield) : kNoDrawnGlyph, pDC, hTheme, uiState, rcClient, rcContent,
                       rcText, nFormat, bEnabled);
}

// The normal picture is the Button window's own, chosen by its style.
void CZezuriZI_Image::DrawPictureContent(DrawnGlyph drawn, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient,
                                         CRect rcContent, CRect rcText, UINT nFormat, BOOL bEnabled)
{
    const DWORD dwStyle = GetStyle();
    const PicturePair normal = {
        (dwStyle & BS_BITMAP) ? reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP)) : NULL,
        (dwStyle & BS_ICON) ? reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON)) : NULL};
    DrawImageContent(this, normal, CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))), pDC, hTheme,
                     uiState, rcClient, rcContent, rcText, nFormat, bEnabled, drawn);
}

// --- message handlers ---

LRESULT CZezuriZI_Image::OnSetShield(WPARAM, LPARAM lParam)
{
    m_bShield = lParam != 0;
    InvalidateIfWindow(m_hWnd);
    return 0;
}
