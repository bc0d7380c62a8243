#include "Ausgabe.h"

#include "Liste.h"
#include "Text.h"
#include "Umgebung.h"
#include "base/Transkription.h"

namespace Verdil {

Ausgabe::Ausgabe()
    : m_pBesitzer(nullptr), m_eKodierung(Umgebung::m_ePlattformKodierung), m_bKomprimiert(false)
{
}

Ausgabe::~Ausgabe()
{
    LoeseBesitzer();
}

void Ausgabe::LoeseBesitzer()
{
    if (VerdilObjekt* besitzer = m_pBesitzer) {
        m_pBesitzer = nullptr;
        besitzer->Austragen(this);
    }
    m_Benutzer.Loese(this);
}

void Ausgabe::Beschreibe(Liste<Text>& zeilen) const
{
    // GibBeschreibung changes nothing; it is not const only by its place in the
    // slot order.
    zeilen.push_front(GibKlassenname() + "  " + const_cast<Ausgabe*>(this)->GibBeschreibung());
}

void Ausgabe::Austragen(VerdilObjekt* objekt)
{
    if (objekt != nullptr && objekt == m_pBesitzer)
        m_pBesitzer = nullptr;
}

Text Ausgabe::GibBeschreibung()
{
    return GibKlassenname();
}

Text Ausgabe::GibHash() const
{
    return Text(m_hash.asHexString());
}

void Ausgabe::SchreibeZeile(Text const& zeile)
{
    auto schreibe = [this](Text const& t) {
        std::string const& bytes = *t;
        for (char c : bytes) {
            int const zeichen = static_cast<signed char>(c);
            SchreibeZeichen(zeichen);
        }
    };
    schreibe(zeile);
    schreibe(Umgebung::GibZeilenumbruch());
}

char const* Ausgabe::GibErsatztext(int zeichen, eKodierung kodierung)
{
    // Channels pass bytes as signed values: ä matches as -28, not as 228. Every
    // other byte is written unchanged, also in a UTF-8 channel.
    if (kodierung != kod_utf8 || zeichen < -128 || zeichen > 127)
        return nullptr;
    return GibUtf8Form(static_cast<unsigned char>(zeichen));
}

} // namespace Verdil
