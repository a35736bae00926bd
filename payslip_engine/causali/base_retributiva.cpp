#include "payslip_engine/causali/base_retributiva.hpp"

#include <cstring>
#include <string_view>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/calendario_lavoro.hpp"
#include "payslip_engine/regole_comuni/righe_voci_legge.hpp"
#include "payslip_engine/testata/base_ferie.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/calctrace/passi_log.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int CAMPO_LOG_MAGMEN = 105;
constexpr int CAMPO_LOG_MAGFPA = 106;
constexpr int CAMPO_LOG_MAGTFR = 107;
constexpr int SETTIMANE_ANNUALI = 52;
constexpr int SELETTORE_FERIE = 4;
constexpr int SELETTORE_FERIE_SOLIDALI = 8;
constexpr int COLONNE_ELEMENTI = 4;
constexpr int COLONNE_TESTATA = 10;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The holiday selector of the row: 4 for the holiday items of the level (LASTR1-3 and the rows
// whose definition asks for the holiday base), 8 for the solidarity holidays, 0 none.
int selettoreFerie(const char* r) {
    if (unaDelle(r, {"LASTR1", "LASTR2", "LASTR3"}) || lettera(r, rcb::RCB_BYTE_213) == 'D')
        return SELETTORE_FERIE;
    if (unaDelle(r, {"FECSOG", "FECSOH", "FERETG", "FERETH", "FERSOG", "FERSOH"}))
        return SELETTORE_FERIE_SOLIDALI;
    return 0;
}

// An amount counted at a percentage column: whole at 100, else taken at the column.
Dec allaColonna(Dec valore, Dec colonna) {
    return colonna == cento() ? valore : perc(valore, colonna);
}

bool maggiorazione(const char* r) { return unaDelle(r, {"MAGMEN", "MAGFPA", "MAGTFR"}); }

// The header items a row of the monthly increases or DISINT leaves out of its base.
bool elementoEscluso(const char* r, const char* elemento) {
    if (personalizzazione(r, "MAGMEN") || personalizzazione(r, "MAGFPA") ||
        personalizzazione(r, "DISINT"))
        return maggiorazione(elemento);
    if (personalizzazione(r, "MAGTFR")) return personalizzazione(elemento, "MAGTFR");
    return false;
}

// A row counts as reduced when any of its fourteen columns is below 100, the first header-item
// column also at exactly 100; a monthly row never does.
bool ridotta(const char* r) {
    if (unita(r) == 'M') return false;
    for (int i = 0; i < rcb::RCB_PERCENTUALI_PAGA.ripetizioni; ++i) {
        const Dec colonna = dec(r, rcb::RCB_PERCENTUALI_PAGA, i);
        if (colonna < cento()) return true;
        if (i == COLONNE_ELEMENTI && colonna <= cento()) return true;
    }
    return false;
}

bool causaleHandicap(const char* r) {
    return unaDelle(r, {"ALCIN", "HANDIC", "FIHAN1", "FAHAN1", "FAHAN2", "ASHAND"});
}

// The additional monthly pays both granted by the company and due to the employee (0-4).
int mensilitaAggiuntive(const CalcoloBustaContext* ctx) {
    const char* d = ctx->recordDitta;
    const char* a = ctx->anagraficaDipendente;
    int conteggio = 0;
    if (lettera(d, dt::DT_TREDICESIMA) == 'S' && lettera(a, di::DIP_TREDICESIMA) == 'S')
        ++conteggio;
    if (lettera(d, dt::DT_QUATTORDICESIMA) == 'S' && lettera(a, di::DIP_QUATTORDICESIMA) == 'S')
        ++conteggio;
    if (lettera(d, dt::DT_QUINDICESIMA) == 'S' && lettera(a, di::DIP_QUINDICESIMA) == 'S')
        ++conteggio;
    if (lettera(d, dt::DT_SEDICESIMA) == 'S' && lettera(a, di::DIP_SEDICESIMA) == 'S') ++conteggio;
    return conteggio;
}

// The contract record (kind '1') of the payslip's contract and letter; false when missing.
bool leggiContrattoBusta(const CalcoloBustaContext* ctx, char* contratto) {
    const char* busta = ctx->recordBusta;
    std::memset(contratto, 0, DIMENSIONE_RECORD);
    const int codice = pds::intero(busta, bu::BU_CONTRATTO_NUMERO);
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(contratto, tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, '1', ARCHIVIO_TABCO, contratto, 1) >= 1;
}

// A year-to-date figure of the numeric card, by name among the card's progressive figures (a
// name that is not one of them stops the build).
constexpr const pds::Campo& campoScheda(std::string_view nome) {
    for (const pds::Campo& c : pds::numerica::NU_PROGRESSIVI)
        if (c.nome == nome) return c;
    throw "campo della scheda numerica sconosciuto";
}

}  // namespace

int fnBaseRetributivaCausale(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    const char* busta = ctx->recordBusta;
    Dec primo = dec(busta, bu::BU_PAGA_BASE);
    if (const int selettore = selettoreFerie(r); selettore != 0) {
        char base[7] = {};
        if (fnBaseFerieTabellaQualifica(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                        base, selettore) != 0)
            primo = leggi(base);
    }
    const Dec elementi[COLONNE_ELEMENTI] = {primo, dec(busta, bu::BU_CONTINGENZA),
                                            dec(busta, bu::BU_SUPERMINIMO),
                                            dec(busta, bu::BU_SCATTI)};
    Dec base = leggi(ctx->valutazione.baseRiga);
    for (int i = 0; i < COLONNE_ELEMENTI; ++i)
        base += allaColonna(elementi[i], dec(r, rcb::RCB_PERCENTUALI_PAGA, i));
    scrivi(ctx->valutazione.baseRiga, base);
    return 0;
}

int fnBaseRetributivaCausaleElementi(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    const char* a = ctx->anagraficaDipendente;
    const int selettore = selettoreFerie(r);
    Dec base = leggi(ctx->valutazione.baseRiga);
    int k = 0;
    for (int i = 0; i < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, i) != 0; ++i) {
        const char* e = riga(ctx, i);
        if (lettera(e, rcb::RCB_TIPO) != 'T') continue;
        if (selettore != 0 &&
            (fnElementoEsclusoBaseFerie(ctx, ctx->recordDitta, a, ctx->recordBusta,
                                        codiceRiga(ctx, i), selettore) != 0 ||
             fnElementoEsclusoBaseFerieContratto(ctx, ctx->recordDitta, a, ctx->recordBusta,
                                                 codiceRiga(ctx, i), selettore) != 0))
            continue;
        if (elementoEscluso(r, e)) continue;
        const Dec valore = importo(e);
        base += k < COLONNE_TESTATA
                    ? allaColonna(valore, dec(r, rcb::RCB_PERCENTUALI_PAGA, COLONNE_ELEMENTI + k))
                    : valore;
        ++k;
    }
    if (oreProprie(ctx))
        base = dividi(base, dec(a, di::DIP_ORE_TEMPO_PIENO)) * dec(a, di::DIP_ORE_MENSILI_PROPRIE);
    scrivi(ctx->valutazione.baseRiga, base);
    if (personalizzazione(r, "DISINT") && lettera(a, di::DIP_MAGMEN_BASE_DISINT) == '2') {
        char magmen[7] = {};
        sbCalcolaImportoMAGMEN(ctx, magmen, 0);
        aggiungi(ctx->valutazione.baseRiga, leggi(magmen));
    }
    return 0;
}

void sbPagaOrariaGiornalieraCausale(CalcoloBustaContext* ctx, int n, char* oraria,
                                    char* giornaliera) {
    const char* r = riga(ctx, n);
    const char* a = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    char giorni[7], ore[7];
    std::memcpy(giorni, pds::posto(a, di::DIP_ORE_MENSILI), 7);
    std::memcpy(ore, pds::posto(a, di::DIP_ORE_MENSILI_PROPRIE), 7);
    Dec orariaD, giornalieraD;
    bool astfr = false;
    if (personalizzazione(r, "ASTFR") && lettera(busta, bu::BU_GENERE) == 'B' &&
        ctx->tipoConguaglio != 1 && fnOpzioneDittaDataDipendenteMese(ctx) == 0) {
        const int32_t fine = pds::data(busta, bu::BU_DATA_CESSAZIONE);
        const core::DataCivile d = core::dataDaNumero(fine);
        if (fine == 0 || (d.mese == pds::intero(busta, bu::BU_MESE) &&
                          d.anno == pds::intero(busta, bu::BU_ANNO)))
            fnContaGiorniCalendario(ctx, giorni, ore, 1, ctx->meseRiferimento,
                                    ctx->annoRiferimento);
        astfr = true;
    }
    Dec base = leggi(ctx->valutazione.baseRiga);
    const Dec divisore = dec(r, rcb::RCB_DIVISORE);
    if (!divisore.zero() && unita(r) != 'M') {
        orariaD = giornalieraD = dividi(base, divisore);
    } else if (oreProprie(ctx)) {
        orariaD = dividi(base, leggi(ore));
        const Dec percentualePartTime = dec(a, di::DIP_PERCENTUALE_PART_TIME);
        if (percentualePartTime.zero()) {
            giornalieraD = orariaD * dec(a, di::DIP_ORE_GIORNALIERE);
        } else {
            giornalieraD = perc(dividi(dividi(base * dec(a, di::DIP_ORE_TEMPO_PIENO),
                                              dec(a, di::DIP_ORE_MENSILI_PROPRIE)),
                                       leggi(giorni)),
                                percentualePartTime);
            if (!astfr && giornalieraD - orariaD <= Dec::daScalato(1000))
                giornalieraD = orariaD * dec(a, di::DIP_ORE_GIORNALIERE);
        }
    } else {
        orariaD = dividi(base, dec(a, di::DIP_ORE_TEMPO_PIENO));
        giornalieraD = dividi(base, leggi(giorni));
    }
    if (base.zero()) {
        scrivi(ctx->valutazione.baseRiga, dec(busta, bu::BU_RETRIBUZIONE_MENSILE));
        giornalieraD = dec(busta, bu::BU_PAGA_GIORNALIERA);
        orariaD = dec(busta, bu::BU_PAGA_ORARIA);
    }
    scrivi(oraria, orariaD);
    scrivi(giornaliera, giornalieraD);
}

void sbValorizzaCausaleDaBase(CalcoloBustaContext* ctx, int n, char* /*altriDati*/, char* lavoro) {
    char* r = riga(ctx, n);
    const char* a = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    char oraria[7], giornaliera[7];
    sbPagaOrariaGiornalieraCausale(ctx, n, oraria, giornaliera);
    const Dec q = quantita(r);
    Dec w;
    switch (unita(r)) {
        case 'G': {
            Dec giorno = leggi(giornaliera);
            if (lettera(a, di::DIP_LAVORATORE_DOMESTICO) == 'S' && personalizzazione(r, "MCAREN")) {
                giorno = dec(busta, bu::BU_PAGA_GIORNALIERA) * dec(a, di::DIP_ORE_MENSILI);
                const int tabella = pds::intero(a, di::DIP_TABELLA_INDENNITA);
                char indennita[DIMENSIONE_RECORD] = {};
                pds::setLettera(indennita, tc::TC_TIPO, '3');
                pds::setIntero(indennita, tc::TC_CONTRATTO_NUMERO, tabella);
                pds::setLettera(indennita, tc::TC_LIVELLO, 'I');
                if (tabella != 0 && labor::svc4::LeggiArchivioLire_Euro(tabella, 0, '3',
                                                                       ARCHIVIO_TABCO, indennita,
                                                                       1) == 1) {
                    char g[7], diviso[7];
                    scrivi(g, giorno);
                    fnDividiDecimalePerIntero(pds::intero(indennita, tc::TC_SEZIONE_I_DIVISORE), g,
                                              diviso);
                    giorno = leggi(diviso);
                }
            }
            setDec(r, rcb::RCB_IMPORTO_UNITARIO, giorno);
            w = giorno * q;
            break;
        }
        case 'H':
            setDec(r, rcb::RCB_IMPORTO_UNITARIO, leggi(oraria));
            w = leggi(oraria) * q;
            break;
        case 'M':
            if (!q.zero()) {
                const Dec mese = dividi(leggi(ctx->valutazione.baseRiga), Dec::daIntero(12));
                setDec(r, rcb::RCB_IMPORTO_UNITARIO, mese);
                w = mese * q;
            } else {
                w = leggi(ctx->valutazione.baseRiga);
                setDec(r, rcb::RCB_IMPORTO_UNITARIO, w);
            }
            break;
        default:
            break;
    }
    const Dec p = percentualeRiga(r);
    if (p.zero()) {
        setDec(r, rcb::RCB_IMPORTO, w);
    } else if (!q.zero()) {
        scrivi(lavoro, perc(w, p));
        sbRegistraImportoCausale(ctx, n, lavoro);
    } else if (lettera(r, rcb::RCB_MAGGIORAZIONE) == 'S') {
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitario(r) + perc(unitario(r), p));
    }
}

void sbRegistraImportoCausale(CalcoloBustaContext* ctx, int n, char* lavoro) {
    char* r = riga(ctx, n);
    const char* busta = ctx->recordBusta;
    const int campo = causaleHandicap(r) ? fnIndiceCausaleHandicap(ctx, n) : -1;
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    if (lettera(r, rcb::RCB_MAGGIORAZIONE) != 'S') {
        if (campo >= 0) {
            calclog::commit_trans_log(binding, campo);
            movebyte_log(ctx, campo, "@", pds::posto(r, rcb::RCB_IMPORTO),
                         testoLog("Importo finale causale"), lavoro, testoLog("Maggiorazione %"),
                         7);
        } else {
            std::memcpy(pds::posto(r, rcb::RCB_IMPORTO), lavoro, 7);
        }
        return;
    }
    if (campo >= 0) calclog::cancella_campo_log(binding, campo);
    const Dec q = quantita(r);
    if (bloccata(r)) {
        setDec(r, rcb::RCB_IMPORTO, q.zero() ? unitario(r) : unitario(r) * q);
        return;
    }
    const bool ridotto = ridotta(r);
    const Dec p = percentualeRiga(r);
    Dec parte;
    Dec pagaUnitaria;  // the pay per hour or day on which the surcharge is raised
    switch (unita(r)) {
        case 'H':
            pagaUnitaria = ridotto ? unitario(r) : dec(busta, bu::BU_PAGA_ORARIA);
            parte = pagaUnitaria * q;
            break;
        case 'G':
            pagaUnitaria = ridotto ? unitario(r) : dec(busta, bu::BU_PAGA_GIORNALIERA);
            parte = pagaUnitaria * q;
            break;
        default:
            parte = unitario(r);
            break;
    }
    setDec(r, rcb::RCB_IMPORTO, leggi(lavoro) + parte);
    if (!q.zero() && (unita(r) == 'H' || unita(r) == 'G'))
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, pagaUnitaria + perc(pagaUnitaria, p));
}

void sbCalcolaImportoMAGMEN(CalcoloBustaContext* ctx, char* risultato, int log) {
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    if (log != 0) calclog::cancella_campo_log(binding, CAMPO_LOG_MAGMEN);
    char contratto[DIMENSIONE_RECORD];
    if (!leggiContrattoBusta(ctx, contratto)) return;
    const char* a = ctx->anagraficaDipendente;
    char oreAnnue[7];
    const int mensilita = mensilitaAggiuntive(ctx);
    if (log != 0) {
        calclog::mul_intdec_log(binding, CAMPO_LOG_MAGMEN, "&", SETTIMANE_ANNUALI,
                                "Settimane annuali", pds::posto(contratto, tc::TC_ORE_SETTIMANALI),
                                testoLog("Orario settimanale contrattuale"),
                                oreAnnue, testoLog("Ore annuali contrattuali"));
        // A timetable of 0 hours leaves the increase at zero instead of dividing by zero.
        if (leggi(oreAnnue).zero()) return;
        div_buf_log(ctx, CAMPO_LOG_MAGMEN, "@", ctx->valutazione.baseRiga,
                    testoLog("Totale elementi fissi"), oreAnnue,
                    testoLog("Ore annuali contrattuali"), risultato, testoLog(""));
        calclog::mul_intdec_log(binding, CAMPO_LOG_MAGMEN, "", mensilita,
                                "Numero mensilit\xe0 aggiuntive", risultato, testoLog(""),
                                risultato, testoLog(""));
        mul_buf_log(ctx, CAMPO_LOG_MAGMEN, "", risultato, testoLog(""),
                    pds::posto(a, di::DIP_ORE_TEMPO_PIENO), testoLog("Ore lavorative mensili"),
                    risultato, testoLog(""));
        return;
    }
    fnMoltiplicaDecimalePerIntero(SETTIMANE_ANNUALI, pds::posto(contratto, tc::TC_ORE_SETTIMANALI),
                                  oreAnnue);
    if (leggi(oreAnnue).zero()) return;
    Dec valore = dividi(leggi(ctx->valutazione.baseRiga), leggi(oreAnnue));
    char v[7], prodotto[7];
    scrivi(v, valore);
    fnMoltiplicaDecimalePerIntero(mensilita, v, prodotto);
    scrivi(risultato, leggi(prodotto) * dec(a, di::DIP_ORE_TEMPO_PIENO));
}

void sbCalcolaImportoMAGFPA(CalcoloBustaContext* ctx, const char* pagaOraria, char* risultato) {
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    calclog::cancella_campo_log(binding, CAMPO_LOG_MAGFPA);
    char contratto[DIMENSIONE_RECORD];
    if (!leggiContrattoBusta(ctx, contratto)) return;
    const char* a = ctx->anagraficaDipendente;
    char scheda[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, pds::intero(a, di::DIP_ANNO),
                                                        pds::intero(a, di::DIP_NUMERO), 1, 1) != 0)
        return;
    constexpr const pds::Campo& ferie = campoScheda("NU_PROGRESSIVO_0525");
    constexpr const pds::Campo& permessi = campoScheda("NU_PROGRESSIVO_0581");
    constexpr const pds::Campo& altre = campoScheda("NU_PROGRESSIVO_1407");
    const int f = CAMPO_LOG_MAGFPA;
    if (lettera(a, di::DIP_PERMESSI_IN_ORE) == 'H')
        movebyte_log(ctx, f, "", risultato, testoLog(""), pds::posto(scheda, ferie),
                     testoLog("GG./Ore Ferie annuali"), 7);
    else
        mul_buf_log(ctx, f, "", pds::posto(a, di::DIP_ORE_GIORNALIERE),
                    testoLog("Ore lavorative giornaliere"), pds::posto(scheda, ferie),
                    testoLog("GG./Ore Ferie annuali"), risultato, testoLog(""));
    piu_dec_log(ctx, f, "", risultato, testoLog(""), pds::posto(scheda, permessi),
                testoLog("Ore annuali permessi"), risultato, testoLog(""));
    if (lettera(a, di::DIP_UNITA_EX_FESTIVITA) == 'H') {
        piu_dec_log(ctx, f, "", risultato, testoLog(""), pds::posto(scheda, altre),
                    testoLog("Altre movimentazioni annuali A.C."), risultato, testoLog(""));
    } else {
        char altreOre[7] = {};
        mul_buf_log(ctx, f, "&", pds::posto(a, di::DIP_ORE_GIORNALIERE),
                    testoLog("Ore lavorative giornaliere"), pds::posto(scheda, altre),
                    testoLog("GG./Ore annuali altre movimentaz."), altreOre, testoLog(""));
        piu_dec_log(ctx, f, "@", risultato, testoLog(""), altreOre,
                    testoLog("Altre movimentazioni"), risultato, testoLog(""));
    }
    mul_buf_log(ctx, f, "", risultato, testoLog(""), pagaOraria, testoLog("Paga oraria"),
                risultato, testoLog(""));
    char oreAnnue[7];
    calclog::mul_intdec_log(binding, f, "&", SETTIMANE_ANNUALI, "Settimane annuali",
                            pds::posto(contratto, tc::TC_ORE_SETTIMANALI),
                            testoLog("Orario settimanale contrattuale"), oreAnnue,
                            testoLog("Ore annuali contrattuali"));
    // A timetable of 0 hours gives no increase rather than a division by zero.
    if (leggi(oreAnnue).zero()) {
        scrivi(risultato, Dec{});
        return;
    }
    div_buf_log(ctx, f, "@", risultato, testoLog(""), oreAnnue,
                testoLog("Ore annuali contrattuali"), risultato, testoLog(""));
    // The description is spelled as the log has always shown it.
    mul_buf_log(ctx, f, "", risultato, testoLog(""), pds::posto(a, di::DIP_ORE_TEMPO_PIENO),
                testoLog("Ore lavorativre mensili"), risultato, testoLog(""));
}

void sbPreparaRigheMaggiorazioni(CalcoloBustaContext* ctx, const char* anagrafica) {
    if (lettera(anagrafica, di::DIP_ORE_DICHIARATE) != 'S') return;
    if (lettera(anagrafica, di::DIP_MAGMEN) == 'S')
        fnImpostaRigaPersonalizzazione(ctx, "MAGMEN", 'T', nullptr);
    if (lettera(anagrafica, di::DIP_MAGFPA) == 'S')
        fnImpostaRigaPersonalizzazione(ctx, "MAGFPA", 'T', nullptr);
    if (lettera(anagrafica, di::DIP_MAGTFR) == 'S')
        fnImpostaRigaPersonalizzazione(ctx, "MAGTFR", 'T', nullptr);
}

void sbCalcolaImportoMAGTFR(CalcoloBustaContext* ctx, char* risultato) {
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx);
    calclog::cancella_campo_log(binding, CAMPO_LOG_MAGTFR);
    char contratto[DIMENSIONE_RECORD];
    if (!leggiContrattoBusta(ctx, contratto)) return;
    char generale[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", generale, 1) < 1)
        return;
    const int f = CAMPO_LOG_MAGTFR;
    char* base = ctx->valutazione.baseRiga;
    div_buf_log(ctx, f, "", base, testoLog("Imponibile TFR"),
                pds::posto(contratto, tc::TC_COEFFICIENTE_TFR), testoLog("Coefficente calcolo TFR"),
                risultato, testoLog("Rateo TFR"));
    // The fund's rate: managers (qualification "D2") have one of their own.
    char aliquota[7];
    const bool dirigente = std::string_view(ctx->tabelle.codiceRetribuzioneQualifica, 2) == "D2";
    std::memcpy(aliquota,
                pds::posto(generale, dirigente ? pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI
                                               : pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE),
                7);
    // A payslip inside the employee's exemption period keeps the whole TFR accrual, and so do the
    // later steps of the calculation.
    char* esenzione = ctx->tabelle.percentualeQualifica;
    if (fnEsoneroCopreBusta(ctx->datiSupplementariDipendente, ctx->recordBusta) == 1)
        scrivi(esenzione, cento());
    char centoPerCento[7], quota[7];
    scrivi(centoPerCento, cento());
    calclog::begin_trans_log(binding, f);
    meno_dec_log(ctx, f, "&&", centoPerCento, testoLog(""), esenzione, testoLog("Esenzione"), quota,
                 testoLog(""));
    if (leggi(quota).zero()) {
        calclog::rollback_trans_log(binding, f);
        return;
    }
    calclog::commit_trans_log(binding, f);
    perc_dec_log(ctx, f, "&", aliquota, testoLog("% Fondo garanzia TFR"), quota, testoLog(""),
                 aliquota, testoLog("%fondo pensione"));
    char fondo[7];
    perc_dec_log(ctx, f, "&", base, testoLog("Paga oraria maggiorata"), aliquota,
                 testoLog("% fondo pensione"), fondo, testoLog("Fondo pensione"));
    meno_dec_log(ctx, f, "@", risultato, testoLog(""), fondo, testoLog("Fondo pensione"), risultato,
                 testoLog(""));
}

void sbImpostaRigheMaggiorazioni(CalcoloBustaContext* ctx, int n, const char* anagrafica) {
    if (lettera(anagrafica, di::DIP_ORE_DICHIARATE) != 'S') return;
    const char* r = riga(ctx, n);
    const bool magmen = personalizzazione(r, "MAGMEN");
    const bool magfpa = personalizzazione(r, "MAGFPA");
    const bool magtfr = personalizzazione(r, "MAGTFR");
    if (!magmen && !magfpa && !magtfr) return;
    // The base is the row's own, whatever row was valued before it.
    scrivi(ctx->valutazione.baseRiga, Dec{});
    fnBaseRetributivaCausale(ctx, n);
    fnBaseRetributivaCausaleElementi(ctx, n);
    char oraria[7] = {}, giornaliera[7] = {};
    sbPagaOrariaGiornalieraCausale(ctx, n, oraria, giornaliera);
    char risultato[7];
    scrivi(risultato, Dec{});
    if (magmen) {
        sbCalcolaImportoMAGMEN(ctx, risultato, 1);
        fnImpostaRigaPersonalizzazione(ctx, "MAGMEN", 'T', risultato);
    } else if (magfpa) {
        sbCalcolaImportoMAGFPA(ctx, oraria, risultato);
        fnImpostaRigaPersonalizzazione(ctx, "MAGFPA", 'T', risultato);
    } else {
        sbCalcolaImportoMAGTFR(ctx, risultato);
        fnImpostaRigaPersonalizzazione(ctx, "MAGTFR", 'T', risultato);
    }
}

}  // namespace kal::payslip
