/*
 * Recovers in November 2023 the employee contributions that earlier months withheld at a lower
 * rate. fnDifferenzaContributivaDovuta has to run first: it clears what a former calculation left
 * and tells whether the item is due. sbCalcolaDifferenzaContributiva then puts November's rate in
 * a Somma and starts the archive walk over July to October; the visitor compares rates and adds to
 * the total, which finally becomes a pay item on the payslip.
 */
#include "payslip_engine/contributi/differenza_contributiva_2023.hpp"

#include <cstdio>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/imponibili_dicembre_2023.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/aliquota_inps_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;

constexpr int CAUSALE_DIFFERENZA_CONTRIBUTIVA = 10624;
constexpr int CAMPO_LOG_DIFFERENZA = 415;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// Shared between the function that starts the walk and its visitor: ctx and aliquota are set
// beforehand and stay fixed, while totale grows with the walk.
struct Somma {
    CalcoloBustaContext* ctx;
    Dec aliquota;  // the employee's rate of the November payslip
    Dec totale;
};

// The payslip visitor of the difference: one payslip of July to October 2023 withheld at a lower
// rate adds the difference of the rates on its INPS base, rounded.
int fnSommaDifferenzaContributivaBusta(char* busta, void* dati) {
    auto* s = static_cast<Somma*>(dati);
    char aliquota[7] = {};
    labor::svc5::GetPercInps_Dip_TotW32(nullptr, busta, aliquota, 0);
    // With 10.50 in November, a payslip at 10.00 goes on with a gap of 0.50; one at 10.50 or more
    // adds nothing, so a higher past rate cannot reduce the total.
    if (!(leggi(aliquota) < s->aliquota)) return 1;
    char base[7], scarto[7], differenza[7];
    fnImponibileINPSBusta(busta, base, 1);
    scrivi(scarto, s->aliquota - leggi(aliquota));
    char descrizione[80];
    std::snprintf(descrizione, sizeof descrizione, "Differenza contributiva busta paga %c%d %d/%d",
                  lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO),
                  pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO));
    perc_dec_log(s->ctx, CAMPO_LOG_DIFFERENZA, "&", base, testoLog("Imponibile INPS"), scarto,
                 testoLog(""), differenza, testoLog(descrizione));
    s->totale += arrotonda(leggi(differenza), 0);
    return 1;
}

}  // namespace

int fnIsNovembre2023(int mese, int anno) {
    return mese == 11 && anno == 2023 ? 1 : 0;
}

int fnRequisitoDifferenzaContributiva(const char* anagrafica) {
    return lettera(anagrafica, di::DIP_SPETTACOLO) == 'S' &&
                   lettera(anagrafica, di::DIP_GRUPPO_LAVORATORE) == '2' &&
                   fnCodiceDatiDipF(anagrafica, nullptr) == 1
               ? 1
               : 0;
}

int fnDifferenzaContributivaDovuta(CalcoloBustaContext* ctx, const char* anagrafica,
                                   const char* busta) {
    // The clean-up comes before the test and does not depend on it, so a payslip that no longer
    // qualifies does not keep log lines of a difference.
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_DIFFERENZA_CONTRIBUTIVA);
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), CAMPO_LOG_DIFFERENZA);
    return lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0 &&
                   fnIsNovembre2023(pds::intero(busta, bu::BU_MESE),
                                    pds::intero(busta, bu::BU_ANNO)) == 1 &&
                   fnRequisitoDifferenzaContributiva(anagrafica) == 1
               ? 1
               : 0;
}

// Neither the period nor the requisite is checked again here: the year 2023 and months 7 to 10 are
// fixed, so a call for another payslip would still sum them.
void sbCalcolaDifferenzaContributiva(CalcoloBustaContext* ctx, const char* anagrafica,
                                     const char* busta) {
    char aliquota[7] = {};
    labor::svc5::GetPercInps_Dip_TotW32(anagrafica, busta, aliquota, 0);
    Somma s{ctx, leggi(aliquota), Dec{}};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        2023, 7, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, 10, ' ', 0, 0,
        fnSommaDifferenzaContributivaBusta, &s);
    // No difference means no row, rather than one with a zero amount.
    if (s.totale.zero()) return;
    char totale[7];
    scrivi(totale, s.totale);
    if (fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_DIFFERENZA_CONTRIBUTIVA, 'C', nullptr,
                                     totale, totale, 1) != 0)
        return;
    // The item is the engine's own figure: locked, as a recalculation sets it again.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (codiceRiga(ctx, n) == CAUSALE_DIFFERENZA_CONTRIBUTIVA)
            pds::setLettera(riga(ctx, n), rcb::RCB_BLOCCATA, 1);
}

}  // namespace kal::payslip
