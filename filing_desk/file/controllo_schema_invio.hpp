#pragma once
// The check of a saved UniEmens file against INPS's schema, before any worker is marked as sent.
// The schema ships with the map in the data root ("lav/base/UniEMENSind.xsd"). The UniEmens-CIG
// flow writes the monthly declaration's content under a root of its own: it is checked by the same
// schema with the monthly root in its place, line for line.

#include <string>
#include <vector>

#include "platform/xml/validazione_schema.hpp"

namespace kal::desk {

inline constexpr const char* NOME_SCHEMA_UNIEMENS = "UniEMENSind.xsd";
// What the name of a file that failed the check carries, so that nobody takes it for the month's.
inline constexpr const char* SEGNO_FILE_NON_VALIDO = "_NON_VALIDO";

std::string fnPercorsoSchemaUniemens(const std::string& radiceDati);

struct EsitoControlloSchema {
    // false: the schema could not be read (missing or broken): the file was not checked.
    bool schemaCaricato = false;
    bool valido = false;
    std::vector<xml::ErroreValidazione> errori;
};

// `uniemensCig`: the file has the UniEmens-CIG root, checked as the monthly one.
EsitoControlloSchema fnControllaSchemaUniemens(const std::string& file, const std::string& schema,
                                               bool uniemensCig);

// The file's name with the mark of a file that failed the check before its extension.
std::string fnNomeFileNonValido(const std::string& file);

// One line per error: "riga N: message" (the place where libxml2 gives one).
std::string fnRigaErroreSchema(const xml::ErroreValidazione& errore);

}  // namespace kal::desk
