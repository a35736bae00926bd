/*
 * Works on the periodic events of the attendance summaries and finds out whether payslips have
 * already paid them. Summary entries are read from the first until one has no start day; an entry
 * crossing the payslip's period is split in the caller's buffer, and others are matched across
 * months by event code and dates. The payment question goes through a library walk over the
 * employee's payslips, whose callback checks either linked statements or pay item lines. Callback
 * and caller share one search record, and nothing is kept between calls.
 */
#include "payslip_engine/eventi/eventi_periodici_mese.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/eventi/file_malpre.hpp"
#include "payslip_engine/eventi/str_evento_continuato.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace inf = pds::infor;
namespace pm = pds::prospetto_malattia;
namespace rp = pds::ripres;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

bool unoDi(std::string_view v, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), v) != elenco.end();
}

// 0 stands for a missing date and gives day 0. The splitting of entries relies on this: without a
// period start, a filled entry still passes the test primo > giornoInizio.
int giornoDi(int32_t data) {
    return data == 0 ? 0 : core::dataDaNumero(data).giorno;
}
int32_t ultimoGiorno(int anno, int mese) {
    return core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
}
int32_t ultimoGiornoDi(int32_t data) {
    const core::DataCivile c = core::dataDaNumero(data);
    return ultimoGiorno(c.anno, c.mese);
}
bool nelMese(int32_t data, int anno, int mese) {
    if (data == 0) return false;
    const core::DataCivile c = core::dataDaNumero(data);
    return c.anno == anno && c.mese == mese;
}

bool sonoDiviso(const CalcoloBustaContext* ctx) {
    return pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
}

// The class of an event read without telling (an unreadable one has none).
std::string classeEvento(int codice) {
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    isam::ArchivioAperto eventi(ARCHIVIO_TABELLA_EVENTI, 'r', 'm');
    if (!eventi) return "";
    std::vector<char> r(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), ev::EV_TIPO, 'A');
    pds::setIntero(r.data(), ev::EV_CODICE, codice);
    if (eventi.leggiEsatto(r) != 0) return "";
    return std::string(pds::testo(r.data(), ev::EV_MARCA));
}

// The answer of fnLeggiRipres is a timetable code, not a status, so success is judged by the
// record type. The buffer is cleared beforehand so that an old 'R' cannot pass for a new record.
bool leggiRiepilogo(int dipendente, int anno, int mese, std::vector<char>& riepilogo) {
    riepilogo.assign(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipres(dipendente, anno, mese, riepilogo.data());
    return pds::lettera(riepilogo.data(), rp::RP_TIPO) == 'R';
}

int dipendenteBusta(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
}

bool vocePiena(const char* riepilogo, int i) {
    return pds::intero(riepilogo, rp::RP_EVP_INIZIO, i) != 0;
}

// The contract's waiting-day item, or the first MCAREN item; 0 without a contract code.
int causaleCarenza(const CalcoloBustaContext* ctx) {
    const int contratto = pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_INDENNITA);
    if (contratto == 0) return 0;
    char record[DIMENSIONE_RECORD];
    std::memset(record, ' ', sizeof record);
    std::memcpy(pds::posto(record, tc::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_TABELLA_INDENNITA), 2);
    pds::setLettera(record, tc::TC_LIVELLO, 'I');
    if (fnLeggiTabellaBusta(0, 0, '3', ARCHIVIO_TABCO, record, 0) == 1) {
        const int voce = pds::intero(record, tc::TC_SEZIONE_I_472);
        // A contract record with item 0 does not settle the matter: the MCAREN definition is tried
        // next.
        if (voce != 0) return voce;
    }
    char definizione[DIMENSIONE_RECORD] = {};
    if (fnLeggiCausalePersonalizzazione("MCAREN", definizione) != 1) return 0;
    return pds::intero(definizione, pds::causa::CA_CODICE);
}

// Travels through the untyped pointer of the payslip walk: the caller fills the first four
// members, the callback sets trovato and never clears it. It lives on the caller's stack, so it is
// valid only during the walk.
struct RicercaEvento {
    CalcoloBustaContext* ctx;
    int32_t inizio, fine;
    int codice;
    bool trovato = false;
};

// Answers 2 once the event has been found and 1 while it has not. The two special codes select the
// kind of proof; another code is itself the pay item to look for.
int visitaBustaEvento(char* busta, void* dati) {
    RicercaEvento& r = *static_cast<RicercaEvento*>(dati);
    if (r.codice == EVENTO_CON_PROSPETTO) {
        if (fnCertificatoBustaPeriodo(busta, r.inizio, r.fine) == 1) r.trovato = true;
        return r.trovato ? 2 : 1;
    }
    const int voce = r.codice == EVENTO_CON_CARENZA ? causaleCarenza(r.ctx) : r.codice;
    if (voce == 0) return 1;
    std::vector<char> causali(DIMENSIONE_RECORD + 52, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        // Both dates must be equal, overlap is not enough: an item from 3 to 5 does not answer for
        // an event from 3 to 10.
        if (codice == voce && pds::data(causali.data(), cb::CB_DATA_INIZIO, i) == r.inizio &&
            pds::data(causali.data(), cb::CB_DATA_FINE, i) == r.fine) {
            r.trovato = true;
            return 2;
        }
    }
    return 1;
}

// The statements of `archivio` of the payslip's month and kind `genere` that `prendi` accepts.
template <typename Prendi>
bool prospettoTrovato(const char* archivio, const char* busta, char genere, Prendi prendi) {
    isam::ArchivioAperto a(archivio, 'r', 'm');
    if (!a) return false;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    // The sickness descriptors also serve "infor", because the two archives share the head of the
    // record. Beyond the head, prendi has to use the descriptors of its own archive.
    pds::setLettera(r.data(), pm::PM_TIPO, 'B');
    pds::setIntero(r.data(), pm::PM_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), pm::PM_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), pm::PM_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(r.data(), pm::PM_GENERE, genere);
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), pm::PM_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(r.data(), pm::PM_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::intero(r.data(), pm::PM_MESE) != pds::intero(busta, bu::BU_MESE) ||
            pds::lettera(r.data(), pm::PM_GENERE) != genere)
            break;
        if (prendi(r.data())) return true;
    }
    return false;
}

// The 10-byte key of the payslip a statement belongs to is the payslip's own.
bool dellaBusta(const char* prospetto, const pds::Campo& collegata, const char* busta) {
    // The comparison is on raw bytes, from the second byte of the payslip record, where its key
    // begins.
    return std::memcmp(pds::posto(prospetto, collegata), busta + 1, collegata.lunghezza) == 0;
}

}  // namespace

// The start and the end of entry `i` of a summary: the end no later than the summary month's
// last day unless `propria`.
int32_t inizioVoce(const char* riepilogo, int i) {
    return core::numeroGiorno(pds::intero(riepilogo, rp::RP_ANNO),
                              pds::intero(riepilogo, rp::RP_MESE),
                              pds::intero(riepilogo, rp::RP_EVP_INIZIO, i));
}

int32_t fineVoce(const char* riepilogo, int i) {
    const int anno = pds::intero(riepilogo, rp::RP_ANNO);
    const int mese = pds::intero(riepilogo, rp::RP_MESE);
    const int32_t fine = pds::data(riepilogo, rp::RP_EVP_FINE, i);
    const core::DataCivile c = core::dataDaNumero(fine);
    // The year is compared before the month, so an end in January counts as later than a December
    // summary. In a March summary an end of 12 April becomes 31 March, while 20 March stays.
    return c.anno > anno || (c.anno == anno && c.mese > mese) ? ultimoGiorno(anno, mese) : fine;
}

int fnLeggiRipresEventiPeriodo(CalcoloBustaContext* ctx, int dipendente, int anno, int mese,
                               char* record) {
    const int orario = fnLeggiRipres(dipendente, anno, mese, record);
    if (pds::lettera(record, rp::RP_TIPO) != 'R') return orario;
    const char* busta = ctx->recordBusta;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    // The end counts as partial only when no termination date is set, the start only on a payslip
    // with a number other than 0. Otherwise the record is left as read.
    const bool parziale =
        (pds::data(busta, bu::BU_DATA_CESSAZIONE) == 0 && fine != 0 &&
         fine != ultimoGiornoDi(fine)) ||
        (inizio != 0 && giornoDi(inizio) != 1 && pds::intero(busta, bu::BU_NUMERO) != 0);
    if (!parziale) return orario;
    const int giornoInizio = giornoDi(inizio);
    for (int i = 0; i < rp::EVENTI_PERIODICI && vocePiena(record, i); ++i) {
        const int codice = pds::intero(record, rp::RP_EVP_CODICE, i);
        if (!unoDi(classeEvento(codice), {"MAL", "INF", "MAP"})) continue;
        const int primo = pds::intero(record, rp::RP_EVP_INIZIO, i);
        const int32_t ultimo = pds::data(record, rp::RP_EVP_FINE, i);
        // After the period's end the event goes on in a new entry; before its start it begins
        // one. An event ending on the period's first day already lies partly inside it.
        const bool oltreFine = fine != 0 && primo > giornoInizio && ultimo > fine;
        const bool primaInizio = inizio != 0 && primo < giornoInizio && ultimo >= inizio;
        if (!oltreFine && !primaInizio) continue;
        int libera = -1;
        // Readers stop at the first empty entry, so the new part goes into the first gap after
        // this one, which keeps the list without holes. With no gap left, the event stays in one
        // piece.
        for (int j = i + 1; j < rp::EVENTI_PERIODICI; ++j)
            if (!vocePiena(record, j)) {
                libera = j;
                break;
            }
        if (libera < 0) return orario;
        pds::setIntero(record, rp::RP_EVP_CODICE, codice, libera);
        pds::setData(record, rp::RP_EVP_FINE, ultimo, libera);
        // For a period of 5 to 15, an entry 10 to 25 becomes 10 to 15 and 16 to 25. For a numbered
        // payslip starting on 16, the same entry is cut before the start, again into 10 to 15 and
        // 16 to 25.
        if (oltreFine) {
            pds::setIntero(record, rp::RP_EVP_INIZIO, giornoDi(fine) + 1, libera);
            pds::setData(record, rp::RP_EVP_FINE, fine, i);
        } else {
            pds::setIntero(record, rp::RP_EVP_INIZIO, giornoInizio, libera);
            pds::setData(record, rp::RP_EVP_FINE, inizio - 1, i);
        }
        break;
    }
    return orario;
}

int fnCertificatoBustaPeriodo(const char* busta, int32_t inizio, int32_t fine) {
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (pds::lettera(busta, bu::BU_MALATTIA) == 'S') {
        auto prendi = [&](const char* p) {
            if (!dellaBusta(p, pm::PM_BUSTA_COLLEGATA, busta)) return false;
            if (pds::data(p, pm::PM_FINE_PERIODO) != fine) return false;
            // The end must match exactly, but the start may lie inside the statement: an event 5
            // to 20 fits a statement 1 to 20. On a payslip with a number other than 0 the start is
            // not compared at all.
            return inizio >= pds::data(p, pm::PM_INIZIO_PERIODO) || numero != 0;
        };
        if (prospettoTrovato("buste", busta, 'M', prendi) ||
            prospettoTrovato("buste", busta, 'N', prendi))
            return 1;
    }
    if (pds::lettera(busta, bu::BU_INFORTUNIO) == 'S') {
        // Stricter than for sickness: both dates have to be equal, whatever the payslip's number.
        auto prendi = [&](const char* p) {
            return dellaBusta(p, inf::IF_BUSTA_COLLEGATA, busta) &&
                   pds::data(p, inf::IF_INIZIO) == inizio && pds::data(p, inf::IF_FINE) == fine;
        };
        if (prospettoTrovato("infor", busta, 'I', prendi)) return 1;
    }
    return 0;
}

int fnEventoIndennizzatoInBuste(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine, int anno,
                                int mese, int codice) {
    RicercaEvento r{ctx, inizio, fine, codice};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendenteBusta(ctx), "AB", 0,
                                                       mese, ' ', 0, 0, visitaBustaEvento, &r);
    return r.trovato ? 1 : 0;
}

int fnEventoIndennizzatoMeseSuccessivo(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine,
                                       int annoDopo, int meseDopo, int32_t fineEvento) {
    (void)inizio;
    // An event that reaches the end of its month may be covered by a statement for the whole next
    // month: with an end on 31 March, 1 to 30 April is sought.
    if (fine == ultimoGiornoDi(fine) &&
        fnEventoIndennizzatoInBuste(ctx, core::numeroGiorno(annoDopo, meseDopo, 1),
                                    ultimoGiorno(annoDopo, meseDopo), annoDopo, meseDopo,
                                    EVENTO_CON_PROSPETTO) == 1)
        return 1;
    // The statement may also stop where the event does: with an event end of 12 April, 1 to 12
    // April is sought. A missing event end fails nelMese and skips this test.
    if (nelMese(fineEvento, annoDopo, meseDopo) &&
        fnEventoIndennizzatoInBuste(ctx, core::numeroGiorno(annoDopo, meseDopo, 1), fineEvento,
                                    annoDopo, meseDopo, EVENTO_CON_PROSPETTO) == 1)
        return 1;
    return 0;
}

int fnContinuazioneEventoMeseCorrente(CalcoloBustaContext* ctx, const char* riepilogoPrima,
                                      int indice, int codice, const char* evento,
                                      int32_t* fineContinuazione) {
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    const int32_t fineVecchia = pds::data(riepilogoPrima, rp::RP_EVP_FINE, indice);
    const int annoPrima = pds::intero(riepilogoPrima, rp::RP_ANNO);
    const int mesePrimaRiepilogo = pds::intero(riepilogoPrima, rp::RP_MESE);
    // There are two ways of going on: the old entry stops on the last day of its own month, or its
    // stored end already lies in the payslip month. Other ends give 0 without reading the current
    // summary.
    const bool finisceAFineMese = fineVecchia == ultimoGiorno(annoPrima, mesePrimaRiepilogo);
    const bool finisceNelMese = nelMese(fineVecchia, anno, mese);
    if (!finisceAFineMese && !finisceNelMese) return 0;
    std::vector<char> riepilogo;
    if (!leggiRiepilogo(dipendenteBusta(ctx), anno, mese, riepilogo)) return 0;
    const char* r = riepilogo.data();
    for (int i = 0; i < rp::EVENTI_PERIODICI && vocePiena(r, i); ++i) {
        if (pds::intero(r, rp::RP_EVP_CODICE, i) != codice) continue;
        const int primo = pds::intero(r, rp::RP_EVP_INIZIO, i);
        if (sonoDiviso(ctx) &&
            fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, primo, evento, 'C') == 0)
            continue;
        const int32_t fine = pds::data(r, rp::RP_EVP_FINE, i);
        const int32_t inizio = core::numeroGiorno(anno, mese, primo);
        // After an end on 31 March, an April entry from day 1 that ends in April goes on. After a
        // stored end of 10 April, an entry 11 to 20 goes on, while one from 12 leaves a gap and
        // does not. When nothing matches, fineContinuazione is left untouched.
        const bool continua = (finisceAFineMese && primo == 1 && nelMese(fine, anno, mese)) ||
                              (finisceNelMese && fine > fineVecchia && inizio <= fineVecchia + 1);
        if (continua) {
            *fineContinuazione = fine;
            return 1;
        }
    }
    return 0;
}

int fnGiorniEventoPeriodoPrecedente(CalcoloBustaContext* ctx, int dipendente, int anno, int mese,
                                    int32_t inizio, int32_t fine, int codice, int modo,
                                    int* breve) {
    if (pds::intero(ctx->recordBusta, bu::BU_NUMERO) != 0) {
        anno = ctx->annoRiferimento;
        mese = ctx->meseRiferimento;
    }
    std::vector<char> riepilogo;
    if (!leggiRiepilogo(dipendente, anno, mese, riepilogo)) return 0;
    const char* r = riepilogo.data();
    const bool dalPrimo = giornoDi(inizio) == 1;
    for (int i = 0; i < rp::EVENTI_PERIODICI && vocePiena(r, i); ++i) {
        if (pds::intero(r, rp::RP_EVP_CODICE, i) != codice) continue;
        // This is the stored end, not cut at the summary month's last day; the local name hides
        // the function fineVoce, which would cut it.
        const int32_t fineVoce = pds::data(r, rp::RP_EVP_FINE, i);
        const bool copre = fineVoce >= inizio && fineVoce >= fine;
        // An entry can also qualify without covering the dates: the period opens on the first of a
        // month, and the entry ends on a month's last day or in the period's own month.
        const bool continua = dalPrimo && (fineVoce == ultimoGiornoDi(fineVoce) ||
                                           nelMese(fineVoce, core::dataDaNumero(inizio).anno,
                                                   core::dataDaNumero(inizio).mese));
        if (!copre && !continua) continue;
        int32_t d0 = inizioVoce(r, i);
        const int limite = pds::intero(ctx->recordDitta, pds::ditte::DT_GIORNO_LIMITE_PRESENZE);
        // An entry starting after the company's limit day counts only from inizio: with a limit of
        // 20 and a start on 25, mode 1 gives 0 days.
        if (limite != 0 && limite < pds::intero(r, rp::RP_EVP_INIZIO, i)) d0 = inizio;
        if (modo == 1) return inizio - d0;
        // Both ends are counted, hence the added 1. With an entry of 28 to 31 March and fine on 12
        // April, the earlier end gives 4 days; mode 1 with inizio on 1 April gives 4 as well.
        const int giorni = std::min(fine, fineVoce) - d0 + 1;
        if (breve != nullptr && fineVoce - d0 + 1 <= 3 && giorni > 3) *breve = 1;
        return giorni;
    }
    return 0;
}

}  // namespace kal::payslip
