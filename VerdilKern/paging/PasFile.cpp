#include "paging/PasFile.h"

#include "paging/PasMeldung.h"
#include "paging/PasPool.h"
#include "services/PasSpeicher.h"
#include "paging/PasStream.h"
#include "paging/PasTexte.h"
#include "paging/PasUmgebung.h"
#include "services/Meldekern.h"
#include "services/PasString.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <utility>
#include <vector>

namespace Verdil {

namespace {

constexpr uint32_t kReserven = 3; // write-behind depth of a file

// Page 0: header and first anchor page (data offsets).
constexpr size_t kAnkerErsterFrei = 8;  // 16 bits: first free anchor slot
constexpr size_t kAnkerAnzahlFrei = 10; // 16 bits: free anchor slots
constexpr size_t kZuteilung = 16;       // 4 words of allocation state
constexpr uint16_t kErsterAnkerplatz = 10;
constexpr uint16_t kLetzterAnkerplatz = 254;
constexpr size_t kAnkerplatzGroesse = 16;
constexpr int32_t kKopfBits = 128; // pages in page 0's own bitmap

// Bitmap pages (data offsets): a hint word, then the bitmap words.
constexpr size_t kHinweis = 0;
constexpr size_t kBitmap = 4;
constexpr uint32_t kBitmapWoerter = 1022;
constexpr int32_t kSeitenJeBitmap = 32704;
constexpr int32_t kBitmapSeiten = 32;
constexpr int32_t kErsteBitmapSeite = 128; // bitmap page 0 lies at page 128
constexpr uint32_t kVoll = 0xFFFFFFFFu;

static_assert(kBitmapWoerter * 32 == uint32_t(kSeitenJeBitmap));
static_assert(kSeitenJeBitmap * kBitmapSeiten == PAS_MAX_PAGES);
static_assert(kBitmap + kBitmapWoerter * 4 == PAS_DATA_SIZE);

uint32_t Lies32(const unsigned char* p)
{
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Schreibe32(unsigned char* p, uint32_t v)
{
    std::memcpy(p, &v, sizeof v);
}

void Schreibe16(unsigned char* p, uint16_t v)
{
    std::memcpy(p, &v, sizeof v);
}

unsigned char* BitmapWort(PasFrame* f, uint32_t w)
{
    return pas_data(f) + kBitmap + 4 * w;
}

int32_t BitmapSeite(int32_t b)
{
    return b == 0 ? kErsteBitmapSeite : b * kSeitenJeBitmap;
}

// A frame taken from the pool goes back when the operation fails before it is
// in place.
class RahmenHalter {
public:
    explicit RahmenHalter(PasFrame* f) : m_pFrame(f) {}
    ~RahmenHalter()
    {
        if (m_pFrame)
            pas_give_back(m_pFrame);
    }
    RahmenHalter(const RahmenHalter&) = delete;
    RahmenHalter& operator=(const RahmenHalter&) = delete;
    PasFrame* Gib() const { return m_pFrame; }
    PasFrame* Loese() { return std::exchange(m_pFrame, nullptr); }

private:
    PasFrame* m_pFrame;
};

// Every public operation: a fatal report ends it with 0; other exceptions
// (a hook of the message core) pass.
template <class Operation>
int Eintritt(Operation&& operation)
{
    struct Ende {
        ~Ende() { pas_pool().requesting = nullptr; }
    } ende;
    try {
        operation();
        return 1;
    } catch (const PasAbbruch&) {
        return 0;
    }
}

PasString* Name(PasFrame* f)
{
    return f && f->file ? f->file->name : nullptr;
}

// Frames given up leave the pool at once, so a resident page is always fit to fix.
void FixiereWieder(PasFrame* f)
{
    pas_list_remove(f);
    f->mode = 0;
    ++f->fixCount;
    ++pas_pool().hits;
}

PasFrame* Fixiere(PasFile* file, int32_t page)
{
    if (page < 0 || page >= PAS_MAX_PAGES)
        pas_report(Ppas::pfnsp, file->name);
    if (PasFrame* f = pas_hash_find(file, page)) {
        FixiereWieder(f);
        return f;
    }
    RahmenHalter halter(pas_obtain_frame(file));
    pas_read_page(file, halter.Gib(), page);
    PasFrame* f = halter.Loese();
    f->mode = 0;
    f->fixCount = 1;
    pas_hash_insert(f);
    ++pas_pool().misses;
    return f;
}

// Puts a frame taken from the pool in place as a new, zero-filled, dirty page.
// Whatever a client left of that page number in the pool while it was not
// allocated goes first, so that no older copy can ever stand in for the new page.
PasFrame* Belege(PasFile* file, PasFrame* f, int32_t page)
{
    pas_forget_page(file, page);
    std::memset(pas_data(f), 0, PAS_DATA_SIZE);
    f->file = file;
    f->page = page;
    f->flags = PAS_DIRTY;
    f->mode = 0;
    f->fixCount = 1;
    pas_hash_insert(f);
    return f;
}

PasFrame* ErzeugeSeite(PasFile* file, int32_t page)
{
    RahmenHalter halter(pas_obtain_frame(file));
    return Belege(file, halter.Loese(), page);
}

void GibSeiteFrei(PasFile* file, int32_t page);

bool IstEigeneSeite(const PasFile* file, int32_t page)
{
    int32_t b = page / kSeitenJeBitmap;
    return page == 0 || (b <= file->lastBitmap && page == BitmapSeite(b));
}

// Undoes one fix. Checks and reports come before any change, so that a report
// that leaves the operation leaves the frame as it was.
void Freigeben(PasFrame* f, int mode)
{
    PasFile* file = f->file;
    int wirksam = std::max<int>(f->mode, mode);
    if (f->fixCount == 0) {
        pas_report(Ppas::disda, file->name);
        return;
    }
    if (f->fixCount > 1) {
        if (mode == 1) {
            pas_report(Ppas::delma, file->name);
            wirksam = std::max(wirksam, 2);
        }
        --f->fixCount;
        f->mode = uint8_t(wirksam);
        return;
    }
    if (wirksam == 1 && IstEigeneSeite(file, f->page))
        wirksam = 2; // the header and the bitmap pages are the engine's own
    if (wirksam == 1 && f->lockCount != 0) {
        // A locked page is kept: given up, its frame could never leave the pool.
        pas_report(Ppas::dellk, file->name);
        wirksam = 2;
    }
    if (wirksam == 1) {
        // The hook first and the page number last: a page number is free only
        // once nothing of the page is left in the pool.
        pas_run_hook(f);
        if (file->mode != PAS_READ_ONLY)
            GibSeiteFrei(file, f->page);
        pas_drop(f);
        return;
    }
    f->fixCount = 0;
    f->mode = uint8_t(wirksam);
    switch (wirksam) {
    case 2:
        pas_list_append(f, f->lockCount ? PasListe::C : PasListe::A);
        break;
    case 3:
        pas_list_prepend(f, PasListe::B);
        break;
    default:
        pas_list_append(f, PasListe::B);
        break;
    }
}

void Sperre(PasFrame* f)
{
    if (f->lockCount == 0 && f->fixCount == 0 && (f->mode == 1 || f->mode == 2)) {
        if (f->mode == 1)
            pas_report(Ppas::lckdf, Name(f));
        pas_list_remove(f);
        pas_list_append(f, PasListe::C);
    }
    ++f->lockCount;
}

void Entsperre(PasFrame* f)
{
    if (f->lockCount == 0) {
        pas_report(Ppas::unlul, Name(f));
        return;
    }
    if (--f->lockCount == 0 && f->fixCount == 0 && f->mode == 2) {
        pas_list_remove(f);
        pas_list_append(f, PasListe::A);
    }
}

// --- Page allocation ---------------------------------------------------------

// Makes bitmap page b the allocation frame, creating it when it lies beyond the
// last one.
void WechsleBitmap(PasFile* file, int32_t b)
{
    PasFrame* neu;
    if (b > file->lastBitmap) {
        neu = ErzeugeSeite(file, BitmapSeite(b));
        Schreibe32(pas_data(neu) + kHinweis, 0);
        Schreibe32(BitmapWort(neu, 0), 1); // bit 0: the bitmap page itself
        file->lastBitmap = b;
    } else {
        neu = Fixiere(file, BitmapSeite(b));
    }
    PasFrame* alt = file->allocFrame;
    file->allocFrame = neu;
    file->allocBitmap = b;
    if (alt)
        Freigeben(alt, 3);
}

// Pages 0 to 127 are used up: bitmap page 0 at page 128 takes over page 0's bitmap.
void ErzeugeErsteBitmap(PasFile* file)
{
    PasFrame* kopf = file->allocFrame;
    PasFrame* bitmap = ErzeugeSeite(file, kErsteBitmapSeite);
    unsigned char* zuteilung = pas_data(kopf) + kZuteilung;
    std::memcpy(BitmapWort(bitmap, 0), zuteilung, 16);
    Schreibe32(BitmapWort(bitmap, 4), 1); // bit 128: the bitmap page itself
    Schreibe32(pas_data(bitmap) + kHinweis, 4);
    std::memset(zuteilung, 0, 16);
    kopf->flags |= PAS_DIRTY;
    file->allocFrame = bitmap;
    file->allocBitmap = 0;
    file->lastBitmap = 0;
    file->fullMask = 0;
    Freigeben(kopf, 3);
}

int32_t Zuteilen(PasFile* file)
{
    if (file->lastBitmap < 0) {
        unsigned char* zuteilung = pas_data(file->allocFrame) + kZuteilung;
        for (uint32_t w = 0; w < 4; ++w) {
            uint32_t wort = Lies32(zuteilung + 4 * w);
            if (wort != kVoll) {
                int k = __builtin_ctz(~wort);
                Schreibe32(zuteilung + 4 * w, wort | 1u << k);
                file->allocFrame->flags |= PAS_DIRTY;
                return int32_t(32 * w) + k;
            }
        }
        ErzeugeErsteBitmap(file);
    }

    for (;;) {
        if (file->fullMask & (1u << file->allocBitmap)) {
            if (file->fullMask == kVoll)
                pas_report(Ppas::pfcex, file->name);
            WechsleBitmap(file, __builtin_ctz(~file->fullMask));
        }
        PasFrame* f = file->allocFrame;
        uint32_t hinweis = Lies32(pas_data(f) + kHinweis);
        while (hinweis < kBitmapWoerter && Lies32(BitmapWort(f, hinweis)) == kVoll)
            ++hinweis;
        if (hinweis >= kBitmapWoerter) {
            // Only a damaged hint gets here; the page is full after all.
            Schreibe32(pas_data(f) + kHinweis, kBitmapWoerter);
            file->fullMask |= 1u << file->allocBitmap;
            f->flags |= PAS_DIRTY;
            continue;
        }
        uint32_t w = hinweis;
        uint32_t wort = Lies32(BitmapWort(f, w));
        int k = __builtin_ctz(~wort);
        Schreibe32(BitmapWort(f, w), wort | 1u << k);
        while (hinweis < kBitmapWoerter && Lies32(BitmapWort(f, hinweis)) == kVoll)
            ++hinweis;
        Schreibe32(pas_data(f) + kHinweis, hinweis);
        if (hinweis == kBitmapWoerter)
            file->fullMask |= 1u << file->allocBitmap;
        f->flags |= PAS_DIRTY;
        return file->allocBitmap * kSeitenJeBitmap + int32_t(w * 32) + k;
    }
}

bool NurEigenesBit(PasFrame* f)
{
    if (Lies32(BitmapWort(f, 0)) != 1)
        return false;
    for (uint32_t w = 1; w < kBitmapWoerter; ++w)
        if (Lies32(BitmapWort(f, w)) != 0)
            return false;
    return true;
}

void GibSeiteFrei(PasFile* file, int32_t page)
{
    if (page <= 0)
        return; // page 0 is the header
    if (file->lastBitmap < 0) {
        if (page < kKopfBits) {
            unsigned char* wort = pas_data(file->allocFrame) + kZuteilung + 4 * (page / 32);
            Schreibe32(wort, Lies32(wort) & ~(1u << (page % 32)));
            file->allocFrame->flags |= PAS_DIRTY;
        }
        return;
    }
    int32_t b = page / kSeitenJeBitmap;
    if (b > file->lastBitmap || IstEigeneSeite(file, page))
        return;
    if (b != file->allocBitmap)
        WechsleBitmap(file, b);

    PasFrame* f = file->allocFrame;
    uint32_t bit = uint32_t(page - b * kSeitenJeBitmap);
    uint32_t w = bit / 32;
    Schreibe32(BitmapWort(f, w), Lies32(BitmapWort(f, w)) & ~(1u << (bit % 32)));
    file->fullMask &= ~(1u << b);
    if (Lies32(pas_data(f) + kHinweis) > w)
        Schreibe32(pas_data(f) + kHinweis, w);
    f->flags |= PAS_DIRTY;

    if (b == file->lastBitmap && b >= 1 && w == 0 && NurEigenesBit(f)) {
        // The last bitmap page covers nothing any more: give it up.
        PasFrame* vorher = Fixiere(file, BitmapSeite(b - 1));
        file->lastBitmap = b - 1;
        file->allocFrame = vorher;
        file->allocBitmap = b - 1;
        Freigeben(f, 1);
    }
}

// --- Open and close ------------------------------------------------------------

void FormatiereKopf(PasFrame* kopf)
{
    unsigned char* d = pas_data(kopf);
    Schreibe16(d + kAnkerErsterFrei, kErsterAnkerplatz);
    Schreibe16(d + kAnkerAnzahlFrei, kLetzterAnkerplatz - kErsterAnkerplatz + 1);
    Schreibe32(d + kZuteilung, 1); // bit 0: the header page
    for (uint16_t platz = kErsterAnkerplatz; platz < kLetzterAnkerplatz; ++platz)
        Schreibe16(d + platz * kAnkerplatzGroesse, uint16_t(platz + 1));
}

void LiesZuteilung(PasFile* file)
{
    PasFrame* kopf = Fixiere(file, 0);
    const unsigned char* zuteilung = pas_data(kopf) + kZuteilung;
    if (Lies32(zuteilung) != 0) {
        file->allocFrame = kopf;
        return;
    }
    uint32_t letzte = Lies32(zuteilung + 8);
    if (letzte >= uint32_t(kBitmapSeiten))
        pas_report(Ppas::pfioe, file->name, EINVAL);
    // Only bitmap pages that exist can be full.
    uint32_t vorhanden = letzte == 31 ? kVoll : (2u << letzte) - 1;
    file->fullMask = Lies32(zuteilung + 4) & vorhanden;
    file->lastBitmap = int32_t(letzte);
    WechsleBitmap(file, int32_t(letzte));
    Freigeben(kopf, 3);
}

uint32_t Hashgroesse(int64_t highest)
{
    if (highest < 0)
        return 512;
    if (highest <= 128)
        return 128;
    if (highest <= 512)
        return uint32_t(highest);
    return uint32_t(5 * highest - 2048);
}

// Releases the allocation frame; a file that is kept records in page 0 where its
// bitmap pages stand.
void SichereZuteilung(PasFile* file)
{
    PasFrame* f = std::exchange(file->allocFrame, nullptr);
    if (!f)
        return;
    Freigeben(f, 2);
    if (file->mode == PAS_TEMPORARY || file->mode == PAS_READ_ONLY || file->lastBitmap < 0)
        return;
    PasFrame* kopf = Fixiere(file, 0);
    unsigned char* zuteilung = pas_data(kopf) + kZuteilung;
    Schreibe32(zuteilung, 0);
    Schreibe32(zuteilung + 4, file->fullMask);
    Schreibe32(zuteilung + 8, uint32_t(file->lastBitmap));
    kopf->flags |= PAS_DIRTY;
    Freigeben(kopf, 2);
}

std::vector<PasFrame*> GehashteRahmen(PasFile* file)
{
    std::vector<PasFrame*> rahmen;
    rahmen.reserve(file->hashed);
    for (uint32_t i = 0; i < file->hashSize; ++i)
        for (PasFrame* f = file->hash[i]; f; f = f->hashNext)
            rahmen.push_back(f);
    return rahmen;
}

// Gives everything of a file back; the pool goes with the last open file.
void BaueAb(PasFile* file, bool gezaehlt)
{
    PasPool& pool = pas_pool();
    if (file) {
        if (file->hash)
            for (PasFrame* f : GehashteRahmen(file))
                pas_drop(f);
        pas_return_spares(file, false);
        pas_hash_free(file);
        pas_stream_close(file->stream);
        pstr_unref(file->name);
        file->~PasFile();
        pas_free(file);
    }
    if (gezaehlt)
        --pool.openFiles;
    if (pool.openFiles == 0)
        pas_pool_free();
}

} // namespace

int pas_open(const char* name, int mode, PasFile** out)
{
    if (out)
        *out = nullptr;
    PasFile* file = nullptr;
    bool gezaehlt = false;
    int ergebnis;
    try {
        ergebnis = Eintritt([&] {
            if (!out)
                throw PasAbbruch{};
            pas_mark_started(1);
            void* speicher = pas_malloc(sizeof(PasFile));
            if (!speicher)
                pas_report(Ppas::dsalf);
            file = new (speicher) PasFile{};
            file->mode = mode;
            file->name = pstr_ref(pstr_from_text(name));
            if (!file->name)
                pas_report(Ppas::dsalf);
            if (mode != PAS_READ_ONLY && mode != PAS_UPDATE && mode != PAS_NEW && mode != PAS_TEMPORARY)
                pas_report(Ppas::pfioe, file->name, EINVAL);
            ++pas_pool().openFiles;
            gezaehlt = true;

            file->stream = pas_stream_open(file);
            pas_take_spares(file, kReserven);
            if (!pas_hash_init(file, Hashgroesse(file->highest)))
                pas_report(Ppas::dsalf);
            if (mode == PAS_NEW || mode == PAS_TEMPORARY) {
                file->allocFrame = ErzeugeSeite(file, 0);
                FormatiereKopf(file->allocFrame);
            } else if (mode == PAS_UPDATE) {
                LiesZuteilung(file);
            }
            *out = file;
        });
    } catch (...) {
        BaueAb(file, gezaehlt);
        throw;
    }
    if (!ergebnis)
        BaueAb(file, gezaehlt);
    return ergebnis;
}

int pas_close(PasFile* file)
{
    if (!file)
        return 0;
    pas_pool().requesting = nullptr;
    PasStringHalter name(file->name);
    bool fehlgeschlagen = false;
    std::exception_ptr fremd;
    auto schritt = [&](auto&& operation) {
        try {
            operation();
        } catch (const PasAbbruch&) {
            fehlgeschlagen = true;
        } catch (...) {
            // The first exception of another kind (a hook's) leaves once the file
            // is closed; one after it is not lost unseen either.
            if (!fremd)
                fremd = std::current_exception();
            else
                PasUmgebung::Fuehre(PasText::kSchliessen, "pas_close", [] { throw; });
        }
    };

    schritt([&] { SichereZuteilung(file); });

    uint32_t nochFixiert = 0;
    uint32_t nochGesperrt = 0;
    for (PasFrame* f : GehashteRahmen(file)) {
        nochFixiert += f->fixCount != 0;
        nochGesperrt += f->lockCount != 0;
        f->fixCount = 0;
        f->lockCount = 0;
        if (file->mode == PAS_TEMPORARY)
            f->flags &= uint8_t(~PAS_DIRTY); // its file goes with it
        schritt([&] { pas_evict(f); });
        if (f->file == file)
            pas_drop(f); // its eviction failed: nothing stays behind
    }
    int schreibfehler = pas_return_spares(file, file->mode != PAS_TEMPORARY);
    BaueAb(file, true);

    // Reported once the file is gone, so that a hook that throws cannot leave it half closed.
    if (schreibfehler)
        schritt([&] { pas_report(Ppas::pfioe, name.Gib(), schreibfehler); });
    if (nochFixiert)
        schritt([&] { pas_report(Ppas::acccl, name.Gib(), nochFixiert); });
    if (nochGesperrt)
        schritt([&] { pas_report(Ppas::lckcl, name.Gib(), nochGesperrt); });
    if (fremd)
        std::rethrow_exception(fremd);
    return fehlgeschlagen ? 0 : 1;
}

int pas_access(PasFile* file, int32_t page, void** data)
{
    return Eintritt([&] {
        if (!file || !data)
            throw PasAbbruch{};
        *data = pas_data(Fixiere(file, page));
    });
}

int pas_access_hooked(PasFile* file, int32_t page, PasEvictionHook hook, void** data)
{
    return Eintritt([&] {
        if (!file || !data)
            throw PasAbbruch{};
        PasFrame* f = Fixiere(file, page);
        f->hook = hook;
        *data = pas_data(f);
    });
}

int pas_new_page(PasFile* file, int32_t* page, void** data)
{
    return Eintritt([&] {
        if (!file || !page || !data)
            throw PasAbbruch{};
        if (file->mode == PAS_READ_ONLY)
            pas_report(Ppas::pfwro, file->name);
        RahmenHalter halter(pas_obtain_frame(file));
        int32_t neu = Zuteilen(file);
        PasFrame* f = Belege(file, halter.Loese(), neu);
        *page = neu;
        *data = pas_data(f);
        pas_pool().requesting = nullptr;
        pas_start_write(file);
    });
}

int pas_reaccess(void* data)
{
    return Eintritt([&] {
        PasFrame* f = pas_frame_of(data);
        if (!f)
            pas_report(Ppas::accdf, nullptr);
        FixiereWieder(f);
    });
}

int pas_release(void* data, int mode)
{
    return Eintritt([&] {
        PasFrame* f = pas_frame_of(data);
        if (!f)
            pas_report(Ppas::disda, nullptr);
        else
            Freigeben(f, std::clamp(mode, 1, 4));
    });
}

int pas_release_hooked(void* data, int mode, PasEvictionHook hook, bool dirty)
{
    return Eintritt([&] {
        PasFrame* f = pas_frame_of(data);
        if (!f) {
            pas_report(Ppas::disda, nullptr);
            return;
        }
        f->hook = hook;
        if (dirty)
            f->flags |= PAS_DIRTY;
        Freigeben(f, std::clamp(mode, 1, 4));
    });
}

void* pas_peek(PasFile* file, int32_t page, PasFrame** frame)
{
    if (!file || page < 0 || page >= PAS_MAX_PAGES)
        return nullptr; // the fix reports it
    PasFrame* f = pas_hash_find(file, page);
    if (!f)
        return nullptr;
    *frame = f;
    return pas_data(f);
}

void pas_touched(PasFrame* f, PasEvictionHook hook, bool dirty)
{
    // The fix of a resident page takes it off its list and counts a hit; the
    // release with mode 4 puts an unfixed one at the end of list B. A page that
    // another fix holds stays off the lists; either way its mode ends as 4.
    PasPool& pool = pas_pool();
    ++pool.hits;
    f->hook = hook;
    if (dirty)
        f->flags |= PAS_DIRTY;
    // The last of list B, as the page looked at before often is, stays there.
    if (f->fixCount == 0 && (f->list != PasListe::B || pool.B.tail != f)) {
        pas_list_remove(f);
        pas_list_append(f, PasListe::B);
    }
    f->mode = 4;
    pool.requesting = nullptr;
}

int pas_lock(void* data)
{
    return Eintritt([&] {
        PasFrame* f = pas_frame_of(data);
        if (!f)
            pas_report(Ppas::lckdf, nullptr);
        Sperre(f);
    });
}

int pas_unlock(void* data)
{
    return Eintritt([&] {
        PasFrame* f = pas_frame_of(data);
        if (!f)
            pas_report(Ppas::unlul, nullptr);
        else
            Entsperre(f);
    });
}

uint32_t pas_set_pool_limit(uint32_t frames)
{
    PasPool& pool = pas_pool();
    pool.limit = frames ? frames : UINT32_MAX;
    pool.hits = 0;
    pool.misses = 0;
    return pool.limit;
}

void pas_statistics(double* hit_ratio, uint32_t* frames)
{
    PasPool& pool = pas_pool();
    uint64_t zugriffe = pool.hits + pool.misses;
    if (hit_ratio)
        *hit_ratio = zugriffe ? double(pool.hits) / double(zugriffe) : 0.0;
    if (frames)
        *frames = pool.frames;
}

void pas_mark_dirty(void* data)
{
    if (PasFrame* f = pas_frame_of(data))
        f->flags |= PAS_DIRTY;
}

int32_t pas_page_of(const void* data)
{
    PasFrame* f = pas_frame_of(data);
    return f ? f->page : -1;
}

void pas_set_eviction_hook(void* data, PasEvictionHook hook)
{
    if (PasFrame* f = pas_frame_of(data))
        f->hook = hook;
}

const char* pas_file_name(const PasFile* file)
{
    return file && file->name ? file->name->text : "";
}

} // namespace Verdil
