/*
 * Finds the level pay a contract fixes as holiday base for a selector, and tells whether a pay
 * item is left out of that base. The selector becomes an index into a row of switches, and a
 * switch counts only when it is 'S'. The base routine reads contract and qualification, checks the
 * validity month and asks the level-pay routines. The two exclusion routines build a table
 * request, scan the items of the contract or of the company's contract through a callback, and
 * test the item found. A missing record or failed read gives 0, the same answer as a rule that
 * does not apply.
 */
#include "payslip_engine/testata/base_ferie.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/regole_comuni/base_ferie.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/data_riferimento_busta.hpp"
#include "payslip_engine/testata/paga_livello_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcontazp.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/intervallo_apprendista.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace ac = labor::accordi;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace tc = pds::tabco;
namespace tv = pds::tabco_voci;

constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

// The switch of a selector among the four (1, 2, 4, 8); -1 for any other.
int indiceSelettore(int selettore) {
    switch (selettore) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        default:
            return -1;
    }
}

// The contract record (kind '1') of a contract code and level letter.
bool leggiContratto(int contratto, char livello, char* record) {
    // The whole buffer is cleared before the key is written, so `record` must be DIMENSIONE_RECORD
    // bytes long.
    std::memset(record, 0, DIMENSIONE_RECORD);
    pds::setLettera(record, tc::TC_TIPO, '1');
    pds::setIntero(record, tc::TC_CONTRATTO_NUMERO, contratto);
    pds::setLettera(record, tc::TC_LIVELLO, livello);
    // Only a result of 1 counts as read; any other is treated as a missing contract.
    return labor::svc4::LeggiArchivioLire_Euro(contratto, 0, '1', ARCHIVIO_TABCO, record, 1) == 1;
}

bool leggiQualifica(int qualifica, char* record) {
    // Unlike the contract, the qualification's code goes to the reader only as an argument, with
    // no key field set in the buffer.
    std::memset(record, 0, DIMENSIONE_RECORD);
    return labor::svc4::LeggiArchivioLire_Euro(qualifica, 0, '2', ARCHIVIO_TABQU, record, 1) == 1;
}

// The contribution type on the qualification record decides this, so the qualification must be
// read before choosing between apprentice and ordinary items.
bool apprendista(const char* qualifica) {
    return pds::lettera(qualifica, pds::tabqu::TQ_TIPO_CONTRIBUZIONE) == 'A';
}

// The day number's year and month.
void annoMese(int32_t data, int* anno, int* mese) {
    const core::DataCivile d = core::dataDaNumero(data);
    *anno = d.anno;
    *mese = d.mese;
}

// What a walk of a contract's items looks for: the item of the code, with the apprentice's
// interval when there is one.
struct RicercaVoce {
    // `campoCodice` must be set before the scan starts, because the callback dereferences it
    // without a test. `voce` has the length of a contract item, which is what the callback copies.
    int codice = 0;
    const pds::Campo* campoCodice = nullptr;
    bool trovata = false;
    std::vector<char> voce = std::vector<char>(tv::LUNGHEZZA, 0);
};

// The contract tables' scan: the record of the item sought is copied whole and the scan stops
// there.
int fnCopiaRecordTabco(char* record, void* dati) {
    auto* r = static_cast<RicercaVoce*>(dati);
    // The code is read through the caller's field descriptor, so one callback serves the four item
    // forms used below. As the scan stops at the first match, a code present twice is judged by
    // its first item.
    if (pds::intero(record, *r->campoCodice) != r->codice) return ac::VISITA_TABCO_PROSEGUI;
    std::memcpy(r->voce.data(), record, tv::LUNGHEZZA);
    r->trovata = true;
    return ac::VISITA_TABCO_FERMA;
}

// The request of the contract's tables for the payslip's contract and level, with the employee's
// level progressive (the master's, else the one of the master's level text). false when none.
bool richiestaContratto(const CalcoloBustaContext* ctx, int contratto, char livello, bool apprend,
                        ac::StrutturaArchTabco* richiesta) {
    // The level text and progressive come from the context's master record, not from the
    // `anagrafica` argument of the public routines.
    const char* anagrafica = ctx->anagraficaDipendente;
    ac::sbImpostaStruttura_ArchTabcoW32(richiesta, CARTELLA_TABELLE, '2', contratto, livello,
                                        apprend ? 'A' : 'N');
    // The level text must be in the request before the lookup below, which gets only the request
    // to find the progressive from.
    std::memcpy(richiesta->TestoLivello, pds::posto(anagrafica, di::DIP_LIVELLO_QUALIFICA),
                sizeof richiesta->TestoLivello);
    int32_t progressivo = pds::intero(anagrafica, di::DIP_PROGRESSIVO_LIVELLO);
    // The lookup runs only when the master has no progressive. A negative result or a progressive
    // still at 0 gives up, since the request would not identify a level.
    if (progressivo == 0 && ac::fnLetturaProgressivoLivelloW32(richiesta, &progressivo) < 0)
        return false;
    if (progressivo == 0) return false;
    richiesta->Progressivo = progressivo;
    return true;
}

// The apprenticeship interval in force at the payslip's reference date (its number), 0 none.
int intervalloApprendista(CalcoloBustaContext* ctx, const ac::StrutturaArchTabco& richiesta) {
    const char* anagrafica = ctx->anagraficaDipendente;
    ac::StrutturaIntervalloApprendista s{};
    s.Richiesta = richiesta;
    s.InizioApprendistato = pds::data(anagrafica, di::DIP_DATA_LIVELLO);
    // The apprenticeship starts at the level date, or at the hiring date when the master has no
    // level date.
    if (s.InizioApprendistato == 0)
        s.InizioApprendistato = pds::data(anagrafica, di::DIP_DATA_ASSUNZIONE);
    sbDataRiferimentoBusta(ctx, &s.DataRiferimento);
    s.TipoRiferimento = 2;
    s.Ditta = std::atoi(ctx->codiceDittaTesto);
    s.Busta = ctx->recordBusta;
    std::vector<char> intervallo(ac::LUNGHEZZA_INTERVALLO_APPRENDISTA, 0);
    int32_t trovato = 0;
    // An error and an interval not found both give 0, so an item meant for a particular interval
    // will not match.
    if (ac::sbLeggiIntervalloApprendistaW32(&s, intervallo.data(), &trovato) < 0 || trovato == 0)
        return 0;
    return pds::intero(intervallo.data(), tv::TV_INT_NUMERO);
}

// The fields of one form of a contract's pay item that the exclusion reads.
struct FormaVoce {
    // A form uses either `intervallo` or the three month fields. When `intervallo` is null,
    // `passo`, `mese` and `anno` must all be set, because esclusa() dereferences them.
    const pds::Campo& codice;
    const pds::Campo* intervallo;  // apprentice forms: the interval the item is for (0 any)
    const pds::Campo* passo;       // ordinary forms: the month rule
    const pds::Campo* mese;
    const pds::Campo* anno;
    const pds::Campo& esclusa;
};

// The exclusion of item `codice` by the form's switches, for an item the walk found.
int esclusa(CalcoloBustaContext* ctx, const RicercaVoce& r, const FormaVoce& forma,
            const ac::StrutturaArchTabco& richiesta, int indice) {
    const char* voce = r.voce.data();
    if (forma.intervallo != nullptr) {
        const int intervalloVoce = pds::intero(voce, *forma.intervallo);
        // The employee's interval is looked up only for an item tied to one. An item for interval
        // 2 does not apply to an apprentice in interval 3, while an item with 0 applies without
        // any lookup.
        if (intervalloVoce != 0 && intervalloVoce != intervalloApprendista(ctx, richiesta))
            return 0;
    } else if (fnMeseBaseFerie(ctx->recordBusta, voce, *forma.passo, *forma.mese, *forma.anno) !=
               1) {
        return 0;
    }
    // The switch is picked by the selector's index: selector 4 gives index 2, the third switch.
    return pds::lettera(voce, forma.esclusa, indice) == 'S' ? 1 : 0;
}

}  // namespace

// Contract, level and qualification come from the master record here, while the exclusion routines
// below take them from the payslip. `base` is written only when 1 is returned.
int fnBaseFerieTabellaQualifica(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                const char* busta, char* base, int selettore) {
    const int indice = indiceSelettore(selettore);
    if (indice < 0) return 0;
    char contratto[DIMENSIONE_RECORD];
    char qualifica[DIMENSIONE_RECORD];
    if (!leggiContratto(pds::intero(anagrafica, di::DIP_CONTRATTO),
                        pds::lettera(anagrafica, di::DIP_LIVELLO), contratto) ||
        !leggiQualifica(pds::intero(anagrafica, di::DIP_QUALIFICA), qualifica))
        return 0;
    const int32_t fine = pds::data(contratto, tc::TC_FINE_BASE_FERIE);
    const int32_t riferimento = pds::data(contratto, tc::TC_DATA_BASE_FERIE);
    // Both dates are required: the end date limits the validity and the other is the date at which
    // the level pay is looked up.
    if (fine == 0 || riferimento == 0) return 0;
    int annoFine = 0, meseFine = 0;
    annoMese(fine, &annoFine, &meseFine);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // Year and month are joined into one number, so the end month itself is still valid whatever
    // its day. With an end in June 2024 (202406), a payslip of 202406 passes and one of 202407
    // gets no base.
    if (anno * 100 + mese > annoFine * 100 + meseFine) return 0;
    if (pds::lettera(contratto, tc::TC_SELETTORI_BASE_FERIE, indice) != 'S') return 0;
    char primo[7] = {}, secondo[7] = {};
    int esito = 0;
    if (apprendista(qualifica)) {
        // The apprentice routine takes a writable master record, so it works on a copy and the
        // caller's stays unchanged. The copy reads DIMENSIONE_RECORD bytes, which `anagrafica`
        // must therefore hold.
        std::vector<char> copia(anagrafica, anagrafica + DIMENSIONE_RECORD);
        esito = fnPagaLivelloApprendista(ditta, busta, ctx->altriDatiBusta,
                                         ctx->datiNuovoConguaglio, ctx->recordRBuste, copia.data(),
                                         contratto, riferimento, 2, 0, 0, primo, secondo);
    } else {
        // Ordinary employees need no interval, so the progressive and level text of the master are
        // enough to find the pay.
        esito = fnPagaLivelloContrattuale(pds::intero(anagrafica, di::DIP_PROGRESSIVO_LIVELLO),
                                          pds::posto(anagrafica, di::DIP_LIVELLO_QUALIFICA), primo,
                                          secondo, contratto, riferimento, 2);
    }
    if (esito != 1) return 0;
    // Both pay routines fill two amounts, and only the first is the base.
    std::memcpy(base, primo, 7);
    return 1;
}

int fnElementoEsclusoBaseFerie(CalcoloBustaContext* ctx, const char* /*ditta*/,
                               const char* anagrafica, const char* busta, int codice,
                               int selettore) {
    const int indice = indiceSelettore(selettore);
    // Codes of 0 or below never name an item, so they return before any archive is read.
    if (indice < 0 || codice <= 0) return 0;
    char qualifica[DIMENSIONE_RECORD];
    if (!leggiQualifica(pds::intero(busta, bu::BU_QUALIFICA), qualifica)) return 0;
    const bool apprend = apprendista(qualifica);
    ac::StrutturaArchTabco richiesta{};
    if (!richiestaContratto(ctx, pds::intero(busta, bu::BU_CONTRATTO_NUMERO),
                            pds::lettera(busta, bu::BU_LIVELLO), apprend, &richiesta))
        return 0;
    (void)anagrafica;
    RicercaVoce r;
    r.codice = codice;
    // Apprentice and ordinary items keep their code in different fields, so this choice must agree
    // with the kind put in the request and with the form used after the scan.
    r.campoCodice = apprend ? &tv::TV_CAA_CAUSALE : &tv::TV_CAU_CAUSALE;
    // A scan can end without error and without a match, so both the result and `trovata` are
    // tested.
    if (ac::fnLetturaArchivioTabcoCAU_W32(&richiesta, fnCopiaRecordTabco, &r) < 0 || !r.trovata)
        return 0;
    if (apprend) {
        const FormaVoce forma{
            tv::TV_CAA_CAUSALE,      &tv::TV_CAA_SELETTORE, nullptr, nullptr, nullptr,
            tv::TV_CAA_ESCLUSA_FERIE};
        return esclusa(ctx, r, forma, richiesta, indice);
    }
    // The ordinary form has no apprentice interval; the null there makes esclusa() apply the month
    // rule instead.
    const FormaVoce forma{tv::TV_CAU_CAUSALE, nullptr,          &tv::TV_CAU_INTERVALLO,
                          &tv::TV_CAU_MESE,   &tv::TV_CAU_ANNO, tv::TV_CAU_ESCLUSA_FERIE};
    return esclusa(ctx, r, forma, richiesta, indice);
}

int fnElementoEsclusoBaseFerieContratto(CalcoloBustaContext* ctx, const char* ditta,
                                        const char* anagrafica, const char* busta, int codice,
                                        int selettore) {
    const int indice = indiceSelettore(selettore);
    if (indice < 0 || codice <= 0) return 0;
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    // The company contract comes from the payslip's other data when the new Cassa Edile
    // calculation applies, otherwise from the company record.
    const int tabella = fnIsNuovoCalcoloContributiCassaEdile(busta, ctx->datiBusteCE, azienda,
                                                             ctx->modoCalcolo) != 0
                            ? pds::intero(ctx->altriDatiBusta, pds::abuste::AB_CONTRATTO_AZIENDA)
                            : pds::intero(ditta, pds::ditte::DT_CONTRATTO_AZIENDA);
    char contrattoAzienda[DIMENSIONE_RECORD] = {};
    // This reader returns 0 on success, the reverse of leggiContratto(). A table number of 0 means
    // no company contract, so nothing can be excluded.
    if (tabella == 0 || fnLeggiTcontazp(tabella, contrattoAzienda) != 0) return 0;
    const int contratto = pds::intero(contrattoAzienda, pds::tcontazp::TCZ_CONTRATTO_NUMERO);
    // The company's contract counts only if it refers to the payslip's own contract number and
    // level; items of another contract or level must not affect this base.
    if (contratto == 0 || contratto != pds::intero(busta, bu::BU_CONTRATTO_NUMERO) ||
        pds::lettera(contrattoAzienda, pds::tcontazp::TCZ_LIVELLO) !=
            pds::lettera(busta, bu::BU_LIVELLO))
        return 0;
    char record[DIMENSIONE_RECORD];
    char qualifica[DIMENSIONE_RECORD];
    // The contract record is read only to make sure it exists; its contents are not used
    // afterwards. The qualification is needed for the apprentice test.
    if (!leggiContratto(contratto, pds::lettera(busta, bu::BU_LIVELLO), record) ||
        !leggiQualifica(pds::intero(busta, bu::BU_QUALIFICA), qualifica))
        return 0;
    const bool apprend = apprendista(qualifica);
    ac::StrutturaArchTabco richiesta{};
    if (!richiestaContratto(ctx, contratto, pds::lettera(busta, bu::BU_LIVELLO), apprend,
                            &richiesta))
        return 0;
    (void)anagrafica;
    // The shared request builder knows nothing of company tables, so the number is added here,
    // before the scan that needs it.
    richiesta.Tabella = tabella;
    RicercaVoce r;
    r.codice = codice;
    r.campoCodice = apprend ? &tv::TV_AZA_CAUSALE : &tv::TV_AZI_CAUSALE;
    if (ac::fnLetturaArchivioTabcoAZI_W32(&richiesta, fnCopiaRecordTabco, &r) < 0 || !r.trovata)
        return 0;
    // esclusa() applies either the interval or the month rule, never both. This form has to pass
    // both, so it is tested here directly.
    if (apprend) {
        // The company's apprentice items: the interval they are for, then their month rule.
        const char* voce = r.voce.data();
        const int intervalloVoce = pds::intero(voce, tv::TV_AZA_SELETTORE);
        if (intervalloVoce != 0 && intervalloVoce != intervalloApprendista(ctx, richiesta))
            return 0;
        if (fnMeseBaseFerie(busta, voce, tv::TV_AZA_INTERVALLO, tv::TV_AZA_MESE, tv::TV_AZA_ANNO) !=
            1)
            return 0;
        // Reached only when interval and month rule both hold; until then the item stays in the
        // base.
        return pds::lettera(voce, tv::TV_AZA_ESCLUSA_FERIE, indice) == 'S' ? 1 : 0;
    }
    // Ordinary company items follow the month rule alone, so they can share esclusa() with the
    // contract's own items.
    const FormaVoce forma{tv::TV_AZI_CAUSALE, nullptr,          &tv::TV_AZI_INTERVALLO,
                          &tv::TV_AZI_MESE,   &tv::TV_AZI_ANNO, tv::TV_AZI_ESCLUSA_FERIE};
    return esclusa(ctx, r, forma, richiesta, indice);
}

}  // namespace kal::payslip
