#include "VerdilCOMTest.h"

#include "BstrText.h"
#include "ComProbeTexte.h"
#include "Schemaort.h"
#include "VerdilCOMIdentitaet.h"
#include "platform/com/ComLaufzeit.h"

#include <string>
#include <vector>

namespace ComProbe {

namespace {

// Log channel 0, the kernel's messages; severity 4, info.
constexpr int32_t kMeldungskanal = 0;
constexpr int32_t kInfo = 4;
// No message number.
constexpr int32_t kOhneNummer = -1;

// The run-time error a failing call raises: it leaves the procedure for its
// handler. The exception handle is already in the procedure's variable.
struct Laufzeitfehler {
    HRESULT ergebnis;
};

void Pruefe(HRESULT ergebnis)
{
    if (FAILED(ergebnis))
        throw Laufzeitfehler{ergebnis};
}

} // namespace

VerdilCOMTest::~VerdilCOMTest()
{
    if (m_pVerdilCOM != nullptr)
        m_pVerdilCOM->Release();
}

HRESULT VerdilCOMTest::Form_Load()
{
    return CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_INPROC_SERVER, IID_IVerdilCOM,
                            reinterpret_cast<void**>(&m_pVerdilCOM));
}

std::string VerdilCOMTest::RufMich_Click()
{
    IVerdilCOM* const com = m_pVerdilCOM;
    intptr_t ver = 0;
    intptr_t oa = 0;
    intptr_t aus = 0;
    intptr_t prot = 0;
    intptr_t alt = 0;
    intptr_t ein = 0;
    intptr_t konv = 0;
    intptr_t db = 0;
    intptr_t wert = 0;
    intptr_t exc = 0;
    int32_t anzahl = 0;
    BstrText text;
    std::string ziffern;
    std::string grund;
    try {
        Pruefe(com->CVersion_Erzeuge_0(&ver, &exc, 1, 14));
        if (ver != 0) {
            Pruefe(com->CVersion_GibAnzahl_0(&anzahl, &exc));
            Pruefe(com->CVersion_GibText_0(ver, text.Aus(), &exc));
            Pruefe(com->CObjektart_Gib(&oa, &exc, BstrText(Texte::kStrasse), ver));
            Pruefe(com->CObjektart_GibName(oa, text.Aus(), &exc));
        }
        Pruefe(com->CDateiAusgabe_Erzeuge(&aus, &exc, BstrText(Texte::kProtokolldatei)));
        if (aus != 0) {
            Pruefe(com->CDateiAusgabe_Oeffne(aus, &exc));
            Pruefe(com->CDateiProtokollant_Erzeuge(&prot, &exc, aus));
        }
        if (prot != 0) {
            // The logger registered before is lent: neither used nor freed.
            Pruefe(com->CUmgebung_Registriere_1(&alt, &exc, prot, kMeldungskanal));
            Pruefe(com->CDateiProtokollant_Melde(prot, &exc, kOhneNummer, BstrText(Texte::kProtokollGeoeffnet),
                                                 kInfo));
        }
        Pruefe(com->CUmgebung_AktiviereErweiterungen(&exc));
        Pruefe(com->CDateiEingabe_Erzeuge(&ein, &exc, BstrText(Texte::kTestdatei)));
        if (ein != 0)
            Pruefe(com->CXMLEingabeKonverter_Erzeuge(&konv, &exc, ein));
        if (konv != 0) {
            VernichteHandle(ver);
            // The document's version, a new object: freed at the end with the others.
            Pruefe(com->CXMLEingabeKonverter_GibVersion_0(konv, &ver, &exc));
            if (ver != 0)
                Pruefe(com->CVersion_GibText_0(ver, text.Aus(), &exc));
            Pruefe(com->CDateiAusgabe_SchreibeZeile(aus, &exc, BstrText(Texte::kVersionIst + text.GibText())));
            Pruefe(com->CDateiAusgabe_Leere(aus, &exc));
            ziffern = GibVersionsziffern(text.GibText());
            Pruefe(com->CXMLEingabeKonverter_SetzeSchemaLocation(konv, &exc, BstrText(GibSchemaort(ziffern))));
            Pruefe(com->CXMLEingabeKonverter_Lade_0(konv, &db, &exc));
            // A reader reports most failures and returns what it read.
            BstrText ladefehler;
            Pruefe(com->CEingabeKonverter_GibLadefehler(konv, ladefehler.Aus(), &exc));
            grund = ladefehler.GibText();
            Pruefe(com->CDateiAusgabe_Leere(aus, &exc));
        } else {
            ziffern = text.GibText();
        }
        if (db != 0) {
            Pruefe(com->CDatenbestand_GibAnzahl(db, &anzahl, &exc));
            DurchlaufeDatenbestand(db);
        }
        Pruefe(com->CAnyType_Erzeuge_Text(&wert, &exc, BstrText(ziffern)));
        if (wert != 0)
            Pruefe(com->CAnyType_Gib_Text(wert, text.Aus(), &exc));
    } catch (Laufzeitfehler const&) {
        std::string const meldung = Behandle(exc);
        if (db == 0 && grund.empty())
            grund = meldung.empty() ? std::string(Texte::kKeinDatenbestand) : meldung;
    }
    if (db == 0 && grund.empty())
        grund = Texte::kKeinDatenbestand;
    // The logger before the output it writes to; converters before their
    // channels. The object type is the catalogue's.
    VernichteHandle(wert);
    VernichteHandle(db);
    VernichteHandle(konv);
    VernichteHandle(ein);
    VernichteHandle(prot);
    VernichteHandle(aus);
    VernichteHandle(ver);
    return grund;
}

void VerdilCOMTest::DurchlaufeDatenbestand(intptr_t db)
{
    IVerdilCOM* const com = m_pVerdilCOM;
    intptr_t en = 0;
    intptr_t obj = 0;
    intptr_t exc = 0;
    int32_t beendet = 0;
    [[maybe_unused]] int32_t gezaehlt = 0;
    try {
        Pruefe(com->CDatenbestand_GibEnumerator_0(db, &en, &exc));
        Pruefe(com->CEnumerator_IstBeendet(en, &beendet, &exc));
        while (beendet == 0) {
            // The object belongs to the dataset.
            Pruefe(com->CEnumerator_GibObjekt_Fachobjekt_0(en, &obj, &exc));
            ++gezaehlt;
            PruefeFachobjekt(obj);
            Pruefe(com->CEnumerator_Weiter(en, &exc));
            Pruefe(com->CEnumerator_IstBeendet(en, &beendet, &exc));
        }
    } catch (Laufzeitfehler const&) {
        Behandle(exc);
    }
    VernichteHandle(en);
}

void VerdilCOMTest::PruefeFachobjekt(intptr_t obj)
{
    IVerdilCOM* const com = m_pVerdilCOM;
    // Lent by the object's type, by the object and by the dataset: not freed.
    intptr_t ver = 0;
    intptr_t wert = 0;
    std::vector<intptr_t> handles(1);
    // Made here.
    intptr_t filter = 0;
    intptr_t exc = 0;
    int32_t hatTyp = 0;
    int32_t n = 0;
    std::vector<double> koord(1);
    BstrText name;
    try {
        Pruefe(com->CFachobjekt_GibVersion(obj, &ver, &exc));
        filter = ErgaenzeObjektartfilter(filter, Texte::kPunktobjekt, ver);
        filter = ErgaenzeObjektartfilter(filter, Texte::kLinienobjekt, ver);
        Pruefe(com->CFachobjekt_HatTyp(obj, &hatTyp, &exc, filter));
        if (hatTyp != 0) {
            // What is read here is used no further: the run only reads it.
            Pruefe(com->CFachobjekt_Gib(obj, &wert, &exc, BstrText(Texte::kFachlicheBedeutung)));
            Pruefe(com->CAnyType_Gib_Text(wert, name.Aus(), &exc));
            Pruefe(com->CFachobjekt_GibObjektartname(obj, name.Aus(), &exc));
            if (name.GibText() == Texte::kPunktobjekt) {
                Pruefe(com->CFachobjekt_Gib(obj, &wert, &exc, BstrText(Texte::kDargestelltVonPunkt)));
                DurchlaufeWerte(wert);
                Pruefe(com->CAnyType_GibAnzahl(wert, &n, &exc));
                if (n > 0) {
                    handles.resize(static_cast<std::size_t>(n) + 1);
                    Pruefe(com->CAnyType_GibAlle_Fachobjekt(wert, &exc, handles.data()));
                    Pruefe(com->CFachobjekt_Gib(handles[0], &wert, &exc, BstrText(Texte::kHatLage)));
                    Pruefe(com->CAnyType_GibAnzahl(wert, &n, &exc));
                    if (n > 0) {
                        handles.resize(static_cast<std::size_t>(n) + 1);
                        Pruefe(com->CAnyType_GibAlle_Fachobjekt(wert, &exc, handles.data()));
                        Pruefe(com->CFachobjekt_Gib(handles[0], &wert, &exc, BstrText(Texte::kKoordinate)));
                        Pruefe(com->CAnyType_GibAnzahl(wert, &n, &exc));
                        if (n > 0) {
                            koord.resize(static_cast<std::size_t>(n) + 1);
                            Pruefe(com->CAnyType_GibAlle_double(wert, &exc, koord.data()));
                        }
                    }
                }
            }
        }
    } catch (Laufzeitfehler const&) {
        Behandle(exc);
    }
    VernichteHandle(filter);
}

intptr_t VerdilCOMTest::ErgaenzeObjektartfilter(intptr_t& filter, std::string_view name, intptr_t ver)
{
    IVerdilCOM* const com = m_pVerdilCOM;
    intptr_t ergebnis = filter;
    // Lent by the catalogue: not freed.
    intptr_t oa = 0;
    intptr_t exc = 0;
    int32_t konfiguriert = 0;
    try {
        if (filter == 0) {
            Pruefe(com->CObjektartfilter_Erzeuge_0(&filter, &exc));
            ergebnis = filter;
        }
        Pruefe(com->CObjektart_Gib(&oa, &exc, BstrText(name), ver));
        Pruefe(com->CObjektart_IstKonfiguriert(oa, &konfiguriert, &exc));
        if (konfiguriert != 0)
            Pruefe(com->CObjektartfilter_FuegeHinzu(filter, &exc, oa));
    } catch (Laufzeitfehler const&) {
        Behandle(exc);
    }
    return ergebnis;
}

void VerdilCOMTest::DurchlaufeWerte(intptr_t wert)
{
    IVerdilCOM* const com = m_pVerdilCOM;
    intptr_t en = 0;
    // Lent by the dataset.
    intptr_t obj = 0;
    intptr_t exc = 0;
    int32_t beendet = 0;
    BstrText name;
    try {
        Pruefe(com->CAnyType_GibEnumerator(wert, &en, &exc));
        Pruefe(com->CEnumerator_IstBeendet(en, &beendet, &exc));
        while (beendet == 0) {
            Pruefe(com->CEnumerator_GibObjekt_Fachobjekt_1(en, &obj, &exc));
            Pruefe(com->CFachobjekt_GibObjektartname(obj, name.Aus(), &exc));
            Pruefe(com->CEnumerator_Weiter(en, &exc));
            Pruefe(com->CEnumerator_IstBeendet(en, &beendet, &exc));
        }
    } catch (Laufzeitfehler const&) {
        Behandle(exc);
    }
    VernichteHandle(en);
}

void VerdilCOMTest::VernichteHandle(intptr_t& h)
{
    if (h == 0)
        return;
    intptr_t exc = 0;
    if (SUCCEEDED(m_pVerdilCOM->CVerdilObjekt_Vernichte(h, &exc))) {
        h = 0;
        return;
    }
    LiesMeldung(exc);
    VernichteAusnahme(exc);
}

std::string VerdilCOMTest::Behandle(intptr_t& exc)
{
    if (exc == 0)
        return std::string();
    std::string meldung = LiesMeldung(exc);
    VernichteHandle(exc);
    return meldung;
}

std::string VerdilCOMTest::LiesMeldung(intptr_t exc)
{
    if (exc == 0)
        return std::string();
    BstrText meldung;
    intptr_t weitere = 0;
    if (FAILED(m_pVerdilCOM->CAusnahme_GibMeldungstext(exc, meldung.Aus(), &weitere))) {
        VernichteAusnahme(weitere);
        return std::string();
    }
    return meldung.GibText();
}

void VerdilCOMTest::VernichteAusnahme(intptr_t exc)
{
    for (int versuch = 0; exc != 0 && versuch < 4; ++versuch) {
        intptr_t weitere = 0;
        if (SUCCEEDED(m_pVerdilCOM->CVerdilObjekt_Vernichte(exc, &weitere)))
            return;
        exc = weitere;
    }
}

} // namespace ComProbe
