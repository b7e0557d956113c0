#include "zezurizi2_image.h"

#include <commctrl.h>

#include "dpiscale.h"
#include "invalidateifwindow.h"

IMPLEMENT_DYNAMIC(CZezuriZI2_Image, CZezuriZI2)

BEGIN_MESSAGE_MAP(CZezuriZI2_Image, CZezuriZI2)
    ON_MESSAGE(BCM_SETSHIELD, OnSetShield)
END_MESSAGE_MAP()

CZezuriZI2_Image::CZezuriZI2_Image()
    : m_crTransparent(kNoKeyColor), m_bShadow(FALSE), m_hBitmap(NULL), m_hIcon(NULL), m_hBitmapHot(NULL),
      m_hIconHot(NULL), m_hBitmapDisabled(NULL), m_hIconDisabled(NULL), m_nImagePos(BS_LEFT),
      m_nImageGapX(ScaleToDpi(8)), m_nImageGapY(ScaleToDpi(1)), m_bShield(FALSE)
{
}

CZezuriZI2_Image::~CZezuriZI2_Image()
{
    // The button owns these handles, so one handle must not be stored in two of the members.
    ReleasePicturePair(m_hBitmap, m_hIcon);
    ReleasePicturePair(m_hBitmapHot, m_hIconHot);
    ReleasePicturePair(m_hBitmapDisabled, m_hIconDisabled);
}

// --- operations ---

HBITMAP CZezuriZI2_Image::SetBitmap(HBITMAP hBitmap)
{
    // m_hWnd is still NULL when a picture is set before the window exists.
    return ReplacePairBitmap(&m_hBitmap, &m_hIcon, hBitmap, m_hWnd);
}

HBITMAP CZezuriZI2_Image::SetHotBitmap(HBITMAP hBitmap)
{
    return ReplacePairBitmap(&m_hBitmapHot, &m_hIconHot, hBitmap, m_hWnd);
}

// --- overridables ---

void CZezuriZI2_Image::DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                         CRect rcText, UINT nFormat, BOOL bEnabled)
{
    DrawPictureContent(m_bShield ? ScaledGlyph(kTaskShield) : kNoDrawnGlyph, pDC, hTheme, uiState, rcClient, rcContent,
                       rcText, nFormat, bEnabled);
}

void CZezuriZI2_Image::DrawPictureContent(DrawnGlyph drawn, CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient,
                                          CRect rcContent, CRect rcText, UINT nFormat, BOOL bEnabled)
{
    // The normal pair is passed whatever the state; the hot and disabled pairs can be reached only
    // through the button pointer.
    DrawImageContent(this, PicturePair{m_hBitmap, m_hIcon}, CFont::FromHandle(m_hFont), pDC, hTheme, uiState,
                     rcClient, rcContent, rcText, nFormat, bEnabled, drawn);
}

// --- message handlers ---

LRESULT CZezuriZI2_Image::OnSetShield(WPARAM, LPARAM lParam)
{
    m_bShield = lParam != 0;
    InvalidateIfWindow(m_hWnd);
    return 0;
}
