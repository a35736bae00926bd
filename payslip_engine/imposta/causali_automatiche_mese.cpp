#include "payslip_engine/imposta/causali_automatiche_mese.hpp"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/tabella_cassa_edile_valida.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/imposta/addizionali_rate.hpp"
#include "payslip_engine/imposta/causali_addizionali.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// Rows the engine always recomputes: the holiday and leave items of the month, the
// collaborators' holiday and leave, the recovery of the 13th and the stops of the ledgers.
constexpr std::string_view SEMPRE_RICALCOLATE[] = {"NGOFEH", "NGOFEG", "NGOEXH", "NGOEXG",
                                                   "NGOPER", "COOPFE", "COOPPE", "RECTRE",
                                                   "STOFER", "STOPER", "STOALT"};
// The deductions of the additional pays, recomputed with them.
constexpr std::string_view DETRAZIONI_MENSILITA[] = {"DETR13", "DET13P", "DETR14", "DET14P",
                                                     "DETR15", "DET15P", "DETR16", "DET16P"};

bool collaboratoreNonDipendente(const char* anagrafica) {
    return pds::lettera(anagrafica, dip::DIP_TIPO_DIPENDENTE) == 'D' &&
           pds::lettera(anagrafica, dip::DIP_TIPO_COLLABORATORE) != '2';
}

// The codes of the additional pays the company pays, as the rows carry them: a collaborator's,
// an amount of the numeric sheet, or the accrued pay.
std::vector<std::string_view> codiciMensilita(const char* ditta, const char* anagrafica,
                                              char tipoBusta) {
    std::vector<std::string_view> codici;
    const bool collaboratore = collaboratoreNonDipendente(anagrafica);
    const bool importo = pds::lettera(anagrafica, dip::DIP_MENSILITA_IMPORTO) == 'S';
    if (pds::lettera(ditta, dt::DT_TREDICESIMA) == 'S')
        codici.push_back(collaboratore ? "COOP13" : importo ? "IMP13" : "TREDI");
    if (pds::lettera(ditta, dt::DT_QUATTORDICESIMA) == 'S')
        codici.push_back(collaboratore ? "COOP14" : importo ? "IMP14" : "QUATT");
    if (pds::lettera(ditta, dt::DT_QUINDICESIMA) == 'S' && !collaboratore)
        codici.push_back("QUIND");
    if (pds::lettera(ditta, dt::DT_SEDICESIMA) == 'S' && !collaboratore) codici.push_back("SEDIC");
    if (pds::lettera(anagrafica, dip::DIP_TIPO_DIPENDENTE) == 'D' &&
        pds::lettera(anagrafica, dip::DIP_TIPO_COLLABORATORE) == '1' && tipoBusta == 'B') {
        codici.push_back("COOPFE");
        codici.push_back("COOPPE");
    }
    return codici;
}

template <typename Elenco>
bool iniziaCon(const char* riga, const Elenco& codici) {
    for (std::string_view codice : codici)
        if (pds::inizia(riga, rcb::RCB_PERSONALIZZAZIONE, codice)) return true;
    return false;
}

// What the direct-transfer search finds on the payslip of the company the worker came from or
// went to, for the payslip's company, year, employee and month.
PassaggioDirettoEsito passaggioDiretto(const CalcoloBustaContext* ctx, int32_t cosa) {
    const char* busta = ctx->recordBusta;
    PassaggioDirettoEsito esito{};
    esito.cosaRaccogliere = cosa;
    fnBustaRapportoPassaggioDiretto(std::atoi(ctx->codiceDittaTesto),
                                    static_cast<int>(pds::intero(busta, bu::BU_ANNO)),
                                    static_cast<int>(pds::intero(busta, bu::BU_DIPENDENTE)),
                                    static_cast<int>(pds::intero(busta, bu::BU_MESE)), &esito);
    return esito;
}

// The payslip's holiday, leave and other-absence movements are booked again from its rows, except
// in a ledger where the other company of a direct transfer already holds the transfer movement.
// The transfer movements themselves (code '5') go only when the company has the year of that
// ledger start in a month other than December.
void riprenotaLibroFerie(CalcoloBustaContext* ctx) {
    const PassaggioDirettoEsito esito = passaggioDiretto(ctx, RACCOGLI_MOVIMENTI_FERIE);
    struct Libro {
        char tipo;
        const pds::Campo* meseInizio;
    };
    constexpr Libro LIBRI[] = {
        {'F', &dt::DT_INIZIO_FERIE}, {'P', &dt::DT_INIZIO_PERMESSI}, {'A', &dt::DT_INIZIO_ALTRI}};
    for (int i = 0; i < 3; ++i) {
        if (esito.movimenti[i] != 0) continue;
        const int mese = pds::intero(ctx->recordDitta, *LIBRI[i].meseInizio);
        if (mese != 0 && mese != 12)
            fnCancellaMovimentiFeper(ctx->recordDitta, ctx->recordBusta, LIBRI[i].tipo, '5', -1);
        for (const char codice : {'6', '1', '8'})
            fnCancellaMovimentiFeper(ctx->recordDitta, ctx->recordBusta, LIBRI[i].tipo, codice, -1);
    }
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        fnScaricaAssenzeGoduteFeper(ctx, ctx->recordBusta, ctx->recordDitta,
                                    ctx->anagraficaDipendente, n);
}

// The additional pays due in the payslip's month: the company pays it, in this month and on this
// kind of payslip. The 13th and 14th are not put in again while the payslip keeps its additional
// pays, nor, for an employee who takes them in the month of leaving ('2'), on a payslip without
// termination; the 15th and 16th are not a collaborator's.
struct Dovute {
    bool tredicesima, quattordicesima, quindicesima, sedicesima;
};
Dovute mensilitaDovute(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* ditta = ctx->recordDitta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const bool senzaCessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE) == 0;
    auto dovuta = [&](const pds::Campo& paga, const pds::Campo& meseDitta,
                      const pds::Campo& genereDitta) {
        return pds::lettera(ditta, paga) == 'S' && pds::intero(ditta, meseDitta) == mese &&
               pds::lettera(ditta, genereDitta) == genere;
    };
    const bool conserva = ctx->causaliAutomatiche.conservaMensilitaAggiuntive != 0;
    const bool collaboratore = collaboratoreNonDipendente(anagrafica);
    Dovute d{};
    d.tredicesima =
        !conserva &&
        dovuta(dt::DT_TREDICESIMA, dt::DT_FINE_MATURAZIONE_13, dt::DT_TREDICESIMA_IN_BUSTA) &&
        !(senzaCessazione && pds::lettera(anagrafica, dip::DIP_TREDICESIMA_2) == '2');
    d.quattordicesima =
        !conserva &&
        dovuta(dt::DT_QUATTORDICESIMA, dt::DT_FINE_MATURAZIONE_14,
               dt::DT_QUATTORDICESIMA_IN_BUSTA) &&
        !(senzaCessazione && pds::lettera(anagrafica, dip::DIP_QUATTORDICESIMA_2) == '2');
    d.quindicesima = !collaboratore && dovuta(dt::DT_QUINDICESIMA, dt::DT_FINE_MATURAZIONE_15,
                                              dt::DT_QUINDICESIMA_IN_BUSTA);
    d.sedicesima = !collaboratore && dovuta(dt::DT_SEDICESIMA, dt::DT_FINE_MATURAZIONE_16,
                                            dt::DT_SEDICESIMA_IN_BUSTA);
    return d;
}

}  // namespace

int fnInserisciCausaliAutomaticheMese(CalcoloBustaContext* ctx, char* altriDati, int inserimento) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return -1;
    const char* busta = ctx->recordBusta;
    const char* ditta = ctx->recordDitta;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return 0;

    const bool tabellaValida =
        fnTabellaCassaEdileValida(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE)) >= 1;
    const Dovute dovute = mensilitaDovute(ctx);

    const std::vector<std::string_view> mensilita =
        tabellaValida ? std::vector<std::string_view>{}
                      : codiciMensilita(ditta, anagrafica, ctx->datiBusta.tipoBusta);
    const bool conservaRicalcolo =
        pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' || ctx->modoCalcolo != 1;
    bool cambiata = false;
    CausaliAutomaticheContesto& astfr = ctx->causaliAutomatiche;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        char* riga = ctx->righeCausali[n];
        if (leggiParola(riga, rcb::RCB_CODICE) == 0) continue;
        if (iniziaCon(riga, SEMPRE_RICALCOLATE)) {
            fnEliminaRigaCausale(ctx, n);
            cambiata = true;
            continue;
        }
        if (!tabellaValida &&
            (iniziaCon(riga, mensilita) || iniziaCon(riga, DETRAZIONI_MENSILITA)) &&
            !(pds::lettera(riga, rcb::RCB_BLOCCATA) == 1 && conservaRicalcolo)) {
            fnEliminaRigaCausale(ctx, n);
            cambiata = true;
            continue;
        }
        if (astfr.contatoreAstfr > 0 &&
            (pds::lettera(busta, bu::BU_GENERE) == 'B' || ctx->tipoConguaglio != 0) &&
            pds::inizia(riga, rcb::RCB_PERSONALIZZAZIONE, "ASTFR")) {
            if (astfr.modoAstfr == 1 && astfr.numeroAstfr > 0) {
                const Dec numero = Dec::daIntero(astfr.numeroAstfr);
                switch (pds::lettera(riga, rcb::RCB_UNITA)) {
                    case 'G':
                        pds::setDec(riga, rcb::RCB_ORE, numero);
                        break;
                    case 'H':
                        pds::setDec(riga, rcb::RCB_ORE,
                                    numero * pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE));
                        break;
                    default:
                        break;
                }
            } else {
                fnEliminaRigaCausale(ctx, n);
                astfr.contatoreAstfr = 0;
            }
            cambiata = true;
        }
    }
    if (cambiata) sbCompattaRigheCausali(ctx);
    if (inserimento == 1) riprenotaLibroFerie(ctx);

    // The additional pays due in the month go in again, on their accrual of the month; an
    // accrual that met a step not available (its message shown) leaves them out and says so.
    if (inserimento == 1 && !tabellaValida) {
        if (sbMaturazioneMensilitaAggiuntive(ctx, altriDati) != 0) return -1;
        if (dovute.tredicesima) fnCausaleTredicesima(ctx);
        if (dovute.quattordicesima) fnCausaleQuattordicesima(ctx);
        if (dovute.quindicesima) sbCausaliQuindicesimaSedicesima(ctx, "QUIND", 5);
        if (dovute.sedicesima) sbCausaliQuindicesimaSedicesima(ctx, "SEDIC", 5);
    }

    // The surcharge rows are valued again below; the advance of the municipal surcharge is noted.
    bool accontoPresente = false;
    int righeInUso = 0;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        char* riga = ctx->righeCausali[n];
        if (leggiParola(riga, rcb::RCB_CODICE) == 0) break;
        righeInUso = n + 1;
        const bool sospesa = pds::inizia(riga, rcb::RCB_PERSONALIZZAZIONE, "COMSOS") ||
                             pds::inizia(riga, rcb::RCB_PERSONALIZZAZIONE, "REGSOS");
        if (pds::inizia(riga, rcb::RCB_PERSONALIZZAZIONE, "COMUN") ||
            pds::inizia(riga, rcb::RCB_PERSONALIZZAZIONE, "REGION") ||
            (sospesa && pds::lettera(riga, rcb::RCB_SEGNO) == '+')) {
            pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, Dec{});
            pds::setDec(riga, rcb::RCB_IMPORTO, Dec{});
        }
        if (pds::inizia(riga, rcb::RCB_PERSONALIZZAZIONE, "COMACC")) accontoPresente = true;
    }

    // A payslip without the advance gets it, unless the worker came by direct transfer from a
    // company whose payslip of the month already withholds his municipal surcharge.
    if (!accontoPresente && passaggioDiretto(ctx, RACCOGLI_ADDIZIONALI).conComunale == 0) {
        isam::ArchivioAperto causa("/usr/pag/base/causa", 'r', 'm');
        if (!causa) {
            sbErroreBusta(99, fmt::format("Errore <{}> in apertura archivio: /usr/pag/base/causa",
                                          causa.errore())
                                  .c_str());
        } else {
            // The advance takes the first free row, after the rows in use.
            fnInserisciCausaleAddizionale(ctx, "COMACC", 2, ' ', &righeInUso, causa);
        }
    }
    sbValorizzaCausaliAddizionali(ctx);
    return 0;
}

}  // namespace kal::payslip
