#include "payslip_engine/assegni/arretrati_busta_precedente.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/assegni/assegni_dati_dipendente.hpp"
#include "payslip_engine/assegni/causale_anfcon.hpp"
#include "payslip_engine/assegni/giorni_assegni_cig.hpp"
#include "payslip_engine/assegni/giorni_assegni_presenze.hpp"
#include "payslip_engine/assegni/incremento_assegni.hpp"
#include "payslip_engine/assegni/incremento_assegni_dati_f.hpp"
#include "payslip_engine/assegni/riscrivi_busta.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace ba = pds::busanfp;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
namespace lf = labor::files;
using core::Dec;

constexpr int GIORNI_MESE = 26;
// Up to these releases the allowance of earlier periods that a payslip paid through its month
// mask stood inside its own allowance (below 14260) or its previous-period total (to 14262).
constexpr long RELEASE_ARRETRATI_IN_ASSEGNO = 14260;
constexpr long ULTIMA_RELEASE_MASCHERA_MESI = 14262;
constexpr int MESI_ANNO_ASSEGNI = 12;
constexpr int LUNGHEZZA_COMPAGNO = 4096;

int azienda(const CalcoloBustaContext* ctx) {
    return std::atoi(ctx->codiceDittaTesto);
}

// The busanfp copy of the company (`codice` above 0) or the working copy (0); empty when its
// path cannot be made.
std::string percorsoBusAnfp(int codice) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusAnfp(codice, percorso) <= 0) return {};
    return percorso;
}

// A monthly and a daily amount INPS communicated for a month.
struct Coppia {
    Dec mensile, giornaliero;
};

using LetturaCoppia = int (*)(int anno, int mese, int dipendente, char* mensile, char* giornaliero);

Coppia coppiaDelMese(LetturaCoppia leggi, const char* busta) {
    char mensile[7] = {}, giornaliero[7] = {};
    leggi(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
          pds::intero(busta, bu::BU_DIPENDENTE), mensile, giornaliero);
    return {Dec::carica(mensile, 7), Dec::carica(giornaliero, 7)};
}

Dec entro(Dec valore, Dec massimo) {
    return valore > massimo ? massimo : valore;
}

Dec assoluto(Dec valore) {
    return valore < Dec{} ? -valore : valore;
}

// The current payslip's working record for the stored payslip's month: the one already written
// (`nuovo` false) or a cleared one with the key, the period and the flags "N".
struct RecordPeriodo {
    std::vector<char> dati = std::vector<char>(bus_anfp::LUNGHEZZA, '\0');
    bool nuovo = true;
};

RecordPeriodo recordDelPeriodo(const std::string& lavoro, const char* corrente, const char* busta) {
    RecordPeriodo r;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (!lavoro.empty() &&
        fnLeggiRecordBusAnfp(lavoro.c_str(), corrente, anno, mese, r.dati.data()) == 1) {
        r.nuovo = false;
        return r;
    }
    fnAzzeraRecordBusAnfp(r.dati.data());
    sbChiaveBusAnfp(corrente, r.dati.data());
    pds::setIntero(r.dati.data(), ba::BA_ANNO_PERIODO, anno);
    pds::setIntero(r.dati.data(), ba::BA_MESE_PERIODO, mese);
    for (const pds::Campo* flag : {&ba::BA_FLAG_72, &ba::BA_LETTERA, &ba::BA_FLAG_74})
        pds::setLettera(r.dati.data(), *flag, 'N');
    return r;
}

// What a current payslip without allowance days gets first, from the month's first pair.
enum class PrimaDeiGiorni {
    niente,
    mensileAssegni,      // the allowance's monthly amount, when it kept none, and its daily one
    coppiaIncremento,    // the increase's pair in its statement record
};

// How the days of a stored payslip without allowance days are found.
struct SenzaGiorni {
    PrimaDeiGiorni prima = PrimaDeiGiorni::niente;
    const Coppia* coppia = nullptr;  // the month's first pair, for `prima`
    bool sottraiSecondoRisultato = true;
    bool riscriviBusta = false;
};

// A current payslip without days gets the month's first pair before its days are counted: the
// allowance's monthly amount when it kept none (and the daily one in its statement record), or
// the increase's pair in its statement record.
void sbPrimaCoppiaBustaSenzaGiorni(char* busta, const SenzaGiorni& senza, bool corrente) {
    if (!corrente || senza.prima == PrimaDeiGiorni::niente) return;
    if (senza.prima == PrimaDeiGiorni::mensileAssegni) {
        if (!pds::dec(busta, bu::BU_ANF_MENSILE).zero()) return;
        pds::setDec(busta, bu::BU_ANF_MENSILE, senza.coppia->mensile);
    }
    std::vector<char> sbuste(LUNGHEZZA_COMPAGNO, '\0');
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), lf::MODO_LEGGI_ESTESO, 0) != 0)
        return;
    if (senza.prima == PrimaDeiGiorni::mensileAssegni) {
        pds::setDec(sbuste.data(), sb::SB_ANF_GIORNALIERO, senza.coppia->giornaliero);
    } else {
        pds::setDec(sbuste.data(), sb::SB_MASSIMALE_SECONDO, senza.coppia->mensile);
        pds::setDec(sbuste.data(), sb::SB_SECONDO_GIORNALIERO, senza.coppia->giornaliero);
    }
    lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), lf::MODO_SCRIVI_ESTESO, 0);
}

struct GiorniBusta {
    int giorni = 0;
    bool conCig = false;
};

// The allowance days of the stored payslip's month: its own (69), or those of its period less
// the wage supplement's, stored on it; without wage-supplement days the supplement's days of the
// period count too, a full month at most (26).
GiorniBusta giorniDellaBusta(CalcoloBustaContext* ctx, char* busta, const SenzaGiorni& senza) {
    const int codice = azienda(ctx);
    const bool corrente = fnBustaReleaseCorrente(busta) == 1;
    int16_t cig = 0;
    if (corrente) {
        sbGiorniAssegniCigSolidarieta(ctx, busta);
        fnNuovaCig_GiorniAssegniCigFigAltriEventi(codice, busta, nullptr, &cig, 0);
    } else {
        cig = static_cast<int16_t>(pds::intero(busta, bu::BU_GIORNI_FONDO));
    }
    int16_t secondo = 0;
    int giorni = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
    if (giorni != 0) {
        fnGiorniAssegniBustaPeriodo(ctx, codice, busta, &secondo);
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorni);
    } else {
        sbPrimaCoppiaBustaSenzaGiorni(busta, senza, corrente);
        const int periodo = fnGiorniAssegniBustaPeriodo(ctx, codice, busta, &secondo);
        giorni = senza.sottraiSecondoRisultato ? std::max(0, periodo - secondo) : periodo;
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorni);
        if (senza.riscriviBusta) sbRiscriviBustaPaga(busta, 0);
    }
    if (cig == 0) giorni = std::min(giorni + secondo, GIORNI_MESE);
    return {giorni, cig != 0};
}

// Payslips of releases up to 14262 paid the allowance of earlier months (their month mask) inside
// their own allowance or their previous-period total: that part is taken out of the payslip (in
// memory) and out of the current payslip's working record of the month it belonged to.
void togliArretratiMascheraMesi(const CalcoloBustaContext* ctx, const std::string& lavoro,
                                char* busta, bool soloSottoRelease14260 = false) {
    std::vector<char> conguaglio(LUNGHEZZA_COMPAGNO, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) != 0)
        return;
    const int maschera = pds::intero(conguaglio.data(), ab::AB_NC_MESI_ARRETRATI_ANF);
    const long release = labor::svc5::PAG_fnReleaseBusta_ToLongW32(busta);
    if (maschera == 0 || release > ULTIMA_RELEASE_MASCHERA_MESI) return;
    if (soloSottoRelease14260 && release >= RELEASE_ARRETRATI_IN_ASSEGNO) return;
    std::vector<char> sbuste(LUNGHEZZA_COMPAGNO, '\0');
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), lf::MODO_LEGGI_ESTESO, 0) != 0)
        return;
    const pds::Campo& campo =
        release < RELEASE_ARRETRATI_IN_ASSEGNO ? bu::BU_IMPORTO_CIG : bu::BU_TOTALE_TIPO_2;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int annoLuglio = pds::intero(busta, bu::BU_ANNO) - (mese >= 7 ? 0 : 1);
    for (int j = 0; j < MESI_ANNO_ASSEGNI; ++j) {
        if ((maschera & (1 << j)) == 0) continue;
        // Bits 0-5 are July to December, 6-11 January to June of the allowance year.
        const int meseArretrato = j < 6 ? j + 7 : j - 5;
        const int annoArretrato = j < 6 ? annoLuglio : annoLuglio + 1;
        const Dec pagato = pds::dec(sbuste.data(), sb::SB_ARRETRATI_ANF, meseArretrato - 1);
        if (pagato.zero()) continue;
        pds::setDec(busta, campo, pds::dec(busta, campo) - pagato);
        if (lavoro.empty()) continue;
        std::vector<char> record(bus_anfp::LUNGHEZZA, '\0');
        if (fnLeggiRecordBusAnfp(lavoro.c_str(), ctx->recordBusta, annoArretrato, meseArretrato,
                                 record.data()) != 1)
            continue;
        const Dec resta = pds::dec(record.data(), ba::BA_IMPORTO_37) - pagato;
        pds::setDec(record.data(), ba::BA_IMPORTO_37, resta < Dec{} ? Dec{} : resta);
        fnScriviRecordLavoro(lavoro.c_str(), record.data());
    }
    if (pds::dec(busta, campo) < Dec{}) pds::setDec(busta, campo, Dec{});
}

// The comparison of one amount pair: what was due for the days, within what the earlier payslips
// of the same month paid, against what the payslip paid.
struct Confronto {
    Coppia prima, seconda;
    Dec pagatoPrima, pagatoSeconda;  // the second as a positive amount
    Dec dovutoPrima, dovutoSeconda;
};

void dovutoPerGiorni(Confronto& c, int giorni) {
    c.dovutoPrima = c.prima.mensile;
    c.dovutoSeconda = c.seconda.mensile;
    if (giorni == GIORNI_MESE) return;
    c.dovutoPrima = Dec::daIntero(giorni) * c.prima.giornaliero;
    c.dovutoSeconda = Dec::daIntero(giorni) * c.seconda.giornaliero;
}

// A payslip that paid nothing or exactly the month's amount needs no comparison.
bool pagatoIlDovuto(const Confronto& c) {
    return (!c.pagatoPrima.zero() || c.prima.mensile.zero()) &&
           (!c.pagatoSeconda.zero() || c.seconda.mensile.zero()) &&
           c.pagatoPrima + c.pagatoSeconda == c.prima.mensile;
}

// The due amount of a further payslip of the month never takes the month past its amount.
Dec entroIlMese(Dec dovuto, Dec giaPagato, Dec mensile) {
    return giaPagato + dovuto > mensile ? mensile - giaPagato : dovuto;
}

// The fields of a pair in the working record.
struct CampiDifferenza {
    const pds::Campo& mensile;
    const pds::Campo& differenza;
};

// Adds the differences into the record, each within the monthly amount of its pair: the second
// is the second due amount less what the payslip paid of it. True when a difference was added.
bool sommaDifferenze(const Confronto& c, char* record, const CampiDifferenza& prima,
                     const CampiDifferenza& seconda, bool primaSempreEntro = false) {
    auto aggiungi = [&](const CampiDifferenza& campi, Dec differenza) {
        pds::setDec(record, campi.differenza,
                    entro(pds::dec(record, campi.differenza) + differenza,
                          pds::dec(record, campi.mensile)));
    };
    bool cambiato = false;
    if (!c.dovutoSeconda.zero() || !(c.pagatoPrima + c.pagatoSeconda).zero()) {
        const Dec secondaDifferenza = c.dovutoSeconda - c.pagatoSeconda;
        if (!secondaDifferenza.zero()) {
            aggiungi(seconda, secondaDifferenza);
            cambiato = true;
        }
        const Dec primaDifferenza = c.dovutoPrima - c.pagatoPrima;
        if (!primaDifferenza.zero()) {
            aggiungi(prima, primaDifferenza);
            cambiato = true;
        }
    } else if (c.pagatoPrima.zero() && !c.dovutoPrima.zero()) {
        aggiungi(prima, c.dovutoPrima);
        cambiato = true;
    }
    if (primaSempreEntro) aggiungi(prima, Dec{});
    return cambiato;
}

const CampiDifferenza PRIMA_ANF{ba::BA_IMPORTO_23, ba::BA_IMPORTO_37};
const CampiDifferenza SECONDA_ANF{ba::BA_IMPORTO_51, ba::BA_IMPORTO_65};
const CampiDifferenza PRIMA_INCREMENTO{ba::BA_INCREMENTO_MENSILE, ba::BA_IMPORTO_RECUPERATO};
const CampiDifferenza SECONDA_INCREMENTO{ba::BA_SECONDO_INCREMENTO_MENSILE, ba::BA_SECONDO_IMPORTO};

void salvaCoppie(char* record, const Confronto& c, const pds::Campo& m1, const pds::Campo& g1,
                 const pds::Campo& m2, const pds::Campo& g2) {
    pds::setDec(record, m1, c.prima.mensile);
    pds::setDec(record, g1, c.prima.giornaliero);
    pds::setDec(record, m2, c.seconda.mensile);
    pds::setDec(record, g2, c.seconda.giornaliero);
}

// The days of a payslip of a chosen month: its own or, without them, those of its period, in
// memory only.
GiorniBusta giorniInMemoria(CalcoloBustaContext* ctx, char* busta, bool sottraiSecondo) {
    SenzaGiorni senza;
    senza.sottraiSecondoRisultato = sottraiSecondo;
    return giorniDellaBusta(ctx, busta, senza);
}

void aggiungiA(char* record, const pds::Campo& campo, Dec importo) {
    pds::setDec(record, campo, pds::dec(record, campo) + importo);
}

// The walk over the base payslips of one month, all numbers.
int scorriMese(CalcoloBustaContext* ctx, const char* busta, int mese, int anno, char* record,
               labor::files::VisitatoreBusta visitatore) {
    StatoArretratoMese stato{ctx, record, 0};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, pds::intero(busta, bu::BU_DIPENDENTE), "B",
                                             0, mese, ' ', 0, 0, visitatore, &stato);
    return stato.scritto;
}

}  // namespace

int fnArretratoAnfBusta(char* busta, void* dati) {
    auto* stato = static_cast<StatoArretratiAnf*>(dati);
    CalcoloBustaContext* ctx = stato->ctx;
    const char* corrente = ctx->recordBusta;
    const std::string lavoro = percorsoBusAnfp(0);
    togliArretratiMascheraMesi(ctx, lavoro, busta);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // A month the host has made final is not compared again.
    std::vector<char> definitivo(bus_anfp::LUNGHEZZA, '\0');
    if (const std::string aziendale = percorsoBusAnfp(azienda(ctx));
        !aziendale.empty() &&
        fnLeggiRecordBusAnfp(aziendale.c_str(), corrente, anno, mese, definitivo.data()) == 1)
        return BUSTA_SALTATA;

    Confronto c;
    c.prima = coppiaDelMese(ANF_fnImportiINPSAssegniEx, busta);
    c.seconda = coppiaDelMese(fnImportiINPSAssegniAnfcon, busta);
    char anfcon[7] = {};
    fnImportoAnfconBusta(busta, anfcon);
    c.pagatoPrima = pds::dec(busta, bu::BU_IMPORTO_CIG);
    c.pagatoSeconda = assoluto(Dec::carica(anfcon, 7));
    if (pagatoIlDovuto(c)) return BUSTA_SALTATA;

    RecordPeriodo r = recordDelPeriodo(lavoro, corrente, busta);
    char* record = r.dati.data();
    salvaCoppie(record, c, ba::BA_IMPORTO_23, ba::BA_IMPORTO_30, ba::BA_IMPORTO_51,
                ba::BA_IMPORTO_58);

    SenzaGiorni senza;
    senza.riscriviBusta = true;
    // A current payslip that kept no monthly amount gets that of the data C first.
    senza.prima = PrimaDeiGiorni::mensileAssegni;
    senza.coppia = &c.prima;
    const GiorniBusta g = giorniDellaBusta(ctx, busta, senza);
    dovutoPerGiorni(c, g.giorni);
    if (pds::intero(busta, bu::BU_NUMERO) > 0) {
        char assegno[7] = {}, anfconPagato[7] = {};
        ANF_sbImpErogatoBustePrec(azienda(ctx), busta, assegno, anfconPagato);
        c.dovutoPrima = entroIlMese(c.dovutoPrima, Dec::carica(assegno, 7),
                                    pds::dec(record, ba::BA_IMPORTO_23));
        c.dovutoSeconda = entroIlMese(c.dovutoSeconda, Dec::carica(anfconPagato, 7),
                                      pds::dec(record, ba::BA_IMPORTO_51));
    }
    if (!sommaDifferenze(c, record, PRIMA_ANF, SECONDA_ANF)) return BUSTA_SALTATA;

    pds::setIntero(record, ba::BA_GIORNI, pds::intero(record, ba::BA_GIORNI) + g.giorni);
    pds::setLettera(record, ba::BA_FLAG_72, 'N');
    pds::setLettera(record, ba::BA_LETTERA, 'N');
    if (lavoro.empty() || fnScriviRecordLavoro(lavoro.c_str(), record) != 0) return BUSTA_SALTATA;
    stato->scritto = 1;
    return ARRETRATO_SCRITTO;
}

int fnArretratoIncrementoBusta(char* busta, void* dati) {
    auto* stato = static_cast<StatoArretratiAnf*>(dati);
    CalcoloBustaContext* ctx = stato->ctx;
    const char* corrente = ctx->recordBusta;
    const std::string lavoro = percorsoBusAnfp(0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> definitivo(bus_anfp::LUNGHEZZA, '\0');
    if (const std::string aziendale = percorsoBusAnfp(azienda(ctx));
        !aziendale.empty() &&
        fnLeggiRecordBusAnfp(aziendale.c_str(), corrente, anno, mese, definitivo.data()) == 1 &&
        fnEsistonoImportiBusAnfp(definitivo.data()) == 1)
        return BUSTA_SALTATA;

    Confronto c;
    c.prima = coppiaDelMese(fnImportiIncrementoDatiF, busta);
    c.seconda = coppiaDelMese(fnImportiIncrementoDatiFSecondaVoce, busta);
    char primo[7] = {}, secondo[7] = {};
    sbImportiIncrementoBusta(busta, primo, secondo);
    c.pagatoPrima = Dec::carica(primo, 7);
    c.pagatoSeconda = assoluto(Dec::carica(secondo, 7));
    if (pagatoIlDovuto(c)) return BUSTA_SALTATA;

    RecordPeriodo r = recordDelPeriodo(lavoro, corrente, busta);
    char* record = r.dati.data();
    salvaCoppie(record, c, ba::BA_INCREMENTO_MENSILE, ba::BA_INCREMENTO_GIORNALIERO,
                ba::BA_SECONDO_INCREMENTO_MENSILE, ba::BA_SECONDO_INCREMENTO_GIORNALIERO);

    SenzaGiorni senza;
    // A current payslip without days gets the month's first pair in its statement record.
    senza.prima = PrimaDeiGiorni::coppiaIncremento;
    senza.coppia = &c.prima;
    const GiorniBusta g = giorniDellaBusta(ctx, busta, senza);
    dovutoPerGiorni(c, g.giorni);
    if (pds::intero(busta, bu::BU_NUMERO) > 0) {
        char giaPrimo[7] = {}, giaSecondo[7] = {};
        sbImportiIncrementoErogatiBustePrec(azienda(ctx), busta, giaPrimo, giaSecondo);
        c.dovutoPrima = entroIlMese(c.dovutoPrima, Dec::carica(giaPrimo, 7),
                                    pds::dec(record, ba::BA_INCREMENTO_MENSILE));
        c.dovutoSeconda = entroIlMese(c.dovutoSeconda, Dec::carica(giaSecondo, 7),
                                      pds::dec(record, ba::BA_SECONDO_INCREMENTO_MENSILE));
    }
    if (!sommaDifferenze(c, record, PRIMA_INCREMENTO, SECONDA_INCREMENTO)) return BUSTA_SALTATA;

    // A record the allowance's own comparison wrote keeps its days and flags.
    if (r.nuovo)
        pds::setIntero(record, ba::BA_GIORNI, pds::intero(record, ba::BA_GIORNI) + g.giorni);
    if (lavoro.empty() || fnScriviRecordLavoro(lavoro.c_str(), record) != 0) return BUSTA_SALTATA;
    stato->scritto = 1;
    return ARRETRATO_SCRITTO;
}

int fnArretratoAnfMeseBusta(char* busta, void* dati) {
    auto* stato = static_cast<StatoArretratoMese*>(dati);
    CalcoloBustaContext* ctx = stato->ctx;
    char* record = stato->record;
    Confronto c;
    c.prima = coppiaDelMese(ANF_fnImportiINPSAssegniEx, busta);
    if (c.prima.mensile.zero()) return BUSTA_SALTATA;
    c.seconda = coppiaDelMese(fnImportiINPSAssegniAnfcon, busta);
    togliArretratiMascheraMesi(ctx, {}, busta, true);
    char anfcon[7] = {};
    fnImportoAnfconBusta(busta, anfcon);
    c.pagatoPrima = pds::dec(busta, bu::BU_IMPORTO_CIG);
    c.pagatoSeconda = assoluto(Dec::carica(anfcon, 7));

    const GiorniBusta g = giorniInMemoria(ctx, busta, false);
    dovutoPerGiorni(c, g.giorni);
    salvaCoppie(record, c, ba::BA_IMPORTO_23, ba::BA_IMPORTO_30, ba::BA_IMPORTO_51,
                ba::BA_IMPORTO_58);
    if (pds::intero(busta, bu::BU_NUMERO) > 0) {
        char assegno[7] = {}, anfconPagato[7] = {};
        ANF_sbImpErogatoBustePrec(azienda(ctx), busta, assegno, anfconPagato);
        c.dovutoPrima = entroIlMese(c.dovutoPrima, Dec::carica(assegno, 7), c.prima.mensile);
        c.dovutoSeconda =
            entroIlMese(c.dovutoSeconda, Dec::carica(anfconPagato, 7), c.seconda.mensile);
    }
    aggiungiA(record, ba::BA_ASSEGNO_PAGATO, c.pagatoPrima);
    aggiungiA(record, ba::BA_ANFCON_PAGATO, c.pagatoSeconda);
    pds::setIntero(record, ba::BA_GIORNI,
                   std::min(pds::intero(record, ba::BA_GIORNI) + g.giorni, GIORNI_MESE));
    sommaDifferenze(c, record, PRIMA_ANF, SECONDA_ANF, true);
    stato->scritto = 1;
    return ARRETRATO_SCRITTO;
}

int fnArretratoIncrementoMeseBusta(char* busta, void* dati) {
    auto* stato = static_cast<StatoArretratoMese*>(dati);
    CalcoloBustaContext* ctx = stato->ctx;
    char* record = stato->record;
    Confronto c;
    c.prima = coppiaDelMese(fnImportiIncrementoDatiF, busta);
    if (c.prima.mensile.zero()) return BUSTA_SALTATA;
    c.seconda = coppiaDelMese(fnImportiIncrementoDatiFSecondaVoce, busta);
    char primo[7] = {}, secondo[7] = {};
    sbImportiIncrementoBusta(busta, primo, secondo);
    c.pagatoPrima = Dec::carica(primo, 7);
    c.pagatoSeconda = assoluto(Dec::carica(secondo, 7));

    const GiorniBusta g = giorniInMemoria(ctx, busta, true);
    dovutoPerGiorni(c, g.giorni);
    salvaCoppie(record, c, ba::BA_INCREMENTO_MENSILE, ba::BA_INCREMENTO_GIORNALIERO,
                ba::BA_SECONDO_INCREMENTO_MENSILE, ba::BA_SECONDO_INCREMENTO_GIORNALIERO);
    if (pds::intero(busta, bu::BU_NUMERO) > 0) {
        char giaPrimo[7] = {}, giaSecondo[7] = {};
        sbImportiIncrementoErogatiBustePrec(azienda(ctx), busta, giaPrimo, giaSecondo);
        c.dovutoPrima = entroIlMese(c.dovutoPrima, Dec::carica(giaPrimo, 7), c.prima.mensile);
        c.dovutoSeconda =
            entroIlMese(c.dovutoSeconda, Dec::carica(giaSecondo, 7), c.seconda.mensile);
    }
    aggiungiA(record, ba::BA_INCREMENTO_PAGATO, c.pagatoPrima);
    aggiungiA(record, ba::BA_SECONDO_INCREMENTO_PAGATO, c.pagatoSeconda);
    const Dec prima = pds::dec(record, ba::BA_IMPORTO_RECUPERATO);
    sommaDifferenze(c, record, PRIMA_INCREMENTO, SECONDA_INCREMENTO, true);
    // The payslip carries only the allowance's first difference of these months.
    aggiungiA(record, ba::BA_IMPORTO_37, pds::dec(record, ba::BA_IMPORTO_RECUPERATO) - prima);
    stato->scritto = 1;
    return ARRETRATO_SCRITTO;
}

int fnCalcoloAnfArretratoMese(CalcoloBustaContext* ctx, int azienda, const char* busta, int mese,
                              int anno, char* record) {
    (void)azienda;
    if (ctx == nullptr || busta == nullptr || record == nullptr) return 0;
    return scorriMese(ctx, busta, mese, anno, record, fnArretratoAnfMeseBusta);
}

int fnCalcoloIncrementoArretratoMese(CalcoloBustaContext* ctx, int azienda, const char* busta,
                                     int mese, int anno, char* record) {
    (void)azienda;
    if (ctx == nullptr || busta == nullptr || record == nullptr ||
        fnMeseIncrementoAssegni(mese, anno) == 0)
        return 0;
    return scorriMese(ctx, busta, mese, anno, record, fnArretratoIncrementoMeseBusta);
}

}  // namespace kal::payslip
