#include "payslip_engine/contesto/arrotondamento_totali_busta.hpp"

#include <cstdint>
#include <initializer_list>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
using Campi = std::initializer_list<const pds::Campo*>;

constexpr int CAMPO_LOG_INPS = 10;
// A cent and a lira in the scaled integers of the decimals (five decimals).
constexpr std::int64_t UNITA_CENTESIMO = 1000;
constexpr std::int64_t UNITA_LIRA = 100000;
constexpr int TIPO_DECIMALE = 5;

// The currency rounding of one amount in place; a record the context does not hold has none. An
// amount already in whole cents (whole lire) is left as it is: the rounding would write it back
// unchanged, and most of the payslip's amounts are so at each of its four roundings.
void arrotonda(char* record, const pds::Campo& campo, int i = 0) {
    if (record == nullptr) return;
    char* importo = pds::posto(record, campo, i);
    const int euro = valoriModulo().flagValuta != 0 ? 1 : 0;
    // Seven bytes hold at most 56 bits: the scaled amount fits 64.
    const auto scalato = static_cast<std::int64_t>(Dec::carica(importo, 7).scalato());
    if (scalato % (euro == 1 ? UNITA_CENTESIMO : UNITA_LIRA) == 0) return;
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, euro);
}
void arrotonda(char* record, Campi campi) {
    for (const pds::Campo* c : campi)
        arrotonda(record, *c);
}
// The amounts of the payslip both roundings share, before the totals from 656 on.
void arrotondaImportiBusta(char* busta) {
    for (int i = 0; i < bu::BU_IMPORTI_TOTALI.ripetizioni; ++i)
        arrotonda(busta, bu::BU_IMPORTI_TOTALI, i);
    // 552, the other absences taken in the year, is a quantity and keeps its decimals.
    arrotonda(busta, {&bu::BU_IMPORTO_CIG_2,
                      &bu::BU_475,
                      &bu::BU_RITENUTE_ALTRI_RAPPORTI,
                      &bu::BU_DETRAZIONE_ONERI_DETRAIBILI,
                      &bu::BU_RETRIBUZIONE_MENSILE,
                      &bu::BU_IMPORTO_EVENTI,
                      &bu::BU_BASE_TFR_ELEMENTI,
                      &bu::BU_CONTRIBUTO_FONDO,
                      &bu::BU_DETRAZIONE_CONIUGE,
                      &bu::BU_DETRAZIONE_FIGLI,
                      &bu::BU_DETRAZIONE_ALTRI_FAMILIARI,
                      &bu::BU_TOTALE_LORDO,
                      &bu::BU_IMPONIBILE_TFR_MESE,
                      &bu::BU_BASE_SGRAVIO,
                      &bu::BU_IMPONIBILE_PREVIDENZIALE,
                      &bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
                      &bu::BU_IMPONIBILE_INAIL,
                      &bu::BU_IMPONIBILE_CONTRIBUTI,
                      &bu::BU_RITENUTE_INPS,
                      &bu::BU_ACCANTONAMENTO_CE_INFORTUNIO,
                      &bu::BU_IMPORTO_SEZIONE_13,
                      &bu::BU_IMPORTO_COVEL});
}
const Campi CIG_E_TOTALI{&bu::BU_INDENNITA_CIG_ORDINARIA,
                         &bu::BU_INDENNITA_CIG_STRAORDINARIA,
                         &bu::BU_TOTALE_CLASSE_A,
                         &bu::BU_TOTALE_CLASSE_B,
                         &bu::BU_IMPONIBILE_DOMICILIO,
                         &bu::BU_IMPONIBILE_MASSIMALE,
                         &bu::BU_DETRAZIONE_LAVORO_DIPENDENTE};
const Campi CASSA_EDILE_E_IMPOSTE{&bu::BU_1615,
                                  &bu::BU_MINIMALE_1209,
                                  &bu::BU_IMPONIBILE_CASSA_EDILE,
                                  &bu::BU_IMPOSTA_SEPARATA,
                                  &bu::BU_ACCANTONAMENTI_CE,
                                  &bu::BU_ACCANTONAMENTO_MALATTIA_CE};

Dec leggi(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

}  // namespace

void sbArrotondaTotaliBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* nuovo = ctx->datiNuovoConguaglio;
    arrotondaImportiBusta(busta);
    arrotonda(busta, {&bu::BU_ANF_MENSILE, &bu::BU_1604});
    arrotonda(busta, CIG_E_TOTALI);
    arrotonda(nuovo, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE);
    arrotonda(busta, CASSA_EDILE_E_IMPOSTE);
    if (leggi(busta, bu::BU_TOTALE_LORDO).segno() < 0 &&
        valori::leggi(ctx->valutazione.importoRetfig).zero()) {
        // A negative total carries no contribution base.
        pds::setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
        cfinit_log(ctx, CAMPO_LOG_INPS, "", busta,
                   {bu::BU_IMPONIBILE_PREVIDENZIALE.offset, 0, calclog::ARG_NUMERO}, 7,
                   TIPO_DECIMALE);
        pds::setDec(busta, bu::BU_BASE_SGRAVIO_C, Dec{});
        pds::setDec(busta, bu::BU_IMPONIBILE_1202, Dec{});
    }
    arrotonda(nuovo, {&ab::AB_NC_IMPONIBILE_CONGUAGLIO, &ab::AB_NC_CONTRIBUTI_ASSISTENZA,
                      &ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI});
    if (ctx->datiSBuste != nullptr) {
        arrotonda(ctx->datiSBuste, sb::SB_DETRAZIONI_ONERI, 3);
        arrotonda(ctx->datiSBuste, sb::SB_DETRAZIONI_ONERI, 1);
    }
}

void sbArrotondaTotaliBustaRecord(CalcoloBustaContext* ctx, char* busta, char* nuovo, char*) {
    char* sbuste = ctx->datiSBuste;
    arrotondaImportiBusta(busta);
    arrotonda(busta, bu::BU_1604);
    arrotonda(busta, CIG_E_TOTALI);
    arrotonda(sbuste, sb::SB_ULTERIORE_DETRAZIONE);
    arrotonda(busta, CASSA_EDILE_E_IMPOSTE);
    arrotonda(nuovo, {&ab::AB_NC_RITENUTE_ALTRI_RAPPORTI, &ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI,
                      &ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI});
    arrotonda(sbuste, sb::SB_DETRAZIONI_ONERI, 3);
    arrotonda(sbuste, sb::SB_DETRAZIONI_ONERI, 1);
    arrotonda(nuovo,
              {&ab::AB_NC_REDDITO_STAGIONALE, &ab::AB_NC_NOTAX_CONCESSA_STAGIONALE,
               &ab::AB_IMPONIBILE_ASSISTENZA, &ab::AB_NC_STORNO_ASSBEN, &ab::AB_NC_STORNO_ASSPRE,
               &ab::AB_ULTERIORE_ASSISTENZA, &ab::AB_NC_TOTALE_DETRAZIONI_ANNUE,
               &ab::AB_NC_CONTRIBUTO_ULTERIORE_QUALIFICA});
    arrotonda(sbuste, sb::SB_FONDO_VERSAMENTO_DIPENDENTE);
}

}  // namespace kal::payslip
