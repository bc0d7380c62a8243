// The adapter's side of the converters built around it: the reader is made
// through its adapter, which it owns from then on, and the adapter asks its
// reader for the switches and the post-load treatment of the objects it fills.
#include "XMLAdapter.h"

#include "XMLEingabeKonverter.h"
#include "XMLMultiEingabeKonverter.h"

#include "Fachobjekt.h"

#include <new>

namespace Verdil {

XMLEingabeKonverter* XMLAdapter::XMLInputCvErzeugen()
{
    // The kernel's class allocation; a constructor that throws gives the
    // memory back before the exception goes on.
    return new (std::nothrow) XMLEingabeKonverter(this);
}

void XMLAdapter::XMLInputCvLoeschen(XMLEingabeKonverter* leser)
{
    if (leser != nullptr)
        leser->Vernichte();
}

XMLMultiEingabeKonverter* XMLAdapter::XMLMultiInputCvErzeugen()
{
    return new (std::nothrow) XMLMultiEingabeKonverter(this);
}

void XMLAdapter::XMLMultiInputCvLoeschen(XMLMultiEingabeKonverter* leser)
{
    if (leser != nullptr)
        leser->Vernichte();
}

bool XMLAdapter::ForeignTypeAsString(Eigenschaft const*)
{
    return false;
}

bool XMLAdapter::LeserErzeugtReferenzierte() const
{
    return m_pEingabeKonverter != nullptr && m_pEingabeKonverter->m_bErzeugeReferenzierte;
}

bool XMLAdapter::LeserRelationenEinseitig() const
{
    return m_pEingabeKonverter != nullptr && m_pEingabeKonverter->m_bRelationenEinseitig;
}

Text XMLAdapter::Nachbehandeln(Fachobjekt* objekt, Datenbestand* ziel)
{
    if (m_pEingabeKonverter == nullptr)
        return Text();
    bool erledigt = false;
    return m_pEingabeKonverter->NachbehandlungLaden(objekt, ziel, m_pEingabeKonverter->m_pFilterSymbol,
                                                    erledigt, false);
}

} // namespace Verdil
