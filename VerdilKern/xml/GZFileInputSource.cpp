#include "xml/GZFileInputSource.h"

#include "Zeichenketten.h"
#include "environment/Entpackgrenze.h"
#include "platform/RegulaereDatei.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLTexte.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <zlib.h>

#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

// zlib reads its file in blocks of this size; its default of 8 KiB costs a system
// call for every few elements of a large file.
constexpr unsigned kPuffer = 128 * 1024;

// Xerces-C would complete a relative path with realpath(), which fails for a file
// that does not exist and converts through the host's code page; the current
// directory is put in front here instead, as bytes.
std::u16string Absolut(XMLCh const* pfad)
{
    std::u16string ergebnis;
    if (pfad != nullptr && pfad[0] != u'/') {
        std::error_code fehler;
        std::string const verzeichnis = std::filesystem::current_path(fehler).native();
        ergebnis = transcodeToXMLCh(verzeichnis) + u"/";
    }
    if (pfad != nullptr)
        ergebnis += pfad;
    return ergebnis;
}

// An open regular file that does not start as a gzip file does (zlib then
// copies it unchanged). Decided on the first two bytes, as zlib decides it; a
// shorter file is left to zlib.
bool Ungepackt(int fd)
{
    struct stat st {};
    unsigned char kopf[2] = {0, 0};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, kopf, 2, 0) == 2 &&
        !(kopf[0] == 0x1f && kopf[1] == 0x8b);
}

// The failure of a gzip file, with the English detail as the toolkit's
// exceptions carry it and the German line a host shows.
ParsingError Lesefehler(std::string const& pfad, int fehler, std::string const& text)
{
    // zlib's text names the file first ("<file>: <why>").
    std::string::size_type const trenner = text.rfind(": ");
    std::string const zlib = trenner == std::string::npos ? text : text.substr(trenner + 2);
    std::string grund;
    switch (fehler) {
    case Z_BUF_ERROR:
        grund = Texte::kGzipAbgeschnitten;
        break;
    case Z_DATA_ERROR:
        grund = zlib == "incorrect data check" || zlib == "incorrect length check" ? Texte::kGzipPruefsumme
                                                                                   : Texte::kGzipBeschaedigt;
        break;
    case Z_MEM_ERROR:
        grund = Texte::kGzipSpeicher;
        break;
    case Z_ERRNO:
        grund = Texte::kGzipUnlesbar;
        break;
    default:
        grund = Texte::kGzipFehler + std::to_string(fehler);
        break;
    }
    if (!zlib.empty())
        grund += " (" + zlib + ")";
    return ParsingError(std::string(Texte::kGzipReadError) + pfad + "\": " + text + "\n",
                        Katalogtext(Texte::kGzipErrorKey, {pfad, grund}));
}

} // namespace

// --- GZInputFileStream ----------------------------------------------------------

GZInputFileStream::GZInputFileStream() = default;

GZInputFileStream::GZInputFileStream(std::string const& path, bool regularOnly)
{
    open(path, regularOnly);
}

GZInputFileStream::~GZInputFileStream()
{
    close();
}

void GZInputFileStream::open(std::string const& path, bool regularOnly)
{
    close();
    m_nFehler = Z_OK;
    m_strFehler.clear();
    std::string const name = Verdil::basic_to_platform_encoding(path, false);
    if (regularOnly) {
        int const fd = Verdil::Plattform::OeffneRegulaereDatei(name.c_str());
        if (fd >= 0 && Ungepackt(fd)) {
            m_nRoh = fd;
            m_strRohname = "<fd:" + std::to_string(fd) + ">";
        } else {
            m_pDatei = fd >= 0 ? gzdopen(fd, "rb") : nullptr;
            if (fd >= 0 && m_pDatei == nullptr)
                ::close(fd);
        }
    } else {
        // Without blocking: a named pipe must not wait here for a writer, it
        // goes to zlib as before.
        int const fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0 && Ungepackt(fd)) {
            m_nRoh = fd;
            m_strRohname = name;
        } else {
            if (fd >= 0)
                ::close(fd);
            m_pDatei = gzopen(name.c_str(), "rb");
        }
    }
    m_bGeschlossen = m_pDatei == nullptr && m_nRoh < 0;
    m_nGepackt = 0;
    if (m_pDatei != nullptr) {
        gzbuffer(m_pDatei, kPuffer);
        struct stat st {};
        if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            m_nGepackt = static_cast<unsigned long long>(st.st_size);
    }
}

bool GZInputFileStream::isDecompressing() const
{
    return m_pDatei != nullptr && gzdirect(m_pDatei) == 0;
}

int GZInputFileStream::LiesRoh(void* buffer, unsigned length)
{
    // As zlib copies: the whole length unless the file ends first; the bytes
    // of a read that fails are lost, the error is zlib's.
    length = std::min<unsigned>(length, INT_MAX);
    unsigned gelesen = 0;
    bool ende = false;
    while (gelesen < length) {
        ssize_t const n = ::read(m_nRoh, static_cast<char*>(buffer) + gelesen, length - gelesen);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_nFehler = Z_ERRNO;
            m_strFehler = m_strRohname + ": " + std::strerror(errno);
            close();
            return m_nErgebnis = -1;
        }
        if (n == 0) {
            ende = true;
            break;
        }
        gelesen += static_cast<unsigned>(n);
    }
    m_nErgebnis = static_cast<int>(gelesen);
    if (ende)
        close();
    return m_nErgebnis;
}

int GZInputFileStream::read(void* buffer, unsigned length)
{
    if (m_nRoh >= 0)
        return LiesRoh(buffer, length);
    if (m_pDatei == nullptr)
        return -1;
    m_nErgebnis = gzread(m_pDatei, buffer, std::min<unsigned>(length, INT_MAX));
    char const* text = gzerror(m_pDatei, &m_nFehler);
    if (m_nFehler != Z_OK)
        m_strFehler = text != nullptr ? text : "";
    if (gzeof(m_pDatei) || m_nErgebnis < 0 || m_nFehler != Z_OK)
        close();
    return m_nErgebnis;
}

void GZInputFileStream::close()
{
    if (m_nRoh >= 0) {
        ::close(m_nRoh);
        m_nRoh = -1;
    }
    if (m_pDatei != nullptr) {
        gzclose(m_pDatei);
        m_pDatei = nullptr;
    }
    m_bGeschlossen = true;
}

bool GZInputFileStream::isOpen() const
{
    return m_pDatei != nullptr || m_nRoh >= 0;
}

bool GZInputFileStream::isClosed() const
{
    return m_bGeschlossen;
}

// --- GZInputStream --------------------------------------------------------------

GZInputStream::GZInputStream(std::string const& path, bool regularOnly)
    : m_strPfad(path), m_pDatei(std::make_unique<GZInputFileStream>(path, regularOnly))
{
}

GZInputStream::GZInputStream(char const* path) : GZInputStream(std::string(path != nullptr ? path : ""))
{
}

GZInputStream::~GZInputStream() = default;

bool GZInputStream::isOpen() const
{
    return m_pDatei != nullptr && m_pDatei->isOpen();
}

XMLFilePos GZInputStream::curPos() const
{
    return m_nGeliefert;
}

XMLSize_t GZInputStream::readBytes(XMLByte* toFill, XMLSize_t maxToRead)
{
    if (m_Aufgeschoben) {
        std::exception_ptr const fehler = std::exchange(m_Aufgeschoben, nullptr);
        std::rethrow_exception(fehler);
    }
    if (m_bGelesen)
        return Lies(toFill, maxToRead);
    m_bGelesen = true;
    try {
        return Lies(toFill, maxToRead);
    } catch (Exception const&) {
        m_Aufgeschoben = std::current_exception();
        return 0;
    }
}

XMLSize_t GZInputStream::Lies(XMLByte* toFill, XMLSize_t maxToRead)
{
    if (m_pDatei == nullptr)
        return 0;
    if (m_pDatei->isClosed()) {
        // A read error closed the file after the last bytes went out: the data
        // is cut, which the caller must learn instead of an early end.
        if (m_pDatei->getError() != Z_OK)
            throw Lesefehler(m_strPfad, m_pDatei->getError(), m_pDatei->getErrorText());
        return 0;
    }
    int const n = m_pDatei->read(toFill, static_cast<unsigned>(std::min<XMLSize_t>(maxToRead, INT_MAX)));
    if (n < 0)
        throw Lesefehler(m_strPfad, m_pDatei->getError(), m_pDatei->getErrorText());
    m_nGeliefert += static_cast<XMLFilePos>(n);
    // Known after the first read, which lets zlib look at the data.
    if (m_nGrenze == 0 && m_pDatei->isDecompressing())
        m_nGrenze = Verdil::GibEntpackgrenze(m_pDatei->getCompressedSize());
    if (m_nGrenze != 0 && m_nGeliefert > m_nGrenze) {
        m_pDatei->close();
        std::string const grenze = std::to_string(m_nGrenze);
        throw ParsingError(std::string(Texte::kGzipTooLarge) + m_strPfad + Texte::kGzipTooLarge2 + grenze +
                               Texte::kGzipTooLarge3,
                           Katalogtext(Texte::kGzipErrorKey,
                                       {m_strPfad, std::string(Texte::kGzipZuGross) + grenze + Texte::kGzipZuGross2}));
    }
    return static_cast<XMLSize_t>(n);
}

XMLCh const* GZInputStream::getContentType() const
{
    return nullptr;
}

// --- GZFileInputSource ----------------------------------------------------------

GZFileInputSource::GZFileInputSource(XMLCh const* path, bool regularOnly)
    : LocalFileInputSource(Absolut(path).c_str(), XMLPlatformUtils::fgMemoryManager),
      m_bNurRegulaer(regularOnly)
{
}

GZFileInputSource::GZFileInputSource(std::string const& path)
    : GZFileInputSource(transcodeToXMLCh(path).c_str())
{
}

GZFileInputSource::GZFileInputSource(XMLCh const* basePath, XMLCh const* relativePath)
    : LocalFileInputSource(basePath, relativePath, XMLPlatformUtils::fgMemoryManager)
{
}

BinInputStream* GZFileInputSource::makeStream() const
{
    // The parser deletes the stream, so it comes from this source's memory manager.
    auto* strom = new (getMemoryManager()) GZInputStream(transcodeFromXMLCh(getSystemId()), m_bNurRegulaer);
    if (!strom->isOpen()) {
        delete strom;
        return nullptr;
    }
    return strom;
}

} // namespace XercesXML
