// A task dialog whose template a test can read.
#pragma once
#include <afxwin.h>

#include <vector>

#include "taskdialogqk.h"
#include "template_reader.h"

namespace zz {

// Exposes the template state that CTaskDialogQK holds through const accessors, keeps its
// constructors, and decodes the finished bytes with TemplateReader.
class TemplateProbe : public CTaskDialogQK {
public:
    using CTaskDialogQK::CTaskDialogQK;
    const BYTE* Bytes() const { return m_pTemplate; }
    int Length() const { return m_nTemplateLen; }
    int Allocated() const { return m_nTemplateAlloc; }
    HGLOBAL Handle() const { return m_hTemplate; }
    int SeparatorID() const { return m_nSeparatorID; }
    std::vector<BYTE> Copy() const { return std::vector<BYTE>(m_pTemplate, m_pTemplate + m_nTemplateLen); }

    bool Read(TemplateHeader* header, std::vector<TemplateItem>* items) const
    {
        TemplateReader reader(m_pTemplate, m_nTemplateLen);
        // The records must also end exactly at the written length, so bytes left over after the
        // last counted item fail.
        return reader.Read(header, items) && reader.End() == static_cast<size_t>(m_nTemplateLen);
    }
};

}  // namespace zz
