/*
 * Compares a month's attendance summary as it stood before a change with the one now in the
 * "ripres" archive, and tells the user when a periodic event that differs reaches the payslip
 * month. The entries are compared slot by slot, and the first telling difference gives the two
 * verbs of the message. If the user is asked and agrees, the days of the payslip month are cleared
 * first and that month's summary is deleted after them. The archive must already hold the change
 * when the comparison runs. The second entry point builds a temporary context from copied records
 * and then goes through the same comparison.
 */
#include "payslip_engine/eventi/eventi_periodici_precedenti.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "platform/base/memoria.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/eventi_periodici.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace rp = pds::ripres;

// Padded with blanks to nine characters, the length of "Settembre", so a month takes the same
// width in the messages.
const char* const NOMI_MESI[] = {"Gennaio  ", "Febbraio ", "Marzo    ", "Aprile   ",
                                 "Maggio   ", "Giugno   ", "Luglio   ", "Agosto   ",
                                 "Settembre", "Ottobre  ", "Novembre ", "Dicembre "};

// A month outside 1 to 12 gives an empty string and not null, because the result goes straight to
// a %s.
const char* nomeMese(int mese) {
    return mese >= 1 && mese <= 12 ? NOMI_MESI[mese - 1] : "";
}

int meseData(int32_t data) {
    return core::dataDaNumero(data).mese;
}

// The stored summary of the employee's month into `record`; the archive's error, 0 when read.
int leggiRiepilogo(int dipendente, int anno, int mese, std::vector<char>& record) {
    isam::ArchivioAperto ripres("ripres", 'r', 'm');
    // An archive that did not open but reports error 0 becomes -1, as the callers take 0 for a
    // record that was read.
    if (!ripres) return ripres.errore() != 0 ? ripres.errore() : -1;
    record.assign(static_cast<std::size_t>(ripres.lunghezzaRecord()), '\0');
    // The buffer is at least as long as the layout even when the archive's records are shorter, so
    // that fields can be set and read at any layout offset. The read below still gets the
    // archive's own length.
    if (record.size() < static_cast<std::size_t>(rp::tracciato.lunghezza))
        record.resize(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    // Type, year, month and employee form the key of the exact read, so they must be in the buffer
    // before it.
    pds::setLettera(record.data(), rp::RP_TIPO, 'R');
    pds::setIntero(record.data(), rp::RP_ANNO, anno);
    pds::setIntero(record.data(), rp::RP_MESE, mese);
    pds::setIntero(record.data(), rp::RP_DIPENDENTE, dipendente);
    return ripres.leggiEsatto(
        std::span<char>(record.data(), static_cast<std::size_t>(ripres.lunghezzaRecord())));
}

// Serves both a failed opening and a failed read of the summary, with the same wording for the
// two.
void erroreRiepilogo(int errore) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: ripres", errore);
    sbErroreBusta(99, testo);
}

// The two verbs put into the message: what happened to the event, and whether it reaches the
// payslip month now or did so before. A null `azione` means that there is nothing to tell.
struct Formulazione {
    const char* azione = nullptr;
    const char* seguito = nullptr;
};

// The wording of the first entry that tells a change reaching the payslip month, if any.
Formulazione formulazione(const char* prima, const char* ora, int mesePaga, int meseRiepilogo) {
    for (int i = 0; i < labor::svc5::MAX_NUM_EV_PERIOD; ++i) {
        // Slot i of the old summary is set against slot i of the new one, and a slot with the same
        // end, start and code is passed over. An event that merely moved to another slot therefore
        // counts as a difference in both slots.
        const int32_t finePrima = pds::data(prima, rp::RP_EVP_FINE, i);
        const int32_t fineOra = pds::data(ora, rp::RP_EVP_FINE, i);
        if (finePrima == fineOra &&
            pds::intero(prima, rp::RP_EVP_INIZIO, i) == pds::intero(ora, rp::RP_EVP_INIZIO, i) &&
            pds::intero(prima, rp::RP_EVP_CODICE, i) == pds::intero(ora, rp::RP_EVP_CODICE, i))
            continue;
        const int mb = meseData(finePrima);
        const int ma = meseData(fineOra);
        // The order of the tests decides the wording. With a March summary and an April payslip,
        // an end moved from 10 to 15 April gives "modificato ... continua", from 10 April to 28
        // March "modificato ... continuava", and from 28 March to 5 April "modificato ...
        // continua".
        if (mb == mesePaga && ma == mesePaga) return {"modificato", "continua"};
        if (mb == mesePaga && ma == meseRiepilogo) return {"modificato", "continuava"};
        if (mb == mesePaga && fineOra <= 0) return {"eliminato", "continuava"};
        if (mb == meseRiepilogo && ma == mesePaga) return {"modificato", "continua"};
        // Past this point the slot must have had no end date before, so that "inserito" is said of
        // a new entry and not of an event that used to end in some other month.
        if (finePrima > 0) continue;
        if (ma == mesePaga) return {"inserito", "continua"};
    }
    return {};
}

}  // namespace

int fnConfrontaEventiPeriodiciPrecedenti(CalcoloBustaContext* ctx, const char* riepilogoPrima,
                                         int chiedi) {
    if (ctx == nullptr || ctx->recordBusta == nullptr || riepilogoPrima == nullptr) return 0;
    const char* busta = ctx->recordBusta;
    const int meseRiepilogo = pds::intero(riepilogoPrima, rp::RP_MESE);
    std::vector<char> ora;
    // The summary is read again with the employee, year and month of the old record, so both sides
    // of the comparison belong to the same month.
    if (const int errore =
            leggiRiepilogo(pds::intero(riepilogoPrima, rp::RP_DIPENDENTE),
                           pds::intero(riepilogoPrima, rp::RP_ANNO), meseRiepilogo, ora);
        errore != 0) {
        erroreRiepilogo(errore);
        return -1;
    }
    const int mesePaga = pds::intero(busta, bu::BU_MESE);
    const Formulazione f = formulazione(riepilogoPrima, ora.data(), mesePaga, meseRiepilogo);
    if (f.azione == nullptr) return 0;

    const char* mr = nomeMese(meseRiepilogo);
    const char* mp = nomeMese(mesePaga);
    char testo[1024];
    // With `chiedi` at 0 the user is just reminded to carry the change over by hand, and no
    // archive is touched.
    if (chiedi == 0) {
        std::snprintf(testo, sizeof testo,
                      "E' stato %s un evento periodico nel mese di %s che %s nel mese di %s\n"
                      "Ricordarsi di riportare le modifiche all'evento nel foglio presenze di %s",
                      f.azione, mr, f.seguito, mp, mp);
        fnMessaggioBusta(0, 0, 0, 12, testo);
        return 0;
    }
    std::snprintf(testo, sizeof testo,
                  "E' stato %s un evento periodico nel mese di %s che %s nel mese di %s\n"
                  "Si vuole riportare l'evento nel foglio presenze del mese di %s?\n\n"
                  "ATTENZIONE!!\nScegliendo 'Si', il foglio presenze di %s verr\xe0 interamente "
                  "ricalcolato, gli eventi precedentemente\ninseriti verranno eliminati. "
                  "Scegliendo 'No', ricordarsi di riportare le modifiche all'evento nel foglio "
                  "presenze di %s",
                  f.azione, mr, f.seguito, mp, mp, mp, mp);
    // An answer other than 0 leaves the sheet as it is; 0 goes on to the clearing.
    if (fnMessaggioBusta(9, 23, 0, 140, testo) != 0) return 0;

    // The sheet of the payslip month computed again from scratch: its days and its summary go.
    if (fnCancellaGiorniPresenzePeriodo(ctx, 0) == 0) return 0;
    // The year comes from the payslip here and not from the old summary, which matters when a
    // December summary reaches a January payslip. The full record is read because the deletion
    // below is given that record.
    std::vector<char> riepilogoMese;
    if (const int errore = leggiRiepilogo(pds::intero(busta, bu::BU_DIPENDENTE),
                                          pds::intero(busta, bu::BU_ANNO), mesePaga, riepilogoMese);
        errore != 0) {
        erroreRiepilogo(errore);
        return -1;
    }
    // Opened again in mode 'u' for the deletion, since the reading helper opens the archive with
    // 'r' and closes its own handle on return.
    isam::ArchivioAperto ripres("ripres", 'u', 'm');
    if (!ripres) return 0;
    if (ripres.cancella(std::span<const char>(
            riepilogoMese.data(), static_cast<std::size_t>(ripres.lunghezzaRecord()))) != 0) {
        sbErroreBusta(2, "CANCELLAZIONE [RIPRES]");
        return 0;
    }
    // Reached after both the days and the summary are gone, so 1 tells the caller that the sheet
    // has to be computed again.
    return 1;
}

int fnResetPresenzePerEventoPeriodicoPrecEsportato(const char* riepilogoPrima, int chiedi,
                                                   const char* busta, const char* altriDati,
                                                   const char* rbuste, int ditta, int valuta) {
    namespace bh = pds::busta_host;
    // `riepilogoPrima` is not tested here: the comparison answers 0 when it is null.
    if (busta == nullptr || altriDati == nullptr || rbuste == nullptr) return -1;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return -1;
    // A host record of the operation's own: no callback, no variation, the rest cleared.
    std::vector<char> hostRecord(static_cast<std::size_t>(host::DIMENSIONE), '\0');
    char* h = hostRecord.data();
    // Each of the three records is copied for DIMENSIONE_RECORD bytes, so the caller's buffers
    // must be at least that long. Working on copies keeps the caller's records unchanged.
    std::memcpy(pds::posto(h, bh::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    std::memcpy(pds::posto(h, bh::BH_SLOT_ALTRI_DATI), altriDati, DIMENSIONE_RECORD);
    std::memcpy(pds::posto(host::archivi(h), pds::busta_host_archivi::BHA_RBUSTE), rbuste,
                DIMENSIONE_RECORD);
    scriviParola(h, bh::BH_AZIENDA, ditta);
    scriviParola(h, bh::BH_VALUTA, valuta);
    scriviParola(h, bh::BH_CALLBACK, 0);
    scriviParola(h, bh::BH_FLAG_VARIAZIONE, 0);
    CalcoloBustaContext* ctx = contesto.get();
    // The comparison takes the payslip from the context's `recordBusta`, so the context is
    // initialised from the filled host record before the call.
    fnInizializzaContestoBusta(ctx, h);
    return fnConfrontaEventiPeriodiciPrecedenti(ctx, riepilogoPrima, chiedi);
}

}  // namespace kal::payslip
