#include "filing_engine/company_items/recupero_l430.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;
namespace mt = pds::mtele;
namespace par = pds::parametri;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DATI = 4096;

// The 10-character code of INPS position `numero` of the company; empty when not found.
std::string codicePosizione(int ditta, int numero) {
    std::vector<char> r(pds::inps::tracciato.lunghezza, '\0');
    if (numero == 0 ||
        labor::svc4::LeggiArchivioLire_Euro(numero, ditta, 'A', "/usr/pag/base/inps", r.data(),
                                            1) != 1)
        return {};
    return std::string(pds::posto(r.data(), pds::inps::IN_CODICE), pds::inps::IN_CODICE.lunghezza);
}

}  // namespace

int sbRecuperoL430(char* parametri, const char* recordAzienda, const char* denuncia) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int ditta = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    const std::string posizione(pds::posto(denuncia, mt::MT_POSIZIONE), mt::MT_POSIZIONE.lunghezza);
    const std::string nome = fmt::format("/usr/pag/{:04d}/dip", azienda);
    isam::ArchivioAperto dip(nome, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), nome);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(std::max(dip.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(dip.lunghezzaRecord()));
    pds::setTesto(r.data(), dp::DIP_TIPO, "A");
    pds::setIntero(r.data(), dp::DIP_NUMERO, 0);
    pds::setIntero(r.data(), dp::DIP_ANNO, anno);

    const pds::Campo* const lavoro[] = {&par::PAR_DIPENDENTE, &par::PAR_LAVORO_1,
                                        &par::PAR_LAVORO_2, &par::PAR_LAVORO_3};
    int precedenti[std::size(lavoro)];
    for (std::size_t k = 0; k < std::size(lavoro); ++k)
        precedenti[k] = pds::intero(parametri, *lavoro[k]);
    std::vector<char> lavoratore(LUNGHEZZA_RECORD, '\0'), dati(LUNGHEZZA_DATI, '\0');
    auto voce = std::make_unique<VoceDM10>();
    int postate = 0;
    for (int rc = dip.leggiDaChiave(letto); rc == 0 && pds::testo(r.data(), dp::DIP_TIPO) == "A";
         rc = dip.leggiSuccessivo(letto)) {
        const char* d = r.data();
        if (pds::intero(d, dp::DIP_ANNO) != anno ||
            pds::lettera(d, dp::DIP_CLASSE_LAVORATORE) != '1')
            continue;
        if (codicePosizione(ditta, pds::intero(d, dp::DIP_POSIZIONE_INPS)) != posizione) continue;
        if (fnCercaRecordMteleDC(azienda, anno, mese, posizione.c_str(),
                                 pds::posto(d, dp::DIP_CODICE_LAVORATORE), 1,
                                 lavoratore.data()) != 1)
            continue;
        const int numero = pds::intero(d, dp::DIP_NUMERO);
        if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), anno, numero,
                                                           lf::MODO_LEGGI, 0) != 0)
            continue;
        const core::Dec importo = pds::dec(dati.data(), pds::dipa::DA_RECUPERO_L430);
        if (importo.zero()) continue;
        // The employee's own values in the work integers for his posting.
        pds::setIntero(parametri, par::PAR_DIPENDENTE, numero);
        pds::setIntero(parametri, par::PAR_LAVORO_1, pds::intero(d, dp::DIP_CENTRO_COSTO));
        pds::setIntero(parametri, par::PAR_LAVORO_2, pds::intero(d, dp::DIP_SEDE_LAVORO));
        pds::setIntero(parametri, par::PAR_LAVORO_3, pds::intero(d, dp::DIP_POSIZIONE_INPS));
        sbInizializzaVoceDM10(voce.get(), parametri, lavoratore.data());
        std::memcpy(voce->Codice, "L430", sizeof voce->Codice);
        importo.salva(voce->Importo, LUNGHEZZA_DECIMALE_VOCE);
        if (fnPostaVoceDM10(voce.get()) == 1) ++postate;
        for (std::size_t k = 0; k < std::size(lavoro); ++k)
            pds::setIntero(parametri, *lavoro[k], precedenti[k]);
    }
    return postate;
}

}  // namespace kal::filing
