/*
 * Writes a dialog template into a growing memory block, runs it as a modal dialog, then fits and
 * paints the window. The writer appends header, buttons, separator, picture and texts in that
 * order, because the button row settles the width the others use. Once the block is lost, each
 * later append does nothing. After the window is made, the texts are measured from the top down,
 * and each one that grows pushes the controls below it. The hidden separator control marks the
 * border between the coloured upper area and the footer, and painting and control colours both
 * read its position.
 */
#include "taskdialogqk.h"

#include <climits>
#include <cstring>

#include "buttonbehaviour.h"

// The template block is allocated, locked, unlocked and freed through this table. An entry must
// not change while a dialog holds a block, or the block would be released by other calls than
// those that made it.
TaskDialogMemoryCalls g_taskDialogMemory = {GlobalAlloc, GlobalLock, GlobalUnlock, GlobalFree};

namespace {

// One row per common button, left to right; the id is also DoModal's answer.
struct CommonButton {
    // Tested as a bit of the caller's flags. The loops run while it is greater than 0, so the -1
    // row ends the table.
    int nFlag;
    // Used when the program has no string resource with the button's id.
    char szLabel[16];
    int nID;
};

const CommonButton kCommonButtons[] = {
    {TDCBF_OK_BUTTON, "&OK", IDOK},
    {TDCBF_YES_BUTTON, "&Yes", IDYES},
    {TDCBF_NO_BUTTON, "&No", IDNO},
    {TDCBF_CANCEL_BUTTON, "Cancel", IDCANCEL},
    {TDCBF_RETRY_BUTTON, "&Retry", IDRETRY},
    {TDCBF_CLOSE_BUTTON, "&Close", IDCLOSE},
    {-1, "", 0},
};
static_assert(sizeof kCommonButtons / sizeof kCommonButtons[0] == 7, "six buttons and the end row");

// The system's task-dialog icons in their 16-bit forms, and the system icon
// each one shows.
struct IconMapping {
    UINT_PTR nFrom;
    UINT_PTR nTo;
};

// The values are compared as whole pointers. MAKEINTRESOURCE(-1) goes through a WORD and so
// arrives as 0xFFFF, not as a pointer with all bits set.
const IconMapping kIconMappings[] = {
    {0xFFFF, 32515},  // IDI_WARNING
    {0xFFFE, 32513},  // IDI_ERROR
    {0xFFFD, 32516},  // IDI_INFORMATION
    {0xFFF7, 32514},  // IDI_QUESTION
};
static_assert(sizeof kIconMappings / sizeof kIconMappings[0] == 4, "four task-dialog icons");

// Layout, in dialog units.
const short kDialogWidth = 242;
const short kDialogHeight = 102;
const short kButtonWidth = 50;
const short kButtonHeight = 15;
// A button's width of 50 and a gap of 6.
const short kButtonPitch = 56;
// 102 - 21 = 81; with a height of 15 the buttons end at 96, which leaves 6 units below them.
const short kButtonTop = kDialogHeight - 21;
const short kButtonRowMargin = 6;
const short kSeparatorTop = 73;
const short kPictureLeft = 8;
const short kPictureTop = 8;
const short kPictureSize = 20;
const short kTextLeftWithPicture = 36;
const short kTextLeft = 8;
const short kTextRightMargin = 8;
const short kInstructionTop = 5;
const short kInstructionHeight = 28;
const short kContentTop = 43;
const short kContentHeight = 20;

// Predefined class atoms of dialog templates; in an item they follow a word of 0xFFFF.
const WORD kButtonAtom = 0x0080;
const WORD kStaticAtom = 0x0082;
// The other controls of the upper area take their ids from this one: 254 the picture, 253 the
// instruction, 252 the content.
const int kSeparatorID = 255;
// Resource ids above this are loaded from the system, with a null module, instead of from the
// caller's module.
const UINT_PTR kSystemIconThreshold = 32000;
// The size of the first block, and the spare room added each time the block grows.
const int kGrowthStep = 4096;
const int kPathBufferSize = 256;
// The records are written through the system's own (2-byte packed) layouts.
static_assert(sizeof(DLGTEMPLATE) == 18 && sizeof(DLGITEMTEMPLATE) == 18, "template records");

// Run time.
const COLORREF kInstructionColor = RGB(0, 50, 150);

// High contrast asks for the system's colours alone.
COLORREF InstructionColor()
{
    return HighContrastOn() ? ::GetSysColor(COLOR_WINDOWTEXT) : kInstructionColor;
}
const double kUpperWindowShare = 0.7;
const double kUpperFaceShare = 0.3;

// DS_SETFONT obliges the template to carry a point size and a face name right after the title.
const DWORD kDialogStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
const DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP;
const DWORD kTextStyle = WS_VISIBLE | SS_CENTERIMAGE;

// Writes nothing when the block is lost, so callers need not check each word.
void AppendWord(CTaskDialogQK& writer, WORD w)
{
    if (BYTE* p = writer.AppendBytes(sizeof w))
        memcpy(p, &w, sizeof w);
}

// Null is ruled out first because IS_INTRESOURCE is true for it as well.
BOOL IsIntegerId(LPCTSTR psz) { return psz && IS_INTRESOURCE(psz); }

BOOL IsSystemIcon(LPCTSTR psz)
{
    return IsIntegerId(psz) && reinterpret_cast<UINT_PTR>(psz) > kSystemIconThreshold;
}

BYTE MixChannel(BYTE w, BYTE f)
{
    // Each step in a variable of its own, rounded to double.
    const double dWindow = w * kUpperWindowShare;
    // For a window channel of 255 and a face channel of 240 this gives 178.5 + 72 = 250.5, and the
    // cast cuts it to 250.
    const double dFace = f * kUpperFaceShare;
    const double dMix = dWindow + dFace;
    return static_cast<BYTE>(dMix);
}

// Null, resource names and ids outside the table come back unchanged.
LPCTSTR MapIcon(LPCTSTR pszIcon)
{
    for (const IconMapping& m : kIconMappings)
        if (reinterpret_cast<UINT_PTR>(pszIcon) == m.nFrom)
            return MAKEINTRESOURCE(m.nTo);
    return pszIcon;
}

}  // namespace

COLORREF TaskDialogUpperColor(COLORREF crWindow, COLORREF crFace)
{
    return RGB(MixChannel(GetRValue(crWindow), GetRValue(crFace)),
               MixChannel(GetGValue(crWindow), GetGValue(crFace)),
               MixChannel(GetBValue(crWindow), GetBValue(crFace)));
}

// Cuts the path in place and answers a pointer into it, so the buffer must be writable and outlive
// the result. Walking back from the end, each dot met becomes the end of the string, so the first
// dot of the file name wins: "C:\a.b\my.app.exe" gives "my". The walk stops at the backslash,
// which leaves dots in folder names alone.
LPTSTR TaskDialogTitleFromPath(LPTSTR pszPath, int nLength)
{
    if (nLength <= 0)
        return nullptr;
    // A path that was cut short is reported with the full buffer size, 256; the terminator must
    // then go to index 255.
    if (nLength > kPathBufferSize - 1)
        nLength = kPathBufferSize - 1;
    pszPath[nLength] = '\0';
    for (int i = nLength - 1; i >= 0; --i) {
        if (pszPath[i] == '.')
            pszPath[i] = '\0';
        if (pszPath[i] == '\\' || pszPath[i] == ':')
            return pszPath + i + 1;
    }
    return pszPath;
}

// The ids 1 to 8 run from IDOK to IDCLOSE and so cover the ids of the common buttons.
BEGIN_MESSAGE_MAP(CTaskDialogQK, CDialog)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_SETTINGCHANGE, OnSettingChange)
    ON_WM_DESTROY()
    ON_COMMAND_RANGE(1, 8, OnCommandRange)
END_MESSAGE_MAP()

CTaskDialogQK::CTaskDialogQK(CWnd* pParent, HINSTANCE hInstance, LPCTSTR pszWindowTitle,
                             LPCTSTR pszMainInstruction, LPCTSTR pszContent, int nCommonButtons,
                             LPCTSTR pszIcon)
{
    CommonInit();
    CreateTemplateBuffer();
    // Must be set before the template is written, since AppendPicture reads it.
    m_pszIcon = MapIcon(pszIcon);

    // Stays in scope until WriteTemplate has copied the title, which may point into it.
    char szPath[kPathBufferSize];
    if (!pszWindowTitle)
        pszWindowTitle = TaskDialogTitleFromPath(
            szPath, static_cast<int>(GetModuleFileNameA(GetModuleHandleA(nullptr), szPath, sizeof szPath)));
    if (nCommonButtons == 0)
        nCommonButtons = TDCBF_OK_BUTTON;

    // The address is taken only after the last append, because growing moves the block. MFC keeps
    // the pointer and makes no copy, so the block stays locked until the destructor.
    if (WriteTemplate(hInstance, pszWindowTitle, pszMainInstruction, pszContent, nCommonButtons))
        InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(m_pTemplate), pParent);
}

// Leaves an empty block for a derived class to fill; that class must also call InitModalIndirect
// before the run.
CTaskDialogQK::CTaskDialogQK(CWnd* pParent) : CDialog()
{
    CommonInit();
    CreateTemplateBuffer();
    m_pParentWnd = pParent;
}

// With a template from the resources m_pTemplate stays null, which turns off the text fitting in
// OnInitDialog and the picture's release in OnDestroy. There is no upper area until SetSeparatorID
// names its border.
CTaskDialogQK::CTaskDialogQK(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
    CommonInit();
}

CTaskDialogQK::~CTaskDialogQK()
{
    if (m_hbrUpper) {
        DeleteObject(m_hbrUpper);
        m_hbrUpper = nullptr;
    }
    FreeTemplateBuffer();
}

void CTaskDialogQK::CommonInit()
{
    // -1 stands for no separator; GetSeparator then answers null and painting is left to the
    // default.
    m_nSeparatorID = -1;
    m_hTemplate = nullptr;
    m_pTemplate = nullptr;
    m_nTemplateLen = 0;
    m_nTemplateAlloc = 0;
    m_pszIcon = nullptr;
    m_crUpper = 0;
    // Must be null before RefreshUpperColor, which deletes the brush it finds here.
    m_hbrUpper = nullptr;
    RefreshUpperColor();
}

// A buffer that cannot be made leaves the writer dead from the start.
void CTaskDialogQK::CreateTemplateBuffer()
{
    // The zeroed memory is relied on: WriteTemplate leaves the header's item count and position
    // unset.
    m_hTemplate = g_taskDialogMemory.pfnAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kGrowthStep);
    m_pTemplate = m_hTemplate ? static_cast<BYTE*>(g_taskDialogMemory.pfnLock(m_hTemplate)) : nullptr;
    if (!m_pTemplate) {
        FreeTemplateBuffer();
        return;
    }
    m_nTemplateLen = 0;
    m_nTemplateAlloc = kGrowthStep;
}

// Copes with a block that was allocated but not locked. The null pointer it leaves makes
// AppendBytes refuse from then on. The length is kept on purpose, as AppendBytes calls this in the
// middle of growing.
void CTaskDialogQK::FreeTemplateBuffer()
{
    if (m_hTemplate) {
        if (m_pTemplate)
            g_taskDialogMemory.pfnUnlock(m_hTemplate);
        g_taskDialogMemory.pfnFree(m_hTemplate);
    }
    m_hTemplate = nullptr;
    m_pTemplate = nullptr;
}

// Writes the whole template; answers FALSE when not even the header could be
// reserved, so that the dialog is not set up for running.
BOOL CTaskDialogQK::WriteTemplate(HINSTANCE hInstance, LPCTSTR pszWindowTitle,
                                  LPCTSTR pszMainInstruction, LPCTSTR pszContent,
                                  int nCommonButtons)
{
    // The pointer holds only until the next append, which may move the block, so the header is
    // filled in at once.
    DLGTEMPLATE* pHeader = reinterpret_cast<DLGTEMPLATE*>(AppendBytes(sizeof(DLGTEMPLATE)));
    if (!pHeader)
        return FALSE;
    // Item count, x and y stay 0 in the zeroed buffer.
    pHeader->style = kDialogStyle;
    pHeader->dwExtendedStyle = WS_EX_DLGMODALFRAME;
    pHeader->cx = kDialogWidth;
    pHeader->cy = kDialogHeight;

    AppendWord(*this, 0);  // no menu
    AppendWord(*this, 0);  // the standard dialog class
    AppendString(pszWindowTitle);
    // The point size, followed by the face name that DS_SETFONT calls for.
    AppendWord(*this, 8);
    AppendString("MS Sans Serif");

    // Comes before the other items because a wide button row changes the width: all six buttons
    // need 56 * 6 + 6 = 342 units instead of 242.
    const short cxDialog = static_cast<short>(AppendButtons(nCommonButtons, kDialogWidth));

    m_nSeparatorID = kSeparatorID;
    AppendItem(kStaticAtom, SS_ETCHEDHORZ, 0, 0, kSeparatorTop, cxDialog, 1,
               static_cast<WORD>(m_nSeparatorID));
    // No text is given, so AppendString writes a single space; the word after it says that there
    // is no creation data.
    AppendString(nullptr);
    AppendWord(*this, 0);

    const short tx = static_cast<short>(AppendPicture(hInstance));
    // 242 - 36 - 8 = 198 units beside a picture, 226 without one.
    const short cxText = static_cast<short>(cxDialog - tx - kTextRightMargin);
    AppendText(tx, kInstructionTop, cxText, kInstructionHeight,
               static_cast<WORD>(m_nSeparatorID - 2), pszMainInstruction);
    AppendText(tx, kContentTop, cxText, kContentHeight, static_cast<WORD>(m_nSeparatorID - 3),
               pszContent);
    return TRUE;
}

// Appends the selected common buttons, right-aligned, and answers the dialog
// width, widened when the row does not fit.
int CTaskDialogQK::AppendButtons(int nCommonButtons, short cxDialog)
{
    int n = 0;
    for (const CommonButton* b = kCommonButtons; b->nFlag > 0; ++b)
        if (nCommonButtons & b->nFlag)
            ++n;

    // For two buttons 242 - 6 - 112 = 124, so they stand at 124 and 180.
    int x = cxDialog - kButtonRowMargin - kButtonPitch * n;
    // Four buttons need 230 units and fit; five need 286, so the dialog becomes that wide and the
    // row starts at 6.
    if (kButtonPitch * n + kButtonRowMargin > cxDialog) {
        cxDialog = static_cast<short>(kButtonPitch * n + kButtonRowMargin);
        // Reaches the header through the member, since earlier appends may have moved the block.
        if (m_pTemplate)
            reinterpret_cast<DLGTEMPLATE*>(m_pTemplate)->cx = cxDialog;
        x = kButtonRowMargin;
    }

    for (const CommonButton* b = kCommonButtons; b->nFlag > 0; ++b) {
        if (!(nCommonButtons & b->nFlag))
            continue;
        AppendItem(kButtonAtom, kButtonStyle, 0, static_cast<short>(x), kButtonTop, kButtonWidth,
                   kButtonHeight, static_cast<WORD>(b->nID));
        CString strLabel;
        // A string resource with the button's id takes precedence, which lets a program supply
        // translated labels.
        AppendString(strLabel.LoadString(b->nID) ? static_cast<LPCTSTR>(strLabel) : b->szLabel);
        AppendWord(*this, 0);
        x += kButtonPitch;
    }
    return cxDialog;
}

// Appends the picture when the icon argument names a bitmap or an icon, and
// answers the left edge of the texts.
int CTaskDialogQK::AppendPicture(HINSTANCE hInstance)
{
    // An icon given by name, or none at all, writes no picture and lets the texts start at the
    // left margin.
    if (!IsIntegerId(m_pszIcon))
        return kTextLeft;
    const UINT_PTR nID = reinterpret_cast<UINT_PTR>(m_pszIcon);
    HINSTANCE hModule = hInstance ? hInstance : AfxGetInstanceHandle();
    if (nID > kSystemIconThreshold)
        hModule = nullptr;

    // Both kinds are loaded only to learn which one exists; the template itself stores just the
    // id.
    HANDLE hBitmap = LoadImageA(hModule, m_pszIcon, IMAGE_BITMAP, 0, 0, LR_SHARED);
    HANDLE hIcon = LoadImageA(hModule, m_pszIcon, IMAGE_ICON, 0, 0, LR_SHARED);
    if (hBitmap)
        DeleteObject(hBitmap);
    if (!hBitmap && !hIcon)
        return kTextLeft;

    // A module that holds both shows the bitmap.
    const DWORD dwStyle = WS_VISIBLE | (hBitmap ? SS_BITMAP : SS_ICON);
    AppendItem(kStaticAtom, dwStyle, 0, kPictureLeft, kPictureTop, kPictureSize, kPictureSize,
               static_cast<WORD>(m_nSeparatorID - 1));
    // In place of a text, 0xFFFF and a number name the resource the static control shows.
    AppendWord(*this, 0xFFFF);
    AppendWord(*this, static_cast<WORD>(nID));
    AppendWord(*this, 0);
    return kTextLeftWithPicture;
}

void CTaskDialogQK::AppendText(short x, short y, short cx, short cy, WORD wID, LPCTSTR pszText)
{
    AppendItem(kStaticAtom, kTextStyle, 0, x, y, cx, cy, wID);
    AppendString(pszText);
    AppendWord(*this, 0);
}

// Reserves n bytes at the end of the template and answers their address, valid only until the next
// call. When growing fails the whole block is freed, and this and each later call answer null.
BYTE* CTaskDialogQK::AppendBytes(int n)
{
    if (!m_pTemplate || n < 0)
        return nullptr;
    // Added up in 64 bits so that the sum cannot overflow an int before it is checked.
    const LONGLONG need = static_cast<LONGLONG>(m_nTemplateLen) + n;
    // Also grows when the block would be exactly full: 4090 bytes used and 6 more make 4096, and
    // the new block has 8192.
    if (need >= m_nTemplateAlloc) {
        const LONGLONG nAlloc = need + kGrowthStep;
        HGLOBAL hNew = nAlloc <= INT_MAX
                           ? g_taskDialogMemory.pfnAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT,
                                                         static_cast<SIZE_T>(nAlloc))
                           : nullptr;
        BYTE* pNew = hNew ? static_cast<BYTE*>(g_taskDialogMemory.pfnLock(hNew)) : nullptr;
        if (!pNew) {
            if (hNew)
                g_taskDialogMemory.pfnFree(hNew);
            FreeTemplateBuffer();
            return nullptr;
        }
        // The copy must come before the old block is freed, and the new handles are stored after
        // that, because FreeTemplateBuffer clears both members.
        memcpy(pNew, m_pTemplate, m_nTemplateLen);
        FreeTemplateBuffer();
        m_hTemplate = hNew;
        m_pTemplate = pNew;
        m_nTemplateAlloc = static_cast<int>(nAlloc);
    }
    BYTE* p = m_pTemplate + m_nTemplateLen;
    m_nTemplateLen = static_cast<int>(need);
    return p;
}

// Relies on the length being even, which holds as long as only whole words are appended. The
// 18-byte header, for example, would be padded to 20.
void CTaskDialogQK::AlignToDword()
{
    if (m_nTemplateLen & 2)
        AppendWord(*this, 0);
}

// Null and empty texts become one space. The terminator is counted in the conversion, so "OK"
// takes 3 units, or 6 bytes.
void CTaskDialogQK::AppendString(LPCTSTR psz)
{
    CString str(psz);
    if (str.IsEmpty())
        str = " ";
    const int nInput = str.GetLength() + 1;
    const int nUnits = MultiByteToWideChar(CP_ACP, 0, str, nInput, nullptr, 0);
    if (nUnits <= 0)
        return;
    if (BYTE* p = AppendBytes(2 * nUnits))
        MultiByteToWideChar(CP_ACP, 0, str, nInput, reinterpret_cast<LPWSTR>(p), nUnits);
}

// Writes an item up to its class. The caller must go on with a title and a creation-data word, or
// the next item would be read from the wrong place.
WORD* CTaskDialogQK::AppendItem(WORD wClass, DWORD dwStyle, DWORD dwExStyle, short x, short y,
                                short cx, short cy, WORD wID)
{
    // The system expects each item record to begin on a DWORD boundary.
    AlignToDword();
    DLGITEMTEMPLATE* pItem = reinterpret_cast<DLGITEMTEMPLATE*>(AppendBytes(sizeof(DLGITEMTEMPLATE)));
    if (!pItem)
        return nullptr;
    // Counted only once the record has its room, and through the member because AppendBytes may
    // have moved the header.
    ++reinterpret_cast<DLGTEMPLATE*>(m_pTemplate)->cdit;

    pItem->style = dwStyle | WS_CHILD;
    pItem->dwExtendedStyle = dwExStyle;
    pItem->x = x;
    pItem->y = y;
    pItem->cx = cx;
    pItem->cy = cy;
    pItem->id = wID;

    // From here on pItem may point into a freed block and must not be used.
    AppendWord(*this, 0xFFFF);
    WORD* pClass = reinterpret_cast<WORD*>(AppendBytes(sizeof wClass));
    if (pClass)
        *pClass = wClass;
    return pClass;
}

BOOL CTaskDialogQK::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pTemplate) {
        HDC hdc = ::GetDC(m_hWnd);
        CDC* pDC = CDC::FromHandle(hdc);
        // Taken once, before any text makes the dialog grow.
        const int nWorkBottom = WorkAreaBottom();
        // Fails when the template holds no picture, and the step is then skipped.
        if (m_picture.SubclassDlgItem(m_nSeparatorID - 1, this)) {
            if (IsSystemIcon(m_pszIcon)) {
                // The system's own icons carry their shading already.
                m_picture.m_bShadow = FALSE;
                m_picture.Invalidate();
            } else {
                ShowTemplatePictureAtDpi(m_picture, static_cast<UINT>(reinterpret_cast<UINT_PTR>(m_pszIcon)));
            }
        }
        if (m_mainInstruction.SubclassDlgItem(m_nSeparatorID - 2, this)) {
            // The scale is set before fitting because the height is measured with the resulting
            // font.
            m_mainInstruction.SetFontScale(kTaskDialogInstructionFontScale);
            m_mainInstruction.m_bCustomTextColor = TRUE;
            m_mainInstruction.m_crTextColor = InstructionColor();
            FitText(m_mainInstruction, pDC, nWorkBottom);
        }
        // Measured after the instruction has pushed it down.
        if (m_content.SubclassDlgItem(m_nSeparatorID - 3, this)) {
            m_content.SetFontScale(kTaskDialogContentFontScale);
            FitText(m_content, pDC, nWorkBottom);
        } else if (CStaticQK_Link* pLinks = ContentLinks()) {
            pLinks->SetFontScale(kTaskDialogContentFontScale);
            FitText(*pLinks, pDC, nWorkBottom);
        }
        ::ReleaseDC(m_hWnd, hdc);
    }
    // Hidden because OnPaint draws the border itself. The control keeps its rectangle and still
    // moves with the others as the dialog grows.
    if (CWnd* pSeparator = GetSeparator())
        pSeparator->ShowWindow(SW_HIDE);
    RefreshUpperColor();
    return TRUE;
}

// A derived dialog may have bound the content control to a link static of
// its own before OnInitDialog.
CStaticQK_Link* CTaskDialogQK::ContentLinks()
{
    return dynamic_cast<CStaticQK_Link*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, m_nSeparatorID - 3)));
}

// The dialog grows no further than the bottom of its monitor's work area, so
// that its buttons and footer stay in reach; a text that needs more is cut.
void CTaskDialogQK::FitText(CStaticQK_Text& text, CDC* pDC, int nWorkBottom)
{
    CRect rcDialog, rcText;
    GetWindowRect(&rcDialog);
    text.GetClientRect(&rcText);
    // With the dialog's bottom at 700 and the work area's at 1000 there is room for 300, so a text
    // 40 high may reach 340. There is none when the dialog already reaches the edge.
    const int nRoom = nWorkBottom > rcDialog.bottom ? nWorkBottom - rcDialog.bottom : 0;
    text.CutTextToHeight(pDC, rcText.Height() + nRoom);
    CRect rcOld;
    const int nGrowth = text.FitHeightToText(pDC, &rcOld);
    // The threshold is the text's bottom before it grew, so controls that began at or below it
    // move down by the growth.
    if (nGrowth > 0)
        Grow(rcOld.bottom, nGrowth);
}

int CTaskDialogQK::WorkAreaBottom()
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof mi;
    // INT_MIN lies above every dialog, so FitText finds no room and no text grows past its present
    // height.
    if (!::GetMonitorInfoA(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &mi))
        return INT_MIN;
    return mi.rcWork.bottom;
}

// The threshold is a screen coordinate. The window's top stays where it is, so the children's
// screen positions still compare rightly after the resize.
void CTaskDialogQK::Grow(int nThreshold, int nGrowth)
{
    CRect rc;
    GetWindowRect(&rc);
    SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height() + nGrowth, SWP_NOZORDER | SWP_NOMOVE);
    int pair[2] = {nThreshold, nGrowth};
    EnumChildWindows(m_hWnd, MoveChildBelow, reinterpret_cast<LPARAM>(pair));
}

BOOL CALLBACK CTaskDialogQK::MoveChildBelow(HWND hwnd, LPARAM lParam)
{
    const int* pair = reinterpret_cast<const int*>(lParam);
    RECT rc;
    ::GetWindowRect(hwnd, &rc);
    HWND hParent = ::GetParent(hwnd);
    // A top equal to the threshold moves as well. Its screen position is turned into the parent's
    // client coordinates, which SetWindowPos expects for a child.
    if (rc.top >= pair[0] && hParent) {
        POINT pt = {rc.left, rc.top};
        ::ScreenToClient(hParent, &pt);
        ::SetWindowPos(hwnd, nullptr, pt.x, pt.y + pair[1], 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    }
    return TRUE;
}

CWnd* CTaskDialogQK::GetSeparator()
{
    return m_nSeparatorID != -1 && ::IsWindow(m_hWnd) ? GetDlgItem(m_nSeparatorID) : nullptr;
}

// May be called before the window exists; the id is then only stored, and OnInitDialog hides the
// control.
void CTaskDialogQK::SetSeparatorID(int nID)
{
    m_nSeparatorID = nID;
    if (CWnd* pSeparator = GetSeparator())
        pSeparator->ShowWindow(SW_HIDE);
}

void CTaskDialogQK::RefreshUpperColor()
{
    const COLORREF crWindow = GetSysColor(COLOR_WINDOW);
    // High contrast takes the plain window colour, since a mixture would be no colour of the
    // user's scheme.
    m_crUpper = HighContrastOn() ? crWindow : TaskDialogUpperColor(crWindow, GetSysColor(COLOR_BTNFACE));
    if (m_hbrUpper)
        DeleteObject(m_hbrUpper);
    m_hbrUpper = CreateSolidBrush(m_crUpper);
}

void CTaskDialogQK::OnSysColorChange()
{
    // The new colour shows at the next paint; nothing is invalidated.
    RefreshUpperColor();
    CDialog::OnSysColorChange();
}

// The system tells top-level windows alone of a change of the display
// settings; the controls hear it from here, and all is drawn anew at once.
LRESULT CTaskDialogQK::OnSettingChange(WPARAM wParam, LPARAM lParam)
{
    RefreshUpperColor();
    m_mainInstruction.m_crTextColor = InstructionColor();
    // Goes to all levels below, but only to windows that have a permanent MFC object.
    SendMessageToDescendants(WM_SETTINGCHANGE, wParam, lParam, TRUE, TRUE);
    ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return Default();
}

void CTaskDialogQK::OnPaint()
{
    if (CWnd* pSeparator = GetSeparator()) {
        // Ends with this block, so the painting is closed before Default handles the message.
        CPaintDC dc(this);
        CRect rcClient;
        GetClientRect(&rcClient);
        CRect rcSeparator;
        pSeparator->GetWindowRect(&rcSeparator);
        ScreenToClient(&rcSeparator);
        // The upper colour fills down to this row, and the dark line takes the row itself.
        const int b = rcSeparator.bottom;
        dc.FillSolidRect(rcClient.left, rcClient.top, rcClient.Width(), b - rcClient.top, m_crUpper);
        dc.FillSolidRect(rcClient.left, b, rcClient.Width(), 1, GetSysColor(COLOR_3DDKSHADOW));
    }
    Default();
}

// Controls of the upper area draw on its colour, with a transparent text
// background; the dialog itself and the footer keep the default colours.
HBRUSH CTaskDialogQK::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // The message may come from anywhere: without a context there are no
    // colours to set, and a handle that is no window has no place.
    if (m_nSeparatorID == -1 || nCtlColor == CTLCOLOR_DLG || !pDC->GetSafeHdc() || !::IsWindow(pWnd->GetSafeHwnd()))
        return hbr;
    CWnd* pSeparator = GetSeparator();
    if (!pSeparator)
        return hbr;
    CRect rcControl, rcSeparator;
    pWnd->GetWindowRect(&rcControl);
    pSeparator->GetWindowRect(&rcSeparator);
    // Both tops are screen coordinates. A control level with the separator or lower counts as
    // footer and keeps the default brush.
    if (rcControl.top < rcSeparator.top) {
        pDC->SetBkMode(TRANSPARENT);
        // The brush stays the dialog's own; RefreshUpperColor and the destructor delete it, not
        // the receiver.
        return m_hbrUpper;
    }
    return hbr;
}

// Only an in-memory template's picture is the dialog's own to free.
void CTaskDialogQK::OnDestroy()
{
    if (m_pTemplate)
        DestroyWithTemplatePicture(m_picture);
    CDialog::OnDestroy();
}

void CTaskDialogQK::OnCommandRange(UINT nID)
{
    // The button's id becomes what DoModal answers.
    EndDialog(static_cast<int>(nID));
}
