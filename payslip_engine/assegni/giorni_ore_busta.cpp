#include "payslip_engine/assegni/giorni_ore_busta.hpp"
#include "payslip_engine/assegni/giorni_assegni_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/calendario/aiuti_giorni_busta.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/orario_calendario_periodo.hpp"
#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/sezioni_log_tfr.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace inf = pds::infor;
using core::Dec;

constexpr int DECIMALE = 5;

bool riposo(char tipo) {
    return tipo == 'D' || tipo == 'E' || tipo == 'S';
}

using Conteggio = ConteggioClassiGiorni;

// The month view of the calendar record read for the payslip.
class MeseCalendario {
  public:
    MeseCalendario(const CalcoloBustaContext* ctx, const char* record, int anno)
        : ctx_(ctx), record_(record), anno_(anno), mese_(ctx->tabelle.meseVistaCalendario) {}
    int giorni() const { return fnGiorniMese(mese_, anno_); }
    char tipo(int giorno) const {
        char t = ' ';
        fnTipoGiornoOrario(ctx_, giorno, &t, record_);
        return t;
    }
    bool sabato(int giorno) const {
        return core::giornoSettimana(core::numeroGiorno(anno_, mese_, giorno)) == 6;
    }
    int contatore(const pds::Campo& campo) const { return pds::intero(record_, campo, mese_ - 1); }
    // The conventional day count of the January block (26 in a generated calendar).
    int convenzionaliGennaio() const { return pds::intero(record_, cal::CA_GIORNI_STANDARD, 0); }

  private:
    const CalcoloBustaContext* ctx_;
    const char* record_;
    int anno_;
    int mese_;
};

bool formaOraria(const CalcoloBustaContext* ctx) {
    const char* codice = ctx->tabelle.codiceRetribuzioneQualifica;
    return std::memcmp(codice, "O2", 2) == 0 || std::memcmp(codice, "I2", 2) == 0 ||
           pds::lettera(ctx->anagraficaDipendente, dip::DIP_FLAG_PART_TIME) == 'S';
}

// The accrual quantity of a month of hiring or termination: nothing under 15 days of service,
// otherwise the conventional days (times the daily hours for an hourly accrual).
Dec rateoDaGiorniServizio(int giorniServizio, const MeseCalendario& mese, const char* anagrafica) {
    if (giorniServizio < 15) return Dec{};
    const Dec convenzionali = Dec::daIntero(mese.convenzionaliGennaio());
    if (pds::lettera(anagrafica, dip::DIP_TIPO_PAGA) == '3')
        return convenzionali * pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
    return convenzionali;
}

// The month's accrual quantity: with a hiring after the 1st (`assunzione`), a termination
// (`cessazione`) or a leave period in the month, by the days of service; otherwise by the accrual
// basis: the paid days' hours ("3"), the conventional 26 ("2") or the paid days ("1"); another
// basis keeps the quantity the payslip has.
Dec rateoMese(const MeseCalendario& mese, const char* anagrafica, int assunzione, int cessazione,
              int lunghezzaPeriodo, const Dec& retribuiti, const Dec& attuale) {
    if (assunzione > 1) {
        const int servizio =
            (cessazione > 0 ? cessazione - assunzione + 1 : mese.giorni() - assunzione) -
            lunghezzaPeriodo;
        return rateoDaGiorniServizio(servizio, mese, anagrafica);
    }
    if (cessazione > 0 || lunghezzaPeriodo != 0)
        return rateoDaGiorniServizio(cessazione - lunghezzaPeriodo, mese, anagrafica);
    switch (pds::lettera(anagrafica, dip::DIP_TIPO_PAGA)) {
        case '3':
            return retribuiti * pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
        case '2':
            return Dec::daIntero(26);
        case '1':
            return retribuiti;
        default:
            return attuale;
    }
}

// The working days ('L') a statement covers in the month: from its first day (the 1st when it
// began earlier) to its last day (the month's last day when it ends later), within the days in
// service; none when it ended before the month.
int giorniLavorativiProspetto(int32_t inizio, int32_t fine, int anno, int mese,
                              const MeseCalendario& calendario, int primoInServizio,
                              int ultimoInServizio) {
    const int32_t primoMese = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimoMese = core::numeroGiorno(anno, mese, calendario.giorni());
    if (fine > 0 && fine < primoMese) return 0;
    if (inizio > ultimoMese) return 0;
    const int dal =
        std::max({inizio < primoMese ? 1 : core::dataDaNumero(inizio).giorno, primoInServizio, 1});
    const int al = std::min(
        fine <= 0 || fine > ultimoMese ? calendario.giorni() : core::dataDaNumero(fine).giorno,
        ultimoInServizio);
    int giorni = 0;
    for (int g = dal; g <= al; ++g)
        if (calendario.tipo(g) == 'L') ++giorni;
    return giorni;
}

struct ArchivioProspetti {
    const char* nome;
    char genere;
    const pds::Campo& tipo;
    const pds::Campo& anno;
    const pds::Campo& dipendente;
    const pds::Campo& mese;
    const pds::Campo& genereCampo;
    const pds::Campo& numero;
    const pds::Campo& chiaveBusta;
    const pds::Campo& inizio;
    const pds::Campo& fine;
    const pds::Campo& confermato;
    const pds::Campo& percentuale;
    const pds::Campo& giorniProspetto;
    const pds::Campo& oreGiornoEvento;
};

const ArchivioProspetti MALATTIA{"buste",
                                 'M',
                                 bu::BU_TIPO,
                                 bu::BU_ANNO,
                                 bu::BU_DIPENDENTE,
                                 bu::BU_MESE,
                                 bu::BU_GENERE,
                                 bu::BU_NUMERO,
                                 bu::BU_CHIAVE_COLLEGATA,
                                 bu::BU_PRIMO_GIORNO_PROSPETTO,
                                 bu::BU_ULTIMO_GIORNO_PROSPETTO,
                                 bu::BU_PROSPETTO_CONFERMATO,
                                 bu::BU_M_PERCENTUALE_PROSPETTO,
                                 bu::BU_M_GIORNI_PROSPETTO,
                                 bu::BU_ORE_MN};
const ArchivioProspetti INFORTUNIO{"infor",
                                   'I',
                                   inf::IF_TIPO,
                                   inf::IF_ANNO,
                                   inf::IF_DIPENDENTE,
                                   inf::IF_MESE,
                                   inf::IF_GENERE,
                                   inf::IF_NUMERO,
                                   inf::IF_BUSTA_COLLEGATA,
                                   inf::IF_INIZIO,
                                   inf::IF_FINE,
                                   inf::IF_PROSPETTO_CONFERMATO,
                                   inf::IF_PERCENTUALE_PROSPETTO,
                                   inf::IF_GIORNI_PROSPETTO,
                                   inf::IF_ORE};

// The day count of the last statement paid in full (or, with a Cassa Edile code, paid at all).
struct GiorniTenuti {
    bool cassaEdile = false;
    int giorni = 0;
};

// What the month's confirmed statements take from the working days: their working days, and,
// when the building workers' fund pays the first day of an event as worked ("2"), one day and the
// hours worked on it for each statement that records them.
struct TotaliProspetti {
    int giorni = 0;
    int giorniLavoratiEvento = 0;
    Dec oreLavorateEvento;
};

// The totals of the payslip's confirmed statements of one archive; with `tenuti` the day count of
// each statement paid in full is remembered there. False when the archive cannot be opened (told).
bool giorniProspetti(const CalcoloBustaContext* ctx, const ArchivioProspetti& a, const char* busta,
                     const MeseCalendario& mese, int primoInServizio, int ultimoInServizio,
                     TotaliProspetti* totali, GiorniTenuti* tenuti = nullptr) {
    isam::ArchivioAperto archivio(a.nome, 'r', 'm');
    if (!archivio) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      archivio.errore(), a.genere == 'M' ? "busta" : "infor");
        sbErroreBusta(99, testo);
        return false;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int numeroMese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(r.data(), a.tipo, 'B');
    pds::setIntero(r.data(), a.anno, anno);
    pds::setIntero(r.data(), a.dipendente, dipendente);
    pds::setIntero(r.data(), a.mese, numeroMese);
    pds::setLettera(r.data(), a.genereCampo, a.genere);
    pds::setIntero(r.data(), a.numero, 0);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), a.tipo) != 'B' || pds::intero(r.data(), a.anno) != anno ||
            pds::intero(r.data(), a.dipendente) != dipendente ||
            pds::intero(r.data(), a.mese) != numeroMese ||
            pds::lettera(r.data(), a.genereCampo) != a.genere)
            break;
        if (std::memcmp(pds::posto(r.data(), a.chiaveBusta), busta, a.chiaveBusta.lunghezza) != 0)
            continue;
        if (pds::lettera(r.data(), a.confermato) != 'S') continue;
        const int32_t inizio = pds::data(r.data(), a.inizio);
        const int32_t fine = pds::data(r.data(), a.fine);
        // A statement that ended before the month, or begins after it, counts nothing.
        if ((fine > 0 && fine < core::numeroGiorno(anno, numeroMese, 1)) ||
            inizio > core::numeroGiorno(anno, numeroMese, mese.giorni()))
            continue;
        totali->giorni += giorniLavorativiProspetto(inizio, fine, anno, numeroMese, mese,
                                                    primoInServizio, ultimoInServizio);
        const Dec oreEvento = pds::dec(r.data(), a.oreGiornoEvento);
        if (ctx->infortunioEdile.opzioneProspettoCassaEdile == '2' && !oreEvento.zero()) {
            ++totali->giorniLavoratiEvento;
            totali->oreLavorateEvento = totali->oreLavorateEvento + oreEvento;
        }
        if (tenuti != nullptr) {
            const Dec percentuale = pds::dec(r.data(), a.percentuale);
            if (percentuale >= Dec::daIntero(tenuti->cassaEdile ? 1 : 100))
                tenuti->giorni = pds::intero(r.data(), a.giorniProspetto);
        }
    }
    return true;
}

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

// A field that must not fall below zero.
void nonNegativo(char* busta, const pds::Campo& campo) {
    if (pds::intero(busta, campo) < 0) pds::setIntero(busta, campo, 0);
}

// The working days left after the statements and their hours at the daily hours, then the days
// and hours worked on the first day of an event that the statements pay as work.
void scriviGiorniOreRestanti(char* busta, const char* anagrafica, int restanti,
                             const TotaliProspetti& prospetti) {
    char ore[7];
    fnMoltiplicaDecimalePerIntero(restanti, pds::posto(anagrafica, dip::DIP_ORE_GIORNALIERE), ore);
    std::memcpy(pds::posto(busta, bu::BU_ORE_LAVORATE), ore, sizeof ore);
    pds::setIntero(busta, bu::BU_GIORNI, restanti + prospetti.giorniLavoratiEvento);
    if (prospetti.giorniLavoratiEvento > 0)
        pds::setDec(busta, bu::BU_ORE_LAVORATE,
                    pds::dec(busta, bu::BU_ORE_LAVORATE) + prospetti.oreLavorateEvento);
}

// The month's closing limits: the allowance days at most 26, the paid days at most 26 without
// monthly hours; a month without accrual clears the estimated severance pay, step by step in the
// log; the position count of an employee without deductions, the allowance days without the
// allowance.
void sbChiudiGiorniOre(CalcoloBustaContext* ctx, char* busta, const char* anagrafica, bool assegni,
                       const Dec& oreMensili, bool senzaRateo) {
    if (assegni && pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) > 26)
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
    if (oreMensili.zero() && pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) > Dec::daIntero(26))
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec::daIntero(26));
    const char baseRateo = pds::lettera(anagrafica, dip::DIP_TIPO_PAGA);
    if (senzaRateo &&
        (baseRateo == '4' || ((baseRateo == '1' || baseRateo == '2' || baseRateo == '3') &&
                              pds::data(busta, bu::BU_DATA_CESSAZIONE) > 0))) {
        cfinit_log(ctx, SEZIONE_LOG_BASE_TFR, "", busta, campoLog(bu::BU_IMPONIBILE_TFR_MESE),
                   bu::BU_IMPONIBILE_TFR_MESE.lunghezza, DECIMALE);
        LogCalcoliArg descrizione{};
        cfinit_log(ctx, SEZIONE_LOG_TFR_PRESUNTO, "", pds::posto(busta, bu::BU_DIVISORE_QUOTE),
                   fnLogArgTesto(&descrizione, "TFR presunto"), bu::BU_DIVISORE_QUOTE.lunghezza,
                   DECIMALE);
    }
    if (pds::lettera(anagrafica, dip::DIP_CATEGORIA_LAVORATORE) == 'N' &&
        pds::lettera(anagrafica, dip::DIP_DETRAZIONI_LAVORATORE) == 'N')
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
    if (!assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
}

}  // namespace

namespace {

// The records and the figures of one computation of the payslip's days and hours, passed from
// step to step.
struct GiorniOreMese {
    CalcoloBustaContext* ctx;
    char* busta;
    const char* anagrafica;
    const MeseCalendario& mese;
    int anno;
    int meseBusta;
    int giorniMese;
    // The contractual divisor from the calendar's conventional days, when the master asks it.
    bool divisoreDaGiorni;
    int divisore;
    // Termination inside the month: its day, the working days in service up to it, those after
    // it and the kinds of the days after it.
    int cessazione = 0;
    int inServizio = 0;
    int dopoCessazione = 0;
    Conteggio dopo{};
    // The length of the payslip's leave period (0 without one) and the hiring day in the month.
    int lunghezzaPeriodo = 0;
    int assunzione = 0;
    bool assuntoNelMese = false;
    // The counts the payslip receives.
    int lavorati = 0;
    int sabati = 0;
    Dec retribuiti{};
    Dec rateo{};
    bool assegni = false;
    Dec oreMensili{};
    // The master's minimum-pay section and the monthly days it gives (zero when it has none).
    bool conSezione = false;
    Dec giorniSezione{};
};

// The days after a termination inside the payslip's month.
void contaGiorniDopoCessazione(GiorniOreMese& s) {
    s.cessazione = giornoNelMese(pds::data(s.busta, bu::BU_DATA_CESSAZIONE), s.anno, s.meseBusta);
    if (s.cessazione <= 0) return;
    for (int g = 1; g <= s.giorniMese; ++g) {
        const char t = s.mese.tipo(g);
        if (g <= s.cessazione) {
            if (!riposo(t)) ++s.inServizio;
            continue;
        }
        if (t != 'D' && t != 'E') --s.divisore;
        if (!riposo(t)) ++s.dopoCessazione;
        Conteggio c;
        c.conta(t, s.mese.sabato(g));
        s.dopo.c += c.c;
        s.dopo.f += c.f;
        s.dopo.r += c.r;
        s.dopo.e += c.e;
        s.dopo.sabati += c.sabati;
        s.dopo.festiviSabato += c.festiviSabato;
    }
}

// The leave period of the payslip, when both its dates are set, and the hiring day in the month
// of reference, which the context keeps.
void impostaPeriodoEAssunzione(GiorniOreMese& s) {
    const int32_t inizioPeriodo = pds::data(s.busta, bu::BU_DATA_EVENTO);
    const int32_t finePeriodo = pds::data(s.busta, bu::BU_DATA_EVENTO_2);
    const bool conPeriodo = inizioPeriodo > 0 && finePeriodo > 0;
    s.lunghezzaPeriodo = conPeriodo ? finePeriodo - inizioPeriodo + 1 : 0;

    CalcoloBustaContext* ctx = s.ctx;
    s.assunzione = giornoNelMese(pds::data(s.anagrafica, dip::DIP_DATA_ASSUNZIONE),
                                 ctx->annoRiferimento, ctx->meseRiferimento);
    s.assuntoNelMese = s.assunzione > 1;
    ctx->assuntoNelPeriodo = s.assuntoNelMese ? 1 : 0;
    ctx->giornoAssunzione = s.assuntoNelMese ? s.assunzione : 0;
}

// The counts of a month the employee was hired in: the days from the hiring day.
void contaGiorniDallAssunzione(GiorniOreMese& s, bool calendarioConS) {
    GiorniCalendarioPeriodo& g = s.ctx->giorniCalendario;
    Conteggio dal;
    for (int d = 1; d <= s.giorniMese; ++d) {
        const char t = s.mese.tipo(d);
        if (d < s.assunzione) {
            if (!riposo(t)) ++g.primaAssunzione;
            if (t != 'D' && t != 'E') --s.divisore;
            continue;
        }
        dal.conta(t, s.mese.sabato(d));
    }
    if (s.cessazione > 0) {
        dal.f -= s.dopo.f;
        dal.c -= s.dopo.c;
        dal.r -= s.dopo.r;
        dal.e -= s.dopo.e;
        dal.sabati -= s.dopo.sabati;
        dal.festiviSabato -= s.dopo.festiviSabato;
        s.lavorati = s.inServizio - g.primaAssunzione - dal.r - dal.c - dal.f;
    } else {
        s.lavorati = dal.l;
    }
    s.sabati = dal.sabati;
    s.retribuiti =
        Dec::daIntero(s.lavorati + dal.r + dal.c + dal.f + (calendarioConS ? s.sabati : 0));
    s.rateo = rateoMese(s.mese, s.anagrafica, s.assunzione, s.cessazione, s.lunghezzaPeriodo,
                        s.retribuiti, s.rateo);
    g.festivi = dal.f;
    g.festiviDomenica = dal.e;
    g.festiviSabato = dal.festiviSabato;
    g.quattroNovembre = dal.c;
    g.giorniR = dal.r;
}

// The counts of a month the employee was in service from its first day: the calendar's
// counters, less the days after a termination.
void contaGiorniDelMese(GiorniOreMese& s, bool calendarioConS) {
    GiorniCalendarioPeriodo& g = s.ctx->giorniCalendario;
    Conteggio tutto;
    for (int d = 1; d <= s.giorniMese; ++d)
        tutto.conta(s.mese.tipo(d), s.mese.sabato(d));
    const int f = s.mese.contatore(cal::CA_FESTIVI) - s.dopo.f;
    const int c = s.mese.contatore(cal::CA_4_NOVEMBRE) - s.dopo.c;
    const int r = s.mese.contatore(cal::CA_GIORNI_R) - s.dopo.r;
    s.sabati = s.mese.contatore(cal::CA_SABATI) - s.dopo.sabati;
    s.lavorati = s.mese.contatore(cal::CA_LAVORATIVI);
    if (s.cessazione > 0) {
        s.lavorati = s.inServizio - r - c - f;
        s.retribuiti = Dec::daIntero(s.lavorati + r + c + f +
                                     (calendarioConS ? s.sabati - tutto.festiviSabato : 0));
    } else {
        s.retribuiti = Dec::daIntero(s.mese.contatore(cal::CA_GIORNI_STANDARD));
    }
    s.rateo =
        rateoMese(s.mese, s.anagrafica, 0, s.cessazione, s.lunghezzaPeriodo, s.retribuiti, s.rateo);
    g.festivi = f;
    g.festiviDomenica = tutto.e - s.dopo.e;
    g.festiviSabato = tutto.festiviSabato - s.dopo.festiviSabato;
    g.quattroNovembre = c;
    g.giorniR = r;
}

// The calendar's day counts of the period into the context.
void contaGiorniCalendario(GiorniOreMese& s) {
    const bool calendarioConS =
        fnCalendarioHaGiorniS(s.ctx, pds::intero(s.anagrafica, dip::DIP_CODICE_ORARIO)) == 1;
    s.ctx->giorniCalendario = GiorniCalendarioPeriodo{};
    s.ctx->giorniCalendario.dopoCessazione = s.dopoCessazione;
    s.rateo = pds::dec(s.busta, bu::BU_GG_ORE_TFR);
    if (s.assuntoNelMese)
        contaGiorniDallAssunzione(s, calendarioConS);
    else
        contaGiorniDelMese(s, calendarioConS);
}

// The counters into the payslip, and the hours of the hourly pay forms.
void scriviContatori(GiorniOreMese& s) {
    char* busta = s.busta;
    s.assegni = fnAssegniFamiliariAttivi(s.ctx) == 1;
    pds::setIntero(busta, bu::BU_GIORNI, s.lavorati);
    sbRiportaGiorniSuRecordCompagno(s.ctx);
    pds::setIntero(busta, bu::BU_SETTIMANE, s.sabati);
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, s.retribuiti);
    if (s.assegni)
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI,
                       static_cast<int>(s.retribuiti.parteIntera()));
    pds::setDec(busta, bu::BU_GG_ORE_TFR, s.rateo);

    // The contractual divisor: nothing without a minimum-pay section; with one, the monthly days
    // of the section (the paid days of a month he left without having been hired in it). Hourly
    // pay forms and part-timers take the monthly hours, else the master's hours of the month.
    s.oreMensili = pds::dec(s.anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
    Dec divisore{};
    if (s.conSezione)
        divisore = !s.assuntoNelMese && s.cessazione > 0 ? s.retribuiti : s.giorniSezione;
    if (formaOraria(s.ctx)) {
        const Dec oreMese =
            !s.oreMensili.zero() ? s.oreMensili : pds::dec(s.anagrafica, dip::DIP_ORE_TEMPO_PIENO);
        if (!s.oreMensili.zero()) pds::setDec(busta, bu::BU_ORE_LAVORATE, s.oreMensili);
        if (s.cessazione == 0) pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, oreMese);
        if (s.conSezione) divisore = oreMese;
    }
    pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, divisore);
}

// The working days the month's confirmed sickness and injury statements cover; false when a
// statement archive could not be opened (told).
bool togliGiorniProspetti(GiorniOreMese& s) {
    const bool malattia = pds::lettera(s.busta, bu::BU_MALATTIA) == 'S';
    const bool infortunio = pds::lettera(s.busta, bu::BU_INFORTUNIO) == 'S';
    if (!malattia && !infortunio) return true;
    const int primo = s.assuntoNelMese ? s.assunzione : 1;
    const int ultimo = s.cessazione > 0 ? s.cessazione : s.giorniMese;
    TotaliProspetti prospetti;
    if (malattia && !giorniProspetti(s.ctx, MALATTIA, s.busta, s.mese, primo, ultimo, &prospetti))
        return false;
    if (infortunio &&
        !giorniProspetti(s.ctx, INFORTUNIO, s.busta, s.mese, primo, ultimo, &prospetti))
        return false;
    const int restanti = std::max(pds::intero(s.busta, bu::BU_GIORNI) - prospetti.giorni, 0);
    scriviGiorniOreRestanti(s.busta, s.anagrafica, restanti, prospetti);
    return true;
}

// The limits: the paid hours of a month of hiring or termination within the month's hours, then
// the caps of the counters.
void applicaLimiti(GiorniOreMese& s) {
    char* busta = s.busta;
    if (formaOraria(s.ctx) && (s.assuntoNelMese || s.cessazione > 0)) {
        Dec ore =
            pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        const Dec tetto =
            !s.oreMensili.zero() ? s.oreMensili : pds::dec(s.anagrafica, dip::DIP_ORE_TEMPO_PIENO);
        if (ore > tetto) ore = tetto;
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, ore);
    }
    // The divisor never above the section's monthly days, unless the master has hours of his own.
    if (s.oreMensili.zero() && !s.giorniSezione.zero() &&
        pds::dec(busta, bu::BU_GG_ORE_MINIMALE) > s.giorniSezione)
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, s.giorniSezione);
    sbChiudiGiorniOre(s.ctx, busta, s.anagrafica, s.assegni, s.oreMensili, s.rateo.zero());
}

// The days of the employee's other payslips of the month come off; false when they could not be
// read.
bool togliGiorniAltreBuste(GiorniOreMese& s) {
    char* busta = s.busta;
    int altriGiorni = 0, altriAssegni = 0, detrazioni = 0;
    if (fnGiorniAltreBusteMese(s.ctx, &altriGiorni, &altriAssegni, &detrazioni) != 0) return false;
    sottraiAltreBuste(busta, bu::BU_NUMERO_POSIZIONE, altriGiorni);
    sottraiAltreBuste(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, altriAssegni);
    // Terminated before his first working day of the month: no day at all.
    if (s.cessazione > 0 && s.inServizio == 0) {
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
        pds::setDec(busta, bu::BU_ORE_LAVORATE, Dec{});
        pds::setIntero(busta, bu::BU_GIORNI, 0);
    }
    return true;
}

// The day-dependent set-ups of the month.
void impostaDalGiorniDelMese(GiorniOreMese& s) {
    CalcoloBustaContext* ctx = s.ctx;
    char* busta = s.busta;
    const bool cessatoPrima = pds::data(busta, bu::BU_DATA_CESSAZIONE) > 0 &&
                              fnConfrontaDataMeseAnno(pds::posto(busta, bu::BU_DATA_CESSAZIONE),
                                                      s.anno, s.meseBusta, 0) < 0;
    if (cessatoPrima) sbAzzeraCampiCalcolatiBusta(ctx, ctx->altriDatiBusta);
    if (ctx->tipoConguaglio != 0) sbAzzeraCampiCalcolatiBusta(ctx, ctx->altriDatiBusta);
    sbRateoMeseAssunzione(ctx);
    fnContaGiorniLavorativiMese(ctx, ctx->altriDatiBusta);
    if (s.divisoreDaGiorni && (!formaOraria(ctx) || s.oreMensili.zero()))
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec::daIntero(s.divisore));
    if (pds::dec(busta, bu::BU_GG_ORE_MINIMALE) < Dec{})
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});
    nonNegativo(busta, bu::BU_SETTIMANE);
}

}  // namespace

int sbCalcolaGiorniOreBusta(CalcoloBustaContext* ctx, char* busta, char* prospetto,
                            int soloCalcolo) {
    (void)prospetto;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const bool bustaPrincipale =
        pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && bustaPrincipale) {
        if (soloCalcolo != 0) return 0;
        return fnGiorniMeseAssunzioneCessazione(ctx, busta);
    }
    std::vector<char> recordCalendario(DIMENSIONE_RECORD, 0);
    if (fnLeggiCalendarioAnno(ctx, recordCalendario.data()) != 0) return 1;
    const MeseCalendario mese(ctx, recordCalendario.data(), anno);
    const bool divisoreDaGiorni =
        pds::lettera(anagrafica, dip::DIP_DIVISORE_DA_GIORNI_RETRIBUITI) == '2';
    GiorniOreMese s{ctx,
                    busta,
                    anagrafica,
                    mese,
                    anno,
                    pds::intero(busta, bu::BU_MESE),
                    mese.giorni(),
                    divisoreDaGiorni,
                    divisoreDaGiorni ? mese.contatore(cal::CA_GIORNI_STANDARD) : 0};
    contaGiorniDopoCessazione(s);
    impostaPeriodoEAssunzione(s);
    contaGiorniCalendario(s);
    if (soloCalcolo != 0) return 0;
    s.conSezione = pds::intero(anagrafica, dip::DIP_TABELLA_MINIMI) != 0;
    s.giorniSezione = s.conSezione ? giorniMeseMinimale(ctx) : Dec{};

    // From here on the payslip is written.
    scriviContatori(s);
    if (!togliGiorniProspetti(s)) return -1;
    applicaLimiti(s);
    if (!togliGiorniAltreBuste(s)) return -1;
    impostaDalGiorniDelMese(s);
    return 0;
}

int sbCalcolaGiorniOreBustaProspetto(CalcoloBustaContext* ctx, char* busta, char* prospetto,
                                     int trovati) {
    (void)prospetto;
    (void)trovati;
    char* anagrafica = ctx->anagraficaDipendente;
    const bool bustaPrincipale =
        pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && bustaPrincipale) return 0;
    const bool malattia = pds::lettera(busta, bu::BU_MALATTIA) == 'S';
    const bool infortunio = pds::lettera(busta, bu::BU_INFORTUNIO) == 'S';
    if (pds::data(busta, bu::BU_DATA_CESSAZIONE) <= 0 && !malattia && !infortunio) return 0;
    const int codicePrima = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    if (fnVerificaCalendarioOrarioDipendente(ctx) != 0) return 1;
    // A code the host has just chosen for the master replaces the one kept for the operation.
    if (pds::intero(anagrafica, dip::DIP_CODICE_ORARIO) != codicePrima) ctx->codiceCalendario = -1;

    std::vector<char> recordCalendario(DIMENSIONE_RECORD, 0);
    if (fnLeggiCalendarioAnno(ctx, recordCalendario.data()) != 0) return 1;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const MeseCalendario mese(ctx, recordCalendario.data(), anno);
    const int giorniMese = mese.giorni();

    // The working days in service: from the hiring day and up to the termination day when they
    // fall in the month. With the divisor from the paid days, the running divisor loses every day
    // out of service that is not a Sunday or a Sunday holiday.
    const int assunzione =
        giornoNelMese(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE), anno, meseBusta);
    const int cessazione = giornoNelMese(pds::data(busta, bu::BU_DATA_CESSAZIONE), anno, meseBusta);
    const int primo = assunzione > 0 ? assunzione : 1;
    const int ultimo = cessazione > 0 ? cessazione : giorniMese;
    const bool divisoreDaGiorni =
        pds::lettera(anagrafica, dip::DIP_DIVISORE_DA_GIORNI_RETRIBUITI) == '2';
    int divisoreProgressivo = mese.contatore(cal::CA_GIORNI_STANDARD);
    int lavorati = 0;
    for (int d = 1; d <= giorniMese; ++d) {
        const char t = mese.tipo(d);
        if (d >= primo && d <= ultimo) {
            if (t == 'L') ++lavorati;
        } else if (t != 'D' && t != 'E') {
            --divisoreProgressivo;
        }
    }

    TotaliProspetti prospetti;
    GiorniTenuti tenuti;
    tenuti.cassaEdile = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) > 0;
    if (malattia &&
        !giorniProspetti(ctx, MALATTIA, busta, mese, primo, ultimo, &prospetti, &tenuti))
        return -1;
    if (infortunio &&
        !giorniProspetti(ctx, INFORTUNIO, busta, mese, primo, ultimo, &prospetti, &tenuti))
        return -1;
    scriviGiorniOreRestanti(busta, anagrafica, std::max(lavorati - prospetti.giorni, 0), prospetti);
    sbRiportaGiorniSuRecordCompagno(ctx);

    // The contractual divisor: the monthly days of the master's minimum-pay table (the monthly
    // hours, else the master's hours of the month, for the hourly forms and part-timers), or
    // the running divisor when the master takes it from the paid days; less the statement days,
    // plus the days of the last statement paid in full (in hours for the hourly forms and
    // part-timers with monthly hours); never below zero nor, without monthly hours, above the
    // table's days.
    const Dec oreMensili = pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
    const Dec oreGiorno = pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
    const bool inOre = formaOraria(ctx) && !oreMensili.zero();
    const bool conSezione = pds::intero(anagrafica, dip::DIP_TABELLA_MINIMI) != 0;
    const Dec giorniSezione = conSezione ? giorniMeseMinimale(ctx) : Dec{};
    Dec divisore = giorniSezione;
    if (conSezione && formaOraria(ctx))
        divisore = inOre ? oreMensili : pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
    if (divisoreDaGiorni && !inOre) divisore = Dec::daIntero(divisoreProgressivo);
    divisore = divisore - Dec::daIntero(prospetti.giorni) +
               (inOre ? Dec::daIntero(tenuti.giorni) * oreGiorno : Dec::daIntero(tenuti.giorni));
    if (divisore < Dec{}) divisore = Dec{};
    if (oreMensili.zero() && !giorniSezione.zero() && divisore > giorniSezione)
        divisore = giorniSezione;
    pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, divisore);

    // The accrual quantity of the month, as for any payslip: by the days of service in a month of
    // hiring or termination or with a leave period, otherwise by the accrual basis over the
    // calendar's conventional days.
    const int32_t inizioPeriodo = pds::data(busta, bu::BU_DATA_EVENTO);
    const int32_t finePeriodo = pds::data(busta, bu::BU_DATA_EVENTO_2);
    const int lunghezzaPeriodo =
        inizioPeriodo > 0 && finePeriodo > 0 ? finePeriodo - inizioPeriodo + 1 : 0;
    pds::setDec(busta, bu::BU_GG_ORE_TFR,
                rateoMese(mese, anagrafica, assunzione, cessazione, lunghezzaPeriodo,
                          Dec::daIntero(mese.contatore(cal::CA_GIORNI_STANDARD)),
                          pds::dec(busta, bu::BU_GG_ORE_TFR)));

    // Limits.
    const bool assegni = fnAssegniFamiliariAttivi(ctx) == 1;
    sbChiudiGiorniOre(ctx, busta, anagrafica, assegni, oreMensili,
                      pds::dec(busta, bu::BU_GG_ORE_TFR).zero());

    // The computed fields of a payslip after the termination month, and the calendar day
    // counters.
    const bool cessatoPrima =
        pds::data(busta, bu::BU_DATA_CESSAZIONE) > 0 &&
        fnConfrontaDataMeseAnno(pds::posto(busta, bu::BU_DATA_CESSAZIONE), anno, meseBusta, 0) < 0;
    if (cessatoPrima) sbAzzeraCampiCalcolatiBusta(ctx, ctx->altriDatiBusta);
    if (ctx->tipoConguaglio != 0) sbAzzeraCampiCalcolatiBusta(ctx, ctx->altriDatiBusta);
    if (ctx->gestionePresenze == 0 && pds::lettera(anagrafica, dip::DIP_STAGIONALE) == 'S' &&
        pds::lettera(anagrafica, dip::DIP_LAVORATORE_STAGIONALE) == 'S')
        fnGiorniCalendarioBusta(ctx);
    return 0;
}

}  // namespace kal::payslip
