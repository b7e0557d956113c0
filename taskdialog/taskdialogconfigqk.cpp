#include "taskdialogconfigqk.h"

#include <algorithm>
#include <new>

#include "buttonpaint.h"
#include "dpiscale.h"
#include "widetext.h"
#include "zezurizi2_task.h"

namespace {

// The common buttons in the order the system shows them, left to right.
struct CommonButton {
    TASKDIALOG_COMMON_BUTTON_FLAGS nFlag;
    int nID;
    const wchar_t* pszLabel;
};

const CommonButton kCommonButtons[] = {
    {TDCBF_OK_BUTTON, IDOK, L"&OK"},
    {TDCBF_YES_BUTTON, IDYES, L"&Yes"},
    {TDCBF_NO_BUTTON, IDNO, L"&No"},
    {TDCBF_RETRY_BUTTON, IDRETRY, L"&Retry"},
    {TDCBF_CANCEL_BUTTON, IDCANCEL, L"Cancel"},
    {TDCBF_CLOSE_BUTTON, IDCLOSE, L"&Close"},
};
static_assert(sizeof kCommonButtons / sizeof kCommonButtons[0] == 6, "six common buttons");

// The task-dialog icons, negative ordinals, and the system icons they show
// (IDI_WARNING, IDI_ERROR, IDI_INFORMATION, IDI_SHIELD).
struct MainIcon {
    PCWSTR pszFrom;
    LPCWSTR pszSystem;
};

const MainIcon kMainIcons[] = {
    {TD_WARNING_ICON, MAKEINTRESOURCEW(32515)},
    {TD_ERROR_ICON, MAKEINTRESOURCEW(32513)},
    {TD_INFORMATION_ICON, MAKEINTRESOURCEW(32516)},
    {TD_SHIELD_ICON, MAKEINTRESOURCEW(32518)},
};
static_assert(sizeof kMainIcons / sizeof kMainIcons[0] == 4, "four task-dialog icons");

// Layout, in dialog units.
const short kDefaultWidth = 242;
const short kMargin = 8;
const short kPictureSize = 20;
const short kTextLeftWithPicture = 36;
const short kTextTop = 5;
const short kInstructionHeight = 12;
const short kContentHeight = 10;
const short kTextGap = 6;
// The upper area reaches at least this far down when it shows the picture.
const short kPictureAreaBottom = kMargin + kPictureSize + kTextGap;
const short kRadioHeight = 10;
const short kRadioPitch = 12;
const short kLinkHeight = 32;
const short kLinkPitch = 34;
const short kRowGap = 7;
const short kButtonHeight = 14;
const short kButtonMinWidth = 50;
const short kButtonGap = 4;
const short kCheckHeight = 10;
const short kProgressHeight = 10;
const short kExpanderHeight = 12;
const short kExpanderGlyph = 14;
const short kFooterIconSize = 10;
const short kFooterIconGap = 5;
const short kFooterTextLeft = kMargin + kFooterIconSize + kFooterIconGap;
// TDF_SIZE_TO_CONTENT makes the dialog as wide as its longest paragraph on
// one line, up to this width.
const short kMaxSizedWidth = 2 * kDefaultWidth;
// A push button's label is measured as 4 dialog units a character, the
// average width of the dialog font, plus its frame.
const short kCharWidth = 4;
const short kLabelPadding = 12;

// The decoration controls of CTaskDialogQK, found by their ids relative to
// the separator's.
const WORD kSeparatorID = 255;
const WORD kPictureID = kSeparatorID - 1;
const WORD kInstructionID = kSeparatorID - 2;
const WORD kContentID = kSeparatorID - 3;
const WORD kVerificationID = kSeparatorID - 4;
const WORD kExpandedID = kSeparatorID - 5;
const WORD kFooterID = kSeparatorID - 6;
// The ids the decorations take once CTaskDialogQK has found them, so that a
// caller's GetDlgItem finds its own control of any id: that of a dialog's
// static text, and one beside it for the separator.
const int kStaticID = 0xFFFF;
const int kQuietSeparatorID = 0xFFFE;
// Radio buttons get ids of their own so that the dialog manager's search for
// a button's id cannot find one of them.
const WORD kFirstRadioID = 0xE000;
// The sizes the display asks the icons at: 32 and 16 pixels at 96 DPI. A
// system icon is loaded at that size, not stretched to it.
int MainIconPixels() { return ::GetSystemMetrics(SM_CXICON); }
int FooterIconPixels() { return ::GetSystemMetrics(SM_CXSMICON); }
// The callback's timer, and how often it ticks, in milliseconds.
const UINT_PTR kCallbackTimerID = 0x5444;
const UINT kCallbackTimerPeriod = 200;
const wchar_t kDefaultExpandedControlText[] = L"Hide details";
const wchar_t kDefaultCollapsedControlText[] = L"See details";

const DWORD kDialogStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
const DWORD kPushStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
const DWORD kLinkStyle = WS_VISIBLE | WS_TABSTOP | BS_MULTILINE | BS_LEFT;
const DWORD kRadioStyle = WS_VISIBLE | BS_AUTORADIOBUTTON;
const DWORD kCheckStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
const DWORD kTextStyle = WS_VISIBLE | SS_CENTERIMAGE;
const DWORD kExpanderStyle = WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
const DWORD kFooterLineStyle = WS_VISIBLE | SS_ETCHEDHORZ;
// Smooth both ways, as the system's.
const DWORD kProgressStyle = WS_VISIBLE | PBS_SMOOTH | PBS_SMOOTHREVERSE;
const DWORD kRtlExStyle = WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT;

// The system's push button draws no shield without version 6 of the common
// controls, and Wine's none at all (measured): a push button asked for it
// becomes the library's own, which draws it by code, for the rest of its
// life, with the same font, default, focus and UTF-16 text.
void BecomeLibraryButton(HWND hWnd)
{
    CZezuriZI2_Image* pButton = new (std::nothrow) CZezuriZI2_Image;
    StopKeepingTextWide(hWnd);
    const BOOL bAttached = pButton && pButton->SubclassWindow(hWnd);
    KeepTextWide(hWnd);
    if (!bAttached) {
        delete pButton;
        return;
    }
    pButton->m_bAutoDelete = TRUE;
    pButton->m_bFocused = ::GetFocus() == hWnd;
    pButton->SendMessage(WM_SETFONT, ::SendMessage(hWnd, WM_GETFONT, 0, 0), FALSE);
    // Takes the default look from the type, and keeps the system's button
    // from painting over the library's.
    pButton->SendMessage(BM_SETSTYLE, pButton->GetStyle() & BS_TYPEMASK, TRUE);
}

// The height of a command link's caption, laid out as its paint lays it out
// at the link's width cx.
int LinkTextHeight(CZezuriZI2_Task& link, int cx)
{
    CClientDC dc(&link);
    const CRect rcText(0, 0, std::max(cx - 2 * (ScaleToDpi(ButtonPaint::kClassicInset) + link.m_nMarginX), 1), 0);
    const HGDIOBJ hOldFont = link.m_hFont ? ::SelectObject(dc.GetSafeHdc(), link.m_hFont) : nullptr;
    CString strCaption;
    link.GetWindowText(strCaption);
    const int cy = link.CalcTextSize(&dc, strCaption, rcText, ButtonPaint::TextFormat(link.GetStyle())).cy;
    if (hOldFont)
        ::SelectObject(dc.GetSafeHdc(), hOldFont);
    return cy;
}

// The width of the longest paragraph, in dialog units, in a font scaled by
// factor.
int ParagraphWidth(const std::wstring& str, double factor)
{
    size_t nLongest = 0;
    for (size_t nStart = 0; nStart <= str.size();) {
        const size_t nEnd = std::min(str.find(L'\n', nStart), str.size());
        nLongest = std::max(nLongest, nEnd - nStart);
        nStart = nEnd + 1;
    }
    return static_cast<int>(std::min<double>(nLongest * kCharWidth * factor, SHRT_MAX / 4));
}

short LabelWidth(const std::wstring& str)
{
    const size_t n = std::count_if(str.begin(), str.end(), [](wchar_t c) { return c != L'&'; });
    const size_t cx = std::min<size_t>(n * kCharWidth + kLabelPadding, SHRT_MAX / 4);
    return std::max<short>(kButtonMinWidth, static_cast<short>(cx));
}

}  // namespace

BEGIN_MESSAGE_MAP(CTaskDialogConfigQK, CTaskDialogQK)
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_MESSAGE(TDM_CLICK_BUTTON, OnClickButton)
    ON_MESSAGE(TDM_CLICK_RADIO_BUTTON, OnClickRadioButton)
    ON_MESSAGE(TDM_ENABLE_BUTTON, OnEnableButton)
    ON_MESSAGE(TDM_ENABLE_RADIO_BUTTON, OnEnableRadioButton)
    ON_MESSAGE(TDM_CLICK_VERIFICATION, OnClickVerification)
    ON_MESSAGE(TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, OnSetElevationRequired)
    ON_MESSAGE(TDM_SET_MARQUEE_PROGRESS_BAR, OnSetMarqueeProgressBar)
    ON_MESSAGE(TDM_SET_PROGRESS_BAR_STATE, OnSetProgressBarState)
    ON_MESSAGE(TDM_SET_PROGRESS_BAR_RANGE, OnSetProgressBarRange)
    ON_MESSAGE(TDM_SET_PROGRESS_BAR_POS, OnSetProgressBarPos)
    ON_MESSAGE(TDM_SET_PROGRESS_BAR_MARQUEE, OnSetProgressBarMarquee)
    ON_MESSAGE(TDM_SET_ELEMENT_TEXT, OnSetElementText)
    ON_MESSAGE(TDM_UPDATE_ELEMENT_TEXT, OnUpdateElementText)
    ON_MESSAGE(TDM_UPDATE_ICON, OnUpdateIcon)
    ON_MESSAGE(TDM_NAVIGATE_PAGE, OnNavigatePage)
    ON_MESSAGE(WM_NOTIFY, OnNotify)
END_MESSAGE_MAP()

CTaskDialogConfigQK::CTaskDialogConfigQK(const TASKDIALOGCONFIG& config)
    : CTaskDialogQK(CWnd::FromHandle(config.hwndParent)),
      m_config(config),
      m_bWritten(FALSE),
      m_bCreated(FALSE),
      m_hSeparator(nullptr),
      m_hProgress(nullptr),
      m_hVerification(nullptr),
      m_hFooterPicture(nullptr),
      m_hIcon(nullptr),
      m_hFooterIcon(nullptr),
      m_dwTimerStart(0),
      m_nPage(0),
      m_nRadio(0),
      m_bVerification(FALSE)
{
    const INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    ReadConfig();
    m_bWritten = WriteTemplate();
    if (m_bWritten)
        InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(m_pTemplate), CWnd::FromHandle(config.hwndParent));
}

// Everything the page shows, taken from m_config.
void CTaskDialogConfigQK::ReadConfig()
{
    m_strTitle = LoadText(m_config.pszWindowTitle);
    if (!m_config.pszWindowTitle) {
        WCHAR szPath[MAX_PATH];
        const DWORD n = GetModuleFileNameW(nullptr, szPath, MAX_PATH);
        if (n > 0 && n < MAX_PATH) {
            const PCWSTR pszName = wcsrchr(szPath, L'\\');
            m_strTitle = pszName ? pszName + 1 : szPath;
        }
    }
    m_strInstruction = LoadText(m_config.pszMainInstruction);
    m_strContent = LoadText(m_config.pszContent);
    m_strVerification = LoadText(m_config.pszVerificationText);
    m_strExpanded = LoadText(m_config.pszExpandedInformation);
    m_strFooter = LoadText(m_config.pszFooter);
    // One control text given serves for both states.
    m_strExpandedControl = LoadText(m_config.pszExpandedControlText);
    m_strCollapsedControl = LoadText(m_config.pszCollapsedControlText);
    if (m_strExpandedControl.empty())
        m_strExpandedControl = m_strCollapsedControl.empty() ? kDefaultExpandedControlText : m_strCollapsedControl;
    if (m_strCollapsedControl.empty())
        m_strCollapsedControl = m_config.pszExpandedControlText ? m_strExpandedControl : kDefaultCollapsedControlText;
    m_buttons.clear();
    m_radios.clear();
    CollectButtons();
    m_hIcon = LoadIconFrom(m_config.pszMainIcon, m_config.hMainIcon, TDF_USE_HICON_MAIN, MainIconPixels());
    m_hFooterIcon =
        LoadIconFrom(m_config.pszFooterIcon, m_config.hFooterIcon, TDF_USE_HICON_FOOTER, FooterIconPixels());
}

// A text given as a resource id is a string of the structure's module.
std::wstring CTaskDialogConfigQK::LoadText(PCWSTR psz) const
{
    if (!psz)
        return std::wstring();
    if (!IS_INTRESOURCE(psz))
        return psz;
    PCWSTR pszResource = nullptr;
    const int n = LoadStringW(m_config.hInstance, static_cast<UINT>(reinterpret_cast<UINT_PTR>(psz)),
                              reinterpret_cast<LPWSTR>(&pszResource), 0);
    return n > 0 && pszResource ? std::wstring(pszResource, n) : std::wstring();
}

void CTaskDialogConfigQK::CollectButtons()
{
    if (m_config.pButtons)
        for (UINT i = 0; i < m_config.cButtons; ++i)
            m_buttons.push_back({m_config.pButtons[i].nButtonID, LoadText(m_config.pButtons[i].pszButtonText), nullptr});
    for (const CommonButton& b : kCommonButtons)
        if (m_config.dwCommonButtons & b.nFlag)
            m_buttons.push_back({b.nID, b.pszLabel, nullptr});
    // With no button at all the dialog still has its OK.
    if (m_buttons.empty())
        m_buttons.push_back({IDOK, kCommonButtons[0].pszLabel, nullptr});
    if (m_config.pRadioButtons)
        for (UINT i = 0; i < m_config.cRadioButtons; ++i)
            m_radios.push_back({m_config.pRadioButtons[i].nButtonID, LoadText(m_config.pRadioButtons[i].pszButtonText), nullptr});
}

// A handle given with its flag, a task-dialog icon, or an icon of the
// structure's module, at cxy pixels.
HICON CTaskDialogConfigQK::LoadIconFrom(PCWSTR psz, HICON hGiven, DWORD dwHandleFlag, int cxy) const
{
    if (m_config.dwFlags & dwHandleFlag)
        return hGiven;
    if (!psz)
        return nullptr;
    for (const MainIcon& m : kMainIcons)
        if (psz == m.pszFrom)
            return static_cast<HICON>(LoadImageW(nullptr, m.pszSystem, IMAGE_ICON, cxy, cxy, LR_SHARED));
    return static_cast<HICON>(LoadImageW(m_config.hInstance, psz, IMAGE_ICON, cxy, cxy, LR_SHARED));
}

BOOL CTaskDialogConfigQK::WriteTemplate()
{
    DLGTEMPLATE* pHeader = reinterpret_cast<DLGTEMPLATE*>(AppendBytes(sizeof(DLGTEMPLATE)));
    if (!pHeader)
        return FALSE;
    pHeader->style = kDialogStyle | (m_config.dwFlags & TDF_CAN_BE_MINIMIZED ? WS_MINIMIZEBOX : 0);
    pHeader->dwExtendedStyle = WS_EX_DLGMODALFRAME | (m_config.dwFlags & TDF_RTL_LAYOUT ? kRtlExStyle : 0);
    AppendStringW(L"");  // no menu
    AppendStringW(L"");  // the standard dialog class
    AppendStringW(m_strTitle);
    if (BYTE* p = AppendBytes(sizeof(WORD)))
        *reinterpret_cast<WORD*>(p) = 8;
    AppendStringW(L"MS Sans Serif");

    const short cx = DialogWidth();
    const size_t nLinks = FirstPushButton();

    // The decorations come first, so that a caller's button with one of
    // their ids cannot hide one from CTaskDialogQK's search.
    m_nSeparatorID = kSeparatorID;
    const short tx = m_hIcon ? kTextLeftWithPicture : kMargin;
    const short cxText = static_cast<short>(std::max(cx - tx - kMargin, 1));
    const WORD kStaticAtom = 0x0082;
    AlignToDword();
    const int nSeparator = m_nTemplateLen;
    AppendItem(kStaticAtom, SS_ETCHEDHORZ, 0, 0, 0, cx, 1, kSeparatorID);
    AppendStringW(L"");
    AppendStringW(L"");  // no creation data
    if (m_hIcon)
        AppendControl(L"STATIC", WS_VISIBLE | SS_ICON, kMargin, kMargin, kPictureSize, kPictureSize, kPictureID, L"");
    short y = kTextTop;
    if (!m_strInstruction.empty()) {
        AppendControl(L"STATIC", kTextStyle, tx, y, cxText, kInstructionHeight, kInstructionID, m_strInstruction);
        y += kInstructionHeight + kTextGap;
    }
    if (!m_strContent.empty()) {
        AppendTextArea(kContentArea, m_strContent, tx, y, cxText);
        y += kContentHeight + kTextGap;
    }
    if (m_config.pszExpandedInformation && !ExpandsInFooter()) {
        AppendTextArea(kExpandedArea, m_strExpanded, tx, y, cxText);
        y += kContentHeight + kTextGap;
    }
    if (m_config.dwFlags & (TDF_SHOW_PROGRESS_BAR | TDF_SHOW_MARQUEE_PROGRESS_BAR)) {
        const DWORD dwMarquee = m_config.dwFlags & TDF_SHOW_MARQUEE_PROGRESS_BAR ? PBS_MARQUEE : 0;
        AppendControl(PROGRESS_CLASSW, kProgressStyle | dwMarquee, tx, y, cxText, kProgressHeight, 0, L"");
        y += kProgressHeight + kTextGap;
    }
    for (size_t i = 0; i < m_radios.size(); ++i, y += kRadioPitch)
        AppendControl(L"BUTTON", kRadioStyle | (i == 0 ? WS_GROUP | WS_TABSTOP : 0), tx, y, cxText,
                      kRadioHeight, static_cast<WORD>(kFirstRadioID + i), m_radios[i].strText);
    for (size_t i = 0; i < nLinks; ++i, y += kLinkPitch)
        AppendControl(L"CZezuriZI2_Task", kLinkStyle | (i == 0 ? WS_GROUP : 0), tx, y, cxText, kLinkHeight,
                      static_cast<WORD>(m_buttons[i].nID), m_buttons[i].strText);
    if (m_hIcon)
        y = std::max<short>(y, kPictureAreaBottom);

    // The separator's top is the lower edge of the upper area.
    if (m_pTemplate)
        reinterpret_cast<DLGITEMTEMPLATE*>(m_pTemplate + nSeparator)->y = y;

    const short yRow = static_cast<short>(y + kRowGap);
    y = AppendButtonRow(yRow, cx);
    // After the push buttons in the order of the tab key, at the row's left.
    if (m_config.pszExpandedInformation)
        AppendControl(L"BUTTON", kExpanderStyle | WS_GROUP, kMargin,
                      static_cast<short>(yRow + (kButtonHeight - kExpanderHeight) / 2), ExpanderWidth(),
                      kExpanderHeight, 0, m_strCollapsedControl);
    if (m_config.pszVerificationText) {
        AppendControl(L"BUTTON", kCheckStyle | WS_GROUP, kMargin, y, cxText, kCheckHeight, kVerificationID,
                      m_strVerification);
        y += kCheckHeight + kRowGap;
    }
    y = AppendFooter(y, cx);
    if (!m_pTemplate)
        return FALSE;
    pHeader = reinterpret_cast<DLGTEMPLATE*>(m_pTemplate);
    pHeader->cx = cx;
    pHeader->cy = y;
    return TRUE;
}

// The given width, else one that holds the row of push buttons beside the
// expander, and with TDF_SIZE_TO_CONTENT the longest paragraph of the
// instruction and the content on one line.
short CTaskDialogConfigQK::DialogWidth() const
{
    const UINT cxWanted = m_config.cxWidth;
    if (cxWanted)
        return static_cast<short>(std::min<UINT>(cxWanted, SHRT_MAX / 4));
    int cxRow = kMargin + RowWidth() + kMargin;
    if (m_config.pszExpandedInformation)
        cxRow += ExpanderWidth() + kButtonGap;
    int cx = kDefaultWidth;
    if (m_config.dwFlags & TDF_SIZE_TO_CONTENT) {
        const int cxText = std::max(ParagraphWidth(m_strInstruction, kTaskDialogInstructionFontScale),
                                    ParagraphWidth(m_strContent, kTaskDialogContentFontScale));
        cx = std::min<int>(kMaxSizedWidth, (m_hIcon ? kTextLeftWithPicture : kMargin) + cxText + kMargin);
    }
    return static_cast<short>(std::min(std::max(cx, cxRow), SHRT_MAX / 4));
}

// The glyph and the longer of the two control texts.
short CTaskDialogConfigQK::ExpanderWidth() const
{
    const size_t n = std::max(m_strExpandedControl.size(), m_strCollapsedControl.size());
    return static_cast<short>(std::min<size_t>(kExpanderGlyph + n * kCharWidth, SHRT_MAX / 4));
}

// Every text area of the structure (the content, the expanded information
// and the footer) is one of these, the same class in every area.
void CTaskDialogConfigQK::AppendTextArea(TextArea area, const std::wstring& str, short x, short y, short cx)
{
    static const WORD kAreaIDs[] = {kContentID, kExpandedID, kFooterID};
    AppendControl(L"STATIC", kTextStyle, x, y, cx, kContentHeight, kAreaIDs[area], str);
}

// The footer below its line, its icon at the left, and the expanded
// information below it with TDF_EXPAND_FOOTER_AREA; answers the y below.
short CTaskDialogConfigQK::AppendFooter(short y, short cx)
{
    if (HasFooter()) {
        AppendControl(L"STATIC", kFooterLineStyle, 0, y, cx, 1, 0, L"");
        y += kRowGap;
        if (m_hFooterIcon)
            AppendControl(L"STATIC", WS_VISIBLE | SS_ICON, kMargin, y, kFooterIconSize, kFooterIconSize, 0, L"");
        const short x = m_hFooterIcon ? kFooterTextLeft : kMargin;
        AppendTextArea(kFooterArea, m_strFooter, x, y, static_cast<short>(std::max(cx - x - kMargin, 1)));
        y += std::max(kContentHeight, m_hFooterIcon ? kFooterIconSize : short(0)) + kRowGap;
    }
    if (m_config.pszExpandedInformation && ExpandsInFooter()) {
        AppendTextArea(kExpandedArea, m_strExpanded, kMargin, y, static_cast<short>(std::max(cx - 2 * kMargin, 1)));
        y += kContentHeight + kRowGap;
    }
    return y;
}

BOOL CTaskDialogConfigQK::ExpandsInFooter() const { return (m_config.dwFlags & TDF_EXPAND_FOOTER_AREA) != 0; }

BOOL CTaskDialogConfigQK::HasFooter() const { return m_config.pszFooter || m_hFooterIcon; }

// Answers the y below the row: the push buttons, custom ones first,
// right-aligned.
short CTaskDialogConfigQK::AppendButtonRow(short y, short cxDialog)
{
    const size_t nFirst = FirstPushButton();
    if (nFirst >= m_buttons.size())
        return y;
    int x = std::max(cxDialog - kMargin - RowWidth(), static_cast<int>(kMargin));
    for (size_t i = nFirst; i < m_buttons.size(); ++i) {
        const short cx = LabelWidth(m_buttons[i].strText);
        AppendControl(L"BUTTON", kPushStyle | (i == nFirst ? WS_GROUP : 0), static_cast<short>(std::min(x, SHRT_MAX / 4)),
                      y, cx, kButtonHeight, static_cast<WORD>(m_buttons[i].nID), m_buttons[i].strText);
        x += cx + kButtonGap;
    }
    return static_cast<short>(y + kButtonHeight + kRowGap);
}

// With command links the custom buttons are links, and the push buttons
// begin after them in the list.
size_t CTaskDialogConfigQK::FirstPushButton() const
{
    const bool bLinks = (m_config.dwFlags & (TDF_USE_COMMAND_LINKS | TDF_USE_COMMAND_LINKS_NO_ICON)) != 0;
    return bLinks && m_config.pButtons ? m_config.cButtons : 0;
}

// The push buttons side by side, in dialog units.
int CTaskDialogConfigQK::RowWidth() const
{
    int cx = 0;
    for (size_t i = FirstPushButton(); i < m_buttons.size(); ++i)
        cx = std::min(cx + LabelWidth(m_buttons[i].strText) + kButtonGap, INT_MAX / 2);
    return cx - kButtonGap;
}

void CTaskDialogConfigQK::AppendStringW(const std::wstring& str)
{
    const int n = static_cast<int>(std::min<size_t>(str.size() + 1, INT_MAX / 4) * sizeof(WCHAR));
    // The zeroed bytes end the string.
    if (BYTE* p = AppendBytes(n))
        memcpy(p, str.c_str(), n - sizeof(WCHAR));
}

void CTaskDialogConfigQK::AppendControl(PCWSTR pszClass, DWORD dwStyle, short x, short y, short cx, short cy,
                                        WORD wID, const std::wstring& strText)
{
    AlignToDword();
    DLGITEMTEMPLATE* pItem = reinterpret_cast<DLGITEMTEMPLATE*>(AppendBytes(sizeof(DLGITEMTEMPLATE)));
    if (!pItem)
        return;
    ++reinterpret_cast<DLGTEMPLATE*>(m_pTemplate)->cdit;
    pItem->style = dwStyle | WS_CHILD;
    pItem->x = x;
    pItem->y = y;
    pItem->cx = cx;
    pItem->cy = cy;
    pItem->id = wID;
    AppendStringW(pszClass);
    AppendStringW(strText);
    AppendStringW(L"");  // no creation data
}

BOOL CTaskDialogConfigQK::OnInitDialog()
{
    m_bCreated = TRUE;
    m_dwTimerStart = GetTickCount();
    InitPage();
    Notify(TDN_DIALOG_CONSTRUCTED, 0, 0);
    const int nPage = m_nPage;
    Notify(TDN_CREATED, 0, 0);
    // A page navigated to from the callback has chosen its defaults already.
    if (nPage == m_nPage)
        SelectDefaults();
    return FALSE;
}

// The page's controls, as the dialog manager made them from the template or
// CreateControls did, found, given their texts, decorated and laid out.
void CTaskDialogConfigQK::InitPage()
{
    FindControls();
    if (m_hProgress && !CTaskProgressQK::Answers(m_hProgress))
        m_progress.SubclassWindow(m_hProgress);
    ShowTexts();
    if (m_hIcon)
        SendDlgItemMessageW(m_hWnd, kPictureID, STM_SETICON, reinterpret_cast<WPARAM>(m_hIcon), 0);
    if (m_hFooterPicture)
        ::SendMessageW(m_hFooterPicture, STM_SETICON, reinterpret_cast<WPARAM>(m_hFooterIcon), 0);
    // Bound first, CTaskDialogQK fits this static in place of its own.
    if (TakesLinks())
        m_contentLinks.SubclassDlgItem(kContentID, this);
    CTaskDialogQK::OnInitDialog();
    // In the order they stand, so that each grows below the one before.
    CStaticQK_Text* pAreas[] = {&Expanded(), &Footer()};
    if (ExpandsInFooter())
        std::swap(pAreas[0], pAreas[1]);
    const int nWorkBottom = WorkAreaBottom();
    for (CStaticQK_Text* pText : pAreas)
        InitTextArea(*pText, nWorkBottom);
    for (HWND h : m_decorations)
        ::SetWindowLongPtrW(h, GWLP_ID, kStaticID);
    if (m_hSeparator) {
        ::SetWindowLongPtrW(m_hSeparator, GWLP_ID, kQuietSeparatorID);
        SetSeparatorID(kQuietSeparatorID);
    }
    if (m_picture.GetSafeHwnd() && !(m_config.dwFlags & TDF_USE_HICON_MAIN) && IS_INTRESOURCE(m_config.pszMainIcon) &&
        reinterpret_cast<UINT_PTR>(m_config.pszMainIcon) > 0xFF00) {
        // The system's own icons carry their shading already.
        m_picture.m_bShadow = FALSE;
        m_picture.Invalidate();
    }
    FitLinks();
    if (Expanded().GetSafeHwnd())
        ShowExpanded((m_config.dwFlags & TDF_EXPANDED_BY_DEFAULT) != 0);
    Place();
    // A caller's callback may read and write the texts in UTF-16, and the
    // caption is drawn from them.
    KeepTextWide(m_hWnd);
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        KeepTextWide(h);

    const int nDefault = DefaultButton();
    if (Control* p = Find(m_buttons, nDefault)) {
        SendMessage(DM_SETDEFID, static_cast<WPARAM>(nDefault));
        ::SetFocus(p->hWnd);
    }
    if (m_hVerification && (m_config.dwFlags & TDF_VERIFICATION_FLAG_CHECKED)) {
        ::SendMessage(m_hVerification, BM_SETCHECK, BST_CHECKED, 0);
        m_bVerification = TRUE;
    }
    if (m_config.dwFlags & TDF_CALLBACK_TIMER)
        SetTimer(kCallbackTimerID, kCallbackTimerPeriod, nullptr);
}

// After the callback has heard of the new page: its default radio button,
// the one given or else the first; TDF_NO_DEFAULT_RADIO_BUTTON stops only
// the first from being taken.
void CTaskDialogConfigQK::SelectDefaults()
{
    if (m_radios.empty())
        return;
    if (Control* p = Find(m_radios, m_config.nDefaultRadioButton))
        ClickRadio(*p);
    else if (!(m_config.dwFlags & TDF_NO_DEFAULT_RADIO_BUTTON))
        ClickRadio(m_radios.front());
}

// A text area in the font of the content, grown to its text.
void CTaskDialogConfigQK::InitTextArea(CStaticQK_Text& text, int nWorkBottom)
{
    if (!text.GetSafeHwnd())
        return;
    text.SetFontScale(kTaskDialogContentFontScale);
    CClientDC dc(this);
    FitText(text, &dc, nWorkBottom);
    ::SetWindowLongPtrW(text.m_hWnd, GWLP_ID, kStaticID);
}

// The windows that the dialog manager made from the template, known by
// their place in it, since a caller's id may be any, one of the
// decorations' too; each button is given the caller's whole id, of which a
// template holds 16 bits.
void CTaskDialogConfigQK::FindControls()
{
    HWND h = ::GetWindow(m_hWnd, GW_CHILD);
    const auto next = [&h]() {
        const HWND c = h;
        if (h)
            h = ::GetWindow(h, GW_HWNDNEXT);
        return c;
    };
    const bool bExpander = m_config.pszExpandedInformation != nullptr;
    m_hSeparator = next();
    m_decorations.clear();
    for (bool bShown : {m_hIcon != nullptr, !m_strInstruction.empty(), !m_strContent.empty()})
        if (bShown)
            m_decorations.push_back(next());
    if (bExpander && !ExpandsInFooter())
        Expanded().SubclassWindow(next());
    m_hProgress = m_config.dwFlags & (TDF_SHOW_PROGRESS_BAR | TDF_SHOW_MARQUEE_PROGRESS_BAR) ? next() : nullptr;
    for (Control& r : m_radios)
        r.hWnd = next();
    // The command links, when there are, and the push buttons, in the order
    // of the list.
    for (Control& b : m_buttons) {
        b.hWnd = next();
        if (b.hWnd)
            ::SetWindowLongPtrW(b.hWnd, GWLP_ID, b.nID);
    }
    if (bExpander)
        m_expander.SubclassWindow(next());
    m_hVerification = m_config.pszVerificationText ? next() : nullptr;
    m_hFooterPicture = nullptr;
    if (HasFooter()) {
        next();  // the line
        if (m_hFooterIcon)
            m_hFooterPicture = next();
        Footer().SubclassWindow(next());
    }
    if (bExpander && ExpandsInFooter())
        Expanded().SubclassWindow(next());
}

void CTaskDialogConfigQK::ShowTexts()
{
    DefWindowProcW(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_strTitle.c_str()));
    if (HWND h = ::GetDlgItem(m_hWnd, kInstructionID))
        SetWindowTextWide(h, m_strInstruction);
    if (HWND h = ::GetDlgItem(m_hWnd, kContentID))
        SetWindowTextWide(h, m_strContent);
    if (m_hVerification)
        SetWindowTextWide(m_hVerification, m_strVerification);
    if (Expanded().GetSafeHwnd())
        SetWindowTextWide(Expanded().m_hWnd, m_strExpanded);
    if (Footer().GetSafeHwnd())
        SetWindowTextWide(Footer().m_hWnd, m_strFooter);
    for (const Control& c : m_buttons)
        if (c.hWnd)
            SetWindowTextWide(c.hWnd, c.strText);
    for (const Control& c : m_radios)
        if (c.hWnd)
            SetWindowTextWide(c.hWnd, c.strText);
}

// A command link keeps its height while its caption fits inside its frame;
// a taller caption makes it as tall as the caption and its margins, and moves
// what lies below it down.
void CTaskDialogConfigQK::FitLinks()
{
    for (size_t i = 0; i < FirstPushButton() && i < m_buttons.size(); ++i) {
        CZezuriZI2_Task* pLink = dynamic_cast<CZezuriZI2_Task*>(CWnd::FromHandlePermanent(m_buttons[i].hWnd));
        if (!pLink)
            continue;
        CRect rc;
        pLink->GetWindowRect(&rc);
        const int cyText = LinkTextHeight(*pLink, rc.Width());
        if (cyText <= rc.Height() - 2 * ScaleToDpi(ButtonPaint::kClassicInset))
            continue;
        const int cyLink = cyText + 2 * (ScaleToDpi(ButtonPaint::kClassicInset) + pLink->m_nMarginY);
        pLink->SetWindowPos(nullptr, 0, 0, rc.Width(), cyLink, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        Grow(rc.bottom, cyLink - rc.Height());
    }
}

// Shows or hides the expanded information: the rows below it move to stand
// one gap below it, or where it began, and the dialog grows or shrinks with
// them.
void CTaskDialogConfigQK::ShowExpanded(BOOL bExpanded)
{
    const BOOL bShown = (Expanded().GetStyle() & WS_VISIBLE) != 0;
    m_expander.SetExpanded(bExpanded);
    SetWindowTextWide(m_expander.m_hWnd, bExpanded ? m_strExpandedControl : m_strCollapsedControl);
    if (bShown == bExpanded)
        return;
    CRect rc;
    Expanded().GetWindowRect(&rc);
    Expanded().ShowWindow(bExpanded ? SW_SHOWNA : SW_HIDE);
    const int yFrom = bExpanded ? rc.top : rc.bottom;
    const int yTo = bExpanded ? rc.bottom + DialogUnitsToPixels(ExpandsInFooter() ? kRowGap : kTextGap) : rc.top;
    MoveBelow(yFrom, yTo - TopBelow(yFrom, Expanded().m_hWnd), Expanded().m_hWnd);
}

// The screen line where the first child but hExcept at or below yScreen
// begins, or the client area's bottom when it comes first.
int CTaskDialogConfigQK::TopBelow(int yScreen, HWND hExcept)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    ClientToScreen(&rcClient);
    int yTop = rcClient.bottom;
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CRect rc;
        ::GetWindowRect(h, &rc);
        if (h != hExcept && rc.top >= yScreen)
            yTop = std::min<int>(yTop, rc.top);
    }
    return yTop;
}

void CTaskDialogConfigQK::ToggleExpanded()
{
    const BOOL bExpanded = !m_expander.IsExpanded();
    ShowExpanded(bExpanded);
    Notify(TDN_EXPANDO_BUTTON_CLICKED, static_cast<WPARAM>(bExpanded), 0);
}

// Moves every child but hExcept whose top is at or below the screen line
// yScreen by dy pixels, and the dialog's bottom with them. The upper area
// rises no higher than it is written with the picture.
void CTaskDialogConfigQK::MoveBelow(int yScreen, int dy, HWND hExcept)
{
    CRect rcSeparator;
    if (dy < 0 && m_hSeparator && m_picture.GetSafeHwnd() && ::GetWindowRect(m_hSeparator, &rcSeparator) &&
        rcSeparator.top >= yScreen) {
        CPoint ptTop(0, DialogUnitsToPixels(kPictureAreaBottom));
        ClientToScreen(&ptTop);
        dy = std::max(dy, std::min(0, static_cast<int>(ptTop.y - rcSeparator.top)));
    }
    if (dy == 0)
        return;
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CRect rc;
        ::GetWindowRect(h, &rc);
        if (h == hExcept || rc.top < yScreen)
            continue;
        ScreenToClient(&rc);
        ::SetWindowPos(h, nullptr, rc.left, rc.top + dy, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    CRect rc;
    GetWindowRect(&rc);
    SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height() + dy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    Invalidate();
}

int CTaskDialogConfigQK::DialogUnitsToPixels(int cy)
{
    CRect rc(0, 0, 0, cy);
    ::MapDialogRect(m_hWnd, &rc);
    return rc.Height();
}

// Centred on the parent window with TDF_POSITION_RELATIVE_TO_WINDOW, else on
// the work area of the parent's monitor.
void CTaskDialogConfigQK::Place()
{
    CRect rc;
    GetWindowRect(&rc);
    CRect rcAround;
    HWND hParent = m_config.hwndParent;
    if ((m_config.dwFlags & TDF_POSITION_RELATIVE_TO_WINDOW) && ::IsWindow(hParent)) {
        ::GetWindowRect(hParent, &rcAround);
    } else {
        MONITORINFO mi = {};
        mi.cbSize = sizeof mi;
        HMONITOR hMonitor = hParent ? ::MonitorFromWindow(hParent, MONITOR_DEFAULTTOPRIMARY)
                                    : ::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY);
        if (!::GetMonitorInfoW(hMonitor, &mi))
            return;
        rcAround = mi.rcWork;
    }
    const int x = rcAround.left + (rcAround.Width() - rc.Width()) / 2;
    const int y = rcAround.top + (rcAround.Height() - rc.Height()) / 2;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The given default when a button has that id, else the first button.
int CTaskDialogConfigQK::DefaultButton() const
{
    for (const Control& b : m_buttons)
        if (b.nID == m_config.nDefaultButton)
            return b.nID;
    return m_buttons.front().nID;
}

HRESULT CTaskDialogConfigQK::Notify(UINT uNotification, WPARAM wParam, LPARAM lParam)
{
    if (!m_config.pfCallback)
        return S_OK;
    return m_config.pfCallback(m_hWnd, uNotification, wParam, lParam, m_config.lpCallbackData);
}

// The dialog ends with any id, one of its buttons or not, unless the
// callback answers S_FALSE.
void CTaskDialogConfigQK::ClickButton(int nID)
{
    if (Notify(TDN_BUTTON_CLICKED, static_cast<WPARAM>(nID), 0) != S_FALSE)
        EndDialog(nID);
}

void CTaskDialogConfigQK::ClickRadio(const Control& radio)
{
    for (const Control& r : m_radios)
        ::SendMessage(r.hWnd, BM_SETCHECK, &r == &radio ? BST_CHECKED : BST_UNCHECKED, 0);
    m_nRadio = radio.nID;
    Notify(TDN_RADIO_BUTTON_CLICKED, static_cast<WPARAM>(radio.nID), 0);
}

BOOL CTaskDialogConfigQK::IsCancellable() const
{
    return (m_config.dwFlags & TDF_ALLOW_DIALOG_CANCELLATION) || (m_config.dwCommonButtons & TDCBF_CANCEL_BUTTON);
}

CTaskDialogConfigQK::Control* CTaskDialogConfigQK::Find(std::vector<Control>& controls, int nID)
{
    for (Control& c : controls)
        if (c.nID == nID)
            return &c;
    return nullptr;
}

// A control is known by its window, since a template id holds 16 bits; a
// command without a window is Esc, Enter or the close box, known by its id.
BOOL CTaskDialogConfigQK::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hFrom = reinterpret_cast<HWND>(lParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return TRUE;
    if (hFrom && hFrom == m_expander.GetSafeHwnd()) {
        ToggleExpanded();
        return TRUE;
    }
    if (hFrom && hFrom == m_hVerification) {
        m_bVerification = ::SendMessage(hFrom, BM_GETCHECK, 0, 0) == BST_CHECKED;
        Notify(TDN_VERIFICATION_CLICKED, static_cast<WPARAM>(m_bVerification), 0);
        return TRUE;
    }
    for (const Control& r : m_radios)
        if (hFrom && hFrom == r.hWnd) {
            ClickRadio(r);
            return TRUE;
        }
    for (const Control& b : m_buttons)
        if (hFrom && hFrom == b.hWnd) {
            ClickButton(b.nID);
            return TRUE;
        }
    const int nID = LOWORD(wParam);
    if (nID == IDCANCEL) {
        if (IsCancellable())
            ClickButton(IDCANCEL);
        return TRUE;
    }
    for (const Control& b : m_buttons)
        if (static_cast<WORD>(b.nID) == nID && ::IsWindowEnabled(b.hWnd)) {
            ClickButton(b.nID);
            return TRUE;
        }
    // The dialog manager's Enter without a default button, or a caller's
    // IDOK: without an OK it clicks the first button.
    if (nID == IDOK && !hFrom && !Find(m_buttons, IDOK))
        ClickButton(m_buttons.front().nID);
    return TRUE;
}

void CTaskDialogConfigQK::OnDestroy()
{
    KillTimer(kCallbackTimerID);
    Notify(TDN_DESTROYED, 0, 0);
    CTaskDialogQK::OnDestroy();
}

LRESULT CTaskDialogConfigQK::OnHelp(WPARAM, LPARAM)
{
    Notify(TDN_HELP, 0, 0);
    return TRUE;
}

LRESULT CTaskDialogConfigQK::OnClickButton(WPARAM wParam, LPARAM)
{
    ClickButton(static_cast<int>(wParam));
    return 0;
}

LRESULT CTaskDialogConfigQK::OnClickRadioButton(WPARAM wParam, LPARAM)
{
    if (Control* p = Find(m_radios, static_cast<int>(wParam)))
        ClickRadio(*p);
    return 0;
}

LRESULT CTaskDialogConfigQK::OnEnableButton(WPARAM wParam, LPARAM lParam)
{
    if (Control* p = Find(m_buttons, static_cast<int>(wParam)))
        ::EnableWindow(p->hWnd, lParam != 0);
    return 0;
}

LRESULT CTaskDialogConfigQK::OnEnableRadioButton(WPARAM wParam, LPARAM lParam)
{
    if (Control* p = Find(m_radios, static_cast<int>(wParam)))
        ::EnableWindow(p->hWnd, lParam != 0);
    return 0;
}

LRESULT CTaskDialogConfigQK::OnClickVerification(WPARAM wParam, LPARAM lParam)
{
    if (!m_hVerification)
        return 0;
    m_bVerification = wParam != 0;
    ::SendMessage(m_hVerification, BM_SETCHECK, m_bVerification ? BST_CHECKED : BST_UNCHECKED, 0);
    if (lParam)
        ::SetFocus(m_hVerification);
    Notify(TDN_VERIFICATION_CLICKED, static_cast<WPARAM>(m_bVerification), 0);
    return 0;
}

LRESULT CTaskDialogConfigQK::OnSetElevationRequired(WPARAM wParam, LPARAM lParam)
{
    Control* p = Find(m_buttons, static_cast<int>(wParam));
    if (!p || !p->hWnd)
        return 0;
    if (lParam && !dynamic_cast<CZezuriZI2_Image*>(CWnd::FromHandlePermanent(p->hWnd)))
        BecomeLibraryButton(p->hWnd);
    ::SendMessage(p->hWnd, BCM_SETSHIELD, 0, lParam);
    return 0;
}

// The milliseconds since the dialog was made, or since the callback last
// answered S_FALSE, which starts the count again.
void CTaskDialogConfigQK::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kCallbackTimerID) {
        CTaskDialogQK::OnTimer(nIDEvent);
        return;
    }
    const DWORD dwNow = GetTickCount();
    if (Notify(TDN_TIMER, static_cast<WPARAM>(dwNow - m_dwTimerStart), 0) == S_FALSE)
        m_dwTimerStart = dwNow;
}

// The progress messages go to the bar, and the bar's answers back, as the
// system does; without a bar each answers 0.
LRESULT CTaskDialogConfigQK::OnSetMarqueeProgressBar(WPARAM wParam, LPARAM)
{
    if (!m_hProgress)
        return 0;
    const LONG_PTR nStyle = ::GetWindowLongPtrW(m_hProgress, GWL_STYLE);
    ::SetWindowLongPtrW(m_hProgress, GWL_STYLE, wParam ? nStyle | PBS_MARQUEE : nStyle & ~PBS_MARQUEE);
    ::InvalidateRect(m_hProgress, nullptr, TRUE);
    return 0;
}

LRESULT CTaskDialogConfigQK::OnSetProgressBarState(WPARAM wParam, LPARAM)
{
    return m_hProgress ? ::SendMessageW(m_hProgress, PBM_SETSTATE, wParam, 0) : 0;
}

LRESULT CTaskDialogConfigQK::OnSetProgressBarRange(WPARAM, LPARAM lParam)
{
    return m_hProgress ? ::SendMessageW(m_hProgress, PBM_SETRANGE, 0, lParam) : 0;
}

// A marquee bar has no position to set or answer: its animation moves it.
LRESULT CTaskDialogConfigQK::OnSetProgressBarPos(WPARAM wParam, LPARAM)
{
    if (!m_hProgress || (::GetWindowLongPtrW(m_hProgress, GWL_STYLE) & PBS_MARQUEE))
        return 0;
    return ::SendMessageW(m_hProgress, PBM_SETPOS, wParam, 0);
}

// The system answers 0 whatever the bar says.
LRESULT CTaskDialogConfigQK::OnSetProgressBarMarquee(WPARAM wParam, LPARAM lParam)
{
    if (m_hProgress)
        ::SendMessageW(m_hProgress, PBM_SETMARQUEE, wParam, lParam);
    return 0;
}

// The text control of a TDE_ element, null when the page has none.
CStaticQK_Text* CTaskDialogConfigQK::Element(WPARAM nElement)
{
    CStaticQK_Text* const pElements[] = {&Content(), &Expanded(), &Footer(), &m_mainInstruction};
    static_assert(TDE_CONTENT == 0 && TDE_EXPANDED_INFORMATION == 1 && TDE_FOOTER == 2 && TDE_MAIN_INSTRUCTION == 3,
                  "the order of the elements");
    if (nElement >= sizeof pElements / sizeof pElements[0])
        return nullptr;
    return pElements[nElement]->GetSafeHwnd() ? pElements[nElement] : nullptr;
}

// The new text, and the element grown or shrunk to it with everything below
// moved; hidden expanded information changes only how far it moves them.
LRESULT CTaskDialogConfigQK::OnSetElementText(WPARAM wParam, LPARAM lParam)
{
    CStaticQK_Text* pText = Element(wParam);
    if (!pText)
        return 0;
    CRect rcOld;
    pText->GetWindowRect(&rcOld);
    SetWindowTextWide(pText->m_hWnd, LoadText(reinterpret_cast<PCWSTR>(lParam)));
    // From one line, so that a shorter text shrinks it.
    const int cyLine = DialogUnitsToPixels(wParam == TDE_MAIN_INSTRUCTION ? kInstructionHeight : kContentHeight);
    pText->SetWindowPos(nullptr, 0, 0, rcOld.Width(), cyLine, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    pText->FitHeightToText(nullptr, nullptr);
    CRect rcNew;
    pText->GetWindowRect(&rcNew);
    // Hidden expanded information moves nothing until it shows.
    if (pText->GetStyle() & WS_VISIBLE)
        MoveBelow(rcOld.bottom, rcNew.Height() - rcOld.Height(), pText->m_hWnd);
    return 0;
}

// The new text in the element as it stands: cut by its height, nothing moved.
LRESULT CTaskDialogConfigQK::OnUpdateElementText(WPARAM wParam, LPARAM lParam)
{
    if (CStaticQK_Text* pText = Element(wParam))
        SetWindowTextWide(pText->m_hWnd, LoadText(reinterpret_cast<PCWSTR>(lParam)));
    return 0;
}

// A new main or footer icon, of the kind the structure's flags say, where the
// page shows one.
LRESULT CTaskDialogConfigQK::OnUpdateIcon(WPARAM wParam, LPARAM lParam)
{
    const PCWSTR psz = reinterpret_cast<PCWSTR>(lParam);
    const HICON hGiven = reinterpret_cast<HICON>(lParam);
    if (wParam == TDIE_ICON_MAIN && m_picture.GetSafeHwnd()) {
        m_hIcon = LoadIconFrom(psz, hGiven, TDF_USE_HICON_MAIN, MainIconPixels());
        m_picture.m_bShadow = (m_config.dwFlags & TDF_USE_HICON_MAIN) || !IS_INTRESOURCE(psz) ||
                              reinterpret_cast<UINT_PTR>(psz) <= 0xFF00;
        m_picture.SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(m_hIcon));
        m_picture.Invalidate();
    } else if (wParam == TDIE_ICON_FOOTER && m_hFooterPicture) {
        m_hFooterIcon = LoadIconFrom(psz, hGiven, TDF_USE_HICON_FOOTER, FooterIconPixels());
        ::SendMessageW(m_hFooterPicture, STM_SETICON, reinterpret_cast<WPARAM>(m_hFooterIcon), 0);
    }
    return 0;
}

// The same window with the new page's controls: the old ones are destroyed
// once the new template is written, the new ones made from it as the
// dialog manager would, then the page is set up as at the start.
LRESULT CTaskDialogConfigQK::OnNavigatePage(WPARAM, LPARAM lParam)
{
    // The system's function does not look at the new page's cbSize.
    const TASKDIALOGCONFIG* pConfig = reinterpret_cast<const TASKDIALOGCONFIG*>(lParam);
    if (!pConfig)
        return 0;
    KillTimer(kCallbackTimerID);
    m_config = *pConfig;
    ReadConfig();
    ++m_nPage;
    if (m_pTemplate)
        memset(m_pTemplate, 0, m_nTemplateAlloc);
    m_nTemplateLen = 0;
    m_bWritten = WriteTemplate();
    while (HWND h = ::GetWindow(m_hWnd, GW_CHILD))
        ::DestroyWindow(h);
    if (!m_bWritten) {
        EndDialog(-1);
        return 0;
    }
    CreateControls();
    m_nRadio = 0;
    m_bVerification = FALSE;
    m_dwTimerStart = GetTickCount();
    InitPage();
    Notify(TDN_DIALOG_CONSTRUCTED, 0, 0);
    SelectDefaults();
    Notify(TDN_NAVIGATED, 0, 0);
    return 0;
}

// The dialog's styles and size and its controls from the template, in its
// order: each item is DWORD-aligned, its class a name or 0xFFFF and an atom,
// then its text and an empty creation data.
void CTaskDialogConfigQK::CreateControls()
{
    const DLGTEMPLATE* pHeader = reinterpret_cast<const DLGTEMPLATE*>(m_pTemplate);
    const BYTE* const pEnd = m_pTemplate + m_nTemplateLen;
    const auto skipString = [pEnd](const BYTE* p) {
        while (p + sizeof(WCHAR) <= pEnd && *reinterpret_cast<const WCHAR*>(p))
            p += sizeof(WCHAR);
        return p + sizeof(WCHAR);
    };
    ModifyStyle(WS_MINIMIZEBOX, pHeader->style & WS_MINIMIZEBOX);
    ModifyStyleEx(kRtlExStyle, pHeader->dwExtendedStyle & kRtlExStyle);
    CRect rcDialog(0, 0, pHeader->cx, pHeader->cy);
    ::MapDialogRect(m_hWnd, &rcDialog);
    ::AdjustWindowRectEx(&rcDialog, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rcDialog.Width(), rcDialog.Height(), SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);

    const BYTE* p = m_pTemplate + sizeof(DLGTEMPLATE);
    for (int i = 0; i < 3; ++i)
        p = skipString(p);  // menu, class, title
    p = skipString(p + sizeof(WORD));  // the font's size and name
    const HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    const HINSTANCE hInstance = AfxGetInstanceHandle();
    for (WORD n = 0; n < pHeader->cdit; ++n) {
        p = m_pTemplate + ((p - m_pTemplate + 3) & ~3);
        if (p + sizeof(DLGITEMTEMPLATE) > pEnd)
            return;
        const DLGITEMTEMPLATE* pItem = reinterpret_cast<const DLGITEMTEMPLATE*>(p);
        p += sizeof(DLGITEMTEMPLATE);
        static const wchar_t kStaticClass[] = L"Static";
        PCWSTR pszClass = reinterpret_cast<PCWSTR>(p);
        if (*reinterpret_cast<const WORD*>(p) == 0xFFFF) {
            pszClass = kStaticClass;  // the one atom the writer uses
            p += 2 * sizeof(WORD);
        } else {
            p = skipString(p);
        }
        const PCWSTR pszText = reinterpret_cast<PCWSTR>(p);
        p = skipString(p) + sizeof(WORD);
        // The place and the size converted each on its own, as the dialog
        // manager does, so that they round alike.
        CRect rcPlace(pItem->x, pItem->y, 0, 0);
        CRect rcSize(0, 0, pItem->cx, pItem->cy);
        ::MapDialogRect(m_hWnd, &rcPlace);
        ::MapDialogRect(m_hWnd, &rcSize);
        const HWND h = ::CreateWindowExW(pItem->dwExtendedStyle | WS_EX_NOPARENTNOTIFY, pszClass, pszText, pItem->style,
                                         rcPlace.left, rcPlace.top, rcSize.right, rcSize.bottom, m_hWnd,
                                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(pItem->id)), hInstance, nullptr);
        if (h)
            ::SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    }
}
// A link of any of the dialog's texts; the href goes to the callback whole.
LRESULT CTaskDialogConfigQK::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    if (pHdr && pHdr->code == NM_CLICK && dynamic_cast<CStaticQK_Link*>(CWnd::FromHandlePermanent(pHdr->hwndFrom)))
        Notify(TDN_HYPERLINK_CLICKED, 0, reinterpret_cast<LPARAM>(reinterpret_cast<const NMSTATICQKLINK*>(pHdr)->pszHref));
    return 0;
}
