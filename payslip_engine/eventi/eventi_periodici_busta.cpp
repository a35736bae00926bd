/*
 * Works out two things about sickness events in day numbers: the waiting days that count for a
 * statement, and whether a month's chain of events lets a period grow to the full month. The first
 * walks the opening days of the event against the employee's calendar, loading a month when the
 * walk enters it. The second walks the slots of the attendance summary, looks up the class of
 * their events and joins slots that follow on from one another. The two do not call each other and
 * give their results through the caller's pointers.
 */
#include "payslip_engine/eventi/eventi_periodici_busta.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/eventi/immagine_record.hpp"
#include "payslip_engine/testata/importo_fisso_qualifica.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/eventi_periodici.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace pm = pds::prospetto_malattia;
namespace rp = pds::ripres;
using core::Dec;

constexpr const char* TABELLA_EVENTI = "/usr/pag/base/eventi";

}  // namespace

int fnGiorniCarenzaEvento(CalcoloBustaContext* ctx, const char* anagrafica,
                          const char* recordQualifica, const char* prospetto, char* giorni) {
    namespace di = pds::dip;
    Dec conteggio;
    // Zero is stored first so that the early return below still leaves a valid decimal in giorni.
    conteggio.salva(giorni, 7);
    const int32_t inizio = pds::data(prospetto, pm::PM_INIZIO_PERIODO);
    const int32_t fine = pds::data(prospetto, pm::PM_FINE_PERIODO);
    // With an event from day 100 and a period from 101 to 130, days 101 and 102 are examined; a
    // period starting on 103 gives none. A missing end date (0) makes ultimo 0 and falls out at
    // the next check.
    const int32_t ultimo = std::min(pds::data(prospetto, pm::PM_INIZIO_EVENTO) + 2, fine);
    if (inizio <= 0 || inizio > ultimo) return 0;
    const bool importoFisso = fnDipendenteImportoFissoQualifica(anagrafica, recordQualifica) == 1;
    const bool sabatoConta = importoFisso &&
                             pds::dec(anagrafica, di::DIP_ORE_MENSILI) != Dec::daIntero(22) &&
                             fnIsPartTime(anagrafica, recordQualifica) == 0;
    std::vector<char> calendario(DIMENSIONE_RECORD, '\0');
    // The month held in the calendar buffer, 0 for none yet: the first day triggers a read, and so
    // does a step into the next month. If it is still 0 at the end, there is no view to put back.
    int annoLetto = 0, meseLetto = 0;
    int esito = 0;
    for (int32_t g = inizio; g <= ultimo; ++g) {
        const core::DataCivile c = core::dataDaNumero(g);
        if (c.anno != annoLetto || c.mese != meseLetto) {
            if (fnLeggiCalendarioAnnoMese(ctx, calendario.data(), c.anno, c.mese) != 0) {
                // A half-made count is dropped and the loop is left by break, not by return, so
                // that the calendar view is still restored and zero days are stored.
                esito = 1;
                conteggio = Dec{};
                break;
            }
            annoLetto = c.anno;
            meseLetto = c.mese;
        }
        char tipo = ' ';
        fnTipoGiornoOrario(ctx, c.giorno, &tipo, calendario.data());
        const int settimana = core::giornoSettimana(g);
        // The cases are joined by "or", so a day that meets several, such as a working Saturday,
        // still adds one.
        if (tipo == 'L' || (importoFisso && tipo == 'F' && settimana != 7) ||
            (sabatoConta && settimana == 6))
            conteggio += Dec::daIntero(1);
    }
    // The calendar view goes back on the payslip's month.
    if (annoLetto != 0) fnLeggiCalendarioAnno(ctx, calendario.data());
    conteggio.salva(giorni, 7);
    return esito;
}

void sbEstendiPeriodoEvento(CalcoloBustaContext* ctx, int32_t primoGiornoMese,
                            int32_t ultimoGiornoMese, int32_t* primo, int32_t* ultimo) {
    const core::DataCivile m = core::dataDaNumero(primoGiornoMese);
    char ripres[DIMENSIONE_RECORD] = {};
    if (fnLeggiRipres(pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), m.anno, m.mese, ripres) ==
        0)
        return;
    // A company that marks its attendance items of wage supplement and solidarity ('V') admits an
    // event to the chain only after that check of the attendance items, which this engine does
    // not have yet: its events are left as they are.
    if (pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V') return;
    isam::ArchivioAperto eventi(TABELLA_EVENTI, 'r', 'm');
    if (!eventi) return;
    const int annoRecord = pds::intero(ripres, rp::RP_ANNO);
    const int meseRecord = pds::intero(ripres, rp::RP_MESE);
    const int32_t fineMeseRecord =
        core::numeroGiorno(annoRecord, meseRecord, fnGiorniMese(meseRecord, annoRecord));
    int32_t inizioCatena = 0, fineCatena = 0;
    std::vector<char> ev(std::max(eventi.lunghezzaRecord(), DIMENSIONE_RECORD), '\0');
    for (int i = 0; i < labor::svc5::MAX_NUM_EV_PERIOD; ++i) {
        const int giorno = pds::intero(ripres, rp::RP_EVP_INIZIO, i);
        // An empty start day ends the list, while a slot with a start but no code is merely passed
        // over.
        if (giorno == 0) break;
        const int codice = pds::intero(ripres, rp::RP_EVP_CODICE, i);
        if (codice == 0) continue;
        std::fill(ev.begin(), ev.end(), '\0');
        pds::setLettera(ev.data(), pds::eventi::EV_TIPO, 'A');
        pds::setIntero(ev.data(), pds::eventi::EV_CODICE, codice);
        if (const int errore = eventi.leggiEsatto(immagine(ev, eventi)); errore != 0) {
            char testo[96];
            if (errore == isam::ENOREC)
                std::snprintf(testo, sizeof testo,
                              " Attenzione !! Cod. Evento <%d> non e' piu' presente in archivio ",
                              codice);
            else
                std::snprintf(testo, sizeof testo,
                              " Errore %d in lettura archivio : /usr/pag/base/eventi", errore);
            sbErroreBusta(99, testo);
            continue;
        }
        const std::string_view marca = pds::testo(ev.data(), pds::eventi::EV_MARCA);
        // Slots of other classes neither extend nor break the chain.
        if (marca != "MAL" && marca != "MAF" && marca != "MAS" && marca != "MAO") continue;
        const int32_t d = core::numeroGiorno(annoRecord, meseRecord, giorno);
        const int32_t fineSlot = pds::data(ripres, rp::RP_EVP_FINE, i);
        if (inizioCatena == 0) {
            inizioCatena = d;
            fineCatena = fineSlot;
            continue;
        }
        // A slot must start the day after the chain's end: after 1 to 10, a slot from 11 joins,
        // while one from 10 or 12 ends the walk.
        if (d != fineCatena + 1) break;
        fineCatena = fineSlot <= fineMeseRecord ? fineSlot : fineMeseRecord;
    }
    // All or nothing: in a 30-day month, slots 1 to 10 and 11 to 30 turn a period of 5 to 20 into
    // 1 to 30, whereas a chain from day 2 changes nothing. The bounds move outward, never inward.
    if (inizioCatena == primoGiornoMese && fineCatena == ultimoGiornoMese) {
        if (inizioCatena < *primo) *primo = inizioCatena;
        if (fineCatena > *ultimo) *ultimo = fineCatena;
    }
}

}  // namespace kal::payslip
