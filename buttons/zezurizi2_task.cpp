/*
 * Draws and measures a picture button whose caption lines can differ in font, and answers the
 * command-link messages for a note. The paint and measuring overrides hand the button to
 * CTaskFace, with the text flags first adapted by CaptionFormat where text is involved. The note
 * lives in m_strNote, and WithNote joins it to the label. On types other than a command link the
 * note and ideal-size messages go to Default.
 */
#include "zezurizi2_task.h"

#include <commctrl.h>

#include <algorithm>

#include "buttonpaint.h"
#include "dpiscale.h"
#include "invalidateifwindow.h"
#include "taskface.h"
#include "vistatypes.h"

namespace {

typedef CTaskFace<CZezuriZI2_Task, CZezuriZI2_Image> Face;

}  // namespace

IMPLEMENT_DYNAMIC(CZezuriZI2_Task, CZezuriZI2_Image)

BEGIN_MESSAGE_MAP(CZezuriZI2_Task, CZezuriZI2_Image)
    ON_WM_CREATE()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
    ON_MESSAGE(BCM_SETNOTE, OnSetNote)
    ON_MESSAGE(BCM_GETNOTE, OnGetNote)
    ON_MESSAGE(BCM_GETNOTELENGTH, OnGetNoteLength)
    ON_MESSAGE(BCM_GETIDEALSIZE, OnGetIdealSize)
END_MESSAGE_MAP()

CZezuriZI2_Task::CZezuriZI2_Task() : m_pTitleFont(NULL), m_bNoteSet(FALSE), m_pPaintCaption(NULL)
{
    // SetTitleFontScale deletes the old font first, so the initialiser list must already have set
    // m_pTitleFont to NULL.
    SetTitleFontScale(1.6);
    m_nMarginX = ScaleToDpi(16);
    m_nMarginY = ScaleToDpi(8);
    // Replaces the base constructor's gaps, 8 and 1 before scaling, with 16 and 8.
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
    // GetLineFont works from this font, so do not keep a pointer it returned across a change of
    // scale.
    delete m_pTitleFont;
    m_pTitleFont = CreateTitleFont(dScale);
    InvalidateIfWindow(m_hWnd);
}

std::wstring CZezuriZI2_Task::WithNote(const std::wstring& strText) const
{
    // "Save" with the note "Keeps a copy" gives "Save\nKeeps a copy"; an empty note adds no line
    // break.
    return m_strNote.empty() ? strText : strText + L'\n' + m_strNote;
}

UINT CZezuriZI2_Task::CaptionFormat(UINT nFormat) const
{
    // DT_SINGLELINE would make DrawText ignore the line break before the note. Flags 0x35 (single
    // line, word break, vertically centred, centred) become 0x14. Applying this twice changes
    // nothing more, so a format already adapted may pass through again.
    return IsCommandLinkType(GetStyle()) ? nFormat & ~(DT_SINGLELINE | DT_CENTER | DT_RIGHT) : nFormat;
}

// --- overridables ---

CSize CZezuriZI2_Task::CalcTextSize(CDC* pDC, CString strText, CRect rcBounds, UINT nFormat)
{
    return Face::CalcTextSize(this, pDC, strText, rcBounds, CaptionFormat(nFormat));
}

void CZezuriZI2_Task::DrawButtonText(CDC* pDC, HTHEME hTheme, UINT uiState, CRect rcClient, CRect rcContent,
                                      CRect rcText, UINT nFormat, BOOL bEnabled, CString strText)
{
    Face::DrawButtonText(this, pDC, hTheme, uiState, rcClient, rcContent, rcText, CaptionFormat(nFormat), bEnabled,
                         strText);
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
    // Must stay a named local: it then lives until the drawing below is done, while a temporary
    // would end with its own statement.
    CPaintCaption caption(&m_pPaintCaption);
    // Calls the helper, not the base's DrawButtonContent, which would choose its own glyph from
    // m_bShield.
    DrawPictureContent(TaskButtonGlyph(m_bShield), pDC, hTheme, uiState, rcClient, rcContent, rcText,
                       CaptionFormat(nFormat), bEnabled);
}

CFont* CZezuriZI2_Task::GetLineFont(int nLine) { return GetTaskLineFont(m_pTitleFont, m_hWnd, nLine); }

BOOL CZezuriZI2_Task::GetCaptionLine(CDC* pDC, CString strCaption, RECT rcText, UINT nFormat, int nLine,
                                      CString* pstrRaw, CString* pstrPlain)
{
    return Face::GetCaptionLine(this, pDC, strCaption, rcText, nFormat, nLine, pstrRaw, pstrPlain);
}

// --- message handlers ---

int CZezuriZI2_Task::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Answering -1 makes the system give up the window, so nothing further is set up on it.
    if (CZezuriZI2_Image::OnCreate(lpCreateStruct) == -1)
        return -1;
    TakeDefaultFromType(*this);
    return 0;
}

UINT CZezuriZI2_Task::OnGetDlgCode()
{
    return KeepingLastError([this] { return FamilyDlgCode(*this, CZezuriZI2_Image::OnGetDlgCode()); });
}

LRESULT CZezuriZI2_Task::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
    if (SetFamilyStyle(*this, wParam))
        return 0;
    return CZezuriZI2_Image::OnSetStyle(wParam, lParam);
}

// The note is UTF-16 whichever form of SendMessage brought it; NULL sets an
// empty one.
LRESULT CZezuriZI2_Task::OnSetNote(WPARAM, LPARAM lParam)
{
    if (!IsCommandLinkType(GetStyle()))
        return Default();
    const PCWSTR pszNote = reinterpret_cast<PCWSTR>(lParam);
    // The text is copied, so the sender may free its buffer after the call.
    m_strNote = pszNote ? pszNote : L"";
    // Tells an empty note from one never set: after a NULL note OnGetNote succeeds with an empty
    // string, before it the call fails.
    m_bNoteSet = TRUE;
    Invalidate();
    ::NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
    ::SetLastError(NO_ERROR);
    return TRUE;
}

// wParam points to the buffer's size in characters, lParam to the buffer. A
// buffer too short takes what fits with its terminator and learns the size
// it needs.
LRESULT CZezuriZI2_Task::OnGetNote(WPARAM wParam, LPARAM lParam)
{
    if (!IsCommandLinkType(GetStyle()))
        return Default();
    DWORD* pcch = reinterpret_cast<DWORD*>(wParam);
    PWSTR pszBuffer = reinterpret_cast<PWSTR>(lParam);
    if (!pcch || !pszBuffer || !m_bNoteSet) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Counts the terminator: the note "abc" needs 4. A buffer of 3 receives "ab" and its
    // terminator, *pcch becomes 4 and the answer is FALSE.
    const DWORD cchNeeded = static_cast<DWORD>(m_strNote.size()) + 1;
    if (*pcch < cchNeeded) {
        // With a size of 0 the unsigned *pcch - 1 would wrap round to a huge count.
        if (*pcch > 0) {
            m_strNote.copy(pszBuffer, *pcch - 1);
            pszBuffer[*pcch - 1] = L'\0';
        }
        *pcch = cchNeeded;
        ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    // wstring::copy writes no terminator, hence the next line.
    m_strNote.copy(pszBuffer, m_strNote.size());
    pszBuffer[m_strNote.size()] = L'\0';
    ::SetLastError(NO_ERROR);
    return TRUE;
}

LRESULT CZezuriZI2_Task::OnGetNoteLength(WPARAM, LPARAM)
{
    if (!IsCommandLinkType(GetStyle()))
        return Default();
    // Without the terminator, so a caller adds 1 to get the buffer size for BCM_GETNOTE.
    return static_cast<LRESULT>(m_strNote.size());
}

// The size the caption needs beside the glyph, wrapped to the width lParam's
// SIZE gives (none: 0). A width too small for the glyph and the margins
// comes back as it was, with the height of the caption on its lines.
LRESULT CZezuriZI2_Task::OnGetIdealSize(WPARAM, LPARAM lParam)
{
    if (!IsCommandLinkType(GetStyle()))
        return Default();
    SIZE* pSize = reinterpret_cast<SIZE*>(lParam);
    if (!pSize)
        return FALSE;
    const int cyGlyph = ScaleToDpi(kTaskGlyphSize);
    // The glyph is square, so its height serves as its width too. With the constructor's values
    // unscaled, margins and gap take 2 * 16 + 16 = 48 pixels.
    const int cxFixed = 2 * (ScaleToDpi(ButtonPaint::kClassicInset) + m_nMarginX) + cyGlyph + m_nImageGapX;
    const int cyFixed = 2 * (ScaleToDpi(ButtonPaint::kClassicInset) + m_nMarginY);
    // A width equal to cxFixed still wraps, with nothing left for the text.
    const BOOL bWrap = pSize->cx >= cxFixed;
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(CFont::FromHandle(m_hFont));
    CString strText;
    GetWindowText(strText);
    const UINT nFormat = ButtonPaint::TextFormat(GetStyle()) | (bWrap ? DT_WORDBREAK : 0);
    // SHRT_MAX stands for no limit on the width, so an unwrapped caption is not squeezed.
    const CRect rcBounds(0, 0, bWrap ? pSize->cx - cxFixed : SHRT_MAX, 0);
    const CSize text = CalcTextSize(&dc, strText, rcBounds, nFormat);
    if (pOldFont)
        dc.SelectObject(pOldFont);
    // If cxFixed is 100 and the caller gives 300, the text is measured in 200; a result of 150
    // answers 250. A given width of 0 stays 0.
    if (bWrap)
        pSize->cx = cxFixed + text.cx;
    // A short caption still leaves room for the whole glyph.
    pSize->cy = cyFixed + std::max<int>(text.cy, cyGlyph);
    return TRUE;
}
