/*
 * Decides, one employee at a time, whether a batch run produces a payslip, by passing the
 * context's employee and payslip through a chain of tests that ends at the first one saying skip.
 * fnControlliBustaBatch runs the chain, and the unnamed-namespace helpers that judge a whole
 * condition return true for a skip, except contrattoPresente, which is true when the employee may
 * go on. ctx->recordLavoro is shared work space: the contract test fills it with a contract key,
 * while numeroAltraBustaMese takes it as a payslip key, so that step belongs after
 * fnEsisteBustaStessoMese and not straight after the contract test.
 */
#include "payslip_engine/interfaccia/controlli_lotto.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/buste_numerate_mese.hpp"
#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/codice_fine_rapporto.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/testata/controlli_buste_anno.hpp"
#include "payslip_engine/testata/controlli_inserimento.hpp"
#include "payslip_engine/testata/fine_apprendistato.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;

constexpr int STILE_DOMANDA_CONFERMA = 76;
constexpr int STILE_DOMANDA = 140;
// The numbers a payslip of the month can take (as for a payslip entered by hand).
constexpr int ULTIMO_NUMERO_BUSTA = 98;

// Subkind 'N' is kept out on purpose: the pay options of the master and the building-fund and
// home-work tests do not touch it, and it is the one subkind that can still be made for a deceased
// worker in decedutoConBusteFinali.
bool aggiuntivaConOpzione(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A' &&
           pds::lettera(busta, bu::BU_SOTTOGENERE) != 'N';
}

// An additional payslip the master does not pay. True when skipped.
bool mensilitaNonErogata(const char* busta, const char* anagrafica) {
    if (!aggiuntivaConOpzione(busta)) return false;
    // The subkind picks the master field to look at. 'T' and 'Q' have a second field whose '2'
    // skips them as well: a 'T' payslip with DIP_TREDICESIMA at 'S' and DIP_TREDICESIMA_2 at '2'
    // is left out. A subkind not listed here passes.
    switch (pds::lettera(busta, bu::BU_SOTTOGENERE)) {
        case 'T':
            return pds::lettera(anagrafica, dip::DIP_TREDICESIMA) == 'N' ||
                   pds::lettera(anagrafica, dip::DIP_TREDICESIMA_2) == '2';
        case 'Q':
            return pds::lettera(anagrafica, dip::DIP_QUATTORDICESIMA) == 'N' ||
                   pds::lettera(anagrafica, dip::DIP_QUATTORDICESIMA_2) == '2';
        case 'D':
            return pds::lettera(anagrafica, dip::DIP_QUINDICESIMA) == 'N';
        case 'S':
            return pds::lettera(anagrafica, dip::DIP_SEDICESIMA) == 'N';
        default:
            return false;
    }
}

// The employee's contract in the contract table. True when it is there.
bool contrattoPresente(CalcoloBustaContext* ctx) {
    char* r = ctx->recordLavoro;
    // The buffer still holds whatever an earlier step left, so it is cleared before the key is
    // built; stale bytes would otherwise travel with the key.
    std::memset(r, 0, sizeof ctx->recordLavoro);
    pds::setLettera(r, tc::TC_TIPO, '1');
    pds::setLettera(r, tc::TC_LIVELLO, pds::lettera(ctx->anagraficaDipendente, dip::DIP_LIVELLO));
    std::memcpy(pds::posto(r, tc::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_CONTRATTO),
                static_cast<std::size_t>(tc::TC_CONTRATTO.lunghezza));
    // 49 is the character code of '1', the same record type as in the key above. A result of zero
    // or less counts as no contract and leaves the employee out.
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, 49, "/usr/pag/base/tabco", r, 1) > 0;
}

// A deceased worker whose final payslips are done. True when skipped.
bool decedutoConBusteFinali(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    // Class '5' is the deceased worker; everybody else leaves this test at once.
    if (pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE) != '5') return false;
    const int32_t cessazioneAnagrafica = pds::data(anagrafica, dip::DIP_DATA_CESSAZIONE);
    // Either sign is enough to treat the final payslips as done: the two termination payslips
    // found, or a termination date in the master. Only when both are absent does the payslip go
    // on.
    if (fnEsistonoDueBusteCessazione(ctx, busta) == 0 && cessazioneAnagrafica == 0) return false;
    const bool altro =
        pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
    // The warning is for the kinds that can no longer be made. An additional payslip of subkind
    // 'N' gets no warning here and is decided by fnBustaAltroDeceduto.
    if (!altro) {
        sbAvvisoDecedutoConBusteFinali();
        return true;
    }
    return fnBustaAltroDeceduto(ctx, cessazioneAnagrafica) != 0;
}

// The year-end reopening, the numeric sheet and the apprentice checks, with the
// employee's code in the payslip for their duration. True when skipped.
bool controlliAnnoEApprendista(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    // The employee code already in the payslip is kept aside, because the record serves the whole
    // run and must come out of these checks as it went in.
    const int proprio = pds::intero(busta, bu::BU_DIPENDENTE);
    pds::setIntero(busta, bu::BU_DIPENDENTE,
                   pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO));
    // The first refusal ends the evaluation, so later checks and their messages do not run. The
    // result is held in a variable instead of being returned, so that the code is put back on both
    // outcomes.
    const bool rifiuto =
        (pds::lettera(busta, bu::BU_GENERE) == 'B' && fnRiaperturaConguaglioFiscale(ctx) != 0) ||
        fnControlloNumericaAggiornata(ctx) != 0 || fnControlliQualificaApprendista(ctx) != 0;
    pds::setIntero(busta, bu::BU_DIPENDENTE, proprio);
    return rifiuto;
}

// A base payslip of the month the master ends the employment in is the termination payslip. Its
// header carries the end of the employment (the date and its kind, which the master does not
// hold), so it is entered on its own: the run leaves the employee out with a message that says
// so, rather than giving him an ordinary month's payslip or passing him over without a word.
// True when skipped.
bool bustaDiCessazione(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int32_t cessazione = pds::data(anagrafica, dip::DIP_DATA_CESSAZIONE);
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || cessazione <= 0) return false;
    const core::DataCivile d = core::dataDaNumero(cessazione);
    // Only the very month of the termination is caught here. With an employment ended in March,
    // the March base payslip is skipped with the message, while the April one passes on to the
    // later test on an earlier dismissal payslip.
    if (d.anno != pds::intero(busta, bu::BU_ANNO) || d.mese != pds::intero(busta, bu::BU_MESE))
        return false;
    char testo[400];
    std::snprintf(testo, sizeof testo,
                  "Elaborazione collettiva: busta %02d/%04d del dipendente %d non calcolata: e' la "
                  "busta di cessazione del rapporto (cessato il %02d/%02d/%04d), che si immette "
                  "da sola con la data e il tipo della cessazione in testata.",
                  d.mese, d.anno, pds::intero(anagrafica, dip::DIP_NUMERO), d.giorno, d.mese,
                  d.anno);
    sbErroreBusta(99, testo);
    return true;
}

// A further payslip of the month takes the number after the highest one. True when
// skipped.
bool numeroAltraBustaMese(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    BusteNumerateMese trovate;
    {
        // The inner block closes the archive opened for reading before any question is put to the
        // user and before the same archive is opened again for update below.
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (buste)
            trovate = fnBusteNumerateMese(
                buste, std::span<const char>(ctx->recordLavoro, sizeof ctx->recordLavoro),
                ULTIMO_NUMERO_BUSTA, -1, {});
    }
    const int massimo = trovate.massimo;
    const int conteggio = trovate.conteggio;
    // The new number is the highest plus one, so 97 still gives 98, while 98 has no successor and
    // refuses the payslip.
    if (conteggio > 0 && massimo >= ULTIMO_NUMERO_BUSTA) {
        sbErroreBusta(99, "NON SI POSSONO INSERIRE PIU' BUSTE");
        return true;
    }
    // Unlike in controlliAnnoEApprendista, the employee code written here stays in the payslip.
    pds::setIntero(busta, bu::BU_DIPENDENTE, pds::intero(anagrafica, dip::DIP_NUMERO));
    if (fnConfermaAltraBustaMese(ctx, massimo, conteggio) == 0) return true;
    // An answer other than zero leaves the employee out. With modoHost 3 and for a deceased worker
    // the question is not asked, yet the earlier payslips are still marked below.
    if (ctx->modoHost != 3 && pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE) != '5' &&
        fnMessaggioBusta(8, 14, 0, STILE_DOMANDA_CONFERMA,
                         "Proseguendo con l'inserimento, le buste gi\xe0"
                         " elaborate saranno considerate non ricalcolabili.\nLe modifiche "
                         "apportate alle schede anagrafiche/numeriche saranno considerate solo "
                         "cambiando il valore del campo \"Ricalcolo\" posto nei Dati di Testata, "
                         "delle buste precedentemente inserite.") != 0)
        return true;
    // With payslips 0 and 1 in the month the new one becomes 2, and the loop below visits numbers
    // 0 and 1.
    pds::setIntero(busta, bu::BU_NUMERO, massimo + 1);
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C') {
        // The earlier payslips of the month are not recalculated any more.
        isam::ArchivioAperto buste("buste", 'u', 'm');
        if (buste) {
            std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
            for (int numero = 0; numero <= massimo; ++numero) {
                // The key is copied afresh on each turn because a successful read replaces the
                // whole buffer. The length is the smaller of the two records, so neither is
                // overrun.
                std::memcpy(r.data(), ctx->recordLavoro,
                            std::min(r.size(), sizeof ctx->recordLavoro));
                pds::setIntero(r.data(), bu::BU_NUMERO, numero);
                // Numbers can have gaps, so one that cannot be read is passed over and the loop
                // goes on.
                if (buste.leggiEsatto(r) != 0) continue;
                pds::setLettera(r.data(), bu::BU_FLAG_CALCOLO, 'N');
                buste.riscrivi(r);
            }
        }
    }
    return false;
}

}  // namespace

// Has to run before the tests of each employee, since the context lives on from one to the next
// and would carry the previous one's figures over.
void sbAzzeraContatoriDipendente(CalcoloBustaContext* ctx) {
    for (int32_t& c : ctx->contatori)
        c = 0;
    ctx->assuntoNelPeriodo = 0;
    ctx->giornoAssunzione = 0;
    std::memset(ctx->datiBusta.importoLavoro, 0, sizeof ctx->datiBusta.importoLavoro);
    fnTipiBusteAggiuntiveMese(ctx);
}

int fnConfermaBustaBaseConOpzione(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' ||
        pds::lettera(busta, bu::BU_OPZIONE_GIORNI_LOTTO) != 'S')
        return -1;
    const int risposta = fnChiamaHost(ctx, 1);
    // No host to ask counts as consent, so an unattended run is not held up by this option.
    return risposta == 1 || risposta == -1 ? 1 : 0;
}

int fnConfermaBustaVuotaMeseSfalsato(CalcoloBustaContext* ctx) {
    if (fnOpzioneDittaDataDipendenteMese(ctx) == 0) return 0;
    const char* anagrafica = ctx->anagraficaDipendente;
    const core::DataCivile assunzione =
        core::dataDaNumero(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE));
    const std::string nome = std::string(pds::testo(anagrafica, dip::DIP_COGNOME)) + " " +
                             std::string(pds::testo(anagrafica, dip::DIP_NOME));
    char testo[700];
    std::snprintf(testo, sizeof testo,
                  "Dipendente [%4.4d] [%35.35s]\nE\x92 stata selezionata la gestione presenze con "
                  "mese sfalsato. Per il dipendente, assunto in data %02d/%02d/%04d, non "
                  "esistono presenze da retribuire con la busta in elaborazione. Proseguendo "
                  "con il calcolo, la busta sar\xe0 elaborata completamente vuota senza alcuna "
                  "retribuzione. Continuare?",
                  pds::intero(anagrafica, dip::DIP_NUMERO), nome.c_str(), assunzione.giorno,
                  assunzione.mese, assunzione.anno);
    // A zero from fnMessaggioBusta is the consent, turned here into 1. Refusal becomes -1 because
    // 0 already means that the question did not apply.
    return fnMessaggioBusta(10, 15, 0, STILE_DOMANDA, testo) == 0 ? 1 : -1;
}

int fnControlliBustaBatch(CalcoloBustaContext* ctx, char lettera) {
    constexpr int SALTA = 1;
    sbAzzeraContatoriDipendente(ctx);
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const char posizione = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE);
    // The null letter is tested first because strchr also finds the terminator of its string, and
    // an empty class would otherwise be accepted.
    if (posizione == '\0' || std::strchr("142765", posizione) == nullptr) return SALTA;
    const bool selezionati = ctx->modoHost == 3;
    if (!selezionati) {
        // A zero centre or sub-centre in the payslip sets no limit. With centre 12 and sub-centre
        // 0, everyone in centre 12 passes wherever they work. With modoHost 3 neither is looked
        // at.
        const int centro = pds::intero(busta, bu::BU_CENTRO_COSTO);
        const int sottoCentro = pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO);
        if (centro != 0 && centro != pds::intero(anagrafica, dip::DIP_CENTRO_COSTO)) return SALTA;
        if (sottoCentro != 0 && sottoCentro != pds::intero(anagrafica, dip::DIP_SEDE_LAVORO))
            return SALTA;
    }
    // Someone hired on the last day of the period still gets a payslip; only a later hiring skips.
    if (pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE) > pds::data(busta, bu::BU_PERIODO_FINE))
        return SALTA;
    if (mensilitaNonErogata(busta, anagrafica)) return SALTA;
    if (!contrattoPresente(ctx)) return SALTA;
    if (aggiuntivaConOpzione(busta) && (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0 ||
                                        pds::lettera(anagrafica, dip::DIP_LAVORO_DOMICILIO) == 'S'))
        return SALTA;
    if (decedutoConBusteFinali(ctx)) return SALTA;
    if (controlliAnnoEApprendista(ctx)) return SALTA;
    if (bustaDiCessazione(ctx)) return SALTA;
    if (posizione != '5' &&
        fnMeseBustaLicenziamentoPrecedente(ctx, pds::intero(anagrafica, dip::DIP_NUMERO)) > 0)
        return SALTA;

    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    if (lettera == 'N') {
        // With attendance managed, a second payslip in the month is not offered: an existing one
        // skips the employee. Under modoHost 3, or without attendance, the branch below gives the
        // new payslip the next number instead.
        if (ctx->gestionePresenze != 0 && !selezionati)
            return fnEsisteBustaStessoMese(ctx, dipendente, 0) != 0 ? SALTA : 0;
        if (fnEsisteBustaStessoMese(ctx, dipendente, 0) != 0)
            return numeroAltraBustaMese(ctx) ? SALTA : 0;
    } else if (lettera == 'S' && ctx->gestionePresenze != 0) {
        return fnEsisteBustaStessoMese(ctx, dipendente, 0) != 0 ? SALTA : 0;
    }
    // Both 1 (agreed) and -1 (nothing to ask) go on; only a plain 0, the host's refusal, skips.
    return fnConfermaBustaBaseConOpzione(ctx) != 0 ? 0 : SALTA;
}

}  // namespace kal::payslip
