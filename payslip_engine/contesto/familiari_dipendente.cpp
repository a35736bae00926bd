#include "payslip_engine/contesto/familiari_dipendente.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

void sbDetrFam_DaCodiceFiscale_RicavaDataNascitaW32(int annoRiferimento, const char* codiceFiscale,
                                                    char* data) {
    core::salvaInt32(data, 0);
    if (codiceFiscale == nullptr) return;
    bool vuoto = true;
    for (int i = 0; i < 16; ++i)
        if (codiceFiscale[i] != ' ' && codiceFiscale[i] != '\0') vuoto = false;
    if (vuoto) return;
    sbDataNascitaDaCodiceFiscale(annoRiferimento, codiceFiscale, data);
}

int fnPathArchivioDetrfam(int azienda, char* percorso, int area) {
    if (azienda <= 0 || area == 0) return fnPathArchivioLavoro(azienda, "detrfam", percorso);
    const int n = std::snprintf(percorso, LUNGHEZZA_PERCORSO, "/usr/sub/%04d/detrfam", azienda);
    return n > 0 && n < LUNGHEZZA_PERCORSO ? n : 0;
}

namespace {

// The entitlement by qualification: an employee whose qualification marks the allowance as not
// due to a single person is out; otherwise the allowance flag of the allowance year decides
// (this year's supplementary data from July, last year's up to June).
int assegniDaQualifica(CalcoloBustaContext* ctx) {
    const char* anagrafica = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    const int qualifica = pds::intero(anagrafica, pds::dip::DIP_QUALIFICA);
    if (qualifica != 0 && pds::intero(anagrafica, pds::dip::DIP_SECONDO_CODICE_QUALIFICA) != 0) {
        std::vector<char> record(DIMENSIONE_RECORD, 0);
        pds::setData(record.data(), pds::tabqu::TQ_DATA_PERIODO,
                     pds::data(busta, pds::buste::BU_DATA));
        char situazione = ' ';
        sbCodiceSituazioneFamiliareMaster(anagrafica, &situazione);
        if (fnLeggiTabellaBusta(qualifica, 1, '2', "/usr/pag/base/tabqu", record.data(), 0) == 1 &&
            situazione == 'I' && pds::lettera(record.data(), pds::tabqu::TQ_TIPO_QUALIFICA) == '1')
            return 0;
    }
    const int mese = pds::intero(busta, pds::buste::BU_MESE);
    if (mese >= 7)
        return pds::lettera(ctx->datiSupplementariDipendente,
                            pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE) == 'S'
                   ? 1
                   : 0;
    std::vector<char> precedente(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            precedente.data(), pds::intero(busta, pds::buste::BU_ANNO) - 1,
            pds::intero(busta, pds::buste::BU_DIPENDENTE), 1, 1) != 0)
        return 0;
    return pds::lettera(precedente.data(), pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE) == 'S' ? 1 : 0;
}

}  // namespace

int fnAssegniFamiliariAttivi(CalcoloBustaContext* ctx) {
    if (pds::intero(ctx->anagraficaDipendente, pds::dip::DIP_NUMERO_FAMILIARI) > 0) return 1;
    // The amounts INPS communicated: the C data of the allowance year that began in July.
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, pds::buste::BU_MESE);
    const int anno = pds::intero(busta, pds::buste::BU_ANNO) - (mese >= 7 ? 0 : 1);
    const int elemento = mese >= 7 ? mese - 7 : mese + 5;
    std::vector<char> datiC(static_cast<std::size_t>(pds::dipc::tracciato.lunghezza), 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), anno, pds::intero(busta, pds::buste::BU_DIPENDENTE), 5, 1) == 0 &&
        !pds::dec(datiC.data(), pds::dipc::DC_ANF_INPS_MENSILE, elemento).zero() &&
        !pds::dec(datiC.data(), pds::dipc::DC_ANF_INPS_GIORNALIERO, elemento).zero())
        return 1;
    return assegniDaQualifica(ctx);
}

}  // namespace kal::payslip
