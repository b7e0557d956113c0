#include "zezurizi_task.h"

#include "dpiscale.h"
#include "invalidateifwindow.h"
#include "taskface.h"

namespace {

// Face is used without an object, so each call passes the button as its first argument.
typedef CTaskFace<CZezuriZI_Task, CZezuriZI_Image> Face;

}  // namespace

IMPLEMENT_DYNAMIC(CZezuriZI_Task, CZezuriZI_Image)

BEGIN_MESSAGE_MAP(CZezuriZI_Task, CZezuriZI_Image)
END_MESSAGE_MAP()

CZezuriZI_Task::CZezuriZI_Task() : m_pTitleFont(NULL), m_pPaintCaption(NULL)
{
    SetTitleFontScale(1.6);
    m_nMarginX = ScaleToDpi(16);
    m_nMarginY = ScaleToDpi(8);
    m_nImageGapX = ScaleToDpi(16);
    m_nImageGapY = ScaleToDpi(8);
    InvalidateIfWindow(m_hWnd);
    m_bShadow = TRUE;
}

CZezuriZI_Task::~CZezuriZI_Task()
{
    delete m_pTitleFont;
    m_pTitleFont = NULL;
}

// --- operations ---

void CZezuriZI_Task::SetTitleFontScale(double dScale)
{
    // A title font pointer obtained earlier dangles after this, so callers must not keep one
    // across a change of scale.
    delete m_pTitleFont;
    m_pTitleFont = CreateTitleFont(dScale);
    InvalidateIfWindow(m_hWnd);
}

// --- overridables ---

CSize CZezuriZI_Task::CalcTextSize(CDC* pDC, CString strText, CRect rcBounds, UINT nFormat)
{
    return Face::CalcTextSize(this, pDC, strText, rcBounds, nFormat);
}

void CZezuriZI_Task::DrawButtonText(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                      CRect rcText, UINT nFormat, BOOL bEnabled, CString strText)
{
    Face::DrawButtonText(this, pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat, bEnabled, strText);
}

void CZezuriZI_Task::DrawThemedBackground(HDC hdcPaint, CDC* pDC, HTHEME hTheme, int nStateId,
                                            const RECT* prcClient, RECT* prcContent)
{
    Face::DrawThemedBackground(this, hdcPaint, pDC, hTheme, nStateId, prcClient, prcContent);
}

// The classic face takes neither the paint HDC nor the client rectangle, unlike the themed one.
void CZezuriZI_Task::DrawClassicBackground(HDC, CDC* pDC, BOOL bFocused, UINT nState, CRect, RECT* prcContent)
{
    Face::DrawClassicBackground(this, pDC, bFocused, nState, prcContent);
}

void CZezuriZI_Task::DrawButtonContent(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                       CRect rcText, UINT nFormat, BOOL bEnabled)
{
    CPaintCaption caption(&m_pPaintCaption);
    DrawPictureContent(TaskButtonGlyph(m_bShield), pDC, hTheme, uiState, rcClient, rcContent, rcText, nFormat,
                       bEnabled);
}

CFont* CZezuriZI_Task::GetLineFont(int nLine) { return GetTaskLineFont(m_pTitleFont, m_hWnd, nLine); }

BOOL CZezuriZI_Task::GetCaptionLine(CDC* pDC, CString strCaption, RECT rcText, UINT nFormat, int nLine,
                                      CString* pstrRaw, CString* pstrPlain)
{
    return Face::GetCaptionLine(this, pDC, strCaption, rcText, nFormat, nLine, pstrRaw, pstrPlain);
}
