#include "payslip_engine/fondi/causale_busta_precedente.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
using core::Dec;

// Takes item `i` out of the stored item record: the following items move one place down and the
// last place is left empty (its leave-period flag 'N', as an empty place has it).
void togliCausale(char* causali, int i) {
    const int n = cb::CB_CODICE.ripetizioni;
    auto sposta = [&](const pds::Campo& c) {
        char* base = pds::posto(causali, c, 0);
        const int passo = c.passo;
        std::memmove(base + i * passo, base + (i + 1) * passo,
                     static_cast<std::size_t>((n - 1 - i) * passo));
    };
    for (const pds::Campo* c :
         {&cb::CB_CODICE, &cb::CB_SEGNO, &cb::CB_QUANTITA, &cb::CB_PERCENTUALE, &cb::CB_TARIFFA,
          &cb::CB_IMPORTO, &cb::CB_MARCA, &cb::CB_PERIODO_CONGEDO, &cb::CB_DATA_INIZIO,
          &cb::CB_DATA_FINE})
        sposta(*c);
    const int ultimo = n - 1;
    pds::setIntero(causali, cb::CB_CODICE, 0, ultimo);
    pds::setLettera(causali, cb::CB_SEGNO, ' ', ultimo);
    for (const pds::Campo* c :
         {&cb::CB_QUANTITA, &cb::CB_PERCENTUALE, &cb::CB_TARIFFA, &cb::CB_IMPORTO})
        pds::setDec(causali, *c, Dec{}, ultimo);
    pds::setLettera(causali, cb::CB_MARCA, '\0', ultimo);
    pds::setLettera(causali, cb::CB_PERIODO_CONGEDO, 'N', ultimo);
    pds::setData(causali, cb::CB_DATA_INIZIO, 0, ultimo);
    pds::setData(causali, cb::CB_DATA_FINE, 0, ultimo);
}

// The items of the personalisation taken out of the stored item record of `precedente`, each
// removal rewritten at once; true when one was removed.
bool togliCausaliPersonalizzazione(const std::string& percorso, const char* precedente,
                                   const char* personalizzazione) {
    isam::ArchivioAperto cbuste(percorso, 'u', 'a');
    if (!cbuste) return false;
    std::vector<char> causali(static_cast<std::size_t>(cbuste.lunghezzaRecord()), '\0');
    std::memcpy(causali.data(), precedente, 10);
    pds::setLettera(causali.data(), cb::CB_TIPO, 'C');
    if (cbuste.leggiEsatto(causali) != 0) return false;
    bool tolta = false;
    char definizione[DIMENSIONE_RECORD];
    for (int i = 0; i < cb::CB_CODICE.ripetizioni;) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 32, ARCHIVIO_CAUSA, definizione, 0) !=
                1 ||
            pds::testo(definizione, ca::CA_CLASSE) != personalizzazione) {
            ++i;
            continue;
        }
        // The next item has moved into place i: it is looked at in its turn.
        togliCausale(causali.data(), i);
        tolta = true;
        if (cbuste.riscrivi(causali) != 0) base::DisplayErrorMessage(5, "Record Causali", 0);
    }
    return tolta;
}

}  // namespace

int sbEliminaCausaleBustaPrecedente(CalcoloBustaContext* ctx, const char* personalizzazione) {
    const char* busta = ctx->recordBusta;
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (numero == 0) return 0;
    const int ditta = std::atoi(ctx->codiceDittaTesto);
    char percorso[32];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", ditta);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) return 0;
    std::vector<char> precedente(
        static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), DIMENSIONE_RECORD)), '\0');
    std::memcpy(precedente.data(), busta, 10);
    pds::setLettera(precedente.data(), bu::BU_TIPO, 'B');
    pds::setIntero(precedente.data(), bu::BU_NUMERO, numero - 1);
    if (buste.leggiEsatto(std::span<char>(precedente.data(),
                                          static_cast<std::size_t>(buste.lunghezzaRecord()))) != 0)
        return 0;
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/cbuste", ditta);
    if (!togliCausaliPersonalizzazione(percorso, precedente.data(), personalizzazione)) return 0;
    // The previous payslip without the item: its cost and survey records are worked out again
    // from its stored companions, so that they no longer count the item.
    std::vector<char> altriDati(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(precedente.data(), altriDati.data(), 1, 0) == 0)
        fnAdeguaRilSalariFondoPensione(ctx, ctx->anagraficaDipendente, precedente.data(),
                                       altriDati.data());
    return 0;
}

}  // namespace kal::payslip
