#include "zezurizi2_task.h"

#include "dpiscale.h"
#include "invalidateifwindow.h"
#include "taskface.h"

namespace {

typedef CTaskFace<CZezuriZI2_Task, CZezuriZI2_Image> Face;

}  // namespace

IMPLEMENT_DYNAMIC(CZezuriZI2_Task, CZezuriZI2_Image)

BEGIN_MESSAGE_MAP(CZezuriZI2_Task, CZezuriZI2_Image)
    ON_MESSAGE(BCM_SETSHIELD, OnSetShield)
END_MESSAGE_MAP()

CZezuriZI2_Task::CZezuriZI2_Task() : m_pTitleFont(NULL), m_bShield(FALSE)
{
    SetTitleFontScale(1.6);
    m_nMarginX = ScaleToDpi(16);
    m_nMarginY = ScaleToDpi(8);
    m_nImageGapX = ScaleToDpi(16);
    m_nImageGapY = ScaleToDpi(8);
    InvalidateIfWindow(m_hWnd);
    m_bShadow = TRUE;
}

CZezuriZI2_Task::~CZezuriZI2_Task()
{
    delete m_pTitleFont;
    m_pTitleFont = NULL;
}

// --- operations ---

void CZezuriZI2_Task::SetTitleFontScale(double dScale)
{
    delete m_pTitleFont;
    m_pTitleFont = CreateTitleFont(dScale);
    InvalidateIfWindow(m_hWnd);
}

// --- overridables ---

CSize CZezuriZI2_Task::CalcTextSize(CDC* pDC, CString strText, CRect rcBounds, UINT nFormat)
{
    return Face::CalcTextSize(this, pDC, strText, rcBounds, nFormat);
}

void CZezuriZI2_Task::DrawButtonText(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                      CRect rcText, UINT nFormat, BOOL bEnabled, CString strText)
{
    Face::DrawButtonText(this, pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled, strText);
}

void CZezuriZI2_Task::DrawThemedBackground(HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId,
                                            const RECT* prcClient, RECT* prcContent)
{
    Face::DrawThemedBackground(this, hdcPaint, pDC, hTheme, nStateId, prcClient, prcContent);
}

void CZezuriZI2_Task::DrawClassicBackground(HDC, CDC* pDC, BOOL bFocused, UINT nState, CRect, RECT* prcContent)
{
    Face::DrawClassicBackground(this, pDC, bFocused, nState, prcContent);
}

void CZezuriZI2_Task::DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                        CRect rcText, UINT nFormat, BOOL bEnabled)
{
    DrawPictureContent(TaskButtonGlyph(m_bShield), pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat,
                       bEnabled);
}

CFont* CZezuriZI2_Task::GetLineFont(int nLine) { return GetTaskLineFont(m_pTitleFont, m_hWnd, nLine); }

BOOL CZezuriZI2_Task::GetCaptionLine(CDC* pDC, CString strCaption, RECT rcText, UINT nFormat, int nLine,
                                      CString* pstrRaw, CString* pstrPlain)
{
    return Face::GetCaptionLine(this, pDC, strCaption, rcText, nFormat, nLine, pstrRaw, pstrPlain);
}

// --- message handlers ---

LRESULT CZezuriZI2_Task::OnSetShield(WPARAM, LPARAM lParam)
{
    m_bShield = lParam != 0;
    InvalidateIfWindow(m_hWnd);
    return TRUE;
}
