/*
 * Turns one sickness statement into absence rows on the payslip. The event's days are walked one
 * by one against a calendar of day types and sorted into four quantities, by payslip month or
 * earlier month and by waiting day or later day; non-zero quantities are then added to the row of
 * their item. One unit test settles days or hours, both for counting and for choosing the row's
 * name. Absences covering a whole month skip the walk and are worked out from the employee's
 * monthly figures.
 */
#include "payslip_engine/eventi/assenze_malattia_mensili.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/eventi/eventi_periodici_busta.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
using core::Dec;

constexpr int DIMENSIONE = 2048;

const char* master(const CalcoloBustaContext* ctx) {
    return ctx->anagraficaDipendente;
}
char tipoPaga(const CalcoloBustaContext* ctx) {
    return pds::lettera(master(ctx), di::DIP_CLASSE_ORARIO);
}
Dec oreGiorno(const CalcoloBustaContext* ctx) {
    return pds::dec(master(ctx), di::DIP_ORE_GIORNALIERE);
}
// The field is named for hours, yet here it is the month's divisor in days: days present are taken
// from it and day rows are capped at it.
Dec divisoreGiornaliero(const CalcoloBustaContext* ctx) {
    return pds::dec(master(ctx), di::DIP_ORE_MENSILI);
}
Dec divisoreOrario(const CalcoloBustaContext* ctx) {
    return pds::dec(master(ctx), di::DIP_ORE_TEMPO_PIENO);
}
Dec quantitaFissa(const CalcoloBustaContext* ctx) {
    return pds::dec(master(ctx), di::DIP_ORE_MENSILI_PROPRIE);
}
bool tipoFissoI(const CalcoloBustaContext* ctx) {
    return pds::lettera(master(ctx), di::DIP_TIPO_PART_TIME) == 'I';
}
// Event types without waiting days: the rule of the first three days is not applied to them.
bool maternita(char tipo) {
    return tipo == '2' || tipo == '3';
}

// A fixed-amount employee whose absences are not whole days ('I' kind with days), or one paid by
// the hour: his absence quantities are hours.
bool inOre(const CalcoloBustaContext* ctx, char unita, bool contaPaga) {
    // For a fixed amount of kind 'I', unit 'G' gives days and 'H' or a blank gives hours; other
    // kinds of fixed amount give hours whatever the unit. Class '1' tips the result to hours when
    // contaPaga is set.
    const bool fisso = fnDipendenteConImportoFisso(ctx) == 1;
    return (fisso && (!tipoFissoI(ctx) || unita != 'G')) || (contaPaga && tipoPaga(ctx) == '1');
}

// The contract's bytes 468 and 469 and the qualification's 538 ('2': waiting days count); false
// when the contract cannot be read.
struct RegoleCarenza {
    char c468 = ' ', c469 = ' ', q538 = ' ';
};
bool leggiRegole(const CalcoloBustaContext* ctx, RegoleCarenza& regole) {
    char contratto[DIMENSIONE];
    std::memset(contratto, ' ', DIMENSIONE);
    pds::setLettera(contratto, tc::TC_TIPO, '3');
    std::memcpy(pds::posto(contratto, tc::TC_CONTRATTO), pds::posto(master(ctx), di::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(contratto, tc::TC_LIVELLO, 'I');
    if (fnLeggiTabellaBusta(0, 0, '3', "/usr/pag/base/tabco", contratto, 0) != 1) return false;
    regole.c468 = pds::lettera(contratto, tc::TC_GIORNI_CONTATI_QUALIFICA_A);
    regole.c469 = pds::lettera(contratto, tc::TC_GIORNI_CONTATI_QUALIFICA_L);
    char q[DIMENSIONE] = {};
    pds::setData(q, pds::tabqu::TQ_DATA_PERIODO, pds::data(ctx->recordBusta, bu::BU_DATA));
    // A missing qualification is not a failure: its rule stays blank and the contract's rules
    // still hold.
    if (fnLeggiTabellaBusta(pds::intero(ctx->recordBusta, bu::BU_QUALIFICA), 1, '2',
                            "/usr/pag/base/tabqu", q, 0) == 1)
        regole.q538 = pds::lettera(q, pds::tabqu::TQ_538);
    return true;
}

int32_t ultimoDelMese(int32_t giorno) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return core::numeroGiorno(d.anno, d.mese, core::giorniNelMese(d.anno, d.mese));
}

}  // namespace

// Some paths return without writing all four results, so the caller must set them to zero
// beforehand.
void sbQuantitaAssenzaMalattia(CalcoloBustaContext* ctx, const char* p, char* dopoMese,
                               char* dopoPrecedente, char* carenzaMese, char* carenzaPrecedente,
                               char unita, char forzatura) {
    RegoleCarenza regole;
    if (!leggiRegole(ctx, regole)) return;
    const char categoria = ctx->tabelle.codiceRetribuzioneQualifica[0];
    const bool fissoMese = fnDipendenteConImportoFissoMese(ctx) == 1;
    const bool fisso = fnDipendenteConImportoFisso(ctx) == 1;
    // Holidays ('F') fall inside a sickness unless the employer tops nothing up for a worker, or
    // the contract's waiting-day rule for the category excludes them.
    bool contaFestivi = true;
    if ((pds::dec(p, pm::PM_INTEGRAZIONE_EDILI).zero() && categoria == 'O') ||
        (categoria == 'C' && regole.q538 == '2') || (categoria == 'A' && regole.c468 == '2') ||
        (categoria == 'L' && regole.c469 == '2'))
        contaFestivi = false;

    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    const int32_t primoMese = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimoMese = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    int32_t inizio = pds::data(p, pm::PM_INIZIO_PERIODO);
    int32_t fine = pds::data(p, pm::PM_FINE_PERIODO);
    sbEstendiPeriodoEvento(ctx, primoMese, ultimoMese, &inizio, &fine);

    const bool interiGiorni = !fisso || (tipoFissoI(ctx) && unita == 'G');
    if (inizio <= primoMese && fine >= ultimoMese) {
        // A month of 26 with 3 days present leaves 23 days; 80 own hours with 3 days of 4 hours
        // leave 68. The result goes whole to dopoMese, with no waiting days split off.
        const Dec presenze = Dec::daIntero(pds::intero(ctx->recordBusta, bu::BU_GIORNI));
        if (interiGiorni) {
            if (fissoMese) (divisoreGiornaliero(ctx) - presenze).salva(dopoMese, 7);
        } else {
            (quantitaFissa(ctx) - presenze * oreGiorno(ctx)).salva(dopoMese, 7);
        }
        return;
    }
    // The payslip's own month was dealt with above, so a month covered from its first to its last
    // day is a different one here and takes the full divisor with nothing deducted.
    if (fissoMese && core::dataDaNumero(inizio).giorno == 1 && fine == ultimoDelMese(inizio)) {
        (interiGiorni ? divisoreGiornaliero(ctx) : quantitaFissa(ctx)).salva(dopoPrecedente, 7);
        return;
    }
    // For an April payslip and an event begun on 28 March this is 31 March, and days up to it go
    // to the earlier month; 0 sends none there.
    const int32_t fineParteprecedente = inizio < primoMese ? ultimoDelMese(inizio) : 0;
    int32_t fineCarenza = 0;
    if (!maternita(pds::lettera(p, pm::PM_TIPO_EVENTO)) &&
        pds::lettera(p, pm::PM_INTEGRAZIONE) != 'N')
        fineCarenza = pds::data(p, pm::PM_INIZIO_EVENTO) + 2;

    char giorni[LUNGHEZZA_GIORNI_CALENDARIO + 1];
    std::memset(giorni, ' ', sizeof giorni);
    const int annoCal = pds::intero(p, pm::PM_ANNO_CALENDARIO);
    const int meseCal = pds::intero(p, pm::PM_MESE_CALENDARIO);
    const int precedenti = fnLeggiGiornoCalendario(ctx, giorni, annoCal, meseCal);
    if (precedenti < 0) return;
    bool festiviDaOrario = false;
    if (ctx->modoCalcolo == 1) {
        sbMesePrecedenteEGiorni(ctx, p, giorni, annoCal, meseCal);
        festiviDaOrario = fnOrarioContrattualeDipendente(ctx, ctx->recordBusta) != 0;
    }
    const core::DataCivile primo = core::dataDaNumero(inizio);
    // Positions run on from the month before the calendar's: with 31 days ahead, 28 March is 28
    // and 5 April is 5 + 31 = 36, so adding one per day carries the index across the month's end.
    int posizione =
        primo.giorno + (primo.anno == annoCal && primo.mese == meseCal ? precedenti : 0);

    char oreDefault[7];
    oreGiorno(ctx).salva(oreDefault, 7);
    Dec q[4];  // after waiting month, after waiting earlier, waiting month, waiting earlier
    for (int32_t g = inizio; g <= fine; ++g, ++posizione) {
        // The event can outlast the calendar held; days beyond its end are not counted.
        if (posizione < 0 || posizione >= LUNGHEZZA_GIORNI_CALENDARIO) break;
        const char tipo = giorni[posizione];
        if (std::string_view(" DENZ").find(tipo) != std::string_view::npos) continue;
        const bool carenza = g <= fineCarenza;
        bool conta;
        // With a fixed monthly amount, holidays inside the waiting period count even when
        // contaFestivi is false, and 'S' and 'W' days count when the divisor is above 22: with 26
        // they do, with 22 they do not. For other employees a day counts only if its type is
        // listed.
        if (fissoMese) {
            if (tipo == 'F')
                conta = contaFestivi || carenza;
            else if (tipo == 'S' || tipo == 'W')
                conta = divisoreGiornaliero(ctx) > Dec::daIntero(22);
            else
                conta = true;
        } else {
            conta = (tipo == 'F' && festiviDaOrario) || tipo == 'L' || tipo == 'X' || tipo == 'Y';
        }
        if (!conta) continue;
        Dec valore = Dec::daIntero(1);
        // Waiting days follow the employee's override and later days the integration item's unit,
        // so one statement can yield both days and hours.
        if (inOre(ctx, carenza ? forzatura : unita, true)) {
            if (ctx->modoCalcolo != 0) {
                char ore[7];
                std::memcpy(ore, oreDefault, 7);
                const char marca = fissoMese && (carenza || contaFestivi) ? 'X' : ' ';
                sbCodiciEventoMalattiaInfortunio(p, g, g, ore, oreDefault, "MAL", -1, marca, ' ',
                                                 ' ', ' ');
                valore = Dec::carica(ore, 7);
            } else {
                valore = oreGiorno(ctx);
            }
        }
        const bool precedente = g <= fineParteprecedente;
        // Indexes 0 and 1 hold later days, 2 and 3 waiting days, the odd ones the earlier month.
        // If every day counts as 1, an event from 30 March to 5 April on an April payslip gives 4,
        // 0, 1 and 2.
        q[(carenza ? 2 : 0) + (precedente ? 1 : 0)] += valore;
    }
    q[0].salva(dopoMese, 7);
    q[1].salva(dopoPrecedente, 7);
    q[2].salva(carenzaMese, 7);
    q[3].salva(carenzaPrecedente, 7);
}

int fnAggiungiRigaAssenzaMalattia(CalcoloBustaContext* ctx, const char* p, char* lavoro,
                                  const char* personalizzazione, const char* quantita) {
    (void)lavoro;
    const std::string_view pers(personalizzazione, strnlen(personalizzazione, 6));
    int n = -1;
    // Rows stand without gaps, so the first empty one ends the search and is the place for a new
    // row; a full table with no match leaves n at -1.
    for (int k = 0; k < riga_causale::NUMERO_RIGHE; ++k) {
        if (codiceRiga(ctx, k) < 1) {
            if (n < 0) n = k;
            break;
        }
        if (pds::inizia(riga(ctx, k), rcb::RCB_PERSONALIZZAZIONE, pers)) {
            n = k;
            break;
        }
    }
    if (n < 0) return 0;
    char definizione[DIMENSIONE] = {};
    if (fnLeggiCausalePersonalizzazione(std::string(pers).c_str(), definizione) != 1) return 0;
    const int codice = pds::intero(definizione, ca::CA_CODICE);
    if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) return 0;
    char* r = riga(ctx, n);
    // Read before the row is set up again from its definition, which could overwrite the quantity.
    const Dec prima = codiceRiga(ctx, n) >= 1 ? pds::dec(r, rcb::RCB_ORE) : Dec{};
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    Dec q = prima + Dec::carica(quantita, 7);
    const bool fisso = fnDipendenteConImportoFisso(ctx) == 1;
    // The cap follows the row's unit, now set from the definition: with a divisor of 26, 20 days
    // plus 8 give 26.
    const Dec tetto = pds::lettera(r, rcb::RCB_UNITA) == 'G'
                          ? divisoreGiornaliero(ctx)
                          : (fisso ? quantitaFissa(ctx) : divisoreOrario(ctx));
    q = std::min(q, tetto);
    pds::setDec(r, rcb::RCB_ORE, q);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    // A company that values events of other months at those months' pay takes the rate from them.
    const int meseBusta = pds::intero(ctx->recordBusta, bu::BU_MESE);
    const int m1 = core::dataDaNumero(pds::data(p, pm::PM_INIZIO_PERIODO)).mese;
    const int m2 = core::dataDaNumero(pds::data(p, pm::PM_FINE_PERIODO)).mese;
    if (fnIsRecordVConValoreDiverso(ctx->recordDitta, meseBusta, m1, m2) != 0) {
        char oraria[7], giornaliera[7];
        // Filled first with the payslip's own pays, so a rate the scan does not set keeps a valid
        // value.
        pds::dec(ctx->recordBusta, bu::BU_PAGA_ORARIA).salva(oraria, 7);
        pds::dec(ctx->recordBusta, bu::BU_PAGA_GIORNALIERA).salva(giornaliera, 7);
        fnScorriBustePerEvento(ctx, nullptr, oraria, giornaliera, codice);
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO,
                    Dec::carica(pds::lettera(r, rcb::RCB_UNITA) == 'H' ? oraria : giornaliera, 7));
    }
    if (q.zero()) {
        fnEliminaRigaCausale(ctx, n);
        sbCompattaRigheCausali(ctx);
        return 0;
    }
    return 1;
}

void sbRigheAssenzaMalattiaMensili(CalcoloBustaContext* ctx, const char* p, char* lavoro,
                                   char unita, char forzatura) {
    char dopoMese[7], dopoPrecedente[7], carenzaMese[7], carenzaPrecedente[7];
    for (char* d : {dopoMese, dopoPrecedente, carenzaMese, carenzaPrecedente})
        Dec{}.salva(d, 7);
    sbQuantitaAssenzaMalattia(ctx, p, dopoMese, dopoPrecedente, carenzaMese, carenzaPrecedente,
                              unita, forzatura);
    if (pds::lettera(p, pm::PM_SENZA_ASSENZE_MENSILI) == '2') return;
    // Calls that lead to the same name add up in one row: 3 later days and 2 waiting days make 5.
    auto aggiungi = [&](const char* giorni, const char* ore, const char* q, char u, bool paga) {
        if (Dec::carica(q, 7).zero()) return;
        fnAggiungiRigaAssenzaMalattia(ctx, p, lavoro, inOre(ctx, u, paga) ? ore : giorni, q);
    };
    aggiungi("ASMMPG", "ASMMPH", dopoPrecedente, unita, true);
    aggiungi("ASMMPG", "ASMMPH", carenzaPrecedente, forzatura, true);
    // Without a fixed monthly amount the quantities of the payslip's month are dropped; the rows
    // of the earlier month do not depend on it.
    if (fnDipendenteConImportoFissoMese(ctx) == 1) {
        aggiungi("ASMALG", "ASMALH", dopoMese, unita, false);
        aggiungi("ASMALG", "ASMALH", carenzaMese, forzatura, false);
    }
}

}  // namespace kal::payslip
