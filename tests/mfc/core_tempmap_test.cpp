// The handle maps: permanent over temporary, and when temporaries die.
#include <afx.h>
#include <gmock/gmock.h>
#include <set>

namespace {

// A wrapper family of its own, so that the test sees every deletion.
struct CProbe
{
    // The next two members are what the destructor sorts by: a probe still holding a handle when
    // it dies is counted apart from one that was detached first.
    HANDLE m_h = NULL;
    bool m_bPermanent = false;
    // `m_h != NULL` adds 1 or 0, so a detached probe raises s_deleted alone. One that still has
    // its handle also raises s_deletedWithHandle, or s_permanentDeleted if it was marked
    // permanent.
    ~CProbe() { (m_bPermanent ? s_permanentDeleted : s_deletedWithHandle) += m_h != NULL; ++s_deleted; }
    static int s_deleted;
    static int s_deletedWithHandle;
    static int s_permanentDeleted;
};
int CProbe::s_deleted = 0;
int CProbe::s_deletedWithHandle = 0;
int CProbe::s_permanentDeleted = 0;

typedef CHandleMap<CProbe, HANDLE> CProbeMap;

CProbe* NewProbe(HANDLE h)
{
    CProbe* p = new CProbe;
    p->m_h = h;
    return p;
}

// Clears the handle so that the destructor adds 0 to s_deletedWithHandle; a zero there is the
// tests' proof that the map called this before deleting.
void DetachProbe(CProbe* p)
{
    p->m_h = NULL;
}

CProbeMap& Map()
{
    // The tests call Map() anew for each step and rely on getting the same map back each time.
    return *AfxThreadHandleMap<CProbeMap>(NewProbe, DetachProbe);
}

HANDLE Handle(int n)
{
    // The values are mere keys and open nothing: Handle(1) is 0x1010 and Handle(3) is 0x1030. No
    // argument the tests pass gives NULL, which FromHandle treats apart.
    return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(0x1000 + 16 * n));
}

class TempMap : public testing::Test
{
protected:
    void SetUp() override
    {
        // Leftover temporaries go before the counters are zeroed; in the other order their
        // deletions would be charged to the new test.
        Map().DeleteTemp();
        CProbe::s_deleted = CProbe::s_deletedWithHandle = CProbe::s_permanentDeleted = 0;
    }
};

TEST_F(TempMap, TemporaryIsMadeOnceAndDetachedBeforeDeletion)
{
    AfxLockTempMaps();
    CProbe* p = Map().FromHandle(Handle(1));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(Handle(1), p->m_h);
    EXPECT_EQ(p, Map().FromHandle(Handle(1)));
    EXPECT_EQ(p, Map().LookupTemporary(Handle(1)));
    EXPECT_EQ(nullptr, Map().LookupPermanent(Handle(1)));
    EXPECT_EQ(nullptr, Map().FromHandle(NULL));
    // This takes the lock count from 1 to 0, the point at which temporaries die. The probe is gone
    // afterwards, so p must not be read again.
    EXPECT_FALSE(AfxUnlockTempMaps(TRUE));
    EXPECT_EQ(1, CProbe::s_deleted);
    EXPECT_EQ(0, CProbe::s_deletedWithHandle);
    EXPECT_EQ(nullptr, Map().LookupTemporary(Handle(1)));
}

TEST_F(TempMap, TemporarySurvivesWhileTheMapsStayLocked)
{
    AfxLockTempMaps();
    Map().FromHandle(Handle(1));
    AfxLockTempMaps();  // a message dispatched inside another
    Map().FromHandle(Handle(2));
    // The count drops from 2 to 1, so the answer is TRUE and both temporaries stay, including the
    // one made inside the inner lock.
    EXPECT_TRUE(AfxUnlockTempMaps(TRUE));
    EXPECT_EQ(0, CProbe::s_deleted);
    EXPECT_NE(nullptr, Map().LookupTemporary(Handle(2)));
    EXPECT_FALSE(AfxUnlockTempMaps(TRUE));
    EXPECT_EQ(2, CProbe::s_deleted);
}

TEST_F(TempMap, UnlockWithoutDeletionKeepsTemporaries)
{
    AfxLockTempMaps();
    Map().FromHandle(Handle(1));
    AfxUnlockTempMaps(FALSE);
    EXPECT_EQ(0, CProbe::s_deleted);

    // The idle pattern: lock and unlock with deletion.
    AfxLockTempMaps();
    AfxUnlockTempMaps(TRUE);
    EXPECT_EQ(1, CProbe::s_deleted);
}

TEST_F(TempMap, UnbalancedUnlockDoesNothing)
{
    Map().FromHandle(Handle(1));
    // No lock is held here. The balanced pair that follows still deletes the probe, which shows
    // that the stray unlock did not push the count below zero.
    EXPECT_FALSE(AfxUnlockTempMaps(TRUE));
    EXPECT_EQ(0, CProbe::s_deleted);
    AfxLockTempMaps();
    EXPECT_FALSE(AfxUnlockTempMaps(TRUE));
    EXPECT_EQ(1, CProbe::s_deleted);
}

TEST_F(TempMap, PermanentObjectWinsAndIsNeverDeleted)
{
    CProbe permanent;
    permanent.m_h = Handle(3);
    permanent.m_bPermanent = true;
    AfxLockTempMaps();
    // The temporary is made first on purpose: one handle then has an entry of both kinds, and
    // FromHandle has to prefer the permanent one while LookupTemporary still finds the old one.
    CProbe* pTemp = Map().FromHandle(Handle(3));
    ASSERT_TRUE(Map().SetPermanent(Handle(3), &permanent));
    EXPECT_EQ(&permanent, Map().FromHandle(Handle(3)));
    EXPECT_EQ(pTemp, Map().LookupTemporary(Handle(3)));
    AfxUnlockTempMaps(TRUE);
    EXPECT_EQ(1, CProbe::s_deleted);
    EXPECT_EQ(0, CProbe::s_permanentDeleted);
    EXPECT_EQ(&permanent, Map().FromHandle(Handle(3)));

    Map().RemoveHandle(Handle(3));
    EXPECT_EQ(nullptr, Map().LookupPermanent(Handle(3)));
    // With the permanent entry removed, FromHandle has to make a second temporary. Its deletion
    // brings s_deleted from 1 to 2.
    EXPECT_NE(&permanent, Map().FromHandle(Handle(3)));
    Map().DeleteTemp();
    EXPECT_EQ(2, CProbe::s_deleted);
    EXPECT_EQ(0, CProbe::s_permanentDeleted);
    // The object lives on the stack and its destructor still runs; with both members reset it adds
    // to s_deleted alone, which the next SetUp zeroes.
    permanent.m_bPermanent = false;
    permanent.m_h = NULL;
}

TEST_F(TempMap, EachFamilyHasItsOwnMapAndAllAreCleaned)
{
    // Real GDI handles are used so that GetObjectType can show below that deleting the temporary
    // wrappers left the brush and the DC alive.
    HBRUSH hBrush = ::CreateSolidBrush(RGB(0, 0, 0));
    HDC hDC = ::CreateCompatibleDC(NULL);
    AfxLockTempMaps();
    Map().FromHandle(Handle(1));
    CGdiObject* pBrush = CGdiObject::FromHandle(hBrush);
    CDC* pDC = CDC::FromHandle(hDC);
    EXPECT_NE(static_cast<void*>(pBrush), static_cast<void*>(pDC));
    AfxUnlockTempMaps(TRUE);
    EXPECT_EQ(1, CProbe::s_deleted);
    EXPECT_TRUE(::GetObjectType(hBrush) && ::GetObjectType(hDC));
    ::DeleteObject(hBrush);
    ::DeleteDC(hDC);
}

}  // namespace
