#include "payslip_engine/contesto/descrizioni_campi_log.hpp"

#include <algorithm>
#include <span>

#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace dip = pds::dip;

// The label of a field, by the field's place in its record.
struct Etichetta {
    int offset;
    std::string_view testo;
};
constexpr Etichetta etichetta(const pds::Campo& campo, std::string_view testo) {
    return {campo.offset, testo};
}
// A field of the payslip slot past the payslip record, by its place in the slot.
constexpr Etichetta nelloSlot(const pds::Campo& campo, std::string_view testo) {
    return {campo.offset - bh::BH_SLOT_BUSTA.offset, testo};
}

// Texts in code page 1252 ("\xe0" is a grave a, "\xb0" the degree sign), in the fields' order.
constexpr Etichetta BUSTA[] = {
    etichetta(bu::BU_ORE_LAVORATE, "Ore Lavorate"),
    etichetta(bu::BU_GG_ORE_RETRIBUITE, "GG/Ore Retribuite"),
    etichetta(bu::BU_GG_ORE_TFR, "GG/Ore T.F.R."),
    etichetta(bu::BU_IMPONIBILE_INPS_NETTO_CE, "Imponibile INPS netto 15% Cassa edile"),
    etichetta(bu::BU_GG_ORE_MINIMALE, "GG/Ore Minimale"),
    etichetta(bu::BU_PAGA_BASE, "Paga Base"),
    etichetta(bu::BU_SUPERMINIMO, "Superminimo"),
    etichetta(bu::BU_CONTINGENZA, "Contingenza"),
    etichetta(bu::BU_SCATTI, "Scatti"),
    etichetta(bu::BU_GRATIFICA_CE_INFORTUNIO, "Gratifica Cassa Edile Infortunio"),
    etichetta(bu::BU_IMPORTO_EVENTI, "Importo Ordinario Effettivo"),
    etichetta(bu::BU_PAGA_ORARIA, "Retribuzione Oraria"),
    etichetta(bu::BU_DETRAZIONE_CONIUGE, "Detrazione coniuge"),
    etichetta(bu::BU_DETRAZIONE_FIGLI, "Detrazione figli"),
    etichetta(bu::BU_DETRAZIONE_ALTRI_FAMILIARI, "Detrazione altri familiari"),
    etichetta(bu::BU_TOTALE_LORDO, "Totale Lordo"),
    etichetta(bu::BU_IMPONIBILE_TFR_MESE, "Imponibile T.F.R."),
    etichetta(bu::BU_IMPONIBILE_PREVIDENZIALE, "Imponibile Previdenziale"),
    etichetta(bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
              "Imponibile Previdenziale Non Arrot."),
    etichetta(bu::BU_IMPONIBILE_CONTRIBUTI, "Imponibile INPS"),
    etichetta(bu::BU_RITENUTE_INPS, "Ritenute INPS"),
    etichetta(bu::BU_IMPONIBILE_IRPEF, "Imponibile IRPEF"),
    etichetta(bu::BU_IMPONIBILE_CASSA_EDILE, "Imponibile Cassa Edile"),
    etichetta(bu::BU_GRATIFICA_FERIE_CE, "Gratifica Ferie/Festivit\xe0 Cassa Edile"),
    etichetta(bu::BU_ACCANTONAMENTI_CE, "Accantonamenti Cassa Edile"),
    etichetta(bu::BU_RITENUTE_CE_DIPENDENTE, "Ritenute Cassa Edile Dipendente"),
    etichetta(bu::BU_RITENUTE_CE_AZIENDA, "Ritenute Cassa Edile Azienda"),
    etichetta(bu::BU_IMPONIBILE_GRATIFICA_CE, "Imponibile Gratifica Cassa Edile"),
    etichetta(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, "Imponibile Accantonamento Cassa Edile"),
    etichetta(bu::BU_IMPONIBILE_MALATTIA, "Imponibile Malattia"),
    etichetta(bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA, "Contributi Previdenziali Tass.Separ"),
    etichetta(bu::BU_IMPONIBILE_PREVIDENZIALE_ASSOGGETTAMENTO_5,
              "Imponibile Prev. per Assogg.5 su Caus."),
    etichetta(bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6, "Imponibile IRPEF per Ass.6 su Causale"),
    etichetta(bu::BU_FP_RETRIBUZIONE_CONVENZIONALE, "F.P. su Retr.Convenzionale Dip."),
    etichetta(bu::BU_FP_RETRIBUZIONE_UTILE_TFR, "F.P. su Retr.Utile al TFR Dip."),
    etichetta(bu::BU_DETRAZIONE_LAVORO_SPETTANTE, "Detrazione lavoro dipendente spettante"),
    etichetta(bu::BU_IMPONIBILE_CE_PRIMA_FASCIA,
              "Imponibile Gratifica/Accantonamento 1\xb0 Fascia"),
    etichetta(bu::BU_IMPONIBILE_CE_SECONDA_FASCIA,
              "Imponibile Gratifica/Accantonamento 2\xb0 Fascia"),
    etichetta(bu::BU_GRATIFICA_INTEGRAZIONE, "Gratifica ad Integrazione"),
    etichetta(bu::BU_ACCANTONAMENTO_CE_INFORTUNIO, "Accantonamento Cassa Edile Infortunio"),
    etichetta(bu::BU_IMPONIBILE_GRATIFICA_MALATTIA, "Imponibile Gratifica Malattia"),
    etichetta(bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_CONIUGE,
              "Detrazione figlio sostituzione coniuge"),
    etichetta(bu::BU_INDENNITA_CIG_ORDINARIA, "Indennit\xe0 CIG Ordinaria"),
    etichetta(bu::BU_INDENNITA_CIG_STRAORDINARIA, "Indennit\xe0 CIG Straordinaria"),
    etichetta(bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, "Detrazione lavoro dipendente"),
    etichetta(bu::BU_PERCENTUALE_PART_TIME, "Percentuale Part-time"),
    etichetta(bu::BU_RITENUTE_CE_ESENTI_IRPEF, "Ritenute Cassa Edile esenti IRPEF"),
    etichetta(bu::BU_RITENUTE_CE_ESENTI_INPS, "Ritenute Cassa Edile esenti INPS"),
    etichetta(bu::BU_MAGGIORAZIONE_CE, "Maggiorazione 15% Cassa Edile"),
    etichetta(bu::BU_GRATIFICA_CE_VIRTUALE, "Gratifica Cassa Edile virtuale"),
    // Work fields of the payslip slot, beyond the stored 2,048 bytes.
    nelloSlot(bh::BH_DETRAZIONE_LAVORO_RICALCOLATA, "Detrazione lavoro dipendente ricalcolata"),
    nelloSlot(bh::BH_NTF_DEDUZIONE_CONIUGE, "NTF Rical. - di cui ded. coniuge"),
    nelloSlot(bh::BH_DETRAZIONE_DL_3_2020, "Detrazione D.L. 03/2020 ricalcolata"),
};

constexpr Etichetta ANAGRAFICA[] = {
    etichetta(dip::DIP_ORE_MENSILI_PROPRIE, "Ore contrattuali dipendente Part-Time"),
    etichetta(dip::DIP_PERCENTUALE_PART_TIME, "% Part-Time"),
    etichetta(dip::DIP_ORE_GIORNALIERE, "Ore lavorative giornaliere"),
    etichetta(dip::DIP_ORE_MENSILI, "Giorni contrattuali"),
    etichetta(dip::DIP_ORE_TEMPO_PIENO, "Ore contrattuali"),
};

constexpr Etichetta NUOVO_CONGUAGLIO[] = {
    etichetta(ab::AB_NC_ORE_MESE, "Ore minimale per dipendenti intermittenti"),
    etichetta(ab::AB_NC_DETRAZIONE_CONIUGE_ANNUA, "Detrazione coniuge da conguaglio"),
    etichetta(ab::AB_NC_DETRAZIONE_FIGLI_ANNUA, "Detrazione figli da conguaglio"),
    etichetta(ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_ANNUA,
              "Detrazione altri familiari da conguaglio"),
    etichetta(ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_ANNUA,
              "Detrazione figlio sostituzione coniuge da conguaglio"),
    etichetta(ab::AB_NC_DETRAZIONE_LAVORO_ANNUA, "Detrazione lavoro dipendente da conguaglio"),
    etichetta(ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE, "Detrazione coniuge spettante"),
    etichetta(ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE, "Detrazione figli spettante"),
    etichetta(ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_SPETTANTE,
              "Detrazione figlio sostituzione coniuge spettante"),
    etichetta(ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_SPETTANTE,
              "Detrazione altri familiari spettante"),
};

constexpr Etichetta ALTRI_DATI[] = {
    etichetta(ab::AB_IMPONIBILE_IRPEF_L208, "Imponibile IRPEF L. 208/15"),
    etichetta(ab::AB_INDENNITA_CIG_DEROGA, "Indennit\xe0 CIG in deroga"),
    etichetta(ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO, "Imponibile INPS non arrotondato"),
    etichetta(ab::AB_CONTRIBUTI_ASSOGGETTATI, "Contributi assoggettati"),
};

constexpr bool ordinata(std::span<const Etichetta> t) {
    for (size_t i = 1; i < t.size(); ++i)
        if (t[i - 1].offset >= t[i].offset) return false;
    return true;
}
static_assert(ordinata(BUSTA) && ordinata(ANAGRAFICA) && ordinata(NUOVO_CONGUAGLIO) &&
              ordinata(ALTRI_DATI));

std::span<const Etichetta> tabella(RecordLog record) {
    switch (record) {
        case RecordLog::Busta:
            return BUSTA;
        case RecordLog::Anagrafica:
            return ANAGRAFICA;
        case RecordLog::NuovoConguaglio:
            return NUOVO_CONGUAGLIO;
        case RecordLog::AltriDati:
            return ALTRI_DATI;
    }
    return {};
}

}  // namespace

std::string_view descrizioneCampoLog(RecordLog record, int offset) {
    const auto t = tabella(record);
    auto it = std::lower_bound(t.begin(), t.end(), offset,
                               [](const Etichetta& e, int o) { return e.offset < o; });
    if (it == t.end() || it->offset != offset) return {};
    return it->testo;
}

}  // namespace kal::payslip
