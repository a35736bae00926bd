#include "filing_engine/cig/totali_causali_solidarieta.hpp"

#include <string_view>
#include <vector>

#include "filing_engine/cig/slot_evento_causale_cig.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/labor/causali_fisse_dipendente.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace cb = pds::cbuste;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;

bool classeSolidarieta(const char* causa) {
    const std::string_view classe(pds::posto(causa, pds::causa::CA_CLASSE), 6);
    return classe.substr(0, 5) == "SOLID" || classe == "SOLFIG";
}

void aggiungi(char* totale, const char* importo) {
    (Dec::carica(totale, LD) + Dec::carica(importo, LD)).salva(totale, LD);
}

}  // namespace

int fnVisitaDipCauSolidarieta(char* causale, void* dati) {
    auto* contesto = static_cast<ContestoDipCauSolidarieta*>(dati);
    if (causale == nullptr || contesto == nullptr || contesto->vociBusta == nullptr) return 1;
    const int codice = static_cast<int>(pds::intero(causale, pds::dipcau::DC_CAUSALE));
    const char* voci = contesto->vociBusta;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int voce = static_cast<int>(pds::intero(voci, cb::CB_CODICE, i));
        if (voce < 1) break;
        if (voce != codice || fnLeggiCausa(voce, causa.data()) != 1) continue;
        const char riga = *pds::posto(voci, cb::CB_SEGNO, i);
        const char* importo = pds::posto(voci, cb::CB_IMPORTO, i);
        if (riga == 'T')
            aggiungi(contesto->totaleTestata, importo);
        else if (riga == 'C' && *pds::posto(causa.data(), pds::causa::CA_575) == 'S')
            aggiungi(contesto->totaleCorpo, importo);
    }
    return 1;
}

void sbTotaliCausaliSolidarieta(const char* recordAzienda, const char* dipendente,
                                const char* busta, const char* vociBusta, char* totaleTestata,
                                char* totaleCorpo) {
    if (totaleTestata == nullptr || totaleCorpo == nullptr) return;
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
    for (int i = 0; i < NUMERO_VOCI && !solidarieta; ++i) {
        const int codice = static_cast<int>(pds::intero(vociBusta, cb::CB_CODICE, i));
        if (codice < 1) break;
        if (fnLeggiCausa(codice, causa.data()) != 1 || !classeSolidarieta(causa.data())) continue;
        solidarieta = fnSlotEventoCausaleCig(codice, busta, datiR.data(), evento.data()) > 0 &&
                      *pds::posto(evento.data(), pds::evcig::EC_SISTEMA_MARZO_2017) == 'X';
    }
    if (!solidarieta) return;

    labor::svc5::StrutturaArchDipCau richiesta{};
    if (labor::svc5::fnImpostaStruttura_ArchDipCauW32(
            &richiesta, static_cast<int>(pds::intero(recordAzienda, pds::ditte::DT_DITTA)),
            dipendente) != 0)
        return;
    ContestoDipCauSolidarieta contesto{vociBusta, totaleTestata, totaleCorpo};
    labor::svc5::fnLetturaArchivioDipCAU_W32(&richiesta, fnVisitaDipCauSolidarieta, &contesto);
}

}  // namespace kal::filing
