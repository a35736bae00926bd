#include "payslip_engine/interfaccia/importa_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giornate_triennio.hpp"
#include "payslip_engine/calendario/marche_giorni_mesi.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/interfaccia/rielabora_busta.hpp"
#include "payslip_engine/presenze/codici_straordinario.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/giorni_settimana_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/controlli_passaggio_diretto.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/testata/variazione_busta.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace ev = pds::eventi;
namespace orr = pds::orari;
namespace pr = pds::pres;
namespace rp = pds::ripres;
namespace tc = pds::tabco;
using core::Dec;

constexpr int SLOT_EVENTI = 5;

constexpr const char* ARCHIVIO_ORARI = "/usr/pag/base/orari";

constexpr const char* ARCHIVIO_CALENDA = "/usr/pag/base/calenda";

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

void errore(const char* formato, int valore) {
    char testo[160];
    std::snprintf(testo, sizeof testo, formato, valore);
    sbErroreBusta(99, testo);
}

bool iniziaCon(std::string_view v, std::initializer_list<std::string_view> elenco) {
    for (std::string_view c : elenco)
        if (v.substr(0, c.size()) == c) return true;
    return false;
}

int giornoNelMese(int32_t data, int anno, int mese) {
    if (data <= 0) return 0;
    const core::DataCivile c = core::dataDaNumero(data);
    return c.anno == anno && c.mese == mese ? c.giorno : 0;
}

std::string_view personalizzazione(const std::vector<char>& definizione) {
    return pds::testo(definizione.data(), ca::CA_CLASSE);
}

bool apriPres(isam::ArchivioAperto& pres) {
    if (pres) return true;
    errore("Errore <%d> in apertura archivio: pres", pres.errore());
    return false;
}

int dipendenteBusta(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
}

Dec dec7(const char* p) {
    return Dec::carica(p, 7);
}

void salva7(char* p, Dec d) {
    d.salva(p, 7);
}

VoceEventoMese* vocaLibera(CalcoloBustaContext* ctx) {
    for (VoceEventoMese& v : ctx->presenzeMese.voci)
        if (v.evento == 0) return &v;
    return nullptr;
}

// The employee's calendar record of the payslip year, with the patron-saint holiday, viewed at
// the context month.
struct OrarioCalendario {
    std::vector<char> orario;
    std::vector<char> calendario;
};

bool leggiOrarioCalendario(CalcoloBustaContext* ctx, int codiceOrario, OrarioCalendario& oc) {
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) {
        errore("Errore <%d> in apertura archivio: /usr/pag/base/orari", orari.errore());
        return false;
    }
    oc.orario.assign(static_cast<std::size_t>(std::max(orari.lunghezzaRecord(), 1024)), '\0');
    pds::setLettera(oc.orario.data(), orr::OR_TIPO, 'A');
    pds::setIntero(oc.orario.data(), orr::OR_CODICE, codiceOrario);
    if (const int rc = orari.leggiEsatto(
            std::span<char>(oc.orario.data(), static_cast<std::size_t>(orari.lunghezzaRecord())));
        rc != 0) {
        errore("Errore <%d> in lettura archivio: /usr/pag/base/orari", rc);
        return false;
    }
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        errore("Errore <%d> in apertura archivio: /usr/pag/base/calenda", calenda.errore());
        return false;
    }
    const int codice = pds::intero(oc.orario.data(), orr::OR_CALENDARIO);
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    oc.calendario.assign(static_cast<std::size_t>(std::max(calenda.lunghezzaRecord(), 768)), '\0');
    pds::setIntero(oc.calendario.data(), cal::CA_CODICE, codice);
    pds::setIntero(oc.calendario.data(), cal::CA_ANNO, anno);
    if (const int rc = calenda.leggiEsatto(std::span<char>(
            oc.calendario.data(), static_cast<std::size_t>(calenda.lunghezzaRecord())));
        rc != 0) {
        char testo[160];
        if (rc == isam::ENOREC)
            std::snprintf(testo, sizeof testo,
                          " Attenzione !! Cod.Calendario <%d> Anno <%d> non e' piu' presente in "
                          "archivio ",
                          codice, anno);
        else
            std::snprintf(testo, sizeof testo,
                          " Errore %d in lettura archivio : /usr/pag/base/calenda", rc);
        sbErroreBusta(99, testo);
        return false;
    }
    labor::svc5::sbSettaFestivitaSantoPatronoW32(oc.calendario.data(), ctx->recordDitta,
                                                 ctx->meseRiferimento, ctx->anagraficaDipendente,
                                                 -1, -1);
    ctx->tabelle.meseVistaCalendario = ctx->meseRiferimento;
    return true;
}

char tipoGiornoCalendario(const CalcoloBustaContext* ctx, int giorno, const char* calendario) {
    char t = ' ';
    fnTipoGiornoOrario(ctx, giorno, &t, calendario);
    return t;
}

bool lavorativoInCalendario(char t) {
    return t != 'D' && t != 'S' && t != 'E';
}

// The hand-over to the attendance program: the employee file and the host command.
int consegnaAllePresenze(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                         char* datiBusteCE) {
    fnScriviFileDipeTmp(ctx);
    const bool calcoloMassivo = std::strncmp(ctx->codiceProgramma, "pagcalbu", 8) == 0;
    return fnEseguiComandoHost(
        ctx, altriDati, datiSBuste, datiBusteCE,
        calcoloMassivo ? "paggespr pagvispr CALGES" : "paggespr pagvispr NEWGES");
}

// One import of the month's attendance sheet into the payslip: the records, the sheet's
// set-up, the days it walks and the counts the days leave for the closing steps.
struct ImportazionePresenze {
    CalcoloBustaContext* ctx;
    char* fineRapporto;
    char* altriDati;
    char* datiSBuste;
    char* datiBusteCE;
    char* busta;
    char* anagrafica;
    PresenzeMeseContesto& pm;
    int anno;
    int mese;
    int numero;
    bool base;
    char posizione;
    bool retfig = false;
    char unitaRetfig = 'H';
    std::vector<char> contratto{};
    std::vector<char> riepilogo{};
    int orarioRiepilogo = 0;
    int orarioDipendente = 0;
    int assunzione = 0;
    int giornoAssunzione = 0;
    bool agricolo = false;
    OrarioCalendario oc{};
    Dec oreGiorno{};
    int32_t inizio = 0;
    int32_t fine = 0;
    int giorniMese = 0;
    bool seiGiorni = false;
    int posizioneMese = 0;
    std::string marche{};
    int primo = 0;
    int ultimo = 0;
    bool diviso = false;
    bool visto = false;
    bool conOre = false;
    int giornoFine = 0;
    char tipoFine = ' ';
    int giorniConOre = 0;
    int sabati = 0;
    int contati = 0;
    Dec oreTotali{};

    int consegna() const { return consegnaAllePresenze(ctx, altriDati, datiSBuste, datiBusteCE); }

    // A domestic worker's events are brought to a six-day week by the days of their week, which
    // read the day marks of the month before, of the sheet's month and of the month after (a
    // week of the month's last days runs into it), corrected by a cyclic timetable; they are
    // built when the first such event is met.
    std::string_view marcheDelMese() {
        if (marche.empty()) {
            marche.assign(LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO, ' ');
            // Without the calendar the marks stay blank: the week counts the sheet's days only.
            if (fnLeggiGiorniTreMesiCalendario(ctx, marche.data(), anno, mese) >= 0)
                sbMarcaGiorniTreMesi(ctx, busta, marche.data(), anno, mese, 0);
        }
        return marche;
    }
};

// One day of the sheet inside the payslip period, as its event slots see it.
struct GiornoFoglio {
    const char* r;
    int giorno;
    int32_t data;
    int settimana;
    const Giornata& giornata;
};

// The notional pay of the sheet: its quantity is cleared and the unit of the RETFIG item kept
// (hours when the item is missing).
void sbRetribuzioneFigurativaFoglio(ImportazionePresenze& p) {
    p.retfig = fnIsRetfigApplicabile(p.ctx) == 1;
    if (!p.retfig) return;
    pds::setDec(p.busta, bu::BU_QUANTITA_RETFIG, Dec{});
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazione("RETFIG", definizione.data()) == 1)
        p.unitaRetfig = pds::lettera(definizione.data(), ca::CA_UNITA);
}

// The employee's contract record; false when it cannot be read.
bool fnLeggiContrattoFoglio(ImportazionePresenze& p) {
    p.contratto.assign(DIMENSIONE_RECORD, ' ');
    char* contratto = p.contratto.data();
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    std::memcpy(pds::posto(contratto, tc::TC_CONTRATTO),
                pds::posto(p.anagrafica, dip::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(contratto, tc::TC_LIVELLO, pds::lettera(p.anagrafica, dip::DIP_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto, 1) == 1;
}

// A worker the sheet of an earlier month already dismissed is refused (told); the day counters
// start from zero.
bool fnLicenziatoInFoglioPrecedente(ImportazionePresenze& p) {
    p.pm.giorniLavorativi = 0;
    p.pm.giorniRiposo = 0;
    if (fnLicenziatoNeiMesiPrecedenti(p.ctx) != 1) return false;
    fnMessaggioBusta(12, 20, 0, 12,
                     "Per il dipendente selezionato non pu\xf2 essere inserita la busta del "
                     "mese, poich\xe8 risulta gi\xe0 licenziato.");
    return true;
}

// The month's summary (without it the sheet was never computed for the payslip) and, on a later
// base payslip of the month, whether the sheet still fits it. The result of the import when the
// sheet goes back to the attendance program or the import stops; none to go on.
std::optional<int> fnRiepilogoFoglio(ImportazionePresenze& p) {
    CalcoloBustaContext* ctx = p.ctx;
    azzeraTabella(ctx);
    p.pm.meseParziale = 0;
    if (!leggiRiepilogo(ctx, p.riepilogo)) return p.consegna();
    p.orarioRiepilogo = pds::intero(p.riepilogo.data(), rp::RP_CODICE_ORARIO);
    p.orarioDipendente = pds::intero(p.anagrafica, dip::DIP_CODICE_ORARIO);
    p.assunzione = pds::data(p.anagrafica, dip::DIP_DATA_ASSUNZIONE);
    p.giornoAssunzione = giornoNelMese(p.assunzione, p.anno, p.mese);
    if (!p.base || p.numero <= 0) return std::nullopt;
    if (p.orarioRiepilogo != p.orarioDipendente) {
        if (fnRicalcoloOrarioDiverso(ctx, p.riepilogo.data()) == 1) return p.consegna();
    } else if (p.giornoAssunzione > 0 &&
               fnEsisteGiornoCessazionePresenze(ctx, 1, p.giornoAssunzione) == 1) {
        if (fnDataFinePeriodoEBustaPrecedente(ctx) != 0) return 0;
        if (fnCancellaGiorniPresenzePeriodo(ctx, 1) == 1) return p.consegna();
    } else if (p.posizione == '2' || p.posizione == '4') {
        if (fnDataFinePeriodoEBustaPrecedente(ctx) != 0) return 0;
        const int primo = giornoNelMese(pds::data(p.busta, bu::BU_PERIODO_INIZIO), p.anno, p.mese);
        const int ultimo = giornoNelMese(pds::data(p.busta, bu::BU_PERIODO_FINE), p.anno, p.mese);
        if (fnEsisteEventoTipoBustaPresenze(ctx, primo, ultimo) == 0 &&
            fnCancellaGiorniPresenzePeriodo(ctx, 0) == 1)
            return p.consegna();
    }
    return std::nullopt;
}

// The agricultural day tracking of a base payslip with declared hours.
void sbAvviaGiorniAgricoliFoglio(ImportazionePresenze& p) {
    p.agricolo = p.base && pds::lettera(p.anagrafica, dip::DIP_ORE_DICHIARATE) == 'S' &&
                 pds::lettera(p.anagrafica, dip::DIP_ESCLUSO_LIMITE_GIORNATE) != 'S';
    if (p.agricolo) sbAvviaGiornateTriennio(p.ctx);
}

// The timetable and calendar of the sheet, the month's calendar fields in the context, the
// daily hours and the calendar record to the caller; false when they cannot be read (told).
bool fnOrarioCalendarioFoglio(ImportazionePresenze& p, char* calendarioOut,
                              core::Dec* oreGiornaliere) {
    if (!leggiOrarioCalendario(
            p.ctx, p.orarioRiepilogo != 0 ? p.orarioRiepilogo : p.orarioDipendente, p.oc))
        return false;
    const pds::Campo* campiMese[7] = {
        &cal::CA_LAVORATIVI, &cal::CA_SABATI,  &cal::CA_GIORNI_STANDARD, &cal::CA_4_NOVEMBRE,
        &cal::CA_GIORNI_R,   &cal::CA_FESTIVI, &cal::CA_GRIGLIA};
    for (int i = 0; i < 7; ++i)
        p.pm.posizioniCalendario[i] = campiMese[i]->offsetDi(p.mese - 1);
    p.oreGiorno = pds::dec(p.oc.orario.data(), orr::OR_ORE_EXTRA);
    if (oreGiornaliere != nullptr) *oreGiornaliere = p.oreGiorno;
    if (calendarioOut != nullptr)
        std::memcpy(calendarioOut, p.oc.calendario.data(),
                    std::min<std::size_t>(p.oc.calendario.size(), cal::tracciato.lunghezza));
    return true;
}

// The sheet and the payslip period: the result of the import when the sheet cannot be opened
// (0) or the period starts after the pay period; none to go on.
std::optional<int> fnPeriodoFoglio(ImportazionePresenze& p, isam::ArchivioAperto& pres) {
    if (!apriPres(pres)) return 0;
    if (fnDataFinePeriodoEBustaPrecedente(p.ctx) != 0) return 0;
    p.inizio = pds::data(p.busta, bu::BU_PERIODO_INIZIO);
    p.fine = pds::data(p.busta, bu::BU_PERIODO_FINE);
    p.giorniMese = core::giorniNelMese(p.anno, p.mese);
    if (p.inizio > pds::data(p.busta, bu::BU_DATA)) {
        const core::DataCivile c = core::dataDaNumero(p.inizio);
        return c.giorno < p.giorniMese && c.anno == p.anno && c.mese == p.mese ? 0 : 1;
    }
    return std::nullopt;
}

// The days the import walks, from the hiring day of a hiring month to the month's end, and the
// counters the walk fills.
void sbGiorniDaImportare(ImportazionePresenze& p) {
    const int mese = p.mese, anno = p.anno;
    p.seiGiorni = pds::lettera(p.anagrafica, dip::DIP_LAVORATORE_DOMESTICO) == 'S';
    p.posizioneMese = fnGiorniMese(mese == 1 ? 12 : mese - 1, mese == 1 ? anno - 1 : anno) + 1;
    if (p.numero == 0 && p.giornoAssunzione > 0) p.pm.meseParziale = 1;
    p.primo = p.giornoAssunzione > 0 ? p.giornoAssunzione : 1;
    p.ultimo = p.giorniMese;
    pds::setIntero(p.ctx->datiNuovoConguaglio, ab::AB_NC_GIORNI_FUORI_RAPPORTO, 0);
    pds::setIntero(p.busta, bu::BU_FESTIVITA_MESE, 0);
    p.diviso = pds::lettera(p.ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'V';
    *p.fineRapporto = ' ';
}

// A day the payslip does not cover: the month becomes partial and a working day of the calendar
// counts as not covered, before or after the end of employment.
void sbGiornoNonCoperto(ImportazionePresenze& p, char tipoCal) {
    p.pm.meseParziale = 1;
    if (lavorativoInCalendario(tipoCal))
        ++(*p.fineRapporto == 'S' ? p.pm.nonCopertiDopo : p.pm.nonCopertiPrima);
}

// Sundays, counted days and Saturdays of a day of the period, and its worked hours.
void sbContaGiornoFoglio(ImportazionePresenze& p, const GiornoFoglio& g, char genere, char tipoCal,
                         Dec ore) {
    if (genere == 'S' && g.settimana == 7 && tipoCal == 'E')
        pds::setIntero(p.busta, bu::BU_FESTIVITA_MESE,
                       pds::intero(p.busta, bu::BU_FESTIVITA_MESE) + 1);
    if (g.settimana != 7 || !ore.zero()) ++p.contati;
    if (g.settimana == 6 &&
        (p.conOre || (p.pm.meseParziale == 0 && *p.fineRapporto != 'S') ||
         (p.pm.meseParziale != 0 && *p.fineRapporto != 'S' && g.giorno >= p.giornoAssunzione)))
        ++p.sabati;
    if (!ore.zero()) {
        ++p.giorniConOre;
        p.conOre = true;
        if (p.agricolo && genere == 'N') sbGiornoGiornateTriennio(p.ctx, g.r);
    }
    p.oreTotali += ore;
}

// The day's hours with its absences, the notional hours and the hours moved to the next
// payslip; the day's hours, at most those of the timetable.
Dec fnOreGiornoFoglio(ImportazionePresenze& p, const GiornoFoglio& g, Dec ore,
                      EventiFoglio& eventi) {
    const char* r = g.r;
    Dec h = ore, figurative, spostate;
    for (int k = 0; k < SLOT_EVENTI; ++k) {
        const char* e = eventi.evento(pds::intero(r, pr::PR_EVENTO, k));
        if (e == nullptr || pds::lettera(e, ev::EV_GENERE) != 'A') continue;
        const Dec oreSlot = pds::dec(r, pr::PR_ORE_EVENTO, k);
        h += oreSlot;
        if (p.diviso && fnIsVocePresenzeCigSolidarieta(p.ctx->recordDitta, g.giorno, e, 'C') == 0)
            spostate += oreSlot;
        if (p.retfig && pds::lettera(e, ev::EV_RETRIBUZIONE_FIGURATIVA) == 'S')
            figurative += oreSlot;
    }
    if (p.retfig) {
        if (p.unitaRetfig == 'G' && !h.zero() && !figurative.zero())
            figurative = Dec::dividi(figurative, h);
        pds::setDec(p.busta, bu::BU_QUANTITA_RETFIG,
                    pds::dec(p.busta, bu::BU_QUANTITA_RETFIG) + figurative);
    }
    if (p.diviso) {
        if (!spostate.zero() && ore.zero()) ++p.giorniConOre;
        p.oreTotali += spostate;
    }
    if (h > p.oreGiorno || h.zero()) h = p.oreGiorno;
    return h;
}

// The quantity of a holiday slot ("FES"): the contract's holiday provision for a timetable of
// class 1, twice the quantity on 25 April 2011 (two holidays on one day) for classes 2 and 3.
void fnQuantitaFestivoFoglio(ImportazionePresenze& p, const GiornoFoglio& g, Dec& q) {
    const char orario = pds::lettera(p.anagrafica, dip::DIP_CLASSE_ORARIO);
    const bool doppia = p.anno == 2011 && p.mese == 4 && g.giorno == 25;
    const int settimana = g.settimana;
    CalcoloBustaContext* ctx = p.ctx;
    const char* r = g.r;
    if (orario == '1') {
        const Dec slot = q;
        sbValorizzaFestivoLavorato(ctx, p.contratto.data(), r, settimana == 6, settimana == 7, &q);
        if (doppia && settimana < 6) {
            Dec domenica = slot;
            sbValorizzaFestivoLavorato(ctx, p.contratto.data(), r, 0, 1, &domenica);
            q += domenica;
        }
    } else if ((orario == '2' ||
                (orario == '3' &&
                 pds::lettera(p.anagrafica, dip::DIP_MODO_RIPROPORZIONE) != 'S')) &&
               doppia) {
        q = q * Dec::daIntero(2);
    }
}

// The entry of one event slot of the day in the month event table: its item, raw hours, dates
// and valued quantity, then the event's further items. `h` is the day's hours (a CONOR item's
// daily quantity replaces them for the later slots), `hLimitate` the day's hours before that.
void fnVoceEventoSlot(ImportazionePresenze& p, const GiornoFoglio& g, VoceEventoMese* v, int k,
                      Dec& h, Dec hLimitate) {
    CalcoloBustaContext* ctx = p.ctx;
    PresenzeMeseContesto& pm = p.pm;
    const char* r = g.r;
    const int codice = pds::intero(r, pr::PR_EVENTO, k);
    std::vector<char> evento(ev::tracciato.lunghezza, '\0');
    int causale = 0;
    char unita = 'H';
    const int classe =
        fnClassificaEventoCausale(ctx, codice, &causale, 0, evento.data(), &unita, 0);
    const char* e = evento.data();
    if (p.diviso && fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, g.giorno, e, 'C') == 0) return;
    const Dec oreSlot = pds::dec(r, pr::PR_ORE_EVENTO, k);
    salva7(v->oreGrezze, dec7(v->oreGrezze) + oreSlot);
    if (classe > 0) salva7(pm.oreGrezzeTotali, dec7(pm.oreGrezzeTotali) + oreSlot);
    std::vector<char> definizione;
    const bool letta = leggiCausale(pds::intero(e, ev::EV_CAUSALE), definizione);
    if (letta) {
        if (causaleDatata(definizione)) {
            v->primaData = g.data;
            v->ultimaData = v->primaData;
        }
        const Dec conor = pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_IMPORTO_CONOR);
        const std::string personale(personalizzazione(definizione));
        if (iniziaCon(personale, {"CONOR"}) && !conor.zero() &&
            fnIsCodiceConorSenzaEventoCig(personale.c_str()) == 0 &&
            fnIsCausaleConorSenzaEventoCig(pds::intero(e, ev::EV_CAUSALE)) == 0)
            h = conor;
    }
    v->evento = codice;
    v->causale = causale;
    if (classe == CLASSE_PRESENZA_STRAORDINARIO) {
        v->causale = fnCodiceEventoStraordinario(
            ctx, r, e, pds::lettera(e, ev::EV_RIPOSO_SETTIMANALE) == 'S' ? 1 : 0);
        v->primaData = g.data;
        salva7(v->quantita, oreSlot);
        return;
    }
    Dec q = oreSlot;
    if (!letta || fnIsCausaleCIG(std::string(personalizzazione(definizione)).c_str()) == 1)
        q = q.arrotondato(2);
    if (unita == 'G') q = Dec::dividi(q, h);
    q = maggiorazioneSabato(g.giornata, e, q);
    if (pds::lettera(e, ev::EV_SETTIMANA_SEI_GIORNI) == 'S' && p.seiGiorni) {
        // The days the week around the day counts; a week in which no day counts leaves the
        // quantity as it is.
        Dec oreSettimana;
        int w = 0;
        sbGiorniEventoSettimanaDaPresenze(ctx, r, &oreSettimana, &w, p.marcheDelMese(),
                                          p.posizioneMese + g.giorno - 1);
        if (w > 0) q = Dec::dividi(q * Dec::daIntero(6), Dec::daIntero(w));
    }
    if (pds::testo(r, pr::PR_MARCA_EVENTO, k) == "FES") fnQuantitaFestivoFoglio(p, g, q);
    salva7(v->quantita, q);
    const bool paternita = labor::svc5::NuovoCongedoPaternita_fnIsCausalePaternitaW32(
                               pds::intero(e, ev::EV_CAUSALE)) == 1;
    causaliAggiuntive(g.giornata, k, paternita ? hLimitate : h, 0);
}

// One day of the sheet: outside the employment or the payslip period it is only counted;
// inside, its counts, hours and event slots are imported.
void fnImportaGiornoFoglio(ImportazionePresenze& p, const char* r, int d, EventiFoglio& eventi) {
    CalcoloBustaContext* ctx = p.ctx;
    PresenzeMeseContesto& pm = p.pm;
    const char tipoCal = tipoGiornoCalendario(ctx, d, p.oc.calendario.data());
    // Outside the employment.
    if (d < p.primo || d > p.ultimo) {
        if (lavorativoInCalendario(tipoCal))
            pds::setIntero(
                ctx->datiNuovoConguaglio, ab::AB_NC_GIORNI_FUORI_RAPPORTO,
                pds::intero(ctx->datiNuovoConguaglio, ab::AB_NC_GIORNI_FUORI_RAPPORTO) + 1);
        return;
    }
    const int32_t data = core::numeroGiorno(p.anno, p.mese, d);
    // Outside the payslip period.
    if (data < p.inizio || data > p.fine) {
        sbGiornoNonCoperto(p, tipoCal);
        return;
    }
    p.visto = true;
    if (pds::lettera(r, pr::PR_GIORNO_RIFERIMENTO) == 'S' && *p.fineRapporto == ' ') {
        p.giornoFine = d;
        p.tipoFine = pds::lettera(r, pr::PR_TIPO_CESSAZIONE);
        *p.fineRapporto = 'S';
        p.ultimo = d;
    }
    const char genere = pds::lettera(r, pr::PR_FESTIVO);
    if (genere == 'N') ++pm.giorniLavorativi;
    if (genere == 'S') ++pm.giorniRiposo;
    if (genere == '1' || genere == '2') {
        sbGiornoNonCoperto(p, tipoCal);
        return;
    }
    const Dec ore = pds::dec(r, pr::PR_ORE);
    const Giornata giornata{ctx, r, d, p.oc.calendario.data()};
    const GiornoFoglio g{r, d, data, core::giornoSettimana(data), giornata};
    sbContaGiornoFoglio(p, g, genere, tipoCal, ore);
    Dec h = fnOreGiornoFoglio(p, g, ore, eventi);
    const Dec hLimitate = h;
    // One entry per event slot.
    for (int k = 0; k < SLOT_EVENTI; ++k) {
        if (pds::intero(r, pr::PR_EVENTO, k) == 0) continue;
        VoceEventoMese* v = vocaLibera(ctx);
        if (v == nullptr) break;
        fnVoceEventoSlot(p, g, v, k, h, hLimitate);
    }
}

// The end of employment the sheet carries goes into the payslip; without it the payslip's
// termination marks are cleared and, in the company's adjustment month, the tax adjustment is
// set (not for an employee hired in the year of an adjustment in January or February, nor for a
// direct transfer, told).
void sbFineRapportoFoglio(ImportazionePresenze& p) {
    CalcoloBustaContext* ctx = p.ctx;
    char* busta = p.busta;
    const int anno = p.anno, mese = p.mese;
    if (*p.fineRapporto == 'S') {
        const bool principale = !(p.posizione == '5' && fnIsBustaSecondaria(busta) == 1);
        registraCessazione(ctx, core::numeroGiorno(anno, mese, p.giornoFine), p.tipoFine,
                           principale);
        return;
    }
    pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, ' ');
    pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
    pds::setData(busta, bu::BU_DATA_CESSAZIONE, 0);
    pds::setLettera(busta, bu::BU_TIPO_FINE_RAPPORTO, ' ');
    pds::setTesto(busta, bu::BU_MOTIVO_CESSAZIONE, "  ");
    pds::setLettera(busta, bu::BU_ASPI_FINE_RAPPORTO, 'N');
    int meseConguaglio = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    if (meseConguaglio == 0) meseConguaglio = 12;
    if (mese != meseConguaglio) return;
    const bool annoAssunzione = p.assunzione > 0 && core::dataDaNumero(p.assunzione).anno == anno;
    auto senzaConguaglio = [&] {
        ctx->segnoConguaglioFiscale = ' ';
        ctx->segnoConguaglioPrevidenziale = ' ';
        pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, ' ');
        pds::setLettera(busta, bu::BU_LETTERA_CONGUAGLIO_2, ' ');
    };
    if ((meseConguaglio == 1 || meseConguaglio == 2) && annoAssunzione) {
        senzaConguaglio();
    } else if (ctx->terzoSegnoConguaglio != 'S') {
        if (pds::lettera(p.anagrafica, dip::DIP_TRASFERIMENTO) == ' ') {
            pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, 'C');
        } else {
            fnMessaggioBusta(12, 18, 0, 12,
                             "Con la valorizzazione del campo <Passaggio diretto> "
                             "presente in anagrafica il dipendente risulta trasferito ad "
                             "altra azienda tramite passaggio diretto e pertanto nella "
                             "busta non verr\xe0 sviluppato il conguaglio fiscale.");
            senzaConguaglio();
        }
    }
}

// A termination needs every payslip of the year on the numeric sheet and no open direct
// transfer (told, false); the payslip period then ends on the termination date.
bool fnVerificaCessazioneFoglio(ImportazionePresenze& p) {
    char* busta = p.busta;
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione <= 0) return true;
    if (fnEsisteAltraBustaPrecedenteAnno(p.ctx) == 1) {
        fnMessaggioBusta(12, 18, 0, 12,
                         "La scheda numerica del dipendente non risulta aggiornata con i "
                         "progressivi di tutte le buste elaborate nell'anno.\nSi consiglia "
                         "prima d'affrontare la fase di conguaglio fine rapporto, di compiere "
                         "un controllo ed eventualmente eseguire l'aggiornamento ciclo "
                         "mensile.");
        return false;
    }
    if (fnAvvisoPassaggioDiretto(p.anagrafica, busta, 1) == 1) return false;
    if (cessazione < pds::data(busta, bu::BU_PERIODO_FINE))
        pds::setData(busta, bu::BU_PERIODO_FINE, cessazione);
    return true;
}

// The sheet's totals into the payslip and the two counts to the caller; mode 1 also sets the
// payslip's day quantities.
void sbTotaliFoglio(ImportazionePresenze& p, int* conteggio, int* giorniConteggiati, int modo) {
    CalcoloBustaContext* ctx = p.ctx;
    char* busta = p.busta;
    // Hired on the 1st and covered to the month's end: a whole month.
    if (p.assunzione == core::numeroGiorno(p.anno, p.mese, 1) && p.primo == p.giornoAssunzione &&
        p.ultimo == p.giorniMese)
        p.pm.meseParziale = 0;
    pds::setDec(busta, bu::BU_ORE_LAVORATE, p.oreTotali);
    pds::setIntero(busta, bu::BU_GIORNI, p.giorniConOre);
    sbRiportaGiorniSuRecordCompagno(ctx);
    pds::setIntero(busta, bu::BU_SETTIMANE, p.sabati);
    if (conteggio != nullptr) *conteggio = 0;
    if (giorniConteggiati != nullptr) *giorniConteggiati = p.contati;
    if (modo != 1) return;
    EsitoImport e{p.contati, *p.fineRapporto, p.oreGiorno, p.oc.calendario.data()};
    quantitaRetribuite(ctx, e, periodo(ctx, *p.fineRapporto));
    if (p.numero > 0) fnLimitaGiorniConAltreBuste(ctx, busta, *p.fineRapporto);
    if (pds::intero(p.anagrafica, dip::DIP_TABELLA_MINIMI) == 0)
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});
    if (p.posizione == '4' || p.posizione == '2') pds::setIntero(busta, bu::BU_SETTIMANE, 0);
}

}  // namespace

int fnImportaPresenzeInBusta(CalcoloBustaContext* ctx, int* conteggio, int* giorniConteggiati,
                             char* fineRapporto, char* calendarioOut, int modo,
                             core::Dec* oreGiornaliere, char* altriDati, char* datiSBuste,
                             char* datiBusteCE) {
    char* busta = ctx->recordBusta;
    ImportazionePresenze p{ctx,
                           fineRapporto,
                           altriDati,
                           datiSBuste,
                           datiBusteCE,
                           busta,
                           ctx->anagraficaDipendente,
                           ctx->presenzeMese,
                           ctx->annoRiferimento,
                           ctx->meseRiferimento,
                           pds::intero(busta, bu::BU_NUMERO),
                           pds::lettera(busta, bu::BU_GENERE) == 'B',
                           pds::lettera(ctx->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE)};
    sbRetribuzioneFigurativaFoglio(p);
    if (!fnLeggiContrattoFoglio(p)) return 0;
    if (fnLicenziatoInFoglioPrecedente(p)) return 0;
    if (const std::optional<int> esito = fnRiepilogoFoglio(p)) return *esito;
    sbAvviaGiorniAgricoliFoglio(p);
    if (!fnOrarioCalendarioFoglio(p, calendarioOut, oreGiornaliere)) return 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (const std::optional<int> esito = fnPeriodoFoglio(p, pres)) return *esito;
    sbGiorniDaImportare(p);
    Foglio foglio(pres, dipendenteBusta(ctx), p.anno, p.mese);
    EventiFoglio eventi;
    for (int d = 1; d <= p.giorniMese; ++d) {
        const char* r = foglio.giorno(d);
        if (r == nullptr) continue;
        fnImportaGiornoFoglio(p, r, d, eventi);
    }
    // The agricultural limit.
    if (p.agricolo) {
        const int giorni = fnGiornateTriennioContate(ctx);
        if (giorni >= 370) sbLimiteGiornateTriennio(ctx, giorni, 400 - giorni);
    }
    // A sheet without any day of the period is computed again.
    if (!p.visto) return p.consegna();
    sbFineRapportoFoglio(p);
    if (!fnVerificaCessazioneFoglio(p)) return 0;
    sbTotaliFoglio(p, conteggio, giorniConteggiati, modo);
    return 1;
}

}  // namespace kal::payslip
