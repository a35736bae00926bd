/*
 * Builds the "RP" records of earlier months for which the tele_r2 record carries pay corrections.
 * sbCostruisciRecordPeriodiPrecedenti walks the corrections and hands each filled one to
 * costruisciPeriodo, which prepares the record, builds it, adjusts its week groups from the
 * attendance days, adds events and amounts, and writes it. These steps work on one shared record
 * buffer and on the parameter block, which carries the corrected year and month meanwhile and is
 * then restored. The attendance scan also clears day events in tele_cg, using the key of the
 * record in work, so the record must be prepared first.
 */
#include "filing_engine/calendar/periodi_precedenti.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/eventi_archivio.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/cig/eventi_cig_periodi_precedenti.hpp"
#include "filing_engine/cig/eventi_cig_temporanei.hpp"
#include "filing_engine/cig/importi_eventi_periodo.hpp"
#include "filing_engine/cig/presenze_cig.hpp"
#include "filing_engine/employees/record_mtele_precedente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/home/evcigtmp.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;
namespace pr = pds::pres;
using campi::intero;
using core::Dec;

constexpr int LUNGHEZZA_TELE_R = 2048;
constexpr int LAYOUT_TELE_R = 5;
constexpr int LUNGHEZZA_TELE_R2 = 4096;
constexpr int LUNGHEZZA_DECIMALE = 7;

// The record's key and its correction period.
constexpr int TR_PROGRESSIVO = 34;
// Together these tell which month an "RP" record corrects; the lookup of an existing record
// compares both.
constexpr int TR_ANNO_CORREZIONE = 1329;
constexpr int TR_MESE_CORREZIONE = 1331;
// The bytes of the worker key the "RP" records of one worker and month share (type to 32-33).
constexpr int LUNGHEZZA_CHIAVE_LAVORATORE = 34;

// Week groups: week number, coverage, nineteen event codes.
constexpr int TR_GRUPPI = 110;
// Offsets inside one group: the week number fills the two bytes before the coverage, and the codes
// follow it directly.
constexpr int GRUPPO_COPERTURA = 2;
constexpr int GRUPPO_CODICI = 3;
// Nineteen codes of three bytes, 57 bytes blanked in one go.
constexpr int LUNGHEZZA_CODICI_GRUPPO = 19 * 3;

// The pay corrections of the tele_r2 record: two blocks of five (year, month, amount).
struct BloccoCorrezioni {
    int anni;
    int mesi;
    int importi;
};
// Offsets of the first element of each array; years and months advance by 2 bytes, amounts by 7.
// The third correction of the first block (i = 2) has its year at 42, month at 52 and amount at
// 72.
constexpr BloccoCorrezioni blocchi[] = {{38, 48, 58}, {163, 173, 183}};
constexpr int CORREZIONI_BLOCCO = 5;

// The current-kind record written beside a later "RP" record.
constexpr int TR_FLAG_1022 = 1022;
constexpr int TR_FLAG_1023 = 1023;
constexpr int TR_BIANCHI_DA = 1024;
// Inclusive end, hence the + 1 where the range is blanked: 1024 to 1032 is nine bytes.
constexpr int TR_BIANCHI_A = 1032;
constexpr int tr_bianchi_singoli[] = {1038, 1041, 1056};

// The run's flags of the previous-period sections.
constexpr int INDICATORE_PERIODI_1 = 61;
constexpr int INDICATORE_PERIODI_2 = 62;

// The day mark of the attendance record.
constexpr int PR_MARCA_GIORNO = 94;

// Daily calendar of the previous period: the slots' code, hours, type and identifier.
constexpr int TCG_CHIAVE_GIORNO = 36;
// Slots lie 28 bytes apart. Code (3), hours (7), type (1) and identifier (16) use the first 27;
// the last byte is not touched here.
constexpr int slotCalendario[] = {53, 81, 109};
constexpr int SLOT_ORE = 3;
constexpr int SLOT_TIPO = 10;
constexpr int SLOT_ID = 11;
constexpr int LUNGHEZZA_ID = 16;

// Nessuno means that no day of the week has decided yet, which is what imposta tests for.
enum class Stato { Nessuno, No, Si };

// `n` counts from 0 and is not checked; callers keep it below NUMERO_GRUPPI_SETTIMANA.
char* gruppo(char* record, int n) {
    return record + TR_GRUPPI + LUNGHEZZA_GRUPPO_SETTIMANA * n;
}

// The week states of the attendance scan.
struct Settimana {
    // -1 stands for no week yet, so the first day scanned opens a week without closing one.
    int numero = -1;
    // Set by a single CIG day; a week without one leaves the record as it is.
    bool conCig = false;
    // Si once an unmarked CIG day inside the month is met; No when just marked CIG days or
    // unmarked days outside the month were seen.
    Stato ordinario = Stato::Nessuno;
    // Si once a marked day or a day outside the month is met, even if No was set before.
    Stato misto = Stato::Nessuno;
};

// State kept for the whole scan, unlike Settimana, which starts afresh at each change of week. The
// record belongs to the caller.
struct Scansione {
    char* record;
    // Once one scanned week has matched a group, later unmatched weeks no longer take a free one.
    bool trovataUna = false;
    bool presoGruppo = false;
};

// Carries a finished week into the record: it looks for the group with the week's number and
// adjusts its coverage from the two states. With no match it may take the first free group
// instead.
void chiudiSettimana(Scansione& s, const Settimana& w) {
    if (!w.conCig) return;
    int libero = -1;
    for (int n = 0; n < NUMERO_GRUPPI_SETTIMANA; ++n) {
        char* g = gruppo(s.record, n);
        const int numero = intero(g, 0);
        // The first free group is just remembered, because the week's own group may still follow
        // further on.
        if (numero == 0 && libero < 0) libero = n;
        if (numero != w.numero) continue;
        s.trovataUna = true;
        char& copertura = g[GRUPPO_COPERTURA];
        // Coverage '0' becomes 'X' whatever the two states say, and the group's codes stay.
        if (copertura == '0') {
            copertura = 'X';
        } else if (w.ordinario != Stato::Si && (copertura == '1' || copertura == '2')) {
            // The week has no unmarked CIG day inside the month, so its event codes go together
            // with the coverage.
            copertura = 'X';
            std::memset(g + GRUPPO_CODICI, ' ', LUNGHEZZA_CODICI_GRUPPO);
        } else if (w.ordinario == Stato::Si && w.misto == Stato::Si && copertura == '1') {
            // An unmarked CIG day of the month shares the week with a marked or outside day: '1'
            // drops to '2', while a '2' already there stays.
            copertura = '2';
        }
        return;
    }
    // Example: if week 14 matched a group, a CIG week 15 without one adds nothing. If no week has
    // matched so far, week 15 takes the first free group with coverage 'X'.
    if (s.trovataUna || libero < 0) return;
    char* g = gruppo(s.record, libero);
    core::salvaInt16(g, static_cast<int16_t>(w.numero));
    g[GRUPPO_COPERTURA] = 'X';
    s.presoGruppo = true;
}

// Sorts copies and writes them back, since the groups are plain byte ranges in the record. The
// stable sort keeps groups with equal week numbers, such as the empty ones, in their order.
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

// Writes just while undecided, so a No cannot undo a Si. The Si values are assigned directly in
// the scan and therefore win whatever the order of the days.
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
    // Passes mtele[1] where the corrected record passes 'P', with the same progressive, so the two
    // records go side by side under different types.
    fnAccessoRecordTeleRAnno(azienda, mtele, r.data(), mtele[1], progressivo, ACCESSO_SOLO_CHIAVE);
    r[TR_FLAG_1022] = 'S';
    r[TR_FLAG_1023] = 'S';
    std::memset(r.data() + TR_BIANCHI_DA, ' ', TR_BIANCHI_A - TR_BIANCHI_DA + 1);
    for (int o : tr_bianchi_singoli)
        r[o] = ' ';
    fnScriviRecord(teleR.handle(), r.data(), "tele_r");
}

// One corrected period: the record prepared, built, its weeks and events, and written.
void costruisciPeriodo(char* indicatori, char* parametri, const char* azienda,
                       const char* dipendente, const char* busta, const char* altriDati,
                       const char* voci, int fdMtele, const char* mtele, int anno, int mese) {
    std::vector<char> record(LUNGHEZZA_TELE_R, ' ');
    if (fnPreparaRecordPeriodoPrecedente(mtele, record.data(), anno, mese, parametri) != 0) return;
    if (fnCostruisciRecordMtele(parametri, azienda, dipendente, busta, altriDati, voci, fdMtele,
                                mtele, record.data(), mese, anno, 0) == 0)
        return;
    // Set after the build succeeded, so a period dropped above leaves the run's flags alone.
    indicatori[INDICATORE_PERIODI_1] = 'S';
    indicatori[INDICATORE_PERIODI_2] = 'S';

    const int numeroAzienda = aziendaParametri(parametri);
    // The whole block is kept aside while the period is in work (the block is never longer).
    const std::vector<char> salvati(parametri, parametri + LUNGHEZZA_PARAMETRI);
    // The steps below receive `parametri` and must find the corrected period in it, not the
    // current one. A return added before the block is restored would leave the wrong month for the
    // rest of the run.
    pds::setIntero(parametri, pds::parametri::PAR_ANNO, static_cast<int16_t>(anno));
    pds::setIntero(parametri, pds::parametri::PAR_MESE, static_cast<int16_t>(mese));
    char giorni[LUNGHEZZA_DECIMALE];
    fnSettimaneCigPeriodoDaPresenze(numeroAzienda, anno, mese, record.data(), mtele,
                                    intero(dipendente, pds::dip::DIP_NUMERO.offset), giorni);
    // The temporary archive spans the two event steps and is dropped after them, so the next
    // corrected period starts with a new one.
    fnCreaArchivioTemporaneo(ARCHIVIO_EVENTI_PERIODO, pds::evcigtmp::tracciato.lunghezza);
    fnEventiCigBustePeriodo(parametri, azienda, dipendente, mtele, record.data(), giorni);
    record[1] = 'P';
    sbImportiEventiRecordPeriodo(parametri, azienda, dipendente, mtele, record.data());
    sbCancellaArchivioTemp(ARCHIVIO_EVENTI_PERIODO);
    // Restores the whole block, which also undoes other changes the steps may have made to it.
    std::memcpy(parametri, salvati.data(), salvati.size());

    const int progressivo = intero(record.data(), TR_PROGRESSIVO);
    // Progressive 1 needs no companion record; from 2 on the current-kind record is written before
    // the "RP" one.
    if (progressivo > 1) scriviRecordCorrente(numeroAzienda, mtele, progressivo);
    fnAccessoRecordTeleRAnno(numeroAzienda, mtele, record.data(), 'P', progressivo, ACCESSO_SCRIVI);
}

}  // namespace

// Widens the month to whole weeks, Monday to Sunday. A 31-day month that starts on a Wednesday (3)
// goes back 2 days, and its last day, a Friday (5), goes forward 2: 35 days in all.
void sbEstremiSettimaneMese(int32_t* primo, int32_t* ultimo, const char* periodo) {
    // `periodo` carries the year at byte 1 and the month at byte 5; callers must lay it out that
    // way.
    const int anno = intero(periodo, 1);
    const int mese = intero(periodo, 5);
    const int32_t inizio = core::numeroGiorno(anno, mese, 1);
    const int32_t fine = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    // Weekdays run from 1 (Monday) to 7 (Sunday).
    *primo = inizio - (core::giornoSettimana(inizio) - 1);
    *ultimo = fine + (7 - core::giornoSettimana(fine));
}

// Ascending by week number with the empty groups (0) last: 0, 14, 9 sorts to 9, 14, 0. Two empty
// groups compare equal, which keeps the ordering valid for the sort.
int fnConfrontaGruppiSettimana(const char* a, const char* b) {
    const int sa = intero(a, 0);
    const int sb = intero(b, 0);
    if (sa == sb) return 0;
    if (sa == 0) return 1;
    if (sb == 0) return -1;
    return sa < sb ? -1 : 1;
}

// On 0, `record` is either the stored "RP" record of that month or an initialised one with the key
// and a new progressive. Nonzero means that the buffer could not be initialised or tele_r not
// opened.
int fnPreparaRecordPeriodoPrecedente(const char* mtele, char* record, int anno, int mese,
                                     const char* parametri) {
    const int azzerato =
        labor::svc4::fnLAVAzzeraBufferConLimiteW32(record, LUNGHEZZA_TELE_R, LAYOUT_TELE_R);
    if (azzerato != 0) return azzerato;
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto teleR(percorsoArchivioLav(azienda, "tele_r"), 'u', 'm');
    if (!teleR) return 1;
    fnAccessoRecordTeleRAnno(azienda, mtele, record, 'P', 1, ACCESSO_SOLO_CHIAVE);
    // The browse reads into its own copy, because `record` must keep the key that each record read
    // is compared with.
    std::vector<char> letto(record, record + LUNGHEZZA_TELE_R);
    int candidato = 1;
    if (teleR.selezionaChiave(0) == 0) {
        for (int rc = teleR.leggiDaChiave(letto); rc == 0; rc = teleR.leggiSuccessivo(letto)) {
            // The 34 bytes compared end just before the progressive, so the loop passes through
            // all the progressives of this worker and month and stops at the next key.
            if (std::memcmp(letto.data(), record, 2) != 0 ||
                std::memcmp(letto.data() + 2, record + 2, LUNGHEZZA_CHIAVE_LAVORATORE - 2) != 0)
                break;
            // One past the last progressive read: with records 1 and 2 for other periods the new
            // one gets 3, and with none it stays 1.
            candidato = intero(letto.data(), TR_PROGRESSIVO) + 1;
            if (intero(letto.data(), TR_ANNO_CORREZIONE) == anno &&
                intero(letto.data(), TR_MESE_CORREZIONE) == mese) {
                // The stored record replaces the initialised one, so its progressive is used again
                // and the later write addresses the same key.
                std::memcpy(record, letto.data(), LUNGHEZZA_TELE_R);
                return 0;
            }
        }
    }
    core::salvaInt16(record + TR_PROGRESSIVO, static_cast<int16_t>(candidato));
    return 0;
}

// Blanks the event slots of one day in the daily calendar of the period. If the archive does not
// open or the day has no record, nothing happens and the caller is not told.
void sbAzzeraEventiGiornoCalendario(int azienda, const char* recordRP, const char* mtele,
                                    int giorno) {
    isam::ArchivioAperto teleCg(percorsoArchivioLav(azienda, "tele_cg"), 'u', 'm');
    if (!teleCg) return;
    std::vector<char> r(static_cast<std::size_t>(teleCg.lunghezzaRecord()), ' ');
    std::memcpy(r.data(), "AP", 2);
    // The 34 bytes from offset 2 include the progressive at 34, so the day found belongs to this
    // very "RP" record and not to another correction of the same worker.
    std::memcpy(r.data() + 2, recordRP + 2, TCG_CHIAVE_GIORNO - 2);
    core::salvaInt16(r.data() + cg::TCGGIORNO.offset, static_cast<int16_t>(giorno));
    if (teleCg.leggiEsatto(r) != 0) return;
    char& copertura = r[cg::TCGTIPCOP.offset];
    if (fnIsTipoLavoratoreSportSpettacolo(mtele) == 1) {
        // For these workers a coverage other than '0' or '1' leaves the whole day as it was, slots
        // included. Other workers keep their coverage and have the slots cleared.
        if (copertura != '0' && copertura != '1') return;
        copertura = 'X';
    }
    r[cg::TCGLAV.offset] = 'S';
    for (int slot : slotCalendario) {
        std::memset(r.data() + slot, ' ', 3);
        // The hours take a stored decimal zero; blanks are for the character fields around them.
        Dec().salva(r.data() + slot + SLOT_ORE, LUNGHEZZA_DECIMALE);
        r[slot + SLOT_TIPO] = ' ';
        std::memset(r.data() + slot + SLOT_ID, ' ', LUNGHEZZA_ID);
    }
    fnScriviRecord(teleCg.handle(), r.data(), "tele_cg");
}

// Walks the days of the whole weeks that touch the month, gathers the state of each week and
// closes it when the week number changes. `contatoreGiorni` receives the marked days of the month
// without hours. The return value is 0 even when an archive does not open; the count is then zero
// and the record unchanged.
int fnSettimaneCigPeriodoDaPresenze(int azienda, int anno, int mese, char* recordRP,
                                    const char* mtele, int dipendente, char* contatoreGiorni) {
    int contati = 0;
    Dec().salva(contatoreGiorni, LUNGHEZZA_DECIMALE);
    char periodo[10] = {};
    core::salvaInt16(periodo + 1, static_cast<int16_t>(anno));
    core::salvaInt16(periodo + 5, static_cast<int16_t>(mese));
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
        // The change of week is handled before the attendance read, so a day without a record
        // still closes the week before it.
        if (numero != settimana.numero) {
            if (settimana.numero >= 0) chiudiSettimana(scansione, settimana);
            settimana = Settimana{numero};
        }
        // A day without attendance adds nothing to the states of its week.
        if (fnLeggiRecordPerData(pres.handle(), presenza.data(), dipendente, data) != 1) continue;
        const bool cig = fnSlotCigPresenza(presenza.data(), eventi.handle()) >= 0;
        if (cig) settimana.conCig = true;
        const core::DataCivile d = core::dataDaNumero(giorno);
        const bool nelMese = d.anno == anno && d.mese == mese;
        if (presenza[PR_MARCA_GIORNO] == 'X') {
            if (cig) imposta(settimana.ordinario, Stato::No);
            settimana.misto = Stato::Si;
            if (nelMese) {
                sbAzzeraEventiGiornoCalendario(azienda, recordRP, mtele, d.giorno);
                // Of the marked days in the month just those with zero hours count: hours of 0, 4
                // and 0 give 2.
                if (Dec::carica(presenza.data() + pr::PR_ORE.offset, pr::PR_ORE.lunghezza).zero())
                    ++contati;
            }
        } else if (!nelMese) {
            // Example: a Monday outside the month sets No and Si; a CIG Wednesday inside it then
            // turns the first into Si, and the week's coverage '1' becomes '2'.
            imposta(settimana.ordinario, Stato::No);
            settimana.misto = Stato::Si;
        } else if (cig) {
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
    // When this check returns 1, no correction is processed at all.
    if (fnEsisteBustaBasePrecedente(parametri, busta, numeroAzienda, mtele) == 1) return;
    std::vector<char> teleR2(LUNGHEZZA_TELE_R2, ' ');
    if (fnAccessoRecordTeleR2(numeroAzienda, mtele, teleR2.data(), mtele[1], ACCESSO_LEGGI) != 0)
        return;
    for (const auto& blocco : blocchi) {
        for (int i = 0; i < CORREZIONI_BLOCCO; ++i) {
            const int anno = intero(teleR2.data(), blocco.anni + 2 * i);
            const int mese = intero(teleR2.data(), blocco.mesi + 2 * i);
            const bool importo =
                !Dec::carica(teleR2.data() + blocco.importi + LUNGHEZZA_DECIMALE * i,
                             LUNGHEZZA_DECIMALE)
                     .zero();
            // Empty slots are skipped and do not end the list, so a correction after a gap is
            // still found. The amount is tested against zero alone, so a negative one counts too.
            if (anno == 0 || mese == 0 || !importo) continue;
            costruisciPeriodo(indicatori, parametri, azienda, dipendente, busta, altriDati, voci,
                              fdMtele, mtele, anno, mese);
        }
    }
}

}  // namespace kal::filing
