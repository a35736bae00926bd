/*
 * Searches the payslip archive for particular payslips of a worker and derives from payslip,
 * employee and company records the periods, quotas and indicators that the declaration needs. The
 * searches share one pattern: chiaveBusta prepares a key ahead of the employee's first payslip of
 * a year, the archive is read forward, and the walk ends when year or employee changes. Candidates
 * are then narrowed by kind, by INPS position and, for the end of a relationship, by the codes of
 * the declaration record. A payslip or employee archive that cannot be opened is shown to the user
 * and gives -1, which differs from the 0 of a search without result.
 */
#include "filing_engine/posting/ricerche_buste.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

// The starting year counts as one of them: a search from 2020 reads the years 2020 down to 1922.
constexpr int ANNI_RICERCA = 99;
// The window starts at the minimum, which is also the answer when there are no events to read, and
// no walk goes on once the maximum is reached.
constexpr int ANNI_FINESTRA_CIG_MINIMO = 2;
constexpr int ANNI_FINESTRA_CIG_MASSIMO = 6;

void mostraApertura(const char* archivio, int errore) {
    char testo[128];
    std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s", errore, archivio);
    base::errdisp(99, testo);
}

// The whole record is cleared first, so nothing of an earlier read stays in the key. With month 0
// the read starts ahead of the employee's January payslips.
void chiaveBusta(std::vector<char>& r, int anno, int dipendente, int mese) {
    std::fill(r.begin(), r.end(), 0);
    pds::setLettera(r, bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r, bu::BU_GENERE, 'A');
}

// The years from the event's start to the run's period: the difference of the years, one more
// when the run's month is not before the start month.
int anniDallInizio(int annoRun, int meseRun, int32_t inizio) {
    if (inizio == 0) return 0;
    const core::DataCivile d = core::dataDaNumero(inizio);
    // For a start in March 2019, a run of March 2021 gives 2021 - 2019 + 1 = 3, and a run of
    // February 2021 gives 2.
    return annoRun - d.anno + (meseRun >= d.mese ? 1 : 0);
}

// a / b; a zero divisor gives zero and a warning naming the employee and the field.
core::Dec dividiSegnalando(core::Dec a, core::Dec b, const char* busta, const char* campo) {
    bool zero = false;
    const core::Dec q = core::Dec::dividi(a, b, &zero);
    if (zero) {
        char testo[160];
        std::snprintf(testo, sizeof testo,
                      "Dipendente %d: %s a zero, quota della busta %d/%d non calcolata",
                      pds::intero(busta, bu::BU_DIPENDENTE), campo, pds::intero(busta, bu::BU_MESE),
                      pds::intero(busta, bu::BU_ANNO));
        // The warning goes to the report and the computation continues with the zero quotient.
        fnScriviMessaggioReport(0, testo);
    }
    return q;
}

}  // namespace

// Goes back year by year from `anno` and stops at the first year with a usable payslip. Within
// that year each usable payslip overwrites the one before, so the caller gets the last in key
// order, not the first. 1 when found, 0 when no year has one, and then `busta` is untouched; -1
// when the archive cannot be opened.
int fnCercaBustaAnniPrecedenti(const char* parametri, int dipendente, int anno, char* busta) {
    isam::ArchivioAperto a("buste", 'r', 'm');
    if (!a) {
        mostraApertura("buste", a.errore());
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    const int annoRun = annoParametri(parametri), meseRun = meseParametri(parametri);
    for (int y = anno; y > anno - ANNI_RICERCA; --y) {
        int trovato = 0;
        chiaveBusta(r, y, dipendente, 0);
        for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
            // The read only places itself at or after the key, so the first record may already
            // belong to another employee or year.
            if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r.data(), bu::BU_ANNO) != y ||
                pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente)
                break;
            // In the run's own year, payslips after the run's month do not count. With a run of
            // May 2022 a June payslip ends the walk of 2022, while 2021 is read to its end.
            if (y == annoRun && pds::intero(r.data(), bu::BU_MESE) > meseRun) break;
            const char genere = pds::lettera(r, bu::BU_GENERE);
            if (genere != 'A' && genere != 'B') continue;
            if (fnHaPosizioneINPSBusta(r.data()) == 0) continue;
            // With a position filter set, a payslip whose position cannot be read counts as
            // different and is passed over as well.
            if (fnIsPosizioneINPSBustaDiversa(parametri, r.data()) != 0) continue;
            // The caller's buffer must hold LUNGHEZZA_BUSTA bytes; a shorter archive record leaves
            // the rest of it as it was.
            std::memcpy(busta, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_BUSTA));
            trovato = 1;
        }
        if (trovato) return 1;
    }
    return 0;
}

// A record already in the caller's hands saves the archive read. When the company has to be read
// and cannot be, the answer is a blank, the same as an indicator that is not set.
char fnFlagDatePeriodoAzienda(int azienda, const char* recordAzienda) {
    if (recordAzienda != nullptr)
        return pds::lettera(recordAzienda, pds::ditte::DT_ORARIO_CALCOLATO);
    std::vector<char> record(static_cast<std::size_t>(pds::ditte::tracciato.lunghezza), ' ');
    if (fnLeggiAziendaArea(azienda, record.data(), "pag", "ditte", 0) != 0) return ' ';
    return pds::lettera(record, pds::ditte::DT_ORARIO_CALCOLATO);
}

// Gives the number of years, from 2 to 6, that the window must cover to reach back to the start of
// the oldest event filed under the run's month. The events are read only when one of two company
// indicators is 'S'; otherwise the minimum is returned without opening the archive.
int fnAnniFinestraCig(const char* parametri, const char* recordAzienda) {
    int anni = ANNI_FINESTRA_CIG_MINIMO;
    const bool eventiMese = pds::lettera(recordAzienda, pds::ditte::DT_341) == 'S';
    const bool eventi11_12 = pds::lettera(recordAzienda, pds::ditte::DT_VOCI_CDSR) == 'S';
    if (!eventiMese && !eventi11_12) return anni;
    const int annoRun = annoParametri(parametri), meseRun = meseParametri(parametri);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/evcig", aziendaParametri(parametri));
    isam::ArchivioAperto a(percorso, 'r', 'm');
    // An archive that does not open or lacks the key gives the minimum, with no message: here its
    // absence is not treated as an error.
    if (!a || a.selezionaChiave(1) != 0) return anni;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    // One walk over the events filed under the run's month; `soloTipi11_12` limits it to the
    // events of kinds 11 and 12.
    auto scorri = [&](bool soloTipi11_12) {
        // The record is also the read buffer, so a second walk must clear it and set the key
        // again.
        std::fill(r.begin(), r.end(), 0);
        pds::setIntero(r.data(), pds::evcig::EC_ANNO_2, annoRun);
        pds::setIntero(r.data(), pds::evcig::EC_MESE_2, meseRun);
        for (int rc = a.leggiDaChiave(r); rc == 0 && anni < ANNI_FINESTRA_CIG_MASSIMO;
             rc = a.leggiSuccessivo(r)) {
            if (pds::intero(r.data(), pds::evcig::EC_ANNO_2) != annoRun ||
                pds::intero(r.data(), pds::evcig::EC_MESE_2) != meseRun)
                break;
            const int tipo = pds::intero(r.data(), pds::evcig::EC_TIPO);
            // Events of other kinds are passed over without ending the walk, since the kinds are
            // not grouped within the month.
            if (soloTipi11_12 && tipo != 11 && tipo != 12) continue;
            const int span = anniDallInizio(annoRun, meseRun,
                                            pds::data(r.data(), pds::evcig::EC_PERIODO_INIZIO));
            // The present value is the lower bound, so the window can only grow: from 2, a span of
            // 1 leaves 2, a span of 4 gives 4, and a later span of 9 gives 6.
            anni = std::clamp(span, anni, ANNI_FINESTRA_CIG_MASSIMO);
        }
    };
    if (eventiMese) scorri(false);
    // The first walk takes events of every kind; this one is left out when the maximum has already
    // been reached.
    if (eventi11_12 && anni < ANNI_FINESTRA_CIG_MASSIMO) scorri(true);
    return anni;
}

// One filled field out of the seven is enough. Each is tested with its own type, because an empty
// date, an empty number and an empty text are not stored alike.
int fnHaDatiCessazioneDip(const char* dipendente) {
    namespace d = pds::dip;
    const bool pieno =
        base::TestCampo(dipendente, d::DIP_TIPO_CESSAZIONE_486.offset, 2, base::TIPO_CARATTERI) ||
        base::TestCampo(dipendente, d::DIP_DATA_CESSAZIONE_488.offset, 4, base::TIPO_DATA) ||
        base::TestCampo(dipendente, d::DIP_CESSAZIONE_492.offset, 3, base::TIPO_CARATTERI) ||
        base::TestCampo(dipendente, d::DIP_CESSAZIONE_495.offset, 2, base::TIPO_CARATTERI) ||
        base::TestCampo(dipendente, d::DIP_DATA_CESSAZIONE_498.offset, 4, base::TIPO_DATA) ||
        base::TestCampo(dipendente, d::DIP_CESSAZIONE_502.offset, 2, base::TIPO_INTERO) ||
        base::TestCampo(dipendente, d::DIP_CESSAZIONE_504.offset, 4, base::TIPO_CARATTERI);
    return pieno ? 1 : 0;
}

// Replaces the daily and hourly pay in the payslip record in memory; nothing is written to the
// archive here. Both fields are set at the very end, so every early return leaves the payslip as
// it came.
void sbQuotaOrariaRBuste(const char* recordAzienda, const char* dipendente, char* busta) {
    namespace d = pds::dip;
    // The quotas are the company's choice: the R data are read only when it makes it.
    if (pds::lettera(recordAzienda, pds::ditte::DT_VOCI_CDSR) != 'S') return;
    std::vector<char> datiR(labor::files::LUNGHEZZA_RECORD_BUSTA, 0);
    if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, datiR.data(),
                                                        labor::files::MODO_LEGGI, 0) != 0)
        return;
    // The R data's value that enables the quotas.
    if (pds::intero(datiR.data(), pds::rbuste::RB_TABELLA_FONDO) == 0) return;
    // The quotas apply from the employee's starting date: one later than the payslip's date stops
    // here, while an empty date, being zero, lets the payslip through.
    if (pds::data(dipendente, d::DIP_DECORRENZA_ORE_ULTERIORI) > pds::data(busta, bu::BU_DATA))
        return;
    const core::Dec mensile = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
    const core::Dec oreMensili = pds::dec(dipendente, d::DIP_ORE_MENSILI);
    const core::Dec oreTempoPieno = pds::dec(dipendente, d::DIP_ORE_TEMPO_PIENO);
    const core::Dec percentuale = pds::dec(dipendente, d::DIP_PERCENTUALE_PART_TIME);
    core::Dec giornaliera;
    // Three ways to the daily quota. With monthly pay 2000 and 25 in DIP_ORE_MENSILI, 'F' gives
    // 2000 / 25 = 80. Any other value with a percentage of 50 gives 80 x 50 / 100 = 40. Without a
    // percentage, 160 full-time hours and 4 daily hours give 2000 / 160 x 4 = 50.
    if (pds::lettera(busta, bu::BU_PART_TIME) == 'F') {
        giornaliera = dividiSegnalando(mensile, oreMensili, busta, "ore mensili");
    } else if (!percentuale.zero()) {
        giornaliera = core::Dec::dividi(
            dividiSegnalando(mensile, oreMensili, busta, "ore mensili") * percentuale,
            core::Dec::daIntero(100));
    } else {
        giornaliera = dividiSegnalando(mensile, oreTempoPieno, busta, "ore a tempo pieno") *
                      pds::dec(dipendente, d::DIP_ORE_GIORNALIERE);
    }
    // The hourly quota uses the full-time hours in all three cases, so the part-time percentage
    // does not lower it: 2000 / 160 = 12.50.
    const core::Dec oraria = dividiSegnalando(mensile, oreTempoPieno, busta, "ore a tempo pieno");
    pds::setDec(busta, bu::BU_PAGA_GIORNALIERA, giornaliera);
    pds::setDec(busta, bu::BU_PAGA_ORARIA, oraria);
}

long fnReleaseBusta(const char* busta) {
    return labor::svc5::fnRelease_ToLongW32(pds::intero(busta, bu::BU_RILASCIO, 0),
                                            pds::intero(busta, bu::BU_RILASCIO, 1),
                                            pds::intero(busta, bu::BU_RILASCIO, 2));
}

// Tells whether a payslip belongs to another relationship than the declaration record, by
// comparing qualification and contribution type, part-time code, fixed-term code and position in
// turn; the first difference gives 1. When the employee's data cannot be read nothing can be
// compared, and the answer is 0.
int fnIsBustaAltroRapportoDenuncia(const char* parametri, const void* /*nonUsato*/,
                                   const char* recordDenuncia, const char* busta,
                                   const char* nuovoConguaglio, const char* recordPosizione) {
    namespace lf = labor::files;
    namespace mt = pds::mtele;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> dipendente(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    std::vector<char> supplementari(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(dipendente.data(), anno, numero, lf::MODO_LEGGI,
                                                0) != 0 ||
        lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari.data(), anno, numero,
                                                             lf::MODO_LEGGI, 0) != 0)
        return 0;
    const int azienda = aziendaParametri(parametri);
    // Only a proven difference counts: a -1 for unreadable tables lets the comparison go on with
    // the relationship codes.
    if (fnQualificaContribuzioneDiversa(recordDenuncia, supplementari.data(), busta, parametri) > 0)
        return 1;
    if (fnCodificaTipoRapportoPT_FT(busta, dipendente.data(), azienda) !=
        pds::lettera(recordDenuncia, mt::MT_PART_TIME))
        return 1;
    // The run's year is passed here, while the employee data above were read for the payslip's
    // year.
    if (fnCodificaTipoRapportoInd_Det(azienda, annoParametri(parametri), dipendente.data(),
                                      supplementari.data(), busta, nuovoConguaglio) !=
        pds::lettera(recordDenuncia, mt::MT_TEMPO_DETERMINATO))
        return 1;
    // A caller without a position record passes null, and the position then plays no part in the
    // answer.
    if (recordPosizione != nullptr &&
        std::memcmp(pds::posto(recordPosizione, pds::inps::IN_CODICE),
                    pds::posto(recordDenuncia, mt::MT_POSIZIONE), LUNGHEZZA_POSIZIONE) != 0)
        return 1;
    return 0;
}

// Finds the nearest lower-numbered payslip under the same key and returns its number, copying the
// record when `precedente` is given. Payslip 0 has nothing before it and gives -1, as does an
// archive that cannot be opened.
int fnUltimoNumeroBusta(const char* busta, char* precedente) {
    isam::ArchivioAperto a("buste", 'r', 'm');
    if (!a) {
        mostraApertura("buste", a.errore());
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    // Gaps in the numbering are allowed: from payslip 3, with 2 missing, number 1 is found. The
    // key is rebuilt from the payslip at each turn, so it does not depend on what a failed read
    // left in the buffer.
    for (int numero = pds::intero(busta, bu::BU_NUMERO) - 1; numero >= 0; --numero) {
        // The payslip's key, its number put back below.
        std::memcpy(r.data(), busta, static_cast<std::size_t>(bu::BU_NUMERO.fine()));
        pds::setIntero(r.data(), bu::BU_NUMERO, numero);
        if (a.leggiEsatto(r) == 0) {
            if (precedente != nullptr)
                std::memcpy(precedente, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_BUSTA));
            return numero;
        }
    }
    return -1;
}

// The period comes either from the two dates stored in the payslip or from the calendar month,
// narrowed by neighbouring payslips. For payslip 1 of March 2022, dated the 20th, with a previous
// one dated the 10th, the second way gives 11 to 20 March if the base payslip test below answers
// 1, and 11 to 31 March if not.
void sbDatePeriodoBusta(const char* parametri, const char* recordAzienda, const char* busta,
                        char* inizio, char* fine, int32_t* giornoInizio, int32_t* giornoFine) {
    const int anno = pds::intero(busta, bu::BU_ANNO), mese = pds::intero(busta, bu::BU_MESE);
    const int32_t dataInizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t dataFine = pds::data(busta, bu::BU_PERIODO_FINE);
    int32_t dal, al;
    // The stored dates are used only as a pair: if one is missing, or the company's indicator is
    // 'S', both ends are worked out instead.
    if (pds::lettera(recordAzienda, pds::ditte::DT_ORARIO_CALCOLATO) != 'S' && dataInizio != 0 &&
        dataFine != 0) {
        dal = dataInizio;
        al = dataFine;
    } else {
        dal = core::numeroGiorno(anno, mese, 1);
        // Payslip 0 and payslips in state '5' keep the first of the month as their start.
        if (pds::intero(busta, bu::BU_NUMERO) != 0 &&
            pds::lettera(busta, bu::BU_STATO_RAPPORTO) != '5') {
            std::vector<char> precedente(LUNGHEZZA_BUSTA, 0);
            if (fnUltimoNumeroBusta(busta, precedente.data()) >= 0) {
                const int32_t fineprecedente = pds::data(precedente.data(), bu::BU_DATA);
                // Day numbers are consecutive, so adding 1 gives the next day even across a month
                // end. A previous payslip without a date leaves the start at the first of the
                // month.
                if (fineprecedente != 0) dal = fineprecedente + 1;
            }
        }
        al = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
        const int32_t dataBusta = pds::data(busta, bu::BU_DATA);
        // The payslip's date can only bring the end forward: a missing date, or one after the
        // month's last day, leaves the end of the month.
        if (fnEsisteBustaBasePrecedente(parametri, busta, aziendaParametri(parametri), nullptr) ==
                1 &&
            dataBusta != 0 && dataBusta < al)
            al = dataBusta;
    }
    // Each of the four outputs is optional; the same two dates go out as stored 4-byte fields and
    // as numbers, whichever the caller asks for.
    if (inizio != nullptr) core::salvaInt32(inizio, dal);
    if (fine != nullptr) core::salvaInt32(fine, al);
    if (giornoInizio != nullptr) *giornoInizio = dal;
    if (giornoFine != nullptr) *giornoFine = al;
}

// Looks for a payslip of the run's year that ends the relationship described by `recordDenuncia`.
// The outer walk goes through the employee records with the worker's code, since one worker may
// have several employee numbers, and the inner walk through the payslips of each number. The first
// payslip passing all the tests is copied and gives 1; 0 when none does, -1 when an archive does
// not open.
int fnCercaBustaFineRapporto(const char* parametri, const char* /*recordAzienda*/,
                             const char* dipendente, const char* recordDenuncia, char* busta) {
    namespace lf = labor::files;
    namespace dp = pds::dip;
    isam::ArchivioAperto dip("dip", 'r', 'm');
    if (!dip) {
        mostraApertura("dip", dip.errore());
        return -1;
    }
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraApertura("buste", buste.errore());
        return -1;
    }
    const int annoRun = annoParametri(parametri), azienda = aziendaParametri(parametri);
    // Points into the caller's record, not into the read buffer, so it stays the same while the
    // walk overwrites `d`.
    const char* codice = pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE);
    std::vector<char> d(static_cast<std::size_t>(dip.lunghezzaRecord()), 0);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    std::vector<char> nc(lf::LUNGHEZZA_RECORD_BUSTA, 0);
    char posizione[LUNGHEZZA_POSIZIONE_INPS];
    // The worker's employee records of the run's year, whatever their employee number: through
    // the worker-code key when the archive has it (a read of the worker's records only), else by
    // a walk over the whole archive.
    const bool perCodice = dip.selezionaChiave(dp::CHIAVE_LAVORATORE) >= 0;
    if (perCodice) {
        pds::setLettera(d, dp::DIP_TIPO, 'A');
        pds::setIntero(d.data(), dp::DIP_ANNO, annoRun);
        std::memcpy(pds::posto(d.data(), dp::DIP_CODICE_LAVORATORE), codice,
                    dp::DIP_CODICE_LAVORATORE.lunghezza);
    }
    for (int rc = perCodice ? dip.leggiDaChiave(d) : dip.leggiPrimo(d); rc == 0;
         rc = dip.leggiSuccessivo(d)) {
        const bool stesso = pds::intero(d.data(), dp::DIP_ANNO) == annoRun &&
                            std::memcmp(pds::posto(d.data(), dp::DIP_CODICE_LAVORATORE), codice,
                                        dp::DIP_CODICE_LAVORATORE.lunghezza) == 0;
        if (!stesso) {
            // In worker-code order the first foreign record means there are no more of this
            // worker's; in the walk over the whole archive it may lie between two of them and is
            // only passed over.
            if (perCodice) break;
            continue;
        }
        const int numero = pds::intero(d.data(), dp::DIP_NUMERO);
        chiaveBusta(r, annoRun, numero, 0);
        for (int rb = buste.leggiDaChiave(r); rb == 0; rb = buste.leggiSuccessivo(r)) {
            if (pds::lettera(r, bu::BU_TIPO) != 'B' ||
                pds::intero(r.data(), bu::BU_ANNO) != annoRun ||
                pds::intero(r.data(), bu::BU_DIPENDENTE) != numero)
                break;
            const char genere = pds::lettera(r, bu::BU_GENERE);
            if (genere != 'A' && genere != 'B') continue;
            // Only a payslip that ends the relationship can be the answer: that test reads
            // nothing, so it comes before the look-ups of the position and of the declaration
            // record, which only read and decide the same whatever their order.
            if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(d.data(), r.data()) == 0 &&
                pds::lettera(r, bu::BU_STATO_RAPPORTO) != '5')
                continue;
            if (fnHaPosizioneINPSBusta(r.data()) == 0 ||
                fnIsPosizioneINPSBustaDiversa(parametri, r.data()) != 0)
                continue;
            // The position read here is what the relationship test below compares with the
            // declaration record, so it must be filled first; a payslip without a readable
            // position cannot be the answer.
            if (fnLeggiPosizioneINPS_Busta(azienda, r.data(), posizione) <= 0) continue;
            if (lf::fnLAVAccessoDatiNuovoConguaglioW32(r.data(), nc.data(), lf::MODO_LEGGI, 0) != 0)
                continue;
            if (fnIsBustaAltroRapportoDenuncia(parametri, nullptr, recordDenuncia, r.data(),
                                               nc.data(), posizione) != 0)
                continue;
            std::memcpy(busta, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_BUSTA));
            return 1;
        }
    }
    return 0;
}

// Gives 1 as soon as one event of the payslip has a kind that counts, 0 when none has or when no
// path to the company's event archive is obtained.
int fnHaEventoCigBusta(const char* recordAzienda, const char* busta) {
    char percorso[128];
    if (fnPathArchivioEvCigBs(pds::intero(recordAzienda, pds::ditte::DT_DITTA), percorso,
                              sizeof percorso) == 0)
        return 0;
    std::vector<char> r(static_cast<std::size_t>(pds::evcigbs::tracciato.lunghezza), 0);
    // The descriptor starts at -1 and is passed by address: the reading function opens the archive
    // and keeps it there between calls, so this function has to close it.
    int fd = -1, trovato = 0;
    while (fnLeggiSuccessivoEvCigBs(percorso, busta, &fd, r.data()) == 1) {
        const int tipo = pds::intero(r.data(), pds::evcigbs::EB_TIPO_CIG);
        // Kinds 1 to 8 and 10 count. An event of kind 9 or 11 is passed over and the reading goes
        // on; one of kind 10 ends it.
        if ((tipo >= 1 && tipo <= 8) || tipo == 10) {
            trovato = 1;
            break;
        }
    }
    // Leaving the loop at a match keeps the archive open, so it is closed here; the test covers
    // the case in which it was not opened.
    if (fd >= 0) isam::isamcl(fd);
    return trovato;
}

}  // namespace kal::filing
