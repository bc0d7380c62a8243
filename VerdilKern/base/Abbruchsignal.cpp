#include "Abbruchsignal.h"

#include "Text.h"
#include "base/Umgebungsdienste.h"

namespace Verdil {

Abbruchsignal::Abbruchsignal() : m_bRegistriert(false)
{
}

Abbruchsignal::~Abbruchsignal()
{
    if (m_bRegistriert)
        GibUmgebungsdienste()->DienstGeht(this);
    m_Benutzer.Loese(this);
}

Text Abbruchsignal::GibKlassenname() const
{
    return Text("Abbruchsignal");
}

} // namespace Verdil
