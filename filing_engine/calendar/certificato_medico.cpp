#include "filing_engine/calendar/certificato_medico.hpp"

#include <cstring>

#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {

// Certificate i of a sickness statement: code, first and last day, kind.
constexpr int CERTIFICATO = 1124;
constexpr int PASSO_CERTIFICATO = 31;
constexpr int CERT_DAL = 16;
constexpr int CERT_AL = 20;
constexpr int CERT_TIPO = 24;

}  // namespace

int fnCercaCertificatoMedico(int32_t giorno, const char* denuncia, CertificatoMedico* certificato) {
    *certificato = CertificatoMedico{};
    for (int i = 0; i < CERTIFICATI_DENUNCIA; ++i) {
        const char* c = denuncia + CERTIFICATO + PASSO_CERTIFICATO * i;
        const int32_t dal = core::caricaInt32(c + CERT_DAL);
        const int32_t al = core::caricaInt32(c + CERT_AL);
        if (dal <= 0 || giorno < dal || (al > 0 && giorno > al)) continue;
        std::memcpy(certificato->codice, c, LUNGHEZZA_IDENTIFICATIVO);
        std::memcpy(certificato->tipo, c + CERT_TIPO, 3);
        certificato->dal = dal;
        certificato->al = al;
        return 1;
    }
    return 0;
}

void sbQualificatoreCertificato(const CertificatoMedico& certificato, RigaEvento& riga,
                                int32_t giorno) {
    riga.qualificatoriBassi = 0;
    riga.qualificatoriAlti = 0;
    if (certificato.dal <= 0 || giorno < certificato.dal ||
        (certificato.al > 0 && giorno > certificato.al))
        return;
    if (std::memcmp(certificato.tipo, "MV6", 3) == 0)
        riga.qualificatoriBassi = 1u << 16;
    else if (std::memcmp(certificato.tipo, "MV7", 3) == 0)
        riga.qualificatoriBassi = 1u << 17;
    else if (std::memcmp(certificato.tipo, "MV8", 3) == 0)
        riga.qualificatoriBassi = 1u << 18;
}

}  // namespace kal::filing
