/*
 * Builds the tele_r records of earlier periods whose pay is corrected in the current month. The
 * corrections come from the worker's tele_r2 record; for each one a record of the period is found
 * or prepared, filled by the record builder, adjusted to the attendance and given its events
 * before it is written. While a period is in work the shared parameter block carries that period's
 * year and month, and it is put back before the write. The attendance scan changes both the week
 * groups of the record in memory and the daily tele_cg records on disk. The section flags passed
 * in are set once a period has been built.
 */
#include "filing_engine/employees/periodi_precedenti.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/eventi_cig_temporanei.hpp"
#include "filing_engine/calendar/presenze_cig.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/calendar/record_mtele_precedente.hpp"
#include "filing_engine/cig/eventi_cig_periodi_precedenti.hpp"
#include "filing_engine/cig/importi_eventi_periodo.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/home/evcigtmp.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;
namespace pr = pds::pres;
namespace tr = pds::tele_r;
namespace tr2 = pds::tele_r2;
using core::Dec;

constexpr int LUNGHEZZA_TELE_R = tr::tracciato.lunghezza;
constexpr int LAYOUT_TELE_R = 5;
constexpr int LUNGHEZZA_TELE_R2 = tr2::tracciato.lunghezza;
// The caller's day counter is a decimal stored in this many bytes, so buffers handed to the scan
// must be at least this long.
constexpr int LUNGHEZZA_DECIMALE = 7;

// The pay corrections of the tele_r2 record: two blocks of five (year, month, amount).
struct BloccoCorrezioni {
    const pds::Campo& anni;
    const pds::Campo& mesi;
    const pds::Campo& importi;
};
constexpr BloccoCorrezioni blocchi[] = {
    {tr2::TR2_ANNO_CORREZIONE, tr2::TR2_MESE_CORREZIONE, tr2::TR2_IMPORTO_CORREZIONE},
    {tr2::TR2_ANNO_CORREZIONE_2, tr2::TR2_MESE_CORREZIONE_2, tr2::TR2_IMPORTO_CORREZIONE_2}};

// Section flags: the record keeps flag k at the occurrence k - PRIMA_SEZIONE_TELE_R of its section
// flags.
// The previous-period sections the run flags for a built period.
constexpr int SEZIONE_PERIODI_PRECEDENTI = 61;
constexpr int SEZIONE_RETRIBUZIONI_PRECEDENTI = 62;
// The flags the current-kind record written beside a later "RP" record leaves blank.
constexpr int sezioniInBianco[] = {63, 64, 65, 66, 67, 68, 69, 70, 71, 77, 80, 95};

// Nessuno means that no day of the week has decided the state yet, which is different from a No
// that a day has given.
enum class Stato { Nessuno, No, Si };

// A week group starts at its week number, so the address of that field is the address of the whole
// group.
char* gruppo(char* record, int n) {
    return pds::posto(record, tr::TR_SETTIMANA_NUMERO, n);
}

// The week states of the attendance scan.
struct Settimana {
    // The value -1 marks that no week is open yet, so the first day scanned closes nothing.
    int numero = -1;
    bool conCig = false;
    Stato ordinario = Stato::Nessuno;
    Stato misto = Stato::Nessuno;
};

// Both marks last for the whole scan, not for one week: whether a week already had its group in
// the record, and whether a free group was taken, which makes a sort necessary.
struct Scansione {
    char* record;
    bool trovataUna = false;
    bool presoGruppo = false;
};

// Applies a finished week to its group in the record. A week without a CIG day changes nothing. An
// existing group has its type adjusted from the week's states; a week with no group may take a
// free one.
void chiudiSettimana(Scansione& s, const Settimana& w) {
    if (!w.conCig) return;
    int libero = -1;
    for (int n = 0; n < NUMERO_GRUPPI_SETTIMANA; ++n) {
        const int numero = pds::intero(s.record, tr::TR_SETTIMANA_NUMERO, n);
        // Number 0 marks a free group. The first is remembered, but the search goes on because the
        // week's own group may come later.
        if (numero == 0 && libero < 0) libero = n;
        if (numero != w.numero) continue;
        s.trovataUna = true;
        char& copertura = *pds::posto(s.record, tr::TR_SETTIMANA_TIPO, n);
        if (copertura == '0') {
            copertura = 'X';
        } else if (w.ordinario != Stato::Si && (copertura == '1' || copertura == '2')) {
            // No unmarked CIG day of the month was found in this week, so the group loses its full
            // or partial type together with its event codes.
            copertura = 'X';
            pds::setTesto(s.record, tr::TR_SETTIMANA_EVENTI, "", n);
        } else if (w.ordinario == Stato::Si && w.misto == Stato::Si && copertura == '1') {
            // The week holds unmarked CIG days of the month and also other days that make it
            // mixed, so type '1' drops to '2'. Example: Monday unmarked with CIG and Tuesday
            // marked 'X' give Si for both states.
            copertura = '2';
        }
        return;
    }
    // Once a week has matched a group already in the record, later weeks without one are not
    // added. Until then such a week takes the first free group, and with none free it is left out.
    if (s.trovataUna || libero < 0) return;
    pds::setIntero(s.record, tr::TR_SETTIMANA_NUMERO, w.numero, libero);
    pds::setTesto(s.record, tr::TR_SETTIMANA_TIPO, "X", libero);
    s.presoGruppo = true;
}

// Whole groups are moved, not just their numbers, so each week keeps its type and events. The sort
// is stable, so groups that compare equal keep their order.
void ordinaGruppi(char* record) {
    using Gruppo = std::array<char, LUNGHEZZA_GRUPPO_SETTIMANA>;
    std::array<Gruppo, NUMERO_GRUPPI_SETTIMANA> gruppi;
    for (int n = 0; n < NUMERO_GRUPPI_SETTIMANA; ++n)
        std::memcpy(gruppi[n].data(), gruppo(record, n), LUNGHEZZA_GRUPPO_SETTIMANA);
    std::stable_sort(gruppi.begin(), gruppi.end(), [](const Gruppo& a, const Gruppo& b) {
        return fnConfrontaGruppiSettimana(a.data(), b.data()) < 0;
    });
    for (int n = 0; n < NUMERO_GRUPPI_SETTIMANA; ++n)
        std::memcpy(gruppo(record, n), gruppi[n].data(), LUNGHEZZA_GRUPPO_SETTIMANA);
}

// Fills an undecided state only. Days that must prevail assign the state directly instead, so the
// final state does not depend on the order of the days.
void imposta(Stato& s, Stato valore) {
    if (s == Stato::Nessuno) s = valore;
}

// The extra current-kind record of a later "RP" record: the previous-period sections flagged,
// the rest as the initialiser leaves it.
void scriviRecordCorrente(int azienda, const char* mtele, int progressivo) {
    isam::ArchivioAperto teleR(percorsoArchivioLav(azienda, "tele_r"), 'u', 'm');
    if (!teleR) return;
    std::vector<char> r(LUNGHEZZA_TELE_R, ' ');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), LUNGHEZZA_TELE_R, LAYOUT_TELE_R) != 0)
        return;
    sbAzzeraIndicatoriDatiAggiuntivi(r.data());
    // This access fills in the record's key with the progressive of the "RP" record, under the
    // kind given by the second character of the mtele type.
    fnAccessoRecordTeleRAnno(azienda, mtele, r.data(), pds::testo(mtele, pds::mtele::MT_TIPO)[1],
                             progressivo, ACCESSO_SOLO_CHIAVE);
    for (int sezione : {SEZIONE_PERIODI_PRECEDENTI, SEZIONE_RETRIBUZIONI_PRECEDENTI})
        pds::setTesto(r.data(), tr::TR_INDICATORI_SEZIONE, "S", sezione - PRIMA_SEZIONE_TELE_R);
    for (int sezione : sezioniInBianco)
        pds::setTesto(r.data(), tr::TR_INDICATORI_SEZIONE, " ", sezione - PRIMA_SEZIONE_TELE_R);
    fnScriviRecord(teleR.handle(), r.data(), "tele_r");
}

// One corrected period: the record prepared, built, its weeks and events, and written.
void costruisciPeriodo(char* indicatori, char* parametri, const char* azienda,
                       const char* dipendente, const char* busta, const char* altriDati,
                       const char* voci, int fdMtele, const char* mtele, int anno, int mese) {
    std::vector<char> record(LUNGHEZZA_TELE_R, ' ');
    // Zero covers both a record found on file and a new one; anything else means the period cannot
    // be prepared, and it is skipped.
    if (fnPreparaRecordPeriodoPrecedente(mtele, record.data(), anno, mese, parametri) != 0) return;
    // Here 0 means that nothing was built, the reverse of the call above. Leaving now keeps the
    // section flags and the archives as they were for this period.
    if (fnCostruisciRecordMtele(parametri, azienda, dipendente, busta, altriDati, voci, fdMtele,
                                mtele, record.data(), mese, anno, 0) == 0)
        return;
    indicatori[SEZIONE_PERIODI_PRECEDENTI] = 'S';
    indicatori[SEZIONE_RETRIBUZIONI_PRECEDENTI] = 'S';

    const int numeroAzienda = aziendaParametri(parametri);
    // The whole block is kept aside while the period is in work (the block is never longer).
    const std::vector<char> salvati(parametri, parametri + LUNGHEZZA_PARAMETRI);
    // The routines below receive the parameter block, so it must name the corrected period and not
    // the declaration month until it is restored.
    pds::setIntero(parametri, pds::parametri::PAR_ANNO, static_cast<int16_t>(anno));
    pds::setIntero(parametri, pds::parametri::PAR_MESE, static_cast<int16_t>(mese));
    char giorni[LUNGHEZZA_DECIMALE];
    // This comes before the events because it fills `giorni`, which the event routine receives,
    // and settles the weeks of the record.
    fnSettimaneCigPeriodoDaPresenze(numeroAzienda, anno, mese, record.data(), mtele,
                                    pds::intero(dipendente, pds::dip::DIP_NUMERO), giorni);
    // The temporary archive lives for one period only: created before the events are gathered,
    // deleted after the amounts are computed, so no event passes from one correction to the next.
    fnCreaArchivioTemporaneo(ARCHIVIO_EVENTI_PERIODO, pds::evcigtmp::tracciato.lunghezza);
    fnEventiCigBustePeriodo(parametri, azienda, dipendente, mtele, record.data(), giorni);
    pds::posto(record.data(), tr::TRTR_PER)[1] = 'P';
    sbImportiEventiRecordPeriodo(parametri, azienda, dipendente, mtele, record.data());
    sbCancellaArchivioTemp(ARCHIVIO_EVENTI_PERIODO);
    // The saved copy also undoes other changes the calls may have made to the block, not just year
    // and month.
    std::memcpy(parametri, salvati.data(), salvati.size());

    const int progressivo = pds::intero(record.data(), tr::TRDATRET);
    // A period with progressive 2 or higher also gets a current-kind record under the same
    // progressive; the first needs none.
    if (progressivo > 1) scriviRecordCorrente(numeroAzienda, mtele, progressivo);
    fnAccessoRecordTeleRAnno(numeroAzienda, mtele, record.data(), 'P', progressivo, ACCESSO_SCRIVI);
}

}  // namespace

// Widens the month to whole weeks, Monday to Sunday, as day numbers. May 2024 starts on a
// Wednesday (3) and goes back two days to Monday 29 April; it ends on a Friday (5) and goes on two
// days to Sunday 2 June.
void sbEstremiSettimaneMese(int32_t* primo, int32_t* ultimo, const char* periodo) {
    const int anno = pds::intero(periodo, pds::buste::BU_ANNO);
    const int mese = pds::intero(periodo, pds::buste::BU_MESE);
    const int32_t inizio = core::numeroGiorno(anno, mese, 1);
    const int32_t fine = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    // Weekdays run from 1 (Monday) to 7 (Sunday).
    *primo = inizio - (core::giornoSettimana(inizio) - 1);
    *ultimo = fine + (7 - core::giornoSettimana(fine));
}

// Orders by week number with the free groups, numbered 0, at the end: 23, 0, 22 becomes 22, 23, 0.
// Two free groups compare equal, as a sort needs.
int fnConfrontaGruppiSettimana(const char* a, const char* b) {
    // Each group opens with its week number.
    const int sa = core::caricaInt16(a);
    const int sb = core::caricaInt16(b);
    if (sa == sb) return 0;
    if (sa == 0) return 1;
    if (sb == 0) return -1;
    return sa < sb ? -1 : 1;
}

int fnPreparaRecordPeriodoPrecedente(const char* mtele, char* record, int anno, int mese,
                                     const char* parametri) {
    const int azzerato =
        labor::svc4::fnLAVAzzeraBufferConLimiteW32(record, LUNGHEZZA_TELE_R, LAYOUT_TELE_R);
    if (azzerato != 0) return azzerato;
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto teleR(percorsoArchivioLav(azienda, "tele_r"), 'u', 'm');
    if (!teleR) return 1;
    fnAccessoRecordTeleRAnno(azienda, mtele, record, 'P', 1, ACCESSO_SOLO_CHIAVE);
    // The search works on a copy, so `record` keeps its cleared content and its key if no period
    // matches.
    std::vector<char> letto(record, record + LUNGHEZZA_TELE_R);
    int candidato = 1;
    if (teleR.selezionaChiave(0) == 0) {
        for (int rc = teleR.leggiDaChiave(letto); rc == 0; rc = teleR.leggiSuccessivo(letto)) {
            // The same type and worker key up to the element number (the progressive follows).
            if (pds::testo(letto.data(), tr::TRTR_PER) != pds::testo(record, tr::TRTR_PER) ||
                std::memcmp(pds::posto(letto.data(), tr::TRMESE), pds::posto(record, tr::TRMESE),
                            tr::TRDATRET.offset - tr::TRMESE.offset) != 0)
                break;
            // The progressives come in ascending order, so after the last one this is the next
            // number. With 1 for January and 2 for February on file, a correction of March gets 3.
            candidato = pds::intero(letto.data(), tr::TRDATRET) + 1;
            if (pds::intero(letto.data(), tr::TR_ANNO_RIFERIMENTO) == anno &&
                pds::intero(letto.data(), tr::TR_MESE_RIFERIMENTO) == mese) {
                // A period already on file is reused whole, with its own progressive, so a
                // repeated run does not add a second record for it.
                std::memcpy(record, letto.data(), LUNGHEZZA_TELE_R);
                return 0;
            }
        }
    }
    // No record of the period exists: only the progressive is changed here, and it stays 1 when
    // the worker has no earlier record.
    pds::setIntero(record, tr::TRDATRET, candidato);
    return 0;
}

// Clears the events of one calendar day in tele_cg and writes the day back. A day with no record
// there is left alone, since the exact read must succeed first.
void sbAzzeraEventiGiornoCalendario(int azienda, const char* recordRP, const char* mtele,
                                    int giorno) {
    isam::ArchivioAperto teleCg(percorsoArchivioLav(azienda, "tele_cg"), 'u', 'm');
    if (!teleCg) return;
    std::vector<char> r(static_cast<std::size_t>(teleCg.lunghezzaRecord()), ' ');
    pds::setTesto(r.data(), cg::TCGTR_PER, "AP");
    // The worker key of the record, month to pay-data number, as tele_r keeps it.
    std::memcpy(pds::posto(r.data(), cg::TCGMESE), pds::posto(recordRP, tr::TRMESE),
                cg::TCGGIORNO.offset - cg::TCGMESE.offset);
    pds::setIntero(r.data(), cg::TCGGIORNO, giorno);
    if (teleCg.leggiEsatto(r) != 0) return;
    char& copertura = *pds::posto(r, cg::TCGTIPCOP);
    if (fnIsTipoLavoratoreSportSpettacolo(mtele) == 1) {
        // For these workers a day is touched only when its coverage is '0' or '1', and it then
        // becomes 'X'. For the others the coverage stays as it is and the events are cleared.
        if (copertura != '0' && copertura != '1') return;
        copertura = 'X';
    }
    pds::setLettera(r, cg::TCGLAV, 'S');
    // Each occurrence is emptied in its four fields together, so no code remains without its hours
    // or the reverse.
    for (int i = 0; i < cg::TCGEVECOD.ripetizioni; ++i) {
        pds::setTesto(r.data(), cg::TCGEVECOD, "", i);
        pds::setDec(r.data(), cg::TCGEVEORE, Dec(), i);
        pds::setTesto(r.data(), cg::TCGEVETIP, "", i);
        pds::setTesto(r.data(), cg::TCGEVEID, "", i);
    }
    fnScriviRecord(teleCg.handle(), r.data(), "tele_cg");
}

int fnSettimaneCigPeriodoDaPresenze(int azienda, int anno, int mese, char* recordRP,
                                    const char* mtele, int dipendente, char* contatoreGiorni) {
    int contati = 0;
    // The counter is set to zero before the archives are opened, so the early returns, which also
    // answer 0, leave it readable.
    Dec().salva(contatoreGiorni, LUNGHEZZA_DECIMALE);
    // A small stand-alone buffer in the payslip's layout is enough, because the routine that finds
    // the week limits reads just the year and month fields.
    char periodo[10] = {};
    pds::setIntero(periodo, pds::buste::BU_ANNO, anno);
    pds::setIntero(periodo, pds::buste::BU_MESE, mese);
    int32_t primo = 0, ultimo = 0;
    sbEstremiSettimaneMese(&primo, &ultimo, periodo);

    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    if (!eventi) return 0;
    std::vector<char> presenza(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
    Scansione scansione{recordRP};
    Settimana settimana;
    char data[4];
    for (int32_t giorno = primo; giorno <= ultimo; ++giorno) {
        core::salvaInt32(data, giorno);
        const int numero = fnProgressivoSettimana(data);
        if (numero != settimana.numero) {
            // A change of week number closes the week before it, and the new week starts with all
            // its states undecided.
            if (settimana.numero >= 0) chiudiSettimana(scansione, settimana);
            settimana = Settimana{numero};
        }
        // A day without attendance leaves the states of its week as they are.
        if (fnLeggiRecordPerData(pres.handle(), presenza.data(), dipendente, data) != 1) continue;
        const bool cig = fnSlotCigPresenza(presenza.data(), eventi.handle()) >= 0;
        if (cig) settimana.conCig = true;
        const core::DataCivile d = core::dataDaNumero(giorno);
        // The scan runs over whole weeks, so its edges can fall in the neighbouring months. Those
        // days shape the state of their week but change no calendar day and are not counted.
        const bool nelMese = d.anno == anno && d.mese == mese;
        if (pds::testo(presenza.data(), pr::PR_MARCA_GIORNO)[0] == 'X') {
            if (cig) imposta(settimana.ordinario, Stato::No);
            settimana.misto = Stato::Si;
            if (nelMese) {
                sbAzzeraEventiGiornoCalendario(azienda, recordRP, mtele, d.giorno);
                // Only a marked day with no hours at all is counted; one with some hours still has
                // its events cleared.
                if (pds::dec(presenza.data(), pr::PR_ORE).zero()) ++contati;
            }
        } else if (!nelMese) {
            // An unmarked day of another month cannot make the week ordinary, but it does make it
            // mixed.
            imposta(settimana.ordinario, Stato::No);
            settimana.misto = Stato::Si;
        } else if (cig) {
            // One unmarked CIG day in the month is enough to make the week ordinary, even after a
            // marked day gave No. It cannot take back a mixed state already set.
            settimana.ordinario = Stato::Si;
            imposta(settimana.misto, Stato::No);
        }
    }
    // The scan ends on a Sunday: the week that Sunday opens is not closed.
    if (scansione.presoGruppo) ordinaGruppi(recordRP);
    Dec::daIntero(contati).salva(contatoreGiorni, LUNGHEZZA_DECIMALE);
    return 0;
}

void sbCostruisciRecordPeriodiPrecedenti(char* indicatori, char* parametri, const char* azienda,
                                         const char* dipendente, const char* busta,
                                         const char* altriDati, const char* voci, int fdMtele,
                                         const char* mtele) {
    const int numeroAzienda = aziendaParametri(parametri);
    // When the base payslip test answers 1, no correction is built and the flags stay as they
    // were.
    if (fnEsisteBustaBasePrecedente(parametri, busta, numeroAzienda, mtele) == 1) return;
    std::vector<char> teleR2(LUNGHEZZA_TELE_R2, ' ');
    if (fnAccessoRecordTeleR2(numeroAzienda, mtele, teleR2.data(),
                              pds::testo(mtele, pds::mtele::MT_TIPO)[1], ACCESSO_LEGGI) != 0)
        return;
    for (const auto& blocco : blocchi) {
        for (int i = 0; i < blocco.anni.ripetizioni; ++i) {
            const int anno = pds::intero(teleR2.data(), blocco.anni, i);
            const int mese = pds::intero(teleR2.data(), blocco.mesi, i);
            const bool importo = !pds::dec(teleR2.data(), blocco.importi, i).zero();
            // A correction needs year, month and a non-zero amount; an incomplete entry is skipped
            // without ending the block, because a later entry may be filled.
            if (anno == 0 || mese == 0 || !importo) continue;
            costruisciPeriodo(indicatori, parametri, azienda, dipendente, busta, altriDati, voci,
                              fdMtele, mtele, anno, mese);
        }
    }
}

}  // namespace kal::filing
