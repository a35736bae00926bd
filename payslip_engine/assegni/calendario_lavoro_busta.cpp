#include "payslip_engine/assegni/calendario_lavoro_busta.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "payslip_engine/assegni/giorni_assegni_presenze.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/orario_calendario_periodo.hpp"
#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"
#include "payslip_engine/calendario/settimana_sei_giorni.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/giorni_mese.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/sezioni_log_tfr.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/testata/elementi_contratto.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/festivita_calendario.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace dip = pds::dip;
using core::Dec;

constexpr int DECIMALI_LOG = 5;

int intero(const Dec& d) {
    return static_cast<int>(d.parteIntera());
}

// Hourly pay forms ("O2", "I2") and part-timers count hours, not days.
bool formaOraria(const CalcoloBustaContext* ctx) {
    const char* codice = ctx->tabelle.codiceRetribuzioneQualifica;
    return std::memcmp(codice, "O2", 2) == 0 || std::memcmp(codice, "I2", 2) == 0 ||
           pds::lettera(ctx->anagraficaDipendente, dip::DIP_FLAG_PART_TIME) == 'S';
}

// A day count the other payslips of the month have already paid in part: never below zero.
void sottraiAltreBuste(char* busta, const pds::Campo& campo, int altre) {
    const int valore = pds::intero(busta, campo);
    if (valore > 0)
        pds::setIntero(busta, campo, valore - altre > 0 ? valore - altre : 0);
    else if (valore < 0)
        pds::setIntero(busta, campo, 0);
}

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

// The employee's calendar record of the payslip's year, read by key with the patron-saint holiday
// of the period month; the month view is set on the period month.
class CalendarioBusta {
  public:
    explicit CalendarioBusta(CalcoloBustaContext* ctx)
        : ctx_(ctx), archivio_(ARCHIVIO_CALENDA, 'r', 'm') {}
    bool aperto() const { return static_cast<bool>(archivio_); }
    int errore() const { return archivio_.errore(); }
    int codice() const { return codice_; }
    // 0 read; otherwise the read's error (isam::ENOREC: the table does not hold it).
    int leggi(int anno) {
        codice_ = fnCodiceCalendarioDipendente(
            ctx_, pds::intero(ctx_->anagraficaDipendente, dip::DIP_CODICE_ORARIO));
        record_.assign(static_cast<std::size_t>(archivio_.lunghezzaRecord()), 0);
        pds::setIntero(record_.data(), cal::CA_CODICE, codice_);
        pds::setIntero(record_.data(), cal::CA_ANNO, anno);
        const int rc = archivio_.leggiEsatto(record_);
        letto_ = rc == 0;
        if (letto_) {
            labor::svc5::sbSettaFestivitaSantoPatronoW32(record_.data(), ctx_->recordDitta,
                                                         ctx_->meseRiferimento,
                                                         ctx_->anagraficaDipendente, -1, -1);
            ctx_->tabelle.meseVistaCalendario = ctx_->meseRiferimento;
        }
        return rc;
    }
    bool letto() const { return letto_; }
    char tipo(int giorno) const {
        char t = ' ';
        fnTipoGiornoOrario(ctx_, giorno, &t, record_.data());
        return t;
    }
    int contatore(const pds::Campo& campo) const {
        return pds::intero(record_.data(), campo, ctx_->tabelle.meseVistaCalendario - 1);
    }
    // The conventional day count of the January block (26 in a generated calendar).
    int convenzionaliGennaio() const {
        return pds::intero(record_.data(), cal::CA_GIORNI_STANDARD, 0);
    }

  private:
    CalcoloBustaContext* ctx_;
    isam::ArchivioAperto archivio_;
    std::vector<char> record_;
    int codice_ = 0;
    bool letto_ = false;
};

// The working days of the payslip: the batch's day count when given, unless the option keeps the
// payslip's own; otherwise `calendario`. The companion record follows a change.
void impostaGiorniLavorati(CalcoloBustaContext* ctx, char* busta, int giorniBatch,
                           char opzioneGiorni, int calendario, bool batchPrima) {
    const bool tiene = opzioneGiorni == 'S' && pds::intero(busta, bu::BU_GIORNI) != 0;
    if (batchPrima && giorniBatch != 0) {
        pds::setIntero(busta, bu::BU_GIORNI, giorniBatch);
    } else if (tiene) {
        return;
    } else {
        pds::setIntero(busta, bu::BU_GIORNI, giorniBatch != 0 ? giorniBatch : calendario);
    }
    sbRiportaGiorniSuRecordCompagno(ctx);
}

// One count of the payslip's days on the work calendar: the records, the month, the hiring and
// the leave period inside it, the employee's pay options and what the steps leave for the
// later ones.
struct CalendarioLavoro {
    CalcoloBustaContext* ctx;
    char* altriDati;
    int giorniBatch;
    char opzioneGiorni;
    char* busta;
    char* anagrafica;
    int anno;
    int meseBusta;
    char genere;
    bool calendarioConS = false;
    bool aggiuntivaN = false;
    bool lettoPrima = false;
    bool divisoreDaGiorni = false;
    int divisoreProgressivo = 0;
    int lunghezzaPeriodo = 0;
    bool assuntoNelMese = false;
    int giornoAssunzione = 0;
    int giorniMese = 0;
    int meseVista = 0;
    int annoVista = 0;
    int giorniVista = 0;
    bool assegni = false;
    char baseRateo = ' ';
    Dec oreGiorno{};
    bool conSezione = false;
    Dec convenzionale{};
    Dec retribuiti{};
    Dec rateo{};
    Dec divisore{};
    Dec oreMensili{};
    bool oraria = false;
};

// The positions without a day count of their own: their computed fields are cleared, or (the
// main payslip of position 5) the month of hiring and termination is counted. True when the
// count ends there.
bool fnPosizioneSenzaCalendario(CalendarioLavoro& c) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    const char posizione = pds::lettera(c.anagrafica, dip::DIP_CLASSE_LAVORATORE);
    c.aggiuntivaN = c.genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
    if (posizione == '3' || posizione == '2' || posizione == '7' || c.aggiuntivaN) {
        sbAzzeraCampiCalcolatiBusta(ctx, c.altriDati);
        return true;
    }
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) == 0) {
        fnGiorniMeseAssunzioneCessazione(ctx, busta);
        return true;
    }
    return false;
}

// A hiring after the 1st, or a leave period, inside the month; the month the calendar has in
// view (the period month) and the employee's pay options.
void sbMeseCalendarioLavoro(CalendarioLavoro& c) {
    const char* busta = c.busta;
    const char* anagrafica = c.anagrafica;
    const int32_t inizioPeriodo = pds::data(busta, bu::BU_DATA_EVENTO);
    const int32_t finePeriodo = pds::data(busta, bu::BU_DATA_EVENTO_2);
    c.lunghezzaPeriodo = inizioPeriodo > 0 && finePeriodo > 0 ? finePeriodo - inizioPeriodo + 1 : 0;
    const int32_t dataAssunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    const core::DataCivile assunta = core::dataDaNumero(dataAssunzione);
    c.assuntoNelMese = dataAssunzione > 0 && assunta.anno == c.anno && assunta.mese == c.meseBusta;
    c.giornoAssunzione = c.assuntoNelMese ? assunta.giorno : 0;
    c.giorniMese = fnGiorniMese(c.meseBusta, c.anno);
    c.meseVista = c.ctx->meseRiferimento;
    c.annoVista = c.ctx->annoRiferimento;
    c.giorniVista = fnGiorniMese(c.meseVista, c.annoVista);
    c.assegni = fnAssegniFamiliariAttivi(c.ctx) == 1;
    c.baseRateo = pds::lettera(anagrafica, dip::DIP_TIPO_PAGA);
    c.oreGiorno = pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
    c.conSezione = pds::intero(anagrafica, dip::DIP_TABELLA_MINIMI) != 0;
    // The first conventional amount of the period that is set (none without a section).
    c.convenzionale = c.conSezione ? giorniMeseMinimale(c.ctx) : Dec{};
}

// A hiring after the 1st or a leave period: the calendar or timetable must exist and its record
// is read again; the days before the hiring day are out of service, from it on the days are
// counted by kind. False when the calendar cannot be read (told).
bool fnGiorniDallAssunzioneCalendario(CalendarioLavoro& c, CalendarioBusta& calendario) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    char* anagrafica = c.anagrafica;
    GiorniCalendarioPeriodo& g = ctx->giorniCalendario;
    const int codicePrima = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    if (fnVerificaCalendarioOrarioDipendente(ctx) != 0) return false;
    if (pds::intero(anagrafica, dip::DIP_CODICE_ORARIO) != codicePrima) ctx->codiceCalendario = -1;
    const int rc = calendario.leggi(c.anno);
    if (rc != 0) {
        char testo[160];
        if (rc == isam::ENOREC)
            std::snprintf(testo, sizeof testo,
                          "Attenzione !! Cod.Calendario <%d> Anno <%d> non piu' presente in "
                          "archivio",
                          calendario.codice(), c.anno);
        else
            std::snprintf(testo, sizeof testo,
                          "Errore <%d> in lettura archivio : /usr/pag/base/calendao", rc);
        sbErroreBusta(99, testo);
        return false;
    }
    // A calendar the host has just chosen: the running divisor starts from its month, as it
    // would have from the first read.
    if (c.divisoreDaGiorni && !c.lettoPrima)
        c.divisoreProgressivo = calendario.contatore(cal::CA_GIORNI_STANDARD);
    ctx->assuntoNelPeriodo = 1;
    ctx->giornoAssunzione = c.giornoAssunzione;
    const int primo = c.giornoAssunzione > 0 ? c.giornoAssunzione : 1;
    ConteggioClassiGiorni dal;
    for (int d = 1; d <= c.giorniVista; ++d) {
        const char t = calendario.tipo(d);
        if (d < primo) {
            if (t != 'D' && t != 'S' && t != 'E') ++g.primaAssunzione;
            if (t != 'D' && t != 'E') --c.divisoreProgressivo;
            continue;
        }
        dal.conta(t, fnGiornoSettimana(d, c.meseVista, c.annoVista) == 6);
    }
    g.quattroNovembre = dal.c;
    g.giorniR = dal.r;
    g.festivi = dal.f;
    g.festiviDomenica = dal.e;
    g.festiviSabato = dal.festiviSabato;
    impostaGiorniLavorati(ctx, busta, c.giorniBatch, c.opzioneGiorni, dal.l, false);
    pds::setIntero(busta, bu::BU_SETTIMANE, dal.sabati);
    c.retribuiti =
        Dec::daIntero(dal.l + dal.r + dal.c + dal.f + (c.calendarioConS ? dal.sabati : 0));
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, c.retribuiti);
    if (c.assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, intero(c.retribuiti));
    // The days of service: the month less the leave period and the days to the hiring day.
    if (c.giorniMese - c.lunghezzaPeriodo - c.giornoAssunzione >= 15) {
        c.rateo = Dec::daIntero(calendario.convenzionaliGennaio());
        if (c.baseRateo == '3') c.rateo = c.rateo * c.oreGiorno;
    }
    c.divisore = c.conSezione ? c.retribuiti : Dec{};
    return true;
}

// The whole month, by the calendar's counters; a calendar the table does not hold takes the
// master's month.
void sbGiorniMeseInteroCalendario(CalendarioLavoro& c, const CalendarioBusta& calendario) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    const char* anagrafica = c.anagrafica;
    GiorniCalendarioPeriodo& g = ctx->giorniCalendario;
    ConteggioClassiGiorni tutto;
    if (calendario.letto())
        for (int d = 1; d <= c.giorniVista; ++d)
            tutto.conta(calendario.tipo(d), fnGiornoSettimana(d, c.meseVista, c.annoVista) == 6);
    if (calendario.letto()) {
        impostaGiorniLavorati(ctx, busta, c.giorniBatch, c.opzioneGiorni,
                              calendario.contatore(cal::CA_LAVORATIVI), true);
        pds::setIntero(busta, bu::BU_SETTIMANE, calendario.contatore(cal::CA_SABATI));
        g.festivi = calendario.contatore(cal::CA_FESTIVI);
        g.giorniR = calendario.contatore(cal::CA_GIORNI_R);
        g.quattroNovembre = calendario.contatore(cal::CA_4_NOVEMBRE);
        g.festiviDomenica = tutto.e;
        g.festiviSabato = tutto.festiviSabato;
        const int convenzionali = calendario.contatore(cal::CA_GIORNI_STANDARD);
        if (c.assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, convenzionali);
        c.retribuiti = Dec::daIntero(convenzionali);
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, c.retribuiti);
        c.rateo = c.baseRateo == '3'   ? c.retribuiti * c.oreGiorno
                  : c.baseRateo == '2' ? Dec::daIntero(GIORNI_MESE_CONVENZIONALI)
                                       : c.retribuiti;
    } else {
        impostaGiorniLavorati(ctx, busta, c.giorniBatch, c.opzioneGiorni,
                              intero(pds::dec(anagrafica, dip::DIP_ORE_MENSILI)), true);
        pds::setIntero(busta, bu::BU_SETTIMANE, 4);
        c.rateo = c.baseRateo == '3'   ? pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO)
                  : c.baseRateo == '2' ? Dec::daIntero(GIORNI_MESE_CONVENZIONALI)
                                       : pds::dec(anagrafica, dip::DIP_ORE_MENSILI);
        c.retribuiti = Dec::daIntero(GIORNI_MESE_CONVENZIONALI);
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, c.retribuiti);
        if (c.assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, GIORNI_MESE_CONVENZIONALI);
        g.festivi = g.festiviDomenica = g.festiviSabato = g.quattroNovembre = g.giorniR = -1;
    }
    c.divisore = c.convenzionale;
}

// Hourly pay forms and part-timers: the monthly hours, else the master's hours of the month, as
// the contribution base's divisor (the running divisor of the paid days when the master asks).
void sbDivisoreCalendario(CalendarioLavoro& c) {
    char* busta = c.busta;
    const char* anagrafica = c.anagrafica;
    c.oreMensili = pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
    c.oraria = formaOraria(c.ctx);
    if (c.oraria) {
        if (c.oreMensili.zero()) {
            if (c.conSezione) c.divisore = pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
        } else {
            pds::setDec(busta, bu::BU_ORE_LAVORATE, c.oreMensili);
            if (c.conSezione) c.divisore = c.oreMensili;
        }
    }
    if (c.divisoreDaGiorni && !(c.oraria && !c.oreMensili.zero()))
        c.divisore = Dec::daIntero(c.divisoreProgressivo);
    pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, c.divisore);
    // Paid by the hour over the whole month: the paid units are the month's hours (the monthly
    // hours, else the master's hours of the month), as a payslip computed alone has them, not the
    // month's days. A hiring or a leave in the month has its hours from its own days below.
    if (c.oraria && c.lunghezzaPeriodo == 0 && c.giornoAssunzione <= 1)
        pds::setDec(
            busta, bu::BU_GG_ORE_RETRIBUITE,
            !c.oreMensili.zero() ? c.oreMensili : pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO));
}

// The days of the month (from the hiring day in the month he was hired), the hours of the days
// worked, and for a hiring in the month paid by the hour the paid days in hours, within the
// monthly hours or, without them, the master's hours of the month.
void sbGiorniOreMeseCalendario(const CalendarioLavoro& c) {
    char* busta = c.busta;
    const char* anagrafica = c.anagrafica;
    if (c.genere == 'B')
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE,
                       c.assuntoNelMese ? c.giorniMese - c.giornoAssunzione + 1 : c.giorniMese);
    char oreGiorni[7];
    fnMoltiplicaDecimalePerIntero(pds::intero(busta, bu::BU_GIORNI),
                                  pds::posto(anagrafica, dip::DIP_ORE_GIORNALIERE), oreGiorni);
    pds::setDec(busta, bu::BU_ORE_LAVORATE, Dec::carica(oreGiorni, 7));
    if (c.giornoAssunzione > 1 && c.oraria) {
        Dec ore =
            pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        const Dec tetto =
            !c.oreMensili.zero() ? c.oreMensili : pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
        if (ore > tetto) ore = tetto;
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, ore);
    }
}

// The limits of the family-allowance days, the contribution base and the paid days; a month
// without accrual clears the estimated severance pay, step by step in the log.
void sbLimitiCalendario(const CalendarioLavoro& c) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    const char* anagrafica = c.anagrafica;
    if (c.assegni && pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) > GIORNI_MESE_CONVENZIONALI)
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, GIORNI_MESE_CONVENZIONALI);
    if (c.oreMensili.zero()) {
        if (!c.convenzionale.zero() && pds::dec(busta, bu::BU_GG_ORE_MINIMALE) > c.convenzionale)
            pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, c.convenzionale);
        if (pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) > Dec::daIntero(GIORNI_MESE_CONVENZIONALI))
            pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec::daIntero(GIORNI_MESE_CONVENZIONALI));
    }
    if (pds::dec(busta, bu::BU_GG_ORE_TFR).zero()) {
        cfinit_log(ctx, SEZIONE_LOG_BASE_TFR, "", busta, campoLog(bu::BU_IMPONIBILE_TFR_MESE),
                   bu::BU_IMPONIBILE_TFR_MESE.lunghezza, DECIMALI_LOG);
        LogCalcoliArg descrizione{};
        cfinit_log(ctx, SEZIONE_LOG_TFR, "", pds::posto(busta, bu::BU_DIVISORE_QUOTE),
                   fnLogArgTesto(&descrizione, "TFR presunto"), bu::BU_DIVISORE_QUOTE.lunghezza,
                   DECIMALI_LOG);
    }
    if (pds::lettera(anagrafica, dip::DIP_CATEGORIA_LAVORATORE) == 'N' &&
        pds::lettera(anagrafica, dip::DIP_DETRAZIONI_LAVORATORE) == 'N')
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
    if (!c.assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
}

// The days the month's other payslips already took; an additional payslip keeps no days of
// its own and (unless its base hours say so) no contribution base.
void sbAltreBusteCalendario(const CalendarioLavoro& c) {
    char* busta = c.busta;
    int altri = 0, altriAssegni = 0, detrazioni = 0;
    if (fnGiorniAltreBusteMese(c.ctx, &altri, &altriAssegni, &detrazioni) == 0 && c.genere == 'B') {
        sottraiAltreBuste(busta, bu::BU_NUMERO_POSIZIONE, altri);
        sottraiAltreBuste(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, altriAssegni);
    }
    if (c.genere == 'A') {
        if (!c.aggiuntivaN &&
            (!c.conSezione || pds::lettera(c.anagrafica, dip::DIP_BASE_ORE_AGGIUNTIVE) == '0'))
            pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
    }
    if (pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) < Dec{})
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec{});
}

// The day-dependent set-ups of the month.
void sbImpostazioniGiorniCalendario(const CalendarioLavoro& c) {
    CalcoloBustaContext* ctx = c.ctx;
    char* busta = c.busta;
    char* anagrafica = c.anagrafica;
    sbRateoMeseAssunzione(ctx);
    if (pds::lettera(anagrafica, dip::DIP_LAVORO_DOMICILIO) == 'S')
        sbCalcolaGiorniSettimanaSeiGiorni(ctx, busta);
    fnContaGiorniLavorativiMese(ctx, c.altriDati);
    if (ctx->gestionePresenze != 0) {
        fnGiorniEventiPresenzeMese(ctx, anagrafica, ctx->datiSupplementariDipendente, busta, 0);
    } else {
        if (fnPeriodoBustaGiaImpostato(ctx, 1) == 1)
            fnGiorniPeriodoBusta(ctx, anagrafica, ctx->datiSupplementariDipendente, busta);
        if (pds::lettera(anagrafica, dip::DIP_STAGIONALE) == 'S' &&
            pds::lettera(anagrafica, dip::DIP_LAVORATORE_STAGIONALE) == 'S')
            fnGiorniCalendarioBusta(ctx);
    }
    const Dec oreMese = pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
    if (c.baseRateo == '3' && pds::dec(busta, bu::BU_GG_ORE_TFR) > oreMese)
        pds::setDec(busta, bu::BU_GG_ORE_TFR, oreMese);
    sbElementiPagaDaContratto(ctx, c.altriDati);
}

}  // namespace

void sbCalendarioLavoroBusta(CalcoloBustaContext* ctx, char* altriDati, int giorniBatch,
                             char opzioneGiorni) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    CalendarioLavoro c{ctx,
                       altriDati,
                       giorniBatch,
                       opzioneGiorni,
                       busta,
                       anagrafica,
                       pds::intero(busta, bu::BU_ANNO),
                       pds::intero(busta, bu::BU_MESE),
                       pds::lettera(busta, bu::BU_GENERE)};
    // The calendar's Saturdays off.
    c.calendarioConS =
        fnCalendarioHaGiorniS(ctx, pds::intero(anagrafica, dip::DIP_CODICE_ORARIO)) == 1;
    if (fnPosizioneSenzaCalendario(c)) return;

    // The calendar record of the payslip's year.
    std::optional<CalendarioBusta> archivioCalendario(std::in_place, ctx);
    CalendarioBusta& calendario = *archivioCalendario;
    if (!calendario.aperto()) {
        char testo[120];
        std::snprintf(testo, sizeof testo,
                      "Errore <%d> in apertura archivio: /usr/pag/base/calenda",
                      calendario.errore());
        sbErroreBusta(99, testo);
        return;
    }
    ctx->assuntoNelPeriodo = 0;
    ctx->giornoAssunzione = 0;
    ctx->giorniCalendario.primaAssunzione = 0;
    c.lettoPrima = calendario.leggi(c.anno) == 0;
    c.divisoreDaGiorni = pds::lettera(anagrafica, dip::DIP_DIVISORE_DA_GIORNI_RETRIBUITI) == '2';
    c.divisoreProgressivo = c.divisoreDaGiorni && calendario.letto()
                                ? calendario.contatore(cal::CA_GIORNI_STANDARD)
                                : 0;
    sbMeseCalendarioLavoro(c);
    if (c.lunghezzaPeriodo != 0 || c.giornoAssunzione > 1) {
        if (!fnGiorniDallAssunzioneCalendario(c, calendario)) return;
    } else {
        sbGiorniMeseInteroCalendario(c, calendario);
    }
    pds::setDec(busta, bu::BU_GG_ORE_TFR, c.rateo);
    archivioCalendario.reset();
    sbDivisoreCalendario(c);
    sbGiorniOreMeseCalendario(c);
    sbLimitiCalendario(c);
    sbAltreBusteCalendario(c);
    sbImpostazioniGiorniCalendario(c);
}

}  // namespace kal::payslip
