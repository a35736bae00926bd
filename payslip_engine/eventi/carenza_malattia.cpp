/*
 * Counts an employee's waiting periods over the year and sets the percentage of the payslip's
 * MCAREN rows from the contract's limits, removing a row when the count gives it nothing. The
 * count adds up MCAREN items of earlier stored payslips, the sickness statements filed under them,
 * and the earlier rows and statements of the current payslip. Stored payslips are reached through
 * callbacks that keep their state in a small struct passed as void*. One entry point goes over the
 * payslip's rows, the other treats a single row and falls back on limits by length in days when
 * the yearly count does not apply.
 */
#include "payslip_engine/eventi/carenza_malattia.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
namespace lf = labor::files;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int DIMENSIONE = 2048;
constexpr int LIMITI = 3;

// Waiting periods are counted from the sickness rules in force since 1 April 2011.
int32_t inizioConteggi() {
    return core::numeroGiorno(2011, 4, 1);
}

bool primoDelMese(int32_t giorno) {
    return core::dataDaNumero(giorno).giorno == 1;
}

// The indemnity record '3' + table + 'I' of the contract table: 1 read, 0 not there.
int leggiRecordIndennita(int tabella, char* record) {
    // Blanks the whole buffer before setting the key, so record must have DIMENSIONE bytes and
    // anything in it is lost.
    std::memset(record, ' ', DIMENSIONE);
    pds::setLettera(record, tc::TC_TIPO, '3');
    pds::setIntero(record, tc::TC_CONTRATTO_NUMERO, tabella);
    pds::setLettera(record, tc::TC_LIVELLO, 'I');
    return fnLeggiTabellaBusta(0, 0, '3', ARCHIVIO_TABCO, record, 0) == 1 ? 1 : 0;
}

// Which pay-item codes are MCAREN items, looked up once per code.
class VociCarenza {
  public:
    bool carenza(int codice) {
        if (codice < 1) return false;
        const auto it = noti_.find(codice);
        if (it != noti_.end()) return it->second;
        std::vector<char> d(DIMENSIONE, '\0');
        const bool si = fnCausaleEsiste(codice, d.data()) == 1 &&
                        pds::inizia(d.data(), pds::causa::CA_CLASSE, "MCAREN");
        // Negative answers are kept too, so a code that is not such an item is not looked up
        // again. The callbacks share this cache by pointer.
        noti_.emplace(codice, si);
        return si;
    }

  private:
    std::map<int, bool> noti_;
};

// The MCAREN items (start and end) of a stored payslip's pay-item record.
struct PeriodoVoce {
    int32_t inizio;
    int32_t fine;
};
std::vector<PeriodoVoce> vociCarenzaBusta(const char* busta, VociCarenza& voci) {
    std::vector<PeriodoVoce> v;
    std::vector<char> c(DIMENSIONE, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, c.data(), lf::MODO_LEGGI, 0) != 0) return v;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(c.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (voci.carenza(codice))
            v.push_back({pds::data(c.data(), cb::CB_DATA_INIZIO, i),
                         pds::data(c.data(), cb::CB_DATA_FINE, i)});
    }
    return v;
}

// Whether a sickness starting on `inizio` goes on from one of the month before: a payslip of kind
// 'A' or 'B' of that month, with the same numbers at 112 and 114, has an MCAREN item ending the
// day before or later.
struct Continuazione {
    int32_t inizio;
    int n112;
    int n114;
    VociCarenza* voci;
    bool trovata = false;
};
int visitaMesePrecedente(char* busta, void* dati) {
    auto* c = static_cast<Continuazione*>(dati);
    if (pds::intero(busta, bu::BU_CENTRO_COSTO) != c->n112 ||
        pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO) != c->n114)
        return 3;
    // For a start on 1 May, an item ending on 30 April means the sickness goes on; one ending on
    // 29 April leaves a gap and does not.
    for (const PeriodoVoce& p : vociCarenzaBusta(busta, *c->voci))
        if (p.fine >= c->inizio - 1) {
            c->trovata = true;
            return 2;
        }
    return 1;
}
bool continuaMesePrecedente(const char* busta, int32_t inizio, VociCarenza& voci) {
    // A start in January looks at December of the year before.
    const core::DataCivile d = core::dataDaNumero(inizio);
    const int mese = d.mese == 1 ? 12 : d.mese - 1;
    const int anno = d.mese == 1 ? d.anno - 1 : d.anno;
    Continuazione c{inizio, pds::intero(busta, bu::BU_CENTRO_COSTO),
                    pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO), &voci};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, pds::intero(busta, bu::BU_DIPENDENTE),
                                             "AB", 0, mese, ' ', 0, 0, visitaMesePrecedente, &c);
    return c.trovata;
}

// A period counts once, unless it starts on the first of a month and goes on from the month before.
int contaPeriodo(const char* busta, int32_t inizio, VociCarenza& voci) {
    // A start on 10 May gives 1. A start on 1 May after an item that ran to 30 April gives 0,
    // since it is the same period already seen in April.
    if (inizio < inizioConteggi()) return 0;
    if (!primoDelMese(inizio)) return 1;
    return continuaMesePrecedente(busta, inizio, voci) ? 0 : 1;
}

// The sickness statements of a payslip (kind 'M', filed beside it and naming it) that count as
// waiting periods before `prima`.
int prospettiQualificati(const char* busta, int32_t prima) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    // The buffer is at least DIMENSIONE long, but the archive works on a view of exactly one
    // record.
    std::vector<char> p(std::max(buste.lunghezzaRecord(), DIMENSIONE), '\0');
    const std::span<char> immagine(p.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(p.data(), pm::PM_TIPO, 'B');
    pds::setIntero(p.data(), pm::PM_ANNO, anno);
    pds::setIntero(p.data(), pm::PM_DIPENDENTE, dipendente);
    pds::setIntero(p.data(), pm::PM_MESE, mese);
    pds::setLettera(p.data(), pm::PM_GENERE, 'M');
    pds::setIntero(p.data(), pm::PM_NUMERO, 0);
    int conteggio = 0;
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* s = p.data();
        if (pds::lettera(s, pm::PM_TIPO) != 'B' || pds::intero(s, pm::PM_ANNO) != anno ||
            pds::intero(s, pm::PM_DIPENDENTE) != dipendente ||
            pds::intero(s, pm::PM_MESE) != mese || pds::lettera(s, pm::PM_GENERE) != 'M')
            break;
        const char tipo = pds::lettera(s, pm::PM_TIPO_EVENTO);
        const int32_t inizio = pds::data(s, pm::PM_INIZIO_EVENTO);
        // A statement must name this payslip and share its two cost centre numbers; types '2' and
        // '3' are left out. The test on prima is strict because fnGiorniCarenzaPrecedenti adds the
        // period starting on that very day separately.
        if (std::memcmp(pds::posto(s, pm::PM_BUSTA_COLLEGATA), busta,
                        pm::PM_BUSTA_COLLEGATA.lunghezza) == 0 &&
            pds::intero(s, pm::PM_CENTRO_COSTO) == pds::intero(busta, bu::BU_CENTRO_COSTO) &&
            pds::intero(s, pm::PM_SOTTOCENTRO_COSTO) ==
                pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO) &&
            tipo != '2' && tipo != '3' && inizio < prima && inizio >= inizioConteggi() &&
            pds::lettera(s, pm::PM_ESCLUSO_CARENZE) != 'S')
            ++conteggio;
    }
    return conteggio;
}

// The waiting periods of the employee's earlier base payslips of the year.
struct Precedenti {
    VociCarenza* voci;
    int32_t prima;
    int conteggio = 0;
};
// Adds to the running total and returns 1 for each payslip, whereas visitaMesePrecedente returns 2
// once it has its answer.
int visitaPrecedente(char* busta, void* dati) {
    auto* c = static_cast<Precedenti*>(dati);
    for (const PeriodoVoce& p : vociCarenzaBusta(busta, *c->voci))
        c->conteggio += contaPeriodo(busta, p.inizio, *c->voci);
    if (pds::lettera(busta, bu::BU_MALATTIA) == 'S')
        c->conteggio += prospettiQualificati(busta, c->prima);
    return 1;
}

// The percentage the first limit not below `valore` gives; false when `valore` is above them all.
bool percentualeDelLimite(const char* contratto, const pds::Campo& limiti,
                          const pds::Campo& percentuali, int valore, Dec& percentuale) {
    // The first match wins, so the limits must be in rising order. With limits 2, 4 and 6, a value
    // of 3 takes the second percentage; 7 takes none and leaves percentuale as it was.
    for (int i = 0; i < LIMITI; ++i)
        if (pds::intero(contratto, limiti, i) >= valore) {
            percentuale = pds::dec(contratto, percentuali, i);
            return true;
        }
    return false;
}

// Closing the rows up moves the later ones down, so afterwards n names the row that followed, if
// there is one.
void togliRiga(CalcoloBustaContext* ctx, int n) {
    fnEliminaRigaCausale(ctx, n);
    sbCompattaRigheCausali(ctx);
}

bool rigaCarenza(const CalcoloBustaContext* ctx, int n) {
    return codiceRiga(ctx, n) >= 1 && valori::personalizzazione(riga(ctx, n), "MCAREN");
}

// Row n after the count of the year: removed, its percentage cleared ("100": paid whole) or set.
// True when the row was removed.
bool applicaConteggio(CalcoloBustaContext* ctx, int n, const char* contratto, int conteggio) {
    // With limits 1, 2 and 3 at 100, 50 and 0 percent, a count of 1 clears the percentage, 2 sets
    // 50, and 3 removes the row, as do 4 or more and a count below 1.
    Dec percentuale;
    if (conteggio < 1 ||
        !percentualeDelLimite(contratto, tc::TC_CARENZA_LIMITE_EVENTI,
                              tc::TC_CARENZA_PERCENTUALE_EVENTI, conteggio, percentuale) ||
        percentuale.zero()) {
        togliRiga(ctx, n);
        return true;
    }
    pds::setDec(riga(ctx, n), rcb::RCB_PERCENTUALE,
                percentuale == Dec::daIntero(100) ? Dec{} : percentuale);
    return false;
}

}  // namespace

// Says whether the yearly count applies to this employee: both personal records must be readable,
// he must not be excluded, and his indemnity table must exist with counting set to 'S'. The
// contract record is copied out only when the result is 1, and contratto must then have DIMENSIONE
// bytes.
int fnPeriodoCarenzaValido(const char* busta, char* contratto) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> master(DIMENSIONE, '\0');
    std::vector<char> supplementare(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(master.data(), anno, dipendente, lf::MODO_LEGGI,
                                                0) != 0 ||
        lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementare.data(), anno, dipendente,
                                                             lf::MODO_LEGGI, 0) != 0)
        return 0;
    if (pds::lettera(supplementare.data(), pds::dipa::DA_ESCLUSO_CONTEGGIO_CARENZE) == 'S')
        return 0;
    const int tabella = pds::intero(master.data(), di::DIP_TABELLA_INDENNITA);
    if (tabella == 0) return 0;
    std::vector<char> record(DIMENSIONE, '\0');
    if (leggiRecordIndennita(tabella, record.data()) != 1 ||
        pds::lettera(record.data(), tc::TC_CARENZA_CONTEGGIO) != 'S')
        return 0;
    if (contratto != nullptr) std::memcpy(contratto, record.data(), DIMENSIONE);
    return 1;
}

// Adds to the value conteggio comes in with, so callers start it at 0. A return of 0 means the
// count does not apply; conteggio and contratto may have been changed by then, so test the result
// before using them.
int fnGiorniCarenzaPrecedenti(CalcoloBustaContext* ctx, const char* busta, int32_t inizio,
                              int32_t fine, int* conteggio, char* contratto) {
    std::vector<char> record(DIMENSIONE, '\0');
    if (fnPeriodoCarenzaValido(busta, record.data()) != 1) return 0;
    if (contratto != nullptr) std::memcpy(contratto, record.data(), DIMENSIONE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> supplementari(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno, dipendente,
                                                       lf::MODO_LEGGI, 0) != 0)
        return 0;
    if (inizio < inizioConteggi()) return 0;
    VociCarenza voci;
    // A sickness already running when the counting date arrives began before it and is left out.
    if (inizio == inizioConteggi() && continuaMesePrecedente(busta, inizio, voci)) return 0;

    Precedenti precedenti{&voci, inizio};
    // The walk starts at month 1 of the payslip's year, so periods of earlier years do not add to
    // the count.
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        anno, 1, dipendente, "B", -1, pds::intero(busta, bu::BU_MESE),
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0, visitaPrecedente,
        &precedenti);
    *conteggio = std::max(0, *conteggio + precedenti.conteggio);

    // Zero means no maximum. The length includes both ends: from the 1st to the 10th is 10 days,
    // over a maximum of 7, so the count would not apply.
    const int durataMassima = pds::intero(record.data(), tc::TC_CARENZA_DURATA_MASSIMA);
    if (durataMassima != 0 && durataMassima < fine - inizio + 1) return 0;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1; ++n) {
        if (!rigaCarenza(ctx, n)) continue;
        const int32_t daRiga = pds::data(riga(ctx, n), rcb::RCB_DATA_INIZIO);
        // Rows starting the same day or later are left out: the period in hand is counted once,
        // just below.
        if (daRiga < inizio) *conteggio += contaPeriodo(busta, daRiga, voci);
    }
    *conteggio += contaPeriodo(busta, inizio, voci);
    if (pds::lettera(busta, bu::BU_MALATTIA) == 'S')
        *conteggio += prospettiQualificati(busta, inizio);
    return 1;
}

void sbVerificaCarenzeMCAREN(CalcoloBustaContext* ctx) {
    if (pds::lettera(ctx->recordBusta, bu::BU_FLAG_CALCOLO) != 'S') return;
    std::vector<char> contratto(DIMENSIONE, '\0');
    // No step in the loop header: after a removal the next row stands at n and must be looked at,
    // so n moves on only when the row stays.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1;) {
        if (!rigaCarenza(ctx, n)) {
            ++n;
            continue;
        }
        const char* r = riga(ctx, n);
        int conteggio = 0;
        // The order of the two calls matters: applicaConteggio needs the contract record and the
        // count, which are complete only after a non-zero result. When the count does not apply,
        // the row stays as it is.
        if (fnGiorniCarenzaPrecedenti(ctx, ctx->recordBusta, pds::data(r, rcb::RCB_DATA_INIZIO),
                                      pds::data(r, rcb::RCB_DATA_FINE), &conteggio,
                                      contratto.data()) == 0 ||
            !applicaConteggio(ctx, n, contratto.data(), conteggio))
            ++n;
    }
}

void fnVerificaCarenzaMCAREN(CalcoloBustaContext* ctx, char* altriDati, int n) {
    (void)altriDati;
    char* r = riga(ctx, n);
    const char* busta = ctx->recordBusta;
    const int32_t inizio = pds::data(r, rcb::RCB_DATA_INIZIO);
    const int32_t fine = pds::data(r, rcb::RCB_DATA_FINE);
    const int giorni = fine - inizio + 1;
    if (giorni > 3) return;
    // A percentage already on the row is kept unless the payslip is flagged 'S' and the yearly
    // count is valid for the employee; a row without one goes on in either case.
    if (!valori::percentualeRiga(r).zero() && (pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S' ||
                                               fnPeriodoCarenzaValido(busta, nullptr) != 1))
        return;
    std::vector<char> contratto(DIMENSIONE, '\0');
    // Read here because the limits by days below are needed even when the yearly count does not
    // apply.
    if (leggiRecordIndennita(pds::intero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA),
                             contratto.data()) != 1)
        return;
    int conteggio = 0;
    if (fnGiorniCarenzaPrecedenti(ctx, busta, inizio, fine, &conteggio, nullptr) == 1) {
        // The row may be gone after this, so r must not be used again.
        applicaConteggio(ctx, n, contratto.data(), conteggio);
        return;
    }
    Dec percentuale;
    // Here length picks the percentage: with limits 1, 2 and 3, a two-day row takes the second.
    // Unlike the yearly count this does not remove a row, and at 100 percent or beyond the last
    // limit it leaves the row unchanged.
    if (percentualeDelLimite(contratto.data(), tc::TC_CARENZA_LIMITE_GIORNI,
                             tc::TC_CARENZA_PERCENTUALE_GIORNI, giorni, percentuale) &&
        percentuale != Dec::daIntero(100))
        pds::setDec(r, rcb::RCB_PERCENTUALE, percentuale);
}

}  // namespace kal::payslip
