#pragma once
// The medical certificates of a sickness statement: up to five, each with its 16-character code,
// its period and its 3-letter kind, and the qualifier a day event takes from the certificate.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

constexpr int CERTIFICATI_DENUNCIA = 5;

struct CertificatoMedico {
    char codice[LUNGHEZZA_IDENTIFICATIVO] = {};
    char tipo[3] = {};
    int32_t dal = 0;
    int32_t al = 0;
};

// 1 when one of the five certificates of the sickness statement `denuncia` covers the day
// `giorno` (a day number), with it in `certificato`; 0 otherwise (`certificato` cleared).
int fnCercaCertificatoMedico(int32_t giorno, const char* denuncia, CertificatoMedico* certificato);

// Clears the row's qualifiers and, for a day inside the certificate's period, sets qualifier
// bit 16 for a certificate of kind "MV6", 17 for "MV7", 18 for "MV8".
void sbQualificatoreCertificato(const CertificatoMedico& certificato, RigaEvento& riga,
                                int32_t giorno);

}  // namespace kal::filing
