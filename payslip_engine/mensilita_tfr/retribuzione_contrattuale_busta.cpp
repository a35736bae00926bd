/*
 * Computes the pay that the contract grants for the payslip's month and leaves it in the context's
 * contributions data. The level's pay, the increments and the fixed rows make a monthly amount,
 * from which come a daily and an hourly rate. The rates value both the absence rows and the time
 * paid, and the sum of the two is the result. An additional payslip leaves earlier with the whole
 * monthly amount, which sbBaseRetributivaMensilitaAggiuntiva then takes from the context.
 */
#include "payslip_engine/mensilita_tfr/retribuzione_contrattuale_busta.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/testata/data_riferimento_busta.hpp"
#include "payslip_engine/testata/paga_livello_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
using namespace valori;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

// The absence rows whose days or hours the contractual pay gives up.
bool rigaAssenza(const char* r) {
    // Class '9' is enough by itself; a row of another class must carry one of the eight listed
    // items.
    return pds::lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) == '9' ||
           unaDelle(
               r, {"ASMALH", "ASMALG", "ASMMPG", "ASMMPH", "ASINFH", "ASINFG", "ASIFPG", "ASIFPH"});
}

// What an absence amount takes off the contractual pay, by the row's subjection class.
Dec quotaAssenza(const char* r, Dec v) {
    switch (pds::lettera(r, rcb::RCB_CODICE_PREVIDENZIALE)) {
        case '1':
        case '9':
            return v;
        case '2':
            // Class '2' counts for half: 80 gives 40.
            return arrotonda(Dec::dividi(v, Dec::daIntero(2)), 1);
        case '3': {
            const Dec resto = v - dec(r, rcb::RCB_LIMITE_PREVIDENZIALE) * quantita(r);
            return resto > Dec{} ? resto : Dec{};
        }
        case '4': {
            const Dec p = dec(r, rcb::RCB_PERCENTUALE_DETRATTA);
            // A zero percentage leaves the amount whole; with 30, an amount of 100 counts for 70.
            return p.zero() ? v : v - perc(v, p);
        }
        case '8': {
            const Dec limite = dec(r, rcb::RCB_LIMITE_PREVIDENZIALE_8);
            // A monthly row meets its limit once, other rows once for each unit: a limit of 10
            // with quantity 3 is 30. Type 'E' keeps what exceeds the limit, never below zero; type
            // 'L' takes the limit itself, whatever the amount.
            const bool mese = unita(r) == 'M';
            switch (pds::lettera(r, rcb::RCB_TIPO_LIMITE_PREVIDENZIALE)) {
                case 'E': {
                    const Dec oltre = mese ? v - limite : v - limite * quantita(r);
                    return oltre > Dec{} ? oltre : Dec{};
                }
                case 'L':
                    return mese ? limite : limite * quantita(r);
                default:
                    return Dec{};
            }
        }
        default:
            return Dec{};
    }
}

}  // namespace

int sbCalcolaRetribuzioneContrattuale(CalcoloBustaContext* ctx) {
    char* contrattuale = ctx->contributiInps.retribuzioneContrattuale;
    // Cleared first, so that the early returns for a blank level or a failed table reading leave
    // zero and not the value of an earlier run.
    scrivi(contrattuale, Dec{});
    const char* a = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    // 1. Without the employee's own pay amounts the base itself is the contractual pay.
    if (dec(a, dip::DIP_PAGA_BASE_PERSONALE).zero() &&
        dec(a, dip::DIP_CONTINGENZA_PERSONALE).zero()) {
        scrivi(contrattuale, dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO));
        return 0;
    }
    if (pds::testo(a, dip::DIP_LIVELLO_QUALIFICA) == "    ") return 0;
    // 2. The pay of the level. The two amounts stay with this computation: the master held by
    // the context has no room for them past its own record.
    std::vector<char> contratto(2048, ' ');
    // The blank record serves as the search key, with the contract's two characters and the level
    // letter, and then as input to the pay functions.
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO), pds::posto(a, dip::DIP_CONTRATTO),
                2);
    pds::setLettera(contratto.data(), tc::TC_LIVELLO, lettera(a, dip::DIP_LIVELLO));
    const int letto = fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 0);
    if (letto < 0) return -1;
    char primo[7] = {};
    char secondo[7] = {};
    int32_t data = 0;
    // The apprentice's pay is computed whatever non-negative answer the table gave, the ordinary
    // one only with 1. Otherwise both amounts stay zero and the computation goes on with
    // increments and fixed rows. The reference date has to be obtained before either function.
    if (ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A') {
        sbDataRiferimentoBusta(ctx, &data);
        fnPagaLivelloApprendista(ctx->recordDitta, busta, ctx->altriDatiBusta,
                                 ctx->datiNuovoConguaglio, ctx->recordRBuste, a, contratto.data(),
                                 data, 2, 0, 0, primo, secondo);
    } else if (letto == 1) {
        sbDataRiferimentoBusta(ctx, &data);
        fnPagaLivelloContrattuale(pds::intero(a, dip::DIP_PROGRESSIVO_LIVELLO),
                                  pds::posto(a, dip::DIP_LIVELLO_QUALIFICA), primo, secondo,
                                  contratto.data(), data, 2);
    }
    // 3. The month's pay of the level, its increments and the fixed rows.
    Dec t = leggi(primo) + leggi(secondo) + dec(a, dip::DIP_IMPORTO_SCATTI);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        const char classe = lettera(r, rcb::RCB_CODICE_PREVIDENZIALE);
        // Rows of type 'T' enter the monthly amount before the rates are made, so they also raise
        // the value of each day and hour. Classes '0' and '7' stay out.
        if (lettera(r, rcb::RCB_TIPO) == 'T' && classe != '0' && classe != '7') t += importo(r);
    }
    // 4. Daily and hourly rates.
    const Dec divisoreGiornaliero = dec(a, dip::DIP_ORE_MENSILI);
    const Dec divisoreOrario = dec(a, dip::DIP_ORE_TEMPO_PIENO);
    const bool fisso = oreProprie(ctx);
    Dec giornaliera = dividi(t, divisoreGiornaliero);
    if (fisso) {
        const Dec p = dec(a, dip::DIP_PERCENTUALE_PART_TIME);
        // Without a part-time percentage the day is the hourly rate times the employee's daily
        // hours; with one it is that share of the full day, so 100 at 50 percent becomes 50.
        giornaliera =
            arrotonda(p.zero() ? dividi(t, divisoreOrario) * dec(a, dip::DIP_ORE_GIORNALIERE)
                               : perc(dividi(t, divisoreGiornaliero), p),
                      0);
    }
    const Dec oraria = dividi(t, divisoreOrario);
    // 5. The absence rows of the month.
    Dec assenze;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (lettera(r, rcb::RCB_TIPO) != 'C' || lettera(r, rcb::RCB_SEGNO) != '-' ||
            !rigaAssenza(r))
            continue;
        // Stays zero for a row in a unit other than days or hours; the class rules are applied to
        // it all the same.
        Dec v;
        if (unita(r) == 'G')
            v = -(giornaliera * quantita(r));
        else if (unita(r) == 'H')
            v = -(oraria * quantita(r));
        assenze += quotaAssenza(r, v);
    }
    // 6. An additional payslip: the additional pays make the base of their rows from it.
    if (lettera(busta, bu::BU_GENERE) == 'A') {
        // Written before the call, which works from it. The absences summed above do not reduce
        // it.
        scrivi(contrattuale, t);
        sbBaseRetributivaMensilitaAggiuntiva(ctx);
        return 0;
    }
    // 7. The pay of the time paid.
    const Dec giorno = dividi(t, divisoreGiornaliero);
    Dec c;
    switch (lettera(a, dip::DIP_CLASSE_ORARIO)) {
        case '1':
            c = dec(busta, bu::BU_ORE_LAVORATE) * oraria;
            break;
        case '2':
            c = Dec::daIntero(pds::intero(busta, bu::BU_GIORNI)) * giorno;
            break;
        default:
            if (fisso) {
                // Modes other than 'I' and 'R' give no pay for the time, so the result can only
                // come from the absence sum.
                const char modo = lettera(a, dip::DIP_TIPO_PART_TIME);
                c = modo == 'I'   ? oraria * dec(busta, bu::BU_GG_ORE_RETRIBUITE)
                    : modo == 'R' ? dec(busta, bu::BU_ORE_LAVORATE) * oraria
                                  : Dec{};
            } else {
                // The days paid are capped at the divisor: 28 days with divisor 26 count as 26, so
                // the pay for time does not exceed the month's.
                c = std::min(dec(busta, bu::BU_GG_ORE_RETRIBUITE), divisoreGiornaliero) * giorno;
            }
    }
    // The floor at zero keeps a negative sum from becoming a negative contractual pay.
    scrivi(contrattuale, arrotonda(std::max(c + assenze, Dec{}), 0));
    return 0;
}

}  // namespace kal::payslip
