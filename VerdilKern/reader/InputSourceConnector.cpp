/*
 * Hands the parser's calls on to the kernel input; without an input it answers as finished and
 * invalid, reads 0 and ignores a rewind.
 */
#include "reader/InputSourceConnector.h"

#include "Eingabe.h"

using Verdil::Eingabe;
using Verdil::VerdilObjekt;

InputSourceConnector::InputSourceConnector(Eingabe* eingabe) : m_pEingabe(eingabe), m_nIdentifizierer(0)
{
    if (m_pEingabe != nullptr) {
        // Comes before the number is stored: if it throws, the object was not constructed, no
        // destructor runs and no reference is given back.
        m_pEingabe->Referenziere();
        m_nIdentifizierer = m_pEingabe->GibIdentifizierer();
    }
}

InputSourceConnector::~InputSourceConnector()
{
    // Zero means that no reference was taken.
    if (m_nIdentifizierer == 0)
        return;
    // The stored pointer may be stale: only an input still in the object table is
    // given its reference back.
    m_pEingabe = dynamic_cast<Eingabe*>(VerdilObjekt::SucheIdentifizierer(m_nIdentifizierer));
    if (m_pEingabe != nullptr)
        m_pEingabe->Dereferenziere();
}

bool InputSourceConnector::isFinished()
{
    return m_pEingabe == nullptr || m_pEingabe->IstBeendet();
}

bool InputSourceConnector::isValid()
{
    return m_pEingabe != nullptr && m_pEingabe->IstGueltig();
}

char InputSourceConnector::readChar()
{
    return m_pEingabe != nullptr ? static_cast<char>(m_pEingabe->LiesZeichen()) : 0;
}

void InputSourceConnector::rewind()
{
    if (m_pEingabe != nullptr)
        m_pEingabe->ZumAnfang();
}
