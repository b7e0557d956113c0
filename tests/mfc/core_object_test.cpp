// Run-time class information along a chain, and the untracked allocator.
#include <afx.h>
#include <gmock/gmock.h>
#include <cstdint>

namespace {

// Builds a chain of three classes below CObject and checks what the runtime class records say
// about it. IsKindOf starts at the object's own record and follows the base pointers upwards, so a
// class matches itself and its ancestors but not its descendants. A class that declares no record
// answers with the one it inherits. The last test turns to CNoTrackObject and calls its allocator
// both through new and directly.
class CBase : public CObject
{
    DECLARE_DYNAMIC(CBase)
};
// Defines the record that links this class to its base; these links form the chain that IsKindOf
// walks.
IMPLEMENT_DYNAMIC(CBase, CObject)

class CMiddle : public CBase
{
    DECLARE_DYNAMIC(CMiddle)
};
IMPLEMENT_DYNAMIC(CMiddle, CBase)

class CLeaf : public CMiddle
{
    DECLARE_DYNAMIC(CLeaf)
    int m_nData = 0;
};
IMPLEMENT_DYNAMIC(CLeaf, CMiddle)

// Declares nothing: reports its base's class.
class CUndeclared : public CLeaf { };

TEST(CObject, IsKindOfFollowsTheBaseChain)
{
    CBase base;
    CMiddle middle;
    CLeaf leaf;
    CUndeclared undeclared;
    struct Row { const CObject* object; const CRuntimeClass* pClass; bool kind; };
    // Besides direct matches, the rows ask a base about a derived class, ask about a class on
    // another branch, and pass a null class, which must answer false.
    const Row rows[] = {
        { &leaf, RUNTIME_CLASS(CLeaf), true },
        { &leaf, RUNTIME_CLASS(CMiddle), true },
        { &leaf, RUNTIME_CLASS(CBase), true },
        { &leaf, RUNTIME_CLASS(CObject), true },
        { &middle, RUNTIME_CLASS(CLeaf), false },
        { &middle, RUNTIME_CLASS(CBase), true },
        { &base, RUNTIME_CLASS(CMiddle), false },
        { &base, RUNTIME_CLASS(CObject), true },
        { &leaf, RUNTIME_CLASS(CGdiObject), false },
        { &undeclared, RUNTIME_CLASS(CLeaf), true },
        { &leaf, NULL, false },
    };
    // IsKindOf gives a BOOL, so the double negation turns any non-zero value into true before it
    // is compared.
    for (const Row& row : rows)
        EXPECT_EQ(row.kind, !!row.object->IsKindOf(row.pClass))
            << row.object->GetRuntimeClass()->m_lpszClassName << " of "
            << (row.pClass ? row.pClass->m_lpszClassName : "null");
}

TEST(CObject, RuntimeClassDescribesTheClass)
{
    CLeaf leaf;
    // Seen through the base type, the object must still report CLeaf, which needs a virtual call.
    const CObject& object = leaf;
    const CRuntimeClass* pClass = object.GetRuntimeClass();
    EXPECT_EQ(RUNTIME_CLASS(CLeaf), pClass);
    EXPECT_STREQ("CLeaf", pClass->m_lpszClassName);
    EXPECT_EQ(static_cast<int>(sizeof(CLeaf)), pClass->m_nObjectSize);
    EXPECT_EQ(0xFFFFu, pClass->m_wSchema);
    // The dynamic macros record no factory function, so objects cannot be created from this
    // record.
    EXPECT_EQ(nullptr, pClass->m_pfnCreateObject);
    EXPECT_EQ(RUNTIME_CLASS(CMiddle), pClass->m_pBaseClass);
    // The null base is what ends the walk up the chain.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->m_pBaseClass);
    EXPECT_EQ(RUNTIME_CLASS(CLeaf), CUndeclared().GetRuntimeClass());
}

TEST(CObject, WrappersReportTheirClasses)
{
    CFont font;
    EXPECT_TRUE(font.IsKindOf(RUNTIME_CLASS(CGdiObject)));
    EXPECT_FALSE(font.IsKindOf(RUNTIME_CLASS(CBitmap)));
    CDC dc;
    EXPECT_STREQ("CDC", dc.GetRuntimeClass()->m_lpszClassName);
    CStringArray strings;
    EXPECT_TRUE(strings.IsKindOf(RUNTIME_CLASS(CObject)));
}

class CNoTrackProbe : public CNoTrackObject
{
public:
    // Left without an initialiser on purpose: with a plain new, the zero checked below can only
    // come from the allocator.
    int m_nValue;
};

TEST(CNoTrackObject, AllocatesZeroedMemoryAndAnswersNullWhenExhausted)
{
    CNoTrackProbe* p = new CNoTrackProbe;
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, p->m_nValue);
    delete p;
    // No allocation of this size can succeed. Staying 64 below the maximum leaves room for small
    // additions without wrapping to a small number.
    EXPECT_EQ(nullptr, CNoTrackObject::operator new(SIZE_MAX - 64));
    CNoTrackObject::operator delete(NULL);
}

}  // namespace
