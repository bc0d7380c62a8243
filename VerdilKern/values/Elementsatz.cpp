#include "values/Elementsatz.h"

#include "Binaerdaten.h"

namespace Verdil {

Elementsatz::Art<Datum>::Roh Elementsatz::Art<Datum>::Zerlege(Datum const& e)
{
    Datum::DateVal const worte(e);
    return {worte.m_nDatum, worte.m_nZeit};
}

Datum Elementsatz::Art<Datum>::Baue(Roh const& r)
{
    // A value keeps a date as exactly its two words.
    return Datum(Datum::DateVal(r.datum, r.zeit));
}

Elementsatz::Art<Koordinate>::Roh Elementsatz::Art<Koordinate>::Zerlege(Koordinate const& e)
{
    return {e.X(), e.Y(), e.Z(), static_cast<uint16_t>(e.GibKoordRefSys()),
            static_cast<uint16_t>(e.GibHoehensystem())};
}

Koordinate Elementsatz::Art<Koordinate>::Baue(Roh const& r)
{
    return Koordinate::Gib(r.x, r.y, r.z, static_cast<eKoordRefSys>(r.system),
                           static_cast<eKoordRefSys>(r.hoehensystem));
}

std::string Elementsatz::Art<Text>::Zerlege(Text const& e)
{
    // The narrow view first: it turns a wide text narrow, and the length is
    // that of the narrow form.
    char const* zeichen = e.c_str();
    return std::string(zeichen, e.size());
}

Text Elementsatz::Art<Text>::Baue(Roh const& r)
{
    return Text(r);
}

std::string Elementsatz::Art<Binaerdaten*>::Zerlege(Binaerdaten const* e)
{
    if (e == nullptr || e->GibAnzahl() == 0)
        return std::string();
    return std::string(reinterpret_cast<char const*>(e->GibPuffer()), e->GibAnzahl());
}

Binaerdaten* Elementsatz::Art<Binaerdaten*>::Baue(Roh const& r)
{
    // The record that is read back owns it: its one share is held.
    Binaerdaten* const b =
        Binaerdaten::Erzeuge(reinterpret_cast<unsigned char const*>(r.data()), static_cast<unsigned int>(r.size()));
    b->m_nGehalten = 1;
    return b;
}

} // namespace Verdil
