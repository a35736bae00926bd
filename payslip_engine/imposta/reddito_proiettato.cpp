#include "payslip_engine/imposta/reddito_proiettato.hpp"

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/imposta/assegni_familiari.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/reddito_detrazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
using core::Dec;

constexpr int MESI_ANNO = 12;

Dec importo(const char* v) {
    return Dec::carica(v, 7);
}
void salva(char* v, Dec d) {
    d.salva(v, 7);
}

}  // namespace

char fnCodiceStimaProiezione(const char* anagrafica) {
    return anagrafica != nullptr && pds::lettera(anagrafica, di::DIP_CODICE_DETRAZIONI) == 'A'
               ? 'A'
               : 'R';
}

int fnMensilitaAnnue(const char* anagrafica) {
    int mensilita = MESI_ANNO;
    if (anagrafica == nullptr) return mensilita;
    for (const pds::Campo* c : {&di::DIP_TREDICESIMA, &di::DIP_QUATTORDICESIMA,
                                &di::DIP_QUINDICESIMA, &di::DIP_SEDICESIMA})
        if (pds::lettera(anagrafica, *c) == 'S') ++mensilita;
    return mensilita;
}

Dec fnRedditoAnnuoProiettato(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                             const char* anagrafica) {
    if (s == nullptr) return {};
    for (char* v : {s->reddito, s->daSottrarre, s->daAggiungere})
        salva(v, Dec{});
    const char codice = s->byteAnagrafica;
    s->byteAnagrafica = fnCodiceStimaProiezione(anagrafica);
    sbRedditoPresuntoDetrazioni(ctx, s);
    s->byteAnagrafica = codice;
    Dec reddito = importo(s->reddito);
    // The employee's records of the year could not be read: the payslip's taxable income for
    // every monthly pay of the year, with the master's other income.
    if (reddito.zero() && s->busta != nullptr && anagrafica != nullptr) {
        reddito = pds::dec(s->busta, bu::BU_IMPONIBILE_IRPEF) *
                      Dec::daIntero(fnMensilitaAnnue(anagrafica)) +
                  pds::dec(anagrafica, di::DIP_REDDITO_ABITAZIONE);
        salva(s->daSottrarre, Dec{});
        salva(s->daAggiungere, Dec{});
    }
    if (reddito < Dec{}) reddito = Dec{};
    salva(s->reddito, reddito);
    return reddito;
}

bool fnRedditoBustaProiettato(const char* busta) {
    if (busta == nullptr) return false;
    const Dec proiettato = pds::dec(busta, bu::BU_REDDITO_PROIETTATO);
    return !proiettato.zero() && proiettato == pds::dec(busta, bu::BU_REDDITO_NOTAX);
}

bool fnRedditoDaProiettare(const char* busta, const char* anagrafica) {
    if (busta == nullptr || anagrafica == nullptr ||
        pds::lettera(busta, bu::BU_RICALCOLO_REDDITO) == 'S')
        return false;
    if (!pds::dec(busta, bu::BU_REDDITO_NOTAX).zero() && !fnRedditoBustaProiettato(busta))
        return false;
    return pds::lettera(anagrafica, di::DIP_USA_REDDITO_PRESUNTO) != 'S' ||
           pds::dec(anagrafica, di::DIP_REDDITO_PRESUNTO).zero();
}

int sbDetrazioniMeseRedditoProiettato(CalcoloBustaContext* ctx, char* altriDati) {
    if (ctx == nullptr || !fnRedditoDaProiettare(ctx->recordBusta, ctx->anagraficaDipendente))
        return 0;
    // The deductions only: the family allowance of the month stays as it was worked.
    return sbCalcolaAssegniNucleoFamiliare(ctx, altriDati, 2, 0);
}

}  // namespace kal::payslip
