// CDC: ownership of its DC, selection, attribute versus output DC, and the
// pixels its drawing functions leave in a DIB.
#include <afx.h>
#include <gmock/gmock.h>

namespace {

// Drives CDC against memory DCs and checks the results with plain GDI calls, so that a wrapper is
// not judged by its own answers. MemorySurface owns a DC with a white bitmap on which stray
// drawing can be counted, and BorrowedDC gives a CDC two DCs it must not delete. A CDC deletes a
// DC that is still attached when it dies, so tests that attach a surface's DC detach it before the
// end. Wrappers made on the fly for foreign handles stay usable only until the temporary maps are
// emptied.
bool IsAlive(HGDIOBJ h)
{
    // GetObjectType answers 0 for a handle that no longer names a GDI object.
    return ::GetObjectType(h) != 0;
}

// A memory DC with a white 32-bit DIB of the given size selected.
class MemorySurface
{
public:
    MemorySurface(int cx, int cy) : m_hDC(::CreateCompatibleDC(NULL))
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = cx;
        // A negative height makes the DIB top-down, with row 0 first in memory.
        bmi.bmiHeader.biHeight = -cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* pBits = NULL;
        m_hBitmap = ::CreateDIBSection(m_hDC, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
        // The DC's first bitmap is kept because it has to be selected again before the DIB can be
        // deleted.
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        RECT rc = { 0, 0, cx, cy };
        ::FillRect(m_hDC, &rc, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    ~MemorySurface()
    {
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hDC);
    }
    HDC dc() const { return m_hDC; }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    // Counts the pixels that are not exactly white, adding each comparison as 0 or 1. The size
    // must stay within the surface: GetPixel answers CLR_INVALID outside the bitmap, which would
    // count as not white.
    int CountNotWhite(int cx, int cy) const
    {
        int n = 0;
        for (int y = 0; y < cy; ++y)
            for (int x = 0; x < cx; ++x)
                n += Pixel(x, y) != RGB(255, 255, 255);
        return n;
    }

private:
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

// The window half's CPaintDC pattern: borrow a DC for a scope.
class BorrowedDC : public CDC
{
public:
    // Output and attribute DC are set separately, so a test can give them different states and see
    // which one a call uses.
    BorrowedDC(HDC hOutput, HDC hAttrib)
    {
        SetOutputDC(hOutput);
        SetAttribDC(hAttrib);
    }
    // This runs before the destructor of CDC, which would otherwise find the borrowed DCs still
    // attached and delete them.
    ~BorrowedDC() override
    {
        ReleaseOutputDC();
        ReleaseAttribDC();
    }
};

TEST(CDC, DeletesTheDCItCreated)
{
    // Declared outside the block so the handle can be examined after its wrapper is gone.
    HDC h;
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
        h = dc.m_hDC;
        // One handle serves for both output and attributes.
        EXPECT_EQ(h, dc.m_hAttribDC);
        EXPECT_EQ(&dc, CDC::FromHandle(h));
        // A second creation is refused; accepting it would lose the first handle.
        EXPECT_FALSE(dc.CreateCompatibleDC(NULL));
    }
    EXPECT_FALSE(IsAlive(h));
}

TEST(CDC, AttachOwnsDetachGivesBack)
{
    HDC h = ::CreateCompatibleDC(NULL);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(h));
        EXPECT_EQ(h, dc.m_hAttribDC);
        EXPECT_EQ(h, dc.Detach());
        EXPECT_EQ(nullptr, dc.m_hDC);
        EXPECT_EQ(nullptr, dc.m_hAttribDC);
    }
    // The wrapper is gone but the DC lives, so the next block can attach it again.
    EXPECT_TRUE(IsAlive(h));
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(h));
        CDC second;
        // The DC already has an owner. The refused wrapper stays empty, so only the first one
        // deletes the DC.
        EXPECT_FALSE(second.Attach(h));
    }
    EXPECT_FALSE(IsAlive(h));
}

TEST(CDC, TemporaryNeverDeletesItsDC)
{
    HDC h = ::CreateCompatibleDC(NULL);
    // Holds temporary wrappers in place, so that the pointer compared below stays valid until the
    // unlock.
    AfxLockTempMaps();
    CDC* pTemp = CDC::FromHandle(h);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(h, pTemp->m_hDC);
    EXPECT_EQ(h, pTemp->m_hAttribDC);
    // A second lookup finds the existing temporary instead of making another.
    EXPECT_EQ(pTemp, CDC::FromHandle(h));
    AfxUnlockTempMaps(TRUE);
    EXPECT_TRUE(IsAlive(h));
    EXPECT_EQ(nullptr, CDC::FromHandle(NULL));
    ::DeleteDC(h);
}

TEST(CDC, SafeHdcOfANullPointerIsNull)
{
    CDC* pMissing = NULL;
    EXPECT_EQ(nullptr, pMissing->GetSafeHdc());
}

// Selecting answers the wrapper of what was selected; selecting that back
// restores the DC, and the first wrapper comes back as the permanent one.
template <class TWrapper>
void ExpectSelectionRestores(HDC hDC, TWrapper& wrapper, UINT nType)
{
    CDC dc;
    ASSERT_TRUE(dc.Attach(hDC));
    // Asked from the DC itself, as an independent record of what has to come back.
    HGDIOBJ hOriginal = ::GetCurrentObject(hDC, nType);

    TWrapper* pOld = dc.SelectObject(&wrapper);
    ASSERT_NE(nullptr, pOld);
    EXPECT_EQ(hOriginal, pOld->m_hObject);
    EXPECT_EQ(wrapper.m_hObject, ::GetCurrentObject(hDC, nType));

    // A null pointer and a wrapper without a handle are both refused, and the object selected
    // before stays selected.
    EXPECT_EQ(nullptr, dc.SelectObject(static_cast<TWrapper*>(NULL)));
    TWrapper empty;
    EXPECT_EQ(nullptr, dc.SelectObject(&empty));
    EXPECT_EQ(wrapper.m_hObject, ::GetCurrentObject(hDC, nType));

    // The answer is the caller's own wrapper, not a temporary, because that wrapper owns the
    // handle.
    EXPECT_EQ(&wrapper, dc.SelectObject(pOld));
    EXPECT_EQ(hOriginal, ::GetCurrentObject(hDC, nType));
    // The caller goes on using this DC for the next object type, so the local CDC must not delete
    // it.
    dc.Detach();
}

TEST(CDC, SelectObjectAnswersAndRestoresEachWrapperType)
{
    HDC hDC = ::CreateCompatibleDC(NULL);
    // The previous object comes back as a temporary wrapper that is used again several calls
    // later, so the maps stay locked for all four types.
    AfxLockTempMaps();

    CPen pen(PS_SOLID, 0, RGB(10, 20, 30));
    ExpectSelectionRestores(hDC, pen, OBJ_PEN);
    CBrush brush(RGB(40, 50, 60));
    ExpectSelectionRestores(hDC, brush, OBJ_BRUSH);
    CFont font;
    LOGFONT lf = {};
    lf.lfHeight = -15;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    ExpectSelectionRestores(hDC, font, OBJ_FONT);
    CBitmap bitmap;
    // A monochrome bitmap can be selected into any memory DC.
    ASSERT_TRUE(bitmap.CreateBitmap(2, 2, 1, 1, NULL));
    ExpectSelectionRestores(hDC, bitmap, OBJ_BITMAP);

    AfxUnlockTempMaps(TRUE);
    ::DeleteDC(hDC);
}

TEST(CDC, SelectingAGenericObjectAnswersItsTypedWrapper)
{
    HDC hDC = ::CreateCompatibleDC(NULL);
    CDC dc;
    dc.Attach(hDC);
    CBrush brush(RGB(1, 1, 1));
    // The cast picks the overload for generic objects. Its answer must still be the derived
    // wrapper, here a CBrush.
    CGdiObject* pOld = dc.SelectObject(static_cast<CGdiObject*>(&brush));
    ASSERT_NE(nullptr, pOld);
    EXPECT_TRUE(pOld->IsKindOf(RUNTIME_CLASS(CBrush)));
    // The overload for raw handles answers a raw handle. It also puts the first brush back, which
    // has to happen before the local brush is destroyed, ahead of the DC.
    EXPECT_EQ(brush.m_hObject, dc.SelectObject(pOld->m_hObject));
    EXPECT_EQ(nullptr, dc.SelectObject(static_cast<HGDIOBJ>(NULL)));
    CGdiObject::DeleteTempMap();
}

// Two surfaces of equal size that differ in their font: the attribute DC has a 40-pixel Arial and
// the output DC keeps its default. A measurement therefore tells which DC it was taken from.
class AttribVersusOutput : public testing::Test
{
protected:
    void SetUp() override
    {
        LOGFONT lf = {};
        lf.lfHeight = -40;
        lstrcpyA(lf.lfFaceName, "Arial");
        ASSERT_TRUE(m_bigFont.CreateFontIndirect(&lf));
        // Selected with plain GDI, so that only the attribute DC gets the font.
        m_hOldFont = ::SelectObject(m_attrib.dc(), m_bigFont);
    }
    // Members are destroyed in reverse order, the font before the surface, so the font has to
    // leave the DC here.
    void TearDown() override { ::SelectObject(m_attrib.dc(), m_hOldFont); }

    MemorySurface m_output{ 200, 60 };
    MemorySurface m_attrib{ 200, 60 };
    CFont m_bigFont;
    HGDIOBJ m_hOldFont = NULL;
};

TEST_F(AttribVersusOutput, MeasuringUsesTheAttributeDC)
{
    BorrowedDC dc(m_output.dc(), m_attrib.dc());
    SIZE bigExtent, outputExtent;
    ::GetTextExtentPoint32A(m_attrib.dc(), "Wg", 2, &bigExtent);
    ::GetTextExtentPoint32A(m_output.dc(), "Wg", 2, &outputExtent);
    // If both fonts were equally high, the checks below would pass with either DC.
    ASSERT_NE(bigExtent.cy, outputExtent.cy);

    EXPECT_EQ(CSize(bigExtent), dc.GetTextExtent("Wg", 2));
    EXPECT_EQ(CSize(bigExtent), dc.GetTextExtent(CString("Wg")));
    EXPECT_EQ(CSize(outputExtent), dc.GetOutputTextExtent("Wg", 2));
    TEXTMETRIC tm = {};
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(bigExtent.cy, tm.tmHeight);
    ASSERT_TRUE(dc.GetOutputTextMetrics(&tm));
    EXPECT_EQ(outputExtent.cy, tm.tmHeight);
}

TEST_F(AttribVersusOutput, DrawingGoesToTheOutputDC)
{
    BorrowedDC dc(m_output.dc(), m_attrib.dc());
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    CRect rc(0, 0, 200, 60);
    dc.DrawText("Wg", &rc, DT_LEFT | DT_TOP | DT_SINGLELINE);
    // The square begins at x = 150, clear of the first 100 columns in which the text is counted,
    // so each of the two drawings is proved separately.
    dc.FillSolidRect(150, 0, 10, 10, RGB(255, 0, 0));

    EXPECT_GT(m_output.CountNotWhite(100, 60), 0);
    EXPECT_EQ(RGB(255, 0, 0), m_output.Pixel(155, 5));
    EXPECT_EQ(0, m_attrib.CountNotWhite(200, 60));
}

TEST_F(AttribVersusOutput, StateSettersReachBothDCs)
{
    // The text colour set next exists in the attribute DC alone. The setter answers it as the old
    // value, so the old value comes from there, although the new one reaches both DCs.
    BorrowedDC dc(m_output.dc(), m_attrib.dc());
    ::SetTextColor(m_attrib.dc(), RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), dc.SetTextColor(RGB(9, 8, 7)));
    EXPECT_EQ(RGB(9, 8, 7), ::GetTextColor(m_output.dc()));
    EXPECT_EQ(RGB(9, 8, 7), dc.GetTextColor());
    dc.SetBkMode(TRANSPARENT);
    EXPECT_EQ(TRANSPARENT, ::GetBkMode(m_output.dc()));
    EXPECT_EQ(TRANSPARENT, dc.GetBkMode());
    dc.SetBkColor(RGB(4, 5, 6));
    EXPECT_EQ(RGB(4, 5, 6), ::GetBkColor(m_output.dc()));
    dc.SetWindowOrg(3, 4);
    POINT org = {};
    ::GetWindowOrgEx(m_output.dc(), &org);
    EXPECT_EQ(CPoint(3, 4), CPoint(org));
    EXPECT_EQ(CPoint(3, 4), dc.GetWindowOrg());
}

TEST(CDC, Draw3dRectPaintsTheEdgesInTheirColours)
{
    MemorySurface surface(10, 10);
    CDC dc;
    dc.Attach(surface.dc());
    const COLORREF kTopLeft = RGB(255, 0, 0), kBottomRight = RGB(0, 0, 255);
    // A colour of its own, so that the last check can tell that the fills replaced it.
    dc.SetBkColor(RGB(0, 255, 0));
    dc.Draw3dRect(CRect(0, 0, 10, 10), kTopLeft, kBottomRight);
    struct Probe { int x, y; COLORREF color; };
    // The top edge covers x = 0 to 8 and the left edge y = 0 to 8. The corners (9, 0) and (0, 9)
    // belong to the right and bottom edges, and (1, 1) shows that the edges are one pixel thick.
    const Probe probes[] = {
        { 0, 0, kTopLeft }, { 8, 0, kTopLeft }, { 0, 8, kTopLeft },
        { 9, 0, kBottomRight }, { 0, 9, kBottomRight }, { 9, 9, kBottomRight },
        { 5, 5, RGB(255, 255, 255) }, { 1, 1, RGB(255, 255, 255) },
    };
    for (const Probe& p : probes)
        EXPECT_EQ(p.color, dc.GetPixel(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(kBottomRight, dc.GetBkColor()) << "the last fill colour stays set";
    dc.Detach();
}

TEST(CDC, WindowOriginShiftsDrawingAndBlitting)
{
    MemorySurface target(20, 20);
    CDC dc;
    dc.Attach(target.dc());
    // Logical (10, 10) now falls on device (0, 0), so the 2 x 2 square below lands on device
    // pixels 0 and 1.
    EXPECT_EQ(CPoint(0, 0), dc.SetWindowOrg(10, 10));
    dc.FillSolidRect(10, 10, 2, 2, RGB(0, 128, 0));
    EXPECT_EQ(RGB(0, 128, 0), dc.GetPixel(CPoint(11, 11)));
    // The origin goes back before the surface is read, since Pixel uses the same DC and would be
    // shifted too.
    EXPECT_EQ(CPoint(10, 10), dc.SetWindowOrg(0, 0));
    EXPECT_EQ(RGB(0, 128, 0), target.Pixel(0, 0));
    EXPECT_EQ(RGB(255, 255, 255), target.Pixel(2, 2));

    MemorySurface copy(20, 20);
    CDC dcCopy;
    dcCopy.Attach(copy.dc());
    // Source pixels 0 and 1 arrive at 5 and 6, which makes (7, 7) the first pixel left white.
    EXPECT_TRUE(dcCopy.BitBlt(5, 5, 2, 2, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(RGB(0, 128, 0), copy.Pixel(6, 6));
    EXPECT_EQ(RGB(255, 255, 255), copy.Pixel(7, 7));

    // The right and bottom edges of a clip rectangle are excluded, so the large fill below is cut
    // to pixels 0 to 4.
    dc.IntersectClipRect(CRect(0, 0, 5, 5));
    dc.FillSolidRect(0, 0, 20, 20, RGB(0, 0, 0));
    EXPECT_EQ(RGB(0, 0, 0), target.Pixel(4, 4));
    EXPECT_EQ(RGB(255, 255, 255), target.Pixel(5, 5));
    dcCopy.Detach();
    dc.Detach();
}

TEST(CDC, PolylineAndDrawStateDrawWithTheirObjects)
{
    MemorySurface surface(10, 10);
    CDC dc;
    dc.Attach(surface.dc());
    CPen pen(PS_SOLID, 0, RGB(200, 0, 0));
    CPen* pOld = dc.SelectObject(&pen);
    const POINT line[] = { { 0, 2 }, { 9, 2 } };
    EXPECT_TRUE(dc.Polyline(line, 2));
    EXPECT_EQ(RGB(200, 0, 0), surface.Pixel(4, 2));
    EXPECT_FALSE(dc.Polyline(NULL, 2));
    // The pen is destroyed before the DC, so it must be deselected first.
    dc.SelectObject(pOld);

    const DWORD kBlackPixels[4] = { 0, 0, 0, 0 };
    CBitmap glyph;
    ASSERT_TRUE(glyph.CreateBitmap(2, 2, 1, 32, kBlackPixels));
    // A 2 x 2 picture at (6, 6) covers pixels 6 and 7 and leaves 8 white.
    EXPECT_TRUE(dc.DrawState(CPoint(6, 6), CSize(2, 2), &glyph, DSS_NORMAL));
    EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(7, 7));
    EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(8, 8));
    // The cast chooses the bitmap overload, which a bare NULL could not do.
    EXPECT_FALSE(dc.DrawState(CPoint(0, 0), CSize(2, 2), static_cast<CBitmap*>(NULL), DSS_NORMAL));

    CBitmap mask;
    // Zero bits in an icon's mask mark opaque pixels. Each row of a monochrome bitmap takes one
    // WORD, hence two entries for two rows.
    const WORD kOpaqueMask[2] = { 0, 0 };
    ASSERT_TRUE(mask.CreateBitmap(2, 2, 1, 1, kOpaqueMask));
    ICONINFO ii = { TRUE, 0, 0, static_cast<HBITMAP>(mask.m_hObject), static_cast<HBITMAP>(glyph.m_hObject) };
    // The system copies both bitmaps into the icon, so the wrappers go on owning theirs.
    HICON hIcon = ::CreateIconIndirect(&ii);
    ASSERT_NE(nullptr, hIcon);
    EXPECT_TRUE(dc.DrawState(CPoint(0, 6), CSize(2, 2), hIcon, DSS_NORMAL));
    EXPECT_EQ(RGB(0, 0, 0), surface.Pixel(1, 7));
    EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(2, 7));
    ::DestroyIcon(hIcon);
    CGdiObject::DeleteTempMap();
    dc.Detach();
}

TEST(CDC, DrawTextMeasuresWithCalcRect)
{
    MemorySurface surface(100, 50);
    CDC dc;
    dc.Attach(surface.dc());
    CRect rc(0, 0, 0, 0);
    // DT_CALCRECT only grows the rectangle and draws nothing. The line feed gives two lines, so
    // the height must be twice that of one.
    dc.DrawText(CString("one\ntwo"), &rc, DT_CALCRECT);
    SIZE line;
    ::GetTextExtentPoint32A(surface.dc(), "one", 3, &line);
    EXPECT_EQ(2 * line.cy, rc.Height());
    EXPECT_EQ(0, surface.CountNotWhite(100, 50));
    // Null text with length -1 must end quietly, before its length is measured.
    dc.DrawText(static_cast<LPCTSTR>(NULL), -1, &rc, 0);
    EXPECT_EQ(0, surface.CountNotWhite(100, 50));
    dc.Detach();
}

}  // namespace
