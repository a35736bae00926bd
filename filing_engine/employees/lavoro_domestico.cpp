/*
 * Carries a payslip's home-work periods into the worker's 'D' week-data record and the month's
 * event table. The entry point finds the pay item, prepares the 'D' record in memory and passes it
 * to the period step, which walks the payslip's lines in "domi" and follows each to its delivery.
 * Deliveries that pass the date checks update the record and build events. Only when at least one
 * did is the record written, so a failure on the way leaves the archive as it was. Base and days
 * accumulate over the payslips of a month.
 */
#include "filing_engine/employees/lavoro_domestico.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/indici.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/esclusione_settimane.hpp"
#include "filing_engine/calendar/eventi_settimanali.hpp"
#include "filing_engine/calendar/giorni_part_time.hpp"
#include "filing_engine/calendar/ore_mese.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_busta.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace tr = pds::tele_r;
namespace bu = pds::buste;
namespace dm = pds::domi;
using core::Dec;

constexpr int LUNGHEZZA_TELE_R = 2048;
constexpr int LUNGHEZZA_CAUSA = 2048;
constexpr int LAYOUT_TELE_R = 5;
constexpr int LUNGHEZZA_DECIMALE = 7;
// The hours of a home-work period as the payslip gives them.
Dec oreDomicilio(const char* busta) {
    // Hours given on the payslip win; otherwise they come from the amount: 400.00 with a divisor
    // of 8.00 gives 50 hours.
    const Dec ore = pds::dec(busta, bu::BU_ORE_DOMICILIO);
    if (!ore.zero()) return ore;
    return Dec::dividi(pds::dec(busta, bu::BU_IMPORTO_DOMICILIO),
                       pds::dec(busta, bu::BU_DIVISORE_DOMICILIO));
}

// The payslip's paid days into the 'D' record, for a base payslip whose days are declared
// through it.
void sbGiorniDomestico(char* teleR, const char* parametri, const char* recordAzienda,
                       const char* recordLavoratore, const char* dipendente,
                       const char* supplementari, const char* busta) {
    // A payslip of another genre, or one whose month is excluded, leaves the day count as it is.
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' ||
        fnEsclusioneCausaleSettimane(recordAzienda, pds::intero(busta, bu::BU_DIPENDENTE),
                                     pds::intero(busta, bu::BU_ANNO),
                                     pds::intero(busta, bu::BU_MESE)) != 0)
        return;
    // All four conditions must hold for the flag to be 1. One of them looks at the event codes
    // already in the 'D' record, so the result depends on the record having been read before.
    const int parte = fnIsBustaPartTime(dipendente, busta) != 0 &&
                              pds::lettera(dipendente, pds::dip::DIP_TIPO_PART_TIME) == 'I' &&
                              pds::lettera(dipendente, pds::dip::DIP_CLASSE_ORARIO) == '3' &&
                              fnHaCodiciEventoSettimana(teleR) != 0
                          ? 1
                          : 0;
    char giorni[LUNGHEZZA_DECIMALE] = {};
    char settimane[LUNGHEZZA_DECIMALE] = {};
    if (fnGiorniPercentualePartTime(parametri, recordAzienda, recordLavoratore, busta, dipendente,
                                    supplementari, giorni, settimane, parte, 0, nullptr) != 0)
        return;
    // Adds to the days of earlier payslips, as 20 + 6 = 26. The new count is taken as a 2-byte
    // integer from the start of the buffer.
    pds::setIntero(teleR, tr::TR_GIORNI_DOMESTICO,
                   static_cast<int16_t>(pds::intero(teleR, tr::TR_GIORNI_DOMESTICO) +
                                        core::caricaInt16(giorni)));
}

}  // namespace

int fnDatePeriodoDomestico(const char* consegna, PeriodoDomestico& periodo) {
    periodo.inizio = pds::data(consegna, dm::DO_INIZIO_PERIODO);
    periodo.fine = pds::data(consegna, dm::DO_FINE_PERIODO);
    periodo.riferimento = pds::data(consegna, dm::DO_DATA_RIFERIMENTO);
    // The reference date is not judged here but in the next check, and the order of the two days
    // is not compared.
    return periodo.inizio > 0 && periodo.fine > 0 ? 0 : 1;
}

int fnPeriodoDomesticoDaDichiarare(const PeriodoDomestico& periodo, int32_t primoGiornoMese,
                                   int32_t assunzione) {
    // For a month starting on 1 May, a reference date of 30 April counts and 1 May does not. A
    // reference on the hiring day itself counts, and a hiring date of 0 excludes nothing.
    return periodo.riferimento > 0 && periodo.riferimento < primoGiornoMese &&
                   periodo.riferimento >= assunzione
               ? 1
               : 0;
}

void sbDataPeriodoDomestico(char* teleR, const PeriodoDomestico& periodo) {
    char* data = pds::posto(teleR, tr::TR_DATA_DOMESTICO);
    const int32_t attuale = core::caricaInt32(data);
    // With 20 March stored, 10 March replaces it and 25 March does not. The reference date must be
    // positive: the caller checks this first, otherwise a 0 would replace a valid date.
    if (attuale <= 0 || attuale > periodo.riferimento) core::salvaInt32(data, periodo.riferimento);
}

int fnSommaImponibileDomestico(char* teleR, const char* busta) {
    char* importo = pds::posto(teleR, tr::TR_IMPORTO_DOMESTICO);
    const int lunghezza = tr::TR_IMPORTO_DOMESTICO.lunghezza;
    const Dec somma =
        Dec::carica(importo, lunghezza) + pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    // The size is tested before the save, so an overflowing sum never reaches the record.
    if (!somma.entraIn(lunghezza)) return 1;
    somma.salva(importo, lunghezza);
    return 0;
}

int fnPeriodiLavoroDomestico(RigaEvento* righe, const char* recordLavoratore, char* teleR,
                             const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* supplementari, const char* busta,
                             const char* /*altriDati*/, int codiceLadom, const char* causali,
                             int anno, int mese) {
    // The LADOM item must be defined.
    std::vector<char> causa(LUNGHEZZA_CAUSA, 0);
    if (fnLeggiCausa(codiceLadom, causa.data()) != 1) return -1;
    const std::string cartella = fmt::format("/usr/pag/{:04d}", aziendaParametri(parametri));
    // Done before the archive is opened, because the lines are found through key 3.
    fnVerificaIndiceArchivio(3, "domi", cartella.c_str(), "/usr/pag/idx");
    const int32_t primoGiornoMese =
        core::numeroGiornoDaTesto(fmt::format("{:04d}{:02d}01", anno, mese).c_str());

    isam::ArchivioAperto domi("domi", 'r', 'm');
    if (!domi) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio : domi", domi.errore()).c_str());
        return -1;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(domi.lunghezzaRecord());
    // Both buffers have the size of a "domi" record: one holds the payslip's line, which also
    // drives the walk, the other the delivery it points at.
    std::vector<char> riga(lunghezza, 0), consegna(lunghezza, 0);
    // Key 3 gives the payslip's 'B' lines: kind, payslip year and month, employee.
    if (const int errore = domi.selezionaChiave(3); errore != 0) {
        base::errdisp(99, fmt::format("Errore <{}> in apertura archivio : domi", errore).c_str());
        return -1;
    }
    // The key uses the payslip's own year and month, which may differ from the declaration month
    // passed in `anno` and `mese`.
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int dipendenteBusta = pds::intero(busta, bu::BU_DIPENDENTE);
    pds::setLettera(riga, dm::DO_TIPO, 'B');
    pds::setIntero(riga.data(), dm::DO_ANNO_BUSTA, annoBusta);
    pds::setIntero(riga.data(), dm::DO_MESE_BUSTA, meseBusta);
    pds::setIntero(riga.data(), dm::DO_DIPENDENTE, dipendenteBusta);
    // Tests the line just read, since the buffer is captured by reference; the first line of
    // another payslip ends the walk.
    auto dellaBusta = [&]() {
        return pds::lettera(riga, dm::DO_TIPO) == 'B' &&
               pds::intero(riga.data(), dm::DO_ANNO_BUSTA) == annoBusta &&
               pds::intero(riga.data(), dm::DO_MESE_BUSTA) == meseBusta &&
               pds::intero(riga.data(), dm::DO_DIPENDENTE) == dipendenteBusta;
    };

    const int32_t assunzione = pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE);
    PeriodoEventoSettimanale evento;
    evento.causali = causali;
    // The event types are a bit mask, with one bit per type number; only the home-work bit is set.
    evento.tipiBassi = 1u << TIPO_LAVORO_DOMICILIO;
    evento.ore = oreDomicilio(busta);
    // These two live outside the loop, so what one call of the event builder leaves in them is
    // there for the next line.
    int flagClassi = 0;
    std::string classi(LUNGHEZZA_CLASSI_GIORNO, ' ');

    int esito = 0;
    for (int rc = domi.leggiDaChiave(riga); rc == 0 && dellaBusta();
         rc = domi.leggiSuccessivo(riga)) {
        PeriodoDomestico periodo;
        // The checks run from the cheapest precondition on: delivery found, both days set,
        // reference date in range. A line that fails one is skipped and the walk goes on.
        if (fnLeggiDomi(riga.data(), consegna.data()) != 0 ||
            fnDatePeriodoDomestico(consegna.data(), periodo) != 0 ||
            fnPeriodoDomesticoDaDichiarare(periodo, primoGiornoMese, assunzione) == 0)
            continue;
        sbDataPeriodoDomestico(teleR, periodo);
        // The base and the paid days are the payslip's: taken once, whatever the number of its
        // lines.
        if (esito == 0) {
            // The date in memory has already changed at this point, but -1 keeps the caller from
            // writing the record.
            if (fnSommaImponibileDomestico(teleR, busta) != 0) return -1;
            if (recordLavoratore != nullptr)
                sbGiorniDomestico(teleR, parametri, recordAzienda, recordLavoratore, dipendente,
                                  supplementari, busta);
        }
        // Set only after the block above, which relies on 0 to recognise the first line that
        // counts. With three lines and a base of 500.00 the record gains 500.00, not 1500.00.
        esito = 1;
        // Each line of the delivery is its own period.
        evento.dataInizio = pds::data(consegna, dm::DO_INIZIO_PERIODO);
        evento.dataFine = pds::data(consegna, dm::DO_FINE_PERIODO);
        if (fnCostruisciEventiSettimanali(righe, recordAzienda, parametri, dipendente, busta,
                                          evento, &flagClassi, classi.data()) != 0)
            return -1;
    }
    return esito;
}

int fnElaboraLavoroDomestico(RigheEventi righe, const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* supplementari, const char* busta,
                             const char* altriDati, const char* recordLavoratore,
                             const char* causali, int anno, int mese) {
    // A negative index means the item is not in the payslip; this is tested before the index is
    // used to fetch the code.
    const int indice = fnCercaVoceClasse(causali, "LADOM");
    if (indice < 0 || pds::lettera(dipendente, pds::dip::DIP_LAVORO_DOMICILIO) == 'N') return 0;
    const int codice = pds::intero(causali, pds::cbuste::CB_CODICE, indice);

    isam::ArchivioAperto teleR(percorsoArchivioLav(aziendaParametri(parametri), "tele_r"), 'u',
                               'm');
    if (!teleR) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio: tele_r", teleR.errore()).c_str());
        return 1;
    }
    // The blank layout comes first, so that a worker without a stored record starts from empty
    // fields rather than from raw zero bytes.
    std::vector<char> record(LUNGHEZZA_TELE_R, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), LUNGHEZZA_TELE_R,
                                                   LAYOUT_TELE_R) != 0)
        return 1;
    // The key is built from the worker record, then its type becomes 'D', and only then is the
    // record read; a different order would look up another record. A stored record brings its
    // amounts along: 300.00 from an earlier payslip and 200.00 from this one give 500.00.
    if (recordLavoratore != nullptr) {
        fnAccessoRecordTeleR(aziendaParametri(parametri), recordLavoratore, record.data(),
                             pds::posto(recordLavoratore, pds::mtele::MT_TIPO)[1],
                             ACCESSO_SOLO_CHIAVE);
        *pds::posto(record.data(), tr::TR_TIPO) = 'D';
        // A worker without a 'D' record yet keeps the key over the blank layout.
        teleR.leggiEsatto(record);
    }
    // Without a worker record the periods still go into the event table, and the 'D' buffer is
    // only working space.
    const int esito = fnPeriodiLavoroDomestico(
        righe.scrittura().righe(), recordLavoratore, record.data(), parametri, recordAzienda,
        dipendente, supplementari, busta, altriDati, codice, causali, anno, mese);
    if (esito < 0) return 1;
    // A result of 0 means no line counted, so no empty 'D' record is created for the worker.
    if (esito == 1 && recordLavoratore != nullptr &&
        fnScriviRecord(teleR.handle(), record.data(), "tele_r") != 0)
        return 1;
    return 0;
}

}  // namespace kal::filing
