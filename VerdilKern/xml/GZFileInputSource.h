#pragma once
// The parser's input over a file read through zlib's gzip reader: a gzip file is
// decompressed on the fly, any other file passes through unchanged. With it the
// XML reader reads compressed exchange files directly.
//
// File names are the kernel's byte strings, opened as they are (the platform
// layer's file names); the system identifier of the source is the absolute path.

#include "VerdilExport.h"

#include <exception>
#include <memory>
#include <string>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

struct gzFile_s;

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// One zlib gzip file opened for reading.
class VERDIL_EXPORT GZInputFileStream {
public:
    // Closed, without a file.
    GZInputFileStream();
    // regularOnly: see open.
    explicit GZInputFileStream(std::string const& path, bool regularOnly = false);
    ~GZInputFileStream();
    GZInputFileStream(GZInputFileStream const&) = delete;
    GZInputFileStream& operator=(GZInputFileStream const&) = delete;

    // Closes an open file first; closed afterwards when the file cannot be opened.
    // With regularOnly, anything but a regular file (a named pipe, a device, a
    // directory) is not opened, and nothing of it is read.
    void open(std::string const& path, bool regularOnly = false);
    // Up to length decompressed bytes; the number read, 0 at the end, -1 without a
    // file or on an error. The file is closed at its end and on an error, after
    // the bytes of that read were handed out.
    int read(void* buffer, unsigned length);
    void close();
    bool isOpen() const;
    bool isClosed() const;

    // The file is read through zlib's decompression (not as it is), and its
    // size as it lies on disk (0 when it is no regular file).
    bool isDecompressing() const;
    unsigned long long getCompressedSize() const { return m_nGepackt; }

    // The zlib error of the last read (Z_OK, 0, when none) and its text.
    int getError() const { return m_nFehler; }
    std::string const& getErrorText() const { return m_strFehler; }

private:
    // A file that is no gzip file is read as it is, past zlib and its large
    // buffers, which would only copy it (m_nRoh, its descriptor, else -1);
    // the name stands in zlib's texts as zlib would put it there.
    int LiesRoh(void* buffer, unsigned length);
    int m_nRoh = -1;
    std::string m_strRohname;
    gzFile_s* m_pDatei = nullptr;
    unsigned long long m_nGepackt = 0;
    int m_nErgebnis = 0;
    int m_nFehler = 0;
    bool m_bGeschlossen = true;
    std::string m_strFehler;
};

// The stream over one gzip file; counts the decompressed bytes it delivered and
// holds them to the bound of decompression (environment/Entpackgrenze.h).
class VERDIL_EXPORT GZInputStream : public XERCES_CPP_NAMESPACE::BinInputStream {
public:
    // regularOnly: see GZInputFileStream::open.
    explicit GZInputStream(std::string const& path, bool regularOnly = false);
    explicit GZInputStream(char const* path);
    ~GZInputStream() override;

    bool isOpen() const;

    XMLFilePos curPos() const override;
    // 0 at the end of the data. Corrupt or cut compressed data is no end: after
    // the bytes read before it, ParsingError with zlib's text and the file name;
    // data that decompresses past its bound ends with ParsingError as well. A
    // failure of the first read is thrown by the second: the parser makes its
    // first read inside the constructor of its reader, which would leak what it
    // had taken when an exception leaves it.
    XMLSize_t readBytes(XMLByte* toFill, XMLSize_t maxToRead) override;
    // None.
    XMLCh const* getContentType() const override;

private:
    XMLSize_t Lies(XMLByte* toFill, XMLSize_t maxToRead);

    std::string m_strPfad;
    std::unique_ptr<GZInputFileStream> m_pDatei;
    bool m_bGelesen = false;           // the first read is over
    std::exception_ptr m_Aufgeschoben; // its failure, thrown by the next read
    XMLFilePos m_nGeliefert = 0;
    unsigned long long m_nGrenze = 0; // decompressed bytes at most; set at the first read

};

class VERDIL_EXPORT GZFileInputSource : public XERCES_CPP_NAMESPACE::LocalFileInputSource {
public:
    // A relative path is taken from the current directory. With regularOnly only
    // a regular file is read (for locations that a document names).
    explicit GZFileInputSource(XMLCh const* path, bool regularOnly = false);
    // The path as a byte string of the kernel, in the toolkit's output encoding.
    explicit GZFileInputSource(std::string const& path);
    // A relative path is taken from the base path.
    GZFileInputSource(XMLCh const* basePath, XMLCh const* relativePath);

    // A new stream, owned by the parser that asked for it; null when the file
    // cannot be opened (the parser then reports the document as missing).
    XERCES_CPP_NAMESPACE::BinInputStream* makeStream() const override;

private:
    bool m_bNurRegulaer = false;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
