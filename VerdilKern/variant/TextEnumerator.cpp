/*
 * Walks the lines an object gives as its own description, kept as texts in a list that belongs to
 * the enumerator. Initialisiere fills the list through Beschreibe and then drops the object
 * pointer; Erzeuge runs it at once, and the walking methods call it again in case filling is still
 * due. While m_bInitialisieren is set, m_itPosition points nowhere and must not be used. The
 * position is an iterator into the own list, so copying and assigning have to rebuild it from its
 * index.
 */
#include "TextEnumerator.h"

#include "Ausnahmen.h"
#include "variant/AnyTypeIntern.h"
#include "values/Wertmeldungen.h"

namespace Verdil {

class Profil;
class Version;
class Objektart;
class Eigenschaft;

TextEnumerator::TextEnumerator() : m_bInitialisieren(true), m_pObjekt(nullptr)
{
}

TextEnumerator::~TextEnumerator() = default;

TextEnumerator::TextEnumerator(TextEnumerator const& andere)
    : Enumerator(andere),
      m_bInitialisieren(andere.m_bInitialisieren),
      m_pObjekt(andere.m_pObjekt),
      m_listTexte(andere.m_listTexte)
{
    // The copied list has nodes of its own, so the source's iterator cannot be taken over. With
    // the source on its third line GibIndex gives 2, and the new position advances twice from
    // begin.
    if (!m_bInitialisieren) {
        m_itPosition = m_listTexte.begin();
        for (unsigned int i = andere.GibIndex(); i > 0; --i)
            ++m_itPosition;
    }
}

TextEnumerator& TextEnumerator::operator=(TextEnumerator const& andere)
{
    if (this != &andere) {
        unsigned int const index = andere.GibIndex();
        m_listTexte = andere.m_listTexte;
        m_bInitialisieren = andere.m_bInitialisieren;
        m_pObjekt = andere.m_pObjekt;
        // Assigning the list may have destroyed the node the old position stood on.
        m_itPosition = Liste<Text>::const_iterator();
        if (!m_bInitialisieren) {
            m_itPosition = m_listTexte.begin();
            for (unsigned int i = index; i > 0; --i)
                ++m_itPosition;
        }
    }
    return *this;
}

Enumerator* TextEnumerator::Erzeuge(VerdilObjekt const* objekt)
{
    // The lines are read now, while the object surely lives, so the enumerator
    // never holds a pointer to an object that may have gone.
    TextEnumerator* enumerator = new TextEnumerator();
    enumerator->m_pObjekt = objekt;
    try {
        // May throw whatever Beschreibe throws; nobody else owns the enumerator yet, so it is
        // deleted here.
        enumerator->Initialisiere();
    } catch (...) {
        delete enumerator;
        throw;
    }
    return enumerator;
}

void TextEnumerator::Initialisiere() const
{
    if (!m_bInitialisieren)
        return;
    // Cleared before Beschreibe runs: after a failure, later calls do not try again but find an
    // empty, finished list.
    m_bInitialisieren = false;
    VerdilObjekt const* objekt = m_pObjekt;
    m_pObjekt = nullptr;
    // A failed description leaves no line behind, and the position at the end.
    try {
        if (objekt != nullptr)
            objekt->Beschreibe(m_listTexte);
        else
            m_listTexte.push_back(Text(Wertmeldung::kLeer));
    } catch (...) {
        m_listTexte.clear();
        m_itPosition = m_listTexte.end();
        throw;
    }
    m_itPosition = m_listTexte.begin();
}

unsigned int TextEnumerator::GibIndex() const
{
    if (m_bInitialisieren)
        return 0;
    // Counted from the front on each call; at the end it equals the number of lines.
    unsigned int index = 0;
    for (auto it = m_listTexte.begin(); it != m_itPosition; ++it)
        ++index;
    return index;
}

Text TextEnumerator::GibKlassenname() const
{
    return Text("TextEnumerator");
}

bool TextEnumerator::IstBeendet() const
{
    Initialisiere();
    return m_itPosition == m_listTexte.end();
}

void TextEnumerator::Weiter()
{
    Initialisiere();
    // At the end a further step does nothing.
    if (m_itPosition != m_listTexte.end())
        ++m_itPosition;
}

void TextEnumerator::ZumAnfang()
{
    Initialisiere();
    m_itPosition = m_listTexte.begin();
}

template <class T>
T TextEnumerator::GibObjekt() const
{
    // The general case for types other than Text: lines are not converted.
    throw TypUngueltig(Wertmeldung::kTextEnumeratorNichtUnterstuetzt, at_TypUnbekannt, mt_fehler,
                       const_cast<TextEnumerator*>(this));
}

template <>
Text TextEnumerator::GibObjekt<Text>() const
{
    Initialisiere();
    // Reading past the last line gives an empty text, not an exception.
    if (m_itPosition == m_listTexte.end())
        return Text("");
    return *m_itPosition;
}

// Text is missing from this list because its specialisation above is already a definition.
#define VERDIL_TEXTENUMERATOR(T) template T TextEnumerator::GibObjekt<T>() const;
VERDIL_TEXTENUMERATOR(int)
VERDIL_TEXTENUMERATOR(double)
VERDIL_TEXTENUMERATOR(float)
VERDIL_TEXTENUMERATOR(bool)
VERDIL_TEXTENUMERATOR(unsigned long long)
VERDIL_TEXTENUMERATOR(Datum)
VERDIL_TEXTENUMERATOR(Koordinate)
VERDIL_TEXTENUMERATOR(Fachobjekt*)
VERDIL_TEXTENUMERATOR(Fachobjekt const*)
VERDIL_TEXTENUMERATOR(Binaerdaten*)
VERDIL_TEXTENUMERATOR(Geometrie*)
VERDIL_TEXTENUMERATOR(GeoPunkt*)
VERDIL_TEXTENUMERATOR(GeoPfad*)
VERDIL_TEXTENUMERATOR(GeoLinie*)
VERDIL_TEXTENUMERATOR(GeoSpline*)
VERDIL_TEXTENUMERATOR(GeoKreisbogen*)
VERDIL_TEXTENUMERATOR(GeoFlaeche*)
VERDIL_TEXTENUMERATOR(GeoVolumen*)
VERDIL_TEXTENUMERATOR(Profil*)
VERDIL_TEXTENUMERATOR(Version*)
VERDIL_TEXTENUMERATOR(Version const*)
VERDIL_TEXTENUMERATOR(Objektart const*)
VERDIL_TEXTENUMERATOR(Eigenschaft const*)
#undef VERDIL_TEXTENUMERATOR

} // namespace Verdil
