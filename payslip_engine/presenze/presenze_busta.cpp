#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"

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
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/marche_giorni_mesi.hpp"
#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"
#include "payslip_engine/calendario/settimana_sei_giorni.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/codice_fine_rapporto.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/giorni_mese.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/presenze/banca_ore.hpp"
#include "payslip_engine/presenze/codici_straordinario.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/presenze/giorni_periodo_presenze.hpp"
#include "payslip_engine/presenze/giorni_settimana_presenze.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/presenze/valore_modo_paga.hpp"
#include "payslip_engine/testata/controlli_passaggio_diretto.hpp"
#include "payslip_engine/testata/controllo_aspi_fine_rapporto.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/elementi_contratto.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/testata/tipo_conguaglio.hpp"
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

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rp = pds::ripres;
namespace tc = pds::tabco;
using core::Dec;

constexpr int SLOT_EVENTI = 5;
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

void errore(const char* formato, int valore) {
    char testo[160];
    std::snprintf(testo, sizeof testo, formato, valore);
    sbErroreBusta(99, testo);
}

bool unoDi(std::string_view v, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), v) != elenco.end();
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

bool formaOraria(const CalcoloBustaContext* ctx) {
    const char* codice = ctx->tabelle.codiceRetribuzioneQualifica;
    return std::memcmp(codice, "O2", 2) == 0 || std::memcmp(codice, "I2", 2) == 0 ||
           pds::lettera(ctx->anagraficaDipendente, dip::DIP_FLAG_PART_TIME) == 'S';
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

// The Saturday of the week of a date (the day before for a Sunday).
int32_t sabatoSettimana(int32_t data) {
    return data + (6 - core::giornoSettimana(data));
}

int32_t dataGiorno(const char* giorno) {
    return core::numeroGiorno(pds::intero(giorno, pr::PR_ANNO), pds::intero(giorno, pr::PR_MESE),
                              pds::intero(giorno, pr::PR_GIORNO));
}

char tipoGiornoCalendario(const CalcoloBustaContext* ctx, int giorno, const char* calendario) {
    char t = ' ';
    fnTipoGiornoOrario(ctx, giorno, &t, calendario);
    return t;
}

}  // namespace

// The pay item's definition; false when it cannot be read.
bool leggiCausale(int codice, std::vector<char>& definizione) {
    definizione.assign(DIMENSIONE_RECORD, '\0');
    if (codice <= 0) return false;
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                               1) >= 1;
}

// Items whose rows carry the days they were taken on.
bool causaleDatata(const std::vector<char>& definizione) {
    const std::string_view p = personalizzazione(definizione);
    return iniziaCon(p, {"DOSAN", "DOSAH", "CONOR"}) ||
           unoDi(p, {"MCAREN", "CARRIM", "INFED2", "INFED3", "RICMIL", "CDVVGG", "CDVVHH"}) ||
           pds::lettera(definizione.data(), ca::CA_RICHIESTA_PREPARAZIONE) == 'S';
}

void azzeraTabella(CalcoloBustaContext* ctx) {
    for (VoceEventoMese& v : ctx->presenzeMese.voci) {
        v = VoceEventoMese{};
        salva7(v.quantita, Dec{});
        salva7(v.oreGrezze, Dec{});
    }
    salva7(ctx->presenzeMese.oreGrezzeTotali, Dec{});
}

// The month field of the employee's calendar: the days of the month the calendar pays.
int giorniCalendarioMese(const CalcoloBustaContext* ctx, const char* calendario) {
    return calendario != nullptr
               ? pds::intero(calendario, cal::CA_GIORNI_STANDARD, ctx->meseRiferimento - 1)
               : 0;
}

// The divisor of the contribution base of the master's minimum table (its monthly days, else the
// conventional minimum's quantity); 0 without.
Dec divisoreMinimale(const CalcoloBustaContext* ctx) {
    const int tabella = pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_MINIMI);
    if (tabella == 0) return Dec{};
    std::vector<char> minimi(DIMENSIONE_RECORD, ' ');
    pds::setIntero(minimi.data(), tc::TC_CONTRATTO_NUMERO, tabella);
    pds::setLettera(minimi.data(), tc::TC_LIVELLO, 'M');
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '4', ARCHIVIO_TABCO, minimi.data(), 0) != 1)
        return Dec{};
    const Dec giorni = pds::dec(minimi.data(), tc::TC_SEZIONE_M_73, 0);
    return !giorni.zero() ? giorni : pds::dec(minimi.data(), tc::TC_MINIMO_QUANTITA_MESE);
}

Periodo periodo(const CalcoloBustaContext* ctx, char fine) {
    const char* busta = ctx->recordBusta;
    Periodo p;
    p.giorniMese = core::giorniNelMese(ctx->annoRiferimento, ctx->meseRiferimento);
    const int32_t propriaInizio = pds::data(busta, bu::BU_DATA_EVENTO);
    const int32_t propriaFine = pds::data(busta, bu::BU_DATA_EVENTO_2);
    p.lunghezzaPropria = propriaInizio > 0 && propriaFine > 0 ? propriaFine - propriaInizio + 1 : 0;
    p.lunghezza =
        pds::data(busta, bu::BU_PERIODO_FINE) - pds::data(busta, bu::BU_PERIODO_INIZIO) + 1;
    p.giornoFinePeriodo = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE)).giorno;
    p.giornoCessazione = giornoNelMese(pds::data(busta, bu::BU_DATA_CESSAZIONE),
                                       ctx->annoRiferimento, ctx->meseRiferimento);
    p.giornoAssunzione =
        giornoNelMese(pds::data(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE),
                      ctx->annoRiferimento, ctx->meseRiferimento);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    p.parziale = (fine == 'S' && p.giornoCessazione > 0 && p.giornoCessazione < p.giorniMese) ||
                 ctx->presenzeMese.meseParziale != 0 || p.lunghezza < p.giorniMese ||
                 (p.lunghezza == p.giorniMese && numero > 0);
    return p;
}

// The paid quantity (48) and the second day quantity (71) of the period.
void quantitaRetribuite(CalcoloBustaContext* ctx, const EsitoImport& e, const Periodo& p) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const bool oraria = formaOraria(ctx);
    const Dec s = Dec::daIntero(e.giorniConteggiati);
    const Dec r = s * e.oreGiornaliere;
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const int campoMese = giorniCalendarioMese(ctx, e.calendario);
    if (p.parziale)
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, oraria ? r : s);
    else if (numero == 0)
        pds::setDec(
            busta, bu::BU_GG_ORE_RETRIBUITE,
            oraria ? Dec::daIntero(campoMese) * e.oreGiornaliere : Dec::daIntero(campoMese));
    else
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, oraria ? r : s);

    const Dec mensile = pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE);
    if (mensile.zero() && pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) > Dec::daIntero(GIORNI_MESE_CONVENZIONALI))
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, Dec::daIntero(GIORNI_MESE_CONVENZIONALI));
    if (oraria && !mensile.zero() && pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) > mensile)
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, mensile);

    if (pds::intero(anagrafica, dip::DIP_TABELLA_MINIMI) == 0) return;
    const Dec divisore = divisoreMinimale(ctx);
    if (p.parziale) {
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE));
    } else {
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, divisore);
        if (oraria && e.fine != 'S' && divisore.zero() && numero == 0) {
            const Dec ore =
                !mensile.zero() ? mensile : pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
            pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, ore);
            pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, ore);
        }
    }
    if (mensile.zero() && !divisore.zero() && pds::dec(busta, bu::BU_GG_ORE_MINIMALE) > divisore)
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, divisore);
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' &&
        pds::lettera(busta, bu::BU_SOTTOGENERE) != 'N' &&
        pds::lettera(anagrafica, dip::DIP_BASE_ORE_AGGIUNTIVE) == '0')
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});
}

// The end of employment taken into the payslip: date, type, code, checks, adjustment marks.
void registraCessazione(CalcoloBustaContext* ctx, int32_t data, char tipo, bool conguaglio) {
    char* busta = ctx->recordBusta;
    pds::setData(busta, bu::BU_DATA_CESSAZIONE, data);
    pds::setLettera(busta, bu::BU_TIPO_FINE_RAPPORTO, tipo);
    fnCodiceFineRapportoDaTipo(pds::posto(busta, bu::BU_TIPO_FINE_RAPPORTO),
                               pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE),
                               ctx->anagraficaDipendente, busta, ctx->datiNuovoConguaglio);
    fnControllaASpIFineRapporto(ctx->anagraficaDipendente, busta, ctx->datiNuovoConguaglio);
    pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    if (conguaglio) pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, 'C');
    fnDeterminaFlagTipoConguaglio(ctx, busta);
}

bool leggiRiepilogo(const CalcoloBustaContext* ctx, std::vector<char>& riepilogo) {
    riepilogo.assign(2 * DIMENSIONE_RECORD, '\0');
    fnLeggiRipres(dipendenteBusta(ctx), ctx->annoRiferimento, ctx->meseRiferimento,
                  riepilogo.data());
    return pds::lettera(riepilogo.data(), rp::RP_TIPO) == 'R';
}

int sbValorizzaFestivoLavorato(CalcoloBustaContext* ctx, const char* contratto, const char* giorno,
                               int sabato, int domenica, core::Dec* quantita) {
    // The contract's provision for a holiday on a weekday, a Saturday or a Sunday.
    const int tipo = sabato != 0 ? 1 : domenica != 0 ? 2 : 0;
    const char* previsione = pds::posto(contratto, tc::TC_FESTIVITA_QUANTITA, tipo);
    if (pds::dec(contratto, tc::TC_FESTIVITA_QUANTITA, tipo).zero()) return 0;
    // The holiday days the sheet holds on the day.
    std::vector<char> prospetto(
        static_cast<std::size_t>(pds::prospetto_malattia::tracciato.lunghezza), '\0');
    pds::setIntero(prospetto.data(), pds::prospetto_malattia::PM_ANNO,
                   pds::intero(giorno, pr::PR_ANNO));
    pds::setIntero(prospetto.data(), pds::prospetto_malattia::PM_DIPENDENTE,
                   pds::intero(giorno, pr::PR_DIPENDENTE));
    char ore[7] = {}, giorni[7] = {}, oreDefault[7] = {};
    fnGiorniDaFoglioPresenze(prospetto.data(), ore, giorni, oreDefault, "FES", dataGiorno(giorno),
                             sabato, domenica, 1, 0);
    const Dec contati = Dec::carica(giorni, 7);
    if (contati.zero()) return 0;
    const char* anagrafica = ctx->anagraficaDipendente;
    char limite[7] = {}, valore[7] = {};
    pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE).salva(limite, 7);
    quantita->salva(valore, 7);
    sbValoreProporzionatoModoPaga(ctx, previsione, static_cast<int>(contati.parteIntera()),
                                  anagrafica, limite, valore);
    *quantita = Dec::carica(valore, 7);
    return 0;
}

int fnIsRetfigApplicabile(CalcoloBustaContext* ctx) {
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE) == 0) return 0;
    if (pds::intero(anagrafica, dip::DIP_CASSA_EDILE) != 0) return 0;
    return fnDipendenteConImportoFisso(ctx) == 0 ||
                   pds::lettera(anagrafica, dip::DIP_RETFIG_IMPORTO_FISSO) == 'S'
               ? 1
               : 0;
}

int fnClassificaEventoCausale(CalcoloBustaContext* ctx, int codice, int* causale, int modo,
                              char* evento, char* unita, int causaleVoce) {
    if (fnLeggiTabellaEventi(codice, evento) != 1) return 0;
    const std::string_view classe = pds::testo(evento, ev::EV_MARCA);
    const bool straordinario = unoDi(pds::testo(evento, ev::EV_CLASSE_STRAORDINARIO),
                                     {"STD", "STN", "MGD", "MGN", "LSP", "LSN"});
    int voce = pds::intero(evento, ev::EV_CAUSALE);
    if (straordinario && (voce == 0 || causaleVoce < 0)) return CLASSE_PRESENZA_STRAORDINARIO;
    if (unoDi(classe,
              {"MAL", "MAO", "MAF", "MAS", "EMO", "RIE", "RIS", "RIC", "INF", "MAP", "RIN"}))
        return CLASSE_PRESENZA_MALATTIA;
    std::vector<char> definizione;
    if (voce == 0) {
        if (!straordinario || !leggiCausale(causaleVoce, definizione))
            return CLASSE_PRESENZA_INUTILIZZABILE;
        voce = causaleVoce;
    } else if (!leggiCausale(voce, definizione)) {
        return CLASSE_PRESENZA_ORDINARIA;
    }
    if (fnCausaleEsclusaTipoBusta(ctx, voce) == 1) return CLASSE_PRESENZA_INUTILIZZABILE;
    *causale = voce;
    if (modo == 0 && unita != nullptr) *unita = pds::lettera(definizione.data(), ca::CA_UNITA);
    const std::string_view p = personalizzazione(definizione);
    if (iniziaCon(p, {"STFIG", "GORIP", "NGORI", "AGORI", "MGORI"})) {
        if (fnControllaCausaleBancaOre(ctx, definizione.data(), 0) == -1)
            return CLASSE_PRESENZA_INUTILIZZABILE;
    }
    if (modo != 1) return CLASSE_PRESENZA_ORDINARIA;
    if (iniziaCon(p, {"CIGO"})) return CLASSE_PRESENZA_CIGO;
    if (iniziaCon(p, {"CIGS", "CIGDE"})) return CLASSE_PRESENZA_CIGS;
    if (unoDi(classe, {"DON", "IDS"})) return CLASSE_PRESENZA_DONAZIONE;
    if (classe == "SOL") return CLASSE_PRESENZA_SOLIDARIETA;
    if (iniziaCon(p, {"CGDFI", "CGSFI", "CIGFI"})) return CLASSE_PRESENZA_CIG_ASSEGNI;
    if (classe == "COP") return CLASSE_PRESENZA_COP;
    if (iniziaCon(p, {"ASSCI"})) return CLASSE_PRESENZA_ASSCI;
    if (iniziaCon(p, {"CON151"})) return CLASSE_PRESENZA_CON151;
    if (iniziaCon(p, {"CONOR"})) return CLASSE_PRESENZA_CONOR;
    return CLASSE_PRESENZA_ORDINARIA;
}

int sabatoFestivo(CalcoloBustaContext* ctx, const char* giorno, const char* calendario) {
    const int32_t sabato = sabatoSettimana(dataGiorno(giorno));
    const core::DataCivile s = core::dataDaNumero(sabato);
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (pres) {
        Foglio foglio(pres, pds::intero(giorno, pr::PR_DIPENDENTE), s.anno, s.mese);
        if (const char* r = foglio.giorno(s.giorno)) {
            for (int k = 0; k < SLOT_EVENTI; ++k)
                if (pds::testo(r, pr::PR_MARCA_EVENTO, k) == "FES" &&
                    !pds::dec(r, pr::PR_ORE_EVENTO, k).zero())
                    return 1;
            return 0;
        }
    }
    if (calendario == nullptr || s.anno != ctx->annoRiferimento || s.mese != ctx->meseRiferimento)
        return 0;
    return tipoGiornoCalendario(ctx, s.giorno, calendario) == 'F' ? 1 : 0;
}

int fnSabatoSettimanaFestivo(CalcoloBustaContext* ctx, const char* giorno) {
    return sabatoFestivo(ctx, giorno, nullptr);
}

int fnLicenziatoNeiMesiPrecedenti(CalcoloBustaContext* ctx) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return -1;
    int anno = ctx->annoRiferimento;
    int mese = ctx->meseRiferimento;
    bool trovato = false;
    for (int n = 0; n < 12; ++n) {
        if (--mese == 0) {
            mese = 12;
            --anno;
        }
        Foglio foglio(pres, dipendenteBusta(ctx), anno, mese);
        for (int g = 1; g <= core::giorniNelMese(anno, mese); ++g) {
            const char* r = foglio.giorno(g);
            if (r == nullptr) continue;
            trovato = true;
            if (labor::svc5::fnLicenziamentoRapportoCorrentePresenzeW32(ctx->anagraficaDipendente,
                                                                        r) == 1)
                return 1;
        }
    }
    return trovato ? 0 : -1;
}

int fnEsisteGiornoCessazionePresenze(CalcoloBustaContext* ctx, int primo, int ultimo) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    Foglio foglio(pres, dipendenteBusta(ctx), ctx->annoRiferimento, ctx->meseRiferimento);
    for (int g = std::max(primo, 1); g <= ultimo; ++g)
        if (const char* r = foglio.giorno(g);
            r && pds::lettera(r, pr::PR_GIORNO_RIFERIMENTO) == 'S')
            return 1;
    return 0;
}

int fnEsisteEventoTipoBustaPresenze(CalcoloBustaContext* ctx, int primo, int ultimo) {
    const std::string_view cercato =
        pds::lettera(ctx->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE) == '2' ? "As" : "Ml";
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    Foglio foglio(pres, dipendenteBusta(ctx), ctx->annoRiferimento, ctx->meseRiferimento);
    EventiFoglio eventi;
    for (int g = std::max(primo, 1); g <= ultimo; ++g) {
        const char* r = foglio.giorno(g);
        if (r == nullptr) continue;
        for (int k = 0; k < SLOT_EVENTI; ++k) {
            const char* e = eventi.evento(pds::intero(r, pr::PR_EVENTO, k));
            if (e != nullptr && pds::lettera(e, ev::EV_GENERE) == 'A' &&
                pds::testo(e, ev::EV_47) == cercato)
                return 1;
        }
    }
    return 0;
}

int fnCancellaGiorniPresenzePeriodo(CalcoloBustaContext* ctx, int soloAltriGeneri) {
    const char* busta = ctx->recordBusta;
    const int primo = giornoNelMese(pds::data(busta, bu::BU_PERIODO_INIZIO), ctx->annoRiferimento,
                                    ctx->meseRiferimento);
    const int ultimo = giornoNelMese(pds::data(busta, bu::BU_PERIODO_FINE), ctx->annoRiferimento,
                                     ctx->meseRiferimento);
    isam::ArchivioAperto pres("pres", 'u', 'm');
    if (!apriPres(pres)) return 0;
    Foglio foglio(pres, dipendenteBusta(ctx), ctx->annoRiferimento, ctx->meseRiferimento);
    bool cancellato = false;
    for (int g = std::max(primo, 1); g <= ultimo; ++g) {
        const char* r = foglio.giorno(g);
        if (r == nullptr) continue;
        if (pds::lettera(r, pr::PR_GIORNO_RIFERIMENTO) == 'S') break;
        const char genere = pds::lettera(r, pr::PR_FESTIVO);
        if (soloAltriGeneri != 0 && (genere == 'N' || genere == 'S')) continue;
        if (pres.cancella(foglio.immagine()) != 0) {
            sbErroreBusta(2, "CANCELLAZIONE");
            return 0;
        }
        cancellato = true;
    }
    return cancellato ? 1 : 0;
}

int fnRicalcoloOrarioDiverso(CalcoloBustaContext* ctx, char* riepilogo) {
    static bool offerta = true;
    if (fnDataFinePeriodoEBustaPrecedente(ctx) != 0) return 0;
    if (!offerta) return 0;
    const char* busta = ctx->recordBusta;
    const core::DataCivile i = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
    const core::DataCivile f = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    bool eventoOltre = false;
    for (int k = 0; k < rp::EVENTI_PERIODICI; ++k) {
        if (pds::intero(riepilogo, rp::RP_EVP_INIZIO, k) == 0) break;
        if (pds::data(riepilogo, rp::RP_EVP_FINE, k) > inizio) eventoOltre = true;
    }
    char testo[900];
    if (eventoOltre) {
        std::snprintf(
            testo, sizeof testo,
            "Il foglio presenze \xe8 stato calcolato con un orario diverso rispetto a "
            "quello presente in Anagrafica Dipendente.\nE' possibile ricalcolare i "
            "giorni da %2.2d/%2.2d/%4.4d a %2.2d/%2.2d/%4.4d con il nuovo orario, ma \xe8 "
            "stata riscontrata la presenza di eventi periodici nella busta precedente "
            "che finiscono successivamente alla data di inizio retribuzione della busta "
            "in corso. Prima di attivare la funzione di ricalcolo \xe8 necessario "
            "modificare gli eventi periodici per fare in modo che ricadano totalmente "
            "entro le date del prospetto precedente.",
            i.giorno, i.mese, i.anno, f.giorno, f.mese, f.anno);
        fnMessaggioBusta(12, 18, 0, 12, testo);
        return 0;
    }
    std::snprintf(testo, sizeof testo,
                  "Il foglio presenze \xe8 stato calcolato con un orario diverso rispetto a quello "
                  "presente in Anagrafica Dipendente.\nSi desidera ricalcolare i giorni da "
                  "%2.2d/%2.2d/%4.4d a %2.2d/%2.2d/%4.4d con il nuovo orario?",
                  i.giorno, i.mese, i.anno, f.giorno, f.mese, f.anno);
    if (fnMessaggioBusta(9, 21, 0, 76, testo) != 0) {
        offerta = false;
        return 0;
    }
    if (fnCancellaGiorniPresenzePeriodo(ctx, 0) != 1) return 0;
    isam::ArchivioAperto ripres("ripres", 'u', 'm');
    if (!ripres) {
        sbErroreBusta(2, "AGGIORNAMENTO [RIPRES]");
        return 0;
    }
    pds::setIntero(riepilogo, rp::RP_CODICE_ORARIO,
                   pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO));
    if (ripres.riscrivi(std::span<const char>(
            riepilogo, static_cast<std::size_t>(ripres.lunghezzaRecord()))) != 0) {
        sbErroreBusta(2, "AGGIORNAMENTO [RIPRES]");
        return 0;
    }
    return 1;
}

namespace {}  // namespace

Dec maggiorazioneSabato(const Giornata& g, const char* evento, Dec q) {
    if (pds::lettera(evento, ev::EV_MAGGIORAZIONE_SABATO) != 'S') return q;
    if (fnCalendarioHaGiorniS(
            g.ctx, pds::intero(g.ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO)) != 1)
        return q;
    if (sabatoFestivo(g.ctx, g.giorno, g.calendario) != 0) return q;
    return Dec::dividi(q * Dec::daIntero(12), Dec::daIntero(10));
}

int causaliAggiuntive(const Giornata& g, int slot, Dec oreGiorno, int senzaMeseFisso) {
    CalcoloBustaContext* ctx = g.ctx;
    std::vector<char> evento(ev::tracciato.lunghezza, '\0');
    if (fnLeggiTabellaEventi(pds::intero(g.giorno, pr::PR_EVENTO, slot), evento.data()) != 1)
        return 0;
    const char* e = evento.data();
    const bool diviso = pds::lettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'V';
    const std::string_view classe = pds::testo(e, ev::EV_MARCA);
    const int meseGiorno = pds::intero(g.giorno, pr::PR_MESE);
    const bool meseContesto = meseGiorno == ctx->meseRiferimento;
    struct Campo {
        const pds::Campo* campo;
        int ripetizione;
    };
    std::vector<Campo> campi;
    for (int k = 0; k < 5; ++k)
        campi.push_back({&ev::EV_CAUSALI, k});
    campi.push_back({&ev::EV_CAUSALE_MESE_DIVISO, 0});
    campi.push_back({&ev::EV_CAUSALE_MESE_FISSO, 0});
    for (const Campo& c : campi) {
        if (diviso) {
            const char modo = meseContesto ? 'C' : 'P';
            if (fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, g.numeroGiorno, e, modo) == 0)
                return 0;
        }
        if (c.campo == &ev::EV_CAUSALE_MESE_DIVISO && (!diviso || classe == "COP")) continue;
        if (c.campo == &ev::EV_CAUSALE_MESE_FISSO) {
            if (senzaMeseFisso != 0 || classe == "COP" ||
                fnDipendenteConImportoFissoMese(ctx) != 1 || pds::testo(e, *c.campo) == "  ")
                continue;
        }
        const int voce = pds::intero(e, *c.campo, c.ripetizione);
        if (voce == 0 || fnCausaleEsclusaTipoBusta(ctx, voce) == 1) continue;
        std::vector<char> definizione;
        if (!leggiCausale(voce, definizione)) continue;
        VoceEventoMese* v = nullptr;
        for (VoceEventoMese& x : ctx->presenzeMese.voci)
            if (x.evento == 0 && x.causale == 0) {
                v = &x;
                break;
            }
        if (v == nullptr) return 0;
        v->evento = pds::intero(g.giorno, pr::PR_EVENTO, slot);
        v->causale = voce;
        if (causaleDatata(definizione)) {
            v->primaData = dataGiorno(g.giorno);
            v->ultimaData = v->primaData;
        }
        Dec q = pds::dec(g.giorno, pr::PR_ORE_EVENTO, slot);
        if (pds::lettera(definizione.data(), ca::CA_UNITA) == 'G') {
            q = Dec::dividi(q, oreGiorno);
            q = maggiorazioneSabato(g, e, q);
        }
        salva7(v->quantita, dec7(v->quantita) + q);
    }
    return 0;
}

int fnCausaliAggiuntiveEvento(CalcoloBustaContext* ctx, const char* giorno, int slot,
                              core::Dec oreGiorno, int senzaMeseFisso) {
    return causaliAggiuntive(Giornata{ctx, giorno, pds::intero(giorno, pr::PR_GIORNO), nullptr},
                             slot, oreGiorno, senzaMeseFisso);
}

namespace {

// 1 when the sheet days strictly between two dates of one month hold only rest days (at least
// one of them with a record); the month's entries never lie in two months.
bool soloRiposiTra(CalcoloBustaContext* ctx, int32_t dopo, int32_t prima) {
    const core::DataCivile a = core::dataDaNumero(dopo);
    const core::DataCivile b = core::dataDaNumero(prima);
    if (a.anno != b.anno || a.mese != b.mese) return false;
    return fnGiorniPresenzeTuttiRiposo(dipendenteBusta(ctx), a.giorno + 1, b.giorno - 1, a.mese,
                                       a.anno) == 1;
}

}  // namespace

int fnIsCausaleConorCdvv(int codice) {
    std::vector<char> definizione;
    if (!leggiCausale(codice, definizione)) return 0;
    const std::string_view p = personalizzazione(definizione);
    return iniziaCon(p, {"CONOR"}) || unoDi(p, {"CDVVGG", "CDVVHH"}) ? 1 : 0;
}

void sbAccorpaEventiMese(CalcoloBustaContext* ctx) {
    std::vector<VoceEventoMese> nuove;
    for (const VoceEventoMese& v : ctx->presenzeMese.voci) {
        if (v.evento == 0 && v.causale == 0) continue;
        VoceEventoMese* unita = nullptr;
        if (v.causale >= 0) {
            for (VoceEventoMese& k : nuove) {
                if (k.causale != v.causale) continue;
                const int32_t fineK = k.ultimaData;
                const int32_t inizioV = v.primaData;
                const bool senzaDate = fineK == 0 && inizioV == 0;
                if (senzaDate || (fineK != 0 && fineK + 1 == inizioV) ||
                    (fineK != 0 && inizioV > fineK && soloRiposiTra(ctx, fineK, inizioV)) ||
                    fnIsCausaleConorCdvv(v.causale) == 1) {
                    unita = &k;
                    break;
                }
            }
        }
        if (unita == nullptr) {
            nuove.push_back(v);
            continue;
        }
        salva7(unita->quantita, dec7(unita->quantita) + dec7(v.quantita));
        salva7(unita->oreGrezze, dec7(unita->oreGrezze) + dec7(v.oreGrezze));
        if (v.primaData != 0) unita->ultimaData = v.primaData;
    }
    azzeraTabella(ctx);
    for (std::size_t i = 0; i < nuove.size(); ++i)
        ctx->presenzeMese.voci[i] = nuove[i];
}

int fnLimitaGiorniConAltreBuste(CalcoloBustaContext* ctx, char* busta, char fineRapporto) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        errore("Errore <%d> in apertura archivio: buste", buste.errore());
        return 1;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(buste.lunghezzaRecord());
    std::vector<char> r(std::max<std::size_t>(lunghezza, DIMENSIONE_RECORD), '\0');
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE})
        pds::copia(r.data(), busta, *c);
    Dec pagati, minimale, rateo;
    bool conRateo = false;
    const std::span<char> immagine(r.data(), lunghezza);
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::intero(r.data(), bu::BU_MESE) != pds::intero(busta, bu::BU_MESE))
            break;
        if (pds::lettera(r.data(), bu::BU_GENERE) != 'B') continue;
        if (pds::intero(r.data(), bu::BU_NUMERO) == pds::intero(busta, bu::BU_NUMERO)) continue;
        pagati += pds::dec(r.data(), bu::BU_GG_ORE_RETRIBUITE);
        minimale += pds::dec(r.data(), bu::BU_GG_ORE_MINIMALE);
        if (!pds::dec(r.data(), bu::BU_GG_ORE_TFR).zero()) conRateo = true;
        rateo += pds::dec(r.data(), bu::BU_GG_ORE_TFR);
    }
    const Dec limite = formaOraria(ctx)
                           ? pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_MENSILI_PROPRIE)
                           : Dec::daIntero(GIORNI_MESE_CONVENZIONALI);
    const int giorniMese = core::giorniNelMese(ctx->annoRiferimento, ctx->meseRiferimento);
    const bool ridotto = core::dataDaNumero(pds::data(busta, bu::BU_DATA)).giorno != giorniMese ||
                         pds::intero(busta, bu::BU_NUMERO) < 1 || fineRapporto == 'S' ||
                         ctx->presenzeMese.meseParziale != 0;
    auto limita = [&](const pds::Campo& campo, Dec altre) {
        const Dec valore = pds::dec(busta, campo);
        if (ridotto) {
            const Dec eccesso = valore + altre - limite;
            if (eccesso.segno() > 0) pds::setDec(busta, campo, valore - eccesso);
        } else if (valore > limite - altre) {
            pds::setDec(busta, campo, limite - altre);
        }
    };
    limita(bu::BU_GG_ORE_RETRIBUITE, pagati);
    limita(bu::BU_GG_ORE_MINIMALE, minimale);
    if (conRateo) pds::setDec(busta, bu::BU_GG_ORE_TFR, Dec{});
    if (pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_MINIMI) == 0)
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});
    return 0;
}

int fnControllaFineRapportoDaPresenze(CalcoloBustaContext* ctx, char* busta) {
    if (fnDataFinePeriodoEBustaPrecedente(ctx) != 0) return 0;
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    const int primo =
        pds::intero(busta, bu::BU_NUMERO) == 0
            ? 1
            : std::max(1, giornoNelMese(pds::data(busta, bu::BU_PERIODO_INIZIO), anno, mese));
    const int ultimo = giornoNelMese(pds::data(busta, bu::BU_PERIODO_FINE), anno, mese);
    int esito = 0;
    bool avvisato = false;
    {
        isam::ArchivioAperto pres("pres", 'r', 'm');
        if (!apriPres(pres)) return 0;
        Foglio foglio(pres, dipendenteBusta(ctx), anno, mese);
        for (int g = primo; g <= ultimo; ++g) {
            const char* r = foglio.giorno(g);
            if (r == nullptr || labor::svc5::fnLicenziamentoRapportoCorrentePresenzeW32(
                                    ctx->anagraficaDipendente, r) != 1)
                continue;
            if (pds::lettera(r, pr::PR_TIPO_CESSAZIONE) == '4') {
                registraCessazione(ctx, core::numeroGiorno(anno, mese, g), '4', true);
                esito = 1;
            } else {
                fnMessaggioBusta(0, 0, 0, 12,
                                 "Il lavoratore risulta deceduto. Inserire nella gestione "
                                 "presenze la corretta tipologia di fine rapporto, "
                                 "corrispondente al decesso.");
                avvisato = true;
            }
            break;
        }
    }
    if (esito == 0 && !avvisato) {
        std::vector<char> riepilogo;
        const bool conRiepilogo = leggiRiepilogo(ctx, riepilogo);
        const int32_t data = conRiepilogo ? pds::data(riepilogo.data(), rp::RP_DATA_358) : 0;
        if (data > 0 && pds::lettera(riepilogo.data(), rp::RP_TIPO_CESSAZIONE) == '4') {
            registraCessazione(ctx, data, '4', true);
            esito = 1;
        } else if (data > 0 || !conRiepilogo) {
            fnMessaggioBusta(0, 0, 0, 12,
                             "Il lavoratore risulta deceduto. Per una corretta gestione della "
                             "busta \xe8 obbligatorio inserire nella gestione presenze il fine "
                             "rapporto e la corretta tipologia, corrispondente al decesso, prima "
                             "di procedere con l'elaborazione.");
        } else {
            fnMessaggioBusta(0, 0, 0, 12,
                             "Il lavoratore risulta deceduto. Per una corretta gestione della "
                             "busta \xe8 obbligatorio inserire nella gestione presenze il fine "
                             "rapporto prima di procedere con l'elaborazione.");
        }
    }
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione > 0 && cessazione < pds::data(busta, bu::BU_PERIODO_FINE))
        pds::setData(busta, bu::BU_PERIODO_FINE, cessazione);
    return esito;
}

int fnClassificaEventoPresenza(const char* anagrafica, const char* giorno, int slot,
                               core::Dec* oreAssenza, core::Dec* orePresenza) {
    std::vector<char> evento(ev::tracciato.lunghezza, '\0');
    if (fnLeggiTabellaEventi(pds::intero(giorno, pr::PR_EVENTO, slot), evento.data()) != 1)
        return 0;
    const char* e = evento.data();
    if (pds::lettera(e, ev::EV_GENERE) != 'A') return 0;
    const Dec ore = pds::dec(giorno, pr::PR_ORE_EVENTO, slot);
    const bool segnato = pds::lettera(anagrafica, dip::DIP_ORE_DICHIARATE) == 'S' ||
                         pds::lettera(anagrafica, dip::DIP_1831) == 'S';
    if (segnato) {
        const bool coperto =
            unoDi(pds::testo(e, ev::EV_MARCA),
                  {"MAL", "MAO", "MAF", "MAS", "EMO", "RIE", "RIS", "RIC", "INF", "MAP", "DON",
                   "CIG", "IDS", "CIS", "ALL", "RID", "RIN", "PEP"}) ||
            pds::lettera(e, ev::EV_ASSENZA_NON_MATURATA) == 'S';
        if (coperto) return 1;
    }
    std::vector<char> definizione;
    const bool con151 = !segnato && leggiCausale(pds::intero(e, ev::EV_CAUSALE), definizione) &&
                        personalizzazione(definizione) == "CON151";
    if ((!segnato && pds::lettera(e, ev::EV_ASSENZA_NON_MATURATA) == 'N' &&
         pds::testo(e, ev::EV_47) == "As") ||
        con151) {
        if (oreAssenza != nullptr) *oreAssenza += ore;
        return 2;
    }
    if (orePresenza != nullptr) *orePresenza += ore;
    return 0;
}

void sbAzzeraTabellaPresenze(CalcoloBustaContext* ctx) {
    azzeraTabella(ctx);
}

int fnIsCausaleDatata(const char* definizione) {
    return causaleDatata(std::vector<char>(definizione, definizione + DIMENSIONE_RECORD)) ? 1 : 0;
}

}  // namespace kal::payslip
