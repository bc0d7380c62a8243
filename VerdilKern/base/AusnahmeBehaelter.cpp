// The exception carrier: owns one exception, copies by copying it.

#include "AusnahmeBehaelter.h"

#include "base/Ausnahmebericht.h"

namespace Verdil {

namespace {
char const kLeer[] = "";
}

AusnahmeBehaelter::AusnahmeBehaelter() = default;

AusnahmeBehaelter::AusnahmeBehaelter(Text const& klassenname, Text const& meldung, eAusnTyp code,
                                     eMeldTyp schwere, VerdilObjekt* objekt)
    : m_pAusnahme(Ausnahme::Erzeuge(klassenname, meldung, code, schwere, objekt))
{
}

AusnahmeBehaelter::AusnahmeBehaelter(AusnahmeBehaelter const& andere)
    : m_pAusnahme(andere.m_pAusnahme != nullptr ? andere.m_pAusnahme->Kopiere() : nullptr)
{
}

AusnahmeBehaelter& AusnahmeBehaelter::operator=(AusnahmeBehaelter const& andere)
{
    if (this == &andere)
        return *this;
    // Copy first: should the copy fail, the carrier keeps its exception.
    Ausnahme* kopie = andere.m_pAusnahme != nullptr ? andere.m_pAusnahme->Kopiere() : nullptr;
    if (m_pAusnahme != nullptr)
        m_pAusnahme->Vernichte();
    m_pAusnahme = kopie;
    return *this;
}

AusnahmeBehaelter::~AusnahmeBehaelter()
{
    if (m_pAusnahme == nullptr)
        return;
    // A destructor must not throw; the exception object is released regardless.
    FuehreAusOhneAusnahme("AusnahmeBehaelter::~AusnahmeBehaelter", [this] { m_pAusnahme->Vernichte(); });
}

Text AusnahmeBehaelter::GibMeldungstext() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->GibMeldungstext() : Text();
}

eMeldTyp AusnahmeBehaelter::GibSchwere() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->GibSchwere() : mt_info;
}

eAusnTyp AusnahmeBehaelter::GibCode() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->GibCode() : at_NichtBekannt;
}

VerdilObjekt* AusnahmeBehaelter::GibObjekt() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->GibObjekt() : nullptr;
}

Text AusnahmeBehaelter::GibKlassenname() const
{
    if (m_pAusnahme == nullptr)
        return Text("AusnahmeBehaelter");
    return static_cast<VerdilObjekt const*>(m_pAusnahme)->GibKlassenname();
}

void AusnahmeBehaelter::SchreibeReport(Ausgabe* kanal) const
{
    if (m_pAusnahme != nullptr)
        m_pAusnahme->SchreibeReport(kanal);
}

Text AusnahmeBehaelter::GibDebugMeldung(eMeldTyp stufe) const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->GibDebugMeldung(stufe) : Text();
}

char const* AusnahmeBehaelter::trace() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->trace() : kLeer;
}

char const* AusnahmeBehaelter::what() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->what() : kLeer;
}

char const* AusnahmeBehaelter::getMessage() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->getMessage() : kLeer;
}

char const* AusnahmeBehaelter::message() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->message() : kLeer;
}

bool AusnahmeBehaelter::KannVernichten() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->KannVernichten() : true;
}

eAusnKategorie AusnahmeBehaelter::GibKategorie() const
{
    return m_pAusnahme != nullptr ? m_pAusnahme->GibKategorie() : ak_allgemein;
}

} // namespace Verdil
