// What a button keeps between paints (its off-screen face) changes no pixel:
// after a history of paints in other states, formats and places, and after
// whatever makes it drop what it keeps, every variant paints each state
// exactly as a new button does. And nothing kept outlives the window.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "handle_probe.h"
#include "paint_fixture.h"
#include "zezurizi2_image.h"
#include "zezurizi2_menu.h"
#include "zezurizi2_task.h"
#include "zezurizi_image.h"
#include "zezurizi_menu.h"
#include "zezurizi_task.h"

namespace {

using zz::Host;

enum State { kNormal, kHot, kPressed, kFocused, kDefaulted, kDisabled, kFading };
const State kStates[] = {kNormal, kHot, kPressed, kFocused, kDefaulted, kDisabled, kFading};
const char* const kStateNames[] = {"normal", "hot", "pressed", "focused", "defaulted", "disabled", "fading"};
static_assert(sizeof kStateNames / sizeof kStateNames[0] == sizeof kStates / sizeof kStates[0], "a name a state");

// What happens between the history and the compared paint.
enum Event { kNothing, kResized, kThemeChanged, kSysColorChanged };
const Event kEvents[] = {kNothing, kResized, kThemeChanged, kSysColorChanged};
const char* const kEventNames[] = {"nothing", "resized", "WM_THEMECHANGED", "WM_SYSCOLORCHANGE"};
static_assert(sizeof kEventNames / sizeof kEventNames[0] == sizeof kEvents / sizeof kEvents[0], "a name an event");

const int kResizedCx = 130;
const int kResizedCy = 41;
const int kPulsePhase = 10;  // a visible glow

void SetPushed(CZezuriZI2& button, bool bPushed) { button.m_nPushed = bPushed; }
void SetPushed(CZezuriZI& button, bool bPushed) { button.SendMessage(BM_SETSTATE, bPushed); }

// A picture for the image variants, so that their effects draw too.
HBITMAP MakePicture()
{
    DWORD* bits = nullptr;
    HBITMAP h = zz::CreateDib32(12, 10, RGB(255, 0, 255), &bits);
    for (int y = 2; y < 8; ++y)
        for (int x = 3; x < 10; ++x)
            bits[y * 12 + x] = zz::DibPixel(RGB(200, 40, 0));
    return h;
}
void GivePicture(CZezuriZI2_Image& button) { button.SetBitmap(MakePicture()); }
void GivePicture(CZezuriZI_Image& button) { button.SetBitmap(MakePicture()); }
void GivePicture(CWnd&) {}

// A 16-bit DIB to paint into: a format the face must not keep for a 32-bit
// target.
class Dib16
{
public:
    Dib16(int cx, int cy) : m_hDC(CreateCompatibleDC(nullptr))
    {
        void* pv = nullptr;
        m_hBitmap = zz::CreateTopDownDib(cx, cy, 16, &pv);
        m_hOld = SelectObject(m_hDC, m_hBitmap);
    }
    ~Dib16()
    {
        SelectObject(m_hDC, m_hOld);
        DeleteDC(m_hDC);
        DeleteObject(m_hBitmap);
    }
    HDC Dc() const { return m_hDC; }

private:
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

template <class TButton>
class KeptObjects : public ::testing::Test
{
protected:
    // The inputs a state needs; the next paint reads them.
    void Apply(TButton& button, State state)
    {
        if (state == kHot)
            Host::MoveCursorOver(button.m_hWnd);
        else
            Host::MoveCursorAway();
        EnableWindow(button.m_hWnd, state != kDisabled);
        SetPushed(button, state == kPressed);
        SetFocus(state == kFocused ? button.m_hWnd : m_host.Parent());
        button.m_bDefault = state == kDefaulted;
        button.m_nPulse = kPulsePhase;
    }

    // The paints that end in the compared one. A mid-fade state is the
    // first frame from hot to normal; any other is shown with no fade left.
    void PaintState(TButton& button, State state, const zz::Dib& dib, bool bFresh)
    {
        if (state == kFading) {
            PaintState(button, kHot, dib, bFresh);
            Apply(button, kNormal);
            zz::PaintInto(button, dib.Dc());
            return;
        }
        Apply(button, state);
        zz::PaintInto(button, dib.Dc());
        if (bFresh)
            return;
        button.m_nTransitionFrames = 0;
        button.m_nPulse = kPulsePhase;
        zz::PaintInto(button, dib.Dc());
    }

    // Every state painted into a 16-bit DIB, on the screen and into a 32-bit
    // DIB of the compared size.
    void History(TButton& button)
    {
        Dib16 dib16(zz::kButtonCx, zz::kButtonCy);
        zz::Dib dib(zz::kButtonCx, zz::kButtonCy);
        for (State state : kStates) {
            Apply(button, state);
            zz::PaintInto(button, dib16.Dc());
            button.Invalidate();
            button.UpdateWindow();
            zz::PaintInto(button, dib.Dc());
        }
    }

    static void Cause(TButton& button, Event event)
    {
        if (event == kResized)
            SetWindowPos(button.m_hWnd, nullptr, 0, 0, kResizedCx, kResizedCy, SWP_NOMOVE | SWP_NOZORDER);
        else if (event == kThemeChanged)
            button.SendMessage(WM_THEMECHANGED);
        else if (event == kSysColorChanged)
            button.SendMessage(WM_SYSCOLORCHANGE);
    }

    static void ExpectSame(const zz::Dib& kept, const zz::Dib& fresh)
    {
        const DWORD* a = kept.Bits();
        const DWORD* b = fresh.Bits();
        int nDiffer = 0;
        for (int i = 0; i < kept.Width() * kept.Height(); ++i)
            nDiffer += a[i] != b[i];
        EXPECT_EQ(0, nDiffer) << "pixels that differ from a new button's";
    }

    // The owner-draw flavour paints on the screen through its parent's
    // reflection.
    void SetUp() override { ASSERT_TRUE(m_parent.SubclassWindow(m_host.Parent())); }
    void TearDown() override { m_parent.UnsubclassWindow(); }

    Host m_host;
    CWnd m_parent;
};

typedef ::testing::Types<CZezuriZI2, CZezuriZI, CZezuriZI2_Image, CZezuriZI_Image, CZezuriZI2_Task, CZezuriZI_Task,
                         CZezuriZI2_Menu, CZezuriZI_Menu>
    Variants;
TYPED_TEST_SUITE(KeptObjects, Variants);

TYPED_TEST(KeptObjects, EveryStatePaintsAsOnANewButton)
{
    for (Event event : kEvents)
        for (State state : kStates) {
            SCOPED_TRACE(std::string(kEventNames[event]) + ", " + kStateNames[state]);
            const bool bResized = event == kResized;
            const int cx = bResized ? kResizedCx : zz::kButtonCx, cy = bResized ? kResizedCy : zz::kButtonCy;
            zz::Dib kept(cx, cy), fresh(cx, cy, RGB(9, 9, 9));
            {
                auto button = std::make_unique<TypeParam>();
                GivePicture(*button);
                this->m_host.Attach(*button, "&Kept\nnote");
                this->History(*button);
                this->Cause(*button, event);
                this->PaintState(*button, state, kept, false);
                button->DestroyWindow();
            }
            {
                auto button = std::make_unique<TypeParam>();
                GivePicture(*button);
                this->m_host.Attach(*button, "&Kept\nnote", 0, cx, cy);
                this->PaintState(*button, state, fresh, true);
                button->DestroyWindow();
            }
            this->ExpectSame(kept, fresh);
        }
}

// The first round makes what the system keeps for itself (the DCs of its
// window cache, the theme's fonts); the second must leave nothing behind.
TYPED_TEST(KeptObjects, NothingKeptOutlivesTheWindow)
{
    TypeParam buttons[2];
    LONG before = 0;
    for (TypeParam& button : buttons) {
        GivePicture(button);
        before = zz::GdiHandlesFree();
        this->m_host.Attach(button, "&Kept");
        this->History(button);
        zz::Dib dib(zz::kButtonCx, zz::kButtonCy);
        this->PaintState(button, kFading, dib, true);
        button.DestroyWindow();
    }
    EXPECT_EQ(before, zz::GdiHandlesFree());
}

// A face whose hooks draw nothing until asked, so the kept face shows through
// wherever a new bitmap's zeros would.
class PatchyFace : public CZezuriZI2
{
public:
    void DrawThemedBackground(HDC, CDC* pDC, HTHEME, int, const RECT* prcClient, RECT*) override { Patch(pDC, prcClient); }
    void DrawClassicBackground(HDC, CDC* pDC, BOOL, UINT, CRect rcClient, RECT*) override { Patch(pDC, &rcClient); }
    void DrawButtonContent(CDC*, HTHEME, UINT, CRect, CRect, CRect, UINT, BOOL) override {}
    bool m_bPatch = false;

private:
    void Patch(CDC* pDC, const RECT* prc)
    {
        if (m_bPatch)
            pDC->FillSolidRect(prc, RGB(90, 90, 90));
    }
};

TEST(KeptFace, StartsEachPaintAsANewBitmap)
{
    Host host;
    PatchyFace button;
    host.Attach(button, "");
    zz::Dib dib(zz::kButtonCx, zz::kButtonCy, RGB(255, 255, 255));
    button.m_bPatch = true;
    zz::PaintInto(button, dib.Dc());
    ASSERT_EQ(RGB(90, 90, 90), dib.Pixel(50, 15));
    button.m_bPatch = false;
    zz::PaintInto(button, dib.Dc());
    EXPECT_EQ(RGB(0, 0, 0), dib.Pixel(50, 15));
    EXPECT_EQ(0, dib.FourthByte(50, 15));
}

}  // namespace
