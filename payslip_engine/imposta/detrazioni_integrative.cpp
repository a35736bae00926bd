/*
 * Puts two amounts from the employee's supplementary data on a 2019 payslip as the rows DEINTA and
 * DEINTC. A month test decides whether an item is due: March passes directly, while April and May
 * first have the earlier payslips read back through a visitor that looks up their pay items in the
 * item archive and halts at the first match. The writer asks this test once per item, so one item
 * can be due while the other is not.
 */
#include "payslip_engine/imposta/detrazioni_integrative.hpp"

#include <cstring>
#include <string_view>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
using core::Dec;

// Return values of the payslip visitor: 1 lets the reading go on to the next payslip, 2 ends it.
constexpr int PROSEGUI = 1;
constexpr int FERMA = 2;

// Travels through the reader's untyped pointer: the prefix goes in, `trovata` comes out. It views
// the caller's characters without copying them, so they must outlive the reading.
struct RicercaVoce {
    std::string_view personalizzazione;
    bool trovata = false;
};

// Payslip visitor: stops at the first payslip whose pay-item record carries an item of the
// personalisation.
int cercaVoce(char* busta, void* dati) {
    auto& ricerca = *static_cast<RicercaVoce*>(dati);
    char causali[DIMENSIONE_RECORD] = {};
    // A payslip whose pay items cannot be read counts as not carrying the item, and the search
    // goes on.
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, 1, 0) != 0) return PROSEGUI;
    char definizione[DIMENSIONE_RECORD];
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        // The codes are filled from the front, so the first zero ends the list.
        if (codice == 0) break;
        std::memset(definizione, 0, sizeof definizione);
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) !=
            1)
            continue;
        if (pds::inizia(definizione, ca::CA_CLASSE, ricerca.personalizzazione)) {
            ricerca.trovata = true;
            return FERMA;
        }
    }
    return PROSEGUI;
}

}  // namespace

int fnIsMesePagamentoCausale2019(const char* datiSupplementari, const char* busta,
                                 const char* personalizzazione) {
    if (pds::lettera(datiSupplementari, da::DA_RIDUZIONE_CONTRIBUTI) != 'S' ||
        pds::intero(busta, bu::BU_ANNO) != 2019)
        return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese == 3) return 1;
    if (mese != 4 && mese != 5) return 0;
    // At most six characters are taken, so the name may fill its six places without a terminator.
    RicercaVoce ricerca{std::string_view(personalizzazione, strnlen(personalizzazione, 6))};
    // The months read run from 3 to the one before the payslip: a payslip of April reads March
    // alone, one of May reads March and April.
    const int contate = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        2019, 3, pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, mese - 1, ' ', 0, 0, cercaVoce,
        &ricerca);
    // Without the payslips the item may already have been paid: it is not paid again.
    if (contate < 0) return 0;
    return ricerca.trovata ? 0 : 1;
}

void sbValorizzaCausaliDeint(CalcoloBustaContext* ctx, const char* anagrafica,
                             const char* datiSupplementari, const char* busta) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0) return;
    if (fnIsMesePagamentoCausale2019(datiSupplementari, busta, "DEINTA") == 1) {
        Dec importo;
        if (pds::intero(anagrafica, pds::dip::DIP_DETRAZIONI_RIPARTITE) != 0) {
            for (int i = 0; i < da::DA_DETRAZIONI_RIPARTITE.ripetizioni; ++i)
                importo += pds::dec(datiSupplementari, da::DA_DETRAZIONI_RIPARTITE, i);
        } else {
            importo = pds::dec(datiSupplementari, da::DA_DEINTA);
        }
        // A zero amount writes no row, whether it comes from the single field or from split
        // amounts that cancel out.
        if (importo != Dec{}) {
            char valore[7];
            importo.salva(valore, 7);
            fnImpostaRigaPersonalizzazione(ctx, "DEINTA", 'C', valore);
        }
    }
    if (fnIsMesePagamentoCausale2019(datiSupplementari, busta, "DEINTC") == 1 &&
        pds::dec(datiSupplementari, da::DA_DEINTC) != Dec{})
        fnImpostaRigaPersonalizzazione(ctx, "DEINTC", 'C',
                                       pds::posto(datiSupplementari, da::DA_DEINTC));
}

}  // namespace kal::payslip
