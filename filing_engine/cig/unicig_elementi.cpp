/*
 * Splits a worker's base unicig_r element into elements for the single CIG events paid directly,
 * and later fills in their amounts. fnCostruisciElementiUnicig reads the base, matches the month's
 * evcig events with the payslip's items, keeps for each event the weeks where its item stands on
 * attendance days, writes the results and deletes the base. fnImportiEventiUnicig then walks the
 * written elements and takes their totals from evcigtmp. The family allowance functions serve the
 * later completion of the same elements. The steps are joined through the unicig_r records, not
 * through variables, so building must come first.
 */
#include "filing_engine/cig/unicig_elementi.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/calendar/eventi_cig_tele_cg.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/cig/cigsol_busta.hpp"
#include "filing_engine/cig/importi_eventi_cig.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "filing_engine/cig/tipi_evento_cig_contribuzione.hpp"
#include "filing_engine/cig/unicig_record.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/sindac.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/causali_fisse_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ur = pds::unicig_r;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
namespace bu = pds::buste;
namespace pr = pds::pres;
namespace lf = labor::files;
namespace svc5 = labor::svc5;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_CODICE = 3;
constexpr int CELLE_SETTIMANA = 19;
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace fs = pds::fonsol;
namespace rv = pds::tele_rv_voce;

// The payslip's code, quantity, rate and amount cells run in parallel, so one index reads all four
// for the same item.
constexpr int NUMERO_VOCI = cb::CB_CODICE.ripetizioni;
constexpr int SLOT_PRESENZA = 5;

// The union table (/usr/pag/base/sindac, kind 83): the union code of the declaration.
constexpr const char* SINDACATI = "/usr/pag/base/sindac";
constexpr int LAYOUT_SINDACATI = 83;
// The information item of the family allowance.
constexpr int LAYOUT_VOCE_INFORMATIVA = rv::tracciato.numeroLayout;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;
// Flag 4 of the worker record: the worker has UniEmens-CIG elements.
constexpr int INDICATORE_UNIEMENS_CIG = 4;

constexpr int TIPO_CIG_ORDINARIA = 6;
constexpr int TIPO_CIG_STRAORDINARIA = 7;
constexpr int TIPO_CIG_DEROGA = 8;
constexpr int TIPO_CIG_ASSEGNO_ORDINARIO = 10;
constexpr int TIPO_CIG_ASSEGNO_SOLIDARIETA = 14;

bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// A type listed here also needs a code in sbCodiceEventoTipoCig and a class in classeTipoCig. A
// type added here alone would have no class, so fnCausaleCigEvento would answer 0 and no element
// would be built for it.
bool tipoCigElemento(int tipo) {
    return tipo == TIPO_CIG_ORDINARIA || tipo == TIPO_CIG_STRAORDINARIA ||
           tipo == TIPO_CIG_DEROGA || tipo == TIPO_CIG_ASSEGNO_ORDINARIO ||
           tipo == TIPO_CIG_ASSEGNO_SOLIDARIETA;
}

// Number 0 marks a free group. The walks over the weeks in use stop at the first one, so those
// weeks must stand together at the front.
int numeroGruppo(const char* r, int g) {
    return pds::intero(r, ur::UR_SETTIMANA_NUMERO, g);
}
// Code i of week group g: the group's 57 bytes hold the 19 codes of the month's event table.
char* codiceGruppo(char* r, int g, int i) {
    return pds::posto(r, ur::UR_SETTIMANA_EVENTI, g) + i * ur::UR_EVENTO_CODICE.lunghezza;
}

// The code of a CIG type: 6 COR, 7 CSR, 8 CDR, 10 AOR, 14 ASR; three blanks for any other.
void sbCodiceEventoTipoCig(int tipo, char* codice) {
    const char* c = "   ";
    switch (tipo) {
        case TIPO_CIG_ORDINARIA:
            c = "COR";
            break;
        case TIPO_CIG_STRAORDINARIA:
            c = "CSR";
            break;
        case TIPO_CIG_DEROGA:
            c = "CDR";
            break;
        case TIPO_CIG_ASSEGNO_ORDINARIO:
            c = "AOR";
            break;
        case TIPO_CIG_ASSEGNO_SOLIDARIETA:
            c = "ASR";
            break;
        default:
            break;
    }
    std::memcpy(codice, c, LUNGHEZZA_CODICE);
}

// The personalisation (class) a pay item must begin with for an event of CIG type `tipo`.
const char* classeTipoCig(int tipo) {
    // Types 6, 10 and 14 share one class, so the class alone does not identify the event, and
    // fnCausaleCigEvento also looks the item up in evcigbs. The null given for any other type
    // means that no item can match.
    switch (tipo) {
        case TIPO_CIG_ORDINARIA:
        case TIPO_CIG_ASSEGNO_ORDINARIO:
        case TIPO_CIG_ASSEGNO_SOLIDARIETA:
            return "CIGFI";
        case TIPO_CIG_STRAORDINARIA:
            return "CGSFI";
        case TIPO_CIG_DEROGA:
            return "CGDFI";
        default:
            return nullptr;
    }
}

std::string percorsoEvCigBs(int azienda) {
    char percorso[512];
    // An empty path tells the callers that there is no archive to ask; each of them tests for it
    // before use.
    if (fnPathArchivioEvCigBs(azienda, percorso, sizeof percorso) == 0) return {};
    return percorso;
}

// The code of the event for the week: the type's code, FDR for a fund CDR, the fund's codes (or
// AIO / AIS) for AOR and ASR under the single ceiling.
void codiceSettimana(const char* azienda, const char* evento, const char* busta, char* codice) {
    // A type 8 event starts as CDR; with a fund contribution it becomes FDR and the choice ends
    // there. A type 10 event starts as AOR; under the single ceiling it takes the fund's own code,
    // or AIO when no fund record is found. Outside the single ceiling AOR stays.
    sbCodiceEventoTipoCig(pds::intero(evento, ec::EC_TIPO), codice);
    if (fnIsCdrFondo(codice, busta) == 1) {
        std::memcpy(codice, "FDR", LUNGHEZZA_CODICE);
        return;
    }
    if (fnIsAorAsrMassimaleUnico(codice, busta) != 1) return;
    const bool aor = std::memcmp(codice, "AOR", LUNGHEZZA_CODICE) == 0;
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    if (fnLeggiFondoSolidarieta(pds::intero(azienda, pds::ditte::DT_DITTA),
                                pds::intero(azienda, pds::ditte::DT_CAMPO_FONDO),
                                pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data(),
                                busta) == 1)
        std::memcpy(codice,
                    pds::posto(fondo.data(),
                               aor ? fs::FS_CODICE_AOR_MASSIMALE : fs::FS_CODICE_ASR_MASSIMALE),
                    LUNGHEZZA_CODICE);
    else
        std::memcpy(codice, aor ? "AIO" : "AIS", LUNGHEZZA_CODICE);
}

// Whether one of the event slots of the attendance record is an event linked to pay item
// `causale`.
bool presenzaConCausale(const char* presenza, int causale, std::vector<char>& definizione) {
    for (int i = 0; i < SLOT_PRESENZA; ++i) {
        const int codice = pds::intero(presenza, pr::PR_EVENTO, i);
        if (codice == 0) continue;
        if (fnLeggiEvento(codice, NESSUN_ARCHIVIO_EVENTI, definizione.data()) != 1) continue;
        if (pds::intero(definizione.data(), pds::eventi::EV_CAUSALE) == causale) return true;
    }
    return false;
}

// Whether pay item `causale` stands on an attendance day of the employee in week `settimana`.
bool settimanaConCausale(isam::ArchivioAperto& presenze, int dipendente, int causale, int settimana,
                         int anno) {
    char inizio[4], fine[4];
    sbDateSettimana(settimana, anno, inizio, fine);
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    std::vector<char> definizione(LUNGHEZZA_EVENTO, ' ');
    if (r.size() < static_cast<std::size_t>(pr::PR_EVENTO.fine())) return false;
    // Dates are running day numbers, so stepping by one crosses month and year ends, and each day
    // gets its own year, month and day in the key. A week from 29 January to 4 February looks up
    // three days in month 1 and four in month 2.
    for (int32_t g = core::caricaInt32(inizio); g <= core::caricaInt32(fine); ++g) {
        const core::DataCivile d = core::dataDaNumero(g);
        // The previous read has filled the record, so it is cleared before the next key is set;
        // otherwise key bytes not set below would keep old values.
        std::fill(r.begin(), r.end(), 0);
        *pds::posto(r.data(), pr::PR_TIPO) = 'A';
        pds::setIntero(r.data(), pr::PR_ANNO, d.anno);
        pds::setIntero(r.data(), pr::PR_MESE, d.mese);
        pds::setIntero(r.data(), pr::PR_GIORNO, d.giorno);
        pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
        if (presenze.leggiEsatto(r) != 0) continue;
        if (presenzaConCausale(r.data(), causale, definizione)) return true;
    }
    return false;
}

// Merges the week groups of `m` (up to the first without number) into `e`.
void unisciSettimane(char* e, const char* m) {
    for (int g = 0; g < NUMERO_SETTIMANE_TELE_R && numeroGruppo(m, g) != 0; ++g) {
        const int numero = numeroGruppo(m, g);
        int dest = -1;
        // The second search runs only if the first found nothing: a week already in `e` is
        // replaced in place, a new one takes the first free group. With weeks 10 and 11 in `e` and
        // 11 and 12 in `m`, group 1 is rewritten and week 12 goes to group 2.
        for (int k = 0; k < NUMERO_SETTIMANE_TELE_R && dest < 0; ++k)
            if (numeroGruppo(e, k) == numero) dest = k;
        for (int k = 0; k < NUMERO_SETTIMANE_TELE_R && dest < 0; ++k)
            if (numeroGruppo(e, k) == 0) dest = k;
        if (dest < 0) continue;
        // The coverage is read before the copy below overwrites the group. A week that already
        // stood at '1' stays at '1' whatever the incoming group says, while a value left in a free
        // group does not count.
        const char coperturaPrima = *pds::posto(e, ur::UR_SETTIMANA_TIPO, dest);
        const bool eraCoperta = numeroGruppo(e, dest) != 0 && coperturaPrima == '1';
        std::memcpy(pds::posto(e, ur::UR_SETTIMANA_NUMERO, dest),
                    pds::posto(m, ur::UR_SETTIMANA_NUMERO, g), ur::UR_SETTIMANA_NUMERO.passo);
        if (eraCoperta) *pds::posto(e, ur::UR_SETTIMANA_TIPO, dest) = '1';
    }
}

// The union code of the employee for the element (4 characters), when one is to be given.
bool codiceSindacato(int azienda, const char* dipendente, const char* supplementare,
                     const char* voci, char* codice) {
    if (fnSindacatoDaIndicare(azienda, dipendente, supplementare, voci) != 1) return false;
    const int sindacato = pds::intero(supplementare, da::DA_SINDACATO);
    if (sindacato == 0) return false;
    std::vector<char> r(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(sindacato, 0, LAYOUT_SINDACATI, SINDACATI, r.data(),
                                            0) != 1)
        return false;
    std::memcpy(codice, pds::posto(r.data(), pds::sindac::SI_CODICE_INPS), ur::TUCCODSIN.lunghezza);
    return true;
}

// Clears the event fields of the base element.
void azzeraCampiEvento(char* r) {
    *pds::posto(r, ur::TUCTIPO) = ' ';
    std::memset(pds::posto(r, ur::TUCIDENT), ' ', ur::TUCIDENT.lunghezza);
    std::memset(pds::posto(r, ur::TUCIBAN), ' ', ur::TUCIBAN.lunghezza);
    std::memset(pds::posto(r, ur::TUCCODSIN), ' ', ur::TUCCODSIN.lunghezza);
    // The amounts must start at zero, because sbImportiANFElemento later adds to two of them.
    for (const auto* c : {&ur::TUCIMPASSFAM, &ur::TUCIMPTRAPEN, &ur::TUCIMPANFDL79})
        pds::setDec(r, *c, Dec{});
    *pds::posto(r, ur::TUCDETLAV) = 'N';
    *pds::posto(r, ur::TUCDETFAM) = 'N';
    pds::setIntero(r, ur::TUCDATAIN, 0);
    pds::setIntero(r, ur::TUCDATAFINE, 0);
    *pds::posto(r, ur::TUCTIPOELEM) = ' ';
    std::memset(pds::posto(r, ur::UR_BUSTA), ' ', ur::UR_BUSTA.lunghezza);
    pds::setIntero(r, ur::UR_CAUSALE, 0);
    pds::setIntero(r, ur::UR_EVENTO_CIG, 0);
}

// The search state handed through the untyped pointer of the walk over the employee's fixed items:
// what to look for goes in, and the first match comes back in `trovato` and `importo`.
struct CercaDipCau {
    const char* personalizzazione = nullptr;  // 5 characters; null: the union-dues test
    bool trovato = false;
    Dec importo;
};

bool personalizzazioneSindacale(const char* classe) {
    return std::memcmp(classe, "TRSIN", 5) == 0 || std::memcmp(classe, "TRSFIS", 6) == 0;
}

int visitaDipCau(char* causale, void* dati) {
    auto* c = static_cast<CercaDipCau*>(dati);
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    if (fnLeggiCausa(pds::intero(causale, pds::dipcau::DC_CAUSALE), definizione.data()) != 1)
        return svc5::VISITA_CAUSALE_PROSEGUI;
    const char* classe = pds::posto(definizione.data(), pds::causa::CA_CLASSE);
    const bool coincide = c->personalizzazione == nullptr
                              ? personalizzazioneSindacale(classe)
                              : std::memcmp(classe, c->personalizzazione, 5) == 0;
    if (!coincide) return svc5::VISITA_CAUSALE_PROSEGUI;
    c->trovato = true;
    c->importo = pds::dec(causale, pds::dipcau::DC_IMPORTO_UNITARIO);
    return svc5::VISITA_CAUSALE_FERMA;
}

void visitaCausaliDipendente(int azienda, const char* dipendente, CercaDipCau& cerca) {
    svc5::StrutturaArchDipCau s;
    svc5::sbInizializzaStruttura_ArchDipCauW32(&s);
    if (svc5::fnImpostaStruttura_ArchDipCauW32(&s, azienda, dipendente) != 0) return;
    svc5::fnLetturaArchivioDipCAU_W32(&s, visitaDipCau, &cerca);
}

Dec arrotondato(Dec v) {
    return arrotondatoValuta(v, 0);
}

}  // namespace

int fnIsCdrFondo(const char* codice, const char* busta) {
    return std::memcmp(codice, "CDR", LUNGHEZZA_CODICE) == 0 &&
                   fnIsTipoContribuzione82_87(busta) == 1
               ? 1
               : 0;
}

int fnIsAorAsrMassimaleUnico(const char* codice, const char* busta) {
    const bool aorAsr = std::memcmp(codice, "AOR", LUNGHEZZA_CODICE) == 0 ||
                        std::memcmp(codice, "ASR", LUNGHEZZA_CODICE) == 0;
    return aorAsr && fnTestCigMassimaleUnico2022(busta) == 1 ? 1 : 0;
}

// Links an event to the payslip: the answer is the first item whose class fits the event's type
// and which evcigbs ties to the event's number for this payslip. A type 7 event looks at "CGSFI"
// items only. The answer 0 means that the event has no item here, and the builder then skips it.
int fnCausaleCigEvento(int azienda, const char* evento, const char* busta, const char* voci) {
    const char* classe = classeTipoCig(pds::intero(evento, ec::EC_TIPO));
    if (classe == nullptr) return 0;
    const std::string percorso = percorsoEvCigBs(azienda);
    if (percorso.empty()) return 0;
    const int numero = pds::intero(evento, ec::EC_EVENTO);
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    std::vector<char> base(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice == 0) continue;
        if (fnLeggiCausa(codice, definizione.data()) != 1) continue;
        if (std::memcmp(pds::posto(definizione.data(), pds::causa::CA_CLASSE), classe, 5) != 0)
            continue;
        if (fnCercaEvCigBs(percorso.c_str(), busta, codice, numero, base.data()) == 1)
            return codice;
    }
    return 0;
}

void sbSettimaneEvento(const char* azienda, int dipendente, int causale, char* elemento,
                       const char* evento, const char* busta) {
    isam::ArchivioAperto presenze(
        fmt::format("/usr/pag/{:04d}/pres", pds::intero(azienda, pds::ditte::DT_DITTA)), 'r', 'm');
    if (!presenze) return;
    char codice[LUNGHEZZA_CODICE];
    codiceSettimana(azienda, evento, busta, codice);
    // Week numbers count from the year of the days they hold: a previous-month element of a
    // January declaration numbers its December weeks in the year before.
    const int riferimento = pds::intero(elemento, ur::UR_ANNO_RIFERIMENTO);
    const int anno =
        elemento[1] == 'P' && riferimento != 0 ? riferimento : pds::intero(elemento, ur::UR_ANNO);
    int g = 0;
    while (g < NUMERO_SETTIMANE_TELE_R && numeroGruppo(elemento, g) != 0) {
        // `g` does not advance after a removal, because the compaction brings the next week to
        // this place. With weeks 10, 11 and 12 and no attendance in 11, week 12 moves to group 1
        // and is tested there.
        if (!settimanaConCausale(presenze, dipendente, causale, numeroGruppo(elemento, g), anno)) {
            sbAzzeraSettimana(elemento, g);
            sbCompattaSettimane(elemento, g);
            continue;
        }
        // The code can be blank when the fund record holds none; the group's codes are then kept,
        // since comparing with blanks would erase them all. Otherwise only cells with the event's
        // own code survive.
        if (!vuoto(codice, LUNGHEZZA_CODICE))
            for (int i = 0; i < CELLE_SETTIMANA; ++i) {
                char* c = codiceGruppo(elemento, g, i);
                if (std::memcmp(c, codice, LUNGHEZZA_CODICE) != 0)
                    std::memset(c, ' ', LUNGHEZZA_CODICE);
            }
        ++g;
    }
}

int fnDipendenteConTrattenutaSindacale(int azienda, const char* dipendente) {
    CercaDipCau cerca;
    visitaCausaliDipendente(azienda, dipendente, cerca);
    return cerca.trovato ? 1 : 0;
}

int fnSindacatoDaIndicare(int azienda, const char* dipendente, const char* /*supplementare*/,
                          const char* voci) {
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice == 0) continue;
        if (fnLeggiCausa(codice, definizione.data()) != 1) continue;
        if (!personalizzazioneSindacale(pds::posto(definizione.data(), pds::causa::CA_CLASSE)))
            continue;
        // A union item with an amount on the payslip settles the answer at 0. One with a zero
        // amount does not, and the answer then rests on the employee's fixed items.
        if (pds::dec(voci, cb::CB_IMPORTO, i).segno() != 0) return 0;
    }
    return fnDipendenteConTrattenutaSindacale(azienda, dipendente);
}

// The answer is -1 when found and 0 when not, so callers must compare with 0, not with 1.
// `personalizzazione` needs at least five characters; a null one would turn the search into the
// union-dues test. `*importo` is always written, with zero when nothing matches.
int fnImportoCausaleDipCau(const char* personalizzazione, int azienda, const char* dipendente,
                           Dec* importo) {
    CercaDipCau cerca;
    cerca.personalizzazione = personalizzazione;
    visitaCausaliDipendente(azienda, dipendente, cerca);
    *importo = cerca.trovato ? cerca.importo : Dec{};
    return cerca.trovato ? -1 : 0;
}

void sbImportoMensileANFSupplementare(const char* busta, Dec* importo) {
    *importo = Dec{};
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (mese < 1 || mese > 12) return;
    // A dipc record covers July to June and is read under the year it starts in. A payslip of
    // September 2023 reads the 2023 record, one of March 2023 reads the 2022 record.
    const bool secondoSemestre = mese >= 7;
    std::vector<char> dipc(lf::LUNGHEZZA_RECORD_DIPC, 0);
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dipc.data(), secondoSemestre ? anno : anno - 1, dipendente, lf::MODO_LEGGI, 0) != 0)
        return;
    *importo = secondoSemestre ? pds::dec(dipc.data(), pds::dipc::DC_ANF_LUGLIO_DICEMBRE, mese - 1)
                               : pds::dec(dipc.data(), pds::dipc::DC_ANF_GENNAIO_GIUGNO, mese - 1);
}

// Posts the allowance as an information item of the worker instead of an amount in the element. A
// zero amount posts nothing and gives 0, the same answer as a buffer that cannot be prepared.
int fnPostaANFUnicig(const char* parametri, const char* supplementare, Dec importo,
                     const char* elemento) {
    if (importo.segno() == 0) return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, ' ');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE_INFORMATIVA) != 0)
        return 0;
    char* v = voce.data();
    std::memcpy(pds::posto(v, rv::RVV_CODICE), "0035", rv::RVV_CODICE.lunghezza);
    // The fiscal code of the supplementary record comes first; the worker's code from the element
    // is used when there is no such record or its field is empty.
    const char* fiscale =
        supplementare != nullptr && !vuoto(pds::posto(supplementare, da::DA_CODICE_FISCALE_VOCI),
                                           da::DA_CODICE_FISCALE_VOCI.lunghezza)
            ? pds::posto(supplementare, da::DA_CODICE_FISCALE_VOCI)
            : pds::posto(elemento, ur::UR_LAVORATORE);
    // The item's text begins with the fiscal code.
    std::memcpy(pds::posto(v, rv::RVV_TESTO), fiscale, LUNGHEZZA_CODICE_FISCALE);
    pds::setIntero(v, rv::RVV_MESE_RIFERIMENTO, meseParametri(parametri));
    pds::setIntero(v, rv::RVV_ANNO_RIFERIMENTO, annoParametri(parametri));
    pds::setDec(v, rv::RVV_IMPORTO, importo);
    // The identifier comes from the element, so the completion fills it from the calendar before
    // it asks for the allowances.
    std::memcpy(pds::posto(v, rv::RVV_IDENTIFICATIVO), pds::posto(elemento, ur::TUCIDENT),
                ur::TUCIDENT.lunghezza);
    return fnAggiornaVoceTeleRV(parametri, voce.data(), elemento);
}

// Turns the event days of the element's pay item into two family amounts, each held at its monthly
// value. Only the element in memory is changed; the caller writes it. Amounts kept in the element
// are added to what is there, so one call per element is assumed.
void sbImportiANFElemento(const char* parametri, const char* supplementare, const char* busta,
                          char* elemento) {
    const int azienda = aziendaParametri(parametri);
    const int causale = pds::intero(elemento, ur::UR_CAUSALE);
    std::vector<char> cigsol(LUNGHEZZA_RECORD_CIGSOL, 0);
    if (fnLeggiCigSol(azienda, causale, busta, cigsol.data()) != 1) return;

    // An ordinary allowance (type 10) pays family allowances only as a special event or under the
    // single ceiling of 2022.
    const std::string percorso = percorsoEvCigBs(azienda);
    std::vector<char> base(LUNGHEZZA_RECORD, 0);
    std::vector<char> evento(LUNGHEZZA_RECORD, 0);
    // The tests are chained, each needing the one before, so only an event that was found and is
    // of type 10 can be refused. If a lookup fails or the type is another, the calculation goes
    // on.
    if (!percorso.empty() && fnLeggiEvCigBs(percorso.c_str(), busta, causale, base.data()) == 1 &&
        pds::intero(base.data(), eb::EB_TIPO_CIG) == TIPO_CIG_ASSEGNO_ORDINARIO &&
        fnLeggiEventoCIG(azienda, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                         pds::intero(busta, bu::BU_POSIZIONE_INPS),
                         pds::intero(base.data(), eb::EB_EVENTO), evento.data()) == 1) {
        const bool speciale = !vuoto(pds::posto(evento.data(), ec::EC_TIPO_CONTRIBUZIONE),
                                     ec::EC_TIPO_CONTRIBUZIONE.lunghezza) &&
                              fnIsTipoEventoCigSpeciale(evento.data()) == 1;
        if (!speciale && fnTestCigMassimaleUnico2022(evento.data()) != 1) return;
    }

    const Dec mensile = pds::dec(busta, bu::BU_ANF_MENSILE);
    std::vector<char> sbuste(lf::LUNGHEZZA_RECORD_SBUSTE, 0);
    const bool conSbuste =
        lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), lf::MODO_LEGGI, 0) == 0;
    Dec giornaliero;
    if (conSbuste) {
        giornaliero = pds::dec(sbuste.data(), pds::sbuste::SB_ANF_GIORNALIERO);
        if (giornaliero.segno() == 0) sbImportoMensileANFSupplementare(busta, &giornaliero);
    } else {
        // Without an sbuste record the daily amount is a 26th of the monthly one: 130 a month
        // gives 5 a day.
        giornaliero = Dec::dividi(mensile, Dec::daIntero(26));
    }
    const int giorni = pds::intero(cigsol.data(), pds::cigsol::CS_GIORNI_EVENTO);
    // A count of 26 days pays the full monthly amount with no product or rounding; other counts
    // are multiplied and held at the monthly amount. With 130 a month and 5 a day, 10 days give
    // 50, while 30 days would give 150 and are cut to 130.
    Dec importo = giorni == 26
                      ? mensile
                      : std::min(arrotondato(Dec::daIntero(giorni) * giornaliero), mensile);
    // Year and month are joined into one number for the comparison: May 2022 gives 202205 and
    // stays below 202206, January 2023 gives 202301 and passes. Once the limit is reached the
    // amount goes out as an information item and the element's own field is not changed.
    const bool daGiugno2022 =
        annoParametri(parametri) * 100 + meseParametri(parametri) >= 2022 * 100 + 6;
    if (daGiugno2022)
        fnPostaANFUnicig(parametri, supplementare, importo, elemento);
    else
        pds::setDec(elemento, ur::TUCIMPASSFAM, pds::dec(elemento, ur::TUCIMPASSFAM) + importo);
    // The second amount has its daily value and its ceiling in sbuste, so without that record it
    // is left alone. It follows the same 26-day rule but goes into the element whatever the month.
    if (!conSbuste) return;
    const Dec massimale = pds::dec(sbuste.data(), pds::sbuste::SB_MASSIMALE_SECONDO);
    const Dec secondo =
        giorni == 26
            ? massimale
            : std::min(arrotondato(Dec::daIntero(giorni) *
                                   pds::dec(sbuste.data(), pds::sbuste::SB_SECONDO_GIORNALIERO)),
                       massimale);
    pds::setDec(elemento, ur::TUCIMPANFDL79, pds::dec(elemento, ur::TUCIMPANFDL79) + secondo);
}

// Works in two passes over the payslip: the first takes the hours of the item tied to the event,
// the second finds the RIPEN item that prices them. With 40 hours at 8 a day there are 5 days, and
// a rate of 6.50 adds 32.50. The result is added to `*importo`, so the caller must start it at
// zero.
void sbImportoRIPENElemento(int azienda, const char* dipendente, const char* busta,
                            const char* voci, const char* evento, Dec* importo) {
    if (!tipoCigElemento(pds::intero(evento, ec::EC_TIPO))) return;
    const std::string percorso = percorsoEvCigBs(azienda);
    if (percorso.empty()) return;
    const int numero = pds::intero(evento, ec::EC_EVENTO);
    std::vector<char> base(LUNGHEZZA_RECORD, 0);
    Dec ore;
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice == 0) continue;
        if (fnCercaEvCigBs(percorso.c_str(), busta, codice, numero, base.data()) != 1) continue;
        ore = pds::dec(voci, cb::CB_QUANTITA, i);
        break;
    }
    if (ore.segno() == 0) return;
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        if (codice == 0) continue;
        if (fnLeggiCausa(codice, definizione.data()) != 1) continue;
        if (std::memcmp(pds::posto(definizione.data(), pds::causa::CA_CLASSE), "RIPEN", 5) != 0)
            continue;
        // The first RIPEN item decides: unless its unit begins with 'G' and its type with '2', the
        // function ends and later ones are not tried.
        if (!pds::inizia(definizione.data(), pds::causa::CA_UNITA, "G") ||
            !pds::inizia(definizione.data(), pds::causa::CA_TIPO_RIPEN, "2"))
            return;
        bool divisoreZero = false;
        const Dec giorni = Dec::dividi(ore, pds::dec(busta, bu::BU_ORE_GIORNALIERE), &divisoreZero);
        if (divisoreZero) return;
        Dec tariffa = pds::dec(voci, cb::CB_TARIFFA, i);
        // A payslip rate of zero is replaced by the unit amount of the employee's fixed RIPEN
        // item; if he has none, the rate stays zero and nothing is added.
        if (tariffa.segno() == 0) fnImportoCausaleDipCau("RIPEN", azienda, dipendente, &tariffa);
        *importo += giorni * tariffa;
        return;
    }
}

int fnCostruisciElementiUnicig(const char* parametri, const char* azienda,
                               const char* datiRetributivi, const char* dipendente,
                               const char* supplementare, const char* busta, const char* voci,
                               char famiglia, char tipo) {
    std::vector<char> aggiuntivi(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoDatiArchivioRBusteW32(busta, aggiuntivi.data(), lf::MODO_LEGGI, 1) != 0)
        return 0;
    const int codiceAzienda = aziendaParametri(parametri);
    const std::string percorso = percorsoArchivioLav(codiceAzienda, "unicig_r");
    isam::ArchivioAperto elementi(percorso, 'u', 'a');
    // The work areas have the fixed length of an element, so an archive with another record length
    // is refused before anything is read into them.
    if (!elementi || elementi.lunghezzaRecord() != LUNGHEZZA_ELEMENTO_UNICIG) return 0;
    isam::ArchivioAperto eventi("evcig", 'r', 'm');
    if (!eventi) return 0;

    std::vector<char> t(LUNGHEZZA_ELEMENTO_UNICIG, 0);
    t[0] = famiglia;
    t[1] = tipo;
    std::memcpy(pds::posto(t.data(), ur::UR_MESE), pds::posto(datiRetributivi, ur::UR_MESE),
                static_cast<std::size_t>(ur::UR_PROGRESSIVO_2.offset - ur::UR_MESE.offset));
    pds::setIntero(t.data(), ur::UR_PROGRESSIVO_2, 1);
    pds::setIntero(t.data(), ur::UR_PROGRESSIVO_3, 0);
    // The base element is the one with 1 and 0 in its two progressives. It is deleted at the end,
    // so a repeated call finds none and stops here.
    if (elementi.leggiEsatto(t) != 0) return 0;
    azzeraCampiEvento(t.data());
    sbFiltraCodiciCIG(t.data());

    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    const int numeroDipendente = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> ev(static_cast<std::size_t>(eventi.lunghezzaRecord()), 0);
    if (ev.size() < static_cast<std::size_t>(ec::EC_MASSIMALE_2022.fine())) return 0;
    pds::setIntero(ev.data(), ec::EC_ANNO, anno);
    pds::setIntero(ev.data(), ec::EC_MESE, mese);
    std::vector<char> m(LUNGHEZZA_ELEMENTO_UNICIG), e(LUNGHEZZA_ELEMENTO_UNICIG);
    for (int rc = eventi.leggiDaChiave(ev);
         rc == 0 && pds::intero(ev.data(), ec::EC_ANNO) == anno &&
         pds::intero(ev.data(), ec::EC_MESE) == mese;
         rc = eventi.leggiSuccessivo(ev)) {
        if (*pds::posto(ev.data(), ec::EC_PAGAMENTO_DIRETTO) != 'S' ||
            !tipoCigElemento(pds::intero(ev.data(), ec::EC_TIPO)) ||
            pds::intero(ev.data(), ec::EC_POSIZIONE) != posizione)
            continue;
        const int causale = fnCausaleCigEvento(codiceAzienda, ev.data(), busta, voci);
        if (causale == 0) continue;

        m = t;
        // `m` keeps the base's weeks that belong to this event, while `e` takes the other fields
        // and is emptied of weeks, so that the unfiltered weeks of the base do not reach the
        // written element.
        sbSettimaneEvento(azienda, numeroDipendente, causale, m.data(), ev.data(), busta);

        e = t;
        sbAzzeraSettimaneRecord(e.data());
        *pds::posto(e.data(), ur::TUCTIPOELEM) = 'A';
        std::memcpy(pds::posto(e.data(), ur::TUCDATAIN),
                    pds::posto(ev.data(), ec::EC_PERIODO_INIZIO), 4);
        std::memcpy(pds::posto(e.data(), ur::TUCDATAFINE),
                    pds::posto(ev.data(), ec::EC_PERIODO_FINE), 4);
        std::memcpy(pds::posto(e.data(), ur::UR_BUSTA), busta, LUNGHEZZA_CHIAVE_BUSTA);
        pds::setIntero(e.data(), ur::UR_CAUSALE, causale);
        pds::setIntero(e.data(), ur::UR_EVENTO_CIG, pds::intero(ev.data(), ec::EC_EVENTO));
        // The payslip key, item and event number are set before the search, which works on this
        // record. Only when no element is found does the record get the next progressive, so that
        // a new element does not take the key of another.
        if (fnCercaElementoUnicig(elementi.handle(), e.data()) != 1)
            core::salvaInt16(
                pds::posto(e.data(), ur::UR_PROGRESSIVO_3),
                static_cast<int16_t>(fnProssimoElementoUnicig(elementi.handle(), e.data())));
        unisciSettimane(e.data(), m.data());
        // An event left without any week produces no element; up to here the work was on the
        // record in memory, so there is nothing to undo.
        if (numeroGruppo(m.data(), 0) == 0) continue;

        fnCostruisciIBAN(dipendente, supplementare, pds::posto(e.data(), ur::TUCIBAN), nullptr);
        char sindacato[4];
        if (codiceSindacato(codiceAzienda, dipendente, supplementare, voci, sindacato))
            std::memcpy(pds::posto(e.data(), ur::TUCCODSIN), sindacato, ur::TUCCODSIN.lunghezza);
        Dec ripen;
        sbImportoRIPENElemento(codiceAzienda, dipendente, busta, voci, ev.data(), &ripen);
        pds::setDec(e.data(), ur::TUCIMPTRAPEN, ripen);
        if (fnScriviRecord(elementi.handle(), e.data(), percorso.c_str()) != 0) break;
        sbImpostaIndicatoreSezione(INDICATORE_UNIEMENS_CIG);
    }

    // The base shares its first 34 key bytes with the elements made from it, and the later walks
    // take whatever matches them. Left in place, it would be totalled and completed like an
    // event's element. It is deleted even when no event produced one.
    if (elementi.cancella(t) != 0)
        mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", elementi.errore(),
                             percorso);
    return 0;
}

int fnImportiEventiUnicig(const char* parametri, const char* azienda, const char* dipendente,
                          const char* datiRetributivi) {
    const int codiceAzienda = aziendaParametri(parametri);
    const std::string percorso = percorsoArchivioLav(codiceAzienda, "unicig_r");
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 1;
    }
    const int fd = archivio.handle();
    std::vector<char> e(LUNGHEZZA_ELEMENTO_UNICIG, 0);
    // Both kinds are done through one open handle: 'C' elements look up amounts by their own month
    // and year, 'P' elements by their reference month and year.
    for (char tipo : {'C', 'P'}) {
        std::vector<char> chiave(LUNGHEZZA_ELEMENTO_UNICIG, 0);
        chiave[0] = 'U';
        chiave[1] = tipo;
        // The worker's elements: the key through the element progressive.
        const int fineChiave = ur::UR_PROGRESSIVO_2.offset;
        std::memcpy(pds::posto(chiave.data(), ur::UR_MESE),
                    pds::posto(datiRetributivi, ur::UR_MESE),
                    static_cast<std::size_t>(fineChiave - ur::UR_MESE.offset));
        e = chiave;
        for (int rc = isam::isamrg(fd, e.data(), 0);
             rc == 0 && std::memcmp(e.data(), chiave.data(), fineChiave) == 0;
             rc = isam::isamrn(fd, e.data(), 0)) {
            const bool precedente = tipo == 'P';
            const int mese = pds::intero(e, precedente ? ur::UR_MESE_RIFERIMENTO : ur::UR_MESE);
            const int anno = pds::intero(e, precedente ? ur::UR_ANNO_RIFERIMENTO : ur::UR_ANNO);
            const int evento = pds::intero(e.data(), ur::UR_EVENTO_CIG);
            // In a 'P' element a code not found in the reference month is looked up in the
            // declaration month, but only while no earlier code of the element was found in the
            // reference month. With February as reference and March declared, COR found in
            // February keeps a missing CSR from being searched in March.
            bool trovatoPrima = false;
            for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i) {
                char* codice = pds::posto(e.data(), ur::UR_EVENTO_CODICE, i);
                if (vuoto(codice, LUNGHEZZA_CODICE)) continue;
                char totale[7];
                const std::string c(codice, LUNGHEZZA_CODICE);
                if (fnImportoEventiCigCodice(parametri, azienda, dipendente, nullptr, e.data(),
                                             mese, anno, c.c_str(), c.c_str(), evento, totale,
                                             "evcigtmp") == 1) {
                    // The total arrives as seven bytes in the form the amount cell uses, so it is
                    // copied as it is.
                    std::memcpy(pds::posto(e, ur::UR_EVENTO_IMPORTO, i), totale, sizeof totale);
                    trovatoPrima = true;
                } else if (precedente && !trovatoPrima &&
                           fnImportoEventiCigCodice(parametri, azienda, dipendente, nullptr,
                                                    e.data(), meseParametri(parametri),
                                                    annoParametri(parametri), c.c_str(), c.c_str(),
                                                    evento, totale, "evcigtmp") == 1) {
                    pds::setDec(
                        e, ur::UR_EVENTO_IMPORTO,
                        pds::dec(e, ur::UR_EVENTO_IMPORTO, i) + Dec::carica(totale, sizeof totale),
                        i);
                }
                // A code whose amount is still zero is removed together with its event number. An
                // amount that was already in the cell keeps the code even when neither lookup
                // found anything.
                if (pds::dec(e, ur::UR_EVENTO_IMPORTO, i).segno() != 0) continue;
                std::memset(codice, ' ', LUNGHEZZA_CODICE);
                pds::setDec(e, ur::UR_EVENTO_IMPORTO, Dec{}, i);
                core::salvaInt16(pds::posto(e.data(), ur::UR_EVENTO_NUMERO, i), 0);
            }
            // The removals can leave gaps, and the cap of the CIG totals stops counting at the
            // first blank code, so the cells are closed up before the write.
            sbCompattaCodiciEvento(e.data());
            // A failed write ends the walk for this kind only; the other kind is still tried if it
            // comes next, and the result stays 0.
            if (fnScriviRecord(fd, e.data(), percorso.c_str()) != 0) break;
        }
    }
    return 0;
}

}  // namespace kal::filing
