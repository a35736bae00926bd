#include "filing_engine/cig/tipi_evento_cig_contribuzione.hpp"

#include <cstring>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/fonsol.hpp"

namespace kal::filing {

namespace {

// The number of the two-digit type code; -1 when it is not two digits.
int numeroTipo(const char* evento) {
    const char* t = pds::posto(evento, pds::evcig::EC_TIPO_CONTRIBUZIONE);
    if (t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9') return -1;
    return (t[0] - '0') * 10 + (t[1] - '0');
}

// A blank (or never written) override is not set.
bool codiceImpostato(const char* evento) {
    for (int i = 0; i < 4; ++i) {
        const char c = pds::posto(evento, pds::evcig::EC_CODICE_SOSTITUTIVO)[i];
        if (c != ' ' && c != '\0') return true;
    }
    return false;
}

void copiaCodice(const char* evento, char* codice) {
    if (codice != nullptr)
        std::memcpy(codice, pds::posto(evento, pds::evcig::EC_CODICE_SOSTITUTIVO),
                    pds::evcig::EC_CODICE_SOSTITUTIVO.lunghezza);
}

void imposta(int* flag) {
    if (flag != nullptr) *flag = 1;
}

// The fund of type "11" at rate 0.45 (the FIS of the smallest companies), whose events of types
// 96 and 99 are declared.
bool fondoTipo11Aliquota045(const char* fondo) {
    if (fondo == nullptr || !pds::inizia(fondo, pds::fonsol::FS_TIPO_FONDO, "11")) return false;
    return pds::dec(fondo, pds::fonsol::FS_ALIQUOTA) == core::Dec::daScalato(45000);
}

}  // namespace

int fnIsTipoContribuzione82_87(const char* evento) {
    const int tipo = numeroTipo(evento);
    return tipo == 82 || tipo == 83 || tipo == 86 || tipo == 87 ? 1 : 0;
}

int fnIsTipoEventoCigSpeciale(const char* evento) {
    const int tipo = numeroTipo(evento);
    return (tipo >= 56 && tipo <= 64) || (tipo >= 80 && tipo <= 99) ? 1 : 0;
}

int fnCodiceEventoCigSpeciale(const char* evento, char* codice, int* flag) {
    if (!fnIsTipoEventoCigSpeciale(evento) && !codiceImpostato(evento)) return 0;
    if (codiceImpostato(evento)) {
        copiaCodice(evento, codice);
    } else if (numeroTipo(evento) >= 96) {
        imposta(flag);
    }
    return 1;
}

int fnCodiceEventoCigSpecialeFondo(const char* evento, const char* fondo, char* codice, int* flag) {
    if (!fnIsTipoEventoCigSpeciale(evento) && !codiceImpostato(evento)) return 0;
    if (codiceImpostato(evento)) {
        copiaCodice(evento, codice);
        return 1;
    }
    const int tipo = numeroTipo(evento);
    if (tipo == 97 || tipo == 98 || (!fondoTipo11Aliquota045(fondo) && tipo >= 96)) imposta(flag);
    return 1;
}

int fnCodiceEventoCigSpecialeSoloTipo(const char* evento, char* codice) {
    if (!fnIsTipoEventoCigSpeciale(evento)) return 0;
    if (codiceImpostato(evento)) copiaCodice(evento, codice);
    return 1;
}

}  // namespace kal::filing
