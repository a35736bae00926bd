#include "filing_engine/posting/marca_r668.hpp"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace tr = pds::tele_r;

// The pay record buffer: the accessor reads the company's longest pay-record layout.
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
// mtele's index by year, month, position, worker and progressive.
constexpr int CHIAVE_PERIODO = 2;

bool conPostaR668(const char* parametri, const char* mtele) {
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, mtele);
    std::memcpy(voce->Codice, "R668", sizeof voce->Codice);
    return fnLeggiVoceDM10Archivio(voce.get()) == 1;
}

}  // namespace

void sbMarcaRecordR668(const char* parametri) {
    const bool codiceDefinito = fnEsisteCodiceDM10("R668", 0) == 1;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const std::string percorso = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto denunce(percorso, 'u', 'm');
    if (!denunce || denunce.selezionaChiave(CHIAVE_PERIODO) != 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", denunce.errore(), percorso);
        return;
    }
    const bool filtrato = filtroPosizioneImpostato(parametri);
    const char* filtro = pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE);
    std::vector<char> r(static_cast<std::size_t>(denunce.lunghezzaRecord()), '\0');
    pds::setIntero(r.data(), mt::MT_ANNO, anno);
    pds::setIntero(r.data(), mt::MT_MESE, mese);
    std::memset(pds::posto(r.data(), mt::MT_POSIZIONE), ' ', mt::MT_POSIZIONE.lunghezza);
    if (filtrato)
        std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE), filtro, mt::MT_POSIZIONE.lunghezza);
    std::vector<char> paga(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int rc = denunce.leggiDaChiave(r); rc == 0; rc = denunce.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), mt::MT_ANNO) != anno ||
            pds::intero(r.data(), mt::MT_MESE) != mese ||
            (filtrato && std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE), filtro,
                                     mt::MT_POSIZIONE.lunghezza) != 0))
            break;
        std::fill(paga.begin(), paga.end(), '\0');
        const char lettera = pds::posto(r.data(), mt::MT_TIPO)[1];
        if (fnAccessoRecordTeleR(azienda, r.data(), paga.data(), lettera, ACCESSO_LEGGI) != 0)
            continue;
        if (pds::dec(paga.data(), tr::TR_949).zero() &&
            !(codiceDefinito && conPostaR668(parametri, r.data())))
            continue;
        pds::setTesto(r.data(), mt::MTDTIPCON, "T1");
        if (fnScriviRecord(denunce.handle(), r.data(), "mtele") != 0) break;
    }
}

}  // namespace kal::filing
