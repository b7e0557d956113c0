// TaskDialogIndirectQK against the system's TaskDialogIndirect, through the
// machinery of indirect_compare.h. The expected sequences were recorded from
// the system's function; where it exists (comctl32 6) both functions must
// give them, elsewhere ours alone.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../app/input_script.h"
#include "dib.h"
#include "indirect_compare.h"
#include "taskdialogqk.h"
#include "taskglyph.h"

namespace {

using namespace zz;

// Acts once, at TDN_CREATED, so Enter meets the dialog's initial focus and default button, and the
// button= entry of the log shows which one that was. The other notifications get S_OK, which for
// TDN_BUTTON_CLICKED lets the dialog end.
HRESULT Enter(HWND, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED)
        PostKey(VK_RETURN);
    return S_OK;
}

// Whether Esc ends the dialog depends on the configuration: it takes TDF_ALLOW_DIALOG_CANCELLATION
// or a button with the id IDCANCEL. With neither, the expected sequence has no button= entry.
HRESULT Escape(HWND, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED)
        PostKey(VK_ESCAPE);
    return S_OK;
}

// WM_CLOSE is posted, not sent, so the dialog handles it from its message loop after the callback
// for TDN_CREATED has returned.
HRESULT Close(HWND hwnd, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED)
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
    return S_OK;
}

// Alt+F4 reaches a window as the system command SC_CLOSE, which default handling turns into
// WM_CLOSE. This covers the way through WM_SYSCOMMAND, which Close skips.
HRESULT AltF4(HWND hwnd, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED)
        PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    return S_OK;
}

// Does nothing to the dialog, so whatever stands in the log was brought about by the dialog
// itself, such as the click on its default radio button.
HRESULT Nothing(HWND, UINT, WPARAM, Recording&) { return S_OK; }

// A command of IDOK that no button sent, as the dialog manager sends for
// Enter without a default, after one of an id that no control has.
HRESULT PostIdOk(HWND h, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED) {
        PostMessageW(h, WM_COMMAND, MAKEWPARAM(777, BN_CLICKED), 0);
        PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    return S_OK;
}

HRESULT RecordOk(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n == TDN_CREATED) {
        // Logged before the click below ends the dialog, while its children can still be looked
        // up. ok=0 means that no child has the id IDOK.
        Add(r.log, "ok=%ld", GetDlgItem(h, IDOK) != nullptr);
        // The cast widens -5 with its sign, so in a 64-bit build the low 32 bits of the WPARAM
        // still read as -5. It is the first of kButtons, and the callers of this handler set that
        // array.
        PostMessageW(h, TDM_CLICK_BUTTON, static_cast<WPARAM>(-5), 0);
    }
    return S_OK;
}

TASKDIALOG_BUTTON kIdCancel[] = {{IDCANCEL, L"Two"}, {IDOK, L"One"}};
TASKDIALOG_BUTTON kOddIds[] = {{251, L"Odd"}, {253, L"Odder"}, {255, L"Oddest"}, {0xE000, L"Beyond"}};
TASKDIALOG_BUTTON kButtons[] = {{-5, L"Negative"}, {100, L"Hundred\nwith a note"}, {0x12345, L"Wide id"}};
TASKDIALOG_BUTTON kRadios[] = {{20, L"Twenty"}, {21, L"Twenty-one"}, {-3, L"Minus three"}};
TASKDIALOG_BUTTON kMinusOne[] = {{5, L"Five"}, {-1, L"Minus one"}};


void Plain(TASKDIALOGCONFIG&) {}
// 0x3F sets the six common button flags at once: OK, Yes, No, Cancel, Retry and Close.
void AllCommon(TASKDIALOGCONFIG& c) { c.dwCommonButtons = 0x3F; }
// The caller's own buttons come before the common ones when a default is looked for, so the cases
// built on this start with focus=-5 and not with OK. cButtons has to match the length of kButtons.
void Custom(TASKDIALOGCONFIG& c)
{
    c.pButtons = kButtons;
    c.cButtons = 3;
    c.dwCommonButtons = TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON;
}
// Builds on Custom, so these cases have the same buttons and the same default, -5, and differ by
// the radio buttons and the check box.
void Radios(TASKDIALOGCONFIG& c)
{
    Custom(c);
    c.pRadioButtons = kRadios;
    c.cRadioButtons = 3;
    c.pszVerificationText = L"Do not ask again";
}

const SequenceCase kCases[] = {
    {"NoButtonsGiveOk", Plain, Enter, "constructed created focus=1 def=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    {"CommonOrderFirstIsDefault", AllCommon, Enter, "constructed created focus=1 def=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    {"DefaultButton", [](TASKDIALOGCONFIG& c) { AllCommon(c); c.nDefaultButton = IDRETRY; }, Enter, "constructed created focus=4 def=4 button=4 destroyed | hr=0 button=4 radio=0 verification=0"},
    {"UnknownDefaultFallsBack", [](TASKDIALOGCONFIG& c) { AllCommon(c); c.nDefaultButton = 555; }, Enter, "constructed created focus=1 def=1 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    {"FallbackSkipsAbsentOk", [](TASKDIALOGCONFIG& c) { c.dwCommonButtons = TDCBF_NO_BUTTON | TDCBF_CLOSE_BUTTON; }, Enter, "constructed created focus=7 def=7 button=7 destroyed | hr=0 button=7 radio=0 verification=0"},
    {"CustomFirst", Custom, Enter, "constructed created focus=-5 def=-5 button=-5 destroyed | hr=0 button=-5 radio=0 verification=0"},
    // Wine's function answers only the low 16 bits of a button's id that
    // ends it; ours the whole id, as TDN_BUTTON_CLICKED had it.
    {"CustomDefault", [](TASKDIALOGCONFIG& c) { Custom(c); c.nDefaultButton = 0x12345; }, Enter, "constructed created focus=74565 def=9029 button=74565 destroyed | hr=0 button=74565 radio=0 verification=0",
     "constructed created focus=74565 def=9029 button=74565 destroyed | hr=0 button=9029 radio=0 verification=0"},
    {"CommandLinks", [](TASKDIALOGCONFIG& c) { Custom(c); c.dwFlags = TDF_USE_COMMAND_LINKS; c.nDefaultButton = 100; }, Enter, "constructed created focus=100 def=100 button=100 destroyed | hr=0 button=100 radio=0 verification=0"},
    {"CommandLinksNoIcon", [](TASKDIALOGCONFIG& c) { Custom(c); c.dwFlags = TDF_USE_COMMAND_LINKS_NO_ICON; }, Enter, "constructed created focus=-5 def=-5 button=-5 destroyed | hr=0 button=-5 radio=0 verification=0"},
    {"CloseWithoutCancellation", Plain, Close, "constructed created focus=1 def=1 destroyed | hr=0 button=4242 radio=0 verification=0"},
    {"EscapeWithoutCancellation", Plain, Escape, "constructed created focus=1 def=1 destroyed | hr=0 button=4242 radio=0 verification=0"},
    {"CloseAllowed", [](TASKDIALOGCONFIG& c) { c.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION; }, Close, "constructed created focus=1 def=1 button=2 destroyed | hr=0 button=2 radio=0 verification=0"},
    // Wine's function takes no Esc without a Cancel button, though
    // TDF_ALLOW_DIALOG_CANCELLATION asks for Esc as for the close box.
    {"EscapeAllowed", [](TASKDIALOGCONFIG& c) { c.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION; }, Escape, "constructed created focus=1 def=1 button=2 destroyed | hr=0 button=2 radio=0 verification=0",
     "constructed created focus=1 def=1 destroyed | hr=0 button=4242 radio=0 verification=0"},
    {"AltF4Allowed", [](TASKDIALOGCONFIG& c) { c.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION; }, AltF4, "constructed created focus=1 def=1 button=2 destroyed | hr=0 button=2 radio=0 verification=0"},
    // A button of its own with the id of Cancel makes the dialog take Esc.
    {"EscapeWithCustomIdCancel", [](TASKDIALOGCONFIG& c) { c.pButtons = kIdCancel; c.cButtons = 2; }, Escape,
     "constructed created focus=2 def=2 button=2 destroyed | hr=0 button=2 radio=0 verification=0"},
    {"ClickCustomIdCancel", [](TASKDIALOGCONFIG& c) { c.pButtons = kIdCancel; c.cButtons = 2; },
     [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
         if (n == TDN_CREATED)
             PostMessageW(GetDlgItem(h, IDCANCEL), BM_CLICK, 0, 0);
         return S_OK;
     },
     "constructed created focus=2 def=2 button=2 destroyed | hr=0 button=2 radio=0 verification=0"},
    // Ids that the dialog's own controls might have had.
    {"ButtonsWithAnyIds",
     [](TASKDIALOGCONFIG& c) {
         Radios(c);
         c.pButtons = kOddIds;
         c.cButtons = 4;
         c.nDefaultButton = 255;
     },
     [](HWND h, UINT n, WPARAM, Recording& r) -> HRESULT {
         if (n != TDN_CREATED)
             return S_OK;
         PostMessageW(h, TDM_CLICK_VERIFICATION, TRUE, FALSE);
         SendMessageW(h, TDM_ENABLE_BUTTON, 253, FALSE);
         Add(r.log, "enabled=%ld%ld", IsWindowEnabled(GetDlgItem(h, 253)), IsWindowEnabled(GetDlgItem(h, 0xE000)));
         PostKey(VK_RETURN);
         return S_OK;
     },
     "constructed created focus=255 def=255 enabled=01 radio=20 verification=1 button=255 destroyed | hr=0 button=255 "
     "radio=20 verification=1"},
    // Buttons of the caller's own, push buttons or command links, and no
    // common ones: the dialog adds no OK.
    {"CustomButtonsAlone", [](TASKDIALOGCONFIG& c) { c.pButtons = kButtons; c.cButtons = 3; }, RecordOk,
     "constructed created focus=-5 def=-5 ok=0 button=-5 destroyed | hr=0 button=-5 radio=0 verification=0"},
    {"CommandLinksAlone", [](TASKDIALOGCONFIG& c) { c.pButtons = kButtons; c.cButtons = 3; c.dwFlags = TDF_USE_COMMAND_LINKS; }, RecordOk,
     "constructed created focus=-5 def=-5 ok=0 button=-5 destroyed | hr=0 button=-5 radio=0 verification=0"},
    {"CloseWithCancelButton", Custom, Close, "constructed created focus=-5 def=-5 button=2 destroyed | hr=0 button=2 radio=0 verification=0"},
    {"EscapeWithCancelButton", Custom, Escape, "constructed created focus=-5 def=-5 button=2 destroyed | hr=0 button=2 radio=0 verification=0"},
    // The one id that a failed run answers too.
    {"DefaultButtonMinusOne",
     [](TASKDIALOGCONFIG& c) {
         c.pButtons = kMinusOne;
         c.cButtons = 2;
         c.nDefaultButton = -1;
     },
     Enter, "constructed created focus=-1 def=-1 button=-1 destroyed | hr=0 button=-1 radio=0 verification=0"},
    // Without an OK, IDOK clicks the first button; an id that names no
    // button does nothing.
    {"IdOkWithoutOkClicksTheFirst",
     [](TASKDIALOGCONFIG& c) { Custom(c); c.dwCommonButtons = TDCBF_CANCEL_BUTTON; c.nDefaultButton = IDCANCEL; },
     PostIdOk, "constructed created focus=2 def=2 button=-5 destroyed | hr=0 button=-5 radio=0 verification=0"},
    {"IdOkWithoutOkClicksTheFirstLink",
     [](TASKDIALOGCONFIG& c) {
         Custom(c);
         c.dwFlags = TDF_USE_COMMAND_LINKS;
         c.dwCommonButtons = TDCBF_CANCEL_BUTTON;
         c.nDefaultButton = IDCANCEL;
     },
     PostIdOk, "constructed created focus=2 def=2 button=-5 destroyed | hr=0 button=-5 radio=0 verification=0"},
    {"DefaultRadioIsFirst", Radios, Nothing, "constructed created focus=-5 def=-5 radio=20 destroyed | hr=0 button=4242 radio=20 verification=0"},
    {"DefaultRadio", [](TASKDIALOGCONFIG& c) { Radios(c); c.nDefaultRadioButton = -3; }, Nothing, "constructed created focus=-5 def=-5 radio=-3 destroyed | hr=0 button=4242 radio=-3 verification=0"},
    {"UnknownDefaultRadio", [](TASKDIALOGCONFIG& c) { Radios(c); c.nDefaultRadioButton = 99; }, Nothing, "constructed created focus=-5 def=-5 radio=20 destroyed | hr=0 button=4242 radio=20 verification=0"},
    {"NoDefaultRadioVerificationChecked",
     [](TASKDIALOGCONFIG& c) { Radios(c); c.dwFlags = TDF_NO_DEFAULT_RADIO_BUTTON | TDF_VERIFICATION_FLAG_CHECKED; },
     Nothing, "constructed created focus=-5 def=-5 destroyed | hr=0 button=4242 radio=0 verification=1"},
    // The flag keeps only the first radio button from being chosen.
    {"NoDefaultRadioTakesTheOneGiven",
     [](TASKDIALOGCONFIG& c) { Radios(c); c.dwFlags = TDF_NO_DEFAULT_RADIO_BUTTON; c.nDefaultRadioButton = 21; },
     Nothing, "constructed created focus=-5 def=-5 radio=21 destroyed | hr=0 button=4242 radio=21 verification=0"},
    {"ClickMessages", Radios,
     [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
         if (n == TDN_CREATED) {
             PostMessageW(h, TDM_CLICK_RADIO_BUTTON, 21, 0);
             PostMessageW(h, TDM_CLICK_RADIO_BUTTON, 777, 0);
             PostMessageW(h, TDM_CLICK_VERIFICATION, TRUE, TRUE);
             PostMessageW(h, TDM_CLICK_VERIFICATION, FALSE, FALSE);
             PostMessageW(h, TDM_CLICK_VERIFICATION, TRUE, FALSE);
             PostMessageW(h, TDM_CLICK_BUTTON, static_cast<WPARAM>(-5), 0);
         }
         return S_OK;
     },
     "constructed created focus=-5 def=-5 radio=20 radio=21 verification=1 verification=0 verification=1 button=-5 destroyed | hr=0 button=-5 radio=21 verification=1"},
    {"ClickUnknownButtonEnds", AllCommon,
     [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
         if (n == TDN_CREATED)
             PostMessageW(h, TDM_CLICK_BUTTON, 12345, 0);
         return S_OK;
     },
     "constructed created focus=1 def=1 button=12345 destroyed | hr=0 button=12345 radio=0 verification=0"},
    {"SFalseKeepsOpen", Custom,
     [](HWND h, UINT n, WPARAM, Recording& r) -> HRESULT {
         if (n == TDN_CREATED)
             PostMessageW(h, TDM_CLICK_BUTTON, 100, 0);
         if (n == TDN_BUTTON_CLICKED && r.state++ == 0) {
             PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
             return S_FALSE;
         }
         return S_OK;
     },
     "constructed created focus=-5 def=-5 button=100 button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
    // The dialog ends inside TDN_CREATED, and the default radio button is
    // clicked after it all the same.
    {"SentFromInsideCreated", Radios,
     [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
         if (n == TDN_CREATED) {
             SendMessageW(h, TDM_CLICK_RADIO_BUTTON, static_cast<WPARAM>(-3), 0);
             SendMessageW(h, TDM_CLICK_BUTTON, 0x12345, 0);
         }
         return S_OK;
     },
     "constructed created focus=-5 def=-5 radio=-3 button=74565 radio=20 destroyed | hr=0 button=74565 radio=20 verification=0",
     "constructed created focus=-5 def=-5 radio=-3 button=74565 radio=20 destroyed | hr=0 button=9029 radio=20 verification=0"},
    {"EnableMessages", Radios,
     [](HWND h, UINT n, WPARAM, Recording& r) -> HRESULT {
         if (n != TDN_CREATED)
             return S_OK;
         SendMessageW(h, TDM_ENABLE_BUTTON, 100, FALSE);
         SendMessageW(h, TDM_ENABLE_BUTTON, 4444, FALSE);
         SendMessageW(h, TDM_ENABLE_RADIO_BUTTON, 21, FALSE);
         SendMessageW(h, TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, IDOK, TRUE);
         HWND radio = FindWindowExW(h, nullptr, L"Button", L"Twenty-one");
         Add(r.log, "enabled=%ld%ld", IsWindowEnabled(GetDlgItem(h, 100)), IsWindowEnabled(GetDlgItem(h, -5)));
         Add(r.log, "radio=%ld%ld", radio != nullptr, radio && IsWindowEnabled(radio));
         PostMessageW(h, TDM_CLICK_BUTTON, 100, 0);
         return S_OK;
     },
     "constructed created focus=-5 def=-5 enabled=01 radio=10 radio=20 button=100 destroyed | hr=0 button=100 radio=20 verification=0"},
    {"Help", Plain,
     [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
         if (n == TDN_CREATED) {
             HELPINFO hi = {};
             hi.cbSize = sizeof hi;
             hi.iContextType = HELPINFO_WINDOW;
             SendMessageW(h, WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
             PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
         }
         return S_OK;
     },
     "constructed created focus=1 def=1 help button=1 destroyed | hr=0 button=1 radio=0 verification=0"},
};

// The parameterized tests run under the name Cases/TaskDialogIndirect. The plain TESTs further
// down share only the name: they make a suite of their own and do not derive from this class.
class TaskDialogIndirect : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(TaskDialogIndirect, RecordsTheSystemsSequence) { ExpectSequence(GetParam()); }

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Cases, TaskDialogIndirect, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// A structure that is missing or of another size shows nothing and leaves
// the results alone.
int g_created;

// A CBT hook hears of every window its thread is about to create, before that window exists.
// Counting there also catches a dialog that is created and destroyed again without being shown.
LRESULT CALLBACK CountCreations(int code, WPARAM w, LPARAM l)
{
    if (code == HCBT_CREATEWND)
        ++g_created;
    // A nonzero answer to HCBT_CREATEWND would forbid the window, so the answer of the rest of the
    // chain is passed on and the hook only counts.
    return CallNextHookEx(nullptr, code, w, l);
}

TEST(TaskDialogIndirect, RefusesABadStructure)
{
    g_created = 0;
    HHOOK hook = SetWindowsHookExW(WH_CBT, CountCreations, nullptr, GetCurrentThreadId());
    ASSERT_NE(nullptr, hook);
    TASKDIALOGCONFIG config = {};
    for (IndirectFn fn : {SystemFunction(), OurFunction}) {
        if (!fn)
            continue;
        for (UINT cb : {0u, 1u, static_cast<UINT>(sizeof config - 1), static_cast<UINT>(sizeof config + 4)}) {
            config.cbSize = cb;
            int button = -77, radio = -77;
            BOOL verification = -77;
            EXPECT_EQ(E_INVALIDARG, fn(&config, &button, &radio, &verification)) << cb;
            EXPECT_EQ(-77, button);
            EXPECT_EQ(-77, radio);
            EXPECT_EQ(-77, verification);
        }
        EXPECT_EQ(E_INVALIDARG, fn(nullptr, nullptr, nullptr, nullptr));
    }
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(0, g_created);
}

// The packed layout of the system's headers, which the caller's structure
// has.
static_assert(sizeof(TASKDIALOGCONFIG) == (sizeof(void*) == 4 ? 96 : 160), "TASKDIALOGCONFIG");

// What the dialog shows, as it stores it: the title, then every child's
// text that the structure gave, in the order of the list, and the common
// buttons in reading order, row by row.
HRESULT RecordTexts(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n != TDN_CREATED)
        return S_OK;
    wchar_t sz[256];
    // InternalGetWindowText reads the text the system stores for the window and sends no
    // WM_GETTEXT, so a control's own answer cannot hide a text that was damaged when it was
    // stored.
    InternalGetWindowText(h, sz, 256);
    r.log += "title=" + Utf8(sz) + " |";
    static const wchar_t* const kShown[] = {L"Main \u00e9\u4e2d", L"Content from the table", L"\u0416ump\nnote",
                                            L"Radio \u2603", L"Check \u00df\u03a9"};
    // Goes through all children for each wanted text, so the digits follow the order of kShown
    // whatever the order of the children. A text that no child has gives a 0 in its place.
    for (const wchar_t* pszWanted : kShown) {
        bool found = false;
        for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            InternalGetWindowText(c, sz, 256);
            found = found || lstrcmpW(sz, pszWanted) == 0;
        }
        r.log += found ? " 1" : " 0";
    }
    r.log += " | order";
    std::vector<std::pair<std::pair<LONG, LONG>, int>> row;
    for (int id : {IDOK, IDYES, IDNO, IDCANCEL, IDRETRY, IDCLOSE}) {
        RECT rc;
        // For a button the dialog lacks, GetDlgItem gives null and GetWindowRect fails, so the
        // button is left out of the row and the same code serves dialogs with any set of common
        // buttons.
        if (GetWindowRect(GetDlgItem(h, id), &rc))
            row.push_back({{rc.top, rc.left}, id});
    }
    // Pairs compare by top edge first and by left edge second. Buttons at (300, 200), (330, 40)
    // and (300, 90), given as top and left, come out as (300, 90), (300, 200), (330, 40).
    std::sort(row.begin(), row.end());
    for (const auto& b : row)
        r.log += " " + std::to_string(b.second);
    // Closes the entry with a blank, since the entries that follow are appended straight to the
    // log.
    r.log += " ";
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

TEST(TaskDialogIndirect, ShowsItsTextsIntact)
{
    TASKDIALOG_BUTTON button = {77, L"\u0416ump\nnote"};
    TASKDIALOG_BUTTON radio = {5, L"Radio \u2603"};
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    // The module whose string table holds the content: pszContent below is a resource id and no
    // pointer to text.
    config.hInstance = GetModuleHandleW(nullptr);
    config.pszWindowTitle = L"Title \u00e9\u4e2d\u6587";
    config.pszMainInstruction = L"Main \u00e9\u4e2d";
    config.pszContent = MAKEINTRESOURCEW(401);
    config.pButtons = &button;
    config.cButtons = 1;
    config.pRadioButtons = &radio;
    config.cRadioButtons = 1;
    config.pszVerificationText = L"Check \u00df\u03a9";
    config.dwCommonButtons = 0x3F;
    config.dwFlags = TDF_USE_COMMAND_LINKS;
    config.pszMainIcon = TD_WARNING_ICON;
    // The log is UTF-8, so the title is spelled in bytes: U+00E9 is c3 a9 and U+4E2D is e4 b8 ad.
    // The five ones are the texts of kShown, and the order 1 6 7 4 2 8 is OK, Yes, No, Retry,
    // Cancel, Close.
    const char* kExpected = "constructed created focus=77 def=77 "
                            "title=Title \xc3\xa9\xe4\xb8\xad\xe6\x96\x87 | 1 1 1 1 1 | order 1 6 7 4 2 8 "
                            "radio=5 button=1 destroyed | hr=0 button=1 radio=5 verification=0";
    if (IndirectFn system = SystemFunction()) {
        EXPECT_EQ(kExpected, RunThrough(system, config, RecordTexts)) << "the system's function";
    }
    EXPECT_EQ(kExpected, RunThrough(OurFunction, config, RecordTexts));
}

// Texts outside the ANSI code page, each where the structure puts it. The
// dialog's fonts here have the Greek, the Cyrillic and the snowman, and no
// CJK character nor anything beyond the BMP, which they draw as boxes.
struct WideCase {
    const char* name;
    void (*place)(TASKDIALOGCONFIG&, PCWSTR);
    PCWSTR text;
    int nElevated = 0;  // the button that TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE makes the library's
};

// The structure keeps only a pointer to the button, so the button has to outlive the function that
// fills it in. One is enough, since each case places a single button or radio button and the
// dialogs run one after another.
TASKDIALOG_BUTTON g_wideButton;

// The first line break in the text parts the link's title from its note, which lets the cases put
// the wide characters in either.
void WideLink(TASKDIALOGCONFIG& c, PCWSTR psz)
{
    g_wideButton = {101, psz};
    c.pButtons = &g_wideButton;
    c.cButtons = 1;
    c.dwFlags = TDF_USE_COMMAND_LINKS;
}

void WidePushButton(TASKDIALOGCONFIG& c, PCWSTR psz)
{
    g_wideButton = {101, psz};
    c.pButtons = &g_wideButton;
    c.cButtons = 1;
}

const WideCase kWideCases[] = {
    {"WindowTitle", [](TASKDIALOGCONFIG& c, PCWSTR p) { c.pszWindowTitle = p; }, L"\u03a9 \u0416\u0443\u043a \u2603"},
    {"Instruction", [](TASKDIALOGCONFIG& c, PCWSTR p) { c.pszMainInstruction = p; }, L"\u0416\u0443\u043a \u03a9\u03bc\u03ad\u03b3\u03b1"},
    {"Content", [](TASKDIALOGCONFIG& c, PCWSTR p) { c.pszContent = p; }, L"\u03a9\u03bc\u03ad\u03b3\u03b1 and \u2603"},
    {"ContentBeyondTheFont", [](TASKDIALOGCONFIG& c, PCWSTR p) { c.pszContent = p; }, L"\u4e2d\u6587 \U0001F600 \U0001D400"},
    {"LinkTitle", WideLink, L"\u0416\u0443\u043a \u03a9\nA plain note"},
    {"LinkNote", WideLink, L"A plain title\n\u03a9\u03bc\u03ad\u03b3\u03b1 \u2603"},
    {"LinkBeyondTheFont", WideLink, L"\U0001F600 \u4e2d\n\U0001D400 note"},
    {"PushButton", WidePushButton, L"\u0416\u0443\u043a"},
    {"ElevatedPushButton", WidePushButton, L"\u0416\u0443\u043a", 101},
    {"Radio",
     [](TASKDIALOGCONFIG& c, PCWSTR p) {
         g_wideButton = {5, p};
         c.pRadioButtons = &g_wideButton;
         c.cRadioButtons = 1;
     },
     L"\u03a9 \u2603"},
    {"CheckBox", [](TASKDIALOGCONFIG& c, PCWSTR p) { c.pszVerificationText = p; }, L"\u0416 \u03a9"},
};

// The text as the ANSI code page has it, and with blanks for the characters
// it lacks: what the control would show if it drew through that code page,
// or dropped what it cannot hold.
std::wstring ThroughAnsi(const std::wstring& str)
{
    char sz[512];
    wchar_t wsz[512];
    // The length -1 converts the terminating zero too, so a success gives at least 1, even for an
    // empty text. With no default character named, what the code page lacks turns into its own
    // substitute or a lookalike. A text that does not fit the buffer gives 0 and so an empty
    // result.
    const int n = WideCharToMultiByte(CP_ACP, 0, str.c_str(), -1, sz, sizeof sz, nullptr, nullptr);
    return n > 0 && MultiByteToWideChar(CP_ACP, 0, sz, -1, wsz, 512) > 0 ? wsz : L"";
}

// Tests one UTF-16 unit at a time: a unit that survives the trip through the code page is kept,
// any other becomes a blank. Half of a surrogate pair never survives alone, so U+1F600 becomes two
// blanks and the length in units stays the same. Line breaks are kept, so a link still splits into
// title and note.
std::wstring Blanked(const std::wstring& str)
{
    std::wstring kept;
    for (wchar_t c : str)
        kept += ThroughAnsi(std::wstring(1, c)) == std::wstring(1, c) ? c : L' ';
    return kept;
}

// What the screen shows of a window.
std::vector<COLORREF> ScreenPixels(HWND h)
{
    // Screen coordinates, which are also those of the device context that GetDC(nullptr) gives, so
    // the rectangle serves as the source of the copy unchanged.
    RECT rc;
    GetWindowRect(h, &rc);
    zz::Dib dib(rc.right - rc.left, rc.bottom - rc.top);
    HDC screen = GetDC(nullptr);
    // Copies what is on the screen at this moment and does not ask the window to paint, so the
    // window has to be shown and drawn before this is called.
    BitBlt(dib.Dc(), 0, 0, dib.Width(), dib.Height(), screen, rc.left, rc.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            pixels.push_back(dib.Pixel(x, y));
    return pixels;
}

struct WideLook {
    bool bTitle;
    int nElevated;
    std::wstring text;
    std::string log;
    std::vector<COLORREF> pixels;
};
// A timer procedure is given no pointer of the caller's, so the test and LookAtWideText pass the
// wanted text and the findings through this global. It is filled anew before each run.
WideLook g_look;

// Once the dialog shows: the control that shows the text answers it intact,
// and the screen shows what it draws.
void CALLBACK LookAtWideText(HWND h, UINT, UINT_PTR id, DWORD)
{
    // A timer goes on firing until it is killed; without this a later tick could look and click a
    // second time.
    KillTimer(h, id);
    // The title belongs to the dialog window itself, so in that case the search among the children
    // below is skipped.
    HWND c = g_look.bTitle ? h : nullptr;
    wchar_t sz[512];
    for (HWND w = GetWindow(h, GW_CHILD); w && !c; w = GetWindow(w, GW_HWNDNEXT))
        if (GetWindowTextW(w, sz, 512) && g_look.text == sz)
            c = w;
    // GetWindowTextW sends WM_GETTEXT to a window of its own process, so it is the control that
    // answers here. If no child had the text, c is null, the entry is intact=0 and no pixels are
    // taken.
    Add(g_look.log, "intact=%ld", c && GetWindowTextW(c, sz, 512) && g_look.text == sz);
    if (c)
        g_look.pixels = ScreenPixels(c);
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
}

HRESULT LookLater(HWND h, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED) {
        if (g_look.nElevated)
            SendMessageW(h, TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, g_look.nElevated, TRUE);
        SetTimer(h, 1, 200, LookAtWideText);
    }
    return S_OK;
}

class WideText : public ::testing::TestWithParam<WideCase> {};

// The control's pixels differ both from those of the same dialog given the
// text through the ANSI code page and from those of it given the text with
// blanks in place of the characters the code page lacks.
TEST_P(WideText, IsAnsweredAndDrawnIntact)
{
    const std::wstring text = GetParam().text;
    std::vector<COLORREF> shown[3];
    std::string logs;
    int i = 0;
    for (const std::wstring& given : {text, ThroughAnsi(text), Blanked(text)}) {
        TASKDIALOGCONFIG config = {};
        config.cbSize = sizeof config;
        config.pszWindowTitle = L"Wide";
        config.pszContent = L"Content";
        GetParam().place(config, given.c_str());
        g_look = {std::string(GetParam().name) == "WindowTitle", GetParam().nElevated, given, std::string(), {}};
        RunThrough(OurFunction, config, LookLater);
        logs += g_look.log;
        shown[i++] = g_look.pixels;
    }
    EXPECT_EQ("intact=1 intact=1 intact=1 ", logs);
    EXPECT_NE(shown[0], shown[1]) << "drawn through the ANSI code page";
    EXPECT_NE(shown[0], shown[2]) << "drawn without the characters outside it";
}

INSTANTIATE_TEST_SUITE_P(Cases, WideText, ::testing::ValuesIn(kWideCases),
                         [](const ::testing::TestParamInfo<WideCase>& info) { return std::string(info.param.name); });

// The full text, for RecordCut to compare against. The test sets it before the dialog runs, and
// the string it points to lives on the test's stack.
const std::wstring* g_cutWhole;

// A content too long for the screen is cut after a whole character, the
// characters before the cut intact.
HRESULT RecordCut(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n != TDN_CREATED)
        return S_OK;
    // Static because 32768 characters take 64 KB, a lot to put on the stack inside a callback.
    static wchar_t sz[32768];
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        const int len = GetWindowTextW(c, sz, 32768);
        // More than three characters are required, so the part before the dots is never empty and
        // cut.back() below is valid.
        if (len > 3 && lstrcmpW(sz + len - 3, L"...") == 0) {
            const std::wstring cut(sz, len - 3);
            const std::wstring& whole = *g_cutWhole;
            // The text has to be truly shorter than the whole and equal to its beginning; one
            // changed character before the dots gives cut=0.
            Add(r.log, "cut=%ld", cut.size() < whole.size() && whole.compare(0, cut.size(), cut) == 0);
            // U+1F600 is stored as the pair D83D DE00. A text that ends in the high half was cut
            // through the middle of a character, while one that ends in the low half holds the
            // pair complete.
            Add(r.log, "whole=%ld", !IS_HIGH_SURROGATE(cut.back()));
        }
    }
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

TEST(WideText, LongContentIsCutAfterAWholeCharacter)
{
    std::wstring whole;
    // Each round adds 12 UTF-16 units, two of them for U+1F600, so the text has 12000: far more
    // than a screen holds, and still within the 32768 that RecordCut can read.
    for (int i = 0; i < 1000; ++i)
        whole += L"\u03a9\u03bc\u03ad\u03b3\u03b1 \u0416\u0443\u043a\U0001F600 ";
    g_cutWhole = &whole;
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszContent = whole.c_str();
    const std::string log = RunThrough(OurFunction, config, RecordCut);
    // Checks only the beginning of the log. Because button=1 must follow directly, exactly one
    // control may have logged a cut.
    EXPECT_EQ(0u, log.find("constructed created focus=1 def=1 cut=1 whole=1 button=1")) << log;
}

// Titles from the string table, and the program's file name for none.
TEST(TaskDialogIndirect, TakesItsTitle)
{
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.hInstance = GetModuleHandleW(nullptr);
    const PCWSTR kTitles[] = {MAKEINTRESOURCEW(400), nullptr};
    const char* const kExpected[] = {"title=Title from the table", "title=taskdialog_indirect_test.exe"};
    for (int i = 0; i < 2; ++i) {
        config.pszWindowTitle = kTitles[i];
        const std::string ours = RunThrough(OurFunction, config, RecordTexts);
        // Takes the piece from title= up to the first bar, before the entries for the other texts,
        // which this dialog does not have.
        EXPECT_EQ(kExpected[i], ours.substr(ours.find("title="), ours.find(" |") - ours.find("title=")));
        // Wine's function reads a string of the table on past its end, into
        // the strings after it: only the program's name is compared.
        IndirectFn system = SystemFunction();
        if (system && !kTitles[i]) {
            EXPECT_EQ(ours, RunThrough(system, config, RecordTexts));
        }
    }
}

using SimpleFn = HRESULT(WINAPI*)(HWND, HINSTANCE, PCWSTR, PCWSTR, PCWSTR, TASKDIALOG_COMMON_BUTTON_FLAGS, PCWSTR,
                                  int*);

// Gives TaskDialogQK exactly the type SimpleFn, so that ours and the pointer got from comctl32 can
// go through the same loop.
HRESULT WINAPI OurSimpleFunction(HWND h, HINSTANCE i, PCWSTR t, PCWSTR m, PCWSTR c, TASKDIALOG_COMMON_BUTTON_FLAGS b,
                                 PCWSTR p, int* n)
{
    return TaskDialogQK(h, i, t, m, c, b, p, n);
}

std::string g_simpleLog;

// The dialog that TaskDialogQK shows, found by its title: its texts, its
// icon and its buttons, then a click on No.
void CALLBACK AnswerSimple(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    // If no such window is found, h is null, the loop over the children is skipped and the log
    // begins with found=0, so the comparison in the test fails.
    HWND h = FindWindowW(nullptr, L"Simple \u03a9");
    int texts = 0, icons = 0;
    wchar_t sz[256];
    for (HWND c = h ? GetWindow(h, GW_CHILD) : nullptr; c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (GetWindowTextW(c, sz, 256) && (lstrcmpW(sz, L"Main \u0416") == 0 || lstrcmpW(sz, L"Content from the table") == 0))
            ++texts;
        // Only a static control that holds an icon answers STM_GETICON with a handle. The style
        // check leaves out an icon control that is there but hidden.
        if ((GetWindowLongW(c, GWL_STYLE) & WS_VISIBLE) && SendMessageW(c, STM_GETICON, 0, 0))
            ++icons;
    }
    Add(g_simpleLog, "found=%ld texts=%ld", h != nullptr, texts);
    Add(g_simpleLog, "icons=%ld yes=%ld", icons, GetDlgItem(h, IDYES) != nullptr);
    // The message a button sends its parent when clicked: id and BN_CLICKED in WPARAM, the
    // button's window in LPARAM. This dialog was started without a callback, so the click comes in
    // this way.
    PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(h, IDNO)));
}

// TaskDialogQK with a text from the string table, the common buttons and a
// standard icon, compared with the system's TaskDialog.
TEST(TaskDialogIndirect, TaskDialogQKTakesItsArguments)
{
    // GetModuleHandleA finds only a module that is already loaded, so it is asked only once
    // SystemFunction() has given something.
    HMODULE comctl = SystemFunction() ? GetModuleHandleA("comctl32.dll") : nullptr;
    SimpleFn system = comctl ? reinterpret_cast<SimpleFn>(reinterpret_cast<void*>(GetProcAddress(comctl, "TaskDialog"))) : nullptr;
    for (SimpleFn fn : {system, &OurSimpleFunction}) {
        if (!fn)
            continue;
        g_simpleLog.clear();
        // TaskDialog takes no callback, so a timer has to reach into it. With no window the timer
        // belongs to the thread, and the dialog's modal loop dispatches it. Its id is chosen by
        // the system, which is why AnswerSimple kills it by the id it is handed.
        SetTimer(nullptr, 0, 300, AnswerSimple);
        int button = -77;
        EXPECT_EQ(S_OK, fn(nullptr, GetModuleHandleW(nullptr), L"Simple \u03a9", L"Main \u0416", MAKEINTRESOURCEW(401),
                           TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, TD_WARNING_ICON, &button));
        EXPECT_EQ(IDNO, button);
        EXPECT_EQ("found=1 texts=2 icons=1 yes=1 ", g_simpleLog) << (fn == system ? "the system's function" : "ours");
    }
}

// Passes the parent's place to RecordPlace, measured after creation, so it is where the window
// really stands.
RECT g_parentRect;

// Where the dialog stands once it shows: centred on the parent window, on
// the work area, and its width.
HRESULT RecordPlace(HWND h, UINT n, WPARAM, Recording& r)
{
    // The click is posted at creation, but the place is read only at TDN_BUTTON_CLICKED: by then
    // the dialog has its final place, and it still exists because the click has not ended it yet.
    if (n == TDN_CREATED)
        PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    if (n != TDN_BUTTON_CLICKED)
        return S_OK;
    RECT rc, work;
    GetWindowRect(h, &rc);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Compares sums of edges, twice the centre, so nothing is lost by halving. A dialog from 100
    // to 401 has the sum 501 and fits an area from 0 to 500, sum 500. A difference of 2 means
    // centres one pixel apart.
    const auto centredOn = [&rc](const RECT& around) {
        return abs((rc.left + rc.right) - (around.left + around.right)) <= 2 &&
               abs((rc.top + rc.bottom) - (around.top + around.bottom)) <= 2;
    };
    Add(r.log, "parent=%ld work=%ld", centredOn(g_parentRect), centredOn(work));
    // Hands the width back to the test, which compares it between runs.
    r.state = rc.right - rc.left;
    return S_OK;
}

// TDF_POSITION_RELATIVE_TO_WINDOW centres the dialog on its parent, else it
// is centred on the work area; cxWidth widens it. Wine's function is held
// to the widths alone: without the flag it leaves the dialog at the
// parent's top left corner, where a dialog goes by default, and with it
// only sometimes centres it, after other dialogs of the program.
TEST(TaskDialogIndirect, TakesItsPlaceAndWidth)
{
    HWND parent = CreateWindowExW(0, L"STATIC", L"parent", WS_OVERLAPPED | WS_VISIBLE, 40, 30, 700, 500, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, parent);
    GetWindowRect(parent, &g_parentRect);
    struct PlaceCase {
        DWORD dwFlags;
        UINT cxWidth;
        const char* expected;
    } const kPlaces[] = {
        {TDF_POSITION_RELATIVE_TO_WINDOW, 0, "parent=1 work=0"},
        {0, 0, "parent=0 work=1"},
        {0, 400, "parent=0 work=1"},
    };
    for (IndirectFn fn : {SystemFunction(), OurFunction}) {
        if (!fn)
            continue;
        int cxAutomatic = 0;
        for (const PlaceCase& c : kPlaces) {
            TASKDIALOGCONFIG config = {};
            config.cbSize = sizeof config;
            config.hwndParent = parent;
            config.pszContent = L"Placed";
            config.dwFlags = c.dwFlags;
            config.cxWidth = c.cxWidth;
            Recording r = {RecordPlace, 0, std::string()};
            config.pfCallback = Record;
            config.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
            EXPECT_EQ(S_OK, fn(&config, nullptr, nullptr, nullptr));
            const bool bOurs = fn == OurFunction;
            if (bOurs) {
                EXPECT_NE(std::string::npos, r.log.find(c.expected)) << r.log;
            }
            if (c.cxWidth)
                EXPECT_GT(r.state, cxAutomatic * 5 / 4) << (bOurs ? "ours" : "");
            else
                cxAutomatic = r.state;
        }
    }
    DestroyWindow(parent);
}

// The two command links' places once the dialog is made.
HRESULT RecordLinks(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n != TDN_CREATED)
        return S_OK;
    RECT tall = {}, plain = {}, client = {};
    GetWindowRect(GetDlgItem(h, 101), &tall);
    GetWindowRect(GetDlgItem(h, 102), &plain);
    GetClientRect(h, &client);
    // Turns the client rectangle into screen coordinates, as its two corner points, so that it can
    // be compared with the window rectangles of the links.
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // The tall link must be over 20 pixels higher than the plain one, and the plain one must start
    // at or below its bottom edge. Growing without moving the next link gives apart=0.
    Add(r.log, "taller=%ld apart=%ld", tall.bottom - tall.top > plain.bottom - plain.top + 20, plain.top >= tall.bottom);
    Add(r.log, "inside=%ld", client.bottom >= plain.bottom);
    // The plain link's height, which the test compares with that from a dialog where no link has
    // grown.
    r.state = plain.bottom - plain.top;
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

// A command link whose caption is taller than its frame grows to hold it and
// moves what lies below; one whose caption fits keeps the height it has alone.
TEST(TaskDialogIndirect, CommandLinksGrowToTheirCaption)
{
    TASKDIALOG_BUTTON links[] = {{101, L"Tall\n\u03a9\u03bc\u03ad\u03b3\u03b1 one\nline two\nline three"},
                                 {102, L"Plain\nOne note"}};
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszContent = L"Links";
    config.dwFlags = TDF_USE_COMMAND_LINKS;
    config.pButtons = links;
    config.cButtons = 2;
    for (IndirectFn fn : {SystemFunction(), OurFunction}) {
        if (!fn)
            continue;
        Recording r = {RecordLinks, 0, std::string()};
        config.pfCallback = Record;
        config.lpCallbackData = reinterpret_cast<LONG_PTR>(&r);
        EXPECT_EQ(S_OK, fn(&config, nullptr, nullptr, nullptr));
        const char* who = fn == OurFunction ? "ours" : "the system's function";
        EXPECT_NE(std::string::npos, r.log.find("taller=1 apart=1 inside=1")) << who << ": " << r.log;
        const int cyTogether = r.state;
        links[0] = links[1];
        links[0].nButtonID = 101;
        r = {RecordLinks, 0, std::string()};
        EXPECT_EQ(S_OK, fn(&config, nullptr, nullptr, nullptr));
        EXPECT_EQ(cyTogether, r.state) << who;
        links[0] = {101, L"Tall\n\u03a9\u03bc\u03ad\u03b3\u03b1 one\nline two\nline three"};
    }
}

// What the screen shows of a window's client area now, without a repaint.
std::unique_ptr<zz::Dib> OnScreen(HWND h)
{
    RECT rc = {};
    GetClientRect(h, &rc);
    auto dib = std::make_unique<zz::Dib>(rc.right, rc.bottom);
    HDC dc = GetDC(h);
    BitBlt(dib->Dc(), 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(h, dc);
    return dib;
}

// The heights of the runs of rows that hold dark pixels, top to bottom,
// within the columns [x0, x1) and the rows [y0, y1).
std::vector<int> InkRuns(const zz::Dib& dib, int x0, int x1, int y0, int y1)
{
    std::vector<int> runs;
    bool bInRun = false;
    for (int y = y0; y < y1; ++y) {
        bool bInk = false;
        for (int x = x0; x < x1 && !bInk; ++x) {
            const COLORREF c = dib.Pixel(x, y);
            bInk = GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96;
        }
        if (bInk && !bInRun)
            runs.push_back(0);
        if (bInk)
            ++runs.back();
        bInRun = bInk;
    }
    return runs;
}

const wchar_t kDescenders[] = L"gpy gpy gpy gpy gpy gpy gpy gpy gpy gpy gpy";
std::vector<std::vector<int>> g_noteRuns;
int g_descenderHeight;

// The note lines of the links 102 and 103 as the screen shows them, and the
// height of the same text drawn whole in the dialog's font, the links' font.
void CALLBACK LookAtNotes(HWND h, UINT, UINT_PTR id, DWORD)
{
    KillTimer(h, id);
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    for (int nID : {102, 103}) {
        HWND link = GetDlgItem(h, nID);
        RECT rc = {};
        GetClientRect(link, &rc);
        const std::unique_ptr<zz::Dib> dib = OnScreen(link);
        // Right of the glyph and the title, inside the frame.
        g_noteRuns.push_back(InkRuns(*dib, rc.right / 3, rc.right - 8, 4, rc.bottom - 4));
        if (nID == 102) {
            zz::Dib whole(rc.right, rc.bottom);
            HGDIOBJ old = SelectObject(whole.Dc(), reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
            RECT rcWhole = {0, 0, rc.right, rc.bottom};
            DrawTextW(whole.Dc(), kDescenders, -1, &rcWhole, DT_SINGLELINE | DT_NOCLIP);
            SelectObject(whole.Dc(), old);
            const std::vector<int> runs = InkRuns(whole, 0, rc.right, 0, rc.bottom);
            g_descenderHeight = runs.size() == 1 ? runs[0] : -1;
        }
    }
    PostMessageW(h, TDM_CLICK_BUTTON, IDCANCEL, 0);
}

// The notes of command links lose no row of their descenders, one note line
// or two; the title has none, and stands right of the columns looked at.
TEST(TaskDialogIndirect, CommandLinkNotesAreDrawnWhole)
{
    const std::wstring note1 = std::wstring(L"T\n") + kDescenders;
    const std::wstring note2 = note1 + L"\n" + kDescenders;
    TASKDIALOG_BUTTON links[] = {{101, L"First\nFocused"}, {102, note1.c_str()}, {103, note2.c_str()}};
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszMainInstruction = L"Notes";
    config.dwFlags = TDF_USE_COMMAND_LINKS;
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pButtons = links;
    config.cButtons = 3;
    g_noteRuns.clear();
    RunThrough(OurFunction, config, [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
        if (n == TDN_CREATED)
            SetTimer(h, 1, 200, LookAtNotes);
        return S_OK;
    });
    ASSERT_GT(g_descenderHeight, 5);
    const std::vector<std::vector<int>> expected = {{g_descenderHeight}, {g_descenderHeight, g_descenderHeight}};
    EXPECT_EQ(expected, g_noteRuns);
}

// What one control of the dialog shows of the task glyphs: how many pixels
// of each colour, and how far right the glyph and how far left the caption's
// ink reach, inside the frame.
struct GlyphLook {
    int nArrow, nHotArrow, nShield;
    int xGlyphRight, xInkLeft;
};

GlyphLook LookAt(HWND h)
{
    RECT rc = {};
    GetClientRect(h, &rc);
    const std::unique_ptr<zz::Dib> shot = OnScreen(h);
    const zz::Dib& dib = *shot;
    GlyphLook look = {0, 0, 0, -1, rc.right};
    // Inside the frame and the focus rectangle.
    for (int y = 5; y < rc.bottom - 5; ++y)
        for (int x = 5; x < rc.right - 5; ++x) {
            const COLORREF c = dib.Pixel(x, y);
            const bool bArrow = c == kTaskArrowColor, bHot = c == kTaskArrowHotColor;
            const bool bShield = c == kTaskShieldBlue || c == kTaskShieldGold;
            look.nArrow += bArrow;
            look.nHotArrow += bHot;
            look.nShield += bShield;
            if (bArrow || bHot || bShield)
                look.xGlyphRight = std::max(look.xGlyphRight, x);
            // Darker than the shield's rim.
            else if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 64)
                look.xInkLeft = std::min(look.xInkLeft, x);
        }
    return look;
}

// One step of the look test: what it does to the dialog, the control it
// then looks at, and the glyph that control must show, alone, left of its
// caption.
struct GlyphStep {
    const char* name;
    void (*act)(HWND dlg);
    int nID;
    enum { kNone, kArrow, kHotArrow, kShield } shows;
};

const int kLink = 100, kOtherLink = 101;
HWND g_glyphDialog;

POINT Away() { return POINT{GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2}; }
void Elevate(HWND h, int nID, BOOL bOn) { SendMessageW(h, TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, nID, bOn); }

const GlyphStep kGlyphSteps[] = {
    {"idle link", [](HWND) { InputScript::MoveTo(Away()); }, kOtherLink, GlyphStep::kArrow},
    {"push button", [](HWND) {}, IDOK, GlyphStep::kNone},
    {"pointer over the link",
     [](HWND h) { InputScript::MoveTo(InputScript::Middle(GetDlgItem(h, kOtherLink))); }, kOtherLink,
     GlyphStep::kHotArrow},
    {"the other link meanwhile", [](HWND) {}, kLink, GlyphStep::kArrow},
    {"pointer gone", [](HWND) { InputScript::MoveTo(Away()); }, kOtherLink, GlyphStep::kArrow},
    {"link elevated", [](HWND h) { Elevate(h, kLink, TRUE); }, kLink, GlyphStep::kShield},
    {"link no longer", [](HWND h) { Elevate(h, kLink, FALSE); }, kLink, GlyphStep::kArrow},
    {"push button elevated", [](HWND h) { Elevate(h, IDOK, TRUE); }, IDOK, GlyphStep::kShield},
    {"push button elevated, pointer over it",
     [](HWND h) { InputScript::MoveTo(InputScript::Middle(GetDlgItem(h, IDOK))); }, IDOK, GlyphStep::kShield},
    {"push button no longer",
     [](HWND h) {
         InputScript::MoveTo(Away());
         Elevate(h, IDOK, FALSE);
     },
     IDOK, GlyphStep::kNone},
};

bool Shows(const GlyphLook& look, int shows)
{
    const bool bGlyphAlone = (look.nArrow > 20) + (look.nHotArrow > 20) + (look.nShield > 20) == 1 &&
                             look.nArrow + look.nHotArrow + look.nShield < 14 * 14;
    const bool bLeftOfCaption = look.xGlyphRight < look.xInkLeft;
    switch (shows) {
    case GlyphStep::kArrow: return bGlyphAlone && look.nArrow > 20 && bLeftOfCaption;
    case GlyphStep::kHotArrow: return bGlyphAlone && look.nHotArrow > 20 && bLeftOfCaption;
    case GlyphStep::kShield: return bGlyphAlone && look.nShield > 20 && bLeftOfCaption;
    default: return look.xGlyphRight < 0 && look.xInkLeft < 1000;
    }
}

// The command links' arrow left of the caption, lighter while the real
// pointer is over the link, and the shield of an elevated link or push
// button, each as the screen shows it after the control's own repaint, in a
// program without the demo's bitmaps.
TEST(TaskDialogIndirect, CommandLinksShowTheirArrowAndButtonsTheShield)
{
    const TASKDIALOG_BUTTON links[] = {{kLink, L"First link\nWith a note"}, {kOtherLink, L"Second link"}};
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.pszWindowTitle = L"Glyphs";
    config.pszMainInstruction = L"Pick one";
    config.dwFlags = TDF_USE_COMMAND_LINKS;
    config.dwCommonButtons = TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON;
    config.pButtons = links;
    config.cButtons = 2;
    std::vector<GlyphLook> looks;
    std::vector<InputScript::Step> steps = {[] {
        g_glyphDialog = InputScript::FindDialog("Glyphs");
        return g_glyphDialog && GetForegroundWindow() == g_glyphDialog;
    }};
    for (const GlyphStep& step : kGlyphSteps) {
        steps.push_back([&step] {
            step.act(g_glyphDialog);
            return true;
        });
        // Waits for the hover poll and any cross-fade, up to a second.
        steps.push_back([&step, &looks, nTicks = 0]() mutable {
            const GlyphLook look = LookAt(GetDlgItem(g_glyphDialog, step.nID));
            if (!Shows(look, step.shows) && ++nTicks < 50)
                return false;
            looks.push_back(look);
            return true;
        });
    }
    // The push button that became the library's still ends the dialog.
    steps.push_back([] {
        InputScript::Click(InputScript::Middle(GetDlgItem(g_glyphDialog, IDOK)));
        return true;
    });
    InputScript script(steps);
    const std::string log = RunThrough(OurFunction, config, [](HWND h, UINT n, WPARAM, Recording&) -> HRESULT {
        if (n == TDN_CREATED)
            KillTimer(h, kGiveUpTimer);
        return S_OK;
    });
    EXPECT_TRUE(script.Finished());
    EXPECT_NE(std::string::npos, log.find("button=1 destroyed | hr=0 button=1")) << log;
    ASSERT_EQ(std::size(kGlyphSteps), looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
        const GlyphLook& l = looks[i];
        EXPECT_TRUE(Shows(l, kGlyphSteps[i].shows))
            << kGlyphSteps[i].name << ": arrow " << l.nArrow << ", hot " << l.nHotArrow << ", shield " << l.nShield
            << ", glyph to " << l.xGlyphRight << ", caption from " << l.xInkLeft;
    }
}

HRESULT RecordIcon(HWND h, UINT n, WPARAM, Recording& r)
{
    if (n != TDN_CREATED)
        return S_OK;
    int icons = 0;
    // Counts the visible controls that hold an icon, whatever their ids, so the same handler
    // serves both functions. 0 is a valid outcome, for a dialog without an icon.
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if ((GetWindowLongW(c, GWL_STYLE) & WS_VISIBLE) && SendMessageW(c, STM_GETICON, 0, 0))
            ++icons;
    Add(r.log, "icons=%ld", icons);
    PostMessageW(h, TDM_CLICK_BUTTON, IDOK, 0);
    return S_OK;
}

// The standard icons, an icon resource of the structure's module, an icon
// handle with TDF_USE_HICON_MAIN, and none.
TEST(TaskDialogIndirect, ShowsItsMainIcon)
{
    // A shared icon of the system's, which must not be destroyed, so the test does no cleanup for
    // it.
    HICON hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
    struct IconCase {
        PCWSTR pszIcon;
        DWORD dwFlags;
        int nIcons;
    } const kIcons[] = {
        {TD_WARNING_ICON, 0, 1},
        {TD_ERROR_ICON, 0, 1},
        {TD_INFORMATION_ICON, 0, 1},
        {TD_SHIELD_ICON, 0, 1},
        {MAKEINTRESOURCEW(1), 0, 1},
        {nullptr, TDF_USE_HICON_MAIN, 1},
        {MAKEINTRESOURCEW(999), 0, 0},
        {nullptr, 0, 0},
    };
    for (const IconCase& c : kIcons) {
        TASKDIALOGCONFIG config = {};
        config.cbSize = sizeof config;
        config.hInstance = GetModuleHandleW(nullptr);
        config.dwFlags = c.dwFlags;
        // hMainIcon and pszMainIcon share their storage in the structure, so only one of them may
        // be set, and the flag tells the dialog which it is. The row with the flag therefore
        // leaves pszIcon null.
        if (c.dwFlags & TDF_USE_HICON_MAIN)
            config.hMainIcon = hIcon;
        else
            config.pszMainIcon = c.pszIcon;
        // The rest of the sequence is the same for every row: an icon that cannot be found costs
        // the dialog its icon and nothing else, and the call still answers hr=0.
        const std::string expected = "constructed created focus=1 def=1 icons=" + std::to_string(c.nIcons) +
                                     " button=1 destroyed | hr=0 button=1 radio=0 verification=0";
        if (IndirectFn system = SystemFunction()) {
            EXPECT_EQ(expected, RunThrough(system, config, RecordIcon)) << "the system's function";
        }
        EXPECT_EQ(expected, RunThrough(OurFunction, config, RecordIcon));
    }
}

// Has the signature of GlobalAlloc and answers null as that does when memory runs out, so the
// failure can be had at will.
HGLOBAL WINAPI FailAlloc(UINT, SIZE_T) { return nullptr; }

// A template that cannot be written runs nothing and says so.
TEST(TaskDialogIndirect, AnswersAFailedAllocation)
{
    // The table of memory functions is global to the program. It is saved whole and put back
    // below, since the dialogs of later tests would fail if FailAlloc stayed in it.
    const TaskDialogMemoryCalls saved = g_taskDialogMemory;
    g_taskDialogMemory.pfnAlloc = FailAlloc;
    g_created = 0;
    HHOOK hook = SetWindowsHookExW(WH_CBT, CountCreations, nullptr, GetCurrentThreadId());
    TASKDIALOGCONFIG config = {};
    config.cbSize = sizeof config;
    config.dwCommonButtons = TDCBF_OK_BUTTON;
    int button = -77;
    // Calls ours directly: the replaced allocator has no effect on the system's function. The two
    // null results also show that a caller may leave them out.
    EXPECT_EQ(E_OUTOFMEMORY, TaskDialogIndirectQK(&config, &button, nullptr, nullptr));
    UnhookWindowsHookEx(hook);
    g_taskDialogMemory = saved;
    EXPECT_EQ(-77, button);
    EXPECT_EQ(0, g_created);
}

// Starts the picture at creation. What to save, and whether it was saved, passes through g_shot,
// which SavesPictures sets before the run and reads after it.
HRESULT Shoot(HWND h, UINT n, WPARAM, Recording&)
{
    if (n == TDN_CREATED)
        StartShot(h);
    return S_OK;
}

// The ampersand marks the access key in the title, and the line break starts the note.
TASKDIALOG_BUTTON kShotLinks[] = {{101, L"&Save the changes\nThe file keeps its name."},
                                  {102, L"&Discard them\nWhat was typed since is lost."}};
TASKDIALOG_BUTTON kShotRadios[] = {{201, L"Every day"}, {202, L"Once a week"}, {203, L"Never"}};
// Has as many entries as kShotLinks, because ShotWide swaps the array in and keeps the count that
// ShotLinks set. The first note has two lines, the second one, so the picture shows a grown link
// above one of normal height.
TASKDIALOG_BUTTON kShotWide[] = {{101, L"&\u0416\u0443\u043a \u03a9\u03bc\u03ad\u03b3\u03b1\n\u03a0\u03c1\u03ce\u03c4\u03b7 "
                                       L"\u03b3\u03c1\u03b1\u03bc\u03bc\u03ae\n\u0412\u0442\u043e\u0440\u0430\u044f \u2603"},
                                 {102, L"&Plain\nOne note"}};

void ShotLinks(TASKDIALOGCONFIG& c)
{
    c.pszWindowTitle = L"Task dialog";
    c.pszMainInstruction = L"Save the changes to the document?";
    c.pszContent = L"The document was changed since it was opened.";
    c.pszMainIcon = TD_WARNING_ICON;
    c.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    c.pButtons = kShotLinks;
    c.cButtons = 2;
    c.dwFlags = TDF_USE_COMMAND_LINKS;
}

// Has no buttons of its own, so the picture shows radio buttons, a checked check box and common
// buttons without command links.
void ShotRadios(TASKDIALOGCONFIG& c)
{
    c.pszWindowTitle = L"Task dialog";
    c.pszMainInstruction = L"How often should updates be looked for?";
    c.pszMainIcon = TD_INFORMATION_ICON;
    c.dwCommonButtons = TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON;
    c.pRadioButtons = kShotRadios;
    c.cRadioButtons = 3;
    c.pszVerificationText = L"Do not ask again";
    c.dwFlags = TDF_VERIFICATION_FLAG_CHECKED;
}

// Texts outside the ANSI code page, and a command link grown to a note of
// two lines.
void ShotWide(TASKDIALOGCONFIG& c)
{
    // Has to come first: it sets the icon, the Cancel button, the link count and the command link
    // flag, which are kept, while the lines below replace the texts and the buttons.
    ShotLinks(c);
    c.pszWindowTitle = L"\u0417\u0430\u0434\u0430\u0447\u0430 \u03a9";
    c.pszMainInstruction = L"\u0421\u043e\u0445\u0440\u0430\u043d\u0438\u0442\u044c? \u03a9\u03bc\u03ad\u03b3\u03b1";
    c.pszContent = L"\u0394\u03b5\u03bb\u03c4\u03af\u03bf \u2603 \u0416\u0443\u043a";
    c.pButtons = kShotWide;
}

TEST(TaskDialogIndirect, SavesPictures)
{
    const struct {
        const char* name;
        void (*setup)(TASKDIALOGCONFIG&);
    } kShots[] = {{"indirect_links", ShotLinks}, {"indirect_radios", ShotRadios}, {"indirect_wide", ShotWide}};
    for (const auto& shot : kShots) {
        TASKDIALOGCONFIG config = {};
        config.cbSize = sizeof config;
        shot.setup(config);
        // Made anew for each picture with bSaved false, so a success from the picture before
        // cannot pass for this one.
        g_shot = Shot{shot.name, IDCANCEL, nullptr, false};
        // The log is not looked at: this test is about the pictures, and the sequences are checked
        // elsewhere.
        RunThrough(OurFunction, config, Shoot);
        EXPECT_TRUE(g_shot.bSaved) << shot.name;
    }
}

}  // namespace
