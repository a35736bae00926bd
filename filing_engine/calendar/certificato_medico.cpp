#include "filing_engine/calendar/certificato_medico.hpp"

#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/assenza.hpp"

namespace kal::filing {

namespace as = pds::assenza;

int fnCercaCertificatoMedico(int32_t giorno, const char* denuncia, CertificatoMedico* certificato) {
    *certificato = CertificatoMedico{};
    for (int i = 0; i < CERTIFICATI_DENUNCIA; ++i) {
        const int32_t dal = pds::data(denuncia, as::AS_PERIODO_DAL, i);
        const int32_t al = pds::data(denuncia, as::AS_PERIODO_AL, i);
        if (dal <= 0 || giorno < dal || (al > 0 && giorno > al)) continue;
        std::memcpy(certificato->codice, pds::posto(denuncia, as::AS_PERIODO_ID, i),
                    LUNGHEZZA_IDENTIFICATIVO);
        std::memcpy(certificato->tipo, pds::posto(denuncia, as::AS_PERIODO_CODICE, i),
                    as::AS_PERIODO_CODICE.lunghezza);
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
