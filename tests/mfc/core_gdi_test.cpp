// GDI wrappers: who deletes an object, temporaries, selection.
#include <afx.h>
#include <gmock/gmock.h>

namespace {

// Follows GDI handles through their wrappers and asks the system afterwards whether the object
// still exists. A wrapper that attached or created an object deletes it, a detached one leaves it
// to the test, and a temporary from FromHandle does not delete it. Handles are copied to a local
// first, because the wrapper that held them is usually gone when they are checked.
bool IsAlive(HGDIOBJ h)
{
    // A deleted handle has no type, so the answer is 0.
    return ::GetObjectType(h) != 0;
}

// Returns a brush that no wrapper owns yet; whoever calls this has to attach or delete it.
HBRUSH NewBrush()
{
    return ::CreateSolidBrush(RGB(1, 2, 3));
}

TEST(CGdiObject, DestructorDeletesTheAttachedObject)
{
    HBRUSH h = NewBrush();
    {
        CBrush brush;
        ASSERT_TRUE(brush.Attach(h));
        EXPECT_EQ(h, brush.GetSafeHandle());
    }
    EXPECT_FALSE(IsAlive(h));
}

TEST(CGdiObject, VirtualDestructorDeletesThroughTheBase)
{
    CBitmap* pBitmap = new CBitmap;
    ASSERT_TRUE(pBitmap->CreateBitmap(4, 4, 1, 32, NULL));
    HGDIOBJ h = pBitmap->m_hObject;
    // Deleting through the base reaches the derived object only because the destructor is virtual.
    delete static_cast<CGdiObject*>(pBitmap);
    EXPECT_FALSE(IsAlive(h));
}

TEST(CGdiObject, DetachedObjectSurvivesItsWrapper)
{
    HBRUSH h;
    {
        CBrush brush(RGB(4, 5, 6));
        h = static_cast<HBRUSH>(brush.Detach());
        EXPECT_EQ(nullptr, brush.m_hObject);
    }
    EXPECT_TRUE(IsAlive(h));
    ::DeleteObject(h);
}

TEST(CGdiObject, DeleteObjectDeletesOnce)
{
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    HGDIOBJ h = pen.m_hObject;
    ASSERT_TRUE(IsAlive(h));
    EXPECT_TRUE(pen.DeleteObject());
    EXPECT_FALSE(IsAlive(h));
    EXPECT_EQ(nullptr, pen.m_hObject);
    // The handle was cleared by the first call, so the second has nothing to delete and says so.
    EXPECT_FALSE(pen.DeleteObject());
}

// A second owner of one handle is refused, so the object is deleted once:
// a double delete would destroy whatever object reuses the handle next.
TEST(CGdiObject, OneHandleHasOneOwner)
{
    HBRUSH h = NewBrush();
    // On the heap, so that the owner can be destroyed while the refused wrapper still exists.
    CBrush* pFirst = new CBrush;
    CBrush second;
    ASSERT_TRUE(pFirst->Attach(h));
    EXPECT_FALSE(second.Attach(h));
    EXPECT_EQ(nullptr, second.m_hObject);
    delete pFirst;
    EXPECT_FALSE(IsAlive(h));

    // The new brush may receive the handle value just freed. Had the refused wrapper kept that
    // value, its DeleteObject would destroy this one.
    CBrush third;
    ASSERT_TRUE(third.CreateSolidBrush(RGB(7, 8, 9)));
    EXPECT_FALSE(second.DeleteObject());
    EXPECT_TRUE(IsAlive(third.m_hObject));
}

TEST(CGdiObject, AttachRefusesNullAndASecondHandle)
{
    CFont font;
    EXPECT_FALSE(font.Attach(NULL));
    LOGFONT lf = {};
    lf.lfHeight = -12;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    HGDIOBJ hFirst = font.m_hObject;
    HBRUSH hOther = NewBrush();
    // The font already holds a handle, so the brush is refused. It stays the caller's and has to
    // be deleted by hand.
    EXPECT_FALSE(font.Attach(hOther));
    EXPECT_EQ(hFirst, font.m_hObject);
    EXPECT_FALSE(font.CreateFontIndirect(&lf));
    EXPECT_EQ(hFirst, font.m_hObject);
    EXPECT_TRUE(IsAlive(hOther));
    ::DeleteObject(hOther);
    EXPECT_FALSE(CFont().CreateFontIndirect(NULL));
}

TEST(CGdiObject, TemporaryWrapperNeverDeletes)
{
    HBRUSH h = NewBrush();
    // The lock keeps one temporary alive across the three lookups that must find it.
    AfxLockTempMaps();
    CBrush* pTemp = CBrush::FromHandle(h);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(h, pTemp->m_hObject);
    EXPECT_EQ(pTemp, CBrush::FromHandle(h));
    // The generic lookup finds the wrapper that the typed one made, so both use the same map.
    EXPECT_EQ(pTemp, CGdiObject::FromHandle(h));
    AfxUnlockTempMaps(TRUE);
    EXPECT_TRUE(IsAlive(h));

    // Here the temporary is discarded through DeleteTempMap, without a lock, and the brush must
    // survive that as well.
    CGdiObject::FromHandle(h);
    CGdiObject::DeleteTempMap();
    EXPECT_TRUE(IsAlive(h));
    ::DeleteObject(h);
}

TEST(CGdiObject, FromHandleAnswersThePermanentWrapper)
{
    CFont font;
    LOGFONT lf = {};
    lf.lfHeight = -20;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    EXPECT_EQ(&font, CFont::FromHandle(font));
    EXPECT_EQ(&font, CGdiObject::FromHandle(font.m_hObject));
}

TEST(CGdiObject, TypedFromHandleChecksTheObjectType)
{
    HBRUSH hBrush = NewBrush();
    // The cast gives the brush a font's static type, but the lookup goes by the real type of the
    // object and answers null.
    EXPECT_EQ(nullptr, CFont::FromHandle(reinterpret_cast<HFONT>(hBrush)));
    EXPECT_EQ(nullptr, CBitmap::FromHandle(NULL));
    EXPECT_EQ(nullptr, CGdiObject::FromHandle(NULL));
    CGdiObject* pObject = CGdiObject::FromHandle(hBrush);
    ASSERT_NE(nullptr, pObject);
    // Given only a handle, the generic lookup chooses the wrapper class from the object's type.
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CBrush)));
    EXPECT_EQ(static_cast<UINT>(OBJ_BRUSH), pObject->GetObjectType());
    CGdiObject::DeleteTempMap();
    ::DeleteObject(hBrush);
}

TEST(CGdiObject, SafeHandleOfANullWrapperIsNull)
{
    CBitmap* pMissing = NULL;
    EXPECT_EQ(nullptr, pMissing->GetSafeHandle());
    CBitmap empty;
    EXPECT_EQ(nullptr, empty.GetSafeHandle());
}

TEST(CBitmap, CreatesBitmapsOfTheAskedSize)
{
    // The screen DC is borrowed through GetDC, so it is detached and released below; left
    // attached, it would be deleted by the wrapper.
    CDC screen;
    screen.Attach(::GetDC(NULL));
    CBitmap compatible;
    ASSERT_TRUE(compatible.CreateCompatibleBitmap(&screen, 12, 7));
    ::ReleaseDC(NULL, screen.Detach());

    BITMAP bm = {};
    // GetBitmap answers the number of bytes filled in, so success is the size of the structure and
    // not just TRUE.
    ASSERT_EQ(static_cast<int>(sizeof(bm)), compatible.GetBitmap(&bm));
    EXPECT_EQ(12, bm.bmWidth);
    EXPECT_EQ(7, bm.bmHeight);

    CBitmap deep;
    ASSERT_TRUE(deep.CreateBitmap(3, 2, 1, 32, NULL));
    ASSERT_TRUE(deep.GetBitmap(&bm));
    EXPECT_EQ(32, bm.bmBitsPixel);
    EXPECT_FALSE(CBitmap().CreateCompatibleBitmap(NULL, 1, 1));
}

}  // namespace
