#include "payslip_engine/testata/tabella_detrazioni_comunale.hpp"

#include <cstdio>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {
namespace bu = pds::buste;
namespace ta = pds::taddcom;
constexpr const char* ARCHIVIO_TADDCOM = "/usr/base/taddcom";
constexpr int NESSUN_RECORD = 130;

bool vuoto(std::string_view s) {
    return s.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}
}  // namespace

int fnLeggiDetrazEControllaTabellaComunale(CalcoloBustaContext* ctx, char* tabella,
                                           const char* altriDati, int tipoI) {
    const char* busta = ctx->recordBusta;
    // A payslip already carried onto the numeric sheet keeps the amounts it was computed with.
    const bool riportata = pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S';
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_ANNO_FISCALE), 0,
                                            tipoI != 0 ? 'I' : 'D', "/usr/base/detraz", tabella,
                                            riportata ? 0 : 1) != 1)
        return 1;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if ((mese == 1 || mese == 2) &&
        mese == pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO))
        return 0;
    const int anno = altriDati != nullptr
                         ? pds::intero(altriDati, pds::abuste::AB_ANNO_ADDIZIONALE_COMUNALE)
                         : 0;
    if (anno == 0) return 0;
    isam::ArchivioAperto taddcom(ARCHIVIO_TADDCOM, 'r', 'm');
    if (!taddcom) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s", taddcom.errore(),
                      ARCHIVIO_TADDCOM);
        sbErroreBusta(99, testo);
        return 1;
    }
    const char* anagrafica = ctx->anagraficaDipendente;
    std::string_view comune = pds::testo(anagrafica, pds::dip::DIP_COMUNE);
    if (vuoto(comune)) comune = pds::testo(anagrafica, pds::dip::DIP_COMUNE_2);
    if (vuoto(comune)) return 1;
    std::vector<char> r(static_cast<std::size_t>(taddcom.lunghezzaRecord()), 0);
    pds::setTesto(r.data(), ta::TA_COMUNE, comune);
    pds::setIntero(r.data(), ta::TA_ANNO, anno);
    pds::setLettera(r.data(), ta::TA_TIPO, '1');
    pds::setIntero(r.data(), ta::TA_PROGRESSIVO, 0);
    if (taddcom.leggiEsatto(r) == 0 || riportata || fnIsBustaAggiornata(busta) != 0) return 0;
    const int errore = taddcom.errore();
    char testo[160];
    if (errore == NESSUN_RECORD)
        std::snprintf(
            testo, sizeof testo,
            "Attenzione !! Tabella Addiz. Comunale non presente per l'anno contabile <%d>", anno);
    else
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio : /usr/base/addcom",
                      errore);
    sbErroreBusta(99, testo);
    return 1;
}

}  // namespace kal::payslip
