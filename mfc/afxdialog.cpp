/*
 * Runs dialogs from a template that comes from a resource, a memory pointer or a global handle.
 * Each route ends in CreateDlgIndirect, which makes a modeless window whose WM_INITDIALOG reaches
 * OnInitDialog through AfxDlgProc. DoModal adds the modal behaviour itself: it disables the owner,
 * pumps messages in RunModalLoop until EndDialog clears m_bContinueModal, then destroys the window
 * and answers m_nModalResult. The rest decides which keys and commands the dialog takes and fills
 * list controls from stored initialisation data.
 */
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog()
    : m_lpszTemplateName(NULL), m_lpDialogTemplate(NULL), m_hDialogTemplate(NULL), m_lpDialogInit(NULL),
      m_pParentWnd(NULL), m_nModalResult(-1), m_bContinueModal(FALSE)
{
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : CDialog()
{
    // Kept as passed and read again by DoModal and OnInitDialog, so a string name has to stay
    // valid until then.
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(MAKEINTRESOURCEA(nIDTemplate), pParentWnd) {}

CDialog::~CDialog() = default;

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    // DoModal looks for a name first, then a handle, then this pointer, so the other two are
    // cleared or an earlier source would win.
    m_lpDialogTemplate = lpDialogTemplate;
    m_hDialogTemplate = NULL;
    m_lpszTemplateName = NULL;
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return lpDialogTemplate != NULL;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    m_hDialogTemplate = hDialogTemplate;
    m_lpDialogTemplate = NULL;
    m_lpszTemplateName = NULL;
    m_pParentWnd = pParentWnd;
    return hDialogTemplate != NULL;
}

// --- creation ---

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM, LPARAM)
{
    // FALSE leaves every other message to the dialog manager's default handling.
    if (nMsg != WM_INITDIALOG)
        return FALSE;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
        return TRUE;
    CDialog* pDialog = static_cast<CDialog*>(pWnd);
    // Called from the dialog manager's frames, which no exception may cross.
    try {
        return pDialog->OnInitDialog();
    } catch (...) {
        // Clears m_bContinueModal with -1 as the result, so a DoModal that is still creating the
        // window skips its loop and answers -1.
        pDialog->EndDialog(-1);
        return FALSE;
    }
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, HWND hWndParent, HINSTANCE hInst)
{
    // An object holds one window at a time. A NULL template is refused here, so callers pass on a
    // failed load or lock unchecked.
    if (!lpDialogTemplate || m_hWnd)
        return FALSE;
    _AFX_OCC_DIALOG_INFO occInfo = {NULL, NULL};
    COccManager* pOcc = AfxGetOccManager();
    // PreCreateDialog may answer a template other than the one given. A new one is left in occInfo
    // and has to live until the window exists, so it is freed only after the create call.
    const DLGTEMPLATE* pTemplate = pOcc ? pOcc->PreCreateDialog(&occInfo, lpDialogTemplate) : lpDialogTemplate;
    HWND hWnd = NULL;
    // The hook must be set before the create call: WM_INITDIALOG arrives inside that call, and
    // AfxDlgProc then already looks this object up by its window handle.
    if (pTemplate && AfxHookWindowCreate(this)) {
        hWnd = ::CreateDialogIndirectParamA(hInst, pTemplate, hWndParent, AfxDlgProc, 0);
        AfxUnhookWindowCreate();
    }
    if (pOcc)
        pOcc->PostCreateDialog(&occInfo);
    if (occInfo.m_pNewTemplate)
        ::GlobalFree(occInfo.m_pNewTemplate);
    // A dialog that died during creation may have left the object attached.
    if (!hWnd && m_hWnd && !::IsWindow(m_hWnd))
        Detach();
    return hWnd != NULL;
}

BOOL CDialog::CreateFromResource(LPCTSTR lpszTemplateName, HWND hWndParent)
{
    if (!lpszTemplateName)
        return FALSE;
    const HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    const HRSRC hResource = ::FindResourceA(hInst, lpszTemplateName, RT_DIALOG);
    const HGLOBAL hTemplate = hResource ? ::LoadResource(hInst, hResource) : NULL;
    const LPCDLGTEMPLATE lpTemplate = hTemplate ? static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)) : NULL;
    return CreateDlgIndirect(lpTemplate, hWndParent, hInst);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    return CreateFromResource(lpszTemplateName, pParentWnd->GetSafeHwnd());
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    m_lpDialogInit = lpDialogInit;
    m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxGetResourceHandle());
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    // The memory stays locked only while the window is being created; the template is not read
    // after that.
    const LPCDLGTEMPLATE lpTemplate =
        hDialogTemplate ? static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate)) : NULL;
    const BOOL bResult = CreateIndirect(lpTemplate, pParentWnd);
    if (lpTemplate)
        ::GlobalUnlock(hDialogTemplate);
    return bResult;
}

// --- the modal run ---

HWND CDialog::GetModalOwner() const
{
    // Without a parent the main window owns the dialog. A dialog that is itself the main window
    // gets no owner, since it would otherwise disable itself.
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (pOwner == this)
        return NULL;
    const HWND hWnd = pOwner->GetSafeHwnd();
    // The top-level ancestor is taken because disabling a mere child would leave the rest of its
    // window usable.
    return hWnd ? ::GetAncestor(hWnd, GA_ROOT) : NULL;
}

INT_PTR CDialog::DoModal()
{
    // A dialog that is already up (a second run of a running dialog) is
    // left alone.
    if (m_hWnd)
        return -1;
    const HWND hWndOwner = GetModalOwner();
    // Remembered so that an owner somebody else had already disabled, such as an outer modal run,
    // is still disabled afterwards.
    const BOOL bEnableOwner = hWndOwner && ::IsWindowEnabled(hWndOwner);
    if (bEnableOwner)
        ::EnableWindow(hWndOwner, FALSE);

    // Both are set before creation because OnInitDialog may already call EndDialog. Its result
    // then stands and the loop below is skipped; set afterwards, they would wipe that result out
    // and the loop would run.
    m_nModalResult = -1;
    m_bContinueModal = TRUE;
    BOOL bCreated = FALSE;
    if (m_lpszTemplateName) {
        bCreated = CreateFromResource(m_lpszTemplateName, hWndOwner);
    } else if (m_hDialogTemplate) {
        const LPCDLGTEMPLATE lpTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(m_hDialogTemplate));
        bCreated = CreateDlgIndirect(lpTemplate, hWndOwner, AfxGetResourceHandle());
        if (lpTemplate)
            ::GlobalUnlock(m_hDialogTemplate);
    } else {
        bCreated = CreateDlgIndirect(m_lpDialogTemplate, hWndOwner, AfxGetResourceHandle());
    }
    if (bCreated && m_bContinueModal)
        RunModalLoop();
    // Still TRUE here when creation failed or WM_QUIT broke the loop.
    m_bContinueModal = FALSE;

    // The owner is enabled again before the dialog goes, so that it gets
    // the activation back.
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (bEnableOwner)
        ::EnableWindow(hWndOwner, TRUE);
    if (hWndOwner && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndOwner);
    DestroyWindow();
    return bCreated ? m_nModalResult : -1;
}

void CDialog::RunModalLoop()
{
    // A template without WS_VISIBLE is shown only once the queue first runs empty, so messages
    // posted during initialisation are handled before the dialog appears.
    BOOL bShown = (GetStyle() & WS_VISIBLE) != 0;
    MSG msg;
    while (m_bContinueModal) {
        if (!::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (!bShown) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShown = TRUE;
            }
            AfxIdleDeleteTemps();
            // Showing and painting run handlers that may end the dialog or post messages, so both
            // are checked again; waiting regardless could block with the dialog already over.
            if (m_bContinueModal && !::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE))
                ::WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            // Left for the outer loop, which ends the program.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_nModalResult = -1;
            break;
        }
        // A message that a PreTranslateMessage has taken is finished and must not be dispatched a
        // second time.
        if (!WalkPreTranslateTree(m_hWnd, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

void CDialog::EndDialog(int nResult)
{
    // The first call decides the result: EndDialog(IDOK) followed by EndDialog(IDCANCEL) still
    // makes DoModal answer IDOK.
    if (m_bContinueModal) {
        m_nModalResult = nResult;
        m_bContinueModal = FALSE;
    }
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    // WM_NEXTDLGCTL, unlike a bare SetFocus, also lets the dialog manager move the default button
    // along with the focus.
    if (m_hWnd && pWndCtrl->GetSafeHwnd())
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}

// --- overridables ---

BOOL CDialog::OnInitDialog()
{
    // Data given in memory goes before the resource that shares the template's name; having
    // neither counts as success. The lists are filled before UpdateData(FALSE) carries the members
    // to the controls, so a selection can find its item.
    const BOOL bDlgInit = m_lpDialogInit ? ExecuteDlgInit(m_lpDialogInit) : ExecuteDlgInit(m_lpszTemplateName);
    if (!bDlgInit || !UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    // When the exchange fails the dialog stays open for the user to correct the input.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// Windows gives a push button the default look whenever it takes the focus,
// so Enter presses the focused push button. Wine does so only after a Tab,
// not at the focus a dialog gives at its start, nor while another button
// is the default: there Enter would mean the default id, or IDOK. A control
// that asks for Enter itself gets it from the dialog manager.
BOOL CDialog::PressFocusedPushButton(const MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN)
        return FALSE;
    const HWND hFocus = ::GetFocus();
    if (!hFocus || !::IsChild(m_hWnd, hFocus) || !::IsWindowEnabled(hFocus))
        return FALSE;
    // The key message goes along, as a control may answer differently for different keys.
    const UINT nCode =
        static_cast<UINT>(::SendMessageA(hFocus, WM_GETDLGCODE, pMsg->wParam, reinterpret_cast<LPARAM>(pMsg)));
    if (!(nCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) || (nCode & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)))
        return FALSE;
    const WORD nId = static_cast<WORD>(::GetDlgCtrlID(hFocus));
    SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(hFocus));
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Only keyboard and mouse messages for this dialog or its children are considered; a WM_TIMER,
    // for one, is dispatched normally.
    const bool bInput = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                        (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    if (!bInput || !m_hWnd)
        return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    // The order matters: IsDialogMessage would turn Enter into the default button's command before
    // the focused button was asked. It also dispatches what it handles, so TRUE means the message
    // is done.
    return PressFocusedPushButton(pMsg) || ::IsDialogMessageA(m_hWnd, pMsg);
}

// Commands the dialog does not handle get a last chance at the application.
BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Other notification codes stop at the dialog, and so do ids from 0xF000 up: 0xEFFF is still
    // offered to the application, 0xF000 is not.
    if ((nCode != CN_COMMAND && static_cast<UINT>(nCode) != CN_UPDATE_COMMAND_UI) || nID >= 0xF000)
        return FALSE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- dialog initialisation data ---

namespace {
// The list-filling messages of the data, in their 16-bit numbering.
struct DlgInitMessage {
    WORD wStored;
    UINT nMessage;
};
// The stored numbers cannot be sent as they are: a list box knows LB_ADDSTRING as 0x0180, not
// 0x0401.
const DlgInitMessage kDlgInitMessages[] = {
    {0x0401, LB_ADDSTRING},
    {0x0403, CB_ADDSTRING},
};
static_assert(sizeof kDlgInitMessages / sizeof kDlgInitMessages[0] == 2, "one row per list kind");

UINT MapDlgInitMessage(WORD wStored)
{
    for (const DlgInitMessage& m : kDlgInitMessages)
        if (m.wStored == wStored)
            return m.nMessage;
    // No message: the caller steps over such a record.
    return 0;
}
}  // namespace

BOOL CDialog::ExecuteDlgInit(LPVOID lpResource)
{
    if (!lpResource)
        return TRUE;
    // Each record is a control id (2 bytes), a message (2), a data length (4) and the data. A zero
    // id ends the list and is the only thing that stops the walk, so the data must have one.
    const BYTE* p = static_cast<const BYTE*>(lpResource);
    BOOL bSuccess = TRUE;
    for (;;) {
        WORD nIDC, wMsg;
        DWORD dwLen;
        // Copied out because records are not aligned: a string of 5 bytes with its terminator
        // makes a record of 8 + 5 = 13, and the next one starts at an odd offset.
        memcpy(&nIDC, p, sizeof nIDC);
        if (nIDC == 0)
            break;
        memcpy(&wMsg, p + 2, sizeof wMsg);
        memcpy(&dwLen, p + 4, sizeof dwLen);
        const BYTE* pData = p + 8;
        const UINT nMessage = MapDlgInitMessage(wMsg);
        // The strings are stored with their terminator.
        if (nMessage && dwLen > 0 && pData[dwLen - 1] == '\0') {
            const LRESULT r = SendDlgItemMessage(nIDC, nMessage, 0, reinterpret_cast<LPARAM>(pData));
            // CB_ERR and CB_ERRSPACE have the same values, -1 and -2, so one test serves both
            // kinds of list. The remaining records are still sent, but the FALSE makes
            // OnInitDialog end the dialog.
            if (r == LB_ERR || r == LB_ERRSPACE)
                bSuccess = FALSE;
        }
        p = pData + dwLen;
    }
    return bSuccess;
}

BOOL CDialog::ExecuteDlgInit(LPCTSTR lpszResourceName)
{
    if (!lpszResourceName)
        return TRUE;
    const HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_DLGINIT);
    const HRSRC hResource = ::FindResourceA(hInst, lpszResourceName, RT_DLGINIT);
    // Most dialogs need no such data, so its absence is no failure.
    if (!hResource)
        return TRUE;
    const HGLOBAL hData = ::LoadResource(hInst, hResource);
    return ExecuteDlgInit(hData ? ::LockResource(hData) : NULL);
}
