#include "payslip_engine/testata/qualifica_esclusa.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::payslip {

namespace {

constexpr std::string_view MOTIVI[] = {
    "53", "54", "56", "57", "65", "69", "76", "78", "82", "83", "B3", "B4", "C3", "C4", "D3", "D4",
    "E1", "E2", "E3", "E4", "F1", "F2", "F3", "F4", "17", "F6", "M6", "P6", "S2", "S6", "V2", "V5"};
constexpr std::string_view INTERMITTENTI[] = {"H0", "H1", "88"};
constexpr std::string_view AGEVOLATI[] = {"A0", "B1", "B2", "C1", "C2", "D1", "D2"};

template <std::size_t N>
bool tra(std::string_view codice, const std::string_view (&elenco)[N]) {
    return std::find(std::begin(elenco), std::end(elenco), codice) != std::end(elenco);
}

}  // namespace

int fnIsCodiceMotivoInElenco(const char* codice) {
    if (codice == nullptr) return 0;
    return tra(std::string_view(codice, 2), MOTIVI) ? 1 : 0;
}

int fnIsDipendenteQualificaEsclusa(const char* anagrafica, const char* busta,
                                   const char* datiNuovoConguaglio) {
    namespace di = pds::dip;
    if (anagrafica == nullptr || busta == nullptr) return 0;
    std::vector<char> qualifica(DIMENSIONE_RECORD, 0);
    pds::setData(qualifica.data(), pds::tabqu::TQ_DATA_PERIODO,
                 pds::data(busta, pds::buste::BU_DATA));
    if (fnLeggiTabellaBusta(pds::intero(anagrafica, di::DIP_QUALIFICA), 1, '2',
                            "/usr/pag/base/tabqu", qualifica.data(), 0) != 1)
        return 0;
    if (pds::lettera(anagrafica, di::DIP_CLASSE_LAVORATORE) == '6' ||
        pds::lettera(anagrafica, di::DIP_TEMPO_DETERMINATO) == 'S' ||
        pds::lettera(anagrafica, di::DIP_STAGIONALE) == 'S')
        return 1;
    if (datiNuovoConguaglio == nullptr) return 0;
    const std::string_view tipo =
        pds::testo(datiNuovoConguaglio, pds::abuste::AB_TIPO_CONTRIBUZIONE);
    if (tra(tipo, INTERMITTENTI) || fnIsCodiceMotivoInElenco(tipo.data()) != 0) return 1;
    if (pds::lettera(qualifica.data(), pds::tabqu::TQ_TIPO_QUALIFICA) == '5') return 0;
    return tra(tipo, AGEVOLATI) ? 1 : 0;
}

}  // namespace kal::payslip
