#include "payslip_engine/cig/righe_cig_2020.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/cig/causale_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;

constexpr int LUNGHEZZA_RECORD = 2048;
// A whole month of the wage supplement counts 26 days.
constexpr int GIORNI_MESE_CIG = 26;

// The days of the payslips of a month of one employee: the family-allowance days of each.
int fnSommaGiorniBusta(char* busta, void* dati) {
    *static_cast<int*>(dati) += pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
    return 1;
}

}  // namespace

int fnGiorniCigCovid(int32_t primo, int32_t ultimo) {
    if (ultimo < primo) return 0;
    const core::DataCivile inizio = core::dataDaNumero(primo);
    const core::DataCivile fine = core::dataDaNumero(ultimo);
    if (inizio.giorno == 1 && fine.giorno == core::giorniNelMese(fine.anno, fine.mese))
        return GIORNI_MESE_CIG;
    int giorni = 0;
    for (int32_t d = primo; d <= ultimo && giorni < GIORNI_MESE_CIG; ++d)
        if (core::giornoSettimana(d) != 7) ++giorni;
    return giorni;
}

void sbOffsetImportiMese2019(int mese, ImportiMese2019* importi) {
    if (mese < 7) {
        *importi = {0, mese, 1, mese};
    } else if (mese < 12) {
        *importi = {2, mese - 7, 0, mese};
    } else {
        // December's daily amount follows the July-December table, in the first slot of the next.
        *importi = {2, mese - 7, 1, 0};
    }
}

int fnLeggiCausaleDM10MeseAnno(const char* dm10, int mese, int anno, char* definizione) {
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(causa.lunghezzaRecord()), '\0');
    for (int rc = causa.leggiPrimo(r); rc == 0; rc = causa.leggiSuccessivo(r)) {
        if (pds::testo(r.data(), ca::CA_CODICE_DM10) == dm10 &&
            pds::intero(r.data(), ca::CA_MESE_RIFERIMENTO) == mese &&
            pds::intero(r.data(), ca::CA_ANNO_RIFERIMENTO) == anno) {
            std::memcpy(
                definizione, r.data(),
                std::min<std::size_t>(r.size(), static_cast<std::size_t>(LUNGHEZZA_RECORD)));
            return 1;
        }
    }
    char testo[200];
    std::snprintf(testo, sizeof testo,
                  "Non \xe8 presente in archivio una causale con codice DM10 \"%s\" e Anno/mese "
                  "%d/%d.",
                  dm10, anno, mese);
    fnMessaggioBusta(0, 0, 0, 12, testo);
    return 0;
}

void sbGiorniRetribuitiCodiceFiscale(int azienda, const char* codiceFiscale, int mese, int anno,
                                     int* totale) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", azienda);
    const std::string_view persona(codiceFiscale, di::DIP_CODICE_LAVORATORE.lunghezza);
    std::vector<int> dipendenti;
    {
        isam::ArchivioAperto dip(percorso, 'r', 'm');
        if (!dip) {
            sbErroreAperturaArchivio(percorso, dip.errore());
            return;
        }
        if (dip.selezionaChiave(di::CHIAVE_LAVORATORE) != 0) return;
        fnScorriRapportiLavoratore(dip, anno, persona, [&](const char* r) {
            dipendenti.push_back(pds::intero(r, di::DIP_NUMERO));
        });
    }
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    for (const int dipendente : dipendenti)
        labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            percorso, anno, mese, dipendente, "AB", 0, mese, ' ', 0, 0, fnSommaGiorniBusta, totale);
}

int fnLeggiGiorniBusAnfp(int azienda, const char* busta, int mese, int anno, char* record) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusAnfp(azienda, percorso) > 0 &&
        fnScorriRecordBusAnfpChiave(percorso, busta, anno, mese, record) == 1)
        return 1;
    if (fnPathArchivioBusAnfp(0, percorso) > 0 &&
        fnLeggiRecordBusAnfp(percorso, busta, anno, mese, record) == 1)
        return 1;
    return 0;
}

}  // namespace kal::payslip
