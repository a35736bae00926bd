#include "payslip_engine/causali/recuperi_busta.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/cig/evento_cig_dipendente.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dc = pds::dipc;
namespace dip = pds::dip;
namespace ec = pds::evcig;
namespace ed = pds::evcigdip;

constexpr int PROSEGUI = 1;
constexpr int FERMA = 2;

constexpr int MASSIMO_RECUPERI = 15;

// Clears the row of the name and fills it from the definition of that personalisation and sign;
// the row index, or -1 when nothing more is to be done.
int preparaRiga(CalcoloBustaContext* ctx, const std::string& nome, char tipo, char segno,
                char* definizione) {
    const int n = fnRigaDelNomeRecupero(ctx, nome);
    if (n < 0) return -1;
    fnEliminaRigaCausale(ctx, n);
    if (fnLeggiCausalePersonalizzazioneTipo(nome.c_str(), segno, definizione) != 1) return -1;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) return -1;
    sbImpostaRigaDaDefinizione(ctx, n, definizione, tipo);
    return n;
}

LogCalcoliArg descrizione(const char* testo) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, testo);
}

// The events whose integration goes back to the authority's figures without a recovery of the
// amount: the fund events and those of the kinds settled by the authority directly.
bool senzaRecuperoImporto(const char* evento) {
    if (pds::lettera(evento, ec::EC_ORE_NON_AUTORIZZATE) == 'S') return true;
    switch (pds::intero(evento, ec::EC_TIPO)) {
        case 6:
        case 7:
        case 8:
        case 10:
        case 14:
            return true;
        default:
            return false;
    }
}

// The payslip of the event's month that advanced the integration, read from "buste"; true when
// found.
bool bustaDellEvento(isam::ArchivioAperto& buste, const char* eventoDipendente,
                     std::vector<char>& busta) {
    std::fill(busta.begin(), busta.end(), '\0');
    pds::setLettera(busta.data(), bu::BU_TIPO, 'B');
    pds::setIntero(busta.data(), bu::BU_ANNO, pds::intero(eventoDipendente, ed::ED_ANNO));
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE,
                   pds::intero(eventoDipendente, ed::ED_DIPENDENTE));
    pds::setIntero(busta.data(), bu::BU_MESE, pds::intero(eventoDipendente, ed::ED_MESE));
    pds::setLettera(busta.data(), bu::BU_GENERE,
                    pds::lettera(eventoDipendente, ed::ED_GENERE_BUSTA));
    pds::setIntero(busta.data(), bu::BU_NUMERO, pds::intero(eventoDipendente, ed::ED_NUMERO_BUSTA));
    return buste.leggiEsatto(std::span<char>(
               busta.data(), static_cast<std::size_t>(buste.lunghezzaRecord()))) == 0;
}

}  // namespace

// The row that carries the name, else the first free row; -1 when the grid has neither.
int fnRigaDelNomeRecupero(const CalcoloBustaContext* ctx, std::string nome) {
    nome.resize(rcb::RCB_PERSONALIZZAZIONE.lunghezza, ' ');
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        if (pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) == nome) return n;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        if (codiceRiga(ctx, n) <= 0) return n;
    return -1;
}

// The recoveries are taken on the base payslip number 0 of the month, and on the additional
// payslip number 0 with option 'N' of a worker whose employment an earlier payslip of the last
// twelve months closed (the arrears paid after the termination).
bool fnBustaDeiRecuperi(CalcoloBustaContext* ctx, const char* busta) {
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return false;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere == 'B') return true;
    return genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N' &&
           fnMeseBustaLicenziamentoPrecedente(ctx, pds::intero(busta, bu::BU_DIPENDENTE)) > 0;
}

void sbRecuperiIntegrazioneCig(CalcoloBustaContext* ctx, const char* busta) {
    if (ctx == nullptr || busta == nullptr || !fnBustaDeiRecuperi(ctx, busta)) return;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return;
    }
    isam::ArchivioAperto eventi("evcig", 'r', 'm');
    if (!eventi) {
        sbErroreAperturaArchivio("evcig", eventi.errore());
        return;
    }
    const int ditta = pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> evento(static_cast<std::size_t>(std::max(eventi.lunghezzaRecord(), 1)), 0);
    std::vector<char> precedente(
        static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), DIMENSIONE_RECORD)), 0);
    char eventoDipendente[1024];
    int n = 0;
    for (int esito = eventi.leggiPrimo(evento); esito == 0;
         esito = eventi.leggiSuccessivo(evento)) {
        const char* e = evento.data();
        if (pds::intero(e, ec::EC_POSIZIONE) != pds::intero(busta, bu::BU_POSIZIONE_INPS) ||
            pds::intero(e, ec::EC_MESE_CONGUAGLIO) != pds::intero(busta, bu::BU_MESE) ||
            pds::intero(e, ec::EC_ANNO_CONGUAGLIO) != pds::intero(busta, bu::BU_ANNO))
            continue;
        std::memset(eventoDipendente, 0, sizeof eventoDipendente);
        if (fnLeggiEventoCigDip(ditta, dipendente, e, eventoDipendente) <= 0) continue;
        const char* d = eventoDipendente;
        if (pds::dec(d, ed::ED_IMPORTO_AUTORIZZATO) >= pds::dec(d, ed::ED_IMPORTO_INTEGRATO))
            continue;
        if (!bustaDellEvento(buste, d, precedente)) continue;
        ++n;
        char nome[7];
        if (!sbNomeRecuperoNumerato("RECCIG", n, nome)) break;
        const int voceLog = fnCampoLogRecupero(nome);
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), voceLog);
        char ore[7];
        (pds::dec(d, ed::ED_ORE_INTEGRATE) - pds::dec(d, ed::ED_ORE_AUTORIZZATE)).salva(ore, 7);
        const bool conOre = core::Dec::carica(ore, 7).segno() > 0;
        if (!senzaRecuperoImporto(e)) {
            char importo[7];
            meno_dec_log(ctx, voceLog, "@", pds::posto(d, ed::ED_IMPORTO_INTEGRATO),
                         descrizione("Importo integrabile gest.amm.soc."),
                         pds::posto(d, ed::ED_IMPORTO_AUTORIZZATO),
                         descrizione("Importo autorizzato gest.amm.soc."), importo,
                         LogCalcoliArg{});
            char unitario[7];
            const core::Dec a = core::Dec::carica(importo, 7);
            (conOre ? core::Dec::dividi(a, core::Dec::carica(ore, 7)) : a).salva(unitario, 7);
            sbImpostaRigaRecupero(ctx, "RECCIG", 'C', '-', ore, unitario, importo, n, 0, 0);
        }
        if (conOre) {
            char nomeOre[7];
            sbNomeRecuperoNumerato("RECASS", n, nomeOre);
            const int voceLogOre = fnCampoLogRecupero(nomeOre);
            calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), voceLogOre);
            char mese[10];
            sbNomeMese(pds::intero(precedente.data(), bu::BU_MESE), mese);
            const std::string testo = fmt::format("Paga oraria mese {} {}", mese,
                                                  pds::intero(precedente.data(), bu::BU_ANNO));
            char importo[7];
            const char* paga = pds::posto(precedente.data(), bu::BU_PAGA_ORARIA);
            mul_buf_log(ctx, voceLogOre, "@", ore, descrizione("Ore causale"), paga,
                        descrizione(testo.c_str()), importo, LogCalcoliArg{});
            sbImpostaRigaRecupero(ctx, "RECASS", 'C', '+', ore, paga, importo, n,
                                  pds::intero(e, ec::EC_ANNO), pds::intero(e, ec::EC_MESE));
        }
    }
}

int fnFiltroBustaRimborsoRecupero(char* busta, void* trovata) {
    char causali[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, 1, 0) != 0) return PROSEGUI;
    bool rimborso = false;
    bool recupero = false;
    char definizione[DIMENSIONE_RECORD];
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice < 1) break;
        std::memset(definizione, 0, sizeof definizione);
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) !=
            1)
            continue;
        rimborso = rimborso || pds::testo(definizione, ca::CA_CLASSE) == "RIMB10";
        recupero = recupero || pds::testo(definizione, ca::CA_CLASSE) == "RECTAS";
        if (rimborso && recupero) {
            if (trovata != nullptr) *static_cast<int*>(trovata) = 1;
            return FERMA;
        }
    }
    return PROSEGUI;
}

void sbRecuperiDatiC(CalcoloBustaContext* ctx, const char* busta) {
    if (ctx == nullptr || busta == nullptr || !fnBustaDeiRecuperi(ctx, busta)) return;
    const char* anagrafica = ctx->anagraficaDipendente;
    std::string datiC(static_cast<std::size_t>(dc::tracciato.lunghezza), '\0');
    const int anno = pds::intero(anagrafica, dip::DIP_ANNO);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), anno, pds::intero(anagrafica, dip::DIP_NUMERO), 1, 0) != 0)
        return;
    if (pds::lettera(datiC, dc::DC_RECUPERO_RIMBORSO_IN_BUSTA) != 'N') return;
    // Once in the year: a payslip of the year that already carries both items takes them.
    int trovata = 0;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, 12, ' ',
        0, 0, fnFiltroBustaRimborsoRecupero, &trovata);
    if (trovata != 0) return;
    const char* rimborso = pds::posto(datiC.data(), dc::DC_RIMBORSO_RIMB10);
    if (pds::dec(datiC, dc::DC_RIMBORSO_RIMB10) != core::Dec{})
        sbImpostaRigaImportoPersonalizzazione(ctx, "RIMB10", '+', rimborso);
    const char* recupero = pds::posto(datiC.data(), dc::DC_RECUPERO_RECTAS);
    if (pds::dec(datiC, dc::DC_RECUPERO_RECTAS) != core::Dec{})
        sbImpostaRigaImportoPersonalizzazione(ctx, "RECTAS", '-', recupero);
}

int fnCausaleRecuperoNumerata(const char* /*nome*/, int n) {
    return n >= 1 && n <= MASSIMO_RECUPERI ? n : -1;
}

bool sbNomeRecuperoNumerato(const char* base, int n, char* nome) {
    if (fnCausaleRecuperoNumerata(base, n) < 0) return false;
    std::memset(nome, 0, 7);
    std::memcpy(nome, base, strnlen(base, 6));
    if (n >= 2) nome[5] = n <= 9 ? static_cast<char>('0' + n) : static_cast<char>('A' + n - 10);
    return true;
}

int fnCampoLogRecupero(const char* nome) {
    const std::string_view p(nome, strnlen(nome, 6));
    if (p.size() != 6) return 0;
    int base = 0;
    if (p.substr(0, 5) == "RECCI")
        base = 254;
    else if (p.substr(0, 5) == "RECAS")
        base = 269;
    else
        return 0;
    const char c = p[5];
    if (c == (base == 254 ? 'G' : 'S')) return base;
    if (c >= '2' && c <= '9') return base + c - '1';
    if (c >= 'A' && c <= 'F') return base + 9 + c - 'A';
    return 0;
}

void sbImpostaRigaRecupero(CalcoloBustaContext* ctx, const char* base, char tipo, char segno,
                           const char* quantita, const char* unitario, const char* importo, int n,
                           int primo, int secondo) {
    char nome[7];
    if (!sbNomeRecuperoNumerato(base, n, nome)) return;
    char definizione[DIMENSIONE_RECORD] = {};
    const int k = preparaRiga(ctx, nome, tipo, segno, definizione);
    if (k < 0) return;
    char* r = riga(ctx, k);
    char arrotondato[7];
    std::memcpy(arrotondato, importo, 7);
    labor::svc4::fnArrotondLire_EuroW32(arrotondato, 0, valoriModulo().flagValuta);
    std::memcpy(pds::posto(r, rcb::RCB_ORE), quantita, 7);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), unitario, 7);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO), arrotondato, 7);
    if (std::string_view(nome, 5) == "RECAS") {
        scriviParola(r, rcb::RCB_TERNA, primo, 1);
        scriviParola(r, rcb::RCB_TERNA, secondo, 2);
    }
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
}

void sbImpostaRigaImportoPersonalizzazione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                           char segno, const char* unitario) {
    char definizione[DIMENSIONE_RECORD] = {};
    const int k = preparaRiga(ctx, std::string(personalizzazione, strnlen(personalizzazione, 6)),
                              'C', segno, definizione);
    if (k < 0) return;
    char* r = riga(ctx, k);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), unitario, 7);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
}

}  // namespace kal::payslip
