#pragma once
// The English detail texts of the XML toolkit's exceptions, in one table. The
// German text of each exception comes from the message catalogue (domain
// "Xerces"); these are what the thrower adds to it. The refusals of the
// kernel's own bounds are German.

namespace XercesXML::Texte {

// System, conversion.
inline constexpr char kOutputEncodingNotInitialized[] =
    "XercesXML - OutputEncoding requested without initializing system.";
inline constexpr char kInitializationError[] = "XercesXML - Error on initialization: ";
inline constexpr char kEncodingFixed[] = "No Modification allowed for Xerces-OutputEncoding";
inline constexpr char kTranscodeFailed[] =
    "XercesXML::transcodeFromXMLCh(): Error while transcoding a string.";

// Input sources.
inline constexpr char kGzipReadError[] = "XercesXML - Error while reading the gzip file \"";
// The German line of a gzip file that cannot be unpacked: the catalogue entry
// with the file and the reason, zlib's own words after it in parentheses.
inline constexpr char kGzipErrorKey[] = "GzipError";
inline constexpr char kGzipAbgeschnitten[] = "die Datei endet vor dem Ende ihrer gepackten Daten";
inline constexpr char kGzipBeschaedigt[] = "die gepackten Daten sind beschädigt";
inline constexpr char kGzipPruefsumme[] = "die Prüfsumme der entpackten Daten stimmt nicht";
inline constexpr char kGzipSpeicher[] = "zu wenig Speicher zum Entpacken";
inline constexpr char kGzipUnlesbar[] = "die Datei kann nicht gelesen werden";
inline constexpr char kGzipFehler[] = "zlib-Fehler ";
// kGzipZuGross + bytes + kGzipZuGross2.
inline constexpr char kGzipZuGross[] = "die Daten ergeben entpackt mehr als ";
inline constexpr char kGzipZuGross2[] = " Bytes (Einstellung MaxEntpackfaktor)";
// kGzipTooLarge + path + kGzipTooLarge2 + bytes + kGzipTooLarge3.
inline constexpr char kGzipTooLarge[] = "XercesXML - The gzip file \"";
inline constexpr char kGzipTooLarge2[] = "\" decompresses to more than ";
inline constexpr char kGzipTooLarge3[] = " bytes (setting MaxEntpackfaktor).\n";

// DOM node handle. The DOM error texts are a prefix, the operation in double
// quotes, ": ", kErrorCode, the DOM error code and a line end.
inline constexpr char kDOMNodeNotInitialized[] =
    "XercesXML - DOMNode object created without initializing system.";
inline constexpr char kNullPointer[] = "XercesXML - Access to DOM null pointer.";
inline constexpr char kDomError[] = "XercesXML - Abort: error in DOM ";
inline constexpr char kDomErrorAt[] = "XercesXML - Abort: error in DOM at ";
inline constexpr char kErrorCode[] = "Error code = ";
inline constexpr char kOutOfMemory[] = "OutOfMemoryException";
inline constexpr char kFileNotWritable[] = "XercesXML - Could not open the file \"";
inline constexpr char kFileWriteError[] = "XercesXML - Error while writing the file \"";
inline constexpr char kSerializeError[] = "XercesXML - Error while serializing a DOM node: ";
inline constexpr char kTooDeep[] =
    "XercesXML - The tree is nested too deeply to be written or copied: more than ";
inline constexpr char kNestedTooDeep[] = "XercesXML - The document is nested too deeply: more than ";
inline constexpr char kLevels[] = " levels.";

// GML coordinate reading.
inline constexpr char kDimensionPermits[] = "Dimension does not permit specification of a ";
inline constexpr char kCoordinateSuffix[] = "-coordinate.";
inline constexpr char kNotEachCoordinate[] = "Not each coordinate value for dimension specified.";
inline constexpr char kTooManyCoordinates[] = "Too many coordinates in tuple.";
inline constexpr char kCoordinate[] = "Coordinate \"";
inline constexpr char kNotNumeric[] = "\" was expected to be numeric.";
inline constexpr char kDimensionZero[] = "Dimension 0 permits no coordinates.";
inline constexpr char kSrsDimension[] = "srsDimension \"";
inline constexpr char kSrsDimensionDiffers[] = "\" does not match the dimension ";

// HTTP access. A failure's text is kHttpAbort, the URL shown with "****" for
// its password, kHttpMessageIs, the reason and a line end.
inline constexpr char kHttpNotInitialized[] =
    "XercesXML - HttpAccess object created without initializing system.";
inline constexpr char kUrlIncomplete[] = "XercesXML - URL specified incompletely.";
inline constexpr char kUrlEmpty[] = "XercesXML - URL with zero length specified.";
inline constexpr char kHttpAbort[] = "XercesXML - Abort: error reading the file at URL: ";
inline constexpr char kHttpUnknown[] = "XercesXML - Unknown system error reading the file at URL: ";
inline constexpr char kHttpMessageIs[] = ". The error message is: ";
inline constexpr char kHttpMaxBytes[] = "HttpGet result exceeds maxBytes limit of application.";
inline constexpr char kStackdump[] = "Stackdump: \n";
inline constexpr char kNoStackdump[] = "Stackdump: not available.";
inline constexpr char kHttpScheme[] = "Only the http and https schemes are supported.";
inline constexpr char kHttpStatus[] = "The server answered with HTTP status ";
inline constexpr char kHttpTimeout1[] = "No connection or no data within ";
inline constexpr char kHttpTimeout2[] = " seconds (time-out).";
inline constexpr char kHttpGesamtzeit1[] = "The transfer took longer than ";
inline constexpr char kHttpGesamtzeit2[] = " seconds (setting KanalTimeout).";
inline constexpr char kHttpOutputFile[] = "The output file cannot be written: ";
inline constexpr char kPasswordMask[] = "****";
// The catalogue entries of the German line of a failed transfer: the status
// of a refusal, any other reason.
inline constexpr char kHttpStatusKey[] = "GetErrorStatus";
inline constexpr char kHttpReasonKey[] = "GetErrorReason";

// What parsers may read besides their document. Each is followed by the
// location, then its kRefused... reason.
inline constexpr char kRefused[] = "XercesXML - Refused to read \"";
inline constexpr char kRefusedEntity[] = "\": external entities are not resolved.";
inline constexpr char kRefusedNetwork[] =
    "\": schemas are read from the network only with the setting XMLSchemaNetzzugriff.";
inline constexpr char kRefusedScheme[] = "\": only local files and http or https addresses are read.";

// The refusal of entity expansions past the bound of the text they add: in the
// kernel's words, after the German text of ParsingError, then kEntitySize, the
// bound, kEntitySizeLongest, the longest entity's length, kEntitySizeCount, the
// bound of expansions that follows, kEntitySizeEnd.
inline constexpr char kEntitySize[] = " Die Ersetzungen der Entitäten des Dokuments ergäben mehr als ";
inline constexpr char kEntitySizeLongest[] = " Zeichen: die längste Entität hat ";
inline constexpr char kEntitySizeCount[] = " Zeichen, mehr als ";
inline constexpr char kEntitySizeEnd[] = " Ersetzungen werden nicht ausgeführt.";

// DOM parser.
inline constexpr char kParserNotInitialized[] =
    "XercesXML - Parser object created without initializing system.";
inline constexpr char kAbortParsing[] = "XercesXML - Abort: error while parsing: ";
inline constexpr char kAbortDom[] = "XercesXML - Abort: error in DOM while parsing: ";
inline constexpr char kUnknownError[] = "XercesXML - Unknown system error while parsing.";
inline constexpr char kFinishedWithErrors[] = "XercesXML - Parsing finished with errors.";
// A parse error's report: kReportError or kReportFatal, kReportFile, the
// file, kReportLine, the line, kReportColumn, the column and a line end; 35
// blanks, kReportMessage, the parser's message and a line end.
inline constexpr char kReportError[] = "Error ";
inline constexpr char kReportFatal[] = "Fatal error ";
inline constexpr char kReportFile[] = "in file \"";
inline constexpr char kReportLine[] = "\", line ";
inline constexpr char kReportColumn[] = ", column ";
inline constexpr char kReportMessage[] = "Message: ";
inline constexpr char kFile[] = "File ";
inline constexpr char kNotOpened[] = " could not be opened\n";
// The report of a processor fault inside the parser.
inline constexpr char kSubsystem[] = "XercesXML-Wrapper";
inline constexpr char kSystemError[] = "System error";
inline constexpr char kPlace[] = "Parser";

// XInclude; each names the href or location after it.
inline constexpr char kXIncludeNoHref[] = "XInclude - An include element has no href attribute.";
inline constexpr char kXIncludeParse[] = "XInclude - Unknown value of the parse attribute: ";
inline constexpr char kXIncludeXPointer[] = "XInclude - xpointer is not supported: ";
inline constexpr char kXIncludeLocal[] = "XInclude - Only local files are included: ";
inline constexpr char kXIncludeLoop[] = "XInclude - The document includes itself: ";
inline constexpr char kXIncludeDepth[] = "XInclude - Inclusions nested too deeply: ";
inline constexpr char kXIncludeUnreadable[] = "XInclude - Cannot read the included file: ";
inline constexpr char kXIncludeEncoding[] = "XInclude - Unknown encoding of the included text: ";
inline constexpr char kXIncludeNotRegular[] = "XInclude - Only regular files are included: ";
inline constexpr char kXIncludeTooLarge[] = "XInclude - The included files exceed the size limit: ";

// Node factory.
inline constexpr char kNodeFactoryWithoutParameters[] =
    "NodeFactory::NodeFactory() - Error while parsing: \nNodeFactory may not be created without "
    "parameters.\n";
inline constexpr char kNodeFactoryUnknown[] =
    "NodeFactory::initialize: An unknown error occurred while parsing.";
inline constexpr char kCreateElementUnknown[] = "NodeFactory::createElementNode - Unknown Error";
inline constexpr char kNoContainer[] =
    "NodeFactory::createElementNode - Error while parsing: \nNo container to build into: initialize first.";
inline constexpr char kNodesWithoutDocument[] =
    "XMLNodes - Wrong initialization: \nDOMDocument not defined.\n";

} // namespace XercesXML::Texte
