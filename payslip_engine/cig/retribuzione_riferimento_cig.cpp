/*
 * Supplies the steps from which the reference pay is built: counting the month's days and hours,
 * scaling an amount by them, adding items from earlier payslips of the month, isolating standing
 * increases, and raising the theoretical pay of building workers. The counts from
 * sbGiorniOreLavorabiliMese are meant as input for sbProporzionaImportoMensile. That method can
 * leave its divisor and multiplier in the work record, and the building pay of some part-time
 * workers reads the multiplier back, so the scaling has to come first. The payslip rows and their
 * definitions are reached through the shared context.
 */
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_settimana_dipendente.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/quota_cassa_edile_cig.hpp"
#include "payslip_engine/cig/solidarieta_slot.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/ore_giorno_foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/causali_fisse_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace ec = pds::evcig;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int CODICE_CONTRATTO = 49;
constexpr int CODICE_CONTRATTO_EDILE = 52;

bool definizione(int causale, char* record) {
    // The table reader answers 1 for a record found; any other answer counts as no definition.
    return labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, record, 0) == 1;
}

bool codiceEdile(const char* anagrafica) {
    const std::string_view c = pds::testo(anagrafica, di::DIP_CODICE_CONTRATTO_SPETTACOLO);
    // A field of only spaces and NULs counts as empty. The explicit length 2 is needed because the
    // NUL would otherwise end the literal after the space.
    return c.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos;
}

// The payslip's contract record (code 49: "1", the payslip's contract and level).
bool leggiContrattoBusta(const char* busta, char* record) {
    // The key fields are placed in the same buffer that receives the record. The function does not
    // clear the rest, so callers hand it a zero-filled buffer.
    pds::setLettera(record, tc::TC_TIPO, '1');
    std::memcpy(pds::posto(record, tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO), 2);
    pds::setLettera(record, tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_CONTRATTO_NUMERO), 0,
                                               CODICE_CONTRATTO, ARCHIVIO_TABCO, record, 1) == 1;
}

// The hours a fixed-amount building worker's building pay is paid for: the month's hours kept by
// the attendance valuation for declared hours; otherwise the part-time hours (kind 'I') or the
// last proportioning's multiplier (kind 'R'), with the ex-holidays paid in the payslip and less
// the days of a negative "ASTFRP" row (rows in days at the payslip's daily hours).
Dec oreEdiliImportoFisso(CalcoloBustaContext* ctx, const char* anagrafica, const char* busta,
                         const char* lavoro) {
    // Declared hours are taken as they stand: neither the part-time kind nor any row changes them.
    if (pds::lettera(anagrafica, di::DIP_ORE_DICHIARATE) == 'S')
        return dec(lavoro, ab::AB_NC_ORE_MESE);
    Dec ore;
    const char tipo = pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME);
    if (tipo == 'I') ore = dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE);
    // This is the value last stored by sbProporzionaImportoMensile in the same work record, so it
    // is meaningful only after a call that was given that record. Part-time kinds other than 'I'
    // and 'R' start from zero.
    if (tipo == 'R') ore = dec(lavoro, ab::AB_NC_MOLTIPLICATORE_RIPROPORZIONE);
    std::vector<char> def(DIMENSIONE_RECORD, '\0');
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::lettera(r, rcb::RCB_TIPO) != 'C' || !definizione(codiceRiga(ctx, n), def.data()) ||
            pds::lettera(def.data(), ca::CA_575) != 'S')
            continue;
        const std::string codice = codiceDefinizione(def.data());
        Dec q = quantita(r);
        // A quantity not in hours is read as days: 2 days at 8 daily hours make 16 hours.
        if (unita(r) != 'H') q = q * dec(busta, bu::BU_ORE_GIORNALIERE);
        // The sign of the amount decides as well as the code, and a zero amount changes nothing.
        // Starting from 160 hours, one paid "FECSO" day of 8 hours and two negative "ASTFRP" days
        // give 160 + 8 - 16 = 152.
        if (importo(r) > Dec{} && (codice == "FECSO" || codice == "FERSO" || codice == "FERET"))
            ore += q;
        else if (importo(r) < Dec{} && codice == "ASTFRP")
            ore -= q;
    }
    return ore;
}

// Carries the context and the two running sums through the untyped pointer of the archive visit.
struct DatiCausaliFisse {
    CalcoloBustaContext* ctx;
    Dec testata;
    Dec corpo;
};

// Called for a standing item of the employee; adds the amounts of the payslip rows with the same
// code. An item on several rows counts once for each of them, and one without a row adds nothing.
int causaleFissa(char* record, void* dati) {
    auto* d = static_cast<DatiCausaliFisse*>(dati);
    const int codice = pds::intero(record, pds::dipcau::DC_CAUSALE);
    std::vector<char> def(DIMENSIONE_RECORD, '\0');
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(d->ctx, n) != 0; ++n) {
        if (codiceRiga(d->ctx, n) != codice || !definizione(codice, def.data())) continue;
        const char* r = riga(d->ctx, n);
        const char tipo = pds::lettera(r, rcb::RCB_TIPO);
        // Header rows count unconditionally, body rows only when their definition has CA_575 set
        // to 'S'.
        if (tipo == 'T') d->testata += importo(r);
        if (tipo == 'C' && pds::lettera(def.data(), ca::CA_575) == 'S') d->corpo += importo(r);
    }
    return labor::svc5::VISITA_CAUSALE_PROSEGUI;
}

// The conventional days of the month (the calendar record's second counter) of the employee's
// calendar of the year: from `calendario` when it is that year's record, else read for the year,
// leaving the month view of the caller as it was; 0 when there is none.
int giorniConvenzionaliMese(CalcoloBustaContext* ctx, const char* calendario, int anno, int mese) {
    // The month becomes an index below, so a value outside 1 to 12 has to be turned away first.
    if (mese < 1 || mese > 12) return 0;
    if (pds::intero(calendario, pds::calenda::CA_ANNO) == anno)
        return pds::intero(calendario, pds::calenda::CA_GIORNI_STANDARD, mese - 1);
    std::vector<char> record(static_cast<std::size_t>(pds::calenda::tracciato.lunghezza), '\0');
    const int vista = ctx->tabelle.meseVistaCalendario;
    const int letto = fnLeggiCalendarioAnnoMese(ctx, record.data(), anno, mese);
    ctx->tabelle.meseVistaCalendario = vista;
    // This reader signals success with 0, unlike the table reader, which uses 1.
    return letto == 0 ? pds::intero(record.data(), pds::calenda::CA_GIORNI_STANDARD, mese - 1) : 0;
}

}  // namespace

// Trailing padding is removed so that callers can compare the code with ==; a padded "SOLFIG  "
// becomes "SOLFIG". Spaces inside the code stay.
std::string codiceDefinizione(const char* def) {
    std::string c(pds::testo(def, ca::CA_CLASSE));
    while (!c.empty() && (c.back() == ' ' || c.back() == '\0'))
        c.pop_back();
    return c;
}

// The building contract's pay record ("4", the master's building contract code, "M").
int leggiContrattoEdile(const char* anagrafica, char* record) {
    // The buffer is wiped before the key goes in, so a reused one cannot carry fields over from an
    // earlier read.
    std::memset(record, 0, DIMENSIONE_RECORD);
    pds::setLettera(record, tc::TC_TIPO, '4');
    std::memcpy(pds::posto(record, tc::TC_CONTRATTO),
                pds::posto(anagrafica, di::DIP_CODICE_CONTRATTO_SPETTACOLO), 2);
    pds::setLettera(record, tc::TC_LIVELLO, 'M');
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(anagrafica, di::DIP_TABELLA_MINIMI), 0,
                                               CODICE_CONTRATTO_EDILE, ARCHIVIO_TABCO, record, 1);
}

// Decides by the first five characters. "FERET", "FECSO" and "FERSO" are always included. "FEINF"
// and "FEINT" are included too, except for class '3' with mode 'S', where they need both a fixed
// amount and part-time kind 'R'. Other codes give 0.
int fnVoceExFestivitaInclusa(const char* anagrafica, int importoFisso,
                             const char* personalizzazione) {
    const std::string_view p(personalizzazione, std::strlen(personalizzazione));
    // Compares beginnings only, so a longer code still matches, while one shorter than the prefix
    // does not.
    auto e = [&](std::string_view c) { return p.substr(0, c.size()) == c; };
    if (e("FERET") || e("FECSO") || e("FERSO")) return 1;
    if (!e("FEINF") && !e("FEINT")) return 0;
    const bool mensileCalendario = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO) == '3' &&
                                   pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) == 'S';
    if (!mensileCalendario) return 1;
    return importoFisso != 0 && pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'R' ? 1 : 0;
}

namespace {

// State of the visit to the earlier payslips: the two inputs of the ex-holiday test and the sum
// that grows from one payslip to the next.
struct DatiVociPrecedenti {
    const char* anagrafica;
    int importoFisso;
    Dec totale;
};

// One earlier payslip of the month: its body items that count for the reference pay, valued as
// the payslip's own rows (the ASTFR days from its own new-adjustment record).
int fnSommaVociBustaPeriodoPrecedente(char* busta, void* dati) {
    auto* d = static_cast<DatiVociPrecedenti*>(dati);
    std::vector<char> conguaglio(DIMENSIONE_RECORD, '\0'), causali(DIMENSIONE_RECORD, '\0');
    // Both records belong to the visited payslip. If either cannot be read, that payslip adds
    // nothing, and the answer is the same 1 as for a counted one.
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), 1, 0) != 0 ||
        labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0)
        return 1;
    std::vector<char> def(DIMENSIONE_RECORD, '\0');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        // The stored items end at the first zero code.
        if (codice == 0) break;
        if (pds::lettera(causali.data(), cb::CB_SEGNO, i) != 'C' ||
            !definizione(codice, def.data()))
            continue;
        const std::string c = codiceDefinizione(def.data());
        // Two ways in: the definition's own 'S', or an ex-holiday code that
        // fnVoceExFestivitaInclusa accepts for this employee.
        if (pds::lettera(def.data(), ca::CA_575) != 'S' &&
            fnVoceExFestivitaInclusa(d->anagrafica, d->importoFisso, c.c_str()) == 0)
            continue;
        Dec v;
        // These items are revalued from rate and days, not taken at the stored amount. A rate of
        // 10 for 3 days gives 30; if the definition is in hours and the day has 8, it gives 240,
        // and a '-' sign turns it negative.
        if (c.starts_with("ASTFR")) {
            // A stored item keeps no unit of its own: the item's definition gives it.
            v = pds::dec(causali.data(), cb::CB_TARIFFA, i) *
                Dec::daIntero(pds::intero(conguaglio.data(), ab::AB_NC_GIORNI_FUORI_RAPPORTO));
            if (pds::lettera(def.data(), ca::CA_UNITA) == 'H')
                v = v * dec(busta, bu::BU_ORE_GIORNALIERE);
            if (pds::lettera(def.data(), ca::CA_SEGNO) == '-') v = -v;
        } else {
            v = pds::dec(causali.data(), cb::CB_IMPORTO, i);
            // Such an item enters at half its stored amount.
            if (pds::lettera(def.data(), ca::CA_ASSOGGETTATA) == '2')
                v = arrotonda(dividi(v, Dec::daIntero(2)), 0);
        }
        d->totale += v;
    }
    return 1;
}

}  // namespace

// The total is both input and output: the sum found is added to what it holds, so the caller must
// set it beforehand. The result is the answer of the payslip reader, not an amount.
int fnSommaVociPeriodoPrecedente(const char* anagrafica, const char* busta, int importoFisso,
                                 char* totale, int senzaLog) {
    (void)senzaLog;
    DatiVociPrecedenti dati{anagrafica, importoFisso, Dec{}};
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int contate = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1, mese,
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 1,
        fnSommaVociBustaPeriodoPrecedente, &dati);
    (leggi(totale) + dati.totale).salva(totale, 7);
    return contate;
}

// Both outputs stay zero unless a row's linked event meets the condition for its kind. Only then
// are the employee's standing items visited, and their rows summed separately for header and body.
void sbAumentiTestataNonProporzionati(CalcoloBustaContext* ctx, const char* ditta,
                                      const char* anagrafica, const char* busta, char* testata,
                                      char* corpo) {
    (void)ditta;
    Dec{}.salva(testata, 7);
    Dec{}.salva(corpo, 7);
    // 1. A supplement that keeps the increases out.
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    std::vector<char> def(DIMENSIONE_RECORD, '\0');
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    bool trovata = false;
    // One matching row is enough and ends the search; a row whose event does not qualify lets it
    // go on.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0 && !trovata; ++n) {
        if (!definizione(codiceRiga(ctx, n), def.data())) continue;
        const std::string c = codiceDefinizione(def.data());
        const bool cigs = c == "CIGST" || c == "CGSFI";
        const bool sol = c.starts_with("SOLID") || c == "SOLFIG";
        if (!cigs && !sol) continue;
        // Cleared for each row, so that fields left by a previous row's event cannot decide for
        // this one.
        std::memset(evento.data(), 0, DIMENSIONE_RECORD);
        const int legame =
            sol ? fnSlotSolidarietaCausale(codiceRiga(ctx, n), busta, ctx->recordRBuste,
                                           evento.data())
                : fnLeggiEventoCIG_AssociatoAllaCausale(azienda, codiceRiga(ctx, n), busta, 0,
                                                        ctx->recordRBuste, evento.data());
        if (legame < 1) continue;
        // The test depends on the item: contribution type "57" for "CIGST" and "CGSFI", the 'X'
        // marker for the solidarity codes.
        trovata = cigs ? pds::testo(evento.data(), ec::EC_TIPO_CONTRIBUZIONE) == "57"
                       : pds::lettera(evento.data(), ec::EC_SISTEMA_MARZO_2017) == 'X';
    }
    if (!trovata) return;
    // 2. The standing items of the employee and their rows.
    labor::svc5::StrutturaArchDipCau richiesta;
    labor::svc5::sbInizializzaStruttura_ArchDipCauW32(&richiesta);
    // If the request cannot be prepared, the zeros written at the start are the result.
    if (labor::svc5::fnImpostaStruttura_ArchDipCauW32(&richiesta, azienda, anagrafica) != 0) return;
    DatiCausaliFisse dati{ctx, Dec{}, Dec{}};
    labor::svc5::fnLetturaArchivioDipCAU_W32(&richiesta, causaleFissa, &dati);
    dati.testata.salva(testata, 7);
    dati.corpo.salva(corpo, 7);
}

// Walks the month day by day, counting days for the whole month and for the part between dal and
// al. How a day counts depends on the pay class and, for class '3', on the proportioning mode.
// Hours come from the attendance sheet when it supplies any, otherwise from the days counted.
void sbGiorniOreLavorabiliMese(CalcoloBustaContext* ctx, const char* calendario, const char* ditta,
                               const char* anagrafica, const char* busta, int* giorniMese,
                               int* giorniPeriodo, char* oreMese, char* orePeriodo, int senzaLog) {
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    const int anno = inizio.anno, mese = inizio.mese;
    *giorniMese = 0;
    *giorniPeriodo = 0;
    // Only the two day counts are set on this path. The hour buffers are left alone, so the caller
    // has to initialise them.
    if (anno == 0) return;
    const int ultimo = core::giorniNelMese(anno, mese);
    int dal = 1, al = ultimo;
    // Despite its name, senzaLog selects the period. Non-zero takes the hiring and termination
    // dates that fall in this month: hired on the 16th of a 30-day month gives days 16 to 30. Zero
    // takes the payslip's own period.
    if (senzaLog != 0) {
        const core::DataCivile assunto =
            core::dataDaNumero(pds::data(anagrafica, di::DIP_DATA_ASSUNZIONE));
        const core::DataCivile cessato =
            core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
        if (assunto.anno == anno && assunto.mese == mese) dal = assunto.giorno;
        if (cessato.anno == anno && cessato.mese == mese) al = cessato.giorno;
    } else {
        const core::DataCivile fine = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
        dal = inizio.giorno;
        // A period that ends in another month is cut at the last day of this one.
        al = fine.anno == anno && fine.mese == mese ? fine.giorno : ultimo;
    }
    const char tipoPaga = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
    const char flag = pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE);
    const bool presenze = pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S';
    // The sheet's hours make the month's hours for hourly pay, and for monthly pay counted by the
    // working days.
    const bool oreDalFoglio =
        presenze && (tipoPaga == '1' || (tipoPaga == '3' && (flag == ' ' || flag == '\0' ||
                                                             flag == 'N' || flag == 'R')));
    Dec oreDelMese, oreNelPeriodo;
    bool conOre = false;
    // The sheet is held open for the month's days, its events and the options read once.
    std::optional<FoglioOreCig> foglio;
    // Left empty when the sheet is not the source of the hours; the loop tests for that before
    // asking for a day.
    if (oreDalFoglio)
        foglio.emplace(ctx, anagrafica, pds::intero(busta, bu::BU_DIPENDENTE), festiviContatiCig());
    for (int g = 1; g <= ultimo; ++g) {
        char lettera = ' ';
        fnTipoGiornoOrario(ctx, g, &lettera, calendario);
        // The NUL test comes first because strchr would find the terminator and count a blank day
        // as a working one.
        const bool lavorativo = lettera != '\0' && std::strchr("LXYRC", lettera) != nullptr;
        const bool periodo = g >= dal && g <= al;
        Dec oreGiorno;
        if (foglio && lavorativo) foglio->oreGiorno(core::numeroGiorno(anno, mese, g), oreGiorno);
        if (tipoPaga != '3') {
            if (lavorativo) {
                ++*giorniMese;
                if (periodo) ++*giorniPeriodo;
            }
        } else if (flag == ' ' || flag == '\0' || flag == 'N' || flag == 'R') {
            if (lavorativo) {
                // In mode 'R' the month's days are not counted here but come from the calendar's
                // conventional figure after the loop. The period's days are still counted one by
                // one, so the two figures rest on different bases.
                if (flag != 'R') ++*giorniMese;
                if (periodo) ++*giorniPeriodo;
            }
        } else if (flag == 'S') {
            // Mode 'S' counts calendar days, rest days included. For class '3', a mode not handled
            // by these branches counts none.
            ++*giorniMese;
            if (periodo) ++*giorniPeriodo;
        }
        if (!oreGiorno.zero()) {
            oreDelMese += oreGiorno;
            if (periodo) oreNelPeriodo += oreGiorno;
            // A single day with hours makes the sheet the source of both totals, even when no such
            // day falls in the period.
            conOre = true;
        }
    }
    // 3. A monthly employee counted on the conventional days: the month's standard days of his
    // calendar.
    if (tipoPaga == '3' && flag == 'R')
        *giorniMese += giorniConvenzionaliMese(ctx, calendario, anno, mese);
    // 4. Without hours from the sheet, the days at the payslip's daily hours.
    if (!conOre) {
        // This has to follow the conventional days, because the month's hours are made from the
        // final day count: 26 days at 8 hours give 208.
        const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        oreDelMese = Dec::daIntero(*giorniMese) * oreGiorno;
        oreNelPeriodo = Dec::daIntero(*giorniPeriodo) * oreGiorno;
    }
    oreDelMese.salva(oreMese, 7);
    oreNelPeriodo.salva(orePeriodo, 7);
}

// Replaces the amount with amount / divisor * multiplier. Class '1' uses hours and class '2' days;
// other classes use hours for a fixed amount and days otherwise. A monthly 2600 over 26 days, for
// 13 days, becomes 1300.
void sbProporzionaImportoMensile(CalcoloBustaContext* ctx, const char* anagrafica,
                                 const char* busta, char* lavoro, char* importo_,
                                 const char* giorniMensili, const char* giorni,
                                 const char* oreMensili, const char* ore, const char* orePartTime,
                                 int conserva, int conLog) {
    (void)busta;
    (void)conLog;
    const Dec valore = Dec::carica(importo_, 7);
    Dec divisore, moltiplicatore;
    const char tipo = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
    if (tipo == '1') {
        divisore = Dec::carica(oreMensili, 7);
        moltiplicatore = Dec::carica(ore, 7);
    } else if (tipo == '2') {
        divisore = Dec::carica(giorniMensili, 7);
        moltiplicatore = Dec::carica(giorni, 7);
    } else if (fnDipendenteConImportoFisso(ctx) != 0) {
        divisore = Dec::carica(oreMensili, 7);
        // Part-time kind 'I' takes the employee's own hours when they are given and not zero;
        // otherwise the hours passed by the caller apply.
        moltiplicatore = pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'I' &&
                                 orePartTime != nullptr && !Dec::carica(orePartTime, 7).zero()
                             ? Dec::carica(orePartTime, 7)
                             : Dec::carica(ore, 7);
    } else {
        divisore = Dec::carica(giorniMensili, 7);
        moltiplicatore = Dec::carica(giorni, 7);
        // A full count of calendar days leaves the amount as it is. This return comes before the
        // work record is written, so its divisor and multiplier keep their earlier values; a
        // non-zero conserva avoids the shortcut.
        if (moltiplicatore >= divisore &&
            pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) == 'S' && conserva == 0)
            return;
    }
    if (lavoro != nullptr) {
        // The first divisor is kept, while the multiplier is replaced on each call. After a month
        // step and a period step on the same record, it holds the month step's divisor and the
        // period step's multiplier.
        if (dec(lavoro, ab::AB_NC_DIVISORE_RIPROPORZIONE).zero())
            setDec(lavoro, ab::AB_NC_DIVISORE_RIPROPORZIONE, divisore);
        setDec(lavoro, ab::AB_NC_MOLTIPLICATORE_RIPROPORZIONE, moltiplicatore);
    }
    (dividi(valore, divisore) * moltiplicatore).salva(importo_, 7);
}

int fnContrattoEdileConImportoOrario(const char* contratto) {
    return pds::lettera(contratto, tc::TC_FLAG_ORARIO) == 'S' &&
                   !dec(contratto, tc::TC_IMPORTO_ORARIO).zero()
               ? 1
               : 0;
}

// Picks one of several ways to value the building pay, according to fixed amount, whole month and
// declared hours. The result can only raise the stored theoretical pay: 1500 against a stored 1600
// leaves 1600, and a case that yields nothing leaves it too.
int sbRetribuzioneRiferimentoEdili(CalcoloBustaContext* ctx, const char* ditta,
                                   const char* anagrafica, const char* busta, char* lavoro) {
    (void)ditta;
    // A payslip to which the building contract does not apply returns the same 1 as a completed
    // one, so the answer does not tell whether anything was raised.
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || !codiceEdile(anagrafica)) return 1;
    // 1.
    std::vector<char> edile(DIMENSIONE_RECORD, '\0');
    const int letto = leggiContrattoEdile(anagrafica, edile.data());
    // A missing building contract ends the work before the work record is touched, and the
    // reader's answer goes back to the caller.
    if (letto != 1) return letto;
    Dec v;
    const bool fisso = fnDipendenteConImportoFisso(ctx) != 0;
    const bool dichiarate = pds::lettera(anagrafica, di::DIP_ORE_DICHIARATE) == 'S';
    const Dec mensile = dec(edile.data(), tc::TC_MINIMO_MENSILE);
    const Dec orario = dec(edile.data(), tc::TC_IMPORTO_ORARIO);
    const Dec unitario_ = dec(edile.data(), tc::TC_PAGA_ORARIA);
    // This branch needs both the monthly and the hourly amount, since the period may turn out to
    // be either a whole month or part of one.
    if (!fisso && !mensile.zero() && !orario.zero()) {
        // 2.
        const core::DataCivile da = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
        const core::DataCivile a = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
        const bool meseIntero = da.giorno == 1 && a.anno == da.anno && a.mese == da.mese &&
                                a.giorno == core::giorniNelMese(a.anno, a.mese);
        if (meseIntero) {
            v = mensile;
            const Dec giorni = dec(busta, bu::BU_GG_ORE_MINIMALE);
            // A whole month is reduced to the recorded days only in these cases: 2600 with 13 days
            // becomes 1300. Zero days leave the monthly amount whole.
            if ((dichiarate || pds::lettera(anagrafica, di::DIP_1831) == 'S') && !giorni.zero())
                v = dividi(v * giorni, Dec::daIntero(26));
        } else {
            std::vector<char> contratto(DIMENSIONE_RECORD, '\0');
            // If the payslip's contract cannot be read, the value stays zero and the theoretical
            // pay is not changed.
            if (leggiContrattoBusta(busta, contratto.data()))
                v = dividi(orario * dec(lavoro, ab::AB_NC_ORE),
                           dec(contratto.data(), tc::TC_ORE_GIORNALIERE));
        }
    } else if (fisso &&
               (!unitario_.zero() || fnContrattoEdileConImportoOrario(edile.data()) == 1)) {
        // 3. A worker paid a fixed amount: the building pay of an hour (the contract's hourly
        // amount brought to the week's days, or the pay per unit) times the hours.
        v = unitario_;
        std::vector<char> contratto(DIMENSIONE_RECORD, '\0');
        // The hourly amount takes precedence over the pay per unit, but it needs the contract's
        // weekly hours; without that record the pay per unit stays in place.
        if (fnContrattoEdileConImportoOrario(edile.data()) == 1 &&
            leggiContrattoBusta(busta, contratto.data())) {
            Dec giorni;
            if (pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'I') {
                giorni = Dec::daIntero(6);
            } else if (!dec(lavoro, ab::AB_NC_PAGA_ORARIA).zero()) {
                // Whatever its name says, the field is used here as the number of days in the
                // week.
                giorni = dec(lavoro, ab::AB_NC_PAGA_ORARIA);
            } else {
                char g[7] = {};
                fnImportoDatiSupplementariOpzionale(ctx, g);
                giorni = leggi(g);
            }
            // With 6 days, an amount of 60 and 40 weekly hours, an hour is worth 9.
            v = dividi(giorni * orario, dec(contratto.data(), tc::TC_ORE_SETTIMANALI));
        }
        // At 9 an hour, 160 hours from oreEdiliImportoFisso give 1440.
        v = v * oreEdiliImportoFisso(ctx, anagrafica, busta, lavoro);
    } else if (!unitario_.zero() && dichiarate) {
        // 4.
        v = unitario_ * dec(lavoro, ab::AB_NC_ORE_MESE);
    }
    // 5.
    if (v > dec(lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA))
        setDec(lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA, v);
    return 1;
}

}  // namespace kal::payslip
