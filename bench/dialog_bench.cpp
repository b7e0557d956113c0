// Medians of the task dialogs next to the system's, timed alternately in the
// same run: from construction to fully painted (no window of the thread left
// needing paint), then a repaint of the whole open dialog with all its
// children; and the CPU an idle dialog of buttons costs, next to the floor of
// the hover poll itself and to the system's own buttons. Timings under Wine
// are noisy; only the ratios of one run travel.
#include <windows.h>
#include <commctrl.h>
#include <vsstyle.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "alphablendapi.h"
#include "benchclock.h"
#include "buttonpaint.h"
#include "dialogfontoccmanager.h"
#include "memorydc.h"
#include "resource.h"
#include "taskbuttondemodlg.h"
#include "taskdialogqk.h"
#include "themeapi.h"
#include "zezurizi.h"
#include "zezurizi2.h"

namespace {

// The median loops make 24 passes, 3 for warming up and 21 kept. An odd number kept gives the
// median a middle sample.
const int kRuns = 21;
// The first passes run in full but do not count: DialogFigures and InitFigures skip their values,
// and PrintProfile cuts them off the front of each row.
const int kWarmUp = 3;
// Repaints timed on one open dialog, so a repaint median rests on 21 * 5 = 105 samples.
const int kRepaints = 5;
// From the WM_APP range, which the system leaves to applications, so no system message can pass
// for the probe.
const UINT kPaintedProbe = WM_APP + 1;

// The three texts are shared by our dialog, the system's and the plain one, so all three lay out
// and draw the same words.
const char kTitle[] = "ZezuriZI CTaskDialogQK Demo";
const char kInstruction[] = "Your viewing the default behavior for CTaskDialogQK";
const char kContent[] = "Most features of the Vista 'TaskDialog' function are available.  You can also derive from "
                        "CTaskDialogQK to customize dialogs.\n\nWould you like to see a customized dialog with task "
                        "buttons?";

// One dialog run, watched from message hooks: after each WM_PAINT, taken
// from the queue or sent by UpdateWindow, a probe is posted, and posted
// messages come before paints, so when the probe comes out the paints before
// it are done and the queue status tells whether any window still needs
// paint. A dialog not painted within kGiveUpMs is ended and counted.
const UINT kGiveUpMs = 5000;

// Shared by TimeDialog, which resets it and starts a run, and the two message hooks, which fill it
// in while the dialog's modal loop runs. It holds one run, so dialogs must be timed one after
// another, never nested.
struct Watch {
    HWND hProbe = nullptr;
    UINT nEndId = 0;
    // Keeps at most one probe in the queue. It is cleared when the probe comes out, so that a
    // later paint can post the next one.
    BOOL bProbePosted = FALSE;
    double start = 0;
    // Zero means the dialog is still being waited for. Once it is set, both hooks ignore further
    // paints and probes until TimeDialog clears it.
    double painted = 0;
    std::vector<double> repaints;
    // Adds up over all runs; TimeDialog does not reset it.
    int nGaveUp = 0;
} g_watch;

// Called by both hooks for each WM_PAINT they see. The flag takes the result of PostMessageA, so
// if the post fails it stays FALSE and the next paint tries again.
void AfterPaint()
{
    if (!g_watch.bProbePosted && !g_watch.painted)
        g_watch.bProbePosted = PostMessageA(g_watch.hProbe, kPaintedProbe, 0, 0);
}

// EnumThreadWindows callback: stores the first visible window of the dialog class through lParam.
// The caller must set its HWND to null beforehand, as nothing is written when no dialog is shown.
BOOL CALLBACK FindShownDialog(HWND hwnd, LPARAM lParam)
{
    // Longer class names are cut to 15 characters, which still cannot equal the six of "#32770".
    char name[16];
    if (IsWindowVisible(hwnd) && GetClassNameA(hwnd, name, sizeof name) && !lstrcmpA(name, "#32770")) {
        *reinterpret_cast<HWND*>(lParam) = hwnd;
        // FALSE ends the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

// The repaint of each window alone, where it is asked for: the dialog
// without its children, then each child, in one profile row each.
struct InitProfile;
// Null leaves the per-window repaints out. InitFigures points it at the profile of the dialog
// about to run, and AddWindowRepaints also compares it with known profiles to decide on extra
// steps.
InitProfile* g_pWindowRepaints;
void AddWindowRepaints(HWND hDlg);

// Runs inside the WH_GETMESSAGE hook, so the dialog's own message loop stands still while the
// repaints are timed.
void OnFullyPainted(HWND hDlg)
{
    // Stamped before anything else: the repaints below then stay out of the first-paint time, and
    // the non-zero value stops their WM_PAINTs from posting new probes.
    g_watch.painted = Microseconds();
    for (int i = 0; i < kRepaints; ++i) {
        const double start = Microseconds();
        // RDW_UPDATENOW has the WM_PAINTs sent before RedrawWindow returns, so the span covers the
        // painting and not just the invalidation.
        RedrawWindow(hDlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // GDI batches drawing calls per thread. Without the flush, part of the drawing could fall
        // outside the measured span.
        GdiFlush();
        g_watch.repaints.push_back(Microseconds() - start);
    }
    if (g_pWindowRepaints)
        AddWindowRepaints(hDlg);
    // Ends the dialog as a click on the button would: the high word of wParam is 0, which is
    // BN_CLICKED. It is posted, not sent, so the dialog closes from its own loop after this hook
    // has returned.
    PostMessageA(hDlg, WM_COMMAND, g_watch.nEndId, 0);
}

// WH_GETMESSAGE hook, called when a message is about to be handed to the loop, before it is
// dispatched. A probe posted on seeing WM_PAINT is therefore fetched only after that paint has
// been dispatched.
LRESULT CALLBACK OnGetMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // A message peeked at without removal would come by again, so only the removing call counts.
    if (nCode == HC_ACTION && wParam == PM_REMOVE && !g_watch.painted) {
        if (msg->message == WM_PAINT) {
            // This is the paint taken from the queue; OnCallWndProcRet sees the ones sent
            // directly.
            AfterPaint();
        } else if (msg->hwnd == g_watch.hProbe && (msg->message == kPaintedProbe || msg->message == WM_TIMER)) {
            // Cleared whatever comes next. If no dialog is shown yet or paint is still pending,
            // nothing more happens here, and the next WM_PAINT posts a fresh probe.
            g_watch.bProbePosted = FALSE;
            HWND hDlg = nullptr;
            EnumThreadWindows(GetCurrentThreadId(), FindShownDialog, reinterpret_cast<LPARAM>(&hDlg));
            // A WM_TIMER for the probe window is the time limit set by TimeDialog. It counts as
            // given up only if there is a dialog to end.
            if (hDlg && msg->message == WM_TIMER)
                ++g_watch.nGaveUp;
            // The high word of GetQueueStatus tells what is in the queue now, the low word what
            // was added since the last call, so only the high word answers whether paint is still
            // due. The timer ends the dialog whatever the answer.
            if (hDlg && (msg->message == WM_TIMER || !(HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT)))
                OnFullyPainted(hDlg);
        }
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// UpdateWindow and RDW_UPDATENOW send WM_PAINT straight to the window procedure, past the queue
// and OnGetMessage. This hook runs after the procedure has returned, so the paint is already done.
LRESULT CALLBACK OnCallWndProcRet(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && reinterpret_cast<const CWPRETSTRUCT*>(lParam)->message == WM_PAINT)
        AfterPaint();
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// Runs one dialog to its end; its first-paint time in microseconds.
double TimeDialog(UINT nEndId, const std::function<void()>& run, std::vector<double>* pRepaints)
{
    g_watch.nEndId = nEndId;
    g_watch.bProbePosted = FALSE;
    g_watch.painted = 0;
    g_watch.repaints.clear();
    // The probe window belongs to this thread, so the dialog's own modal loop delivers the timer
    // message, and OnGetMessage sees it.
    SetTimer(g_watch.hProbe, 1, kGiveUpMs, nullptr);
    g_watch.start = Microseconds();
    run();
    KillTimer(g_watch.hProbe, 1);
    if (pRepaints)
        pRepaints->insert(pRepaints->end(), g_watch.repaints.begin(), g_watch.repaints.end());
    return g_watch.painted - g_watch.start;
}

// When the last plain or system dialog got WM_INITDIALOG (TDN_CREATED).
double g_initArrived = 0;

typedef HRESULT(WINAPI* TaskDialogIndirectFn)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
// Looked up by name in main, and null where comctl32 does not export it. Both system dialogs call
// through it.
TaskDialogIndirectFn g_pfnTaskDialogIndirect;

// The dialog object is made in here, so its construction counts in the time TimeDialog measures.
void RunOurFirst()
{
    CTaskDialogQK dlg(nullptr, GetModuleHandleA(nullptr), kTitle, kInstruction, kContent,
                      TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE));
    dlg.DoModal();
}

// Converts into one of four static buffers used in turn, so a result lasts until the fourth call
// after it. RunSystemFirst keeps three at once. The text with its terminator must fit in 512
// characters.
WCHAR* Wide(const char* psz)
{
    static WCHAR buffers[4][512];
    static int next;
    WCHAR* w = buffers[next++ % 4];
    MultiByteToWideChar(CP_ACP, 0, psz, -1, w, 512);
    return w;
}

// TDN_CREATED is the task dialog's counterpart to WM_INITDIALOG. The S_OK matters for the button
// notification too: any other answer to TDN_BUTTON_CLICKED would keep the dialog open, and the
// posted end command would not close it.
HRESULT CALLBACK OnSystemNotification(HWND, UINT uNotification, WPARAM, LPARAM, LONG_PTR)
{
    if (uNotification == TDN_CREATED)
        g_initArrived = Microseconds();
    return S_OK;
}

// The system's task dialog has no bitmap picture: the information icon
// stands for it.
void RunSystemFirst()
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.hInstance = GetModuleHandleA(nullptr);
    config.pszWindowTitle = Wide(kTitle);
    config.pszMainInstruction = Wide(kInstruction);
    config.pszContent = Wide(kContent);
    config.pszMainIcon = TD_INFORMATION_ICON;
    config.dwCommonButtons = TDCBF_YES_BUTTON | TDCBF_NO_BUTTON;
    config.pfCallback = OnSystemNotification;
    g_pfnTaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}

// The system's counterpart to the demo dialog. In a command link the text after the line break
// becomes the smaller note below the caption. No callback is set, so this run leaves g_initArrived
// as it was.
void RunSystemTasks()
{
    const TASKDIALOG_BUTTON buttons[] = {{100, L"&Owner Drawn\nTask Button"}, {101, L"&Custom Drawn\nTask Button"}};
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.hInstance = GetModuleHandleA(nullptr);
    config.dwFlags = TDF_USE_COMMAND_LINKS;
    config.pszWindowTitle = L"ZezuriZI_Task Demo Dialog";
    config.pszMainInstruction = L"You need to decide something here...";
    config.pszMainIcon = TD_INFORMATION_ICON;
    config.pButtons = buttons;
    config.cButtons = 2;
    // Needed for the run to end: the demo dialogs are timed with IDCANCEL as the end button.
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pszVerificationText = L"Show Shadows";
    g_pfnTaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}

void RunOurTasks()
{
    CTaskButtonDemoDlg dlg;
    dlg.DoModal();
}

// A dialog template in memory, items written one by one.
class Template
{
public:
    // Writes the header in the order DLGTEMPLATE prescribes. nItems is written here, ahead of the
    // items, and nothing checks it, so it must equal the number of Item calls that follow.
    Template(DWORD dwStyle, short cx, short cy, const char* pszTitle, int nItems)
    {
        // DS_SETFONT announces the point size and face name at the end of the header. Without it
        // the dialog manager would read those words as the first item.
        Dword(dwStyle | DS_SETFONT);
        Dword(0);
        Word(static_cast<WORD>(nItems));
        Word(0), Word(0), Word(cx), Word(cy);
        // No menu, and the standard dialog class.
        Word(0), Word(0);
        String(pszTitle);
        Word(8);
        String("MS Shell Dlg");
    }
    // Adds one control. With a non-zero wImage the title is written as a resource ordinal and
    // pszText is not read, so it may be null.
    void Item(WORD wClass, DWORD dwStyle, short x, short y, short cx, short cy, WORD wId, const char* pszText,
              WORD wImage = 0)
    {
        // Each item must start on a DWORD boundary, so an odd count of WORDs gets a zero added.
        // With kTitle the header takes 11 words, 28 for the title, 1 for the font size and 13 for
        // the face name: 53, padded to 54.
        while (m_words.size() % 2)
            Word(0);
        Dword(WS_CHILD | WS_VISIBLE | dwStyle);
        Dword(0);
        Word(x), Word(y), Word(cx), Word(cy), Word(wId);
        // 0xFFFF says that a predefined class ordinal follows instead of a class name.
        Word(0xFFFF), Word(wClass);
        if (wImage)
            Word(0xFFFF), Word(wImage);
        else
            String(pszText);
        // Zero bytes of creation data.
        Word(0);
    }
    // Points into the vector, so it holds only until the next Item call and as long as the object
    // lives.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    void Word(WORD w) { m_words.push_back(w); }
    // The low word goes first, as a DWORD lies in memory on Windows.
    void Dword(DWORD d) { Word(LOWORD(d)), Word(HIWORD(d)); }
    // The loop tests after writing, so the terminator goes in too, and an empty string still takes
    // one word.
    void String(const char* psz)
    {
        const WCHAR* w = Wide(psz);
        do
            Word(*w);
        while (*w++);
    }
    std::vector<WORD> m_words;
};

// Together with kStaticAtom, the ordinals by which a dialog template names the predefined Button
// and Static classes.
const WORD kButtonAtom = 0x0080;
const WORD kStaticAtom = 0x0082;

// Returns TRUE for WM_INITDIALOG, so that the system sets the initial focus, and FALSE for the
// rest, which leaves default handling to the dialog manager. Only Yes and No end the dialog, so it
// must be timed with one of these as the end button.
INT_PTR CALLBACK PlainProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM)
{
    if (uMsg == WM_INITDIALOG)
        g_initArrived = Microseconds();
    if (uMsg == WM_COMMAND && (LOWORD(wParam) == IDYES || LOWORD(wParam) == IDNO))
        EndDialog(hDlg, LOWORD(wParam));
    return uMsg == WM_INITDIALOG;
}

// The same controls as the first task dialog: picture, two texts, Yes, No.
void RunPlainFirst()
{
    // The 5 must match the Item calls below. The template has no WS_VISIBLE: the modal call shows
    // the dialog itself after WM_INITDIALOG.
    Template t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 270, 130, kTitle, 5);
    t.Item(kStaticAtom, SS_BITMAP, 8, 8, 20, 20, 1000, nullptr, IDB_PICTURE);
    t.Item(kStaticAtom, SS_LEFT, 39, 11, 225, 15, 1001, kInstruction);
    t.Item(kStaticAtom, SS_LEFT, 39, 30, 225, 60, 1002, kContent);
    t.Item(kButtonAtom, BS_PUSHBUTTON | WS_TABSTOP, 150, 108, 50, 14, IDYES, "&Yes");
    t.Item(kButtonAtom, BS_PUSHBUTTON | WS_TABSTOP, 210, 108, 50, 14, IDNO, "&No");
    DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.Get(), nullptr, PlainProc, 0);
}

// --- where the first task dialog's time goes ---

// Phases of one run of the first task dialog, and the steps of its
// WM_INITDIALOG handler, microseconds; one vector per row, one value a run.
struct InitProfile {
    std::vector<std::string> names;
    std::vector<std::vector<double>> times;
    // Row i is created by the first value given to it, and its name then stays, whatever later
    // runs pass. Rows must be added in order, and each run must take its steps in the same order,
    // or values would land under the wrong name.
    void Add(size_t i, const std::string& name, double t)
    {
        if (names.size() <= i) {
            names.push_back(name);
            times.emplace_back();
        }
        times[i].push_back(t);
    }
} g_profile;

// Like the whole-dialog repaint in OnFullyPainted, but without RDW_ALLCHILDREN; uFlags can shut
// the children out explicitly.
double TimeRepaint(HWND hwnd, UINT uFlags)
{
    const double start = Microseconds();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | uFlags);
    GdiFlush();
    return Microseconds() - start;
}

InitProfile g_ourCreation, g_plainCreation, g_preCreate, g_ourRepaints, g_plainRepaints, g_pictureSteps,
    g_demoRepaints, g_systemTasksRepaints, g_taskButtonSteps;

// A paint of ours into a memory DC, as its window's paint would make it.
void PaintInto(CZezuriZI2& button, HDC hdc) { ButtonPaint::Paint(button, hdc); }
// An owner-drawn button paints when its parent passes WM_DRAWITEM on, so the structure is made up
// here. The fields not set stay zero, so the item state is that of a plain, unpressed button.
void PaintInto(CZezuriZI& button, HDC hdc)
{
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.hwndItem = button.m_hWnd;
    dis.hDC = hdc;
    button.DrawItem(&dis);
}
HFONT LabelFont(CZezuriZI2& button) { return button.m_hFont; }
// The two overloads let the template below treat both button classes alike: one has the font in a
// member, the other is asked through WM_GETFONT.
HFONT LabelFont(CZezuriZI& button) { return reinterpret_cast<HFONT>(button.SendMessage(WM_GETFONT)); }

// One of the demo's task buttons at its size: its paint into memory, the
// face and content hooks that make most of it, as the paint calls them, and
// the two calls of every paint that a button keeping its theme handle and
// not polling the cursor would not make, each timed alone on the button, in
// the same runs as the repaints.
template <class TButton> void AddTaskButtonSteps(TButton& button, size_t* pnRow)
{
    const HWND hwnd = button.m_hWnd;
    CRect rcClient;
    button.GetClientRect(&rcClient);
    const HDC hdcPaint = ::GetDC(hwnd);
    CBitmap bitmap;
    // Made compatible with the window's DC: a fresh memory DC holds a monochrome bitmap, and a
    // bitmap compatible with that would have no colours.
    bitmap.CreateCompatibleBitmap(CDC::FromHandle(hdcPaint), rcClient.Width(), rcClient.Height());
    CMemoryDC dc(hdcPaint, &bitmap);
    const HTHEME hTheme = g_themeApi.OpenThemeData(hwnd, L"Button");
    const int nState = button.m_nThemeState;
    // Handed by address to DrawThemedBackground, so that step must come before rcText is cut from
    // it.
    CRect rcContent = rcClient;
    // The row number is the caller's and runs on from one button to the next. The control ID in
    // the label tells the buttons apart.
    auto step = [&](const char* pszName, const std::function<void()>& fn) {
        char label[80];
        std::snprintf(label, sizeof label, "Button %d: %s", GetDlgCtrlID(hwnd), pszName);
        const double start = Microseconds();
        fn();
        GdiFlush();
        g_taskButtonSteps.Add((*pnRow)++, label, Microseconds() - start);
    };
    // The whole paint comes first. The indented rows after it time calls on their own, so they
    // overlap with it and must not be added up.
    step("the paint into memory", [&] { PaintInto(button, dc.m_hDC); });
    step("  DrawThemedBackground (the task face)",
         [&] { button.DrawThemedBackground(hdcPaint, &dc, hTheme, nState, &rcClient, &rcContent); });
    CRect rcText = rcContent;
    rcText.DeflateRect(button.m_nMarginX, button.m_nMarginY);
    const UINT nFormat = ButtonPaint::TextFormat(button.GetStyle());
    step("  DrawButtonContent (caption, glyph)",
         [&] { button.DrawButtonContent(&dc, hTheme, 0, rcClient, rcContent, rcText, nFormat, TRUE); });
    step("    CalcTextSize (the caption laid out, once a paint)", [&] {
        CString strText;
        button.GetWindowText(strText);
        // The caption is measured with the font selected in the DC, so the button's own goes in
        // for the call and the old one is put back after.
        const HGDIOBJ hOld = ::SelectObject(dc.m_hDC, LabelFont(button));
        button.CalcTextSize(&dc, strText, rcText, nFormat);
        ::SelectObject(dc.m_hDC, hOld);
    });
    step("  hit test (GetCursorPos, GetWindowRect)", [&] {
        POINT pt;
        RECT rc;
        GetCursorPos(&pt);
        GetWindowRect(hwnd, &rc);
    });
    step("  OpenThemeData + CloseThemeData",
         [&] { g_themeApi.CloseThemeData(g_themeApi.OpenThemeData(hwnd, L"Button")); });
    g_themeApi.CloseThemeData(hTheme);
    ::ReleaseDC(hwnd, hdcPaint);
}

void AddTaskButtonSteps(HWND hDlg)
{
    // One counter for both buttons: the second button's rows follow the first's in the same
    // profile.
    size_t nRow = 0;
    for (const int nID : {IDC_OWNER_DRAWN_TASK, IDC_CUSTOM_DRAWN_TASK}) {
        // FromHandlePermanent finds only objects attached to a window and makes no temporary ones.
        // For a null result both casts give null, and the button is passed over.
        CWnd* pButton = CWnd::FromHandlePermanent(GetDlgItem(hDlg, nID));
        if (CZezuriZI* pOwnerDraw = dynamic_cast<CZezuriZI*>(pButton))
            AddTaskButtonSteps(*pOwnerDraw, &nRow);
        else if (CZezuriZI2* pCustom = dynamic_cast<CZezuriZI2*>(pButton))
            AddTaskButtonSteps(*pCustom, &nRow);
    }
}

// The steps of CStaticQK_Image's paint, in its order and with its
// arguments, on a context of the picture's window.
void AddPictureSteps(HWND hPicture)
{
    // The control still uses this bitmap, so it is only read here and not deleted.
    const HBITMAP hBitmap = reinterpret_cast<HBITMAP>(SendMessageA(hPicture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP bm = {};
    // Without a bitmap no rows are added in this run.
    if (!hBitmap || !GetObjectA(hBitmap, sizeof bm, &bm))
        return;
    const HDC hdc = GetDC(hPicture);
    CDC* pDC = CDC::FromHandle(hdc);
    size_t nRow = 0;
    auto step = [&](const char* pszName, const std::function<void()>& fn) {
        const double start = Microseconds();
        fn();
        GdiFlush();
        g_pictureSteps.Add(nRow++, pszName, Microseconds() - start);
    };
    step("WM_CTLCOLORSTATIC to the dialog", [&] {
        // The brush the dialog returns is not used; the step measures just the round trip, which a
        // static control makes before it paints.
        SendMessageA(GetParent(hPicture), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc),
                     reinterpret_cast<LPARAM>(hPicture));
    });
    CBitmap image;
    step("scratch bitmap made", [&] { image.CreateCompatibleBitmap(pDC, bm.bmWidth, bm.bmHeight); });
    {
        // The inner block ends the memory DC before the bitmap it draws on is destroyed and before
        // the window's DC is released.
        CMemoryDC imageDC(hdc, static_cast<HBITMAP>(image.GetSafeHandle()));
        COLORREF key = 0;
        step("scratch image drawn, key read", [&] {
            imageDC.FillSolidRect(0, 0, bm.bmWidth, bm.bmHeight, RGB(1, 1, 1));
            imageDC.DrawState(CPoint(0, 0), CSize(bm.bmWidth, bm.bmHeight), hBitmap, DSS_NORMAL);
            // The top left pixel, read after the image is drawn over the fill, becomes the key
            // colour given to both drawing steps below.
            key = imageDC.GetPixel(0, 0);
        });
        step("DrawImageShadow", [&] {
            CAlphaBlendApi::DrawImageShadow(pDC, &imageDC, CPoint(-1, -1), bm.bmWidth, bm.bmHeight, key);
        });
        step("DrawTransparentImage", [&] {
            CAlphaBlendApi::DrawTransparentImage(pDC, &imageDC, 0, 0, bm.bmWidth, bm.bmHeight, key);
        });
    }
    ReleaseDC(hPicture, hdc);
}

// Called by OnFullyPainted when the whole-dialog repaints are done. Rows go by position, the
// dialog first and then its direct children in Z order, so the dialog must have the same children
// in each run.
void AddWindowRepaints(HWND hDlg)
{
    size_t nRow = 0;
    g_pWindowRepaints->Add(nRow++, "repaint: the dialog without its children", TimeRepaint(hDlg, RDW_NOCHILDREN));
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char name[32] = "";
        GetClassNameA(h, name, sizeof name);
        char label[64];
        // A hidden child keeps its row, so the ones after it keep theirs.
        std::snprintf(label, sizeof label, "repaint: %s %d%s", name, GetDlgCtrlID(h),
                      IsWindowVisible(h) ? "" : " (hidden)");
        g_pWindowRepaints->Add(nRow++, label, TimeRepaint(h, 0));
        // Only our own dialog's picture gets the step rows; the plain dialog's picture is a bare
        // system control with no such object attached.
        if (g_pWindowRepaints == &g_ourRepaints && dynamic_cast<CStaticQK_Image*>(CWnd::FromHandlePermanent(h)))
            AddPictureSteps(h);
    }
    if (g_pWindowRepaints == &g_demoRepaints)
        AddTaskButtonSteps(hDlg);
}

// Where the time before WM_INITDIALOG goes: a CBT hook, set only around the
// stepped runs, stamps the creation of the dialog window and of each control
// (the hook itself adds to every stamp alike). One profile per dialog kind.
struct CreationLog {
    HHOOK hHook = nullptr;
    std::vector<std::string> names;
    std::vector<double> stamps;
} g_creation;

// HCBT_CREATEWND comes before the window gets its first message, but the handle already answers
// GetClassNameA. For a child window, hMenu in the creation data carries the control ID.
LRESULT CALLBACK OnCbt(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        const CREATESTRUCTA* cs = reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
        char name[32] = "";
        GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
        char label[64];
        if (cs->hwndParent)
            std::snprintf(label, sizeof label, "control %s %u", name,
                          static_cast<unsigned>(reinterpret_cast<UINT_PTR>(cs->hMenu)));
        else
            std::snprintf(label, sizeof label, "dialog window (%s)", name);
        g_creation.names.push_back(label);
        // Stamped after the label is made, so the cost of the label falls into the step that ends
        // here.
        g_creation.stamps.push_back(Microseconds());
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// One run's stamps as profile rows: the start to the first creation, each
// creation to the next, the last to WM_INITDIALOG.
void AddCreationSteps(InitProfile& profile, double start, double initArrived)
{
    double last = start;
    std::string lastName = "start to the dialog window's creation";
    for (size_t i = 0; i < g_creation.stamps.size(); ++i) {
        profile.Add(i, lastName, g_creation.stamps[i] - last);
        last = g_creation.stamps[i];
        // A step is named after the window whose creation opens it, so the name is used one turn
        // later.
        lastName = g_creation.names[i];
    }
    profile.Add(g_creation.stamps.size(), lastName + " to WM_INITDIALOG", initArrived - last);
    g_creation.names.clear();
    g_creation.stamps.clear();
}

// bSum: whether the rows are parts of one whole, which their sum then stands for.
void PrintProfile(const char* pszTitle, const InitProfile& profile, bool bSum = true)
{
    std::printf("\n%s, median of %d, microseconds\n", pszTitle, kRuns);
    double sum = 0;
    for (size_t i = 0; i < profile.names.size(); ++i) {
        std::vector<double> t(profile.times[i].begin() + kWarmUp, profile.times[i].end());
        sum += Median(t);
        std::printf("%-56s %10.0f\n", profile.names[i].c_str(), Median(t));
    }
    if (bSum)
        std::printf("%-56s %10.0f\n", "sum of the steps' medians", sum);
}

// The first task dialog whose WM_INITDIALOG goes through the same steps as
// CTaskDialogQK's, in its order and with its arguments, each one timed.
class CSteppedFirstDialog : public CTaskDialogQK
{
public:
    CSteppedFirstDialog()
        : CTaskDialogQK(nullptr, GetModuleHandleA(nullptr), kTitle, kInstruction, kContent,
                        TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE))
    {
    }

protected:
    // Calls CDialog's handler and not that of CTaskDialogQK: the steps below do the latter's work
    // themselves, and calling it as well would do everything twice.
    BOOL OnInitDialog() override
    {
        m_initArrived = Microseconds();
        m_nStep = 0;
        Step("CDialog::OnInitDialog", [&] { CDialog::OnInitDialog(); });
        HDC hdc = nullptr;
        Step("GetDC", [&] { hdc = ::GetDC(m_hWnd); });
        CDC* pDC = CDC::FromHandle(hdc);
        int nWorkBottom = 0;
        Step("monitor work area", [&] { nWorkBottom = WorkAreaBottom(); });
        // The control IDs count down from the separator's: picture 1 below it, instruction 2,
        // content 3.
        Step("picture: SubclassDlgItem", [&] { m_picture.SubclassDlgItem(m_nSeparatorID - 1, this); });
        // The instruction goes first: if it grows, it moves the windows below it and enlarges the
        // dialog, and the content then measures its room from the new bottom edge.
        Fit("instruction", m_mainInstruction, m_nSeparatorID - 2, 1.6, pDC, nWorkBottom);
        Fit("content", m_content, m_nSeparatorID - 3, 1.2, pDC, nWorkBottom);
        Step("ReleaseDC", [&] { ::ReleaseDC(m_hWnd, hdc); });
        Step("separator hidden", [&] { GetDlgItem(m_nSeparatorID)->ShowWindow(SW_HIDE); });
        return TRUE;
    }

public:
    // Read by InitFigures after DoModal, as the end of the last creation step.
    double m_initArrived = 0;

    // The framework's template step (the dialog font swapped for the
    // message font) on this dialog's template, alone.
    void TimePreCreate()
    {
        _AFX_OCC_DIALOG_INFO info = {nullptr, nullptr};
        const double start = Microseconds();
        AfxGetOccManager()->PreCreateDialog(&info, reinterpret_cast<const DLGTEMPLATE*>(m_pTemplate));
        // Taken before the copy is freed, so freeing it is not counted.
        const double made = Microseconds();
        if (info.m_pNewTemplate)
            GlobalFree(info.m_pNewTemplate);
        g_preCreate.Add(0, "PreCreateDialog (font swap, template copy)", made - start);
    }

private:
    void Step(const std::string& name, const std::function<void()>& fn)
    {
        const double start = Microseconds();
        fn();
        g_profile.Add(m_nStep++, name, Microseconds() - start);
    }
    // The instruction's and the content's share: font, cut, fit, growth.
    void Fit(const char* pszWhich, CStaticQK_Text& text, int nID, double dScale, CDC* pDC, int nWorkBottom)
    {
        auto name = [&](const char* pszStep) { return std::string(pszWhich) + ": " + pszStep; };
        Step(name("SubclassDlgItem"), [&] { text.SubclassDlgItem(nID, this); });
        Step(name("SetFontScale"), [&] { text.SetFontScale(dScale); });
        int nRoom = 0;
        Step(name("room below"), [&] {
            CRect rc;
            GetWindowRect(&rc);
            // A dialog that already reaches past the work area has no room, not a negative one.
            nRoom = nWorkBottom > rc.bottom ? nWorkBottom - rc.bottom : 0;
        });
        Step(name("CutTextToHeight"), [&] {
            CRect rcText;
            text.GetClientRect(&rcText);
            text.CutTextToHeight(pDC, rcText.Height() + nRoom);
        });
        CRect rcOld;
        int nGrowth = 0;
        Step(name("FitHeightToText"), [&] { nGrowth = text.FitHeightToText(pDC, &rcOld); });
        Step(name("dialog grown"), [&] {
            // Returning from inside the step still records its time, so the row exists in each run
            // and later rows keep their numbers.
            if (nGrowth <= 0)
                return;
            CRect rc;
            GetWindowRect(&rc);
            SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height() + nGrowth,
                         SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        });
        Step(name("windows below moved"), [&] {
            if (nGrowth <= 0)
                return;
            // The old bottom edge of the text and the distance to move, passed through the single
            // LPARAM. EnumChildWindows is done with the array before it goes out of scope.
            int pair[2] = {rcOld.bottom, nGrowth};
            EnumChildWindows(m_hWnd, MoveChildBelow, reinterpret_cast<LPARAM>(pair));
        });
    }
    size_t m_nStep = 0;
};

// The real dialog with its WM_INITDIALOG timed whole.
class CTimedFirstDialog : public CTaskDialogQK
{
public:
    CTimedFirstDialog()
        : CTaskDialogQK(nullptr, GetModuleHandleA(nullptr), kTitle, kInstruction, kContent,
                        TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, MAKEINTRESOURCE(IDB_PICTURE))
    {
    }
    // Taken around the unchanged handler, and copied out by InitFigures before the dialog object
    // is gone.
    double m_initStart = 0, m_initEnd = 0;

protected:
    BOOL OnInitDialog() override
    {
        m_initStart = Microseconds();
        const BOOL b = CTaskDialogQK::OnInitDialog();
        m_initEnd = Microseconds();
        return b;
    }
};

void InitFigures()
{
    // otherPhases is indexed by dialog, plain then system, and by phase, up to WM_INITDIALOG and
    // after it.
    std::vector<double> phases[4], otherPhases[2][2];
    for (int run = 0; run < kWarmUp + kRuns; ++run) {
        double built = 0, initStart = 0, initEnd = 0;
        const double painted = TimeDialog(IDNO, [&] {
            CTimedFirstDialog dlg;
            built = Microseconds();
            dlg.DoModal();
            initStart = dlg.m_initStart, initEnd = dlg.m_initEnd;
        }, nullptr) + g_watch.start;
        // Copied at once, as the next TimeDialog call overwrites g_watch.start.
        const double start = g_watch.start;
        TimeDialog(IDNO, [] {
            CSteppedFirstDialog dlg;
            // Done before the hook is set and the start is taken, so it does not count in the
            // creation steps.
            dlg.TimePreCreate();
            g_creation.hHook = SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
            const double start = Microseconds();
            g_pWindowRepaints = &g_ourRepaints;
            dlg.DoModal();
            // The hook must be off before the plain timings later in the same pass, which would
            // otherwise carry its cost.
            UnhookWindowsHookEx(g_creation.hHook);
            AddCreationSteps(g_ourCreation, start, dlg.m_initArrived);
        }, nullptr);
        TimeDialog(IDNO, [] {
            g_creation.hHook = SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
            const double start = Microseconds();
            g_pWindowRepaints = &g_plainRepaints;
            RunPlainFirst();
            UnhookWindowsHookEx(g_creation.hHook);
            AddCreationSteps(g_plainCreation, start, g_initArrived);
        }, nullptr);
        g_pWindowRepaints = &g_demoRepaints;
        TimeDialog(IDCANCEL, RunOurTasks, nullptr);
        g_pWindowRepaints = &g_systemTasksRepaints;
        TimeDialog(IDCANCEL, RunSystemTasks, nullptr);
        // The two dialogs timed next need no repaint per window.
        g_pWindowRepaints = nullptr;
        double others[2][2];
        const std::function<void()> runs[2] = {RunPlainFirst, RunSystemFirst};
        for (int i = 0; i < 2; ++i) {
            const double total = TimeDialog(IDNO, runs[i], nullptr);
            // g_initArrived was set by PlainProc or OnSystemNotification during this run. With
            // WM_INITDIALOG 3000 after the start and a total of 9000, the phases are 3000 and
            // 6000.
            others[i][0] = g_initArrived - g_watch.start;
            others[i][1] = total - others[i][0];
        }
        // Skipped only after all dialogs of the pass have run, so each of them is warmed up. The
        // profiles have taken their warm-up values by then, and PrintProfile drops them.
        if (run < kWarmUp)
            continue;
        for (int i = 0; i < 2; ++i)
            otherPhases[i][0].push_back(others[i][0]), otherPhases[i][1].push_back(others[i][1]);
        phases[0].push_back(built - start);
        phases[1].push_back(initStart - built);
        phases[2].push_back(initEnd - initStart);
        phases[3].push_back(painted - initEnd);
    }
    std::printf("\nThe first task dialog, phases, median of %d, microseconds\n", kRuns);
    const char* const kPhases[] = {"construction (template)", "DoModal to WM_INITDIALOG", "WM_INITDIALOG",
                                   "WM_INITDIALOG to fully painted"};
    for (int i = 0; i < 4; ++i)
        std::printf("%-44s %10.0f\n", kPhases[i], Median(phases[i]));
    const char* const kOthers[] = {"plain dialog", "TaskDialogIndirect"};
    for (int i = 0; i < 2; ++i) {
        std::printf("%-44s %10.0f\n", (std::string(kOthers[i]) + ": start to WM_INITDIALOG").c_str(),
                    Median(otherPhases[i][0]));
        std::printf("%-44s %10.0f\n", (std::string(kOthers[i]) + ": WM_INITDIALOG to fully painted").c_str(),
                    Median(otherPhases[i][1]));
    }
    PrintProfile("Its WM_INITDIALOG step by step", g_profile);
    PrintProfile("Before its WM_INITDIALOG: DoModal step by step (under a CBT hook)", g_ourCreation);
    PrintProfile("The plain dialog the same way", g_plainCreation);
    PrintProfile("The template step alone", g_preCreate);
    PrintProfile("Its windows repainted one by one (after the first paint)", g_ourRepaints);
    PrintProfile("The plain dialog's the same way", g_plainRepaints);
    PrintProfile("Its picture's paint step by step (into a context of its window)", g_pictureSteps);
    PrintProfile("The demo dialog's windows repainted one by one", g_demoRepaints);
    PrintProfile("TaskDialogIndirect's with two command links the same way", g_systemTasksRepaints);
    PrintProfile("The demo's task buttons step by step (into memory)", g_taskButtonSteps, false);
}

void DialogFigures()
{
    // Index 0 is ours, 1 the system's and 2 the plain dialog. One pass runs all five dialogs in
    // turn, so a slow spell of the machine is spread over them instead of hitting one kind.
    std::vector<double> first[3], firstRepaint[3], tasks[2], tasksRepaint[2];
    for (int run = 0; run < kWarmUp + kRuns; ++run) {
        const bool bKeep = run >= kWarmUp;
        std::vector<double> repaint;
        const double ours = TimeDialog(IDNO, RunOurFirst, &repaint);
        if (bKeep)
            first[0].push_back(ours), firstRepaint[0].insert(firstRepaint[0].end(), repaint.begin(), repaint.end());
        // TimeDialog appends, so without this the next dialog would also be credited with the
        // repaints of the one before.
        repaint.clear();
        const double system = TimeDialog(IDNO, RunSystemFirst, &repaint);
        if (bKeep)
            first[1].push_back(system), firstRepaint[1].insert(firstRepaint[1].end(), repaint.begin(), repaint.end());
        repaint.clear();
        const double plain = TimeDialog(IDNO, RunPlainFirst, &repaint);
        if (bKeep)
            first[2].push_back(plain), firstRepaint[2].insert(firstRepaint[2].end(), repaint.begin(), repaint.end());
        repaint.clear();
        const double ourTasks = TimeDialog(IDCANCEL, RunOurTasks, &repaint);
        if (bKeep)
            tasks[0].push_back(ourTasks), tasksRepaint[0].insert(tasksRepaint[0].end(), repaint.begin(), repaint.end());
        repaint.clear();
        const double systemTasks = TimeDialog(IDCANCEL, RunSystemTasks, &repaint);
        if (bKeep)
            tasks[1].push_back(systemTasks),
                tasksRepaint[1].insert(tasksRepaint[1].end(), repaint.begin(), repaint.end());
    }
    std::printf("Dialogs, median of %d, microseconds (repaint: RedrawWindow of all children, median of %d)\n", kRuns,
                kRuns * kRepaints);
    // The ratio is our median divided by the other's, so above 1 means ours is slower.
    std::printf("%-28s %10s %10s %10s %10s\n", "", "ours", "system TD", "plain", "ratio");
    std::printf("%-28s %10.0f %10.0f %10s %10.2f\n", "first dialog, to painted", Median(first[0]), Median(first[1]),
                "", Median(first[0]) / Median(first[1]));
    std::printf("%-28s %10.0f %10s %10.0f %10.2f\n", "first dialog vs plain", Median(first[0]), "", Median(first[2]),
                Median(first[0]) / Median(first[2]));
    std::printf("%-28s %10.0f %10.0f %10.0f %10.2f\n", "first dialog, repaint", Median(firstRepaint[0]),
                Median(firstRepaint[1]), Median(firstRepaint[2]), Median(firstRepaint[0]) / Median(firstRepaint[1]));
    std::printf("%-28s %10.0f %10.0f %10s %10.2f\n", "demo dialog, to painted", Median(tasks[0]), Median(tasks[1]),
                "", Median(tasks[0]) / Median(tasks[1]));
    std::printf("%-28s %10.0f %10.0f %10s %10.2f\n", "demo dialog, repaint", Median(tasksRepaint[0]),
                Median(tasksRepaint[1]), "", Median(tasksRepaint[0]) / Median(tasksRepaint[1]));
    // Counts the warm-up passes too, though their times are not in the medians.
    if (g_watch.nGaveUp)
        std::printf("%d dialogs not fully painted within %u ms: their times are not figures\n", g_watch.nGaveUp,
                    kGiveUpMs);
}

// --- idle cost ---

// GetProcessTimes counts in scheduler ticks, so the spans are long.
const DWORD kIdleMs = 5000;
// Pumped before the measured span, so that creation and the first paints do not count as idle
// cost.
const DWORD kSettleMs = 500;
// The floor's timer period: 20 ticks a second for each button.
const int kPollMs = 50;

// Kernel and user time of all threads of the process. FILETIME counts in units of 100 ns, so
// 10,000 of them make a millisecond.
double ProcessCpuMs()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    ULARGE_INTEGER k = {{kernel.dwLowDateTime, kernel.dwHighDateTime}};
    ULARGE_INTEGER u = {{user.dwLowDateTime, user.dwHighDateTime}};
    return (k.QuadPart + u.QuadPart) / 1e4;
}

// Milliseconds per second of pumping the thread's messages for nMs: the
// process's CPU, in scheduler ticks, and the time the thread spent getting
// and handling messages (not waiting for them), to the microsecond.
struct Cost {
    double dCpu;
    double dBusy;
};

Cost IdleCost(DWORD nMs)
{
    const double cpu = ProcessCpuMs();
    double busy = 0;
    const DWORD end = GetTickCount() + nMs;
    for (;;) {
        const DWORD now = GetTickCount();
        // The signed difference stays right when GetTickCount wraps. With an end of 100 and a
        // count still 100 short of the wrap, end - now is 200 and the loop goes on.
        if (static_cast<LONG>(end - now) <= 0)
            break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT);
        const double start = Microseconds();
        MSG msg;
        // Empties the queue, because MsgWaitForMultipleObjects wakes for new messages only and
        // would sleep on any left behind.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        busy += Microseconds() - start;
    }
    // Both come out as milliseconds per second. Over 5000 ms, 25 ms of CPU give 25 * 1000 / 5000 =
    // 5, and 10,000 microseconds busy give 10,000 / 5000 = 2.
    return Cost{(ProcessCpuMs() - cpu) * 1000.0 / nMs, busy / nMs};
}

// A timer callback that makes the two calls and drops their results. TickSteps also calls it
// directly to time its body.
void CALLBACK PollFloor(HWND, UINT, UINT_PTR, DWORD)
{
    POINT pt;
    GetCursorPos(&pt);
    WindowFromPoint(pt);
}

enum IdleKind { kOurs, kOursPulsing, kFloor, kSystem };

// Lays the buttons out four to a row. Ten buttons need (10 + 3) / 4 = 3 rows, which makes the
// window 40 + 105 = 145 high.
Cost IdleDialog(IdleKind kind, int nButtons)
{
    CWnd parent;
    parent.CreateEx(0, "ZzBenchProbe", "idle", WS_POPUP | WS_VISIBLE, 100, 100, 500, 40 + 35 * ((nButtons + 3) / 4),
                    nullptr, nullptr);
    std::vector<HWND> buttons;
    for (int i = 0; i < nButtons; ++i) {
        const HWND h = CreateWindowExA(0, "BUTTON", "Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                       10 + (i % 4) * 120, 10 + (i / 4) * 35, 100, 30, parent.m_hWnd, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
        buttons.push_back(h);
        if (kind == kOurs || kind == kOursPulsing) {
            CZezuriZI2* pButton = new CZezuriZI2;
            // Nothing here deletes the object, so its release rests on this flag.
            pButton->m_bAutoDelete = TRUE;
            pButton->SubclassWindow(h);
            // Just the first button becomes the default one, as a dialog has one default button at
            // a time.
            pButton->m_bDefault = kind == kOursPulsing && i == 0;
        } else if (kind == kFloor) {
            // The timer belongs to the button's window and goes with it. For kSystem neither
            // branch is taken, and the button stays as the system made it.
            SetTimer(h, 1, kPollMs, PollFloor);
        }
    }
    // The pointer away from every button; the first paints start the polls.
    SetCursorPos(1200, 1000);
    UpdateWindow(parent.m_hWnd);
    IdleCost(kSettleMs);
    const Cost cost = IdleCost(kIdleMs);
    // Takes the child buttons and their timers along, so the next measurement starts without them.
    parent.DestroyWindow();
    return cost;
}

// Where one tick of an idle button goes, the pointer away from it: the
// whole tick as its window procedure takes it, next to the floor's tick and
// the platform calls the hit test makes.
void TickSteps()
{
    const int kTicks = 2001;
    CWnd parent;
    parent.CreateEx(0, "ZzBenchProbe", "tick", WS_POPUP | WS_VISIBLE, 100, 100, 200, 60, nullptr, nullptr);
    // Two buttons 80 wide, at 10 and at 100, stand side by side without overlapping.
    const auto child = [&](int x) {
        return CreateWindowExA(0, "BUTTON", "Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 10, 80, 30,
                               parent.m_hWnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    };
    // On the stack, so unlike the buttons of IdleDialog it does not get m_bAutoDelete.
    CZezuriZI2 ours;
    ours.SubclassWindow(child(10));
    const HWND system = child(100);
    SetCursorPos(1200, 1000);
    UpdateWindow(parent.m_hWnd);
    // The first step sends WM_TIMER with this ID by hand, so the button's own timer is stopped to
    // keep its ticks from coming on top.
    KillTimer(ours.m_hWnd, 200);
    struct Step {
        const char* pszName;
        std::function<void()> fn;
    };
    const std::vector<Step> steps = {
        {"ours: WM_TIMER through its window procedure", [&] { ours.SendMessage(WM_TIMER, 200); }},
        {"  HitTestCursor", [&] { ours.HitTestCursor(); }},
        {"  GetCursorPos", [] {
             POINT pt;
             GetCursorPos(&pt);
         }},
        {"  GetWindowRect", [&] {
             RECT rc;
             GetWindowRect(ours.m_hWnd, &rc);
         }},
        {"  GetCapture", [] { GetCapture(); }},
        {"system button: WM_TIMER", [&] { SendMessageA(system, WM_TIMER, 200, 0); }},
        {"poll floor: its tick's body", [] { PollFloor(nullptr, WM_TIMER, 1, 0); }},
    };
    std::vector<std::vector<double>> times(steps.size());
    // Each round runs all the steps once, so a disturbance is spread over them. The cost of
    // reading the clock and of the std::function call is in each figure alike.
    for (int run = 0; run < kTicks; ++run)
        for (size_t i = 0; i < steps.size(); ++i) {
            const double start = Microseconds();
            steps[i].fn();
            times[i].push_back(Microseconds() - start);
        }
    std::printf("\nOne idle tick, median of %d, microseconds\n", kTicks);
    for (size_t i = 0; i < steps.size(); ++i)
        std::printf("%-50s %8.1f\n", steps[i].pszName, Median(times[i]));
    parent.DestroyWindow();
}

// Four rows of three dialogs, each 500 ms to settle and 5000 ms measured, take about 66 seconds.
void IdleFigures()
{
    std::printf("\nIdle cost over %lu ms, milliseconds per second: CPU of the process (Wine's and the X server's "
                "own processes not counted), and busy, the time its thread spent getting and handling messages\n",
                kIdleMs);
    std::printf("%-22s %10s %10s %10s %10s   %10s %10s %10s %10s\n", "", "CPU ours", "poll floor", "system",
                "ours/floor", "busy ours", "poll floor", "system", "ours/floor");
    struct Row {
        const char* pszName;
        int nButtons;
        IdleKind kind;
    };
    // The pulsing kind changes only our column: the floor and the system's button run as they do
    // in the first row.
    const Row rows[] = {{"1 button", 1, kOurs}, {"2 buttons", 2, kOurs}, {"10 buttons", 10, kOurs},
                        {"1 defaulted, pulsing", 1, kOursPulsing}};
    for (const Row& row : rows) {
        const Cost ours = IdleDialog(row.kind, row.nButtons);
        const Cost floor = IdleDialog(kFloor, row.nButtons);
        const Cost system = IdleDialog(kSystem, row.nButtons);
        // The CPU clock moves in coarse ticks, so the floor can read zero; the ratio is then
        // printed as 0 instead of dividing by it.
        std::printf("%-22s %10.1f %10.1f %10.1f %10.2f   %10.2f %10.2f %10.2f %10.2f\n", row.pszName, ours.dCpu,
                    floor.dCpu, system.dCpu, floor.dCpu > 0 ? ours.dCpu / floor.dCpu : 0.0, ours.dBusy, floor.dBusy,
                    system.dBusy, floor.dBusy > 0 ? ours.dBusy / floor.dBusy : 0.0);
        // Shows each row as soon as it is measured, even when the output goes to a file or pipe.
        std::fflush(stdout);
    }
}

}  // namespace

int main()
{
    // Must come before the first dialog: TimePreCreate fetches this manager through
    // AfxGetOccManager and calls it without a null check.
    AfxEnableControlContainer(new CDialogFontOccManager);
    InitCommonControls();
    g_pfnTaskDialogIndirect = reinterpret_cast<TaskDialogIndirectFn>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryA("comctl32.dll"), "TaskDialogIndirect")));
    // One class for the probe window and for the parent windows of the idle measurements, so it is
    // registered ahead of both.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "ZzBenchProbe";
    RegisterClassA(&wc);
    // Not made visible, so it needs no paint of its own and FindShownDialog passes it over. It
    // must exist before the hooks post to it.
    g_watch.hProbe = CreateWindowExA(0, "ZzBenchProbe", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
    // Both hooks are bound to this thread, the one the dialogs and their message loops run on.
    const HHOOK hGetMessage = SetWindowsHookExA(WH_GETMESSAGE, OnGetMessage, nullptr, GetCurrentThreadId());
    const HHOOK hCallWndProcRet = SetWindowsHookExA(WH_CALLWNDPROCRET, OnCallWndProcRet, nullptr, GetCurrentThreadId());
    if (g_pfnTaskDialogIndirect)
        DialogFigures();
    else
        std::printf("No TaskDialogIndirect in this configuration: dialogs not timed\n");
    InitFigures();
    // Removed before the idle measurements, where their cost would be added to each message
    // handled.
    UnhookWindowsHookEx(hCallWndProcRet);
    UnhookWindowsHookEx(hGetMessage);
    std::fflush(stdout);
    IdleFigures();
    TickSteps();
    return 0;
}
