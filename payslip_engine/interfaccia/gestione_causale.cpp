#include "payslip_engine/interfaccia/gestione_causale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "payslip_engine/assegni/finestra_cig.hpp"
#include "payslip_engine/calendario/controlli_mensilita.hpp"
#include "payslip_engine/causali/bonus_benzina.hpp"
#include "payslip_engine/causali/busta_riferimento_cig.hpp"
#include "payslip_engine/causali/indennita_una_tantum_2022.hpp"
#include "payslip_engine/causali/retribuzione_parziale.hpp"
#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/settimane_finestra.hpp"
#include "payslip_engine/causali/solidarieta_causali.hpp"
#include "payslip_engine/cig/archivio_eventi_cig.hpp"
#include "payslip_engine/cig/causale_cig.hpp"
#include "payslip_engine/cig/finestra_cig.hpp"
#include "payslip_engine/cig/maturazione_cig.hpp"
#include "payslip_engine/cig/solidarieta_slot.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/eventi/giorni_congedo_parentale.hpp"
#include "payslip_engine/eventi/giorni_congedo_violenza.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/maturazione_cig.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/imposta/gestione_terzi.hpp"
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/interfaccia/aggiorna_assenze.hpp"
#include "payslip_engine/interfaccia/controlli_inserimento_causale.hpp"
#include "payslip_engine/interfaccia/elimina_causale.hpp"
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"
#include "payslip_engine/presenze/valorizza_causali_presenze.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/controlli_mensilita.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/periodi_finestra.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_causale.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using namespace valori;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace eb = pds::evcigbs;
namespace fca = pds::finestra_causale;
namespace fc = pds::finestra_cig;
namespace rb = pds::rbuste;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int RIGA_LAVORO = riga_causale::NUMERO_RIGHE;
// The host's windows of the blood donation, the notice and the military recall; the blood
// donation's window also serves the hourly donation kind of the rows' preparation.
constexpr int AZIONE_DONAZIONE_SANGUE = 13;
constexpr int DONAZIONE_SANGUE_ORARIA = 33;
constexpr int AZIONE_PREAVVISO = 14;
constexpr int AZIONE_RICHIAMO = 15;
constexpr int AZIONE_TESTATA_CAUSALI = 16;
constexpr int AZIONE_HANDICAP = 38;
constexpr int AZIONE_BENEFIT_WELFARE = 39;
constexpr int AZIONE_CONGEDO_PARENTALE = 32;

// The household-allowance window: the kind's three values of the other data go to the work
// record and come back from it.
int finestraAssegniFamiliari(CalcoloBustaContext* ctx, char* altriDati, int tipo) {
    if (altriDati == nullptr) return 1;
    char* lavoro = ctx->recordLavoro;
    const pds::Campo* codice[2] = {&ab::AB_FA95_CODICE_R, &ab::AB_FA95_CODICE_T};
    const pds::Campo* valori[2] = {&ab::AB_FA95_VALORE_R, &ab::AB_FA95_VALORE_T};
    if (tipo == 3) {
        pds::setIntero(lavoro, ab::AB_FA95_CODICE_CS,
                       pds::intero(altriDati, ab::AB_FA95_CODICE_CS));
    } else {
        // The kind's group into the first places, the other group's code into the second.
        const int mio = tipo - 1;
        const int altro = 1 - mio;
        pds::setIntero(lavoro, ab::AB_FA95_CODICE_R, pds::intero(altriDati, *codice[mio]));
        for (int k = 0; k < 2; ++k)
            pds::setIntero(lavoro, ab::AB_FA95_VALORE_R, pds::intero(altriDati, *valori[mio], k),
                           k);
        pds::setIntero(lavoro, ab::AB_FA95_CODICE_T, pds::intero(altriDati, *codice[altro]));
    }
    ArgomentiHost argomenti;
    argomenti.parola1 = tipo;
    argomenti.buffer1 = lavoro;
    const int esito = fnChiamaHost(ctx, 29, argomenti);
    if (esito <= 0) return 0;
    if (tipo == 3) {
        pds::setIntero(altriDati, ab::AB_FA95_CODICE_CS,
                       pds::intero(lavoro, ab::AB_FA95_CODICE_CS));
    } else {
        const int mio = tipo - 1;
        pds::setIntero(altriDati, *codice[mio], pds::intero(lavoro, ab::AB_FA95_CODICE_R));
        for (int k = 0; k < 2; ++k)
            pds::setIntero(altriDati, *valori[mio], pds::intero(lavoro, ab::AB_FA95_VALORE_R, k),
                           k);
    }
    return 1;
}

// The number a text holds: leading blanks skipped, an optional sign, the digits up to the first
// other character; 0 when there are none.
int numeroTesto(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    int segno = 1;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) segno = t[i++] == '-' ? -1 : 1;
    int v = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        v = v * 10 + (t[i++] - '0');
    return segno * v;
}

// The work row from the typed entry (the first entry of the pay-item record) and row n.
void rigaDaEntrata(CalcoloBustaContext* ctx, const char* entrata, int n) {
    char* w = riga(ctx, RIGA_LAVORO);
    const char* r = riga(ctx, n);
    scriviParola(w, rcb::RCB_CODICE, pds::intero(entrata, cb::CB_CODICE));
    pds::setLettera(w, rcb::RCB_TIPO, pds::lettera(entrata, cb::CB_SEGNO));
    pds::setDec(w, rcb::RCB_ORE, pds::dec(entrata, cb::CB_QUANTITA));
    pds::setDec(w, rcb::RCB_PERCENTUALE, pds::dec(entrata, cb::CB_PERCENTUALE));
    pds::setDec(w, rcb::RCB_IMPORTO_UNITARIO, pds::dec(entrata, cb::CB_TARIFFA));
    pds::setLettera(w, rcb::RCB_BLOCCATA,
                    static_cast<char>(numeroTesto(pds::testo(entrata, cb::CB_MARCA))));
    pds::setData(w, rcb::RCB_DATA_INIZIO, pds::data(entrata, cb::CB_DATA_INIZIO));
    pds::setData(w, rcb::RCB_DATA_FINE, pds::data(entrata, cb::CB_DATA_FINE));
    const char conferma = pds::lettera(entrata, cb::CB_PERIODO_CONGEDO);
    pds::setLettera(w, rcb::RCB_FLAG_PERIODO, conferma == 'S' ? 'S' : 'N');
    for (int k = 0; k < rcb::RCB_TERNA.ripetizioni; ++k)
        scriviParola(w, rcb::RCB_TERNA, leggiParola(r, rcb::RCB_TERNA, k), k);
    const char forzatura = pds::lettera(r, rcb::RCB_FORZATURA);
    if (forzatura == 'X' || forzatura == 'Y') pds::setLettera(w, rcb::RCB_FORZATURA, forzatura);
}

// The paid quantity of the month in the unit of an ASSING row.
Dec quantitaRetribuita(const CalcoloBustaContext* ctx, char u) {
    const Dec pagate = pds::dec(ctx->recordBusta, bu::BU_GG_ORE_RETRIBUITE);
    const Dec orario = pds::dec(ctx->anagraficaDipendente, di::DIP_ORE_GIORNALIERE);
    const bool partTime = fnDipendentePartTime(ctx) == 1;
    if (u == 'G') return partTime ? Dec::dividi(pagate, orario) : pagate;
    if (u == 'H') return partTime ? pagate : pagate * orario;
    return Dec{};
}

std::string formatoResiduo(Dec v) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%16s", v.testo(3).c_str());
    return testo;
}

// The holidays or leave typed above what the employee has still to take.
void controllaResiduo(CalcoloBustaContext* ctx, int n) {
    const char* w = riga(ctx, RIGA_LAVORO);
    const char classe = pds::lettera(w, rcb::RCB_CLASSE_ASSENZA);
    const bool precedente = classe == '5' || classe == '2';
    const bool corrente = classe == '6' || classe == '8';
    if (!precedente && !corrente) return;
    const bool ferie = classe == '5' || classe == '6';
    const char classeFerie = precedente ? '5' : '6';
    const char classePermessi = precedente ? '2' : '8';
    Dec altre;
    for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k) {
        if (k == n) continue;
        const char* r = riga(ctx, k);
        const char c = pds::lettera(r, rcb::RCB_CLASSE_ASSENZA);
        if ((c == classeFerie && !personalizzazione(r, "NGOFEG") &&
             !personalizzazione(r, "NGOFEH")) ||
            (c == classePermessi && !personalizzazione(r, "NGOPER")))
            altre += quantita(r);
    }
    const MaturazioniContratto& m = ctx->maturazioni;
    Dec residuo;
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    if (fnNuovaGestioneFeriePermessi(anno) != 0) {
        char risultato[7] = {};
        fnCalcolaResiduiFeper(ctx, ctx->recordDitta, ctx->anagraficaDipendente, ferie ? 'F' : 'P',
                              anno, pds::intero(ctx->recordBusta, bu::BU_MESE),
                              pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE),
                              precedente ? '#' : '5', risultato, codiceRiga(ctx, RIGA_LAVORO), 0, 0,
                              "");
        residuo = Dec::carica(risultato, 7);
    } else if (precedente) {
        residuo = Dec::carica(ferie ? m.residuoFerie : m.residuoPermessi, 7);
    } else {
        residuo = Dec::carica(ferie ? m.maturatoFerie : m.maturatoPermessi, 7) +
                  Dec::carica(ferie ? m.residuoFerie : m.residuoPermessi, 7);
    }
    residuo -= altre;
    if (residuo < Dec{}) residuo = Dec{};
    if (quantita(w) <= residuo || (precedente && residuo.zero())) return;
    const std::string valore = formatoResiduo(residuo);
    std::string testo;
    if (precedente)
        testo = ferie
                    ? "Il numero di ore/giorni di ferie inserite risulta superiore alle ferie non "
                      "godute dall'anno precedente, ammontanti a " +
                          valore +
                          ".\nIl valore eccedente verr\xe0 stornato dal monte dell'anno corrente."
                    : "Il numero di ore di permessi inseriti risulta superiore ai permessi non "
                      "goduti dall'anno precedente, ammontanti a " +
                          valore +
                          ".\nIl valore eccedente verr\xe0 stornato dal monte dell'anno corrente.";
    else
        testo =
            ferie ? "Il numero di ore/giorni di ferie inserite risulta superiore alle ferie non "
                    "godute dall'anno corrente, ammontanti a " +
                        valore +
                        ". Il valore in eccesso verr\xe0 considerato come valore negativo del non "
                        "goduto dell'anno corrente."
                  : "Il numero di ore di permessi inseriti risulta superiore ai permessi non "
                    "goduti dall'anno corrente, ammontanti a " +
                        valore +
                        ". Il valore in eccesso verr\xe0 considerato come valore negativo del non "
                        "goduto dell'anno corrente.";
    fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
}

// Items whose typed value does not mark the row as computed.
constexpr std::string_view SENZA_MARCA[] = {"INCGIO", "BONIRP", "BIRPNC", "BONUSP",
                                            "BONU13", "BONU14", "BONU15", "BONU16",
                                            "CUNIRP", "CUIRNC", "CUNIAP", "BIRPAP"};

// An amount of a message: 10 digits and 2 decimals in euro, 12 digits and no decimals in lire.
std::string importoMessaggio(Dec v) {
    char testo[32];
    if (valoriModulo().flagValuta != 0)
        std::snprintf(testo, sizeof testo, "%13s", v.testo(2).c_str());
    else
        std::snprintf(testo, sizeof testo, "%12s", v.arrotondato(0).testo(0).c_str());
    return testo;
}

// The solidarity slot of item `codice` given back: its event and item, its reference payslip,
// its figures and its hand-set pay; with no slot left the payslip's integration percentages and
// the total of the hand-set slots go too. The CDSR items follow what is left.
void annullaSlotSolidarieta(CalcoloBustaContext* ctx, const char* altriDati, int codice) {
    char* rbuste = ctx->recordRBuste;
    char* nuovo = ctx->datiNuovoConguaglio;
    if (rbuste == nullptr || nuovo == nullptr) return;
    // The slot's figures: three slots side by side in each group.
    static const pds::Campo* const FIGURE[] = {
        &rb::RB_PAGA_ORARIA_SOLIDARIETA,        &rb::RB_PAGA_MANUALE_SOLIDARIETA,
        &rb::RB_ORE_RIGA_SOLIDARIETA,           &rb::RB_INTEGRAZIONE_LORDA_SOLIDARIETA,
        &rb::RB_INTEGRAZIONE_NETTA_SOLIDARIETA, &rb::RB_ORE_ASSENZE_SOLIDARIETA,
        &rb::RB_PAGA_USATA_SOLIDARIETA,         &rb::RB_ORE_SOLIDARIETA,
        &rb::RB_RETRIBUZIONE_PERSA_SOLIDARIETA, &rb::RB_TOTALE_MENSILITA_SOLIDARIETA,
        &rb::RB_QUOTA_MENSILITA_SOLIDARIETA,    &rb::RB_ORE_MENSILITA_SOLIDARIETA,
        &rb::RB_IMPORTO_MENSILITA_SOLIDARIETA,  &rb::RB_IMPORTO_ASSENZE_SOLIDARIETA,
        &rb::RB_TOTALE_ASSENZE_SOLIDARIETA,     &rb::RB_TOTALE_INTEGRATO_SOLIDARIETA};
    for (int k = 0; k < 3; ++k) {
        if (pds::intero(rbuste, rb::RB_CAUSALE_FONDO, k) != codice ||
            pds::intero(rbuste, rb::RB_EVENTO_FONDO, k) == 0)
            continue;
        if (altriDati != nullptr) {
            pds::setIntero(rbuste, rb::RB_EVENTO_FONDO, 0, k);
            pds::setIntero(rbuste, rb::RB_CAUSALE_FONDO, 0, k);
        }
        pds::setIntero(rbuste, rb::RB_ANNO_SOLIDARIETA, 0, k);
        pds::setIntero(rbuste, rb::RB_MESE_SOLIDARIETA, 0, k);
        pds::setIntero(rbuste, rb::RB_RIGA_SOLIDARIETA, 0, k);
        for (const pds::Campo* c : FIGURE)
            for (int g = 0; g < c->ripetizioni / 3; ++g)
                pds::setDec(rbuste, *c, Dec{}, 3 * g + k);
        pds::setLettera(rbuste, rb::RB_MODO_SOLIDARIETA, 0, k);
        pds::setDec(nuovo, ab::AB_NC_PAGA_MANUALE_SOLIDARIETA, Dec{}, k);
        pds::setLettera(nuovo, ab::AB_NC_SOLIDARIETA_ESCLUSA, ' ', k);
    }
    bool restano = false;
    for (int k = 0; k < 3; ++k)
        restano = restano || pds::intero(rbuste, rb::RB_EVENTO_FONDO, k) != 0;
    if (!restano) {
        pds::setDec(rbuste, rb::RB_PERCENTUALE_LORDA_SOLIDARIETA, Dec{});
        pds::setDec(rbuste, rb::RB_PERCENTUALE_NETTA_SOLIDARIETA, Dec{});
        pds::setDec(nuovo, ab::AB_NC_TOTALE_MANUALE_SOLIDARIETA, Dec{});
    }
    sbRimuoviCausaliCDSR(ctx);
    fnValorizzaCausaliCDSR(ctx);
}

// The hourly pay of a CIG item's window: the one the item's link froze for its month, else the
// payslip's; then, unless the current pay is to be used, the reference payslip the user names in
// the host's window (action 12). The link keeps what was chosen.
void pagaOrariaFinestraCig(CalcoloBustaContext* ctx) {
    char* finestra = ctx->recordLavoro;
    const char* busta = ctx->recordBusta;
    char* w = riga(ctx, RIGA_LAVORO);
    // 4.
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioEvCigBs(0, percorso) <= 0) return;
    std::vector<char> legame(static_cast<std::size_t>(ev_cig_busta::LUNGHEZZA), '\0');
    char* l = legame.data();
    if (fnLeggiRecordEvCigBs(percorso, busta, codiceRiga(ctx, RIGA_LAVORO), l) != 1) return;
    const Dec pagaBusta = pds::dec(busta, bu::BU_PAGA_ORARIA);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    auto fissa = [&](Dec paga, int meseEvento, int annoEvento) {
        pds::setDec(l, eb::EB_PAGA_ORARIA, paga);
        pds::setIntero(l, eb::EB_MESE_EVENTO, meseEvento);
        pds::setIntero(l, eb::EB_ANNO_EVENTO, annoEvento);
    };
    bool cambiato = false;
    if (!pds::dec(l, eb::EB_PAGA_ORARIA).zero() && pds::intero(l, eb::EB_MESE_EVENTO) != 0) {
        pds::setDec(finestra, fc::FC_PAGA_ORARIA, pds::dec(l, eb::EB_PAGA_ORARIA));
        pds::setIntero(finestra, fc::FC_MESE_RIFERIMENTO, pds::intero(l, eb::EB_MESE_EVENTO));
        pds::setIntero(finestra, fc::FC_ANNO_RIFERIMENTO, pds::intero(l, eb::EB_ANNO_EVENTO));
    } else {
        pds::setDec(finestra, fc::FC_PAGA_ORARIA, pagaBusta);
        pds::setIntero(finestra, fc::FC_MESE_RIFERIMENTO, mese);
        pds::setIntero(finestra, fc::FC_ANNO_RIFERIMENTO, anno);
        fissa(pagaBusta, ctx->meseRiferimento, ctx->annoRiferimento);
        cambiato = true;
    }
    // 5.
    pds::setIntero(finestra, fc::FC_MESE_BUSTA, mese);
    pds::setDec(finestra, fc::FC_PAGA_ORARIA_BUSTA, pagaBusta);
    pds::setIntero(finestra, fc::FC_ANNO, anno);
    pds::setIntero(finestra, fc::FC_DIPENDENTE_BUSTA, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(finestra, fc::FC_MESE, mese);
    pds::setLettera(finestra, fc::FC_GENERE, pds::lettera(busta, bu::BU_GENERE));
    // 6. The current payslip's pay, or the one of the payslip the user names.
    bool corrente = pds::lettera(finestra, fc::FC_SISTEMA_2017) == 'S' ||
                    pds::lettera(finestra, fc::FC_PAGA_CORRENTE) == 'X';
    if (!corrente && pds::lettera(finestra, fc::FC_CON_RIFERIMENTO) != 'X')
        corrente = fnMessaggioBusta(0, 0, 0, 140,
                                    "Si vuole prelevare il valore della paga  oraria da una busta "
                                    "diversa da quella attuale?") != 0;
    if (corrente) {
        fissa(pagaBusta, ctx->meseRiferimento, ctx->annoRiferimento);
        cambiato = true;
    } else {
        pds::setIntero(finestra, fc::FC_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
        pds::setLettera(finestra, fc::FC_GENERE_RIFERIMENTO, 'B');
        pds::setIntero(finestra, fc::FC_NUMERO_RIFERIMENTO, 0);
        std::vector<char> riferimento(DIMENSIONE_RECORD, '\0');
        int trovata = 0;
        fnControllaBustaRiferimento(finestra, riferimento.data(), fc::FC_MESE_RIFERIMENTO,
                                    &trovata);
        const Dec candidata = pds::dec(finestra, fc::FC_PAGA_ORARIA);
        ArgomentiHost argomenti;
        argomenti.buffer1 = finestra;
        pds::setDec(w, rcb::RCB_IMPORTO_UNITARIO, candidata);
        if (fnChiamaHost(ctx, 12, argomenti) > 0) {
            pds::setLettera(w, rcb::RCB_BLOCCATA, 1);
            fissa(candidata, pds::intero(finestra, fc::FC_MESE_RIFERIMENTO),
                  pds::intero(finestra, fc::FC_ANNO_RIFERIMENTO));
            cambiato = true;
        }
    }
    // 7.
    if (cambiato) fnScriviRecordEvCigBs(percorso, l);
}

// The row's record of the payslip's item-state archive deleted.
void cancellaBusCausaRiga(CalcoloBustaContext* ctx, int codice) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusCausa(0, percorso) <= 0) return;
    std::vector<char> record(static_cast<std::size_t>(bus_causa::LUNGHEZZA), '\0');
    if (fnLeggiBusCausa(percorso, ctx->recordBusta, codice, record.data()) == 1)
        fnCancellaRecordBusCausaSingolo(percorso, record.data());
}

// What a parental-leave row left in the new-adjustment data: its days, amounts, codes and the
// child's tax code; an hourly leave (CONOR) also its item-state record.
void annullaCongedoParentale(CalcoloBustaContext* ctx, int n, bool orario) {
    char* nc = ctx->datiNuovoConguaglio;
    if (nc != nullptr) {
        for (const pds::Campo* c :
             {&ab::AB_NC_CONGEDO_PARENTALE, &ab::AB_NC_CONGEDO_1826, &ab::AB_NC_CONGEDO_1677,
              &ab::AB_NC_CONGEDO_1749, &ab::AB_NC_CONGEDO_1789, &ab::AB_NC_CONGEDO_1798,
              &ab::AB_NC_CONGEDO_1615, &ab::AB_NC_CONGEDO_1604, &ab::AB_NC_IMPORTO_CONOR,
              &ab::AB_NC_CONGEDO_1013})
            for (int k = 0; k < c->ripetizioni; ++k)
                pds::setDec(nc, *c, Dec{}, k);
        pds::setLettera(nc, ab::AB_NC_TIPO_DIVISORE_CONGEDO, '\0');
        pds::setIntero(nc, ab::AB_NC_CONGEDO_1675, 0);
        for (int k = 0; k < ab::AB_NC_CONGEDO_1712.ripetizioni; ++k)
            pds::setIntero(nc, ab::AB_NC_CONGEDO_1712, 0, k);
    }
    if (orario) cancellaBusCausaRiga(ctx, codiceRiga(ctx, n));
    if (nc != nullptr) pds::setTesto(nc, ab::AB_PRIMO_ASSISTITO, "");
    if (ctx->datiSBuste != nullptr)
        for (int k = 0; k < pds::sbuste::SB_ASSISTITO.ripetizioni; ++k)
            pds::setTesto(ctx->datiSBuste, pds::sbuste::SB_ASSISTITO, "", k);
}

// The handicap and minor-care items (and, without their date limit, the welfare benefit): the
// work record takes the item's code, description and personalisation and the row's period, the
// host's window edits the row's item-state record, which is written back as new. 1 go on, 0
// cancelled.
int finestraHandicapOWelfare(CalcoloBustaContext* ctx, bool welfare) {
    char* finestra = ctx->recordLavoro;
    char* busta = ctx->recordBusta;
    const char* w = riga(ctx, RIGA_LAVORO);
    const int codice = codiceRiga(ctx, RIGA_LAVORO);
    char definizione[DIMENSIONE_RECORD] = {};
    const bool letta =
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) == 1;
    if (!welfare) {
        if (personalizzazione(w, "CON151") &&
            pds::lettera(definizione, pds::causa::CA_BYTE_579) != 'X')
            fnMessaggioBusta(0, 0, 0, 12,
                             "Nella causale con personalizzazione \"CON151\", non \xe8 stato "
                             "selezionato l'assoggettamento \"Gratifiche/ferie/permessi non "
                             "maturati. Continuando con l'elaborazione saranno maturati i ratei "
                             "di Gratifica, ferie e permessi.");
        // The leave of minors under care counts from June 2023, the other items from May 2023.
        const bool minori = unaDelle(w, {"FIMIN", "ASMIN", "FIOTT", "ASOTT"});
        const core::DataCivile inizio = core::dataDaNumero(pds::data(w, rcb::RCB_DATA_INIZIO));
        if (inizio.anno * 100 + inizio.mese < (minori ? 202306 : 202305)) return 1;
    }
    pds::setIntero(finestra, fca::FCA_CAUSALE, codice);
    pds::setTesto(finestra, fca::FCA_DESCRIZIONE,
                  letta ? pds::testo(definizione, pds::causa::CA_DESCRIZIONE) : "");
    pds::setData(finestra, fca::FCA_INIZIO, pds::data(w, rcb::RCB_DATA_INIZIO));
    pds::setData(finestra, fca::FCA_FINE, pds::data(w, rcb::RCB_DATA_FINE));
    pds::setTesto(finestra, fca::FCA_PERSONALIZZAZIONE, pds::testo(w, rcb::RCB_PERSONALIZZAZIONE));
    pds::setTesto(finestra, fca::FCA_CODICE_FISCALE,
                  unaDelle(w, {"HANDIC", "ASHAND"})
                      ? pds::testo(ctx->anagraficaDipendente, di::DIP_CODICE_LAVORATORE)
                      : "");
    if (welfare)
        for (int k = 0; k < fca::FCA_WELFARE.ripetizioni; ++k)
            pds::setIntero(finestra, fca::FCA_WELFARE, 0, k);
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusCausa(0, percorso) <= 0) return 0;
    std::vector<char> record(static_cast<std::size_t>(bus_causa::LUNGHEZZA), '\0');
    if (fnLeggiAzzeraBusCausa(percorso, busta, codice, record.data()) < 0) return 0;
    const int esito = welfare ? sbFinestraBenefitWelfare(ctx, busta, record.data())
                              : sbFinestraHandicap(ctx, busta, record.data());
    if (esito <= 0) return 0;
    pds::setLettera(record.data(), pds::buscausa::BC_STATO, 'N');
    fnScriviRecordBusCausa(percorso, record.data());
    return 1;
}

}  // namespace

int sbFinestraCig(CalcoloBustaContext* ctx, char* altriDati, int /*n*/, int tipo) {
    char* finestra = ctx->recordLavoro;
    // 1. The window's title and kind.
    static const char* const TITOLI[] = {"CIG ordinaria",
                                         "CIG straordinaria",
                                         "CIG ordinaria",
                                         "CIG straordinaria",
                                         "CIG in deroga",
                                         "CIG ordinaria figurativa",
                                         "CIG straordinaria figurativa",
                                         "CIG in deroga figurativa"};
    const bool nonAnticipata = tipo == 99;
    // The host reads 32 bytes of title.
    char titolo[32] = {};
    auto intitola = [&titolo](const char* t) {
        std::memset(titolo, 0, sizeof titolo);
        std::memcpy(titolo, t, std::min(std::strlen(t), sizeof titolo - 1));
    };
    intitola(nonAnticipata            ? "Assenza per CIG non anticipata"
             : tipo >= 1 && tipo <= 8 ? TITOLI[tipo - 1]
                                      : "");
    pds::setLettera(finestra, fc::FC_TIPO_PROPRIO, nonAnticipata ? 'S' : 'N');
    pds::setIntero(finestra, fc::FC_TIPO_CIG, nonAnticipata ? 0 : tipo);
    // 2.
    sbPreparaFinestraCig(ctx, RIGA_LAVORO, finestra, altriDati, tipo, 32, nullptr);
    sbEventoCheCopreFinestraCig(ctx, finestra, altriDati);
    const char assegno = pds::lettera(finestra, fc::FC_ASSEGNO_ORDINARIO);
    if (assegno == 'S' || assegno == 'T') intitola("Assegno ordinario");
    // 3. The host's window; the link, the item and the event written after it confirmed.
    if (!nonAnticipata) {
        pds::setIntero(finestra, fc::FC_MESE_EVENTO, ctx->meseRiferimento);
        pds::setIntero(finestra, fc::FC_ANNO_EVENTO, ctx->annoRiferimento);
    }
    ArgomentiHost argomenti;
    argomenti.buffer1 = finestra;
    argomenti.buffer2 = titolo;
    if (fnChiamaHost(ctx, nonAnticipata ? 31 : AZIONE_FINESTRA_CIG, argomenti) <= 0) return 0;
    if (sbRegistraFinestraCig(ctx, finestra, altriDati, tipo, RIGA_LAVORO, 32, nullptr) != 1)
        return 0;
    if (pds::lettera(finestra, fc::FC_GENERE_RIFERIMENTO) == 'S') {
        std::vector<char> voce(DIMENSIONE_RECORD, '\0');
        sbVoceEventoDaFinestra(finestra, voce.data());
        const int riferimento[3] = {pds::intero(finestra, fc::FC_ANNO_EVENTO),
                                    pds::intero(finestra, fc::FC_MESE_EVENTO), 0};
        fnAggiornaArchivioEventiCig(ctx, voce.data(), altriDati, EVENTI_CIG_VOCE,
                                    pds::lettera(finestra, fc::FC_CON_RIFERIMENTO), riferimento);
    }
    if (nonAnticipata) return 1;
    pagaOrariaFinestraCig(ctx);
    return 1;
}

int sbFinestraPreavviso(CalcoloBustaContext* ctx, char* /*altriDati*/, int /*n*/, int /*tipo*/) {
    char* finestra = ctx->recordLavoro;
    char* busta = ctx->recordBusta;
    const char* w = riga(ctx, RIGA_LAVORO);
    pds::setIntero(finestra, fca::FCA_SETTIMANE_PREAVVISO, 0);
    // The heirs' arrears payslip of a deceased worker carries no notice period.
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5') return 1;
    pds::setData(finestra, fca::FCA_INIZIO, pds::data(w, rcb::RCB_DATA_INIZIO));
    pds::setData(finestra, fca::FCA_FINE, pds::data(w, rcb::RCB_DATA_FINE));
    pds::setIntero(finestra, fca::FCA_SETTIMANE_PREAVVISO,
                   pds::intero(busta, bu::BU_SETTIMANE_PREAVVISO));
    pds::setDec(finestra, cb::CB_IMPORTO,
                quantita(w).zero() ? unitario(w) : unitario(w) * quantita(w));
    sbCopiaPeriodiDaSBuste(finestra, ctx->datiSBuste);
    if (pds::intero(finestra, fca::FCA_SETTIMANE_PREAVVISO) == 0) sbSettimanePreavviso(finestra);
    sbSuddividiPeriodoPerAnno(pds::intero(busta, bu::BU_ANNO), finestra);
    pds::setIntero(finestra, cb::CB_ANNO, pds::intero(busta, bu::BU_ANNO));
    for (int k = 0; k < fca::FCA_PERIODO_INIZIO.ripetizioni; ++k)
        if (pds::data(finestra, fca::FCA_PERIODO_INIZIO, k) == 0)
            pds::setDec(finestra, fca::FCA_PERIODO_IMPORTO, Dec{}, k);
    ArgomentiHost argomenti;
    argomenti.buffer1 = finestra;
    if (fnChiamaHost(ctx, AZIONE_PREAVVISO, argomenti) <= 0) return 0;
    pds::setIntero(busta, bu::BU_SETTIMANE_PREAVVISO,
                   pds::intero(finestra, fca::FCA_SETTIMANE_PREAVVISO));
    sbCopiaPeriodiInSBuste(finestra, ctx->datiSBuste);
    return 1;
}

int sbFinestraRichiamo(CalcoloBustaContext* ctx, char* /*altriDati*/, int /*n*/, int /*tipo*/) {
    char* finestra = ctx->recordLavoro;
    char* busta = ctx->recordBusta;
    const char* w = riga(ctx, RIGA_LAVORO);
    pds::setIntero(finestra, fca::FCA_SETTIMANE_RICHIAMO, 0);
    pds::setData(finestra, fca::FCA_INIZIO, pds::data(w, rcb::RCB_DATA_INIZIO));
    pds::setData(finestra, fca::FCA_FINE, pds::data(w, rcb::RCB_DATA_FINE));
    pds::setIntero(finestra, fca::FCA_SETTIMANE_RICHIAMO,
                   pds::intero(busta, bu::BU_SETTIMANE_RICHIAMO));
    if (pds::intero(finestra, fca::FCA_SETTIMANE_RICHIAMO) == 0) sbSettimaneRichiamo(finestra);
    ArgomentiHost argomenti;
    argomenti.buffer1 = finestra;
    if (fnChiamaHost(ctx, AZIONE_RICHIAMO, argomenti) <= 0) return 0;
    pds::setIntero(busta, bu::BU_SETTIMANE_RICHIAMO,
                   pds::intero(finestra, fca::FCA_SETTIMANE_RICHIAMO));
    return 1;
}

int sbFinestraDatiTestataCausali(CalcoloBustaContext* ctx) {
    char* finestra = ctx->recordLavoro;
    char* busta = ctx->recordBusta;
    const char tipo = pds::lettera(busta, bu::BU_TIPO_TASSAZIONE_SEPARATA);
    if (tipo == ' ' || tipo == '\0') {
        const char* a = ctx->anagraficaDipendente;
        std::vector<char> scheda(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(
                scheda.data(), pds::intero(a, di::DIP_ANNO), pds::intero(a, di::DIP_NUMERO), 1,
                1) == 0 &&
            (!pds::dec(scheda.data(), pds::numerica::NU_TASSAZIONE_SEPARATA_251).zero() ||
             !pds::dec(scheda.data(), pds::numerica::NU_TASSAZIONE_SEPARATA_733).zero()))
            pds::setLettera(busta, bu::BU_TIPO_TASSAZIONE_SEPARATA, '6');
    }
    const char arretrati = pds::lettera(busta, bu::BU_ARRETRATI_ANNI_PRECEDENTI);
    pds::setLettera(finestra, fca::FCA_ARRETRATI_ANNI_PRECEDENTI,
                    arretrati == ' ' || arretrati == '\0' ? 'S' : arretrati);
    // The payslip's key: year, employee, month and kind.
    std::memcpy(pds::posto(finestra, fca::FCA_CHIAVE_BUSTA), pds::posto(busta, bu::BU_ANNO),
                fca::FCA_CHIAVE_BUSTA.lunghezza);
    pds::setDec(finestra, fca::FCA_IMPOSTA_SEPARATA, pds::dec(busta, bu::BU_IMPOSTA_SEPARATA));
    pds::setDec(finestra, fca::FCA_1819, pds::dec(busta, bu::BU_1819));
    pds::setIntero(finestra, fca::FCA_ANNO_DETRAZIONE_ARRETRATA,
                   pds::intero(busta, bu::BU_ANNO_DETRAZIONE_ARRETRATA));
    pds::setIntero(finestra, fca::FCA_ANNO_RIFERIMENTO_VOCI,
                   pds::intero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI));
    pds::setLettera(finestra, fca::FCA_186, pds::lettera(busta, bu::BU_TIPO_TASSAZIONE_SEPARATA));
    ArgomentiHost argomenti;
    argomenti.buffer1 = finestra;
    if (fnChiamaHost(ctx, AZIONE_TESTATA_CAUSALI, argomenti) <= 0) return 0;
    pds::setLettera(busta, bu::BU_ARRETRATI_ANNI_PRECEDENTI,
                    pds::lettera(finestra, fca::FCA_ARRETRATI_ANNI_PRECEDENTI));
    pds::setDec(busta, bu::BU_1819, pds::dec(finestra, fca::FCA_1819));
    pds::setIntero(busta, bu::BU_ANNO_DETRAZIONE_ARRETRATA,
                   pds::intero(finestra, fca::FCA_ANNO_DETRAZIONE_ARRETRATA));
    pds::setIntero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI,
                   pds::intero(finestra, fca::FCA_ANNO_RIFERIMENTO_VOCI));
    pds::setLettera(busta, bu::BU_TIPO_TASSAZIONE_SEPARATA, pds::lettera(finestra, fca::FCA_186));
    return 1;
}

int sbFinestraCongedoParentale(CalcoloBustaContext* ctx, char* /*altriDati*/, int n, int modo) {
    char* w = riga(ctx, RIGA_LAVORO);
    char* busta = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    if (nc == nullptr) return 1;
    const bool conor = personalizzazione(w, "CONOR");
    if (conor && pds::lettera(w, rcb::RCB_BYTE_214) != '4') {
        // A leave without its statement (no way of counting its days) has no window.
        const int conteggio = pds::intero(nc, ab::AB_NC_CONGEDO_1712, 1);
        if (conteggio < 1 || conteggio > 4) return 1;
        sbPreparaCongedoParentale(ctx, busta, modo);
        if (modo == 1) return 1;
    } else if (conor) {
        pds::setIntero(nc, ab::AB_NC_CONGEDO_1712, 5, 1);
    }
    // The window's kind: the person assisted of the leave (CONORE the first, CONOR2 to CONOR5
    // the further ones), or none.
    constexpr std::pair<std::string_view, int> FINESTRE[] = {
        {"CONORE", 99}, {"CONOR2", 101}, {"CONOR3", 102}, {"CONOR4", 103}, {"CONOR5", 104}};
    int finestra = 98;
    for (const auto& [testo, tipo] : FINESTRE)
        if (personalizzazione(w, testo)) finestra = tipo;
    const int codice = codiceRiga(ctx, RIGA_LAVORO);

    // Without attendance sheets the leave's declaration codes come from the row as entered.
    if (ctx->gestionePresenze == 0) {
        int32_t fine = pds::data(w, rcb::RCB_DATA_FINE);
        char giorni[7];
        scrivi(giorni, dec(w, rcb::RCB_ORE));
        NuovoCongedoPaternitaObbligatorio_fnCalcolaCodiciUniemens(
            ctx, std::atoi(ctx->codiceDittaTesto), codice, pds::data(w, rcb::RCB_DATA_INIZIO),
            &fine, giorni, busta, nc, ctx->datiSBuste);
        pds::setData(w, rcb::RCB_DATA_FINE, fine);
        setDec(w, rcb::RCB_ORE, leggi(giorni));
    }
    char percorso[LUNGHEZZA_PERCORSO] = {};
    const bool archivio = fnPathArchivioBusCausa(0, percorso) > 0;
    std::vector<char> record(static_cast<std::size_t>(bus_causa::LUNGHEZZA), '\0');
    if (!archivio || fnLeggiAzzeraBusCausa(percorso, busta, codice, record.data()) < 0) {
        fnAzzeraRecordArchivioLavoro(record.data());
        sbChiaveBusCausa(busta, record.data());
        pds::setIntero(record.data(), pds::buscausa::BC_RIGA, codice);
    }

    // The row's period and quantity go to the window through the new-adjustment data, whose own
    // values there are given back after it.
    const int32_t inizioSalvato = pds::data(nc, ab::AB_NC_INIZIO_MANUALE_SOLIDARIETA);
    const int32_t fineSalvata = pds::data(nc, ab::AB_NC_FINE_MANUALE_SOLIDARIETA);
    const core::Dec quantitaSalvata = dec(nc, ab::AB_NC_DIVISORE_RIPROPORZIONE);
    pds::setData(nc, ab::AB_NC_INIZIO_MANUALE_SOLIDARIETA, pds::data(w, rcb::RCB_DATA_INIZIO));
    pds::setData(nc, ab::AB_NC_FINE_MANUALE_SOLIDARIETA, pds::data(w, rcb::RCB_DATA_FINE));
    setDec(nc, ab::AB_NC_DIVISORE_RIPROPORZIONE, dec(w, rcb::RCB_ORE));
    char giorniInteri[2];
    core::salvaInt16(giorniInteri, static_cast<int16_t>(dec(w, rcb::RCB_ORE).parteIntera()));
    ArgomentiHost argomenti;
    argomenti.parola1 = finestra;
    argomenti.parola2 = codice;
    argomenti.buffer1 = giorniInteri;
    argomenti.buffer2 = record.data();
    const int risposta = fnChiamaHost(ctx, AZIONE_CONGEDO_PARENTALE, argomenti);
    if (risposta > 0 && ctx->gestionePresenze != 0) {
        // With attendance sheets the days confirmed in the window are the row's (a paternity
        // leave keeps its own).
        const core::DataCivile d = core::dataDaNumero(pds::data(busta, bu::BU_DATA));
        if (labor::svc5::NuovoCongedoPaternita_fnAttivaCalcoloW32(d.mese, d.anno) != 0 &&
            labor::svc5::NuovoCongedoPaternita_fnIsCausalePaternitaW32(codice) == 0) {
            const core::Dec confermati = dec(nc, ab::AB_NC_DIVISORE_RIPROPORZIONE);
            setDec(riga(ctx, n), rcb::RCB_ORE, confermati);
            setDec(w, rcb::RCB_ORE, confermati);
        }
    }
    pds::setData(nc, ab::AB_NC_INIZIO_MANUALE_SOLIDARIETA, inizioSalvato);
    pds::setData(nc, ab::AB_NC_FINE_MANUALE_SOLIDARIETA, fineSalvata);
    setDec(nc, ab::AB_NC_DIVISORE_RIPROPORZIONE, quantitaSalvata);
    if (risposta <= 0) return 0;
    pds::setLettera(record.data(), pds::buscausa::BC_STATO, 'N');
    if (archivio) fnScriviRecordBusCausa(percorso, record.data());
    return 1;
}

int sbFinestraHandicap(CalcoloBustaContext* ctx, char* busta, char* busCausa) {
    ArgomentiHost argomenti;
    argomenti.buffer1 = busta;
    argomenti.buffer2 = busCausa;
    return fnChiamaHost(ctx, AZIONE_HANDICAP, argomenti);
}

int sbFinestraBenefitWelfare(CalcoloBustaContext* ctx, char* busta, char* busCausa) {
    ArgomentiHost argomenti;
    argomenti.buffer1 = busta;
    argomenti.buffer2 = busCausa;
    return fnChiamaHost(ctx, AZIONE_BENEFIT_WELFARE, argomenti);
}

int sbFinestraDonazioneSangue(CalcoloBustaContext* ctx, char* /*altriDati*/, int /*n*/, int tipo) {
    if (tipo != AZIONE_DONAZIONE_SANGUE && tipo != DONAZIONE_SANGUE_ORARIA) return 1;
    char* finestra = ctx->recordLavoro;
    char* busta = ctx->recordBusta;
    const char* w = riga(ctx, RIGA_LAVORO);
    pds::setIntero(finestra, fca::FCA_DONAZIONI_SANGUE,
                   pds::intero(busta, bu::BU_DONAZIONI_SANGUE));
    pds::setData(finestra, fca::FCA_INIZIO, pds::data(w, rcb::RCB_DATA_INIZIO));
    pds::setData(finestra, fca::FCA_FINE, pds::data(w, rcb::RCB_DATA_FINE));
    pds::setIntero(finestra, fca::FCA_DONAZIONE_228, pds::intero(busta, bu::BU_DONAZIONE_228));
    const char segno = pds::lettera(busta, bu::BU_200);
    pds::setLettera(finestra, fca::FCA_DONAZIONE_200, segno == ' ' || segno == '\0' ? 'N' : segno);
    ArgomentiHost argomenti;
    argomenti.buffer1 = finestra;
    if (fnChiamaHost(ctx, AZIONE_DONAZIONE_SANGUE, argomenti) <= 0) return 0;
    pds::setIntero(busta, bu::BU_DONAZIONI_SANGUE,
                   pds::intero(finestra, fca::FCA_DONAZIONI_SANGUE));
    pds::setIntero(busta, bu::BU_DONAZIONE_228, pds::intero(finestra, fca::FCA_DONAZIONE_228));
    pds::setLettera(busta, bu::BU_200, pds::lettera(finestra, fca::FCA_DONAZIONE_200));
    return 1;
}

int sbAnnullaDatiFinestra(CalcoloBustaContext* ctx, char* altriDati, int n) {
    const char* r = riga(ctx, n);
    char* busta = ctx->recordBusta;
    if (unaDelle(r, {"SOLID1", "SOLID2", "SOLID3"})) {
        annullaSlotSolidarieta(ctx, altriDati, codiceRiga(ctx, n));
        return 0;
    }
    if (personalizzazione(r, "SOLFIG")) {
        char* rbuste = ctx->recordRBuste;
        if (rbuste != nullptr && pds::intero(rbuste, rb::RB_EVENTO_SOLFIG) != 0 &&
            pds::intero(rbuste, rb::RB_CAUSALE_SOLFIG) == codiceRiga(ctx, n)) {
            pds::setIntero(rbuste, rb::RB_EVENTO_SOLFIG, 0);
            pds::setIntero(rbuste, rb::RB_CAUSALE_SOLFIG, 0);
        }
        return 0;
    }
    if (unaDelle(r, {"DOSAN", "DOSAH"})) {
        pds::setIntero(busta, bu::BU_DONAZIONI_SANGUE, 0);
        pds::setIntero(busta, bu::BU_DONAZIONE_228, 0);
        pds::setLettera(busta, bu::BU_200, '\0');
        return 0;
    }
    if (personalizzazione(r, "PREAV")) {
        pds::setIntero(busta, bu::BU_SETTIMANE_PREAVVISO, 0);
        sbAzzeraPeriodiFinestra(ctx->datiSBuste);
        return 0;
    }
    if (personalizzazione(r, "RICMIL")) {
        pds::setIntero(busta, bu::BU_SETTIMANE_RICHIAMO, 0);
        return 0;
    }
    if (unaDelle(r, {"CONOR", "CDVVGG", "CDVVHH"})) {
        annullaCongedoParentale(ctx, n, personalizzazione(r, "CONOR"));
        return 0;
    }
    if (personalizzazione(r, "BENWEL")) {
        cancellaBusCausaRiga(ctx, codiceRiga(ctx, n));
        return 0;
    }
    return 0;
}

int fnApriFinestraCausale(CalcoloBustaContext* ctx, char* altriDati, int n, int azione,
                          int /*codiceDimensione*/, char* /*opzioni*/, int modo) {
    if (azione == 11) {
        sbAnnullaCausalePrecedente(ctx, altriDati, n);
        return 1;
    }
    if (azione != 0) return 1;
    const char* w = riga(ctx, RIGA_LAVORO);
    constexpr std::string_view CIG[] = {"CIGOR", "CIGOS", "CIGST", "CIGSS", "CIGDE",
                                        "CIGFI", "CGSFI", "CGDFI", "ASSCI"};
    constexpr int TIPI_CIG[] = {1, 3, 2, 4, 5, 6, 7, 8, 99};
    for (int k = 0; k < 9; ++k)
        if (personalizzazione(w, CIG[k])) return sbFinestraCig(ctx, altriDati, n, TIPI_CIG[k]);
    if (unaDelle(w, {"INFED2", "INFED3"})) return 1;
    if (unaDelle(w, {"DOSAN", "DOSAH"}))
        return sbFinestraDonazioneSangue(ctx, altriDati, n, AZIONE_DONAZIONE_SANGUE);
    if (personalizzazione(w, "PREAV")) return sbFinestraPreavviso(ctx, altriDati, n, 0);
    if (personalizzazione(w, "RICMIL")) return sbFinestraRichiamo(ctx, altriDati, n, 0);
    constexpr std::string_view SOLIDARIETA[] = {"SOLID1", "SOLID2", "SOLID3", "SOLFIG"};
    constexpr int TIPI_SOLIDARIETA[] = {1, 2, 3, 99};
    for (int k = 0; k < 4; ++k)
        if (personalizzazione(w, SOLIDARIETA[k]))
            return sbGestioneSlotSolidarieta(ctx, TIPI_SOLIDARIETA[k], n);
    constexpr std::string_view ASSEGNI[] = {"AFA95R", "AFA95T", "FA95CS"};
    for (int k = 0; k < 3; ++k)
        if (personalizzazione(w, ASSEGNI[k]))
            return finestraAssegniFamiliari(ctx, altriDati, k + 1);
    if (unaDelle(w, {"CDVVGG", "CDVVHH"}))
        sbVerificaGiorniCongedoViolenza(ctx, ctx->recordBusta, n);
    if (unaDelle(w, {"CONOR", "CDVVGG", "CDVVHH"}))
        return sbFinestraCongedoParentale(ctx, altriDati, n, modo);
    if (unaDelle(w, {"FIHAN1", "FIMIN1", "FIMIN2", "FIMIN3", "ASMIN1", "ASMIN2", "ASMIN3", "FAHAN1",
                     "FAHAN2", "FIOTT1", "FIOTT2", "FIOTT3", "ASOTT1", "ASOTT2", "ASOTT3", "HANDIC",
                     "ASHAND", "ALCIN", "CON151"}))
        return finestraHandicapOWelfare(ctx, false);
    if (personalizzazione(w, "BENWEL")) return finestraHandicapOWelfare(ctx, true);
    return 1;
}

int sbAnnullaCausalePrecedente(CalcoloBustaContext* ctx, char* altriDati, int n) {
    if (n < 0 || n >= riga_causale::NUMERO_RIGHE || codiceRiga(ctx, n) == 0) return 0;
    const char* r = riga(ctx, n);
    const int codice = codiceRiga(ctx, n);
    const std::string p(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE));
    if (fnIsCausaleCIG(p.c_str()) != 0) {
        char percorso[260] = {};
        if (fnPathArchivioEvCigBs(0, percorso) > 0) {
            sbEliminaRigheCollegateEventoCig(ctx, std::atoi(ctx->codiceDittaTesto), codice,
                                             ctx->recordBusta);
            fnEliminaRecordEvCigBs(percorso, ctx->recordBusta, codice);
        }
        return 0;
    }
    if (altriDati != nullptr) {
        if (personalizzazione(r, "AFA95R")) {
            pds::setIntero(altriDati, ab::AB_FA95_CODICE_R, 0);
            for (int k = 0; k < 2; ++k)
                pds::setIntero(altriDati, ab::AB_FA95_VALORE_R, 0, k);
            return 0;
        }
        if (personalizzazione(r, "AFA95T")) {
            pds::setIntero(altriDati, ab::AB_FA95_CODICE_T, 0);
            for (int k = 0; k < 2; ++k)
                pds::setIntero(altriDati, ab::AB_FA95_VALORE_T, 0, k);
            return 0;
        }
        if (personalizzazione(r, "FA95CS")) {
            pds::setIntero(altriDati, ab::AB_FA95_CODICE_CS, 0);
            return 0;
        }
    }
    if (unaDelle(r, {"DOSAN", "DOSAH", "PREAV", "RICMIL", "SOLID1", "SOLID2", "SOLID3", "SOLFIG",
                     "CONOR", "CDVVGG", "CDVVHH", "BENWEL"})) {
        return sbAnnullaDatiFinestra(ctx, altriDati, n);
    }
    return 0;
}

int sbImpostaMensilitaAggiuntiveDaRighe(CalcoloBustaContext* ctx) {
    constexpr std::string_view MENSILITA[4] = {"TREDI", "QUATT", "QUIND", "SEDIC"};
    constexpr char LETTERE[4] = {'T', 'Q', 'D', 'S'};
    for (int n = 0; n <= RIGA_LAVORO; ++n) {
        if (n < RIGA_LAVORO && codiceRiga(ctx, n) == 0) n = RIGA_LAVORO;
        const char* r = riga(ctx, n);
        if (codiceRiga(ctx, n) == 0) continue;
        for (int k = 0; k < 4; ++k)
            if (personalizzazione(r, MENSILITA[k])) ctx->mensilita.bustaAggiuntiva[k] = LETTERE[k];
    }
    return 0;
}

int fnGestioneCausaleBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                           char* datiBusteCE, int n, int* rigaUscita, int* azioneFinestra,
                           int modifica, int* esitoGoduti) {
    if (n < 0 || n >= riga_causale::NUMERO_RIGHE) return -1;
    char* busta = ctx->recordBusta;
    char* entrata = ctx->recordLavoro;
    char* w = riga(ctx, RIGA_LAVORO);

    // 1. The work row from the entry; 2. the item's definition over the entry.
    char tipoRiga = pds::lettera(entrata, cb::CB_SEGNO);
    rigaDaEntrata(ctx, entrata, n);
    const int codice = codiceRiga(ctx, RIGA_LAVORO);
    // An unknown code is refused like an unreadable definition: a row without its definition
    // would carry no subjection and no personalisation.
    if (codice <= 0 ||
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, entrata, 1) != 1) {
        if (rigaUscita != nullptr) *rigaUscita = n;
        return -1;
    }
    if (tipoRiga != 'T' && tipoRiga != 'C') tipoRiga = 'C';
    sbImpostaRigaDaDefinizione(ctx, RIGA_LAVORO, entrata, tipoRiga);
    if (modifica == 0) {
        int32_t& benefit = ctx->preparazioneCausali.avvisoBenefit;
        if (unaDelle(w, {"FRIBEN", "COMNAT"}))
            benefit = 0;
        else
            benefit =
                (pds::intero(busta, bu::BU_ANNO) < 2020 || !personalizzazione(w, "FRIPRE")) ? 1 : 0;
    }

    // 3. A typed value marks the row as computed when the window is to be opened.
    bool marca = true;
    for (std::string_view p : SENZA_MARCA)
        marca = marca && !personalizzazione(w, p);
    if (marca && ctx->gestioneCausale.rigaDaFinestra < 0)
        pds::setLettera(w, rcb::RCB_BLOCCATA, unitario(w).zero() ? 0 : 1);

    // 4. A changed item gives back its ledger movements.
    pds::setLettera(w, rcb::RCB_BYTE_367, ' ');
    if (modifica != 0 && codiceRiga(ctx, n) != 0 && codiceRiga(ctx, n) != codice)
        sbCancellaMovimentiLibroRiga(ctx, riga(ctx, n), codiceRiga(ctx, n));

    // 5. The additional pays; the wage-supplement warning and one-time work.
    sbImpostaMensilitaAggiuntiveDaRighe(ctx);
    ctx->interruttore = unaDelle(w, {"CIGO", "CIGS", "CIGDE", "CIGFI", "CGSFI", "CGDFI"}) ? 0 : 1;
    ctx->integrazioneSalariale.domandaCigsFatta = unaDelle(w, {"CIGST", "CIGSS", "CGSFI"}) ? 0 : 1;

    // 6. Unjustified absence: never more than the month's paid quantity.
    if (personalizzazione(w, "ASSING") && ctx->gestionePresenze == 0) {
        const Dec pagata = quantitaRetribuita(ctx, unita(w));
        if (quantita(w) > pagata) {
            fnMessaggioBusta(
                0, 0, 0, 12,
                "Non \xe8 possibile inserire un numero di ore/giorni maggiori di quelli "
                "retribuiti nel mese.");
            pds::setDec(w, rcb::RCB_ORE, pagata);
        }
    }

    // 7. Holidays and leave above the residue; 8. home work without a job order.
    controllaResiduo(ctx, n);
    if (personalizzazione(w, "LADOM") && leggiParola(w, rcb::RCB_TERNA, 0) == 0)
        fnMessaggioBusta(4, 18, 0, 12,
                         "Per una corretta gestione delle causali relative al lavoro a domicilio, "
                         "bisogna, prima dell'elaborazione della busta, indicare la commessa "
                         "sull'apposita gestione");

    // 9. A 13th-pay row outside November and December.
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (personalizzazione(w, "TREDI") && mese != 11 && mese != 12 &&
        pds::lettera(busta, bu::BU_CONTRIBUTIVA) != 'C')
        fnEliminaRigaCausale(ctx, RIGA_LAVORO);
    // An item of an additional pay that the company's or the employee's settings do not allow
    // leaves the entry, with its message or after the question of a month other than the
    // company's.
    sbControllaCausaleMensilitaAggiuntiva(ctx);

    // 10. The statement items entered by hand.
    ctx->gestioneCausale.malattiaManuale =
        unaDelle(w, {"ASMALH", "ASMALG", "ASINFH", "ASINFG"}) ? 1 : 0;
    ctx->gestioneCausale.maternitaManuale =
        unaDelle(w, {"ASMMPH", "ASMMPG", "ASIFPH", "ASIFPG"}) ? 1 : 0;

    // 11. The entry window, then the row in place and the payslip computed again.
    const int azione = azioneFinestra != nullptr ? *azioneFinestra : 0;
    if (ctx->gestioneCausale.rigaDaFinestra >= 0 ||
        fnApriFinestraCausale(ctx, altriDati, n, azione, 32, nullptr, 0) != 0) {
        const char* vecchia = riga(ctx, n);
        if (personalizzazione(w, "MAGLD")) ctx->contatori[0] = 0;
        if (personalizzazione(w, "TFRLD")) ctx->contatori[1] = 0;
        if (personalizzazione(w, "FNETTO")) ctx->valutazione.flagFnetto = 0;
        if (personalizzazione(vecchia, "FEFIG") || personalizzazione(vecchia, "FERETH") ||
            personalizzazione(vecchia, "FERETG"))
            ctx->contatori[3] = 0;
        if (modifica != 0 &&
            pds::testo(vecchia, rcb::RCB_PERSONALIZZAZIONE) !=
                pds::testo(w, rcb::RCB_PERSONALIZZAZIONE) &&
            sbAnnullaCausalePrecedente(ctx, altriDati, n) != 0)
            return -1;
        std::memcpy(riga(ctx, n), w, riga_causale::DIMENSIONE);
        const int goduti = sbFeriePermessiGodutiInBusta(ctx, n, 3);
        if (esitoGoduti != nullptr) *esitoGoduti = goduti;
        sbCompattaRigheCausali(ctx);
        // An item paid by third parties and subject to tax: their window, for the tax they
        // already withheld on it.
        const char fiscale = pds::lettera(w, rcb::RCB_CODICE_FISCALE);
        if (personalizzazione(w, "TERZI") && fiscale != '0') sbGestioneTerzi(ctx);
        fnMaturazioneFeriePermessiDuranteCig(ctx, 1, altriDati);
        sbFeriePermessiGodutiInBusta(ctx, 0, 1);
        fnScaricaAssenzeGoduteFeper(ctx, busta, ctx->recordDitta, ctx->anagraficaDipendente, n);
        // A separately taxed item: the header data of the separate taxation, then the tax of the
        // amounts taxed at the band rate from the deduction table again.
        if (fiscale == '2') {
            sbFinestraDatiTestataCausali(ctx);
            sbRicaricaTabellaDetrazioni(ctx);
        }
        if (personalizzazione(w, "RETPAR")) sbValorizzaCausaliRetribuzioneParziale(ctx);
        // Tax years 2003 to 2006: the No Tax Area deduction of a worker who is not seasonal is
        // taken again from the numeric sheet, or worked out on the master's presumed income,
        // before the payslip is computed on it. A sheet or master that cannot be read leaves the
        // payslip's figures as they were, and the computation goes on.
        const int annoFiscale = pds::intero(busta, bu::BU_ANNO_FISCALE);
        if (annoFiscale >= 2003 && annoFiscale < 2007 &&
            pds::lettera(ctx->anagraficaDipendente, di::DIP_LAVORATORE_STAGIONALE) != 'S')
            sbRicalcolaNoTaxAreaDaAnagrafica(ctx, busta);
        if (sbRicalcoloCompletoBusta(ctx, altriDati, datiSBuste, datiBusteCE, 0) != 0) return 0;
        sbAggiornaAssenzeERicalcola(ctx, altriDati, datiSBuste, datiBusteCE, n, 2,
                                    pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S' ? 1 : 0);
        fnControlloMassimaleL335(ctx);
        sbAvvisoLimiteBonusBenzina(ctx);
    } else {
        if (azioneFinestra != nullptr) *azioneFinestra = 18;
        // The typed entry back into the first entry of the pay-item record.
        pds::setIntero(entrata, cb::CB_CODICE, codiceRiga(ctx, RIGA_LAVORO));
        pds::setLettera(entrata, cb::CB_SEGNO, pds::lettera(w, rcb::RCB_TIPO));
        pds::setDec(entrata, cb::CB_QUANTITA, quantita(w));
        pds::setDec(entrata, cb::CB_PERCENTUALE, percentualeRiga(w));
        pds::setDec(entrata, cb::CB_TARIFFA, unitario(w));
    }
    if (rigaUscita != nullptr) *rigaUscita = n;

    // 12. The unjustified absence taken off the paid quantity.
    if (personalizzazione(w, "ASSING")) sbSottraiRigheASSING(ctx, altriDati);

    // 13. The one-off indemnity of July 2022 is due once: told when June already paid it.
    if (pds::intero(busta, bu::BU_ANNO) == 2022 && mese == 7 &&
        fnTrovaRigaPersonalizzazione(ctx, "INDENN") >= 0) {
        int giugno = 0;
        fnEsoneroPrimoSemestre2022(pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA),
                                   ctx->anagraficaDipendente, &giugno);
        if (giugno != 0)
            fnMessaggioBusta(4, 22, 0, 12,
                             "L'indennit\xe0 una tantum prevista per i lavoratori dipendenti "
                             "(art. 31, comma 1, del DL 20/2022) risulta gi\xe0 erogata a "
                             "giugno.\nLa suddetta indennit\xe0 \xe8 riconosciuta una sola "
                             "volta per singola persona fisica.");
    }
    return 0;
}

int fnDatePreavvisoBustaPrecedente(CalcoloBustaContext* ctx, char* entrata) {
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese <= 1) return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 1;
    }
    std::vector<char> precedente(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    char* p = precedente.data();
    pds::setLettera(p, bu::BU_TIPO, 'B');
    pds::copia(p, busta, bu::BU_ANNO);
    pds::copia(p, busta, bu::BU_DIPENDENTE);
    pds::setIntero(p, bu::BU_MESE, mese - 1);
    pds::setLettera(p, bu::BU_GENERE, 'B');
    pds::setIntero(p, bu::BU_NUMERO, 0);
    if (buste.leggiEsatto(precedente) != 0) return 0;
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(p, causali.data(), 1, 0) != 0) return 0;
    char definizione[DIMENSIONE_RECORD] = {};
    for (int j = 0; j < cb::CB_CODICE.ripetizioni; ++j) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, j);
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) !=
                1 ||
            !pds::testo(definizione, pds::causa::CA_CLASSE).starts_with("PREAV"))
            continue;
        pds::setData(entrata, cb::CB_DATA_INIZIO, pds::data(causali.data(), cb::CB_DATA_INIZIO, j));
        pds::setData(entrata, cb::CB_DATA_FINE, pds::data(causali.data(), cb::CB_DATA_FINE, j));
        break;
    }
    return 0;
}

int fnVerificaImportoCausaleBusta(CalcoloBustaContext* ctx, char* entrata, char* busta, int marca) {
    char definizione[DIMENSIONE_RECORD] = {};
    const int codice = pds::intero(entrata, cb::CB_CODICE);
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 1) != 1)
        return 1;
    const std::string_view p = pds::testo(definizione, pds::causa::CA_CLASSE);
    const Dec digitato = pds::dec(entrata, cb::CB_TARIFFA);
    if (p.starts_with("RECOM")) {
        // The typed recovery beyond what the item's other rows already take back, against the
        // amount still to recover.
        sbTotaleImportiCausalePresenti(ctx, codice);
        const Dec d = digitato - Dec::carica(ctx->gestioneCausale.importiCausalePresenti, 7);
        const Dec r = Dec::carica(ctx->preparazione.importoRecuperoCompenso, 7);
        std::string testo;
        if (!r.zero() && d > r)
            testo = "L'importo digitato \xe8 superiore alla somma da recuperare pari a C= " +
                    importoMessaggio(r);
        else if (!r.zero() && d < r)
            testo = "L'importo digitato \xe8 inferiore alla somma da recuperare pari a C= " +
                    importoMessaggio(r);
        else if (r.zero() && d > Dec{})
            testo =
                "Si sta effettuando il recupero di una competenza non dovuta al dipendente.\n"
                "Non esistono importi da recuperare in archivio.";
        if (testo.empty()) return 1;
        fnMessaggioBusta(10, 18, 0, 12, testo.c_str());
        return 0;
    }
    const ProgressiviBusta& pr = ctx->progressivi;
    struct Addizionale {
        bool voce;
        const char* residuo;
        const char* testo;
    } addizionali[] = {
        {p.starts_with("COMUN"), pr.addizionaliComunali,
         "L'importo inserito sulla causale risulta superiore al residuo dell'Addizionale Comunale "
         "all'IRPEF ancora da versare che ammonta a C= "},
        {p == "REGION", pr.addizionaliRegionali,
         "L'importo inserito sulla causale risulta superiore al residuo dell'Addizionale "
         "Regionale all'IRPEF ancora da versare che ammonta a C= "},
        {p == "COMACC", pr.accontoComunale,
         "L'importo inserito sulla causale risulta superiore al residuo dell'Acconto Addizionale "
         "Comunale all'IRPEF ancora da versare che ammonta a C= "}};
    for (const Addizionale& a : addizionali) {
        if (!a.voce) continue;
        const Dec residuo = Dec::carica(a.residuo, 7);
        if (digitato <= residuo) return 1;
        fnMessaggioBusta(5, 15, 0, 12, (a.testo + importoMessaggio(residuo)).c_str());
        return 0;
    }
    const bool area = p.starts_with("NOTAX");
    if (area || p == "FNOTAX") {
        // The payslip's taxable income before its No-Tax rows.
        const Dec imponibile = Dec::carica(ctx->datiBusta.importoNoTax, 7);
        if (digitato > imponibile) {
            fnMessaggioBusta(
                5, 15, 0, 12,
                area ? "La causale corrispondente alla deduzione No Tax Area non pu\xf2 "
                       "essere valorizzata con un importo superiore all'imponibile "
                       "fiscale della busta."
                     : "La causale corrispondente alla deduzione No Tax Family non "
                       "pu\xf2 essere valorizzata con un importo superiore "
                       "all'imponibile fiscale della busta.");
            pds::setDec(entrata, cb::CB_TARIFFA, imponibile);
        }
        if (marca != 0) pds::setLettera(busta, area ? bu::BU_MODO_NOTAX : bu::BU_MODO_FNOTAX, 'M');
        return 1;
    }
    if (p.starts_with("UDATT") && marca != 0)
        pds::setLettera(busta, bu::BU_RIGA_UDATT_BLOCCATA, 'M');
    return 1;
}

}  // namespace kal::payslip
