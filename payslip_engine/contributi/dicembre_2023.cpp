/*
 * Answers two questions from the payslip archive: whether the November 2023 condition holds for an
 * employee, and how much his July to October payslips add to the fund total. Both answers are
 * built the same way: a public function starts a standard archive walk, hands it a visitor and the
 * address of a local state object, and reads that object once the walk has ended. The month test
 * stands apart and calls neither, so combining the three is left to the caller.
 */
#include "payslip_engine/contributi/dicembre_2023.hpp"

#include <cstdio>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contributi/ente_settore.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace lf = labor::files;

constexpr int CAUSALE_NOVEMBRE_2023 = 10624;
constexpr int NOVEMBRE = 11;
constexpr int LUGLIO = 7;
constexpr int OTTOBRE = 10;

struct StatoNovembre {
    int ditta = 0;
    bool trovata = false;
};

int visitaNovembre(char* busta, void* dati) {
    auto* stato = static_cast<StatoNovembre*>(dati);
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return 3;
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), lf::MODO_LEGGI,
                                                   stato->ditta, 0) != 0)
        return 2;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        // The first zero code ends the list, so an item stored after a gap is not looked at.
        if (codice == 0) break;
        if (codice == CAUSALE_NOVEMBRE_2023) {
            stato->trovata = true;
            break;
        }
    }
    return 2;
}

int visitaLuglioOttobre(char* busta, void* dati) {
    auto* totale = static_cast<core::Dec*>(dati);
    if (pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) != core::Dec{}) return 1;
    core::Dec importo;
    const int indice = fnEnteDaTabellaSettore(nullptr, busta);
    if (indice >= 0) {
        std::vector<char> altri(static_cast<std::size_t>(pds::abuste::tracciato.lunghezza), '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0)
            importo = pds::dec(altri.data(), pds::abuste::AB_IMPONIBILI_ENTI, indice);
    }
    // The fallback serves three cases alike: the entity is not in the table (negative index), the
    // other data cannot be read, or the amount found there is zero.
    if (importo == core::Dec{}) importo = pds::dec(busta, bu::BU_IMPONIBILE_1202);
    *totale = *totale + importo;
    return 1;
}

}  // namespace

int fnDicembre2023(int mese, int anno) {
    return mese == 12 && anno == 2023 ? 1 : 0;
}

int fnCondizioneBustaNovembre2023(int ditta, int dipendente, int anno) {
    char anagrafica[DIMENSIONE_RECORD];
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica, anno, dipendente, lf::MODO_LEGGI, 1) !=
        0)
        return 0;
    if (pds::lettera(anagrafica, dip::DIP_SPETTACOLO) != 'S' ||
        pds::lettera(anagrafica, dip::DIP_GRUPPO_LAVORATORE) != '2')
        return 0;
    char percorso[64];
    // The company number is padded to four digits: 7 gives /usr/pag/0007/buste.
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", ditta);
    StatoNovembre stato;
    stato.ditta = ditta;
    // November is passed as both first and last month, which confines the walk to it; a negative
    // result counts as not found.
    if (lf::fnLAVFunzioneStandardLetturaBusteExW32(percorso, anno, NOVEMBRE, dipendente, "B", 0,
                                                   NOVEMBRE, ' ', 0, 0, visitaNovembre, &stato) < 0)
        return 0;
    return stato.trovata ? 1 : 0;
}

int fnTotaleEnteBusteLuglioOttobre(int dipendente, int anno, char* importo) {
    core::Dec totale;
    const int letti = lf::fnLAVFunzioneStandardLetturaBusteW32(
        anno, LUGLIO, dipendente, "AB", 0, OTTOBRE, ' ', 0, 0, visitaLuglioOttobre, &totale);
    // A failed walk may already have added some payslips, so the partial sum is dropped before it
    // is stored.
    if (letti < 0) totale = core::Dec{};
    if (importo != nullptr) totale.salva(importo, 7);
    return letti < 0 ? -1 : 0;
}

}  // namespace kal::payslip
