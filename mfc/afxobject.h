// afxobject.h: run-time class information and the untracked allocator.
//   CRuntimeClass    name, size, schema and base of a class
//   CObject          root of the wrapper classes; IsKindOf along the base chain
//   CNoTrackObject   objects allocated from the process heap, never throwing
#include "afx.h"
#ifndef ZZ_MFC_AFXOBJECT_H
#define ZZ_MFC_AFXOBJECT_H

class CObject;

struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                     // 0xFFFF: not serialisable
    CObject* (PASCAL* m_pfnCreateObject)();  // always NULL: no dynamic creation
    const CRuntimeClass* m_pBaseClass;  // NULL for CObject

    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) \
    (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name) \
public: \
    static const CRuntimeClass class##class_name; \
    virtual CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    const CRuntimeClass class_name::class##class_name = { \
        #class_name, static_cast<int>(sizeof(class_name)), 0xFFFF, NULL, \
        RUNTIME_CLASS(base_class_name) }; \
    CRuntimeClass* class_name::GetRuntimeClass() const \
    { return RUNTIME_CLASS(class_name); }

class CObject
{
public:
    static const CRuntimeClass classCObject;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();

    // TRUE when this object's class is pClass or derives from it.
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

protected:
    CObject();

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// Allocated from the process heap. A failed allocation answers NULL (the
// operator is noexcept, so no constructor runs on it): callers test the
// pointer.
class CNoTrackObject
{
public:
    static void* operator new(size_t nSize) noexcept;
    static void operator delete(void* p) noexcept;
    virtual ~CNoTrackObject();
};

#endif
