#include "payslip_engine/mensilita_tfr/paga_giornaliera_tfr.hpp"

#include <cstdio>
#include <string>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/sezioni_log_tfr.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace tb = pds::tabae;
namespace ab = pds::abuste;

constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";
constexpr int DECIMALE = 5;

// The descriptor of a field of the record the step is given.
LogCalcoliArg campo(const pds::Campo& c, int ripetizione = 0) {
    return {c.offset + ripetizione * c.passo, 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// A division that a zero divisor (a master without its divisors) leaves at 0 instead of failing.
void dividi(char* valore, const char* divisore) {
    const core::Dec d = core::Dec::carica(divisore, 7);
    const core::Dec q = d.zero() ? core::Dec{} : core::Dec::dividi(core::Dec::carica(valore, 7), d);
    q.salva(valore, 7);
}
void moltiplica(char* valore, const char* fattore) {
    (core::Dec::carica(valore, 7) * core::Dec::carica(fattore, 7)).salva(valore, 7);
}

void azzeraBaseLog(CalcoloBustaContext* ctx) {
    cfinit_log(ctx, SEZIONE_LOG_BASE_TFR, "", ctx->recordBusta, campo(bu::BU_IMPONIBILE_TFR_MESE),
               bu::BU_IMPONIBILE_TFR_MESE.lunghezza, DECIMALE);
    cfinit_log(ctx, SEZIONE_LOG_TFR, "", ctx->recordBusta, campo(bu::BU_DIVISORE_QUOTE),
               bu::BU_DIVISORE_QUOTE.lunghezza, DECIMALE);
}

// The daily figure of the fixed pay by the kind of pay.
void pagaGiornaliera(CalcoloBustaContext* ctx, char tipoPaga, char* r) {
    const char* dip = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    switch (tipoPaga) {
        case '1': {
            const char categoria = ctx->tabelle.codiceRetribuzioneQualifica[1];
            if (!pds::dec(dip, di::DIP_ORE_MENSILI_PROPRIE).zero() &&
                (categoria == '2' || pds::lettera(dip, di::DIP_FLAG_PART_TIME) == 'S')) {
                dividi(r, pds::posto(dip, di::DIP_ORE_TEMPO_PIENO));
                moltiplica(r, pds::lettera(dip, di::DIP_TIPO_PART_TIME) == 'I'
                                  ? pds::posto(dip, di::DIP_ORE_MENSILI_PROPRIE)
                                  : pds::posto(busta, bu::BU_ORE_LAVORATE));
            }
            dividi(r, pds::posto(dip, di::DIP_ORE_MENSILI));
            break;
        }
        case '2':
            dividi(r, pds::posto(dip, di::DIP_ORE_MENSILI));
            break;
        case '3':
            dividi(r, pds::posto(dip, di::DIP_ORE_TEMPO_PIENO));
            break;
        default:
            break;
    }
}

// The executives' company withholdings the rate table makes part of the base.
void ritenuteDirigenti(CalcoloBustaContext* ctx, const char* altriDati) {
    char* busta = ctx->recordBusta;
    const int tabella = pds::intero(busta, bu::BU_SETTORE);
    if (pds::intero(busta, bu::BU_ANNO) < 2014 || tabella == 0 || altriDati == nullptr) return;
    char aliquote[DIMENSIONE_RECORD] = {};
    if (fnLeggiTabellaBusta(tabella, 0, 'B', ARCHIVIO_TABAE, aliquote, 0) != 1) return;
    for (int i = 0; i < tb::TB_B_RITENUTA_TFR.ripetizioni; ++i) {
        if (pds::lettera(aliquote, tb::TB_B_RITENUTA_TFR, i) != 'S') continue;
        std::string descrizione(pds::testo(aliquote, tb::TB_B_DESCRIZIONE_RITENUTA, i));
        const auto fine = descrizione.find_last_not_of(' ');
        descrizione.erase(fine == std::string::npos ? 0 : fine + 1);
        const auto inizio = descrizione.find_first_not_of(' ');
        descrizione.erase(0, inizio == std::string::npos ? descrizione.size() : inizio);
        char etichetta[64];
        std::snprintf(etichetta, sizeof etichetta, "Ritenute Dirigenti Azienda %s",
                      descrizione.c_str());
        const char* ritenuta = pds::posto(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, i);
        piu_dec_log(ctx, SEZIONE_LOG_BASE_TFR, "", busta, campo(bu::BU_IMPONIBILE_TFR_MESE), ritenuta,
                    testo(etichetta), busta, campo(bu::BU_IMPONIBILE_TFR_MESE));
    }
}

}  // namespace

void sbCalcolaPagaGiornalieraTFR(CalcoloBustaContext* ctx, char* altriDati) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return;
    char* busta = ctx->recordBusta;
    const char tipoPaga = pds::lettera(ctx->anagraficaDipendente, di::DIP_TIPO_PAGA);
    if (tipoPaga == '5') return;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere == 'B' || (genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N')) {
        char r[7] = {};
        sbSommaRigheTestataAssoggettate(ctx, 1, BASE_TFR, '=', '1', r);
        pagaGiornaliera(ctx, tipoPaga, r);
        if (tipoPaga == '4') {
            azzeraBaseLog(ctx);
            return;
        }
        const bool mensileGiornalieraOraria = tipoPaga == '1' || tipoPaga == '2' || tipoPaga == '3';
        if (mensileGiornalieraOraria && pds::dec(busta, bu::BU_GG_ORE_TFR).zero()) {
            pds::setDec(busta, bu::BU_IMPONIBILE_TFR_MESE, core::Dec{});
            pds::setDec(busta, bu::BU_DIVISORE_QUOTE, core::Dec{});
            calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), SEZIONE_LOG_BASE_TFR);
            calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), SEZIONE_LOG_TFR);
            return;
        }
        if (tipoPaga != '2') {
            calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), SEZIONE_LOG_BASE_TFR);
            mul_buf_log(ctx, SEZIONE_LOG_BASE_TFR, "", r,
                        testo("Elementi fissi e causali di testata assoggettati a TFR"), busta,
                        campo(bu::BU_GG_ORE_TFR), busta, campo(bu::BU_IMPONIBILE_TFR_MESE));
        } else if (ctx->fonteIntestazione != 0) {
            const char* dip = ctx->anagraficaDipendente;
            if (pds::dec(dip, di::DIP_PERCENTUALE_PART_TIME).zero()) {
                mul_buf_log(ctx, SEZIONE_LOG_BASE_TFR, "", r, testo("Paga giornaliera"), busta,
                            campo(bu::BU_GG_ORE_TFR), busta, campo(bu::BU_IMPONIBILE_TFR_MESE));
            } else {
                perc_dec_log(ctx, SEZIONE_LOG_BASE_TFR, "", r, testo("Paga giornaliera"), dip,
                             campo(di::DIP_PERCENTUALE_PART_TIME), busta,
                             campo(bu::BU_IMPONIBILE_TFR_MESE));
                mul_buf_log(ctx, SEZIONE_LOG_BASE_TFR, "", busta, campo(bu::BU_IMPONIBILE_TFR_MESE),
                            busta, campo(bu::BU_GG_ORE_TFR), busta,
                            campo(bu::BU_IMPONIBILE_TFR_MESE));
            }
        }
    }
    ritenuteDirigenti(ctx, altriDati);
    if (ctx->tipoConguaglio != 0) azzeraBaseLog(ctx);
}

}  // namespace kal::payslip
