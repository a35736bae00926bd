/*
 * Decides which of an employee's fixed items enter the payslip and writes them into its rows. The
 * selecting visitor receives one fixed item at a time with a shared block, reads the item's
 * definition, applies the exclusion rules and fills the row at the block's running index. Two of
 * those rules look at other payslips: one through a second visitor that searches for an additional
 * pay already paid, one by reading the twin payslip. Flags in the context keep the selection from
 * repeating its warnings.
 */
#include "payslip_engine/causali/causali_fisse.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/regole_comuni/causali_fisse.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dc = pds::dipcau;
namespace rcb = pds::riga_causale_busta;

// The two visitors answer with different codes: the fixed item visitor returns 3 on every path,
// while the payslip visitor returns 1 to go on and 2 once it has found what it seeks.
constexpr int VAI_AVANTI = 3;
constexpr int PROSEGUI_VISITA = 1;
constexpr int FERMA_VISITA = 2;

// Accented letters are written as single-byte escapes. A hex digit placed directly after one would
// be read as part of the escape, so split the literal there if the text changes.
constexpr const char* AVVISO_APAST =
    "Le causali con personalizzazione APAST1/APAST2, a partire dal 2014, non saranno pi\xf9 "
    "riportate in busta.\nGli automatismi in precedenza legati a dette causali, saranno, adesso, "
    "normalmente eseguiti senza di esse.\n\nQuesto messaggio non verr\xe0 pi\xf9 visualizzato "
    "dopo la cancellazione delle suddette causali dalla scheda anagrafica del dipendente.";

// The additional pays each advance anticipates, by the first characters of their
// personalisation.
struct Mensilita {
    const char* anticipo;
    const char* prefissi[2];
};
// An advance is matched by its whole personalisation, the pays by prefix. ANTTRE, for example, is
// settled by any item starting with TREDI or IMP13. A missing second prefix is null and has to be
// tested before use.
constexpr Mensilita MENSILITA[] = {{"ANTTRE", {"TREDI", "IMP13"}},
                                   {"ANTQUA", {"QUATT", "IMP14"}},
                                   {"ANTQUI", {"QUIND", nullptr}},
                                   {"ANTSED", {"SEDIC", nullptr}}};

const Mensilita* mensilitaDellAnticipo(std::string_view personalizzazione) {
    for (const Mensilita& m : MENSILITA)
        if (personalizzazione == m.anticipo) return &m;
    return nullptr;
}

bool leggiDefinizione(int codice, char* definizione) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) == 1;
}

// The twin payslip of the period (the additional one of a base payslip, the base one of an
// additional payslip) pays the accrual advance: its pay items carry an amount of it.
bool anticipoPagatoSulGemello(const char* busta, std::string_view personalizzazione) {
    // Works on a copy, as only the kind is switched to address the twin and the caller's payslip
    // must stay as it is.
    char gemella[DIMENSIONE_RECORD];
    std::memcpy(gemella, busta, DIMENSIONE_RECORD);
    pds::setLettera(gemella, bu::BU_GENERE, pds::lettera(busta, bu::BU_GENERE) == 'B' ? 'A' : 'B');
    char causali[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(gemella, causali, 1, 0) != 0) return false;
    char classe[8];
    // The item is looked up by six characters; a longer personalisation is cut to that length.
    std::snprintf(classe, sizeof classe, "%6.6s", std::string(personalizzazione).c_str());
    char importo[7] = {};
    labor::files::fnLAVLeggiImportoCausaleW32(causali, importo, classe, 0);
    return !core::Dec::carica(importo, 7).zero();
}

// The rules that leave a fixed item off the payslip being prepared; true when one applies.
bool causaleEsclusa(BloccoCausaliFisse& blocco, const char* record, const char* definizione) {
    CalcoloBustaContext* ctx = blocco.ctx;
    const char* busta = ctx->recordBusta;
    const int codice = pds::intero(record, dc::DC_CAUSALE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const std::string personalizzazione(pds::testo(definizione, ca::CA_CLASSE));
    const std::string_view p(personalizzazione);

    const int fondo = pds::intero(busta, bu::BU_CODICE_FONDO);
    const int secondo = pds::intero(busta, bu::BU_SOTTOCODICE_FONDO);
    // Applies only when the payslip has both fund codes: an item that belongs to that fund is not
    // taken from the employee's fixed items as well.
    if (fondo != 0 && secondo != 0 && fnEsisteCausaleDelFondo(codice, fondo, secondo) == 1)
        return true;
    if (anno >= 2014 && p.starts_with("APAST")) {
        // The flag is in the context, so several APAST items give one warning, yet each of them is
        // left off.
        if (ctx->segnalazioni.avvisoApastMostrato == 0) {
            ctx->segnalazioni.avvisoApastMostrato = 1;
            fnMessaggioBusta(0, 0, 0, 12, AVVISO_APAST);
        }
        return true;
    }
    if (anno < 2020 && fnIsCausaleWelfare(personalizzazione.c_str()) != 0) {
        if (ctx->segnalazioni.avvisoWelfareMostrato == 0) {
            ctx->segnalazioni.avvisoWelfareMostrato = 1;
            char testo[160];
            std::snprintf(testo, sizeof testo,
                          "Le causali relative alla gestione del welfare aziendale non possono "
                          "essere utilizzate prima di Gennaio  %4d",
                          2020);
            fnMessaggioBusta(6, 19, 0, 12, testo);
        }
        return true;
    }
    if (p.starts_with("ELDIS") && genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'Q')
        return true;
    // An advance is dropped when a payslip of either kind in the same month already carries the
    // pay it anticipates.
    if (const Mensilita* m = mensilitaDellAnticipo(p); m != nullptr) {
        RicercaMensilitaPagata ricerca{m->anticipo, 0};
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1, mese, genere,
            pds::intero(busta, bu::BU_NUMERO), 0, fnCercaMensilitaPagata, &ricerca);
        if (ricerca.trovata != 0) return true;
    }
    // Keeps a monthly item from being repeated on further payslips of the period: number 0 takes
    // it, number 1 and above do not, unless its calculation type is 'P'.
    if (pds::intero(busta, bu::BU_NUMERO) >= 1 && pds::lettera(record, dc::DC_TIPO_RIGA) == 'C' &&
        pds::lettera(definizione, ca::CA_UNITA) == 'M' &&
        pds::lettera(definizione, ca::CA_TIPO_CALCOLO) != 'P')
        return true;
    if ((p.starts_with("ACC13") || p.starts_with("ACC14"))) {
        const char tipoBusta = pds::lettera(definizione, ca::CA_TIPO_BUSTA);
        if ((tipoBusta == '1' || tipoBusta == '3' || tipoBusta == '4') &&
            anticipoPagatoSulGemello(busta, p))
            return true;
    }
    if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) return true;
    // Validity and row letter are tested last, so the warnings above may be shown for an item that
    // this test would turn away in any case.
    return fnCausaleFissaValida(mese, anno, record) == 0 ||
           pds::lettera(record, dc::DC_TIPO_RIGA) != blocco.tipoRiga;
}

}  // namespace

// With kind '2' and March 2024 on the record, December 2023 and March 2024 are valid and April
// 2024 is not. Kind '1' accepts March 2024 alone, kind '3' March of any year, and any other kind
// sets no limit.
int fnCausaleFissaValida(int mese, int anno, const char* record) {
    const int meseRecord = pds::intero(record, dc::DC_MESE_VALIDITA);
    const int annoRecord = pds::intero(record, dc::DC_ANNO_VALIDITA);
    switch (pds::lettera(record, dc::DC_TIPO_VALIDITA)) {
        case '1':
            return mese == meseRecord && anno == annoRecord ? 1 : 0;
        case '2':
            return anno < annoRecord || (anno == annoRecord && mese <= meseRecord) ? 1 : 0;
        case '3':
            return mese == meseRecord ? 1 : 0;
        default:
            return 1;
    }
}

int fnSelezionaCausaleFissa(char* record, void* dati) {
    auto& blocco = *static_cast<BloccoCausaliFisse*>(dati);
    // The grid is the caller's: a full grid takes no further item.
    if (blocco.ctx == nullptr || blocco.indice < 0) return VAI_AVANTI;
    // Counted before the definition is read, so the count of discarded items can include some that
    // the exclusion rules would have refused.
    if (blocco.indice >= riga_causale::NUMERO_RIGHE) {
        ++blocco.scartate;
        return VAI_AVANTI;
    }
    char definizione[DIMENSIONE_RECORD] = {};
    if (!leggiDefinizione(pds::intero(record, dc::DC_CAUSALE), definizione)) return VAI_AVANTI;
    if (causaleEsclusa(blocco, record, definizione)) return VAI_AVANTI;

    char* r = riga(blocco.ctx, blocco.indice);
    scriviParola(r, rcb::RCB_CODICE, pds::intero(record, dc::DC_CAUSALE));
    pds::setLettera(r, rcb::RCB_TIPO, pds::lettera(record, dc::DC_TIPO_RIGA));
    pds::setDec(r, rcb::RCB_PERCENTUALE, pds::dec(record, dc::DC_PERCENTUALE));
    const core::Dec unitario = pds::dec(record, dc::DC_IMPORTO_UNITARIO);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitario);
    pds::setDec(r, rcb::RCB_ORE, pds::dec(record, dc::DC_QUANTITA));
    // An amount given with the item is the employee's own: automatic valuation leaves it alone.
    if (blocco.ctx->segnalazioni.bustaCodificata == 0)
        pds::setLettera(r, rcb::RCB_BLOCCATA, unitario.zero() ? 0 : 1);
    // Advances only once a row is written. Refused items therefore leave no gap, which matters
    // because scans of the rows stop at the first zero code.
    ++blocco.indice;
    return VAI_AVANTI;
}

int fnCercaMensilitaPagata(char* busta, void* dati) {
    auto& ricerca = *static_cast<RicercaMensilitaPagata*>(dati);
    const Mensilita* m = mensilitaDellAnticipo(std::string_view(ricerca.anticipo));
    // An advance missing from the table leaves the search unanswered, and the item is then not
    // excluded on this ground.
    if (m == nullptr) return PROSEGUI_VISITA;
    char causali[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, 1, 0) != 0) return PROSEGUI_VISITA;
    char definizione[DIMENSIONE_RECORD];
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice == 0) break;
        // The buffer is reused for each item, so it is cleared to keep one definition from showing
        // through in the next.
        std::memset(definizione, 0, sizeof definizione);
        if (!leggiDefinizione(codice, definizione)) continue;
        const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
        for (const char* prefisso : m->prefissi) {
            if (prefisso != nullptr && p.starts_with(prefisso)) {
                ricerca.trovata = 1;
                return FERMA_VISITA;
            }
        }
    }
    return PROSEGUI_VISITA;
}

// Checks rows already on the payslip, unlike the selection, which warns about items before they
// get there. It stops at the first match, giving at most one message a call, but neither reads nor
// sets the context's flag, so a second call warns again.
void sbAvvisoCausaliApast(CalcoloBustaContext* ctx) {
    if (pds::intero(ctx->recordBusta, bu::BU_ANNO) < 2014) return;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) == 0) break;
        if (pds::inizia(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE, "APAST")) {
            fnMessaggioBusta(0, 0, 0, 12, AVVISO_APAST);
            return;
        }
    }
}

}  // namespace kal::payslip
