#include "payslip_engine/interfaccia/gestione_cantieri.hpp"

#include <string>

#include "payslip_engine/contesto/messaggi_busta.hpp"

namespace kal::payslip {

namespace {

int rifiuta(const char* nome) {
    const std::string testo = std::string("Operazione sulla busta interrotta: la routine ") + nome +
                              " della gestione cantieri non e' ancora disponibile.";
    sbErroreBusta(99, testo.c_str());
    return -1;
}

}  // namespace

int GestioneCantieri_fnIsGestioneAttivataW32(int) {
    return 0;
}

int GestioneCantieri_fnSetPathArcW32(int, char*) {
    return rifiuta("GestioneCantieri_fnSetPathArcW32");
}

int GestioneCantieri_fnCreaFileTempW32(const char*) {
    return rifiuta("GestioneCantieri_fnCreaFileTempW32");
}

int GestioneCantieri_fnCopiaRecordDaBustaW32(const char*, const char*, const char*, char, int, int,
                                             int) {
    return rifiuta("GestioneCantieri_fnCopiaRecordDaBustaW32");
}

int GestioneCantieri_fnCancellaTuttiExW32(const char*, const char*, int, int, int) {
    return rifiuta("GestioneCantieri_fnCancellaTuttiExW32");
}

int GestioneCantieri_fnCopiaRecordDaArchivioSrcAdArchivioDestW32(const char*, const char*, int, int,
                                                                 int, char, int) {
    return rifiuta("GestioneCantieri_fnCopiaRecordDaArchivioSrcAdArchivioDestW32");
}

}  // namespace kal::payslip
