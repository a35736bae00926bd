#include "payslip_engine/testata/tipo_conguaglio.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

// The adjustment's kind is known since the tax year 2003.
constexpr int PRIMO_ANNO_TIPO_CONGUAGLIO = 2003;

char& tipoDi(char* busta) {
    return *pds::posto(busta, bu::BU_TIPO_CONGUAGLIO_FISCALE);
}

}  // namespace

int fnLeggiTipoConguaglioBusta(char* busta, void* tipo) {
    if (*pds::posto(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C')
        *static_cast<char*>(tipo) = tipoDi(busta);
    return 1;
}

int fnDeterminaFlagTipoConguaglio(CalcoloBustaContext* ctx, char* busta) {
    char& tipo = tipoDi(busta);
    if (*pds::posto(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C' || ctx->modoCalcolo == 2 ||
        pds::intero(busta, bu::BU_ANNO_FISCALE) < PRIMO_ANNO_TIPO_CONGUAGLIO) {
        tipo = ' ';
        return 0;
    }
    if (tipo == 'S' || tipo == 'N') return 0;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (ctx->modoCalcolo == 5 || ctx->modoCalcolo == 0) {
        // Mode 5 reads the sheet of the year before the master's, mode 0 the master's own.
        const int anno = pds::intero(anagrafica, dip::DIP_ANNO) - (ctx->modoCalcolo == 5 ? 1 : 0);
        char scheda[DIMENSIONE_RECORD] = {};
        const int letta = labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda, anno, pds::intero(anagrafica, dip::DIP_NUMERO), 1, 1);
        if (letta != 0) {
            tipo = ' ';
            return letta;
        }
        tipo = *pds::posto(scheda, pds::numerica::NU_CONGUAGLIO_SENZA_GIORNI) == 'S' ? 'N' : 'S';
        return 0;
    }
    char trovato = ' ';
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), *pds::posto(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, fnLeggiTipoConguaglioBusta, &trovato);
    tipo = trovato;
    return 0;
}

}  // namespace kal::payslip
