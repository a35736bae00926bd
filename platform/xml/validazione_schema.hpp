#pragma once
// Validation of an XML file against an XML Schema (INPS's published UniEmens schema), offline:
// nothing is fetched from the network.

#include <string>
#include <vector>

namespace kal::xml {

struct ErroreValidazione {
    int linea = 0;  // 0 when the message has no place
    int colonna = 0;
    std::string messaggio;
};

struct EsitoValidazione {
    bool valido = false;
    bool schemaCaricato = false;  // false: the schema itself could not be read or compiled
    std::vector<ErroreValidazione> errori;
};

EsitoValidazione ValidaFileConSchema(const std::string& percorsoFile,
                                     const std::string& percorsoSchema);

}  // namespace kal::xml
