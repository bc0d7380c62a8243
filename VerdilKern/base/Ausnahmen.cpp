// The 35 concrete exception classes and XmlAusnahme.

#include "Ausnahmen.h"

namespace Verdil {

// Hands the category to the base straight away and leaves message, code, severity and object to
// whatever the base's two-argument constructor sets. The concrete XML classes below don't come
// through here: both constructors that VERDIL_AUSNAHME_XML writes, the one without arguments
// included, call the five-argument constructor. A change made only here therefore doesn't reach
// them.
XmlAusnahme::XmlAusnahme() : Ausnahme(ak_xml, false)
{
}

// The category goes in through the base's initializer, so the XML classes need no SetzeKategorie
// in their bodies, unlike the direct subclasses, whose base constructor takes no category. The
// other arguments pass on unchanged, and objekt may be null. For example, UriNotResolved() arrives
// here with the text "UriNotResolved", its GibStandardcode(), mt_fehler, nullptr and stapel false.
// The concrete classes below fix stapel at false in both constructors, so their callers can't ask
// for a stack trace; only a direct use of this constructor can.
XmlAusnahme::XmlAusnahme(Text const& meldung, eAusnTyp code, eMeldTyp schwere, VerdilObjekt* objekt,
                         bool stapel)
    : Ausnahme(ak_xml, meldung, code, schwere, objekt, stapel)
{
}

// Members every class shares: class name, heap copy, throw with the full type.
#define VERDIL_AUSNAHME_GEMEINSAM(Klasse, Name)                                                              \
    Text Klasse::GibKlassenname() const                                                                      \
    {                                                                                                        \
        return Text(Name);                                                                                   \
    }                                                                                                        \
    Ausnahme* Klasse::Kopiere() const                                                                        \
    {                                                                                                        \
        return new Klasse(*this);                                                                            \
    }                                                                                                        \
    void Klasse::Werfe() const                                                                               \
    {                                                                                                        \
        throw Klasse(*this);                                                                                 \
    }

// Direct subclasses: through the public constructor, with a stack trace, then their
// category. The default message is the class's registered name.
#define VERDIL_AUSNAHME_DIREKT(Klasse, Name, Kategorie)                                                      \
    Klasse::Klasse() : Ausnahme(Text(#Klasse), Klasse::GibStandardcode(), mt_fehler, nullptr, true)          \
    {                                                                                                        \
        SetzeKategorie(Kategorie);                                                                           \
    }                                                                                                        \
    Klasse::Klasse(Text const& meldung, eAusnTyp code, eMeldTyp schwere, VerdilObjekt* objekt)               \
        : Ausnahme(meldung, code, schwere, objekt, true)                                                     \
    {                                                                                                        \
        SetzeKategorie(Kategorie);                                                                           \
    }                                                                                                        \
    VERDIL_AUSNAHME_GEMEINSAM(Klasse, Name)

// The XML side: category 2, no stack trace, no verbose report.
#define VERDIL_AUSNAHME_XML(Klasse, Name)                                                                    \
    Klasse::Klasse() : XmlAusnahme(Text(#Klasse), Klasse::GibStandardcode(), mt_fehler, nullptr, false)      \
    {                                                                                                        \
    }                                                                                                        \
    Klasse::Klasse(Text const& meldung, eAusnTyp code, eMeldTyp schwere, VerdilObjekt* objekt)               \
        : XmlAusnahme(meldung, code, schwere, objekt, false)                                                 \
    {                                                                                                        \
    }                                                                                                        \
    VERDIL_AUSNAHME_GEMEINSAM(Klasse, Name)

// Each line defines two constructors, GibKlassenname, Kopiere and Werfe for a class declared
// elsewhere, so a new class needs its declaration as well as its line here. The first argument,
// turned into text, becomes the default message; the second is only what GibKlassenname returns,
// so the two can differ. Inserting, removing and moving carry ak_bearbeitung, the other direct
// classes ak_allgemein. GibStandardcode runs before the base exists, so it must not depend on the
// object's state. Kopiere's result comes from new and belongs to the caller. Werfe throws exactly
// the named class; a further derived class without its own Werfe would be cut down to it.
VERDIL_AUSNAHME_DIREKT(AbbruchFehler, "AbbruchFehler", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(ServiceException, "ServiceException", ak_allgemein)
// NichtImplementiert names itself "AbbruchFehler", though it is registered under its
// own name and its default message reads "NichtImplementiert".
VERDIL_AUSNAHME_DIREKT(NichtImplementiert, "AbbruchFehler", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(ObjektGeloescht, "ObjektGeloescht", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(ObjektGesichert, "ObjektGesichert", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(FehlerEintragen, "FehlerEintragen", ak_bearbeitung)
VERDIL_AUSNAHME_DIREKT(FehlerEntfernen, "FehlerEntfernen", ak_bearbeitung)
VERDIL_AUSNAHME_DIREKT(FehlerBewegen, "FehlerBewegen", ak_bearbeitung)
VERDIL_AUSNAHME_DIREKT(FehlerOeffnen, "FehlerOeffnen", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(FehlerSchreiben, "FehlerSchreiben", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(FehlerLesen, "FehlerLesen", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(UnerlaubterBereich, "UnerlaubterBereich", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(ProfilFehler, "ProfilFehler", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(NichtInVIAKATVersion, "NichtInVIAKATVersion", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(FehlerInitialisierung, "FehlerInitialisierung", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(EigenschaftFehlt, "EigenschaftFehlt", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(NurLesen, "NurLesen", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(EigenschaftNichtKonfiguriert, "EigenschaftNichtKonfiguriert", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(SchluesseltabelleErforderlich, "SchluesseltabelleErforderlich", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(SchluesseltabelleGanzErforderlich, "SchluesseltabelleGanzErforderlich", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(SchluesseltabelleTextErforderlich, "SchluesseltabelleTextErforderlich", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(DatumUngueltig, "DatumUngueltig", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(KoordinatensystemUngueltig, "KoordinatensystemUngueltig", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(TypUngueltig, "TypUngueltig", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(EndeErreicht, "EndeErreicht", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(VersionUngueltig, "VersionUngueltig", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(VersionVerschieden, "VersionVerschieden", ak_allgemein)
VERDIL_AUSNAHME_DIREKT(ObjektartVerschieden, "ObjektartVerschieden", ak_allgemein)
VERDIL_AUSNAHME_XML(PropertyNotAvailable, "PropertyNotAvailable")
VERDIL_AUSNAHME_XML(InitializationError, "InitializationError")
VERDIL_AUSNAHME_XML(ObjectToUriNotAvailable, "ObjectToUriNotAvailable")
VERDIL_AUSNAHME_XML(UriNotResolved, "UriNotResolved")
VERDIL_AUSNAHME_XML(IdNotResolved, "IdNotResolved")
VERDIL_AUSNAHME_XML(MultipleLocalXmlId, "MultipleLocalXmlId")
VERDIL_AUSNAHME_XML(DateConversionError, "DateConversionError")

} // namespace Verdil
