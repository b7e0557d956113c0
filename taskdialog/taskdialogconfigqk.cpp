#include "taskdialogconfigqk.h"

#include <algorithm>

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
const short kRadioHeight = 10;
const short kRadioPitch = 12;
const short kLinkHeight = 32;
const short kLinkPitch = 34;
const short kRowGap = 7;
const short kButtonHeight = 14;
const short kButtonMinWidth = 50;
const short kButtonGap = 4;
const short kCheckHeight = 10;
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
// The ids the decorations take once CTaskDialogQK has found them, so that a
// caller's GetDlgItem finds its own control of any id: that of a dialog's
// static text, and one beside it for the separator.
const int kStaticID = 0xFFFF;
const int kQuietSeparatorID = 0xFFFE;
// Radio buttons get ids of their own so that the dialog manager's search for
// a button's id cannot find one of them.
const WORD kFirstRadioID = 0xE000;
const int kMainIconSize = 32;

const DWORD kDialogStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
const DWORD kPushStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
const DWORD kLinkStyle = WS_VISIBLE | WS_TABSTOP | BS_MULTILINE | BS_LEFT;
const DWORD kRadioStyle = WS_VISIBLE | BS_AUTORADIOBUTTON;
const DWORD kCheckStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
const DWORD kTextStyle = WS_VISIBLE | SS_CENTERIMAGE;

// The texts of an ANSI window stored and read as UTF-16: the window's own
// procedure would pass them through the ANSI code page.
void SetTextW(HWND hWnd, const std::wstring& str)
{
    DefWindowProcW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(str.c_str()));
    InvalidateRect(hWnd, nullptr, TRUE);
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
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_MESSAGE(TDM_CLICK_BUTTON, OnClickButton)
    ON_MESSAGE(TDM_CLICK_RADIO_BUTTON, OnClickRadioButton)
    ON_MESSAGE(TDM_ENABLE_BUTTON, OnEnableButton)
    ON_MESSAGE(TDM_ENABLE_RADIO_BUTTON, OnEnableRadioButton)
    ON_MESSAGE(TDM_CLICK_VERIFICATION, OnClickVerification)
    ON_MESSAGE(TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, OnSetElevationRequired)
    ON_MESSAGE(WM_NOTIFY, OnNotify)
END_MESSAGE_MAP()

CTaskDialogConfigQK::CTaskDialogConfigQK(const TASKDIALOGCONFIG& config)
    : CTaskDialogQK(CWnd::FromHandle(config.hwndParent)),
      m_config(config),
      m_bWritten(FALSE),
      m_hSeparator(nullptr),
      m_hVerification(nullptr),
      m_hIcon(nullptr),
      m_nRadio(0),
      m_bVerification(FALSE)
{
    m_strTitle = LoadText(config.pszWindowTitle);
    if (!config.pszWindowTitle) {
        WCHAR szPath[MAX_PATH];
        const DWORD n = GetModuleFileNameW(nullptr, szPath, MAX_PATH);
        if (n > 0 && n < MAX_PATH) {
            const PCWSTR pszName = wcsrchr(szPath, L'\\');
            m_strTitle = pszName ? pszName + 1 : szPath;
        }
    }
    m_strInstruction = LoadText(config.pszMainInstruction);
    m_strContent = LoadText(config.pszContent);
    m_strVerification = LoadText(config.pszVerificationText);
    CollectButtons();
    LoadMainIcon();
    m_bWritten = WriteTemplate();
    if (m_bWritten)
        InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(m_pTemplate), CWnd::FromHandle(config.hwndParent));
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
    const size_t nCustom = m_buttons.size();
    for (const CommonButton& b : kCommonButtons)
        if (m_config.dwCommonButtons & b.nFlag)
            m_buttons.push_back({b.nID, b.pszLabel, nullptr});
    // With no button at all the dialog still has its OK.
    if (m_buttons.size() == nCustom)
        m_buttons.push_back({IDOK, kCommonButtons[0].pszLabel, nullptr});
    if (m_config.pRadioButtons)
        for (UINT i = 0; i < m_config.cRadioButtons; ++i)
            m_radios.push_back({m_config.pRadioButtons[i].nButtonID, LoadText(m_config.pRadioButtons[i].pszButtonText), nullptr});
}

void CTaskDialogConfigQK::LoadMainIcon()
{
    if (m_config.dwFlags & TDF_USE_HICON_MAIN) {
        m_hIcon = m_config.hMainIcon;
        return;
    }
    PCWSTR psz = m_config.pszMainIcon;
    if (!psz)
        return;
    for (const MainIcon& m : kMainIcons)
        if (psz == m.pszFrom) {
            m_hIcon = LoadIconW(nullptr, m.pszSystem);
            return;
        }
    m_hIcon = static_cast<HICON>(LoadImageW(m_config.hInstance, psz, IMAGE_ICON, kMainIconSize, kMainIconSize, LR_SHARED));
}

BOOL CTaskDialogConfigQK::WriteTemplate()
{
    DLGTEMPLATE* pHeader = reinterpret_cast<DLGTEMPLATE*>(AppendBytes(sizeof(DLGTEMPLATE)));
    if (!pHeader)
        return FALSE;
    pHeader->style = kDialogStyle;
    pHeader->dwExtendedStyle = WS_EX_DLGMODALFRAME;
    AppendStringW(L"");  // no menu
    AppendStringW(L"");  // the standard dialog class
    AppendStringW(m_strTitle);
    if (BYTE* p = AppendBytes(sizeof(WORD)))
        *reinterpret_cast<WORD*>(p) = 8;
    AppendStringW(L"MS Sans Serif");

    // The automatic width grows to hold the row of push buttons.
    const UINT cxWanted = m_config.cxWidth;
    short cx = cxWanted ? static_cast<short>(std::min<UINT>(cxWanted, SHRT_MAX / 4)) : kDefaultWidth;
    if (!cxWanted)
        cx = static_cast<short>(std::min(std::max<int>(cx, kMargin + RowWidth() + kMargin), SHRT_MAX / 4));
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
        AppendControl(L"STATIC", kTextStyle, tx, y, cxText, kContentHeight, kContentID, m_strContent);
        y += kContentHeight + kTextGap;
    }
    for (size_t i = 0; i < m_radios.size(); ++i, y += kRadioPitch)
        AppendControl(L"BUTTON", kRadioStyle | (i == 0 ? WS_GROUP | WS_TABSTOP : 0), tx, y, cxText,
                      kRadioHeight, static_cast<WORD>(kFirstRadioID + i), m_radios[i].strText);
    for (size_t i = 0; i < nLinks; ++i, y += kLinkPitch)
        AppendControl(L"CZezuriZI2_Task", kLinkStyle | (i == 0 ? WS_GROUP : 0), tx, y, cxText, kLinkHeight,
                      static_cast<WORD>(m_buttons[i].nID), m_buttons[i].strText);
    if (m_hIcon)
        y = std::max<short>(y, kMargin + kPictureSize + kTextGap);

    // The separator's top is the lower edge of the upper area.
    if (m_pTemplate)
        reinterpret_cast<DLGITEMTEMPLATE*>(m_pTemplate + nSeparator)->y = y;

    y = AppendButtonRow(static_cast<short>(y + kRowGap), cx);
    if (m_config.pszVerificationText) {
        AppendControl(L"BUTTON", kCheckStyle | WS_GROUP, kMargin, y, cxText, kCheckHeight, kVerificationID,
                      m_strVerification);
        y += kCheckHeight + kRowGap;
    }
    if (!m_pTemplate)
        return FALSE;
    pHeader = reinterpret_cast<DLGTEMPLATE*>(m_pTemplate);
    pHeader->cx = cx;
    pHeader->cy = y;
    return TRUE;
}

// Answers the y below the row: the push buttons, custom ones first,
// right-aligned.
short CTaskDialogConfigQK::AppendButtonRow(short y, short cxDialog)
{
    const size_t nFirst = FirstPushButton();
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
    FindControls();
    ShowTexts();
    if (m_hIcon)
        SendDlgItemMessageW(m_hWnd, kPictureID, STM_SETICON, reinterpret_cast<WPARAM>(m_hIcon), 0);
    // Bound first, CTaskDialogQK fits this static in place of its own.
    if (m_config.dwFlags & TDF_ENABLE_HYPERLINKS)
        m_contentLinks.SubclassDlgItem(kContentID, this);
    CTaskDialogQK::OnInitDialog();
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
    Place();

    const int nDefault = DefaultButton();
    if (Control* p = Find(m_buttons, nDefault)) {
        SendMessage(DM_SETDEFID, static_cast<WPARAM>(nDefault));
        ::SetFocus(p->hWnd);
    }
    if (m_hVerification && (m_config.dwFlags & TDF_VERIFICATION_FLAG_CHECKED)) {
        ::SendMessage(m_hVerification, BM_SETCHECK, BST_CHECKED, 0);
        m_bVerification = TRUE;
    }

    Notify(TDN_DIALOG_CONSTRUCTED, 0, 0);
    Notify(TDN_CREATED, 0, 0);
    if (!m_radios.empty() && !(m_config.dwFlags & TDF_NO_DEFAULT_RADIO_BUTTON)) {
        Control* p = Find(m_radios, m_config.nDefaultRadioButton);
        ClickRadio(p ? *p : m_radios.front());
    }
    return FALSE;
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
    m_hSeparator = next();
    for (bool bShown : {m_hIcon != nullptr, !m_strInstruction.empty(), !m_strContent.empty()})
        if (bShown)
            m_decorations.push_back(next());
    for (Control& r : m_radios)
        r.hWnd = next();
    // The command links, when there are, and the push buttons, in the order
    // of the list.
    for (Control& b : m_buttons) {
        b.hWnd = next();
        if (b.hWnd)
            ::SetWindowLongPtrW(b.hWnd, GWLP_ID, b.nID);
    }
    if (m_config.pszVerificationText)
        m_hVerification = next();
}

void CTaskDialogConfigQK::ShowTexts()
{
    DefWindowProcW(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_strTitle.c_str()));
    if (HWND h = ::GetDlgItem(m_hWnd, kInstructionID))
        SetTextW(h, m_strInstruction);
    if (HWND h = ::GetDlgItem(m_hWnd, kContentID))
        SetTextW(h, m_strContent);
    if (m_hVerification)
        SetTextW(m_hVerification, m_strVerification);
    for (const Control& c : m_buttons)
        if (c.hWnd)
            SetTextW(c.hWnd, c.strText);
    for (const Control& c : m_radios)
        if (c.hWnd)
            SetTextW(c.hWnd, c.strText);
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
            break;
        }
    return TRUE;
}

void CTaskDialogConfigQK::OnDestroy()
{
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

// Our command links draw no shield; the system's push buttons do.
LRESULT CTaskDialogConfigQK::OnSetElevationRequired(WPARAM wParam, LPARAM lParam)
{
    if (Control* p = Find(m_buttons, static_cast<int>(wParam)))
        ::SendMessage(p->hWnd, BCM_SETSHIELD, 0, lParam);
    return 0;
}

// A link of any of the dialog's texts; the href goes to the callback whole.
LRESULT CTaskDialogConfigQK::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    if (pHdr && pHdr->code == NM_CLICK && dynamic_cast<CStaticQK_Link*>(CWnd::FromHandlePermanent(pHdr->hwndFrom)))
        Notify(TDN_HYPERLINK_CLICKED, 0, reinterpret_cast<LPARAM>(reinterpret_cast<const NMSTATICQKLINK*>(pHdr)->pszHref));
    return 0;
}
