// The task-button demo dialog driven by real input: what each way out of it
// answers and shows on the way, and what becomes of its glyph bitmaps.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "handle_probe.h"
#include "input_script.h"
#include "resource.h"
#include "taskbuttondemodlg.h"

namespace {

const char kTitle[] = "ZezuriZI_Task Demo Dialog";

// The dialog boxes that this thread creates while one lives: the demo
// dialog and any message box.
class BoxRecorder {
public:
    BoxRecorder()
    {
        s_titles = &titles_;
        hook_ = SetWindowsHookExA(WH_CBT, Proc, nullptr, GetCurrentThreadId());
    }
    ~BoxRecorder()
    {
        UnhookWindowsHookEx(hook_);
        s_titles = nullptr;
    }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    const std::vector<std::string>& Titles() const { return titles_; }

private:
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND && s_titles) {
            char cls[16] = "";
            GetClassNameA(reinterpret_cast<HWND>(wParam), cls, sizeof cls);
            const CREATESTRUCTA* cs = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
            if (lstrcmpA(cls, "#32770") == 0)
                s_titles->push_back(cs->lpszName && !IS_INTRESOURCE(cs->lpszName) ? cs->lpszName : "");
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::vector<std::string>* s_titles = nullptr;
    std::vector<std::string> titles_;
    HHOOK hook_ = nullptr;
};

// The screen point of the dialog's close box, found by asking the window
// what lies under each point of its caption.
POINT CloseBox(HWND dlg)
{
    RECT rc = {};
    GetWindowRect(dlg, &rc);
    const int y = rc.top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = rc.right - 1; x > rc.left; --x)
        if (SendMessageA(dlg, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
            return POINT{x - 4, y};
    return POINT{-1, -1};
}

// What a person does to leave the dialog, given the dialog.
using Action = std::function<void(HWND)>;

Action ClickOn(int nID)
{
    return [nID](HWND dlg) { zz::InputScript::Click(zz::InputScript::Middle(GetDlgItem(dlg, nID))); };
}

Action Press(std::vector<WORD> keys)
{
    return [keys](HWND) { zz::InputScript::Chord(keys); };
}

Action Type(std::vector<WORD> keys)
{
    return [keys](HWND) { zz::InputScript::Type(keys); };
}

struct WayOut {
    const char* name;
    Action act;
    INT_PTR result;
    const char* message;  // the message box shown on the way, or null
};

// Runs the demo dialog, does what the way out says once the dialog is
// active, and answers the message box, if one comes, with Enter.
INT_PTR Leave(const WayOut& w, std::vector<std::string>* pBoxes)
{
    CTaskButtonDemoDlg dlg;
    HWND h = nullptr;
    std::vector<zz::InputScript::Step> steps = {
        [&] {
            h = zz::InputScript::FindDialog(kTitle);
            return h && SetForegroundWindow(h);
        },
        [&] {
            if (GetForegroundWindow() != h)
                return false;
            w.act(h);
            return true;
        },
    };
    if (w.message)
        steps.push_back([&] {
            HWND box = zz::InputScript::FindDialog(nullptr, w.message);
            if (!box || GetForegroundWindow() != box)
                return false;
            zz::InputScript::Key(VK_RETURN);
            return true;
        });
    BoxRecorder boxes;
    zz::InputScript script(steps);
    const INT_PTR result = dlg.DoModal();
    EXPECT_TRUE(script.Finished()) << w.name << ": the steps did not all run";
    *pBoxes = boxes.Titles();
    return result;
}

TEST(TaskButtonDemo, EachWayOutAnswersItsId)
{
    const WayOut kWays[] = {
        {"owner-drawn task button", ClickOn(IDC_OWNER_DRAWN_TASK), 100, "Good choice!"},
        {"custom-drawn task button", ClickOn(IDC_CUSTOM_DRAWN_TASK), 101, "Another good choice!"},
        // The owner-drawn button holds the focus when the dialog opens.
        {"Space", Press({VK_SPACE}), 100, "Good choice!"},
        {"Alt+C", Press({VK_MENU, 'C'}), 101, "Another good choice!"},
        // Enter presses the focused push button; on the check box it means
        // IDOK, which ends the dialog with 1.
        {"Enter", Type({VK_RETURN}), 100, "Good choice!"},
        {"Tab, Enter", Type({VK_TAB, VK_RETURN}), 101, "Another good choice!"},
        {"Tab, Tab, Enter", Type({VK_TAB, VK_TAB, VK_RETURN}), IDOK, nullptr},
        {"Cancel", ClickOn(IDCANCEL), IDCANCEL, nullptr},
        {"Esc", Press({VK_ESCAPE}), IDCANCEL, nullptr},
        {"close box", [](HWND dlg) { zz::InputScript::Click(CloseBox(dlg)); }, IDCANCEL, nullptr},
    };
    for (const WayOut& w : kWays) {
        std::vector<std::string> boxes;
        EXPECT_EQ(w.result, Leave(w, &boxes)) << w.name;
        // The demo dialog itself, then the message box if there is one.
        EXPECT_EQ(w.message ? 2u : 1u, boxes.size()) << w.name;
        if (!boxes.empty()) {
            EXPECT_EQ(kTitle, boxes.front()) << w.name;
        }
    }
}

// --- the glyphs ---

// Replaces this program's import from pszDll that holds pfnFrom by pfnTo;
// false when no import holds it.
bool PatchImport(const char* pszDll, void* pfnFrom, void* pfnTo)
{
    BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    const IMAGE_NT_HEADERS* nt =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name; ++imp) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + imp->Name), pszDll) != 0)
            continue;
        for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk); thunk->u1.Function; ++thunk) {
            void** slot = reinterpret_cast<void**>(&thunk->u1.Function);
            if (*slot != pfnFrom)
                continue;
            DWORD protect = 0;
            VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protect);
            *slot = pfnTo;
            VirtualProtect(slot, sizeof *slot, protect, &protect);
            return true;
        }
    }
    return false;
}

// The function itself, as the program imports it.
template <class Fn>
Fn Imported(const char* pszDll, const char* pszFunction)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(pszDll), pszFunction)));
}

// Every glyph bitmap that the program loads with LoadImageA, with its
// resource id, and how often each handle is deleted, for as long as it lives.
// A watch made with bMissing answers every glyph load as a module without
// the resource does, with NULL.
class GlyphWatch {
public:
    // The imports are put back when the watch ends, so that the next watch
    // finds the system's functions there and not this one's.
    explicit GlyphWatch(bool bMissing = false)
        : load_(Imported<LoadImageFn>("user32.dll", "LoadImageA")),
          delete_(Imported<DeleteObjectFn>("gdi32.dll", "DeleteObject")), missing_(bMissing)
    {
        s_self = this;
        patched_ = PatchImport("user32.dll", reinterpret_cast<void*>(load_), reinterpret_cast<void*>(&Load)) &&
                   PatchImport("gdi32.dll", reinterpret_cast<void*>(delete_), reinterpret_cast<void*>(&Delete));
    }
    ~GlyphWatch()
    {
        PatchImport("user32.dll", reinterpret_cast<void*>(&Load), reinterpret_cast<void*>(load_));
        PatchImport("gdi32.dll", reinterpret_cast<void*>(&Delete), reinterpret_cast<void*>(delete_));
        s_self = nullptr;
    }
    GlyphWatch(const GlyphWatch&) = delete;
    GlyphWatch& operator=(const GlyphWatch&) = delete;

    bool Patched() const { return patched_; }
    const std::vector<std::pair<UINT, HANDLE>>& Loaded() const { return loaded_; }
    int Deletes(HANDLE h) const
    {
        auto it = deletes_.find(h);
        return it == deletes_.end() ? 0 : it->second;
    }

private:
    using LoadImageFn = HANDLE(WINAPI*)(HINSTANCE, LPCSTR, UINT, int, int, UINT);
    using DeleteObjectFn = BOOL(WINAPI*)(HGDIOBJ);

    static HANDLE WINAPI Load(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT flags)
    {
        const UINT_PTR id = reinterpret_cast<UINT_PTR>(name);
        const bool bGlyph = type == IMAGE_BITMAP && (id == IDB_TASK_ARROW || id == IDB_TASK_ARROW_HOT);
        const HANDLE h = bGlyph && s_self->missing_ ? nullptr : s_self->load_(hInst, name, type, cx, cy, flags);
        if (bGlyph)
            s_self->loaded_.emplace_back(static_cast<UINT>(id), h);
        return h;
    }
    static BOOL WINAPI Delete(HGDIOBJ h)
    {
        ++s_self->deletes_[h];
        return s_self->delete_(h);
    }

    static inline GlyphWatch* s_self = nullptr;
    LoadImageFn load_;
    DeleteObjectFn delete_;
    bool missing_;
    bool patched_ = false;
    std::vector<std::pair<UINT, HANDLE>> loaded_;
    std::map<HANDLE, int> deletes_;
};

TEST(TaskButtonDemo, ClosingDeletesEveryGlyphOnce)
{
    GlyphWatch watch;
    ASSERT_TRUE(watch.Patched());
    {
        CTaskButtonDemoDlg dlg;
        bool aliveWhileOpen = false;
        HANDLE shown = nullptr;
        zz::InputScript script({
            [&] {
                HWND h = zz::InputScript::FindDialog(kTitle);
                if (!h || !SetForegroundWindow(h))
                    return false;
                aliveWhileOpen = !watch.Loaded().empty();
                for (const auto& glyph : watch.Loaded())
                    aliveWhileOpen = aliveWhileOpen && GetObjectType(glyph.second) == OBJ_BITMAP;
                shown = reinterpret_cast<HANDLE>(
                    SendDlgItemMessageA(h, IDC_OWNER_DRAWN_TASK, BM_GETIMAGE, IMAGE_BITMAP, 0));
                return true;
            },
            [&] {
                zz::InputScript::Key(VK_ESCAPE);
                return true;
            },
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(aliveWhileOpen) << "every glyph is alive while the dialog shows";
        ASSERT_FALSE(watch.Loaded().empty());
        EXPECT_EQ(watch.Loaded().front().second, shown) << "the owner-drawn window shows the normal glyph";
    }
    // The normal glyph once, shared; the hot one once for each button.
    const std::vector<UINT> kIds = {IDB_TASK_ARROW, IDB_TASK_ARROW_HOT, IDB_TASK_ARROW_HOT};
    ASSERT_EQ(kIds.size(), watch.Loaded().size());
    for (size_t i = 0; i < kIds.size(); ++i) {
        const HANDLE h = watch.Loaded()[i].second;
        EXPECT_EQ(kIds[i], watch.Loaded()[i].first) << i;
        EXPECT_TRUE(h) << i;
        EXPECT_EQ(1, watch.Deletes(h)) << "glyph " << i << " is deleted exactly once";
        EXPECT_EQ(0u, GetObjectType(h)) << i;
    }
}

// A dialog told WM_INITDIALOG again keeps the glyphs it has: none is loaded
// again, none is lost, and each still dies once with the dialog.
TEST(TaskButtonDemo, InitialisingAgainKeepsTheGlyphs)
{
    GlyphWatch watch;
    ASSERT_TRUE(watch.Patched());
    {
        CTaskButtonDemoDlg dlg;
        HANDLE shown = nullptr;
        LONG nGdiBefore = 0, nGdiAfter = 0;
        zz::InputScript script({
            [&] {
                HWND h = zz::InputScript::FindDialog(kTitle);
                if (!h)
                    return false;
                nGdiBefore = zz::GdiHandlesFree();
                for (int i = 0; i < 3; ++i)
                    SendMessageA(h, WM_INITDIALOG, 0, 0);
                nGdiAfter = zz::GdiHandlesFree();
                shown = reinterpret_cast<HANDLE>(
                    SendDlgItemMessageA(h, IDC_OWNER_DRAWN_TASK, BM_GETIMAGE, IMAGE_BITMAP, 0));
                // Where the focus went after the repeated message is the
                // system's affair: no key, the command itself.
                PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
                return true;
            },
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(script.Finished()) << "the steps did not all run";
        EXPECT_EQ(nGdiBefore, nGdiAfter) << "GDI handles lost to the repeated initialisation";
        ASSERT_EQ(3u, watch.Loaded().size()) << "the glyphs are loaded once";
        EXPECT_EQ(watch.Loaded().front().second, shown) << "the owner-drawn window shows the normal glyph";
    }
    for (const auto& glyph : watch.Loaded()) {
        EXPECT_EQ(1, watch.Deletes(glyph.second)) << "a glyph is deleted exactly once";
        EXPECT_EQ(0u, GetObjectType(glyph.second));
    }
}

// Glyph resources missing from the module: the dialog opens, paints its task
// buttons without arrows and closes, and no window shows a picture.
TEST(TaskButtonDemo, MissingGlyphsLeaveTheButtonsWithoutArrows)
{
    GlyphWatch watch(true);
    ASSERT_TRUE(watch.Patched());
    CTaskButtonDemoDlg dlg;
    HANDLE shown = INVALID_HANDLE_VALUE;
    BOOL bPainted = FALSE;
    zz::InputScript script({
        [&] {
            HWND h = zz::InputScript::FindDialog(kTitle);
            if (!h)
                return false;
            shown = reinterpret_cast<HANDLE>(
                SendDlgItemMessageA(h, IDC_OWNER_DRAWN_TASK, BM_GETIMAGE, IMAGE_BITMAP, 0));
            bPainted = RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(script.Finished()) << "the steps did not all run";
    EXPECT_TRUE(bPainted);
    EXPECT_EQ(nullptr, shown);
    EXPECT_EQ(3u, watch.Loaded().size()) << "each glyph asked for once";
}

}  // namespace
