#pragma once
// The settings of one transfer, with their defaults, filled from the
// control-file entries of the target database's metadata. A plain record on
// the caller's stack; it owns its texts only.

#include "Text.h"
#include "VerdilExport.h"

namespace Verdil {
class DbMetadaten;
class Version;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT Steuerparameter {
public:
    // Neither argument has an effect; callers give the connection's description.
    Steuerparameter(Text const& beschreibung, int nummer);

    // Stores the reference system, then applies the entries of the metadata's
    // control file when it is given: encoding, dimension (a refused one throws
    // NurLesen 0xA0499009 and the keys after it stay unapplied), coordrefsys
    // (an unknown code is ignored), the four switches and the protocol path.
    void LiesAusMetadaten(DbMetadaten const* metadaten, int koordRefSys);

    // Version 2.019, made on the first request and kept; the record does not own
    // it.
    Version* GibVersion();
    void SetzeVersion(Version* version) { m_pVersion = version; }
    int GibKoordRefSys() const { return m_nKoordRefSys; }
    void SetzeKoordRefSys(int krs) { m_nKoordRefSys = krs; }
    // An empty encoding reads as "UTF8".
    Text GibKodierung() const;
    // Stores the text trimmed.
    void SetzeKodierung(Text const& kodierung);
    bool GibUeberschreiben() const { return m_bUeberschreiben; }
    void SetzeUeberschreiben(bool an) { m_bUeberschreiben = an; }
    bool GibGenerischeGeometrie() const { return m_bGenerischeGeometrie; }
    void SetzeGenerischeGeometrie(bool an) { m_bGenerischeGeometrie = an; }
    bool GibExpress() const { return m_bExpress; }
    void SetzeExpress(bool an) { m_bExpress = an; }
    bool GibReduziereGeometrie() const { return m_bReduziereGeometrie; }
    void SetzeReduziereGeometrie(bool an) { m_bReduziereGeometrie = an; }
    // The switch is on and the protocol path, trimmed, is not empty.
    bool IstProtokollAktiv() const;
    void SetzeProtokollAktiv(bool an) { m_bProtokollAktiv = an; }
    Text GibProtokoll() const { return m_strProtokoll; }
    void SetzeProtokoll(Text const& pfad) { m_strProtokoll = pfad; }
    int GibDimension() const { return m_nDimension; }
    // 2 or 3; any other throws NurLesen 0xA0499009 and the dimension stays.
    void SetzeDimension(int dimension);
    bool IstAbgebrochen() const { return m_bAbgebrochen; }
    void SetzeAbgebrochen(bool an) { m_bAbgebrochen = an; }

private:
    bool m_bAbgebrochen = false;
    Text m_strKodierung;
    int m_nDimension = 3;
    Text m_strProtokoll;
    bool m_bProtokollAktiv = false;
    bool m_bReduziereGeometrie = true;
    bool m_bExpress = true;
    bool m_bGenerischeGeometrie = false;
    bool m_bUeberschreiben = true;
    int m_nKoordRefSys = 25832;
    Version* m_pVersion = nullptr;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
