#include "payslip_engine/contributi/fondo_solidarieta_mesi.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_confs.hpp"
#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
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

int fnBustaPortaFondoSolidarieta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    bool porta = false;
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) == 1) {
        porta = true;
    } else if (genere == 'A' && pds::lettera(busta, bu::BU_BASE_N) == 'N' && numero == 0) {
        // An additional payslip after the termination payslip of an earlier month: the base
        // payslip that closed the employment in the last twelve months settles nothing of its
        // own month again, so only one of an earlier month lets this payslip carry it.
        int meseCessazione = 0, annoCessazione = 0;
        fnBustaLicenziamentoAltraAzienda(std::atoi(ctx->codiceDittaTesto), busta, anagrafica,
                                         pds::intero(busta, bu::BU_DIPENDENTE), &meseCessazione,
                                         &annoCessazione, nullptr);
        porta = meseCessazione > 0 &&
                annoCessazione * 12 + meseCessazione < annoBusta * 12 + meseBusta;
    } else if (genere == 'B' && numero == 0) {
        porta = true;
    }
    if (porta && fnDettagliFondoPresentiMese(ctx->recordDitta, anagrafica, busta, meseBusta,
                                             annoBusta) == 1)
        porta = false;
    return porta ? 1 : 0;
}

int fnFlagSupplementareC2046(const char* anagrafica, const char* datiC) {
    std::vector<char> letti;
    if (datiC == nullptr) {
        letti.assign(static_cast<std::size_t>(pds::dipc::tracciato.lunghezza), '\0');
        if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                letti.data(), pds::intero(anagrafica, di::DIP_ANNO),
                pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) != 0)
            return 0;
        datiC = letti.data();
    }
    return pds::lettera(datiC, pds::dipc::DC_FONDO_M036) == 'S' ? 1 : 0;
}

int fnIsDichiarazioneClasseL029(const char* fondo) {
    const std::string_view codice = pds::testo(fondo, pds::fonsol::FS_CODICE_DM10);
    for (const std::string_view c :
         {"L029", "L030", "M029", "M030", "M031", "M033", "M034", "M036", "M037"})
        if (codice == c) return 1;
    return 0;
}

int fnSettembre2022FondoL029(const char* ditta, const char* busta) {
    namespace fs = pds::fonsol;
    if (pds::intero(busta, bu::BU_ANNO) != 2022 || pds::intero(busta, bu::BU_MESE) != 9) return 0;
    const int codice = pds::intero(ditta, pds::ditte::DT_FONDO_SOLIDARIETA);
    if (codice == 0) return 0;
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'F', "/usr/pag/base/fonsol", fondo.data(),
                                            0) != 1)
        return 0;
    return pds::intero(fondo.data(), fs::FS_ANNO_REGOLARIZZAZIONE) == 2022 &&
                   pds::intero(fondo.data(), fs::FS_MESE_REGOLARIZZAZIONE) == 9 &&
                   fnIsDichiarazioneClasseL029(fondo.data()) == 1
               ? 1
               : 0;
}

int fnTestoFondoSolidarieta(const char* fondo, const char* testo, const char* classe,
                            const char* codice, const char* secondo) {
    namespace fs = pds::fonsol;
    if (testo != nullptr && pds::testo(fondo, fs::FS_DESCRIZIONE).find(std::string_view(testo)) ==
                                std::string_view::npos)
        return 0;
    if (classe != nullptr && !pds::inizia(fondo, fs::FS_TIPO_FONDO, classe)) return 0;
    if (codice != nullptr && !pds::inizia(fondo, fs::FS_CODICE_DM10, codice)) return 0;
    if (secondo != nullptr && !pds::inizia(fondo, fs::FS_CODICE_DM10_2, secondo)) return 0;
    return 1;
}

}  // namespace kal::payslip
