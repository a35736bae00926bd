/*
 * Computes two solidarity totals of a payslip, one for items marked 'T' and one for items marked
 * 'C'. It first looks for at least one solidarity item whose CIG event carries the solidarity
 * mark; without one both totals stay zero. Then it walks the employee's dipcau entries, and the
 * visitor adds the payslip items that have the same cause code. The visitor and the main function
 * share the totals through a context of pointers to the caller's fields.
 */
#include "filing_engine/company/totali_causali_solidarieta.hpp"

#include <string_view>
#include <vector>

#include "filing_engine/company/slot_evento_causale_cig.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/labor/causali_fisse_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace cb = pds::cbuste;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CA_VOCE_MENSILE = 575;
constexpr int EC_SOLIDARIETA = 265;

bool classeSolidarieta(const char* causa) {
    const std::string_view classe(causa + pds::causa::CA_CLASSE.offset, 6);
    // Any sixth character is accepted after "SOLID", while "SOLFIG" must match in full.
    return classe.substr(0, 5) == "SOLID" || classe == "SOLFIG";
}

void aggiungi(char* totale, const char* importo) {
    (Dec::carica(totale, LD) + Dec::carica(importo, LD)).salva(totale, LD);
}

}  // namespace

int fnVisitaDipCauSolidarieta(char* causale, void* dati) {
    auto* contesto = static_cast<ContestoDipCauSolidarieta*>(dati);
    // The visitor returns 1 on every path, so missing data adds nothing and gives the walk the
    // same answer as a normal visit.
    if (causale == nullptr || contesto == nullptr || contesto->vociBusta == nullptr) return 1;
    const int codice = core::caricaInt16(causale + pds::dipcau::DC_CAUSALE.offset);
    const char* voci = contesto->vociBusta;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int voce = core::caricaInt16(voci + cb::CB_CODICE.offset + 2 * i);
        if (voce < 1) break;
        // There is no exit after a match, so a code present on several payslip lines has all of
        // them added. The cause is read only for matching lines, because its monthly flag is
        // needed below.
        if (voce != codice || fnLeggiCausa(voce, causa.data()) != 1) continue;
        const char riga = voci[cb::CB_SEGNO.offset + i];
        const char* importo = voci + cb::CB_IMPORTO.offset + LD * i;
        // A 'T' line counts whatever the cause says, but a 'C' line counts only when the cause has
        // 'S' at 575. Lines with another mark go into neither total.
        if (riga == 'T')
            aggiungi(contesto->totaleTestata, importo);
        else if (riga == 'C' && causa[CA_VOCE_MENSILE] == 'S')
            aggiungi(contesto->totaleCorpo, importo);
    }
    return 1;
}

void sbTotaliCausaliSolidarieta(const char* recordAzienda, const char* dipendente,
                                const char* busta, const char* vociBusta, char* totaleTestata,
                                char* totaleCorpo) {
    if (totaleTestata == nullptr || totaleCorpo == nullptr) return;
    // Both totals are cleared before the remaining checks, so every early return below leaves
    // zeros and not values from an earlier call.
    Dec().salva(totaleTestata, LD);
    Dec().salva(totaleCorpo, LD);
    if (recordAzienda == nullptr || dipendente == nullptr || busta == nullptr ||
        vociBusta == nullptr)
        return;
    std::vector<char> datiR(labor::files::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, datiR.data(),
                                                        labor::files::MODO_LEGGI, 0) != 0)
        return;

    bool solidarieta = false;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    std::vector<char> evento(LUNGHEZZA_RECORD, '\0');
    // Stops at the first item that proves the solidarity event. This pass is only a gate: no
    // amounts are read here.
    for (int i = 0; i < NUMERO_VOCI && !solidarieta; ++i) {
        const int codice = core::caricaInt16(vociBusta + cb::CB_CODICE.offset + 2 * i);
        if (codice < 1) break;
        if (fnLeggiCausa(codice, causa.data()) != 1 || !classeSolidarieta(causa.data())) continue;
        // The event buffer is examined only after a positive slot result, so bytes left by an
        // earlier item are not mistaken for this one's.
        solidarieta = fnSlotEventoCausaleCig(codice, busta, datiR.data(), evento.data()) > 0 &&
                      evento[EC_SOLIDARIETA] == 'X';
    }
    if (!solidarieta) return;

    labor::svc5::StrutturaArchDipCau richiesta{};
    if (labor::svc5::fnImpostaStruttura_ArchDipCauW32(
            &richiesta, core::caricaInt16(recordAzienda + 1), dipendente) != 0)
        return;
    // The context lives on the stack and must outlast the walk. Amounts are added on each visit,
    // so two dipcau entries with the same cause would add the same payslip lines twice.
    ContestoDipCauSolidarieta contesto{vociBusta, totaleTestata, totaleCorpo};
    labor::svc5::fnLetturaArchivioDipCAU_W32(&richiesta, fnVisitaDipCauSolidarieta, &contesto);
}

}  // namespace kal::filing
