// Settling the number under which a domain object is stored: by its GUID, the
// rows stored under it and the comparison with the stored object; and the
// comparison of two objects' explicit values.

#include "sql/FoIdentifizierer.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/Schreibmeldungen.h"
#include "sql/SQLVerbindung.h"
#include "sql/Speichernamen.h"
#include "platform/Uuid.h"
#include "structured_exception.h"

#include <algorithm>

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

namespace {

NurLesen Nichtgefunden(Text const& text)
{
    return NurLesen(text, at_NichtGefunden, mt_warnung, nullptr);
}

// The text of a single value: a text as it is, anything else in its text form.
Text Werttext(AnyWert const* wert)
{
    if (wert == nullptr || wert->IstUnbelegt())
        return Text();
    if (!wert->IstMehrwertig() && wert->GibTyp() == typ_string)
        return wert->Gib<Text>();
    return wert->GibText();
}

} // namespace

FoIdentifizierer::FoIdentifizierer(Fachobjekt* objekt, bool mitGuid) : m_pObjekt(objekt), m_bMitGuid(mitGuid)
{
}

FoIdentifizierer::~FoIdentifizierer() = default;

Text FoIdentifizierer::GibGuid(bool formatiert) const
{
    if (!formatiert || m_strGuid.size() != 32)
        return m_strGuid;
    return m_strGuid.substr(0, 8) + Text("-") + m_strGuid.substr(8, 4) + Text("-") + m_strGuid.substr(12, 4) +
        Text("-") + m_strGuid.substr(16, 4) + Text("-") + m_strGuid.substr(20);
}

bool FoIdentifizierer::GibRelationsziele(SQLVerbindung*, Text const&, Text const&, Text const&, Text const&,
                                         Text const&)
{
    return false;
}

std::vector<OidEintrag> FoIdentifizierer::GibOid(SQLVerbindung*, Text const&, Text const&, bool)
{
    return {};
}

void FoIdentifizierer::ZieheNeueOid(SQLVerbindung* verbindung, DbMetadaten* metadaten)
{
    m_nZugeordneteOid = GibNeueOid(verbindung, metadaten);
    m_bNeueOid = true;
}

void FoIdentifizierer::BestimmeOid(SQLVerbindung* verbindung, DbMetadaten* metadaten, Fachobjekt* objekt,
                                   Text const& tabelle, bool suchen, bool mitGuid, Text const& kodierung)
{
    if (objekt == nullptr)
        throw NurLesen(Text(M::kKeinObjekt), at_NichtBekannt, mt_warnung, nullptr);
    m_strInternId = Werttext(objekt->GibInhalt(Text(N::kInternId)));
    if (m_strInternId.size() == 0 && objekt->IstReferenz())
        throw Nichtgefunden(Text(M::kReferenzOhneId));
    if (!mitGuid) {
        ZieheNeueOid(verbindung, metadaten);
        return;
    }
    if (objekt->IstReferenz()) {
        m_strGuid = GuidAusInternId(m_strInternId);
    } else {
        Text const name(N::kViakatId);
        Text guid = objekt->HatEigenschaft(name) ? Werttext(objekt->GibInhalt(name)) : Text();
        if (guid.size() == 0 && objekt->HatEigenschaft(name)) {
            // The object is not changed: the writer stores the GUID made here.
            Plattform::Uuid uuid;
            if (Plattform::ErzeugeUuid(uuid)) {
                std::string text = Plattform::UuidAlsText(uuid);
                text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
                guid = Text(text);
                m_bGuidErzeugt = true;
            }
        }
        if (guid.size() == 0)
            throw Nichtgefunden(Text(M::kGuidFehlt) + m_strInternId);
        m_strGuid = guid.upper();
    }
    if (m_bGuidErzeugt) {
        ZieheNeueOid(verbindung, metadaten);
        return;
    }
    m_Zeilen = GibOid(verbindung, tabelle, m_strGuid, suchen);
    if (m_Zeilen.empty()) {
        if (objekt->IstReferenz())
            throw Nichtgefunden(Text(M::kReferenziert) + m_strInternId + Text(M::kNichtInDatenbank));
        ZieheNeueOid(verbindung, metadaten);
        return;
    }
    m_nGespeicherteOid = m_Zeilen.front().GibOid();
    for (OidEintrag const& zeile : m_Zeilen)
        m_nGespeicherteOid = std::max(m_nGespeicherteOid, zeile.GibOid());
    if (!DbMetadaten::getDiensttabellenErhalten()) {
        m_bBekannt = true;
        m_nZugeordneteOid = m_nGespeicherteOid;
        LadeRelationsziele(verbindung, kodierung);
        return;
    }
    try {
        if (VergleicheGespeichertes(verbindung, metadaten, kodierung)) {
            m_bBekannt = true;
            m_nZugeordneteOid = m_nGespeicherteOid;
            LadeRelationsziele(verbindung, kodierung);
        } else if (m_nZugeordneteOid == kKeineOid) {
            ZieheNeueOid(verbindung, metadaten);
        }
    } catch (Ausnahme const&) {
    } catch (structured_exception const&) {
    }
    // A comparison that ended on a dropped exception settled nothing: the
    // object gets a new number rather than none.
    if (m_nZugeordneteOid == kKeineOid)
        ZieheNeueOid(verbindung, metadaten);
}

void FoIdentifizierer::LadeRelationsziele(SQLVerbindung* verbindung, Text const& kodierung)
{
    if (!m_bBekannt || m_pObjekt == nullptr)
        return;
    Objektart const* art = m_pObjekt->GibObjektart();
    Text const id = Text(std::to_string(m_nZugeordneteOid));
    for (Eigenschaft const* p : art->GibEigenschaften(true)) {
        if (p->GibTyp() != typ_fachobjekt || p->IstImplizit())
            continue;
        Objektart const* ziel = p->GibAssoziation();
        if (ziel == nullptr || !ziel->IstKonzeptionell())
            continue;
        GibRelationsziele(verbindung, kodierung, id, p->GibName(), art->GibName(), ziel->GibName());
    }
}

Text GuidAusInternId(Text const& internId)
{
    uint32_t const punkt = internId.find_last_of(Text("."));
    if (punkt != Text::npos)
        return internId.substr(punkt + 1).upper();
    if (internId.size() != 0 && internId.c_str()[0] == '#')
        return internId.substr(1).upper();
    return internId.upper();
}

bool IstInhaltsgleich(Fachobjekt const* a, Fachobjekt const* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    if (a->GibObjektartname() != b->GibObjektartname() || !a->GibVersion()->IstGleich(b->GibVersion()))
        return false;
    bool belegt = false;
    for (Eigenschaft const* p : a->GibObjektart()->GibEigenschaften(true)) {
        if (p->IstImplizit())
            continue;
        Text const name = p->GibName();
        AnyWert const* x = a->GibInhalt(name);
        AnyWert const* y = b->HatEigenschaft(name) ? b->GibInhalt(name) : nullptr;
        bool const yLeer = y == nullptr || y->IstUnbelegt();
        if (x->IstUnbelegt()) {
            if (!yLeer)
                return false;
            continue;
        }
        belegt = true;
        if (yLeer || x->GibAnzahl() != y->GibAnzahl() || x->GibTyp() != y->GibTyp() ||
            x->IstMehrwertig() != y->IstMehrwertig() || x->IstGeordnet() != y->IstGeordnet())
            return false;
        // The writer stores the GUID in upper case: a GUID read back in upper
        // case is the same as the object's in any case.
        if (name == Text(N::kViakatId) && !x->IstMehrwertig() && x->GibTyp() == typ_string &&
            !y->IstMehrwertig() && y->GibTyp() == typ_string) {
            if (x->Gib<Text>().upper() != y->Gib<Text>().upper())
                return false;
            continue;
        }
        if (x->GibTyp() != typ_fachobjekt && x->GibTyp() != typ_geometrie && !x->IstGleich(y))
            return false;
    }
    return belegt;
}

} // namespace Verdil
