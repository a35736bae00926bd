#include "platform/labor/aliquota_lorda_sgravi.hpp"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::labor::files {

namespace {

namespace is = pds::idsett;
namespace sg = pds::sgravi;
using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;

// The additional contribution of fixed-term work (L. 92/2012 art. 2 c. 28), due from 2013.
constexpr Dec ALIQUOTA_ADDIZIONALE_TEMPO_DETERMINATO = Dec::daScalato(140000);
constexpr int PRIMO_ANNO_ADDIZIONALE = 2013;

constexpr int LUNGHEZZA_SUPPLEMENTARE = 2048;

}  // namespace

int fnLAVIsCondizioneAddizionaleAspiTDW32(int ditta, int anno, int dipendente) {
    std::vector<char> supplementare(LUNGHEZZA_SUPPLEMENTARE, 0);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/dipa", ditta);
    if (fnLAVAccessoAnagraficaSupplementareDipendentiExW32(percorso.c_str(), supplementare.data(),
                                                           anno, dipendente, MODO_LEGGI, 1) != 0)
        return 0;
    return pds::lettera(supplementare.data(), pds::dipa::DA_ADDIZIONALE_NASPI) == 'S' ? 1 : 0;
}

int fnLAVCalcolaAliquotaLordaTabellaSgraviW32(char* aliquota, int settore, int fascia,
                                              const char* data, const char* sgravio,
                                              int condizioneAspi, int anno, char /*opzione*/) {
    Dec{}.salva(aliquota, LUNGHEZZA_DECIMALE);
    if (settore <= 0 || fascia <= 0 || data == nullptr || sgravio == nullptr) return -1;
    std::vector<char> elemento(LUNGHEZZA_ELEMENTO_SETTORE, 0);
    // Only an element in force at the date says which rate the relief reduces: a band whose
    // elements all start later has none yet.
    if (fnLAVTrovaDecorrenzaW32(settore, fascia, data, elemento.data()) <= 0) return 0;
    Dec lorda = pds::dec(elemento.data(), is::IS_ALIQUOTA_IVS) -
                pds::dec(elemento.data(), is::IS_ALIQUOTA_IVS_DIPENDENTE);
    if (condizioneAspi != 0 && anno >= PRIMO_ANNO_ADDIZIONALE)
        lorda += ALIQUOTA_ADDIZIONALE_TEMPO_DETERMINATO;
    const Dec percentuale = pds::dec(sgravio, sg::SG_ALIQUOTA_CALCOLATA);
    Dec::dividi(lorda * percentuale, Dec::daIntero(100)).salva(aliquota, LUNGHEZZA_DECIMALE);
    return 1;
}

}  // namespace kal::labor::files
