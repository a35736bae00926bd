#include "payslip_engine/causali/causali_contratto.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/data_riferimento_busta.hpp"
#include "payslip_engine/testata/visite_contratto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tcontazp.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/intervallo_apprendista.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace ac = labor::accordi;
namespace di = pds::dip;
namespace tc = pds::tabco;

constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

void segnalaErrore(int esito, const ac::StrutturaArchTabco& richiesta, const char* archivio) {
    const std::string testo =
        ac::fnTestoErroreTabco(esito, richiesta, archivio, isam::get_iserrno());
    sbErroreBusta(99, testo.c_str());
}

// The request of the contract tables for the contract key (kind '1', contract code, level
// letter) and the worker kind, with the level's progressive: the one the employee master keeps,
// else the one of the level the master names. false when there is none (or its table cannot be
// read, which is reported).
bool richiestaLivello(const CalcoloBustaContext* ctx, const char* chiave, char genere,
                      ac::StrutturaArchTabco* richiesta) {
    const char* anagrafica = ctx->anagraficaDipendente;
    ac::sbImpostaStruttura_ArchTabcoW32(
        richiesta, CARTELLA_TABELLE, pds::lettera(chiave, tc::TC_TIPO),
        pds::intero(chiave, tc::TC_CONTRATTO_NUMERO), pds::lettera(chiave, tc::TC_LIVELLO), genere);
    std::memcpy(richiesta->TestoLivello, pds::posto(anagrafica, di::DIP_LIVELLO_QUALIFICA),
                sizeof richiesta->TestoLivello);
    int32_t progressivo = pds::intero(anagrafica, di::DIP_PROGRESSIVO_LIVELLO);
    if (progressivo == 0) {
        const int esito = ac::fnLetturaProgressivoLivelloW32(richiesta, &progressivo);
        if (esito < 0) {
            segnalaErrore(esito, *richiesta, "tabcoliv");
            return false;
        }
    }
    if (progressivo == 0) return false;
    richiesta->Progressivo = progressivo;
    return true;
}

// The apprenticeship interval in force at the payslip's reference date, for the apprentices'
// level of the request: the apprenticeship runs from the date of the master's level when set,
// else from the hiring. false when the interval table cannot be read (reported).
bool intervalloApprendista(CalcoloBustaContext* ctx, const ac::StrutturaArchTabco& richiesta,
                           char* intervallo, int32_t* trovato) {
    const char* anagrafica = ctx->anagraficaDipendente;
    ac::StrutturaIntervalloApprendista s{};
    s.Richiesta = richiesta;
    s.InizioApprendistato = pds::data(anagrafica, di::DIP_DATA_LIVELLO);
    if (s.InizioApprendistato == 0)
        s.InizioApprendistato = pds::data(anagrafica, di::DIP_DATA_ASSUNZIONE);
    sbDataRiferimentoBusta(ctx, &s.DataRiferimento);
    s.TipoRiferimento = 2;
    s.Ditta = std::atoi(ctx->codiceDittaTesto);
    s.Busta = ctx->recordBusta;
    const int esito = ac::sbLeggiIntervalloApprendistaW32(&s, intervallo, trovato);
    if (esito < 0) {
        segnalaErrore(esito, richiesta, "tabcoint");
        return false;
    }
    return true;
}

// What an apprentice's walk filters the items with: the interval found, if any.
struct FiltroApprendista {
    int trovato = 0;
    const char* intervallo = nullptr;
};

// Walks one of the contract tables for the request, adding rows from the running count on.
void visitaTabella(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio,
                   const ac::StrutturaArchTabco& richiesta,
                   int (*lettura)(const ac::StrutturaArchTabco*, ac::VisitatoreTabco, void*),
                   ac::VisitatoreTabco visitatore, const char* archivio,
                   FiltroApprendista filtro = {}) {
    StatoVisitaContratto stato;
    stato.tipoRiga = tipoRiga;
    stato.indice = *conteggio;
    stato.ctx = ctx;
    stato.filtro = filtro.trovato;
    stato.recordFiltro = filtro.intervallo;
    const int esito = lettura(&richiesta, visitatore, &stato);
    if (esito < 0) {
        segnalaErrore(esito, richiesta, archivio);
        return;
    }
    *conteggio = stato.indice;
}

// The company's own contract table that applies to the payslip: its code into `codice` and the
// contract key of the agreement's record into `contratto`. The table named by the payslip's
// other data (the building-fund new calculation) or by the company record, read from
// "tcontazp", counts only for the agreement and level of the payslip and when the agreement's
// contract record exists.
bool tabellaAziendale(const CalcoloBustaContext* ctx, int* codice, char* contratto) {
    const char* busta = ctx->recordBusta;
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    const bool nuovoCalcolo = fnIsNuovoCalcoloContributiCassaEdile(busta, ctx->datiBusteCE, azienda,
                                                                   ctx->modoCalcolo) != 0;
    *codice =
        static_cast<int>(nuovoCalcolo && ctx->altriDatiBusta != nullptr
                             ? pds::intero(ctx->altriDatiBusta, pds::abuste::AB_CONTRATTO_AZIENDA)
                             : pds::intero(ctx->recordDitta, pds::ditte::DT_CONTRATTO_AZIENDA));
    std::vector<char> tabella(DIMENSIONE_RECORD, 0);
    if (fnLeggiTcontazp(*codice, tabella.data()) != 0) return false;
    namespace tz = pds::tcontazp;
    if (pds::intero(tabella.data(), tz::TCZ_CONTRATTO_NUMERO) == 0) return false;
    if (pds::testo(tabella.data(), tz::TCZ_CONTRATTO) !=
        pds::testo(busta, pds::buste::BU_CONTRATTO))
        return false;
    if (pds::lettera(tabella.data(), tz::TCZ_LIVELLO) !=
        pds::lettera(busta, pds::buste::BU_LIVELLO))
        return false;
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setTesto(contratto, tc::TC_CONTRATTO, pds::testo(tabella.data(), tz::TCZ_CONTRATTO));
    pds::setLettera(contratto, tc::TC_LIVELLO, pds::lettera(tabella.data(), tz::TCZ_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto, 1) == 1;
}

bool grigliaConRighe(const CalcoloBustaContext* ctx, const int* conteggio) {
    return ctx != nullptr && conteggio != nullptr && *conteggio >= 0 &&
           *conteggio < riga_causale::NUMERO_RIGHE;
}

}  // namespace

void sbCausaliContratto(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio,
                        const char* chiave) {
    if (!grigliaConRighe(ctx, conteggio) || chiave == nullptr) return;
    ac::StrutturaArchTabco richiesta;
    if (!richiestaLivello(ctx, chiave, 'N', &richiesta)) return;
    visitaTabella(ctx, tipoRiga, conteggio, richiesta, ac::fnLetturaArchivioTabcoCAU_W32,
                  fnVisitaCausaleContratto, "tabcocau");
}

void sbCausaliContrattoApprendista(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio,
                                   const char* chiave) {
    if (!grigliaConRighe(ctx, conteggio) || chiave == nullptr || ctx->recordBusta == nullptr)
        return;
    ac::StrutturaArchTabco richiesta;
    if (!richiestaLivello(ctx, chiave, 'A', &richiesta)) return;
    char intervallo[ac::LUNGHEZZA_INTERVALLO_APPRENDISTA] = {};
    int32_t trovato = 0;
    if (!intervalloApprendista(ctx, richiesta, intervallo, &trovato)) return;
    visitaTabella(ctx, tipoRiga, conteggio, richiesta, ac::fnLetturaArchivioTabcoCAU_W32,
                  fnVisitaCausaleContrattoApprendista, "tabcocau",
                  {static_cast<int>(trovato), intervallo});
}

void sbCausaliContrattoAzienda(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio) {
    if (!grigliaConRighe(ctx, conteggio) || ctx->recordBusta == nullptr) return;
    int codice = 0;
    std::vector<char> contratto(DIMENSIONE_RECORD, 0);
    if (!tabellaAziendale(ctx, &codice, contratto.data())) return;
    ac::StrutturaArchTabco richiesta;
    if (!richiestaLivello(ctx, contratto.data(), 'N', &richiesta)) return;
    richiesta.Tabella = codice;
    visitaTabella(ctx, tipoRiga, conteggio, richiesta, ac::fnLetturaArchivioTabcoAZI_W32,
                  fnVisitaCausaleAzienda, "tabcoazi");
}

void sbCausaliContrattoAziendaApprendista(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio) {
    if (!grigliaConRighe(ctx, conteggio) || ctx->recordBusta == nullptr) return;
    int codice = 0;
    std::vector<char> contratto(DIMENSIONE_RECORD, 0);
    if (!tabellaAziendale(ctx, &codice, contratto.data())) return;
    ac::StrutturaArchTabco richiesta;
    if (!richiestaLivello(ctx, contratto.data(), 'A', &richiesta)) return;
    char intervallo[ac::LUNGHEZZA_INTERVALLO_APPRENDISTA] = {};
    int32_t trovato = 0;
    if (!intervalloApprendista(ctx, richiesta, intervallo, &trovato)) return;
    richiesta.Tabella = codice;
    visitaTabella(ctx, tipoRiga, conteggio, richiesta, ac::fnLetturaArchivioTabcoAZI_W32,
                  fnVisitaCausaleAziendaApprendista, "tabcoazi",
                  {static_cast<int>(trovato), intervallo});
}

}  // namespace kal::payslip
