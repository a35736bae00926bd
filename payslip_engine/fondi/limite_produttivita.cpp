/*
 * Decides whether a yearly limit is raised for productivity pay and writes the resulting figure as
 * a decimal. It looks for a productivity amount first in the new-adjustment record held by the
 * context and, when there is none, sums the same field over the year's payslips through a
 * callback. Two flags of the employee master then settle whether there is a raise and how large it
 * is.
 */
#include "payslip_engine/fondi/limite_produttivita.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
using core::Dec;

constexpr int DIMENSIONE = 2048;

const pds::Campo& campoProduttivita(int modo) {
    return modo == 0 ? ab::AB_NC_STORNO_ASSPRE : ab::AB_NC_PREMIO_FONDO_PRVPRE;
}

struct SommaProduttivita {
    const pds::Campo* campo;
    Dec totale;
};

// A payslip of the year not yet carried onto the numeric card adds its new-adjustment amount.
int sommaBustaProduttivita(char* letta, void* dati) {
    auto* s = static_cast<SommaProduttivita*>(dati);
    if (pds::lettera(letta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 3;
    // The buffer starts zeroed for each payslip, and a read that does not return 0 adds nothing to
    // the total.
    std::vector<char> nc(DIMENSIONE, '\0');
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(letta, nc.data(), labor::files::MODO_LEGGI,
                                                         0) == 0)
        s->totale += pds::dec(nc.data(), *s->campo);
    return 1;
}

}  // namespace

int fnLimiteProduttivita(CalcoloBustaContext* ctx, const char* busta, int modo, const char* base,
                         char* limite) {
    // The base is read in full before `limite` is written, so both pointers may name the same
    // buffer.
    Dec l = Dec::carica(base, 7);
    const pds::Campo& campo = campoProduttivita(modo);
    bool produttivita =
        ctx->datiNuovoConguaglio != nullptr && !pds::dec(ctx->datiNuovoConguaglio, campo).zero();
    if (!produttivita) {
        // The deferred adjustment of January or February settles the year before: no walk.
        const int mese = pds::intero(busta, bu::BU_MESE);
        // With adjustment month 2, a February payslip without the termination flag keeps the base,
        // while a January one still walks the year.
        const bool differito = (mese == 1 || mese == 2) &&
                               mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) &&
                               pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S';
        if (!differito) {
            SommaProduttivita s{&campo, {}};
            labor::files::fnLAVFunzioneStandardLetturaBusteW32(
                pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
                mese, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
                sommaBustaProduttivita, &s);
            produttivita = !s.totale.zero();
        }
    }
    const char* a = ctx->anagraficaDipendente;
    // A base of 5,000.00 becomes 8,000.00, or 9,000.00 with the second flag on 'S'; without the
    // first flag it stays 5,000.00.
    if (produttivita && pds::lettera(a, dip::DIP_RECUPERI_L) == 'S')
        l += Dec::daIntero(pds::lettera(a, dip::DIP_LIMITE_PRODUTTIVITA_AUMENTATO) == 'S' ? 4000
                                                                                          : 3000);
    l.salva(limite, 7);
    return 0;
}

}  // namespace kal::payslip
