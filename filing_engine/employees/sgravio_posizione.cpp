#include "filing_engine/employees/sgravio_posizione.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/posting/incentivo_dichiarato.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_voce_codice.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace sg = pds::sgravi;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;
using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_SGRAVI = 65;
constexpr int CODICE_TABELLA_CONTRATTI = '1';

bool isGenereAB(char genere) {
    return genere == 'A' || genere == 'B';
}
bool isGenereCIL(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

// The company's own relief for the employee's contract and level, taken off the codes that its
// contract table covers.
Dec sgravioAziendale(const char* recordAzienda, const char* dipendente, std::string_view codice) {
    if (codice != "49  " && codice != "L390" && codice != "L410" && codice != "L370") return Dec{};
    if (!pds::inizia(recordAzienda, dt::DT_TABELLA_SGRAVI_CONTRATTO, "S")) return Dec{};
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(dipendente, pds::dip::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO),
                pds::posto(dipendente, pds::dip::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return Dec{};
    const char classe = pds::testo(dipendente, pds::dip::DIP_CLASSE_SGRAVIO)[0];
    const bool primaClasse =
        classe == '1' || (classe == ' ' && pds::inizia(recordAzienda, dt::DT_CLASSE_SGRAVIO, "1"));
    return pds::dec(contratto.data(),
                    primaClasse ? tc::TC_SGRAVIO_CLASSE_1 : tc::TC_SGRAVIO_ALTRE_CLASSI);
}

}  // namespace

void sbPostaSgravioPosizione(const char* parametri, const char* mtele, const char* recordAzienda,
                             const char* dipendente, const char* datiDipendente, const char* busta,
                             const char* qualifica, const char* /*aliquotaApplicata*/) {
    if (parametri == nullptr || mtele == nullptr || recordAzienda == nullptr ||
        dipendente == nullptr || busta == nullptr || qualifica == nullptr)
        return;
    if (!pds::inizia(recordAzienda, dt::DT_SGRAVI_DENUNCIA, "S") ||
        !pds::inizia(dipendente, pds::dip::DIP_FLAG_SGRAVIO, "S"))
        return;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char tipoContribuzione = pds::testo(qualifica, tq::TQ_TIPO_CONTRIBUZIONE)[0];
    const char tipoFondo = pds::testo(qualifica, tq::TQ_TIPO_FONDO)[0];
    if (isGenereAB(genere)) {
        // A qualification whose contributions the relief does not touch.
        char primo[LD], secondo[LD];
        sbImportiRiferimentoTFR(parametri, recordAzienda, datiDipendente, busta, qualifica, primo,
                                secondo);
        if ((tipoFondo == '3' && Dec::carica(primo, LD) == Dec::carica(secondo, LD)) ||
            tipoContribuzione == 'A' || tipoFondo == '4')
            return;
    }

    std::vector<char> sgravio(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, pds::dip::DIP_CHIAVE_SGRAVIO),
                                            0, CODICE_TABELLA_SGRAVI, "/usr/pag/base/sgravi",
                                            sgravio.data(), 1) != 1)
        return;
    const char* codice = pds::posto(sgravio.data(), sg::SG_CODICE);
    const std::string_view c(codice, 4);
    Dec aliquota = pds::dec(dipendente, pds::dip::DIP_ALIQUOTA_SGRAVIO);
    if (aliquota.zero())
        aliquota = isGenereCIL(genere) ? pds::dec(sgravio.data(), sg::SG_ALIQUOTA)
                                       : pds::dec(busta, bu::BU_ALIQUOTA_SGRAVIO);
    aliquota -= sgravioAziendale(recordAzienda, dipendente, c);

    Dec base = pds::dec(busta, isGenereCIL(genere) ? bu::BU_BASE_SGRAVIO_CIL : bu::BU_BASE_SGRAVIO);
    if (base.zero()) return;
    if (fnTotaleVociTeleRVPerCodice(parametri, pds::posto(mtele, pds::mtele::MT_LAVORATORE), -1,
                                    datiDipendente, codice) == 1)
        return;

    Dec percentuale = aliquota;
    if (c == "L206") {
        if (tipoFondo == '3' || tipoFondo == '5' || tipoFondo == '4' || tipoContribuzione == 'A')
            return;
    } else if (c == "45  ") {
        if (tipoFondo == '3' || tipoFondo == '4' || tipoContribuzione == 'A' || genere != 'B' ||
            pds::intero(busta, bu::BU_NUMERO) != 0)
            return;
        percentuale = Dec::daIntero(100);
        base = pds::dec(busta, bu::BU_BASE_CODICE_45);
    } else if (aliquota.zero()) {
        return;
    }
    char importo[LD], valore[LD];
    base.salva(importo, LD);
    percentuale.salva(valore, LD);
    fnPostaVoceRiduzioneTemporanea(parametri, mtele, datiDipendente, qualifica, importo, valore,
                                   codice);
}

}  // namespace kal::filing
