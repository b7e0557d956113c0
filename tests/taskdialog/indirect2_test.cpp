// TaskDialogIndirectQK's expander, footer, progress bar, timer, live
// changes and navigation against the system's TaskDialogIndirect, through
// the machinery of indirect_compare.h. The expected sequences were recorded
// from the system's function; where it exists (comctl32 6) both functions
// must give them, elsewhere ours alone.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../app/input_script.h"
#include "indirect_compare.h"
#include "taskdialogqk.h"
#include "taskprogressqk.h"

namespace {

using namespace zz;

// Looks among the direct children only and gives the first match in their order. A null class or
// text matches whatever is there, so a control can be found by its text alone, hidden ones
// included; with no match the answer is null.
HWND Child(HWND h, const wchar_t* pszClass, const wchar_t* pszText = nullptr)
{
    return FindWindowExW(h, nullptr, pszClass, pszText);
}

// The expander is the one owner-drawn button.
HWND Expander(HWND h)
{
    // Goes through the direct children in their order and stops at the first match.
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        wchar_t sz[16];
        GetClassNameW(c, sz, 16);
        // The button types are numbers within the masked bits, not separate flags, so the masked
        // value must be compared whole. BS_DEFPUSHBUTTON is 1 and BS_OWNERDRAW is 11: a mere test
        // of the bits, 1 & 11, would take the default push button for the expander.
        if (lstrcmpiW(sz, L"Button") == 0 && (GetWindowLongW(c, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW)
            return c;
    }
    return nullptr;
}

// The height of the whole window, frame included. The rectangle starts as zeros, so a missing
// window measures 0.
long Height(HWND h)
{
    RECT rc = {};
    GetWindowRect(h, &rc);
    return rc.bottom - rc.top;
}

// The upper edge in screen coordinates, so two values compare directly only while the dialog
// itself stays where it is.
long Top(HWND h)
{
    RECT rc = {};
    GetWindowRect(h, &rc);
    return rc.top;
}

// Reads the window's own style bit. IsWindowVisible would also ask the parents, and at TDN_CREATED
// the dialog itself is not on the screen yet, so it would report its children as hidden. A null
// window counts as not shown.
bool Shown(HWND h) { return h && (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE); }

// Returns once the window has handled the message, so the next statement sees its effects.
// Messages that end the dialog are posted instead, to let the running callback return first.
LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(h, m, w, l); }


// The setups assign dwFlags and do not add to it, so a case that wants further flags has to add
// them after the call.
void Bar(TASKDIALOGCONFIG& c) { c.dwFlags = TDF_SHOW_PROGRESS_BAR; }
void Marquee(TASKDIALOGCONFIG& c) { c.dwFlags = TDF_SHOW_MARQUEE_PROGRESS_BAR; }
void Plain(TASKDIALOGCONFIG&) {}
// Gives the page a row below the expanded text, the progress bar, and a footer. As it assigns
// dwFlags, TDF_EXPANDED_BY_DEFAULT and TDF_EXPAND_FOOTER_AREA are or-ed in afterwards by those who
// need them.
void Expandable(TASKDIALOGCONFIG& c)
{
    c.pszExpandedInformation = L"Expanded information";
    c.pszFooter = L"Footer";
    c.dwFlags = TDF_SHOW_PROGRESS_BAR;
}

// The answers of the progress messages: the previous range, the previous
// position (kept inside the range), none while the bar is a marquee.
HRESULT ProgressAnswers(HWND h, UINT n, WPARAM, Recording& r)
{
    // Everything is asked within TDN_CREATED; the notifications that follow change nothing here.
    if (n != TDN_CREATED)
        return S_OK;
    // The answer packs the previous range, the low limit in the low word: 0x640000 is 0 to 100,
    // the range at the start. The next call then answers 0x32000a, which is 10 to 50.
    Add(r.log, "range=%lx", Send(h, TDM_SET_PROGRESS_BAR_RANGE, 0, MAKELPARAM(10, 50)));
    Add(r.log, "range=%lx", Send(h, TDM_SET_PROGRESS_BAR_RANGE, 0, MAKELPARAM(0, 300)));
    // The first answer is 10, though nobody set it: the range 10 to 50 had lifted the position
    // from 0, and widening the range to 0 to 300 left it there.
    Add(r.log, "pos=%ld", Send(h, TDM_SET_PROGRESS_BAR_POS, 20));
    Add(r.log, "pos=%ld", Send(h, TDM_SET_PROGRESS_BAR_POS, 30));
    // Each answer tells of the call before. This one gives 30; the 500 is cut to 300, which the
    // next answer shows, and the -4 set there becomes 0, shown by the answer after that.
    Add(r.log, "pos=%ld", Send(h, TDM_SET_PROGRESS_BAR_POS, 500));
    // The negative position travels in the unsigned wParam and has to be read back as signed,
    // otherwise it would end at the upper limit instead of 0.
    Add(r.log, "pos=%ld", Send(h, TDM_SET_PROGRESS_BAR_POS, static_cast<WPARAM>(-4)));
    Add(r.log, "pos=%ld", Send(h, TDM_SET_PROGRESS_BAR_POS, 40));
    Add(r.log, "marquee=%ld", Send(h, TDM_SET_PROGRESS_BAR_MARQUEE, TRUE, 30));
    Add(r.log, "state=%ld", Send(h, TDM_SET_PROGRESS_BAR_STATE, PBST_PAUSED));
    HWND bar = Child(h, PROGRESS_CLASSW);
    Add(r.log, "bar=%ld", bar != nullptr);
    // A marquee bar answers no position; its animation moves it.
    Add(r.log, "to-marquee=%ld", Send(h, TDM_SET_MARQUEE_PROGRESS_BAR, TRUE));
    // Without a bar the value is -1, which %lx prints as ffffffff, so the case without a bar
    // differs from a bar whose marquee bit is off, which prints 0.
    Add(r.log, "style=%lx", bar ? GetWindowLongW(bar, GWL_STYLE) & PBS_MARQUEE : -1);
    Add(r.log, "pos=%ld", Send(h, TDM_SET_PROGRESS_BAR_POS, 60));
    Add(r.log, "from-marquee=%ld", Send(h, TDM_SET_MARQUEE_PROGRESS_BAR, FALSE));
    Add(r.log, "style=%lx", bar ? GetWindowLongW(bar, GWL_STYLE) & PBS_MARQUEE : -1);
    // The animation has left the position at an unknown place, so a known one is set without
    // recording the answer. The next call can then be expected to answer 5.
    Send(h, TDM_SET_PROGRESS_BAR_POS, 5);
    Add(r.log, "pos=%ld", Send(h, TDM_SET_PROGRESS_BAR_POS, 6));
    // Posted, so that TDN_CREATED returns before the dialog begins to end.
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

// A timer procedure, called from the dialog's own message loop. The timer would repeat, so it is
// stopped before the click is posted.
void CALLBACK ClickOk(HWND h, UINT, UINT_PTR id, DWORD)
{
    KillTimer(h, id);
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
}

// Ticks counted in steps of the timer's 200 ms. S_FALSE starts the count
// again at that tick; another failure does not.
HRESULT Ticks(HWND h, UINT n, WPARAM w, Recording& r)
{
    // 1300 ms leave room for six ticks of 200 ms, the last at 1200, and end the dialog before the
    // seventh at 1400. The timer also ends the case whose page sends no ticks at all.
    if (n == TDN_CREATED)
        SetTimer(h, 77, 1300, ClickOk);
    if (n != TDN_TIMER)
        return S_OK;
    // Rounds the elapsed milliseconds to the nearest step, so that a late tick records the same
    // number: 215 gives 315 / 200 = 1, and 390 gives 490 / 200 = 2.
    Add(r.log, "t=%ld", (static_cast<long>(w) + 100) / 200);
    ++r.state;
    // The third tick returns S_FALSE, so the fourth counts from the start and records t=1. That
    // one returns E_FAIL, and the fifth still goes on with t=2. Hence the sequence 1 2 3 1 2 3.
    return r.state == 3 ? S_FALSE : r.state == 4 ? E_FAIL : S_OK;
}

// The expander clicked open and closed: the expanded text shows, the rows
// below it move down by the dialog's growth, and all goes back.
HRESULT ExpandAndCollapse(HWND h, UINT n, WPARAM w, Recording& r)
{
    // Kept from one notification to the next, and set anew at each TDN_CREATED, so a run does not
    // measure against the dialog before it.
    static long s_cy, s_barTop;
    HWND text = Child(h, nullptr, L"Expanded information");
    HWND bar = Child(h, PROGRESS_CLASSW);
    if (n == TDN_CREATED) {
        // Both measures must be taken before the click below, because the handling of
        // TDN_EXPANDO_BUTTON_CLICKED subtracts them.
        s_cy = Height(h);
        s_barTop = Top(bar);
        Add(r.log, "shown=%ld", Shown(text));
        Send(Expander(h), BM_CLICK);
        return S_OK;
    }
    if (n != TDN_EXPANDO_BUTTON_CLICKED)
        return S_OK;
    // The growth since TDN_CREATED, not since the last click. A dialog that opens closed records 1
    // and then 0; one expanded from the start records -1 at its first click.
    const long dy = Height(h) - s_cy;
    Add(r.log, "shown=%ld grew=%ld", Shown(text), dy > 0 ? 1 : dy < 0 ? -1 : 0);
    Add(r.log, "bar-moved-as-dialog=%ld", Top(bar) - s_barTop == dy);
    // wParam is nonzero when the text has just opened. Then a second click closes it; once it is
    // closed, OK ends the dialog. A page expanded by default therefore goes through here just
    // once.
    if (w)
        PostMessageW(Expander(h), BM_CLICK, 0, 0);
    else
        PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

// TDM_SET_ELEMENT_TEXT lays the dialog out again; TDM_UPDATE_ELEMENT_TEXT
// changes the text in place; an element the page lacks changes nothing.
HRESULT ElementTexts(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n != TDN_CREATED)
        return S_OK;
    const wchar_t* const kLong = L"One\nTwo\nThree\nFour";
    long cy = Height(h);
    // Each format takes two values, the answer and the sign of the growth. The message is sent
    // while the arguments are evaluated, so Height already sees its effect, and cy moves along so
    // that each step is measured against the one before.
    const auto step = [&](const char* what, LRESULT answer) {
        Add(r.log, what, answer, Height(h) > cy ? 1 : Height(h) < cy ? -1 : 0);
        cy = Height(h);
    };
    step("set-content=%ld grew=%ld", Send(h, TDM_SET_ELEMENT_TEXT, TDE_CONTENT, reinterpret_cast<LPARAM>(kLong)));
    step("set-content=%ld grew=%ld", Send(h, TDM_SET_ELEMENT_TEXT, TDE_CONTENT, reinterpret_cast<LPARAM>(L"One")));
    step("set-footer=%ld grew=%ld", Send(h, TDM_SET_ELEMENT_TEXT, TDE_FOOTER, reinterpret_cast<LPARAM>(kLong)));
    // The expanded text is closed at this point, so four lines in it do not change the height.
    step("set-expanded=%ld grew=%ld", Send(h, TDM_SET_ELEMENT_TEXT, TDE_EXPANDED_INFORMATION, reinterpret_cast<LPARAM>(kLong)));
    step("set-null=%ld grew=%ld", Send(h, TDM_SET_ELEMENT_TEXT, TDE_CONTENT, 0));
    step("set-unknown=%ld grew=%ld", Send(h, TDM_SET_ELEMENT_TEXT, 77, reinterpret_cast<LPARAM>(kLong)));
    // The update puts four lines into the instruction, and the height must still stay the same:
    // this message makes no room for them.
    step("update-instruction=%ld grew=%ld",
         Send(h, TDM_UPDATE_ELEMENT_TEXT, TDE_MAIN_INSTRUCTION, reinterpret_cast<LPARAM>(kLong)));
    Add(r.log, "content=%ld instruction=%ld", Child(h, nullptr, L"") != nullptr, Child(h, nullptr, kLong) != nullptr);
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

HRESULT Icons(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n != TDN_CREATED)
        return S_OK;
    // The icons are replaced by others while the page stands. The third call names an element that
    // is neither the main nor the footer icon, and must leave both alone.
    Add(r.log, "main=%ld", Send(h, TDM_UPDATE_ICON, TDIE_ICON_MAIN, reinterpret_cast<LPARAM>(TD_ERROR_ICON)));
    Add(r.log, "footer=%ld", Send(h, TDM_UPDATE_ICON, TDIE_ICON_FOOTER, reinterpret_cast<LPARAM>(TD_SHIELD_ICON)));
    Add(r.log, "odd=%ld", Send(h, TDM_UPDATE_ICON, 5, 0));
    // Counts the shown children that hold an icon. Two are expected, the main and the footer one:
    // an update exchanges the picture and neither adds a control nor empties one.
    int icons = 0;
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        icons += Shown(c) && Send(c, STM_GETICON) != 0;
    Add(r.log, "icons=%ld", icons);
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

HRESULT Styles(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n != TDN_CREATED)
        return S_OK;
    // The two flags cause no notification of their own, so their effect is read from the window's
    // styles; the comparison with 0 turns each bit into 1 or 0.
    Add(r.log, "rtl=%ld minimize=%ld", (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0,
        (GetWindowLongW(h, GWL_STYLE) & WS_MINIMIZEBOX) != 0);
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

// Static storage, since the configuration holds only a pointer to the array and is used after
// SecondPage has returned.
TASKDIALOG_BUTTON kSecondRadios[] = {{30, L"Thirty"}, {31, L"Thirty-one"}};

// The second page: other buttons, radio buttons, a timer.
TASKDIALOGCONFIG SecondPage()
{
    // Starts from zeros, so each field not named here counts as absent. The callback stays null:
    // whoever navigates to the page must fill in pfCallback and lpCallbackData, or the new page's
    // notifications do not reach the log.
    TASKDIALOGCONFIG c = {};
    c.cbSize = sizeof c;
    c.pszWindowTitle = L"Second";
    c.pszMainInstruction = L"Second page";
    c.pszContent = L"With other buttons";
    c.dwCommonButtons = TDCBF_YES_BUTTON | TDCBF_NO_BUTTON;
    c.nDefaultButton = IDNO;
    c.pRadioButtons = kSecondRadios;
    c.cRadioButtons = 2;
    c.nDefaultRadioButton = 31;
    return c;
}

// Global because a posted TDM_NAVIGATE_PAGE carries only its address, and the message is handled
// after the callback that filled it has returned.
TASKDIALOGCONFIG g_second;

// The callback of the page navigated to hears of it, in the same window;
// the new page's size is not looked at.
HRESULT NavigateTo(HWND h, UINT n, Recording& r, UINT cbSize)
{
    if (n == TDN_CREATED && r.state == 0) {
        r.state = 1;
        SetWindowLongPtrW(h, GWLP_USERDATA, 0x5151);
        g_second = SecondPage();
        g_second.cbSize = cbSize;
        g_second.pfCallback = Record;
        g_second.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
        Add(r.log, "navigate=%ld", Send(h, TDM_NAVIGATE_PAGE, 0, reinterpret_cast<LPARAM>(&g_second)));
    }
    if (n == TDN_NAVIGATED) {
        wchar_t sz[32];
        InternalGetWindowText(h, sz, 32);
        HWND focus = GetFocus();
        Add(r.log, "same=%ld ok=%ld", GetWindowLongPtrW(h, GWLP_USERDATA) == 0x5151, GetDlgItem(h, IDOK) != nullptr);
        Add(r.log, "yes=%ld focus=%ld", GetDlgItem(h, IDYES) != nullptr, focus ? GetDlgCtrlID(focus) : 0);
        Add(r.log, lstrcmpW(sz, L"Second") == 0 ? "title" : "old-title");
        PostMessageW(h, TDM_CLICK_BUTTON, IDNO, 0);
    }
    return S_OK;
}

HRESULT Navigate(HWND h, UINT n, WPARAM, Recording& r) { return NavigateTo(h, n, r, sizeof(TASKDIALOGCONFIG)); }
HRESULT NavigateWithoutSize(HWND h, UINT n, WPARAM, Recording& r) { return NavigateTo(h, n, r, 0); }

// The count of the timer starts again on a page navigated to, and stops on
// one without the flag; Wine's function goes on ticking there, counting
// from the system's start.
HRESULT TicksAcrossPages(HWND h, UINT n, WPARAM w, Recording& r)
{
    if (n != TDN_TIMER)
        return S_OK;
    Add(r.log, "t=%ld", (static_cast<long>(w) + 100) / 200);
    // The state counts ticks over all pages. Ticks 1 and 2 belong to the first page; the second
    // brings the next page, whose ticks are 3 and 4 but record t=1 and t=2 again because its count
    // is new.
    if (++r.state == 2) {
        g_second = SecondPage();
        g_second.dwFlags = TDF_CALLBACK_TIMER;
        g_second.pfCallback = Record;
        g_second.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
        // Posted, so the page is exchanged only after this tick's callback has returned.
        PostMessageW(h, TDM_NAVIGATE_PAGE, 0, reinterpret_cast<LPARAM>(&g_second));
    }
    if (r.state == 4) {
        g_second = SecondPage();
        g_second.pfCallback = Record;
        g_second.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
        PostMessageW(h, TDM_NAVIGATE_PAGE, 0, reinterpret_cast<LPARAM>(&g_second));
        // The last page has no timer flag. 300 ms are longer than one step of 200, so a timer that
        // went on would show itself by another t= in the log before OK is clicked.
        SetTimer(h, 77, 300, ClickOk);
    }
    return S_OK;
}

// A missing structure navigates nowhere.
HRESULT NavigateNowhere(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n != TDN_CREATED)
        return S_OK;
    Add(r.log, "null=%ld", Send(h, TDM_NAVIGATE_PAGE, 0, 0));
    Add(r.log, "ok=%ld", GetDlgItem(h, IDOK) != nullptr);
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

const SequenceCase kCases[] = {
    {"ProgressAnswers", Bar, ProgressAnswers,
     "constructed created focus=1 def=1 range=640000 range=32000a pos=10 pos=20 pos=30 pos=300 pos=0 marquee=0 "
     "state=1 bar=1 to-marquee=0 style=8 pos=0 from-marquee=0 style=0 pos=5 button=1 destroyed | hr=0 button=1 "
     "radio=0 verification=0"},
    {"MarqueeAnswersNoPosition", Marquee, ProgressAnswers,
     "constructed created focus=1 def=1 range=640000 range=32000a pos=0 pos=0 pos=0 pos=0 pos=0 marquee=0 state=1 "
     "bar=1 to-marquee=0 style=8 pos=0 from-marquee=0 style=0 pos=5 button=1 destroyed | hr=0 button=1 radio=0 "
     "verification=0"},
    {"NoBarAnswersNothing", Plain, ProgressAnswers,
     "constructed created focus=1 def=1 range=0 range=0 pos=0 pos=0 pos=0 pos=0 pos=0 marquee=0 state=0 bar=0 "
     "to-marquee=0 style=ffffffff pos=0 from-marquee=0 style=ffffffff pos=0 button=1 destroyed | hr=0 button=1 "
     "radio=0 verification=0"},
    {"TimerCountsAndResets", [](TASKDIALOGCONFIG& c) { c.dwFlags = TDF_CALLBACK_TIMER; }, Ticks,
     "constructed created focus=1 def=1 t=1 t=2 t=3 t=1 t=2 t=3 button=1 destroyed | hr=0 button=1 radio=0 "
     "verification=0"},
    {"NoTimerWithoutTheFlag", Plain, Ticks,
     "constructed created focus=1 def=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    {"ExpandAndCollapse", Expandable, ExpandAndCollapse,
     "constructed created focus=1 def=1 shown=0 expando=1 shown=1 grew=1 bar-moved-as-dialog=1 expando=0 shown=0 "
     "grew=0 bar-moved-as-dialog=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    {"ExpandedByDefault", [](TASKDIALOGCONFIG& c) { Expandable(c); c.dwFlags |= TDF_EXPANDED_BY_DEFAULT; },
     ExpandAndCollapse,
     "constructed created focus=1 def=1 shown=1 expando=0 shown=0 grew=-1 bar-moved-as-dialog=1 button=1 destroyed | "
     "hr=0 button=1 radio=0 verification=0"},
    {"ElementTexts", Expandable, ElementTexts,
     "constructed created focus=1 def=1 set-content=0 grew=1 set-content=0 grew=-1 set-footer=0 grew=1 "
     "set-expanded=0 grew=0 set-null=0 grew=0 set-unknown=0 grew=0 update-instruction=0 grew=0 content=1 "
     "instruction=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    {"ElementsThePageLacks", Plain, ElementTexts,
     "constructed created focus=1 def=1 set-content=0 grew=1 set-content=0 grew=-1 set-footer=0 grew=0 "
     "set-expanded=0 grew=0 set-null=0 grew=0 set-unknown=0 grew=0 update-instruction=0 grew=0 content=1 "
     "instruction=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    {"UpdateIcons",
     [](TASKDIALOGCONFIG& c) {
         c.pszMainIcon = TD_WARNING_ICON;
         c.pszFooterIcon = TD_INFORMATION_ICON;
         c.pszFooter = L"Footer";
     },
     Icons, "constructed created focus=1 def=1 main=0 footer=0 odd=0 icons=2 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    {"RtlAndMinimize", [](TASKDIALOGCONFIG& c) { c.dwFlags = TDF_RTL_LAYOUT | TDF_CAN_BE_MINIMIZED; }, Styles,
     "constructed created focus=1 def=1 rtl=1 minimize=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    {"PlainStyles", Plain, Styles,
     "constructed created focus=1 def=1 rtl=0 minimize=0 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    // Wine's function keeps the first page's title (in both cases), and clicks the new
    // page's default radio button again once the first page's TDN_CREATED
    // returns.
    {"Navigate", Plain, Navigate,
     "constructed created focus=1 def=1 constructed radio=31 navigated same=1 ok=0 yes=1 focus=7 title navigate=0 "
     "button=7 destroyed | hr=0 button=7 radio=31 verification=0",
     "constructed created focus=1 def=1 constructed radio=31 navigated same=1 ok=0 yes=1 focus=7 old-title "
     "navigate=0 radio=31 button=7 destroyed | hr=0 button=7 radio=31 verification=0"},
    {"NavigateWithoutSize", Plain, NavigateWithoutSize,
     "constructed created focus=1 def=1 constructed radio=31 navigated same=1 ok=0 yes=1 focus=7 title navigate=0 "
     "button=7 destroyed | hr=0 button=7 radio=31 verification=0",
     "constructed created focus=1 def=1 constructed radio=31 navigated same=1 ok=0 yes=1 focus=7 old-title "
     "navigate=0 radio=31 button=7 destroyed | hr=0 button=7 radio=31 verification=0"},
    {"TimerAcrossPages", [](TASKDIALOGCONFIG& c) { c.dwFlags = TDF_CALLBACK_TIMER; }, TicksAcrossPages,
     "constructed created focus=1 def=1 t=1 t=2 constructed radio=31 navigated t=1 t=2 constructed radio=31 "
     "navigated button=1 destroyed | hr=0 button=1 radio=31 verification=0",
     kNotCompared},
    // Wine's function reads through the null pointer and crashes.
    {"NavigateNowhere", Plain, NavigateNowhere,
     "constructed created focus=1 def=1 null=0 ok=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0",
     kNotCompared},
};

class TaskDialogPages : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(TaskDialogPages, RecordsTheSystemsSequence) { ExpectSequence(GetParam()); }

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, TaskDialogPages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Real input through the X server: Tab to the expander, Space opens it, a
// click closes it, Enter opens it again, a click on OK ends the dialog.
// Wine's expander leaves Enter to the default button, which a focused
// button should take as any push button does.
TEST(TaskDialogPagesInput, ExpanderTakesClicksAndKeys)
{
    for (IndirectFn fn : {SystemFunction(), OurFunction}) {
        if (!fn)
            continue;
        TASKDIALOGCONFIG config = {};
        config.cbSize = sizeof config;
        config.pszWindowTitle = L"Input";
        config.pszContent = L"Content";
        Expandable(config);
        HWND h = nullptr;
        const auto expanded = [&h](bool b) {
            return [&h, b] { return Shown(Child(h, nullptr, L"Expanded information")) == b; };
        };
        const auto then = [](std::function<bool()> wait, std::function<void()> act) {
            return [wait, act] {
                if (!wait())
                    return false;
                act();
                return true;
            };
        };
        InputScript script({
            [&h] {
                h = InputScript::FindDialog("Input");
                return h && SetForegroundWindow(h) && GetForegroundWindow() == h;
            },
            then([] { return true; }, [] { InputScript::Key(VK_TAB); }),
            then([&h] { return GetFocus() == Expander(h); }, [] { InputScript::Key(VK_SPACE); }),
            then(expanded(true), [&h] { InputScript::Click(InputScript::Middle(Expander(h))); }),
            then(expanded(false), [] { InputScript::Key(VK_RETURN); }),
            [&h] {
                if (!IsWindow(h))
                    return true;
                if (!Shown(Child(h, nullptr, L"Expanded information")))
                    return false;
                InputScript::Click(InputScript::Middle(GetDlgItem(h, IDOK)));
                return true;
            },
        });
        const bool bOurs = fn == OurFunction;
        const std::string log = RunThrough(fn, config, nullptr);
        // Wine's dialog ends at Enter, before the last step.
        EXPECT_TRUE(script.Finished() || !bOurs) << log;
        EXPECT_EQ(bOurs ? "constructed created focus=1 def=1 expando=1 expando=0 expando=1 button=1 destroyed | hr=0 "
                          "button=1 radio=0 verification=0"
                        : "constructed created focus=1 def=1 expando=1 expando=0 button=1 destroyed | hr=0 button=1 "
                          "radio=0 verification=0",
                  log)
            << (bOurs ? "ours" : "the system's");
    }
}

}  // namespace

namespace {

// The client size and every shown child's class, text and place in the
// client area, in the order of the children.
std::string Layout(HWND h)
{
    // The rectangle serves first for the client area and then for each child in turn.
    RECT rc;
    GetClientRect(h, &rc);
    std::string s = "client " + std::to_string(rc.right) + "x" + std::to_string(rc.bottom);
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!Shown(c))
            continue;
        char sz[64];
        GetClassNameA(c, sz, sizeof sz);
        s += std::string(" | ") + sz + " ";
        // Overwrites the class name, which has been appended already. Texts are cut to 63
        // characters, alike in both layouts that are compared.
        GetWindowTextA(c, sz, sizeof sz);
        GetWindowRect(c, &rc);
        // Turns the screen rectangle into client coordinates, so the place of the dialog on the
        // screen does not enter the comparison. A child then reads, for example, "Button Name
        // 300,160 75x23".
        MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&rc), 2);
        s += std::string(sz) + " " + std::to_string(rc.left) + "," + std::to_string(rc.top) + " " +
             std::to_string(rc.right - rc.left) + "x" + std::to_string(rc.bottom - rc.top);
    }
    return s;
}

// The second page with everything that takes up room, opened from the start, so that a row
// misplaced by the navigation shows in the layout.
TASKDIALOGCONFIG FullPage()
{
    TASKDIALOGCONFIG c = SecondPage();
    c.pszExpandedInformation = L"Expanded information";
    c.pszFooter = L"Footer";
    c.pszFooterIcon = TD_WARNING_ICON;
    c.pszMainIcon = TD_INFORMATION_ICON;
    c.dwFlags = TDF_SHOW_PROGRESS_BAR | TDF_EXPANDED_BY_DEFAULT;
    return c;
}

// The layout taken last. Each run overwrites it, so the test copies the first before it starts the
// second.
std::string g_layout;

HRESULT TakeLayout(HWND h, UINT n, WPARAM, Recording& r)
{
    // State 0 takes the layout of a page the dialog opened with, at TDN_CREATED. State 1 waits for
    // TDN_NAVIGATED, since at TDN_CREATED the other first page still stands.
    if (n == (r.state ? TDN_NAVIGATED : TDN_CREATED)) {
        g_layout = Layout(h);
        PostMessageW(h, TDM_CLICK_BUTTON, IDNO, 0);
    }
    if (n == TDN_CREATED && r.state) {
        g_second = FullPage();
        g_second.pfCallback = Record;
        g_second.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
        Send(h, TDM_NAVIGATE_PAGE, 0, reinterpret_cast<LPARAM>(&g_second));
    }
    return S_OK;
}

// A page navigated to stands in the dialog as it does when the dialog opens
// with it: the same size and the same controls in the same places.
TEST(TaskDialogPagesLayout, NavigatedPageIsLaidOutAsAtTheStart)
{
    for (IndirectFn fn : {SystemFunction(), OurFunction}) {
        if (!fn)
            continue;
        TASKDIALOGCONFIG config = FullPage();
        Recording r = {TakeLayout, 0, std::string()};
        config.pfCallback = Record;
        config.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
        fn(&config, nullptr, nullptr, nullptr);
        const std::string atStart = g_layout;
        TASKDIALOGCONFIG first = {};
        first.cbSize = sizeof first;
        first.pszContent = L"A first page of other size\nwith two lines";
        first.dwCommonButtons = TDCBF_CLOSE_BUTTON;
        first.pszVerificationText = L"Verification";
        r = {TakeLayout, 1, std::string()};
        first.pfCallback = Record;
        first.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
        fn(&first, nullptr, nullptr, nullptr);
        EXPECT_EQ(atStart, g_layout) << (fn == OurFunction ? "ours" : "the system's");
        EXPECT_NE(std::string::npos, atStart.find("Expanded information")) << atStart;
    }
}

struct Band {
    const char* pszName;
    RECT rc;
};

// The expanded information opens where it belongs, between the content and
// the progress bar or, with TDF_EXPAND_FOOTER_AREA, below the footer; no
// two of the rows overlap.
HRESULT RecordBands(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n != TDN_CREATED)
        return S_OK;
    // Sent, so the text is open and the rows have moved before they are measured.
    Send(Expander(h), BM_CLICK);
    std::vector<std::pair<LONG, std::string>> rows;
    const std::pair<const char*, HWND> kRows[] = {
        {"content", Child(h, nullptr, L"Content")}, {"expanded", Child(h, nullptr, L"Expanded information")},
        {"bar", Child(h, PROGRESS_CLASSW)},         {"ok", GetDlgItem(h, IDOK)},
        {"footer", Child(h, nullptr, L"Footer")},
    };
    LONG bottom = 0;
    std::vector<std::pair<RECT, const char*>> placed;
    for (const auto& row : kRows) {
        RECT rc = {};
        GetWindowRect(row.second, &rc);
        placed.push_back({rc, row.first});
    }
    // Puts the rows in the order they have on the screen, whatever their order in the table, so
    // the names in the log tell the layout.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first.top < b.first.top; });
    for (const auto& p : placed) {
        // A row that begins above the end of the row before is marked, which also breaks the
        // expected string. Rows that merely touch, such as one ending at 120 and the next
        // beginning at 120, do not overlap.
        r.log += std::string(p.second) + (p.first.top < bottom ? "(overlaps) " : " ");
        bottom = p.first.bottom;
    }
    RECT rcDialog;
    GetClientRect(h, &rcDialog);
    // The rows were measured in screen coordinates, so the client area is brought there too.
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&rcDialog), 2);
    r.log += bottom <= rcDialog.bottom ? "inside " : "outside ";
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

TEST(TaskDialogPagesLayout, ExpandedTextOpensInItsArea)
{
    const struct {
        DWORD dwFlags;
        const char* expected;
    } kAreas[] = {
        {0, "content expanded bar ok footer inside "},
        {TDF_EXPAND_FOOTER_AREA, "content bar ok footer expanded inside "},
    };
    for (IndirectFn fn : {SystemFunction(), OurFunction}) {
        for (const auto& area : kAreas) {
            if (!fn)
                continue;
            TASKDIALOGCONFIG config = {};
            config.cbSize = sizeof config;
            config.pszContent = L"Content";
            Expandable(config);
            config.dwFlags |= area.dwFlags;
            Recording r = {RecordBands, 0, std::string()};
            config.pfCallback = Record;
            config.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
            fn(&config, nullptr, nullptr, nullptr);
            EXPECT_NE(std::string::npos, r.log.find(area.expected)) << r.log << (fn == OurFunction ? " ours" : " the system's");
        }
    }
}

}  // namespace

namespace {

// The colour the screen shows at a point of a window's client area.
COLORREF PixelAt(HWND h, int x, int y)
{
    // Reads what is on the screen, so the window must be shown and painted before the call; a
    // pending paint is not waited for.
    HDC dc = GetDC(h);
    const COLORREF cr = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return cr;
}

std::string g_bar;

// Half full, the bar shows its fill at the left and its background at the
// right, on every configuration.
void LookAtBar(HWND h)
{
    HWND bar = Child(h, PROGRESS_CLASSW);
    RECT rc;
    GetClientRect(bar, &rc);
    // At position 50 of 100 the fill ends in the middle, and the two points lie well to either
    // side: in a bar 200 wide, at 50 and 150. Only a difference is asked for, so the colours
    // themselves may vary.
    const COLORREF crFilled = PixelAt(bar, rc.right / 4, rc.bottom / 2);
    const COLORREF crEmpty = PixelAt(bar, rc.right * 3 / 4, rc.bottom / 2);
    g_bar = crFilled != crEmpty ? "drawn" : "undrawn";
}

HRESULT ShowBar(HWND h, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED) {
        // The position is set before the picture is begun, since LookAtBar relies on a half-full
        // bar.
        Send(h, TDM_SET_PROGRESS_BAR_POS, 50);
        StartShot(h);
    }
    return S_OK;
}

TEST(TaskDialogPagesLook, DrawsItsBarAndSavesAPicture)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszWindowTitle = L"Task dialog";
    config.pszMainInstruction = L"Copying the files";
    config.pszContent = L"The files are copied to the backup folder.";
    config.pszExpandedInformation = L"From C:\\Documents to D:\\Backup, 120 files of 400.";
    config.pszFooter = L"The copy can go on while you work.";
    config.pszFooterIcon = TD_INFORMATION_ICON;
    config.pszMainIcon = TD_INFORMATION_ICON;
    config.pszVerificationText = L"Close when done";
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.dwFlags = TDF_SHOW_PROGRESS_BAR | TDF_EXPANDED_BY_DEFAULT;
    // Has to be filled before the dialog runs, because ShowBar starts the picture from inside it.
    g_shot = Shot{"indirect_expanded", IDCANCEL, LookAtBar, false};
    // Emptied first, so that a run in which nobody looked at the bar fails and does not pass on an
    // older answer.
    g_bar.clear();
    RunThrough(OurFunction, config, ShowBar);
    EXPECT_EQ("drawn", g_bar);
    EXPECT_TRUE(g_shot.bSaved);
}

}  // namespace

namespace {

// Stands in for the library's allocation call and refuses every request.
HGLOBAL WINAPI FailAlloc(UINT, SIZE_T) { return nullptr; }

TASKDIALOGCONFIG g_large;

// A page whose template outgrows the buffer while no memory can be had: the
// dialog ends, and the function says why.
HRESULT NavigateWithoutMemory(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n == TDN_CREATED) {
        // Static, so the text outlives the callback, and long enough that the page's template
        // needs memory of its own.
        static const std::wstring s_long(6000, L'x');
        g_large = SecondPage();
        g_large.pszContent = s_long.c_str();
        g_large.pfCallback = Record;
        g_large.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
        // Exchanged only now, when the first page already stands, so it is the navigation that
        // finds no memory.
        g_taskDialogMemory.pfnAlloc = FailAlloc;
        Send(h, TDM_NAVIGATE_PAGE, 0, reinterpret_cast<LPARAM>(&g_large));
    }
    return S_OK;
}

TEST(TaskDialogPagesMemory, NavigationWithoutMemoryEndsTheDialog)
{
    const TaskDialogMemoryCalls saved = g_taskDialogMemory;
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    const std::string log = RunThrough(OurFunction, config, NavigateWithoutMemory);
    // Put back before the check, so the tests that follow can allocate again whatever this one
    // finds.
    g_taskDialogMemory = saved;
    // 8007000e is E_OUTOFMEMORY. The log has a single "constructed": the second page is never
    // announced, and the dialog goes straight to its end.
    EXPECT_EQ("constructed created focus=1 def=1 destroyed | hr=8007000e button=-77 radio=-77 verification=-77", log);
}

// Opens a dialog of ours with the flags and content given in place of those in base, measures it
// at TDN_CREATED and closes it. The recording's state carries the width out of the callback; base
// itself stays unchanged.
long Width(const TASKDIALOGCONFIG& base, DWORD dwFlags, const wchar_t* pszContent)
{
    TASKDIALOGCONFIG config = base;
    config.dwFlags = dwFlags;
    config.pszContent = pszContent;
    Recording r = {[](HWND h, UINT n, WPARAM, Recording& r) -> HRESULT {
                       if (n == TDN_CREATED) {
                           RECT rc;
                           GetWindowRect(h, &rc);
                           r.state = rc.right - rc.left;
                           PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
                       }
                       return S_OK;
                   },
                   0, std::string()};
    config.pfCallback = Record;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
    OurFunction(&config, nullptr, nullptr, nullptr);
    return r.state;
}

// TDF_SIZE_TO_CONTENT makes the dialog as wide as its longest paragraph
// asks, narrower or wider than the usual width but never narrower than its
// buttons; Wine's function takes no notice of the flag.
TEST(TaskDialogPagesLayout, SizesToContent)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.dwCommonButtons = TDCBF_YES_BUTTON | TDCBF_NO_BUTTON | TDCBF_CANCEL_BUTTON;
    const wchar_t* const kShort = L"Short";
    const wchar_t* const kLong = L"A paragraph much longer than the usual width of the dialog holds on one line\nand a short one";
    const long cxUsual = Width(config, 0, kShort);
    // Without the flag the content does not matter: the long text is wrapped at the usual width.
    EXPECT_EQ(cxUsual, Width(config, 0, kLong));
    const long cxShort = Width(config, TDF_SIZE_TO_CONTENT, kShort);
    EXPECT_LT(cxShort, cxUsual);
    EXPECT_GT(Width(config, TDF_SIZE_TO_CONTENT, kLong), cxUsual);
    // The six low bits ask for all six common buttons. The text is the same short one as for
    // cxShort, so a greater width can only come from the buttons.
    config.dwCommonButtons = 0x3F;
    EXPECT_GT(Width(config, TDF_SIZE_TO_CONTENT, kShort), cxShort) << "room for six buttons";
}

}  // namespace

namespace {

// With the picture taller than the texts beside it, the upper area reaches
// below the picture while the expanded text is hidden, and the dialog comes
// back to its height after opening and closing. Wine's function ends
// shorter than it began.
HRESULT RecordPictureRoom(HWND h, UINT n, WPARAM w, Recording& r)
{
    if (n == TDN_CREATED) {
        // The height before the first click, which the dialog must have again after the second.
        r.state = Height(h);
        PostMessageW(Expander(h), BM_CLICK, 0, 0);
    }
    if (n != TDN_EXPANDO_BUTTON_CLICKED)
        return S_OK;
    // Paints the dialog and its children at once; otherwise the pixels read below could still show
    // the layout from before the click.
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HWND picture = nullptr;
    // The first shown child that holds an icon is the picture; this page has no footer icon to
    // confuse it with.
    for (HWND c = GetWindow(h, GW_CHILD); c && !picture; c = GetWindow(c, GW_HWNDNEXT))
        if (Shown(c) && Send(c, STM_GETICON))
            picture = c;
    RECT rc = {};
    GetWindowRect(picture, &rc);
    MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&rc), 2);
    // A rectangle's bottom lies just outside it, so this is the first row below the picture, near
    // the left edge. It must have the colour of the upper area, taken at its corner.
    Add(r.log, "covered=%ld", PixelAt(h, 2, rc.bottom) == PixelAt(h, 2, 2));
    if (w) {
        PostMessageW(Expander(h), BM_CLICK, 0, 0);
    } else {
        Add(r.log, "back=%ld", Height(h) == r.state);
        PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    }
    return S_OK;
}

TEST(TaskDialogPagesLayout, UpperAreaHoldsThePicture)
{
    for (IndirectFn fn : {SystemFunction(), OurFunction}) {
        if (!fn)
            continue;
        TASKDIALOGCONFIG config = {};
        config.cbSize = sizeof config;
        config.pszMainInstruction = L"Short";
        config.pszMainIcon = TD_WARNING_ICON;
        config.pszExpandedInformation = L"Expanded information";
        const bool bOurs = fn == OurFunction;
        EXPECT_EQ(std::string("constructed created focus=1 def=1 expando=1 covered=1 expando=0 ") +
                      (bOurs ? "covered=1 back=1" : "covered=1 back=0") +
                      " button=1 destroyed | hr=0 button=1 radio=0 verification=0",
                  RunThrough(fn, config, RecordPictureRoom))
            << (bOurs ? "ours" : "the system's");
    }
}

}  // namespace

namespace {

// The library's own bar, over a window of no behaviour of its own: the
// answers of the version 6 bar, and its fill in the colour of its state.
TEST(TaskProgress, AnswersAndDrawsItsState)
{
    // A popup without a border, so the client area is the full 200 by 16 and the points looked at
    // below can be reckoned from it.
    HWND h = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 16, nullptr, nullptr, nullptr,
                             nullptr);
    ASSERT_NE(nullptr, h);
    CTaskProgressQK bar;
    ASSERT_TRUE(bar.SubclassWindow(h));
    // The answers give the state before the call. The new range lifts the position from 0 to 10,
    // as the next line shows.
    EXPECT_EQ(MAKELONG(0, 100), Send(h, PBM_SETRANGE, 0, MAKELPARAM(10, 50)));
    EXPECT_EQ(10, Send(h, PBM_GETPOS)) << "kept inside the range";
    EXPECT_EQ(10, Send(h, PBM_SETPOS, 30));
    // 90 lies beyond the range and is kept as 50, while the answer is still the 30 set before.
    EXPECT_EQ(30, Send(h, PBM_SETPOS, 90));
    EXPECT_EQ(50, Send(h, PBM_GETPOS));
    EXPECT_EQ(MAKELONG(10, 50), Send(h, PBM_SETRANGE32, 0, 200));
    // FALSE asks for the upper limit. 200 would not tell the range apart from a packed one, but
    // the range set last has 0 as its lower limit.
    EXPECT_EQ(200, Send(h, PBM_GETRANGE, FALSE, 0));
    // The wider range has left the position at 50. With 100 of 200 the bar is now half full, its
    // fill ending at x = 100, on which the pixels checked for each state rely.
    EXPECT_EQ(50, Send(h, PBM_SETPOS, 100));
    // The order of the rows matters, since each expects as its answer the state set before it.
    // After the unknown 77 the last row still gets PBST_PAUSED, which proves that the state was
    // kept.
    const struct {
        WPARAM nState;
        LRESULT nPrevious;
        COLORREF crFill;
    } kStates[] = {
        {PBST_ERROR, PBST_NORMAL, RGB(218, 38, 38)},
        {PBST_PAUSED, PBST_ERROR, RGB(218, 203, 38)},
        {77, 0, RGB(218, 203, 38)},  // unknown: nothing changes
        {PBST_NORMAL, PBST_PAUSED, RGB(6, 176, 37)},
    };
    for (const auto& s : kStates) {
        EXPECT_EQ(s.nPrevious, Send(h, PBM_SETSTATE, s.nState)) << s.nState;
        // Carries out the paint that the change of state asked for, before the pixels are read.
        UpdateWindow(h);
        EXPECT_EQ(s.crFill, PixelAt(h, 50, 8)) << s.nState;
        EXPECT_EQ(GetSysColor(COLOR_WINDOW), PixelAt(h, 150, 8)) << s.nState;
    }
    // A marquee: a block that moves while the marquee runs.
    SetWindowLongW(h, GWL_STYLE, GetWindowLongW(h, GWL_STYLE) | PBS_MARQUEE);
    EXPECT_EQ(TRUE, Send(h, PBM_SETMARQUEE, TRUE, 10));
    std::string seen;
    // At most 40 rounds of 10 ms, left as soon as the middle has shown both colours.
    for (int i = 0; i < 40 && seen.size() < 2; ++i) {
        MSG msg;
        // No dialog runs a message loop here, so the test hands out the messages itself; without
        // that the window would not be repainted.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        Sleep(10);
        const char c = PixelAt(h, 100, 8) == GetSysColor(COLOR_WINDOW) ? 'e' : 'f';
        // Adds a letter only when the colour changes, e for empty and f for filled: the
        // observations e, e, f give "ef". Two letters thus mean that the block came to the middle
        // or left it.
        if (seen.empty() || seen.back() != c)
            seen += c;
    }
    EXPECT_EQ(2u, seen.size()) << "the block passes the middle: " << seen;
    // Destroyed while the bar object still exists, so that the object is detached from its window
    // before its destructor runs.
    DestroyWindow(h);
}

}  // namespace
