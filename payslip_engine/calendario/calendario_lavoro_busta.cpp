#include "payslip_engine/calendario/calendario_lavoro_busta.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "payslip_engine/assegni/familiari_busta.hpp"
#include "payslip_engine/assegni/giorni_assegni_presenze.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/orario_calendario_periodo.hpp"
#include "payslip_engine/calendario/settimana_sei_giorni.hpp"
#include "payslip_engine/causali/causali_automatiche_mese.hpp"
#include "payslip_engine/causali/elementi_contratto.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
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

constexpr int MASSIMO_GIORNI = 26;
constexpr int SEZIONE_BASE_TFR = 0;
constexpr int SEZIONE_TFR_PRESUNTO = 96;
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

}  // namespace

void sbCalendarioLavoroBusta(CalcoloBustaContext* ctx, char* altriDati, int giorniBatch,
                             char opzioneGiorni) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);

    // 1-2. The calendar's Saturdays off; the positions without a day count of their own.
    const bool calendarioConS =
        fnCalendarioHaGiorniS(ctx, pds::intero(anagrafica, dip::DIP_CODICE_ORARIO)) == 1;
    const char posizione = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE);
    const bool aggiuntivaN = genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
    if (posizione == '3' || posizione == '2' || posizione == '7' || aggiuntivaN) {
        sbAzzeraCampiCalcolatiBusta(ctx, altriDati);
        return;
    }
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) == 0) {
        fnGiorniMeseAssunzioneCessazione(ctx, busta);
        return;
    }

    // 3. The calendar record of the payslip's year.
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
    GiorniCalendarioPeriodo& g = ctx->giorniCalendario;
    g.primaAssunzione = 0;
    const bool lettoPrima = calendario.leggi(anno) == 0;
    const bool divisoreDaGiorni =
        pds::lettera(anagrafica, dip::DIP_DIVISORE_DA_GIORNI_RETRIBUITI) == '2';
    int divisoreProgressivo =
        divisoreDaGiorni && calendario.letto() ? calendario.contatore(cal::CA_GIORNI_STANDARD) : 0;

    // 4. A hiring after the 1st, or a leave period, inside the month.
    const int32_t inizioPeriodo = pds::data(busta, bu::BU_DATA_EVENTO);
    const int32_t finePeriodo = pds::data(busta, bu::BU_DATA_EVENTO_2);
    const int lunghezzaPeriodo =
        inizioPeriodo > 0 && finePeriodo > 0 ? finePeriodo - inizioPeriodo + 1 : 0;
    const int32_t dataAssunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    const core::DataCivile assunta = core::dataDaNumero(dataAssunzione);
    const bool assuntoNelMese =
        dataAssunzione > 0 && assunta.anno == anno && assunta.mese == meseBusta;
    const int giornoAssunzione = assuntoNelMese ? assunta.giorno : 0;
    const int giorniMese = fnGiorniMese(meseBusta, anno);
    // The calendar is walked over the month it has in view, the period month.
    const int meseVista = ctx->meseRiferimento;
    const int annoVista = ctx->annoRiferimento;
    const int giorniVista = fnGiorniMese(meseVista, annoVista);

    const bool assegni = fnAssegniFamiliariAttivi(ctx) == 1;
    const char baseRateo = pds::lettera(anagrafica, dip::DIP_TIPO_PAGA);
    const Dec oreGiorno = pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE);
    const bool conSezione = pds::intero(anagrafica, dip::DIP_TABELLA_MINIMI) != 0;
    // The first conventional amount of the period that is set (none without a section).
    const Dec convenzionale = conSezione ? giorniMeseMinimale(ctx) : Dec{};
    Dec retribuiti;
    Dec rateo;
    Dec divisore;

    if (lunghezzaPeriodo != 0 || giornoAssunzione > 1) {
        // Branch A: the calendar or timetable must exist; its record is read again.
        const int codicePrima = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
        if (fnVerificaCalendarioOrarioDipendente(ctx) != 0) return;
        if (pds::intero(anagrafica, dip::DIP_CODICE_ORARIO) != codicePrima)
            ctx->codiceCalendario = -1;
        const int rc = calendario.leggi(anno);
        if (rc != 0) {
            char testo[160];
            if (rc == isam::ENOREC)
                std::snprintf(testo, sizeof testo,
                              "Attenzione !! Cod.Calendario <%d> Anno <%d> non piu' presente in "
                              "archivio",
                              calendario.codice(), anno);
            else
                std::snprintf(testo, sizeof testo,
                              "Errore <%d> in lettura archivio : /usr/pag/base/calendao", rc);
            sbErroreBusta(99, testo);
            return;
        }
        // A calendar the host has just chosen: the running divisor starts from its month, as it
        // would have from the first read.
        if (divisoreDaGiorni && !lettoPrima)
            divisoreProgressivo = calendario.contatore(cal::CA_GIORNI_STANDARD);
        ctx->assuntoNelPeriodo = 1;
        ctx->giornoAssunzione = giornoAssunzione;
        // The days before the hiring day (none when he was hired before the month) are out of
        // service; from it on the days are counted by kind.
        const int primo = giornoAssunzione > 0 ? giornoAssunzione : 1;
        ConteggioClassiGiorni dal;
        for (int d = 1; d <= giorniVista; ++d) {
            const char t = calendario.tipo(d);
            if (d < primo) {
                if (t != 'D' && t != 'S' && t != 'E') ++g.primaAssunzione;
                if (t != 'D' && t != 'E') --divisoreProgressivo;
                continue;
            }
            dal.conta(t, fnGiornoSettimana(d, meseVista, annoVista) == 6);
        }
        g.quattroNovembre = dal.c;
        g.giorniR = dal.r;
        g.festivi = dal.f;
        g.festiviDomenica = dal.e;
        g.festiviSabato = dal.festiviSabato;
        impostaGiorniLavorati(ctx, busta, giorniBatch, opzioneGiorni, dal.l, false);
        pds::setIntero(busta, bu::BU_SETTIMANE, dal.sabati);
        retribuiti =
            Dec::daIntero(dal.l + dal.r + dal.c + dal.f + (calendarioConS ? dal.sabati : 0));
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, retribuiti);
        if (assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, intero(retribuiti));
        // The days of service: the month less the leave period and the days to the hiring day.
        if (giorniMese - lunghezzaPeriodo - giornoAssunzione >= 15) {
            rateo = Dec::daIntero(calendario.convenzionaliGennaio());
            if (baseRateo == '3') rateo = rateo * oreGiorno;
        }
        divisore = conSezione ? retribuiti : Dec{};
    } else {
        // Branch B: the whole month.
        ConteggioClassiGiorni tutto;
        if (calendario.letto())
            for (int d = 1; d <= giorniVista; ++d)
                tutto.conta(calendario.tipo(d), fnGiornoSettimana(d, meseVista, annoVista) == 6);
        if (calendario.letto()) {
            impostaGiorniLavorati(ctx, busta, giorniBatch, opzioneGiorni,
                                  calendario.contatore(cal::CA_LAVORATIVI), true);
            pds::setIntero(busta, bu::BU_SETTIMANE, calendario.contatore(cal::CA_SABATI));
            g.festivi = calendario.contatore(cal::CA_FESTIVI);
            g.giorniR = calendario.contatore(cal::CA_GIORNI_R);
            g.quattroNovembre = calendario.contatore(cal::CA_4_NOVEMBRE);
            g.festiviDomenica = tutto.e;
            g.festiviSabato = tutto.festiviSabato;
            const int convenzionali = calendario.contatore(cal::CA_GIORNI_STANDARD);
            if (assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, convenzionali);
            retribuiti = Dec::daIntero(convenzionali);
            pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, retribuiti);
            rateo = baseRateo == '3'   ? retribuiti * oreGiorno
                    : baseRateo == '2' ? Dec::daIntero(MASSIMO_GIORNI)
                                       : retribuiti;
        } else {
            // A calendar the table does not hold: the master's month.
            impostaGiorniLavorati(ctx, busta, giorniBatch, opzioneGiorni,
                                  intero(pds::dec(anagrafica, dip::DIP_ORE_MENSILI)), true);
            pds::setIntero(busta, bu::BU_SETTIMANE, 4);
            rateo = baseRateo == '3'   ? pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO)
                    : baseRateo == '2' ? Dec::daIntero(MASSIMO_GIORNI)
                                       : pds::dec(anagrafica, dip::DIP_ORE_MENSILI);
            retribuiti = Dec::daIntero(MASSIMO_GIORNI);
            pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, retribuiti);
            if (assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, MASSIMO_GIORNI);
            g.festivi = g.festiviDomenica = g.festiviSabato = g.quattroNovembre = g.giorniR = -1;
        }
        divisore = convenzionale;
    }
    pds::setDec(busta, bu::BU_GG_ORE_TFR, rateo);
    archivioCalendario.reset();

    // Hourly pay forms and part-timers: the monthly hours, else the master's hours of the month.
    const Dec oreMensili = pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
    const bool oraria = formaOraria(ctx);
    if (oraria) {
        if (oreMensili.zero()) {
            if (conSezione) divisore = pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
        } else {
            pds::setDec(busta, bu::BU_ORE_LAVORATE, oreMensili);
            if (conSezione) divisore = oreMensili;
        }
    }
    if (divisoreDaGiorni && !(oraria && !oreMensili.zero()))
        divisore = Dec::daIntero(divisoreProgressivo);
    pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, divisore);

    // The days of the month: from the hiring day in the month he was hired.
    if (genere == 'B')
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE,
                       assuntoNelMese ? giorniMese - assunta.giorno + 1 : giorniMese);
    {
        char ore[7];
        fnMoltiplicaDecimalePerIntero(pds::intero(busta, bu::BU_GIORNI),
                                      pds::posto(anagrafica, dip::DIP_ORE_GIORNALIERE), ore);
        pds::setDec(busta, bu::BU_ORE_LAVORATE, Dec::carica(ore, 7));
    }
    // A hiring in the month paid by the hour: the paid days in hours, within the monthly hours
    // or, without them, the master's hours of the month.
    if (giornoAssunzione > 1 && oraria) {
        Dec ore =
            pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        const Dec tetto =
            !oreMensili.zero() ? oreMensili : pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
        if (ore > tetto) ore = tetto;
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, ore);
    }

    // Limits.
    if (assegni && pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) > MASSIMO_GIORNI)
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, MASSIMO_GIORNI);
    if (oreMensili.zero()) {
        if (!convenzionale.zero() && pds::dec(busta, bu::BU_GG_ORE_MINIMALE) > convenzionale)
            pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, convenzionale);
        if (pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) > Dec::daIntero(MASSIMO_GIORNI))
            pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec::daIntero(MASSIMO_GIORNI));
    }
    // A month without accrual clears the estimated severance pay, step by step in the log.
    if (pds::dec(busta, bu::BU_GG_ORE_TFR).zero()) {
        cfinit_log(ctx, SEZIONE_BASE_TFR, "", busta, campoLog(bu::BU_IMPONIBILE_TFR_MESE),
                   bu::BU_IMPONIBILE_TFR_MESE.lunghezza, DECIMALI_LOG);
        LogCalcoliArg descrizione{};
        cfinit_log(ctx, SEZIONE_TFR_PRESUNTO, "", pds::posto(busta, bu::BU_DIVISORE_QUOTE),
                   fnLogArgTesto(&descrizione, "TFR presunto"), bu::BU_DIVISORE_QUOTE.lunghezza,
                   DECIMALI_LOG);
    }
    if (pds::lettera(anagrafica, dip::DIP_665) == 'N' &&
        pds::lettera(anagrafica, dip::DIP_DETRAZIONI_LAVORATORE) == 'N')
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
    if (!assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);

    // The other payslips of the month.
    int altri = 0, altriAssegni = 0, detrazioni = 0;
    if (fnGiorniAltreBusteMese(ctx, &altri, &altriAssegni, &detrazioni) == 0 && genere == 'B') {
        sottraiAltreBuste(busta, bu::BU_NUMERO_POSIZIONE, altri);
        sottraiAltreBuste(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, altriAssegni);
    }
    if (genere == 'A') {
        if (!aggiuntivaN &&
            (!conSezione || pds::lettera(anagrafica, dip::DIP_BASE_ORE_AGGIUNTIVE) == '0'))
            pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
    }
    if (pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) < Dec{})
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec{});

    // The day-dependent set-ups of the month.
    sbRateoMeseAssunzione(ctx);
    if (pds::lettera(anagrafica, dip::DIP_LAVORO_DOMICILIO) == 'S')
        sbCalcolaGiorniSettimanaSeiGiorni(ctx, busta);
    fnContaGiorniLavorativiMese(ctx, altriDati);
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
    if (baseRateo == '3' && pds::dec(busta, bu::BU_GG_ORE_TFR) > oreMese)
        pds::setDec(busta, bu::BU_GG_ORE_TFR, oreMese);
    sbElementiPagaDaContratto(ctx, altriDati);
}

}  // namespace kal::payslip
