// The adapter's process-wide vocabulary and the configurable element names.

#include "XMLAdapter.h"

#include "AufzaehlungenDienste.h"
#include "reader/Adaptermeldungen.h"

#include <atomic>
#include <mutex>

namespace Verdil {

#define VERDIL_XML_TEXT(n) Text XMLAdapter::m_str_##n;
VERDIL_XML_TEXTE(VERDIL_XML_TEXT)
#undef VERDIL_XML_TEXT
#define VERDIL_XML_ZEICHENKETTE(n) std::string XMLAdapter::m_stl_##n;
VERDIL_XML_ZEICHENKETTEN(VERDIL_XML_ZEICHENKETTE)
#undef VERDIL_XML_ZEICHENKETTE

Text XMLAdapter::m_strUrn;
Text XMLAdapter::m_str_gml_id;
Text XMLAdapter::m_str_x_viakat_object;
Text XMLAdapter::m_str_viakat_object;
Text XMLAdapter::m_str_whitespace;
Text XMLAdapter::m_str_einschliessende_Linie;
Text XMLAdapter::m_str_ausschliessende_Linie;

Text XMLAdapter::m_strElmtName, XMLAdapter::m_strKeyValue, XMLAdapter::m_strObjectSet,
    XMLAdapter::m_strMetaData, XMLAdapter::m_strExcReport, XMLAdapter::m_strException,
    XMLAdapter::m_strExcCode, XMLAdapter::m_strWfsFeatColl, XMLAdapter::m_strGmlFeatMem;
Text XMLAdapter::m_strOwsExcReport, XMLAdapter::m_strOwsException, XMLAdapter::m_strOwsExcept,
    XMLAdapter::m_strOwsExcCode;

namespace {

// The element names by kind (1 to 9) with their defaults.
struct Elementname {
    eElementtyp art;
    Text* name;
    char const* standard;
};

Elementname const kElementnamen[] = {
    {el_object, &XMLAdapter::m_strElmtName, "viakatObjekt"},
    {el_keyvalue, &XMLAdapter::m_strKeyValue, "viakatKeyValue"},
    {el_collection, &XMLAdapter::m_strObjectSet, "VIAKATObjektmenge"},
    {el_metadata, &XMLAdapter::m_strMetaData, "VIAKATMetaDaten"},
    {el_svcexcrep, &XMLAdapter::m_strExcReport, "ServiceExceptionReport"},
    {el_svcexc, &XMLAdapter::m_strException, "ServiceException"},
    {el_svcexccode, &XMLAdapter::m_strExcCode, "code"},
    {el_wfsfeaturecollection, &XMLAdapter::m_strWfsFeatColl, "FeatureCollection"},
    {el_gmlfeaturemember, &XMLAdapter::m_strGmlFeatMem, "featureMember"},
};

// The exception report of the OGC web services has names without a kind.
struct Berichtname {
    Text* name;
    char const* standard;
};

Berichtname const kBerichtnamen[] = {
    {&XMLAdapter::m_strOwsExcReport, "ExceptionReport"},
    {&XMLAdapter::m_strOwsException, "ExceptionText"},
    {&XMLAdapter::m_strOwsExcept, "Exception"},
    {&XMLAdapter::m_strOwsExcCode, "exceptionCode"},
};

// Filled once: later callers (every new domain object asks) see the flag
// without taking the lock.
std::atomic<bool> g_bGefuellt{false};

std::mutex& Fuellsperre()
{
    static std::mutex sperre;
    return sperre;
}

// The element names belong to the process: their defaults are set once, by
// the first adapter, and a host changes them through the three operations
// below, which take this lock. The readers and writers read them as they stand:
// a host sets them before the loads and writes that are to use them, as it
// does with the environment's settings.
std::mutex& Namenssperre()
{
    static std::mutex sperre;
    return sperre;
}

void SetzeStandardnamen()
{
    for (Elementname const& e : kElementnamen)
        *e.name = Text(e.standard);
    for (Berichtname const& b : kBerichtnamen)
        *b.name = Text(b.standard);
}

std::once_flag& Standardnamen()
{
    static std::once_flag einmal;
    return einmal;
}

} // namespace

void XMLAdapter::InitialisiereKonstanten(bool force)
{
    if (!force && g_bGefuellt.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> sperre(Fuellsperre());
    if (!force && g_bGefuellt.load(std::memory_order_relaxed))
        return;
#define VERDIL_XML_TEXT(n) m_str_##n = Text(#n);
    VERDIL_XML_TEXTE(VERDIL_XML_TEXT)
#undef VERDIL_XML_TEXT
#define VERDIL_XML_ZEICHENKETTE(n) m_stl_##n = #n;
    VERDIL_XML_ZEICHENKETTEN(VERDIL_XML_ZEICHENKETTE)
#undef VERDIL_XML_ZEICHENKETTE
    m_strUrn = Text("urn:");
    m_str_gml_id = Text("gml:id");
    m_str_x_viakat_object = Text("x-viakat:object");
    m_str_viakat_object = Text("viakat:object");
    m_str_whitespace = Text(" \t\n\r");
    m_str_einschliessende_Linie = Text("einschließende Linie");
    m_str_ausschliessende_Linie = Text("ausschließende Linie");
    g_bGefuellt.store(true, std::memory_order_release);
}

void XMLAdapter::SichereElementnamen()
{
    std::call_once(Standardnamen(), [] {
        std::lock_guard<std::mutex> sperre(Namenssperre());
        SetzeStandardnamen();
    });
}

void XMLAdapter::InitialisiereElementnamen()
{
    SichereElementnamen();
    std::lock_guard<std::mutex> sperre(Namenssperre());
    SetzeStandardnamen();
}

void XMLAdapter::SetzeElementname(eElementtyp art, Text const& name)
{
    SichereElementnamen();
    std::lock_guard<std::mutex> sperre(Namenssperre());
    for (Elementname const& e : kElementnamen)
        if (e.art == art)
            *e.name = name;
}

Text XMLAdapter::GibElementname(eElementtyp art)
{
    SichereElementnamen();
    std::lock_guard<std::mutex> sperre(Namenssperre());
    for (Elementname const& e : kElementnamen)
        if (e.art == art)
            return *e.name;
    return Text(Adaptermeldung::kUndefiniert);
}

} // namespace Verdil
