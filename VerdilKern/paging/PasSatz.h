#pragma once
// Records of bytes in the object file of the page store. Numbers are
// little-endian, floating point numbers their IEEE bits, byte runs follow their
// 32-bit length. What a record means is the business of the areas that write
// one (the object record, the value encodings); the store only moves bytes.
//
// Both streams offer the same members (Zahl, MitLaenge), so that one function
// per layout can take either stream and lays the bytes out for writer and
// reader alike.

#include "VerdilExport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

namespace Verdil {

// Pieces of the object file kept in memory by the store, from which records
// are read without a call into the system each: records of objects swapped
// out together lie side by side and are mostly read back side by side. A walk
// that reads two datasets by turns (a migration its source and its target)
// reads two runs of records by turns: each run keeps a piece of its own. The
// store empties them when the file is emptied or truncated, and a record
// written into room the file held before is copied into the pieces that hold
// that room.
struct PasLesefenster {
    struct Stueck {
        std::string puffer;   // bytes of the file from `anfang` on
        uint64_t anfang = 0;
        std::size_t laenge = 0; // valid bytes in puffer
        uint64_t benutzt = 0;   // the window's count at its last use

        bool Haelt(uint64_t von, uint64_t bis) const { return von >= anfang && bis <= anfang + laenge; }
    };
    static constexpr std::size_t kStuecke = 4;
    Stueck stuecke[kStuecke];
    uint64_t uhr = 0;

    void Leere()
    {
        for (Stueck& s : stuecke)
            s.laenge = 0;
    }
    // The bytes now in the file at the position, into the pieces that hold any of them.
    void Schreibe(uint64_t position, char const* bytes, std::size_t anzahl)
    {
        for (Stueck& s : stuecke) {
            uint64_t const von = std::max(position, s.anfang);
            uint64_t const bis = std::min(position + anzahl, s.anfang + s.laenge);
            if (s.laenge > 0 && von < bis)
                std::memcpy(s.puffer.data() + (von - s.anfang), bytes + (von - position),
                            static_cast<std::size_t>(bis - von));
        }
    }
    // The piece that holds the position, else the one used longest ago (for
    // the reader to fill).
    Stueck& Waehle(uint64_t position)
    {
        Stueck* gewaehlt = &stuecke[0];
        for (Stueck& s : stuecke) {
            if (s.laenge > 0 && s.Haelt(position, position + 1)) {
                gewaehlt = &s;
                break;
            }
            if (s.benutzt < gewaehlt->benutzt)
                gewaehlt = &s;
        }
        gewaehlt->benutzt = ++uhr;
        return *gewaehlt;
    }
};

} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// A field of a fixed record head: offset from the start of the record and size.
struct PasFeld {
    std::size_t versatz;
    std::size_t groesse;

    constexpr std::size_t Ende() const { return versatz + groesse; }
};

// The field's number in a head held in memory; T must have the field's size.
template <PasFeld F, class T>
void SetzeFeld(unsigned char* kopf, T wert)
{
    static_assert(std::is_integral_v<T> && sizeof(T) == F.groesse, "a field holds a number of its own size");
    auto u = static_cast<std::make_unsigned_t<T>>(wert);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        kopf[F.versatz + i] = static_cast<unsigned char>(u >> (8 * i));
}

template <PasFeld F, class T>
T GibFeld(unsigned char const* kopf)
{
    static_assert(std::is_integral_v<T> && sizeof(T) == F.groesse, "a field holds a number of its own size");
    std::make_unsigned_t<T> u = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        u = static_cast<std::make_unsigned_t<T>>((u << 8) | kopf[F.versatz + i]);
    return static_cast<T>(u);
}

// Appends to a stream, or collects a record in memory for one write of its
// own. Write errors of a stream surface when the caller flushes it.
class PasSatzSchreiber {
public:
    explicit PasSatzSchreiber(std::FILE* datei) : m_pDatei(datei) {}
    explicit PasSatzSchreiber(std::string& satz) : m_pSatz(&satz) {}

    void Bytes(void const* bytes, std::size_t anzahl);
    // An integral or floating point number.
    template <class T>
    void Zahl(T const& wert)
    {
        if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
            static_assert(sizeof(Bits) == sizeof(T));
            Bits bits;
            std::memcpy(&bits, &wert, sizeof bits);
            Zahl(bits);
        } else {
            static_assert(std::is_integral_v<T>);
            unsigned char bytes[sizeof(T)];
            auto u = static_cast<std::make_unsigned_t<T>>(wert);
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bytes[i] = static_cast<unsigned char>(u >> (8 * i));
            Bytes(bytes, sizeof bytes);
        }
    }
    // The 32-bit length, then the bytes.
    void MitLaenge(std::string const& bytes);

private:
    std::FILE* m_pDatei = nullptr;
    std::string* m_pSatz = nullptr;
};

// Reads one record from a stream into memory as its bytes are asked for,
// never more than the file still holds behind the record's start: a record
// that claims more ends as incomplete (AbbruchFehler) before anything is built
// or allocated for it. Going back to an earlier position reads the bytes
// already taken again, so a record can be checked whole first and then built.
// Over a descriptor the record is read by position (pread) in a few large
// pieces, without a stream buffer that would have to be kept in step with
// writes to the same file.
// Exported for the tests of the read window.
class VERDIL_EXPORT PasSatzLeser {
public:
    PasSatzLeser(std::FILE* datei, uint64_t verfuegbar) : m_pDatei(datei), m_nVerfuegbar(verfuegbar) {}
    PasSatzLeser(int deskriptor, uint64_t position, uint64_t verfuegbar)
        : m_nDeskriptor(deskriptor), m_nDateiposition(position), m_nVerfuegbar(verfuegbar)
    {
    }
    // Over a descriptor through the store's window: the record's bytes are
    // taken from the window in place, which is filled again from the record's
    // start when the record reaches beyond it.
    PasSatzLeser(PasLesefenster& fenster, int deskriptor, uint64_t position, uint64_t verfuegbar)
        : m_nDeskriptor(deskriptor),
          m_nDateiposition(position),
          m_nVerfuegbar(verfuegbar),
          m_pFenster(&fenster.Waehle(position))
    {
    }

    // Over a descriptor: reads the first piece ahead and answers how many
    // bytes the file holds at the record's start (0: the file ends there).
    std::size_t Vorlesen();

    // The next bytes of the record; valid until the next call that takes bytes.
    unsigned char const* Nimm(std::size_t anzahl);
    // Takes bytes without looking at them (a count that may exceed memory).
    void Ueberspringe(uint64_t anzahl);
    // Bytes taken already, by their position in the record.
    unsigned char const* Bei(std::size_t position) const
    {
        if (m_pFenster)
            return reinterpret_cast<unsigned char const*>(m_pFenster->puffer.data()) +
                (m_nDateiposition - m_pFenster->anfang) + position;
        return reinterpret_cast<unsigned char const*>(m_strSatz.data()) + position;
    }
    std::size_t GibPosition() const { return m_nPosition; }
    // Back to a position taken already.
    void SetzePosition(std::size_t position);

    template <class T>
    void Zahl(T& wert)
    {
        if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
            Bits bits;
            Zahl(bits);
            std::memcpy(&wert, &bits, sizeof wert);
        } else {
            static_assert(std::is_integral_v<T>);
            unsigned char const* bytes = Nimm(sizeof(T));
            std::make_unsigned_t<T> u = 0;
            for (std::size_t i = sizeof(T); i-- > 0;)
                u = static_cast<std::make_unsigned_t<T>>((u << 8) | bytes[i]);
            wert = static_cast<T>(u);
        }
    }
    template <class T>
    T Zahl()
    {
        T wert;
        Zahl(wert);
        return wert;
    }
    void MitLaenge(std::string& bytes);

private:
    // Copies the next `anzahl` bytes of the file behind what was taken.
    bool Hole(char* ziel, std::size_t anzahl);
    // Over a descriptor: the next piece of at most `anzahl` bytes into m_strVorrat.
    std::size_t LiesStueck(std::size_t anzahl);
    // Through the window's piece: fills it from the record's start with at least
    // `anzahl` bytes (more when the file holds them); the bytes it holds then.
    std::size_t FuelleFenster(std::size_t anzahl);

    std::FILE* m_pDatei = nullptr;
    int m_nDeskriptor = -1;
    uint64_t m_nDateiposition = 0; // over a descriptor: where the read-ahead piece ends
    uint64_t m_nVerfuegbar;        // bytes of the file behind what was taken
    std::string m_strSatz;         // the record as far as it was taken
    std::size_t m_nPosition = 0;
    std::string m_strVorrat;       // read ahead, not yet taken
    std::size_t m_nVorrat = 0;     // start of what is left in m_strVorrat
    // Through the window: m_nDateiposition is the record's start and stays,
    // m_nVerfuegbar counts the file's bytes from there and stays, and the
    // window holds at least the bytes taken so far.
    PasLesefenster::Stueck* m_pFenster = nullptr;
    std::size_t m_nGenommen = 0; // the furthest position taken
};

// What the layout of one record part takes, measured by running it over this
// stream: the bytes of its fixed fields, and whether a run of bytes follows
// (which makes its size known only while reading).
struct PasSatzMass {
    std::size_t fest = 0;
    bool variabel = false;

    template <class T>
    void Zahl(T const&)
    {
        fest += sizeof(T);
    }
    void MitLaenge(std::string const&)
    {
        fest += sizeof(uint32_t);
        variabel = true;
    }
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
