#include "payslip_engine/fondo_solidarieta_rapporti.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/archivi_lavoro.hpp"
#include "payslip_engine/bus_confs.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/fondo_solidarieta_busta.hpp"
#include "payslip_engine/fondo_solidarieta_voce.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace fs = pds::fonsol;

void nonDisponibile(const char* nome) {
    const std::string testo = std::string("Calcolo dei contributi INPS interrotto: il passo ") +
                              nome +
                              " non e' ancora disponibile. La busta non e' stata calcolata e non "
                              "va registrata.";
    sbErroreBusta(99, testo.c_str());
}

// The company's fund record for the payslip's INPS position: true when found.
bool fondoAzienda(const char* ditta, const char* busta, int azienda, std::vector<char>& fondo) {
    fondo.assign(2048, '\0');
    return fnLeggiTabellaFondoSolidarieta(
               azienda, pds::intero(ditta, pds::ditte::DT_FONDO_SOLIDARIETA),
               pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data()) > 0;
}

}  // namespace

int sbImponibileFondoSolidarietaRapporti(CalcoloBustaContext* ctx) {
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    const char* busta = ctx->recordBusta;
    // 1. The payslip's detail of the months is rebuilt on every calculation.
    char percorso[LUNGHEZZA_PERCORSO];
    if (azienda > 0 && fnPathArchivioBusConfs(azienda, percorso) > 0) {
        fnCancellaRecordBusConfsBusta(percorso, busta, 'A');
        fnCancellaRecordBusConfsBusta(percorso, busta, 'B');
    }
    // 2. No fund, or an employee left out of it: nothing to settle.
    std::vector<char> fondo;
    if (!fondoAzienda(ctx->recordDitta, busta, azienda, fondo) ||
        pds::lettera(ctx->datiSupplementariDipendente, pds::dipa::DA_SENZA_FONDO) == 'S')
        return 0;
    nonDisponibile("sbScorriBusteFondoSolidarieta");
    return 1;
}

int fnIsMeseRegolarizzazioneFondo(const char* ditta, const char* busta, int azienda) {
    std::vector<char> fondo;
    if (!fondoAzienda(ditta, busta, azienda, fondo)) return 0;
    const int codice = pds::intero(fondo.data(), fs::FS_CODICE);
    if (codice != 10018 && codice != 10019) return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    return pds::intero(fondo.data(), fs::FS_ANNO_VOCE) == anno &&
                   pds::intero(fondo.data(), fs::FS_MESE_VOCE) == mese &&
                   pds::intero(fondo.data(), fs::FS_ANNO_REGOLARIZZAZIONE) == anno &&
                   pds::intero(fondo.data(), fs::FS_MESE_REGOLARIZZAZIONE) == mese
               ? 1
               : 0;
}

int sbRigheFondoSolidarieta(CalcoloBustaContext* ctx) {
    if (fnIsMeseRegolarizzazioneFondo(ctx->recordDitta, ctx->recordBusta,
                                      std::atoi(ctx->codiceDittaTesto)) == 0)
        return 0;
    sbCancellaDettaglioCausale10452(std::atoi(ctx->codiceDittaTesto), nullptr, ctx->recordBusta);
    sbRiportaDettaglioCausale10452(ctx, ctx->recordDitta, ctx->recordBusta,
                                   ctx->datiNuovoConguaglio);
    return 0;
}

}  // namespace kal::payslip
