#include "payslip_engine/fondo_solidarieta_mesi.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/archivi_lavoro.hpp"
#include "payslip_engine/bus_confs.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/rapporti_lavoratore.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;

struct DatiDettagli {
    int azienda;
    bool trovati;
};

// Whether the walked payslip has detail records of kind 'A', 'B' or 'C'; stops the walk at the
// first that has.
int fnDettagliFondoBusta(char* busta, void* dati) {
    auto* d = static_cast<DatiDettagli*>(dati);
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusConfs(d->azienda, percorso) <= 0) return 1;
    std::vector<char> record(bus_confs::LUNGHEZZA, '\0');
    for (const char lettera : {'A', 'B', 'C'}) {
        int handle = -1;
        const int letto =
            fnLeggiRecordBusConfsSuccessivo(percorso, busta, lettera, &handle, record.data());
        if (handle >= 0) isam::isamcl(handle);
        if (letto == 1) {
            d->trovati = true;
            return 2;
        }
    }
    return 1;
}

}  // namespace

int fnDettagliFondoPresentiMese(const char* ditta, const char* anagrafica, const char* busta,
                                int mese, int anno) {
    const int azienda = pds::intero(ditta, pds::ditte::DT_DITTA);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", azienda);
    const int annoAnagrafica = pds::intero(anagrafica, di::DIP_ANNO);
    const std::string_view persona = pds::testo(anagrafica, di::DIP_CODICE_LAVORATORE);
    std::vector<int> rapporti;
    {
        isam::ArchivioAperto dip(percorso, 'r', 'm');
        if (!dip || dip.selezionaChiave(di::CHIAVE_LAVORATORE) != 0) return 0;
        fnScorriRapportiLavoratore(dip, annoAnagrafica, persona, [&](const char* r) {
            rapporti.push_back(pds::intero(r, di::DIP_NUMERO));
        });
    }
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool meseBusta =
        mese == pds::intero(busta, bu::BU_MESE) && anno == pds::intero(busta, bu::BU_ANNO);
    for (const int rapporto : rapporti) {
        DatiDettagli dati{azienda, false};
        const int limite = rapporto == dipendente && meseBusta ? -1 : 0;
        labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            percorso, anno, mese, rapporto, "AB", limite, mese, pds::lettera(busta, bu::BU_GENERE),
            pds::intero(busta, bu::BU_NUMERO), 0, fnDettagliFondoBusta, &dati);
        if (dati.trovati) return 1;
    }
    return 0;
}

int fnQualificaTipo6(int qualifica) {
    if (qualifica == 0) return 0;
    std::vector<char> record(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(qualifica, 0, 50, "/usr/pag/base/tabqu", record.data(),
                                            0) != 1)
        return 0;
    return pds::lettera(record.data(), pds::tabqu::TQ_TIPO_QUALIFICA) == '6' ? 1 : 0;
}

int fnIsCodicePAPCM0M2(const char* codice) {
    const std::string_view c(codice, 2);
    return c == "PA" || c == "PC" || c == "M0" || c == "M2" ? 1 : 0;
}

}  // namespace kal::payslip
