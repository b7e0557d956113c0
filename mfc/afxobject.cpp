/*
 * Class identity here is the address of a static CRuntimeClass record, linked to the record of its
 * base class.
 */
#include "afx.h"

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* pClass = this; pClass != NULL; pClass = pClass->m_pBaseClass)
    {
        // Addresses are compared, not class names.
        if (pClass == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

const CRuntimeClass CObject::classCObject = {
    "CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, NULL, NULL };

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

CObject::CObject() { }

CObject::~CObject() { }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    // A NULL class answers FALSE.
    return pClass != NULL && GetRuntimeClass()->IsDerivedFrom(pClass);
}

void* CNoTrackObject::operator new(size_t nSize) noexcept
{
    // Zeroed memory means fields a constructor leaves alone start as zero.
    return ::HeapAlloc(::GetProcessHeap(), HEAP_ZERO_MEMORY, nSize);
}

void CNoTrackObject::operator delete(void* p) noexcept
{
    if (p != NULL)
        ::HeapFree(::GetProcessHeap(), 0, p);
}

CNoTrackObject::~CNoTrackObject() { }
