#include "TaskRequest.h"

#include "Ausnahme.h"
#include "LoggingConditional.h"
#include "Sync.h"
#include "TaskControl.h"
#include "tasks/TaskFaden.h"
#include "tasks/TaskTabellen.h"
#include "xml/Exception.h"

namespace Verdil {

TaskRequest::TaskRequest()
    : m_pAusnahme(nullptr), m_pXmlAusnahme(nullptr), m_nStartzeit{0, 0}, m_nOwner(0), m_nId(0), m_bLaeuft(false),
      m_bAbbruch(false)
{
    LoggingConditional trace(4, __LINE__, "TaskRequest", this);
    m_nId = TaskTabellen::Instanz().getRequestId(this);
}

TaskRequest::~TaskRequest()
{
    LoggingConditional trace(4, __LINE__, "~TaskRequest", this);
    finished();
    if (m_pAusnahme != nullptr)
        m_pAusnahme->Vernichte();
    delete m_pXmlAusnahme;
    TaskTabellen::Instanz().releaseRequestId(m_nId);
}

void TaskRequest::finished()
{
    LoggingConditional trace(1, __LINE__, "finished", this);
    // Released requests have no owner: their release may run under locks that a
    // finishing request takes after the table lock.
    if (m_nOwner == 0)
        return;
    auto& tabellen = TaskTabellen::Instanz();
    // The owner is looked up, not kept as a pointer: a request given up at the
    // shut-down of its dispatcher may finish after the dispatcher is gone. Holding
    // the table lock keeps the dispatcher alive while it files the request.
    Sync::RegionLock sperre(&tabellen.m_ControlSperre);
    if (m_nOwner == 0)
        return;
    if (TaskControl* owner = tabellen.GibControl(m_nOwner))
        owner->Beende(this);
    m_nOwner = 0;
}

void TaskRequest::HalteAusnahme(Ausnahme const& ausnahme)
{
    Ausnahme* kopie = ausnahme.Kopiere();
    Sync::RegionLock sperre(&TaskTabellen::Instanz().m_UebergabeSperre);
    if (m_pAusnahme != nullptr)
        m_pAusnahme->Vernichte();
    m_pAusnahme = kopie;
}

void TaskRequest::HalteAusnahme(XercesXML::Exception const& ausnahme)
{
    XercesXML::Exception* kopie = ausnahme.clone();
    Sync::RegionLock sperre(&TaskTabellen::Instanz().m_UebergabeSperre);
    delete m_pXmlAusnahme;
    m_pXmlAusnahme = kopie;
}

void TaskRequest::SetzeStartzeit()
{
    Sync::CurrentTime(m_nStartzeit, nullptr);
}

} // namespace Verdil
