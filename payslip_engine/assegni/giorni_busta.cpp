/*
 * Fills the day and hour counts of the payslip being computed: days worked, weeks, paid days,
 * contribution base, severance accrual and family-allowance days. Both entry points run
 * contaGiorni, which passes one ConteggioGiorni through a fixed chain of steps. Calendar days are
 * first sorted by class around hiring and termination, then turned into quantities, reduced by
 * confirmed sickness and injury statements and by the month's other payslips, and finally limited.
 * Many steps read payslip fields that an earlier one has written, so their order is part of the
 * calculation.
 */
#include "payslip_engine/assegni/giorni_busta.hpp"
#include "payslip_engine/assegni/giorni_assegni_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "payslip_engine/calendario/aiuti_giorni_busta.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"
#include "payslip_engine/calendario/settimana_sei_giorni.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/giorni_mese.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/sezioni_log_tfr.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/testata/elementi_contratto.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace inf = pds::infor;
using core::Dec;

constexpr int DECIMALI_LOG = 5;

// Hourly pay forms ("O2", "I2") and the master's 'S' at 1452 count hours, not days.
bool formaOraria(const CalcoloBustaContext* ctx) {
    const char* codice = ctx->tabelle.codiceRetribuzioneQualifica;
    return std::memcmp(codice, "O2", 2) == 0 || std::memcmp(codice, "I2", 2) == 0 ||
           pds::lettera(ctx->anagraficaDipendente, dip::DIP_FLAG_PART_TIME) == 'S';
}

using Classi = ConteggioClassiGiorni;

// The month of the calendar record the context has in view.
class Mese {
  public:
    // The month in view is copied here, so the object has to be built after the calendar reading
    // has set it. tipo() still goes through the context, which must keep the same month in view
    // while the object is used; otherwise day kinds and month totals would come from different
    // months.
    Mese(const CalcoloBustaContext* ctx, const char* record)
        : ctx_(ctx),
          record_(record),
          mese_(ctx->tabelle.meseVistaCalendario),
          anno_(ctx->annoRiferimento) {}
    int giorni() const { return fnGiorniMese(mese_, anno_); }
    char tipo(int giorno) const {
        char t = ' ';
        fnTipoGiornoOrario(ctx_, giorno, &t, record_);
        return t;
    }
    bool sabato(int giorno) const { return fnGiornoSettimana(giorno, mese_, anno_) == 6; }
    int totale(const pds::Campo& c) const { return pds::intero(record_, c, mese_ - 1); }
    // The accrual value of a month of hiring or termination: the paid days of the first block.
    int valoreRateo() const { return pds::intero(record_, cal::CA_GIORNI_STANDARD, 0); }
    int numero() const { return mese_; }
    int anno() const { return anno_; }

  private:
    const CalcoloBustaContext* ctx_;
    const char* record_;
    int mese_;
    int anno_;
};

// Describes one statement archive, so that a single routine can read both despite their different
// field places. The members of type Campo are references and need descriptors that live as long as
// the constants below.
struct ArchivioProspetti {
    const char* nome;
    char genere;         // the kind the reading starts from
    char genereAmmesso;  // a second kind read with it (0 none)
    const pds::Campo& inizio;
    const pds::Campo& fine;
    const pds::Campo& stato;
    bool conGiorniRestituiti;  // the sickness statements give back their paid day count
};

const ArchivioProspetti MALATTIA{"buste",
                                 'M',
                                 'N',
                                 bu::BU_PRIMO_GIORNO_PROSPETTO,
                                 bu::BU_ULTIMO_GIORNO_PROSPETTO,
                                 bu::BU_PROSPETTO_CONFERMATO,
                                 true};
const ArchivioProspetti INFORTUNIO{
    "infor", 'I', 0, inf::IF_INIZIO, inf::IF_FINE, inf::IF_PROSPETTO_CONFERMATO, false};

// The sickness and injury days the confirmed statements of the month have already paid: their
// working days off the days worked, their days that are not rest days off the contribution base,
// the day counts of the sickness statements paid in full given back to it. False when the
// archive cannot be opened (told).
bool giorniGiaPagati(CalcoloBustaContext* ctx, const ArchivioProspetti& a, const Mese& mese,
                     bool oraria, const Dec& oreMensili) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    isam::ArchivioAperto archivio(a.nome, 'r', 'm');
    if (!archivio) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: busta",
                      archivio.errore());
        sbErroreBusta(99, testo);
        return false;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int numeroMese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, numeroMese);
    pds::setLettera(r.data(), bu::BU_GENERE, a.genere);
    // The key starts at number 0 of the wanted kind, so reading forward meets the statements in
    // key order; the loop ends at the first record that belongs to another employee, month or
    // kind.
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    const int32_t primoMese = core::numeroGiorno(anno, numeroMese, 1);
    const int32_t ultimoMese = core::numeroGiorno(anno, numeroMese, mese.giorni());
    const bool cassaEdile = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0;
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        const char genere = pds::lettera(r.data(), bu::BU_GENERE);
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) != numeroMese ||
            (genere != a.genere && (a.genereAmmesso == 0 || genere != a.genereAmmesso)))
            break;
        if (pds::lettera(r.data(), a.stato) != 'S') continue;
        const int32_t inizio = pds::data(r.data(), a.inizio);
        const int32_t fine = pds::data(r.data(), a.fine);
        if (fine > 0 && fine < primoMese) continue;
        // The span is cut to the month: from the 28th of the month before to the 5th gives days 1
        // to 5, and a statement without an end date runs to the last day.
        const int dal = inizio < primoMese ? 1 : core::dataDaNumero(inizio).giorno;
        const int al =
            fine <= 0 || fine > ultimoMese ? mese.giorni() : core::dataDaNumero(fine).giorno;
        int lavorativi = 0, nonRiposo = 0;
        for (int g = dal; g <= al; ++g) {
            const char t = mese.tipo(g);
            // The two counters feed different fields. A statement from Monday to Sunday, with five
            // L days, a Saturday of kind S and a Sunday of kind D, takes 5 from the days worked
            // and 6 from the contribution base.
            if (t == 'L') ++lavorativi;
            if (t != 'D' && t != 'E') ++nonRiposo;
        }
        pds::setIntero(busta, bu::BU_GIORNI, pds::intero(busta, bu::BU_GIORNI) - lavorativi);
        sbRiportaGiorniSuRecordCompagno(ctx);
        Dec base = pds::dec(busta, bu::BU_GG_ORE_MINIMALE) - Dec::daIntero(nonRiposo);
        if (a.conGiorniRestituiti) {
            const int giorniPagati = pds::intero(r.data(), bu::BU_M_GIORNI_PROSPETTO);
            const Dec percentuale = pds::dec(r.data(), bu::BU_M_PERCENTUALE_PROSPETTO);
            // Paid days go back only from 100 percent up, or from 1 percent up when the payslip
            // has a BU_CODICE_CASSA_EDILE. They return as hours for an hourly employee with
            // monthly hours of his own: 3 days at 8 hours add 24.
            if (giorniPagati != 0 && percentuale >= Dec::daIntero(cassaEdile ? 1 : 100)) {
                base = base + (oraria && !oreMensili.zero()
                                   ? Dec::daIntero(giorniPagati) *
                                         pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE)
                                   : Dec::daIntero(giorniPagati));
            }
        }
        // The floor is applied statement by statement, so a deficit left by one is not carried
        // into the next: 4 - 6 gives 0, and the next starts from 0.
        if (base < Dec{}) base = Dec{};
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, base);
    }
    return true;
}

// The calendar form of the days already paid: the confirmed sickness and maternity statements
// sought from the payslip's own statement key, then the injury statements; their days within the
// days in service, totalled and taken off the days worked and the contribution base once; a
// statement of the whole month takes the whole base; the day counts of the sickness statements
// paid in full given back once. False when an archive cannot be opened (told).
bool giorniGiaPagatiCalendario(CalcoloBustaContext* ctx, const Mese& mese, int assunzione,
                               int cessazione, bool oraria, const Dec& oreMensili) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int numeroMese = pds::intero(busta, bu::BU_MESE);
    const int32_t primoMese = core::numeroGiorno(anno, numeroMese, 1);
    const int32_t ultimoMese = core::numeroGiorno(anno, numeroMese, mese.giorni());
    const bool cassaEdile = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0;
    const Dec base = pds::dec(busta, bu::BU_GG_ORE_MINIMALE);
    // Because these totals are applied after both archives have been read, the zero floor falls on
    // the net result, and the days returned by one statement can offset the deduction of another.
    int lavorativi = 0, nonRiposo = 0, restituiti = 0;
    bool meseIntero = false;
    struct Archivio {
        const char* nome;
        const char* messaggio;
        bool malattia;
    };
    for (const Archivio& a :
         {Archivio{"buste", "busta", true}, Archivio{"infor", "infor", false}}) {
        isam::ArchivioAperto archivio(a.nome, 'r', 'm');
        if (!archivio) {
            char testo[120];
            std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                          archivio.errore(), a.messaggio);
            sbErroreBusta(99, testo);
            return false;
        }
        std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
        if (a.malattia) {
            std::memcpy(r.data(), pds::posto(busta, bu::BU_CHIAVE_BUSTE_M),
                        bu::BU_CHIAVE_BUSTE_M.lunghezza);
            pds::setLettera(r.data(), bu::BU_GENERE, 'M');
        } else {
            pds::setLettera(r.data(), bu::BU_TIPO, 'B');
            pds::setIntero(r.data(), bu::BU_ANNO, anno);
            pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
            pds::setIntero(r.data(), bu::BU_MESE, numeroMese);
            pds::setLettera(r.data(), bu::BU_GENERE, 'I');
            pds::setIntero(r.data(), bu::BU_NUMERO, 0);
        }
        for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
            const char genere = pds::lettera(r.data(), bu::BU_GENERE);
            const bool genereAmmesso = a.malattia ? genere == 'M' || genere == 'N' : genere == 'I';
            if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
                pds::intero(r.data(), bu::BU_ANNO) != anno ||
                pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
                pds::intero(r.data(), bu::BU_MESE) != numeroMese || !genereAmmesso)
                break;
            const pds::Campo& stato =
                a.malattia ? bu::BU_PROSPETTO_CONFERMATO : inf::IF_PROSPETTO_CONFERMATO;
            if (pds::lettera(r.data(), stato) != 'S') continue;
            const int32_t inizio =
                pds::data(r.data(), a.malattia ? bu::BU_PRIMO_GIORNO_PROSPETTO : inf::IF_INIZIO);
            const int32_t fine =
                pds::data(r.data(), a.malattia ? bu::BU_ULTIMO_GIORNO_PROSPETTO : inf::IF_FINE);
            if (fine > 0 && fine < primoMese) continue;
            int dal = inizio < primoMese ? 1 : core::dataDaNumero(inizio).giorno;
            int al =
                fine <= 0 || fine > ultimoMese ? mese.giorni() : core::dataDaNumero(fine).giorno;
            // Judged on the statement's own dates, before the span is narrowed to the days in
            // service, so a statement that covers the full month still counts as such in a month
            // of hiring or termination.
            if (inizio <= primoMese && (fine <= 0 || fine >= ultimoMese)) meseIntero = true;
            if (assunzione > 0)
                dal = std::max(dal, assunzione);
            else if (cessazione > 0)
                al = std::min(al, cessazione);
            // A span emptied by the narrowing, such as 1 to 5 with a hiring on the 10th, makes the
            // loop run no times.
            for (int g = dal; g <= al; ++g) {
                const char t = mese.tipo(g);
                if (t == 'L') ++lavorativi;
                if (t != 'D' && t != 'E') ++nonRiposo;
            }
            if (a.malattia) {
                const int pagati = pds::intero(r.data(), bu::BU_M_GIORNI_PROSPETTO);
                if (pagati != 0 && pds::dec(r.data(), bu::BU_M_PERCENTUALE_PROSPETTO) >=
                                       Dec::daIntero(cassaEdile ? 1 : 100))
                    restituiti += pagati;
            }
        }
    }
    pds::setIntero(busta, bu::BU_GIORNI, pds::intero(busta, bu::BU_GIORNI) - lavorativi);
    sbRiportaGiorniSuRecordCompagno(ctx);
    const Dec oreGiorno = pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
    // A whole-month statement removes the integer part of the base as it stands, in its own unit,
    // so no conversion follows. Otherwise the days are turned into hours for an hourly employee: 5
    // days at 8 hours take 40 off. Returned days are added before the floor is applied.
    Dec meno = meseIntero ? Dec::daIntero(base.parteIntera()) : Dec::daIntero(nonRiposo);
    if (oraria && !meseIntero) meno = meno * oreGiorno;
    Dec nuova = base - meno;
    nuova = nuova + (oraria && !oreMensili.zero() ? Dec::daIntero(restituiti) * oreGiorno
                                                  : Dec::daIntero(restituiti));
    if (nuova < Dec{}) nuova = Dec{};
    pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, nuova);
    return true;
}

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

}  // namespace

namespace {

// One count of the payslip's days: the records, the calendar record, the days of hiring and
// termination and what each step leaves for the later ones.
struct ConteggioGiorni {
    // The first eight members have no default and are set by position in contaGiorni; a new member
    // has to be placed after them or added to that list as well.
    CalcoloBustaContext* ctx;
    char* altriDati;
    bool variante;
    char* busta;
    char* anagrafica;
    int anno;
    int meseBusta;
    bool base;
    bool malattia = false;
    bool infortunio = false;
    int32_t dataCessazione = 0;
    std::vector<char> record{};
    // False only in the calendar form with no record for the year; the steps that need day kinds
    // then stand aside for the conventional month.
    bool letto = true;
    bool calendarioConS = false;
    int giorniMese = 0;
    bool conSaldo = false;
    int saldo = 0;
    int cessazione = 0;
    // Days up to the termination that are not of kind D, S or E. It is 0 without a termination in
    // the month, and also when none of these days came before it; the later steps choose their
    // formula on that.
    int primaDellaFine = 0;
    Classi dopo{};
    int lunghezzaPeriodo = 0;
    bool assegni = false;
    // Day of hiring in the reference month. Only values above 1 make a hiring month: hired on the
    // 1st, the employee has the month in full.
    int assunzione = 0;
    int lavorati = 0;
    Dec retribuiti{};
    char tipoRateo = ' ';
    Dec oreGiorno{};
    bool conTabella = false;
    Dec giorniMinimale{};
    bool oraria = false;
    Dec oreMensili{};
    Dec oreContratto{};
    bool assuntoVariante = false;
};

// The positions without a day count of their own: the result of the count, or none to go on.
std::optional<int> fnPosizioneSenzaConteggio(ConteggioGiorni& v) {
    // Positions 2, 3 and 7 and the payslips singled out by aggiuntivaN end here with their
    // computed fields cleared. Position 5 gets its count from another routine, but only on the
    // base payslip number 0; on its other payslips the normal count goes on.
    const char posizione = pds::lettera(v.anagrafica, dip::DIP_CLASSE_LAVORATORE);
    if (posizione == '3' || posizione == '2' || posizione == '7' || aggiuntivaN(v.busta)) {
        sbAzzeraCampiCalcolatiBusta(v.ctx, v.altriDati);
        return 0;
    }
    if (posizione == '5' && v.base && pds::intero(v.busta, bu::BU_NUMERO) == 0)
        return fnGiorniMeseAssunzioneCessazione(v.ctx, v.busta) == 0 ? 0 : -1;
    return std::nullopt;
}

// The calendar form reads the employee's calendar record of the year itself, and counts only a
// payslip with a termination date or with statements: the result of the count, or none to go on.
std::optional<int> fnLeggiCalendarioDipendente(ConteggioGiorni& v) {
    CalcoloBustaContext* ctx = v.ctx;
    isam::ArchivioAperto calenda("/usr/pag/base/calenda", 'r', 'm');
    // The archive is opened before the exits below, so a failed opening gives -1 even for a
    // payslip that has nothing to count.
    if (!calenda) {
        char testo[120];
        std::snprintf(testo, sizeof testo,
                      "Errore <%d> in apertura archivio: /usr/pag/base/calenda", calenda.errore());
        sbErroreBusta(99, testo);
        return -1;
    }
    // These two exits return 0 and leave the payslip's fields as they were: nothing to count, or
    // statements only while valoreBim is 1.
    if (v.dataCessazione <= 0 && !v.malattia && !v.infortunio) return 0;
    if ((v.malattia || v.infortunio) && v.dataCessazione <= 0 && ctx->giorniLavorati.valoreBim == 1)
        return 0;
    std::vector<char> chiave(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    pds::setIntero(
        chiave.data(), cal::CA_CODICE,
        fnCodiceCalendarioDipendente(ctx, pds::intero(v.anagrafica, dip::DIP_CODICE_ORARIO)));
    pds::setIntero(chiave.data(), cal::CA_ANNO, v.anno);
    v.letto = calenda.leggiEsatto(chiave) == 0;
    if (v.letto) {
        std::memcpy(v.record.data(), chiave.data(), std::min(chiave.size(), v.record.size()));
        labor::svc5::sbSettaFestivitaSantoPatronoW32(v.record.data(), ctx->recordDitta,
                                                     ctx->meseRiferimento, v.anagrafica, -1, -1);
        // Mese takes its month from here, so this must be set before that object is built.
        ctx->tabelle.meseVistaCalendario = ctx->meseRiferimento;
    }
    return std::nullopt;
}

// The days of a termination inside the payslip's month: the working days up to it, and the days
// after it by class.
void sbGiorniDopoCessazione(ConteggioGiorni& v, const Mese& mese) {
    v.cessazione = giornoNelMese(v.dataCessazione, v.anno, v.meseBusta);
    GiorniCalendarioPeriodo& g = v.ctx->giorniCalendario;
    if (v.cessazione <= 0 || !v.letto) return;
    for (int d = 1; d <= v.giorniMese; ++d) {
        const char t = mese.tipo(d);
        // The termination day itself still belongs to the days in service. Holidays and days of
        // the other classes are in this count too, so the worked days are found later by
        // subtracting them.
        if (d <= v.cessazione) {
            if (t != 'D' && t != 'S' && t != 'E') ++v.primaDellaFine;
            continue;
        }
        // The paid-days balance loses one for each day after the termination that is not of kind D
        // or E, so S days come off too; a hiring does the same for the days before it.
        if (t != 'D' && t != 'E' && !v.variante) --v.saldo;
        if (t != 'D' && t != 'S' && t != 'E') ++g.dopoCessazione;
        Classi c;
        c.conta(t, mese.sabato(d));
        c.l = 0;
        v.dopo.c += c.c;
        v.dopo.f += c.f;
        v.dopo.r += c.r;
        v.dopo.e += c.e;
        v.dopo.sabati += c.sabati;
        v.dopo.festiviSabato += c.festiviSabato;
    }
}

// A missing calendar record: the master's conventional month.
void sbGiorniMeseConvenzionale(ConteggioGiorni& v) {
    char* busta = v.busta;
    const char* anagrafica = v.anagrafica;
    GiorniCalendarioPeriodo& g = v.ctx->giorniCalendario;
    // Hired after the 1st, the employee gets none of the conventional figures, and the fields keep
    // what they held.
    if (v.assunzione > 1) return;
    // The field DIP_ORE_MENSILI serves as a number of days here: it goes into the day count as a
    // whole number and, for accrual type '1', into the severance quantity.
    pds::setIntero(busta, bu::BU_GIORNI, intero(pds::dec(anagrafica, dip::DIP_ORE_MENSILI)));
    pds::setIntero(busta, bu::BU_SETTIMANE, 4);
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec::daIntero(GIORNI_MESE_CONVENZIONALI));
    if (v.assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, GIORNI_MESE_CONVENZIONALI);
    if (v.tipoRateo == '3')
        pds::setDec(busta, bu::BU_GG_ORE_TFR, pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO));
    else if (v.tipoRateo == '2')
        pds::setDec(busta, bu::BU_GG_ORE_TFR, Dec::daIntero(GIORNI_MESE_CONVENZIONALI));
    else if (v.tipoRateo == '1')
        pds::setDec(busta, bu::BU_GG_ORE_TFR, pds::dec(anagrafica, dip::DIP_ORE_MENSILI));
    // The value -1 stands in the counts that need a calendar, while the days before hiring and
    // after termination are kept.
    g = GiorniCalendarioPeriodo{g.primaAssunzione, g.dopoCessazione, -1, -1, -1, -1, -1};
}

// A month of hiring: the days from the hiring day on.
void sbGiorniDallAssunzione(ConteggioGiorni& v, const Mese& mese) {
    CalcoloBustaContext* ctx = v.ctx;
    char* busta = v.busta;
    GiorniCalendarioPeriodo& g = ctx->giorniCalendario;
    // sbOreGiorniLavorati looks at this flag to decide whether the paid quantity becomes hours, so
    // it must be set on this path and cleared at the start of each count.
    ctx->assuntoNelPeriodo = 1;
    ctx->giornoAssunzione = v.assunzione;
    Classi dal;
    for (int d = 1; d <= v.giorniMese; ++d) {
        const char t = mese.tipo(d);
        if (d < v.assunzione) {
            if (t != 'D' && t != 'E' && !v.variante) --v.saldo;
            if (t != 'D' && t != 'S' && t != 'E') ++g.primaAssunzione;
            continue;
        }
        dal.conta(t, mese.sabato(d));
    }
    // The loop ran to the end of the month, so the days after a termination are removed before any
    // figure is taken.
    if (v.cessazione > 0) dal.togli(v.dopo);
    // With a termination in the same month the worked days come by subtraction. Hired on the 10th
    // and ended on the 20th, with 14 days not of kind D, S or E up to the 20th, 7 of them before
    // the 10th and one holiday after it: 14 - 1 - 7 = 6.
    v.lavorati = v.primaDellaFine != 0
                     ? v.primaDellaFine - dal.r - dal.f - dal.c - g.primaAssunzione
                     : dal.l;
    g.quattroNovembre = dal.c;
    g.giorniR = dal.r;
    g.festivi = dal.f;
    g.festiviDomenica = dal.e;
    g.festiviSabato = dal.festiviSabato;
    pds::setIntero(busta, bu::BU_GIORNI, v.lavorati);
    pds::setIntero(busta, bu::BU_SETTIMANE, dal.sabati);
    // Paid days are the worked days plus the classes r, c and f, and the Saturdays only with a
    // calendar that has S days: 15 worked, 1 holiday and 3 Saturdays make 19.
    v.retribuiti =
        Dec::daIntero(v.lavorati + dal.r + dal.c + dal.f + (v.calendarioConS ? dal.sabati : 0));
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, v.retribuiti);
    if (v.assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, intero(v.retribuiti));
}

// The whole month, less the days after a termination.
void sbGiorniMeseIntero(ConteggioGiorni& v, const Mese& mese) {
    char* busta = v.busta;
    const Classi& dopo = v.dopo;
    GiorniCalendarioPeriodo& g = v.ctx->giorniCalendario;
    Classi tutto;
    // The month is also counted day by day, because the holidays on a Saturday and the days of
    // class e are taken from this count and not from a stored total.
    for (int d = 1; d <= v.giorniMese; ++d)
        tutto.conta(mese.tipo(d), mese.sabato(d));
    const int c = mese.totale(cal::CA_4_NOVEMBRE) - dopo.c;
    const int r = mese.totale(cal::CA_GIORNI_R) - dopo.r;
    const int f = mese.totale(cal::CA_FESTIVI) - dopo.f;
    const int sabati = mese.totale(cal::CA_SABATI) - dopo.sabati;
    v.lavorati = mese.totale(cal::CA_LAVORATIVI);
    // A termination needs the subtraction here as well, 14 days with one holiday giving 13 worked.
    // Without one the calendar's own totals are taken as they stand; they also apply when no
    // working day came before the termination, but contaGiorni clears the days of that case later.
    if (v.primaDellaFine != 0) {
        v.lavorati = v.primaDellaFine - r - c - f;
        v.retribuiti = Dec::daIntero(v.lavorati + r + c + f +
                                     (v.calendarioConS ? sabati - tutto.festiviSabato : 0));
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, v.retribuiti);
        if (v.assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, intero(v.retribuiti));
    } else {
        const int pagati = mese.totale(cal::CA_GIORNI_STANDARD);
        v.retribuiti = Dec::daIntero(pagati);
        if (v.assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, pagati);
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, v.retribuiti);
    }
    pds::setIntero(busta, bu::BU_GIORNI, v.lavorati);
    pds::setIntero(busta, bu::BU_SETTIMANE, sabati);
    g.quattroNovembre = c;
    g.giorniR = r;
    g.festivi = f - dopo.e;
    g.festiviDomenica = tutto.e;
    g.festiviSabato = tutto.festiviSabato;
}

// The month's accrual quantity (the calendar form counts a hiring month from the day after the
// hiring).
void sbRateoMeseGiorni(ConteggioGiorni& v, const Mese& mese) {
    char* busta = v.busta;
    if (!v.letto) {
        // The conventional month set above.
    } else if (v.assunzione > 1 || v.cessazione > 0) {
        // Days in service, both ends included, less the paid sub-period; the calendar form leaves
        // out the hiring day. Hired on the 17th of a 31-day month, the employee has 31 - 17 + 1 =
        // 15 days and gets the month's accrual; in the calendar form he has 14 and gets none.
        const int servizio = (v.cessazione > 0 ? v.cessazione : v.giorniMese) -
                             (v.assunzione > 1 ? v.assunzione : 1) + (v.assuntoVariante ? 0 : 1) -
                             v.lunghezzaPeriodo;
        Dec rateo;
        if (servizio >= 15) {
            rateo = Dec::daIntero(mese.valoreRateo());
            if (v.tipoRateo == '3') rateo = rateo * v.oreGiorno;
        }
        // Zero is stored for a service below 15 days, and sbLimitiGiorniMese later takes it as a
        // month without accrual.
        pds::setDec(busta, bu::BU_GG_ORE_TFR, rateo);
    } else if (v.tipoRateo == '3') {
        pds::setDec(busta, bu::BU_GG_ORE_TFR,
                    pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) * v.oreGiorno);
    } else if (v.tipoRateo == '2') {
        pds::setDec(busta, bu::BU_GG_ORE_TFR, Dec::daIntero(GIORNI_MESE_CONVENZIONALI));
    } else if (v.tipoRateo == '1') {
        pds::setDec(busta, bu::BU_GG_ORE_TFR, pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE));
    }
}

// Hours or days of the contribution base.
void sbBaseContributivaGiorni(ConteggioGiorni& v) {
    char* busta = v.busta;
    if (!v.letto) {
        // The conventional month keeps its fields.
    } else if (v.assuntoVariante) {
        // In a hiring month of the calendar form the paid days are the base, replaced by monthly
        // hours for an hourly employee: his own if he has them, otherwise those of
        // DIP_ORE_TEMPO_PIENO.
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, v.conTabella ? v.retribuiti : Dec{});
        if (v.oraria) {
            if (!v.oreMensili.zero()) {
                pds::setDec(busta, bu::BU_ORE_LAVORATE, v.oreMensili);
                if (v.conTabella) pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, v.oreMensili);
            } else if (v.conTabella) {
                pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, v.oreContratto);
            }
        }
    } else if (v.conTabella)
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE,
                    v.primaDellaFine != 0 ? v.retribuiti : v.giorniMinimale);
    else
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});
    if (v.letto && !v.assuntoVariante && v.oraria) {
        if (!v.oreMensili.zero()) {
            pds::setDec(busta, bu::BU_ORE_LAVORATE, v.oreMensili);
            // With a termination the paid quantity stays in days, because sbOreGiorniLavorati
            // multiplies it by the daily hours afterwards.
            if (v.cessazione == 0) pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, v.oreMensili);
            if (v.conTabella) pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, v.oreMensili);
        } else {
            if (v.cessazione == 0) pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, v.oreContratto);
            if (v.conTabella) pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, v.oreContratto);
        }
    }
}

// Days of the month paid, on a base payslip: from the hiring day of a hiring month to the end
// of the month or the termination.
void sbGiorniMesePagati(const ConteggioGiorni& v) {
    const int fineMese =
        v.dataCessazione > 0 ? core::dataDaNumero(v.dataCessazione).giorno : v.giorniMese;
    const int32_t dataAssunzione = pds::data(v.anagrafica, dip::DIP_DATA_ASSUNZIONE);
    const core::DataCivile a = core::dataDaNumero(dataAssunzione);
    // The hiring is compared with the payslip's own month, not with the reference month used for
    // `assunzione`. Hired on the 10th of a 31-day month: 31 - 10 + 1 = 22 days.
    if (dataAssunzione > 0 && a.anno == v.anno && a.mese == v.meseBusta)
        pds::setIntero(v.busta, bu::BU_NUMERO_POSIZIONE, fineMese - a.giorno + 1);
    else
        pds::setIntero(v.busta, bu::BU_NUMERO_POSIZIONE, fineMese);
}

// Sickness and injury days already paid by the month's statements; false when an archive cannot
// be opened (told).
bool fnGiorniGiaPagatiMese(ConteggioGiorni& v, const Mese& mese) {
    // The calendar form without a calendar record deducts nothing, since the days of a statement
    // cannot be classed. It passes 0 for a hiring on the 1st, so the start of a statement's span
    // is then left as it is.
    if (v.variante)
        return !v.letto ||
               giorniGiaPagatiCalendario(v.ctx, mese, v.assunzione > 1 ? v.assunzione : 0,
                                         v.cessazione, v.oraria, v.oreMensili);
    if (v.ctx->giorniLavorati.valoreBim == 0) return true;
    return giorniGiaPagati(v.ctx, MALATTIA, mese, v.oraria, v.oreMensili) &&
           giorniGiaPagati(v.ctx, INFORTUNIO, mese, v.oraria, v.oreMensili);
}

// The hours of the days worked; in a month of hiring or termination the paid hours, up to the
// month's hours.
void sbOreGiorniLavorati(ConteggioGiorni& v) {
    char* busta = v.busta;
    char ore[7];
    // Uses the day count after the statement days have come off, so fnGiorniGiaPagatiMese has to
    // run first. The product goes through a seven-byte buffer: 20 days at 8 hours store 160.
    fnMoltiplicaDecimalePerIntero(pds::intero(busta, bu::BU_GIORNI),
                                  pds::posto(v.anagrafica, dip::DIP_ORE_GIORNALIERE), ore);
    pds::setDec(busta, bu::BU_ORE_LAVORATE, Dec::carica(ore, 7));
    // For an hourly employee leaving in the month, the paid days become hours, held to the monthly
    // hours: 13 days at 8 give 104 and stay, while 24 at 8 give 192 and are cut to 173 if that is
    // the month's figure.
    if ((v.ctx->assuntoNelPeriodo != 0 || v.cessazione > 0) && v.oraria) {
        Dec oreMese =
            pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        const Dec tetto = !v.oreMensili.zero() ? v.oreMensili : v.oreContratto;
        if (oreMese > tetto) oreMese = tetto;
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, oreMese);
    }
}

// The limits of the family-allowance days, the contribution base and the paid days; a month
// without accrual clears the estimated severance pay, step by step in the log.
void sbLimitiGiorniMese(ConteggioGiorni& v) {
    CalcoloBustaContext* ctx = v.ctx;
    char* busta = v.busta;
    if (v.assegni && pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) > GIORNI_MESE_CONVENZIONALI)
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, GIORNI_MESE_CONVENZIONALI);
    // An employee with monthly hours of his own may have hours in these fields, and a limit in
    // days would cut 160 hours to 26; the limits therefore apply only without them.
    if (v.oreMensili.zero()) {
        const Dec limite = v.giorniMinimale;
        if (pds::dec(busta, bu::BU_GG_ORE_MINIMALE) > limite)
            pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, limite);
        if (pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) > Dec::daIntero(GIORNI_MESE_CONVENZIONALI))
            pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec::daIntero(GIORNI_MESE_CONVENZIONALI));
    }
    // The zero left by the accrual step is the sign. Type '4' clears whether or not there is a
    // termination date, the other three only without one, so the payslip of a leaver of those
    // types keeps its amounts.
    if (pds::dec(busta, bu::BU_GG_ORE_TFR).zero() &&
        (v.tipoRateo == '4' || ((v.tipoRateo == '1' || v.tipoRateo == '2' || v.tipoRateo == '3') &&
                                v.dataCessazione <= 0))) {
        cfinit_log(ctx, SEZIONE_LOG_BASE_TFR, "", busta, campoLog(bu::BU_IMPONIBILE_TFR_MESE),
                   bu::BU_IMPONIBILE_TFR_MESE.lunghezza, DECIMALI_LOG);
        LogCalcoliArg descrizione{};
        cfinit_log(ctx, SEZIONE_LOG_TFR_PRESUNTO, "", pds::posto(busta, bu::BU_DIVISORE_QUOTE),
                   fnLogArgTesto(&descrizione, "TFR presunto"), bu::BU_DIVISORE_QUOTE.lunghezza,
                   DECIMALI_LOG);
    }
}

// The days the month's other payslips already took; false when they cannot be read.
bool fnGiorniAltreBuste(ConteggioGiorni& v) {
    char* busta = v.busta;
    if (pds::lettera(v.anagrafica, dip::DIP_CATEGORIA_LAVORATORE) == 'N' &&
        pds::lettera(v.anagrafica, dip::DIP_DETRAZIONI_LAVORATORE) == 'N')
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
    // The calendar form subtracts the other payslips on number 0 too; the other form does so only
    // on numbered ones. There a payslip that is not a base one still performs the reading, so a
    // failure stops the count, but its own figures are not reduced.
    if (v.variante) {
        if (!v.assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
        int altri = 0, altriAssegni = 0, detrazioni = 0;
        if (fnGiorniAltreBusteMese(v.ctx, &altri, &altriAssegni, &detrazioni) != 0) return false;
        sottrai(busta, bu::BU_NUMERO_POSIZIONE, altri);
        sottrai(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, altriAssegni);
    } else if (pds::intero(busta, bu::BU_NUMERO) > 0) {
        int altri = 0, altriAssegni = 0, detrazioni = 0;
        if (fnGiorniAltreBusteMese(v.ctx, &altri, &altriAssegni, &detrazioni) != 0) return false;
        if (v.base) {
            sottrai(busta, bu::BU_NUMERO_POSIZIONE, altri);
            sottrai(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, altriAssegni);
        }
    }
    return true;
}

// The contribution base is kept only with the contract's minimum table, and never below zero.
void sbLimitiBaseContributiva(ConteggioGiorni& v) {
    if (!v.conTabella || pds::dec(v.busta, bu::BU_GG_ORE_MINIMALE) < Dec{})
        pds::setDec(v.busta, bu::BU_GG_ORE_MINIMALE, Dec{});
}

// The day-dependent set-ups of the month; -1 when the calculation stops.
int fnImpostazioniGiorniMese(ConteggioGiorni& v) {
    CalcoloBustaContext* ctx = v.ctx;
    char* busta = v.busta;
    char* anagrafica = v.anagrafica;
    sbRateoMeseAssunzione(ctx);
    if (pds::lettera(anagrafica, dip::DIP_LAVORO_DOMICILIO) == 'S')
        sbCalcolaGiorniSettimanaSeiGiorni(ctx, busta);
    // Comes after the hours are set, because the month's test in there reads BU_ORE_LAVORATE; for
    // a company with an attendance sheet it can replace the allowance days found from the
    // calendar.
    fnContaGiorniLavorativiMese(ctx, v.altriDati);
    if (ctx->gestionePresenze == 0 && fnPeriodoBustaGiaImpostato(ctx, 1) == 1)
        fnGiorniPeriodoBusta(ctx, anagrafica, ctx->datiSupplementariDipendente, busta);
    // The attendance sheet's event days of the month.
    if (ctx->gestionePresenze != 0)
        fnGiorniEventiPresenzeMese(ctx, anagrafica, ctx->datiSupplementariDipendente, busta, 0);
    // A seasonal worker paid by the calendar: the calendar's day counts of his period.
    if (ctx->gestionePresenze == 0 && pds::lettera(anagrafica, dip::DIP_STAGIONALE) == 'S' &&
        pds::lettera(anagrafica, dip::DIP_LAVORATORE_STAGIONALE) == 'S')
        fnGiorniCalendarioBusta(ctx);
    // The calendar form limits the base only now, after the event and calendar counts; the other
    // form has done it before reaching this function.
    if (v.variante) sbLimitiBaseContributiva(v);
    // For accrual in hours the full-time hours are the ceiling: 26 days at 8 hours make 208, cut
    // to 173 when the master has 173.
    if (v.tipoRateo == '3' && pds::dec(busta, bu::BU_GG_ORE_TFR) > v.oreContratto)
        pds::setDec(busta, bu::BU_GG_ORE_TFR, v.oreContratto);
    sbElementiPagaDaContratto(ctx, v.altriDati);
    return 0;
}

// The count of the days; `variante` is the form for a payslip with a termination date or with
// statements, which reads the calendar record itself and takes a missing one for the master's
// conventional month.
int contaGiorni(CalcoloBustaContext* ctx, char* altriDati, bool variante) {
    // Returns 0 when done or when there is nothing to count, 1 when the regular form cannot read
    // the calendar, and -1 when an archive or the month's other payslips cannot be read.
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    ConteggioGiorni v{ctx,
                      altriDati,
                      variante,
                      busta,
                      anagrafica,
                      pds::intero(busta, bu::BU_ANNO),
                      pds::intero(busta, bu::BU_MESE),
                      pds::lettera(busta, bu::BU_GENERE) == 'B'};
    if (const std::optional<int> esito = fnPosizioneSenzaConteggio(v)) return *esito;
    v.malattia = pds::lettera(busta, bu::BU_MALATTIA) == 'S';
    v.infortunio = pds::lettera(busta, bu::BU_INFORTUNIO) == 'S';
    v.dataCessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    v.record.assign(DIMENSIONE_RECORD, 0);
    if (variante)
        if (const std::optional<int> esito = fnLeggiCalendarioDipendente(v)) return *esito;

    v.calendarioConS =
        fnCalendarioHaGiorniS(ctx, pds::intero(anagrafica, dip::DIP_CODICE_ORARIO)) == 1;
    // The context outlives the count, so the marks of an earlier one are cleared before the days
    // are sorted.
    ctx->assuntoNelPeriodo = 0;
    ctx->giornoAssunzione = 0;
    ctx->giorniCalendario = GiorniCalendarioPeriodo{};
    if (!variante && fnLeggiCalendarioAnno(ctx, v.record.data()) != 0) return 1;
    const Mese mese(ctx, v.record.data());
    v.giorniMese = v.letto ? mese.giorni() : fnGiorniMese(v.meseBusta, v.anno);
    v.conSaldo = pds::lettera(anagrafica, dip::DIP_DIVISORE_DA_GIORNI_RETRIBUITI) == '2';
    v.saldo = v.conSaldo && v.letto ? mese.totale(cal::CA_GIORNI_STANDARD) : 0;
    // Has to come before the two month counts, which take the days up to the termination and the
    // classes after it from `v`.
    sbGiorniDopoCessazione(v, mese);

    // The paid sub-period.
    const int32_t inizioPeriodo = pds::data(busta, bu::BU_DATA_EVENTO);
    const int32_t finePeriodo = pds::data(busta, bu::BU_DATA_EVENTO_2);
    // Both ends are included, the 5th to the 9th being 5 days; a period with either date missing
    // has length 0 and leaves the accrual test unchanged.
    v.lunghezzaPeriodo = inizioPeriodo > 0 && finePeriodo > 0 ? finePeriodo - inizioPeriodo + 1 : 0;
    v.assegni = fnAssegniFamiliariAttivi(ctx) == 1;
    v.assunzione = giornoNelMese(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE),
                                 ctx->annoRiferimento, ctx->meseRiferimento);
    v.tipoRateo = pds::lettera(anagrafica, dip::DIP_TIPO_PAGA);
    if (!v.letto)
        sbGiorniMeseConvenzionale(v);
    else if (v.assunzione > 1)
        sbGiorniDallAssunzione(v, mese);
    else
        sbGiorniMeseIntero(v, mese);

    v.oreGiorno = pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
    v.conTabella = pds::intero(anagrafica, dip::DIP_TABELLA_MINIMI) != 0;
    v.giorniMinimale = v.conTabella ? giorniMeseMinimale(ctx) : Dec{};
    v.oraria = formaOraria(ctx);
    v.oreMensili = pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
    v.oreContratto = pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
    v.assuntoVariante = variante && v.assunzione > 1;
    // Must precede the contribution base step, which may turn the paid days into hours: 26 days at
    // 8 hours accrue 208, whereas 173 hours at 8 would accrue 1384.
    sbRateoMeseGiorni(v, mese);
    sbBaseContributivaGiorni(v);
    if (v.base) sbGiorniMesePagati(v);
    // The paid-days balance as the contribution base.
    if (v.conSaldo && !(v.oraria && !v.oreMensili.zero()))
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec::daIntero(v.saldo));
    // From here the base is reduced, so the steps that set it must already be done; the balance
    // above would otherwise overwrite the deduction.
    if (!fnGiorniGiaPagatiMese(v, mese)) return -1;
    sbOreGiorniLavorati(v);
    sbLimitiGiorniMese(v);
    if (!fnGiorniAltreBuste(v)) return -1;

    // Terminated before his first working day of the month.
    if (v.cessazione > 0 && v.primaDellaFine == 0) {
        // An example is a termination on Sunday the 1st: no day of service could be worked, so the
        // figures set above are withdrawn.
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
        pds::setDec(busta, bu::BU_ORE_LAVORATE, Dec{});
        pds::setIntero(busta, bu::BU_GIORNI, 0);
        sbRiportaGiorniSuRecordCompagno(ctx);
    }
    if (!variante && pds::lettera(busta, bu::BU_GENERE) == 'A' && !aggiuntivaN(busta)) {
        if (!v.conTabella || pds::lettera(anagrafica, dip::DIP_BASE_ORE_AGGIUNTIVE) == '0')
            pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});
    }
    if (pds::intero(busta, bu::BU_SETTIMANE) < 0) pds::setIntero(busta, bu::BU_SETTIMANE, 0);
    if (!variante) sbLimitiBaseContributiva(v);

    // Terminated in an earlier month: nothing of this month is paid.
    if (v.dataCessazione > 0 && fnConfrontaDataMeseAnno(pds::posto(busta, bu::BU_DATA_CESSAZIONE),
                                                        v.anno, v.meseBusta, 0) < 0) {
        sbAzzeraCampiCalcolatiBusta(ctx, altriDati);
        return 0;
    }
    // The fields are cleared here as well but the set-ups of the month still run, unlike the exit
    // for an earlier termination.
    if (ctx->tipoConguaglio != 0) sbAzzeraCampiCalcolatiBusta(ctx, altriDati);
    return fnImpostazioniGiorniMese(v);
}

}  // namespace

int fnCalcolaGiorniLavoratiBusta(CalcoloBustaContext* ctx, char* altriDati) {
    return contaGiorni(ctx, altriDati, false);
}

int fnCalcolaGiorniLavoratiBustaCalendario(CalcoloBustaContext* ctx, char* altriDati) {
    return contaGiorni(ctx, altriDati, true);
}

}  // namespace kal::payslip
