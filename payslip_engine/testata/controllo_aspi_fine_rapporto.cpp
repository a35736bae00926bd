#include "payslip_engine/testata/controllo_aspi_fine_rapporto.hpp"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/testata/qualifica_esclusa.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;

constexpr int AVVISO_INFORMAZIONE = 12;

using valori::tra;

}  // namespace

int fnControllaASpIFineRapporto(const char* anagrafica, char* busta,
                                const char* datiNuovoConguaglio) {
    if (anagrafica == nullptr || busta == nullptr) return 0;
    pds::setLettera(busta, bu::BU_ASPI_FINE_RAPPORTO, 'N');
    std::vector<char> qualifica(DIMENSIONE_RECORD, 0);
    pds::setData(qualifica.data(), pds::tabqu::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    if (fnLeggiTabellaBusta(pds::intero(anagrafica, dp::DIP_QUALIFICA), 1, '2',
                            "/usr/pag/base/tabqu", qualifica.data(), 0) != 1)
        return 0;
    const char tipoQualifica = pds::lettera(qualifica.data(), pds::tabqu::TQ_TIPO_QUALIFICA);
    const std::string tipo =
        datiNuovoConguaglio != nullptr
            ? std::string(pds::testo(datiNuovoConguaglio, pds::abuste::AB_TIPO_CONTRIBUZIONE))
            : std::string("  ");
    const std::string_view motivo = pds::testo(busta, bu::BU_MOTIVO_CESSAZIONE);

    // The test of the reason and of the worker's data that every due contribution passes.
    const auto finale = [&] {
        if (tra(motivo, {"4 ", "1B", "1G", "1L", "1Z", "1M", "1N", "1R"})) return false;
        if (pds::testo(anagrafica, dp::DIP_CATEGORIA) == "PA") return false;
        if (tipoQualifica == '1' && pds::intero(anagrafica, dp::DIP_SECONDO_CODICE_QUALIFICA) != 0)
            return false;
        return pds::lettera(anagrafica, dp::DIP_GRUPPO_LAVORATORE) != '2';
    };
    // Workers outside the contribution: status '6', intermittent and special schemes, and the
    // relief types unless the qualification is of kind '5'.
    const auto generale = [&] {
        if (pds::lettera(anagrafica, dp::DIP_CLASSE_LAVORATORE) == '6') return false;
        if (tra(tipo, {"H0", "H1"}) || fnIsCodiceMotivoInElenco(tipo.c_str()) != 0) return false;
        if (tipoQualifica != '5' && tra(tipo, {"A0", "B1", "B2", "C1", "C2", "D1", "D2"}))
            return false;
        return finale();
    };
    const auto aTermine = [&] { return tra(tipo, {"G0", "G1"}) && finale(); };

    bool dovuto = false;
    switch (pds::lettera(busta, bu::BU_CATEGORIA)) {
        case ' ':
        case '\0':
            dovuto = (pds::lettera(anagrafica, dp::DIP_STAGIONALE) == 'S' ||
                      pds::lettera(anagrafica, dp::DIP_TEMPO_DETERMINATO) == 'S')
                         ? aTermine()
                         : generale();
            break;
        case 'D':
        case 'S':
            dovuto = aTermine();
            break;
        case 'I':
            dovuto = generale();
            break;
        default:
            break;
    }
    if (dovuto) pds::setLettera(busta, bu::BU_ASPI_FINE_RAPPORTO, 'S');

    if (motivo == "1B") {
        fnMessaggioBusta(
            0, 0, 0, AVVISO_INFORMAZIONE,
            "Nei casi di dimissioni per giusta causa o di dimissioni intervenute "
            "durante il periodo tutelato di maternit\xe0, occorre calcolare il contributo "
            "ASpI/NASpI per fine rapporto.\nSe il lavoratore rientra in queste "
            "fattispecie selezionare la casella \"ASpI/NASpI fine rapporto\" nella "
            "testata della busta paga.");
    } else if (motivo == "1G" || motivo == "1L") {
        char testo[160];
        std::snprintf(testo, sizeof testo,
                      "Indicando %2.2s, la casella \"ASpI/NASpI fine rapporto\" posta sulla "
                      "testata della busta paga va deselezionata.",
                      std::string(motivo).c_str());
        fnMessaggioBusta(0, 0, 0, AVVISO_INFORMAZIONE, testo);
    }
    return 1;
}

}  // namespace kal::payslip
