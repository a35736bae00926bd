#include "payslip_engine/imposta/assistenza_fiscale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/acconti_novembre.hpp"
#include "payslip_engine/regole_comuni/assistenza_fiscale.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/residui_730.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace a7 = pds::assistenza_730;
namespace bu = pds::buste;
namespace dip = pds::dip;
using core::Dec;
using pds::Campo;

constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";
constexpr const char* ARCHIVIO_STUDIO = "/usr/base/studio";

enum Piano : int {
    IRPVER,
    IRPVEC,
    IRPAC1,
    IRPAC3,
    TASACC,
    TASACO,
    ADDREG,
    ADDCOM,
    ADCREG,
    ADCCOM,
    AACOMD,
    AACOMC,
    IMPVER,
    IMPVEC,
    CEDVER,
    CEDVEC,
    CEDAC1,
    CEDAC3
};

using Credito = CreditoAssistenza730;

// The second advances on account, in the order of the context.
enum Acconto : int { IRPAC2, IRPAC4, CEDAC2, CEDAC4 };

// One of the forty indexes: the item's personalisation, its plan (-1 none) or second advance
// (-1 none), and whether the index stands for the item's instalment interest.
struct Indice730 {
    const char* codice;
    int piano;
    int acconto;
    bool interesse;
};
constexpr Indice730 INDICI[INDICI_730] = {
    {"IRPAC1", IRPAC1, -1, false}, {"IRPAC2", -1, IRPAC2, false}, {"TASACC", TASACC, -1, false},
    {"IRPVER", IRPVER, -1, false}, {"ADCREG", ADCREG, -1, false}, {"IRPIN1", IRPAC1, -1, true},
    {"INACRE", ADCREG, -1, true},  {"TASINT", TASACC, -1, true},  {"IRPINS", IRPVER, -1, true},
    {"ADCCOM", ADCCOM, -1, false}, {"ADDREG", ADDREG, -1, false}, {"INADRE", ADDREG, -1, true},
    {"ADDCOM", ADDCOM, -1, false}, {"INADCO", ADDCOM, -1, true},  {"INACCO", ADCCOM, -1, true},
    {"AACOMD", AACOMD, -1, false}, {"AACOMC", AACOMC, -1, false}, {"INAACO", AACOMD, -1, true},
    {"INAACC", AACOMC, -1, true},  {"IRPVEC", IRPVEC, -1, false}, {"IRPAC3", IRPAC3, -1, false},
    {"IRPAC4", -1, IRPAC4, false}, {"INIRPC", IRPVEC, -1, true},  {"IRPIN3", IRPAC3, -1, true},
    {"TASACO", TASACO, -1, false}, {"TASIN1", TASACO, -1, true},  {"IMPVER", IMPVER, -1, false},
    {"IMPVEC", IMPVEC, -1, false}, {"IMPINS", IMPVER, -1, true},  {"IMIRPC", IMPVEC, -1, true},
    {"CEDVER", CEDVER, -1, false}, {"CEDVEC", CEDVEC, -1, false}, {"CEDINS", CEDVER, -1, true},
    {"CEINSC", CEDVEC, -1, true},  {"CEINS1", CEDAC1, -1, true},  {"CEDAC1", CEDAC1, -1, false},
    {"CEINS3", CEDAC3, -1, true},  {"CEDAC3", CEDAC3, -1, false}, {"CEDAC2", -1, CEDAC2, false},
    {"CEDAC4", -1, CEDAC4, false},
};

// The twenty-two items, in the order of the carried unpaid amounts of the context.
constexpr int VOCI_CARICATE[22] = {0,  1,  2,  3,  4,  9,  10, 12, 15, 16, 19,
                                   20, 21, 24, 26, 27, 30, 31, 35, 37, 38, 39};

int voceCaricata(int indice) {
    for (int k = 0; k < 22; ++k)
        if (VOCI_CARICATE[k] == indice) return k;
    return -1;
}

Dec decimale(const char* campo) {
    return Dec::carica(campo, 7);
}
void salva(char* campo, Dec valore) {
    valore.salva(campo, 7);
}

Dec arrotondato(Dec valore) {
    char importo[7];
    valore.salva(importo, 7);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    return Dec::carica(importo, 7);
}

// Record 1 of the general table: 1 read.
int leggiTabella1(char* record) {
    std::memset(record, 0, DIMENSIONE_RECORD);
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', ARCHIVIO_TABE, record, 1) == 1 ? 1 : 0;
}

// rate = months x the monthly rate of `campo`; interest = amount x rate %, rounded.
void interesse(const char* importo, int mesi, const Campo& campo, char* tasso, char* interesse) {
    std::memset(tasso, 0, 7);
    std::memset(interesse, 0, 7);
    char tabella[DIMENSIONE_RECORD];
    if (leggiTabella1(tabella) != 1) return;
    fnMoltiplicaDecimalePerIntero(mesi, pds::posto(tabella, campo), tasso);
    base::perc_dec(importo, tasso, interesse);
    salva(interesse, arrotondato(decimale(interesse)));
}

bool bustaPrincipale(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
}

// The employee's other data and supplementary data of the master's year.
bool leggiDatiDipendente(const CalcoloBustaContext* ctx, char* altri, char* supplementari) {
    const char* a = ctx->anagraficaDipendente;
    const int anno = pds::intero(a, dip::DIP_ANNO);
    const int numero = pds::intero(a, dip::DIP_NUMERO);
    return labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari, anno, numero, 1,
                                                                    1) == 0 &&
           labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri, anno, numero, 1, 1) == 0;
}

constexpr const char* DOMANDA_RICEZIONE =
    "Per il dipendente risultano presenti in numerica importi di assistenza fiscale da "
    "Rimborsare/Trattenere. La data di ricezione del modello 730-4 risulta essere precedente alla "
    "data di assunzione del lavoratore e, in questa condizione, l\x92"
    "azienda non \xe8 tenuta a "
    "proseguire l\x92"
    "assistenza fiscale. Si vuole comunque proseguire le operazioni di "
    "assistenza fiscale?\nRicordiamo, se si operano trattenute di rate che, a causa "
    "dell\x92"
    "interruzione del rapporto di lavoro, non sono consecutive, di controllare e "
    "modificare il riporto dei dati sul modello 770.";

constexpr const char* AVVISO_ESITO =
    "Per il dipendente \xe8 stata indicato nel campo <ESITO> dei rimborsi assistenza fiscale, uno "
    "dei codici che identifica il motivo per cui le operazioni di conguaglio da assistenza "
    "fiscale non sono state effettuate o completate.\nIn questa condizione non \xe8 possibile "
    "rimborsare il credito da 730 spettante al dipendente. \nSe si intende procedere col "
    "rimborso da assistenza fiscale, eliminare la suddetta codifica dalla numerica dipendente.";

constexpr const char* AVVISO_COMPENSAZIONE =
    "Per il dipendente  in oggetto \xe8 stata effettuata la compensazione degli importi derivanti "
    "da assistenza fiscale, cos\xec da rateizzare solo eventuali debiti residui non coperti da "
    "crediti da rimborsare al dipendente. E' obbligatorio pertanto, aggiornare la busta del mese "
    "precedente per il corretto riporto degli importi in busta.";

constexpr const char* STUDIO_ASSENTE =
    " Non e' stata inserita la personalizzazione \n dello  studio  dall'apposita  gestione nei \n "
    "LAVORI DI SERVIZIO";

}  // namespace

int fnDomandaRicezione730(CalcoloBustaContext* ctx) {
    AssistenzaFiscale730& a = ctx->assistenza730;
    if (a.dataRicezione == 0 ||
        a.dataRicezione >= pds::data(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE))
        return 0;
    if (a.domandaRicezione != 0) return 1;
    a.domandaRicezione = 1;
    const int risposta = fnMessaggioBusta(13, 18, 0, 140, DOMANDA_RICEZIONE);
    if (risposta != 0) {
        a.domandaRicezione = 2;
        return risposta;
    }
    a.dataRicezione = 0;
    return 0;
}

int fnCausaleImportoConPercentuale(const char* personalizzazione) {
    if (personalizzazione == nullptr) return 0;
    const std::string_view nome(personalizzazione, strnlen(personalizzazione, 6));
    if (nome == "IMINSQ" || nome == "IMINSC") return 1;
    for (const Indice730& i : INDICI)
        if (i.interesse && nome == i.codice) return 1;
    return 0;
}

void sbCalcolaInteresseRateazione730(const char* importo, int mesi, char* tasso, char* interesse_) {
    interesse(importo, mesi, pds::tabe::TE_1_INTERESSE_RATE_730, tasso, interesse_);
}

void sbCalcolaInteresseNonTrattenuto730(const char* importo, int mesi, char* tasso,
                                        char* interesse_) {
    interesse(importo, mesi, pds::tabe::TE_1_INTERESSE_MORA_730, tasso, interesse_);
}

int fnImportoAssistenzaFiscaleNumerica(CalcoloBustaContext* ctx, int indice, char* importo,
                                       char* interesse_, char* tasso) {
    if (ctx == nullptr || importo == nullptr || interesse_ == nullptr || tasso == nullptr ||
        indice < 0 || indice >= INDICI_730)
        return 0;
    // Asked for each tax-assistance item of every payslip, most of which carry none: the general
    // table is read only on the ways that give an amount.
    char tabella[DIMENSIONE_RECORD];
    std::memset(importo, 0, 7);
    std::memset(interesse_, 0, 7);
    std::memset(tasso, 0, 7);

    const char* busta = ctx->recordBusta;
    const char categoria = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
    if (categoria == '2' || categoria == '4' || categoria == '7') return 0;
    if (fnEsistonoNonTrattenuti730(ctx) == 0 && !bustaPrincipale(busta)) return 0;

    AssistenzaFiscale730& a = ctx->assistenza730;
    const Indice730& voce = INDICI[indice];
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (voce.acconto >= 0) {
        const Dec acconto = decimale(a.secondiAcconti[voce.acconto]);
        if (!acconto.zero()) {
            if (leggiTabella1(tabella) != 1) return 0;
            const char opzione =
                pds::lettera(ctx->recordDitta, pds::ditte::DT_MESE_SECONDO_ACCONTO);
            const int meseAzienda = opzione == '1'                       ? 11
                                    : (opzione == '2' || opzione == '3') ? 10
                                                                         : 0;
            const Dec riportato = decimale(a.nonTrattenuti[voceCaricata(indice)]);
            if (meseAzienda != 0 && mese == meseAzienda) {
                salva(importo, acconto);
                return acconto > Dec{} ? 1 : 0;
            }
            if (meseAzienda != 0 && mese == meseAzienda + 1 && !riportato.zero()) {
                salva(importo, riportato);
                return riportato > Dec{} ? 1 : 0;
            }
            // In 2013 the October companies withheld the second advance again in November.
            if (voce.acconto <= IRPAC4 && anno == 2013 && mese == 11 && meseAzienda == 10) {
                salva(importo, acconto);
                return acconto > Dec{} ? 1 : 0;
            }
            return 0;
        }
    }

    const ProgressiviBusta& p = ctx->progressivi;
    const int n = p.numeroRate;
    if (n == 0 || mese < p.primoMeseRate) return 0;
    if (fnDomandaRicezione730(ctx) != 0) return 0;
    if (voce.piano < 0) return 0;
    if (leggiTabella1(tabella) != 1) return 0;

    const int e = mese - p.primoMeseRate;
    const bool ultima = e + 1 >= n;
    fnMoltiplicaDecimalePerIntero(e, pds::posto(tabella, pds::tabe::TE_1_INTERESSE_RATE_730),
                                  tasso);
    const Dec rata = decimale(a.rata[voce.piano]);
    const Dec residuo = decimale(p.residuiAssistenza[voce.piano]);
    salva(importo, rata < residuo && !ultima ? rata : residuo);
    base::perc_dec(importo, tasso, interesse_);
    if (voce.interesse) {
        if (n == 1 && e + 1 > 1) std::memset(interesse_, 0, 7);
        return decimale(interesse_) > Dec{} ? 1 : 0;
    }
    return decimale(importo) > Dec{} ? 1 : 0;
}

int fnCaricaAssistenzaFiscaleTestata(CalcoloBustaContext* ctx, const char* altriDati,
                                     const char* supplementari, int anno) {
    if (ctx == nullptr || altriDati == nullptr || supplementari == nullptr) return 1;
    AssistenzaFiscale730& a = ctx->assistenza730;
    ProgressiviBusta& p = ctx->progressivi;
    auto record = [&](char r) { return r == 'O' ? altriDati : supplementari; };

    for (int k = 0; k < 14; ++k)
        salva(a.crediti[k], CREDITI[k].record == 'S'
                                ? creditoSupplementare730(supplementari, *CREDITI[k].credito)
                                : pds::dec(altriDati, *CREDITI[k].credito));
    a.carattereAltriDati134 = pds::lettera(altriDati, a7::A7_CARATTERE_134);

    // Second advances, in the company's month.
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const char opzione = pds::lettera(ctx->recordDitta, pds::ditte::DT_MESE_SECONDO_ACCONTO);
    const bool ottobre = opzione == '2' || opzione == '3';
    for (char* acconto : a.secondiAcconti)
        std::memset(acconto, 0, 7);
    // The 2013 advances were worked out at 99 %: the second is brought up to 100 %.
    auto ricalcolo2013 = [](Dec primo, Dec secondo) {
        if (secondo.zero()) return secondo;
        const Dec totale = Dec::dividi((primo + secondo) * Dec::daIntero(100), Dec::daIntero(99));
        return arrotondato(totale - primo);
    };
    const Dec primoD = pds::dec(altriDati, a7::A7_IRPAC1_DOVUTO);
    const Dec secondoD = pds::dec(altriDati, a7::A7_IRPAC2_DOVUTO);
    const Dec primoC = pds::dec(supplementari, a7::A7_IRPAC3_DOVUTO);
    const Dec secondoC = pds::dec(supplementari, a7::A7_IRPAC4_DOVUTO);
    if ((numero == 0 && mese == 11 && opzione == '1') || (mese == 10 && ottobre)) {
        salva(a.secondiAcconti[IRPAC2], anno == 2013 ? ricalcolo2013(primoD, secondoD) : secondoD);
        salva(a.secondiAcconti[IRPAC4], anno == 2013 ? ricalcolo2013(primoC, secondoC) : secondoC);
        salva(a.secondiAcconti[CEDAC2], pds::dec(supplementari, a7::A7_CEDAC2_DOVUTO));
        salva(a.secondiAcconti[CEDAC4], pds::dec(supplementari, a7::A7_CEDAC4_DOVUTO));
    } else if (anno == 2013 && numero == 0 && mese == 11 && ottobre) {
        char primo[7], secondo[7];
        salva(primo, ricalcolo2013(primoD, secondoD));
        salva(secondo, ricalcolo2013(primoC, secondoC));
        char areaLavoro[2][7] = {};
        fnRiportaAccontiNovembre2013(ctx, primo, secondo, areaLavoro);
        std::memcpy(a.secondiAcconti[IRPAC2], primo, 7);
        std::memcpy(a.secondiAcconti[IRPAC4], secondo, 7);
    }

    // The instalments: the plan of the main payslip while it runs.
    p.numeroRate = pds::intero(altriDati, a7::A7_NUMERO_RATE);
    p.primoMeseRate = pds::intero(altriDati, a7::A7_PRIMO_MESE);
    const bool finito = p.numeroRate < mese - p.primoMeseRate + 1 || numero != 0;
    for (int k = 0; k < 18; ++k) {
        const Piano730& piano = PIANI[k];
        if (finito) {
            salva(a.rata[k], Dec{});
            salva(p.residuiAssistenza[k], Dec{});
            continue;
        }
        const Dec dovuto = pds::dec(record(piano.recordDovuto), *piano.dovuto);
        const Dec rata =
            p.numeroRate == 1 ? dovuto : pds::dec(record(piano.recordDovuto), *piano.rata);
        const Dec residuo = dovuto - pds::dec(record(piano.recordTrattenuto), *piano.trattenuto);
        salva(a.rata[k], rata);
        salva(p.residuiAssistenza[k], residuo < Dec{} ? Dec{} : residuo);
    }
    return 0;
}

void sbCalcolaRateAssistenzaFiscale(CalcoloBustaContext* ctx) {
    if (ctx == nullptr) return;
    ProgressiviBusta& p = ctx->progressivi;
    const int trascorsi = pds::intero(ctx->recordBusta, bu::BU_MESE) + 1 - p.primoMeseRate;
    if (p.numeroRate <= 0 || trascorsi < 1 || trascorsi > p.numeroRate) return;
    const int restanti = p.numeroRate - trascorsi + 1;
    for (int k = 0; k < 18; ++k) {
        const Dec residuo = decimale(p.residuiAssistenza[k]);
        if (residuo <= Dec{}) {
            salva(ctx->assistenza730.rata[k], Dec{});
            continue;
        }
        salva(ctx->assistenza730.rata[k],
              restanti == 1 ? residuo : arrotondato(Dec::dividi(residuo, Dec::daIntero(restanti))));
    }
}

int fnCompensaCreditoDebito(char* credito, char* debito, char* rata, int numeroRate,
                            char* creditoCompensato, char* debitoCompensato) {
    const Dec c = decimale(credito);
    if (c.zero()) return 0;
    const Dec d = decimale(debito);
    if (c >= d) {
        salva(creditoCompensato, decimale(creditoCompensato) + d);
        salva(debitoCompensato, decimale(debitoCompensato) + d);
        salva(credito, c - d);
        salva(debito, Dec{});
        salva(rata, Dec{});
        return -1;
    }
    salva(debito, d - c);
    if (numeroRate > 0)
        sbDividiDecimalePerIntero(debito, numeroRate, rata);
    else
        std::memcpy(rata, debito, 7);
    salva(creditoCompensato, decimale(creditoCompensato) + c);
    salva(debitoCompensato, decimale(debitoCompensato) + c);
    salva(credito, Dec{});
    return 1;
}

void sbAzzeraCompensazioni730(CalcoloBustaContext* ctx) {
    char* conguaglio = ctx->datiNuovoConguaglio;
    for (const Piano730& piano : PIANI)
        pds::setDec(conguaglio, *piano.compensato, Dec{});
    for (const Credito730& credito : CREDITI)
        pds::setDec(conguaglio, *credito.compensato, Dec{});
}

namespace {

void compensa(CalcoloBustaContext* ctx, int credito, int piano) {
    AssistenzaFiscale730& a = ctx->assistenza730;
    char* conguaglio = ctx->datiNuovoConguaglio;
    fnCompensaCreditoDebito(a.crediti[credito], ctx->progressivi.residuiAssistenza[piano],
                            a.rata[piano], ctx->progressivi.numeroRate,
                            pds::posto(conguaglio, *CREDITI[credito].compensato),
                            pds::posto(conguaglio, *PIANI[piano].compensato));
}

// The pairs of the compensation, in order: each person's credits against the same person's
// debts of the same tax, then across the two persons.
struct Coppia {
    int credito;
    int piano;
};
constexpr Coppia COPPIE[] = {
    // The declarant.
    {CR_IRPEF_D, IRPVER},
    {CR_IRPEF_D, IRPAC1},
    {CR_TAS_D, TASACC},
    {CR_COM_D, ADDCOM},
    {CR_ACC_D, AACOMD},
    {CR_COM_D, AACOMD},
    {CR_ACC_D, ADDCOM},
    {CR_IMP_D, IMPVER},
    {CR_REG_D, ADDREG},
    {CR_CED_D, CEDVER},
    {CR_CED_D, CEDAC1},
    // The spouse.
    {CR_IRPEF_C, IRPVEC},
    {CR_IRPEF_C, IRPAC3},
    {CR_TAS_C, TASACO},
    {CR_COM_C, ADCCOM},
    {CR_ACC_C, AACOMC},
    {CR_COM_C, AACOMC},
    {CR_ACC_C, ADCCOM},
    {CR_IMP_C, IMPVEC},
    {CR_REG_C, ADCREG},
    {CR_CED_C, CEDVEC},
    {CR_CED_C, CEDAC3},
    // The declarant's credits against the spouse's debts.
    {CR_IRPEF_D, IRPVEC},
    {CR_IRPEF_D, IRPAC3},
    {CR_TAS_D, TASACO},
    {CR_COM_D, ADCCOM},
    {CR_ACC_D, AACOMC},
    {CR_COM_D, AACOMC},
    {CR_ACC_D, ADCCOM},
    {CR_IMP_D, IMPVEC},
    {CR_REG_D, ADCREG},
    {CR_CED_D, CEDVEC},
    {CR_CED_D, CEDAC3},
    // The spouse's credits against the declarant's debts.
    {CR_IRPEF_C, IRPVER},
    {CR_IRPEF_C, IRPAC1},
    {CR_TAS_C, TASACC},
    {CR_COM_C, ADDCOM},
    {CR_ACC_C, AACOMD},
    {CR_COM_C, AACOMD},
    {CR_ACC_C, ADDCOM},
    {CR_IMP_C, IMPVER},
    {CR_REG_C, ADDREG},
    {CR_CED_C, CEDVER},
    {CR_CED_C, CEDAC1},
};
// What remains of each credit, then meets every debt in this order.
constexpr int CREDITI_RESIDUI[14] = {CR_IRPEF_D, CR_REG_D, CR_COM_D,   CR_TAS_D, CR_ACC_D,
                                     CR_IMP_D,   CR_CED_D, CR_IRPEF_C, CR_REG_C, CR_COM_C,
                                     CR_TAS_C,   CR_ACC_C, CR_IMP_C,   CR_CED_C};
constexpr int DEBITI_RESIDUI[18] = {IRPVER, IRPAC1, ADDREG, ADDCOM, TASACC, AACOMD,
                                    IMPVER, CEDVER, CEDAC1, IRPVEC, IRPAC3, ADCREG,
                                    ADCCOM, TASACO, AACOMC, IMPVEC, CEDVEC, CEDAC3};

}  // namespace

int fnCalcolaAssistenzaFiscale730(CalcoloBustaContext* ctx, char* busta, int azzera,
                                  int creditoCessazione) {
    if (ctx == nullptr || busta == nullptr || ctx->datiNuovoConguaglio == nullptr) return -1;
    if (pds::lettera(busta, bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO) == ' ' ||
        pds::lettera(busta, bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO) == '\0')
        pds::setLettera(busta, bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO, 'N');
    std::vector<char> altri(DIMENSIONE_RECORD, 0), supplementari(DIMENSIONE_RECORD, 0);
    if (!leggiDatiDipendente(ctx, altri.data(), supplementari.data())) return -1;

    char opzioneStudio;
    {
        isam::ArchivioAperto studio(ARCHIVIO_STUDIO, 'r', 'm');
        if (!studio) {
            sbErroreAperturaArchivio(ARCHIVIO_STUDIO, studio.errore());
            return -1;
        }
        std::vector<char> record(static_cast<std::size_t>(std::max(
                                     studio.lunghezzaRecord(), pds::studio::tracciato.lunghezza)),
                                 ' ');
        pds::setTesto(record.data(), pds::studio::ST_PROCEDURA, "pagh");
        if (studio.leggiEsatto(record) != 0) {
            fnMessaggioDispBusta(0, 10, 17, 256, 0, STUDIO_ASSENTE);
            return -1;
        }
        opzioneStudio = pds::lettera(record.data(), pds::studio::ST_COMPENSA_730);
    }
    char* conguaglio = ctx->datiNuovoConguaglio;
    if (azzera != 0) sbAzzeraCompensazioni730(ctx);

    if (opzioneStudio != 'S') return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '7') return 0;
    if (creditoCessazione == 0 &&
        (!bustaPrincipale(busta) || mese != ctx->progressivi.primoMeseRate))
        return 0;
    if (fnAssuntoEntroMeseConFlag(dip::DIP_RITENUTE_SOSPESE, pds::intero(busta, bu::BU_ANNO), mese,
                                  pds::intero(busta, bu::BU_DIPENDENTE)) != 0)
        return 0;

    AssistenzaFiscale730& a = ctx->assistenza730;
    bool debiti = false, crediti = false;
    for (const char* rata : a.rata)
        debiti = debiti || !decimale(rata).zero();
    for (const char* credito : a.crediti)
        crediti = crediti || !decimale(credito).zero();
    if (!debiti || !crediti) return 1;

    if (azzera == 0) sbAzzeraCompensazioni730(ctx);
    pds::setLettera(busta, bu::BU_COMPENSAZIONE_730, 'S');
    for (const Coppia& c : COPPIE)
        compensa(ctx, c.credito, c.piano);
    pds::setLettera(busta, bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO, 'S');
    for (int credito : CREDITI_RESIDUI)
        sbCompensaCreditoResiduo(ctx, a.crediti[credito],
                                 pds::posto(conguaglio, *CREDITI[credito].compensato));
    return 0;
}

void sbCompensaCreditoResiduo(CalcoloBustaContext* ctx, char* credito, char* creditoCompensato) {
    for (int piano : DEBITI_RESIDUI)
        fnCompensaCreditoDebito(credito, ctx->progressivi.residuiAssistenza[piano],
                                ctx->assistenza730.rata[piano], ctx->progressivi.numeroRate,
                                creditoCompensato,
                                pds::posto(ctx->datiNuovoConguaglio, *PIANI[piano].compensato));
}

int fnAvvisoCompensazioneAssistenzaFiscale(CalcoloBustaContext* ctx) {
    if (ctx == nullptr) return 0;
    const char* busta = ctx->recordBusta;
    const int primo = ctx->progressivi.primoMeseRate;
    if (pds::intero(busta, bu::BU_MESE) <= primo) return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio : buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return -1;
    }
    std::vector<char> letta(static_cast<std::size_t>(
                                std::max(buste.lunghezzaRecord(), pds::buste::tracciato.lunghezza)),
                            0);
    pds::setLettera(letta.data(), bu::BU_TIPO, 'B');
    pds::setIntero(letta.data(), bu::BU_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(letta.data(), bu::BU_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(letta.data(), bu::BU_MESE, primo);
    pds::setLettera(letta.data(), bu::BU_GENERE, 'B');
    pds::setIntero(letta.data(), bu::BU_NUMERO, 0);
    if (buste.leggiEsatto(letta) != 0) return 0;
    // The first month's payslip set credits off against the debts; until it is posted the next
    // months would spread the debts as they were before.
    if (pds::lettera(letta.data(), bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO) != 'S' ||
        pds::lettera(letta.data(), bu::BU_AGGIORNA_SCHEDA) == 'S')
        return 0;
    fnMessaggioBusta(13, 18, 0, 12, AVVISO_COMPENSAZIONE);
    return 1;
}

char* fnImportoCredito730(CalcoloBustaContext* ctx, const char* personalizzazione) {
    if (ctx == nullptr || personalizzazione == nullptr) return nullptr;
    const std::string_view nome(personalizzazione, strnlen(personalizzazione, 6));
    for (int c = 0; c < NUMERO_CREDITI_730; ++c)
        if (nome == PERSONALIZZAZIONI_CREDITI_730[c]) return ctx->assistenza730.crediti[c];
    return nullptr;
}

void sbTogliRimborsiNonRegistrati730(CalcoloBustaContext* ctx, const char* causali) {
    if (ctx == nullptr || causali == nullptr) return;
    for (int c = 0; c < NUMERO_CREDITI_730; ++c) {
        char importo[7];
        if (labor::files::fnLAVLeggiImpCausaleSegnoW32(
                causali, importo, PERSONALIZZAZIONI_CREDITI_730[c], '+', 1) != 0)
            continue;
        Dec rimborsato = decimale(importo);
        if (rimborsato < Dec{}) rimborsato = -rimborsato;
        if (rimborsato.zero()) continue;
        char* credito = ctx->assistenza730.crediti[c];
        const Dec resto = decimale(credito) - rimborsato;
        salva(credito, resto < Dec{} ? Dec{} : resto);
    }
}

Dec creditoSupplementare730(const char* supplementari, const Campo& campo) {
    const Dec credito = pds::dec(supplementari, campo);
    constexpr Dec::Grezzo CENTESIMO = Dec::SCALA / 100;
    if (credito.segno() < 0 || credito.scalato() % CENTESIMO != 0) return Dec{};
    return credito;
}

int fnSaldoCreditiDebiti730(const char* altriDati, const char* supplementari, char* credito,
                            char* debito) {
    static constexpr const Campo* DEBITI_ALTRI[] = {
        &a7::A7_IRPVER_DOVUTO, &a7::A7_IRPAC1_DOVUTO, &a7::A7_TASACC_DOVUTO, &a7::A7_ADDREG_DOVUTO,
        &a7::A7_ADDCOM_DOVUTO, &a7::A7_ADCREG_DOVUTO, &a7::A7_ADCCOM_DOVUTO, &a7::A7_IMPVEC_DOVUTO};
    static constexpr const Campo* DEBITI_SUPPLEMENTARI[] = {
        &a7::A7_AACOMD_DOVUTO, &a7::A7_AACOMC_DOVUTO, &a7::A7_IRPVEC_DOVUTO, &a7::A7_IRPAC3_DOVUTO,
        &a7::A7_TASACO_DOVUTO, &a7::A7_IMPVER_DOVUTO, &a7::A7_CEDVER_DOVUTO, &a7::A7_CEDAC1_DOVUTO,
        &a7::A7_CEDVEC_DOVUTO, &a7::A7_CEDAC3_DOVUTO};
    static constexpr const Campo* CREDITI_ALTRI[] = {
        &a7::A7_CREDITO_908,  &pds::dipd::DD_CREDITO_ASSISTENZA_915,
        &a7::A7_CREDITO_1055, &pds::dipd::DD_CREDITO_ASSISTENZA_1062,
        &a7::A7_CREDITO_1090, &pds::dipd::DD_CREDITO_ASSISTENZA_1097,
        &a7::A7_CREDITO_1125, &pds::dipd::DD_CREDITO_ASSISTENZA_1132,
        &a7::A7_CREDITO_1160, &pds::dipd::DD_CREDITO_ASSISTENZA_1167};
    static constexpr const Campo* CREDITI_SUPPLEMENTARI[] = {
        &a7::A7_SU_CREDITO_194,  &pds::dipa::DA_CREDITO_ASSISTENZA_201,
        &a7::A7_SU_CREDITO_236,  &pds::dipa::DA_CREDITO_ASSISTENZA_243,
        &a7::A7_SU_CREDITO_361,  &pds::dipa::DA_CREDITO_ASSISTENZA_368,
        &a7::A7_SU_CREDITO_643,  &pds::dipa::DA_CREDITO_ASSISTENZA_650,
        &a7::A7_SU_CREDITO_685,  &pds::dipa::DA_CREDITO_ASSISTENZA_692,
        &a7::A7_SU_CREDITO_1411, &pds::dipa::DA_CREDITO_ASSISTENZA_1418,
        &a7::A7_SU_CREDITO_1453, &pds::dipa::DA_CREDITO_ASSISTENZA_1460};
    Dec debiti, crediti;
    for (const Campo* c : DEBITI_ALTRI)
        debiti += pds::dec(altriDati, *c);
    for (const Campo* c : DEBITI_SUPPLEMENTARI)
        debiti += pds::dec(supplementari, *c);
    for (const Campo* c : CREDITI_ALTRI)
        crediti += pds::dec(altriDati, *c);
    for (const Campo* c : CREDITI_SUPPLEMENTARI)
        crediti += creditoSupplementare730(supplementari, *c);
    salva(credito, crediti > debiti ? crediti - debiti : Dec{});
    salva(debito, debiti > crediti ? debiti - crediti : Dec{});
    return crediti > debiti ? 1 : 0;
}

int fnControllaEsitoRimborsiAssistenzaFiscale(CalcoloBustaContext* ctx, int avvisa) {
    if (ctx == nullptr) return 0;
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_GENERE) != 'A' || pds::lettera(busta, bu::BU_SOTTOGENERE) != 'N')
        return 0;
    if (ctx->modoCalcolo != 1 && ctx->modoCalcolo != 2 && ctx->modoCalcolo != 4) return 0;
    std::vector<char> altri(DIMENSIONE_RECORD, 0), supplementari(DIMENSIONE_RECORD, 0);
    if (!leggiDatiDipendente(ctx, altri.data(), supplementari.data())) return 1;
    const char esito = pds::lettera(altri.data(), a7::A7_ESITO_RIMBORSI);
    if (esito != ' ' && esito != '\0') {
        if (avvisa != 0 && ctx->assistenza730.avvisoEsito == 0) {
            ctx->assistenza730.avvisoEsito = 1;
            fnMessaggioBusta(0, 0, 0, 12, AVVISO_ESITO);
        }
        return 0;
    }
    char credito[7], debito[7];
    return fnSaldoCreditiDebiti730(altri.data(), supplementari.data(), credito, debito);
}

namespace {

// The unpaid amount and its late interest of each of the twenty-two items, in the order of
// VOCI_CARICATE: the late-interest item and the two fields of the new-adjustment data.
struct Incapienza730 {
    const char* mora;
    const Campo* nonTrattenuto;
    const Campo* interesse;
};
constexpr Incapienza730 INCAPIENZE[22] = {
    {"INCIN1", &a7::A7_NC_NON_TRATTENUTO_IRPAC1, &a7::A7_NC_INTERESSE_IRPAC1},
    {"INCIN2", &a7::A7_NC_NON_TRATTENUTO_IRPAC2, &a7::A7_NC_INTERESSE_IRPAC2},
    {"TASINC", &a7::A7_NC_NON_TRATTENUTO_TASACC, &a7::A7_NC_INTERESSE_TASACC},
    {"IRPINC", &a7::A7_NC_NON_TRATTENUTO_IRPVER, &a7::A7_NC_INTERESSE_IRPVER},
    {"INCACR", &a7::A7_NC_NON_TRATTENUTO_ADCREG, &a7::A7_NC_INTERESSE_ADCREG},
    {"INCACC", &a7::A7_NC_NON_TRATTENUTO_ADCCOM, &a7::A7_NC_INTERESSE_ADCCOM},
    {"INCADR", &a7::A7_NC_NON_TRATTENUTO_ADDREG, &a7::A7_NC_INTERESSE_ADDREG},
    {"INCADC", &a7::A7_NC_NON_TRATTENUTO_ADDCOM, &a7::A7_NC_INTERESSE_ADDCOM},
    {"INCAAD", &a7::A7_NC_NON_TRATTENUTO_AACOMD, &a7::A7_NC_INTERESSE_AACOMD},
    {"INCAAC", &a7::A7_NC_NON_TRATTENUTO_AACOMC, &a7::A7_NC_INTERESSE_AACOMC},
    {"INIRPI", &a7::A7_NC_NON_TRATTENUTO_IRPVEC, &a7::A7_NC_INTERESSE_IRPVEC},
    {"IRPIC3", &a7::A7_NC_NON_TRATTENUTO_IRPAC3, &a7::A7_NC_INTERESSE_IRPAC3},
    {"IRPIC4", &a7::A7_NC_NON_TRATTENUTO_IRPAC4, &a7::A7_NC_INTERESSE_IRPAC4},
    {"TASIN2", &a7::A7_NC_NON_TRATTENUTO_TASACO, &a7::A7_NC_INTERESSE_TASACO},
    {"IMPINC", &a7::A7_NC_NON_TRATTENUTO_IMPVER, &a7::A7_NC_INTERESSE_IMPVER},
    {"IMIRPI", &a7::A7_NC_NON_TRATTENUTO_IMPVEC, &a7::A7_NC_INTERESSE_IMPVEC},
    {"CEDINT", &a7::A7_NC_NON_TRATTENUTO_CEDVER, &a7::A7_NC_INTERESSE_CEDVER},
    {"CEINTC", &a7::A7_NC_NON_TRATTENUTO_CEDVEC, &a7::A7_NC_INTERESSE_CEDVEC},
    {"CEINT1", &a7::A7_NC_NON_TRATTENUTO_CEDAC1, &a7::A7_NC_INTERESSE_CEDAC1},
    {"CEINT3", &a7::A7_NC_NON_TRATTENUTO_CEDAC3, &a7::A7_NC_INTERESSE_CEDAC3},
    {"CEINT2", &a7::A7_NC_NON_TRATTENUTO_CEDAC2, &a7::A7_NC_INTERESSE_CEDAC2},
    {"CEINT4", &a7::A7_NC_NON_TRATTENUTO_CEDAC4, &a7::A7_NC_INTERESSE_CEDAC4},
};

// The item (of the twenty-two) whose personalisation is `nome`; -1 for any other.
int voceDiCodice(std::string_view nome) {
    for (int k = 0; k < 22; ++k)
        if (nome == INDICI[VOCI_CARICATE[k]].codice) return k;
    return -1;
}

// The instalment-interest item of an item with a plan, or nullptr.
const char* codiceInteresse(int indice) {
    const Indice730& voce = INDICI[indice];
    if (voce.piano < 0) return nullptr;
    for (const Indice730& i : INDICI)
        if (i.interesse && i.piano == voce.piano) return i.codice;
    return nullptr;
}

std::string_view personalizzazioneRiga(const char* r) {
    return pds::testo(r, pds::riga_causale_busta::RCB_PERSONALIZZAZIONE);
}

int mesiDalPrimo(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordBusta, bu::BU_MESE) - ctx->progressivi.primoMeseRate;
}

// The work list of the 730 rows the settlement writes.
struct Voce730Elenco {
    int tipo;  // 1 withholding, 2 instalment interest, 3 late interest
    const char* codice;
    Dec primo;
    Dec secondo;
    Dec tasso;
};
struct Elenco730 {
    Voce730Elenco voci[INDICI_730];
    int numero = 0;
    bool pieno() const { return numero >= INDICI_730; }
};

Dec netto(const CalcoloBustaContext* ctx) {
    return pds::dec(ctx->recordBusta, bu::BU_NETTO_LIRE);
}
void impostaNetto(CalcoloBustaContext* ctx, Dec valore) {
    pds::setDec(ctx->recordBusta, bu::BU_NETTO_LIRE, valore);
}

Dec interesseDi(Dec importo, int mesi, bool mora, Dec* tasso = nullptr) {
    char a[7], t[7], i[7];
    importo.salva(a, 7);
    if (mora)
        sbCalcolaInteresseNonTrattenuto730(a, mesi, t, i);
    else
        sbCalcolaInteresseRateazione730(a, mesi, t, i);
    if (tasso != nullptr) *tasso = decimale(t);
    return decimale(i);
}

void registraTrattenuta(CalcoloBustaContext* ctx, Elenco730& elenco, int voce, Dec a, Dec b) {
    if (elenco.pieno()) return;
    elenco.voci[elenco.numero++] = {1, INDICI[VOCI_CARICATE[voce]].codice, b, Dec{}, Dec{}};
    impostaNetto(ctx, netto(ctx) - b);
    sbRegistraNonTrattenuto730(ctx, INDICI[VOCI_CARICATE[voce]].codice, a - b);
}

void registraInteresseRateazione(CalcoloBustaContext* ctx, Elenco730& elenco, const char* codice,
                                 Dec b, Dec* limite) {
    const int n = ctx->progressivi.numeroRate;
    const int e = mesiDalPrimo(ctx);
    if (elenco.pieno() || b.zero() || (n <= 1 && n < e + 1)) return;
    Dec tasso;
    Dec i = interesseDi(b, e, false, &tasso);
    if (i.zero()) return;
    if (limite != nullptr) {
        if (i > *limite) i = *limite;
        *limite -= i;
    }
    impostaNetto(ctx, netto(ctx) - i);
    elenco.voci[elenco.numero++] = {2, codice, b, i, tasso};
}

void registraInteresseNonTrattenuto(CalcoloBustaContext* ctx, Elenco730& elenco, int voce) {
    const AssistenzaFiscale730& a = ctx->assistenza730;
    const Dec interesse = decimale(a.interessiNonTrattenuti[voce]);
    if (elenco.pieno() || interesse.zero()) return;
    char tabella[DIMENSIONE_RECORD];
    const Dec tasso =
        leggiTabella1(tabella) == 1 ? pds::dec(tabella, pds::tabe::TE_1_INTERESSE_MORA_730) : Dec{};
    elenco.voci[elenco.numero++] = {3, INCAPIENZE[voce].mora, decimale(a.nonTrattenuti[voce]),
                                    interesse, tasso};
}

// Writes the entries of one kind into the first free rows. An entry whose definition is missing
// or excluded, or that finds no free row, gives its amount back to the net pay (a withholding is
// then recorded as unpaid), so that the net pay never carries an amount no row shows.
void scriviRighe(CalcoloBustaContext* ctx, const Elenco730& elenco, int tipo) {
    namespace rcb = pds::riga_causale_busta;
    int n = 0;
    while (n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1)
        ++n;
    for (int k = 0; k < elenco.numero; ++k) {
        const Voce730Elenco& v = elenco.voci[k];
        if (v.tipo != tipo || v.primo.zero()) continue;
        const Dec trattenuto = tipo == 1 ? v.primo : v.secondo;
        bool scritta = false;
        if (n < riga_causale::NUMERO_RIGHE) {
            fnEliminaRigaCausale(ctx, n);
            char definizione[DIMENSIONE_RECORD];
            if (fnLeggiCausalePersonalizzazioneTipo(v.codice, '-', definizione) == 1 &&
                fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, pds::causa::CA_CODICE)) ==
                    0) {
                sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
                char* r = riga(ctx, n);
                pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, v.primo);
                pds::setDec(r, rcb::RCB_IMPORTO, -trattenuto);
                if (tipo != 1) pds::setDec(r, rcb::RCB_PERCENTUALE, v.tasso);
                pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
                scritta = true;
            }
            ++n;
        }
        if (!scritta) {
            impostaNetto(ctx, netto(ctx) + trattenuto);
            if (tipo == 1) sbRegistraNonTrattenuto730(ctx, v.codice, trattenuto);
        }
    }
    sbCompattaRigheCausali(ctx);
}

void eliminaRighe(CalcoloBustaContext* ctx, int indice) {
    sbEliminaRighePersonalizzazioneTipo(ctx, INDICI[indice].codice, '-');
    if (const char* interesse = codiceInteresse(indice))
        sbEliminaRighePersonalizzazioneTipo(ctx, interesse, '-');
    sbEliminaRighePersonalizzazioneTipo(ctx, INCAPIENZE[voceCaricata(indice)].mora, '-');
}

}  // namespace

void sbTotaleRigheAssistenzaFiscale(CalcoloBustaContext* ctx, Dec* righe, Dec* interessi) {
    namespace rcb = pds::riga_causale_busta;
    *righe = Dec{};
    *interessi = Dec{};
    const int n = ctx->progressivi.numeroRate;
    const int e = mesiDalPrimo(ctx);
    for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, k) >= 1; ++k) {
        const char* r = riga(ctx, k);
        if (pds::lettera(r, rcb::RCB_SEGNO) != '-') continue;
        const int voce = voceDiCodice(personalizzazioneRiga(r));
        if (voce < 0) continue;
        const Dec importo = -pds::dec(r, rcb::RCB_IMPORTO);
        *righe += importo;
        if (INDICI[VOCI_CARICATE[voce]].piano >= 0 && (n > 1 || n >= e + 1))
            *interessi += interesseDi(importo, e, false);
    }
}

void sbRegistraNonTrattenuto730(CalcoloBustaContext* ctx, const char* codice, Dec importo) {
    const int voce = voceDiCodice({codice, strnlen(codice, 6)});
    if (voce < 0) return;
    char* c = ctx->datiNuovoConguaglio;
    const Incapienza730& campi = INCAPIENZE[voce];
    pds::setDec(c, *campi.nonTrattenuto, pds::dec(c, *campi.nonTrattenuto) + importo);
    pds::setDec(c, *campi.interesse, pds::dec(c, *campi.interesse) + interesseDi(importo, 1, true));
}

void sbAzzeraNonTrattenuti730(CalcoloBustaContext* ctx) {
    for (const Incapienza730& i : INCAPIENZE)
        pds::setDec(ctx->datiNuovoConguaglio, *i.nonTrattenuto, Dec{});
}

void sbAzzeraInteressiNonTrattenuti730(CalcoloBustaContext* ctx) {
    for (const Incapienza730& i : INCAPIENZE)
        pds::setDec(ctx->datiNuovoConguaglio, *i.interesse, Dec{});
}

void sbRiportaNonTrattenutiBustePrecedenti(CalcoloBustaContext* ctx) {
    if (ctx == nullptr) return;
    const char* busta = ctx->recordBusta;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), nullptr, -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0,
        [](char* precedente, void* dati) {
            sbRiportaNonTrattenuti730(static_cast<CalcoloBustaContext*>(dati), precedente);
            return 1;
        },
        ctx);
}

int fnEsistonoNonTrattenuti730(const CalcoloBustaContext* ctx) {
    if (ctx == nullptr) return 0;
    // An amount is zero exactly when its bytes are: the tax steps ask this at every item.
    const auto& importi = ctx->assistenza730.nonTrattenuti;
    static constexpr char zeri[sizeof importi] = {};
    return std::memcmp(importi, zeri, sizeof importi) != 0 ? 1 : 0;
}

int fnEsistonoRigheInteressiNonTrattenuto(const CalcoloBustaContext* ctx) {
    if (ctx == nullptr) return 0;
    for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, k) >= 1; ++k) {
        const std::string_view nome = personalizzazioneRiga(riga(ctx, k));
        if (nome == "IMINCQ" || nome == "IMINCI") return 1;
        for (const Incapienza730& i : INCAPIENZE)
            if (nome == i.mora) return 1;
    }
    return 0;
}

int fnControllaCampoIncapienza730(const char* datiConguaglio, const char* personalizzazione) {
    if (datiConguaglio == nullptr || personalizzazione == nullptr) return 0;
    const int voce = voceDiCodice({personalizzazione, strnlen(personalizzazione, 6)});
    if (voce < 0) return 0;
    return pds::dec(datiConguaglio, *INCAPIENZE[voce].nonTrattenuto).zero() ? 0 : 1;
}

int fnControllaCampoIncapienzaImpostaAssFisc(const char* datiConguaglio, int codice) {
    char definizione[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 32, ARCHIVIO_CAUSA, definizione, 0) != 1)
        return 0;
    return fnControllaCampoIncapienza730(datiConguaglio,
                                         pds::posto(definizione, pds::causa::CA_CLASSE));
}

void sbRiportaNonTrattenuti730(CalcoloBustaContext* ctx, const char* bustaPrecedente) {
    if (ctx == nullptr || bustaPrecedente == nullptr) return;
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese < ctx->progressivi.primoMeseRate) return;
    if (pds::intero(bustaPrecedente, bu::BU_MESE) < mese - 1) return;
    std::vector<char> conguaglio(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(bustaPrecedente, conguaglio.data(), 1,
                                                         1) != 0)
        return;
    AssistenzaFiscale730& a = ctx->assistenza730;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const bool interessi =
        (genere == 'A' || genere == 'B') && pds::intero(busta, bu::BU_NUMERO) == 0;
    for (int k = 0; k < 22; ++k) {
        salva(a.nonTrattenuti[k], pds::dec(conguaglio.data(), *INCAPIENZE[k].nonTrattenuto));
        if (interessi)
            salva(a.interessiNonTrattenuti[k],
                  pds::dec(conguaglio.data(), *INCAPIENZE[k].interesse));
    }
}

void sbAccodaNonTrattenutiAlPiano(CalcoloBustaContext* ctx) {
    if (ctx == nullptr) return;
    AssistenzaFiscale730& a = ctx->assistenza730;
    ProgressiviBusta& p = ctx->progressivi;
    const int mesePiano = mesiDalPrimo(ctx) + 1;
    for (int k = 0; k < 22; ++k) {
        const Dec u = decimale(a.nonTrattenuti[k]);
        if (u.zero()) continue;
        const Indice730& voce = INDICI[VOCI_CARICATE[k]];
        if (voce.acconto >= 0) {
            salva(a.secondiAcconti[voce.acconto], decimale(a.secondiAcconti[voce.acconto]) + u);
            continue;
        }
        char* rata = a.rata[voce.piano];
        char* residuo = p.residuiAssistenza[voce.piano];
        const Dec r = decimale(rata), d = decimale(residuo);
        if (r.zero() && d.zero()) {
            salva(rata, u);
            salva(residuo, u);
        } else if (r >= d) {
            salva(residuo, d + u);
        } else if (mesePiano > p.numeroRate) {
            salva(residuo, d + u);
        } else if (mesePiano < p.numeroRate) {
            salva(rata, r + u);
        }
    }
}

void sbTrattenuteAssistenzaFiscaleIncapienza(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->datiNuovoConguaglio == nullptr) return;
    char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (fnOpzioneDittaDataDipendenteMese(ctx) != 0 ||
        fnAssuntoEntroMeseConFlag(dip::DIP_RITENUTE_SOSPESE, anno, mese,
                                  pds::intero(busta, bu::BU_DIPENDENTE)) != 0)
        return;
    Elenco730 elenco;
    AssistenzaFiscale730& a = ctx->assistenza730;
    char* conguaglio = ctx->datiNuovoConguaglio;

    // The surcharges still due at a termination adjustment are kept from the net pay first.
    Dec riservato;
    char tabella[DIMENSIONE_RECORD];
    const char opzione =
        leggiTabella1(tabella) == 1 ? pds::lettera(tabella, pds::tabe::TE_1_CARATTERE_218) : ' ';
    if (pds::lettera(busta, bu::BU_CONTRIBUTIVA) == 'C' &&
        pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' && opzione == 'S') {
        Dec comunale = pds::dec(busta, bu::BU_ADDIZIONALE_COMUNALE);
        if (ctx->modoCalcolo != 1 && ctx->modoCalcolo != 4)
            comunale -= pds::dec(busta, bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA);
        riservato = arrotondato(pds::dec(busta, bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE) +
                                comunale - pds::dec(busta, bu::BU_ACCONTO_COMUNALE_CESSAZIONE));
    }

    Dec precedente;
    for (const Incapienza730& i : INCAPIENZE)
        precedente += pds::dec(conguaglio, *i.nonTrattenuto);
    sbAzzeraNonTrattenuti730(ctx);
    sbAzzeraInteressiNonTrattenuti730(ctx);
    Dec righe, interessiRighe;
    sbTotaleRigheAssistenzaFiscale(ctx, &righe, &interessiRighe);

    const int n = ctx->progressivi.numeroRate;
    const int e = mesiDalPrimo(ctx);
    Dec totale, interessi, interessiMora;
    Dec importi[INDICI_730];
    for (int k = 0; k < 22; ++k) {
        const int indice = VOCI_CARICATE[k];
        char importo[7], interesse_[7], tasso[7];
        if (fnImportoAssistenzaFiscaleNumerica(ctx, indice, importo, interesse_, tasso) == 0)
            continue;
        importi[indice] = decimale(importo);
        totale += importi[indice];
        if (INDICI[indice].acconto < 0 && !(n <= 1 && n < e + 1)) {
            const Dec i = interesseDi(importi[indice], e, false);
            totale += i;
            interessi += i;
        }
        interessiMora += decimale(a.interessiNonTrattenuti[k]);
    }

    Dec disponibile = netto(ctx) - riservato;
    if (!precedente.zero()) disponibile = disponibile - precedente - interessi + interessiRighe;
    const bool moraNuova = fnEsistonoRigheInteressiNonTrattenuto(ctx) == 0;
    if (moraNuova) disponibile -= interessiMora;
    const Dec nettoPrima = disponibile + totale;

    if (nettoPrima > totale) {
        if (precedente.zero()) {
            // Everything stays withheld: only the late-interest rows are written again.
            for (int k = 0; k < 22; ++k) {
                sbEliminaRighePersonalizzazioneTipo(ctx, INCAPIENZE[k].mora, '-');
                registraInteresseNonTrattenuto(ctx, elenco, k);
                if (moraNuova)
                    impostaNetto(ctx, netto(ctx) - decimale(a.interessiNonTrattenuti[k]));
            }
            scriviRighe(ctx, elenco, 3);
            return;
        }
        impostaNetto(ctx, netto(ctx) + righe + interessiRighe);
        for (int k = 0; k < 22; ++k) {
            const int indice = VOCI_CARICATE[k];
            eliminaRighe(ctx, indice);
            if (importi[indice] <= Dec{}) continue;
            if (const char* interesse = codiceInteresse(indice))
                registraInteresseRateazione(ctx, elenco, interesse, importi[indice], nullptr);
            registraTrattenuta(ctx, elenco, k, importi[indice], importi[indice]);
            registraInteresseNonTrattenuto(ctx, elenco, k);
        }
    } else if (nettoPrima <= Dec{}) {
        // Nothing can be withheld: every amount of the month stays unpaid.
        for (int k = 0; k < 22; ++k) {
            const int indice = VOCI_CARICATE[k];
            eliminaRighe(ctx, indice);
            if (importi[indice] > Dec{})
                sbRegistraNonTrattenuto730(ctx, INDICI[indice].codice, importi[indice]);
        }
        return;
    } else {
        // Part of it: each item in proportion, the last one taking what is left.
        impostaNetto(ctx, nettoPrima + riservato);
        const Dec mancante = -disponibile;
        Dec possibile = mancante < totale ? totale - mancante : Dec{};
        const Dec quota = Dec::dividi(possibile, totale) * Dec::daIntero(100);
        for (int k = 0; k < 22; ++k) {
            const int indice = VOCI_CARICATE[k];
            eliminaRighe(ctx, indice);
            const Dec importo = importi[indice];
            if (importo <= Dec{}) continue;
            if (possibile.zero()) {
                sbRegistraNonTrattenuto730(ctx, INDICI[VOCI_CARICATE[k]].codice, importo);
                continue;
            }
            char aa[7], qq[7], bb[7];
            importo.salva(aa, 7);
            quota.salva(qq, 7);
            base::perc_dec(aa, qq, bb);
            Dec b = arrotondato(decimale(bb));
            if (const char* interesse = codiceInteresse(indice))
                registraInteresseRateazione(ctx, elenco, interesse, b, &possibile);
            const Dec scarto = b - possibile;
            if ((scarto < Dec{} ? -scarto : scarto) <= Dec::daScalato(1000)) b = possibile;
            if (b > possibile) b = possibile;
            registraTrattenuta(ctx, elenco, k, importo, b);
            possibile -= b;
            registraInteresseNonTrattenuto(ctx, elenco, k);
        }
    }
    for (int tipo = 1; tipo <= 3; ++tipo)
        scriviRighe(ctx, elenco, tipo);
}

namespace {

// The refunds the desk carries into the operation, by the index of the carried amount: the '+'
// item each one pays. Indexes 12, 13, 17 and 18 carry no refund of a row.
struct RimborsoRiportato {
    int indice;
    const char* codice;
};
constexpr RimborsoRiportato RIMBORSI_RIPORTATI[] = {
    {0, "IRPVER"},  {1, "IRPVEC"},  {2, "ADDREG"}, {3, "ADDCOM"},  {4, "TASACC"},
    {5, "TASACO"},  {6, "ADCREG"},  {7, "ADCCOM"}, {8, "AACOMD"},  {9, "AACOMC"},
    {10, "IMPVER"}, {11, "IMPVEC"}, {14, "UDATT"}, {15, "CEDVER"}, {16, "CEDVEC"},
};

// The first advances have no refund row: their rows take the month's amount whatever their sign.
// Every other item's row takes it only when it withholds ('-'): its '+' row refunds a credit.
bool soloTrattenuta(const Indice730& voce) {
    if (voce.interesse) return false;
    const std::string_view c = voce.codice;
    return c != "IRPAC1" && c != "IRPAC3" && c != "CEDAC1" && c != "CEDAC3";
}

}  // namespace

int fnEsistonoRimborsiRiportati(const CalcoloBustaContext* ctx) {
    for (int i = 0; i < host::NUMERO_IMPORTI_RIPORTATI && i < 19; ++i) {
        if (i == 6 || i == 7) continue;
        if (!decimale(ctx->importiRiportati[i]).zero()) return 1;
    }
    return 0;
}

int fnRigheAssistenzaFiscale(CalcoloBustaContext* ctx, char* /*altriDati*/, int salta) {
    if (ctx == nullptr || salta != 0) return 0;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        char definizione[DIMENSIONE_RECORD] = {};
        if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, 32, ARCHIVIO_CAUSA,
                                                definizione, 0) != 1)
            continue;
        if (pds::lettera(definizione, pds::causa::CA_SEGNO) != '+') continue;
        const std::string_view nome = pds::testo(definizione, pds::causa::CA_CLASSE);
        for (const RimborsoRiportato& r : RIMBORSI_RIPORTATI) {
            if (nome != r.codice || r.indice >= host::NUMERO_IMPORTI_RIPORTATI) continue;
            char* riportato = ctx->importiRiportati[r.indice];
            const Dec importo = decimale(riportato);
            if (importo > Dec{}) {
                char* rr = riga(ctx, n);
                pds::setDec(rr, pds::riga_causale_busta::RCB_IMPORTO_UNITARIO, importo);
                pds::setDec(rr, pds::riga_causale_busta::RCB_IMPORTO, importo);
                salva(riportato, Dec{});
            }
            break;
        }
    }
    return 0;
}

void sbRigheAssistenzaFiscaleNumerica(CalcoloBustaContext* ctx) {
    if (ctx == nullptr) return;
    namespace f = pds::riga_causale_busta;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        char* r = riga(ctx, n);
        const std::string_view nome = personalizzazioneRiga(r);
        int indice = -1;
        for (int i = 0; i < INDICI_730; ++i)
            if (nome == INDICI[i].codice) indice = i;
        if (indice < 0) continue;
        if (soloTrattenuta(INDICI[indice]) && pds::lettera(r, f::RCB_SEGNO) != '-') continue;
        char importo[7], interesse_[7], tasso[7];
        if (fnImportoAssistenzaFiscaleNumerica(ctx, indice, importo, interesse_, tasso) == 0)
            continue;
        pds::setDec(r, f::RCB_IMPORTO_UNITARIO, arrotondato(decimale(importo)));
        if (fnCausaleImportoConPercentuale(INDICI[indice].codice) == 1) {
            pds::setDec(r, f::RCB_IMPORTO, arrotondato(decimale(interesse_)));
            pds::setDec(r, f::RCB_PERCENTUALE, decimale(tasso));
        }
    }
}

int fnRiportaAssistenzaFiscaleSuDati(const char* causali, char* altriDati, char* supplementari) {
    if (causali == nullptr || altriDati == nullptr || supplementari == nullptr) return 0;
    auto record = [&](char r) { return r == 'O' ? altriDati : supplementari; };
    // The total of the item's rows of the sign on the item record, as a positive amount.
    auto totale = [&](const char* personalizzazione, char segno) {
        char importo[7];
        if (labor::files::fnLAVLeggiImpCausaleSegnoW32(causali, importo, personalizzazione, segno,
                                                       1) != 0)
            return Dec{};
        const Dec t = decimale(importo);
        return t < Dec{} ? -t : t;
    };
    int cambiato = 0;
    for (const Piano730& piano : PIANI) {
        const Dec trattenuto = totale(piano.codice, '-');
        if (trattenuto.zero()) continue;
        char* r = record(piano.recordTrattenuto);
        pds::setDec(r, *piano.trattenuto, pds::dec(r, *piano.trattenuto) + trattenuto);
        cambiato = 1;
    }
    // What the employee still owes of each item, the second advances among them.
    for (const pds::residui_730::Residuo730& residuo : pds::residui_730::RESIDUI) {
        char* r = record(residuo.recordDebito);
        const Dec dovuto = pds::dec(r, *residuo.debito);
        const Dec trattenuto = totale(residuo.voce, '-');
        if (dovuto.zero() || trattenuto.zero()) continue;
        pds::setDec(r, *residuo.debito, dovuto > trattenuto ? dovuto - trattenuto : Dec{});
        cambiato = 1;
    }
    for (int c = 0; c < NUMERO_CREDITI_730; ++c) {
        const Dec rimborsato = totale(PERSONALIZZAZIONI_CREDITI_730[c], '+');
        if (rimborsato.zero()) continue;
        const Credito730& credito = CREDITI[c];
        char* r = record(credito.record);
        const Dec resto = pds::dec(r, *credito.credito) - rimborsato;
        pds::setDec(r, *credito.credito, resto < Dec{} ? Dec{} : resto);
        cambiato = 1;
    }
    return cambiato;
}

}  // namespace kal::payslip
