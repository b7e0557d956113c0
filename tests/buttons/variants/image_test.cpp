// The image button of both flavours: where the picture stands beside the
// text, which picture a paint shows, how its key colour, shadow and engraved
// look come out, and which picture handles the button deletes.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "variant_fixture.h"

namespace {

using zz::ColorOf;
using zz::Dib;
using zz::Rows;

// Measures every text as m_text and records what the content hook asks the
// text hook to draw.
template <class TImage>
class Probe : public TImage
{
public:
    // Stands in for real font metrics, so the layout depends only on the size a case supplies and
    // not on the fonts installed on the machine.
    CSize CalcTextSize(CDC*, CString, CRect, UINT) override { return m_text; }
    // Draws nothing, so a pixel that changes in the DIB comes from the picture and its bounds can
    // be read back. The counter tells a text that was skipped from one drawn with an empty
    // rectangle.
    void DrawButtonText(CDC*, HTHEME, UINT, CRect, CRect, CRect rcText, UINT nFormat, BOOL, CString) override
    {
        ++m_nDrawn;
        m_rcDrawn = rcText;
        m_nDrawnFormat = nFormat;
    }

    CSize m_text = CSize(0, 0);
    int m_nDrawn = 0;
    CRect m_rcDrawn;
    UINT m_nDrawnFormat = 0;
};

// F supplies what differs between the flavours: the Image class, the window style, the name and
// the calls that set the normal picture. The tests go through F for these and otherwise use
// members both classes share.
template <class F>
class ImageButtonTest : public ::testing::Test
{
protected:
    typedef typename F::Image Image;

    // Attaches button to a new window of the flavour's kind.
    void Attach(Image& button, const char* text, int cx = 200, int cy = 60)
    {
        HWND hwnd = m_host.AddButton(F::ButtonStyle(), text, cx, cy);
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(button.SubclassWindow(hwnd));
        // A fixed background replaces the system's button colour, so results that depend on the
        // fill do not change with the desktop's colour scheme.
        button.m_bCustomBkColor = TRUE;
        button.m_crBkColor = zz::kFace;
    }

    // The content hook alone, into a DIB of kPaper.
    static void Draw(Image& button, Dib& dib, CRect rcText, UINT nFormat, CRect rcContent)
    {
        zz::BorrowedDC dc(dib.Dc());
        const CRect rcClient(0, 0, dib.Width(), dib.Height());
        // The theme handle is null and the state 0 in each call, so a test brings about the
        // disabled and hot looks through EnableWindow and m_bHot instead.
        button.DrawButtonContent(&dc, nullptr, 0, rcClient, rcContent, rcText, nFormat, TRUE);
    }
    static void Draw(Image& button, Dib& dib, CRect rcText, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE)
    {
        Draw(button, dib, rcText, nFormat, CRect(0, 0, dib.Width(), dib.Height()));
    }

    // As a fixture member the host outlives the buttons, which are locals of the test bodies.
    zz::Host m_host;
};

// Each TYPED_TEST below runs once per type listed here, so an expectation must hold for both
// flavours or branch on the button style.
typedef ::testing::Types<zz::CustomControl, zz::OwnerDraw> Flavours;
struct FlavourName {
    template <class F> static std::string GetName(int) { return F::Name(); }
};
TYPED_TEST_SUITE(ImageButtonTest, Flavours, FlavourName);

// A 14 x 14 block of one colour, keyed by a colour it does not hold.
const COLORREF kNoSuchKey = RGB(1, 2, 3);

// One layout, checked with a 14 x 14 picture. The field picture is the expected top-left corner of
// that picture in the DIB; the last two fields are what the text hook should receive.
struct PlacementCase {
    const char* name;
    const char* text;
    CSize textSize;
    UINT nImagePos;
    int nGap;  // m_nImageGapX and m_nImageGapY
    CRect rcText;
    UINT nFormat;
    CPoint picture;
    CRect rcTextDrawn;  // empty: no text drawn
    UINT nFormatDrawn;
};

const UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// In the left row the block is 14 + 8 + 50 = 72 wide, so it starts at (200 - 72) / 2 = 64 and the
// text at 64 + 14 + 8 = 86. In the above row it is 14 + 1 + 13 = 28 high, starts at (60 - 28) / 2
// = 16 and puts the text at 16 + 14 + 1 = 31. Centring along the block's axis gives way to the
// edge the text now touches. A position that names no side leaves the text as it was and the
// picture at the rectangle's corner.
const PlacementCase kPlacements[] = {
    {"no text", "", CSize(0, 0), BS_LEFT, 8, CRect(10, 10, 110, 40), DT_CENTER | DT_VCENTER, CPoint(53, 18), CRect(),
     0},
    {"no text, bottom right", "", CSize(0, 0), BS_LEFT, 8, CRect(10, 10, 110, 40), DT_RIGHT | DT_BOTTOM,
     CPoint(96, 26), CRect(), 0},
    {"left", "Text", CSize(50, 13), BS_LEFT, 8, CRect(0, 0, 200, 30), kCentred, CPoint(64, 8), CRect(86, 0, 200, 30),
     DT_VCENTER | DT_SINGLELINE},
    {"right", "Text", CSize(50, 13), BS_RIGHT, 8, CRect(0, 0, 200, 30), kCentred, CPoint(122, 8),
     CRect(0, 0, 114, 30), DT_RIGHT | DT_VCENTER | DT_SINGLELINE},
    {"above", "Text", CSize(40, 13), BS_TOP, 1, CRect(0, 0, 100, 60), DT_CENTER | DT_VCENTER, CPoint(43, 16),
     CRect(0, 31, 100, 60), DT_CENTER},
    {"below", "Text", CSize(40, 13), BS_BOTTOM, 1, CRect(0, 0, 100, 60), DT_CENTER | DT_VCENTER, CPoint(43, 30),
     CRect(0, 0, 100, 29), DT_CENTER | DT_BOTTOM},
    {"left, left-aligned", "Text", CSize(50, 13), BS_LEFT, 16, CRect(16, 8, 184, 52), DT_LEFT | DT_TOP,
     CPoint(16, 8), CRect(46, 8, 184, 52), DT_LEFT | DT_TOP},
    {"unknown side", "Text", CSize(50, 13), 0x300, 8, CRect(0, 0, 200, 30), kCentred, CPoint(0, 0),
     CRect(0, 0, 200, 30), kCentred},
};

TYPED_TEST(ImageButtonTest, PlacesThePictureAndTheTextAsOneBlock)
{
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        // A fresh button for each row, so that no draw count or picture carries over from the row
        // before.
        Probe<typename TestFixture::Image> button;
        this->Attach(button, c.text);
        button.m_text = c.textSize;
        button.m_nImagePos = c.nImagePos;
        button.m_nImageGapX = button.m_nImageGapY = c.nGap;
        // With no key set, the top-left pixel would be taken as the key, and a block of a single
        // colour would vanish entirely.
        button.m_crTransparent = kNoSuchKey;
        const HBITMAP picture = zz::MakeBitmap(zz::Solid(14, 14, 'B'));
        TypeParam::SetNormalBitmap(button, picture);

        // Larger than each text rectangle in the table, so a picture that strays out of its
        // rectangle still leaves pixels to find.
        Dib dib(220, 70, zz::kPaper);
        this->Draw(button, dib, c.rcText, c.nFormat);

        const RECT expected = {c.picture.x, c.picture.y, c.picture.x + 14, c.picture.y + 14};
        // The bounds of all changed pixels check position and size at once: a shifted, cropped or
        // stretched picture gives another rectangle.
        EXPECT_EQ(CRect(expected), CRect(zz::BoundsOtherThan(dib, zz::kPaper)));
        // In the rows without text the hook must not be called at all. The recorded rectangle and
        // format mean something only after a call, hence the condition below.
        EXPECT_EQ(c.rcTextDrawn.IsRectEmpty() ? 0 : 1, button.m_nDrawn);
        if (button.m_nDrawn) {
            EXPECT_EQ(c.rcTextDrawn, button.m_rcDrawn);
            EXPECT_EQ(c.nFormatDrawn, button.m_nDrawnFormat);
        }
        button.DestroyWindow();
        DeleteObject(picture);  // kept by the owner-draw flavour's window, deleted twice by neither
    }
}

TYPED_TEST(ImageButtonTest, TextAloneKeepsItsRectangleAndFormat)
{
    Probe<typename TestFixture::Image> button;
    this->Attach(button, "Text");
    button.m_text = CSize(50, 13);
    Dib dib(200, 30, zz::kPaper);
    this->Draw(button, dib, CRect(3, 4, 190, 28));
    EXPECT_EQ(1, button.m_nDrawn);
    EXPECT_EQ(CRect(3, 4, 190, 28), button.m_rcDrawn);
    EXPECT_EQ(kCentred, button.m_nDrawnFormat);
    // The rectangle passed here is left out of the count. An empty one makes the whole DIB count,
    // and since the probe draws no text, not one pixel may differ.
    EXPECT_EQ(0, dib.CountOtherThan(zz::kPaper, RECT{}));
    button.DestroyWindow();
}

TYPED_TEST(ImageButtonTest, PictureLargerThanTheContentIsClipped)
{
    Probe<typename TestFixture::Image> button;
    this->Attach(button, "");
    button.m_crTransparent = kNoSuchKey;
    const HBITMAP picture = zz::MakeBitmap(zz::Solid(40, 40, 'R'));
    TypeParam::SetNormalBitmap(button, picture);

    Dib dib(60, 60, zz::kPaper);
    // The picture is twice as wide and high as this rectangle: centred, it starts at 10 + (20 -
    // 40) / 2 = 0 and would run to 40. Only the pixels from 10 to 29 may show.
    const CRect content(10, 10, 30, 30);
    this->Draw(button, dib, CRect(10, 10, 30, 30), kCentred, content);
    // The picture is centred on the text rectangle and starts before it.
    EXPECT_EQ(ColorOf('R'), dib.Pixel(10, 10));
    EXPECT_EQ(ColorOf('R'), dib.Pixel(29, 29));
    EXPECT_EQ(content, CRect(zz::BoundsOtherThan(dib, zz::kPaper)));
    button.DestroyWindow();
    DeleteObject(picture);
}

// --- picture choice and looks -----------------------------------------------

const Rows kArrow = {
    "......",
    "..GG..",
    ".GGGG.",
    "..GG..",
};

TYPED_TEST(ImageButtonTest, KeyColourIsTheTopLeftPixelUnlessOneIsSet)
{
    typename TestFixture::Image button;
    this->Attach(button, "");
    const HBITMAP arrow = zz::MakeBitmap(kArrow);
    TypeParam::SetNormalBitmap(button, arrow);
    Dib dib(6, 4, zz::kPaper);
    this->Draw(button, dib, CRect(0, 0, 6, 4));
    EXPECT_EQ(zz::kPaper, dib.Pixel(0, 0));
    EXPECT_EQ(ColorOf('G'), dib.Pixel(2, 1));
    // The arrow's green pixels lie in x 1 to 4 and y 1 to 3, inside the rectangle left out;
    // everything around them must still be paper.
    EXPECT_EQ(0, dib.CountOtherThan(zz::kPaper, RECT{1, 1, 5, 4}));

    // Another key: magenta shows, green is keyed out.
    button.m_crTransparent = ColorOf('G');
    Dib keyed(6, 4, zz::kPaper);
    this->Draw(button, keyed, CRect(0, 0, 6, 4));
    EXPECT_EQ(zz::kMagenta, keyed.Pixel(0, 0));
    EXPECT_EQ(zz::kPaper, keyed.Pixel(2, 1));
    // A background pixel next to the arrow, which shows that magenta comes back everywhere and not
    // just at the corner where the key used to be read.
    EXPECT_EQ(zz::kMagenta, keyed.Pixel(1, 1));
    button.DestroyWindow();
    DeleteObject(arrow);
}

TYPED_TEST(ImageButtonTest, DisabledWithoutItsOwnPictureIsEngravedWithoutShadow)
{
    typename TestFixture::Image button;
    this->Attach(button, "");
    const HBITMAP arrow = zz::MakeBitmap(kArrow);
    TypeParam::SetNormalBitmap(button, arrow);
    // Switched on so that the paper pixels checked below prove that the engraved look suppresses
    // the shadow, rather than that none was asked for.
    button.m_bShadow = TRUE;
    button.EnableWindow(FALSE);
    Dib dib(10, 10, zz::kPaper);
    // The text rectangle has exactly the picture's size, so picture pixel (x, y) lands on (x + 2,
    // y + 2) and there is room around it for the rim.
    this->Draw(button, dib, CRect(2, 2, 8, 6));
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(shadow, dib.Pixel(4, 3));  // arrow pixel (2, 1)
    EXPECT_EQ(shadow, dib.Pixel(3, 4));
    // The highlight is the silhouette moved one pixel right and down: (3, 2) goes to (4, 3), which
    // is background in the arrow, and so to (6, 5) in the DIB.
    EXPECT_EQ(light == zz::kPaper ? zz::kPaper : light, dib.Pixel(6, 5));  // the rim right of (3, 2)
    // No shadow: nothing but the silhouette and its rim changes.
    EXPECT_EQ(zz::kPaper, dib.Pixel(2, 2));
    // The moved silhouette ends at x = 7 and y = 6, so this pixel lies just past it.
    EXPECT_EQ(zz::kPaper, dib.Pixel(7, 7));
    button.DestroyWindow();
    DeleteObject(arrow);
}

TYPED_TEST(ImageButtonTest, DisabledPictureIsDrawnAsIsWithItsShadow)
{
    typename TestFixture::Image button;
    this->Attach(button, "");
    const HBITMAP arrow = zz::MakeBitmap(kArrow);
    TypeParam::SetNormalBitmap(button, arrow);
    // The same shape in another colour, so red or green tells which picture was drawn. The button
    // deletes this bitmap itself, which is why the test does not.
    button.m_hBitmapDisabled = zz::MakeBitmap({"......", "..RR..", ".RRRR.", "..RR.."});
    button.EnableWindow(FALSE);
    Dib plain(10, 10, zz::kPaper);
    this->Draw(button, plain, CRect(2, 2, 8, 6));
    EXPECT_EQ(ColorOf('R'), plain.Pixel(4, 3));
    EXPECT_EQ(zz::kPaper, plain.Pixel(2, 2));
    EXPECT_EQ(0, plain.CountOtherThan(zz::kPaper, RECT{3, 3, 7, 6}));

    button.m_bShadow = TRUE;
    Dib shadowed(10, 10, zz::kPaper);
    this->Draw(button, shadowed, CRect(2, 2, 8, 6));
    EXPECT_EQ(ColorOf('R'), shadowed.Pixel(4, 3));
    // The arrow's last row is y = 5, so this is the first row below it. Only a difference from
    // paper is asked for, not an exact shade.
    EXPECT_NE(zz::kPaper, shadowed.Pixel(5, 6)) << "darkened below the arrow";
    button.DestroyWindow();
    DeleteObject(arrow);
}

TYPED_TEST(ImageButtonTest, HotPairReplacesTheWholeNormalPair)
{
    typename TestFixture::Image button;
    this->Attach(button, "");
    const HBITMAP arrow = zz::MakeBitmap(kArrow);
    TypeParam::SetNormalBitmap(button, arrow);
    EXPECT_EQ(nullptr, button.SetHotBitmap(zz::MakeBitmap({"......", "..YY..", ".YYYY.", "..YY.."})));

    // Set directly, so the test needs no mouse movement to reach the hot state.
    button.m_bHot = TRUE;
    Dib hot(6, 4, zz::kPaper);
    this->Draw(button, hot, CRect(0, 0, 6, 4));
    EXPECT_EQ(ColorOf('Y'), hot.Pixel(2, 1));

    // A hot pair of an icon alone: the icon, with its own mask.
    button.SetHotBitmap(nullptr);
    // Assigned after SetHotBitmap, which would destroy an icon already in the pair. An X in the
    // mask is opaque and a space transparent, so the solid blue comes out in the arrow's shape.
    button.m_hIconHot = zz::MakeIcon(zz::Solid(6, 4, 'B'), {"      ", "  XX  ", " XXXX ", "  XX  "});
    Dib icon(6, 4, zz::kPaper);
    this->Draw(button, icon, CRect(0, 0, 6, 4));
    EXPECT_EQ(ColorOf('B'), icon.Pixel(2, 1));
    EXPECT_EQ(zz::kPaper, icon.Pixel(0, 0));
    EXPECT_EQ(0, icon.CountOtherThan(zz::kPaper, RECT{1, 1, 5, 4}));

    button.m_bHot = FALSE;
    Dib normal(6, 4, zz::kPaper);
    this->Draw(button, normal, CRect(0, 0, 6, 4));
    EXPECT_EQ(ColorOf('G'), normal.Pixel(2, 1));
    button.DestroyWindow();
    DeleteObject(arrow);
}

// The icon's top-left pixel is transparent, so the fill colour is read back
// as the key: the effects that use the key take icon pixels of exactly that
// colour for background, while the icon itself is drawn through its mask.
TYPED_TEST(ImageButtonTest, IconKeysItsEffectsWithTheFillColour)
{
    typename TestFixture::Image button;
    this->Attach(button, "");
    const Rows color = {"RRRFFF", "RRRFFF", "RRRFFF", "RRRFFF"};
    // Only the pixel at (0, 0) is transparent. The right half is opaque but has the fill colour,
    // which is what makes drawing and engraving treat it differently.
    const Rows mask = {" XXXXX", "XXXXXX", "XXXXXX", "XXXXXX"};
    const HICON icon = zz::MakeIcon(color, mask);
    TypeParam::SetNormalIcon(button, icon);

    Dib enabled(10, 10, zz::kPaper);
    this->Draw(button, enabled, CRect(2, 2, 8, 6));
    EXPECT_EQ(zz::kPaper, enabled.Pixel(2, 2));
    EXPECT_EQ(ColorOf('R'), enabled.Pixel(3, 3));
    // Icon pixel (4, 1): face colour instead of paper proves that it was painted, although its
    // colour equals the key.
    EXPECT_EQ(zz::kFace, enabled.Pixel(6, 3));

    button.EnableWindow(FALSE);
    Dib engraved(10, 10, zz::kPaper);
    this->Draw(button, engraved, CRect(2, 2, 8, 6));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), engraved.Pixel(3, 3));
    // This is icon pixel (5, 1). Its upper left neighbour (4, 0) has the fill colour too, so no
    // highlight falls here either.
    EXPECT_EQ(zz::kPaper, engraved.Pixel(7, 3)) << "a pixel of the fill colour is background to the engraving";
    button.DestroyWindow();
    if (TypeParam::ButtonStyle() == BS_OWNERDRAW)
        DestroyIcon(icon);
}

// --- ownership ----------------------------------------------------------------

TYPED_TEST(ImageButtonTest, SettersWorkBeforeTheWindowExists)
{
    typename TestFixture::Image button;
    const HBITMAP first = zz::MakeBitmap(kArrow);
    const HBITMAP second = zz::MakeBitmap(kArrow);
    EXPECT_EQ(nullptr, button.SetHotBitmap(first));
    EXPECT_EQ(first, button.SetHotBitmap(second));
    EXPECT_EQ(second, button.m_hBitmapHot);
    EXPECT_TRUE(zz::BitmapAlive(first));
    // The first bitmap was handed back and belongs to the test again. The second stays with the
    // button, which deletes it at the end of its life.
    DeleteObject(first);
}

TYPED_TEST(ImageButtonTest, DeletesEveryPictureItOwnsAndNoneItGaveBack)
{
    const HBITMAP ownerKept = zz::MakeBitmap(kArrow);
    const HBITMAP hot = zz::MakeBitmap(kArrow);
    const HBITMAP disabled = zz::MakeBitmap(kArrow);
    const HICON disabledIcon = zz::MakeIcon(zz::Solid(4, 4, 'R'), zz::Solid(4, 4, 'X'));
    const HBITMAP replaced = zz::MakeBitmap(kArrow);
    const HICON hotIcon = zz::MakeIcon(zz::Solid(4, 4, 'R'), zz::Solid(4, 4, 'X'));
    const HBITMAP normal = zz::MakeBitmap(kArrow);
    {
        // The inner block ends the button's life before the checks that follow it, so they see
        // what its destructor deleted.
        typename TestFixture::Image button;
        this->Attach(button, "");
        button.m_hIconHot = hotIcon;
        // The answer is null because the pair held an icon but no bitmap; the icon is destroyed
        // without being reported.
        EXPECT_EQ(nullptr, button.SetHotBitmap(replaced));
        EXPECT_FALSE(zz::IconAlive(hotIcon)) << "SetHotBitmap destroys the icon of its pair";
        EXPECT_EQ(replaced, button.SetHotBitmap(hot));
        button.m_hBitmapDisabled = disabled;
        button.m_hIconDisabled = disabledIcon;
        // Each flavour gets one of the two bitmaps: the owner-draw button ownerKept, the other
        // normal. The one not handed over simply stays alive.
        TypeParam::SetNormalBitmap(button, TypeParam::ButtonStyle() == BS_OWNERDRAW ? ownerKept : normal);
        button.DestroyWindow();
        EXPECT_TRUE(zz::BitmapAlive(hot)) << "the window's end is not the object's";
    }
    EXPECT_FALSE(zz::BitmapAlive(hot));
    EXPECT_FALSE(zz::BitmapAlive(disabled));
    EXPECT_FALSE(zz::IconAlive(disabledIcon));
    EXPECT_TRUE(zz::BitmapAlive(replaced)) << "given back by SetHotBitmap";
    EXPECT_TRUE(zz::BitmapAlive(ownerKept)) << "the owner-draw window's image stays its owner's";
    // For the owner-draw flavour normal was never handed over and must be alive; for the other the
    // button owned it and it must be gone.
    EXPECT_EQ(TypeParam::ButtonStyle() != BS_OWNERDRAW, !zz::BitmapAlive(normal));
    DeleteObject(replaced);
    DeleteObject(ownerKept);
    DeleteObject(normal);
}

TEST(CustomControlImage, SetBitmapDestroysTheIconAndAnswersThePreviousBitmap)
{
    zz::Host host;
    CZezuriZI2_Image button;
    ASSERT_TRUE(button.SubclassWindow(host.AddButton(BS_PUSHBUTTON, "")));
    const HICON icon = zz::MakeIcon(zz::Solid(6, 4, 'R'), zz::Solid(6, 4, 'X'));
    button.m_hIcon = icon;
    const HBITMAP arrow = zz::MakeBitmap(kArrow);
    EXPECT_EQ(nullptr, button.SetBitmap(arrow));
    EXPECT_FALSE(zz::IconAlive(icon));
    EXPECT_EQ(nullptr, button.m_hIcon);

    Dib dib(6, 4, zz::kPaper);
    zz::BorrowedDC dc(dib.Dc());
    button.DrawButtonContent(&dc, nullptr, 0, CRect(0, 0, 6, 4), CRect(0, 0, 6, 4), CRect(0, 0, 6, 4), kCentred,
                             TRUE);
    // Painting after the swap proves that the bitmap is really in use, and not just stored beside
    // the old icon.
    EXPECT_EQ(ColorOf('G'), dib.Pixel(2, 1));

    // Passing null takes the picture out and returns it to the caller, who then has to delete it.
    EXPECT_EQ(arrow, button.SetBitmap(nullptr));
    EXPECT_TRUE(zz::BitmapAlive(arrow));
    DeleteObject(arrow);
    button.DestroyWindow();
}

TEST(VariantsRuntimeClasses, EachKnowsItsBase)
{
    // Neither object gets a window: the runtime class belongs to the C++ type alone.
    CZezuriZI2_Task task2;
    CZezuriZI_Task task;
    EXPECT_TRUE(task2.IsKindOf(RUNTIME_CLASS(CZezuriZI2_Image)));
    EXPECT_TRUE(task2.IsKindOf(RUNTIME_CLASS(CZezuriZI2)));
    // The two flavours are separate class families, so a task button of one is no kind of the
    // other's base.
    EXPECT_FALSE(task2.IsKindOf(RUNTIME_CLASS(CZezuriZI)));
    EXPECT_TRUE(task.IsKindOf(RUNTIME_CLASS(CZezuriZI_Image)));
    EXPECT_TRUE(task.IsKindOf(RUNTIME_CLASS(CButton)));
    EXPECT_STREQ("CZezuriZI2_Task", task2.GetRuntimeClass()->m_lpszClassName);
    EXPECT_STREQ("CZezuriZI_Image", RUNTIME_CLASS(CZezuriZI_Image)->m_lpszClassName);
    // IsKindOf follows this link, so a wrong base class named in the MFC macro would compile but
    // show up here.
    EXPECT_EQ(RUNTIME_CLASS(CZezuriZI2), RUNTIME_CLASS(CZezuriZI2_Image)->m_pBaseClass);
}

}  // namespace
