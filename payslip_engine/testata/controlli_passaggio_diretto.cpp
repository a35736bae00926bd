#include "payslip_engine/testata/controlli_passaggio_diretto.hpp"

#include <cstdio>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/controlli_buste_anno.hpp"
#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace bu = pds::buste;
namespace dip = pds::dip;

int fnControlloBustaPrimaPassaggioDiretto(CalcoloBustaContext* ctx, const char* busta,
                                          const char* ditta) {
    const bool nuova = ctx->modoHost == 0 && std::string_view(ctx->tipoOperazione, 4) != "DIP1";
    if (!nuova && ctx->modoHost != 2 && ctx->modoHost != 3) return 0;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (mese < 1 || mese > 12) return 0;
    std::vector<char> scheda(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, dipendente,
                                                        labor::files::MODO_LEGGI, 1) != 0)
        return 0;
    const char segno = pds::lettera(scheda.data(), pds::numerica::NU_MESE_AGGIORNATO, mese - 1);
    if (segno == ' ' || segno == '\0') return 0;
    PassaggioDirettoEsito esito{};
    fnBustaRapportoPassaggioDiretto(pds::intero(ditta, pds::ditte::DT_DITTA), anno, dipendente,
                                    mese, &esito);
    if (esito.bustaTrovata == 0) return 0;
    char testo[320];
    std::snprintf(testo, sizeof testo,
                  "Per il dipendente risulta gi\xe0"
                  " inserita una busta nel mese di %s prima del "
                  "passaggio diretto dall'azienda %04d.\nSi vuole proseguire con l'inserimento "
                  "della busta?",
                  NomiMesiNumerica[mese], esito.altraAzienda);
    return fnMessaggioBusta(10, 15, 0, 140, testo);
}

int fnAvvisoPassaggioDiretto(const char* anagrafica, const char* busta, int modo) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' ||
        pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S')
        return 0;
    const char passaggio = pds::lettera(anagrafica, dip::DIP_TRASFERIMENTO);
    if (passaggio == ' ' || passaggio == '\0') return 0;
    if (modo == 1)
        fnMessaggioBusta(10, 15, 0, 12,
                         "Con la valorizzazione del campo <Passaggio diretto> presente in "
                         "anagrafica il dipendente risulta trasferito ad altra azienda e pertanto "
                         "non \xe8"
                         " possibile procedere con il licenziamento ed il corrispondente "
                         "sviluppo del conguaglio fiscale.");
    return 1;
}

}  // namespace kal::payslip
