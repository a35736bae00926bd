#include "payslip_engine/descrizioni_campi_log.hpp"

#include <algorithm>
#include <span>

namespace kal::payslip {

namespace {

struct Etichetta {
    int offset;
    std::string_view testo;
};

// Texts in code page 1252 ("\xe0" is a grave a, "\xb0" the degree sign), in offset order.
constexpr Etichetta BUSTA[] = {
    {39, "Ore Lavorate"},
    {48, "GG/Ore Retribuite"},
    {55, "GG/Ore T.F.R."},
    {62, "Imponibile INPS netto 15% Cassa edile"},
    {71, "GG/Ore Minimale"},
    {122, "Paga Base"},
    {129, "Superminimo"},
    {136, "Contingenza"},
    {143, "Scatti"},
    {461, "Gratifica Cassa Edile Infortunio"},
    {517, "Importo Ordinario Effettivo"},
    {524, "Retribuzione Oraria"},
    {559, "Detrazione coniuge"},
    {566, "Detrazione figli"},
    {573, "Detrazione altri familiari"},
    {656, "Totale Lordo"},
    {663, "Imponibile T.F.R."},
    {677, "Imponibile Previdenziale"},
    {684, "Imponibile Previdenziale Non Arrot."},
    {698, "Imponibile INPS"},
    {705, "Ritenute INPS"},
    {838, "Imponibile IRPEF"},
    {908, "Imponibile Cassa Edile"},
    {915, "Gratifica Ferie/Festivit\xe0 Cassa Edile"},
    {922, "Accantonamenti Cassa Edile"},
    {936, "Ritenute Cassa Edile Dipendente"},
    {943, "Ritenute Cassa Edile Azienda"},
    {950, "Imponibile Gratifica Cassa Edile"},
    {957, "Imponibile Accantonamento Cassa Edile"},
    {964, "Imponibile Malattia"},
    {999, "Contributi Previdenziali Tass.Separ"},
    {1244, "Imponibile Prev. per Assogg.5 su Caus."},
    {1258, "Imponibile IRPEF per Ass.6 su Causale"},
    {1321, "F.P. su Retr.Convenzionale Dip."},
    {1328, "F.P. su Retr.Utile al TFR Dip."},
    {1405, "Detrazione lavoro dipendente spettante"},
    {1433, "Imponibile Gratifica/Accantonamento 1\xb0 Fascia"},
    {1440, "Imponibile Gratifica/Accantonamento 2\xb0 Fascia"},
    {1461, "Gratifica ad Integrazione"},
    {1483, "Accantonamento Cassa Edile Infortunio"},
    {1518, "Imponibile Gratifica Malattia"},
    {1574, "Detrazione figlio sostituzione coniuge"},
    {1626, "Indennit\xe0 CIG Ordinaria"},
    {1633, "Indennit\xe0 CIG Straordinaria"},
    {1691, "Detrazione lavoro dipendente"},
    {1777, "Percentuale Part-time"},
    {1847, "Ritenute Cassa Edile esenti IRPEF"},
    {1854, "Ritenute Cassa Edile esenti INPS"},
    {1889, "Maggiorazione 15% Cassa Edile"},
    {1993, "Gratifica Cassa Edile virtuale"},
    // Work fields of the payslip slot, beyond the stored 2,048 bytes.
    {2141, "Detrazione lavoro dipendente ricalcolata"},
    {2177, "NTF Rical. - di cui ded. coniuge"},
    {2345, "Detrazione D.L. 03/2020 ricalcolata"},
};

constexpr Etichetta ANAGRAFICA[] = {
    {305, "Ore contrattuali dipendente Part-Time"},
    {628, "% Part-Time"},
    {643, "Ore lavorative giornaliere"},
    {650, "Giorni contrattuali"},
    {657, "Ore contrattuali"},
};

constexpr Etichetta NUOVO_CONGUAGLIO[] = {
    {517, "Ore minimale per dipendenti intermittenti"},
    {1139, "Detrazione coniuge da conguaglio"},
    {1146, "Detrazione figli da conguaglio"},
    {1153, "Detrazione altri familiari da conguaglio"},
    {1160, "Detrazione figlio sostituzione coniuge da conguaglio"},
    {1546, "Detrazione lavoro dipendente da conguaglio"},
    {1854, "Detrazione coniuge spettante"},
    {1861, "Detrazione figli spettante"},
    {1875, "Detrazione figlio sostituzione coniuge spettante"},
    {1889, "Detrazione altri familiari spettante"},
};

constexpr Etichetta ALTRI_DATI[] = {
    {1700, "Imponibile IRPEF L. 208/15"},
    {1826, "Indennit\xe0 CIG in deroga"},
    {1928, "Imponibile INPS non arrotondato"},
    {1935, "Contributi assoggettati"},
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
