/*
 * Stamps out a family of exception types from one macro, so that each concrete class declares the
 * same constructors and the same overrides of GibKlassenname, Kopiere and Werfe. These overrides
 * are declared per class because code holding only an Ausnahme reference must still copy or
 * rethrow the exact type. Seven classes go through the intermediate base XmlAusnahme, the others
 * derive from Ausnahme directly, so a handler can catch one class, the XML group or everything.
 * The macro exists only between its definition and the #undef at the end.
 */
#pragma once
// The 35 concrete exception classes of the kernel. They add no fields: they differ
// in name, default code, category and whether they ask for a stack trace. Each is
// registered under its class name with the exception factory.
//
//   throw TypUngueltig("Falscher Typ", at_TypUnpassend, mt_fehler, this);
//
// Default construction gives the class name as message, the default code, severity
// error and no object. Kopiere gives a heap copy (owned by the caller, freed with
// Vernichte); Werfe throws a copy with the full type.

#include "Ausnahme.h"

namespace Verdil {

// Base of the exceptions of the XML side: category 2, no stack trace.
class XmlAusnahme : public Ausnahme {
public:
    XmlAusnahme();
    // No argument has a default here, unlike in the concrete classes. Those in turn take no stapel
    // argument, so whoever throws one cannot choose the stack trace.
    XmlAusnahme(Text const& meldung, eAusnTyp code, eMeldTyp schwere, VerdilObjekt* objekt, bool stapel);
};

// The members every concrete class declares.
#define VERDIL_AUSNAHMEKLASSE(Klasse, Standardcode)                                                          \
public:                                                                                                      \
    static constexpr eAusnTyp GibStandardcode()                                                              \
    {                                                                                                        \
        return Standardcode;                                                                                 \
    }                                                                                                        \
    Klasse();                                                                                                \
    explicit Klasse(Text const& meldung, eAusnTyp code = Standardcode, eMeldTyp schwere = mt_fehler,         \
                    VerdilObjekt* objekt = nullptr);                                                         \
    Text GibKlassenname() const override;                                                                    \
    Ausnahme* Kopiere() const override;                                                                      \
    [[noreturn]] void Werfe() const override;

// In the order of the factory's built-in list.
class AbbruchFehler : public Ausnahme {
    // The second macro argument is used twice: as the result of GibStandardcode, which needs no
    // instance, and as the default of the code parameter. AbbruchFehler(text) therefore carries
    // at_FatalerFehler, mt_fehler and a null object. The macro opens with "public:", so members
    // added after it are public too.
    VERDIL_AUSNAHMEKLASSE(AbbruchFehler, at_FatalerFehler)
};
class ServiceException : public Ausnahme {
    // Same default code as AbbruchFehler: only the type or the class name tells the two apart.
    VERDIL_AUSNAHMEKLASSE(ServiceException, at_FatalerFehler)
};
class NichtImplementiert : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(NichtImplementiert, at_NichtImpl)
};
class ObjektGeloescht : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(ObjektGeloescht, at_ObjGeloescht)
};
class ObjektGesichert : public Ausnahme {
    // Binaerdaten::Vernichte refuses with this class when records hold all shares of the value.
    VERDIL_AUSNAHMEKLASSE(ObjektGesichert, at_ObjGesichert)
};
class FehlerEintragen : public Ausnahme {
    // From here on every class defaults to at_AusnUnbekannt. A throw that gives only a message
    // therefore says what went wrong through its type alone; a caller that evaluates codes needs
    // one passed explicitly.
    VERDIL_AUSNAHMEKLASSE(FehlerEintragen, at_AusnUnbekannt)
};
class FehlerEntfernen : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(FehlerEntfernen, at_AusnUnbekannt)
};
class FehlerBewegen : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(FehlerBewegen, at_AusnUnbekannt)
};
class FehlerOeffnen : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(FehlerOeffnen, at_AusnUnbekannt)
};
class FehlerSchreiben : public Ausnahme {
    // Also what a user's cancel of CTEAusgabeKonverter::Entlade arrives as, so catching it does
    // not prove that the channel failed.
    VERDIL_AUSNAHMEKLASSE(FehlerSchreiben, at_AusnUnbekannt)
};
class FehlerLesen : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(FehlerLesen, at_AusnUnbekannt)
};
class UnerlaubterBereich : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(UnerlaubterBereich, at_AusnUnbekannt)
};
class ProfilFehler : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(ProfilFehler, at_AusnUnbekannt)
};
class NichtInVIAKATVersion : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(NichtInVIAKATVersion, at_AusnUnbekannt)
};
class FehlerInitialisierung : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(FehlerInitialisierung, at_AusnUnbekannt)
};
class EigenschaftFehlt : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(EigenschaftFehlt, at_AusnUnbekannt)
};
class NurLesen : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(NurLesen, at_AusnUnbekannt)
};
class EigenschaftNichtKonfiguriert : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(EigenschaftNichtKonfiguriert, at_AusnUnbekannt)
};
class SchluesseltabelleErforderlich : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(SchluesseltabelleErforderlich, at_AusnUnbekannt)
};
class SchluesseltabelleGanzErforderlich : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(SchluesseltabelleGanzErforderlich, at_AusnUnbekannt)
};
class SchluesseltabelleTextErforderlich : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(SchluesseltabelleTextErforderlich, at_AusnUnbekannt)
};
class DatumUngueltig : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(DatumUngueltig, at_AusnUnbekannt)
};
class KoordinatensystemUngueltig : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(KoordinatensystemUngueltig, at_AusnUnbekannt)
};
class TypUngueltig : public Ausnahme {
    // Arguments are positional: to pass an object as the fourth, a throw must also spell out code
    // and severity, even where mt_fehler is the default anyway.
    VERDIL_AUSNAHMEKLASSE(TypUngueltig, at_AusnUnbekannt)
};
class EndeErreicht : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(EndeErreicht, at_AusnUnbekannt)
};
class VersionUngueltig : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(VersionUngueltig, at_AusnUnbekannt)
};
class VersionVerschieden : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(VersionVerschieden, at_AusnUnbekannt)
};
class ObjektartVerschieden : public Ausnahme {
    VERDIL_AUSNAHMEKLASSE(ObjektartVerschieden, at_AusnUnbekannt)
};
// From here on the base is XmlAusnahme. A handler for XmlAusnahme must stand before one for
// Ausnahme, which would otherwise take these exceptions first.
class PropertyNotAvailable : public XmlAusnahme {
    VERDIL_AUSNAHMEKLASSE(PropertyNotAvailable, at_AusnUnbekannt)
};
class InitializationError : public XmlAusnahme {
    VERDIL_AUSNAHMEKLASSE(InitializationError, at_AusnUnbekannt)
};
class ObjectToUriNotAvailable : public XmlAusnahme {
    VERDIL_AUSNAHMEKLASSE(ObjectToUriNotAvailable, at_AusnUnbekannt)
};
class UriNotResolved : public XmlAusnahme {
    VERDIL_AUSNAHMEKLASSE(UriNotResolved, at_AusnUnbekannt)
};
class IdNotResolved : public XmlAusnahme {
    VERDIL_AUSNAHMEKLASSE(IdNotResolved, at_AusnUnbekannt)
};
class MultipleLocalXmlId : public XmlAusnahme {
    VERDIL_AUSNAHMEKLASSE(MultipleLocalXmlId, at_AusnUnbekannt)
};
class DateConversionError : public XmlAusnahme {
    // A further class made with the macro has to stand above the #undef.
    VERDIL_AUSNAHMEKLASSE(DateConversionError, at_AusnUnbekannt)
};

#undef VERDIL_AUSNAHMEKLASSE

} // namespace Verdil
