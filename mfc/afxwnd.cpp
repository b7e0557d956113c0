/*
 * Ties CWnd objects to Win32 windows and routes their messages. The creation hook and
 * SubclassWindow attach an object to its window and put AfxWndProc in place of the window's
 * procedure. From there a message passes through WindowProc and OnWndMsg to a message-map handler,
 * or on to the procedure that was replaced. The message being dispatched is kept per thread, so
 * that Default and the reflection to child controls can reuse it. WM_NCDESTROY ends the link, with
 * PostNcDestroy as the last call on the object.
 */
#include "afxwin.h"

#include <new>

namespace {

struct WndThreadState {
    MSG lastMsg;        // the message being dispatched
    HHOOK hHookCreate;            // the creation hook while armed
    CWnd* pWndInit;               // the object the window being created belongs to
    const CREATESTRUCT* pcsInit;  // what CreateEx asked for; NULL for a dialog
};

thread_local WndThreadState t_wndState;

CWnd* CreateTempWnd(HWND hWnd)
{
    // The handle is stored directly, not through Attach, so the permanent map does not know this
    // wrapper and AfxWndProc never dispatches to it.
    CWnd* pWnd = new (std::nothrow) CWnd;
    if (pWnd)
        pWnd->m_hWnd = hWnd;
    return pWnd;
}

void DetachTempWnd(CWnd* pWnd)
{
    pWnd->m_hWnd = NULL;
}

// Never destroyed, so that objects in static storage can still unregister
// while the process exits. NULL only when memory is exhausted.
CHandleMap<CWnd, HWND>* WndMap()
{
    return AfxThreadHandleMap<CHandleMap<CWnd, HWND>>(CreateTempWnd, DetachTempWnd);
}

}  // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL) {}

CWnd::~CWnd()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this)
        pApp->m_pMainWnd = NULL;
    // Only the object registered for a live window destroys it. Messages sent during this call
    // reach CWnd's own virtual functions, because the derived part of the object is already gone.
    if (m_hWnd && AfxLookupPermanent(WndMap(), m_hWnd) == this && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
    if (m_hWnd)
        Detach();
}

// --- handle maps ---

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    CHandleMap<CWnd, HWND>* pMap = WndMap();
    return pMap ? pMap->FromHandle(hWnd) : NULL;
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    return hWnd ? AfxLookupPermanent(WndMap(), hWnd) : NULL;
}

void PASCAL CWnd::DeleteTempMap()
{
    if (CHandleMap<CWnd, HWND>* pMap = WndMap())
        pMap->DeleteTemp();
}

HWND CWnd::GetSafeHwnd() const
{
    // Answers NULL when called through a NULL pointer too, which CreateEx relies on for a window
    // without a parent.
    const CWnd* p = AfxHidePointer(this);
    return p ? p->m_hWnd : NULL;
}

BOOL CWnd::Attach(HWND hWndNew)
{
    CHandleMap<CWnd, HWND>* pMap = WndMap();
    // Keeps the pairing one to one: an object that already has a window, or a window that already
    // has a permanent object, is refused. The map entry is made before m_hWnd is set, so a failure
    // leaves the object unattached.
    if (hWndNew == NULL || m_hWnd != NULL || !pMap || pMap->LookupPermanent(hWndNew))
        return FALSE;
    if (!pMap->SetPermanent(hWndNew, this))
        return FALSE;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    // The entry goes only if it is this object's, so detaching a temporary wrapper does not
    // unregister the permanent one. The window procedure is not put back here; UnsubclassWindow
    // and FinishNcDestroy do that first.
    if (hWnd && AfxLookupPermanent(WndMap(), hWnd) == this)
        WndMap()->RemoveHandle(hWnd);
    m_hWnd = NULL;
    m_pfnSuper = NULL;
    return hWnd;
}

// --- window procedure and dispatch ---

// What a message answers when its handler threw: the failure the message
// can report, and no repeat of a paint whose update region would stay.
static LRESULT AnswerFailedMessage(HWND hWnd, UINT nMsg)
{
    // FALSE for WM_NCCREATE and -1 for WM_CREATE make the window's creation fail.
    switch (nMsg) {
    case WM_NCCREATE:
        return FALSE;
    case WM_CREATE:
        return -1;
    case WM_PAINT:
        ::ValidateRect(hWnd, NULL);
        return 0;
    default:
        return 0;
    }
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // A window detached without its old procedure being restored still arrives here, and gets
    // plain default processing.
    if (!pWnd)
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    WndThreadState& ts = t_wndState;
    // Messages nest: a handler that sends another message re-enters this procedure. Without the
    // save and the restore below, Default in the outer handler would pass on the inner message.
    const MSG saved = ts.lastMsg;
    ts.lastMsg = MSG{hWnd, nMsg, wParam, lParam, 0, {0, 0}};
    AfxLockTempMaps();
    LRESULT lResult;
    // An exception cannot unwind through the system's frames that called
    // this procedure: it would end the program.
    try {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (...) {
        lResult = AnswerFailedMessage(hWnd, nMsg);
    }
    // The handler may have deleted the object: only a still-attached one is
    // touched again.
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd)
        pWnd->FinishNcDestroy();
    // FALSE leaves the temporaries alive even at a count of zero, since code outside any message
    // may have sent this one and still hold a temporary.
    AfxUnlockTempMaps(FALSE);
    ts.lastMsg = saved;
    return lResult;
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    return &t_wndState.lastMsg;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

static bool IsCtlColorMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Commands are routed by OnCommand instead of by a direct map lookup. If nobody takes one,
    // FALSE sends it on to DefWindowProc.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    // The whole range of colour messages shares one map entry under WM_CTLCOLOR; the handler is
    // still given the actual message.
    const UINT nKey = IsCtlColorMessage(message) ? WM_CTLCOLOR : message;
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(nKey, 0, 0);
    if (!e)
        return FALSE;
    *pResult = e->pfn(this, message, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The replaced procedure may be a special handle rather than a plain address, so it has to go
    // through CallWindowProcA.
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Meaningful only while AfxWndProc is dispatching on this thread; outside that, the stored
    // message is all zeros.
    const MSG& m = t_wndState.lastMsg;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

// A command disabled by its update handler is not carried out.
namespace {
class CTestCmdUI : public CCmdUI {
public:
    // Starts as TRUE, so a command without an update handler counts as enabled.
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetText(LPCTSTR) override {}
};
}  // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    // No control handle means a menu item or an accelerator. For example, an accelerator with id
    // 100 arrives as wParam 0x00010064: nID is 100 and the high word is 1. That high word is
    // replaced by CN_COMMAND below, so both sources reach the same handler.
    if (hWndCtrl == NULL) {
        if (nID == 0)
            return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, NULL);
        // TRUE marks the disabled command as handled, so it does not go on to default processing.
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else if (hWndCtrl != m_hWnd && ReflectLastMsg(hWndCtrl)) {
        // The control's own object took the notification, so this window's handlers do not see it.
        return TRUE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    // Only a permanent object can take a reflected message; a child without one leaves it to the
    // parent.
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    return pWnd ? pWnd->SendChildNotifyLastMsg(pResult) : FALSE;
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    // Reads the parent's message from the thread state, so it must be called while that message is
    // being dispatched.
    const MSG& m = t_wndState.lastMsg;
    return OnChildNotify(m.message, m.wParam, m.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        // The offset keeps reflected messages apart from the ones the control receives itself, and
        // the notification code selects the entry.
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
        if (!e)
            return FALSE;
        e->pfn(this, WM_COMMAND, wParam, lParam);
    } else if (IsCtlColorMessage(message)) {
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
        if (!e)
            return FALSE;
        // The handler gets the control type in place of the child's handle: WM_CTLCOLORSTATIC is
        // 0x138 and WM_CTLCOLORMSGBOX is 0x132, which gives 6, CTLCOLOR_STATIC.
        lResult = e->pfn(this, message, wParam, message - WM_CTLCOLORMSGBOX);
        // A null brush means the control declines, and the parent goes on to default processing.
        if (lResult == 0)
            return FALSE;
    } else {
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + message, 0, 0);
        if (!e)
            return FALSE;
        lResult = e->pfn(this, message, wParam, lParam);
    }
    if (pResult)
        *pResult = lResult;
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Asks the target window first, then its parents, skipping windows without a permanent object.
    // The stop window is tested after its own turn, so it is asked as well. A message without a
    // window ends the walk at once.
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

// --- creation, subclassing, destruction ---

static bool IsClass(HWND hWnd, LPCTSTR lpszClass)
{
    // A class can be given as an atom in the low word; that value is no pointer and must not be
    // read as a string.
    if (IS_INTRESOURCE(lpszClass))
        return ::GetClassLongA(hWnd, GCW_ATOM) == LOWORD(reinterpret_cast<ULONG_PTR>(lpszClass));
    char szClass[256];
    return ::GetClassNameA(hWnd, szClass, sizeof szClass) && ::lstrcmpiA(szClass, lpszClass) == 0;
}

// Other windows can be created while the hook is armed: the system may make
// the thread's input-method window before the first window of the thread,
// and hooks or class procedures may create windows of their own. Only the
// window CreateEx asked for, or the dialog itself, is the object's.
static bool IsWindowBeingCreated(HWND hWnd, const CREATESTRUCTA& cs, const CREATESTRUCT* pExpected)
{
    if (IsClass(hWnd, "IME"))
        return false;
    // For a dialog there is nothing to compare, so the first window that is not an IME window is
    // taken; the dialog window is created before its controls.
    return !pExpected || (cs.hwndParent == pExpected->hwndParent && cs.hMenu == pExpected->hMenu &&
                          cs.lpCreateParams == pExpected->lpCreateParams && IsClass(hWnd, pExpected->lpszClass));
}

LRESULT CALLBACK AfxCbtHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    WndThreadState& ts = t_wndState;
    const HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (nCode == HCBT_CREATEWND && ts.pWndInit &&
        IsWindowBeingCreated(hWnd, *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs, ts.pcsInit)) {
        CWnd* pWnd = ts.pWndInit;
        // Disarmed before Attach and PreSubclassWindow run, so that a window created from there is
        // not claimed for the same object.
        ts.pWndInit = NULL;
        ts.pcsInit = NULL;
        // This hook runs before the window receives WM_NCCREATE, so the object sees its messages
        // from that one on. If Attach fails, the window stays without an object and CreateEx
        // destroys it.
        if (pWnd->Attach(hWnd)) {
            pWnd->PreSubclassWindow();
            pWnd->InstallWndProc();
        }
    }
    return ::CallNextHookEx(ts.hHookCreate, nCode, wParam, lParam);
}

BOOL AFXAPI AfxHookWindowCreate(CWnd* pWnd, const CREATESTRUCT* pcs)
{
    WndThreadState& ts = t_wndState;
    if (!ts.hHookCreate)
        ts.hHookCreate = ::SetWindowsHookExA(WH_CBT, AfxCbtHookProc, NULL, ::GetCurrentThreadId());
    if (!ts.hHookCreate)
        return FALSE;
    ts.pWndInit = pWnd;
    // The pointer is kept, not a copy, so the structure must live until the hook claims the window
    // or AfxUnhookWindowCreate clears it.
    ts.pcsInit = pcs;
    return TRUE;
}

BOOL AFXAPI AfxUnhookWindowCreate()
{
    WndThreadState& ts = t_wndState;
    if (ts.hHookCreate) {
        ::UnhookWindowsHookEx(ts.hHookCreate);
        ts.hHookCreate = NULL;
    }
    // After arming, NULL means that the hook recognised the window, not that Attach succeeded;
    // CreateEx therefore compares m_hWnd itself.
    const BOOL bCreated = ts.pWndInit == NULL;
    ts.pWndInit = NULL;
    ts.pcsInit = NULL;
    return bCreated;
}

void CWnd::InstallWndProc()
{
    const WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    // Storing AfxWndProc as its own predecessor would make DefWindowProc call back into it without
    // end.
    if (old != AfxWndProc)
        m_pfnSuper = old;
}

// The class of windows created without a class name.
static LPCTSTR DefaultWndClass()
{
    static const char kName[] = "ZzAfxWnd";
    // Registered once, on first use. A failure is remembered as 0 and not retried, so
    // PreCreateWindow then refuses every window without a class name.
    static const ATOM atom = [] {
        WNDCLASSA wc = {};
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = ::GetModuleHandleA(NULL);
        wc.hCursor = ::LoadCursorA(NULL, IDC_ARROW);
        // A system colour index plus one is accepted as a brush; the added one keeps index 0 from
        // meaning no brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kName;
        return ::RegisterClassA(&wc);
    }();
    return atom ? kName : NULL;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = DefaultWndClass();
    return cs.lpszClass != NULL;
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd)
        return FALSE;
    // The structure lists height before width and y before x. PreCreateWindow may change its
    // fields, so the code below creates the window from cs and not from the parameters.
    CREATESTRUCT cs = {lpParam, AfxGetInstanceHandle(), nIDorHMenu, hWndParent, nHeight, nWidth, y, x,
                       static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        // Without a window no WM_NCDESTROY will come, so PostNcDestroy is called directly. An
        // override may delete the object, so nothing may touch it afterwards.
        PostNcDestroy();
        return FALSE;
    }
    if (!AfxHookWindowCreate(this, &cs)) {
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                                  cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    AfxUnhookWindowCreate();
    // A window the hook did not see as this one's is nobody's: no success.
    if (hWnd && m_hWnd != hWnd) {
        ::DestroyWindow(hWnd);
        hWnd = NULL;
    }
    // A window that died during creation may have left the object attached.
    if (!hWnd && m_hWnd && !::IsWindow(m_hWnd))
        Detach();
    return hWnd != NULL;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // Edges become a size: left 10 and right 110 give a width of 100. For a child window the menu
    // parameter carries its id.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, lpParam);
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    // Same order as in the hook: m_hWnd is already valid in PreSubclassWindow, while messages
    // still go to the old procedure.
    PreSubclassWindow();
    InstallWndProc();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    const HWND hWndParent = pParent->GetSafeHwnd();
    const HWND hWndControl = hWndParent ? ::GetDlgItem(hWndParent, static_cast<int>(nID)) : NULL;
    return hWndControl ? SubclassWindow(hWndControl) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd)
        return NULL;
    // Has to come before Detach, which clears both m_hWnd and m_pfnSuper.
    if (m_pfnSuper)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    return Detach();
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

// Runs from OnNcDestroy when that handler is mapped, otherwise from AfxWndProc. After the first
// case the object is no longer attached, so AfxWndProc does not run it again.
void CWnd::FinishNcDestroy()
{
    // The old procedure is put back only while AfxWndProc is still the current one; overwriting a
    // procedure installed later would cut it off.
    const WNDPROC current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
    if (m_pfnSuper && current == AfxWndProc)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    Detach();
    // Must stay last, because an override may delete the object.
    PostNcDestroy();
}

void CWnd::PostNcDestroy() {}

// --- default handlers ---

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return static_cast<BOOL>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnPaint() { Default(); }
// The arguments are not used: Default passes on the stored message, so a derived class that calls
// this with changed values still gets the original ones processed.
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
// The system tells only top-level windows; their controls learn it from them.
void CWnd::OnSysColorChange()
{
    // Without the style test, each child reached by this call would send the message to its own
    // descendants again.
    if (!(GetStyle() & WS_CHILD))
        SendMessageToDescendants(WM_SYSCOLORCHANGE, 0, 0, TRUE, TRUE);
    Default();
}
void CWnd::OnTimer(UINT_PTR) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }

void CWnd::OnNcDestroy()
{
    // Default needs m_hWnd and m_pfnSuper, so it must run before FinishNcDestroy clears them.
    Default();
    FinishNcDestroy();
}

// Owner-drawn controls draw themselves when their object takes the message.
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // For a menu item hwndItem holds a menu handle, not a window, so there is no child to reflect
    // to.
    if (lpDrawItemStruct && lpDrawItemStruct->CtlType != ODT_MENU && ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}

// The child may answer its own colours; otherwise the default processing.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT lResult = 0;
    const HWND hWndChild = pWnd->GetSafeHwnd();
    // A dialog is asked for its own background with its own handle; the comparison keeps that
    // message from being reflected to the dialog itself.
    if (hWndChild && hWndChild != m_hWnd && ReflectLastMsg(hWndChild, &lResult))
        return reinterpret_cast<HBRUSH>(lResult);
    return reinterpret_cast<HBRUSH>(Default());
}
