#include "Abbruchsignal.h"

#include "Text.h"
#include "Umgebung.h"

namespace Verdil {

Abbruchsignal::Abbruchsignal() : m_bRegistriert(false) {}

Abbruchsignal::~Abbruchsignal()
{
    if (m_bRegistriert)
        Umgebung::Registriere(static_cast<Abbruchsignal*>(nullptr));
}

Text Abbruchsignal::GibKlassenname() const
{
    return Text("Abbruchsignal");
}

} // namespace Verdil
