#include "filing_engine/driver/quadratura_causali.hpp"

#include "filing_engine/reconciliation/quadratura_causali.hpp"

extern "C" int32_t QuadraturaAziCau_fnFileTempCreaW32(const char* percorso) {
    return kal::filing::QuadraturaAziCau_fnFileTempCrea(percorso);
}

extern "C" void QuadraturaAziCau_sbFileTempCancellaW32(const char* percorso) {
    kal::filing::QuadraturaAziCau_sbFileTempCancella(percorso);
}

extern "C" int32_t QuadraturaAziCau_fnFileTempScriviW32(
    const char* percorso, int32_t azienda, int32_t anno, int32_t mese, const char* matricola,
    const char* /*riservato*/, const char* filtro, int32_t gruppo, int32_t collaboratori) {
    return kal::filing::QuadraturaAziCau_fnFileTempScrivi(percorso, azienda, anno, mese, matricola,
                                                          filtro, gruppo, collaboratori);
}

extern "C" int32_t QuadraturaAziCau_fnElaboraTotaliW32(const char* percorso, char* dare,
                                                       char* avere) {
    return kal::filing::QuadraturaAziCau_fnElaboraTotali(percorso, dare, avere);
}
