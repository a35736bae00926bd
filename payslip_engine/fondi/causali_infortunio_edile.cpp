/*
 * Values two families of injury items from figures held in the context. The table values must be
 * loaded before an INFED row is valued, since its unit value is a product with the coefficient;
 * the item rates and the INFGA values must also be in the context already, as nothing here fills
 * them. INFED writes its result on the row, while INFGA writes to the payslip's bands and to the
 * band values in the context.
 */
#include "payslip_engine/fondi/causali_infortunio_edile.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/importi_mensilita.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;

constexpr int LUNGHEZZA_TABELLA = 2048;
constexpr int CAMPO_LOG_FASCIA_1 = 6;

// The item's index among its three forms (INFED1..3, INFGA1..3), -1 for another suffix.
int indiceVoce(const char* r) {
    // The sixth character is the suffix: INFED2 gives 1. The length test keeps the access within a
    // shorter text.
    const std::string p(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE));
    if (p.size() < 6) return -1;
    const char c = p[5];
    return c >= '1' && c <= '3' ? c - '1' : -1;
}

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

}  // namespace

void sbCaricaValoriInfortunioEdile(CalcoloBustaContext* ctx) {
    InfortunioEdileContesto& ie = ctx->infortunioEdile;
    // Cleared before the early returns, so a payslip without a table does not keep the coefficient
    // of an earlier one. With the coefficient at zero an INFED row is valued at zero.
    std::memset(ie.coefficienteInfed, 0, sizeof ie.coefficienteInfed);
    ie.opzioneProspettoCassaEdile = ' ';
    const int codice = pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE);
    if (codice == 0) return;
    std::vector<char> tabella(LUNGHEZZA_TABELLA, 0);
    if (fnLeggiTabellaBusta(codice, 1, '2', "/usr/pag/base/tabcae", tabella.data(), 0) != 1) return;
    scrivi(ie.coefficienteInfed, dec(tabella.data(), pds::tabcae::TCE_COEFFICIENTE_INFED));
    // The statement option is the second character of the table's pair at 889.
    ie.opzioneProspettoCassaEdile =
        pds::testo(tabella.data(), pds::tabcae::TCE_MENSILITA_IN_BUSTA).at(1);
}

void sbValorizzaCausaleINFED(CalcoloBustaContext* ctx, int n) {
    char elementi[7], testata[7];
    sbImportiMensilitaAggiuntiveCausale(ctx, elementi, testata, n, 0);
    const Dec a = leggi(elementi) + leggi(testata);
    const char* m = ctx->anagraficaDipendente;
    const Dec oreContratto = dec(m, di::DIP_ORE_TEMPO_PIENO);
    const Dec orePartTime = dec(m, di::DIP_ORE_MENSILI_PROPRIE);
    // With hours of his own the hourly pay goes through the part-time month: the same figure,
    // kept with the part-time month's rounding.
    Dec oraria = oreProprie(ctx) && !orePartTime.zero()
                     ? dividi(dividi(a, oreContratto) * orePartTime, orePartTime)
                     : dividi(a, oreContratto);
    // Rounding comes before the coefficient and the rate, so both multiply the rounded hourly pay;
    // moving it after them could change the amount.
    oraria = arrotonda(oraria, 0);
    char* r = riga(ctx, n);
    Dec unitaria = oraria * leggi(ctx->infortunioEdile.coefficienteInfed);
    const int k = indiceVoce(r);
    // The rate is a plain factor, not divided by 100. An hourly pay of 10, a coefficient of 1.5
    // and a rate of 0.6 give a unit value of 9, and a quantity of 8 gives 72. A zero rate or an
    // unknown suffix leaves 15 and does not touch the row's percentage.
    if (k >= 0) {
        const Dec aliquota = leggi(ctx->infortunioEdile.aliquoteInfed[k]);
        if (!aliquota.zero()) {
            setDec(r, rcb::RCB_PERCENTUALE, aliquota);
            unitaria = unitaria * aliquota;
        }
    }
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitaria);
    setDec(r, rcb::RCB_IMPORTO, unitaria * quantita(r));
}

void sbValorizzaCausaleINFGA(CalcoloBustaContext* ctx, int n) {
    char* busta = ctx->recordBusta;
    const pds::Campo* fasce[2] = {&bu::BU_IMPONIBILE_CE_PRIMA_FASCIA,
                                  &bu::BU_IMPONIBILE_CE_SECONDA_FASCIA};
    // A band is free while its payslip field is zero. With the first filled and the second at zero
    // the index is 1 and the log field 7; with both filled the row is passed over.
    int fascia = -1;
    for (int f = 0; f < 2 && fascia < 0; ++f)
        if (dec(busta, *fasce[f]).zero()) fascia = f;
    if (fascia < 0) return;
    char* r = riga(ctx, n);
    const std::string descrizione = "Ore causale " + descrizioneRiga(r);
    mul_buf_log(ctx, CAMPO_LOG_FASCIA_1 + fascia, "@", busta, campoLog(bu::BU_PAGA_ORARIA),
                pds::posto(r, rcb::RCB_ORE), testoLog(descrizione.c_str()), busta,
                campoLog(*fasce[fascia]));
    const int k = indiceVoce(r);
    InfortunioEdileContesto& ie = ctx->infortunioEdile;
    // Both 7-byte values are written even for an unknown suffix, which gets zeros, so the band
    // does not keep those of another item.
    for (int v = 0; v < 2; ++v)
        std::memcpy(ie.valoriFasce[fascia][v], k >= 0 ? ie.valoriInfga[k][v] : "\0\0\0\0\0\0\0", 7);
}

}  // namespace kal::payslip
