/*
 * Supplies the wording for failures in SAX parsing as constants that throwing and reporting code
 * joins together. Many are fragments: an opening names the operation, a second line gives the
 * reason, and some end in the middle of a phrase or quotation where a value follows. Spaces,
 * quotes and line breaks at the edges are therefore part of the contract with the code that joins
 * them. Changing one piece means checking its neighbours in the finished message.
 */
#pragma once
// The detail texts of the SAX side of the XML toolkit (handlers, progressive scan,
// SAX reader), in one place; what it shares with the DOM side stands in
// XercesXMLTexte.h. The texts are the toolkit's own English details; the German
// text of an exception comes from the message catalogue of its class. Texts that
// take a value are built by the throwing code from these pieces; "\n" stands
// where a text ends a line.

#include "VerdilExport.h"

// Opened after the include, so that the included header stays outside the region; the matching
// macro at the end closes it.
VERDIL_PRIVAT_BEGINN

namespace XercesXML::SAXMeldung {

// Handlers.
inline constexpr char const* kHandlerOhneParameter =
    "SAXCommonHandler::SAXCommonHandler() - Error while parsing: \n"
    "A SAXCommonHandler may not be created without parameters.\n";
inline constexpr char const* kWarnung = "A warning has occurred while parsing/validating the file'";
inline constexpr char const* kFehler = "An error has occurred while parsing/validating the file '";
inline constexpr char const* kSchwererFehler =
    "A fatal error has occurred while parsing/validating the file '";
// Starts with the closing quote of the file name, so it cannot be used without an opening that
// ends in a quote.
inline constexpr char const* kInZeile = "', in line ";
inline constexpr char const* kSpalte = ", column ";
// The line break puts the parser's message on a line of its own.
inline constexpr char const* kNachricht = "Message: \n";
// Stands in for an empty message of an error or a fatal error, so that the line after the heading
// is not blank.
inline constexpr char const* kKeineNachricht = "<no message available>";
// Ends with a space because the prefix itself is to be appended.
inline constexpr char const* kUnbekanntesPraefix =
    "NodeHandler::endPrefixMapping - Error while parsing: \nEnding unknown Prefix ";
inline constexpr char const* kFalscherHandler =
    "HandlerFactory::getHandlerEbene - Error while parsing: \nWrong handler.\n";

// Progressive scan.
inline constexpr char const* kWeiterOhneParser =
    "SAXParseXML - Error continuing to parse:\nXerces parser not initialized (any more).\n";
inline constexpr char const* kWeiterOhneToken =
    "SAXParseXML - Error continuing to parse:\nProgressiveScan token not initialized (any more).\n";
// Ends its line, so the detail of the failure can follow on the next one.
inline constexpr char const* kFehlerBeimParsen = "SAXParseXML - Error while parsing: \n";
inline constexpr char const* kUnbekannterSystemfehler = "SAXParseXML - Unknown system error while parsing.\n";
// This and the next two differ only in the kind of input: file, string or source. Each is a
// complete first line, behind which a reason can stand.
inline constexpr char const* kStartDatei = "SAXParseXML - Error starting to parse the XML file\n";
inline constexpr char const* kStartText = "SAXParseXML - Error starting to parse the XML string\n";
inline constexpr char const* kStartQuelle = "SAXParseXML - Error starting to parse the XML source\n";
// Names no function of its own and so reads as the second line after an opening such as
// kStartDatei.
inline constexpr char const* kNichtInitialisiert = "Xerces parser not initialized.\n";
inline constexpr char const* kStartDateiUnbekannt =
    "SAXParseXML - Unknown error starting to parse the XML file\n";
inline constexpr char const* kStartTextUnbekannt =
    "SAXParseXML - Unknown error starting to parse the XML string\n";
// Ends without a line break, unlike the texts for file and string, so whatever is appended
// continues the same line.
inline constexpr char const* kStartQuelleUnbekannt =
    "SAXParseXML - Unknown error starting to parse the XML source";
inline constexpr char const* kStartUnbekannt = "SAXParseXML::parseStart - Unknown error.\n";
// The trailing space leaves room for a detail on the same line.
inline constexpr char const* kSpeichermangel = "Out Of Memory Error while parsing XML ";
inline constexpr char const* kWeiterUnbekannt = "SAXParseXML::parseContinue - Unknown Error.\n";
// The quote stays open: the feature's name and a closing quote have to follow.
inline constexpr char const* kMerkmal = "SAXParseXML - Error setting the Feature \"";
// Leaves its quote open in the same way as kMerkmal.
inline constexpr char const* kMerkmalUnbekannt = "SAXParseXML - Unknown error setting the Feature \"";

// SAX reader: input and state.
inline constexpr char const* kLeserOhneSystem =
    "XercesXML - SAXReader object created without initializing system.";
// The three setter openings end their line and are completed by one of the reasons below, for
// example kSetzeDatei followed by kDateinameLeer.
inline constexpr char const* kSetzeDatei = "SAXReader::setXmlFile - Error while parsing: \n";
inline constexpr char const* kSetzeText = "SAXReader::setXmlString - Error while parsing: \n";
inline constexpr char const* kSetzeQuelle = "SAXReader::setXmlSource - Error while parsing: \n";
// Speaks of a file only; the next text covers both file and string.
inline constexpr char const* kDateiNichtAendern = "The XML file may not be changed while parsing.\n";
inline constexpr char const* kTextNichtAendern = "The XML file/string may not be changed while parsing.\n";
// The three texts for empty input keep file name, string and source apart, so the message shows
// which setter was given nothing.
inline constexpr char const* kDateinameLeer = "The name of the desired XML file is empty.\n";
inline constexpr char const* kTextLeer = "The desired XML string is empty.\n";
inline constexpr char const* kQuelleLeer = "The desired XML source is empty.\n";
// A general opening without a method name, for reasons such as kKeinHandler or kKeineEingabe that
// do not depend on a single call.
inline constexpr char const* kLeserFehler = "SAXReader - Error while parsing: \n";
inline constexpr char const* kKeinHandler = "No Handler object defined.\n";
inline constexpr char const* kKeineEingabe = "No XML file/string defined.\n";

// SAX reader: whole-input operations.
inline constexpr char const* kValidiereXml = "SAXReader::Validate - Abort: error while parsing:\n";
// The three Validate texts separate a toolkit or XML failure, a SAX failure and an unknown one;
// the first two end their line for a detail, while the third stands alone.
inline constexpr char const* kValidiereSax = "SAXReader::Validate - Abort: error in SAX while parsing: \n";
inline constexpr char const* kValidiereUnbekannt =
    "SAXReader::Validate - Unknown system error while parsing.";
inline constexpr char const* kValidierungMitFehlern = "SAXReader - Validation finished with errors.\n";
inline constexpr char const* kParseUnbekannt = "SAXReader::parse: Unknown error occurred while parsing.\n";

// SAX reader: reading modes and queries.
inline constexpr char const* kFalscherModus =
    "SAXReader::changeNodeReading - Error while parsing: \nInvalid specification of name search method.\n";
inline constexpr char const* kErstesKindOhneSuche =
    "SAXReader::getFirstElementChildName: Invalid procedure call - search parameter necessary.\n";
inline constexpr char const* kNaechstesOhneSuche =
    "SAXReader::getNextElementName: Invalid procedure call - search parameter necessary.\n";
inline constexpr char const* kNaechstesOhneParser =
    "SAXReader::getNextElementName: Invalid Reader-State - no SAX-Reader.\n";
inline constexpr char const* kEinKnotenOhneParser =
    "SAXReader::getOneNode: Invalid Reader-State - no SAX-Reader.\n";
inline constexpr char const* kErstesKindOhneParser =
    "SAXReader::getFirstElementChildName: Invalid Reader-State - no SAX-Reader.\n";
inline constexpr char const* kVerwerfeOhneHandler =
    "SAXReader::rejectCurrentNode - Error using the Handler object (1)\n";
// A bare method name without punctuation, because kNichtErlaubt brings the colon. Joined, they
// begin: SAXReader::getCurrentNode: method call not permitted.
inline constexpr char const* kAufrufGetCurrentNode = "SAXReader::getCurrentNode";
inline constexpr char const* kAufrufRejectCurrentNode = "SAXReader::rejectCurrentNode";
// Begins with a colon and a space and makes sense only behind a method name. Sharing it keeps the
// hint about the missing call the same for both methods.
inline constexpr char const* kNichtErlaubt =
    ": method call not permitted (possible reason: missing 'getFirstElementChildName' call?)\n";
inline constexpr char const* kAbschlussOhneHandler =
    "SAXReader::finalizeCurrentNode - Error using the handler object.\n";

// SAX reader: the fixed line of each query for a failure of no known kind.
inline constexpr char const* kUnbekanntEinKnoten =
    "SAXReader::getOneNode: Unknown error occurred while parsing.\n";
// Contains an umlaut, so the stored bytes depend on the character encoding used for compiling, and
// the byte length can exceed the number of characters.
inline constexpr char const* kUnbekanntVieleKnoten =
    "SAXReader::getManyNodes: Ein unbekannter Fehler während des Parse-Vorgangs ist aufgetreten.\n";
inline constexpr char const* kUnbekanntAttributinhalt =
    "SAXReader::getAttributeContentByName: Unknown error occurred while parsing.\n";
inline constexpr char const* kUnbekanntErstesKind =
    "SAXReader::getFirstElementChildName: Unknown error occurred while parsing.\n";
inline constexpr char const* kUnbekanntNaechstes =
    "SAXReader::getNextElementName: Unknown error occurred while parsing.\n";
inline constexpr char const* kUnbekanntObenZuAttribut =
    "SAXReader::getTopElementNameToAttribute: Unknown error occurred while parsing\n";
inline constexpr char const* kUnbekanntAbschluss =
    "SAXReader::finalizeCurrentNode: Unknown error occurred while parsing.\n";

} // namespace XercesXML::SAXMeldung

// Must stay the last line, after the namespace is closed, so that the region does not reach into
// the including file.
VERDIL_PRIVAT_ENDE
