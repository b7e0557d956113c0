// The window classes and the ownership rule: objects made by the class
// procedure belong to their windows and die with them, attached ones belong
// to their declarer; a receiver may destroy the button inside its click.
#include <gmock/gmock.h>

#include <cstring>

#include "behaviour_fixture.h"
#include "buttonclass.h"

namespace zz {
namespace {

// A CZezuriZI2 that counts its constructions and destructions. Its memory is
// poisoned and kept when it is deleted, so that a write after the deletion
// shows.
class CCountedButton : public CZezuriZI2 {
public:
    // Both counters are shared by the whole suite and restart in SetUp. CCountedOwnerDraw further
    // down also adds to s_nDestroyed, so some tests compare with a value taken just before the
    // action.
    static inline int s_nConstructed = 0;
    static inline int s_nDestroyed = 0;
    // Start and size of each deleted object. Since the blocks are held until TearDown, no later
    // allocation can land on them and overwrite the poison for an honest reason.
    static inline std::vector<std::pair<unsigned char*, size_t>> s_freed;
    static const unsigned char kPoison = 0xA5;

    CCountedButton() { ++s_nConstructed; }
    ~CCountedButton() override { ++s_nDestroyed; }

    // Runs after the destructors. As the destructor is virtual, a delete through a base pointer
    // ends here too, with n as the size of the complete object.
    static void operator delete(void* p, size_t n)
    {
        std::memset(p, kPoison, n);
        s_freed.emplace_back(static_cast<unsigned char*>(p), n);
    }

    // Compares every byte of every kept block with the poison. With no blocks kept, the answer is
    // true.
    static bool FreedUntouched()
    {
        for (const auto& block : s_freed)
            for (size_t i = 0; i < block.second; ++i)
                if (block.first[i] != kPoison)
                    return false;
        return true;
    }
};

// A button whose object can never be allocated.
class CUnallocatableButton : public CZezuriZI2 {
public:
    // A noexcept operator new that returns null makes the new expression yield null without
    // running a constructor. As the only form declared here, it hides the inherited ones, so an
    // allocation of this class has to use std::nothrow to compile.
    static void* operator new(size_t, const std::nothrow_t&) noexcept { return nullptr; }
    static void operator delete(void*) {}
};

// The counting of msimg32's loads and frees, through the program's own
// import table (the objects call LoadLibraryA and FreeLibrary from it).
struct LibraryCount {
    // SetUp clears the two counts but leaves s_hModule, which holds the result of the latest
    // counted load.
    static inline int s_nLoads = 0;
    static inline int s_nFrees = 0;
    static inline HMODULE s_hModule = NULL;
    // The system's entry points themselves, as the import table holds them.
    static inline decltype(&::LoadLibraryA) s_pfnLoad = reinterpret_cast<decltype(&::LoadLibraryA)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
    static inline decltype(&::FreeLibrary) s_pfnFree = reinterpret_cast<decltype(&::FreeLibrary)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "FreeLibrary")));

    static HMODULE WINAPI Load(LPCSTR pszName)
    {
        // The call goes through the saved pointer. Once the import entry is replaced, calling
        // LoadLibraryA by name would lead back into this function without end.
        const HMODULE h = s_pfnLoad(pszName);
        // Only the bare file name matches, in upper or lower case. A failed load is counted as
        // well and leaves s_hModule null.
        if (pszName && lstrcmpiA(pszName, "msimg32.dll") == 0) {
            ++s_nLoads;
            s_hModule = h;
        }
        return h;
    }
    static BOOL WINAPI Free(HMODULE h)
    {
        // The test for null keeps FreeLibrary(NULL) from being counted when the load failed and
        // s_hModule is null too.
        if (h && h == s_hModule)
            ++s_nFrees;
        return s_pfnFree(h);
    }

    // Replaces the two entries of kernel32's imports; FALSE when absent.
    static bool Install()
    {
        // The handle of the program's module is the address where its image starts, and the
        // offsets in the image headers are relative to it. Other modules have import tables of
        // their own, which stay as they are.
        BYTE* base = reinterpret_cast<BYTE*>(::GetModuleHandleA(NULL));
        const IMAGE_NT_HEADERS* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
            base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        int nPatched = 0;
        // A descriptor whose Name is zero ends the list. FirstThunk leads to the table that the
        // loader filled with real addresses, itself ended by a zero entry.
        for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name; ++d) {
            auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
            for (; thunk->u1.Function; ++thunk) {
                void* target = nullptr;
                // Entries are recognised by the address they hold, so it does not matter under
                // which library name the import is listed.
                if (thunk->u1.Function == reinterpret_cast<ULONG_PTR>(s_pfnLoad))
                    target = reinterpret_cast<void*>(&Load);
                else if (thunk->u1.Function == reinterpret_cast<ULONG_PTR>(s_pfnFree))
                    target = reinterpret_cast<void*>(&Free);
                if (!target)
                    continue;
                // The table may lie in read-only memory, so the page is made writable just for the
                // store. The second call puts the former protection back and reuses old for the
                // output it must be given.
                DWORD old;
                ::VirtualProtect(&thunk->u1.Function, sizeof(ULONG_PTR), PAGE_READWRITE, &old);
                thunk->u1.Function = reinterpret_cast<ULONG_PTR>(target);
                ::VirtualProtect(&thunk->u1.Function, sizeof(ULONG_PTR), old, &old);
                ++nPatched;
            }
        }
        // One entry for loading and one for freeing are needed, so a count below two means that at
        // least one was not found.
        return nPatched >= 2;
    }
};

// A modeless dialog that hands every control notification to a callback.
class CHostDialog : public CDialog {
public:
    std::vector<Note> m_notes;
    // Optional. It gets the window of the notifying control and may destroy it.
    std::function<void(HWND)> m_onNote;
    CZezuriZI2* m_pAttached = nullptr;

    explicit CHostDialog(UINT nId) : CDialog(nId) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Without a control window the command comes from a menu or an accelerator, and the base
        // class handles it.
        if (!lParam)
            return CDialog::OnCommand(wParam, lParam);
        // Recorded before the callback runs, because the callback may destroy the window that
        // lParam names.
        m_notes.push_back(NoteOf(wParam, lParam));
        if (m_onNote)
            m_onNote(reinterpret_cast<HWND>(lParam));
        // The command counts as handled, and the base class is not reached, so it does nothing
        // more with a button that may be gone.
        return TRUE;
    }
};

// Registers the two test classes and redirects the imports once for the suite, then restarts the
// counts for each test. Tests also call SetUp themselves when they need fresh counts partway
// through.
class LifetimeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // This has to come before any dialog or window naming these classes is created.
        RegisterButtonClass("ZzCountedButton", ButtonClassProc<CCountedButton>);
        RegisterButtonClass("ZzFailingButton", ButtonClassProc<CUnallocatableButton>);
        ASSERT_TRUE(LibraryCount::Install());
    }

    void SetUp() override
    {
        CCountedButton::s_nConstructed = CCountedButton::s_nDestroyed = 0;
        LibraryCount::s_nLoads = LibraryCount::s_nFrees = 0;
    }

    void TearDown() override
    {
        // The poison is checked before the blocks are given back, which also catches writes made
        // late in a test, such as during the destruction of its dialog.
        EXPECT_TRUE(CCountedButton::FreedUntouched());
        for (const auto& block : CCountedButton::s_freed)
            ::operator delete(block.first);
        CCountedButton::s_freed.clear();
    }

    // Every object loaded msimg32 once and freed what it got.
    static void ExpectOneLoadAndFreePerObject(int nObjects)
    {
        EXPECT_EQ(nObjects, LibraryCount::s_nLoads);
        // If the latest load gave no module, there is nothing to free and the expected number of
        // frees is zero.
        EXPECT_EQ(LibraryCount::s_hModule ? nObjects : 0, LibraryCount::s_nFrees);
    }
};

TEST_F(LifetimeTest, ConstructionGivesTheInitialValues)
{
    // No window is created, so the values seen are those of construction alone.
    const CZezuriZI2 b2;
    EXPECT_EQ(-1, b2.m_nIsVista);
    EXPECT_EQ(-1, b2.m_nThemeState);
    EXPECT_EQ(25, b2.m_nTransitionStep);
    EXPECT_EQ(::GetStockObject(ANSI_VAR_FONT), b2.m_hFont);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), b2.m_crBkColor);
    const int zeros2[] = {b2.m_bTimerOn, b2.m_bAutoDelete, b2.m_nPressMode, b2.m_bFocused, b2.m_nPushed,
                          b2.m_bHot, b2.m_bDefault, b2.m_nMarginX, b2.m_nMarginY, b2.m_nPulse, b2.m_nCheck,
                          b2.m_nTransitionFrames, b2.m_bCustomBkColor};
    for (int n : zeros2)
        EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, b2.m_hNotifyWnd);
    EXPECT_EQ(nullptr, b2.m_pTransitionBmp);
    EXPECT_EQ(nullptr, b2.m_hCtlBrush);

    const CZezuriZI b1;
    EXPECT_EQ(-1, b1.m_nIsVista);
    EXPECT_EQ(-1, b1.m_nThemeState);
    EXPECT_EQ(25, b1.m_nTransitionStep);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), b1.m_crBkColor);
    const int zeros1[] = {b1.m_bTimerOn, b1.m_bAutoDelete, b1.m_bHot, b1.m_bDefault, b1.m_nMarginX,
                          b1.m_nMarginY, b1.m_nPulse, b1.m_nCheck, b1.m_nTransitionFrames, b1.m_bCustomBkColor};
    for (int n : zeros1)
        EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, b1.m_hNotifyWnd);
    EXPECT_EQ(nullptr, b1.m_pTransitionBmp);
    EXPECT_EQ(nullptr, b1.m_hCtlBrush);
}

// An object deleted while its window lives never sees WM_DESTROY (the
// window dies in the base destructor): the snapshot goes with the object.
TEST_F(LifetimeTest, ObjectDeletedBeforeItsWindowReleasesTheSnapshot)
{
    CHostDialog dlg(IDD_COUNTED);
    ASSERT_TRUE(dlg.Create(IDD_COUNTED));
    CCountedButton* p = dynamic_cast<CCountedButton*>(dlg.GetDlgItem(IDC_COUNTED));
    ASSERT_NE(nullptr, p);
    // The test supplies a small bitmap itself, so that there is a snapshot to release without
    // running a transition.
    p->m_pTransitionBmp = new CBitmap;
    ASSERT_TRUE(p->m_pTransitionBmp->Attach(::CreateBitmap(4, 4, 1, 32, NULL)));
    // The raw handles are copied first, since p and its CBitmap cannot be read after the delete.
    const HGDIOBJ hSnapshot = p->m_pTransitionBmp->m_hObject;
    const HWND hButton = p->m_hWnd;
    delete p;
    EXPECT_FALSE(::IsWindow(hButton));
    // GetObjectType returns 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(0u, ::GetObjectType(hSnapshot));
    // Exactly one destruction: the window dying inside the destructor must not delete the object a
    // second time, although it is marked for self-deletion.
    EXPECT_EQ(1, CCountedButton::s_nDestroyed);
    dlg.DestroyWindow();
}

TEST_F(LifetimeTest, TemplateButtonKeepsItsTextAndDiesOnceWithItsWindow)
{
    CHostDialog dlg(IDD_COUNTED);
    ASSERT_TRUE(dlg.Create(IDD_COUNTED));
    const HWND hButton = ::GetDlgItem(dlg.m_hWnd, IDC_COUNTED);
    // FromHandlePermanent never makes a temporary wrapper, so a result here proves that an object
    // was attached while the window was being created.
    CCountedButton* p = dynamic_cast<CCountedButton*>(CWnd::FromHandlePermanent(hButton));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(p, dlg.GetDlgItem(IDC_COUNTED));
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CZezuriZI2)));
    EXPECT_TRUE(p->m_bAutoDelete);
    CString text;
    p->GetWindowText(text);
    EXPECT_STREQ("Counted", text);
    EXPECT_EQ(1, CCountedButton::s_nConstructed);
    EXPECT_EQ(0, CCountedButton::s_nDestroyed);

    dlg.DestroyWindow();
    EXPECT_EQ(1, CCountedButton::s_nDestroyed);
    // p is dangling by now, so the check goes through the saved window handle.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hButton));
    ExpectOneLoadAndFreePerObject(1);
}

TEST_F(LifetimeTest, AttachedObjectsBelongToTheirDeclarer)
{
    CButtonsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_BUTTONS));
    EXPECT_TRUE(dlg.Custom(IDC_PLAIN)->m_bAutoDelete);
    EXPECT_FALSE(dlg.m_attached.m_bAutoDelete);
    EXPECT_FALSE(dlg.m_owner.m_bAutoDelete);
    EXPECT_TRUE(dlg.m_owner.IsKindOf(RUNTIME_CLASS(CButton)));
    dlg.DestroyWindow();
    // The member objects outlive their windows: they are detached, with a null handle, but can
    // still be read until dlg goes out of scope.
    EXPECT_EQ(nullptr, dlg.m_attached.m_hWnd);
    EXPECT_EQ(nullptr, dlg.m_owner.m_hWnd);
    EXPECT_FALSE(dlg.m_attached.m_bAutoDelete);
}

// Create attaches the object before WM_NCCREATE, so the class procedure's
// own object is made and deleted at once, and the created one marked for
// self-deletion.
TEST_F(LifetimeTest, AlreadyAttachedWindowDeletesTheExtraObjectAtOnce)
{
    CHostDialog host(IDD_COUNTED);
    ASSERT_TRUE(host.Create(IDD_COUNTED));
    // The template's own button goes first and the counts restart, so that the numbers below come
    // from the Create call alone.
    host.GetDlgItem(IDC_COUNTED)->DestroyWindow();
    SetUp();

    CCountedButton* p = new CCountedButton;
    ASSERT_TRUE(p->Create("ZzCountedButton", "Made", WS_VISIBLE, CRect(5, 5, 80, 30), &host, 77));
    // Two constructions are p and the extra object. The one destruction is the extra object's, as
    // p is still attached to the window.
    EXPECT_EQ(2, CCountedButton::s_nConstructed);
    EXPECT_EQ(1, CCountedButton::s_nDestroyed);
    EXPECT_EQ(p, CWnd::FromHandlePermanent(p->m_hWnd));
    EXPECT_TRUE(p->m_bAutoDelete);
    CString text;
    p->GetWindowText(text);
    EXPECT_STREQ("Made", text);
    host.DestroyWindow();
    // Destroying the host destroys the child window, and p deletes itself with it. That is the
    // second destruction, and p must not be deleted by hand.
    EXPECT_EQ(2, CCountedButton::s_nDestroyed);
    ExpectOneLoadAndFreePerObject(2);
}

TEST_F(LifetimeTest, AnObjectThatCannotBeAllocatedFailsTheCreation)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    EXPECT_EQ(nullptr, ::CreateWindowExA(0, "ZzFailingButton", "x", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd,
                                         NULL, NULL, NULL));
    // The failed creation must not leave a half-made child behind.
    EXPECT_EQ(nullptr, ::GetWindow(parent.m_hWnd, GW_CHILD));
    parent.DestroyWindow();
    CHostDialog dlg(IDD_FAILING);
    // One control that cannot be created makes the creation of the whole dialog fail.
    EXPECT_FALSE(dlg.Create(IDD_FAILING));
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

// The receiver of the click destroys the button: a template-made one by
// destroying its window, an attached heap one by deleting its object. The
// button touches neither afterwards (its freed memory stays poisoned).
TEST_F(LifetimeTest, ReceiverMayDestroyTheButtonInsideTheClick)
{
    enum class Input { Mouse, Enter, Space };
    struct Case {
        Input input;
        bool bAttached;
    };
    const Case cases[] = {
        {Input::Mouse, false}, {Input::Enter, false}, {Input::Space, false},
        {Input::Mouse, true},  {Input::Enter, true},  {Input::Space, true},
    };
    for (const Case& c : cases) {
        // The fixture's own call covers the test as a whole, so each case restarts the counts
        // itself.
        SetUp();
        CHostDialog dlg(IDD_COUNTED);
        ASSERT_TRUE(dlg.Create(IDD_COUNTED));
        HWND hButton = ::GetDlgItem(dlg.m_hWnd, IDC_COUNTED);
        if (c.bAttached) {
            ::DestroyWindow(hButton);
            // A plain system button takes the place and the ID of the template's. Its window
            // exists before the object does, so SubclassWindow attaches the object without marking
            // it for self-deletion.
            hButton = ::CreateWindowExA(0, "Button", "Attached", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 60,
                                        20, dlg.m_hWnd, reinterpret_cast<HMENU>(IDC_COUNTED), NULL, NULL);
            CCountedButton* p = new CCountedButton;
            ASSERT_TRUE(p->SubclassWindow(hButton));
            EXPECT_FALSE(p->m_bAutoDelete);
            // p is captured by value, as the callback runs after this block has ended.
            dlg.m_onNote = [p](HWND) { delete p; };
        } else {
            dlg.m_onNote = [](HWND h) { ::DestroyWindow(h); };
        }
        // In the attached cases the template's button has already died, so this is 1 and the
        // expected count below is 2. In the others it is 0 and the expected count is 1.
        const int nDestroyedBefore = CCountedButton::s_nDestroyed;
        switch (c.input) {
        case Input::Mouse:
            ::SendMessageA(hButton, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            ::SendMessageA(hButton, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
            break;
        case Input::Enter:
            ::SendMessageA(hButton, WM_KEYDOWN, VK_RETURN, 1);
            break;
        // The space bar clicks at its release, so both messages are needed. In 0xC0000001 the
        // repeat count is 1 and the two top bits say that the key was down and is now going up.
        case Input::Space:
            ::SendMessageA(hButton, WM_KEYDOWN, VK_SPACE, 1);
            ::SendMessageA(hButton, WM_KEYUP, VK_SPACE, 0xC0000001);
            break;
        }
        // Names the failing case in the output: 0 is the mouse, 1 Enter and 2 the space bar, so "2
        // attached" is the space bar on an attached button.
        const std::string what = std::to_string(static_cast<int>(c.input)) + (c.bAttached ? " attached" : "");
        EXPECT_EQ(1u, dlg.m_notes.size()) << what;
        EXPECT_FALSE(::IsWindow(hButton)) << what;
        EXPECT_EQ(nDestroyedBefore + 1, CCountedButton::s_nDestroyed) << what;
        // The deleted object's memory is still held here, so a write made after the receiver
        // returned would show as a changed byte.
        EXPECT_TRUE(CCountedButton::FreedUntouched()) << what;
        ::ReleaseCapture();
        dlg.DestroyWindow();
    }
}

// The owner-draw flavour's copy to the notify window, whose receiver deletes
// the attached object: the system button then never sees the release.
TEST_F(LifetimeTest, NotifyWindowMayDeleteAnOwnerDrawButton)
{
    // Shares the destruction counter of CCountedButton but not its operator delete, so its memory
    // is neither poisoned nor kept.
    class CCountedOwnerDraw : public CZezuriZI {
    public:
        ~CCountedOwnerDraw() override { ++CCountedButton::s_nDestroyed; }
    };
    CHostDialog dlg(IDD_COUNTED);
    ASSERT_TRUE(dlg.Create(IDD_COUNTED));
    const HWND hButton = ::CreateWindowExA(0, "Button", "Owner", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 60, 20,
                                           dlg.m_hWnd, reinterpret_cast<HMENU>(77), NULL, NULL);
    CCountedOwnerDraw* p = new CCountedOwnerDraw;
    ASSERT_TRUE(p->SubclassWindow(hButton));
    struct CDeleting : CNotifyRecorder {
        CWnd* pDoomed = nullptr;
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            // The base class records the notification first, while the button still exists. Only
            // then is the button deleted.
            CNotifyRecorder::OnCommand(wParam, lParam);
            delete pDoomed;
            return TRUE;
        }
    } deleting;
    deleting.pDoomed = p;
    // Clicks are now also sent to this window, whose receiver deletes p. From the release onwards
    // p must not be used, and the checks rely on hButton and the counter.
    p->m_hNotifyWnd = deleting.m_hWnd;
    const int nDestroyedBefore = CCountedButton::s_nDestroyed;
    ::SendMessageA(hButton, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageA(hButton, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_THAT(deleting.m_notes, ::testing::ElementsAre(Note{77, BN_CLICKED, -1}));
    EXPECT_EQ(nDestroyedBefore + 1, CCountedButton::s_nDestroyed);
    // The window goes with the object, as the base destructor destroys a window that is still
    // attached.
    EXPECT_FALSE(::IsWindow(hButton));
    // The parent hears nothing, because the system button would have sent its own BN_CLICKED only
    // on handling the release.
    EXPECT_TRUE(dlg.m_notes.empty());
    dlg.DestroyWindow();
}

}  // namespace
}  // namespace zz
