// The adapter's writer factory: the writer is made through its adapter, which
// it owns from then on. Defined with the writer because the reader's area lies
// below it.
#include "XMLAdapter.h"

#include "XMLAusgabeKonverter.h"

#include <new>

namespace Verdil {

XMLAusgabeKonverter* XMLAdapter::XMLOutputCvErzeugen()
{
    return new (std::nothrow) XMLAusgabeKonverter(this);
}

void XMLAdapter::XMLOutputCvLoeschen(XMLAusgabeKonverter* schreiber)
{
    if (schreiber != nullptr)
        schreiber->Vernichte();
}

} // namespace Verdil
